/*
 * Supplies the fixed list of colour names and turns a stored name into a colour to paint with.
 */
#include "legacy/QuestionColors.h"

#include <QRegularExpression>

QStringList QuestionColorNames()
{
    return {QStringLiteral("White"), QStringLiteral("Cyan"), QStringLiteral("Red"), QStringLiteral("Green"),
            QStringLiteral("Yellow"), QStringLiteral("Magenta"), QStringLiteral("LightBlue"), QStringLiteral("Gray"),
            QStringLiteral("DarkGreen"), QStringLiteral("LightGray"), QStringLiteral("DarkRed")};
}

QColor QuestionColor(const QString& name)
{
    // Letters only: "#ff0000" is a valid colour to Qt, but here it paints as White.
    static const QRegularExpression keyword(QStringLiteral("^[A-Za-z]+$"));
    if (keyword.match(name).hasMatch() && QColor::isValidColor(name))
        return QColor(name);
    return QColor(QStringLiteral("White"));
}
