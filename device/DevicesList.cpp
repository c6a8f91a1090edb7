/*
 * Lets the user pick one label by row; the row number, equal to the label's index, goes into
 * selected, and -1 stands for no choice.
 */
#include "device/DevicesList.h"

#include "ui_DevicesList.h"

#include <QMessageBox>

DevicesList::DevicesList(std::vector<std::string>& labels, int& selected, QWidget* parent)
    : QDialog(parent), ui(new Ui::DevicesList), labels(labels), selected(selected)
{
    ui->setupUi(this);
    for (const std::string& label : labels)
        ui->listWidget->addItem(QString::fromStdString(label));
    if (ui->listWidget->count() > 0)
        ui->listWidget->setCurrentRow(0);
}

DevicesList::~DevicesList() { delete ui; }

void DevicesList::on_okButton_clicked()
{
    selected = ui->listWidget->currentRow();
    // No current row: the dialog stays open for another try.
    if (selected < 0) {
        QMessageBox::warning(this, windowTitle(), tr("Please, select device."));
        return;
    }
    // Queued, so the window closes only after this click handler has returned.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void DevicesList::on_exitButton_clicked()
{
    selected = -1;
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}
