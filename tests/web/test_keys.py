"""The page's keyboard and its "Engine RPM" field in headless Chromium: an RPM typed moves the
slider and the slider moves the field, every bad text clamped or refused as the status bar says,
the steps of the keys and of the - and + buttons, every key of the face against the frames
tq5-script draws for the same keys, the keys a focused control keeps, a held key, keys while off,
the face's focus ring and the tooltips that name the keys.

    /usr/bin/python3 tests/web/test_keys.py SITE TQ5_SCRIPT [unittest arguments]
"""
import time

import browser
import test_page
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys
from test_page import PageSession, key_lines

# The keyboard's keys by the names tq5-script gives the keys they deliver.
FACE_KEYS = {'push': Keys.ENTER, 'cw': Keys.ARROW_RIGHT, 'ccw': Keys.ARROW_LEFT,
             'f1': Keys.ARROW_UP, 'f2': Keys.ARROW_DOWN}


class KeysTest(PageSession):
    # --- Helpers in the user's terms.

    def keys(self, *keys):
        """Keys typed into whatever has the focus, one at a time, each acted on before the
        next."""
        for key in keys:
            ActionChains(self.browser.driver).send_keys(key).perform()
            if self.browser.js('return tq5Page.isOn()'):
                self.settle()

    def type_rpm(self, text):
        field = self.browser.driver.find_element('id', 'rpm')
        field.click()
        field.send_keys(Keys.CONTROL, 'a')
        field.send_keys(Keys.DELETE)
        field.send_keys(text + Keys.ENTER)

    def controls(self):
        return self.browser.js(
            "const $ = (id) => document.getElementById(id);"
            "return [Number($('slider').value), $('caption').textContent, $('rpm').value,"
            " $('status').textContent];")

    def focus(self, element_id):
        self.browser.js("document.getElementById(arguments[0]).focus()", element_id)

    # --- The tests.

    def test_typed_rpm_moves_the_slider_and_the_slider_moves_the_field(self):
        self.power_on()
        self.assertEqual(self.controls(), [1, '1', '20', ''])
        self.type_rpm('45000')
        self.browser.wait_for("document.getElementById('caption').textContent === '2250'")
        self.assertEqual(self.controls(), [2250, '2250', '45000', ''])
        steps = self.browser.js('return tq5Page.steps')
        self.browser.wait_for('tq5Page.steps >= %d' % (steps + 10))  # two pulse windows close
        self.assert_lcd(['slider 2250', 'wait 1s'], 'the main display at 90 %')
        self.set_slider(1234)
        self.browser.wait_for("document.getElementById('rpm').value === '24680'")
        self.set_slider(0)
        self.browser.wait_for("document.getElementById('rpm').value === '0'")
        # What the user is typing stays while the slider moves, until it is taken.
        field = self.browser.driver.find_element('id', 'rpm')
        field.click()
        field.send_keys(Keys.CONTROL, 'a')
        field.send_keys('450')
        self.set_slider(100)
        self.settle()
        self.assertEqual(self.controls()[:3], [100, '100', '450'])
        field.send_keys(Keys.ENTER)
        self.browser.wait_for("document.getElementById('caption').textContent === '23'")
        self.assertEqual(self.controls(), [23, '23', '460', ''])

    def test_every_bad_rpm_is_clamped_or_refused_as_the_status_bar_says(self):
        refused = '; type a whole number from 0 to 400000'
        cases = [
            ('45010', 2251, '45020', ''),  # the nearest whole pulse count, halves up
            ('400000', 20000, '400000', ''),
            ('400001', 20000, '400000', 'Engine RPM above 400000: set to 400000'),
            ('99999999999999999999', 20000, '400000', 'Engine RPM above 400000: set to 400000'),
            ('-500', 0, '0', 'Engine RPM below 0: set to 0'),
            ('', 1234, '24680', 'Engine RPM left empty' + refused),
            ('fast', 1234, '24680', 'Engine RPM: not a number' + refused),
            ('45,000', 1234, '24680', 'Engine RPM: not a number' + refused),
            ('45000.5', 1234, '24680', 'Engine RPM: no decimals' + refused),
        ]
        for text, slider, shown, status in cases:
            with self.subTest(text=text):
                self.set_slider(1234)
                self.browser.wait_for("document.getElementById('rpm').value === '24680'")
                self.type_rpm(text + ' ' if text == '' else text)  # a space: the field was edited
                self.browser.wait_for("document.getElementById('caption').textContent === '%d'"
                                      % slider)
                self.assertEqual(self.controls(), [slider, str(slider), shown, status])
                self.assertEqual(self.browser.js("return document.getElementById('status')"
                                                 ".className"), 'message' if status else '')

    def test_keys_step_the_slider_by_one_or_a_hundred_pulses(self):
        cases = [('rpm', Keys.ARROW_UP, 2251), ('rpm', Keys.ARROW_DOWN, 2249),
                 ('rpm', Keys.PAGE_UP, 2350), ('rpm', Keys.PAGE_DOWN, 2150),
                 ('slider', Keys.ARROW_RIGHT, 2251), ('slider', Keys.ARROW_LEFT, 2249),
                 ('slider', Keys.PAGE_UP, 2350), ('slider', Keys.PAGE_DOWN, 2150)]
        for element_id, key, pulses in cases:
            with self.subTest(element=element_id, key=repr(key)):
                self.set_slider(2250)
                self.focus(element_id)
                self.keys(key)
                self.browser.wait_for("document.getElementById('caption').textContent === '%d'"
                                      % pulses)
                self.assertEqual(self.controls()[:3], [pulses, str(pulses), str(pulses * 20)])
        for element_id, key, start, end in [('rpm', Keys.PAGE_DOWN, 50, 0),
                                            ('slider', Keys.PAGE_UP, 19950, 20000)]:
            self.set_slider(start)
            self.focus(element_id)
            self.keys(key)
            self.browser.wait_for("document.getElementById('caption').textContent === '%d'" % end)

    def test_minus_and_plus_step_a_pulse_a_tap_and_repeat_while_held(self):
        self.set_slider(2250)
        self.browser.click('plus')
        self.browser.click('minus')
        self.browser.click('minus')
        self.browser.wait_for("document.getElementById('caption').textContent === '2249'")
        self.assertEqual(self.controls()[:3], [2249, '2249', '44980'])
        self.set_slider(0)
        self.browser.click('minus')
        self.assertEqual(self.controls()[:3], [0, '0', '0'])  # the slider's end
        # Held: again and again, until let go.
        plus = self.browser.driver.find_element('id', 'plus')
        ActionChains(self.browser.driver).click_and_hold(plus).perform()
        self.browser.wait_for("Number(document.getElementById('slider').value) >= 4",
                              what='a held + to repeat')
        ActionChains(self.browser.driver).release(plus).perform()
        held = self.controls()[0]
        time.sleep(0.3)  # a while longer: no more steps once let go
        self.assertEqual(self.controls()[0], held)
        # Enter on the focused button is one step.
        self.focus('plus')
        self.keys(Keys.ENTER)
        self.browser.wait_for("Number(document.getElementById('slider').value) === %d"
                              % (held + 1))

    def test_every_key_works_the_face_as_its_control_does(self):
        self.power_on()
        self.focus('face')  # from "ON", which would take Enter and Space itself
        names = ['push', 'cw', 'f2', 'ccw', 'f1', 'cw', 'cw']
        for count, name in enumerate(names, 1):
            self.keys(FACE_KEYS[name])
            self.assert_lcd(key_lines(names[:count]), 'after the key for ' + name)
        self.keys(Keys.SPACE)  # pushes the knob too: DISPLAY SETUP opens
        self.assert_lcd(key_lines(names + ['push']), 'after Space')

    def test_keys_a_focused_control_takes_are_not_the_faces(self):
        self.power_on()
        self.focus('rpm')
        self.keys(Keys.ARROW_LEFT, Keys.ARROW_RIGHT, Keys.SPACE, Keys.BACKSPACE, Keys.ENTER)
        self.focus('speed')  # a list keeps its arrows: x2, and back to x1
        self.keys(Keys.ARROW_DOWN, Keys.ARROW_UP)
        self.assertEqual(self.browser.js('return tq5Page.speed'), 1)
        self.assert_lcd([], 'the main display: no key reached the face')
        self.focus('cw')  # Enter on a button is that button's click; its arrows are the face's
        self.keys(Keys.ENTER, Keys.ARROW_DOWN)
        self.assert_lcd(key_lines(['cw', 'f2']), 'the clockwise button, then F2')

    def test_a_held_key_queues_no_more_than_the_mailbox_holds(self):
        self.power_on()
        self.focus('face')
        self.keys(Keys.ARROW_DOWN)  # F2: the contrast, which each clockwise turn raises by one
        # Fifteen repeats of a held key in one go: each is taken by a cycle or dropped by the
        # mailbox, never kept for later.
        self.browser.js(
            "for (let i = 0; i < 15; ++i) document.activeElement.dispatchEvent("
            " new KeyboardEvent('keydown',"
            " {key: 'ArrowRight', repeat: i > 0, bubbles: true, cancelable: true}));")
        self.settle()
        shown = self.browser.lcd_frame()
        taken = [n for n in range(1, 16)
                 if test_page.script_frame(key_lines(['f2'] + ['cw'] * n)) == shown]
        self.assertEqual(len(taken), 1, 'the contrast after the held key is none of 1 ... 15 up')
        self.settle(10)
        self.assertEqual(self.browser.lcd_frame(), shown, 'a key kept back came later')

    def test_keys_while_off_behave_like_clicks_while_off(self):
        for press in (lambda: self.keys(Keys.ARROW_DOWN), lambda: self.browser.click('f2')):
            self.browser.open()
            press()
            self.assertEqual(self.browser.js('return tq5Page.cycles'), 0)  # nothing ran
            self.power_on()
            self.assert_lcd([], 'the main display after ON: power-on empties the mailbox')

    def test_the_face_shows_focus_and_the_tooltips_name_the_keys(self):
        self.keys(Keys.TAB)
        style = self.browser.js(
            "const f = document.activeElement, s = getComputedStyle(f);"
            "return [f.id, s.outlineStyle, s.outlineWidth];")
        self.assertEqual(style, ['face', 'solid', '3px'])
        self.keys(Keys.TAB)
        self.assertEqual(self.browser.js(
            "return getComputedStyle(document.getElementById('face')).outlineStyle"), 'none')
        titles = self.browser.js(
            "const out = {};"
            "for (const id of ['face', 'f1', 'f2', 'knob', 'cw', 'ccw', 'rpm', 'rpmlabel', 'minus',"
            "                  'plus', 'slider'])"
            "  out[id] = document.getElementById(id).title;"
            "return out;")
        rpm = ('The engine\'s RPM at the sensor\'s 6.00 pulses per revolution, the slider\'s '
               'pulses x 20: type one and press Enter. Up and Down arrow: 1 pulse; Page Up and '
               'Page Down: 100')
        self.assertEqual(titles, {
            'face': 'The instrument\'s face. With it in focus, Left and Right arrow turn the knob, '
                    'Up arrow is F1, Down arrow is F2, Enter and Space push the knob',
            'f1': 'F1 (up); key: Up arrow', 'f2': 'F2 (down); key: Down arrow',
            'knob': 'Push knob (turn it with the mouse wheel); keys: Enter, Space',
            'cw': 'Turn the knob clockwise; key: Right arrow',
            'ccw': 'Turn the knob anticlockwise; key: Left arrow',
            'rpm': rpm, 'rpmlabel': rpm,
            'minus': 'One pulse less (hold to repeat)', 'plus': 'One pulse more (hold to repeat)',
            'slider': 'Engine sensor: pulses per half second. 2250 gives 45000 RPM at 6.00 pulses '
                      'per revolution. Arrow keys: 1 pulse; Page Up and Page Down: 100'})
        label = self.browser.js("return document.querySelector('label[for=rpm]').textContent")
        self.assertEqual(label, 'Engine RPM')


if __name__ == '__main__':
    browser.main()
