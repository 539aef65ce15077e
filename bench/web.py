#!/usr/bin/python3
"""The page's figures, measured in headless Chromium on 127.0.0.1:
  - the size of tq5.wasm and tq5.js, raw and gzipped;
  - from navigation to the face painted, to the instrument loaded, and to the first LCD frame
    when "ON" is pressed as soon as it has loaded (median of five loads);
  - one main-loop cycle on the main display in WebAssembly (the page's loop, cycles run back to
    back) against native code (tq5-script's `cycle`), as a ratio;
  - from a click on F2 to the LCD frame that shows its effect (median of twenty);
  - the processor time of the tab (its renderer process) and of the whole browser while the
    instrument is on, in per cent of one core;
  - the same while the page plays the training flight at x60 (?run=training-flight&speed=60&on=1),
    with the 100 ms steps handed over a second and those merged away.

Usage: /usr/bin/python3 bench/web.py [SITE] [TQ5_SCRIPT] [SECONDS]
       (defaults: build-web/site, build/bin/tq5-script, 30)
"""
import gzip
import os
import statistics
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, 'tests', 'web'))
from browser import Browser  # noqa: E402

CLICK_ON_WHEN_LOADED = '''
const timer = setInterval(() => {
  if (window.tq5Page && tq5Page.ready) {
    clearInterval(timer);
    document.getElementById('on').click();
  }
}, 1);'''
# Twenty clicks on F2, alternately raising and lowering the contrast on its screen (opened by the
# first): for each, the milliseconds until the LCD picture changes. Also the animation frame time.
KEY_LATENCY = '''
const done = arguments[0];
const f2 = document.getElementById('f2'), cw = document.getElementById('cw'),
      ccw = document.getElementById('ccw');
const frame = () => new Promise((r) => requestAnimationFrame(r));
(async () => {
  const a = await frame(), b = await frame(), c = await frame();
  tq5Page.frameMs = (c - a) / 2;
  f2.click();
  for (let i = 0; i < 10; ++i) await frame();
  const latencies = [];
  for (let i = 0; i < 20; ++i) {
    const frames = tq5Page.lcdFrames, start = performance.now();
    (i % 2 ? ccw : cw).click();
    while (tq5Page.lcdFrames === frames) await new Promise((r) => setTimeout(r, 0));
    latencies.push(performance.now() - start);
    for (let j = 0; j < 3; ++j) await frame();
  }
  done(latencies);
})();
'''
NATIVE_CYCLES = 2000000
WASM_CYCLES = 200000


def sizes(site):
    for name in ('tq5.wasm', 'tq5.js'):
        with open(os.path.join(site, name), 'rb') as f:
            data = f.read()
        print('%-9s %7d bytes, %6d gzipped (gzip -9)' % (name, len(data),
                                                        len(gzip.compress(data, 9))))


def load_times(site):
    rows = []
    for _ in range(5):
        with Browser(site) as page:
            page.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument',
                                        {'source': CLICK_ON_WHEN_LOADED})
            page.driver.get(page.url)
            page.wait_for('tq5Page.lcdFrames > 0 && tq5Page.faceShownAt > 0')
            rows.append(page.js('return [tq5Page.faceShownAt, tq5Page.readyAt,'
                                ' tq5Page.firstLcdFrameAt]'))
    face, ready, lcd = (statistics.median(column) for column in zip(*rows))
    print('navigation to the face painted   %6.1f ms' % face)
    print('navigation to the instrument loaded %3.1f ms' % ready)
    print('navigation to the first LCD frame %6.1f ms ("ON" pressed when loaded)' % lcd)


def native_cycle_ns(script):
    start = time.perf_counter()
    subprocess.run([script, '-'], input='on\ncycle %d\n' % NATIVE_CYCLES, text=True, check=True,
                   stdout=subprocess.DEVNULL)
    return (time.perf_counter() - start) * 1e9 / NATIVE_CYCLES


def cpu_ticks(pids):
    total = 0
    for pid in pids:
        try:
            with open('/proc/%d/stat' % pid) as f:
                fields = f.read().rsplit(')', 1)[1].split()
            total += int(fields[11]) + int(fields[12])  # utime, stime
        except OSError:
            pass
    return total


def chromium_processes(driver_pid):
    """Every process under chromedriver, and those of them that are renderers (the tabs)."""
    children = {}
    for entry in os.listdir('/proc'):
        if entry.isdigit():
            try:
                with open('/proc/%s/stat' % entry) as f:
                    ppid = int(f.read().rsplit(')', 1)[1].split()[1])
            except OSError:
                continue
            children.setdefault(ppid, []).append(int(entry))
    every, stack = [], [driver_pid]
    while stack:
        pid = stack.pop()
        for child in children.get(pid, []):
            every.append(child)
            stack.append(child)
    renderers = []
    for pid in every:
        try:
            with open('/proc/%d/cmdline' % pid, 'rb') as f:
                if b'--type=renderer' in f.read():
                    renderers.append(pid)
        except OSError:
            pass
    return every, renderers


def cycles_and_cpu(site, script, seconds):
    with Browser(site) as page:
        page.open()
        page.click('on')
        page.wait_for("tq5Page.phase === 'loop'", what='the splash to end')
        time.sleep(1)
        wasm_ms = page.driver.execute_async_script(
            'const done = arguments[1]; tq5Page.runCyclesBackToBack(arguments[0]).then(done);',
            WASM_CYCLES)
        wasm_ns = wasm_ms * 1e6 / WASM_CYCLES
        native_ns = native_cycle_ns(script)
        print('one main-loop cycle on the main display: %.2f us in the page (WebAssembly),'
              ' %.2f us native (tq5-script): %.1f x' % (wasm_ns / 1e3, native_ns / 1e3,
                                                      wasm_ns / native_ns))
        latencies = page.driver.execute_async_script(KEY_LATENCY)
        print('a key to the frame that shows it: median %.1f ms, longest %.1f ms of %d'
              ' (one animation frame is %.1f ms here)'
              % (statistics.median(latencies), max(latencies), len(latencies),
                 page.js('return tq5Page.frameMs')))
        every, renderers = chromium_processes(page.driver.service.process.pid)
        hz = os.sysconf('SC_CLK_TCK')
        time.sleep(2)
        start_all, start_tab, start = cpu_ticks(every), cpu_ticks(renderers), time.monotonic()
        start_cycles = page.js('return tq5Page.cycles')
        time.sleep(seconds)
        wall = time.monotonic() - start
        used_all, used_tab = cpu_ticks(every) - start_all, cpu_ticks(renderers) - start_tab
        cycles = page.js('return tq5Page.cycles') - start_cycles
        print('while on, over %.0f s: the tab %.1f %% of one core, the whole browser %.1f %%;'
              ' %.0f cycles a second' % (wall, 100.0 * used_tab / hz / wall,
                                        100.0 * used_all / hz / wall, cycles / wall))


def playing_at_sixty(site, seconds):
    """The demo's address: from 2 s in for at most 16 s, before the run's 19.8 s are over."""
    seconds = min(seconds, 16)
    with Browser(site) as page:
        page.open('?run=training-flight&speed=60&on=1')
        page.wait_for("tq5Page.runState === 'playing'", what='the run to play')
        every, renderers = chromium_processes(page.driver.service.process.pid)
        hz = os.sysconf('SC_CLK_TCK')
        time.sleep(2)
        start_all, start_tab, start = cpu_ticks(every), cpu_ticks(renderers), time.monotonic()
        steps0, merged0, cycles0 = page.js('return [tq5Page.steps, tq5Page.stepsMerged,'
                                           ' tq5Page.cycles]')
        time.sleep(seconds)
        wall = time.monotonic() - start
        used_all, used_tab = cpu_ticks(every) - start_all, cpu_ticks(renderers) - start_tab
        steps1, merged1, cycles1, state = page.js('return [tq5Page.steps, tq5Page.stepsMerged,'
                                                  ' tq5Page.cycles, tq5Page.runState]')
        print('playing the training flight at x60, over %.0f s (%s): the tab %.1f %% of one core,'
              ' the whole browser %.1f %%; %.0f steps a second, %d merged, %.0f cycles a second'
              % (wall, state, 100.0 * used_tab / hz / wall, 100.0 * used_all / hz / wall,
                 (steps1 - steps0) / wall, merged1 - merged0, (cycles1 - cycles0) / wall))


def main():
    site = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, 'build-web', 'site')
    script = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, 'build', 'bin', 'tq5-script')
    seconds = float(sys.argv[3]) if len(sys.argv) > 3 else 30
    sizes(site)
    load_times(site)
    cycles_and_cpu(site, script, seconds)
    playing_at_sixty(site, seconds)


if __name__ == '__main__':
    main()
