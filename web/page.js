// The page's controls and timers, handed to the instrument (tq5.js, built from the engine), and
// what the instrument shows, painted back: the LCD canvas, the lamp and the slider's caption.
'use strict';

var tq5Page = (function () {
  const LCD_WIDTH = 114;
  const LCD_HEIGHT = 64;
  const LCD_BYTES = LCD_WIDTH * LCD_HEIGHT / 8;
  // The LCD's two colours, as the desktop window paints them: the panel's, read from the engine
  // with every frame, since the contrast and the backlight change them (nothing is painted before
  // the engine has loaded).
  let LIT = null;
  let UNLIT = null;
  const rgb = (value) => [(value >>> 16) & 0xff, (value >>> 8) & 0xff, value & 0xff];
  // The window's client size, which the form keeps and scales down from on a narrow screen.
  const FORM_WIDTH = 621;
  const FORM_HEIGHT = 404;
  // The LCD at twice its size on a desktop screen at 100 %.
  const LCD_SCALE = 2;
  const TIMER1_MS = 100;
  const TIMER2_MS = 500;
  // At most this much of a timer's time is caught up after the browser held the page back (a
  // hidden tab wakes about once a second); anything older is merged away, as a desktop timer
  // that could not fire merges its missed intervals into one.
  const TIMER1_BACKLOG = 20;
  const TIMER2_BACKLOG = 4;
  // The key codes the instrument takes.
  const KEYS = { knob: 1, cw: 2, ccw: 3, f1: 4, f2: 5 };
  // One step of a common mouse wheel, in the eighths of a degree wheelDelta counts in.
  const WHEEL_STEP = 120;

  const $ = (id) => document.getElementById(id);
  const page = {
    ready: false,        // the instrument is loaded
    phase: 'off',        // 'off', 'splash' or 'loop': what the power cycle is doing
    error: '',           // the one line shown when it failed
    timer1Ticks: 0,      // Timer1 ticks handed to the instrument since the page loaded
    timer1Merged: 0,     // and those merged away after the browser held the page back
    timer2Ticks: 0,
    timer2Merged: 0,
    longestCatchUp: 0,   // the most Timer1 ticks handed over back to back, without a wait
    cycles: 0,           // event pumps: one after every main-loop cycle and splash frame
    lcdFrames: 0,        // LCD pictures painted
    lit: null,           // the LCD's colours as last painted, 0xRRGGBB
    unlit: null,
    firstLcdFrameAt: 0,  // performance.now() of the first one
    faceShownAt: 0,      // of the first animation frame with the face picture loaded
    readyAt: 0,
  };

  let timersStart = 0;
  let timer1Next = 1;  // the number of the next Timer1 tick since timersStart
  let timer2Next = 1;
  let waker = null;    // ends the current wait of the instrument's loop
  let shown = null;    // the display memory last painted
  let formScale = 1;
  let wheelPending = 0;
  let catchUp = 0;     // Timer1 ticks handed over since the loop last waited

  function fail(text) {
    if (page.error) return;
    page.error = text;
    const status = $('status');
    if (status) {
      status.textContent = 'TQ-5: ' + text;
      status.className = 'error';
    }
  }

  function instrument() { return page.ready && !page.error ? Module : null; }

  // --- Timers: Timer1 every 100 ms and Timer2 every 500 ms of real time, counted from one start
  // so that a late wake-up does not push back the ticks after it.

  // Ticks of a timer due by `now` and not yet handed over; beyond its backlog they are merged.
  function due(now, which, interval, backlog) {
    const next = which === 1 ? timer1Next : timer2Next;
    const count = Math.floor((now - timersStart) / interval) - next + 1;
    if (count <= backlog) return count;
    const merged = count - backlog;
    if (which === 1) { timer1Next += merged; page.timer1Merged += merged; }
    else { timer2Next += merged; page.timer2Merged += merged; }
    return backlog;
  }

  // Hands the instrument its oldest due tick, Timer1 first when both are due at once; false when
  // none is due.
  function tickOne() {
    const m = instrument();
    if (!m) return false;
    const now = performance.now();
    const due1 = due(now, 1, TIMER1_MS, TIMER1_BACKLOG) > 0;
    const due2 = due(now, 2, TIMER2_MS, TIMER2_BACKLOG) > 0;
    if (!due1 && !due2) return false;
    if (due1 && (!due2 || timer1Next * TIMER1_MS <= timer2Next * TIMER2_MS)) {
      ++timer1Next;
      ++page.timer1Ticks;
      page.longestCatchUp = Math.max(page.longestCatchUp, ++catchUp);
      m._PageTimer1();
    } else {
      ++timer2Next;
      ++page.timer2Ticks;
      m._PageTimer2();
    }
    return true;
  }

  function nextTickAt() {
    return timersStart + Math.min(timer1Next * TIMER1_MS, timer2Next * TIMER2_MS);
  }

  // While the instrument is off the timers still tick, as the window's do.
  function idleTimers() {
    const m = instrument();
    if (!m) return;
    if (!m._PagePowerCycleActive()) {
      while (tickOne()) { /* every due tick */ }
      catchUp = 0;
    }
    setTimeout(idleTimers, Math.max(0, nextTickAt() - performance.now()));
  }

  // --- The seam's pump and wait: the instrument's loop hands the browser its turn here.

  // Resolves at `until` (performance.now() time), at the next animation frame when asked, or
  // when a control is used, whichever comes first. After a failure it never resolves: the
  // instrument stays stopped where it was, and the tab stays free.
  function waitFor(until, frame) {
    catchUp = 0;
    return new Promise((resolve) => {
      if (page.error) return;
      let timer = 0;
      let raf = 0;
      const done = () => {
        if (waker !== done) return;
        waker = null;
        clearTimeout(timer);
        if (raf) cancelAnimationFrame(raf);
        resolve();
      };
      waker = done;
      timer = setTimeout(done, Math.max(0, until - performance.now()));
      if (frame) raf = requestAnimationFrame(done);
    });
  }

  function wake() { if (waker) waker(); }

  // A key is taken by the cycle after it and shows in the frame of the next: both run at once,
  // so the picture is ready for the browser's next paint.
  const CYCLES_AFTER_KEY = 2;
  let keyCyclesLeft = 0;
  let spinLeft = 0;    // cycles still to run back to back for a measurement
  let spinDone = null;

  page.pump = async function () {
    ++page.cycles;
    if (spinLeft > 0) {
      if (--spinLeft === 0) spinDone();
      return;
    }
    if (keyCyclesLeft > 0) {
      --keyCyclesLeft;
      return;
    }
    if (!page.error && tickOne()) return;
    await waitFor(nextTickAt(), true);
    tickOne();
  };

  page.waitUntil = async function (deadline) {
    ++page.cycles;
    if (!page.error && tickOne()) return;
    await waitFor(Math.min(deadline, nextTickAt()), false);
    tickOne();
  };

  page.mainLoopStarting = () => { page.phase = 'loop'; };

  // --- What the instrument reads and shows.

  page.sliderPosition = () => Number($('slider').value) >>> 0;
  page.keyFastChecked = () => $('keyfast').checked;
  page.showCaption = (text) => {
    const caption = $('caption');
    if (caption.textContent !== text) caption.textContent = text;
  };
  page.showLamp = (red) => {
    const lamp = $('lamp');
    const colour = red ? 'red' : 'maroon';
    if (lamp.className !== colour) lamp.className = colour;
  };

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

  page.presentLcd = (pointer) => {
    const bytes = Module.HEAPU8.subarray(pointer, pointer + LCD_BYTES);
    const recoloured = readColours();
    if (shown && sameBytes(bytes, shown) && !recoloured) return;
    shown = Uint8Array.from(bytes);
    paintLcd();
    if (++page.lcdFrames === 1) page.firstLcdFrameAt = performance.now();
  };

  // --- The form's size: scaled down to fit the screen, the LCD in whole device pixels.

  function fit() {
    const form = $('form');
    const viewport = document.documentElement.clientWidth || FORM_WIDTH;
    formScale = Math.min(1, viewport / FORM_WIDTH);
    form.style.transform = formScale < 1 ? 'scale(' + formScale + ')' : '';
    form.style.marginLeft = formScale < 1 ? '0' : '';
    document.body.style.height = Math.ceil(FORM_HEIGHT * formScale) + 'px';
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

  function powerOn() {
    const m = instrument();
    if (!m) return;
    page.phase = 'splash';
    if (m._PagePowerCycleActive()) {
      m._PageRestart();
      wake();
      return;
    }
    Promise.resolve(m.ccall('PagePowerOn', null, [], [], { async: true }))
      .then(() => { if (!m._PagePowerCycleActive()) page.phase = 'off'; })
      .catch((e) => fail('the instrument stopped: ' + e));
  }

  function press(key) {
    const m = instrument();
    if (!m) return;
    m._PagePressKey(key);
    keyCyclesLeft = CYCLES_AFTER_KEY;
    wake();
  }

  function knobWheel(event) {
    event.preventDefault();
    let delta = event.wheelDeltaY;
    if (typeof delta !== 'number' || delta === 0)
      delta = -event.deltaY * (event.deltaMode === 1 ? WHEEL_STEP / 3
                               : event.deltaMode === 2 ? WHEEL_STEP : 1.2);
    if ((delta > 0 && wheelPending < 0) || (delta < 0 && wheelPending > 0)) wheelPending = 0;
    wheelPending += delta;
    for (; wheelPending <= -WHEEL_STEP; wheelPending += WHEEL_STEP) press(KEYS.cw);
    for (; wheelPending >= WHEEL_STEP; wheelPending -= WHEEL_STEP) press(KEYS.ccw);
  }

  function connect() {
    $('on').addEventListener('click', powerOn);
    $('off').addEventListener('click', () => {
      const m = instrument();
      if (!m) return;
      m._PagePowerOff();
      wake();
    });
    for (const id of Object.keys(KEYS)) $(id).addEventListener('click', () => press(KEYS[id]));
    const knob = $('knob');
    knob.addEventListener('wheel', knobWheel, { passive: false });
    knob.addEventListener('mouseleave', () => { wheelPending = 0; });
    $('slider').addEventListener('input', wake);
    window.addEventListener('resize', fit);
    watchPixelRatio();
    fit();
    const face = $('face');
    const faceShown = () => requestAnimationFrame(() => { page.faceShownAt = performance.now(); });
    if (face.complete && face.naturalWidth) faceShown();
    else face.addEventListener('load', faceShown, { once: true });
    face.addEventListener('error', () => fail('the face picture face.jpg could not be loaded'));
  }

  window.addEventListener('error', (e) => fail(e.message || 'a script failed'));
  window.addEventListener('unhandledrejection', (e) => fail(String(e.reason)));
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', connect);
  else connect();

  page.start = () => {
    readColours();
    timersStart = performance.now();
    page.timersStart = timersStart;
    idleTimers();
  };
  // For measurements (bench/web.py): runs `count` main-loop cycles back to back, with no wait
  // and no timer tick between them; resolves with the milliseconds they took.
  page.runCyclesBackToBack = (count) => new Promise((resolve) => {
    const start = performance.now();
    spinLeft = count;
    spinDone = () => resolve(performance.now() - start);
    wake();
  });
  page.fail = fail;
  page.isOn = () => { const m = instrument(); return !!m && m._PagePowerCycleActive() !== 0; };
  return page;
})();

var Module = {
  page: tq5Page,
  print: (text) => console.log(text),
  printErr: (text) => console.log(text),
  onAbort: (what) => tq5Page.fail((tq5Page.ready ? 'the instrument stopped: '
                                                 : 'the program tq5.wasm could not be loaded: ')
                                  + what),
  onRuntimeInitialized: () => {
    Module._PageStart();
    tq5Page.ready = true;
    tq5Page.readyAt = performance.now();
    tq5Page.start();
  },
};
