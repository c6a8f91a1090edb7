#!/usr/bin/env python3
"""Reads session CSV files with Python's csv module and prints, per file, the
header's field count, the number of data rows and the rows whose field count
differs from the header's, as JSON."""
import csv
import json
import sys

result = {}
for path in sys.argv[1:]:
    with open(path, newline="", encoding="utf-8") as f:
        raw = f.read()
    reader = csv.reader(raw.splitlines(keepends=False))
    rows = list(reader)
    header = rows[0] if rows else []
    bad = [i for i, row in enumerate(rows[1:], start=1) if len(row) != len(header)]
    result[path] = {
        "fields": len(header),
        "rows": len(rows) - 1,
        "bad": bad[:10],
        "crlf": raw.count("\r\n") == raw.count("\n") and raw.endswith("\r\n"),
        "header": header,
        "first": rows[1] if len(rows) > 1 else [],
    }
print(json.dumps(result))
