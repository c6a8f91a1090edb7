#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

// The colours a question can carry, in list order.
QStringList QuestionColorNames();

// The colour to paint for a stored colour name. Imported packages can carry
// any text here, so only a plain colour keyword counts; anything else paints
// as "White".
QColor QuestionColor(const QString& name);
