/*
 * Shows the session video in a floating tool window that is built on first need. follow is the
 * main path: from the stored path, open flag and offset it decides whether the panel is hidden or
 * shown, then hands the cursor time, shifted to video time, to the video widget. Closing the
 * window clears the open flag, so later follow calls keep it hidden until the flag is set again.
 */
#include "mainwindow/review/ReviewVideoDock.h"

#include "mainwindow/live/SessionState.h"
#include "mainwindow/review/ReviewVideoPanel.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QSignalBlocker>
#include <QTime>
#include <QVBoxLayout>

ReviewVideoDock::ReviewVideoDock(QMainWindow* window, QAction* cameraAction, const SessionState& state)
    : QObject(window), m_window(window), m_cameraAction(cameraAction), m_state(state)
{
}

// m_panel marks the panel as built and is set before anything else, so the reset at the end, which
// calls ensure again, returns at once instead of recursing.
void ReviewVideoDock::ensure()
{
    if (m_panel)
        return;
    m_panel = new QWidget(m_window, Qt::Tool);
    m_panel->setObjectName(QStringLiteral("reviewVideoPanel"));
    // Closing the panel window turns the video request off (event filter).
    m_panel->installEventFilter(this);
    m_panel->setWindowTitle(QCoreApplication::translate("MainWindow", "Review Video"));
    m_panel->setMinimumSize(280, 250);
    m_panel->resize(360, 270);
    m_panel->setAttribute(Qt::WA_StyledBackground, true);
    m_panel->setStyleSheet(QStringLiteral(
        "QWidget { background-color: rgba(18, 22, 28, 230); border: 1px solid rgb(95, 105, 120); border-radius: 8px;}"));

    auto* layout = new QVBoxLayout(m_panel);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->setSpacing(6);

    auto* title = new QLabel(QCoreApplication::translate("MainWindow", "Review Video"), m_panel);
    title->setObjectName(QStringLiteral("reviewVideoTitle"));
    QFont font = title->font();
    font.setWeight(QFont::Bold);
    // A font sized in pixels reports -1 points; it keeps its size and only turns bold.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() + 1);
    title->setFont(font);
    title->setStyleSheet(QStringLiteral("QLabel { color: rgb(235, 238, 242); border: none; background: transparent; }"));
    layout->addWidget(title);

    m_previewLabel = new QLabel(m_panel);
    m_previewLabel->setObjectName(QStringLiteral("reviewPreviewLabel"));
    m_previewLabel->setAlignment(Qt::AlignCenter);
    m_previewLabel->setMinimumSize(260, 170);
    m_previewLabel->setStyleSheet(QStringLiteral(
        "QLabel { background-color: rgb(18, 22, 28); color: rgb(220, 225, 230); border: 1px solid rgb(95, 105, 120); "
        "border-radius: 6px; padding: 8px;}"));
    layout->addWidget(m_previewLabel);

    m_video = new ReviewVideo(m_panel);
    // Asks the session state at every call, so a right that is withdrawn later counts too; m_state
    // is a reference and must outlive the panel.
    m_video->canShow = [this] { return m_state.mayUseReviewed(); };
    layout->addWidget(m_video, 1);

    m_cursorLabel = new QLabel(QCoreApplication::translate("MainWindow", "Cursor time: 00:00:00.000"), m_panel);
    m_cursorLabel->setObjectName(QStringLiteral("reviewCursorLabel"));
    m_cursorLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_cursorLabel->setStyleSheet(
        QStringLiteral("QLabel { color: rgb(220, 225, 230); border: none; background: transparent; }"));
    layout->addWidget(m_cursorLabel);

    // Placed once, relative to the main window at creation; later shows leave it where the user
    // moved it.
    m_panel->move(m_window->frameGeometry().topLeft() + QPoint(80, 120));
    m_panel->hide();
    reset();
}

void ReviewVideoDock::reset()
{
    ensure();
    if (m_video)
        m_video->reset();
    if (m_previewLabel) {
        m_previewLabel->setPixmap(QPixmap());
        m_previewLabel->setText(QCoreApplication::translate("MainWindow", "No review video available."));
    }
    if (m_cursorLabel)
        m_cursorLabel->setText(QCoreApplication::translate("MainWindow", "Cursor time: 00:00:00.000"));
}

// Unlike stop and reset, pause and hide do not build the panel; before its first use they do
// nothing.
void ReviewVideoDock::pause()
{
    if (m_video)
        m_video->pause();
}

void ReviewVideoDock::hide()
{
    if (m_panel)
        m_panel->hide();
}

void ReviewVideoDock::stop()
{
    ensure();
    m_video->reset();
    m_panel->hide();
}

void ReviewVideoDock::follow(qint64 t, bool playing, double rate, int direction)
{
    ensure();
    // The file is looked up on every call, so a video deleted during the review resets the widget
    // and hides the panel. The open flag stays set.
    if (m_path.isEmpty() || !QFileInfo::exists(m_path)) {
        m_video->reset();
        m_panel->hide();
        return;
    }
    // A panel the user has not opened only pauses the video, without the reset used for a missing
    // file.
    if (!m_open) {
        m_video->pause();
        m_panel->hide();
        return;
    }
    m_panel->show();
    // Video time is cursor time less the start offset: with an offset of 3000 ms, a cursor at 1000
    // ms gives -2000 and the notice appears; from 3000 ms on it is hidden.
    const qint64 v = t - m_offset;
    m_previewLabel->setVisible(v < 0);
    if (v < 0)
        m_previewLabel->setText(QCoreApplication::translate("MainWindow", "The video has not started yet at this cursor time."));
    m_video->follow(m_path, v, playing, rate, direction);
    // QTime takes only 0 to 86399999 ms, so the time wraps at a day; adding a day before the
    // second remainder keeps negatives in range: -1 shows as 23:59:59.999.
    const QTime clock = QTime::fromMSecsSinceStartOfDay(static_cast<int>(((t % 86400000) + 86400000) % 86400000));
    m_cursorLabel->setText(QCoreApplication::translate("MainWindow", "Cursor time: %1")
                               .arg(clock.toString(QStringLiteral("HH:mm:ss.zzz"))));
}

// Only a close of the window arrives here as a Close event; hide() sends none, so hiding from code
// leaves the open flag as it was. The event is passed on, so the window still closes, which hides
// it and keeps the widgets for reuse.
bool ReviewVideoDock::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_panel && event->type() == QEvent::Close) {
        m_open = false;
        // The open flag is already cleared above, so the action is unchecked without its signals
        // running the toggle handling again.
        const QSignalBlocker blocker(m_cameraAction);
        m_cameraAction->setChecked(false);
        if (m_video)
            m_video->pause();
    }
    return QObject::eventFilter(watched, event);
}
