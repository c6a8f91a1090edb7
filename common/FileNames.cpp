/*
 * Turns outside text into a single file-name component. safePart walks the text by code point,
 * replaces what refused() rejects and counts UTF-8 bytes as it goes; datedName puts the time after
 * that result, while fits only checks a complete name and changes nothing.
 */
#include "common/FileNames.h"

#include <QChar>
#include <QDateTime>

namespace FileNames {

namespace {

bool refused(char32_t c)
{
    if (c == 0 || c == U'/' || c == U'\\')
        return true;
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

int utf8Bytes(char32_t c)
{
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

}

QString safePart(const QString& text, int maxBytes)
{
    QString out;
    int bytes = 0;
    bool leading = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text.at(i).unicode();
        // A valid pair is joined into one code point; a lone half stays as it is and falls to
        // refused() as a surrogate.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i).unicode(), text.at(i + 1).unicode());
            ++i;
        }
        if (refused(c) || (leading && c == U'.'))
            c = U'_';
        leading = false;
        // Checked before appending, so no character is split: at 127 of 128 bytes, a two-byte
        // letter ends the part.
        if (bytes + utf8Bytes(c) > maxBytes)
            break;
        bytes += utf8Bytes(c);
        if (QChar::requiresSurrogates(c)) {
            out += QChar(QChar::highSurrogate(c));
            out += QChar(QChar::lowSurrogate(c));
        } else {
            out += QChar(char16_t(c));
        }
    }
    return out.isEmpty() ? QStringLiteral("_") : out;
}

QString datedName(const QString& name, const QDateTime& localTime)
{
    return safePart(name) + localTime.toString(QStringLiteral("-dd_MM_yyyy-HH_mm_ss"));
}

bool fits(const QString& name)
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QChar(0)))
        return false;
    return name.toUtf8().size() <= kMaxNameBytes - kSaveFileRoom;
}

}
