/*
 * Holds the fixed list of interface languages with their native names and writing direction, all
 * looked up by exact, case-sensitive code.
 */
#include "common/Languages.h"

namespace Languages {

const QStringList& codes()
{
    // Built once on the first call, so the returned reference stays valid between calls.
    static const QStringList list{QStringLiteral("en"), QStringLiteral("he"), QStringLiteral("ar"),
                                  QStringLiteral("ru"), QStringLiteral("es"), QStringLiteral("fr")};
    return list;
}

QString nativeName(const QString& code)
{
    if (code == QLatin1String("he"))
        return QStringLiteral("עברית");
    if (code == QLatin1String("ar"))
        return QStringLiteral("العربية");
    if (code == QLatin1String("ru"))
        return QStringLiteral("Русский");
    if (code == QLatin1String("es"))
        return QStringLiteral("Español");
    if (code == QLatin1String("fr"))
        return QStringLiteral("Français");
    // Covers both "en" and unknown codes, so a new entry in codes() needs its own branch above.
    return QStringLiteral("English");
}

bool isRightToLeft(const QString& code)
{
    return code == QLatin1String("he") || code == QLatin1String("ar");
}

}
