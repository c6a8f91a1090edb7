#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace TestSupport {

// A private temporary folder that stands in for the user's data location.
class TestWorkspace
{
public:
    TestWorkspace();
    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    // The default working folder when XDG_DATA_HOME points at path().
    QString defaultWorkingDir() const { return m_dir.path() + QStringLiteral("/data/Vantrel/"); }
    QString dataHome() const { return m_dir.path() + QStringLiteral("/data"); }
    // An environment for child processes: data, config and runtime folders inside path().
    QProcessEnvironment environment() const;
    QString filePath(const QString& relative) const { return m_dir.filePath(relative); }

private:
    QTemporaryDir m_dir;
};

// The orvane executable of this build.
QString orvaneExecutable();

struct ProcessResult
{
    bool finished = false;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs a program to its end (killed after timeoutMs) and collects its output.
ProcessResult runProcess(const QString& program, const QStringList& args,
                         const QProcessEnvironment& env, int timeoutMs = 60000);

// Runs sql through the sqlite3 command-line tool on dbPath; returns its standard output.
QByteArray sqlite3(const QString& dbPath, const QString& sql);

QByteArray readFile(const QString& path);
bool writeFile(const QString& path, const QByteArray& data);

}
