/*
 * Reads the chart line thickness from the settings, offers it in a toolbar combo box and applies
 * it to the blocks and scenes. The stored value is reduced to a whole number from 1 to 5 before
 * the combo is filled, so reading comes before building the control. A choice in the combo updates
 * the shared lineThickness, is saved and then triggers the redraw.
 */
#include "mainwindow/MainWindow.h"

#include "common/WorkingDir.h"
#include "mainwindow/DeviceModelChoice.h"
#include "mainwindow/plots/GraphsScene.h"
#include "ui/TrainingToolbar.h"

#include <QComboBox>
#include <QGraphicsScene>
#include <QSettings>
#include <QWidgetAction>

#include <algorithm>
#include <cmath>

void MainWindow::ReadLineThickness()
{
    QSettings settings(m_settingsPath, QSettings::IniFormat);
    QVariant stored = settings.value(QStringLiteral("LineThickness"));
    // As with the device model: the 1 the older window wrote back was its default.
    const QVariant firstStart = TakeFirstStartGeneral(settings, QStringLiteral("LineThickness"));
    if (firstStart.isValid() && (!stored.isValid() || stored.toString().trimmed() == QLatin1String("1")))
        stored = firstStart;
    bool ok = false;
    double thickness = (stored.isValid() ? stored : QVariant(1)).toDouble(&ok);
    // NaN fails the comparison with 0 and would pass through the clamp, so it is tested by itself.
    if (!ok || std::isnan(thickness) || thickness <= 0)
        thickness = 1;
    // 2.5 rounds to 3, 0.3 rounds to 0 and is raised to 1, and 7 is lowered to 5.
    lineThickness = std::clamp(std::round(thickness), 1.0, 5.0);
    settings.setValue(QStringLiteral("LineThickness"), lineThickness);
}

void MainWindow::EnsureLineThicknessControl()
{
    if (lineThicknessAction)
        return;
    QWidget* control = TrainingToolbar::lineThicknessControl(tr("Line Thickness:"), lineThicknessCombo, this);
    lineThicknessCombo->setToolTip(tr("Choose how thick the chart lines will be."));
    for (double value : {1.0, 2.0, 3.0, 4.0, 5.0})
        lineThicknessCombo->addItem(QString::number(value, 'f', 0), value);
    int current = -1;
    for (int i = 0; i < lineThicknessCombo->count(); ++i) {
        if (std::abs(lineThicknessCombo->itemData(i).toDouble() - lineThickness) < 0.01) {
            current = i;
            break;
        }
    }
    // A whole value from 1 to 5 matches an entry; for others the first entry is shown and the
    // field follows it, so both agree.
    if (current < 0) {
        current = 0;
        lineThickness = 1;
    }
    // Before the handler is connected, so showing the value writes nothing.
    lineThicknessCombo->setCurrentIndex(current);

    lineThicknessAction = new QWidgetAction(this);
    lineThicknessAction->setDefaultWidget(control);

    const QString settingsPath = GetWorkingDirPath() + QStringLiteral("Orvane_Mac.ini");
    connect(lineThicknessCombo, &QComboBox::currentIndexChanged, this,
            [this, settingsPath](int index) {
                if (index < 0 || !lineThicknessCombo)
                    return;
                bool ok = false;
                const double value = lineThicknessCombo->itemData(index).toDouble(&ok);
                // Choosing the width already in use differs by 0, which is below 0.01, so nothing
                // is saved or redrawn.
                if (!ok || std::isnan(value) || value <= 0 || std::abs(value - lineThickness) < 0.01)
                    return;
                lineThickness = value;
                QSettings settings(settingsPath, QSettings::IniFormat);
                settings.setValue(QStringLiteral("LineThickness"), lineThickness);
                ApplyLineThickness();
            });
}

void MainWindow::ApplyLineThickness()
{
    m_blocks.SetLineWidth(lineThickness);
    m_displayScale = -1.0;
    // The braced list needs one element type, hence the casts to the base; a null scene is
    // skipped.
    for (QGraphicsScene* scene :
         {static_cast<QGraphicsScene*>(m_mainScene), m_overviewScene, static_cast<QGraphicsScene*>(m_hrvScene)}) {
        if (scene)
            scene->update();
    }
}
