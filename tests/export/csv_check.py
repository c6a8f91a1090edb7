#!/usr/bin/env python3
"""Reads session CSV files with Python's csv module and prints, per file, the
header's field count, the number of data rows, the rows whose field count
differs from the header's, and the rows whose "event" cell holds a key, as
JSON."""
import csv
import io
import json
import sys

result = {}
for path in sys.argv[1:]:
    with open(path, newline="", encoding="utf-8") as f:
        raw = f.read()
    rows = list(csv.reader(io.StringIO(raw, newline="")))
    header = rows[0] if rows else []
    bad = [i for i, row in enumerate(rows[1:], start=1) if len(row) != len(header)]
    events = []
    if "event" in header:
        column = header.index("event")
        events = [[i, row[column]] for i, row in enumerate(rows[1:], start=1)
                  if len(row) > column and row[column] not in (" ", "0")]
    result[path] = {
        "fields": len(header),
        "rows": len(rows) - 1,
        "bad": bad[:10],
        "crlf": raw.count("\r\n") == raw.count("\n") and raw.endswith("\r\n"),
        "header": header,
        "first": rows[1] if len(rows) > 1 else [],
        "events": events[:20],
    }
print(json.dumps(result))
