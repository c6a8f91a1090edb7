#!/usr/bin/env python3
"""The outside load of the shared-database bench, one process per role.

    load.py writer DB INTERVAL_MS SECONDS [HOLD_S EVERY_S]
                                            a peer writing to the workspace database;
                                            with HOLD_S, every EVERY_S seconds one of its
                                            write transactions keeps the lock HOLD_S seconds
    load.py cpu SECONDS                     one core kept busy
    load.py disk FILE SECONDS               1 MiB written and fsynced at a time

Every role ends by itself after SECONDS, when its parent goes away, or on
SIGTERM; the writer then prints one line of what it saw.
"""
import os
import signal
import sqlite3
import sys
import time

stopping = False


def stop(*_):
    global stopping
    stopping = True


def orphaned(parent):
    return os.getppid() != parent


def writer(db, interval_ms, seconds, hold=0.0, every=0.0):
    parent = os.getppid()
    held_at = time.monotonic()
    end = time.monotonic() + seconds
    # Python's default busy timeout (5 s); autocommit, so the transaction is ours.
    con = sqlite3.connect(db, timeout=5.0, isolation_level=None)
    con.execute("CREATE TABLE IF NOT EXISTS bench_peer_writes("
                "id INTEGER PRIMARY KEY, at REAL NOT NULL, payload TEXT NOT NULL)")
    commits = failed = 0
    longest = 0.0
    first_error = ""
    payload = "x" * 200
    while not stopping and time.monotonic() < end and not orphaned(parent):
        began = time.monotonic()
        try:
            holding = hold > 0 and time.monotonic() - held_at >= every
            # EXCLUSIVE, as a long outside job takes it: in rollback-journal
            # mode it shuts out readers too.
            con.execute("BEGIN EXCLUSIVE" if holding else "BEGIN IMMEDIATE")
            con.execute("INSERT INTO bench_peer_writes(at, payload) VALUES(?, ?)", (time.time(), payload))
            if holding:
                time.sleep(hold)
                held_at = time.monotonic()
            con.execute("COMMIT")
            commits += 1
        except sqlite3.Error as e:
            failed += 1
            first_error = first_error or str(e)
            try:
                con.execute("ROLLBACK")
            except sqlite3.Error:
                pass
        took = time.monotonic() - began
        longest = max(longest, took)
        time.sleep(max(0.0, interval_ms / 1000.0 - took))
    con.close()
    print(f"commits {commits} failed {failed} longest_ms {longest * 1000:.1f} error {first_error}", flush=True)


def cpu(seconds):
    parent = os.getppid()
    end = time.monotonic() + seconds
    while not stopping and not orphaned(parent):
        for _ in range(200000):
            pass
        if time.monotonic() >= end:
            break


def disk(path, seconds):
    parent = os.getppid()
    end = time.monotonic() + seconds
    block = os.urandom(1024 * 1024)
    # The file is rewritten from its start so that it never grows past 256 MiB.
    fd = os.open(path, os.O_WRONLY | os.O_CREAT, 0o644)
    written = 0
    try:
        while not stopping and time.monotonic() < end and not orphaned(parent):
            if written % 256 == 0:
                os.lseek(fd, 0, os.SEEK_SET)
            os.write(fd, block)
            os.fsync(fd)
            written += 1
    finally:
        os.close(fd)
        try:
            os.unlink(path)
        except OSError:
            pass


def main():
    signal.signal(signal.SIGTERM, stop)
    role = sys.argv[1]
    if role == "writer":
        hold = sys.argv[5:7] if len(sys.argv) >= 7 else ["0", "0"]
        writer(sys.argv[2], int(sys.argv[3]), float(sys.argv[4]), float(hold[0]), float(hold[1]))
    elif role == "cpu":
        cpu(float(sys.argv[2]))
    elif role == "disk":
        disk(sys.argv[2], float(sys.argv[3]))
    else:
        sys.exit(f"unknown role {role}")


if __name__ == "__main__":
    main()
