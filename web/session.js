// The page's session: everything the user does is recorded from program start by the engine
// (pagesession.cpp), in the instrument's own time; "Save session as script..." (and Ctrl+S)
// downloads it as session.tq5, with session.png, the picture its `match` line names. "New
// recording" starts it again from the instrument as it is. This file adds the time of day and the
// speed as comments, and says in the status bar what happened.
'use strict';

var tq5Session = (function () {
  const SCRIPT = 'session.tq5';
  const PICTURE = 'session.png';
  const $ = (id) => document.getElementById(id);
  const encoder = new TextEncoder();
  // The last session saved, as downloaded: its text and the picture's bytes.
  const session = { saved: null, saves: 0, message: '' };

  const two = (n) => String(n).padStart(2, '0');
  function clock(d) {
    return two(d.getHours()) + ':' + two(d.getMinutes()) + ':' + two(d.getSeconds());
  }
  function day(d) {
    return d.getFullYear() + '-' + two(d.getMonth() + 1) + '-' + two(d.getDate()) + ' ' + clock(d);
  }

  function say(text) {
    session.message = text;
    tq5Page.note(text);
  }

  // Texts into the engine's input, one after the other; their lengths in bytes.
  function handOver(m, ...texts) {
    const bytes = texts.map((t) => encoder.encode(t));
    let at = m._PageSessionInput(bytes.reduce((n, b) => n + b.length, 0));
    for (const b of bytes) {
      m.HEAPU8.set(b, at);
      at += b.length;
    }
    return bytes.map((b) => b.length);
  }

  function note(m, text) {
    m._PageSessionNote(handOver(m, text)[0]);
  }

  function noteSpeed(m) {
    const speed = Number($('speed').value);
    note(m, clock(new Date()) + ' speed ' + (speed === 0 ? 'paused' : 'x' + speed));
  }

  const instrument = () => (tq5Page.ready && !tq5Page.error ? Module : null);

  session.start = (m) => {
    m._PageSessionStart();
    note(m, 'Recorded in the Cirrovane Zenthar TQ-5 page from program start, ' + day(new Date()));
    noteSpeed(m);
  };

  function download(name, bytes, type) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: type }));
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  // The session up to now, the frame on the screen its last.
  function save() {
    const m = instrument();
    if (!m) return;
    tq5Page.wake();
    const header = '# ' + SCRIPT + ': a session of the TQ-5, saved ' + day(new Date()) + '.\n' +
      '# Play it in the folder it was saved in: tq5-script ' + SCRIPT + '\n' +
      '# A run it plays must be there too: one that comes with the simulator as runs/NAME.csv ' +
      '(the site\'s runs/ folder), a file of your own beside the script.\n';
    const [headerBytes, nameBytes] = handOver(m, header, PICTURE);
    if (m._PageSessionSave(headerBytes, nameBytes) !== 1) {
      say('The session is not saved: ' + m.UTF8ToString(m._PageSessionWhy()) +
          '. Nothing is lost: the recording goes on');
      return;
    }
    const script = m.UTF8ToString(m._PageSessionScript());
    const at = m._PageSessionPicture();
    const picture = m.HEAPU8.slice(at, at + m._PageSessionPictureBytes());
    session.saved = { script: script, picture: picture };
    ++session.saves;
    download(SCRIPT, script, 'text/plain');
    download(PICTURE, picture, 'image/png');
    say('Saved ' + SCRIPT + ' and ' + PICTURE + ' (your downloads)');
  }

  function newRecording() {
    const m = instrument();
    if (!m) return;
    tq5Page.wake();
    if (m._PageSessionNew() !== 1) {
      say('No new recording: ' + m.UTF8ToString(m._PageSessionWhy()));
      return;
    }
    note(m, 'A new recording, ' + day(new Date()));
    noteSpeed(m);
    say('A new recording starts here');
  }

  function connect() {
    $('save').addEventListener('click', save);
    $('newrecording').addEventListener('click', newRecording);
    $('speed').addEventListener('change', () => {
      const m = instrument();
      if (m) noteSpeed(m);
    });
    document.addEventListener('keydown', (event) => {
      if ((event.ctrlKey || event.metaKey) && !event.altKey && event.key.toLowerCase() === 's') {
        event.preventDefault();
        save();
      }
    });
  }
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', connect);
  else connect();
  session.save = save;
  return session;
})();
