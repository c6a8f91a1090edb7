#pragma once

#include "export/SessionSnapshot.h"

#include <QList>
#include <QPen>
#include <QString>

#include <functional>

class DetectorLog;
class QPainter;
class QRectF;
class QStatusBar;
class QWidget;

// The main window's CSV and PNG exports of the recorded or reviewed session.
// The CSV files are written on a thread of their own while the GUI thread
// waits, drawing but taking no user input; the picture is drawn on the GUI
// thread, which processes events at its progress steps. The CSV export gives
// up, leaving the old files, once the window's session changes or the
// signed-in user loses the right to it.
class SessionExport
{
public:
    // What the exports need of the window; all are called on the GUI thread.
    struct Window
    {
        QWidget* parent = nullptr;        // of the export dialog and the messages
        QStatusBar* statusBar = nullptr;  // progress and result texts
        // The window's guard of long modal operations; both or neither.
        std::function<bool()> busy;
        std::function<void(bool)> setBusy;
        std::function<int()> currentSessionId;
        std::function<bool()> newerDevice; // the newer-device blocks flag
        // Copies the session (live or under review) into the snapshot while
        // holding the session HRV, display and camera mutexes, in that order.
        std::function<void(SessionSnapshot&)> takeSnapshot;
        std::function<QList<QPen>()> blockPens;                      // may be empty
        std::function<void(QPainter&, const QRectF&)> drawBackground; // the session-time grid; may be empty
    };

    SessionExport(DetectorLog& database, Window window);

    // The base name and start time the exports use from now on. builtName is
    // the window's session export base name for sessionId; when it is empty
    // the session's own id and start time name the files instead.
    void SetNameForExport(int sessionId, const QString& builtName);
    QString exportBaseName() const { return m_baseName; }
    int exportStartSeconds() const { return m_startSeconds; }

    // automatic: the default columns into the export folder, overwriting
    // without a question (Stop of a recording); otherwise the export dialog.
    void ExportData(bool automatic);
    // The "Export to PNG" action.
    void ExportPicture();

    // The working folder's "export" folder.
    static QString exportFolder();

private:
    DetectorLog& m_database;
    Window m_window;
    QString m_baseName;
    int m_startSeconds = 0;
};
