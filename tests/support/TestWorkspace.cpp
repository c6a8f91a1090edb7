/*
 * Gives tests a throwaway folder tree and the means to run programs against it. environment points
 * a child process at that tree, runProcess runs it and gathers its output, and sqlite3, readFile
 * and writeFile look at or prepare the files.
 */
#include "tests/support/TestWorkspace.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace TestSupport {

TestWorkspace::TestWorkspace()
{
    QDir(m_dir.path()).mkpath(QStringLiteral("data"));
    QDir(m_dir.path()).mkpath(QStringLiteral("config"));
    QDir(m_dir.path()).mkpath(QStringLiteral("runtime"));
    // The XDG rules want the runtime folder open to its owner alone, and Qt complains about other
    // permissions.
    QFile::setPermissions(m_dir.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QProcessEnvironment TestWorkspace::environment() const
{
    // The inherited variables stay, so PATH and the like still work; only the ones below are
    // replaced.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.path() + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path() + QStringLiteral("/runtime"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

QString orvaneExecutable()
{
    return qEnvironmentVariable("ORVANE_BINARY_DIR") + QStringLiteral("/orvane");
}

ProcessResult runProcess(const QString& program, const QStringList& args,
                         const QProcessEnvironment& env, int timeoutMs)
{
    ProcessResult result;
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    if (!p.waitForStarted(10000))
        return result;
    if (!p.waitForFinished(timeoutMs)) {
        // The wait after the kill lets the process be reaped before p is destroyed. The result
        // keeps its defaults, so output written before the time-out is not returned.
        p.kill();
        p.waitForFinished(5000);
        return result;
    }
    // A crash also leaves finished false, though the output is still collected, so check finished
    // before exitCode.
    result.finished = p.exitStatus() == QProcess::NormalExit;
    result.exitCode = p.exitCode();
    result.out = p.readAllStandardOutput();
    result.err = p.readAllStandardError();
    return result;
}

QByteArray sqlite3(const QString& dbPath, const QString& sql)
{
    // The program's own connections may hold the file for a moment, as any
    // second reader sees; without a busy time-out the tool answers nothing.
    constexpr int kBusyMs = 30000;
    constexpr int kRunMs = 120000;
    QProcess p;
    p.start(QStringLiteral("sqlite3"),
            {QStringLiteral("-batch"), QStringLiteral("-cmd"), QStringLiteral(".timeout %1").arg(kBusyMs), dbPath});
    p.waitForStarted(kRunMs);
    // The SQL goes in through standard input, after the -cmd time-out has been applied. Closing
    // the channel is what tells the tool that no more is coming and lets it exit.
    p.write(sql.toUtf8());
    p.closeWriteChannel();
    if (!p.waitForFinished(kRunMs))
        qWarning("sqlite3 did not finish in %d ms", kRunMs);
    const QByteArray err = p.readAllStandardError();
    // Errors from the tool are only logged; the caller sees whatever reached standard output,
    // possibly nothing.
    if (!err.isEmpty())
        qWarning("sqlite3: %s", err.constData());
    return p.readAllStandardOutput();
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    // Old contents are dropped, the folder has to exist already, and a short write counts as
    // failure.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

}
