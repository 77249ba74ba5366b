// Stamps every animation frame in the page, with how many stage transforms were shown, while a
// photo is panned. Read back from `window.panRecord`.
// Sent as source text: tsx would name the inner functions with a helper the page lacks.
export const panFrameRecorder = `(() => {
  const record = { frames: [], transforms: new Set(), running: true };
  window.panRecord = record;
  const stage = document.querySelector('.stage');
  const tick = (time) => {
    record.frames.push(time);
    record.transforms.add(stage.style.transform);
    if (record.running) requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
})()`;
