/*
 * Turns the result of a device search into one descriptor. GetDeviceDescriptor opens a modal
 * DevicesList when there are two or more labels; the dialog writes the chosen row through a
 * reference into the caller's variable, which is read after exec returns. ShowSearchIn supplies
 * the callback that reports progress during the search.
 */
#include "ui/DevicesList.h"

#include "ui_DevicesList.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QProgressDialog>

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
    // currentRow is -1 when no row is current; the dialog then stays open.
    selected = ui->listWidget->currentRow();
    if (selected < 0) {
        QMessageBox::warning(this, windowTitle(), tr("Please, select device."));
        return;
    }
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void DevicesList::on_exitButton_clicked()
{
    selected = -1;
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

DeviceDescriptor GetDeviceDescriptor(const DeviceSelectionData& data)
{
    DeviceDescriptor descriptor;
    int selected = -1;
    if (data.labels.empty())
        return descriptor;
    if (data.labels.size() == 1) {
        selected = 0;
    } else {
        // The dialog takes a non-const reference, so it gets a copy that outlives it.
        std::vector<std::string> labels = data.labels;
        DevicesList dialog(labels, selected, nullptr);
        // Closing the window without a button leaves selected at -1, which counts as a cancel.
        dialog.exec();
        if (selected < 0)
            return descriptor;
    }
    const std::size_t index = static_cast<std::size_t>(selected);
    // Rows number the ports first, then the BLE ids: with 2 ports, row 2 is bleIds[0].
    if (index < data.ports.size()) {
        descriptor.port = data.ports[index];
        descriptor.label = data.labels[index];
    } else if (index - data.ports.size() < data.bleIds.size() && index < data.labels.size()) {
        descriptor.bleId = data.bleIds[index - data.ports.size()];
        descriptor.label = data.labels[index];
    }
    return descriptor;
}

SearchProgress ShowSearchIn(QProgressDialog* dialog)
{
    return [dialog](const QString& text) {
        if (dialog)
            dialog->setLabelText(text);
        QCoreApplication::processEvents();
    };
}
