"""Plays the web build in headless Chromium: the hub shows, a tapped tile opens its toy,
a favourite survives a reload, every scene of the table starts and runs, and the console
stays free of errors. The native build shows where things are (its dump), what the
scenes look like (its screenshots) and which scenes there are (its table).

    python3 tests/web/browser_test.py SITE_DIR NATIVE_CALMBOX [--keep DIR]
"""
import argparse
import functools
import http.server
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402

WIDTH, HEIGHT = 540, 960
SETTLE_FRAMES = 300  # five seconds at 60 a second: the hub's four-second splash is over
FAVOURITE_BUTTON = "MainCanvas/Bar/FavoriteBtn"
TILE_PARENT = "HubCanvas/HomePanel/Viewport/Content/"
# Mean difference per channel (0-255) of two pictures averaged over a coarse grid: the
# browser's software GL and the native one differ in the last bits, never in layout.
SAME_LAYOUT = 18.0


def fail(message):
    print(f"test-web: FAIL: {message}")
    sys.exit(1)


# --- the native build's view of a scene ------------------------------------------------

def native_dump(calmbox, scene, work):
    path = os.path.join(work, f"dump-{scene}.json")
    subprocess.run([calmbox, "--headless", "--scene", str(scene), "--frames", str(SETTLE_FRAMES),
                    "--size", f"{WIDTH}x{HEIGHT}", "--seed", "1", "--data-dir", os.path.join(work, f"data-{scene}"),
                    "--dump", path], check=True, stdout=subprocess.DEVNULL)
    with open(path) as f:
        return json.load(f)


def objects(dump):
    def walk(o):
        yield o
        for child in o["children"]:
            yield from walk(child)
    for scene in dump["scenes"]:
        for o in scene["objects"]:
            yield from walk(o)


def screen_point(dump, path):
    for o in objects(dump):
        if o["path"] == path and o["active"] and o["screen"]:
            return o["screen"]
    return None


def native_screenshot(calmbox, scene, work):
    """The same scene in a native window (under Xvfb), or None where there is no Xvfb."""
    if not shutil.which("xvfb-run"):
        return None
    path = os.path.join(work, f"native-{scene}.png")
    subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 1080x1920x24", calmbox, "--scene", str(scene),
                    "--frames", str(SETTLE_FRAMES), "--size", f"{WIDTH}x{HEIGHT}", "--seed", "1",
                    "--data-dir", os.path.join(work, f"window-{scene}"), "--screenshot", path],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    with open(path, "rb") as f:
        return f.read()


# --- comparing pictures -----------------------------------------------------------------

def decode_png(data):
    """8-bit RGB or RGBA, not interlaced: (width, height, channels, rows of bytes)."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat, header = 8, b"", None
    while pos < len(data):
        n = int.from_bytes(data[pos:pos + 4], "big")
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            header = body
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    width, height = int.from_bytes(header[0:4], "big"), int.from_bytes(header[4:8], "big")
    depth, colour, interlace = header[8], header[9], header[12]
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(f"unsupported PNG (depth {depth}, colour type {colour}, interlace {interlace})")
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(line)
        previous = line
    return width, height, channels, rows


def grid(data, columns=18, lines=32):
    width, height, channels, rows = decode_png(data)
    cells = []
    for gy in range(lines):
        for gx in range(columns):
            total, count = [0, 0, 0], 0
            for y in range(gy * height // lines, (gy + 1) * height // lines, 3):
                row = rows[y]
                for x in range(gx * width // columns, (gx + 1) * width // columns, 3):
                    for c in range(3):
                        total[c] += row[x * channels + c]
                    count += 1
            cells.append([t / max(count, 1) for t in total])
    return cells


def difference(a, b):
    ga, gb = grid(a), grid(b)
    return sum(abs(x - y) for ca, cb in zip(ga, gb) for x, y in zip(ca, cb)) / (len(ga) * 3)


# --- the browser ------------------------------------------------------------------------

class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".data": "application/octet-stream"}

    def log_message(self, *args):
        pass


def serve(site):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(QuietHandler, directory=site))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def start_chromium(profile):
    args = ["chromium", "--headless", "--enable-unsafe-swiftshader", "--use-angle=swiftshader",
            "--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run",
            "--disable-default-apps", "--mute-audio", f"--user-data-dir={profile}", "--remote-debugging-port=0",
            f"--window-size={WIDTH},{HEIGHT}", "about:blank"]
    if os.geteuid() == 0:
        args.insert(1, "--no-sandbox")  # the sandbox refuses to run as root
    browser = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    port_file = os.path.join(profile, "DevToolsActivePort")
    deadline = time.time() + 30
    while not os.path.exists(port_file) or not open(port_file).read().strip():
        if time.time() > deadline or browser.poll() is not None:
            browser.kill()
            fail("chromium did not start")
        time.sleep(0.1)
    return browser, int(open(port_file).read().split()[0])


def console_errors(page):
    errors = []
    for e in page.events:
        method, params = e["method"], e.get("params", {})
        if method == "Runtime.consoleAPICalled" and params.get("type") in ("error", "assert"):
            errors.append(" ".join(str(a.get("value", a.get("description", ""))) for a in params.get("args", [])))
        elif method == "Runtime.exceptionThrown":
            details = params.get("exceptionDetails", {})
            errors.append(details.get("exception", {}).get("description") or details.get("text", "exception"))
        elif method == "Log.entryAdded" and params.get("entry", {}).get("level") == "error":
            errors.append(params["entry"].get("text", "") + " " + params["entry"].get("url", ""))
    return errors


def settle(page, what):
    """Waits until SETTLE_FRAMES frames have run since now."""
    start = page.evaluate("Module.calmboxFrames || 0")
    if not page.wait_for(f"(Module.calmboxFrames || 0) >= {start + SETTLE_FRAMES}", 120):
        fail(f"{what}: the frames stopped")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("site")
    parser.add_argument("calmbox")
    parser.add_argument("--keep", help="a folder to keep the screenshots in")
    args = parser.parse_args()

    work = tempfile.mkdtemp(prefix="calmbox-web-test-")
    keep = args.keep or work
    os.makedirs(keep, exist_ok=True)
    server = serve(args.site)
    browser, port = start_chromium(os.path.join(work, "profile"))
    try:
        hub_dump = native_dump(args.calmbox, 0, work)
        tiles = [(o["name"], o["screen"]) for o in objects(hub_dump)
                 if o["path"].startswith(TILE_PARENT) and o["path"].count("/") == TILE_PARENT.count("/")
                 and o["active"] and o["screen"] and 250 < o["screen"][1] < HEIGHT - 250]
        if not tiles:
            fail("the native hub shows no tile to tap")
        toy, tile_at = tiles[0]
        toy_dump = native_dump(args.calmbox, toy, work)
        star_at = screen_point(toy_dump, FAVOURITE_BUTTON)
        if not star_at:
            fail(f"{toy} shows no {FAVOURITE_BUTTON}")

        page = cdp.Page(port)
        for domain in ("Runtime", "Log", "Page"):
            page.call(f"{domain}.enable")
        page.call("Emulation.setDeviceMetricsOverride", width=WIDTH, height=HEIGHT, deviceScaleFactor=1, mobile=True)
        page.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        url = f"http://127.0.0.1:{server.server_address[1]}/index.html"

        loaded = time.time()
        page.call("Page.navigate", url=url)
        hub = page.wait_for("typeof Module !== 'undefined' && Module.calmboxScene", 120)
        if not hub:
            fail("the page showed no scene: " + "; ".join(console_errors(page)))
        first_frame = page.evaluate("Module.calmboxFirstFrame")
        print(f"test-web: the {hub} scene is up; first frame {first_frame:.0f} ms after the page began "
              f"({time.time() - loaded:.1f} s to the test)")
        settle(page, "the hub")
        shots = {"hub": page.screenshot()}

        page.tap(*tile_at)
        if not page.wait_for(f"Module.calmboxScene === {json.dumps(toy)}", 60):
            fail(f"a tap on the {toy} tile at {tile_at} left {page.evaluate('Module.calmboxScene')} up")
        print(f"test-web: a tap on its tile opened {toy}")
        settle(page, toy)
        shots["toy"] = page.screenshot()

        stored_before = page.evaluate("Module.calmboxStored || 0")
        page.tap(*star_at)
        # The player data is a JSON string inside the preferences: its quotes come escaped.
        marked = json.dumps(f'"dicFavorites":{{"{toy}":"{toy}"}}')
        favourite_stored = ("(function () { try { return FS.readFile('/calmbox/preferences.json', {encoding: 'utf8'})"
                            f".replace(/\\\\/g, '').indexOf({marked}) >= 0; }} catch (e) {{ return false; }} }})()")
        if not page.wait_for(favourite_stored, 30):
            fail(f"the favourite button of {toy} wrote no favourite")
        # The file is stored once the copy to IndexedDB that followed the write is done.
        if not page.wait_for(f"(Module.calmboxStored || 0) > {stored_before}", 30):
            fail("the saved data never reached IndexedDB")
        time.sleep(0.5)
        page.call("Page.reload")
        time.sleep(0.5)
        if not page.wait_for("typeof Module !== 'undefined' && Module.calmboxFrames > 0", 120):
            fail("the page did not come back after the reload")
        if not page.evaluate(favourite_stored):
            fail(f"the favourite {toy} was lost in the reload")
        print(f"test-web: the favourite {toy} is still there after a reload")
        settle(page, "the hub after the reload")

        errors = console_errors(page)
        if errors:
            fail("the console shows errors:\n  " + "\n  ".join(errors))

        # Every scene of the table, opened straight away (index.html?scene=NAME).
        table = subprocess.run([args.calmbox, "--scenes"], check=True, capture_output=True, text=True).stdout
        scenes = [line.split("\t")[1] for line in table.splitlines() if line and not line.startswith("#")]
        for scene in scenes:
            page.events.clear()
            page.call("Page.navigate", url=f"{url}?scene={urllib.parse.quote(scene)}")
            running = page.wait_for("typeof Module !== 'undefined' && Module.calmboxFrames > 60", 60)
            shown = page.evaluate("typeof Module === 'undefined' ? null : Module.calmboxScene")
            errors = console_errors(page)
            if not running or shown != scene or errors:
                fail(f"the scene {scene} did not run in the browser (showing {shown}): " + "; ".join(errors))
        print(f"test-web: all {len(scenes)} scenes of the table start and run")

        for name, data in shots.items():
            with open(os.path.join(keep, f"web-{name}.png"), "wb") as f:
                f.write(data)
        natives = {"hub": native_screenshot(args.calmbox, 0, work), "toy": native_screenshot(args.calmbox, toy, work)}
        if natives["hub"] is None:
            print("test-web: no xvfb-run, so no comparison with the native pictures")
        else:
            apart = difference(natives["hub"], natives["toy"])
            for name in shots:
                d = difference(shots[name], natives[name])
                print(f"test-web: {name}: differs from the native picture by {d:.1f} (the hub and {toy} differ by {apart:.1f})")
                if d > SAME_LAYOUT:
                    fail(f"the {name} in the browser does not look like the native one (pictures in {keep})")
        print("test-web: ok")
    finally:
        browser.terminate()
        try:
            browser.wait(10)
        except subprocess.TimeoutExpired:
            browser.kill()
        server.shutdown()
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
