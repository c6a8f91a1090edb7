#include "clinic/store/Store.h"

#include <QHash>

// Each check opens its own short-lived store on the workspace database, so
// it needs nothing from the caller and never answers from a cache while the
// database can be read.
namespace Clinic {

namespace {

// The last answer each check read, per account and question: a check whose
// read failed (another program holding the database, a slow disk) repeats it
// instead of taking the failure for a refusal. Asked again at the next check.
QHash<QString, bool>& LastAnswers()
{
    static QHash<QString, bool> answers;
    return answers;
}

bool Answer(const QString& question, int account, Access access)
{
    const QString key = database + QLatin1Char('/') + QString::number(account) + QLatin1Char('/') + question;
    if (access == Access::Unread)
        return LastAnswers().value(key, false);
    LastAnswers().insert(key, access == Access::Allowed);
    return access == Access::Allowed;
}

}

bool canSession(int id, bool legacy)
{
    if (!enabled)
        return true;
    const int account = identity.id;
    Store store(database);
    const bool answer = store.accessibleSession(id, legacy);
    return Answer(QStringLiteral("session/%1/%2").arg(id).arg(legacy), account, store.access(answer));
}

bool canPatient(int patientId)
{
    if (!enabled)
        return true;
    const int account = identity.id;
    Store store(database);
    const bool answer = store.allowed(patientId);
    return Answer(QStringLiteral("patient/%1").arg(patientId), account, store.access(answer));
}

bool canManage()
{
    if (!enabled)
        return true;
    const int account = identity.id;
    Store store(database);
    const bool answer = store.authenticated() && identity.admin();
    return Answer(QStringLiteral("manage"), account, store.access(answer));
}

bool canRecordSession(int legacySessionId)
{
    if (!enabled)
        return true;
    const int account = identity.id;
    Store store(database);
    const bool answer = store.accessibleRecording(legacySessionId);
    return Answer(QStringLiteral("record/%1").arg(legacySessionId), account, store.access(answer));
}

bool loggedIn()
{
    if (!enabled)
        return true;
    const int account = identity.id;
    Store store(database);
    const bool answer = store.authenticated();
    return Answer(QStringLiteral("signed-in"), account, store.access(answer));
}

bool recordedSession(int legacySessionId)
{
    if (!enabled)
        return true;
    const int account = identity.id;
    Store store(database);
    const bool answer = store.operatedRecording(legacySessionId);
    return Answer(QStringLiteral("operator/%1").arg(legacySessionId), account, store.access(answer));
}

RecordingRight::RecordingRight(Clock& clock, int intervalMs, int busyTimeoutMs)
    : m_clock(&clock)
    , m_intervalMs(intervalMs)
    , m_busyTimeoutMs(busyTimeoutMs)
{
}

RecordingRight::~RecordingRight() = default;

Access RecordingRight::check(int legacySessionId)
{
    if (!enabled)
        return Access::Allowed;
    const int64_t now = m_clock->NowMs();
    const bool fresh = m_session == legacySessionId && m_readAt != 0 && now - m_readAt < m_intervalMs;
    if (fresh || (m_session == legacySessionId && m_last == Access::Refused))
        return m_last;
    m_session = legacySessionId;
    m_readAt = now == 0 ? 1 : now;
    m_last = read(legacySessionId);
    return m_last;
}

Access RecordingRight::read(int legacySessionId)
{
    if (identity.id < 1)
        return Access::Refused;
    // A store whose open failed is tried afresh at the next check.
    if (!m_store || m_path != database) {
        m_path = database;
        m_store = std::make_unique<Store>(database, *m_clock, m_busyTimeoutMs);
    }
    if (!m_store->isOpen()) {
        m_store.reset();
        return Access::Unread;
    }
    const bool answer = m_store->accessibleRecording(legacySessionId);
    return m_store->access(answer);
}

void RecordingRight::reset()
{
    m_store.reset();
    m_path.clear();
    m_session = 0;
    m_readAt = 0;
    m_last = Access::Unread;
}

}
