#pragma once

#include <QString>

// The name a patient is shown by, in every list, picker, title, report and
// the name the patient's recordings are filed under: the display name, else
// the first and last name, else "Patient " and the patient number. Each name
// is taken without the white space around it; the stored row stays as it is.
// The number form is not translated: the recordings' file names carry it.
namespace PatientNames {

QString shown(const QString& displayName, const QString& firstName, const QString& lastName, qint64 patientId);

// The same rule as an SQLite expression over the patients row of alias
// ("p"; empty for the table's own columns, as an index names them), for
// lists that sort and search by the shown name.
QString sql(const QString& alias);

}
