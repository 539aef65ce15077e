// The page's controls and the time, handed to the instrument (tq5.js, built from the engine), and
// what the instrument shows, painted back: the LCD canvas, the lamp and the slider's caption.
'use strict';

var tq5Page = (function () {
  // The LCD's size, read from the engine when it has loaded.
  let LCD_WIDTH = 0;
  let LCD_HEIGHT = 0;
  let LCD_BYTES = 0;
  // The LCD's two colours, as the desktop window paints them: the panel's, read from the engine
  // with every frame, since the contrast and the backlight change them (nothing is painted before
  // the engine has loaded).
  let LIT = null;
  let UNLIT = null;
  const rgb = (value) => [(value >>> 16) & 0xff, (value >>> 8) & 0xff, value & 0xff];
  // The LCD at twice its size on a desktop screen at 100 %.
  const LCD_SCALE = 2;
  const PHASES = ['off', 'splash', 'loop'];

  const $ = (id) => document.getElementById(id);
  const page = {
    ready: false,        // the instrument is loaded
    error: '',           // the one line shown when it failed
    lcdFrames: 0,        // LCD pictures painted
    lit: null,           // the LCD's colours as last painted, 0xRRGGBB
    unlit: null,
    firstLcdFrameAt: 0,  // performance.now() of the first one
    faceShownAt: 0,      // of the first animation frame with the face picture loaded
    readyAt: 0,
    timeStart: 0,        // the page's clock when the instrument's time began
  };

  let wakeTimer = 0;   // the next wake-up of the instrument
  let shown = null;    // the display memory last painted
  let formScale = 1;

  function fail(text) {
    if (page.error) return;
    page.error = text;
    clearTimeout(wakeTimer);
    const status = $('status');
    if (status) {
      status.textContent = 'TQ-5: ' + text;
      status.className = 'error';
    }
  }

  function instrument() { return page.ready && !page.error ? Module : null; }

  // What the engine counts, read when asked: the 100 ms steps handed over and merged away after
  // the browser held the page back, the main-loop cycles, the most steps one wake-up handed over.
  const count = (name) => () => { const m = instrument(); return m ? m['_Page' + name]() : 0; };
  Object.defineProperties(page, {
    phase: { get: () => { const m = instrument(); return m ? PHASES[m._PagePhase()] : 'off'; } },
    steps: { get: count('Steps') },
    stepsMerged: { get: count('MergedSteps') },
    cycles: { get: count('Cycles') },
    longestCatchUp: { get: count('LongestCatchUp') },
  });

  // --- The instrument is woken after every event and whenever its work falls due: it runs what
  // is due by now (ticks, splash frames, the cycles they need), and what it shows is painted.

  function wake() {
    const m = instrument();
    if (!m) return;
    const now = performance.now();
    const due = m._PageUpdate(now);
    show(m);
    clearTimeout(wakeTimer);
    if (due >= 0) wakeTimer = setTimeout(wake, Math.min(1000, Math.max(0, due - now)));
  }

  function show(m) {
    const caption = $('caption');
    const text = m.UTF8ToString(m._PageSliderCaption());
    if (caption.textContent !== text) caption.textContent = text;
    const lamp = $('lamp');
    const colour = m._PageLampLit() ? 'red' : 'maroon';
    if (lamp.className !== colour) lamp.className = colour;
    presentLcd(m);
  }

  // Every device pixel of the canvas takes the colour of the LCD pixel it falls in (nearest
  // neighbour), so the picture is sharp at any size: at twice the LCD's size each LCD pixel is a
  // 2 x 2 block, at other sizes the blocks differ by at most one device pixel.
  function paintLcd() {
    const canvas = $('lcd');
    if (!shown) return;
    const width = canvas.width;
    const height = canvas.height;
    const context = canvas.getContext('2d');
    const image = context.createImageData(width, height);
    const data = image.data;
    const columns = new Int32Array(width);
    for (let x = 0; x < width; ++x) columns[x] = Math.floor(x * LCD_WIDTH / width);
    let i = 0;
    for (let row = 0; row < height; ++row) {
      const y = Math.floor(row * LCD_HEIGHT / height);
      const page = Math.floor(y / 8) * LCD_WIDTH;
      const mask = 1 << (y % 8);
      for (let x = 0; x < width; ++x, i += 4) {
        const colour = (shown[page + columns[x]] & mask) ? LIT : UNLIT;
        data[i] = colour[0];
        data[i + 1] = colour[1];
        data[i + 2] = colour[2];
        data[i + 3] = 255;
      }
    }
    context.putImageData(image, 0, 0);
  }

  function sameBytes(a, b) {
    for (let i = 0; i < a.length; ++i) if (a[i] !== b[i]) return false;
    return true;
  }

  // The panel's colours now; true when they differ from those last painted.
  function readColours() {
    const lit = Module._PageLcdLitRgb() >>> 0;
    const unlit = Module._PageLcdUnlitRgb() >>> 0;
    if (lit === page.lit && unlit === page.unlit) return false;
    page.lit = lit;
    page.unlit = unlit;
    LIT = rgb(lit);
    UNLIT = rgb(unlit);
    return true;
  }

  function presentLcd(m) {
    const pointer = m._PageLcdBytes();
    const bytes = m.HEAPU8.subarray(pointer, pointer + LCD_BYTES);
    const recoloured = readColours();
    if (shown && sameBytes(bytes, shown) && !recoloured) return;
    shown = Uint8Array.from(bytes);
    paintLcd();
    if (++page.lcdFrames === 1) page.firstLcdFrameAt = performance.now();
  }

  // --- The form's size: scaled down to fit the screen, the LCD in whole device pixels.

  function sliderHint() {
    const m = instrument();
    if (!m) return;
    const hint = m.UTF8ToString(m._PageSliderHint());
    for (const id of ['slider', 'pulses', 'caption']) $(id).title = hint;
  }

  // The form's own size, from the controls' table, which it scales down from on a narrow screen.
  function fit() {
    const form = $('form');
    const FORM_WIDTH = form.offsetWidth;
    const FORM_HEIGHT = form.offsetHeight;
    const viewport = document.documentElement.clientWidth || FORM_WIDTH;
    formScale = Math.min(1, viewport / FORM_WIDTH);
    form.style.transform = formScale < 1 ? 'scale(' + formScale + ')' : '';
    form.style.marginLeft = formScale < 1 ? '0' : '';
    document.body.style.height = Math.ceil(FORM_HEIGHT * formScale) + 'px';
    if (!LCD_WIDTH) return;  // the LCD's size comes with the engine
    const dpr = window.devicePixelRatio || 1;
    const unit = dpr * formScale;  // device pixels per CSS pixel of the form
    const width = Math.max(LCD_WIDTH, Math.round(LCD_WIDTH * LCD_SCALE * unit));
    const height = Math.max(LCD_HEIGHT, Math.round(LCD_HEIGHT * LCD_SCALE * unit));
    const canvas = $('lcd');
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
      paintLcd();
    }
    canvas.style.width = (width / unit) + 'px';
    canvas.style.height = (height / unit) + 'px';
    canvas.style.transform = '';
    const box = canvas.getBoundingClientRect();
    const dx = (Math.round(box.left * dpr) - box.left * dpr) / unit;
    const dy = (Math.round(box.top * dpr) - box.top * dpr) / unit;
    canvas.style.transform = 'translate(' + dx + 'px,' + dy + 'px)';
  }

  function watchPixelRatio() {
    const query = window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
    query.addEventListener('change', () => { fit(); watchPixelRatio(); }, { once: true });
  }

  // --- The controls.

  // Each control hands its event to the instrument and wakes it.
  function control(event) {
    const m = instrument();
    if (!m) return;
    event(m);
    wake();
  }

  const press = (key) => control((m) => m._PagePressKey(key));

  // The wheel's deltas as the eighths of a degree a common wheel counts in, positive away from
  // the user; the engine's wheel rule makes turns of them.
  function knobWheel(event) {
    event.preventDefault();
    const m = instrument();
    if (!m) return;
    const step = m._PageWheelStep();
    let delta = event.wheelDeltaY;
    if (typeof delta !== 'number' || delta === 0)
      delta = -event.deltaY * (event.deltaMode === 1 ? step / 3
                               : event.deltaMode === 2 ? step : 1.2);
    control(() => m._PageWheel(Math.round(delta)));
  }

  function connect() {
    $('on').addEventListener('click', () => control((m) => m._PageOn()));
    $('off').addEventListener('click', () => control((m) => m._PageOff()));
    // The keys each control delivers are in the page, from the controls' table.
    for (const element of document.querySelectorAll('[data-key]'))
      element.addEventListener('click', () => press(Number(element.dataset.key)));
    const knob = $('knob');
    knob.addEventListener('wheel', knobWheel, { passive: false });
    knob.addEventListener('mouseleave', () => {
      const m = instrument();
      if (m) m._PageWheelLeave();
    });
    // The slider's tooltip is written as it is about to show, from the PUL/REV set now.
    for (const id of ['slider', 'pulses', 'caption'])
      for (const event of ['mouseenter', 'focus']) $(id).addEventListener(event, sliderHint);
    $('slider').addEventListener('input',
      () => control((m) => m._PageMoveSlider(Number($('slider').value))));
    $('keyfast').addEventListener('change',
                                  () => control((m) => m._PageSetKeyFast($('keyfast').checked)));
    window.addEventListener('resize', fit);
    watchPixelRatio();
    fit();
    const face = $('face');
    const faceShown = () => requestAnimationFrame(() => { page.faceShownAt = performance.now(); });
    if (face.complete && face.naturalWidth) faceShown();
    else face.addEventListener('load', faceShown, { once: true });
    face.addEventListener('error', () => fail('the face picture face.jpg could not be loaded'));
  }

  keepOffline();
  window.addEventListener('error', (e) => fail(e.message || 'a script failed'));
  window.addEventListener('unhandledrejection', (e) => fail(String(e.reason)));
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', connect);
  else connect();

  // Installed as an app and kept for use offline by its service worker, where the browser has
  // them; a page that cannot register one works online all the same, and says nothing.
  // A reload checks for a new build; when one takes over, the page loads again from it, unless
  // the instrument is on.
  function keepOffline() {
    if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
    const updating = !!navigator.serviceWorker.controller;
    navigator.serviceWorker.addEventListener('controllerchange', () => {
      if (updating && !page.isOn()) location.reload();
    });
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }

  page.start = () => {
    LCD_WIDTH = Module._PageLcdWidth();
    LCD_HEIGHT = Module._PageLcdHeight();
    LCD_BYTES = LCD_WIDTH * LCD_HEIGHT / 8;
    fit();
    sliderHint();
    page.timeStart = performance.now();
    Module._PageStart(page.timeStart);
    readColours();
    wake();
  };
  // For measurements (bench/web.py): runs `count` main-loop cycles back to back, with no time
  // passing; resolves with the milliseconds they took.
  page.runCyclesBackToBack = (count) => new Promise((resolve) => {
    const start = performance.now();
    Module._PageRunCycles(count);
    resolve(performance.now() - start);
  });
  page.fail = fail;
  page.isOn = () => page.phase !== 'off';
  return page;
})();

var Module = {
  print: (text) => console.log(text),
  printErr: (text) => console.log(text),
  onAbort: (what) => tq5Page.fail((tq5Page.ready ? 'the instrument stopped: '
                                                 : 'the program tq5.wasm could not be loaded: ')
                                  + what),
  onRuntimeInitialized: () => {
    tq5Page.ready = true;
    tq5Page.readyAt = performance.now();
    tq5Page.start();
  },
};
