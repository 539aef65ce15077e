"""The page's row of a recorded run in headless Chromium: the lists, a bundled run played with the
pulse slider following it, a hand on the slider, play and pause, the seek bar, the speeds (paused,
a key still shows at once), ?run=NAME&speed=60&on=1 playing the training flight to its logged
flight with no step merged, and every file that cannot be played, chosen through the file input,
said on the status bar as tq5-script says it, with nothing changed.

    /usr/bin/python3 tests/web/test_runs.py SITE TQ5_SCRIPT [unittest arguments]
"""
import os
import re
import subprocess
import tempfile
import time
import unittest

import browser
from browser import Browser, PageTestCase
from selenium.webdriver.support.ui import Select

RUNS = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'runs')
TRAINING_FLIGHT = os.path.join(RUNS, 'training-flight.csv')
RUN_FILE_BYTES_MAX = 10000000
RUN_SAMPLES_MAX = 1000000


def pulses_run(samples, size=0):
    """`samples` samples of a run of pulses, padded with a comment to `size` bytes."""
    text = 'time,pulses\n' + ''.join('%d,1\n' % i for i in range(samples))
    if size > len(text):
        text += '#' + '-' * (size - len(text) - 2) + '\n'
    return text


# Every way a run file's text is refused.
BAD_RUNS = [
    ('an empty file', ''),
    ('no header', '0,0\n1,0\n'),
    ('an unknown column', 'time,speed\n0,0\n'),
    ('a bad number', 'time,rpm\n0,0\n1,1x2\n'),
    ('times that do not increase', 'time,rpm\n0,0\n2,0\n2,0\n'),
    ('a negative value', 'time,rpm\n0,0\n1,-5\n'),
    ('a header with no samples', '# nothing yet\ntime,rpm\n'),
    ('more than a million samples', pulses_run(RUN_SAMPLES_MAX + 1)),
    ('more than 10 MB', pulses_run(3, RUN_FILE_BYTES_MAX + 1)),
]


def script_refusal(folder, name):
    """What tq5-script says of the run file `name` in `folder`, without its script line."""
    result = subprocess.run([os.path.abspath(browser.TQ5_SCRIPT), '-'],
                            input='play "%s"\n' % name, cwd=folder,
                            capture_output=True, text=True)
    assert result.returncode == 2, result
    return re.sub(r'^line 1: ', '', result.stderr.strip())


def script_frame(lines):
    """The LCD frame tq5-script prints at the end of `lines`."""
    result = subprocess.run([browser.TQ5_SCRIPT, '-'], input='\n'.join(lines + ['lcd']) + '\n',
                            capture_output=True, text=True, check=True)
    return '\n'.join(result.stdout.splitlines()[-64:])


class RunRowTest(PageTestCase):
    def setUp(self):
        super().setUp()  # every test starts at program start
        self.folder = tempfile.TemporaryDirectory(prefix='tq5-runs-')
        self.addCleanup(self.folder.cleanup)

    # --- Helpers in the user's terms.

    def js(self, script, *args):
        return self.browser.js(script, *args)

    def value(self, element_id):
        return self.js("return document.getElementById(arguments[0]).value", element_id)

    def text(self, element_id):
        return self.js("return document.getElementById(arguments[0]).textContent", element_id)

    def choose(self, element_id, value):
        Select(self.browser.driver.find_element('id', element_id)).select_by_value(value)

    def choose_run(self, name):
        read = self.js('return tq5Page.runsRead')
        self.choose('runs', name)
        self.browser.wait_for('tq5Page.runsRead > %d' % read, what='the run to be read')

    def open_file(self, path):
        """A file chosen in the file input, as the browser's dialog would; waits until it is
        read."""
        read = self.js('return tq5Page.runsRead')
        self.browser.driver.find_element('id', 'runfile').send_keys(path)
        self.browser.wait_for('tq5Page.runsRead > %d' % read, timeout=30, what='the file read')

    def write(self, name, text):
        path = os.path.join(self.folder.name, name)
        with open(path, 'w', newline='') as f:
            f.write(text)
        return path

    def slide(self, element_id, value):
        """A range input moved by hand."""
        self.js("const s = document.getElementById(arguments[0]); s.value = arguments[1];"
                "s.dispatchEvent(new Event('input', {bubbles: true}));", element_id, value)

    def wait_steps(self, count):
        self.browser.wait_for('tq5Page.steps >= %d' % (self.js('return tq5Page.steps') + count))

    def snapshot(self):
        """Everything the page shows of the instrument and the run."""
        return self.js(
            "const $ = (id) => document.getElementById(id);"
            "return [tq5Page.phase, tq5Page.runState, tq5Page.runPlace, tq5Page.steps,"
            " tq5Page.cycles, tq5Page.lcdFrames, $('slider').value, $('caption').textContent,"
            " $('runs').value, $('runs').selectedOptions[0].textContent, $('play').textContent,"
            " $('seek').value, $('runtime').textContent, $('lamp').className];") + \
            [self.browser.lcd_frame()]

    # --- The tests.

    def test_the_row_offers_the_bundled_runs_and_the_speeds(self):
        runs, speeds = self.js(
            "const entries = (id) => [...document.getElementById(id).options]"
            "  .map((o) => [o.value, o.textContent]);"
            "return [entries('runs'), entries('speed')];")
        self.assertEqual(runs, [['', 'No run'], ['training-flight', 'Training flight'],
                                ['circuit', 'Circuit'], ['ground-run', 'Ground run']])
        self.assertEqual(speeds, [['0', 'Pause'], ['1', '\u00d71'], ['2', '\u00d72'],
                                  ['10', '\u00d710'], ['60', '\u00d760']])
        self.assertEqual(self.value('speed'), '1')
        self.assertEqual(self.js('return tq5Page.speed'), 1)
        self.assertEqual(self.js("return [document.getElementById('play').disabled,"
                                 " document.getElementById('seek').disabled]"), [True, True])
        self.assertEqual(self.text('runtime'), '0:00 / 0:00')
        self.assertEqual(self.js("return document.getElementById('runfile').type"), 'file')

    def test_a_bundled_run_plays_and_the_pulse_slider_follows_it_visibly(self):
        self.choose_run('training-flight')
        self.assertEqual(self.js('return tq5Page.runState'), 'playing')
        self.assertEqual(self.text('play'), 'Pause')
        self.assertEqual(self.js("return document.getElementById('seek').max"), '11900')
        self.choose('speed', '60')
        self.assertEqual(self.js('return tq5Page.speed'), 60)
        # Five and a half minutes in, at take-off power.
        self.browser.wait_for('tq5Page.runPlace >= 3300', timeout=20, what='5:30 into the run')
        state, slider, caption, seek, place, runtime = self.js(
            "const $ = (id) => document.getElementById(id);"
            "return [tq5Page.runState, $('slider').value, $('caption').textContent,"
            " $('seek').value, tq5Page.runPlace, $('runtime').textContent];")
        self.assertEqual(state, 'playing')  # following the run has not stopped it
        self.assertGreater(int(slider), 2000)
        self.assertEqual(slider, caption)
        self.assertLessEqual(abs(int(seek) - place), 12)  # a wake-up apart at most
        self.assertRegex(runtime, r'^5:\d\d / 19:50$')

    def test_a_hand_on_the_pulse_slider_stops_the_run_and_play_goes_on_from_there(self):
        self.choose_run('ground-run')
        self.choose('speed', '60')
        self.browser.wait_for('tq5Page.runPlace >= 600', what='a minute into the run')
        self.slide('slider', 1234)
        self.assertEqual(self.js('return tq5Page.runState'), 'none')
        self.assertEqual(self.text('play'), 'Play')
        stopped = self.js('return tq5Page.runPlace')
        self.choose('speed', '1')
        self.wait_steps(5)
        self.assertEqual([self.value('slider'), self.text('caption')], ['1234', '1234'])
        self.assertEqual(self.js('return tq5Page.runPlace'), stopped)
        self.browser.click('play')
        self.assertEqual(self.js('return tq5Page.runState'), 'playing')
        self.assertLess(self.js('return tq5Page.runPlace') - stopped, 10)

    def test_play_pauses_and_the_seek_bar_moves_the_run(self):
        self.choose_run('training-flight')
        self.browser.click('play')
        self.assertEqual(self.js('return tq5Page.runState'), 'paused')
        self.assertEqual(self.text('play'), 'Play')
        self.slide('seek', 7669)
        self.assertEqual(self.js('return tq5Page.runPlace'), 7669)
        self.assertEqual(self.text('runtime'), '12:46 / 19:50')
        self.assertEqual(self.value('slider'), self.text('caption'))
        slider = self.value('slider')
        self.wait_steps(5)
        self.assertEqual([self.js('return tq5Page.runPlace'), self.value('slider')], [7669, slider])
        self.browser.click('play')
        self.browser.wait_for('tq5Page.runPlace > 7669')
        self.choose('runs', '')  # no run: the slider stays where the run left it
        self.assertEqual(self.js('return tq5Page.runState'), 'none')
        self.assertEqual(self.text('runtime'), '0:00 / 0:00')
        self.assertTrue(self.js("return document.getElementById('play').disabled"))

    def test_paused_nothing_ticks_and_a_key_still_shows_at_once(self):
        self.choose('speed', '0')
        self.assertEqual(self.js('return tq5Page.speed'), 0)
        self.browser.click('on')
        steps = self.js('return tq5Page.steps')
        time.sleep(0.5)
        self.assertEqual(self.js('return [tq5Page.steps, tq5Page.phase]'), [steps, 'splash'])
        self.choose('speed', '60')
        self.browser.wait_for("tq5Page.phase === 'loop'", what='the splash to end')
        self.choose('speed', '0')
        self.browser.click('f2')  # the contrast screen, drawn by the cycles that follow the key
        self.assertEqual(self.browser.lcd_frame(),
                         script_frame(['on', 'cycle', 'key f2', 'cycle', 'cycle', 'cycle']))

    def test_every_file_that_cannot_be_played_is_said_and_changes_nothing(self):
        self.choose_run('training-flight')
        self.choose('speed', '0')  # no time passes: what the page shows can be compared whole
        before = self.snapshot()
        for what, text in BAD_RUNS:
            with self.subTest(what):
                path = self.write('run.csv', text)
                self.open_file(path)
                self.assertEqual(self.js('return tq5Page.runMessage'),
                                 script_refusal(self.folder.name, 'run.csv'))
                self.assertEqual(self.text('status'), self.js('return tq5Page.runMessage'))
                self.assertEqual(self.snapshot(), before)
        # A file the browser cannot read: a folder, one deleted or changed after it was chosen
        # (the list's entry reads it again).
        os.mkdir(os.path.join(self.folder.name, 'folder.csv'))
        read = self.js('return tq5Page.runsRead')
        driver = self.browser.driver
        document = driver.execute_cdp_cmd('DOM.getDocument', {})
        node = driver.execute_cdp_cmd('DOM.querySelector', {
            'nodeId': document['root']['nodeId'], 'selector': '#runfile'})
        driver.execute_cdp_cmd('DOM.setFileInputFiles', {
            'files': [os.path.join(self.folder.name, 'folder.csv')], 'nodeId': node['nodeId']})
        self.browser.wait_for('tq5Page.runsRead > %d' % read)
        self.assertEqual(self.js('return tq5Page.runMessage'),
                         'folder.csv: cannot be read: it is no longer there')
        self.assertEqual(self.snapshot(), before)
        good = self.write('good.csv', 'time,pulses\n0,700\n10,800\n')
        self.open_file(good)
        self.assertEqual([self.value('runs'), self.value('slider'), self.text('status')],
                         ['file', '700', ''])
        self.choose_run('training-flight')
        for change, message in [
                (lambda: self.write('good.csv', 'time,pulses\n0,900\n10,800\n'),
                 'good.csv: cannot be read: the browser may not read it'),
                (lambda: os.remove(good), 'good.csv: cannot be read: it is no longer there')]:
            with self.subTest(message):
                time.sleep(1.1)  # a change the file's time tells
                change()
                listed = self.snapshot()
                self.choose_run('file')
                self.assertEqual(self.js('return tq5Page.runMessage'), message)
                self.assertEqual(self.snapshot(), listed)
        # Values it had to clamp: the warning is said, and the run plays.
        self.open_file(self.write('loud.csv', 'time,pulses\n0,30000\n10,0\n'))
        self.assertEqual(self.js('return tq5Page.runMessage'),
                         'loud.csv line 2: warning: "30000" in the pulses column is above 20000'
                         ' and plays as 20000')
        self.assertEqual([self.value('runs'), self.value('slider'),
                          self.js('return tq5Page.runState')], ['file', '20000', 'playing'])
        self.assertEqual(self.js("return document.getElementById('runs').selectedOptions[0]"
                                 ".textContent"), 'loud.csv')


class AddressTest(unittest.TestCase):
    """?run=NAME&speed=60&on=1: a demo, or a page that embeds the instrument."""

    def test_the_training_flight_at_sixty_times_logs_its_flight_with_no_step_merged(self):
        with Browser() as page:
            start = time.monotonic()
            page.open('?run=training-flight&speed=60&on=1')
            self.assertEqual(page.js('return [tq5Page.speed, tq5Page.runState,'
                                     " document.getElementById('runs').value,"
                                     " document.getElementById('speed').value]"),
                             [60, 'playing', 'training-flight', '60'])
            self.assertNotEqual(page.js('return tq5Page.phase'), 'off')
            page.wait_for("tq5Page.runState === 'ended'", timeout=90, what='the run to end')
            self.assertGreaterEqual(time.monotonic() - start, 1190 / 60 - 0.5)
            self.assertEqual(page.js('return tq5Page.stepsMerged'), 0)
            # Paused, the keys still work: the flight log holds the flight.
            page.js("const s = document.getElementById('speed'); s.value = '0';"
                    "s.dispatchEvent(new Event('change', {bubbles: true}));")
            for key in ['knob', 'cw', 'knob', 'cw', 'knob']:
                page.click(key)
            keys = [line for key in ['push', 'cw', 'push', 'cw', 'push']
                    for line in ('key ' + key, 'cycle')]
            self.assertEqual(page.lcd_frame(),
                             script_frame(['on', 'play "%s"' % TRAINING_FLIGHT, 'wait run']
                                          + keys + ['cycle']))
            self.assertEqual(page.console_problems(), [])

    def test_values_the_page_does_not_offer_are_said_and_left_out(self):
        with Browser() as page:
            page.open('?run=../runs/training-flight&speed=7&on=yes')
            page.wait_for("tq5Page.runMessage !== ''")
            self.assertEqual(
                page.js('return tq5Page.runMessage'),
                'run=../runs/training-flight is none of the runs offered: training-flight, '
                'circuit, ground-run; speed=7 is none of the speeds offered: 0, 1, 2, 10, 60; '
                'on=yes is neither 1 nor 0')
            self.assertEqual(page.js("return document.getElementById('status').textContent"),
                             page.js('return tq5Page.runMessage'))
            self.assertEqual(page.js('return [tq5Page.phase, tq5Page.runState, tq5Page.speed]'),
                             ['off', 'none', 1])
            self.assertEqual(page.console_problems(), [])

    def test_a_slow_speed_and_on_without_a_run(self):
        with Browser() as page:
            page.open('?speed=0&on=1')
            page.wait_for("tq5Page.phase === 'splash'")
            self.assertEqual(page.js('return [tq5Page.speed, tq5Page.runState]'), [0, 'none'])
            steps = page.js('return tq5Page.steps')
            time.sleep(0.5)
            self.assertEqual(page.js('return [tq5Page.steps, tq5Page.phase]'), [steps, 'splash'])


if __name__ == '__main__':
    browser.main()
