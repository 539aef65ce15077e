"""The page's memory in headless Chromium: off unless the user keeps it; kept, what was stored
comes back field by field after a reload; a damaged record is named, kept aside and the instrument
starts from the factory; a record the browser will not keep is said once and the instrument goes
on; a second page on the same memory runs without it; "Forget the memory" asks first.

    /usr/bin/python3 tests/web/test_memory.py SITE TQ5_SCRIPT [unittest arguments]
"""

import browser
from browser import PageTestCase

# The fields the memory keeps, read at program start, and the settings "ON" takes back from it.
KEPT = ['HobbsHours', 'HobbsMinutes', 'MaintHours', 'MaintMinutes', 'FlightLogHours',
        'FlightLogMinutes']
SETTINGS = ['Contrast', 'AlarmRpm', 'PulsesPerRev100']


class MemoryTest(PageTestCase):
    def setUp(self):
        super().setUp()
        self.js('localStorage.clear()')
        self.load()
        self.browser.console_messages()
        self.browser.console.clear()

    # --- Helpers in the user's terms.

    def js(self, script, *args):
        return self.browser.js(script, *args)

    def load(self):
        """The page loaded again, as a reload: the program starts afresh, the memory taken."""
        self.browser.open()
        self.browser.wait_for("tq5Memory.state !== 'starting'", what='the memory to be taken')

    def field(self, name):
        return self.js('return tq5Page.field(arguments[0])', name)

    def status(self):
        return self.js("return document.getElementById('status').textContent")

    def keep(self, keep):
        if self.js("return document.getElementById('memory').checked") != keep:
            self.browser.click('memory')

    def press(self, *ids):
        for element_id in ids:
            self.js("document.getElementById(arguments[0]).click()", element_id)

    def power_on(self):
        self.browser.click('on')
        self.browser.wait_for("tq5Page.phase === 'loop'", what='the main display')

    def speed(self, times):
        self.js("const s = document.getElementById('speed'); s.value = arguments[0];"
                "s.dispatchEvent(new Event('change'));", str(times))

    def set_hobbs_and_contrast(self):
        """SET HOBBS TIME to 1000 hours on the HOBBS METER's menu, back to the main display, and
        CONTRAST two steps up: each stored as the instrument stores it."""
        self.press('knob', 'cw', 'cw', 'cw', 'knob', 'cw', 'cw', 'knob', 'f1')
        self.press(*['knob'] * 6)
        self.assertEqual(self.field('HobbsHours'), '1000')
        self.speed(60)
        self.browser.wait_for("tq5Page.field('CurrentScreen') === 'ScreenMain'", timeout=10,
                              what='the idle return to the main display')
        self.press('f2', 'f1', 'f1', 'knob')
        self.assertEqual(self.field('Contrast'), '39')

    def fly(self):
        """The circuit played at x60 to its end: two flights."""
        self.js("const r = document.getElementById('runs'); r.value = 'circuit';"
                "r.dispatchEvent(new Event('change'));")
        self.browser.wait_for("tq5Page.runState === 'ended'", timeout=60, what='the run to end')
        self.browser.wait_for("tq5Page.field('InFlight') === '0'", timeout=10)

    def fields(self, names):
        return {name: self.field(name) for name in names}

    # --- The tests.

    def test_off_by_default_nothing_is_kept(self):
        self.assertFalse(self.js("return document.getElementById('memory').checked"))
        self.assertEqual(self.js('return tq5Memory.state'), 'off')
        self.assertTrue(self.js("return document.getElementById('forget').disabled"))
        self.power_on()
        self.set_hobbs_and_contrast()
        self.assertIsNone(self.js("return localStorage.getItem('tq5.memory')"))
        self.load()
        self.assertEqual(self.field('HobbsHours'), '0')

    def test_the_choice_is_taken_at_the_next_load_and_the_values_come_back_field_by_field(self):
        self.keep(True)
        self.assertEqual(self.js('return tq5Memory.state'), 'off')  # not while it runs
        self.assertIn('from the next load', self.status())
        self.load()
        self.assertEqual(self.js('return tq5Memory.state'), 'on')
        self.assertFalse(self.js("return document.getElementById('forget').disabled"))
        self.power_on()
        self.set_hobbs_and_contrast()
        self.fly()
        kept = self.fields(KEPT)
        settings = self.fields(SETTINGS)
        self.assertNotEqual(kept['FlightLogMinutes'].split(',')[0], '0', 'a flight is logged')
        self.assertEqual(settings['Contrast'], '39')
        self.load()
        self.assertEqual(self.fields(KEPT), kept)  # at program start
        self.assertEqual(self.field('Contrast'), '0')  # the settings come with "ON"
        self.power_on()
        self.assertEqual(self.fields(SETTINGS), settings)
        self.assertEqual(self.status(), '')
        # Off again: the next load starts from the factory, and the record stays as it was.
        self.keep(False)
        self.load()
        self.assertEqual(self.js('return tq5Memory.state'), 'off')
        self.assertEqual(self.field('HobbsHours'), '0')

    def test_a_damaged_record_is_named_kept_aside_and_the_instrument_starts_from_the_factory(self):
        self.keep(True)
        for damaged, fault, aside in [
                ('VFE1TQ==', 'truncated', 'tq5.memory.damaged'),
                ('not base64 at all', 'not an instrument memory', 'tq5.memory.damaged.1')]:
            with self.subTest(damaged):
                self.js("localStorage.setItem('tq5.memory', arguments[0])", damaged)
                self.load()
                self.assertTrue(self.status().startswith(
                    "memory (this browser's storage, tq5.memory): " + fault), self.status())
                self.assertIn('kept as ' + aside + ', the instrument starts from factory state',
                              self.status())
                self.assertEqual(self.js("return localStorage.getItem(arguments[0])", aside),
                                 damaged)
                self.assertIsNone(self.js("return localStorage.getItem('tq5.memory')"))
                self.assertEqual(self.js('return tq5Memory.state'), 'on')
                self.power_on()
                self.assertEqual(self.field('AlarmRpm'), '45000')
        # The older damaged record is still there.
        self.assertEqual(self.js("return localStorage.getItem('tq5.memory.damaged')"), 'VFE1TQ==')

    def test_a_record_the_browser_will_not_keep_is_said_once_and_the_instrument_goes_on(self):
        self.keep(True)
        self.load()
        self.js("const keep = Storage.prototype.setItem;"
                "Storage.prototype.setItem = function (key, value) {"
                "  if (key === 'tq5.memory') throw new DOMException('full', 'QuotaExceededError');"
                "  return keep.call(this, key, value); };"
                "window.said = [];"
                "const note = tq5Page.note; tq5Page.note = (t) => { said.push(t); note(t); };")
        self.power_on()
        self.set_hobbs_and_contrast()
        said = self.js('return said')
        self.assertEqual(len(said), 1, said)
        self.assertEqual(said[0], "memory (this browser's storage, tq5.memory): cannot be written "
                                  "(QuotaExceededError); the instrument goes on without memory")
        self.assertEqual(self.field('Contrast'), '39')  # the instrument went on
        self.assertIsNone(self.js("return localStorage.getItem('tq5.memory')"))

    def test_a_second_page_on_the_same_memory_runs_without_it(self):
        self.keep(True)
        self.load()
        first = self.browser.driver.current_window_handle
        self.browser.driver.switch_to.new_window('tab')
        try:
            self.load()
            self.assertEqual(self.js('return tq5Memory.state'), 'without')
            self.assertIn('in use by another page of the instrument', self.status())
            self.power_on()
            self.set_hobbs_and_contrast()
            self.assertEqual(self.js('return tq5Memory.writes'), 0)
        finally:
            self.browser.driver.close()
            self.browser.driver.switch_to.window(first)
        self.assertEqual(self.js('return tq5Memory.state'), 'on')

    def test_forgetting_asks_first_then_the_instrument_is_as_from_the_factory(self):
        self.keep(True)
        self.load()
        self.power_on()
        self.set_hobbs_and_contrast()
        self.assertIsNotNone(self.js("return localStorage.getItem('tq5.memory')"))
        self.js("window.asked = []; tq5Memory.ask = (t) => { asked.push(t); return false; }")
        self.browser.click('forget')
        self.assertEqual(len(self.js('return asked')), 1)
        self.assertEqual(self.field('HobbsHours'), '1000')
        self.assertIsNotNone(self.js("return localStorage.getItem('tq5.memory')"))
        self.js("tq5Memory.ask = (t) => true")
        self.browser.click('forget')
        self.assertIsNone(self.js("return localStorage.getItem('tq5.memory')"))
        self.assertEqual(self.js('return tq5Page.phase'), 'off')
        self.assertEqual(self.field('HobbsHours'), '0')
        self.assertIn('forgotten', self.status())
        self.load()
        self.assertEqual(self.field('HobbsHours'), '0')


if __name__ == '__main__':
    browser.main()
