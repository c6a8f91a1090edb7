#pragma once

#include <QString>

#include <functional>

class QComboBox;
class QWidget;
class QWidgetAction;

// The chart line width: read once from the settings file, then chosen in the
// main toolbar's control, which writes each choice back. The control lives
// from one toolbar rebuild to the next: drop() deletes it, ensure() builds it
// anew showing the current width. GUI thread only.
class LineThicknessControl
{
public:
    // `parent` owns the control; `changed` runs after the user chose another width.
    LineThicknessControl(QWidget* parent, std::function<void()> changed);
    LineThicknessControl(const LineThicknessControl&) = delete;
    LineThicknessControl& operator=(const LineThicknessControl&) = delete;

    // `LineThickness` of the settings file as a whole number from 1 to 5, 1
    // when it is no positive number; written back.
    void read(const QString& settingsPath);
    double value() const { return lineThickness; }

    // Builds the control when there is none.
    void ensure();
    void drop();
    // Null while there is no control.
    QWidgetAction* action() const { return lineThicknessAction; }
    QComboBox* combo() const { return lineThicknessCombo; }

private:
    void choose(int index, const QString& settingsPath);

    QWidget* m_parent;
    std::function<void()> m_changed;
    double lineThickness = 1.0;
    QWidgetAction* lineThicknessAction = nullptr;
    QComboBox* lineThicknessCombo = nullptr;
};
