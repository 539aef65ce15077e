"""make serve's server (web/serve.py): the site's files on 127.0.0.1, and nothing outside the
folder, whatever the path says.

    /usr/bin/python3 tests/web/test_serve.py SITE TQ5_SCRIPT [unittest arguments]
"""
import http.client
import os
import shutil
import tempfile
import unittest

import browser
from serve import SiteServer


class ServeTest(unittest.TestCase):
    def setUp(self):
        top = tempfile.mkdtemp(prefix='tq5-serve-')
        self.addCleanup(shutil.rmtree, top, ignore_errors=True)
        self.site = os.path.join(top, 'site')
        os.mkdir(self.site)
        os.mkdir(os.path.join(self.site, 'sub'))
        for name, text in [('index.html', 'page'), ('tq5.wasm', 'program'),
                           ('sub/index.html', 'inner page'), ('sub/file.txt', 'inner'),
                           ('../secret.txt', 'secret'), ('../site-other/x.txt', 'beside')]:
            path = os.path.join(self.site, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, 'w') as f:
                f.write(text)
        os.symlink(os.path.join(top, 'secret.txt'), os.path.join(self.site, 'link.txt'))
        os.symlink(top, os.path.join(self.site, 'uplink'))
        os.symlink('/etc', os.path.join(self.site, 'etc'))
        self.server = SiteServer(self.site, quiet=True).start()
        self.addCleanup(self.server.server_close)
        self.addCleanup(self.server.shutdown)

    def get(self, path):
        connection = http.client.HTTPConnection('127.0.0.1', self.server.server_address[1])
        try:
            connection.putrequest('GET', path, skip_host=False, skip_accept_encoding=True)
            connection.endheaders()
            response = connection.getresponse()
            return response.status, response.getheader('Content-Type'), response.read()
        finally:
            connection.close()

    def test_listens_on_loopback_only_on_a_free_port(self):
        host, port = self.server.server_address
        self.assertEqual(host, '127.0.0.1')
        self.assertGreater(port, 0)
        self.assertEqual(self.server.url, 'http://127.0.0.1:%d/' % port)

    def test_serves_the_site(self):
        cases = [('/', b'page', 'text/html'), ('/index.html', b'page', 'text/html'),
                 ('/tq5.wasm', b'program', 'application/wasm'),
                 ('/sub/', b'inner page', 'text/html'), ('/sub/file.txt', b'inner', None),
                 ('/sub/../tq5.wasm', b'program', 'application/wasm'),
                 ('/index.html?reload=1', b'page', 'text/html')]
        for path, body, content_type in cases:
            with self.subTest(path):
                status, served_type, served = self.get(path)
                self.assertEqual((status, served), (200, body))
                if content_type:
                    self.assertEqual(served_type, content_type)

    def test_nothing_outside_the_folder(self):
        for path in ['/../secret.txt', '/../../secret.txt', '/%2e%2e/secret.txt',
                     '/sub/%2E%2E/%2e%2e/secret.txt', '/..%2fsecret.txt', '/link.txt',
                     '/uplink/secret.txt', '/etc/passwd', '/../site-other/x.txt',
                     '//etc/passwd', '/missing.txt', '/uplink/', '/sub/../../secret.txt']:
            with self.subTest(path):
                status, _, body = self.get(path)
                self.assertEqual(status, 404)
                self.assertNotIn(b'secret', body)
                self.assertNotIn(b'root:', body)

    def test_no_listing(self):
        os.remove(os.path.join(self.site, 'sub', 'index.html'))
        status, _, body = self.get('/sub/')
        self.assertEqual(status, 404)
        self.assertNotIn(b'file.txt', body)


if __name__ == '__main__':
    browser.main()
