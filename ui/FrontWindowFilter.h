#pragma once

#include <QObject>

class QApplication;

// Brings every dialog and message box to the front when it is shown.
class FrontWindowFilter : public QObject
{
public:
    using QObject::QObject;
    ~FrontWindowFilter() override = default;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

void InstallFrontWindowSupport(QApplication& app);
