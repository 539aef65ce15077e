#!/usr/bin/python3
"""Photographs the page in headless Chromium for the README: the instrument on, the engine at
45000 RPM (slider 2250), the window's part of the page only.

Usage: /usr/bin/python3 tools/webshot.py SITE OUT.png [WIDTH]
       (WIDTH, the browser's width in CSS pixels, default 800; below 600 the page is a phone's,
       with touch, and photographed whole from top to foot: 390 is a common phone)
"""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'web'))
from browser import Browser  # noqa: E402


def main():
    if len(sys.argv) < 3:
        print('usage: tools/webshot.py SITE OUT.png [WIDTH]', file=sys.stderr)
        return 2
    site, out = sys.argv[1], sys.argv[2]
    width = int(sys.argv[3]) if len(sys.argv) > 3 else 800
    phone = width < 600
    with Browser(site, width=width, height=844 if phone else 700, touch=phone) as page:
        page.open()
        page.click('on')
        page.wait_for("tq5Page.phase === 'loop'", what='the splash to end')
        page.js("const s = document.getElementById('slider'); s.value = 2250;"
                "s.dispatchEvent(new Event('input', {bubbles: true}));")
        time.sleep(1.5)  # two pulse windows: the reading is steady
        problems = page.console_problems()
        if problems:
            print('webshot: the console showed %s' % problems, file=sys.stderr)
            return 1
        target = page.driver.find_element('id', 'form') if width >= 621 else None
        if phone:
            # The whole page, as a phone shows it scrolled from top to foot.
            height = page.js('return document.documentElement.scrollHeight')
            page.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
                'width': width, 'height': height, 'deviceScaleFactor': 1, 'mobile': True})
            page.wait_for('document.documentElement.clientHeight === %d' % height)
            time.sleep(0.3)  # the face and the LCD laid out at that size
            page.driver.save_screenshot(out)
        elif target is not None:
            target.screenshot(out)
        else:
            page.driver.save_screenshot(out)
    return 0


if __name__ == '__main__':
    sys.exit(main())
