/*
 * Feeds bytes into a libcrypto digest and returns it as hex, with m_ok carrying a failure of an
 * earlier step through to an empty result.
 */
#include "common/Sha256.h"

#include "common/DurableFile.h"

#include <openssl/evp.h>

#include <vector>

Sha256::Sha256() : m_ctx(EVP_MD_CTX_new())
{
    m_ok = m_ctx && EVP_DigestInit_ex(m_ctx, EVP_sha256(), nullptr) == 1;
}

Sha256::~Sha256()
{
    EVP_MD_CTX_free(m_ctx);
}

void Sha256::add(const char* data, size_t size)
{
    m_ok = m_ok && EVP_DigestUpdate(m_ctx, data, size) == 1;
}

// Finalizes the context, so no add may follow; the 32 digest bytes become 64 hex digits.
QByteArray Sha256::hex()
{
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (!m_ok || EVP_DigestFinal_ex(m_ctx, out, &len) != 1)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char*>(out), int(len)).toHex();
}

QByteArray Sha256::ofFile(const QString& path)
{
    const int fd = DurableFile::openRegularForRead(path);
    if (fd < 0)
        return QByteArray();
    std::vector<char> buffer(1024 * 1024);
    Sha256 hash;
    // Kept apart from the hash's own state: a read error after some blocks would otherwise yield a
    // well-formed digest of a partial file.
    bool ok = true;
    for (;;) {
        const ssize_t n = DurableFile::readSome(fd, buffer.data(), buffer.size());
        if (n < 0)
            ok = false;
        if (n <= 0)
            break;
        hash.add(buffer.data(), size_t(n));
    }
    DurableFile::closeFd(fd);
    return ok ? hash.hex() : QByteArray();
}
