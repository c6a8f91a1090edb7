/*
 * Reads the user's settings from the platform's native per-user store. Each call opens the store
 * anew and falls back to a built-in default when the key is absent.
 */
#include "common/AppSettings.h"

#include <QSettings>

namespace AppSettings {

namespace {
QString Value(const char* key, const char* fallback)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Vantrel"), QStringLiteral("Orvane"));
    return settings.value(QLatin1String(key), QLatin1String(fallback)).toString();
}
}

QString DataServerHost()
{
    return Value("Server/Host", "data.orvane.invalid");
}

QStringList DataServerAllowedHosts()
{
    QStringList hosts;
    for (const QString& host : Value("Server/AllowedHosts", "").split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // SkipEmptyParts drops only empty pieces, so blank ones are caught here: "a, ,b" gives a
        // and b.
        if (!host.trimmed().isEmpty())
            hosts << host.trimmed();
    }
    return hosts;
}

QString DefaultExecutePage()
{
    return Value("Server/ExecutePage", "");
}

QString HelpHost()
{
    return Value("Help/Host", "help.orvane.invalid");
}

QString FaceHelperDir()
{
    return Value("FaceHelper/HelperDir", "");
}

bool IsReservedUnresolvable(const QString& host)
{
    // An empty host counts as reserved too. The dot in the suffix keeps a name like "notinvalid"
    // from matching.
    const QString h = host.trimmed().toLower();
    return h.isEmpty() || h == QLatin1String("invalid") || h.endsWith(QLatin1String(".invalid"))
        || h.endsWith(QLatin1String(".invalid."));
}

}
