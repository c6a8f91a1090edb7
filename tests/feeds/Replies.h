#pragma once

#include <QByteArray>
#include <QtEndian>

#include <cstdint>

// Replies of the data server, built field by field for the tests.
namespace Replies {

template <typename T>
void Append(QByteArray& out, T value)
{
    const T le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), sizeof le);
}

inline void AppendString(QByteArray& out, const QByteArray& text)
{
    Append<uint32_t>(out, static_cast<uint32_t>(text.size()));
    out.append(text);
}

// Assigned id, five values, mask, text, time limit, host, port text, mode byte.
inline QByteArray Parameters(uint32_t assigned, uint32_t mask, uint32_t limit, char mode,
                             const QByteArray& host = "10.0.0.5", const QByteArray& port = "721",
                             const QByteArray& text = "hello")
{
    QByteArray r("HRV");
    Append<uint32_t>(r, assigned);
    Append<uint32_t>(r, 101);
    Append<uint32_t>(r, mask);
    for (uint32_t v : {102u, 103u, 104u, 105u})
        Append<uint32_t>(r, v);
    AppendString(r, text);
    Append<uint32_t>(r, limit);
    AppendString(r, host);
    AppendString(r, port);
    r.append(mode);
    return r;
}

inline QByteArray Version(const QByteArray& notice)
{
    QByteArray r("HRV");
    Append<uint32_t>(r, static_cast<uint32_t>(notice.size()));
    return r + notice;
}

}
