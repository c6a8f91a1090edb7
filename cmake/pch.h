// Precompiled for every target: the Qt and standard headers nearly every file includes.
#pragma once
#ifdef __cplusplus
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>
#endif
