// The title of Wendelmoor as it ships comes up without waiting for what only play needs: play's
// views and the paper arrive in chunks of their own, fetched beside the title.
import type { Request, Route } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { releaseExecutable } from './support/desktop';
import { usePlayerSession } from './support/session';
import { startNewGame } from './support/wendelmoor';

const session = usePlayerSession({ executable: releaseExecutable });

describe('Wendelmoor start-up', () => {
  it("shows the title while play's views are held back, and plays once they come", async () => {
    const { page, problems } = session.browser;
    const held: Route[] = [];
    const asked: string[] = [];
    const playChunk = /\/assets\/PlayScreen-[\w-]+\.js$/;
    await page.route(playChunk, (route) => void held.push(route));
    page.on('request', (request: Request) => asked.push(new URL(request.url()).pathname));

    await page.goto(`${session.server.origin}/game/index.html`);
    await page.locator('.lumo-root[data-screen="title"] [data-action="new-game"]').waitFor();
    await expect.poll(() => held.length).toBe(1);
    // Neither the texture workers nor the faces only documents use are asked for by the title.
    const paperOnly =
      /texture\.worker|caveat|reenie-beanie|shadows-into-light|special-elite|courier-prime|pt-mono|neucha|bad-script/;
    expect(asked.filter((path) => paperOnly.test(path))).toEqual([]);

    await Promise.all(held.map((route) => route.continue()));
    await page.unroute(playChunk);
    await startNewGame(page);
    expect(problems).toEqual([]);
  });
});
