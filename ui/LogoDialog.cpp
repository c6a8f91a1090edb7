#include "ui/LogoDialog.h"

#include "common/DurableFile.h"

#include "ui_LogoDialog.h"

#include <QResizeEvent>

LogoDialog::LogoDialog(QWidget* parent)
    : QDialog(parent), ui(new Ui::LogoDialog)
{
    ui->setupUi(this);
    ui->label->setAlignment(Qt::AlignCenter);
}

LogoDialog::~LogoDialog()
{
    delete ui;
}

void LogoDialog::SetNewPicture(QString path)
{
    // Only a regular file is read: a FIFO in its place would block start-up.
    if (DurableFile::isRegularFile(path))
        m_picture.load(path);
    else
        m_picture = QPixmap();
    if (m_picture.isNull()) {
        // A missing picture leaves the splash empty rather than showing the built-in one.
        ui->label->clear();
        return;
    }
    ui->label->setPixmap(m_picture.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void LogoDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    ui->label->setFixedSize(event->size());
    if (!m_picture.isNull())
        ui->label->setPixmap(m_picture.scaled(event->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
