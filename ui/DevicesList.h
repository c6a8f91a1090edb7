#pragma once

#include "device/DeviceSelection.h"

#include <QDialog>

#include <string>
#include <vector>

namespace Ui { class DevicesList; }

// Lets the user pick one of several found sensors. selected receives the
// chosen row, or -1 when the user cancels.
class DevicesList : public QDialog
{
    Q_OBJECT
public:
    DevicesList(std::vector<std::string>& labels, int& selected, QWidget* parent = nullptr);
    ~DevicesList() override;

private slots:
    void on_okButton_clicked();
    void on_exitButton_clicked();

private:
    Ui::DevicesList* ui;
    std::vector<std::string>& labels;
    int& selected;
};

class QProgressDialog;

// The chosen device: none, the only candidate, or the user's pick in a
// DevicesList dialog when there are several.
DeviceDescriptor GetDeviceDescriptor(const DeviceSelectionData& data);

// Shows the device search's progress in dialog, keeping the interface alive.
SearchProgress ShowSearchIn(QProgressDialog* dialog);
