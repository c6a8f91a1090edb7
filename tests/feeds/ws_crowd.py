#!/usr/bin/python3
"""COUNT WebSocket clients of the live feed (python3-websockets), opened one
after another; each answers pings (the library does) and sends nothing else.
Prints "open I" when client I is connected and "closed I" when the server
closes it; runs until killed."""
import asyncio
import sys

import websockets


async def main():
    url, count = sys.argv[1], int(sys.argv[2])
    sockets = []
    for i in range(count):
        socket = await websockets.connect(url, max_size=None, max_queue=None, open_timeout=30)
        sockets.append(socket)
        print("open", i, flush=True)

    async def watch(i, socket):
        try:
            while True:
                await socket.recv()
        except websockets.ConnectionClosed:
            print("closed", i, flush=True)

    await asyncio.gather(*(watch(i, s) for i, s in enumerate(sockets)))
    await asyncio.Future()


asyncio.run(main())
