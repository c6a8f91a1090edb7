#pragma once

#include <QString>
#include <QStringList>

// The texts shown for the codes the care records store. The care panel and
// the care summary report both show them through these, so the two never
// name the same code differently. Translation context "CarePanel".
namespace Clinic::CareLabels {

// The consent purposes, in the order the consent editor lists them.
QStringList purposeCodes();
// "Unknown purpose" for a code not listed above.
QString purpose(const QString& code);
// A goal's status: active, achieved or paused; "Unknown status" otherwise.
QString goalStatus(const QString& code);
// A consent decision: granted or withdrawn; "Not documented" otherwise.
QString consentStatus(const QString& code);

}
