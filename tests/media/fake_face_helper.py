# A stand-in face helper for the host's tests: reports what it was started
# with, serves the WebSocket port and misbehaves as FAKE_MODE asks.
#   record       write argv, cwd and environment to FAKE_OUT, then serve
#   ignore_term  serve and ignore SIGTERM
#   exit         exit at once with code 3
#   silent       run without ever listening
import asyncio, json, os, signal, sys, time

mode = os.environ.get("FAKE_MODE", "record")
if mode == "exit":
    sys.exit(3)
if mode == "record":
    with open(os.environ["FAKE_OUT"], "w", encoding="utf-8") as out:
        json.dump({"argv": sys.argv, "cwd": os.getcwd(), "env": dict(os.environ)}, out)
if mode == "ignore_term":
    signal.signal(signal.SIGTERM, signal.SIG_IGN)
if mode == "silent":
    while True:
        time.sleep(1)

import hashlib, hmac
import websockets

# Proves the launch's secret to a client that proved it, as the helper does.
token = os.environ.get("OV_FACE_HELPER_TOKEN", "")

async def serve(socket, _path=None):
    if token:
        nonce = (socket.request_headers.get("X-Orvane-Face-Client") or " ").split(" ")[0]
        proof = hmac.new(token.encode(), ("helper:" + nonce).encode(), hashlib.sha256).hexdigest()
        try:
            await socket.send(json.dumps({"helper_proof": proof}))
        except websockets.ConnectionClosed:
            return
    try:
        async for _ in socket:
            pass
    except websockets.ConnectionClosed:
        pass

async def main():
    stop = asyncio.Event()
    if mode != "ignore_term":
        asyncio.get_running_loop().add_signal_handler(signal.SIGTERM, stop.set)
    async with websockets.serve(serve, "127.0.0.1", 8765, reuse_address=True):
        print("OV_CAMERA_READY", flush=True)
        await stop.wait()

asyncio.run(main())
