#pragma once

namespace KillPoints {

// Starts counting file calls; OV_CSV_KILL_AT=n kills the process at call n,
// before it (default) or after it (OV_CSV_KILL_WHEN=after).
void arm();
void disarm();
long count();

}
