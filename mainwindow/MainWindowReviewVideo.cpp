/*
 * Passes the window's video preview reset and update to m_reviewSession.
 */
#include "mainwindow/MainWindow.h"

#include "mainwindow/review/ReviewSession.h"

void MainWindow::ResetReviewVideoPreview()
{
    m_reviewSession->resetVideo();
}

void MainWindow::UpdateReviewVideoPreview()
{
    m_reviewSession->updateVideo();
}
