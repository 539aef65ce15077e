"""Lighthouse on the page, at its default phone emulation: performance, accessibility and best
practices must each score 100. Lighthouse (tests/web/lighthouse, its versions locked) is installed
into the build directory by the test that comes before this one; it drives Debian's Chromium with
the browser fixture's flags.

    TQ5_LIGHTHOUSE=DIR /usr/bin/python3 tests/web/test_lighthouse.py SITE TQ5_SCRIPT

The performance score is timed on this machine, which other work may share: a category is taken
at its best of up to three runs, as one slow run says more about the machine than the page.
"""
import json
import os
import subprocess
import unittest

import browser
from serve import SiteServer  # on the path the browser fixture sets

CATEGORIES = ['performance', 'accessibility', 'best-practices']
FLAGS = ('--headless=new --no-sandbox --disable-gpu --disable-background-networking '
         '--disable-component-update --disable-sync --no-first-run --disable-dev-shm-usage')
RUNS = 3


def lighthouse(url):
    """One Lighthouse report on `url`, as a dict."""
    program = os.path.join(os.environ['TQ5_LIGHTHOUSE'], 'node_modules', '.bin', 'lighthouse')
    result = subprocess.run(
        [program, url, '--quiet', '--output=json', '--output-path=stdout',
         '--only-categories=' + ','.join(CATEGORIES), '--chrome-flags=' + FLAGS],
        capture_output=True, text=True, timeout=240,
        env=dict(os.environ, CHROME_PATH=browser.CHROMIUM))
    if result.returncode != 0:
        raise AssertionError('lighthouse failed (%d): %s' % (result.returncode, result.stderr))
    return json.loads(result.stdout)


def shortfalls(report, category):
    """The scored audits of a category below full marks, one line each."""
    lines = []
    for ref in report['categories'][category]['auditRefs']:
        audit = report['audits'][ref['id']]
        if ref['weight'] and audit['score'] is not None and audit['score'] < 1:
            lines.append('  %s: %s %s' % (ref['id'], audit['score'],
                                          audit.get('displayValue', '')))
    return lines


class LighthouseTest(unittest.TestCase):

    def test_page_scores_100_in_performance_accessibility_and_best_practices(self):
        server = SiteServer(browser.SITE, quiet=True).start()
        try:
            best, why = {}, {}
            for _ in range(RUNS):
                report = lighthouse(server.url)
                print('lighthouse run: ' + ', '.join('%s %d' % (
                    c, round((report['categories'][c]['score'] or 0) * 100)) for c in CATEGORIES))
                for category in CATEGORIES:
                    score = report['categories'][category]['score'] or 0
                    if score > best.get(category, -1):
                        best[category] = score
                        why[category] = shortfalls(report, category)
                if all(best[c] == 1 for c in CATEGORIES):
                    break
        finally:
            server.shutdown()
            server.server_close()
        print('lighthouse, the best: ' + ', '.join('%s %d' % (c, round(best[c] * 100)) for c in CATEGORIES))
        for category in CATEGORIES:
            self.assertEqual(best[category], 1, '%s scores %d:\n%s' % (
                category, round(best[category] * 100), '\n'.join(why[category])))


if __name__ == '__main__':
    browser.main()
