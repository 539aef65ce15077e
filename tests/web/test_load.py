"""A page whose program cannot load, or whose program traps, says so in one readable line.

    /usr/bin/python3 tests/web/test_load.py SITE TQ5_SCRIPT [unittest arguments]
"""
import os
import shutil
import tempfile
import unittest

import browser
from browser import Browser


def status_line(page):
    page.wait_for("tq5Page.error !== ''", what='the page to report the failure')
    return page.js("return document.getElementById('status').textContent")


class LoadTest(unittest.TestCase):
    def site_with(self, change):
        """A copy of the site with one file changed by `change(folder)`."""
        folder = tempfile.mkdtemp(prefix='tq5-site-')
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        site = os.path.join(folder, 'site')
        shutil.copytree(browser.SITE, site)
        change(site)
        return site

    def assert_one_line(self, site, words):
        with Browser(site) as page:
            page.driver.get(page.url)
            line = status_line(page)
            self.assertTrue(line.startswith('TQ-5: '), line)
            self.assertIn(words, line)
            self.assertNotIn('\n', line)
            self.assertFalse(page.js('return tq5Page.ready && tq5Page.isOn()'))

    def test_missing_or_damaged_program(self):
        def missing_wasm(site):
            os.remove(os.path.join(site, 'tq5.wasm'))

        def damaged_wasm(site):
            with open(os.path.join(site, 'tq5.wasm'), 'r+b') as wasm:
                wasm.write(b'\0garbage')

        def missing_glue(site):
            os.remove(os.path.join(site, 'tq5.js'))

        for what, change, words in [
                ('no tq5.wasm', missing_wasm, 'tq5.wasm could not be loaded'),
                ('a damaged tq5.wasm', damaged_wasm, 'tq5.wasm could not be loaded'),
                ('no tq5.js', missing_glue, 'tq5.js could not be loaded')]:
            with self.subTest(what):
                self.assert_one_line(self.site_with(change), words)

    def test_a_trap_shows_one_line_and_ends_nothing_else(self):
        with Browser() as page:
            page.open()
            page.click('on')
            page.wait_for("tq5Page.phase === 'loop'")
            page.js('setTimeout(() => Module.dynCall_v(123456));')
            line = status_line(page)
            self.assertTrue(line.startswith('TQ-5: '), line)
            self.assertNotIn('\n', line)
            page.click('on')  # the controls do nothing more, and throw nothing
            page.click('knob')
            self.assertEqual(page.js("return document.getElementById('status').textContent"),
                             line)


if __name__ == '__main__':
    browser.main()
