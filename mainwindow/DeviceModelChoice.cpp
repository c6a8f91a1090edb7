/*
 * Keeps three things in step: the model the user chose, the model in use and the text the list
 * shows. The choice is loaded from the settings file once, and each later choice is written back
 * at once. The periodic sync then makes the list and the model in use follow the choice. The list
 * pointer is stored by the initial read, so that has to come first.
 */
#include "mainwindow/DeviceModelChoice.h"

#include <QComboBox>
#include <QSettings>
#include <QSignalBlocker>

namespace {

const char* const kDefaultDeviceModel = "Pellan-A";

}

// Reads the value before removing the key, so it survives the removal. A second call for the same
// key therefore finds nothing.
QVariant TakeFirstStartGeneral(QSettings& settings, const QString& key)
{
    const QString grouped = QStringLiteral("General/") + key;
    const QVariant value = settings.value(grouped);
    if (value.isValid())
        settings.remove(grouped);
    return value;
}

void DeviceModelChoice::read(QComboBox* list, const QString& settingsPath, const QString& deviceText)
{
    m_list = list;
    const auto listed = [list](const QString& model) {
        return !model.isEmpty() && list->findText(model, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0;
    };
    QSettings settings(settingsPath, QSettings::IniFormat);
    QString model = settings.value(QStringLiteral("DeviceModel")).toString().trimmed();
    if (model.isEmpty())
        model = settings.value(QStringLiteral("DeviceMode")).toString().trimmed();
    // The older window wrote its default back whenever it found no model of
    // its own, so that default beside a first-start model was nobody's choice.
    const QString firstStart = TakeFirstStartGeneral(settings, QStringLiteral("DeviceModel")).toString().trimmed();
    // A stored default gives way to a listed first-start model, but any other listed model stays.
    // The first-start key has been removed by then, whichever wins.
    if (listed(firstStart) && (!listed(model) || model == QLatin1String(kDefaultDeviceModel)))
        model = firstStart;
    if (!listed(model))
        model = QString::fromLatin1(kDefaultDeviceModel);
    settings.setValue(QStringLiteral("DeviceModel"), model);
    settings.remove(QStringLiteral("DeviceMode"));

    list->setCurrentText(model);
    m_selected = model;
    m_active = model;
    m_deviceText = deviceText.trimmed();
}

void DeviceModelChoice::choose(const QString& model, const QString& settingsPath)
{
    m_active = model;
    m_selected = model;
    QSettings settings(settingsPath, QSettings::IniFormat);
    settings.setValue(QStringLiteral("DeviceModel"), model);
    settings.remove(QStringLiteral("DeviceMode"));
}

void DeviceModelChoice::sync(bool enabled)
{
    if (m_list->currentText() != m_selected) {
        // Without the blocker, putting the text back would signal a change as if the user had
        // picked it.
        const QSignalBlocker blocker(m_list);
        m_list->setCurrentText(m_selected);
    }
    // Read after the correction above, so a stray list text does not become the model in use.
    m_active = m_list->currentText();
    if (m_list->isEnabled() != enabled)
        m_list->setEnabled(enabled);
}

// Leaves the stored choice alone, so the next sync can return the list to it.
void DeviceModelChoice::takeShown()
{
    m_active = m_list->currentText();
}
