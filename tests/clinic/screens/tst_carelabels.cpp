// The care panel and the care summary report name every stored code through
// one set of labels; a code neither knows is named as unknown, never as a
// neighbouring code.
#include "clinic/screens/CareLabels.h"

#include <QtTest>

#include <functional>

using namespace Clinic;

// Each row of labels_data() runs labels() once, and purposeCodesAreNamed() then checks the offered
// list itself, so a code can fail for a wrong label or for a shared one.
class TstCareLabels : public QObject
{
    Q_OBJECT

private slots:
    void labels_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("label");
        QTest::newRow("purpose treatment") << "purpose" << "treatment" << "Treatment";
        QTest::newRow("purpose video") << "purpose" << "video" << "Video recording";
        QTest::newRow("purpose audio") << "purpose" << "audio" << "Audio recording";
        QTest::newRow("purpose data sharing") << "purpose" << "data_sharing" << "Data sharing";
        QTest::newRow("purpose unknown") << "purpose" << "research" << "Unknown purpose";
        QTest::newRow("purpose empty") << "purpose" << "" << "Unknown purpose";
        QTest::newRow("goal active") << "goal" << "active" << "Active";
        QTest::newRow("goal achieved") << "goal" << "achieved" << "Achieved";
        QTest::newRow("goal paused") << "goal" << "paused" << "Paused";
        // "granted" is a consent code, so this row catches a goal lookup that falls through to the
        // consent labels. The "consent goal code" row checks the reverse with "active".
        QTest::newRow("goal unknown") << "goal" << "granted" << "Unknown status";
        QTest::newRow("consent granted") << "consent" << "granted" << "Granted";
        QTest::newRow("consent withdrawn") << "consent" << "withdrawn" << "Withdrawn";
        QTest::newRow("consent unknown") << "consent" << "pending" << "Not documented";
        QTest::newRow("consent goal code") << "consent" << "active" << "Not documented";
    }
    void labels()
    {
        QFETCH(QString, kind);
        QFETCH(QString, code);
        QFETCH(QString, label);
        // std::function gives the three functions one call type. Any kind other than "purpose" or
        // "goal" selects consentStatus, so a new kind needs its own branch here.
        const std::function<QString(const QString&)> name = kind == "purpose" ? CareLabels::purpose
                                                             : kind == "goal"  ? CareLabels::goalStatus
                                                                               : CareLabels::consentStatus;
        QCOMPARE(name(code), label);
    }

    // Every code the consent editor offers has a label of its own.
    void purposeCodesAreNamed()
    {
        QStringList seen;
        for (const QString& code : CareLabels::purposeCodes()) {
            const QString label = CareLabels::purpose(code);
            // The label of an empty code serves as the unknown label, which the "purpose empty"
            // row pins to "Unknown purpose".
            QVERIFY2(label != CareLabels::purpose(QString()), qPrintable(code));
            QVERIFY2(!seen.contains(label), qPrintable(code));
            seen << label;
        }
        // Treatment, video, audio and data sharing make four. A further code in purposeCodes()
        // needs this number raised and a row in labels_data().
        QCOMPARE(seen.size(), 4);
    }
};

QTEST_GUILESS_MAIN(TstCareLabels)
#include "tst_carelabels.moc"
