/*
 * Keeps a top-level dialog on a usable part of some screen and saves where it stood in an INI
 * file. Showing it reads the saved screen, size and offset and clamps them to that screen's
 * available area. Moves and resizes go through remember(), which picks the most overlapped screen
 * and hands the rectangle to store(). Screen changes take another path: scheduleFit() queues
 * runFit(), and a generation counter drops outdated runs. Both paths depend on m_tracking, which
 * has to be off before any setGeometry() made here.
 */
#include "training/studio/PatientDisplay.h"

#include "training/studio/PatientScreens.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QWindow>

namespace {

const QString screenKey = QStringLiteral("PatientDisplay/screen");
const QString sizeKey = QStringLiteral("PatientDisplay/size");
const QString offsetKey = QStringLiteral("PatientDisplay/offset");

// QRect's right edge is left + width - 1, so a zero-width rectangle already counts as inverted
// while a one-pixel one does not.
bool inverted(const QRect& r)
{
    return r.left() > r.right() || r.top() > r.bottom();
}

}

PatientDisplay::PatientDisplay(const QString& settingsPath, QWidget* parent, PatientScreens* screens)
    : QDialog(parent, Qt::Window)
    , m_settingsPath(settingsPath)
    , m_screens(screens ? screens : &PatientScreens::system())
{
    connect(m_screens, &PatientScreens::availableGeometryChanged, this, &PatientDisplay::scheduleFit);
    connect(m_screens, &PatientScreens::screenRemoved, this, &PatientDisplay::scheduleFit);
}

PatientDisplay::~PatientDisplay() = default;

QRect PatientDisplay::fitIntoArea(const QRect& request, const QRect& available, const QMargins& frame)
{
    QRect area = available.marginsRemoved(frame);
    if (inverted(area))
        area = available;
    if (inverted(area))
        return request;
    const int width = std::max(1, std::min(request.width(), area.width()));
    const int height = std::max(1, std::min(request.height(), area.height()));
    // The size is clamped first, so the upper bound never falls left of the area. With an area
    // from 0 to 1919 and a width of 640, a requested x of 1500 becomes 1919 - 640 + 1 = 1280.
    const int x = std::max(area.left(), std::min(request.x(), area.right() - width + 1));
    const int y = std::max(area.top(), std::min(request.y(), area.bottom() - height + 1));
    return QRect(x, y, width, height);
}

QMargins PatientDisplay::frame() const
{
    // There is no native window before the dialog is first created; the margins are then zero and
    // the fit ignores the title bar.
    const QWindow* window = windowHandle();
    return window ? window->frameMargins() : QMargins();
}

QRect PatientDisplay::fit(const QRect& request, const QRect& available) const
{
    return fitIntoArea(request, available, frame());
}

void PatientDisplay::armTracking()
{
    QTimer::singleShot(300, this, [this] { m_tracking = true; });
}

void PatientDisplay::chooseScreen(const QString& key)
{
    PatientScreens::Screen screen;
    if (key.isEmpty() || !m_screens->find(key, &screen))
        return;
    m_tracking = false;
    QSettings(m_settingsPath, QSettings::IniFormat).setValue(screenKey, key);
    QRect area = screen.available.marginsRemoved(frame());
    if (inverted(area))
        area = screen.available;
    // The current size is kept and shrinks only where the chosen screen is too small for it.
    const QRect placed = fit(QRect(area.topLeft() + QPoint(30, 30), geometry().size()), screen.available);
    setGeometry(placed);
    // Tracking is off here, so the move event will not save the new place; it has to be stored
    // explicitly.
    store(key, placed);
    armTracking();
}

void PatientDisplay::store(const QString& key, const QRect& rect)
{
    PatientScreens::Screen screen;
    if (!m_screens->find(key, &screen))
        return;
    QSettings settings(m_settingsPath, QSettings::IniFormat);
    settings.setValue(screenKey, key);
    settings.setValue(sizeKey, rect.size());
    // The offset is relative to the screen, so it still holds if the screen moves on the desktop.
    // A window at (1950, 30) on a screen starting at (1920, 0) is saved as (30, 30).
    settings.setValue(offsetKey, rect.topLeft() - screen.available.topLeft());
    settings.sync();
}

QString PatientDisplay::largestOverlap(const QRect& geometry) const
{
    QString best;
    qint64 bestArea = 0;
    const QList<PatientScreens::Screen> screens = m_screens->screens();
    for (const PatientScreens::Screen& screen : screens) {
        const QRect overlap = geometry.intersected(screen.available);
        // Widening before the multiplication keeps the area from overflowing int.
        const qint64 area = overlap.isEmpty() ? 0 : qint64(overlap.width()) * overlap.height();
        // The strict comparison gives ties to the earlier screen and leaves the key empty when
        // nothing overlaps.
        if (area > bestArea) {
            bestArea = area;
            best = screen.key;
        }
    }
    return best;
}

void PatientDisplay::remember()
{
    // Minimized, maximized and full-screen geometry is not saved, so the last normal size and
    // place remain for the next show.
    if (!m_tracking || !isVisible() || (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const QRect rect = geometry();
    const QString key = largestOverlap(rect);
    if (!key.isEmpty())
        store(key, rect);
}

void PatientDisplay::scheduleFit()
{
    if (!isVisible())
        return;
    m_tracking = false;
    // Three signals in a row give tags 1, 2 and 3; only the run holding 3 passes the check in
    // runFit(), so a burst leads to one fit.
    const int tag = ++m_fitGeneration;
    QTimer::singleShot(0, this, [this, tag] { runFit(tag); });
}

void PatientDisplay::runFit(int tag)
{
    if (tag != m_fitGeneration || !isVisible())
        return;
    QString key = largestOverlap(geometry());
    // A window left outside all screens, for instance after its own was unplugged, goes to the
    // primary one.
    if (key.isEmpty())
        key = m_screens->primaryKey();
    PatientScreens::Screen screen;
    if (!key.isEmpty() && m_screens->find(key, &screen)) {
        // Setting a geometry would conflict with these states, so the window is moved to the
        // screen instead of resized.
        if (windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized))
            m_screens->moveWindow(windowHandle(), key);
        else
            setGeometry(fit(geometry(), screen.available));
    }
    // If a newer fit was scheduled meanwhile, tracking stays off until that fit's own timer fires.
    QTimer::singleShot(300, this, [this, tag] {
        if (m_fitGeneration == tag)
            m_tracking = true;
    });
}

void PatientDisplay::showEvent(QShowEvent* event)
{
    m_tracking = false;
    QDialog::showEvent(event);
    QSettings settings(m_settingsPath, QSettings::IniFormat);
    PatientScreens::Screen screen;
    bool found = m_screens->find(settings.value(screenKey).toString(), &screen);
    if (!found)
        found = m_screens->find(m_screens->primaryKey(), &screen);
    if (found) {
        QSize size = settings.value(sizeKey, QSize(640, 400)).toSize();
        // A damaged size would make an invisible 1 x 1 window.
        if (size.width() < 1 || size.height() < 1)
            size = QSize(640, 400);
        const QPoint offset = settings.value(offsetKey, QPoint(30, 30)).toPoint();
        // With tracking off, falling back to the primary screen does not overwrite the saved
        // screen key.
        setGeometry(fit(QRect(screen.available.topLeft() + offset, size), screen.available));
    }
    armTracking();
}

void PatientDisplay::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    remember();
}

void PatientDisplay::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    remember();
}

void PatientDisplay::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // The button is made outside this class and found by object name. Updating it here also covers
    // state changes that did not come from a click, such as Escape.
    if (auto* toggle = findChild<QPushButton*>(QStringLiteral("patientFullScreenToggle")))
        toggle->setText(isFullScreen() ? QCoreApplication::translate("TrainingStudio", "Exit full screen") : QCoreApplication::translate("TrainingStudio", "Full screen"));
}

void PatientDisplay::keyPressEvent(QKeyEvent* event)
{
    // QDialog closes on Escape, so the key is taken here while full screen: the first press leaves
    // full screen, a second one closes the window.
    if (event->key() == Qt::Key_Escape && isFullScreen()) {
        showNormal();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
