/*
 * Turns stored care-record codes into translated text by comparing them with fixed literals, and
 * returns a fallback text where nothing matches. purposeCodes() supplies the codes that purpose()
 * recognises, so a new purpose has to be added to both, or it is listed as "Unknown purpose".
 */
#include "clinic/screens/CareLabels.h"

#include <QCoreApplication>

namespace Clinic::CareLabels {

namespace {

// The context here must stay the same as in each QT_TRANSLATE_NOOP: the macro marks the literal
// for the translation tools, and this call looks it up under that context at run time.
QString Tr(const char* text)
{
    return QCoreApplication::translate("CarePanel", text);
}

}

QStringList purposeCodes()
{
    return {QStringLiteral("treatment"), QStringLiteral("video"), QStringLiteral("audio"), QStringLiteral("data_sharing")};
}

QString purpose(const QString& code)
{
    if (code == QLatin1String("treatment"))
        return Tr(QT_TRANSLATE_NOOP("CarePanel", "Treatment"));
    if (code == QLatin1String("video"))
        return Tr(QT_TRANSLATE_NOOP("CarePanel", "Video recording"));
    if (code == QLatin1String("audio"))
        return Tr(QT_TRANSLATE_NOOP("CarePanel", "Audio recording"));
    if (code == QLatin1String("data_sharing"))
        return Tr(QT_TRANSLATE_NOOP("CarePanel", "Data sharing"));
    return Tr(QT_TRANSLATE_NOOP("CarePanel", "Unknown purpose"));
}

QString goalStatus(const QString& code)
{
    if (code == QLatin1String("active"))
        return Tr(QT_TRANSLATE_NOOP("CarePanel", "Active"));
    if (code == QLatin1String("achieved"))
        return Tr(QT_TRANSLATE_NOOP("CarePanel", "Achieved"));
    if (code == QLatin1String("paused"))
        return Tr(QT_TRANSLATE_NOOP("CarePanel", "Paused"));
    return Tr(QT_TRANSLATE_NOOP("CarePanel", "Unknown status"));
}

QString consentStatus(const QString& code)
{
    if (code == QLatin1String("granted"))
        return Tr(QT_TRANSLATE_NOOP("CarePanel", "Granted"));
    if (code == QLatin1String("withdrawn"))
        return Tr(QT_TRANSLATE_NOOP("CarePanel", "Withdrawn"));
    return Tr(QT_TRANSLATE_NOOP("CarePanel", "Not documented"));
}

}
