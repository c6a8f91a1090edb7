#!/usr/bin/env python3
"""A stand-in for the data server, for the link's tests.

Listens on 127.0.0.1 (its port given as {"port": n} on stdout), decodes every
frame a client sends against the message table, checks its fields and writes
one JSON line per frame, or {"error": ...} for anything wrong, to the file
named as its argument (stdout without one), so a busy test never stalls it.
Commands on stdin, one per line:

    params <hex>       reply bytes for the next parameters requests
    version <hex>      reply bytes for the next software-version requests
    split <n> <ms>     send replies in pieces of n bytes, ms apart
    stale <hex>        send these bytes at once, unasked
    flood              send bytes no request asked for, as fast as the client takes them
    stop-reading       stop reading the connection (the client's writes pile up)
    resume-reading     read again
    quit
"""

import json
import os
import selectors
import socket
import struct
import sys
import threading
import time

LENGTHS = {
    0x01: 40, 0x02: 76, 0x03: 208, 0x04: 328, 0x06: 48, 0x07: 68, 0x0A: 48, 0x0B: 48,
    0x0D: 60, 0x0F: 16, 0x10: 48, 0x11: 48, 0x12: 48, 0x13: 48, 0x14: 48, 0x15: 48,
}
# Where each data message keeps its elapsed ms.
ELAPSED_AT = {
    0x01: 24, 0x02: 52, 0x03: 200, 0x04: 308, 0x06: 40, 0x07: 60, 0x0A: 40, 0x0B: 40,
    0x0D: 52, 0x10: 40, 0x11: 40, 0x12: 40, 0x13: 40, 0x14: 40, 0x15: 40,
}


LOG = sys.stdout
LOG_LOCK = threading.Lock()


def out(obj):
    with LOG_LOCK:
        LOG.write(json.dumps(obj) + "\n")
        LOG.flush()


def elapsed_of(ticks):
    # The client's rule: ticks as a double times 16.666..., truncated.
    return int(float(ticks) * 16.666666666666668)


class Peer:
    def __init__(self):
        self.sel = selectors.DefaultSelector()
        self.listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self.listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        # A small receive buffer makes a peer that stops reading felt sooner.
        self.listener.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
        self.listener.bind(("127.0.0.1", 0))
        self.listener.listen(4)
        self.listener.setblocking(False)
        self.sel.register(self.listener, selectors.EVENT_READ, "accept")
        self.sel.register(sys.stdin, selectors.EVENT_READ, "stdin")
        self.conn = None
        self.inbuf = b""
        self.reading = True
        self.params = None
        self.version = None
        self.split = 0
        self.split_ms = 0
        self.running = True
        self.stdin_buf = b""
        self.flooding = False
        self.flooded = 0

    def flood(self, conn):
        chunk = b"\xa5" * 65536
        try:
            while self.flooding and self.running:
                conn.sendall(chunk)
                self.flooded += len(chunk)
        except OSError:
            pass
        out({"flood_ended": self.flooded})

    def send(self, data):
        if self.conn is None:
            return
        if self.split <= 0:
            self.conn.sendall(data)
            return
        for i in range(0, len(data), self.split):
            self.conn.sendall(data[i:i + self.split])
            time.sleep(self.split_ms / 1000.0)

    def command(self, line):
        parts = line.split()
        if not parts:
            return
        cmd = parts[0]
        if cmd == "params":
            self.params = bytes.fromhex(parts[1]) if len(parts) > 1 else b""
        elif cmd == "version":
            self.version = bytes.fromhex(parts[1]) if len(parts) > 1 else b""
        elif cmd == "split":
            self.split, self.split_ms = int(parts[1]), int(parts[2])
        elif cmd == "stale":
            if self.conn is not None:
                # More than the client's buffers take before it reads must not hold up the commands.
                threading.Thread(target=self.conn.sendall, args=(bytes.fromhex(parts[1]),), daemon=True).start()
        elif cmd == "flood":
            if self.conn is not None and not self.flooding:
                self.flooding = True
                threading.Thread(target=self.flood, args=(self.conn,), daemon=True).start()
        elif cmd == "stop-reading":
            if self.conn is not None and self.reading:
                self.sel.unregister(self.conn)
            self.reading = False
        elif cmd == "resume-reading":
            if self.conn is not None and not self.reading:
                self.sel.register(self.conn, selectors.EVENT_READ, "conn")
            self.reading = True
        elif cmd == "quit":
            self.running = False
        out({"ack": cmd})

    def frame(self, data):
        code = data[3]
        length = struct.unpack_from("<I", data, 4)[0]
        rec = {"code": code, "length": length}
        if length <= 76:
            rec["hex"] = data.hex()
        if code == 0x0F:
            a, b = struct.unpack_from("<ii", data, 8)
            rec["client"] = a
            if a != b:
                out({"error": "parameters request carries two client ids %d %d" % (a, b)})
            out(rec)
            if self.params is not None:
                self.send(self.params)
            return
        if code == 0x16:
            one, n = struct.unpack_from("<II", data, 8)
            product = data[16:16 + n]
            m = struct.unpack_from("<I", data, 16 + n)[0]
            ver = data[20 + n:20 + n + m]
            rec.update(product=product.decode("ascii", "replace"), version=ver.decode("ascii", "replace"))
            if one != 1 or length != 20 + n + m or n > 80 or m > 10:
                out({"error": "bad software-version request %s" % data.hex()})
            if any(c < 0x20 or c > 0x7E for c in product + ver):
                out({"error": "unprintable text in software-version request"})
            out(rec)
            if self.version is not None:
                self.send(self.version)
            return
        ticks, client, assigned = struct.unpack_from("<IiI", data, 8)
        elapsed = struct.unpack_from("<q", data, ELAPSED_AT[code])[0]
        rec.update(ticks=ticks, client=client, assigned=assigned, elapsed=elapsed)
        if elapsed != elapsed_of(ticks):
            out({"error": "code %#x: elapsed %d for %d ticks" % (code, elapsed, ticks)})
        if code == 0x01:
            event, _, reserved, zero = struct.unpack_from("<iqII", data, 20)
            rec["event"] = event
            if event not in (1, 9999) or reserved != 0 or zero != 0:
                out({"error": "bad event %s" % data.hex()})
        elif code == 0x02:
            rec["beat"] = struct.unpack_from("<I", data, 60)[0]
            rec["pulse"] = list(struct.unpack_from("<8i", data, 20))
        elif code == 0x04:
            rec["beat"], rec["fake"], rec["epoch"] = struct.unpack_from("<III", data, 316)
        elif code == 0x03:
            rec["first"] = struct.unpack_from("<H", data, 20)[0]
        else:
            rec["first"] = struct.unpack_from("<H", data, 20)[0]
        out(rec)

    def consume(self):
        while len(self.inbuf) >= 8:
            if self.inbuf[:3] != b"HRV":
                out({"error": "no marker: %s" % self.inbuf[:16].hex()})
                self.inbuf = b""
                return
            code = self.inbuf[3]
            length = struct.unpack_from("<I", self.inbuf, 4)[0]
            if code == 0x16:
                if length < 20 or length > 20 + 80 + 10:
                    out({"error": "software-version request of %d bytes" % length})
                    self.inbuf = b""
                    return
            elif code not in LENGTHS:
                out({"error": "unknown code %#x" % code})
                self.inbuf = b""
                return
            elif LENGTHS[code] != length:
                out({"error": "code %#x with length %d, not %d" % (code, length, LENGTHS[code])})
                self.inbuf = b""
                return
            if len(self.inbuf) < length:
                return
            data, self.inbuf = self.inbuf[:length], self.inbuf[length:]
            self.frame(data)

    def run(self):
        sys.stdout.write(json.dumps({"port": self.listener.getsockname()[1]}) + "\n")
        sys.stdout.flush()
        while self.running:
            for key, _ in self.sel.select(timeout=0.5):
                if key.data == "accept":
                    conn, _ = self.listener.accept()
                    if self.conn is not None:
                        try:
                            self.sel.unregister(self.conn)
                        except (KeyError, ValueError):
                            pass
                        self.conn.close()
                    self.conn = conn
                    self.inbuf = b""
                    if self.reading:
                        self.sel.register(conn, selectors.EVENT_READ, "conn")
                    out({"connected": True})
                elif key.data == "stdin":
                    chunk = os.read(sys.stdin.fileno(), 65536)
                    if not chunk:
                        self.running = False
                        break
                    self.stdin_buf += chunk
                    while b"\n" in self.stdin_buf:
                        line, self.stdin_buf = self.stdin_buf.split(b"\n", 1)
                        self.command(line.decode())
                elif key.data == "conn":
                    try:
                        data = self.conn.recv(65536)
                    except OSError:
                        data = b""
                    if not data:
                        self.sel.unregister(self.conn)
                        self.conn.close()
                        self.conn = None
                        out({"closed": True})
                        continue
                    self.inbuf += data
                    self.consume()


if __name__ == "__main__":
    if len(sys.argv) > 1:
        LOG = open(sys.argv[1], "w", encoding="utf-8")
    Peer().run()
