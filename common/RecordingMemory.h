#pragma once

// The allocator settings of a recording: the series of a long session are
// tens of megabytes that must go back to the system when the session ends.
namespace RecordingMemory {

// Freed session memory goes back to the system.
void ReleaseFreedMemory();
// Large blocks are mapped on their own, so freeing them returns them
// whatever the allocator saw before.
void KeepLargeBlocksMapped();

}
