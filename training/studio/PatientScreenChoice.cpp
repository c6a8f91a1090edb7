/*
 * Fills a combo box with the screens that PatientScreens reports and keeps a fitting one selected.
 * The constructor, both screen signals and showEvent all lead to refresh, which rebuilds the list
 * and reads the saved key from the settings file. Nothing here writes that file.
 */
#include "training/studio/PatientScreenChoice.h"

#include "training/studio/PatientScreens.h"

#include <QSettings>
#include <QShowEvent>
#include <QTimer>

PatientScreenChoice::PatientScreenChoice(const QString& settingsPath, QWidget* parent, PatientScreens* screens)
    : QComboBox(parent)
    , m_settingsPath(settingsPath)
    , m_screens(screens ? screens : &PatientScreens::system())
{
    refresh();
    connect(m_screens, &PatientScreens::screenAdded, this, &PatientScreenChoice::refresh);
    // The leaving screen is still listed while its removal is signalled.
    connect(m_screens, &PatientScreens::screenRemoved, this, [this] { QTimer::singleShot(0, this, &PatientScreenChoice::refresh); });
}

PatientScreenChoice::~PatientScreenChoice() = default;

QString PatientScreenChoice::key(QScreen* screen)
{
    return PatientScreens::key(screen);
}

void PatientScreenChoice::refresh()
{
    const QString saved = QSettings(m_settingsPath, QSettings::IniFormat).value(QStringLiteral("PatientDisplay/screen")).toString();
    // Read before clear, which drops the selection that serves as a fallback below.
    const QString current = currentData().toString();
    const bool wasBlocked = blockSignals(true);
    clear();
    const QList<PatientScreens::Screen> screens = m_screens->screens();
    for (const PatientScreens::Screen& screen : screens)
        addItem(screen.name, screen.key);
    // The saved key wins, then the screen selected until now, then the primary one. If B is saved
    // but unplugged and A was selected, A stays. When nothing matches, the index is -1 and no item
    // is selected.
    int index = saved.isEmpty() ? -1 : findData(saved, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0 && !current.isEmpty())
        index = findData(current, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        index = findData(m_screens->primaryKey(), Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    setCurrentIndex(index);
    blockSignals(wasBlocked);
}

void PatientScreenChoice::showEvent(QShowEvent* event)
{
    refresh();
    QComboBox::showEvent(event);
}
