// The "Engine RPM" field beside the slider and its - and + buttons. The field shows the RPM the
// slider's pulses give at the engine sensor's 6.00 pulses per revolution; an RPM typed and taken
// (Enter, or leaving the field) moves the slider to the nearest whole pulse count, and one out of
// range or not a whole number is clamped or refused, as the status bar says. The rules are the
// engine's. Up and Down in the field step the slider by a pulse, Page Up and Page Down by a
// hundred, on the slider too; - and + step by a pulse, repeating while held.
'use strict';

(function () {
  const $ = (id) => document.getElementById(id);
  const field = $('rpm');
  const slider = $('slider');
  const status = $('status');
  const encoder = new TextEncoder();
  const REPEAT_DELAY_MS = 400;  // a held button repeats after a moment, then about ten a second
  const REPEAT_INTERVAL_MS = 80;
  let typing = false;  // the field holds what the user typed, not yet taken

  const ready = () => tq5Page.ready && !tq5Page.error;

  // The field follows the slider after every wake-up, unless the user is typing in it.
  function follow(m) {
    if (typing && document.activeElement === field) return;
    typing = false;
    const text = String(m._PageRpmOfPulses(m._PageSliderPosition()));
    if (field.value !== text) field.value = text;
  }
  tq5Page.afterShow = follow;

  // The status bar says what became of the text; an earlier word of the field's own goes once a
  // text is taken, but no other message.
  function say(text) {
    if (tq5Page.error) return;
    if (text) {
      status.textContent = text;
      status.className = 'message';
    } else if (status.textContent.startsWith('Engine RPM')) {
      status.textContent = '';
      status.className = '';
    }
  }

  function moveTo(pulses) {
    slider.value = pulses;
    tq5Page.control((m) => m._PageMoveSlider(pulses));
  }

  function take() {
    if (!typing || !ready()) return;
    typing = false;
    const m = Module;
    const bytes = encoder.encode(field.value);
    const at = m._PageRpmInput(bytes.length);
    m.HEAPU8.set(bytes, at);  // the memory may have grown: its view is read afresh
    const pulses = m._PageRpmTyped(bytes.length);
    say(m.UTF8ToString(m._PageRpmMessage()));
    if (pulses >= 0) moveTo(pulses);
    follow(m);
  }

  function step(pulses) {
    if (!ready()) return;
    typing = false;
    moveTo(Module._PageSteppedPulses(Module._PageSliderPosition(), pulses));
  }

  // The pulses a key steps by, or 0; the arrows only where asked (the slider has its own).
  function stepOf(event, arrows) {
    if (event.ctrlKey || event.altKey || event.metaKey || !ready()) return 0;
    const one = Module._PagePulseStep();
    const page = Module._PagePulsePageStep();
    switch (event.key) {
      case 'PageUp': return page;
      case 'PageDown': return -page;
      case 'ArrowUp': return arrows ? one : 0;
      case 'ArrowDown': return arrows ? -one : 0;
      default: return 0;
    }
  }

  field.addEventListener('input', () => { typing = true; });
  field.addEventListener('change', take);
  field.addEventListener('keydown', (event) => {
    if (event.key === 'Enter') {
      event.preventDefault();
      take();
      return;
    }
    const pulses = stepOf(event, true);
    if (pulses) {
      event.preventDefault();
      step(pulses);
    }
  });
  slider.addEventListener('keydown', (event) => {
    const pulses = stepOf(event, false);
    if (pulses) {
      event.preventDefault();
      step(pulses);
    }
  });

  // A press steps at once and, held, again and again until let go; Enter or Space on the
  // focused button steps once.
  for (const [id, sign] of [['minus', -1], ['plus', 1]]) {
    const button = $(id);
    let repeat = 0;
    const stop = () => { clearTimeout(repeat); clearInterval(repeat); repeat = 0; };
    button.addEventListener('pointerdown', (event) => {
      if (event.button !== 0) return;
      stop();
      step(sign);
      repeat = setTimeout(() => { repeat = setInterval(() => step(sign), REPEAT_INTERVAL_MS); },
                          REPEAT_DELAY_MS);
    });
    for (const end of ['pointerup', 'pointercancel', 'pointerleave', 'blur'])
      button.addEventListener(end, stop);
    button.addEventListener('contextmenu', (event) => event.preventDefault());
    button.addEventListener('click', (event) => { if (event.detail === 0) step(sign); });
  }
})();
