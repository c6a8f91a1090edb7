#pragma once

#include <QString>
#include <QVariant>

class QComboBox;
class QSettings;

// Older first starts wrote DeviceModel and LineThickness into a group named
// General ("[%General]" in the file), which the window never read; its own
// keys sit in the file's [General] section. The value of `key` in that
// group, taken out of the file; invalid when there is none.
QVariant TakeFirstStartGeneral(QSettings& settings, const QString& key);

// The sensor model: the form's list, the choice kept in the settings file and
// the device text given at start, both of which the window title shows. GUI
// thread only.
class DeviceModelChoice
{
public:
    // Shows the stored model in `list`: the older "DeviceMode" key when the
    // newer one is empty, the model an older first start wrote when neither
    // holds more than the default, the default when the list holds no such
    // entry (letter case counts). The model is written back under the newer
    // key only.
    void read(QComboBox* list, const QString& settingsPath, const QString& deviceText);
    // The user's choice in the list, stored at once.
    void choose(const QString& model, const QString& settingsPath);
    // The display tick: the list shows the chosen model again should it show
    // another, and can be used only when `enabled`.
    void sync(bool enabled);
    // A recording takes the model the list shows as it starts.
    void takeShown();

    const QString& active() const { return m_active; }
    const QString& selected() const { return m_selected; }
    const QString& deviceText() const { return m_deviceText; }

private:
    QComboBox* m_list = nullptr;
    QString m_active;
    QString m_selected;
    QString m_deviceText;
};
