/*
 * Applies one naming rule in two forms, as C++ over given values and as SQLite text, so a change
 * to the order or the trimming in one must be made in the other too, or lists sort by a name they
 * do not show.
 */
#include "common/PatientNames.h"

#include <QStringList>

namespace PatientNames {

namespace {

// What QString::trimmed() takes away (QChar::isSpace), so that SQLite's
// trim() takes away the same.
constexpr char16_t kSpaces[] = {0x20,   0x09,   0x0a,   0x0b,   0x0c,   0x0d,   0x85,   0xa0,   0x1680,
                                0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005, 0x2006, 0x2007, 0x2008,
                                0x2009, 0x200a, 0x2028, 0x2029, 0x202f, 0x205f, 0x3000};

// Gives the set as an SQLite call on decimal code points, char(32,9,10,...,12288), so no raw
// control characters stand in the SQL text.
QString spaces()
{
    QStringList codes;
    for (const char16_t c : kSpaces)
        codes << QString::number(int(c));
    return QStringLiteral("char(") + codes.join(QLatin1Char(',')) + QLatin1Char(')');
}

}

QString shown(const QString& displayName, const QString& firstName, const QString& lastName, qint64 patientId)
{
    const QString display = displayName.trimmed();
    if (!display.isEmpty())
        return display;
    // The outer trim drops the joining blank when a name is missing: "" and "Lee" give " Lee",
    // then "Lee".
    const QString both = QStringLiteral("%1 %2").arg(firstName.trimmed(), lastName.trimmed()).trimmed();
    if (!both.isEmpty())
        return both;
    return QStringLiteral("Patient %1").arg(patientId);
}

QString sql(const QString& alias)
{
    const QString blanks = spaces();
    const auto trimmed = [&](const QString& text) { return QStringLiteral("trim(%1,%2)").arg(text, blanks); };
    const QString prefix = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    // A NULL column would make the whole || chain NULL, so it counts as empty text.
    const auto column = [&](const char* name) { return QStringLiteral("COALESCE(%1%2,'')").arg(prefix, QLatin1String(name)); };
    const QString display = trimmed(column("display_name"));
    const QString both = trimmed(trimmed(column("first_name")) + QStringLiteral("||' '||") + trimmed(column("last_name")));
    return QStringLiteral("(CASE WHEN %1<>'' THEN %1 WHEN %2<>'' THEN %2 ELSE 'Patient '||%3patient_id END)")
        .arg(display, both, prefix);
}

}
