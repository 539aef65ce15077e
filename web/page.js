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
  const RUN_STATES = ['none', 'playing', 'paused', 'ended'];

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
    runMessage: '',      // why the last run was refused, or the warning of the one that plays
    runsRead: 0,         // runs handed over, played or refused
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
    // The run's row: the speed, the run's state and its place in 100 ms steps.
    speed: { get: count('Speed') },
    runState: {
      get: () => { const m = instrument(); return RUN_STATES[m ? m._PageRunState() : 0]; },
    },
    runPlace: { get: count('SeekPosition') },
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
    showRun(m);
    if (page.afterShow) page.afterShow(m);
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
    // A whole pixel at a time: a phone's canvas has several hundred thousand of them.
    const pixels = new Uint32Array(image.data.buffer);
    const lit = pixelWord(LIT);
    const unlit = pixelWord(UNLIT);
    const columns = new Int32Array(width);
    for (let x = 0; x < width; ++x) columns[x] = Math.floor(x * LCD_WIDTH / width);
    let i = 0;
    for (let row = 0; row < height; ++row) {
      const y = Math.floor(row * LCD_HEIGHT / height);
      const page = Math.floor(y / 8) * LCD_WIDTH;
      const mask = 1 << (y % 8);
      for (let x = 0; x < width; ++x, ++i)
        pixels[i] = (shown[page + columns[x]] & mask) ? lit : unlit;
    }
    context.putImageData(image, 0, 0);
  }

  // An opaque colour [r, g, b] as the canvas's bytes r, g, b, 255 read as one word of this machine.
  const LITTLE_ENDIAN = new Uint8Array(new Uint32Array([1]).buffer)[0] === 1;
  function pixelWord(colour) {
    const [r, g, b] = colour;
    return (LITTLE_ENDIAN ? (255 << 24 | b << 16 | g << 8 | r) : (r << 24 | g << 16 | b << 8 | 255))
      >>> 0;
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

  // --- The row of a recorded run. Its rules are the engine's run deck: the page reads the file
  // (File API: read here, sent nowhere) or fetches a bundled run from the site, hands the bytes
  // over, and shows what the deck says after every wake-up, the pulse slider with it.

  const FILE_ENTRY = 'file';  // the runs' list's entry of the file last opened
  let runEntry = '';          // the entry of the run loaded: '' none, a bundled run, FILE_ENTRY
  let runFile = null;         // the File of FILE_ENTRY
  let loading = 0;            // the latest run asked for: one asked for earlier that comes later is
                              // dropped
  const held = new Set();     // the sliders a hand holds, which the run does not move
  const encoder = new TextEncoder();

  function note(text) {
    page.runMessage = text;
    if (page.error) return;
    const status = $('status');
    status.textContent = text;
    status.className = text ? 'message' : '';
  }

  // The name, then the bytes, into the engine's input; the name's length.
  function handOver(m, name, bytes) {
    const nameBytes = encoder.encode(name);
    const at = m._PageRunInput(nameBytes.length + bytes.length);
    m.HEAPU8.set(nameBytes, at);  // the memory may have grown: its view is read afresh
    m.HEAPU8.set(bytes, at + nameBytes.length);
    return nameBytes.length;
  }

  // Why the browser could not read a file or fetch a run, in a few words.
  function cause(error) {
    if (error && error.name === 'NotFoundError') return 'it is no longer there';
    if (error && error.name === 'NotReadableError') return 'the browser may not read it';
    return (error && error.message) || String(error);
  }

  // The bytes a run is read from: a run file holds at most RUN_FILE_BYTES_MAX, so one byte more
  // tells a larger one, which the engine refuses by its size.
  const readLimit = () => Module._PageRunFileBytesMax() + 1;
  const fileBytes = (file) => () =>
    file.slice(0, readLimit()).arrayBuffer().then((buffer) => new Uint8Array(buffer));
  const bundledBytes = (name) => () =>
    fetch('runs/' + encodeURIComponent(name) + '.csv', { cache: 'no-cache' }).then((response) => {
      if (!response.ok) throw new Error('the site answered ' + response.status);
      return response.arrayBuffer();
    }).then((buffer) => new Uint8Array(buffer.slice(0, readLimit())));

  function listFile(file) {
    runFile = file;
    const runs = $('runs');
    let entry = runs.querySelector('option[value="' + FILE_ENTRY + '"]');
    if (!entry) {
      entry = document.createElement('option');
      entry.value = FILE_ENTRY;
      runs.appendChild(entry);
    }
    entry.textContent = file.name;
  }

  // Reads a run and hands it over; `first(m)`, when given, runs just before. Played, the list
  // shows its entry; refused, the list stays on the run that still plays, and nothing else
  // changes. The status bar says what the deck says. Resolves with true when it plays.
  async function loadRun(entry, name, read, file, first) {
    const ticket = ++loading;
    let bytes = null;
    let failure = null;
    try {
      bytes = await read();
    } catch (error) {
      failure = error;
    }
    const m = instrument();
    if (!m || ticket !== loading) return false;
    if (first) first(m);
    let played = false;
    if (failure) {
      const why = encoder.encode(cause(failure));
      m._PageRunUnreadable(handOver(m, name, why), why.length);
    } else {
      played = m._PageRunLoad(handOver(m, name, bytes), bytes.length) === 1;
    }
    if (played) {
      if (file) listFile(file);
      runEntry = entry;
    }
    $('runs').value = runEntry;
    ++page.runsRead;
    note(m.UTF8ToString(m._PageRunMessage()));
    wake();
    return played;
  }

  function chooseRun() {
    const m = instrument();
    if (!m) return;
    const entry = $('runs').value;
    if (entry === FILE_ENTRY) {
      loadRun(entry, runFile.name, fileBytes(runFile), runFile);
    } else if (entry) {
      loadRun(entry, 'runs/' + entry + '.csv', bundledBytes(entry));
    } else {
      ++loading;
      m._PageRunUnload();
      runEntry = '';
      note('');
      wake();
    }
  }

  function openRunFile() {
    const input = $('runfile');
    const file = input.files && input.files[0];
    input.value = '';  // the same file chosen again is read again
    if (file && instrument()) loadRun(FILE_ENTRY, file.name, fileBytes(file), file);
  }

  // A slider moved to where the instrument has it, unless a hand holds it; setting its value is
  // no input event, so the move is not taken for the user's.
  function follow(slider, value) {
    if (!held.has(slider) && Number(slider.value) !== value) slider.value = value;
  }

  function showRun(m) {
    follow($('slider'), m._PageSliderPosition());
    const loaded = m._PageRunLoaded() === 1;
    const seek = $('seek');
    const end = m._PageSeekEnd();
    if (Number(seek.max) !== end) seek.max = end;
    follow(seek, m._PageSeekPosition());
    if (seek.disabled === loaded) seek.disabled = !loaded;
    const play = $('play');
    if (play.disabled === loaded) play.disabled = !loaded;
    const caption = m._PageRunPlaying() ? play.dataset.pause : play.dataset.play;
    if (play.textContent !== caption) play.textContent = caption;
    const runtime = $('runtime');
    const time = m.UTF8ToString(m._PageRunTime());
    if (runtime.textContent !== time) runtime.textContent = time;
  }

  function setSpeed(m, times) {
    $('speed').value = String(times);
    m._PageSetSpeed(times, performance.now());
  }

  // A demo or an embedding page: ?run=NAME&speed=60&on=1. "ON", the run and the speed come
  // together, once the run is there, before any time passes, as the window's options do. A value
  // the page does not offer is said, and left out.
  function startFromAddress() {
    const query = new URLSearchParams(location.search);
    const run = query.get('run');
    const speed = query.get('speed');
    const on = query.get('on');
    const offered = (id) => [...$(id).options].map((o) => o.value).filter((v) => v);
    const problems = [];
    const runOk = run === null || offered('runs').includes(run);
    const speedOk = speed === null || offered('speed').includes(speed);
    if (!runOk) problems.push('run=' + run + ' is none of the runs offered: ' +
                              offered('runs').join(', '));
    if (!speedOk) problems.push('speed=' + speed + ' is none of the speeds offered: ' +
                                offered('speed').join(', '));
    if (on !== null && on !== '0' && on !== '1') problems.push('on=' + on + ' is neither 1 nor 0');
    const first = (m) => { if (on === '1') m._PageOn(); };
    const then = () => {
      const m = instrument();
      if (!m) return;
      if (speed !== null && speedOk) setSpeed(m, Number(speed));
      if (problems.length) note([page.runMessage].concat(problems).filter((t) => t).join('; '));
      wake();
    };
    if (run !== null && runOk) {
      loadRun(run, 'runs/' + run + '.csv', bundledBytes(run), null, first).then(then);
    } else {
      first(Module);
      then();
    }
  }

  // --- The form's size: scaled down to fit the screen, the LCD in whole device pixels.

  function sliderHint() {
    const m = instrument();
    if (!m) return;
    const hint = m.UTF8ToString(m._PageSliderHint());
    for (const id of ['slider', 'pulses', 'caption']) $(id).title = hint;
  }

  // The form's own size, from the controls' table, which it scales down from on a narrow screen;
  // on a phone (phone.css) the face alone is scaled, to the screen's width, the form never.
  const phone = window.matchMedia('(max-width: 599px)');

  function fit() {
    const form = $('form');
    const face = $('face');
    const FORM_WIDTH = form.offsetWidth;
    const FORM_HEIGHT = form.offsetHeight;
    const viewport = document.documentElement.clientWidth || FORM_WIDTH;
    formScale = phone.matches ? face.offsetWidth / Number(face.getAttribute('width'))
                              : Math.min(1, viewport / FORM_WIDTH);
    const scaled = formScale < 1 && !phone.matches;
    form.style.transform = scaled ? 'scale(' + formScale + ')' : '';
    form.style.marginLeft = scaled ? '0' : '';
    document.body.style.height = phone.matches ? '' : Math.ceil(FORM_HEIGHT * formScale) + 'px';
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
    // Device pixels per CSS pixel of the canvas's own: the form's scale is a transform only
    // where the whole form is scaled.
    const own = scaled ? unit : dpr;
    canvas.style.width = (width / own) + 'px';
    canvas.style.height = (height / own) + 'px';
    canvas.style.transform = '';
    const box = canvas.getBoundingClientRect();
    const dx = (Math.round(box.left * dpr) - box.left * dpr) / own;
    const dy = (Math.round(box.top * dpr) - box.top * dpr) / own;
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
    // The run's row; a hand on the pulse slider stops the run (the engine's rule).
    $('runs').addEventListener('change', chooseRun);
    $('runfile').addEventListener('change', openRunFile);
    $('play').addEventListener('click', () => control((m) => m._PagePlayOrPause()));
    $('speed').addEventListener('change',
                                () => control((m) => setSpeed(m, Number($('speed').value))));
    $('seek').addEventListener('input',
                               () => control((m) => m._PageSeek(Number($('seek').value))));
    for (const id of ['slider', 'seek']) {
      const slider = $(id);
      slider.addEventListener('pointerdown', () => held.add(slider));
      for (const event of ['pointerup', 'pointercancel'])
        window.addEventListener(event, () => held.delete(slider));
    }
    window.addEventListener('resize', fit);
    // On a phone the face follows the page's width, which a scroll bar coming or going changes
    // with no resize.
    new ResizeObserver(() => { if (phone.matches) fit(); }).observe($('face'));
    watchPixelRatio();
    fit();
    const face = $('face');
    const faceShown = () => requestAnimationFrame(() => {
      page.faceShownAt = performance.now();
      loadProgram();
    });
    if (face.complete && face.naturalWidth) faceShown();
    else face.addEventListener('load', faceShown, { once: true });
    face.addEventListener('error', () => {
      fail('the face picture face.jpg could not be loaded');
      loadProgram();
    });
  }

  // The program (tq5.js, which fetches tq5.wasm) once the face is shown: on a slow network the
  // face, the page's largest picture, comes first, and the program's bytes do not hold it back.
  function loadProgram() {
    if (document.getElementById('program')) return;
    const script = document.createElement('script');
    script.id = 'program';
    script.src = 'tq5.js';
    script.addEventListener('error', () => fail('the program tq5.js could not be loaded'));
    document.body.appendChild(script);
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
    // The session's recording and the memory begin at program start, before the address's "ON".
    tq5Session.start(Module);
    tq5Memory.start(Module).then(startFromAddress);
  };
  // For measurements (bench/web.py): runs `count` main-loop cycles back to back, with no time
  // passing; resolves with the milliseconds they took.
  page.runCyclesBackToBack = (count) => new Promise((resolve) => {
    const start = performance.now();
    Module._PageRunCycles(count);
    resolve(performance.now() - start);
  });
  page.fail = fail;
  // For the tests: a field's value as tq5-script prints it.
  page.field = (name) => {
    const m = instrument();
    if (!m) return '';
    const bytes = encoder.encode(name);
    m.HEAPU8.set(bytes, m._PageReadoutName(bytes.length));
    return m.UTF8ToString(m._PageReadout());
  };
  page.note = note;
  page.wake = wake;
  page.isOn = () => page.phase !== 'off';
  // For keys.js and rpm.js: an event handed to the instrument, which is then woken; a key into
  // its mailbox; and a call made after every wake-up, with the instrument (page.afterShow).
  page.control = control;
  page.press = press;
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
