/*
 * Checks the key derivation and random byte functions behind SecurityShims against fixed vectors,
 * a second implementation and bad parameters. derive wraps the C call and python repeats the same
 * derivation in a child process; the account test wants both to agree on a freshly drawn salt. It
 * needs an interpreter at /usr/bin/python3, without which python returns an empty array and the
 * comparison fails.
 */
#include "platform/SecurityShims.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QtTest>

namespace {

// Gives an empty array when the call reports an error, so callers can tell a failure by its size.
QByteArray derive(const QByteArray& password, const QByteArray& salt, unsigned rounds, int length)
{
    // Filled with 0x55, so that bytes the call did not write show up as a mismatch.
    QByteArray key(length, '\x55');
    const int rc = CCKeyDerivationPBKDF(kCCPBKDF2, password.constData(), size_t(password.size()),
                                        reinterpret_cast<const uint8_t*>(salt.constData()), size_t(salt.size()),
                                        kCCPRFHmacAlgSHA256, rounds, reinterpret_cast<uint8_t*>(key.data()), size_t(key.size()));
    return rc == kCCSuccess ? key : QByteArray();
}

// The same derivation by Python's hashlib, which shares no code with Qt's.
QByteArray python(const QByteArray& password, const QByteArray& salt, int rounds, int length)
{
    QProcess p;
    // Password and salt travel as hex, because a random salt may hold a zero byte, which a process
    // argument cannot carry.
    p.start("/usr/bin/python3", {"-c",
        "import hashlib,sys; print(hashlib.pbkdf2_hmac('sha256', bytes.fromhex(sys.argv[1]), bytes.fromhex(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])).hex())",
        QString::fromLatin1(password.toHex()), QString::fromLatin1(salt.toHex()), QString::number(rounds), QString::number(length)});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QByteArray::fromHex(p.readAllStandardOutput().trimmed());
}

}

class TstSecurityShims : public QObject
{
    Q_OBJECT

private slots:
    // RFC 7914, section 11: the two PBKDF2-HMAC-SHA256 vectors.
    void rfc7914Vectors_data()
    {
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QByteArray>("salt");
        QTest::addColumn<unsigned>("rounds");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("passwd/salt, c=1") << QByteArray("passwd") << QByteArray("salt") << 1u
            << QByteArray::fromHex("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
                                   "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
        QTest::newRow("Password/NaCl, c=80000") << QByteArray("Password") << QByteArray("NaCl") << 80000u
            << QByteArray::fromHex("4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
                                   "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d");
    }
    void rfc7914Vectors()
    {
        QFETCH(QByteArray, password);
        QFETCH(QByteArray, salt);
        QFETCH(unsigned, rounds);
        QFETCH(QByteArray, expected);
        QCOMPARE(derive(password, salt, rounds, 64).toHex(), expected.toHex());
    }

    // The account parameters: 150,000 rounds, 16-byte salt, 32-byte key.
    void accountDerivationMatchesPython_data()
    {
        QTest::addColumn<QByteArray>("password");
        QTest::newRow("ascii") << QByteArray("correct horse battery");
        QTest::newRow("utf-8 with blanks") << QString::fromUtf8("פסוורד סוד ü ").toUtf8();
        QTest::newRow("256 characters") << QByteArray(256, 'x');
    }
    void accountDerivationMatchesPython()
    {
        QFETCH(QByteArray, password);
        QByteArray salt(16, '\0');
        QCOMPARE(SecRandomCopyBytes(kSecRandomDefault, size_t(salt.size()), salt.data()), errSecSuccess);
        const QByteArray ours = derive(password, salt, 150000, 32);
        // Checked first, since a failed derivation and a failed python run are both empty and
        // would compare equal.
        QCOMPARE(ours.size(), 32);
        QCOMPARE(ours.toHex(), python(password, salt, 150000, 32).toHex());
    }

    void badParametersGiveNoKey()
    {
        // The buffer starts uninitialised, so the zeros checked at the end have to come from the
        // failing calls. Each call breaks one parameter: zero rounds, an unknown algorithm, an
        // unknown hash function and a null output.
        uint8_t key[32];
        const uint8_t salt[16] = {};
        QCOMPARE(CCKeyDerivationPBKDF(kCCPBKDF2, "pw", 2, salt, 16, kCCPRFHmacAlgSHA256, 0, key, 32), kCCParamError);
        QCOMPARE(CCKeyDerivationPBKDF(99, "pw", 2, salt, 16, kCCPRFHmacAlgSHA256, 1, key, 32), kCCParamError);
        QCOMPARE(CCKeyDerivationPBKDF(kCCPBKDF2, "pw", 2, salt, 16, 42, 1, key, 32), kCCParamError);
        QCOMPARE(CCKeyDerivationPBKDF(kCCPBKDF2, "pw", 2, salt, 16, kCCPRFHmacAlgSHA256, 1, nullptr, 32), kCCParamError);
        // A failure leaves no part of a key behind.
        for (uint8_t b : key)
            QCOMPARE(int(b), 0);
    }

    void randomBytesDiffer()
    {
        QSet<QByteArray> seen;
        for (int i = 0; i < 200; ++i) {
            QByteArray salt(16, '\0');
            QCOMPARE(SecRandomCopyBytes(kSecRandomDefault, 16, salt.data()), errSecSuccess);
            seen.insert(salt);
        }
        // 200 values form 19,900 pairs out of 2^128 possible values, so a duplicate points to a
        // broken source, not to chance.
        QCOMPARE(seen.size(), 200);
        // Seven is no multiple of a four-byte word, so a fill by whole words would miss the tail
        // or overrun it.
        QByteArray odd(7, '\0');
        QCOMPARE(SecRandomCopyBytes(kSecRandomDefault, 7, odd.data()), errSecSuccess);
        QCOMPARE(SecRandomCopyBytes(kSecRandomDefault, 4, nullptr), errSecParam);
    }
};

QTEST_GUILESS_MAIN(TstSecurityShims)
#include "tst_securityshims.moc"
