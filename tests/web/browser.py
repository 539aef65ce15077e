"""The browser tests' one fixture: the page's folder served on 127.0.0.1 on a free port, and
Debian's Chromium driven headless through chromedriver, its console collected."""
import os
import shutil
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'web'))
from serve import SiteServer  # noqa: E402

from selenium import webdriver  # noqa: E402
from selenium.webdriver.chrome.service import Service  # noqa: E402

CHROMIUM = '/usr/bin/chromium'
CHROMEDRIVER = '/usr/bin/chromedriver'

# The site and the reference driver, from the command line: SITE TQ5_SCRIPT [unittest arguments].
SITE = None
TQ5_SCRIPT = None


def main():
    """Runs the calling file's tests on the site and script named on the command line."""
    global SITE, TQ5_SCRIPT
    import unittest
    if len(sys.argv) < 3:
        print('usage: %s SITE TQ5_SCRIPT [unittest arguments]' % sys.argv[0], file=sys.stderr)
        sys.exit(2)
    SITE, TQ5_SCRIPT = sys.argv[1], sys.argv[2]
    unittest.main(module='__main__', argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)


class Browser:
    """A served site and a fresh headless Chromium on it; use as a context manager."""

    def __init__(self, site=None, width=800, height=600, scale=1, touch=False):
        self.site = site or SITE
        self.width, self.height, self.scale = width, height, scale
        self.touch = touch  # a phone: a mobile viewport and taps for clicks

    def __enter__(self):
        self.server = SiteServer(self.site, quiet=True).start()
        self.profile = tempfile.mkdtemp(prefix='tq5-chromium-')
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for flag in ('--headless=new', '--no-sandbox', '--disable-gpu',
                     '--disable-background-networking', '--disable-component-update',
                     '--disable-sync', '--no-first-run', '--disable-dev-shm-usage',
                     '--user-data-dir=' + self.profile,
                     '--window-size=%d,%d' % (self.width, self.height),
                     '--force-device-scale-factor=%s' % self.scale):
            options.add_argument(flag)
        options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
        self.driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
        # The viewport exactly as asked, also narrower than a desktop window can be.
        self.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
            'width': self.width, 'height': self.height, 'deviceScaleFactor': self.scale,
            'mobile': self.touch})
        if self.touch:
            self.driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled',
                                        {'enabled': True, 'maxTouchPoints': 5})
        self.console = []
        return self

    def __exit__(self, *exc):
        try:
            self.driver.quit()
        finally:
            self.server.shutdown()
            self.server.server_close()
            shutil.rmtree(self.profile, ignore_errors=True)

    @property
    def url(self):
        return self.server.url

    def open(self, path=''):
        """Loads the page and waits until the instrument is ready."""
        self.driver.get(self.url + path)
        self.wait_for('tq5Page.ready || tq5Page.error !== ""', what='the instrument to load')
        error = self.js('return tq5Page.error')
        if error:
            raise AssertionError('the page failed: ' + error)

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def wait_for(self, condition, timeout=10.0, what=None):
        """Polls a JavaScript expression until it is true."""
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            if self.js('return !!(' + condition + ')'):
                return
            time.sleep(0.02)
        raise AssertionError('timed out waiting for ' + (what or condition))

    def console_messages(self):
        """Everything the console showed since the last call: (level, text)."""
        for entry in self.driver.get_log('browser'):
            self.console.append((entry['level'], entry['message']))
        return self.console

    def console_problems(self):
        return [m for m in self.console_messages() if m[0] in ('SEVERE', 'WARNING')]

    def click(self, element_id):
        self.driver.find_element('id', element_id).click()

    def lcd_frame(self):
        """The canvas read back at its size: rows of '#' for lit and '.' for unlit pixels at
        every second pixel of every second row, after checking each 2 x 2 block is one colour."""
        return self.js(LCD_FRAME_SCRIPT)

    def lcd_frame_sampled(self):
        """The canvas at whatever size it has (a phone's is larger), read at the centre of each
        LCD pixel: rows of '#' and '.' as lcd_frame gives them."""
        return self.js(LCD_SAMPLED_SCRIPT)


# Reads the 2x canvas as 64 rows of 114 characters; a block of two colours, or a colour that is
# neither of the two the page paints the LCD in now, comes back as '?'.
LCD_FRAME_SCRIPT = r'''
const canvas = document.getElementById('lcd');
if (canvas.width !== 228 || canvas.height !== 128)
  return 'size ' + canvas.width + 'x' + canvas.height;
// Read through a copy made for reading, so the page's own canvas stays as the page made it.
const copy = document.createElement('canvas');
copy.width = 228;
copy.height = 128;
const context = copy.getContext('2d', {willReadFrequently: true});
context.drawImage(canvas, 0, 0);
const data = context.getImageData(0, 0, 228, 128).data;
const colour = (x, y) => { const i = (y * 228 + x) * 4;
  return (data[i] << 24 | data[i + 1] << 16 | data[i + 2] << 8 | data[i + 3]) >>> 0; };
const LIT = (tq5Page.lit * 256 + 255) >>> 0, UNLIT = (tq5Page.unlit * 256 + 255) >>> 0;
const rows = [];
for (let y = 0; y < 64; ++y) {
  let row = '';
  for (let x = 0; x < 114; ++x) {
    const c = colour(2 * x, 2 * y);
    const same = c === colour(2 * x + 1, 2 * y) && c === colour(2 * x, 2 * y + 1) &&
                 c === colour(2 * x + 1, 2 * y + 1);
    row += !same ? '?' : c === LIT ? '#' : c === UNLIT ? '.' : '?';
  }
  rows.push(row);
}
return rows.join('\n');
'''


class PageTestCase(unittest.TestCase):
    """Tests that share one browser: each starts at program start, with the console emptied, and
    fails when the console showed a problem."""
    browser = None
    size = (800, 600)  # the browser window's, in CSS pixels

    @classmethod
    def setUpClass(cls):
        cls.browser = Browser(None, *cls.size).__enter__()

    @classmethod
    def tearDownClass(cls):
        cls.browser.__exit__(None, None, None)

    def setUp(self):
        self.browser.open()
        self.browser.console_messages()
        self.browser.console.clear()

    def tearDown(self):
        self.assertEqual(self.browser.console_problems(), [], 'the console showed problems')


# The canvas read at the centre of each of the LCD's 114 x 64 pixels, whatever its size.
LCD_SAMPLED_SCRIPT = r'''
const canvas = document.getElementById('lcd');
const width = canvas.width, height = canvas.height;
const data = canvas.getContext('2d').getImageData(0, 0, width, height).data;
const LIT = tq5Page.lit, UNLIT = tq5Page.unlit;
const rows = [];
for (let y = 0; y < 64; ++y) {
  let row = '';
  for (let x = 0; x < 114; ++x) {
    const i = (Math.floor((y + 0.5) * height / 64) * width + Math.floor((x + 0.5) * width / 114)) * 4;
    const c = data[i] << 16 | data[i + 1] << 8 | data[i + 2];
    row += c === LIT ? '#' : c === UNLIT ? '.' : '?';
  }
  rows.push(row);
}
return rows.join('\n');
'''
