#!/usr/bin/env python3
"""A hostile peer in the face helper's place: each of the first COUNT
connections gets one text message of SIZE bytes (as one frame, or in
fragments of 64 KiB), every later one a valid frame each 100 ms.

    face_flood_server.py PORT COUNT SIZE single|fragmented

Prints "READY <port>" once it listens."""

import asyncio
import json
import sys

import websockets

VALID = json.dumps({"timestamp_ms": 1700000000000, "quality": {"overall_analysis_confidence": 0.5},
                    "raw_face": {"face_detected": True}})


async def main():
    port, count, size, mode = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
    flood = '{"x":"' + "a" * max(0, size - 8) + '"}'
    counter = {"n": 0}

    async def pieces():
        for start in range(0, len(flood), 65536):
            yield flood[start:start + 65536]

    async def handler(ws, path=None):
        n = counter["n"]
        counter["n"] += 1
        try:
            if n < count:
                await ws.send(pieces() if mode == "fragmented" else flood)
                await ws.wait_closed()
                return
            while True:
                await ws.send(VALID)
                await asyncio.sleep(0.1)
        except websockets.ConnectionClosed:
            pass

    async with websockets.serve(handler, "127.0.0.1", port, max_size=None):
        print("READY %d" % port, flush=True)
        await asyncio.Future()


if __name__ == "__main__":
    try:
        asyncio.run(main())
    except KeyboardInterrupt:
        pass
