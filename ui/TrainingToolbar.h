#pragma once

#include <QIcon>
#include <QString>

class QAction;
class QComboBox;
class QFont;
class QToolBar;
class QWidget;

// The look of the main toolbar: large equal tool buttons with the text under
// an icon of one size. Free functions without state, so a rebuilt toolbar can
// be styled again as often as needed.
namespace TrainingToolbar {

// Button style, icon size, font and style sheet of bar; every plain action on
// it gets the toolbar font, a uniform icon and a wrapped icon text. Separators
// and embedded widgets are left as they are.
void polish(QToolBar* bar);

// Sets the action's text, and its icon text wrapped to the button width.
void caption(QAction* action, const QString& text);

// The icon cropped to its visible pixels and centred in a 36 x 36 frame; the
// icon itself when it is null or shows nothing.
QIcon uniformIcon(const QIcon& icon);

// text without '&', broken into lines of at most 112 px in font.
QString wrappedLabel(QString text, const QFont& font);

// A labelled combo box sized for the toolbar; combo receives the combo box.
QWidget* lineThicknessControl(const QString& label, QComboBox*& combo, QWidget* parent);

// The font of the toolbar, its labels and actions.
QFont toolbarFont();

}
