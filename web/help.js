// The page's help: the "?" button on the face opens a short panel with what each control does
// (the controls' own tooltips, which come from the controls' table), the keys, how the sensor's
// pulses become RPM, and a link to the pilot's guide, shipped beside the page as guide.html. The
// panel closes with Esc, with its close button, or with a tap or click outside it.
'use strict';

(function () {
  // The keys while the face has focus, and the slider's, as the face's arrows show them.
  const KEYS = [
    ['\u2190 \u2192', 'turn the knob anticlockwise and clockwise'],
    ['Enter, Space', 'push the knob'],
    ['\u2191 \u2193', 'F1 (up) and F2 (down)'],
    ['\u2190 \u2192 on the slider', 'one pulse down or up; Page Up and Page Down, 100'],
  ];
  // The factory's 6.00 pulses per revolution: RPM = pulses per half second x 120 / 6.00.
  const RPM_TEXT = 'The slider is the engine sensor: the pulses it gives in each half second. ' +
    'The instrument makes RPM of them: pulses \u00d7 120 \u00f7 the pulses per revolution set ' +
    'on RPM SETUP. At the factory\u2019s 6.00 that is pulses \u00d7 20: 2250 gives 45000 RPM, ' +
    '90 % on the main display.';

  const $ = (id) => document.getElementById(id);

  function element(tag, text, className) {
    const e = document.createElement(tag);
    if (text) e.textContent = text;
    if (className) e.className = className;
    return e;
  }

  // The controls the panel names, in the order a first flight meets them; those whose caption or
  // label does not name them are given their name here. One the page lacks is left out.
  const CONTROLS = [
    ['on'], ['off'], ['f1', 'F1'], ['f2', 'F2'], ['knob', 'The knob'], ['cw'], ['ccw'],
    ['slider', 'The slider'], ['rpm', 'Engine RPM'], ['minus', '\u2212'], ['plus', '+'],
    ['keyfastbox'], ['lamp', 'The lamp'], ['runs', 'The runs\u2019 list'], ['runfilebox'],
    ['play'], ['speed', 'The speed'], ['seek', 'The run\u2019s bar'],
  ];

  // A control's name as its user sees it: the one given, else its caption or its label.
  function nameOf(control, name) {
    const caption = control.matches('button, label') ? control.textContent.trim() : '';
    return name || caption || control.getAttribute('aria-label') || control.id;
  }

  // The panel's text, written afresh each time it opens: the slider's tooltip follows PUL/REV.
  function fill(panel) {
    panel.replaceChildren();
    const close = element('button', '\u00d7', 'close');
    close.type = 'button';
    close.id = 'helpclose';
    close.setAttribute('aria-label', 'Close the help');
    close.addEventListener('click', () => show(false));
    const title = element('h2', 'Using the TQ-5');
    title.id = 'helptitle';
    panel.append(close, title);

    panel.append(element('h3', 'The controls'));
    const controls = element('dl');
    for (const [id, name] of CONTROLS) {
      const control = $(id);
      if (control && control.title)
        controls.append(element('dt', nameOf(control, name)), element('dd', control.title));
    }
    panel.append(controls);

    panel.append(element('h3', 'Keys'));
    const keys = element('dl');
    for (const [key, what] of KEYS) keys.append(element('dt', key), element('dd', what));
    panel.append(keys, element('p', 'Click or tap the face first; the keys work whenever the ' +
                                    'focus is not in a text field.'));

    panel.append(element('h3', 'Pulses and RPM'), element('p', RPM_TEXT));

    const more = element('p');
    const guide = element('a', 'The pilot\u2019s guide');
    guide.href = 'guide.html';
    more.append(guide, ': every control, a first flight, the Hobbs and maintenance times.');
    panel.append(more);
  }

  function show(open) {
    const panel = $('helppanel');
    const button = $('help');
    if (open === !panel.hidden) return;
    if (open) fill(panel);
    panel.hidden = !open;
    button.setAttribute('aria-expanded', String(open));
    if (open) panel.focus();
    else if (panel.contains(document.activeElement) || document.activeElement === document.body)
      button.focus();
  }

  function connect() {
    const panel = $('helppanel');
    const button = $('help');
    button.addEventListener('click', () => show(panel.hidden));
    document.addEventListener('keydown', (event) => {
      if (event.key === 'Escape' && !panel.hidden) {
        event.preventDefault();
        show(false);
      }
    });
    // A press outside the panel (and not on its button, which toggles it) closes it.
    document.addEventListener('pointerdown', (event) => {
      if (!panel.hidden && !panel.contains(event.target) && event.target !== button) show(false);
    });
  }

  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', connect);
  else connect();
})();
