"""The page on a phone, in headless Chromium with touch: at 390 x 844 and 360 x 640 the face
spans the width, every control is a target a finger can hit, none overlaps another, nothing
scrolls sideways, and each control is reached and works by a tap.

    /usr/bin/python3 tests/web/test_phone.py SITE TQ5_SCRIPT [unittest arguments]
"""
import unittest

import browser
from browser import Browser
from test_page import key_lines, script_frame

PHONES = [(390, 844, 3), (360, 640, 2)]
# The controls a finger uses: at least 44 x 44 CSS pixels. The RPM field's buttons and the
# field itself are checked where the page has them.
TARGETS = ['f1', 'knob', 'f2', 'on', 'off', 'cw', 'ccw', 'help', 'slider']
TARGETS_WHEN_PRESENT = ['rpm', 'minus', 'plus']
MIN_TARGET = 44
# The face pictures' widths in pixels.
FACE_PIXELS = {'face.jpg': 310, 'face@2x.jpg': 620, 'face@3x.jpg': 930}
# What lies on the face, as in the window: the face itself is under them.
ON_THE_FACE = {'lamp', 'f1', 'knob', 'f2', 'panel', 'help'}

# Every shown child of the form: its id and its box in the page's coordinates.
BOXES_SCRIPT = '''
const out = {};
for (const e of document.querySelectorAll('#form > *')) {
  const r = e.getBoundingClientRect();
  if (!r.width || !r.height || getComputedStyle(e).visibility === 'hidden') continue;
  out[e.id] = [r.left + scrollX, r.top + scrollY, r.width, r.height];
}
return out;
'''

# The element a finger at the centre of `id` would touch once it is scrolled into view, and the
# point, in the viewport.
AIM_SCRIPT = '''
const e = document.getElementById(arguments[0]);
e.scrollIntoView({block: 'center'});
const r = e.getBoundingClientRect();
const x = r.left + r.width * arguments[1], y = r.top + r.height / 2;
const hit = document.elementFromPoint(x, y);
return [x, y, hit === e || e.contains(hit) || (hit && hit.contains(e) && hit.id !== 'form')];
'''


def overlap(a, b):
    return (min(a[0] + a[2], b[0] + b[2]) - max(a[0], b[0]) > 0.5 and
            min(a[1] + a[3], b[1] + b[3]) - max(a[1], b[1]) > 0.5)


class PhoneTest(unittest.TestCase):

    def on_each_phone(self, check):
        """Runs check(page) on the page freshly loaded on each phone, with a clean console."""
        for width, height, scale in PHONES:
            with self.subTest(phone='%dx%d' % (width, height)), \
                    Browser(None, width, height, scale, touch=True) as page:
                page.open()
                check(page)
                self.assertEqual(page.console_problems(), [])

    def reach(self, page, element_id, across=0.5):
        """Scrolls the control into view; the point a finger would touch, after checking that
        nothing else lies there. `across`: where along its width."""
        x, y, reached = page.js(AIM_SCRIPT, element_id, across)
        self.assertTrue(reached, element_id + ' cannot be reached: another element lies on it')
        return x, y

    def tap(self, page, element_id, across=0.5):
        """A finger's tap at the control."""
        x, y = self.reach(page, element_id, across)
        for kind in ('touchStart', 'touchEnd'):
            page.driver.execute_cdp_cmd('Input.dispatchTouchEvent', {
                'type': kind, 'touchPoints': [{'x': x, 'y': y}] if kind == 'touchStart' else []})

    def settle(self, page, cycles=3):
        start = page.js('return tq5Page.cycles')
        page.wait_for('tq5Page.cycles >= %d' % (start + cycles))

    def test_layout_fits_the_screen_with_targets_a_finger_can_hit(self):
        self.on_each_phone(self.check_layout)

    def check_layout(self, page):
        width = page.js('return document.documentElement.clientWidth')
        self.assertEqual(page.js('return document.documentElement.scrollWidth'), width,
                         'the page scrolls sideways')
        boxes = page.js(BOXES_SCRIPT)
        face = boxes['face']
        self.assertEqual([face[0], face[2]], [0, width], 'the face spans the width')
        for role in TARGETS + [t for t in TARGETS_WHEN_PRESENT if t in boxes]:
            self.assertGreaterEqual(min(boxes[role][2:]), MIN_TARGET, role + ' is too small')
        self.assertGreaterEqual(boxes['slider'][2], width - 40, 'the slider is full width')
        for role, box in boxes.items():
            self.assertLessEqual(box[0] + box[2], width + 0.5, role + ' is wider than the page')
            if role in ON_THE_FACE:
                self.assertTrue(overlap(box, face) and box[1] + box[3] <= face[3] + 0.5,
                                role + ' is not on the face')
        shown = sorted(r for r in boxes if r != 'face')
        for i, a in enumerate(shown):
            for b in shown[i + 1:]:
                self.assertFalse(overlap(boxes[a], boxes[b]), '%s overlaps %s' % (a, b))
        # Legible: no text under 12 CSS pixels in the form.
        smallest = page.js("return Math.min(...[...document.querySelectorAll('#form *')]"
                           ".filter((e) => e.childNodes.length && [...e.childNodes].some("
                           "(n) => n.nodeType === 3 && n.textContent.trim()))"
                           ".map((e) => parseFloat(getComputedStyle(e).fontSize)))")
        self.assertGreaterEqual(smallest, 12)

    def test_every_control_works_by_tap(self):
        self.on_each_phone(self.check_taps)

    def check_taps(self, page):
        self.tap(page, 'on')
        page.wait_for("tq5Page.phase === 'loop'", what='the splash to end')
        keys = ['knob', 'cw', 'cw', 'f2', 'f1', 'ccw']
        names = {'knob': 'push', 'cw': 'cw', 'ccw': 'ccw', 'f1': 'f1', 'f2': 'f2'}
        for key in keys:
            self.tap(page, key)
            self.settle(page)
        self.settle(page)
        expected = script_frame(key_lines([names[k] for k in keys]))
        self.assertEqual(page.lcd_frame_sampled(), expected, 'the keys tapped on the face')
        # The slider: a tap three quarters along moves it there.
        self.tap(page, 'slider', 0.75)
        page.wait_for("Number(document.getElementById('caption').textContent) > 12000",
                      what='the slider to follow the tap')
        # The RPM field's buttons, where the page has them: one pulse a tap.
        if page.js("return !!document.getElementById('plus')"):
            before = int(page.js("return document.getElementById('slider').value"))
            self.tap(page, 'plus')
            page.wait_for("Number(document.getElementById('slider').value) === %d" % (before + 1),
                          what='+ to add a pulse')
            self.tap(page, 'minus')
            page.wait_for("Number(document.getElementById('slider').value) === %d" % before,
                          what='- to take it away')
        self.tap(page, 'keyfast')
        page.wait_for("document.getElementById('keyfast').checked")
        for role in ('runs', 'runfilebox', 'speed'):
            self.reach(page, role)  # what a tap opens there is the browser's own
        # A run chosen from the list: its play button and its bar work by tap.
        page.js("const runs = document.getElementById('runs'); runs.value = 'training-flight';"
                "runs.dispatchEvent(new Event('change'));")
        page.wait_for("tq5Page.runState === 'playing'", what='the run to play')
        self.tap(page, 'play')
        page.wait_for("tq5Page.runState === 'paused'", what='the tap to pause the run')
        self.tap(page, 'seek', 0.5)
        page.wait_for('tq5Page.runPlace > 3000', what='the tap on the bar to move the run')
        self.tap(page, 'help')
        page.wait_for("!document.getElementById('helppanel').hidden", what='the help')
        self.tap(page, 'helpclose')
        page.wait_for("document.getElementById('helppanel').hidden", what='the help to close')
        self.tap(page, 'off')
        page.wait_for("tq5Page.phase === 'off'")

    def test_face_is_sharp_at_the_phones_pixel_ratio(self):
        self.on_each_phone(self.check_face)

    def check_face(self, page):
        source, shown = page.js(
            "const f = document.getElementById('face');"
            "return [f.currentSrc.split('/').pop(),"
            " f.getBoundingClientRect().width * devicePixelRatio];")
        self.assertIn(source, FACE_PIXELS)
        # The picture that has the device pixels the face covers, or the largest there is (a 3x
        # phone shows the face larger than three times the form's 310).
        needed = min(shown, max(FACE_PIXELS.values()))
        self.assertGreaterEqual(FACE_PIXELS[source], needed, 'the face from %s is blurred' % source)

if __name__ == '__main__':
    browser.main()
