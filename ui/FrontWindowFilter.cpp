/*
 * An application-wide event filter that waits for dialog windows to be shown, brings them to the
 * front and lets the event continue.
 */
#include "ui/FrontWindowFilter.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

bool FrontWindowFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && (qobject_cast<QDialog*>(widget) || qobject_cast<QMessageBox*>(widget))) {
            // Runs from the event loop, after the current show has finished; with widget as
            // context, the call is dropped if widget is destroyed first.
            QTimer::singleShot(0, widget, [widget] {
                widget->raise();
                widget->activateWindow();
                QApplication::setActiveWindow(widget);
            });
        }
    }
    return QObject::eventFilter(watched, event);
}

void InstallFrontWindowSupport(QApplication& app)
{
    app.installEventFilter(new FrontWindowFilter(&app));
}
