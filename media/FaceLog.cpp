/*
 * Appends single time-stamped lines to the log, opening and closing the file on each call.
 */
#include "media/FaceLog.h"

#include "common/Logger.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

void AppendFaceLog(const QString& sessionsFolder, const QString& text)
{
    if (sessionsFolder.isEmpty() || !Logger::LogsOn())
        return;
    QFile file(QDir(sessionsFolder).filePath(QStringLiteral("MainLog.log")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    QString line = text;
    // A line break inside the text would split one entry into two.
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    file.write((QDateTime::currentDateTimeUtc().toString(Qt::ISODate) + QStringLiteral(" [FaceEmotionClient] ") + line
                + QLatin1Char('\n'))
                   .toUtf8());
}
