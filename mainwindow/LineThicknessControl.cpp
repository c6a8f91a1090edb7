/*
 * Keeps the chart line width in step between the settings file, a member and a toolbar combo box.
 * read() belongs before ensure(), which selects the row of the current width. A choice by the user
 * updates the member, then the file, and then runs the callback. The member outlives the control,
 * so a rebuilt control shows the same width.
 */
#include "mainwindow/LineThicknessControl.h"

#include "common/WorkingDir.h"
#include "mainwindow/DeviceModelChoice.h"
#include "ui/TrainingToolbar.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QSettings>
#include <QWidgetAction>

#include <algorithm>
#include <cmath>

LineThicknessControl::LineThicknessControl(QWidget* parent, std::function<void()> changed)
    : m_parent(parent), m_changed(std::move(changed))
{
}

void LineThicknessControl::read(const QString& settingsPath)
{
    QSettings settings(settingsPath, QSettings::IniFormat);
    QVariant stored = settings.value(QStringLiteral("LineThickness"));
    // As with the device model: the 1 the older window wrote back was its default.
    const QVariant firstStart = TakeFirstStartGeneral(settings, QStringLiteral("LineThickness"));
    // The first-start value only replaces a missing width or a stored 1: with 3 from the first
    // start, a stored 1 becomes 3 but a stored 2 stays.
    if (firstStart.isValid() && (!stored.isValid() || stored.toString().trimmed() == QLatin1String("1")))
        stored = firstStart;
    bool ok = false;
    double thickness = (stored.isValid() ? stored : QVariant(1)).toDouble(&ok);
    // NaN has to be caught here, since clamping would let it through.
    if (!ok || std::isnan(thickness) || thickness <= 0)
        thickness = 1;
    // For example, 2.4 becomes 2, 0.3 rounds to 0 and is raised to 1, and 7 is cut to 5.
    lineThickness = std::clamp(std::round(thickness), 1.0, 5.0);
    settings.setValue(QStringLiteral("LineThickness"), lineThickness);
}

void LineThicknessControl::ensure()
{
    if (lineThicknessAction)
        return;
    // The window's texts, translated where the window's are.
    QWidget* control = TrainingToolbar::lineThicknessControl(
        QCoreApplication::translate("MainWindow", "Line Thickness:"), lineThicknessCombo, m_parent);
    lineThicknessCombo->setToolTip(
        QCoreApplication::translate("MainWindow", "Choose how thick the chart lines will be."));
    // The row shows a whole number, while its data keeps the double that is compared and stored.
    for (double value : {1.0, 2.0, 3.0, 4.0, 5.0})
        lineThicknessCombo->addItem(QString::number(value, 'f', 0), value);
    int current = -1;
    for (int i = 0; i < lineThicknessCombo->count(); ++i) {
        if (std::abs(lineThicknessCombo->itemData(i).toDouble() - lineThickness) < 0.01) {
            current = i;
            break;
        }
    }
    // A width that matches no row falls back to the first one, and the member follows so that both
    // agree.
    if (current < 0) {
        current = 0;
        lineThickness = 1;
    }
    // Before the handler is connected, so showing the value writes nothing.
    lineThicknessCombo->setCurrentIndex(current);

    lineThicknessAction = new QWidgetAction(m_parent);
    // The action takes ownership of the control, so deleting the action in drop() deletes the
    // combo box too.
    lineThicknessAction->setDefaultWidget(control);

    const QString settingsPath = GetWorkingDirPath() + QStringLiteral("Orvane_Mac.ini");
    // The path is copied into the handler, but `this` is a bare pointer: this object must outlive
    // the combo box.
    QObject::connect(lineThicknessCombo, &QComboBox::currentIndexChanged, m_parent,
                     [this, settingsPath](int index) { choose(index, settingsPath); });
}

void LineThicknessControl::drop()
{
    delete lineThicknessAction;
    // Cleared so that ensure() builds a new control and the accessors return null until then.
    lineThicknessAction = nullptr;
    lineThicknessCombo = nullptr;
}

void LineThicknessControl::choose(int index, const QString& settingsPath)
{
    // Qt reports index -1 when no row is selected.
    if (index < 0 || !lineThicknessCombo)
        return;
    bool ok = false;
    const double value = lineThicknessCombo->itemData(index).toDouble(&ok);
    // Picking the current width again writes nothing and does not run the callback.
    if (!ok || std::isnan(value) || value <= 0 || std::abs(value - lineThickness) < 0.01)
        return;
    lineThickness = value;
    QSettings settings(settingsPath, QSettings::IniFormat);
    settings.setValue(QStringLiteral("LineThickness"), lineThickness);
    // Runs last, so value() already returns the new width inside the callback.
    if (m_changed)
        m_changed();
}
