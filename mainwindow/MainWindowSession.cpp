#include "mainwindow/MainWindow.h"

#include "common/WorkingDir.h"
#include "ui_MainWindow.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>

void MainWindow::on_actionStart_New_Session_triggered()
{
}

void MainWindow::on_actionReview_Session_triggered()
{
}

void MainWindow::on_actionUpdate_Customers_triggered()
{
}

void MainWindow::on_actionUpdate_Questions_List_triggered()
{
}

void MainWindow::on_actionStop_triggered()
{
}

void MainWindow::on_actionExport_triggered()
{
}

void MainWindow::on_actionCamera_triggered(bool checked)
{
    if (m_review)
        return;
    m_cameraMonitor = checked;
    ui->cameraSignals->setVisible(checked);
}

void MainWindow::on_actionExit_triggered()
{
    close();
}

void MainWindow::on_actionOpen_CSV_Folder_triggered()
{
    const QString folder = GetWorkingDirPath() + QStringLiteral("export");
    QDir().mkpath(folder);
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
}
