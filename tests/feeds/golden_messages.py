#!/usr/bin/env python3
"""The server's message table written out independently of the link's code:
prints "<name> <hex>" for every message built from the inputs that
tst_createrequest passes to the builders."""

import struct

CLIENT = -7
ASSIGNED = 0xA1B2C3D4
TICKS = (1 << 32) + 3600  # only the low 32 bits go out
ELAPSED = 60000


def header(code, total):
    return b"HRV" + struct.pack("<BI", code, total)


def data(code, total, body):
    msg = header(code, total) + struct.pack("<IiI", TICKS & 0xFFFFFFFF, CLIENT, ASSIGNED) + body
    assert len(msg) == total, (code, len(msg), total)
    return msg


def ten(code, base):
    return data(code, 48, struct.pack("<10H", *[base + i for i in range(10)]) + struct.pack("<q", ELAPSED))


def time_domain(base):
    return struct.pack("<dddqd", base + 0.5, base + 1.25, base + 2.0, int(base) + 3, float(int(base) + 3))


def frequency_domain(base):
    return struct.pack("<q", ELAPSED) + struct.pack("<12d", *[base + i * 0.5 for i in range(12)])


messages = {
    "parameters": header(0x0F, 16) + struct.pack("<ii", CLIENT, CLIENT),
    "event start": data(0x01, 40, struct.pack("<iqII", 1, ELAPSED, 0, 0)),
    "event end": data(0x01, 40, struct.pack("<iqII", 9999, ELAPSED, 7, 0)),
    # t1 t2 t3 t4 s p1 p2 v
    "ibi": data(0x02, 76, struct.pack("<8i", 11, 12, 13, 14, 15, 16, 18, 17)
                + struct.pack("<qIIiI", ELAPSED, 5, 97, -2, 1)),
    "bvp": data(0x03, 208, struct.pack("<60H", *[1000 + i for i in range(60)])
                + bytes(2 + i for i in range(60)) + struct.pack("<q", ELAPSED)),
    "hrv": data(0x04, 328, time_domain(10) + time_domain(20) + frequency_domain(30) + frequency_domain(40)
                + struct.pack("<qIII", ELAPSED, 5, 1, 120)),
    "gsr": ten(0x06, 100),
    "temp": data(0x07, 68, struct.pack("<5d", *[30.5 + i for i in range(5)]) + struct.pack("<q", ELAPSED)),
    "bpheg": ten(0x0A, 200),
    "pres": ten(0x0B, 300),
    "co2": data(0x0D, 60, struct.pack("<15H", *[400 + i for i in range(15)]) + b"\0\0" + struct.pack("<q", ELAPSED)),
    "pres2": ten(0x10, 300),
    "pres3": ten(0x11, 300),
    "res": ten(0x12, 500),
    "res2": ten(0x13, 500),
    "resp": ten(0x14, 600),
    "resp2": ten(0x15, 600),
    "version": header(0x16, 20 + 14 + 6) + struct.pack("<II", 1, 14) + b"Orvane_Mac.exe"
               + struct.pack("<I", 6) + b"3.00.2",
}

for name, msg in messages.items():
    print(name.replace(" ", "_"), msg.hex())
