// Page side of the command channel, injected into the top frame before the page's own scripts.
//
//   __LUMO_BRIDGE__.invoke(cmd, args)    -> Promise of the command's JSON result; rejects with an Error
//                                           whose message is the shell's reason when refused or failed
//   __LUMO_BRIDGE__.listen(event, fn)    -> Promise of an async function that removes the listener;
//                                           fn receives each event's payload
//
// Every message carries a secret that the shell hands out once per page load, to this script only: it
// asks first, before any script of the page can run, and keeps the answer inside this closure.
(function () {
  'use strict';
  var channel = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.lumo;
  if (!channel || window.__LUMO_BRIDGE__) return;
  var post = channel.postMessage.bind(channel);
  var stringify = JSON.stringify;
  var parse = JSON.parse;

  function asError(reason) {
    return reason instanceof Error ? reason : new Error(String(reason));
  }

  function rethrow(reason) {
    throw asError(reason);
  }

  // A refused handshake makes every call reject: a refusal is never an answer.
  var secret = post(stringify({ handshake: true })).then(undefined, rethrow);
  // Each call reports the refusal; the page need not call at all.
  secret.catch(function () {});
  var listeners = new Map();
  var nextListener = 1;

  function invoke(cmd, args) {
    if (typeof cmd !== 'string') return Promise.reject(new Error('command name must be a string'));
    return secret.then(function (key) {
      var message = stringify({ secret: key, cmd: cmd, args: args === undefined ? {} : args });
      return post(message).then(function (answer) {
        return answer === undefined || answer === null ? null : parse(answer);
      }, rethrow);
    });
  }

  function listen(event, handler) {
    if (typeof handler !== 'function') return Promise.reject(new Error('listener must be a function'));
    var id = nextListener++;
    listeners.set(id, handler);
    return invoke('plugin:event|listen', { event: event, handler: id }).then(
      function () {
        return function unlisten() {
          listeners.delete(id);
          return invoke('plugin:event|unlisten', { event: event, eventId: id });
        };
      },
      function (reason) {
        listeners.delete(id);
        throw reason;
      },
    );
  }

  // Called by the shell with {event, id, payload}.
  function deliver(message) {
    var handler = message && listeners.get(message.id);
    if (handler) handler(message.payload);
  }

  Object.defineProperty(window, '__LUMO_BRIDGE__', {
    value: Object.freeze({ invoke: invoke, listen: listen, deliver: deliver }),
    enumerable: false,
    configurable: false,
    writable: false,
  });
})();
