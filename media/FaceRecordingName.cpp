/*
 * Turns an export base name into a file name prefix in a fixed order of steps, each working on the
 * result of the one before.
 */
#include "media/FaceRecordingName.h"

namespace {

bool IsUnsafe(QChar c)
{
    if (c.unicode() < 0x20 || c.unicode() == 0x7f)
        return true;
    // Format characters, such as direction marks, are invisible in a name.
    if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format
        || c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph)
        return true;
    // Separators of every platform the files may travel to, and the
    // characters Windows refuses in names.
    switch (c.unicode()) {
    case '/': case '\\': case ':': case '*': case '?': case '"': case '<': case '>': case '|':
        return true;
    default:
        return false;
    }
}

}

QString FaceRecordingPrefix(const QString& exportBaseName, int sessionId)
{
    QString name;
    name.reserve(exportBaseName.size());
    for (QChar c : exportBaseName.trimmed())
        name.append(IsUnsafe(c) ? QChar(u'_') : c);
    // Each pair of dots becomes one "_", so "a...b" turns into "a_.b".
    while (name.contains(QStringLiteral("..")))
        name.replace(QStringLiteral(".."), QStringLiteral("_"));
    while (!name.isEmpty() && (name.front() == QLatin1Char('.') || name.front().isSpace()))
        name.remove(0, 1);
    // Cut at a character boundary (never inside a surrogate pair).
    while (name.toUtf8().size() > kFaceRecordingPrefixMaxBytes) {
        name.chop(1);
        if (!name.isEmpty() && name.back().isHighSurrogate())
            name.chop(1);
    }
    // Comes after the cut, which can leave a blank or dot at the end; removing it only shortens
    // the name, so the cap still holds.
    while (!name.isEmpty() && (name.back().isSpace() || name.back() == QLatin1Char('.')))
        name.chop(1);
    // A name such as "/" leaves only "_".
    if (name.isEmpty() || name == QStringLiteral("_"))
        return QStringLiteral("session_%1").arg(sessionId);
    return name;
}
