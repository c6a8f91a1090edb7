#pragma once

#include <string>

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

private:
    std::string m_path;
};
