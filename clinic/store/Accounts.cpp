/*
 * Creates and edits staff accounts and signs staff in and out, with passwords stored as a salt and
 * a PBKDF2 key, both in hex. Saving and signing in share one derivation, so a password matches
 * only while its rounds, key size and hash function stay as they were when it was saved. On a
 * workspace without accounts, bootstrap() lends saveTherapist() a temporary identity and its own
 * transaction; later saves need a signed-in administrator and run their own. The identity set by
 * login() is what saveTherapist() checks and what logout() clears.
 */
#include "clinic/store/Store.h"
#include "clinic/store/StoreText.h"
#include "platform/SecurityShims.h"

#include <QCoreApplication>
#include <QCryptographicHash>

#include <sqlite3.h>

namespace Clinic {

namespace {

// The round count is not stored with the account, so changing it would make every saved password
// fail to match.
constexpr unsigned kRounds = 150000;
constexpr int kKeyBytes = 32;
constexpr int kSaltBytes = 16;
constexpr int kLockoutMs = 5000;
// The fifth failure in a row starts the wait and sets the count back to zero, so after the wait
// another five are needed to start it again.
constexpr int kFailuresBeforeLockout = 5;

// The volatile pointer keeps the compiler from dropping writes to a buffer that is about to be
// destroyed. data() detaches a shared array, so pass one that nobody else holds, or only a fresh
// copy is cleared.
void Wipe(QByteArray& bytes)
{
    volatile char* p = bytes.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        p[i] = 0;
}

// Returns kKeyBytes bytes, or an empty array when the derivation fails; callers must check for
// that before using the key.
QByteArray derive(const QString& password, const QByteArray& salt)
{
    QByteArray utf8 = password.toUtf8();
    QByteArray key(kKeyBytes, '\0');
    const int result = CCKeyDerivationPBKDF(kCCPBKDF2, utf8.constData(), size_t(utf8.size()),
                                            reinterpret_cast<const uint8_t*>(salt.constData()), size_t(salt.size()),
                                            kCCPRFHmacAlgSHA256, kRounds, reinterpret_cast<uint8_t*>(key.data()),
                                            size_t(key.size()));
    Wipe(utf8);
    if (result != kCCSuccess)
        return {};
    return key;
}

// Unknown and inactive logins derive with this salt, so that they cost what
// an attempt for a real account costs.
const QByteArray& DummySalt()
{
    // SHA-256 gives 32 bytes, of which the first 16 are kept, the length of the salts
    // saveTherapist() makes.
    static const QByteArray salt =
        QCryptographicHash::hash(QByteArrayLiteral("orvane clinic sign-in without an account"), QCryptographicHash::Sha256)
            .left(kSaltBytes);
    return salt;
}

// Looks at every byte whatever it finds, so the time taken tells nothing
// about how much of the key matched.
bool SameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return difference == 0;
}

}

// An inactive account counts too. A false answer alone does not tell an empty table from a failed
// read, so bootstrap() also looks at error.
bool Store::configured()
{
    return !rows(QStringLiteral("SELECT id FROM clinic_users LIMIT 1")).isEmpty();
}

// The check for existing accounts and the insert share one transaction, so no account can be added
// between them.
bool Store::bootstrap(const QString& name, const QString& login, const QString& password)
{
    if (!begin())
        return false;
    const bool exists = configured();
    if (!error.isEmpty())
        return rollback();
    if (exists) {
        rollback();
        return permission(false);
    }
    // saveTherapist() accepts this identity only together with the flag below. Both are taken back
    // whether or not the save worked, so nobody is signed in afterwards and the new administrator
    // still has to go through login().
    identity = Identity{-1, QString(), QStringLiteral("bootstrap")};
    m_bootstrapping = true;
    const bool saved = saveTherapist(0, name, login, password, QString(), QString(), QStringLiteral("admin"), true);
    m_bootstrapping = false;
    identity = Identity{};
    if (!saved)
        return rollback();
    return commit();
}

bool Store::saveTherapist(int id, const QString& name, const QString& login, const QString& password,
                          const QString& contact, const QString& specialty, const QString& role, bool active)
{
    const bool firstAdministrator = m_bootstrapping && identity.id == -1 && identity.role == QLatin1String("bootstrap");
    if (!permission(firstAdministrator || (authenticated() && identity.admin())))
        return false;

    // A new account must have a password; for an existing one, an empty password means the stored
    // one stays.
    const bool setPassword = id < 1 || !password.isEmpty();
    const QString trimmedName = name.trimmed();
    // login() trims and folds its input the same way, so " Anna " is saved as "anna" and found
    // again as "ANNA". The two must change together.
    const QString normalLogin = login.trimmed().toCaseFolded();
    if (trimmedName.isEmpty() || normalLogin.isEmpty()
        || (role != QLatin1String("admin") && role != QLatin1String("therapist"))
        || (setPassword && (password.size() < 8 || password.size() > 256))) {
        error = Tr(QT_TRANSLATE_NOOP("ClinicStore", "Enter a name, a username and a password of at least eight characters."));
        return false;
    }
    // Whoever saves must remain an active administrator, so an edit cannot leave the clinic
    // without one.
    if (!firstAdministrator && id == identity.id && (!active || role != QLatin1String("admin"))) {
        error = Tr(QT_TRANSLATE_NOOP("ClinicStore", "You cannot deactivate or demote the administrator currently signed in."));
        return false;
    }

    // The slow derivation runs before the write lock is taken.
    QString saltHex;
    QString keyHex;
    if (setPassword) {
        QByteArray salt(kSaltBytes, '\0');
        QByteArray key;
        if (SecRandomCopyBytes(kSecRandomDefault, size_t(salt.size()), salt.data()) == errSecSuccess)
            key = derive(password, salt);
        // The key is still empty if no random salt could be had, so this one check covers both
        // that and a failed derivation.
        if (key.size() != kKeyBytes) {
            error = Tr(QT_TRANSLATE_NOOP("ClinicStore", "Secure password storage is unavailable."));
            return false;
        }
        saltHex = QString::fromLatin1(salt.toHex());
        keyHex = QString::fromLatin1(key.toHex());
        Wipe(key);
    }

    // For the first administrator bootstrap() has already begun the transaction and also ends it,
    // which is why the failed insert below returns without a rollback.
    if (!firstAdministrator && !begin())
        return false;
    int accountId = id;
    if (id < 1) {
        if (!exec(QStringLiteral("INSERT INTO clinic_users(name,login,salt,password_hash,contact,specialty,role,active) "
                                 "VALUES(?,?,?,?,?,?,?,?)"),
                  {trimmedName, normalLogin, saltHex, keyHex, contact, specialty, role, active ? 1 : 0}))
            return firstAdministrator ? false : rollback();
        // Read straight after the insert, because a later insert on this connection would replace
        // the value.
        accountId = int(sqlite3_last_insert_rowid(db.handle()));
    } else {
        // SQLite counts a matched row as changed even if its values stay the same, so saving an
        // unedited account still gives 1 below, and an id that is gone gives 0.
        if (!exec(QStringLiteral("UPDATE clinic_users SET name=?,login=?,contact=?,specialty=?,role=?,active=? WHERE id=?"),
                  {trimmedName, normalLogin, contact, specialty, role, active ? 1 : 0, id}))
            return rollback();
        // An account that is gone is not saved, and no save is recorded for it.
        if (sqlite3_changes(db.handle()) != 1) {
            // The message is set after the rollback, so that it is the one the caller finds in
            // error.
            rollback();
            error = QCoreApplication::translate("ClinicOperations", "This record no longer exists. Reload the list.");
            return false;
        }
        if (setPassword
            && !exec(QStringLiteral("UPDATE clinic_users SET salt=?,password_hash=? WHERE id=?"), {saltHex, keyHex, id}))
            return rollback();
    }
    if (firstAdministrator)
        return true;
    // The save and its audit entry stand or fall together: if the entry cannot be written, the
    // account change is undone.
    if (!audit(QStringLiteral("user_save"), 0, accountId, QString()))
        return rollback();
    return commit();
}

bool Store::login(const QString& login, const QString& password)
{
    // An attempt during the wait ends before the database is read; it neither counts as a failure
    // nor changes who is signed in. At 4999 ms it is still refused, at 5000 ms it goes ahead.
    if (lockout.isValid() && lockout.elapsed() < kLockoutMs) {
        error = Tr(QT_TRANSLATE_NOOP("ClinicStore", "Please wait a few seconds before trying again."));
        return false;
    }
    const Rows found = rows(QStringLiteral("SELECT * FROM clinic_users WHERE login=? AND active=1"),
                            {login.trimmed().toCaseFolded()});
    const QString readError = error;
    const bool unread = readFailed;
    const Row account = found.isEmpty() ? Row() : found.first();
    const QByteArray salt = found.isEmpty() ? DummySalt()
                                            : QByteArray::fromHex(account.value(QStringLiteral("salt")).toString().toLatin1());
    // Always derived, also for unknown and inactive logins, so the time taken
    // does not tell which logins exist.
    QByteArray key = derive(password, salt);
    // The empty-key test matters because SameBytes() calls two empty arrays equal: a failed
    // derivation would otherwise match an account whose stored hash is empty.
    const bool match = !found.isEmpty() && !key.isEmpty()
                       && SameBytes(key, QByteArray::fromHex(account.value(QStringLiteral("password_hash")).toString().toLatin1()));
    Wipe(key);

    if (match) {
        identity = Identity{account.value(QStringLiteral("id")).toInt(), account.value(QStringLiteral("name")).toString(),
                            account.value(QStringLiteral("role")).toString()};
        failedLogins = 0;
        // A sign-in that cannot be recorded does not stand, so the identity is cleared again.
        if (!audit(QStringLiteral("login"), 0, identity.id, QString())) {
            identity = Identity{};
            return false;
        }
        return true;
    }
    // A failed attempt also signs out whoever was signed in before.
    identity = Identity{};
    // A database that cannot be read is no wrong password: it is reported as
    // such and does not count towards the lock-out.
    if (unread) {
        error = readError;
        return false;
    }
    if (++failedLogins >= kFailuresBeforeLockout) {
        lockout.start();
        failedLogins = 0;
    }
    error = Tr(QT_TRANSLATE_NOOP("ClinicStore", "Incorrect username or password, or inactive user."));
    return false;
}

// The entry is written while the identity still holds the account's id. Its result is ignored, so
// signing out succeeds even when it cannot be recorded, and without a signed-in account nothing is
// written.
void Store::logout()
{
    if (identity.id >= 1)
        audit(QStringLiteral("logout"), 0, identity.id, QString());
    identity = Identity{};
}

}
