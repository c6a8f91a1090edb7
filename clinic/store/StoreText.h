#pragma once

#include "common/PatientNames.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

// Texts and encodings that every part of the clinic store shares; not part
// of the store's interface.
namespace Clinic {

inline QString Tr(const char* text)
{
    return QCoreApplication::translate("ClinicStore", text);
}

inline QString Stale()
{
    return Tr(QT_TRANSLATE_NOOP("ClinicStore", "This record changed. Reload it before saving again."));
}

// The patient's shown name over the patients row "p" of a statement.
inline const QString& shownName()
{
    static const QString expression = PatientNames::sql(QStringLiteral("p"));
    return expression;
}

// JSON content as the clinic tables store it.
inline QString json(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

}
