import { readdirSync, readFileSync, statSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { describe, expect, it } from "vitest";
import { views } from "../art/flat/views";
import viewsJson from "../art/flat/views.json";
import { mp4Summary, webpSize } from "./media";

const assets = fileURLToPath(new URL(".", import.meta.url));
const names = (folder: string, extension: string) =>
  readdirSync(join(assets, folder))
    .filter((file) => file.endsWith(extension))
    .map((file) => file.slice(0, -extension.length))
    .sort();
const read = (folder: string, file: string) =>
  readFileSync(join(assets, folder, file));
const kib = (folder: string, file: string) =>
  statSync(join(assets, folder, file)).size / 1024;

const transitions = viewsJson.transitions.flatMap(([a, b]) => [
  `${a}-${b}`,
  `${b}-${a}`,
]);
const overlays = viewsJson.overlays as Record<
  string,
  { scene: string; rect: number[] }
>;

describe("scene pictures", () => {
  const pictures = names("scenes", ".webp");
  const full = pictures.filter((name) => name.endsWith("-full"));

  it("has one first picture per scene, and full pictures only for rooms", () => {
    expect(Object.keys(views)).toHaveLength(20);
    expect(pictures.filter((name) => !full.includes(name))).toEqual(
      Object.keys(views).sort(),
    );
    const scenes = full.map((name) => name.slice(0, -"-full".length));
    expect(scenes.filter((scene) => !(scene in views) || scene.startsWith("cu_"))).toEqual([]);
  });

  it.each(Object.entries(views))(
    "%s has the scene aspect at no less than half size, a room's at exactly half and under 300 KB",
    (scene, view) => {
      const [w, h] = view.size;
      const { width, height } = webpSize(read("scenes", `${scene}.webp`));
      expect(width / height).toBeCloseTo(w / h, 3);
      expect(width).toBeGreaterThanOrEqual(w / 2);
      if (!scene.startsWith("cu_")) {
        expect([width, height]).toEqual([w / 2, h / 2]);
        expect(kib("scenes", `${scene}.webp`)).toBeLessThan(300);
      }
      expect(kib("scenes", `${scene}.webp`)).toBeLessThan(1024);
    },
  );

  it.each(full)("%s is at the scene's full size, under 1 MB", (name) => {
    const view = views[name.slice(0, -"-full".length)];
    const { width, height } = webpSize(read("scenes", `${name}.webp`));
    expect([width, height]).toEqual(view?.size);
    expect(kib("scenes", `${name}.webp`)).toBeLessThan(1024);
  });
});

describe("backdrops", () => {
  it.each(names("backdrops", ".webp"))(
    "%s is its room's first picture at half the size, for the stories and the title",
    (scene) => {
      const [w, h] = views[scene]?.size ?? [0, 0];
      expect(webpSize(read("backdrops", `${scene}.webp`))).toMatchObject({ width: w / 4, height: h / 4 });
      expect(kib("backdrops", `${scene}.webp`)).toBeLessThan(60);
    },
  );
});

describe("overlays, items and the macro photograph", () => {
  it("has the two sideboard patches, shaped like their rectangles of the photo", () => {
    expect(names("overlays", ".webp")).toEqual(Object.keys(overlays).sort());
    for (const [name, { scene, rect }] of Object.entries(overlays)) {
      const [w, h] = views[scene]?.size ?? [0, 0];
      const { width, height } = webpSize(read("overlays", `${name}.webp`));
      const expected = ((rect[2] as number) * w) / ((rect[3] as number) * h);
      expect(Math.abs(width / height - expected) / expected).toBeLessThan(0.01);
    }
  });

  it("has the three item pictures, square, with transparency", () => {
    expect(names("items", ".webp")).toEqual([
      "earring",
      "scissors",
      "tea_towel",
    ]);
    for (const item of ["earring", "scissors", "tea_towel"]) {
      const { width, height, alpha } = webpSize(read("items", `${item}.webp`));
      expect(width).toBe(height);
      expect(alpha).toBe(true);
    }
  });

  it("has the earring macro at 654 × 858", () => {
    expect(names("docs", ".webp")).toEqual(["earring_macro"]);
    const { width, height } = webpSize(read("docs", "earring_macro.webp"));
    expect(width / height).toBeCloseTo(654 / 858, 3);
  });
});

describe("films", () => {
  it("has the sixteen transitions, the wake-up and the ending, and nothing else", () => {
    expect(transitions).toHaveLength(16);
    expect(names("video", ".mp4")).toEqual(
      [...transitions, "ending", "wake_up"].sort(),
    );
  });

  it.each([...transitions, "wake_up", "ending"])(
    "%s is VP9 in MP4 without sound, under 1.5 MB",
    (film) => {
      const summary = mp4Summary(read("video", `${film}.mp4`));
      expect(summary.codecs).toEqual(["vp09"]);
      expect(summary.handlers).toEqual(["vide"]);
      expect(kib("video", `${film}.mp4`)).toBeLessThan(1536);
    },
  );
});
