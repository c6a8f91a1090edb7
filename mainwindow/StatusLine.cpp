/*
 * Turns the sensor and review state into one status bar message, written only when that state
 * differs from the last.
 */
#include "mainwindow/StatusLine.h"

#include <QCoreApplication>
#include <QStatusBar>

void StatusLine::update(QStatusBar* bar, bool connected, bool reviewing)
{
    // The first call writes whatever the state is, since nothing is valid yet.
    if (!m_valid || m_connected != connected || m_reviewing != reviewing) {
        m_valid = true;
        m_connected = connected;
        m_reviewing = reviewing;
        // A review outranks the sensor's state.
        if (reviewing)
            bar->showMessage(QCoreApplication::translate("MainWindow", "Reviewing recorded session."));
        else if (connected)
            bar->showMessage(QCoreApplication::translate("MainWindow", "Ready."));
        else
            bar->showMessage(QCoreApplication::translate("MainWindow", "Please, connect sensor to the PC."));
    }
}
