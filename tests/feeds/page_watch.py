#!/usr/bin/python3
"""Opens URL in Debian's headless Chromium and, through the browser's
DevTools protocol, reads what the page shows every 200 ms: the heart-rate
text, the status line, the page direction and a digest of the pulse-wave
canvas. Prints one line per reading ("hr=.. wave=.. status=.. dir=..") for
SECONDS seconds."""
import argparse
import asyncio
import hashlib
import json
import os
import shutil
import subprocess
import tempfile
import time
import urllib.request

import websockets

EXPRESSION = """JSON.stringify({
  hr: document.getElementById('hr').textContent,
  status: document.getElementById('status').textContent,
  dir: document.documentElement.dir,
  wave: document.getElementById('wave').toDataURL()
})"""


async def watch(target, seconds):
    async with websockets.connect(target, max_size=None) as socket:
        ident = 0
        # The time counts from the first reading: a busy machine can take a
        # while to start the browser and load the page.
        end = None
        give_up = time.time() + 60
        while (end is None and time.time() < give_up) or (end is not None and time.time() < end):
            ident += 1
            await socket.send(json.dumps({"id": ident, "method": "Runtime.evaluate",
                                          "params": {"expression": EXPRESSION, "returnByValue": True}}))
            while True:
                reply = json.loads(await socket.recv())
                if reply.get("id") == ident:
                    break
            value = reply.get("result", {}).get("result", {}).get("value")
            if value:
                if end is None:
                    end = time.time() + seconds
                shown = json.loads(value)
                digest = hashlib.sha1(shown["wave"].encode()).hexdigest()[:12]
                print("hr=%s wave=%s dir=%s status=%s" % (shown["hr"], digest, shown["dir"], shown["status"]),
                      flush=True)
            await asyncio.sleep(0.2)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("url")
    parser.add_argument("seconds", type=float)
    parser.add_argument("--lang", default="en-US")
    args = parser.parse_args()
    profile = tempfile.mkdtemp(prefix="orvane-chromium-")
    browser = subprocess.Popen(
        ["chromium", "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
         "--disable-dev-shm-usage", "--lang=" + args.lang, "--accept-lang=" + args.lang, "--remote-debugging-port=0",
         "--user-data-dir=" + profile, args.url],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
        env=dict(os.environ, LANGUAGE=args.lang.replace("-", "_")))
    try:
        port_file = os.path.join(profile, "DevToolsActivePort")
        deadline = time.time() + 30
        while not os.path.exists(port_file) or os.path.getsize(port_file) == 0:
            if time.time() > deadline or browser.poll() is not None:
                print("error=no-devtools", flush=True)
                return 2
            time.sleep(0.1)
        with open(port_file) as f:
            port = int(f.readline().strip())
        target = None
        while target is None and time.time() < deadline:
            with urllib.request.urlopen("http://127.0.0.1:%d/json/list" % port) as answer:
                for page in json.load(answer):
                    if page.get("type") == "page" and page.get("url", "").startswith(args.url):
                        target = page["webSocketDebuggerUrl"]
            if target is None:
                time.sleep(0.1)
        if target is None:
            print("error=no-page", flush=True)
            return 2
        asyncio.run(watch(target, args.seconds))
        return 0
    finally:
        browser.terminate()
        try:
            browser.wait(10)
        except subprocess.TimeoutExpired:
            browser.kill()
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    raise SystemExit(main())
