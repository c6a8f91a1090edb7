#pragma once

#include <QString>
#include <QStringList>

// The interface languages. The language choice, the translations and the
// training records (instructions and exercises name their language by code)
// all go by this one list.
namespace Languages {

// The codes, English first.
const QStringList& codes();
// A language's name in its own script, as the language choice shows it;
// English for a code not listed.
QString nativeName(const QString& code);
// Hebrew and Arabic are written right to left.
bool isRightToLeft(const QString& code);

}
