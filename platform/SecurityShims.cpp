/*
 * Derives keys from passwords through libcrypto's PBKDF2 and fills buffers with random bytes from
 * Qt's system generator. The derivation clears its output before it checks the other arguments,
 * and again when libcrypto fails, so a caller that ignores the result code holds zeros and not a
 * partial key. The two calls share no state and need no order.
 */
#include "platform/SecurityShims.h"

#include <QRandomGenerator>

#include <openssl/evp.h>

#include <cstring>
#include <limits>

namespace {

const EVP_MD* HashFor(CCPseudoRandomAlgorithm prf)
{
    switch (prf) {
    case kCCPRFHmacAlgSHA1:
        return EVP_sha1();
    case kCCPRFHmacAlgSHA256:
        return EVP_sha256();
    case kCCPRFHmacAlgSHA512:
        return EVP_sha512();
    default:
        return nullptr;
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
    // Without a buffer there is nothing to clear, so this check stands before the wipe and the
    // others after it.
    if (!derivedKey || derivedKeyLen == 0)
        return kCCParamError;
    Wipe(derivedKey, derivedKeyLen);
    const EVP_MD* hash = HashFor(prf);
    // libcrypto takes the lengths and the round count as int; larger values are refused before the
    // casts below could change them. A null password or salt passes only with length 0.
    if (algorithm != kCCPBKDF2 || !hash || rounds == 0
        || rounds > unsigned(std::numeric_limits<int>::max()) || (!password && passwordLen)
        || (!salt && saltLen) || passwordLen > size_t(std::numeric_limits<int>::max())
        || saltLen > size_t(std::numeric_limits<int>::max())
        || derivedKeyLen > size_t(std::numeric_limits<int>::max()))
        return kCCParamError;
    // libcrypto's PBKDF2 gives the same bytes as before at about a third of
    // the time, which is most of a sign-in.
    static const unsigned char empty = 0;
    if (PKCS5_PBKDF2_HMAC(password ? password : reinterpret_cast<const char*>(&empty), int(passwordLen),
                          salt ? salt : &empty, int(saltLen), int(rounds), hash, int(derivedKeyLen), derivedKey) != 1) {
        Wipe(derivedKey, derivedKeyLen);
        return kCCParamError;
    }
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
        // The last word is cut to what is left: count 10 is copied as 4, 4 and 2 bytes.
        const size_t n = count < sizeof word ? count : sizeof word;
        std::memcpy(out, &word, n);
        out += n;
        count -= n;
    }
    return errSecSuccess;
}
