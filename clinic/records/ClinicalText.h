#pragma once

#include <QString>

class QComboBox;

// How stored clinical values reach the screen. Post-session processing stores
// English: fixed sentences, sentences from templates with numbered
// placeholders, and snake_case codes. A stored text is shown in the interface
// language only when it is exactly a text of the phrase table, matches one of
// its templates, or is made of such pieces (sentences, lines, items joined by
// ", " or "; "); anything else is shown as stored. Translation context
// "ClinicalText". GUI thread; the tables are built once, thread-safely.
namespace ClinicalText {

// The direction of the interface language, handed over by the clinic screens
// as they lay themselves out; a right-to-left text keeps each number together
// with its sign and percent sign. Left to right until set.
void setRightToLeft(bool rightToLeft);

QString display(const QString& text);
// The label of a JSON key: its translation, or the key made readable.
QString keyLabel(const QString& key);
// The stored code of the current choice (user-role data), or the typed text.
QString comboCode(const QComboBox* combo);
// Chooses the item carrying code; an editable combo box takes the code as
// its text when no item carries it.
void selectCode(QComboBox* combo, const QString& code);

}
