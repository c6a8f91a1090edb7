/*
 * Makes the random values and keyed proofs with which the face client and the helper recognise
 * each other.
 */
#include "media/FaceHelperToken.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

#include <vector>

namespace FaceHelperToken {

namespace {

// Each word is 4 bytes or 8 hex digits, so 8 words give 64 digits.
QByteArray RandomHex(int words)
{
    std::vector<quint32> raw(static_cast<std::size_t>(words));
    QRandomGenerator::system()->fillRange(raw.data(), static_cast<qsizetype>(raw.size()));
    return QByteArray(reinterpret_cast<const char*>(raw.data()), static_cast<qsizetype>(raw.size() * sizeof(quint32))).toHex();
}

}

QByteArray create()
{
    return RandomHex(8);
}

QByteArray nonce()
{
    return RandomHex(4);
}

// The role is part of the message, so a client's proof cannot serve as the helper's.
QByteArray proof(const QByteArray& token, const char* role, const QByteArray& nonce)
{
    return QMessageAuthenticationCode::hash(QByteArray(role) + ':' + nonce, token, QCryptographicHash::Sha256).toHex();
}

QByteArray clientHeader(const QByteArray& token, const QByteArray& nonce)
{
    return nonce + ' ' + proof(token, "client", nonce);
}

}
