/*
 * Builds two HTML sections from stored session records: heart rate per phase over sessions with
 * the same protocol, and attention exercises with the same protocol and settings. Records are read
 * one by one through a checking scanner that leaves out bulky members, with Qt's parser as the
 * fallback. protocol() reduces what has to match to a digest over canonical JSON, and both
 * sections group by it and show groups of at least two. Before that, usable() and validate()
 * decide which records and exercises may enter a group.
 */
#include "training/Comparison.h"

#include "common/DurableFile.h"
#include "common/Languages.h"
#include "common/Sha256.h"
#include "training/AttentionTrial.h"
#include "training/Plan.h"
#include "training/Record.h"
#include "training/RecoveryObservation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

namespace Training {

namespace {

// The order is shared with seconds[] in usable() and phaseLabels[] in html(), which are read with
// the same index; change all three together.
const QLatin1String phaseKeys[] = {QLatin1String("baseline"), QLatin1String("training"), QLatin1String("recovery")};

// Writes a quoted JSON string. Bytes from 0x80 up are copied as they are, so text outside ASCII
// stays UTF-8 and has one spelling only.
void appendString(QByteArray& out, const QString& text)
{
    out += '"';
    const QByteArray utf8 = text.toUtf8();
    for (const char c : utf8) {
        // Where char is signed, bytes from 0x80 up would be negative and fall under the control
        // character test below.
        const auto byte = static_cast<unsigned char>(c);
        switch (byte) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (byte < 0x20 || byte == 0x7f) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

void appendNumber(QByteArray& out, double value)
{
    // Whole numbers without a fraction (6.0 as 6); others in the shortest
    // form that reads back to the same double.
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e17) {
        // The cast to an integer would lose the sign of a negative zero, so it is written by hand.
        // The limit of 1e17 keeps all other values inside the range of qint64.
        if (value == 0 && std::signbit(value))
            out += "-0";
        else
            out += QByteArray::number(static_cast<qint64>(value));
        return;
    }
    out += QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
}

// Writes a value without any white space and calls itself for nested values. Array elements keep
// their order, since it is part of the content; object members are sorted, since theirs is not.
void appendValue(QByteArray& out, const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        out += "null";
        break;
    case QJsonValue::Bool:
        out += value.toBool() ? "true" : "false";
        break;
    case QJsonValue::Double:
        appendNumber(out, value.toDouble());
        break;
    case QJsonValue::String:
        appendString(out, value.toString());
        break;
    case QJsonValue::Array: {
        out += '[';
        bool first = true;
        for (const QJsonValue& element : value.toArray()) {
            if (!first)
                out += ',';
            first = false;
            appendValue(out, element);
        }
        out += ']';
        break;
    }
    case QJsonValue::Object: {
        // UTF-8 byte order is code point order; QString's UTF-16 order is
        // not, for keys beyond the basic plane.
        const QJsonObject object = value.toObject();
        // Holds the UTF-8 form for sorting and the original for the lookup. U+E000 starts with the
        // byte EE and U+10000 with F0, so they sort in that order here, while in UTF-16 the
        // surrogate D800 would put U+10000 first.
        std::vector<std::pair<QByteArray, QString>> keys;
        keys.reserve(static_cast<std::size_t>(object.size()));
        for (auto it = object.begin(); it != object.end(); ++it)
            keys.emplace_back(it.key().toUtf8(), it.key());
        std::sort(keys.begin(), keys.end());
        out += '{';
        bool first = true;
        for (const auto& key : keys) {
            if (!first)
                out += ',';
            first = false;
            appendString(out, key.second);
            out += ':';
            appendValue(out, object.value(key.second));
        }
        out += '}';
        break;
    }
    }
}

QString oneDecimal(double value)
{
    // Gives a decimal point in every interface language, as QString::number does not use the
    // locale.
    return QString::number(value, 'f', 1);
}

// The text goes in as HTML without escaping. Callers escape whatever may hold markup; numbers and
// the dash need none.
QString cell(const QString& text)
{
    return QStringLiteral("<td>") + text + QStringLiteral("</td>");
}

// Unlike cell(), this escapes the headings itself, so they are passed in plain.
QString headerRow(const QStringList& headings)
{
    QString row = QStringLiteral("<tr>");
    for (const QString& heading : headings)
        row += QStringLiteral("<th>") + heading.toHtmlEscaped() + QStringLiteral("</th>");
    return row + QStringLiteral("</tr>");
}

// Checks that a record is plain JSON without building it and keeps the text
// of the top-level members the sections read. Plain means a subset every
// JSON parser accepts: strict UTF-8, only the short escapes, no control
// characters, numbers of the JSON grammar with at most a two-digit exponent,
// nesting at most 64 deep, top-level keys without escapes. Anything else
// goes to Qt's own parser, so the sections see what they always saw.
class PlainRecord
{
public:
    // Only pointers into the text are kept, so the byte array must outlive this object and stay
    // unchanged.
    explicit PlainRecord(const QByteArray& text)
        : m_p(reinterpret_cast<const uchar*>(text.constData()))
        , m_end(m_p + text.size())
    {
    }

    // The object of the kept members as JSON text; false when the text is
    // not plain (it may still be JSON).
    bool kept(QByteArray& out)
    {
        // Checks and copies in a single pass. When the result is false, out may hold a part of the
        // object and has to be thrown away.
        out = "{";
        if (!space() || *m_p != '{')
            return false;
        ++m_p;
        if (!space())
            return false;
        if (*m_p == '}') {
            ++m_p;
            return end(out);
        }
        bool first = true;
        for (;;) {
            if (!space() || *m_p != '"')
                return false;
            const uchar* key = m_p + 1;
            if (!string())
                return false;
            // string() stops behind the closing quote. With the opening quote of "plan" at offset
            // 10, key is 11 and m_p is 16, which gives 16 - 1 - 11 = 4 characters.
            const QByteArrayView name(key, m_p - 1 - key);
            // Names are compared as raw bytes, and an escape would give the same name a second
            // spelling that wanted() does not know.
            if (name.contains('\\'))
                return false;
            if (!space() || *m_p != ':')
                return false;
            ++m_p;
            if (!space())
                return false;
            // Unwanted members are checked as strictly as the others, so a damaged event list
            // still sends the text to Qt's parser.
            if (!value(1))
                return false;
            if (wanted(name)) {
                if (!first)
                    out += ',';
                first = false;
                // Copies from the opening quote of the name to the end of the value. This has to
                // come before the next space(), which moves m_p on.
                out.append(reinterpret_cast<const char*>(key - 1), m_p - key + 1);
            }
            if (!space())
                return false;
            if (*m_p == '}') {
                ++m_p;
                return end(out);
            }
            if (*m_p != ',')
                return false;
            // The loop then demands another name, so a comma before the closing brace is refused.
            ++m_p;
        }
    }

private:
    // Names what to leave out, not what to keep: a section may read a further member without a
    // change here, unless it is one of these two. A name that occurs twice is copied twice, which
    // leaves the choice to Qt's parser.
    static bool wanted(QByteArrayView name)
    {
        // the two bulky members no section reads
        return name != "events" && name != "time_map";
    }

    bool end(QByteArray& out)
    {
        // The result is ignored because the end of the text is the good case here. Anything left
        // behind the closing brace makes the comparison below fail.
        space();
        out += '}';
        return m_p == m_end;
    }

    // Skips JSON white space; false at the end of the text.
    bool space()
    {
        // A true result promises that *m_p may be read. The callers count on that and do not test
        // against m_end again.
        while (m_p < m_end && (*m_p == ' ' || *m_p == '\n' || *m_p == '\r' || *m_p == '\t'))
            ++m_p;
        return m_p < m_end;
    }

    // Starts on the opening quote and ends behind the closing one. A string that is still open at
    // the end of the text is refused.
    bool string()
    {
        ++m_p;
        while (m_p < m_end) {
            const uchar c = *m_p;
            if (c == '"') {
                ++m_p;
                return true;
            }
            if (c == '\\') {
                if (++m_p == m_end)
                    return false;
                switch (*m_p) {
                case '"': case '\\': case '/': case 'b': case 'f': case 'n': case 'r': case 't':
                    ++m_p;
                    // Goes on with the while loop, not the switch; the escaped character is
                    // already passed, so an escaped quote does not end the string.
                    continue;
                default:
                    return false;
                }
            }
            if (c < 0x20 || c == 0x7f)
                return false;
            if (c < 0x80) {
                ++m_p;
                continue;
            }
            if (!utf8())
                return false;
        }
        return false;
    }

    // One multi-byte UTF-8 sequence: no overlong forms, no surrogates,
    // nothing above U+10FFFF.
    bool utf8()
    {
        const uchar c = *m_p;
        int more;
        // The limits apply to the second byte alone, where the special cases show. E0 80 80 is
        // overlong and fails because 80 is below A0; ED A0 80 would be the surrogate U+D800 and
        // fails because A0 is above 9F.
        uint low = 0x80, high = 0xbf;
        // C0 and C1 could only begin overlong forms, and 80 to BF are never a first byte, so these
        // end in the refusal below.
        if (c >= 0xc2 && c <= 0xdf) {
            more = 1;
        } else if (c >= 0xe0 && c <= 0xef) {
            more = 2;
            if (c == 0xe0)
                low = 0xa0;
            else if (c == 0xed)
                high = 0x9f;
        } else if (c >= 0xf0 && c <= 0xf4) {
            more = 3;
            if (c == 0xf0)
                low = 0x90;
            else if (c == 0xf4)
                high = 0x8f;
        } else {
            return false;
        }
        // The first byte and the ones after it need more + 1 bytes in all; this keeps the reads
        // below inside the text.
        if (m_end - m_p <= more)
            return false;
        if (m_p[1] < low || m_p[1] > high)
            return false;
        for (int i = 2; i <= more; ++i) {
            if ((m_p[i] & 0xc0) != 0x80)
                return false;
        }
        m_p += more + 1;
        return true;
    }

    // Takes all digits before it judges their number, so a run that is too long fails and is not
    // cut in two.
    bool digits(int atLeast, int atMost)
    {
        int count = 0;
        while (m_p < m_end && *m_p >= '0' && *m_p <= '9') {
            ++m_p;
            ++count;
        }
        return count >= atLeast && count <= atMost;
    }

    bool number()
    {
        const uchar* start = m_p;
        if (*m_p == '-')
            ++m_p;
        if (m_p == m_end)
            return false;
        // A leading zero ends the whole part. For 012 the scan stops at the 1, and the caller, who
        // expects a comma or a closing sign, refuses it.
        if (*m_p == '0')
            ++m_p;
        else if (!digits(1, 32))
            return false;
        if (m_p < m_end && *m_p == '.') {
            ++m_p;
            if (!digits(1, 32))
                return false;
        }
        if (m_p < m_end && (*m_p == 'e' || *m_p == 'E')) {
            ++m_p;
            if (m_p < m_end && (*m_p == '+' || *m_p == '-'))
                ++m_p;
            // Something like 1e100 is good JSON but fails here on its three digits, so such a
            // record takes the slower way through Qt's parser.
            if (!digits(1, 2))
                return false;
        }
        // a number must be followed by something, and 32 characters are far
        // more than a double needs
        return m_p < m_end && m_p - start <= 32;
    }

    // What follows the word is left to the caller: in truex the x is neither a comma nor a closing
    // sign and gets refused there.
    bool literal(const char* word, int length)
    {
        if (m_end - m_p < length || std::memcmp(m_p, word, size_t(length)) != 0)
            return false;
        m_p += length;
        return true;
    }

    // Needs m_p on the first byte of the value, which a true space() before the call ensures, and
    // leaves it right behind the value.
    bool value(int depth)
    {
        switch (*m_p) {
        case '"':
            return string();
        case 't':
            return literal("true", 4);
        case 'f':
            return literal("false", 5);
        case 'n':
            return literal("null", 4);
        case '[':
        case '{': {
            // Limits the recursion and with it the use of the stack. The record is level 1 and its
            // members come in with depth 1, so a container at depth 63 is level 64, the last one
            // accepted.
            if (depth >= 64)
                return false;
            const bool object = *m_p == '{';
            const uchar close = object ? '}' : ']';
            ++m_p;
            if (!space())
                return false;
            if (*m_p == close) {
                ++m_p;
                return true;
            }
            for (;;) {
                if (object) {
                    // The order of the tests matters, because string() and space() move m_p before
                    // the colon is looked for.
                    if (*m_p != '"' || !string() || !space() || *m_p != ':')
                        return false;
                    ++m_p;
                    if (!space())
                        return false;
                }
                if (!value(depth + 1) || !space())
                    return false;
                if (*m_p == close) {
                    ++m_p;
                    return true;
                }
                if (*m_p != ',')
                    return false;
                ++m_p;
                if (!space())
                    return false;
            }
        }
        default:
            if (*m_p == '-' || (*m_p >= '0' && *m_p <= '9'))
                return number();
            return false;
        }
    }

    // The next byte to check; it only moves forward.
    const uchar* m_p;
    // One past the last byte; must not be read.
    const uchar* m_end;
};

// The record file of sessionId, read once and whole; empty when it is
// missing, unreadable, too large or not a JSON object. Only the members the
// sections read are built: a long record is nearly all events and time map.
QJsonObject readRecordFile(const QString& dir, int sessionId)
{
    QByteArray text;
    if (!readRecordText(QDir(dir).filePath(recordFileName(sessionId)), maxComparedRecordBytes, text))
        return {};
    QByteArray kept;
    // On a refusal the whole text is parsed instead, never the part that kept may hold by then.
    if (PlainRecord(text).kept(kept))
        return QJsonDocument::fromJson(kept).object();
    return QJsonDocument::fromJson(text).object();
}

// Gives the fallback for a missing member and for a wrong type, so the string "5" does not count
// as 5. Callers choose a fallback that their next test accepts or refuses, as the case needs.
double numberOr(const QJsonValue& value, double fallback)
{
    return value.isDouble() ? value.toDouble() : fallback;
}

bool readPlan(const QJsonObject& record, Plan& plan)
{
    // Clears what an earlier read may have left. A record without a plan hands an empty object to
    // Plan::read().
    plan = Plan();
    return Plan::read(record.value(QLatin1String("plan")).toObject(), plan);
}

// Sorts by text, then by session number. The callers take the front as the first session and the
// back as the latest, so the text has to sort by time: 2024-03-09 comes before 2024-11-01, but
// 9.3.2024 would come after 1.11.2024.
template <typename Entry>
void sortByText(QList<Entry>& entries)
{
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        const int order = QString::compare(a.text, b.text, Qt::CaseSensitive);
        return order != 0 ? order < 0 : a.sessionId < b.sessionId;
    });
}

}

// Values with equal content give equal bytes whatever the order of their members, which is what
// makes the result fit for hashing and for use as a map key.
QByteArray canonicalJson(const QJsonValue& value)
{
    QByteArray out;
    appendValue(out, value);
    return out;
}

// Gives the digest that sessions must share to be compared, or an empty result when the record
// cannot be compared at all. allowTasks only decides whether a record with attention tasks is let
// through; it does not go into the digest.
QByteArray Comparison::protocol(const QJsonObject& record, bool allowTasks)
{
    Plan plan;
    if (!readPlan(record, plan) || !plan.enabled)
        return {};
    // toInt(0) turns a missing version, a string or a fraction into 0, so these are refused as
    // well.
    if (record.value(QLatin1String("schema_version")).toInt(0) != 1)
        return {};
    const QJsonValue method = record.value(QLatin1String("statistics_method"));
    if (!method.isString() || method.toString() != QLatin1String("quality_gated_hr_coverage_v2"))
        return {};
    const QJsonValue model = record.value(QLatin1String("hr_input_model"));
    if (!model.isString() || model.toString().isEmpty())
        return {};
    // One run that was not completed rules out the whole record. The order of the runs counts: the
    // same two workshops the other way round give another digest.
    QJsonArray workshops;
    for (const QJsonValue& run : record.value(QLatin1String("workshop_runs")).toArray()) {
        const QJsonValue status = run.toObject().value(QLatin1String("status"));
        if (!run.isObject() || !status.isString() || status.toString() != QLatin1String("completed"))
            return {};
        const QJsonValue workshop = run.toObject().value(QLatin1String("workshop"));
        // A completed run without a workshop still takes its place as null, so the number of runs
        // remains part of the digest.
        workshops.append(workshop.isUndefined() ? QJsonValue(QJsonValue::Null) : workshop);
    }
    if (!allowTasks && !record.value(QLatin1String("attention_tasks")).toArray().isEmpty())
        return {};

    // The plan goes in as Plan writes it back, not as it was stored, so it has passed through the
    // same reader and writer for each record.
    QJsonObject canonical{
        {QStringLiteral("plan"), plan.json()},
        {QStringLiteral("model"), model},
        {QStringLiteral("method"), method},
        {QStringLiteral("workshops"), workshops},
    };
    // Added only when the record has the member, so a record without sound settings never shares a
    // group with one that has them, even if they are null.
    if (record.contains(QLatin1String("audio_cues")))
        canonical.insert(QStringLiteral("audio"), record.value(QLatin1String("audio_cues")));
    const QByteArray bytes = canonicalJson(canonical);
    Sha256 digest;
    digest.add(bytes.constData(), static_cast<size_t>(bytes.size()));
    return digest.hex();
}

// Decides whether a record may enter the phase comparison: it needs a protocol without tasks, a
// regular stop, a plan that ran to its end and sound values for all three phases. html() relies on
// this and does not check the figures again.
bool Comparison::usable(const QJsonObject& record)
{
    if (protocol(record, false).isEmpty())
        return false;
    Plan plan;
    if (!readPlan(record, plan))
        return false;
    const QJsonValue status = record.value(QLatin1String("status"));
    if (!status.isString() || status.toString() != QLatin1String("stopped"))
        return false;
    // A record without the offset counts as started at 0, while a negative one is refused.
    const double offset = numberOr(record.value(QLatin1String("plan_started_offset_ms")), 0);
    if (!std::isfinite(offset) || offset < 0)
        return false;
    const double ended = numberOr(record.value(QLatin1String("ended_elapsed_ms")), 0);
    // The plan must fit in before the end: started at 5000 ms and 600000 ms long, it needs an end
    // of at least 605000 ms. Written as a negation, the test also refuses values that do not
    // compare.
    if (!(offset + double(plan.totalMs()) <= ended))
        return false;
    const QJsonObject statistics = record.value(QLatin1String("phase_statistics")).toObject();
    const int seconds[] = {plan.baselineSeconds, plan.trainingSeconds, plan.recoverySeconds};
    for (int i = 0; i < 3; ++i) {
        const QJsonObject phase = statistics.value(phaseKeys[i]).toObject();
        const double planned = double(seconds[i]) * 1000;
        // A missing member reads as -1 and fails below, even in a phase of length 0, where the
        // coverage has to be exactly 0. For 300 seconds the least coverage is 240000 ms, as 240000
        // * 5 equals 300000 * 4.
        const double coverage = numberOr(phase.value(QLatin1String("fresh_hr_coverage_ms")), -1);
        const double hr = numberOr(phase.value(QLatin1String("time_weighted_hr_bpm")), -1);
        const double atTarget = numberOr(phase.value(QLatin1String("time_at_target_ms")), -1);
        // 5 × coverage ≥ 4 × planned is exact where 0.8 × planned may round.
        if (!std::isfinite(coverage) || coverage * 5 < planned * 4 || coverage > planned)
            return false;
        if (!std::isfinite(hr) || hr < 20 || hr > 250)
            return false;
        // Time at target is part of the covered time, so the percentage that html() makes of the
        // two stays between 0 and 100.
        if (!std::isfinite(atTarget) || atTarget < 0 || atTarget > coverage)
            return false;
    }
    return true;
}

QString Comparison::html(const QString& sessionsDir, const QList<ComparisonSession>& sessions)
{
    // Keyed by the digest, so the groups come out in digest order and their numbers say nothing
    // about time.
    QMap<QByteArray, QList<ComparisonRecord>> groups;
    int included = 0;
    for (const ComparisonSession& session : sessions) {
        if (session.sessionId <= 0 || !session.valid)
            continue;
        const QJsonObject record = readRecordFile(sessionsDir, session.sessionId);
        // The number inside the record must match the file it came from; a record copied to
        // another name is left out.
        if (record.value(QLatin1String("session_id")).toInt(0) != session.sessionId || !usable(record))
            continue;
        // Only what the section shows is kept; the events and time map of a
        // long record are dropped with the rest.
        QJsonObject kept;
        for (const char* key : {"plan", "hr_input_model", "phase_statistics", "recovery_observation"}) {
            const QJsonValue value = record.value(QLatin1String(key));
            if (!value.isUndefined())
                kept.insert(QLatin1String(key), value);
        }
        // Computed from the full record, as kept lacks members that protocol() demands. usable()
        // has already shown that the result is not empty.
        groups[protocol(record, false)].append({session.sessionId, session.text, kept});
        // Counts each record that passed, also one that ends up alone in its group and is not
        // shown in a table.
        ++included;
    }

    QString out = QStringLiteral("<h2>") + QCoreApplication::translate("TrainingComparison", "Comparable training phases").toHtmlEscaped()
        + QStringLiteral("</h2><p>")
        + QCoreApplication::translate("TrainingComparison", "Included: %1. Missing or excluded: %2.")
              .arg(included)
              .arg(sessions.size() - included)
              .toHtmlEscaped()
        + QStringLiteral("</p><p>")
        + QCoreApplication::translate("TrainingComparison", "Groups require identical recorded plans, instructions, workshop content, sound settings, "
                       "HR method and sensor model. Every phase needs at least 80% fresh HR coverage and the plan "
                       "must finish. Attention-task sessions are excluded. Differences describe observations, not "
                       "clinical improvement.")
              .toHtmlEscaped()
        + QStringLiteral("</p>");

    const QString table = QStringLiteral("<table border='1' cellspacing='0' cellpadding='4'>");
    const QString dash = QString(QChar(0x2014));
    const QString phaseLabels[] = {QCoreApplication::translate("TrainingComparison", "Baseline"), QCoreApplication::translate("TrainingComparison", "Training"), QCoreApplication::translate("TrainingComparison", "Recovery")};
    int shown = 0;
    for (auto it = groups.begin(); it != groups.end(); ++it) {
        QList<ComparisonRecord>& records = it.value();
        if (records.size() < 2)
            continue;
        // Raised only for groups that are shown, so the headings count 1, 2, 3 without gaps.
        ++shown;
        sortByText(records);
        const ComparisonRecord& first = records.first();
        const ComparisonRecord& latest = records.last();
        // The four values go into one arg() call, so a percent sign in a session's text is not
        // taken for a place marker.
        out += QStringLiteral("<h3>")
            + QCoreApplication::translate("TrainingComparison", "Protocol group %1 — %2 sessions").arg(shown).arg(records.size()).toHtmlEscaped()
            + QStringLiteral("</h3><p>")
            + QCoreApplication::translate("TrainingComparison", "First session: %1 (%2). Latest session: %3 (%4).")
                  .arg(QString::number(first.sessionId), first.text, QString::number(latest.sessionId), latest.text)
                  .toHtmlEscaped()
            + QStringLiteral("</p><p>")
            + first.record.value(QLatin1String("hr_input_model")).toString().toHtmlEscaped()
            + QStringLiteral("</p>");

        out += table
            + headerRow({QCoreApplication::translate("TrainingComparison", "Phase"), QCoreApplication::translate("TrainingComparison", "First HR (bpm)"), QCoreApplication::translate("TrainingComparison", "Latest HR (bpm)"),
                         QCoreApplication::translate("TrainingComparison", "HR difference (bpm)"), QCoreApplication::translate("TrainingComparison", "Mean HR across sessions (bpm)"),
                         QCoreApplication::translate("TrainingComparison", "Latest time at target (%)")});
        for (int i = 0; i < 3; ++i) {
            const auto phaseOf = [i](const ComparisonRecord& entry) {
                return entry.record.value(QLatin1String("phase_statistics")).toObject().value(phaseKeys[i]).toObject();
            };
            const auto number = [](const QJsonObject& phase, const char* key) {
                return phase.value(QLatin1String(key)).toDouble(0);
            };
            const QJsonObject f = phaseOf(first);
            const QJsonObject l = phaseOf(latest);
            const double firstHr = number(f, "time_weighted_hr_bpm");
            const double latestHr = number(l, "time_weighted_hr_bpm");
            // The mean takes each session once, whatever its coverage. With 78, 74 and 70 bpm the
            // table shows a difference of -8.0 and a mean of 74.0; a negative difference means the
            // latest session was lower.
            double sum = 0;
            for (const ComparisonRecord& entry : records)
                sum += number(phaseOf(entry), "time_weighted_hr_bpm");
            // Eligibility keeps the coverage above 0 for a phase of any length.
            const double coverage = number(l, "fresh_hr_coverage_ms");
            // The percentage refers to the covered time, not the planned length: 120000 ms at
            // target in 240000 ms of coverage is 50.0.
            const QString atTarget =
                coverage > 0 ? oneDecimal(number(l, "time_at_target_ms") * 100 / coverage) : dash;
            out += QStringLiteral("<tr>") + cell(phaseLabels[i].toHtmlEscaped()) + cell(oneDecimal(firstHr))
                + cell(oneDecimal(latestHr)) + cell(oneDecimal(latestHr - firstHr))
                + cell(oneDecimal(sum / records.size())) + cell(atTarget) + QStringLiteral("</tr>");
        }

        out += QStringLiteral("</table><h4>") + QCoreApplication::translate("TrainingComparison", "Recovery target observations").toHtmlEscaped()
            + QStringLiteral("</h4>") + table
            + headerRow({QCoreApplication::translate("TrainingComparison", "Session"), QCoreApplication::translate("TrainingComparison", "First sustained target (seconds)"),
                         QCoreApplication::translate("TrainingComparison", "Confirmation (seconds)"), QCoreApplication::translate("TrainingComparison", "Observation status")});
        for (const ComparisonRecord& entry : records) {
            Plan plan;
            const bool planRead = readPlan(entry.record, plan);
            const QJsonObject observation = entry.record.value(QLatin1String("recovery_observation")).toObject();
            // RecoveryObservation::valid() is reached only with a plan that could be read and an
            // observation that is not empty; otherwise the row says that nothing was recorded.
            const bool valid = planRead && !observation.isEmpty() && RecoveryObservation::valid(observation, plan);
            // Includes valid, so a stored confirmation does not count when the observation does
            // not fit the plan.
            const bool confirmed = valid && observation.value(QLatin1String("confirmed")).toBool(false);
            QString status = QCoreApplication::translate("TrainingComparison", "Not recorded");
            if (confirmed)
                status = QCoreApplication::translate("TrainingComparison", "Confirmed");
            else if (valid)
                status = QCoreApplication::translate("TrainingComparison", "Not confirmed");
            // Turns stored milliseconds into seconds, 42500 into 42.5. Without a confirmation both
            // columns show the dash, even if the record holds numbers.
            const auto seconds = [&](const char* key) {
                return confirmed ? oneDecimal(observation.value(QLatin1String(key)).toDouble(0) / 1000) : dash;
            };
            out += QStringLiteral("<tr>") + cell(QString::number(entry.sessionId))
                + cell(seconds("first_sustained_target_ms")) + cell(seconds("confirmation_ms"))
                + cell(status.toHtmlEscaped()) + QStringLiteral("</tr>");
        }
        out += QStringLiteral("</table><p>") + QCoreApplication::translate("TrainingComparison", "Session numbers in this group:").toHtmlEscaped()
            + QLatin1Char(' ');
        for (const ComparisonRecord& entry : records)
            out += QString::number(entry.sessionId) + QLatin1Char(' ');
        out += QStringLiteral("</p>");
    }
    if (shown == 0) {
        out += QStringLiteral("<p>")
            + QCoreApplication::translate("TrainingComparison", "At least two eligible sessions with the same recorded protocol are needed for phase "
                           "comparison.")
                  .toHtmlEscaped()
            + QStringLiteral("</p>");
    }
    return out;
}

// Checks a stored exercise trial by trial and works out its summary afresh, so the tables do not
// depend on the stored totals. summary is written only on success; after a refusal it is as the
// caller left it.
bool TaskComparison::validate(const QJsonObject& exercise, QJsonObject& summary)
{
    // A missing member and a wrong type both become an empty string, which fails each of the tests
    // it is used in.
    const auto text = [&exercise](const char* key) {
        const QJsonValue value = exercise.value(QLatin1String(key));
        return value.isString() ? value.toString() : QString();
    };
    if (text("status") != QLatin1String("completed"))
        return false;
    if (text("timing_method") != QLatin1String("first_paint_1500ms_v1"))
        return false;
    const QString kind = text("kind");
    const bool goNoGo = kind == QLatin1String("go_no_go");
    if (!goNoGo && kind != QLatin1String("color_word"))
        return false;
    if (!Languages::codes().contains(text("ui_language")))
        return false;
    if (text("task_id").isEmpty())
        return false;
    const int planned = exercise.value(QLatin1String("planned_trials")).toInt(0);
    const QJsonArray stored = exercise.value(QLatin1String("trials")).toArray();
    // The trial list must be as long as planned, so a list that was cut short is refused even if
    // its status says completed.
    if (planned < 10 || planned > 100 || stored.size() != planned)
        return false;

    QList<AttentionTrial> trials;
    trials.reserve(planned);
    for (const QJsonValue& element : stored) {
        if (!element.isObject())
            return false;
        const QJsonObject object = element.toObject();
        qint64 values[5];
        // The order fixes the indexes of values[] used below; reaction_ms stands third, before ink
        // and word.
        const char* const keys[] = {"expected_key", "response_key", "reaction_ms", "ink", "word"};
        for (int i = 0; i < 5; ++i) {
            const QJsonValue value = object.value(QLatin1String(keys[i]));
            // Only whole numbers from -1 to 1500 pass, which makes the casts below exact. The
            // narrower limits of each member follow per kind of task.
            const double number = value.toDouble();
            if (!value.isDouble() || !std::isfinite(number) || number != std::floor(number) || number < -1
                || number > 1500)
                return false;
            values[i] = static_cast<qint64>(number);
        }
        AttentionTrial trial;
        trial.expectedKey = static_cast<int>(values[0]);
        trial.responseKey = static_cast<int>(values[1]);
        trial.reactionMs = values[2];
        trial.ink = static_cast<int>(values[3]);
        trial.word = static_cast<int>(values[4]);
        // An aborted trial is not rebuilt as one. Its stored outcome "aborted" then differs from
        // anything outcome() returns here, and the exercise is refused.
        trial.aborted = false;
        if (goNoGo) {
            // Ink 1 is the go stimulus and expects key 5, ink 0 the stop stimulus and expects 0.
            // The answer may be key 5 or none, whatever was expected, because a wrong reaction is
            // still a valid trial.
            if ((trial.ink != 0 && trial.ink != 1) || trial.expectedKey != (trial.ink == 1 ? 5 : 0)
                || (trial.responseKey != -1 && trial.responseKey != 5) || trial.word != 0)
                return false;
        } else {
            // The expected key follows from the ink and not from the word: ink 2 expects key 3. An
            // answer of -1 passes, since the loop above has already ruled out anything lower.
            if (trial.ink < 0 || trial.ink > 3 || trial.word < 0 || trial.word > 3
                || trial.expectedKey != trial.ink + 1 || trial.responseKey == 0 || trial.responseKey > 4)
                return false;
        }
        // Time and answer must go together: no answer means -1, an answer means 0 to 1499 ms.
        if (trial.responseKey == -1 ? trial.reactionMs != -1 : (trial.reactionMs < 0 || trial.reactionMs > 1499))
            return false;
        const QJsonValue outcome = object.value(QLatin1String("outcome"));
        // The stored outcome has to agree with the one worked out from the keys, so a trial whose
        // parts contradict each other rules out the exercise.
        if (!outcome.isString() || outcome.toString() != trial.outcome())
            return false;
        trials.append(trial);
    }
    QJsonObject recalculated = taskSummary(trials);
    if (recalculated.value(QLatin1String("completed_trials")).toInt(0) != planned)
        return false;
    summary = recalculated;
    return true;
}

namespace {

// One exercise of one session, as a row of the table needs it. html() fills it by position, so the
// order of the fields matters.
struct TaskEntry
{
    int sessionId = 0;
    QString text;
    QString kind;
    QString language;
    QJsonObject summary;
};

}

QString TaskComparison::html(const QString& sessionsDir, const QList<ComparisonSession>& sessions)
{
    QMap<QByteArray, QList<TaskEntry>> groups;
    QSet<int> handled;
    for (const ComparisonSession& session : sessions) {
        // A session listed twice is read once. The first listing decides, even if its record is
        // then refused.
        if (session.sessionId <= 0 || !session.valid || handled.contains(session.sessionId))
            continue;
        handled.insert(session.sessionId);
        const QJsonObject record = readRecordFile(sessionsDir, session.sessionId);
        if (record.value(QLatin1String("session_id")).toInt(0) != session.sessionId)
            continue;
        const QJsonValue status = record.value(QLatin1String("status"));
        if (!status.isString() || status.toString() != QLatin1String("stopped"))
            continue;
        // Records with attention tasks are allowed here. usable() is not asked, so poor heart-rate
        // coverage does not keep an exercise out.
        const QByteArray signature = Comparison::protocol(record, true);
        if (signature.isEmpty())
            continue;
        QList<QJsonObject> exercises;
        for (const QJsonValue& value : record.value(QLatin1String("attention_tasks")).toArray())
            exercises.append(value.toObject());
        // Sorted by their end, so the first match below is the earliest exercise. Equal times keep
        // their stored order, and an exercise without a time comes first but is dropped in the
        // loop.
        std::stable_sort(exercises.begin(), exercises.end(), [](const QJsonObject& a, const QJsonObject& b) {
            return numberOr(a.value(QLatin1String("ended_elapsed_ms")), 0)
                < numberOr(b.value(QLatin1String("ended_elapsed_ms")), 0);
        });
        // Without an end time this is -1, and since an exercise must end at 0 or later, none of
        // the record's exercises passes.
        const double recordEnded = numberOr(record.value(QLatin1String("ended_elapsed_ms")), -1);
        QSet<QByteArray> taken;
        for (const QJsonObject& exercise : exercises) {
            const double ended = numberOr(exercise.value(QLatin1String("ended_elapsed_ms")), -1);
            if (!std::isfinite(ended) || ended < 0 || ended > recordEnded)
                continue;
            if (exercise.value(QLatin1String("session_id")).toInt(0) != session.sessionId)
                continue;
            QJsonObject summary;
            if (!validate(exercise, summary))
                continue;
            const QJsonObject settings{
                {QStringLiteral("kind"), exercise.value(QLatin1String("kind"))},
                {QStringLiteral("language"), exercise.value(QLatin1String("ui_language"))},
                {QStringLiteral("method"), exercise.value(QLatin1String("timing_method"))},
                {QStringLiteral("trials"), exercise.value(QLatin1String("planned_trials"))},
            };
            // Joins the protocol digest and the task settings, so a Hebrew and a French run of the
            // same task under the same protocol fall into separate groups.
            const QByteArray key = signature + canonicalJson(settings);
            if (taken.contains(key))
                continue;
            // Noted only after validate(), so a damaged exercise does not use up the session's
            // place and a later good one with the same settings can take it.
            taken.insert(key);
            // The table needs only the counts and the mean, so the trial list is not held in
            // memory for each session.
            summary.remove(QLatin1String("trials"));
            groups[key].append({session.sessionId, session.text, exercise.value(QLatin1String("kind")).toString(),
                                exercise.value(QLatin1String("ui_language")).toString(), summary});
        }
    }

    QString out = QStringLiteral("<h2>") + QCoreApplication::translate("TaskComparison", "Attention practice over time").toHtmlEscaped()
        + QStringLiteral("</h2><p>")
        + QCoreApplication::translate("TaskComparison", "Only completed exercises with matching recorded protocol, sensor model, task, trial count, "
                  "timing method and task language are compared. The first matching exercise per session is used; "
                  "results are recalculated from individual trials. This is practice history, not a diagnostic "
                  "assessment.")
              .toHtmlEscaped()
        + QStringLiteral("</p>");
    bool shown = false;
    for (auto it = groups.begin(); it != groups.end(); ++it) {
        QList<TaskEntry>& entries = it.value();
        if (entries.size() < 2)
            continue;
        shown = true;
        sortByText(entries);
        // All entries of a group share kind and language through the key, so the first can speak
        // for them in the heading.
        const TaskEntry& first = entries.first();
        const QString name = first.kind == QLatin1String("go_no_go")
            ? QCoreApplication::translate("AttentionTask", "Go / No-go")
            : QCoreApplication::translate("AttentionTask", "Color-word task");
        out += QStringLiteral("<h3>") + (name + QStringLiteral(" / ") + Languages::nativeName(first.language)).toHtmlEscaped()
            + QStringLiteral("</h3><table border='1' cellspacing='0' cellpadding='4'>")
            + headerRow({QCoreApplication::translate("TaskComparison", "Session"), QCoreApplication::translate("TaskComparison", "Date"), QCoreApplication::translate("TaskComparison", "Correct trials (%)"),
                         QCoreApplication::translate("TaskComparison", "Missed responses"), QCoreApplication::translate("TaskComparison", "Responses to stop signals"),
                         QCoreApplication::translate("TaskComparison", "Incorrect responses"), QCoreApplication::translate("TaskComparison", "Mean correct response (ms)")});
        for (const TaskEntry& entry : entries) {
            const QJsonObject& s = entry.summary;
            // taskSummary() leaves out outcomes that did not occur; they read as 0 here.
            const auto count = [&s](const char* key) { return s.value(QLatin1String(key)).toInt(0); };
            const int completed = count("completed_trials");
            // Both kinds of right behaviour count: 14 correct answers and 4 correct inhibitions in
            // 20 trials give 18 * 100 / 20 = 90.0.
            const QString correct = completed > 0
                ? QString::number(double(count("correct") + count("correct_inhibition")) * 100 / completed, 'f', 1)
                : QString();
            // The member is missing when no trial was answered correctly, so the cell gets a text;
            // a 0 would look like a measured time.
            const QJsonValue mean = s.value(QLatin1String("mean_correct_reaction_ms"));
            const QString meanText =
                mean.isUndefined() ? QCoreApplication::translate("TaskComparison", "No correct response time") : oneDecimal(mean.toDouble());
            out += QStringLiteral("<tr>") + cell(QString::number(entry.sessionId))
                + cell(entry.text.toHtmlEscaped()) + cell(correct) + cell(QString::number(count("omission")))
                + cell(QString::number(count("commission"))) + cell(QString::number(count("incorrect")))
                + cell(meanText.toHtmlEscaped()) + QStringLiteral("</tr>");
        }
        out += QStringLiteral("</table>");
    }
    // Also reached when exercises were found but none of them shares its settings with another
    // session.
    if (!shown) {
        out += QStringLiteral("<p>")
            + QCoreApplication::translate("TaskComparison", "At least two eligible sessions with matching completed exercises are required. Older "
                      "exercises without recorded timing and language are excluded.")
                  .toHtmlEscaped()
            + QStringLiteral("</p>");
    }
    return out;
}

}
