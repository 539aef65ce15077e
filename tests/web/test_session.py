"""The page's session in headless Chromium: a session of more than thirty events (ON, the menus, a
value edited, the slider dragged, the wheel, KeyFast, a run played at x10, OFF and ON again) saved
with the button `save` downloads session.tq5 and session.png; tq5-script plays it in that folder to
the page's last frame, pixel for pixel, and the script's own expect and match lines pass. The
same script with one key moved a step earlier or later fails, or ends in exactly the same state
(then nothing at its end can tell them apart). "New recording" and the refusals are said.

    /usr/bin/python3 tests/web/test_session.py SITE TQ5_SCRIPT [unittest arguments]
"""
import os
import re
import shutil
import subprocess
import tempfile
import time

import browser
from browser import PageTestCase

RUNS = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'runs')
STEP_MS = 100


def duration_ms(text):
    """A wait's time as the recording writes it: 300ms, 12.3s, 2m."""
    if text.endswith('ms'):
        return int(text[:-2])
    if text.endswith('s'):
        return round(float(text[:-1]) * 1000)
    return int(text[:-1]) * 60000


def wait_line(ms):
    return ['wait %dms' % ms] if ms > 0 else []


def moved_key(lines, index, steps):
    """The script with the key line at `index` (and the cycles after it) moved `steps` (-1 or 1)
    steps: into the wait before it, or out of the wait after it. None when no wait is there."""
    end = index + 1
    while end < len(lines) and lines[end].startswith('cycle'):
        end += 1
    block = lines[index:end]
    rest = lines[:index] + lines[end:]
    if steps < 0:
        at = index - 1
        while at >= 0 and not lines[at].startswith(('wait ', 'frames', 'on', 'off')):
            at -= 1
        if at < 0 or not lines[at].startswith('wait '):
            return None
        ms = duration_ms(lines[at].split()[1])
        return (rest[:at] + wait_line(ms - STEP_MS) + block + wait_line(STEP_MS) +
                rest[at + 1:])
    at = index
    while at < len(rest) and not rest[at].startswith(('wait ', 'frames', 'on', 'off')):
        at += 1
    if at == len(rest) or not rest[at].startswith('wait '):
        return None
    ms = duration_ms(rest[at].split()[1])
    return rest[:at] + wait_line(STEP_MS) + block + wait_line(ms - STEP_MS) + rest[at + 1:]


def play(folder, lines, extra=()):
    """tq5-script on the lines in `folder`: its status and output."""
    path = os.path.join(folder, 'played.tq5')
    with open(path, 'w') as f:
        f.write('\n'.join(list(lines) + list(extra)) + '\n')
    result = subprocess.run([os.path.abspath(browser.TQ5_SCRIPT), 'played.tq5'], cwd=folder,
                            capture_output=True, text=True)
    return result.returncode, result.stdout + result.stderr


def field_names():
    """Every name print takes, as tq5-script's help lists them."""
    help_text = subprocess.run([os.path.abspath(browser.TQ5_SCRIPT), '--help'],
                               capture_output=True, text=True, check=True).stdout
    block = help_text[help_text.index('Names for print'):help_text.index('A setting also holds')]
    return re.findall(r'\b([A-Z][A-Za-z0-9]+)\b', block.split('\n', 1)[1])


def everything(folder, lines):
    """Every field and the LCD as the script leaves them, its own checks taken out."""
    kept = [l for l in lines if not l.startswith(('expect ', 'match '))]
    return play(folder, kept, ['print ' + ' '.join(field_names()), 'lcd'])


class SessionTest(PageTestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix='tq5-session-')
        self.addCleanup(shutil.rmtree, self.folder, True)
        self.browser.driver.execute_cdp_cmd('Page.setDownloadBehavior', {
            'behavior': 'allow', 'downloadPath': self.folder})
        super().setUp()
        self.js('localStorage.clear()')
        self.browser.open()
        self.browser.console_messages()
        self.browser.console.clear()

    # --- Helpers in the user's terms.

    def js(self, script, *args):
        return self.browser.js(script, *args)

    def status(self):
        return self.js("return document.getElementById('status').textContent")

    def click(self, *ids):
        for element_id in ids:
            self.browser.click(element_id)

    def steps(self, count):
        self.browser.wait_for('tq5Page.steps >= %d' % (self.js('return tq5Page.steps') + count),
                              timeout=20)

    def choose(self, element_id, value):
        self.js("const s = document.getElementById(arguments[0]); s.value = arguments[1];"
                "s.dispatchEvent(new Event('change'));", element_id, value)

    def drag(self, *positions):
        """The pulse slider dragged through the positions."""
        for position in positions:
            self.js("const s = document.getElementById('slider'); s.value = arguments[0];"
                    "s.dispatchEvent(new Event('input', {bubbles: true}));", position)

    def wheel(self, notches):
        """The wheel over the knob, a notch at a time; positive away from the user."""
        for _ in range(abs(notches)):
            self.js("document.getElementById('knob').dispatchEvent(new WheelEvent('wheel', "
                    "{deltaY: arguments[0], deltaMode: 0, bubbles: true, cancelable: true}))",
                    -100 if notches > 0 else 100)

    def session(self):
        """More than thirty events of every kind."""
        self.click('on')
        self.browser.wait_for("tq5Page.phase === 'loop'")
        self.click('knob', 'cw', 'cw', 'cw', 'cw', 'knob')        # MAIN MENU, RPM SETUP
        self.click('keyfast', 'cw', 'cw', 'cw', 'cw', 'cw', 'cw')  # down to PUL/REV
        self.click('knob', 'f1', 'f1', 'f2', 'knob')               # PUL/REV edited and kept
        self.steps(2)
        self.drag(100, 400, 900, 1500, 2250)
        self.wheel(2)
        self.wheel(-1)
        self.click('keyfast')
        self.choose('speed', '10')
        self.choose('runs', 'ground-run')
        self.browser.wait_for("tq5Page.runState === 'playing'")
        self.steps(40)
        self.click('play')  # paused
        self.steps(5)
        self.click('play')
        self.steps(20)
        self.click('off')
        self.steps(3)
        self.click('on')
        self.browser.wait_for("tq5Page.phase === 'loop'")
        self.click('knob', 'cw')
        self.steps(4)

    def save(self):
        """The button `save`; the two files downloaded."""
        saves = self.js('return tq5Session.saves')
        self.click('save')
        self.browser.wait_for('tq5Session.saves > %d' % saves)
        script = os.path.join(self.folder, 'session.tq5')
        picture = os.path.join(self.folder, 'session.png')
        end = time.monotonic() + 10
        while time.monotonic() < end and not (os.path.exists(script) and
                                               os.path.exists(picture)):
            time.sleep(0.05)
        self.assertTrue(os.path.exists(script) and os.path.exists(picture), os.listdir(self.folder))
        time.sleep(0.2)  # the download written to its end
        with open(script) as f:
            return f.read()

    # --- The tests.

    def test_a_saved_session_plays_back_to_the_pages_last_frame(self):
        self.session()
        self.js("tq5Page.wake()")
        text = self.save()
        frame = self.browser.lcd_frame()
        self.assertIn('Saved session.tq5 and session.png', self.status())
        self.assertIn('\nmatch "session.png"\n', text)
        self.assertIn('\nplay "runs/ground-run.csv"\n', text)
        self.assertIn(' speed x10\n', text)
        self.assertNotRegex(text, r'\nwait [^\n]*\nwait ')  # waits merged
        events = [l for l in text.splitlines() if l.split(' ')[0] in (
            'on', 'off', 'key', 'slider', 'keyfast', 'play', 'pause', 'resume', 'stop')]
        self.assertGreaterEqual(len(events), 30, text)
        # The run where the script expects it, then the script with its own expect and match.
        shutil.copytree(RUNS, os.path.join(self.folder, 'runs'))
        result = subprocess.run([os.path.abspath(browser.TQ5_SCRIPT), 'session.tq5'],
                                cwd=self.folder, capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr + text)
        # Pixel for pixel, the frame the page showed.
        status, out = play(self.folder, text.splitlines(), ['lcd'])
        self.assertEqual(status, 0, out)
        self.assertEqual('\n'.join(out.splitlines()[-64:]), frame)

        # The hidden-fault check: each key moved one step earlier and later.
        lines = text.splitlines()
        original = everything(self.folder, lines)
        caught = same = 0
        for index, line in enumerate(lines):
            if not line.startswith('key '):
                continue
            for steps in (-1, 1):
                moved = moved_key(lines, index, steps)
                if moved is None:
                    continue
                status, out = play(self.folder, moved)
                if status != 0:
                    caught += 1
                    self.assertRegex(out, r'expect|match', out)
                    continue
                # Not caught: then the moved key leaves everything at the end as it was.
                self.assertEqual(everything(self.folder, moved), original,
                                 'key line %d moved %+d passed but ends differently' %
                                 (index + 1, steps))
                same += 1
        print('\nkeys moved a step: %d caught by expect/match, %d ending in the same state' %
              (caught, same))
        self.assertGreater(caught + same, 0)

    def test_new_recording_starts_from_here_or_says_why(self):
        self.click('on')
        self.click('newrecording')
        self.assertEqual(self.status(),
                         'No new recording: a recording cannot start during the splash')
        self.browser.wait_for("tq5Page.phase === 'loop'")
        self.choose('runs', 'circuit')
        self.browser.wait_for("tq5Page.runState === 'playing'")
        self.click('newrecording')
        self.assertIn('while a run plays', self.status())
        self.choose('runs', '')
        self.click('knob', 'cw')
        self.steps(3)
        self.click('newrecording')
        self.assertEqual(self.status(), 'A new recording starts here')
        self.click('cw', 'knob')
        self.steps(5)
        text = self.save()
        self.assertIn('# The instrument as it was when the recording started.\n', text)
        self.assertNotIn('play ', text)
        result = subprocess.run([os.path.abspath(browser.TQ5_SCRIPT), 'session.tq5'],
                                cwd=self.folder, capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr + text)

    def test_with_the_memory_kept_saving_is_refused(self):
        self.click('memory')
        self.browser.open()
        self.browser.wait_for("tq5Memory.state === 'on'")
        self.click('save')
        self.assertIn("The session is not saved: a session cannot be saved while the "
                      "instrument's memory is kept", self.status())
        self.assertIn('Nothing is lost', self.status())
        self.assertEqual(self.js('return tq5Session.saves'), 0)
        self.click('memory')  # off again for the next test


if __name__ == '__main__':
    browser.main()
