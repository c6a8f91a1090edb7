#pragma once

#include "app/WorkspaceSettings.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class Engines;
class LanguageManager;
class QApplication;
class QCoreApplication;
class QLockFile;

// The program from its application object to the end of the event loop.
// run() takes the phases in order and shows their failures; each phase can
// also be called on its own, returning false with error() telling why.
class StartupSequence
{
public:
    // arguments: the whole command line, program name first.
    explicit StartupSequence(QStringList arguments);
    ~StartupSequence();

    StartupSequence(const StartupSequence&) = delete;
    StartupSequence& operator=(const StartupSequence&) = delete;

    // Every phase below in order, then the training window until it closes,
    // then the shutdown. The exit code of the program.
    int run(QApplication& app);

    bool bootstrapOnly() const { return m_bootstrapOnly; }

    // --workspace-root values; on success the working folder is known.
    bool applyWorkspaceRoot(QCoreApplication& app);
    // Refuses to run from a mounted disk image (never in bootstrap mode).
    bool checkInstallLocation(const QString& executablePath);
    // One instance per workspace: false when another holds the lock or the
    // folder cannot be written, which openElsewhere() tells apart.
    bool lockWorkspace();
    bool openElsewhere() const { return m_openElsewhere; }
    // An interrupted CSV export is rolled back; a failure is kept in
    // csvRecovered() and start-up goes on.
    bool recoverCsvExports();
    void provision(const QByteArray& defaultServerAddress);
    // Legacy tables, clinical and post-analysis schema; one schema log line.
    bool ensureSchema();
    // Also switches the text logs on or off (Setting/Logs).
    void readSettings(const QByteArray& defaultServerAddress);
    bool loadLanguage(LanguageManager& languages);
    // Asks the data server of the settings for its notice on this version,
    // on a link of its own; the notice as plain text, empty when there is
    // none or no server answered.
    QString softwareNotice() const;

    const QString& error() const { return m_error; }
    const QString& workingDir() const { return m_workingDir; }
    bool csvRecovered() const { return m_csvRecovered; }
    const WorkspaceSettings& settings() const { return m_settings; }

    // Told each engine as it stops at shutdown (see Engines::onStopped).
    std::function<void(const char* what)> onEngineStopped;

private:
    // From the splash to the end of the event loop; the exit code.
    int runTraining(QApplication& app);

    QStringList m_arguments;
    bool m_bootstrapOnly = false;
    QString m_workingDir;
    std::unique_ptr<QLockFile> m_lock;
    bool m_openElsewhere = false;
    bool m_csvRecovered = true;
    WorkspaceSettings m_settings;
    QString m_error;
};
