#pragma once

#include <QString>

// Adds the deep-analysis columns to the legacy sessions table and creates the
// analysis run and progression tables. Only ever adds; each change commits on
// its own, so a call that stops midway is finished by the next one.
class SessionPostAnalysisSchemaManager
{
public:
    // False when the database file is missing or a change fails; the reason
    // goes to *error when one is given. The file is never created here.
    static bool EnsureSchema(const QString& databasePath, QString* error = nullptr);
};
