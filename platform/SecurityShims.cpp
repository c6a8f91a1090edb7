#include "platform/SecurityShims.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>

#include <cstring>
#include <limits>

namespace {

bool HashFor(CCPseudoRandomAlgorithm prf, QCryptographicHash::Algorithm* algorithm)
{
    switch (prf) {
    case kCCPRFHmacAlgSHA1:
        *algorithm = QCryptographicHash::Sha1;
        return true;
    case kCCPRFHmacAlgSHA256:
        *algorithm = QCryptographicHash::Sha256;
        return true;
    case kCCPRFHmacAlgSHA512:
        *algorithm = QCryptographicHash::Sha512;
        return true;
    default:
        return false;
    }
}

void Wipe(void* data, size_t size)
{
    // volatile keeps the compiler from dropping stores to memory about to be freed.
    volatile unsigned char* p = static_cast<volatile unsigned char*>(data);
    while (size--)
        *p++ = 0;
}

}

int CCKeyDerivationPBKDF(CCPBKDFAlgorithm algorithm, const char* password, size_t passwordLen,
                         const uint8_t* salt, size_t saltLen, CCPseudoRandomAlgorithm prf,
                         unsigned rounds, uint8_t* derivedKey, size_t derivedKeyLen)
{
    QCryptographicHash::Algorithm hash;
    if (!derivedKey || derivedKeyLen == 0)
        return kCCParamError;
    Wipe(derivedKey, derivedKeyLen);
    if (algorithm != kCCPBKDF2 || !HashFor(prf, &hash) || rounds == 0
        || rounds > unsigned(std::numeric_limits<int>::max()) || (!password && passwordLen)
        || (!salt && saltLen) || passwordLen > size_t(std::numeric_limits<qsizetype>::max())
        || saltLen > size_t(std::numeric_limits<qsizetype>::max()))
        return kCCParamError;
    // Raw views: the caller's bytes are not copied into another buffer here.
    const QByteArray pass = QByteArray::fromRawData(password ? password : "", qsizetype(passwordLen));
    const QByteArray saltBytes = QByteArray::fromRawData(reinterpret_cast<const char*>(salt ? salt : reinterpret_cast<const uint8_t*>("")),
                                                         qsizetype(saltLen));
    QByteArray key = QPasswordDigestor::deriveKeyPbkdf2(hash, pass, saltBytes, int(rounds), derivedKeyLen);
    if (size_t(key.size()) != derivedKeyLen) {
        Wipe(key.data(), size_t(key.size()));
        return kCCParamError;
    }
    std::memcpy(derivedKey, key.constData(), derivedKeyLen);
    Wipe(key.data(), size_t(key.size()));
    return kCCSuccess;
}

int SecRandomCopyBytes(SecRandomRef rnd, size_t count, void* bytes)
{
    if (rnd != kSecRandomDefault || (!bytes && count))
        return errSecParam;
    auto* out = static_cast<unsigned char*>(bytes);
    QRandomGenerator* source = QRandomGenerator::system();
    while (count > 0) {
        const quint32 word = source->generate();
        const size_t n = count < sizeof word ? count : sizeof word;
        std::memcpy(out, &word, n);
        out += n;
        count -= n;
    }
    return errSecSuccess;
}
