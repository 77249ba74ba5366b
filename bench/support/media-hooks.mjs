// Node loader hooks for the benchmarks: an imported media file becomes its path, as the bundler
// would give its URL, so the fixture game loads outside Vite.
const media = /\.(webp|png|jpe?g|svg|mp4|mp3|woff2?)$/;

export async function load(url, context, nextLoad) {
  if (!media.test(new URL(url).pathname)) return nextLoad(url, context);
  return {
    format: 'module',
    shortCircuit: true,
    source: `export default ${JSON.stringify(new URL(url).pathname)};`,
  };
}
