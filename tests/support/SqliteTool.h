#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Reading a database from outside the program, through the sqlite3
// command-line tool, so a check does not share the code it checks.
namespace TestSupport {

// The tool's standard output for sql on db (the same as sqlite3()).
QByteArray sqlTool(const QString& db, const QString& sql);
// The output as text without the surrounding white space.
QString query(const QString& db, const QString& sql);
// The output split into lines, without the empty ones at the end.
QStringList lines(const QByteArray& out);
// pragma_table_info of table in the form name|type|notnull|default|pk, a
// missing default as "<none>", in column order.
QStringList tableColumns(const QString& db, const QString& table);
// SHA-256 of the file's bytes: tells whether a call left the file as it was.
QByteArray fileHash(const QString& path);

}
