#!/usr/bin/env python3
"""Writes pulse-4min.dat: four minutes of a synthetic pulse wave at 60 samples
per second, one value per line, for trying Orvane without a sensor through
Setting/DataFile. The rate drifts around 70 per minute with a 0.1 Hz and a
breathing rhythm, so the beat detector and the HRV values have something to show.
The build makes an hour of it the same way (replay/pulse-1h.dat in the build folder).
    python3 make_replay.py [output [seconds]]"""
import math
import random
import sys

RATE = 60.0
SECONDS = 240
BASELINE = 2000.0
AMPLITUDE = 1200.0


def intervals(seconds, seed=11):
    rnd = random.Random(seed)
    t, out = 0.0, []
    while t < seconds + 2:
        hr = 70 + 4 * math.sin(2 * math.pi * t / 90) + 3 * math.sin(2 * math.pi * 0.1 * t) \
            + 2.5 * math.sin(2 * math.pi * 0.25 * t) + rnd.gauss(0, 0.6)
        rr = 60.0 / hr
        out.append(rr)
        t += rr
    return out


def wave(tau, rr):
    """One beat's shape tau seconds after its foot."""
    k = math.sqrt(rr)
    rise = 0.13 * k
    if tau < rise:
        return 0.5 - 0.5 * math.cos(math.pi * tau / rise)
    after = tau - rise
    value = math.exp(-after / (0.45 * k))
    notch = 0.20 * k
    value += 0.15 * math.exp(-((after - notch) / (0.035 * k)) ** 2)
    return value


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else "pulse-4min.dat"
    seconds = int(sys.argv[2]) if len(sys.argv) > 2 else SECONDS
    rnd = random.Random(5)
    feet, t = [], 0.5
    for rr in intervals(seconds):
        feet.append((t, rr))
        t += rr
    samples = []
    beat = 0
    for n in range(int(seconds * RATE)):
        s = n / RATE
        while beat + 1 < len(feet) and feet[beat + 1][0] <= s:
            beat += 1
        foot, rr = feet[beat]
        tau = s - foot
        # The tail of the previous beat runs on under the new one.
        value = wave(tau, rr) if tau >= 0 else 0.0
        if beat > 0 and tau < rr:
            prev_foot, prev_rr = feet[beat - 1]
            value = max(value, wave(s - prev_foot, prev_rr) * (1 - min(tau / 0.15, 1)))
        wander = 60 * math.sin(2 * math.pi * 0.25 * s)
        v = BASELINE + AMPLITUDE * value + wander + rnd.gauss(0, 4)
        samples.append(max(0, min(9999, int(round(v)))))
    with open(path, "w") as f:
        f.write("\n".join(str(v) for v in samples) + "\n")


if __name__ == "__main__":
    main()
