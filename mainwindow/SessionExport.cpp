/*
 * Writes a session out as CSV files or as one PNG picture, reaching the window through the
 * callbacks in Window. SetNameForExport() has to run first, since both exports build their file
 * names from the base name it stores. ExportData() settles folder and columns, takes a snapshot
 * and has a worker thread write it, coming back to the window's thread for progress and
 * permission. Because dialogs and pumped events can change the session or the user's rights, it
 * asks again after them. ExportPicture() draws and saves on the calling thread.
 */
#include "mainwindow/SessionExport.h"

#include "clinic/store/Store.h"
#include "common/FileNames.h"
#include "common/OffGuiThread.h"
#include "common/WorkingDir.h"
#include "export/CsvColumns.h"
#include "export/CsvSessionExport.h"
#include "export/SessionPicture.h"
#include "mainwindow/Export.h"
#include "recording/DetectorLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QStatusBar>

#include <ctime>
#include <utility>

namespace {

// Either kind of slash counts as an end, since the folder may be in native form. An empty folder
// stays empty; a slash added to it would point at the root.
QString withSeparator(QString folder)
{
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    return folder;
}

bool FileExists(const std::wstring& path)
{
    return QFileInfo::exists(QString::fromStdWString(path));
}

// Restores the guard on every way out.
class OperationGuard
{
public:
    // Stores the earlier busy state so that the destructor can put it back instead of plainly
    // clearing it: a guard made while the window was already busy leaves it busy. It keeps a
    // reference, so the Window must outlive the guard.
    explicit OperationGuard(const SessionExport::Window& window)
        : m_window(window), m_previous(window.busy && window.busy())
    {
        if (m_window.setBusy)
            m_window.setBusy(true);
    }
    ~OperationGuard()
    {
        if (m_window.setBusy)
            m_window.setBusy(m_previous);
    }
    // A copy would restore the state a second time, at the end of its own life, while the first
    // guard still holds the window busy.
    OperationGuard(const OperationGuard&) = delete;
    OperationGuard& operator=(const OperationGuard&) = delete;

private:
    const SessionExport::Window& m_window;
    bool m_previous;
};

// The CSV files of a session are for those who may open it, and for the
// operator who recorded it: the automatic export at Stop runs before the
// post-session task has created the clinical session row that the first
// check reads, and also when the recording was stopped because its operator
// lost access to the patient meanwhile.
bool MayExportSession(int legacySessionId, bool automatic)
{
    return Clinic::canSession(legacySessionId, true) || Clinic::canRecordSession(legacySessionId)
        || (automatic && Clinic::recordedSession(legacySessionId));
}

// The export on a thread of its own, so that the window keeps drawing while
// the rows are formed and the files synced. keepGoing is answered on the
// window's thread, where the rights are read; progress is shown there too.
// User input waits meanwhile, as during the beat drain: the window's session
// must not change under the export.
CsvSessionExport::Result RunBesideTheWindow(CsvSessionExport::Request request, const SessionSnapshot& snapshot,
                                            const std::function<void(int)>& progress,
                                            const std::function<bool()>& keepGoing)
{
    // The window's thread runs these while runOffGuiThread pumps its events.
    const auto onWindowThread = [](const std::function<void()>& call) {
        // The worker stands still until the window's thread has run the call, which keeps
        // everything the lambdas capture by reference alive. Called from the window's own thread
        // it would deadlock, so it belongs inside the worker's callbacks.
        QMetaObject::invokeMethod(qApp, call, Qt::BlockingQueuedConnection);
    };
    return runOffGuiThread([&] {
        return CsvSessionExport::run(
            std::move(request), snapshot, [&](int percent) { onWindowThread([&] { progress(percent); }); },
            [&] {
                // Starts as false so that a call that is not carried out ends the export. The
                // blocking call also makes the answer written on the other thread readable here.
                bool going = false;
                onWindowThread([&] { going = keepGoing(); });
                return going;
            });
    });
}

// An export the user asked for and may not have must not just do nothing.
void SayExportRefused(QWidget* parent)
{
    QMessageBox::warning(parent, QCoreApplication::translate("MainWindow", "Error"),
                         QCoreApplication::translate("MainWindow", "The signed-in user may not export this session."));
}

}

SessionExport::SessionExport(DetectorLog& database, Window window)
    : m_database(database)
    , m_window(std::move(window))
{
}

// The folder name is appended without a separator, so the path relies on GetWorkingDirPath()
// ending in one.
QString SessionExport::exportFolder()
{
    return GetWorkingDirPath() + QStringLiteral("export");
}

void SessionExport::SetNameForExport(int sessionId, const QString& builtName)
{
    int customerId = 0;
    int startTime = 0;
    const bool found = m_database.GetSession(sessionId, customerId, startTime);
    // Both parts are needed: a built name without a session row would leave no start time to go
    // with it.
    if (!builtName.isEmpty() && found) {
        m_baseName = builtName;
        m_startSeconds = startTime;
        return;
    }
    // Keeping the previous session's name would let the automatic export,
    // which overwrites without asking, replace that session's files.
    QString name = QStringLiteral("session_%1").arg(sessionId);
    if (found) {
        const time_t when = startTime;
        struct tm local {};
        char buffer[80] = {0};
        // Session 12 started on 5 March 2024 at 14:07:09 local time becomes
        // "session_12-05_03_2024-14_07_09". If the conversion fails the name stays "session_12",
        // which still differs from that of other ids.
        if (localtime_r(&when, &local) && std::strftime(buffer, sizeof buffer, "-%d_%m_%Y-%H_%M_%S", &local))
            name += QString::fromLatin1(buffer);
    }
    m_baseName = name;
    m_startSeconds = found ? startTime : 0;
}

void SessionExport::ExportData(bool automatic)
{
    // Events keep running during an export and could lead back here; a second call then ends
    // without a message.
    if (m_window.busy && m_window.busy())
        return;
    OperationGuard guard(m_window);

    const int id = m_window.currentSessionId();
    // The id is fixed at the start. If the window moves on to another session the answer is no,
    // even when the user may export the new one, because m_baseName and the chosen columns were
    // meant for the first.
    const auto stillAllowed = [this, id, automatic] {
        return m_window.currentSessionId() == id && MayExportSession(id, automatic);
    };
    // The automatic export is nothing the user asked for at that moment, so
    // a refusal or failure must be said, not only left in the status bar.
    const auto notWritten = [this, automatic, id] {
        if (!automatic)
            return;
        const QString reason = m_window.currentSessionId() != id
            ? QCoreApplication::translate("MainWindow", "The CSV files of the session were not written: "
                                                        "the session was closed during the export.")
            : QCoreApplication::translate("MainWindow", "The CSV files of the session were not written: "
                                                        "the signed-in user may not export it.");
        QMessageBox::warning(m_window.parent, QCoreApplication::translate("MainWindow", "Error"), reason);
    };
    if (!MayExportSession(id, automatic)) {
        if (automatic)
            notWritten();
        else
            SayExportRefused(m_window.parent);
        return;
    }

    const QString exportDir = exportFolder();
    QDir().mkpath(exportDir);
    QString folder = withSeparator(QDir::toNativeSeparators(exportDir));
    const bool newerDevice = m_window.newerDevice && m_window.newerDevice();

    CsvColumns::ColumnMap columns;
    // The automatic export shows no dialog: it takes the default columns and stays in the export
    // folder.
    if (automatic) {
        columns = CsvColumns::defaultColumnMap(newerDevice);
    } else {
        std::wstring chosen = folder.toStdWString();
        {
            Export dialog(chosen, columns, newerDevice, m_window.parent);
            dialog.exec();
        }
        // The dialog answers through chosen, and exec()'s result is not used: an empty folder
        // means that nothing is to be exported.
        if (chosen.empty())
            return;
        folder = withSeparator(QString::fromStdWString(chosen));
    }
    if (!stillAllowed()) {
        notWritten();
        return;
    }

    const QList<QString> paths = CsvSessionExport::destinations(folder, m_baseName);
    bool exists = false;
    // One existing file is enough to ask about the whole set, so the search stops at the first.
    for (const QString& path : paths) {
        if (FileExists(path.toStdWString())) {
            exists = true;
            break;
        }
    }
    if (exists) {
        QMessageBox box(QMessageBox::Warning, QString(),
                        QCoreApplication::translate("MainWindow", "Export data files already exist. Files will be rewrited after coninue."),
                        QMessageBox::Ok | QMessageBox::Cancel);
        box.setWindowIcon(QIcon(QStringLiteral(":/main/res/Orvane.png")));
        // The order of the && matters: for an automatic export exec() is not reached, so no box
        // opens and the files are replaced without a question.
        if (!automatic && box.exec() == QMessageBox::Cancel)
            return;
        // The box runs an event loop of its own, so the session or the rights may have changed
        // while it was open.
        if (!stillAllowed()) {
            notWritten();
            return;
        }
    }

    // Taken after the questions, so it holds the session as it is when writing begins. The worker
    // reads this object and not the window's data.
    SessionSnapshot snapshot;
    m_window.takeSnapshot(snapshot);

    const auto showStatus = [this](const QString& text) {
        if (m_window.statusBar)
            m_window.statusBar->showMessage(text);
    };
    showStatus(QCoreApplication::translate("MainWindow", "Exporting data ... ") + QStringLiteral("0%"));
    // Lets the status bar paint 0% before the work starts. Other events run here as well, which is
    // why the permission is asked once more.
    QCoreApplication::processEvents();
    if (!stillAllowed()) {
        notWritten();
        return;
    }

    CsvSessionExport::Request request;
    request.root = GetWorkingDirPath();
    request.folder = folder;
    request.baseName = m_baseName;
    request.startSeconds = m_startSeconds;
    request.columns = std::move(columns);
    request.newerDevice = newerDevice;
    // Runs on the window's thread, so it may touch the status bar. It is captured by reference and
    // stays alive because the call below returns only when the worker is done.
    const auto progress = [&](int percent) {
        showStatus(QCoreApplication::translate("MainWindow", "Exporting data ... ") + QString::number(percent) + QStringLiteral("%"));
    };
    switch (RunBesideTheWindow(std::move(request), snapshot, progress, stillAllowed)) {
    case CsvSessionExport::Result::Finished:
        showStatus(QCoreApplication::translate("MainWindow", "Export process is finished."));
        break;
    case CsvSessionExport::Result::NotSaved:
        showStatus(QCoreApplication::translate("MainWindow", "Could not save the CSV file."));
        if (automatic)
            QMessageBox::warning(m_window.parent, QCoreApplication::translate("MainWindow", "Error"),
                                 QCoreApplication::translate("MainWindow", "Could not save the CSV file."));
        break;
    // The worker stopped because stillAllowed() said no; notWritten() then finds out whether the
    // session changed or the right was lost.
    case CsvSessionExport::Result::GaveUp:
        notWritten();
        break;
    }
}

void SessionExport::ExportPicture()
{
    const int id = m_window.currentSessionId();
    // Narrower than MayExportSession(): having recorded the session, or being allowed to record
    // it, does not open the picture export.
    if (!Clinic::canSession(id, true)) {
        SayExportRefused(m_window.parent);
        return;
    }

    const QString exportDir = exportFolder();
    QDir().mkpath(exportDir);
    std::wstring chosen = withSeparator(QDir::toNativeSeparators(exportDir)).toStdWString();
    const bool newerDevice = m_window.newerDevice && m_window.newerDevice();
    CsvColumns::ColumnMap columns;
    {
        Export dialog(chosen, columns, newerDevice, m_window.parent);
        dialog.exec();
    }
    if (chosen.empty())
        return;
    const QString fileName = m_baseName + QStringLiteral(" all.png");
    const QString path = withSeparator(QString::fromStdWString(chosen)) + fileName;
    const auto fail = [&](const QString& text) {
        if (m_window.statusBar)
            m_window.statusBar->showMessage(text);
        QMessageBox::warning(m_window.parent, QCoreApplication::translate("MainWindow", "Error"), text);
    };
    // Tested before anything is drawn, so a name that cannot be stored fails at once. The test
    // covers the file name alone, not the whole path.
    if (!FileNames::fits(fileName)) {
        fail(QCoreApplication::translate("MainWindow", "The export file name is too long for the file system."));
        return;
    }

    if (FileExists(path.toStdWString())) {
        QMessageBox box(QMessageBox::Warning, QString(),
                        QCoreApplication::translate("MainWindow", "Export image file already exists. File will be rewrited after coninue."),
                        QMessageBox::Ok | QMessageBox::Cancel, m_window.parent);
        box.setWindowIcon(QIcon(QStringLiteral(":/main/res/Orvane.png")));
        if (box.exec() == QMessageBox::Cancel)
            return;
    }

    SessionPicture::GraphMap graphs;
    std::vector<HRVGraphPacket> beats;
    int width = 0;
    {
        // The inner block frees the snapshot before the picture needs its memory. graphMap() has
        // to come before the move, which empties the snapshot's beats.
        SessionSnapshot snapshot;
        m_window.takeSnapshot(snapshot);
        graphs = SessionPicture::graphMap(columns, newerDevice, snapshot);
        beats = std::move(snapshot.beats);
        // Clamped so that a count beyond int stays huge and does not wrap: 5000000000 samples
        // become 2147483647, where a plain cast would give 705032704.
        width = int(std::min<size_t>(snapshot.sampleCount(), size_t(INT_MAX)));
    }

    const auto showStatus = [this](const QString& text) {
        if (m_window.statusBar)
            m_window.statusBar->showMessage(text);
    };
    showStatus(QCoreApplication::translate("MainWindow", "Exporting data ... ") + QStringLiteral("0%"));

    SessionPicture::Drawing drawing;
    if (m_window.blockPens)
        drawing.pens = m_window.blockPens();
    drawing.background = m_window.drawBackground;
    // The drawing occupies the window's thread, so the new percentage is painted only because
    // events are processed here.
    drawing.progress = [&](int percent) {
        showStatus(QCoreApplication::translate("MainWindow", "Exporting data ... ") + QString::number(percent) + QStringLiteral("%"));
        QCoreApplication::processEvents();
    };

    QImage picture;
    // Every result but Drawn returns before save(), so a picture already at this path is left as
    // it was when the drawing fails.
    switch (SessionPicture::draw(graphs, beats, width, drawing, picture)) {
    case SessionPicture::Result::Drawn:
        break;
    case SessionPicture::Result::NoSamples:
        fail(QCoreApplication::translate("MainWindow", "The session has no samples to draw."));
        return;
    // This limit is on a single side, while TooLarge is about width times height: 50000 x 4000
    // counts as 200 million pixels there.
    case SessionPicture::Result::TooLong: {
        const QSize size = SessionPicture::pictureSize(graphs, width);
        fail(QCoreApplication::translate("MainWindow", "The picture would be %1 x %2 pixels, more than the %3 pixels a PNG image can have "
                "in width or height. The session is too long for an image export.")
                 .arg(size.width())
                 .arg(size.height())
                 .arg(SessionPicture::MaxSide));
        return;
    }
    case SessionPicture::Result::TooLarge: {
        const QSize size = SessionPicture::pictureSize(graphs, width);
        fail(QCoreApplication::translate("MainWindow", "The picture would be %1 x %2 pixels, more than the %3 million pixels an image export can hold. "
                "Choose fewer graphs.")
                 .arg(size.width())
                 .arg(size.height())
                 .arg(SessionPicture::MaxPixels / 1000000));
        return;
    }
    case SessionPicture::Result::NoMemory:
        fail(QCoreApplication::translate("MainWindow", "Not enough memory for a picture of %1 x %2 pixels.")
                 .arg(SessionPicture::pictureSize(graphs, width).width())
                 .arg(SessionPicture::pictureSize(graphs, width).height()));
        return;
    }
    // The failure messages above still needed the graphs for pictureSize(). From here on the
    // picture is enough, so their memory is released before the PNG is written.
    graphs.clear();

    QString error;
    if (!SessionPicture::save(picture, path, &error)) {
        fail(QCoreApplication::translate("MainWindow", "Could not save the PNG file: %1").arg(error));
        return;
    }
    showStatus(QCoreApplication::translate("MainWindow", "Export process is finished."));
}
