// The page's memory: the user's choice to keep the instrument's memory from one load of the page
// to the next, the record in the browser's local storage (base64), and "Forget the memory". The
// rules are the engine's (pagememory.cpp); this file keeps the bytes, holds the memory against a
// second page, and says what went wrong, once, in the status bar.
'use strict';

var tq5Memory = (function () {
  const KEEP = 'tq5.keepMemory';  // '1' when the user keeps the memory
  const RECORD = 'tq5.memory';    // the record, base64
  const LOCK = 'tq5.memory';      // held by the one page that uses the memory
  const WHERE = 'memory (this browser\'s storage, ' + RECORD + ')';
  const $ = (id) => document.getElementById(id);
  const memory = {
    // 'off': not kept; 'starting': being taken; 'on': in use; 'without': kept, but this page runs
    // without it (in use elsewhere, unreadable, or the program had already started).
    state: 'off',
    message: '',  // the last thing said
    writes: 0,    // records kept
  };

  function storage() {
    try {
      return window.localStorage;
    } catch (error) {
      return null;
    }
  }

  function say(text) {
    memory.message = text;
    tq5Page.note(text);
  }
  memory.say = say;

  const why = (error) => (error && (error.name || error.message)) || String(error);

  // Every record the engine writes; false, said once, when the browser will not keep it (its
  // storage full or refused): the engine's store is off from then on.
  memory.keep = (bytes) => {
    try {
      let text = '';
      for (const byte of bytes) text += String.fromCharCode(byte);
      storage().setItem(RECORD, btoa(text));
      ++memory.writes;
      return true;
    } catch (error) {
      say(WHERE + ': cannot be written (' + why(error) + '); the instrument goes on without ' +
          'memory');
      return false;
    }
  };

  // The record's bytes; text that is not base64 goes to the engine as it is, which names the
  // fault.
  function bytesOf(text) {
    let binary;
    try {
      binary = atob(text);
    } catch (error) {
      return new TextEncoder().encode(text);
    }
    return Uint8Array.from(binary, (c) => c.charCodeAt(0));
  }

  // A damaged record under a name of its own, an older one never replaced; the name, or '' when
  // the browser would not keep it.
  function keepAside(store, text) {
    try {
      let name = RECORD + '.damaged';
      for (let n = 1; store.getItem(name) !== null; ++n) name = RECORD + '.damaged.' + n;
      store.setItem(name, text);
      store.removeItem(RECORD);
      return name;
    } catch (error) {
      return '';
    }
  }

  // One page at a time uses the memory; the lock lasts as long as the page. A browser without
  // locks lets every page have it.
  function lock() {
    if (!navigator.locks) return Promise.resolve(true);
    return new Promise((resolve) => {
      navigator.locks.request(LOCK, { ifAvailable: true }, (held) => {
        resolve(!!held);
        return held ? new Promise(() => {}) : undefined;
      }).catch(() => resolve(true));
    });
  }

  function without(text) {
    memory.state = 'without';
    say(text);
  }

  // Program start of the memory, before the instrument is first switched on: the saved counters,
  // code and log are loaded, the settings with "ON".
  memory.start = (m) => {
    const store = storage();
    let keep = false;
    try {
      keep = !!store && store.getItem(KEEP) === '1';
    } catch (error) {
      keep = false;
    }
    $('memory').checked = keep;
    if (!keep) return Promise.resolve();
    memory.state = 'starting';
    return lock().then((held) => {
      if (!held) {
        without(WHERE + ': in use by another page of the instrument in this browser; this one ' +
                'runs without memory');
        return;
      }
      if (m._PagePhase() !== 0) {
        without(WHERE + ': not taken, as the instrument was already on; it is taken at the next ' +
                'load of the page');
        return;
      }
      let text;
      try {
        text = store.getItem(RECORD);
      } catch (error) {
        without(WHERE + ': cannot be read (' + why(error) + '); the instrument runs without ' +
                'memory');
        return;
      }
      const bytes = text === null ? new Uint8Array(0) : bytesOf(text);
      m.HEAPU8.set(bytes, m._PageMemoryInput(bytes.length));
      if (m._PageMemoryStart(text === null ? 0 : 1) === 0) {
        const fault = m.UTF8ToString(m._PageMemoryFault());
        const aside = keepAside(store, text);
        if (!aside) {
          m._PageMemoryDrop();
          without(WHERE + ': ' + fault + '; it cannot be kept aside, so the instrument runs ' +
                  'without memory');
          return;
        }
        say(WHERE + ': ' + fault + '; kept as ' + aside + ', the instrument starts from factory ' +
            'state');
      }
      memory.state = 'on';
      $('forget').disabled = false;
      tq5Page.wake();
    });
  };

  // The choice is taken at the next load of the page: the instrument as it runs now neither loads
  // a memory into itself nor loses the one it has.
  function choose() {
    const keep = $('memory').checked;
    try {
      storage().setItem(KEEP, keep ? '1' : '0');
    } catch (error) {
      say('The choice cannot be remembered: this browser\'s storage refused it (' + why(error) +
          ')');
      return;
    }
    say(keep ? 'The memory is kept from the next load of the page, in this browser\'s storage'
             : 'The memory is not kept from the next load of the page');
  }

  // Asked first; then the record is removed and the instrument is as from the factory, off.
  memory.ask = (text) => window.confirm(text);
  function forget() {
    const m = tq5Page.ready ? Module : null;
    if (!m || memory.state !== 'on') return;
    if (!memory.ask('Forget the memory? The Hobbs time, the maintenance countdown, the Hobbs ' +
                    'code, the flight log and the settings kept in this browser are removed, ' +
                    'and the instrument goes back to its factory state, off.')) return;
    try {
      storage().removeItem(RECORD);
    } catch (error) {
      say(WHERE + ': cannot be removed (' + why(error) + ')');
      return;
    }
    m._PageMemoryForget();
    $('keyfast').checked = false;
    $('runs').value = '';
    say('The memory is forgotten: the instrument is in its factory state');
    tq5Page.wake();
  }

  function connect() {
    $('memory').addEventListener('change', choose);
    $('forget').addEventListener('click', forget);
  }
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', connect);
  else connect();
  return memory;
})();
