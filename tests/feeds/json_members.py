#!/usr/bin/python3
"""Parses each line of standard input as one JSON document with Python's own
parser and writes it back with every object as its list of [key, value]
pairs, so that member order and repeated keys stay visible."""
import json
import sys


def pairs(items):
    return {"__pairs__": [[k, v] for k, v in items]}


def reject_constant(name):
    raise ValueError("non-standard constant " + name)


for line in sys.stdin:
    line = line.rstrip("\n")
    try:
        doc = json.loads(line, object_pairs_hook=pairs, parse_constant=reject_constant)
        print(json.dumps({"ok": True, "doc": doc}, separators=(",", ":")))
    except ValueError as error:
        print(json.dumps({"ok": False, "error": str(error)}))
    sys.stdout.flush()
