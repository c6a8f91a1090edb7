#pragma once

#include <string>

class QSettings;

// Reads single values of the settings file; opens the file anew for every read.
class ConfigReader
{
public:
    void Open(std::string path);
    int ReadInteger(const char* group, const char* key, int defaultValue) const;
    bool ReadBoolean(const char* group, const char* key, bool defaultValue) const;
    // A new zero-terminated UTF-8 copy; the caller releases it with delete[].
    char* ReadString(const char* group, const char* key, const char* defaultValue) const;
    // Convenience over ReadString for Qt callers.
    std::string ReadStdString(const char* group, const char* key, const char* defaultValue) const;

    const std::string& Path() const { return m_path; }

    // The same reading rules over a settings object the caller keeps open,
    // for reading many keys from one read of the file.
    static int ReadInteger(const QSettings& settings, const char* group, const char* key, int defaultValue);
    static bool ReadBoolean(const QSettings& settings, const char* group, const char* key, bool defaultValue);
    static std::string ReadStdString(const QSettings& settings, const char* group, const char* key, const char* defaultValue);

private:
    bool Readable() const;

    std::string m_path;
};
