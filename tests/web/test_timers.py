"""The page's time in headless Chromium: no 100 ms step lost over a minute with the instrument on,
and a tab the browser held back catches up at most two seconds, never hundreds of steps.

    /usr/bin/python3 tests/web/test_timers.py SITE TQ5_SCRIPT [unittest arguments]
"""
import time
import unittest

import browser
from browser import Browser

# The most 100 ms steps the page hands over back to back after the browser held it back.
CATCH_UP_STEPS = 20


class TimerTest(unittest.TestCase):
    def setUp(self):
        self.browser = Browser().__enter__()
        self.browser.open()
        self.browser.click('on')
        self.browser.wait_for("tq5Page.phase === 'loop'", what='the splash to end')

    def tearDown(self):
        try:
            self.assertEqual(self.browser.console_problems(), [], 'the console showed problems')
        finally:
            self.browser.__exit__(None, None, None)

    def ticks(self):
        """Steps handed over and merged, cycles, and the steps due by the page's clock."""
        return self.browser.js(
            'return [tq5Page.steps, tq5Page.stepsMerged, tq5Page.cycles,'
            ' Math.floor((performance.now() - tq5Page.timeStart) / 100)]')

    def test_no_step_is_lost_over_a_minute(self):
        self.browser.js("document.getElementById('slider').value = 2250")  # the engine runs
        start_ticks, _, start_cycles, _ = self.ticks()
        time.sleep(60)
        ticks, merged, cycles, due = self.ticks()
        self.assertEqual(merged, 0)
        # Every step due by now has reached the instrument, bar the one that may be on its way.
        self.assertIn(due - ticks, (0, 1))
        self.assertGreaterEqual(ticks - start_ticks, 599)
        # A main-loop cycle followed every step.
        self.assertGreaterEqual(cycles - start_cycles, ticks - start_ticks)
        self.assertLessEqual(self.browser.js('return tq5Page.longestCatchUp'), 2)

    def test_a_tab_held_back_catches_up_at_most_two_seconds(self):
        driver = self.browser.driver
        driver.execute_cdp_cmd('Page.setWebLifecycleState', {'state': 'frozen'})
        time.sleep(5)
        driver.execute_cdp_cmd('Page.setWebLifecycleState', {'state': 'active'})
        self.browser.wait_for('tq5Page.stepsMerged > 0', what='the held-back steps')
        self.browser.wait_for('tq5Page.longestCatchUp >= %d' % CATCH_UP_STEPS)
        ticks, merged, _, due = self.ticks()
        self.assertIn(due - ticks - merged, (0, 1))
        self.assertGreaterEqual(merged, 20)  # five seconds held back, two caught up
        self.assertEqual(self.browser.js('return tq5Page.longestCatchUp'), CATCH_UP_STEPS)
        self.assertEqual(self.browser.js('return tq5Page.phase'), 'loop')


if __name__ == '__main__':
    browser.main()
