// Sends outside links to the system's handler through the URL opener instead of navigating the window.
// Runs last in the click's bubbling, so handlers of the page decide first.
(function () {
  'use strict';
  var outside = ['http:', 'https:', 'mailto:', 'tel:'];

  function opensElsewhere(event, anchor) {
    return anchor.target === '_blank' || event.ctrlKey || event.shiftKey;
  }

  window.addEventListener('click', function (event) {
    if (event.defaultPrevented || event.button !== 0 || event.metaKey || event.altKey) return;
    var start = event.target instanceof Element ? event.target : null;
    var anchor = start && start.closest('a[href]');
    if (!anchor || !opensElsewhere(event, anchor)) return;
    var url;
    try {
      url = new URL(anchor.href, document.baseURI);
    } catch {
      return;
    }
    if (outside.indexOf(url.protocol) < 0) return;
    event.preventDefault();
    var bridge = window.__LUMO_BRIDGE__;
    if (bridge) bridge.invoke('plugin:opener|open_url', { url: url.href }).catch(function () {});
  });
})();
