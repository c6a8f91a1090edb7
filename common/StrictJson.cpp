/*
 * Reads JSON strictly in up to three passes over the same bytes: a bracket count that needs no
 * valid input, Qt's parser, then a walk that looks for repeated keys. The order matters, since the
 * walk relies on well-formed text to find its way. It also recurses once for each level of
 * nesting, so the depth check bounds its stack use as well. The caller's object is written only
 * after the passes succeed and keeps its content otherwise.
 */
#include "common/StrictJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QString>

namespace StrictJson {

namespace {

// Walks a document that already parsed and tells whether one object holds a
// key twice. Keys are compared after unescaping, so "a" and "\u0061" match.
class DuplicateKeys
{
public:
    explicit DuplicateKeys(const QByteArray& text) : m_text(text) {}
    bool found()
    {
        value();
        return m_found;
    }

private:
    char peek() const { return m_pos < m_text.size() ? m_text[m_pos] : '\0'; }
    void space()
    {
        while (m_pos < m_text.size() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r'))
            ++m_pos;
    }
    // Starts on the opening quote and ends past the closing one, returning the token with both
    // quotes. The character after a backslash is skipped, so \" does not end the string.
    QByteArray string()
    {
        const qsizetype start = m_pos++;
        while (m_pos < m_text.size() && peek() != '"') {
            if (peek() == '\\')
                ++m_pos;
            ++m_pos;
        }
        ++m_pos;
        return m_text.mid(start, m_pos - start);
    }
    static QString keyOf(const QByteArray& token)
    {
        if (!token.contains('\\'))
            return QString::fromUtf8(token.mid(1, token.size() - 2));
        return QJsonDocument::fromJson("[" + token + "]").array().at(0).toString();
    }
    void value()
    {
        space();
        const char c = peek();
        if (c == '{') {
            ++m_pos;
            // A set for each object, so a key repeated in a nested object is no duplicate:
            // {"a":{"a":1}} passes, {"a":1,"a":2} does not.
            QSet<QString> keys;
            for (;;) {
                space();
                if (peek() == '}' || m_pos >= m_text.size()) {
                    ++m_pos;
                    return;
                }
                const QString key = keyOf(string());
                if (keys.contains(key))
                    m_found = true;
                keys.insert(key);
                space();
                ++m_pos; // ':'
                value();
                space();
                if (peek() == ',')
                    ++m_pos;
            }
        }
        if (c == '[') {
            ++m_pos;
            for (;;) {
                space();
                if (peek() == ']' || m_pos >= m_text.size()) {
                    ++m_pos;
                    return;
                }
                value();
                space();
                if (peek() == ',')
                    ++m_pos;
            }
        }
        if (c == '"') {
            string();
            return;
        }
        // Numbers, true, false and null run up to a delimiter, which is left for the enclosing
        // loop: in [12,3] the first value stops at the comma.
        while (m_pos < m_text.size() && !QByteArrayView(",]} \t\r\n").contains(peek()))
            ++m_pos;
    }

    const QByteArray& m_text;
    qsizetype m_pos = 0;
    bool m_found = false;
};

}

bool hasDuplicateKeys(const QByteArray& text)
{
    return DuplicateKeys(text).found();
}

bool parseObject(const QByteArray& text, QJsonObject& object)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    // hasDuplicateKeys stands last so that it walks only text that parsed.
    if (error.error != QJsonParseError::NoError || !doc.isObject() || hasDuplicateKeys(text))
        return false;
    object = doc.object();
    return true;
}

bool withinDepth(const QByteArray& text, int maxDepth)
{
    int depth = 0;
    bool inString = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            // With maxDepth 2, [{"a":[]}] reaches 3 at the inner bracket and is refused.
            if (++depth > maxDepth)
                return false;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return true;
}

bool parseObject(const QByteArray& text, QJsonObject& object, int maxDepth)
{
    return withinDepth(text, maxDepth) && parseObject(text, object);
}

}
