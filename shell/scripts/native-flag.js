// Tells the page it runs inside the desktop shell, before any script of the page runs.
Object.defineProperty(window, 'isNativeShell', {
  value: true,
  enumerable: false,
  configurable: false,
  writable: false,
});
