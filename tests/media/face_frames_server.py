#!/usr/bin/env python3
"""A face helper stand-in for the client tests: serves scripted text frames
on a WebSocket on 127.0.0.1.

    face_frames_server.py PORT SCRIPT.json [--delay-ms N]

SCRIPT is a list of connections; each is a list of steps, taken in order
for the n-th connection that comes in: {"text": "..."} sends a text frame,
{"binary": "..."} a binary one, {"sleep_ms": N} waits, {"close": true} closes
the connection. Connections after the last scripted one stay open and get
nothing. Prints "READY <port>" once it listens (after --delay-ms)."""

import asyncio
import json
import sys

import websockets


async def main():
    port = int(sys.argv[1])
    with open(sys.argv[2], encoding="utf-8") as f:
        script = json.load(f)
    delay_ms = 0
    if "--delay-ms" in sys.argv:
        delay_ms = int(sys.argv[sys.argv.index("--delay-ms") + 1])
    await asyncio.sleep(delay_ms / 1000.0)
    counter = {"n": 0}

    async def handler(ws, path=None):
        n = counter["n"]
        counter["n"] += 1
        steps = script[n] if n < len(script) else []
        for step in steps:
            if "text" in step:
                await ws.send(step["text"])
            elif "binary" in step:
                await ws.send(step["binary"].encode("utf-8"))
            elif "sleep_ms" in step:
                await asyncio.sleep(step["sleep_ms"] / 1000.0)
            elif step.get("close"):
                await ws.close()
                return
        try:
            await ws.wait_closed()
        except Exception:
            pass

    async with websockets.serve(handler, "127.0.0.1", port):
        print("READY %d" % port, flush=True)
        await asyncio.Future()


if __name__ == "__main__":
    try:
        asyncio.run(main())
    except KeyboardInterrupt:
        pass
