/*
 * Thin helpers that pass SQL to the sqlite3 tool and shape its output as text, lines or column
 * descriptions, and hash a file for before-and-after checks.
 */
#include "tests/support/SqliteTool.h"

#include "tests/support/TestWorkspace.h"

#include <QCryptographicHash>

namespace TestSupport {

QByteArray sqlTool(const QString& db, const QString& sql)
{
    return sqlite3(db, sql);
}

QString query(const QString& db, const QString& sql)
{
    return QString::fromUtf8(sqlTool(db, sql)).trimmed();
}

QStringList lines(const QByteArray& out)
{
    // Output "a\n\nb\n" gives a, an empty line and b: only the end is stripped.
    QStringList result = QString::fromUtf8(out).split(QLatin1Char('\n'));
    while (!result.isEmpty() && result.last().isEmpty())
        result.removeLast();
    return result;
}

QStringList tableColumns(const QString& db, const QString& table)
{
    return lines(sqlTool(db, QStringLiteral(
        "SELECT name, type, \"notnull\", ifnull(dflt_value, '<none>'), pk FROM pragma_table_info('%1') "
        "ORDER BY cid;").arg(table)));
}

QByteArray fileHash(const QString& path)
{
    // A file that cannot be read hashes like an empty one.
    return QCryptographicHash::hash(readFile(path), QCryptographicHash::Sha256);
}

}
