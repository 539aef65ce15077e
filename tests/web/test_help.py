"""The page's help and the pilot's guide shipped with it: the "?" button opens a panel with every
control's tooltip, the keys, how pulses become RPM and a link to the guide; Esc, its close button
and a press outside close it. Every link and picture of the site's pages leads to a file of the
site (and an anchor in it), and the guide shows every picture it names.

    /usr/bin/python3 tests/web/test_help.py SITE TQ5_SCRIPT [unittest arguments]
"""
import os
import unittest
import urllib.parse
from html.parser import HTMLParser

import browser
from browser import Browser, PageTestCase
from selenium.webdriver.common.keys import Keys

PANEL_HIDDEN = "document.getElementById('helppanel').hidden"


class Links(HTMLParser):
    """A page's links and pictures, and the ids it has."""

    def __init__(self):
        super().__init__()
        self.targets, self.ids = [], set()

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if 'id' in attrs:
            self.ids.add(attrs['id'])
        for name in ('href', 'src'):
            if attrs.get(name):
                self.targets.append((tag, attrs[name]))
        for candidate in (attrs.get('srcset') or '').split(','):
            if candidate.strip():
                self.targets.append((tag, candidate.split()[0]))


def parse(path):
    links = Links()
    with open(path, encoding='utf-8') as f:
        links.feed(f.read())
    return links


class SiteLinksTest(unittest.TestCase):

    def test_every_link_and_picture_of_the_sites_pages_is_there(self):
        pages = [name for name in os.listdir(browser.SITE) if name.endswith('.html')]
        self.assertIn('guide.html', pages)
        checked = 0
        for page in pages:
            links = parse(os.path.join(browser.SITE, page))
            for tag, target in links.targets:
                with self.subTest(page=page, target=target):
                    url = urllib.parse.urlsplit(target)
                    self.assertEqual(url.scheme + url.netloc, '', 'the site is whole offline')
                    path = urllib.parse.unquote(url.path) or page
                    self.assertTrue(os.path.isfile(os.path.join(browser.SITE, path)),
                                    '%s names %s, which the site does not have' % (page, target))
                    if url.fragment:
                        self.assertIn(url.fragment, parse(os.path.join(browser.SITE, path)).ids)
                    checked += 1
        guide = parse(os.path.join(browser.SITE, 'guide.html'))
        pictures = [t for tag, t in guide.targets if tag == 'img']
        self.assertGreaterEqual(len(pictures), 10, 'the guide shows its pictures')
        self.assertIn('index.html', [t for tag, t in guide.targets if tag == 'a'])
        self.assertGreater(checked, 20)

    def test_the_guide_reads_as_the_markdown_it_is_made_from(self):
        with Browser() as page:
            page.driver.get(page.url + 'guide.html')
            title, headings, broken = page.js(
                "return [document.title,"
                " [...document.querySelectorAll('h2')].map((h) => h.textContent),"
                " [...document.images].filter((i) => !i.complete || !i.naturalWidth)"
                "   .map((i) => i.src)];")
            self.assertEqual(title, "A pilot's guide to the TQ-5 simulator")
            self.assertIn('How RPM follows the sensor', headings)
            self.assertEqual(broken, [])
            self.assertEqual(page.console_problems(), [])


class HelpTest(PageTestCase):
    size = (1000, 800)

    def open_help(self):
        self.browser.click('help')
        self.browser.wait_for('!' + PANEL_HIDDEN, what='the help to open')
        self.assertEqual(self.browser.js("return document.getElementById('help')"
                                         ".getAttribute('aria-expanded')"), 'true')

    def test_panel_names_every_control_the_keys_the_rpm_and_the_guide(self):
        self.open_help()
        text = self.browser.js("return document.getElementById('helppanel').innerText")
        titles = self.browser.js(
            "return ['on', 'off', 'f1', 'f2', 'knob', 'cw', 'ccw', 'slider', 'keyfastbox', 'lamp',"
            " 'runs', 'runfilebox', 'play', 'speed', 'seek'].map((id) =>"
            " document.getElementById(id).title)")
        for title in titles:
            self.assertIn(title, text)
        for words in ('Enter, Space', 'push the knob', 'F1 (up) and F2 (down)',
                      'pulses \u00d7 20: 2250 gives 45000 RPM'):
            self.assertIn(words, text)
        href = self.browser.js("return document.querySelector('#helppanel a').href")
        self.assertEqual(href, self.browser.url + 'guide.html')
        self.browser.js("document.querySelector('#helppanel a').click()")
        self.browser.wait_for("location.pathname.endsWith('/guide.html')")
        self.assertIn('guide', self.browser.js('return document.title'))

    def test_esc_the_close_button_and_a_press_outside_close_it(self):
        self.open_help()
        self.browser.driver.switch_to.active_element.send_keys(Keys.ESCAPE)
        self.browser.wait_for(PANEL_HIDDEN, what='Esc to close the help')
        self.assertEqual(self.browser.js('return document.activeElement.id'), 'help')
        self.open_help()
        self.browser.click('helpclose')
        self.browser.wait_for(PANEL_HIDDEN, what='the close button to close the help')
        self.open_help()
        self.browser.click('help')  # the button itself shuts it again
        self.browser.wait_for(PANEL_HIDDEN)
        self.open_help()
        for kind in ('mousePressed', 'mouseReleased'):  # on the page beside the form
            self.browser.driver.execute_cdp_cmd('Input.dispatchMouseEvent', {
                'type': kind, 'x': 60, 'y': 400, 'button': 'left', 'clickCount': 1})
        self.browser.wait_for(PANEL_HIDDEN, what='a press outside to close the help')
        self.open_help()
        self.browser.js("document.querySelector('#helppanel h3').dispatchEvent("
                        "new PointerEvent('pointerdown', {bubbles: true}))")
        self.assertFalse(self.browser.js('return ' + PANEL_HIDDEN), 'a press inside closed it')


if __name__ == '__main__':
    browser.main()
