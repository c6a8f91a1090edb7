#pragma once

#include <QComboBox>
#include <QString>

class PatientScreens;
class QScreen;

// The studio's choice of the screen for the patient display: one item per
// screen (text = its name, user data = its key). A refresh keeps the saved
// choice selected and never emits activated or a change signal.
class PatientScreenChoice : public QComboBox
{
    Q_OBJECT
public:
    // screens: the list to show; null means the system's screens.
    explicit PatientScreenChoice(const QString& settingsPath, QWidget* parent = nullptr, PatientScreens* screens = nullptr);
    ~PatientScreenChoice() override;

    void refresh();

    static QString key(QScreen* screen);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString m_settingsPath;
    PatientScreens* m_screens;
};
