/*
 * Puts a layer between SQLite and its default file system that can make reads fail or locks be
 * refused. The constructor registers the layer as the default VFS, so connections opened
 * afterwards without naming a VFS go through Open, which gives each file a wrapper with the method
 * table defined here. The fault is asked for again at each read, lock and sleep, so it can change
 * while a database is open. The owner and base pointers are shared by the whole process: keep one
 * instance at a time, and close its connections before it is destroyed.
 */
#include "tests/support/FaultVfs.h"

#include <sqlite3.h>

#include <cstdlib>

namespace TestSupport {

namespace {

// SQLite calls back plain functions without an object, so the current instance and the wrapped VFS
// are kept here.
FaultVfs* g_owner = nullptr;
sqlite3_vfs* g_base = nullptr;

// Our file wraps the base file system's, which lives right behind it.
struct File
{
    // Must stay the first member: SQLite passes a pointer to it, and Real casts that back to File.
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* file)
{
    return reinterpret_cast<File*>(file)->real;
}

FaultVfs::Fault Current()
{
    return g_owner ? g_owner->fault() : FaultVfs::Fault::None;
}

int Close(sqlite3_file* file)
{
    sqlite3_file* real = Real(file);
    // The separate base file came from calloc in Open, so it is freed here whatever the close
    // returns; SQLite owns the wrapper's memory itself.
    const int rc = real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
    std::free(real);
    return rc;
}

int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset)
{
    // Only reads that reach the file fail; pages already in SQLite's cache do not come through
    // here.
    if (Current() == FaultVfs::Fault::IoError)
        return SQLITE_IOERR_READ;
    return Real(file)->pMethods->xRead(Real(file), buffer, amount, offset);
}

int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset)
{
    // Writes go through under either fault.
    return Real(file)->pMethods->xWrite(Real(file), buffer, amount, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size)
{
    return Real(file)->pMethods->xTruncate(Real(file), size);
}

int Sync(sqlite3_file* file, int flags)
{
    return Real(file)->pMethods->xSync(Real(file), flags);
}

int FileSize(sqlite3_file* file, sqlite3_int64* size)
{
    return Real(file)->pMethods->xFileSize(Real(file), size);
}

int Lock(sqlite3_file* file, int level)
{
    // Only taking or raising a lock is refused. Unlock is passed on, so a lock held before the
    // fault began can still be released.
    if (Current() == FaultVfs::Fault::Busy && level > SQLITE_LOCK_NONE)
        return SQLITE_BUSY;
    return Real(file)->pMethods->xLock(Real(file), level);
}

int Unlock(sqlite3_file* file, int level)
{
    return Real(file)->pMethods->xUnlock(Real(file), level);
}

int CheckReservedLock(sqlite3_file* file, int* out)
{
    return Real(file)->pMethods->xCheckReservedLock(Real(file), out);
}

int FileControl(sqlite3_file* file, int op, void* arg)
{
    return Real(file)->pMethods->xFileControl(Real(file), op, arg);
}

int SectorSize(sqlite3_file* file)
{
    return Real(file)->pMethods->xSectorSize(Real(file));
}

int DeviceCharacteristics(sqlite3_file* file)
{
    return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}

int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out)
{
    // The shared-memory methods serve databases in WAL mode and pass through unchanged.
    return Real(file)->pMethods->xShmMap(Real(file), region, size, extend, out);
}

int ShmLock(sqlite3_file* file, int offset, int n, int flags)
{
    return Real(file)->pMethods->xShmLock(Real(file), offset, n, flags);
}

void ShmBarrier(sqlite3_file* file)
{
    Real(file)->pMethods->xShmBarrier(Real(file));
}

int ShmUnmap(sqlite3_file* file, int deleteFlag)
{
    return Real(file)->pMethods->xShmUnmap(Real(file), deleteFlag);
}

// Without memory-mapped pages every read goes through Read.
int Fetch(sqlite3_file*, sqlite3_int64, int, void** out)
{
    *out = nullptr;
    // Success with a null pointer tells SQLite that the page is not mapped, and it falls back to
    // xRead.
    return SQLITE_OK;
}

int Unfetch(sqlite3_file*, sqlite3_int64, void*)
{
    return SQLITE_OK;
}

// The entries follow the member order of sqlite3_io_methods. Version 3 tells SQLite that the table
// reaches as far as Fetch and Unfetch.
const sqlite3_io_methods kMethods = {3,        Close,     Read,       Write,     Truncate,   Sync,
                                     FileSize, Lock,      Unlock,     CheckReservedLock,     FileControl,
                                     SectorSize,          DeviceCharacteristics, ShmMap,     ShmLock,
                                     ShmBarrier,          ShmUnmap,   Fetch,     Unfetch};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    auto* wrapped = reinterpret_cast<File*>(file);
    // SQLite calls xClose after a failed open if pMethods is set, so it stays null until the base
    // file is open.
    wrapped->base.pMethods = nullptr;
    // The base file's size is known only at run time, hence the separate block. Zeroing it makes
    // the pMethods check below meaningful when xOpen fails early.
    wrapped->real = static_cast<sqlite3_file*>(std::calloc(1, static_cast<size_t>(g_base->szOsFile)));
    if (!wrapped->real)
        return SQLITE_NOMEM;
    const int rc = g_base->xOpen(g_base, name, wrapped->real, flags, outFlags);
    if (rc != SQLITE_OK) {
        // A base VFS may set pMethods even when its open fails, and such a file still has to be
        // closed.
        if (wrapped->real->pMethods)
            wrapped->real->pMethods->xClose(wrapped->real);
        std::free(wrapped->real);
        wrapped->real = nullptr;
        return rc;
    }
    wrapped->base.pMethods = &kMethods;
    return SQLITE_OK;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir)
{
    // The base VFS gets its own pointer, not the wrapper's, because it may look up its private
    // data through it.
    return g_base->xDelete(g_base, name, syncDir);
}

int Access(sqlite3_vfs*, const char* name, int flags, int* out)
{
    return g_base->xAccess(g_base, name, flags, out);
}

int FullPathname(sqlite3_vfs*, const char* name, int size, char* out)
{
    return g_base->xFullPathname(g_base, name, size, out);
}

void* DlOpen(sqlite3_vfs*, const char* name)
{
    return g_base->xDlOpen(g_base, name);
}

void DlError(sqlite3_vfs*, int size, char* out)
{
    g_base->xDlError(g_base, size, out);
}

void (*DlSym(sqlite3_vfs*, void* handle, const char* symbol))(void)
{
    return g_base->xDlSym(g_base, handle, symbol);
}

void DlClose(sqlite3_vfs*, void* handle)
{
    g_base->xDlClose(g_base, handle);
}

int Randomness(sqlite3_vfs*, int size, char* out)
{
    return g_base->xRandomness(g_base, size, out);
}

// A connection's busy wait is counted in the sleeps it asks for, so a refused
// lock fails at once instead of after the whole busy time-out.
int Sleep(sqlite3_vfs*, int microseconds)
{
    if (Current() == FaultVfs::Fault::Busy)
        return microseconds;
    return g_base->xSleep(g_base, microseconds);
}

int CurrentTime(sqlite3_vfs*, double* out)
{
    return g_base->xCurrentTime(g_base, out);
}

int GetLastError(sqlite3_vfs*, int size, char* out)
{
    // Without a base implementation, 0 is reported.
    return g_base->xGetLastError ? g_base->xGetLastError(g_base, size, out) : 0;
}

int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out)
{
    return g_base->xCurrentTimeInt64(g_base, out);
}

}

FaultVfs::FaultVfs()
{
    sqlite3_initialize();
    // Null asks for the current default, so this must come before the registration below;
    // otherwise the layer would wrap itself and call itself without end.
    g_base = sqlite3_vfs_find(nullptr);
    g_owner = this;
    m_vfs = new sqlite3_vfs{};
    // Version 2 is what makes SQLite use xCurrentTimeInt64.
    m_vfs->iVersion = 2;
    // SQLite allocates this many bytes per file and hands them to Open, so only the wrapper has to
    // fit.
    m_vfs->szOsFile = static_cast<int>(sizeof(File));
    m_vfs->mxPathname = g_base->mxPathname;
    m_vfs->zName = "orvane-fault";
    m_vfs->xOpen = Open;
    m_vfs->xDelete = Delete;
    m_vfs->xAccess = Access;
    m_vfs->xFullPathname = FullPathname;
    m_vfs->xDlOpen = DlOpen;
    m_vfs->xDlError = DlError;
    m_vfs->xDlSym = DlSym;
    m_vfs->xDlClose = DlClose;
    m_vfs->xRandomness = Randomness;
    m_vfs->xSleep = Sleep;
    m_vfs->xCurrentTime = CurrentTime;
    m_vfs->xGetLastError = GetLastError;
    m_vfs->xCurrentTimeInt64 = CurrentTimeInt64;
    // The 1 makes it the default. SQLite keeps the pointer instead of a copy, so m_vfs must live
    // until it is unregistered.
    sqlite3_vfs_register(m_vfs, 1);
}

FaultVfs::~FaultVfs()
{
    sqlite3_vfs_unregister(m_vfs);
    // Registering the base VFS again is allowed and makes it the default once more.
    sqlite3_vfs_register(g_base, 1);
    delete m_vfs;
    g_owner = nullptr;
}

}
