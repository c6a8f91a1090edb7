/*
 * Reads the command line and checks the surroundings of a start, without showing a window. The
 * functions taking argc and argv work on raw bytes and need no application object, while those
 * taking a QStringList see text that is already decoded. The scans for options with a value step
 * over that value, so it is not mistaken for another option, and the first bad value ends the scan
 * with false.
 */
#include "app/Startup.h"

#include "common/AppSettings.h"
#include "common/Clock.h"
#include "common/DurableFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QHostInfo>
#include <QTextStream>
#include <QVariant>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace Startup {

namespace {
// Takes the whole text or nothing: "123" gives 123, while "123x", " 123" and an empty text are
// refused. A sign is accepted, so "-5" passes here and is left to the caller's range test.
bool ParsePid(const char* text, long long& pid)
{
    // The value is Latin-1 text of a base-10 64-bit integer, nothing else.
    if (!text || !*text)
        return false;
    // strtoll reports an overflow through errno and does not clear it on success, so an old error
    // would spoil a good value.
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || std::isspace(static_cast<unsigned char>(*text)))
        return false;
    pid = value;
    return true;
}

// A process that has ended but was not yet reaped by its parent (a zombie)
// still answers kill(pid, 0); its state in /proc tells that it has ended.
bool IsZombie(long long pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    // The state follows the command name, which may itself hold ") ".
    const qsizetype close = line.lastIndexOf(") ");
    if (close < 0 || close + 2 >= line.size())
        return false;
    // For "42 (a) b) Z 1" the last ") " is the one after b, and two characters further stands the
    // state Z.
    const char state = line.at(close + 2);
    return state == 'Z' || state == 'X';
}

bool WaitForProcessEnd(long long pid, Clock& clock)
{
    const int64_t start = clock.NowMs();
    for (;;) {
        // Signal 0 delivers nothing and only tests for the process. ESRCH means it is gone;
        // another error, such as missing permission, says nothing about its end, so the wait fails
        // at once.
        if (::kill(static_cast<pid_t>(pid), 0) != 0)
            return errno == ESRCH;
        if (IsZombie(pid))
            return true;
        if (clock.NowMs() - start >= 60000)
            return false;
        clock.SleepMs(50);
    }
}
}

bool RestartHandOver(int argc, char** argv, Clock& clock)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--restart-after") != 0)
            continue;
        if (i + 1 >= argc)
            return false;
        long long pid = 0;
        if (!ParsePid(argv[++i], pid))
            return false;
        // kill() treats 0 and negative numbers as process groups, and 1 is the system's first
        // process. Waiting for itself would use up the full minute, and the upper limit keeps the
        // cast to pid_t from changing the number.
        if (pid < 2 || pid == static_cast<long long>(::getpid()) || pid > 2147483647LL)
            return false;
        if (!WaitForProcessEnd(pid, clock))
            return false;
    }
    return true;
}

bool ApplyWorkspaceRoot(QCoreApplication& app, const QStringList& args)
{
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) != QLatin1String("--workspace-root"))
            continue;
        if (i + 1 >= args.size())
            return false;
        // Resolves links and relative parts, and comes back empty when the path does not exist.
        const QString canonical = QFileInfo(args.at(++i)).canonicalFilePath();
        if (canonical.isEmpty() || !QFileInfo(canonical).isDir()
            || !QFileInfo::exists(QDir(canonical).filePath(QStringLiteral("Orvane.db"))))
            return false;
        app.setProperty("workspaceRoot", canonical);
    }
    return true;
}

bool WorkspaceRootsDecode(int argc, char** argv, std::string* error)
{
    // An option at the very end, without a value, is passed over here; ApplyWorkspaceRoot refuses
    // it later.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--workspace-root") != 0)
            continue;
        const QByteArray raw(argv[++i]);
        // Decoding puts a replacement character where bytes are invalid, so encoding again gives
        // other bytes: a lone FF comes back as EF BF BD.
        if (QString::fromUtf8(raw).toUtf8() == raw)
            continue;
        if (error) {
            std::string shown;
            for (const unsigned char c : raw) {
                // Bytes outside printable ASCII are shown as hex, so the bytes 61 E9 appear as
                // a\xe9.
                if (c >= 0x20 && c < 0x7f) {
                    shown += static_cast<char>(c);
                } else {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
                    shown += escaped;
                }
            }
            *error = "The folder given with --workspace-root is not valid UTF-8 and cannot be used: " + shown;
        }
        return false;
    }
    return true;
}

bool HasBootstrapFlag(const QStringList& args)
{
    return args.mid(1).contains(QStringLiteral("--bootstrap-db-only"));
}

bool HasBootstrapFlag(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--bootstrap-db-only") == 0)
            return true;
    }
    return false;
}

bool RunsFromVolumes(const QString& executablePath)
{
    // The closing slash keeps a folder such as /VolumesOld from matching, and cleaning first
    // resolves any ".." in the path.
    return QDir::cleanPath(executablePath).startsWith(QStringLiteral("/Volumes/"));
}

QByteArray ResolveDefaultServerAddress(const QString& host)
{
    if (AppSettings::IsReservedUnresolvable(host))
        return {};
    // Blocks until the lookup ends; a failed one has no addresses and so gives an empty result.
    const QHostInfo info = QHostInfo::fromName(host);
    for (const QHostAddress& address : info.addresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            return address.toString().toLatin1();
    }
    return {};
}

void AppendStartupSchemaLog(QString folder, QString message)
{
    // Never through a link: the log must not reach a file outside the workspace.
    const QString stamp = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    DurableFile::appendTo(QDir(folder).filePath(QStringLiteral("startup_schema.log")),
                          (stamp + QLatin1Char(' ') + message + QLatin1Char('\n')).toUtf8());
}

}

// Joins all digits and drops everything between them, so "AB-12c3" gives 123.
int ParseWebSerial(std::string serial)
{
    std::string digits;
    for (char c : serial) {
        if (c >= '0' && c <= '9')
            digits += c;
    }
    if (digits.empty())
        return 0;
    long long value = 0;
    for (char c : digits) {
        value = value * 10 + (c - '0');
        // Tested after each digit, while the value is still far below the limit of long long;
        // 2147483648 is already too large and gives 0.
        if (value > INT_MAX)
            return 0;
    }
    return static_cast<int>(value);
}
