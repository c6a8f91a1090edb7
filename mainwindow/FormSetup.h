#pragma once

class QStyle;
class Ui_MainWindow;

// Steps of building the main window that need nothing but its form.
namespace FormSetup {

// The standard icons of the form's actions, from the window's style.
void ApplyStandardIcons(Ui_MainWindow& form, const QStyle& style);
// The fixed widths of the device model, timer and zoom controls.
void ApplyFixedSizes(Ui_MainWindow& form);

}
