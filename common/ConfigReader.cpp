#include "common/ConfigReader.h"

#include <QSettings>

#include <cstring>
#include <memory>

namespace {
QString Key(const char* group, const char* key)
{
    return QString::fromUtf8(group) + QLatin1Char('/') + QString::fromUtf8(key);
}
}

void ConfigReader::Open(std::string path)
{
    m_path = std::move(path);
}

int ConfigReader::ReadInteger(const char* group, const char* key, int defaultValue) const
{
    QSettings settings(QString::fromStdString(m_path), QSettings::IniFormat);
    // Stored text that is no number reads as 0, not as the default.
    return settings.value(Key(group, key), defaultValue).toInt();
}

bool ConfigReader::ReadBoolean(const char* group, const char* key, bool defaultValue) const
{
    QSettings settings(QString::fromStdString(m_path), QSettings::IniFormat);
    const QVariant value = settings.value(Key(group, key));
    if (!value.isValid())
        return defaultValue;
    const QString text = value.toString().trimmed();
    return !(text.isEmpty() || text == QLatin1String("0") || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
}

char* ConfigReader::ReadString(const char* group, const char* key, const char* defaultValue) const
{
    const std::string text = ReadStdString(group, key, defaultValue);
    char* copy = new char[text.size() + 1];
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

std::string ConfigReader::ReadStdString(const char* group, const char* key, const char* defaultValue) const
{
    QSettings settings(QString::fromStdString(m_path), QSettings::IniFormat);
    const QString fallback = defaultValue ? QString::fromUtf8(defaultValue) : QString();
    return settings.value(Key(group, key), fallback).toString().toStdString();
}
