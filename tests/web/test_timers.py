"""The page's timers in headless Chromium: no Timer1 tick lost over a minute with the instrument
on, and a tab the browser held back catches up at most two seconds, never hundreds of ticks.

    /usr/bin/python3 tests/web/test_timers.py SITE TQ5_SCRIPT [unittest arguments]
"""
import time
import unittest

import browser
from browser import Browser

# The most Timer1 ticks the page hands over back to back after the browser held it back.
TIMER1_BACKLOG = 20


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
        """Timer1 ticks handed over and merged, and the ticks due by the page's clock."""
        return self.browser.js(
            'return [tq5Page.timer1Ticks, tq5Page.timer1Merged, tq5Page.cycles,'
            ' Math.floor((performance.now() - tq5Page.timersStart) / 100)]')

    def test_no_timer1_tick_is_lost_over_a_minute(self):
        self.browser.js("document.getElementById('slider').value = 2250")  # the engine runs
        start_ticks, _, start_cycles, _ = self.ticks()
        time.sleep(60)
        ticks, merged, cycles, due = self.ticks()
        self.assertEqual(merged, 0)
        # Every tick due by now has reached the instrument, bar the one that may be on its way.
        self.assertIn(due - ticks, (0, 1))
        self.assertGreaterEqual(ticks - start_ticks, 599)
        # A main-loop cycle ran between every two ticks: far more cycles than ticks.
        self.assertGreater(cycles - start_cycles, 2 * (ticks - start_ticks))
        self.assertLessEqual(self.browser.js('return tq5Page.longestCatchUp'), 2)

    def test_a_tab_held_back_catches_up_at_most_two_seconds(self):
        driver = self.browser.driver
        driver.execute_cdp_cmd('Page.setWebLifecycleState', {'state': 'frozen'})
        time.sleep(5)
        driver.execute_cdp_cmd('Page.setWebLifecycleState', {'state': 'active'})
        self.browser.wait_for('tq5Page.timer1Merged > 0', what='the held-back ticks')
        self.browser.wait_for('tq5Page.longestCatchUp >= %d' % TIMER1_BACKLOG)
        ticks, merged, _, due = self.ticks()
        self.assertIn(due - ticks - merged, (0, 1))
        self.assertGreaterEqual(merged, 20)  # five seconds held back, two caught up
        self.assertEqual(self.browser.js('return tq5Page.longestCatchUp'), TIMER1_BACKLOG)
        self.assertEqual(self.browser.js('return tq5Page.phase'), 'loop')


if __name__ == '__main__':
    browser.main()
