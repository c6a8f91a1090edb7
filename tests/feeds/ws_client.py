#!/usr/bin/python3
"""A WebSocket client of the live feed (python3-websockets): prints "open"
once connected, then every received document on its own line after checking
it with Python's JSON parser, until COUNT documents have arrived.
Exit 3 with "status N" when the upgrade is refused."""
import argparse
import asyncio
import json
import sys

import websockets


async def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("url")
    parser.add_argument("count", type=int)
    parser.add_argument("--origin")
    parser.add_argument("--timeout", type=float, default=15.0)
    args = parser.parse_args()
    try:
        async with websockets.connect(args.url, origin=args.origin, max_size=None,
                                      open_timeout=args.timeout) as socket:
            print("open", flush=True)
            for _ in range(args.count):
                message = await asyncio.wait_for(socket.recv(), args.timeout)
                json.loads(message)
                print(message, flush=True)
            await socket.close()
    except websockets.exceptions.InvalidStatusCode as error:
        print("status", error.status_code, flush=True)
        sys.exit(3)


asyncio.run(main())
