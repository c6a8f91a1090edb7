// Crash consistency of the session package import with real processes: a
// child imports a package and is killed with SIGKILL before or after each of
// its file calls in turn (the database's own syncs and journal removals
// included, so before and after "COMMIT"); the next start then settles what
// it left. The session is then either wholly there or wholly absent, with no
// journal, staging folder or orphan file left and the database object ready.
#include "SessionFixture.h"
#include "tests/support/FileFixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace Fixture;

namespace {

// The defaults stand for a run that gave no result. They pass neither the exit code check of the
// probe run nor the killed check of the matrix.
struct Child
{
    bool killed = false;
    int code = -1;
    long events = -1;
};

// Runs one import in its own process, so that a SIGKILL ends the child and not the test. The kill
// point travels in two environment variables; killAt 0 is used for the run that has to finish,
// since the matrix counts from 1.
Child RunChild(const Workspace& ws, const QString& recording, long killAt, bool after)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("OV_CSV_KILL_AT"), QString::number(killAt));
    env.insert(QStringLiteral("OV_CSV_KILL_WHEN"), after ? QStringLiteral("after") : QStringLiteral("before"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(PACKAGE_CHILD_PATH), {QStringLiteral("import"), ws.db(), ws.sessions() + QStringLiteral("/"), recording});
    Child child;
    // A child that hangs for 60 seconds is killed here, which would also look like a crash exit.
    // Returning the untouched defaults keeps it from passing as the planned kill.
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return child;
    }
    child.killed = p.exitStatus() == QProcess::CrashExit;
    child.code = p.exitCode();
    // For a line "events 42", mid(7) skips the prefix and leaves 42. Without such a line events
    // stays -1.
    for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
        if (line.startsWith("events "))
            child.events = line.mid(7).toLong();
    }
    return child;
}

QStringList ImportLeftovers(const Workspace& ws)
{
    // The names start with a dot, so without QDir::Hidden the list would be empty on Unix even
    // with a staging folder left.
    return QDir(ws.sessions()).entryList({QStringLiteral(".ov-import-*")}, QDir::AllEntries | QDir::Hidden | QDir::System);
}

// Every file that an import of session id would put in place.
QStringList FilesOf(const Workspace& ws, int id)
{
    const QString n = QString::number(id);
    QStringList found;
    // For id 2 these are "2", "cam2" and "faceemotion2.jsonl". Each counts as one entry, even if
    // it is a folder.
    for (const QString& path : {ws.sessions() + "/" + n, ws.sessions() + "/cam" + n, ws.sessions() + "/faceemotion" + n + ".jsonl"}) {
        if (QFileInfo::exists(path))
            found << path;
    }
    for (const QString& name : QDir(ws.exportDir()).entryList(QDir::Files | QDir::Hidden)) {
        // The character after the number keeps id 2 from matching "session_21_clock.json".
        if (name.startsWith("session_" + n + "_") || name.startsWith("session_" + n + " "))
            found << name;
    }
    return found;
}

}

class TstPackageCrashMatrix : public QObject
{
    Q_OBJECT

    QTemporaryDir m_tmp;
    Workspace m_source;
    // Copied afresh for each run and left unchanged after initTestCase, so every kill starts from
    // the same state.
    Workspace m_template;
    Session m_session;
    QString m_package;

private slots:
    void initTestCase()
    {
        m_source.root = m_tmp.filePath(QStringLiteral("source"));
        QDir().mkpath(m_source.root);
        m_session = Record(m_source, QStringLiteral("Crash Test"), 12, 240);
        const QString dest = m_tmp.filePath(QStringLiteral("packages"));
        QDir().mkpath(dest);
        {
            DetectorLog log(W(m_source.db()));
            std::string out;
            QVERIFY(log.Export(m_session.id, m_source.sessionsW(), dest.toStdString(), &out));
            m_package = QString::fromStdString(out) + QStringLiteral("/recording.orv");
        }
        m_template.root = m_tmp.filePath(QStringLiteral("template"));
        QDir().mkpath(m_template.root);
        // The resident session gives the import existing rows to leave alone: one session
        // afterwards means undone, two means committed.
        Record(m_template, QStringLiteral("Resident"), 3, 60, false);
    }

    void killAtEveryFileCall()
    {
        // The id the import is expected to assign: with 1 as the highest id in the template, the
        // new session is 2.
        const int newId = m_template.sql("SELECT max(id) FROM sessions").toInt() + 1;
        const QString before = m_template.sql("SELECT count(*) FROM customer; SELECT count(*) FROM questions; SELECT count(*) FROM pulse;");

        // A run without a kill counts the file calls.
        Workspace probe{m_tmp.filePath(QStringLiteral("probe"))};
        QVERIFY(CopyTree(m_template.root, probe.root));
        const Child full = RunChild(probe, m_package, 0, false);
        QCOMPARE(full.code, 0);
        // Also guards the loop below, which would not run at all with events at 0 or -1.
        QVERIFY(full.events > 10);

        int committed = 0, undone = 0, journalAfterCommit = 0, movedBeforeCommit = 0;
        for (long at = 1; at <= full.events; ++at) {
            for (bool after : {false, true}) {
                const QString where = QStringLiteral("kill %1 %2").arg(after ? "after" : "before").arg(at);
                Workspace ws{m_tmp.filePath(QStringLiteral("run-%1-%2").arg(at).arg(after))};
                QVERIFY(CopyTree(m_template.root, ws.root));
                const Child child = RunChild(ws, m_package, at, after);
                // A child that ends normally never reached its kill point, so the run would prove
                // nothing about it.
                QVERIFY2(child.killed, qPrintable(where));
                // Both looks at the disk must come before DetectorLog opens the database, because
                // that start clears up what they record.
                const bool journalLeft = !QDir(ws.sessions()).entryList({"*.journal"}, QDir::Files | QDir::Hidden).isEmpty();
                const bool filesLeft = !FilesOf(ws, newId).isEmpty();

                {
                    // The next start.
                    DetectorLog log(W(ws.db()));
                    QVERIFY2(log.IsReady(), qPrintable(where));
                }
                QVERIFY2(ImportLeftovers(ws).isEmpty(), qPrintable(where + ": " + ImportLeftovers(ws).join(',')));
                QCOMPARE(ws.sql("PRAGMA integrity_check;"), QStringLiteral("ok"));
                const int sessions = ws.sql("SELECT count(*) FROM sessions").toInt();
                // Either outcome is accepted at any kill point, but each must be complete. Any
                // count other than 2 has to be exactly 1.
                if (sessions == 2) {
                    ++committed;
                    journalAfterCommit += journalLeft ? 1 : 0;
                    const QString n = QString::number(newId);
                    QCOMPARE(TestSupport::readFile(ws.sessions() + "/" + n),
                             TestSupport::readFile(m_source.sessions() + "/" + QString::number(m_session.id)));
                    QCOMPARE(FilesOf(ws, newId).size(), 11);
                    // The clock file must carry the id given by this import, not just have it in
                    // its name.
                    QCOMPARE(QJsonDocument::fromJson(TestSupport::readFile(ws.exportDir() + "/session_" + n + "_clock.json"))
                                 .object().value("session_id").toInt(), newId);
                    QCOMPARE(ws.sql("SELECT count(*) FROM pulse WHERE sessionID=" + n).toInt(), m_session.beats);
                } else {
                    QCOMPARE(sessions, 1);
                    ++undone;
                    // Files seen before the restart and gone at the next check show that the
                    // restart removed them.
                    movedBeforeCommit += filesLeft ? 1 : 0;
                    QVERIFY2(FilesOf(ws, newId).isEmpty(), qPrintable(where + ": " + FilesOf(ws, newId).join(',')));
                    QCOMPARE(ws.sql("SELECT count(*) FROM customer; SELECT count(*) FROM questions; SELECT count(*) FROM pulse;"), before);
                }
                // Keeps the copies from piling up, as there are two per file call. A failed check
                // returns earlier and leaves its folder to m_tmp.
                QDir(ws.root).removeRecursively();
            }
        }
        qInfo("%ld file calls; %d runs committed (%d with the journal still there), %d undone (%d with files already moved)",
              full.events, committed, journalAfterCommit, undone, movedBeforeCommit);
        // Each outcome must have occurred at least once; otherwise the matrix could pass without a
        // restart ever having to finish or undo an import.
        QVERIFY(committed > 0);
        QVERIFY(journalAfterCommit > 0);
        QVERIFY(undone > 0);
        QVERIFY(movedBeforeCommit > 0);
    }
};

QTEST_GUILESS_MAIN(TstPackageCrashMatrix)
#include "tst_packagecrashmatrix.moc"
