#pragma once

#include <QJsonObject>
#include <QString>

// The training session report: a training record shown as a short HTML
// document (the plan, heart rate per phase, events, instructions, attention
// exercises, workshop runs and the recovery target). Every value taken from
// the record is escaped: the record is a file that may come from elsewhere.
namespace Training::TrainingReport {

// The body of the report; language picks the per-language texts stored in
// the record (instructions, workshop step titles and instructions).
QString body(const QJsonObject& record, const QString& language);
// The whole document, "rtl" or "ltr" as the interface reads.
QString document(const QJsonObject& record, const QString& language, bool rightToLeft);

// The step role's label, as the workshop panel shows it.
QString roleText(const QString& role);
// Whether a stored workshop visit is consistent with its run's elapsed time;
// rows that fail are left out of the report.
bool validVisit(const QJsonObject& visit, qint64 runElapsedMs);

}
