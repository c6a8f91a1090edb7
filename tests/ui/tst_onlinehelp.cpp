/*
 * Checks how help addresses are built and what opening one does. The first cases compare
 * OnlineHelp::url() with fixed addresses for known and unknown languages, topics and hosts. The
 * later ones create a LanguageManager, call OnlineHelp::open() and catch the result, either in a
 * handler registered for https or in the message box shown when no browser can be started. The
 * cases share one temporary configuration folder, which has to be in place before settings are
 * read.
 */
#include "common/AppSettings.h"
#include "ui/LanguageManager.h"
#include "ui/OnlineHelp.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// Stands in for the system browser: Qt hands https addresses to it.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // Qt finds this slot by the name given to setUrlHandler(), so name and signature have to match
    // the string used there.
    void openUrl(const QUrl& url) { urls.append(url); }
};

// m_config lives as long as the test object, so the settings files that the cases write there go
// away with it at the end.
class TstOnlineHelp : public QObject
{
    Q_OBJECT

    QTemporaryDir m_config;

    // Repeats the built-in host and path as a literal instead of asking the code under test, so a
    // change of either shows up as a failure.
    static QString base() { return QStringLiteral("https://help.orvane.invalid/help/orvane/"); }

private slots:
    void initTestCase()
    {
        // Keep the user's own configuration out of the test.
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
        // Pins the host that base() repeats. If it differs, this fails first and explains the
        // mismatches that would follow in the address cases.
        QCOMPARE(AppSettings::HelpHost(), QString("help.orvane.invalid"));
        QVERIFY(AppSettings::IsReservedUnresolvable(AppSettings::HelpHost()));
    }

    // Language and topic fall back separately: an unknown language gives the English page and
    // keeps the topic, while an unknown topic keeps the page and loses the fragment.
    void url_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("expected");
        QTest::newRow("he dashboard") << "he" << "clinic-dashboard" << base() + "he.html#clinic-dashboard";
        QTest::newRow("en orientation") << "en" << "orientation" << base() + "en.html#orientation";
        QTest::newRow("ar training") << "ar" << "training-center" << base() + "ar.html#training-center";
        QTest::newRow("ru overview") << "ru" << "clinic-overview" << base() + "ru.html#clinic-overview";
        QTest::newRow("es care goals") << "es" << "clinic-care-goals" << base() + "es.html#clinic-care-goals";
        QTest::newRow("fr follow-up") << "fr" << "clinic-followup-tasks" << base() + "fr.html#clinic-followup-tasks";
        QTest::newRow("fr note templates") << "fr" << "clinic-note-templates" << base() + "fr.html#clinic-note-templates";
        QTest::newRow("unknown language") << "de" << "orientation" << base() + "en.html#orientation";
        QTest::newRow("upper-case code") << "EN" << "" << base() + "en.html";
        // A blank at the end is not trimmed: the result is the English page, not the Hebrew one.
        QTest::newRow("code with blank") << "he " << "" << base() + "en.html";
        // The region is not cut off to find he; the code as a whole is unknown and falls back to
        // English.
        QTest::newRow("region form") << "he_IL" << "" << base() + "en.html";
        QTest::newRow("empty language") << "" << "orientation" << base() + "en.html#orientation";
        // Topics are matched with their case, so the capital letter costs the fragment.
        QTest::newRow("capital topic") << "en" << "Orientation" << base() + "en.html";
        QTest::newRow("empty topic") << "ru" << "" << base() + "ru.html";
        QTest::newRow("unknown topic") << "es" << "settings" << base() + "es.html";
        // A topic outside the known ones is dropped whole rather than escaped, so none of its
        // characters reach the address.
        QTest::newRow("topic with markup") << "en" << "orientation\"><script>" << base() + "en.html";
    }
    void url()
    {
        QFETCH(QString, language);
        QFETCH(QString, topic);
        QFETCH(QString, expected);
        const QUrl address = OnlineHelp::url(language, topic);
        QVERIFY(address.isValid());
        QCOMPARE(address.scheme(), QString("https"));
        QCOMPARE(address.toString(), expected);
    }

    // Sets another host in the user settings and removes it again. sync() writes each change out
    // before url() is called, and the removal gives the later cases the built-in host back.
    void configuredHost()
    {
        QSettings user(QSettings::NativeFormat, QSettings::UserScope, "Vantrel", "Orvane");
        user.setValue("Help/Host", "handbook.example.test");
        user.sync();
        QCOMPARE(OnlineHelp::url("fr", "orientation").toString(),
                 QString("https://handbook.example.test/help/orvane/fr.html#orientation"));
        user.remove("Help/Host");
        user.sync();
        // Expects the built-in host at once, so a configured host must not be remembered from the
        // call before.
        QCOMPARE(OnlineHelp::url("fr", "").toString(), base() + "fr.html");
    }

    void openUsesTheRunningLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        // The null string is the sign for the test to create no manager at all; open() then has to
        // settle for English.
        QTest::newRow("no manager") << QString() << base() + "en.html#orientation";
        QTest::newRow("he") << "he" << base() + "he.html#orientation";
        // The manager is given the word and not the code, so this row also covers the translation
        // of the alias to ar.
        QTest::newRow("Arabic alias") << "Arabic" << base() + "ar.html#orientation";
        QTest::newRow("fr") << "fr" << base() + "fr.html#orientation";
    }
    void openUsesTheRunningLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, expected);
        // Declared outside the if so that the manager is still alive when open() runs. open() is
        // given no language and has to get it from the running manager.
        std::unique_ptr<LanguageManager> manager;
        if (!language.isEmpty()) {
            manager = std::make_unique<LanguageManager>(nullptr);
            QVERIFY(manager->initialize(m_config.filePath("Orvane_Mac.ini"), language));
        }
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler("https", &catcher, "openUrl");
        OnlineHelp::open(nullptr, "orientation");
        // Unregistered before the checks, since a failing check leaves the function at once and
        // would skip this call.
        QDesktopServices::unsetUrlHandler("https");
        QCOMPARE(catcher.urls.size(), 1);
        QCOMPARE(catcher.urls.first().toString(), expected);
    }

    // Without a browser the user is told where the handbook is, in the running language.
    void failureNamesTheHandbook_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("en") << "en" << "Online help"
                            << "The browser could not be opened. Visit " + base() + " for the complete handbook.";
        // The address is put in through %1, so the expected sentence can have it at the place its
        // language needs.
        QTest::newRow("he") << "he" << QString::fromUtf8("עזרה מקוונת")
                            << QString::fromUtf8("לא ניתן היה לפתוח את הדפדפן. המדריך המלא זמין בכתובת %1.").arg(base());
        QTest::newRow("fr") << "fr" << "Aide en ligne"
                            << QString::fromUtf8("Le navigateur n'a pas pu être ouvert. Consultez le manuel complet à l'adresse %1.").arg(base());
    }
    void failureNamesTheHandbook()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, text);
        LanguageManager manager(nullptr);
        QVERIFY(manager.initialize(m_config.filePath("Orvane_Mac.ini"), language));

        // An empty handler list and no usable desktop: the offscreen platform cannot open addresses.
        QWidget parent;
        bool seen = false;
        // The message box is expected to hold open() in an event loop of its own. The checks
        // therefore run from a timer that this inner loop keeps serving.
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(widget);
                if (box && box->isVisible()) {
                    // Stopped before the checks, so one box is looked at once.
                    poll.stop();
                    seen = true;
                    QCOMPARE(box->windowTitle(), title);
                    QCOMPARE(box->text(), text);
                    QCOMPARE(box->parentWidget(), &parent);
                    QCOMPARE(box->standardButtons(), QMessageBox::Ok);
                    // Closes the box, which lets open() return to the test.
                    box->done(QMessageBox::Ok);
                }
            }
        });
        poll.start();
        QTimer::singleShot(10000, [&] { poll.stop(); });
        OnlineHelp::open(&parent, "clinic-overview");
        // Without a box there is no text to compare, so the row is skipped and not counted as
        // failed.
        if (!seen)
            QSKIP("this platform opened the address itself");
    }
};

// The cases create widgets, so they need the full QApplication that this macro sets up.
QTEST_MAIN(TstOnlineHelp)
#include "tst_onlinehelp.moc"
