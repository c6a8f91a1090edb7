/*
 * Checks how stored clinical phrases are turned into display text, in English and in a
 * right-to-left language. The same example texts go through ClinicalText::display() and through a
 * Python script that works from the source file of ClinicalText, and both results must agree text
 * by text. Fixed examples pin down single rules without the script. The tests that use it need
 * python3 and the ORVANE_SOURCE_DIR variable. The right-to-left test has to stay last, because it
 * changes the language for the whole process.
 */
#include "clinic/records/ClinicalText.h"
#include "ui/LanguageManager.h"

#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The invisible left-to-right mark, which keeps a number in its own reading direction inside
// right-to-left text.
const QChar kLrm(0x200E);

// If the variable is not set, the path begins at the root folder, as in
// "/clinic/records/ClinicalText.cpp"; the script is then not found and the tests that need it
// fail.
QString source(const QString& relative)
{
    return qEnvironmentVariable("ORVANE_SOURCE_DIR") + QLatin1Char('/') + relative;
}

// The stored texts of the examples: table rows, templates, a nested
// template, pieces joined by separators, and texts nobody knows.
QStringList examples()
{
    // Literals that follow each other without a comma form one text, so a forgotten comma merges
    // two examples without any error. The two entries at the end lie on either side of the nesting
    // limit.
    return {
        "poor_data_quality",
        "POOR_DATA_QUALITY",
        "Heart rate increased by 12.5%",
        "Heart rate decreased by -3%",
        "Check sensors and repeat session.",
        "good, poor, invalid",
        "Heart rate\nTemperature",
        "Heart rate\r\n\r\nsome note; stable",
        "Electrodermal activity trend was classified as improving (4.2%)",
        "Respiratory regularity trend was classified as stable (-0.5%)",
        "",
        "   ",
        "Primary next-step recommendations: Heart rate increased by 3%.",
        "Session too short (Rule R-12)",
        "Global outcome label: valid_session. State-change label: improved. Confidence label: high.",
        "The post-session analysis indicates a mild physiologic improvement pattern. Heart rate increased by 5%. "
        "SDNN changed by -3.5%, LF/HF changed by 12%, and the temperature trend was classified as stable. "
        "Raw-signal quality scored good, BVP quality scored fair, and the fake-data ratio was 0.1. "
        "Confidence was classified as medium (0.62). Check sensors and repeat session",
        "The post-session analysis indicates a mild physiologic improvement pattern. Heart rate decreased by -4.1%. "
        "RMSSD/HRV remained broadly stable (1.2% change). Electrodermal activity could not be interpreted reliably "
        "from the available data. Respiration was not measured. SDNN changed by 0.8%, LF/HF changed by -2.0%, and the "
        "temperature trend was classified as unsupported. Raw-signal quality scored 0.31, BVP quality scored 0.96, "
        "and the fake-data ratio was 0.02. Confidence was classified as medium (0.52). Overall signal reliability is "
        "acceptable for physiological interpretation.",
        "Session completed with valid HR and HRV data. No interpretation applied in Stage 5. Session too short. Unknown words here",
        "Legacy session 42 not found",
        "Unable to resolve patient for legacy customer 7",
        "Raw quality=good, BVP quality=fair, GSR quality=poor, respiration quality=unknown, temperature quality=very_good, "
        "artifact ratio=0.02, fake ratio=0.",
        "Heart rate remained broadly stable (0.4% change)",
        "Something the table does not know",
        QString("good") + QString(32, '.'),
        QString("good") + QString(33, '.'),
    };
}

}

// The temporary folder is a member, so it lasts until the test object is destroyed, after all
// slots have run.
class TstClinicalText : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Sends the texts to the script as a JSON array on standard input and reads an array back in
    // the same order, so results are matched by index. The options select the translation and the
    // text direction; none means English.
    QStringList oracle(const QStringList& texts, const QStringList& options)
    {
        QProcess python;
        python.start("python3", QStringList{source("tests/clinic/records/clinical_text_oracle.py"),
                                            source("clinic/records/ClinicalText.cpp")} + options);
        python.write(QJsonDocument(QJsonArray::fromStringList(texts)).toJson());
        // Marks the end of the input. A script that reads to the end would otherwise keep waiting
        // until the time limit below.
        python.closeWriteChannel();
        // QVERIFY cannot be used here, as it returns without a value and this function returns a
        // list. qFatal ends the whole test program instead, with the script's own error output.
        if (!python.waitForFinished(60000) || python.exitCode() != 0)
            qFatal("oracle failed: %s", python.readAllStandardError().constData());
        QStringList out;
        // Output that is not a JSON array gives an empty list, which the size check in the English
        // test then reports.
        for (const QJsonValue& v : QJsonDocument::fromJson(python.readAllStandardOutput()).array())
            out << v.toString();
        return out;
    }

private slots:
    // The script is only asked to examine the phrase table, so no texts are sent. It prints a
    // list, and an empty one means it found nothing to report.
    void phraseTableFollowsItsRules()
    {
        QProcess python;
        python.start("python3", {source("tests/clinic/records/clinical_text_oracle.py"),
                                 source("clinic/records/ClinicalText.cpp"), "--check-table"});
        QVERIFY(python.waitForFinished(60000));
        QCOMPARE(QString::fromUtf8(python.readAllStandardOutput()).trimmed(), QString("[]"));
    }

    void englishMatchesTheIndependentReading()
    {
        const QStringList texts = examples();
        const QStringList expected = oracle(texts, {});
        // Checked first, because a shorter answer would make at(i) read past the end of the list.
        QCOMPARE(expected.size(), texts.size());
        for (int i = 0; i < texts.size(); ++i)
            QCOMPARE(ClinicalText::display(texts.at(i)), expected.at(i));
    }

    void englishExamples_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("code") << "poor_data_quality" << "Poor data quality";
        // A code is recognised only in the exact case of the table; any other spelling is shown as
        // stored.
        QTest::newRow("case-sensitive") << "Poor_Data_Quality" << "Poor_Data_Quality";
        QTest::newRow("trailing period") << "Check sensors and repeat session." << "Check sensors and repeat session.";
        QTest::newRow("list") << "good, poor, invalid" << "Good, Poor, Invalid";
        // The pieces are translated one by one, and the separators between them stay as they were,
        // here the two-character line break.
        QTest::newRow("lines") << "good\r\nstable" << "Good\r\nStable";
        // Blank text comes back unchanged and is not trimmed to an empty string.
        QTest::newRow("blank") << "  " << "  ";
        QTest::newRow("nested template") << "Primary next-step recommendations: Heart rate increased by 3%."
                                         << "Primary next-step recommendations: Heart rate increased by 3%.";
        // Placeholder 10 is filled by its own value, not by 1 followed by a zero.
        QTest::newRow("ten placeholders") << "A b. c. SDNN changed by 1%, LF/HF changed by 2%, and the temperature trend was "
                                             "classified as stable. Raw-signal quality scored good, BVP quality scored fair, "
                                             "and the fake-data ratio was 0.1. Confidence was classified as low (0.25). yes"
                                          << "A b. c. SDNN changed by 1%, LF/HF changed by 2%, and the temperature trend was "
                                             "classified as Stable. Raw-signal quality scored Good, BVP quality scored Fair, "
                                             "and the fake-data ratio was 0.1. Confidence was classified as Low (0.25). Yes";
        // Each period at the end costs one level of nesting. With 32 of them the word inside is
        // still reached and becomes Good; with 33 the limit is passed and the whole text is shown
        // as stored.
        QTest::newRow("depth 32") << QString("good") + QString(32, '.') << QString("Good") + QString(32, '.');
        QTest::newRow("depth 33") << QString("good") + QString(33, '.') << QString("good") + QString(33, '.');
    }

    void englishExamples()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QCOMPARE(ClinicalText::display(stored), shown);
    }

    void keyLabels()
    {
        // Underscores and hyphens become spaces and the first letter is raised, while a known
        // abbreviation is written in capitals: rmssd_delta_pct gives "RMSSD delta pct". An empty
        // key gives an empty label.
        QCOMPARE(ClinicalText::keyLabel("rmssd_delta_pct"), QString("RMSSD delta pct"));
        QCOMPARE(ClinicalText::keyLabel("heart_rate-max"), QString("Heart rate max"));
        QCOMPARE(ClinicalText::keyLabel(""), QString());
    }

    void comboCodes()
    {
        QComboBox fixed;
        fixed.addItem("Active", "active");
        fixed.addItem("Archived", "archived");
        ClinicalText::selectCode(&fixed, "archived");
        QCOMPARE(ClinicalText::comboCode(&fixed), QString("archived"));
        // A fixed list cannot show an unknown code, so the earlier choice stays: index 1,
        // archived.
        ClinicalText::selectCode(&fixed, "nothing");
        QCOMPARE(fixed.currentIndex(), 1);

        QComboBox editable;
        editable.setEditable(true);
        editable.addItem("Granted", "granted");
        // An editable box takes an unknown code as typed text, and it is read back without the
        // spaces in front.
        ClinicalText::selectCode(&editable, "  custom code");
        QCOMPARE(ClinicalText::comboCode(&editable), QString("custom code"));
        // A code that the list does know is read back as the code "granted" and not as the visible
        // label "Granted".
        ClinicalText::selectCode(&editable, "granted");
        QCOMPARE(ClinicalText::comboCode(&editable), QString("granted"));
        QCOMPARE(ClinicalText::comboCode(nullptr), QString());
    }

    // Last: the language manager stays installed for the rest of the process.
    void rightToLeftMatchesTheIndependentReading()
    {
        LanguageManager manager;
        QVERIFY(manager.initialize(m_dir.filePath("he.ini"), "he"));
        QVERIFY(manager.isRightToLeft());
        // ClinicalText is told the direction explicitly; installing the language alone is not
        // relied on here.
        ClinicalText::setRightToLeft(manager.isRightToLeft());
        const QStringList texts = examples();
        // The script reads the translation source directly, so its result does not depend on the
        // language manager.
        const QStringList expected = oracle(texts, {"--ts", source("resources/translations/orvane_he.ts"), "--rtl"});
        for (int i = 0; i < texts.size(); ++i)
            QCOMPARE(ClinicalText::display(texts.at(i)), expected.at(i));
        const QString shown = ClinicalText::display("Heart rate increased by 12.5%");
        // The marks enclose just the number, so the percent sign stays outside them.
        QVERIFY(shown.contains(kLrm + QString("12.5") + kLrm));
        // These last checks make sure that a translation was really applied, whatever the
        // comparison with the script says: the English words must be gone.
        QVERIFY(!shown.contains("Heart rate"));
        QVERIFY(ClinicalText::display("poor_data_quality") != "Poor data quality");
        QVERIFY(!ClinicalText::display("Respiration was not measured").contains("Respiration"));
    }
};

// Creates the QApplication, without which the combo boxes in comboCodes() could not be built.
QTEST_MAIN(TstClinicalText)
#include "tst_clinicaltext.moc"
