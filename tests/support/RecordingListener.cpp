/*
 * Copies what the producer hands over into one list, in order of arrival, with one mutex shared by
 * the callbacks and the readers, so a test can look while packets are still coming.
 */
#include "tests/support/RecordingListener.h"

namespace TestSupport {

void RecordingListener::NewPackage(RawPackage& package, CameraInfo* camera)
{
    std::lock_guard lock(m_mutex);
    Delivered d;
    // A copy, since the package is the caller's own object. Of the camera only its absence is
    // kept, so no pointer outlives the call.
    d.raw = package;
    d.cameraWasNull = camera == nullptr;
    m_packets.push_back(d);
}

void RecordingListener::NewNewRawPackage(NewRawPackage& package, CameraInfo* camera)
{
    std::lock_guard lock(m_mutex);
    Delivered d;
    d.newer = true;
    d.fresh = package;
    d.cameraWasNull = camera == nullptr;
    m_packets.push_back(d);
}

void RecordingListener::EndOfPresavedData()
{
    std::lock_guard lock(m_mutex);
    ++m_ends;
}

size_t RecordingListener::count()
{
    std::lock_guard lock(m_mutex);
    return m_packets.size();
}

int RecordingListener::endCount()
{
    std::lock_guard lock(m_mutex);
    return m_ends;
}

// The copy is made under the lock, so the caller may walk it while more packets arrive.
std::vector<Delivered> RecordingListener::taken()
{
    std::lock_guard lock(m_mutex);
    return m_packets;
}

std::vector<uint16_t> RecordingListener::bvps()
{
    std::lock_guard lock(m_mutex);
    std::vector<uint16_t> out;
    out.reserve(m_packets.size());
    for (const Delivered& d : m_packets)
        out.push_back(d.bvp());
    return out;
}

}
