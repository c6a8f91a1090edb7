#pragma once

#include <atomic>

struct sqlite3_vfs;

namespace TestSupport {

// SQLite's default file system with faults on demand, so the real code meets
// a database that another program holds or a disk that fails to read. While
// an instance lives it is the default file system of the process: every
// connection opened meanwhile goes through it. One instance at a time.
class FaultVfs
{
public:
    enum class Fault {
        None,
        Busy,    // every lock above "none" is refused as busy
        IoError, // every read fails as an I/O error
    };

    FaultVfs();
    ~FaultVfs();
    FaultVfs(const FaultVfs&) = delete;
    FaultVfs& operator=(const FaultVfs&) = delete;

    // Takes effect at the next lock or read of any connection.
    void set(Fault fault) { m_fault.store(fault); }
    Fault fault() const { return m_fault.load(); }

private:
    std::atomic<Fault> m_fault{Fault::None};
    sqlite3_vfs* m_vfs = nullptr;
};

}
