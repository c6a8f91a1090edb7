/*
 * Looks up single values of an INI file through QSettings. The member reads first check that the
 * stored path is a regular file, then build a temporary QSettings and pass it to the static
 * overload of the same name, which holds the conversion rules. Open only stores the path, so a
 * missing file shows up later, as defaults from the reads.
 */
#include "common/ConfigReader.h"

#include "common/DurableFile.h"

#include <QSettings>

#include <cstring>
#include <memory>

namespace {
QString Key(const char* group, const char* key)
{
    return QString::fromUtf8(group) + QLatin1Char('/') + QString::fromUtf8(key);
}
}

bool ConfigReader::Readable() const
{
    // A FIFO or device in place of the file would block the read; it counts as missing.
    return DurableFile::isRegularFile(QString::fromStdString(m_path));
}

void ConfigReader::Open(std::string path)
{
    m_path = std::move(path);
}

int ConfigReader::ReadInteger(const char* group, const char* key, int defaultValue) const
{
    if (!Readable())
        return defaultValue;
    return ReadInteger(QSettings(QString::fromStdString(m_path), QSettings::IniFormat), group, key, defaultValue);
}

bool ConfigReader::ReadBoolean(const char* group, const char* key, bool defaultValue) const
{
    if (!Readable())
        return defaultValue;
    return ReadBoolean(QSettings(QString::fromStdString(m_path), QSettings::IniFormat), group, key, defaultValue);
}

std::string ConfigReader::ReadStdString(const char* group, const char* key, const char* defaultValue) const
{
    // A std::string cannot be built from a null pointer, so a null default becomes an empty text.
    if (!Readable())
        return defaultValue ? defaultValue : "";
    return ReadStdString(QSettings(QString::fromStdString(m_path), QSettings::IniFormat), group, key, defaultValue);
}

int ConfigReader::ReadInteger(const QSettings& settings, const char* group, const char* key, int defaultValue)
{
    // Stored text that is no number reads as 0, not as the default.
    return settings.value(Key(group, key), defaultValue).toInt();
}

bool ConfigReader::ReadBoolean(const QSettings& settings, const char* group, const char* key, bool defaultValue)
{
    // The lookup gets no default, so a missing key stays invalid and is told apart from one stored
    // empty, which reads as false.
    const QVariant value = settings.value(Key(group, key));
    if (!value.isValid())
        return defaultValue;
    const QString text = value.toString().trimmed();
    // Whatever is not listed here is true: "FALSE" and " 0 " read as false, but "no", "off" and
    // "00" read as true.
    return !(text.isEmpty() || text == QLatin1String("0") || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
}

char* ConfigReader::ReadString(const char* group, const char* key, const char* defaultValue) const
{
    const std::string text = ReadStdString(group, key, defaultValue);
    char* copy = new char[text.size() + 1];
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

std::string ConfigReader::ReadStdString(const QSettings& settings, const char* group, const char* key,
                                        const char* defaultValue)
{
    const QString fallback = defaultValue ? QString::fromUtf8(defaultValue) : QString();
    return settings.value(Key(group, key), fallback).toString().toStdString();
}
