#pragma once

namespace KillPoints {

// Starts counting file calls, each thread on its own: the main thread is
// thread 0, and the k-th thread the process starts is thread k (numbered as
// they are created, so the same on every run). OV_CSV_KILL_AT=n kills the
// process at the n-th call of thread OV_CSV_KILL_THREAD (default 0), before
// it (default) or after it (OV_CSV_KILL_WHEN=after).
void arm();
void disarm();
// Calls of all threads.
long count();
// Calls of one thread; threads() is one past the highest thread number that
// made a call.
long count(int thread);
int threads();

}
