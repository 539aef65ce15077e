#!/usr/bin/python3
"""Serves the page's folder on 127.0.0.1 only, on a free port: files inside the folder and
nothing else (no listing, no path or link that leads out of it). Ctrl-C stops it."""
import http.server
import os
import sys
import threading


def handler_for(root):
    root = os.path.realpath(root)

    class SiteHandler(http.server.SimpleHTTPRequestHandler):
        extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                          '.wasm': 'application/wasm', '.js': 'text/javascript',
                          '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json',
                          '.csv': 'text/csv'}

        def __init__(self, *args, **kwargs):
            super().__init__(*args, directory=root, **kwargs)

        def translate_path(self, path):
            # The request's path, resolved through every link; a file outside the folder, or
            # anything but a plain file, is reported as missing.
            resolved = os.path.realpath(super().translate_path(path))
            if os.path.isdir(resolved):
                resolved = os.path.join(resolved, 'index.html')
            if os.path.commonpath([root, resolved]) != root or not os.path.isfile(resolved):
                return None
            return resolved

        def send_head(self):
            if self.translate_path(self.path) is None:
                self.send_error(404)
                return None
            return super().send_head()

        def list_directory(self, path):
            self.send_error(404)
            return None

        def end_headers(self):
            self.send_header('Cache-Control', 'no-cache')
            super().end_headers()

        def log_message(self, format, *args):
            if self.server.quiet:
                return
            super().log_message(format, *args)

    return SiteHandler


class SiteServer(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self, root, quiet=False):
        self.quiet = quiet
        super().__init__(('127.0.0.1', 0), handler_for(root))

    @property
    def url(self):
        return 'http://127.0.0.1:%d/' % self.server_address[1]

    def start(self):
        """Serves in a thread, for tests and benchmarks; stop with shutdown()."""
        threading.Thread(target=self.serve_forever, daemon=True).start()
        return self


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else '.'
    if not os.path.isfile(os.path.join(root, 'index.html')):
        print('serve: %s has no index.html (make web builds it)' % root, file=sys.stderr)
        return 2
    server = SiteServer(root)
    print('Serving %s at %s (Ctrl-C stops)' % (os.path.realpath(root), server.url), flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()
    return 0


if __name__ == '__main__':
    sys.exit(main())
