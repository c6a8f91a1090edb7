/*
 * Exports the PDF report and the beat data of a recorded session and checks the files, questions
 * and messages that come of it. A fixture records a short session on a manual clock and writes its
 * record; most tests then load a review, where saving depends on a callback that receives the
 * session id. The export calls block in modal dialogs, so the answers are registered with
 * whenModal beforehand and run while the call waits. Listing the whole folder afterwards also
 * reveals leftover files.
 */
#include "tests/support/ManualClock.h"
#include "tests/support/WhenModal.h"
#include "training/Record.h"
#include "training/Plan.h"
#include "training/StudioSession.h"
#include "training/studio/StudioExports.h"
#include "training/studio/TrainingStudio.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using TestSupport::whenModal;

namespace {

constexpr int sessionId = 7;

// Needs the pdftotext program on the path; the dash sends the text to standard output. If it
// cannot start or takes longer than 30 s, little or no text comes back and the caller's search for
// a phrase fails.
QString pdfText(const QString& path)
{
    QProcess p;
    p.start("pdftotext", {path, "-"});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Types the name into the dialog's own field, as a user would.
void choose(QFileDialog* dialog, const QString& path)
{
    // The directory is set first, because only the bare file name is typed afterwards.
    dialog->setDirectory(QFileInfo(path).absolutePath());
    // This field belongs to Qt's own file dialog. Where it is not found, selectFile has to do.
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (edit)
        edit->setText(QFileInfo(path).fileName());
    else
        dialog->selectFile(path);
    // accept is protected in QFileDialog but public in QDialog. It is virtual, so the call through
    // the base still runs the file dialog's own version.
    static_cast<QDialog*>(dialog)->accept();
}

// A file that cannot be opened gives the same empty array as an empty file, so callers compare
// with content they expect.
QByteArray bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A recorded session in dir: a plan with an instruction and a note holding
// characters HTML gives a meaning to, stopped and written by the studio.
struct Recorded
{
    QTemporaryDir dir;
    // Kept apart from dir, so the settings file does not turn up in files().
    QTemporaryDir settings;
    // The order of the members matters: the session uses the clock and the studio uses the
    // session, and destruction runs in reverse.
    TestSupport::ManualClock clock{1000};
    Training::StudioSession session{clock};
    std::unique_ptr<TrainingStudio> studio;

    Recorded()
    {
        Training::Plan plan;
        plan.enabled = true;
        plan.baselineSeconds = plan.trainingSeconds = plan.recoverySeconds = 5;
        plan.instructions = QJsonObject{{"en", QJsonObject{{"training", "Exhale <slowly> & fully"}}}};
        session.setFormPlan(plan, false);
        session.begin(dir.path(), sessionId, 1'700'000'000'000);
        // One second into a baseline of 5 s, so the note is added while the session is still
        // running.
        clock.Advance(1000);
        session.addNote("HR < 60 & calm");
        session.end();
        // Writes session_7_training.json, the file that loadReview reads. Without it the review
        // tests would have no record.
        session.persist();
        studio = std::make_unique<TrainingStudio>(settings.filePath("s.ini"), session);
    }
    // Hidden files are listed too, so a temporary file with a leading dot would be noticed.
    // Sorting by name, the default, lets tests compare with a fixed list.
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }
};

}

class TstStudioExports : public QObject
{
    Q_OBJECT
private slots:
    // An answer left waiting by a failed test could otherwise reply to a dialog of the next one.
    void init() { TestSupport::cancelPendingModals(); }
    void cleanup() { TestSupport::cancelPendingModals(); }

    void reportOfTheReviewedSession()
    {
        Recorded r;
        r.session.loadReview(r.dir.path(), sessionId);
        QVERIFY(r.session.reviewing());
        QVERIFY(!r.session.reviewRecord().isEmpty());
        QList<int> asked;
        const QString path = r.dir.filePath("report.pdf");
        QVERIFY(StudioExports::saveReport(*r.studio, path, [&asked](int id) {
            asked << id;
            return true;
        }));
        // In review the callback must be asked about the loaded session. Only the first question
        // is checked, so more than one is allowed.
        QVERIFY(!asked.isEmpty() && asked.first() == sessionId);
        QVERIFY(bytes(path).startsWith("%PDF-"));
        const QString text = pdfText(path);
        // The baseline of 5 s appears as 00:00:05. The note and the instruction must come out
        // literally: an unescaped word in angle brackets would be read as a tag and vanish from
        // the text.
        for (const char* expected : {"Training studio", "Session: 7", "Excluded HR samples: 0", "Baseline (HH:MM:SS): 00:00:05",
                                     "HR < 60 & calm", "Exhale <slowly> & fully", "Observed recovery target hold"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        QCOMPARE(r.files(), (QStringList{"report.pdf", "session_7_training.json"}));
    }

    // Refused in review, or not writable: the old report stays, no temporary file.
    void refusedSaveLeavesNothing()
    {
        Recorded r;
        r.session.loadReview(r.dir.path(), sessionId);
        const QString path = r.dir.filePath("report.pdf");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old report");
        old.close();
        QVERIFY(!StudioExports::saveReport(*r.studio, path, [](int) { return false; }));
        QCOMPARE(bytes(path), QByteArray("old report"));
        QCOMPARE(r.files(), (QStringList{"report.pdf", "session_7_training.json"}));

        // Root may write in spite of the permission bits, so this part would prove nothing there.
        if (geteuid() != 0) {
            QTemporaryDir locked;
            // Mode 0500 lets the owner list and enter the folder but not create files in it, so
            // the save has to fail.
            QVERIFY(chmod(QFile::encodeName(locked.path()).constData(), 0500) == 0);
            QVERIFY(!StudioExports::saveReport(*r.studio, locked.filePath("r.pdf"), [](int) { return true; }));
            QVERIFY(QDir(locked.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
            chmod(QFile::encodeName(locked.path()).constData(), 0700);
        }
        // Missing parent folders are not created; the save reports failure and leaves the existing
        // files alone.
        QVERIFY(!StudioExports::saveReport(*r.studio, r.dir.filePath("no/such/r.pdf"), [](int) { return true; }));
        QCOMPARE(r.files(), (QStringList{"report.pdf", "session_7_training.json"}));
    }

    // Outside review the recording's own record is shown and nobody is asked.
    void liveRecordNeedsNoReviewRight()
    {
        Recorded r;
        QVERIFY(!r.session.reviewing());
        const QString path = r.dir.filePath("live.pdf");
        // The callback always says no, so the save can succeed only if that answer does not count
        // outside review.
        QVERIFY(StudioExports::saveReport(*r.studio, path, [](int) { return false; }));
        QVERIFY(pdfText(path).contains("HR < 60 & calm"));
    }

    void exportDialogAddsTheExtension_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        // The extension is compared without regard to case: report.PDF already has one and does
        // not become report.PDF.pdf.
        QTest::newRow("upper case kept") << "report.PDF" << "report.PDF";
        QTest::newRow("appended") << "report" << "report.pdf";
    }
    void exportDialogAddsTheExtension()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        Recorded r;
        r.session.loadReview(r.dir.path(), sessionId);
        const QString target = r.dir.filePath(chosen);
        QString proposed;
        // Registered ahead of exportReport, which does not return until its dialog is closed.
        whenModal<QFileDialog>([&](QFileDialog* dialog) {
            // Read before choose replaces the dialog's suggestion with the test's own path.
            proposed = dialog->selectedFiles().value(0);
            choose(dialog, target);
        });
        StudioExports::exportReport(*r.studio, [](int) { return true; });
        QCOMPARE(QFileInfo(proposed).fileName(), QStringLiteral("training_session_7.pdf"));
        QVERIFY(bytes(r.dir.filePath(written)).startsWith("%PDF-"));
    }

    void exportDialogWarnsWhenRefused()
    {
        Recorded r;
        r.session.loadReview(r.dir.path(), sessionId);
        whenModal<QFileDialog>([&](QFileDialog* dialog) {
            choose(dialog, r.dir.filePath("refused.pdf"));
        });
        QString warning;
        // Handles the second dialog of the same call: the refusal shows up as a warning after a
        // file has been chosen.
        whenModal<QMessageBox>([&](QMessageBox* box) {
            warning = box->text();
            box->accept();
        });
        StudioExports::exportReport(*r.studio, [](int) { return false; });
        QCOMPARE(warning, QStringLiteral("Training data could not be saved. The original recording is preserved."));
        QVERIFY(!QFile::exists(r.dir.filePath("refused.pdf")));
    }

    void emptyRecordInforms()
    {
        Recorded r;
        // No record was written for session 99. No file dialog is answered here, because the
        // information box takes its place.
        r.session.loadReview(r.dir.path(), 99);
        QString info;
        whenModal<QMessageBox>([&](QMessageBox* box) {
            info = box->text();
            box->accept();
        });
        StudioExports::exportReport(*r.studio, [](int) { return true; });
        QCOMPARE(info, QStringLiteral("No structured training data for this session."));
    }

    // A record that is there but refused is said as such, with the reason.
    void refusedRecordSaysWhy()
    {
        Recorded r;
        const QString path = r.dir.filePath(Training::recordFileName(sessionId));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        const QByteArray text = file.readAll();
        // Half of a JSON object lacks its closing brace, so the file exists but cannot be parsed.
        // That separates this case from a session without a record.
        file.resize(text.size() / 2);
        file.close();
        r.session.loadReview(r.dir.path(), sessionId);
        QString info;
        whenModal<QMessageBox>([&](QMessageBox* box) {
            info = box->text();
            box->accept();
        });
        StudioExports::exportReport(*r.studio, [](int) { return true; });
        QVERIFY2(info.startsWith(QStringLiteral("The training record %1 could not be read: not one JSON object")
                                     .arg(Training::recordFileName(sessionId))),
                 qPrintable(info));
    }

    // The beat button's dialog: the notice every time, a question only for
    // an appended extension over an existing file.
    void beatDialog()
    {
        Recorded r;
        r.session.loadReview(r.dir.path(), sessionId);
        QFile existing(r.dir.filePath("beats.csv"));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        QStringList boxes;
        QList<QString> calls;
        // Registers the answer to the next message box. The button is captured by value because
        // the inner handler runs after this lambda has returned.
        const auto answer = [&boxes](QMessageBox::StandardButton button) {
            whenModal<QMessageBox>([&boxes, button](QMessageBox* box) {
                boxes << box->text();
                box->done(button);
            });
        };
        whenModal<QFileDialog>([&](QFileDialog* dialog) {
            choose(dialog, r.dir.filePath("beats"));
            // The notice, then the question about beats.csv: answered No.
            whenModal<QMessageBox>([&](QMessageBox* box) {
                boxes << box->text();
                box->accept();
                // Registered only while the notice is being handled. Both boxes are of the same
                // type, so this nesting fixes which answer goes to which.
                answer(QMessageBox::No);
            });
        });
        StudioExports::exportBeatData(*r.studio, [&calls](int, const QString& path) {
            calls << path;
            return true;
        });
        QCOMPARE(boxes.size(), 2);
        QVERIFY(boxes.at(0).startsWith("Intervals are derived from recorded sample positions"));
        QCOMPARE(boxes.at(1), QStringLiteral("The file already exists. Replace it?"));
        // Answering No stops the export before the writing callback is reached.
        QVERIFY(calls.isEmpty());

        boxes.clear();
        whenModal<QFileDialog>([&](QFileDialog* dialog) {
            // The extension is already there, so nothing is appended and no question about
            // replacing comes. The second box is the failure message, caused by the callback
            // returning false.
            choose(dialog, r.dir.filePath("other.CSV"));
            whenModal<QMessageBox>([&](QMessageBox* box) {
                boxes << box->text();
                box->accept();
                answer(QMessageBox::Ok);
            });
        });
        StudioExports::exportBeatData(*r.studio, [&calls](int id, const QString& path) {
            calls << QString::number(id) + ':' + QFileInfo(path).fileName();
            return false;
        });
        QCOMPARE(calls, QList<QString>{"7:other.CSV"});
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(boxes.at(1), QStringLiteral("The beat export could not be saved. Check that this session has recorded HR data and the destination is writable."));
    }
};

QTEST_MAIN(TstStudioExports)
#include "tst_studioexports.moc"
