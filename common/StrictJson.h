#pragma once

#include <QByteArray>
#include <QJsonObject>

// JSON that other programs may have written and that decides what the program
// does with files. A reader that keeps the last of two equal keys sees another
// document than one that keeps the first, so such a text is refused.
namespace StrictJson {

// Whether some object in a text that parses as JSON holds a key twice; keys
// are compared after unescaping, so "a" and "\u0061" are the same key.
bool hasDuplicateKeys(const QByteArray& text);
// text parses without error as one JSON object without duplicate keys.
bool parseObject(const QByteArray& text, QJsonObject& object);
// Whether no array or object in text lies more than maxDepth levels deep (the
// outermost value is level 1). Counts brackets outside strings, so it runs on
// any bytes before a parser that recurses sees them.
bool withinDepth(const QByteArray& text, int maxDepth);
// As parseObject, and refuses a text nested deeper than maxDepth before
// parsing it.
bool parseObject(const QByteArray& text, QJsonObject& object, int maxDepth);

}
