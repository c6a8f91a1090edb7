#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QIODevice;

// Replaces three CSV files of one folder so that either all keep their old
// content or all carry the new one, even across a crash. A journal under
// ".ov-csv-transactions" in the working folder describes every step before it
// happens; recover() settles what an interrupted transaction left behind.
class CsvExportTransaction
{
public:
    CsvExportTransaction(const QString& root, const QList<QString>& destinations);
    ~CsvExportTransaction();

    CsvExportTransaction(const CsvExportTransaction&) = delete;
    CsvExportTransaction& operator=(const CsvExportTransaction&) = delete;

    bool begin();
    // The staged file of destination index, open for writing. Throws
    // std::out_of_range for an index without a staged file.
    QIODevice* device(int index);
    // keepGoing is asked at the start, before each replacement and after the last.
    bool commit(const std::function<bool()>& keepGoing);
    QString error() const;

    // Start-up recovery of the working folder. Only journals this user's
    // program wrote are acted on: the folder and each journal must belong to
    // the user and be writable by nobody else, the staging folder likewise;
    // any other journal is left in place and fails the recovery. report, when
    // given, is set to one line per export settled, naming what was done
    // (rolled back, completed, removed) and the files touched by full path.
    // error and report may be null.
    static bool recover(const QString& workspace, QString* error = nullptr, QStringList* report = nullptr);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
