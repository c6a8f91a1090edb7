# Reads a training record with Python's json module: fails when a key appears
# twice, keys are not sorted, the text is not indented by four spaces or a
# time or count carries a fraction; prints the record as compact JSON.
import json, sys
def pairs(items):
    keys = [k for k, _ in items]
    assert len(keys) == len(set(keys)), "key twice"
    assert keys == sorted(keys), "keys not sorted"
    return dict(items)
text = open(sys.argv[1], encoding="utf-8").read()
record = json.loads(text, object_pairs_hook=pairs)
assert text.startswith("{\n    \""), "not indented by four spaces"
assert record["schema_version"] == 1 and isinstance(record["session_id"], int)
assert len(record["plan"]) == 12
ms = [p["ms"] for p in record["time_map"]]
assert all(a < b for a, b in zip(ms, ms[1:]))
for p in record["time_map"]:
    assert isinstance(p["ms"], int) and isinstance(p["sample"], int), "whole numbers written with a fraction"
for e in record["events"]:
    assert isinstance(e["elapsed_ms"], int)
sys.stdout.write(json.dumps(record, ensure_ascii=False, sort_keys=True))
