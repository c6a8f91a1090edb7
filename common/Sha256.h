#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>

typedef struct evp_md_ctx_st EVP_MD_CTX;

// SHA-256 through libcrypto: Qt's own is about ten times slower, which
// dominates copying and checking large workspaces and exports.
class Sha256
{
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void add(const char* data, size_t size);
    // Lower-case hex; empty when libcrypto failed.
    QByteArray hex();

    // Of a regular file (never through a symbolic link); empty when it could
    // not be read whole.
    static QByteArray ofFile(const QString& path);

private:
    EVP_MD_CTX* m_ctx;
    bool m_ok = false;
};
