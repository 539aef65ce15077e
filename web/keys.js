// The keyboard's keys for the face: Left and Right turn the knob, Up is F1, Down is F2, Enter and
// Space push the knob (the engine's table, which the build writes on the face). Each goes into the
// one-key mailbox as a click does. They work wherever the focus is, except where the focused
// control takes the key itself: a text field or the sliders take them all, a list its arrows, and
// a button or the check box its own Enter and Space. A key held down repeats into the mailbox,
// which keeps one key at most.
'use strict';

(function () {
  const face = document.getElementById('face');
  const KEYS = new Map(Object.entries(JSON.parse(face.dataset.keys)));
  const ACTIVATE = new Set(['Enter', ' ']);

  function takenByFocus(target, key) {
    if (!target || target === document.body || target === face) return false;
    if (target.isContentEditable) return true;
    const tag = target.tagName;
    if (tag === 'TEXTAREA' || tag === 'SELECT') return true;
    if (tag === 'INPUT') {
      const type = target.type;
      return type === 'checkbox' || type === 'radio' || type === 'file' || type === 'button'
          ? ACTIVATE.has(key) : true;
    }
    if (tag === 'BUTTON' || tag === 'A' || target.getAttribute('role') === 'button')
      return ACTIVATE.has(key);
    return false;
  }

  document.addEventListener('keydown', (event) => {
    if (event.defaultPrevented || event.ctrlKey || event.altKey || event.metaKey) return;
    if (!KEYS.has(event.key) || takenByFocus(event.target, event.key)) return;
    event.preventDefault();  // no scrolling, no click on what has focus
    tq5Page.press(KEYS.get(event.key));
  });
})();
