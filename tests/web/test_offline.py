"""The page as an installed app in headless Chromium: a valid manifest with icons that load, a
service worker that controls the page, the page loading and running with the server stopped
after one visit, a rebuilt site served after a reload, and a page whose service worker cannot
register working online with a clean console.

    /usr/bin/python3 tests/web/test_offline.py SITE TQ5_SCRIPT [unittest arguments]
"""
import os
import shutil
import subprocess
import tempfile
import unittest

import browser
from browser import Browser

OFFLINE_CMAKE = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'web',
                             'offline.cmake')
SW_TEMPLATE = os.path.join(os.path.dirname(OFFLINE_CMAKE), 'sw.js.in')


def copy_site():
    folder = tempfile.mkdtemp(prefix='tq5-site-')
    site = os.path.join(folder, 'site')
    shutil.copytree(browser.SITE, site)
    return folder, site


def rebuild(site, zip_path):
    """What the page's build does last: the service worker for the site as it is now."""
    subprocess.run(['cmake', '-DSITE=' + site, '-DTEMPLATE=' + SW_TEMPLATE, '-DZIP=' + zip_path,
                    '-P', OFFLINE_CMAKE], check=True, capture_output=True)


class OfflineTest(unittest.TestCase):
    def wait_controlled(self, page):
        page.wait_for('navigator.serviceWorker && navigator.serviceWorker.controller',
                      what='the service worker to control the page', timeout=20)

    def test_the_manifest_is_valid_and_its_icons_load(self):
        with Browser() as page:
            page.open()
            manifest = page.driver.execute_cdp_cmd('Page.getAppManifest', {})
            self.assertEqual(manifest.get('errors'), [])
            parsed = page.driver.execute_async_script(
                "const done = arguments[0];"
                "fetch('manifest.webmanifest').then((r) => r.json()).then(async (m) => {"
                "  const sizes = [];"
                "  for (const icon of m.icons.filter((i) => i.type === 'image/png')) {"
                "    const image = new Image(); image.src = icon.src; await image.decode();"
                "    sizes.push([icon.sizes, image.naturalWidth + 'x' + image.naturalHeight]); }"
                "  done([m.name, m.short_name, m.display, m.start_url, sizes]); });")
            name, short_name, display, start_url, sizes = parsed
            self.assertIn('TQ-5', name)
            self.assertEqual(short_name, 'TQ-5')
            self.assertEqual(display, 'standalone')
            self.assertEqual(start_url, './')
            self.assertEqual(sizes, [['192x192', '192x192'], ['512x512', '512x512']])
            self.assertEqual(page.console_problems(), [])

    def test_after_one_visit_the_page_runs_with_the_server_stopped(self):
        with Browser() as page:
            page.open()
            self.wait_controlled(page)
            page.server.shutdown()
            page.server.server_close()
            page.driver.refresh()
            page.open()
            page.wait_for("document.getElementById('face').complete &&"
                          " document.getElementById('face').naturalWidth > 0",
                          what='the face picture')
            page.click('on')
            page.wait_for("tq5Page.phase === 'loop'", what='the splash to end')
            self.assertGreater(page.js('return tq5Page.lcdFrames'), 1)

    def test_a_rebuilt_site_is_served_after_a_reload(self):
        folder, site = copy_site()
        try:
            with Browser(site) as page:
                page.open()
                self.wait_controlled(page)
                self.assertEqual(page.js('return document.title'), 'Cirrovane Zenthar TQ-5')
                index = os.path.join(site, 'index.html')
                with open(index, encoding='utf-8') as f:
                    text = f.read()
                with open(index, 'w', encoding='utf-8') as f:
                    f.write(text.replace('<title>Cirrovane Zenthar TQ-5</title>',
                                         '<title>TQ-5 rebuilt</title>'))
                rebuild(site, os.path.join(folder, 'tq5-web.zip'))
                # One reload: the browser finds the new build's worker, which takes over, and the
                # page loads again from it.
                page.driver.refresh()
                page.wait_for("document.title === 'TQ-5 rebuilt'", timeout=20,
                              what='the rebuilt page')
        finally:
            shutil.rmtree(folder, ignore_errors=True)

    def test_a_worker_that_cannot_register_leaves_the_page_working(self):
        folder, site = copy_site()
        try:
            with open(os.path.join(site, 'sw.js'), 'w') as f:
                f.write('this is not javascript(\n')
            with Browser(site) as page:
                page.open()
                page.click('on')
                page.wait_for("tq5Page.phase === 'loop'", what='the splash to end')
                self.assertFalse(page.js('return !!navigator.serviceWorker.controller'))
                self.assertEqual(page.console_problems(), [])
        finally:
            shutil.rmtree(folder, ignore_errors=True)

    def test_the_site_comes_as_a_zip_of_its_files(self):
        zip_path = os.path.join(os.path.dirname(browser.SITE), 'tq5-web.zip')
        import zipfile
        with zipfile.ZipFile(zip_path) as archive:
            names = set(archive.namelist())
        files = set()
        for folder, _, found in os.walk(browser.SITE):
            for name in found:
                files.add(os.path.relpath(os.path.join(folder, name), browser.SITE))
        self.assertEqual(names, files)


if __name__ == '__main__':
    browser.main()
