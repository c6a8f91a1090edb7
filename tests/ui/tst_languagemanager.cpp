/*
 * Checks how the interface language is chosen, stored, loaded and shown, and what belongs to the
 * restart after a change. A test builds its own LanguageManager and calls initialize with a
 * settings path and, where wanted, an explicit language; only then are texts looked up and windows
 * built. The translators act on the whole application and go with the manager, so one test's
 * language does not reach the next. The .ts sources are also read directly and compared with what
 * the running program returns. Their location comes from the environment variable
 * ORVANE_SOURCE_DIR, which must be set for those tests.
 */
#include "ui/LanguageManager.h"
#include "tests/support/TestWorkspace.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QGraphicsView>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QXmlStreamReader>
#include <QtTest>

#include <functional>

// Stand-ins carrying the class names of the plot widgets the program uses; the
// manager recognises plots by class name, so a real plot library is not needed.
class QwtPlot : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
};

// Q_OBJECT is what makes the meta object report this class name; without it the name would be that
// of QWidget. The class stays outside the namespace below so that the name is the plain one.
class QCustomPlot : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
};

namespace {

// Context, source and comment together identify a text; the same source may occur again in another
// context or with another comment.
struct Message
{
    QString context;
    QString source;
    QString comment;
    QString translation;
    // True only if the translation element carries no type attribute, so a message without that
    // element stays unfinished.
    bool finished = false;
    // Marks a plural text, whose translation is a set of forms instead of one string.
    bool numerus = false;
};

// The live (not vanished) messages of one .ts source file.
QList<Message> ReadTs(const QString& path)
{
    QList<Message> messages;
    QFile file(path);
    // A file that cannot be opened gives an empty list and no error here, so a caller has to check
    // for emptiness or it would test nothing.
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    // Kept outside the message because a context names itself once, ahead of the messages that
    // belong to it.
    QString context;
    Message current;
    bool vanished = false;
    // atEnd also turns true after an XML error, so a malformed file ends the loop with the
    // messages read up to that point.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("name")) {
                // readElementText reads on to the closing tag of the element, so the end-tag
                // branch below only has to look for the end of a message.
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                // Starting from a fresh message keeps the comment or translation of the previous
                // one from showing up in a message that has none.
                current = Message{};
                current.context = context;
                current.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
                vanished = false;
            } else if (name == QLatin1String("source")) {
                current.source = xml.readElementText();
            } else if (name == QLatin1String("comment")) {
                current.comment = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                const auto type = xml.attributes().value(QLatin1String("type"));
                // These two types mark texts that are no longer in the source code. An
                // "unfinished" one is kept, so that the tests can report it.
                vanished = type == QLatin1String("vanished") || type == QLatin1String("obsolete");
                current.finished = type.isEmpty();
                // A plural translation holds child elements, and readElementText raises an error
                // when it meets one; those forms are read in the branch below.
                if (!current.numerus)
                    current.translation = xml.readElementText();
            } else if (name == QLatin1String("numerusform") && current.translation.isEmpty()) {
                // Only the first non-empty form is kept, which is enough to tell whether a plural
                // text has been translated at all.
                current.translation = xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message") && !vanished) {
            // Added at the closing tag because only then have the type and the texts been read.
            messages.append(current);
        }
    }
    return messages;
}

QString TsPath(const QString& code)
{
    // If the variable is not set, the path begins at /resources and the file will normally not
    // open; everyTextTranslated prints the path in its failure message.
    return qEnvironmentVariable("ORVANE_SOURCE_DIR") + QStringLiteral("/resources/translations/orvane_%1.ts").arg(code);
}

// Runs check on the first message box that opens, then closes it.
void OnNextMessageBox(std::function<void(QMessageBox*)> check)
{
    // Call this before the step that opens the box. A modal box blocks its caller in an event loop
    // of its own, and the timer fires from inside that loop, which is the only chance to look at
    // the box.
    auto* timer = new QTimer;
    timer->setInterval(20);
    // The check is captured by value because this function returns long before the timer fires.
    QObject::connect(timer, &QTimer::timeout, [timer, check] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (box && box->isVisible()) {
                // Stopped first, so that an event loop entered by the check cannot start it again.
                // Deletion is deferred because the timer is still emitting its signal.
                timer->stop();
                timer->deleteLater();
                check(box);
                // Ends the loop of the box, so the blocked call in the test returns.
                box->done(QMessageBox::Ok);
                return;
            }
        }
    });
    timer->start();
}

}

// One temporary directory serves the whole class and is removed with it; the tests keep apart by
// using different file names inside it.
class TstLanguageManager : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // A settings file of its own for every test row: QSettings caches what it read
    // per path and would not notice a rewrite within the same instant.
    QString iniPath() const
    {
        // Within one row this gives the same path each time, which the tests rely on when they
        // write the file first and pass the path to initialize afterwards. A test without rows has
        // an empty tag, so its file name ends in "-.ini".
        return m_dir.filePath(QStringLiteral("%1-%2.ini").arg(QTest::currentTestFunction(), QTest::currentDataTag()));
    }

private slots:

    // The rows cover a fixed treatment of free text: trim it, ignore case, drop a .qm suffix, then
    // match an alias or a code, with "en" for whatever is left over.
    void normalize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Aliases, every one of them.
        QTest::newRow("english") << "english" << "en";
        QTest::newRow("eng") << "eng" << "en";
        QTest::newRow("hebrew") << "hebrew" << "he";
        QTest::newRow("heb") << "heb" << "he";
        // The former ISO code for Hebrew, which some systems and libraries still report.
        QTest::newRow("iw") << "iw" << "he";
        QTest::newRow("arabic") << "arabic" << "ar";
        QTest::newRow("ara") << "ara" << "ar";
        QTest::newRow("russian") << "russian" << "ru";
        QTest::newRow("rus") << "rus" << "ru";
        // The program's own name selects Russian, so it must not be treated as an unknown word
        // that falls back to English.
        QTest::newRow("orvane") << "orvane" << "ru";
        QTest::newRow("spanish") << "spanish" << "es";
        QTest::newRow("spa") << "spa" << "es";
        QTest::newRow("french") << "french" << "fr";
        // The misspelling is accepted on purpose as an alias of its own.
        QTest::newRow("franch") << "franch" << "fr";
        QTest::newRow("fra") << "fra" << "fr";
        QTest::newRow("fre") << "fre" << "fr";
        // Case, blanks and the file suffix.
        QTest::newRow("English") << "English" << "en";
        QTest::newRow("EN with blanks") << "  EN \t" << "en";
        QTest::newRow("en.qm") << "en.qm" << "en";
        // The suffix has to go before the alias lookup: "orvane.qm" becomes "orvane" and then
        // "ru".
        QTest::newRow("orvane.qm") << "orvane.qm" << "ru";
        // Blanks, suffix and case together; the suffix is recognised in capitals too.
        QTest::newRow("Hebrew.QM") << " Hebrew.QM " << "he";
        QTest::newRow("ARA") << "ARA" << "ar";
        // Region forms.
        QTest::newRow("en_US") << "en_US" << "en";
        QTest::newRow("en_GB") << "en_GB" << "en";
        // Both the hyphen and the underscore separate a region from the code.
        QTest::newRow("he-IL") << "he-IL" << "he";
        QTest::newRow("he_IL") << "he_IL" << "he";
        QTest::newRow("ar_EG") << "ar_EG" << "ar";
        QTest::newRow("ru_RU.qm") << "ru_RU.qm" << "ru";
        QTest::newRow("es-419") << "es-419" << "es";
        QTest::newRow("fr_CA") << "fr_CA" << "fr";
        // With both separators present the text is cut at the first one, leaving "fr".
        QTest::newRow("fr-ca_x") << "fr-ca_x" << "fr";
        // The codes themselves.
        QTest::newRow("he") << "he" << "he";
        QTest::newRow("ar") << "ar" << "ar";
        QTest::newRow("ES") << "ES" << "es";
        // Unknown forms.
        QTest::newRow("empty") << "" << "en";
        QTest::newRow("blanks") << "   " << "en";
        QTest::newRow("xx") << "xx" << "en";
        QTest::newRow("de_DE") << "de_DE" << "en";
        QTest::newRow("français") << "français" << "en";
        QTest::newRow("deutsch") << "deutsch" << "en";
        // Only a code may carry a region. Cutting this text would leave the alias "hebrew", so the
        // row makes sure that aliases are matched against the whole text.
        QTest::newRow("hebrew_IL is no alias") << "hebrew_IL" << "en";
        // Nothing stands before the separator, so there is no code to take, and the part after it
        // is not tried instead.
        QTest::newRow("leading separator") << "_he" << "en";
        QTest::newRow("only .qm") << ".qm" << "en";
    }
    void normalize()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(LanguageManager::normalizeLanguage(text), expected);
    }

    void supportedAndNativeNames()
    {
        // The order counts as well: the language menu is expected to list its entries in the same
        // order.
        QCOMPARE(LanguageManager::supportedLanguages(), (QStringList{"en", "he", "ar", "ru", "es", "fr"}));
        QCOMPARE(LanguageManager::nativeName("en"), QString("English"));
        QCOMPARE(LanguageManager::nativeName("he"), QString::fromUtf8("עברית"));
        QCOMPARE(LanguageManager::nativeName("ar"), QString::fromUtf8("العربية"));
        QCOMPARE(LanguageManager::nativeName("ru"), QString::fromUtf8("Русский"));
        QCOMPARE(LanguageManager::nativeName("es"), QString::fromUtf8("Español"));
        QCOMPARE(LanguageManager::nativeName("fr"), QString::fromUtf8("Français"));
        // Unlike normalizeLanguage, nativeName wants an exact code: "FR" is unknown to it and gets
        // the English name.
        QCOMPARE(LanguageManager::nativeName("FR"), QString("English"));
        QCOMPARE(LanguageManager::nativeName("xx"), QString("English"));
    }

    // The expected lists follow one pattern: the program name goes, each earlier option goes with
    // its value, and a new option with the given process id is put at the end.
    void restartArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<qlonglong>("pid");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("earlier restart replaced")
            << QStringList{"prog", "--workspace-root", "/w", "--restart-after", "12"} << 40LL
            << QStringList{"--workspace-root", "/w", "--restart-after", "40"};
        // The option has no value after it, so removing it must not reach past the end of the
        // list.
        QTest::newRow("trailing option alone")
            << QStringList{"prog", "--workspace-root", "/w", "--restart-after"} << 40LL
            << QStringList{"--workspace-root", "/w", "--restart-after", "40"};
        // Both pairs, with 7 and 8, disappear, while "a" and "b" keep their order.
        QTest::newRow("several earlier restarts")
            << QStringList{"prog", "--restart-after", "7", "a", "--restart-after", "8", "b"} << 99LL
            << QStringList{"a", "b", "--restart-after", "99"};
        QTest::newRow("program only") << QStringList{"prog"} << 5LL << QStringList{"--restart-after", "5"};
        // There is no program name to drop here; the result is still a usable list.
        QTest::newRow("empty list") << QStringList{} << 5LL << QStringList{"--restart-after", "5"};
        // The option is matched with its exact case, so this spelling passes through together with
        // its value.
        QTest::newRow("other case is kept")
            << QStringList{"prog", "--Restart-After", "3"} << 6LL
            << QStringList{"--Restart-After", "3", "--restart-after", "6"};
        // The entry after the option is dropped as its value whatever it says. The second
        // "--restart-after" is therefore used up as a value, and "x" remains as an ordinary
        // argument.
        QTest::newRow("value that looks like the option")
            << QStringList{"prog", "--restart-after", "--restart-after", "x"} << 2LL
            << QStringList{"x", "--restart-after", "2"};
        // The largest signed 32-bit number, to show that it is written out in full.
        QTest::newRow("large pid") << QStringList{"prog"} << 2147483647LL
                                   << QStringList{"--restart-after", "2147483647"};
    }
    void restartArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(qlonglong, pid);
        QFETCH(QStringList, expected);
        QCOMPARE(TrainingRestart::arguments(arguments, pid), expected);
    }

    void instanceLifetime()
    {
        QCOMPARE(LanguageManager::instance(), nullptr);
        {
            // The inner block ends the manager's life before the last check, which expects the
            // instance pointer to be null again and not left pointing at a dead object.
            LanguageManager manager(nullptr);
            QCOMPARE(LanguageManager::instance(), &manager);
            // The state before initialize: a manager that has loaded nothing reports English and
            // left-to-right.
            QCOMPARE(manager.currentLanguage(), QString("en"));
            QVERIFY(!manager.isRightToLeft());
        }
        QCOMPARE(LanguageManager::instance(), nullptr);
    }

    // Every language loads, and the program's texts and Qt's own come out translated.
    void everyLanguageLoads_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("help");
        QTest::addColumn<QString>("cancel");
        // The last column is Qt's own wording, so it can change with the Qt translations in use
        // and not only with the program's .ts files.
        QTest::newRow("en") << "en" << "Language" << "Online help" << "Cancel";
        QTest::newRow("he") << "he" << QString::fromUtf8("שפה") << QString::fromUtf8("עזרה מקוונת") << QString::fromUtf8("ביטול");
        QTest::newRow("ar") << "ar" << QString::fromUtf8("اللغة") << QString::fromUtf8("المساعدة عبر الإنترنت") << QString::fromUtf8("ألغِ");
        QTest::newRow("ru") << "ru" << QString::fromUtf8("Язык") << QString::fromUtf8("Онлайн-справка") << QString::fromUtf8("Отмена");
        QTest::newRow("es") << "es" << "Idioma" << QString::fromUtf8("Ayuda en línea") << "Cancelar";
        QTest::newRow("fr") << "fr" << "Langue" << "Aide en ligne" << "Annuler";
    }
    void everyLanguageLoads()
    {
        QFETCH(QString, code);
        QFETCH(QString, language);
        QFETCH(QString, help);
        QFETCH(QString, cancel);

        LanguageManager manager(nullptr);
        // The code is passed explicitly, so it does not matter that no settings file exists for
        // the row.
        QVERIFY(manager.initialize(iniPath(), code));
        QCOMPARE(manager.currentLanguage(), code);
        QCOMPARE(QCoreApplication::translate("LanguageManager", "Language"), language);
        QCOMPARE(QCoreApplication::translate("OnlineHelp", "Online help"), help);
        // Qt's own texts come from the second translator, which English does not install.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
        // A right-to-left translation must not mirror the application as a whole.
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        // Hebrew and Arabic are the two right-to-left languages. The manager reports that itself,
        // because the application direction checked above stays left-to-right for them too.
        QCOMPARE(manager.isRightToLeft(), code == "he" || code == "ar");
    }

    // Every live entry of each .ts file is translated and compiled into the program.
    void everyTextTranslated_data()
    {
        QTest::addColumn<QString>("code");
        // The rows come from the supported list, so a newly added language is tested as soon as it
        // is listed there. English is left out because the source texts already are English.
        for (const QString& code : LanguageManager::supportedLanguages()) {
            if (code != "en")
                QTest::newRow(qPrintable(code)) << code;
        }
    }
    void everyTextTranslated()
    {
        QFETCH(QString, code);
        const QList<Message> messages = ReadTs(TsPath(code));
        // Without this check a missing file would make the loop below run zero times and the test
        // would pass.
        QVERIFY2(!messages.isEmpty(), qPrintable(TsPath(code)));
        LanguageManager manager(nullptr);
        QVERIFY(manager.initialize(iniPath(), code));
        for (const Message& m : messages) {
            const QString where = m.context + QStringLiteral(" / ") + m.source;
            QVERIFY2(m.finished && !m.translation.isEmpty(), qPrintable(QStringLiteral("untranslated: ") + where));
            // A plural text needs a count to pick its form, so a plain lookup is not comparable
            // with the form that was read. Only its presence has been checked above.
            if (m.numerus)
                continue;
            // Held in a variable because translate receives a bare pointer into it. No comment is
            // passed as null, which is also translate's default.
            const QByteArray comment = m.comment.toUtf8();
            QCOMPARE(QCoreApplication::translate(m.context.toUtf8().constData(), m.source.toUtf8().constData(),
                                                 comment.isEmpty() ? nullptr : comment.constData()),
                     m.translation);
            // Place markers must survive translation.
            for (int n = 1; n <= 9; ++n) {
                // Only the "%1" in the pattern is replaced, and the percent sign before it stays:
                // n = 3 gives "%3".
                const QString marker = QStringLiteral("%%1").arg(n);
                // Comparing the two answers catches a marker that was lost in translation as well
                // as one that was added.
                QVERIFY2(m.source.contains(marker) == m.translation.contains(marker),
                         qPrintable(QStringLiteral("marker %1 in ").arg(marker) + where));
            }
        }
    }

    // The .ts files of all languages hold the same texts.
    void sourcesAgree()
    {
        // The separator is a control character not expected in interface texts, so two different
        // triples do not join into the same key. Sorting makes the order within a file irrelevant,
        // and a list, unlike a set, still shows duplicates.
        auto keys = [](const QString& code) {
            QStringList list;
            for (const Message& m : ReadTs(TsPath(code)))
                list << m.context + QLatin1Char('\x1f') + m.source + QLatin1Char('\x1f') + m.comment;
            list.sort();
            return list;
        };
        const QStringList english = keys("en");
        // If the files could not be read, empty lists would compare equal; the check on the
        // English one rules that out for the comparisons that follow.
        QVERIFY(!english.isEmpty());
        for (const QString& code : QStringList{"he", "ar", "ru", "es", "fr"})
            QCOMPARE(keys(code), english);
    }

    void englishInstallsOnlyProgramTexts()
    {
        LanguageManager manager(nullptr);
        // French comes first so that both translators are installed and the second call has
        // something to remove.
        QVERIFY(manager.initialize(iniPath(), "fr"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Annuler"));
        // Initialising again removes the earlier translators first.
        QVERIFY(manager.initialize(iniPath(), "en"));
        // English brings no Qt translator of its own, so one left over from the French run would
        // still answer "Annuler" here.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancel"));
        QCOMPARE(QCoreApplication::translate("LanguageManager", "Language"), QString("Language"));
    }

    void translatorsGoWithTheManager()
    {
        {
            LanguageManager manager(nullptr);
            QVERIFY(manager.initialize(iniPath(), "es"));
            QCOMPARE(QCoreApplication::translate("LanguageManager", "Language"), QString("Idioma"));
        }
        // The lookups return their source texts again once the manager is gone. A translator left
        // installed would carry Spanish into the tests that run later.
        QCOMPARE(QCoreApplication::translate("LanguageManager", "Language"), QString("Language"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancel"));
    }

    // The language may be stored under two spellings of the key, "lang" and "Lang", and the value
    // goes through the same treatment as in normalize.
    void languageFromSettings_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("expected");
        QTest::newRow("code") << QByteArray("[Setting]\nlang=ar\n") << "ar";
        QTest::newRow("alias") << QByteArray("[Setting]\nlang=Hebrew\n") << "he";
        QTest::newRow("region form") << QByteArray("[Setting]\nlang=ru_RU\n") << "ru";
        QTest::newRow("unknown") << QByteArray("[Setting]\nlang=Deutsch\n") << "en";
        QTest::newRow("the first start's key") << QByteArray("[Setting]\nLang=English\n") << "en";
        QTest::newRow("the first start's key, a name") << QByteArray("[Setting]\nLang=French\n") << "fr";
        // With both keys present, "lang" decides: the result is "he" although "Lang" says English.
        QTest::newRow("an older choice beside it") << QByteArray("[Setting]\nLang=English\nlang=he\n") << "he";
        // Neither a file without the key nor a missing file is an error; both give English.
        QTest::newRow("no key") << QByteArray("[General]\nx=1\n") << "en";
        QTest::newRow("no file") << QByteArray() << "en";
    }
    void languageFromSettings()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, expected);
        // An empty value means that no file is written, which makes the "no file" row.
        if (!ini.isEmpty())
            QVERIFY(TestSupport::writeFile(iniPath(), ini));
        LanguageManager manager(nullptr);
        // No language is passed, so initialize has to take it from the settings file.
        QVERIFY(manager.initialize(iniPath(), QString()));
        QCOMPARE(manager.currentLanguage(), expected);
    }

    void explicitLanguageWinsOverSettings()
    {
        QVERIFY(TestSupport::writeFile(iniPath(), "[Setting]\nlang=ar\n"));
        LanguageManager manager(nullptr);
        // The explicit language is normalized too: "Spanish" becomes "es" before it beats the "ar"
        // in the file.
        QVERIFY(manager.initialize(iniPath(), "Spanish"));
        QCOMPARE(manager.currentLanguage(), QString("es"));
    }

    void saveLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("saved");
        QTest::newRow("fr") << "fr" << true;
        QTest::newRow("en") << "en" << true;
        // saveLanguage takes exact codes only. "FR" and "french" would pass normalizeLanguage but
        // are refused here, so the file never receives an alias from this call.
        QTest::newRow("upper case") << "FR" << false;
        QTest::newRow("alias") << "french" << false;
        QTest::newRow("unsupported") << "de" << false;
        QTest::newRow("empty") << "" << false;
    }
    void saveLanguage()
    {
        QFETCH(QString, code);
        QFETCH(bool, saved);
        // Both keys are present with different values, so the checks can tell which one is read,
        // which one is rewritten and which one is removed.
        QVERIFY(TestSupport::writeFile(iniPath(), "[Setting]\nlang=he\nLang=English\n"));
        LanguageManager manager(nullptr);
        QVERIFY(manager.initialize(iniPath(), QString()));
        QCOMPARE(manager.saveLanguage(code), saved);
        // Saving changes the file only; the running program keeps its language.
        QCOMPARE(manager.currentLanguage(), QString("he"));
        // One language key: the first start's, which the older choice beside it joins.
        QSettings settings(iniPath(), QSettings::IniFormat);
        // A successful save has to remove "lang" as well as write "Lang", because "lang" wins when
        // reading: left at "he", it would hide the new choice. A refused save leaves both keys as
        // they were.
        QCOMPARE(settings.value("Setting/Lang").toString(), saved ? code : QString("English"));
        QCOMPARE(settings.contains("Setting/lang"), !saved);
        QCOMPARE(LanguageManager::storedLanguage(settings), saved ? code : QString("he"));
    }

    void saveLanguageNeedsAPath()
    {
        LanguageManager manager(nullptr);
        // Without a call to initialize there is no settings path to write to, so even a supported
        // code is refused.
        QVERIFY(!manager.saveLanguage("fr"));
    }

    void saveLanguageToUnwritablePlace()
    {
        // A settings path below a plain file cannot be written, whoever runs the test.
        QVERIFY(TestSupport::writeFile(m_dir.filePath("plain"), "x"));
        LanguageManager manager(nullptr);
        // initialize still succeeds with such a path, because the language is given and nothing
        // has to be written; the failure shows only when saving.
        QVERIFY(manager.initialize(m_dir.filePath("plain/Orvane_Mac.ini"), "en"));
        QVERIFY(!manager.saveLanguage("fr"));
    }

    // Dialogs follow the language; the main window, plots and graphics views never do.
    void layoutDirection_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("en") << "en" << false;
        QTest::newRow("he") << "he" << true;
        QTest::newRow("ar") << "ar" << true;
        QTest::newRow("ru") << "ru" << false;
        QTest::newRow("es") << "es" << false;
        QTest::newRow("fr") << "fr" << false;
    }
    void layoutDirection()
    {
        QFETCH(QString, code);
        QFETCH(bool, rightToLeft);
        // Only the widgets expected to follow the language are compared with this; the others are
        // compared with left-to-right in each row.
        const Qt::LayoutDirection dialogDirection = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;

        LanguageManager manager(nullptr);
        QVERIFY(manager.initialize(iniPath(), code));

        QMainWindow window;
        // The window and the dialog get the same four kinds of child, so a difference in the
        // results can only come from where they sit.
        auto* central = new QWidget(&window);
        auto* centralLayout = new QVBoxLayout(central);
        auto* windowPlot = new QCustomPlot(central);
        auto* windowQwt = new QwtPlot(central);
        auto* windowView = new QGraphicsView(central);
        auto* windowLabel = new QLabel("x", central);
        centralLayout->addWidget(windowPlot);
        centralLayout->addWidget(windowQwt);
        centralLayout->addWidget(windowView);
        centralLayout->addWidget(windowLabel);
        window.setCentralWidget(central);
        window.show();
        // The directions are read once the window is on screen, after whatever is done at the time
        // of showing.
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The dialog belongs to the left-to-right main window and must follow the language all the
        // same.
        QDialog dialog(&window);
        auto* layout = new QVBoxLayout(&dialog);
        auto* label = new QLabel("x", &dialog);
        auto* plot = new QCustomPlot(&dialog);
        auto* qwt = new QwtPlot(&dialog);
        auto* view = new QGraphicsView(&dialog);
        layout->addWidget(label);
        layout->addWidget(plot);
        layout->addWidget(qwt);
        layout->addWidget(view);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        QCOMPARE(window.layoutDirection(), Qt::LeftToRight);
        QCOMPARE(windowLabel->layoutDirection(), Qt::LeftToRight);
        QCOMPARE(windowPlot->layoutDirection(), Qt::LeftToRight);
        QCOMPARE(windowQwt->layoutDirection(), Qt::LeftToRight);
        QCOMPARE(windowView->layoutDirection(), Qt::LeftToRight);

        QCOMPARE(dialog.layoutDirection(), dialogDirection);
        // A plain child takes the direction of the dialog. In the Hebrew row the label is
        // right-to-left, while the plots and the view beside it are not.
        QCOMPARE(label->layoutDirection(), dialogDirection);
        QCOMPARE(plot->layoutDirection(), Qt::LeftToRight);
        QCOMPARE(qwt->layoutDirection(), Qt::LeftToRight);
        QCOMPARE(view->layoutDirection(), Qt::LeftToRight);

        // A plot that joins an open dialog later stays left-to-right as well.
        auto* latePlot = new QCustomPlot(&dialog);
        layout->addWidget(latePlot);
        // A widget added to a visible parent stays hidden until it is shown. The direction is read
        // directly afterwards with no event loop in between, so it must be right by the time show
        // returns.
        latePlot->show();
        QCOMPARE(latePlot->layoutDirection(), Qt::LeftToRight);

        // Message boxes are dialogs too.
        Qt::LayoutDirection boxDirection = Qt::LayoutDirectionAuto;
        // The start value is Auto, which layoutDirection does not return, so the comparison below
        // also fails if no box was ever seen. The reference stays valid because the lambda runs
        // while the call on the next line is blocked.
        OnNextMessageBox([&](QMessageBox* box) { boxDirection = box->layoutDirection(); });
        QMessageBox::information(&window, "t", "x");
        QCOMPARE(boxDirection, dialogDirection);
    }

    // The button text has two lines: the translated word for language, then the running language's
    // name for itself.
    void languageButton_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("en") << "en" << "Language\nEnglish";
        QTest::newRow("he") << "he" << QString::fromUtf8("שפה\nעברית");
        QTest::newRow("fr") << "fr" << QString::fromUtf8("Langue\nFrançais");
    }
    void languageButton()
    {
        QFETCH(QString, code);
        QFETCH(QString, text);
        LanguageManager manager(nullptr);
        QVERIFY(manager.initialize(iniPath(), code));
        // A null toolbar is accepted and must not use up the one button that the manager creates.
        manager.addLanguageButton(nullptr);

        QMainWindow window;
        QToolBar* toolbar = window.addToolBar("tools");
        manager.addLanguageButton(toolbar);
        // The button is found by its object name, here and in the tests below, so renaming it
        // breaks them.
        auto* button = toolbar->findChild<QToolButton*>("languageButton");
        QVERIFY(button);
        QCOMPARE(button->text(), text);
        // Compared with a lookup instead of a fixed text, so the tooltip is checked in each row's
        // own language.
        QCOMPARE(button->toolTip(), QCoreApplication::translate("LanguageManager", "Choose a language. Orvane will restart automatically."));
        QCOMPARE(button->iconSize(), QSize(36, 36));
        QVERIFY(!button->icon().isNull());
        QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        // With this mode a plain click opens the menu; the button has no action of its own.
        QCOMPARE(button->popupMode(), QToolButton::InstantPopup);
        QCOMPARE(button->font().pixelSize(), 13);
        QCOMPARE(button->font().weight(), QFont::Normal);

        QVERIFY(button->menu());
        const QList<QAction*> actions = button->menu()->actions();
        // A fixed number that has to change along with the list in supportedAndNativeNames when a
        // language is added.
        QCOMPARE(actions.size(), 6);
        QStringList codes;
        for (QAction* action : actions) {
            // The code travels in the action's data. The visible text is the native name and is
            // not meant for finding a language.
            codes << action->data().toString();
            QCOMPARE(action->text(), LanguageManager::nativeName(action->data().toString()));
            QVERIFY(action->isCheckable());
            QCOMPARE(action->isChecked(), action->data().toString() == code);
            // The exclusive group lets one entry at a time carry the check mark.
            QVERIFY(action->actionGroup() && action->actionGroup()->isExclusive());
        }
        QCOMPARE(codes, LanguageManager::supportedLanguages());

        // A second call reuses the one button.
        QToolBar* other = window.addToolBar("other");
        // The count is taken over the whole window, so a second button in either toolbar would be
        // noticed.
        manager.addLanguageButton(other);
        QCOMPARE(window.findChildren<QToolButton*>("languageButton").size(), 1);
    }

    void choosingTheRunningLanguageDoesNothing()
    {
        QVERIFY(TestSupport::writeFile(iniPath(), "[Setting]\nlang=ru\n"));
        LanguageManager manager(nullptr);
        QVERIFY(manager.initialize(iniPath(), QString()));
        QMainWindow window;
        manager.addLanguageButton(window.addToolBar("tools"));
        auto* button = window.findChild<QToolButton*>("languageButton");
        QVERIFY(button);
        // Raw bytes are compared, so even a rewrite that kept the language but changed the layout
        // of the file would count as a change.
        const QByteArray before = TestSupport::readFile(iniPath());
        for (QAction* action : button->menu()->actions()) {
            if (action->data().toString() == "ru")
                action->trigger();
        }
        QCOMPARE(TestSupport::readFile(iniPath()), before);
        // topLevelWidgets lists hidden windows too, so a restart notice that was created but not
        // yet shown would also be found.
        for (QWidget* widget : QApplication::topLevelWidgets())
            QVERIFY(widget->objectName() != "restartNotice");
    }

    void unsavableChoiceKeepsTheRunningLanguage()
    {
        QVERIFY(TestSupport::writeFile(m_dir.filePath("plain"), "x"));
        LanguageManager manager(nullptr);
        // Spanish is passed explicitly because no file at this path could supply it.
        QVERIFY(manager.initialize(m_dir.filePath("plain/Orvane_Mac.ini"), "es"));
        QMainWindow window;
        manager.addLanguageButton(window.addToolBar("tools"));
        auto* button = window.findChild<QToolButton*>("languageButton");
        QVERIFY(button);

        QString title;
        QString message;
        QWidget* parent = nullptr;
        // Armed before the choice is triggered, since trigger returns only after the box has been
        // closed. The strings stay empty if no box appears, and the comparisons then fail.
        OnNextMessageBox([&](QMessageBox* box) {
            title = box->windowTitle();
            message = box->text();
            parent = box->parentWidget();
        });
        // The action is picked out first and triggered after the loop, so the menu is not walked
        // while the choice is being handled.
        QAction* french = nullptr;
        for (QAction* action : button->menu()->actions()) {
            if (action->data().toString() == "fr")
                french = action;
        }
        QVERIFY(french);
        french->trigger();

        QCOMPARE(title, QString("Idioma"));
        QCOMPARE(message, QString::fromUtf8("No se pudo guardar la configuración de idioma. Compruebe que tiene permiso de escritura en la carpeta de la aplicación."));
        // The box belongs to the button the user clicked, not to the main window.
        QCOMPARE(parent, button);
        QCOMPARE(manager.currentLanguage(), QString("es"));
        // Triggering a checkable entry moves the check mark to French before the save is tried, so
        // after the failure the mark has to be put back on Spanish.
        for (QAction* action : button->menu()->actions())
            QCOMPARE(action->isChecked(), action->data().toString() == "es");
    }

    void restartNotice()
    {
        LanguageManager manager(nullptr);
        // The language is loaded before the notice is built, so its label can get the Russian
        // text.
        QVERIFY(manager.initialize(iniPath(), "ru"));
        TrainingRestartNotice notice;
        QCOMPARE(notice.objectName(), QString("restartNotice"));
        QCOMPARE(notice.parentWidget(), nullptr);
        QVERIFY(notice.windowFlags().testFlag(Qt::SplashScreen));
        QVERIFY(notice.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // Blocks input to the program's other windows for as long as the notice is up.
        QCOMPARE(notice.windowModality(), Qt::ApplicationModal);
        // Without this attribute the notice does not count as a window whose closing may end the
        // application.
        QVERIFY(!notice.testAttribute(Qt::WA_QuitOnClose));
        QCOMPARE(notice.minimumSize(), QSize(420, 150));
        auto* label = notice.findChild<QLabel*>("restartNoticeText");
        QVERIFY(label);
        QCOMPARE(label->text(), QString::fromUtf8("Перезапуск приложения"));
        QVERIFY(label->wordWrap());
        QCOMPARE(label->alignment(), Qt::AlignCenter);
        QCOMPARE(label->font().pointSize(), 13);

        notice.show();
        QVERIFY(QTest::qWaitForWindowExposed(&notice));
        // Three ways out are tried: the close request, a direct reject, and Escape, which QDialog
        // turns into a reject. None may hide the notice; here it goes away only because the object
        // is destroyed at the end of the test.
        QVERIFY(!notice.close());
        notice.reject();
        QTest::keyClick(&notice, Qt::Key_Escape);
        QVERIFY(notice.isVisible());
    }
};

// This main creates a full QApplication, which the windows, menus and dialogs above need. The moc
// file included after it also covers the two plot classes, since they carry Q_OBJECT in this
// source file as well.
QTEST_MAIN(TstLanguageManager)
#include "tst_languagemanager.moc"
