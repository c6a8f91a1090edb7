#include "recording/SaverEngine.h"

#include "recording/BaseActivator.h"

#include "common/DurableFile.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <unistd.h>
#include <utility>

namespace {

constexpr auto kIdleFlush = std::chrono::milliseconds(250);

}

SaverEngine::SaverEngine(DetectorLog* database, const std::wstring& sessionsPrefix)
    : m_database(database)
    , m_prefix(sessionsPrefix)
{
    m_thread = std::thread(&SaverEngine::ReadDeviceData, this);
}

SaverEngine::~SaverEngine()
{
    StopAndWait();
    std::lock_guard<std::mutex> fileLock(m_fileMutex);
    CloseFiles();
}

void SaverEngine::ReadDeviceData(SaverEngine* engine)
{
    engine->Run();
}

GraphPacket SaverEngine::MakeRecord(const RawPackage& package, uint8_t key)
{
    GraphPacket record{};
    record.bvp = package.bvp;
    record.gsr = package.gsr;
    record.temp = package.temp;
    record.resp = package.resp;
    record.resp2 = package.resp2;
    record.bpheg = package.bpheg;
    record.pres = package.pres;
    record.co2 = package.co2;
    record.key = key;
    record.format = 0;
    return record;
}

GraphPacket SaverEngine::MakeRecord(const NewRawPackage& package, uint8_t key)
{
    GraphPacket record{};
    // The newer payload starts with the same twelve 16-bit channels.
    std::memcpy(&record, &package, 24);
    record.key = key;
    record.format = 1;
    return record;
}

void SaverEngine::NewPackage(RawPackage& package, CameraInfo* camera)
{
    if (m_stop)
        return;
    Append(MakeRecord(package, m_eventKey.load()), camera);
}

void SaverEngine::NewNewRawPackage(NewRawPackage& package, CameraInfo* camera)
{
    if (m_stop)
        return;
    Append(MakeRecord(package, m_eventKey.load()), camera);
}

void SaverEngine::EndOfPresavedData()
{
}

void SaverEngine::Append(const GraphPacket& record, const CameraInfo* camera)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_recording || m_stop)
            return;
        const auto* raw = reinterpret_cast<const unsigned char*>(&record);
        m_rawBuffer.insert(m_rawBuffer.end(), raw, raw + sizeof(record));
        ++m_packetCount;
        if (camera) {
            const auto* bytes = reinterpret_cast<const unsigned char*>(camera);
            m_cameraBuffer.insert(m_cameraBuffer.end(), bytes, bytes + sizeof(CameraInfo));
        }
    }
    // Woken after the unlock, the saver thread does not at once block on the
    // mutex the device thread still holds.
    m_wake.notify_one();
}

bool SaverEngine::WriteBuffer(File& file, std::vector<unsigned char>& buffer)
{
    size_t written = 0;
    bool ok = true;
    while (written < buffer.size()) {
        if (!file.IsOpen()) {
            ok = false;
            break;
        }
        const ssize_t n = ::write(file.fd, buffer.data() + written, buffer.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        written += static_cast<size_t>(n);
    }
    // What was written leaves the buffer; the rest waits for the next try.
    buffer.erase(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(written));
    // The descriptor is unbuffered, so an emptied buffer needs no further flush.
    return ok;
}

void SaverEngine::TakeAppendedLocked()
{
    for (auto [from, to] : {std::pair{&m_rawBuffer, &m_rawPending}, std::pair{&m_cameraBuffer, &m_cameraPending}}) {
        // Swapping hands the emptied pending buffer's capacity back to the
        // device thread; records kept from a failed write stay in front.
        if (to->empty()) {
            std::swap(*from, *to);
        } else {
            to->insert(to->end(), from->begin(), from->end());
            from->clear();
        }
    }
}

bool SaverEngine::Flush()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        TakeAppendedLocked();
    }
    const bool rawOk = WriteBuffer(m_rawFile, m_rawPending);
    const bool cameraOk = WriteBuffer(m_cameraFile, m_cameraPending);
    const bool ok = rawOk && cameraOk;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_error = !ok;
    if (!ok)
        m_recording = false;
    return ok;
}

void SaverEngine::CloseFiles()
{
    for (File* file : {&m_rawFile, &m_cameraFile}) {
        if (file->IsOpen())
            ::close(file->fd);
        file->fd = -1;
    }
}

// Writes what is buffered and closes the files; on a failed write they stay
// open with the buffer kept, so a retry can still save it.
bool SaverEngine::EndSession()
{
    {
        // From here on nothing more is appended to this session.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_recording = false;
    }
    if (!Flush())
        return false;
    // A session is saved once its bytes are on the disk, not in the cache; a
    // failed sync keeps the files open for the retry.
    for (File* file : {&m_rawFile, &m_cameraFile}) {
        // EINVAL: a file that cannot be synced, such as a pipe; nothing is cached for it.
        if (file->IsOpen() && !DurableFile::fsyncFd(file->fd) && errno != EINVAL) {
            m_error = true;
            return false;
        }
    }
    CloseFiles();
    m_sessionId = -1;
    return true;
}

bool SaverEngine::StartSession(int sessionId)
{
    if (sessionId < 1)
        return false;
    std::lock_guard<std::mutex> fileLock(m_fileMutex);
    if (!EndSession())
        return false;

    const std::wstring id = std::to_wstring(sessionId);
    m_rawFile.path = ToUtf8(m_prefix + id);
    m_cameraFile.path = ToUtf8(m_prefix + L"cam" + id);
    m_rawFile.fd = DurableFile::createNew(m_rawFile.path.c_str(), 0644);
    if (!m_rawFile.IsOpen())
        return false;
    m_cameraFile.fd = DurableFile::createNew(m_cameraFile.path.c_str(), 0644);
    if (!m_cameraFile.IsOpen()) {
        ::close(m_rawFile.fd);
        m_rawFile.fd = -1;
        ::unlink(m_rawFile.path.c_str());
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sessionId = sessionId;
    m_packetCount = 0;
    m_error = false;
    m_recording = true;
    return true;
}

bool SaverEngine::StopSession()
{
    std::lock_guard<std::mutex> fileLock(m_fileMutex);
    return EndSession();
}

void SaverEngine::StopAndWait()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_recording = false;
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    std::lock_guard<std::mutex> fileLock(m_fileMutex);
    EndSession();
}

void SaverEngine::Run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stop) {
        const auto deadline = std::chrono::steady_clock::now() + kIdleFlush;
        while (!m_stop && m_rawBuffer.empty() && m_cameraBuffer.empty()) {
            if (m_wake.wait_until(lock, deadline) == std::cv_status::timeout)
                break;
        }
        if (m_stop)
            break;
        lock.unlock();
        bool ok;
        {
            std::lock_guard<std::mutex> fileLock(m_fileMutex);
            ok = Flush();
        }
        lock.lock();
        if (!ok)
            m_wake.wait_for(lock, kIdleFlush);
    }
}
