/*
 * Builds handbook addresses and hands them to the desktop's browser. The host comes from the
 * application settings on each call, the page from the language and the section from the topic.
 * Opening reads the current interface language, and a warning box showing the base address appears
 * when no browser could be started.
 */
#include "ui/OnlineHelp.h"

#include "common/AppSettings.h"
#include "ui/LanguageManager.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QStringList>

namespace OnlineHelp {

namespace {

QString BaseAddress()
{
    return QStringLiteral("https://%1/help/orvane/").arg(AppSettings::HelpHost());
}

const QStringList& Topics()
{
    // An entry becomes the address fragment unchanged, so its spelling has to equal the section's
    // anchor in the page.
    static const QStringList topics{
        QStringLiteral("orientation"),
        QStringLiteral("training-center"),
        QStringLiteral("clinic-overview"),
        QStringLiteral("clinic-dashboard"),
        QStringLiteral("clinic-care-goals"),
        QStringLiteral("clinic-followup-tasks"),
        QStringLiteral("clinic-note-templates"),
    };
    return topics;
}

}

QUrl url(const QString& language, const QString& topic)
{
    static const QStringList languages{QStringLiteral("en"), QStringLiteral("he"), QStringLiteral("ar"),
                                       QStringLiteral("ru"), QStringLiteral("es"), QStringLiteral("fr")};
    // The match is exact: "he" gives he.html, while "he_IL" or an empty string falls back to
    // en.html.
    const QString page = languages.contains(language) ? language : QStringLiteral("en");
    QUrl address(BaseAddress() + page + QStringLiteral(".html"), QUrl::TolerantMode);
    // An unknown topic is dropped, so the page opens at its top.
    if (Topics().contains(topic))
        address.setFragment(topic);
    return address;
}

void open(QWidget* parent, const QString& topic)
{
    const LanguageManager* manager = LanguageManager::instance();
    const QString language = manager ? manager->currentLanguage() : QStringLiteral("en");
    if (QDesktopServices::openUrl(url(language, topic)))
        return;
    // The address is an argument so that every translation names the configured host.
    QMessageBox::warning(parent, QCoreApplication::translate("OnlineHelp", "Online help"),
                         QCoreApplication::translate("OnlineHelp", "The browser could not be opened. Visit %1 for the complete handbook.")
                             .arg(BaseAddress()),
                         QMessageBox::Ok);
}

}
