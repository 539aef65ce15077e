"""The page in headless Chromium: the LCD canvas against the frames tq5-script draws for the same
steps, the slider, the lamp, the wheel, a reload, and a clean console throughout.

    /usr/bin/python3 tests/web/test_page.py SITE TQ5_SCRIPT [unittest arguments]
"""
import os
import struct
import subprocess
import sys
import tempfile
import time
import unittest
import zlib

import browser
from browser import Browser, PageTestCase
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.wheel_input import ScrollOrigin

# The page's key controls by the names tq5-script gives the keys.
KEY_IDS = {'push': 'knob', 'cw': 'cw', 'ccw': 'ccw', 'f1': 'f1', 'f2': 'f2'}


def script_frame(lines):
    """The steady LCD frame tq5-script prints after running `lines` from "ON": a key shows in the
    frame after the cycle that took it."""
    script = '\n'.join(['on', 'cycle'] + lines + ['cycle', 'cycle', 'lcd']) + '\n'
    result = subprocess.run([browser.TQ5_SCRIPT, '-'], input=script, capture_output=True, text=True,
                            check=True)
    return '\n'.join(result.stdout.splitlines()[-64:])


def png_colours(path):
    """The colours (0xRRGGBB) of an 8-bit RGB PNG without interlacing, as tq5-script writes."""
    with open(path, 'rb') as f:
        data = f.read()
    pos, idat, width, height = 8, b'', 0, 0
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b'IHDR':
            width, height, depth, colour_type, _, _, interlace = struct.unpack('>IIBBBBB', body)
            assert (depth, colour_type, interlace) == (8, 2, 0), 'not 8-bit RGB'
        elif kind == b'IDAT':
            idat += body
        pos += 12 + length
    raw, stride, previous, colours = zlib.decompress(idat), width * 3, None, set()
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        up = previous or bytearray(stride)
        for i in range(stride):
            a = line[i - 3] if i >= 3 else 0
            b, c = up[i], (up[i - 3] if i >= 3 else 0)
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        colours.update(line[i] << 16 | line[i + 1] << 8 | line[i + 2] for i in range(0, stride, 3))
        previous = line
    return colours


def script_colours(lines):
    """The colours of the LCD in tq5-script's picture after the same steps as script_frame."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, 'lcd.png')
        script = '\n'.join(['on', 'cycle'] + lines + ['cycle', 'cycle', 'shot ' + path + ' 1'])
        subprocess.run([browser.TQ5_SCRIPT, '-'], input=script + '\n', capture_output=True,
                       text=True, check=True)
        return png_colours(path)


def key_lines(keys):
    return [line for key in keys for line in ('key ' + key, 'cycle')]


class PageSession(PageTestCase):
    """The page's tests' helpers in the user's terms; no tests of its own, so that other files
    share them."""

    def power_on(self):
        self.browser.click('on')
        self.browser.wait_for("tq5Page.phase === 'loop'", what='the splash to end')

    def settle(self, cycles=3):
        """Waits until the instrument has run `cycles` more cycles: a key pressed before is acted
        on in the first."""
        start = self.browser.js('return tq5Page.cycles')
        self.browser.wait_for('tq5Page.cycles >= %d' % (start + cycles))

    def press(self, *keys):
        for key in keys:
            self.browser.click(KEY_IDS[key])
            self.settle()

    def set_slider(self, position):
        self.browser.js("const s = document.getElementById('slider'); s.value = arguments[0];"
                        "s.dispatchEvent(new Event('input', {bubbles: true}));", position)

    def assert_lcd(self, lines, what):
        expected = script_frame(lines)
        self.settle()
        actual = self.browser.lcd_frame()
        if actual != expected:
            self.fail('%s: the canvas differs from tq5-script\n--- canvas\n%s\n--- tq5-script\n%s'
                      % (what, actual, expected))
        # In the colours tq5-script paints the same frame in: the panel's contrast and backlight.
        painted = set(self.browser.js('return [tq5Page.lit, tq5Page.unlit]'))
        self.assertEqual(script_colours(lines), painted, what + ': the LCD\'s colours')

    def wheel_over(self, element_id, notches):
        knob = self.browser.driver.find_element('id', element_id)
        ActionChains(self.browser.driver).scroll_from_origin(
            ScrollOrigin.from_element(knob), 0, 100 * notches).perform()
        self.settle()


class PageTest(PageSession):
    def test_canvas_matches_tq5_script_on_every_kind_of_screen(self):
        cases = [
            ('the main display after the splash', []),
            ('a menu: the main menu on HOBBS METER', ['push', 'cw', 'cw', 'cw']),
            ('a value being edited: the alarm RPM lowered to 42000',
             ['push'] + ['cw'] * 4 + ['push'] + ['cw'] * 4 + ['push'] + ['f2'] * 6),
            ('a digit entry: SET MAINT TIME, the second digit in hand',
             ['push'] + ['cw'] * 3 + ['push'] + ['cw'] * 3 + ['push', 'push'] + ['f1'] * 5),
            ('the flight log', ['push', 'cw', 'push', 'cw', 'push']),
            ('contrast raised to 42', ['f2'] + ['cw'] * 5),
            ('the backlight switched off in DISP SETUP',
             ['push', 'cw', 'cw', 'push', 'cw', 'cw', 'push', 'cw']),
        ]
        for what, keys in cases:
            with self.subTest(what):
                self.browser.open()
                self.power_on()
                self.press(*keys)
                self.assert_lcd(key_lines(keys), what)

    def test_slider_sets_caption_and_rpm(self):
        self.power_on()
        self.set_slider(2250)
        self.browser.wait_for("document.getElementById('caption').textContent === '2250'")
        # Two 500 ms pulse windows close: ten 100 ms steps.
        self.browser.wait_for('tq5Page.steps >= %d' % (self.browser.js('return tq5Page.steps') + 10))
        self.assert_lcd(['slider 2250', 'wait 1s'], 'the main display at 45000 RPM')
        self.set_slider(0)
        self.browser.wait_for("document.getElementById('caption').textContent === '0'")

    def lamp_colours(self, seconds):
        seen = set()
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            seen.add(self.browser.js("return document.getElementById('lamp').className"))
            time.sleep(0.05)
        return seen

    def test_lamp_flashes_while_the_alarm_is_unacknowledged(self):
        self.power_on()
        self.assertEqual(self.lamp_colours(0.5), {'maroon'})
        self.set_slider(2400)  # 48000 RPM, above the alarm's 45000
        self.assertEqual(self.lamp_colours(3.5), {'red', 'maroon'})
        self.press('f1')  # acknowledges the alarm
        self.assertEqual(self.lamp_colours(2.5), {'maroon'})

    def test_wheel_over_the_knob_turns_it(self):
        self.power_on()
        self.press('push')
        self.wheel_over('knob', 1)  # towards the user: clockwise
        self.assert_lcd(key_lines(['push', 'cw']), 'one notch towards the user')
        self.wheel_over('knob', 2)
        self.assert_lcd(key_lines(['push', 'cw', 'cw']), 'two notches as two keys')
        self.wheel_over('knob', -1)
        self.assert_lcd(key_lines(['push', 'cw', 'cw', 'ccw']), 'one notch away')
        self.wheel_over('face', 1)  # the face around the knob does not turn it
        self.assert_lcd(key_lines(['push', 'cw', 'cw', 'ccw']), 'the wheel beside the knob')

    def test_reload_is_a_program_start(self):
        self.power_on()
        self.set_slider(2400)
        self.press('f2', 'cw', 'cw')  # contrast 39, alarm acknowledged
        self.browser.driver.refresh()
        self.browser.open()
        state = self.browser.js(
            "return [tq5Page.phase, tq5Page.isOn(), tq5Page.lcdFrames,"
            " document.getElementById('caption').textContent,"
            " document.getElementById('lamp').className,"
            " document.getElementById('slider').value]")
        # As the window: the LCD painted blank, the slider's position, a dark lamp.
        self.assertEqual(state, ['off', False, 1, '1', 'maroon', '1'])
        self.power_on()
        self.press('f2')
        self.assert_lcd(key_lines(['f2']), 'the factory contrast after a reload')

    def test_on_restarts_and_off_ends(self):
        self.power_on()
        self.press('push')
        self.browser.click('on')
        self.assertEqual(self.browser.js('return tq5Page.phase'), 'splash')
        self.browser.wait_for("tq5Page.phase === 'loop'", what='the splash to end')
        self.assert_lcd([], 'the main display after a restart')
        self.browser.click('off')
        self.browser.wait_for("tq5Page.phase === 'off'")
        self.assertFalse(self.browser.js('return tq5Page.isOn()'))
        frames, cycles, ticks = self.browser.js(
            'return [tq5Page.lcdFrames, tq5Page.cycles, tq5Page.steps]')
        self.browser.click('knob')  # nothing runs while off, though time goes on
        self.browser.wait_for('tq5Page.steps >= %d' % (ticks + 3))
        self.assertEqual(self.browser.js('return [tq5Page.lcdFrames, tq5Page.cycles]'),
                         [frames, cycles])

    def test_controls_sit_where_the_window_has_them_and_name_themselves(self):
        places = self.browser.js(
            "const out = {};"
            "for (const e of document.querySelectorAll('[data-control]'))"
            "  out[e.dataset.control] = [e.offsetLeft, e.offsetTop, e.offsetWidth, e.offsetHeight,"
            "                            e.title];"
            "return out;")
        window = {'on': [24, 328, 129, 49], 'off': [176, 328, 137, 49], 'f1': [66, 235, 49, 49],
                  'knob': [131, 247, 49, 49], 'f2': [195, 234, 49, 49], 'lamp': [144, 16, 24, 24],
                  'slider': [416, 8, 201, 33], 'panel': [39, 92, 231, 135],
                  'cw': [1, 284, 61, 25], 'ccw': [236, 285, 75, 25], 'keyfast': [344, 48, 97, 17]}
        for role, rect in window.items():
            self.assertEqual(places[role][:4], rect, role)
            self.assertNotEqual(places[role][4], '', role + ' has no tooltip')
        self.assertEqual(places['slider'][4], 'Engine sensor: pulses per half second. 2250 gives '
                         '45000 RPM at 6.00 pulses per revolution. Arrow keys: 1 pulse; '
                         'Page Up and Page Down: 100')

    def test_hammering_every_control_keeps_the_page_sound(self):
        ids = ['on', 'off', 'f1', 'f2', 'knob', 'cw', 'ccw', 'keyfast', 'on']
        self.browser.js(
            "const ids = arguments[0];"
            "for (let round = 0; round < 300; ++round) for (const id of ids) {"
            "  document.getElementById(id).click();"
            "  const knob = document.getElementById('knob');"
            "  knob.dispatchEvent(new WheelEvent('wheel', {deltaY: round % 2 ? 100 : -100,"
            "    bubbles: true, cancelable: true}));"
            "  const s = document.getElementById('slider'); s.value = (round * 977) % 20001;"
            "  s.dispatchEvent(new Event('input', {bubbles: true})); }", ids)
        # The last control used was "ON": the instrument is on and still runs.
        self.browser.wait_for("tq5Page.phase === 'loop'", what='the instrument to run')
        self.settle(10)
        self.assertEqual(self.browser.js('return tq5Page.error'), '')
        self.browser.click('off')
        self.browser.wait_for("tq5Page.phase === 'off'")


class SharpnessTest(unittest.TestCase):
    """On a high-density screen, zoomed, or scaled down to a phone's width, every device pixel of
    the LCD is one of its two colours, and the canvas lies on whole device pixels."""

    def test_lcd_is_sharp_at_every_pixel_ratio_and_width(self):
        for scale, width in [(1, 800), (2, 800), (1.5, 800), (1.25, 360), (3, 360)]:
            with self.subTest(scale=scale, width=width), Browser(None, width, 640, scale) as page:
                page.open()
                page.click('on')
                page.wait_for("tq5Page.phase === 'loop'", what='the splash to end')
                backing, box, colours = page.js(
                    "const c = document.getElementById('lcd');"
                    "const r = c.getBoundingClientRect(), k = devicePixelRatio;"
                    "const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;"
                    "const seen = new Set();"
                    "for (let i = 0; i < d.length; i += 4)"
                    "  seen.add((d[i] << 16 | d[i + 1] << 8 | d[i + 2]) + '/' + d[i + 3]);"
                    "return [[c.width, c.height], [r.left * k, r.top * k, r.width * k,"
                    " r.height * k], [...seen].sort()];")
                for value in box:
                    self.assertAlmostEqual(value, round(value), delta=0.01)
                self.assertEqual([round(box[2]), round(box[3])], backing)
                self.assertEqual(colours, ['%d/255' % 0x000000, '%d/255' % 0xC6CAC0])  # lit, unlit
                # Near twice the LCD's size in the form's pixels, scaled as the form is; below
                # 600 CSS pixels the face alone is scaled, to the page's width.
                face_width = page.js("return document.getElementById('face').offsetWidth")
                form_scale = min(1, width / 621) if width >= 600 else face_width / 310
                self.assertAlmostEqual(backing[0] / (scale * form_scale), 228, delta=1 / scale)
                self.assertEqual(page.console_problems(), [])


if __name__ == '__main__':
    browser.main()
