#include "common/RecordingMemory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

// The series grew on the device thread too, in that thread's malloc arena;
// the allocator keeps freed blocks for reuse unless asked to hand them back.
void RecordingMemory::ReleaseFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// glibc raises its mapping threshold to the size of each mapped block freed,
// up to 32 MiB: after a long recording gave back its series, the plots'
// multi-megabyte paint buffers, reallocated while the window changes mode,
// came from the heap and left holes no later trim saw. A fixed threshold
// keeps such blocks mapped; a fixed trim threshold keeps the heap's top from
// being handed back and taken again at every tick.
void RecordingMemory::KeepLargeBlocksMapped()
{
#ifdef __GLIBC__
    static const bool once = [] {
        mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 8 * 1024 * 1024);
        return true;
    }();
    (void)once;
#endif
}
