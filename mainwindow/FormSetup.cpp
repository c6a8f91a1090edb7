/*
 * Gives the main window's actions their icons and its controls their sizes and slider look. Both
 * functions only set properties on widgets reached through the form, so setupUi() must have run
 * first; they share no state and may be called in either order.
 */
#include "mainwindow/FormSetup.h"

#include "ui_MainWindow.h"

#include <QStyle>

namespace {

// The handle's negative vertical margin lets it stand out above and below the groove. The sub-page
// is the stretch before the handle, the add-page the one after it.
const char* const kZoomSliderStyle =
    "QSlider::groove:horizontal { border: 1px solid #6f6f6f; height: 14px; background: #efefef; border-radius: 7px;}"
    "QSlider::sub-page:horizontal { background: #9aa9b8; border-radius: 7px;}"
    "QSlider::add-page:horizontal { background: #f8f8f8; border-radius: 7px;}"
    "QSlider::handle:horizontal { background: #4d6278; border: 1px solid #2d3c4b; width: 28px; margin: -12px 0; border-radius: 7px;}";

}

void FormSetup::ApplyStandardIcons(Ui_MainWindow& form, const QStyle& style)
{
    // Another action needs only a row here; the loop below does the rest.
    const std::pair<QAction*, QStyle::StandardPixmap> icons[] = {
        {form.actionStart_New_Session, QStyle::SP_FileDialogNewFolder},
        {form.actionReview_Session, QStyle::SP_FileDialogContentsView},
        {form.actionUpdate_Customers, QStyle::SP_DirHomeIcon},
        {form.actionExport, QStyle::SP_DialogSaveButton},
        {form.actionImport_to_DB, QStyle::SP_ArrowDown},
        {form.actionexport_from_DB, QStyle::SP_ArrowUp},
        {form.actionActionSaveJpeg, QStyle::SP_FileIcon},
        {form.actionFull_Screen, QStyle::SP_TitleBarMaxButton},
        {form.actionExit, QStyle::SP_DialogCloseButton},
        {form.actionStop, QStyle::SP_MediaStop},
        {form.actionPause, QStyle::SP_MediaPause},
    };
    for (const auto& [action, pixmap] : icons)
        action->setIcon(style.standardIcon(pixmap));
}

void FormSetup::ApplyFixedSizes(Ui_MainWindow& form)
{
    form.deviceModelLabel->setFixedWidth(96);
    form.deviceModelComboBox->setFixedWidth(128);
    form.timerLabel->setFixedWidth(235);
    form.zoomSpinBox->setFixedWidth(150);
    // A step of the value, not a size: each arrow click changes it by 0.5.
    form.zoomSpinBox->setSingleStep(0.5);
    form.zoomScrollBar->setMinimumWidth(250);
    form.zoomScrollBar->setFixedHeight(34);
    // In slider units, so four page steps cover the distance between two ticks.
    form.zoomScrollBar->setPageStep(25);
    form.zoomScrollBar->setTickPosition(QSlider::TicksBelow);
    form.zoomScrollBar->setTickInterval(100);
    form.zoomScrollBar->setStyleSheet(QString::fromLatin1(kZoomSliderStyle));
}
