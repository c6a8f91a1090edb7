/*
 * Turns session events, beats and signal records into messages and hands them to a LinkWorker for
 * sending. An upload called from a foreign thread queues itself to the owner's thread and runs
 * again there; then the gate decides, an inherited builder makes the message and the worker gets
 * its bytes. The gate works on the mask, time limit and mode that the inherited parser stores from
 * a parameters reply, so GetOrvaneParameters changes what later uploads may pass. BVP records move
 * the session clock, and other uploads carry the time reached by then.
 */
#include "feeds/Communication.h"

#include "common/AppSettings.h"
#include "common/IBIHRVPackage.h"
#include "feeds/LinkWorker.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QThread>

#include <algorithm>

namespace {

constexpr int ConnectWaitMs = 10000;
constexpr int WriteWaitMs = 30000;
constexpr int ReplyWaitMs = 15000;
constexpr int NoticeMaxChars = 2000;

namespace Bit {
// Tested against the signal mask from the parameters reply. Events and beats have no bit here;
// they pass 0 to the gate, which then leaves the mask out.
constexpr uint32_t Bvp = 0x0001, Temp = 0x0002, Gsr = 0x0004, Resp = 0x0008, Bpheg = 0x0010, Pres = 0x0020,
                   Pres2 = 0x0040, Pres3 = 0x0080, Resp2 = 0x0100, Res = 0x0200, Res2 = 0x0400, Co2 = 0x1000;
}

QString HostText(std::string const& host)
{
    const QString text = QString::fromStdString(host);
    // Reserved names would only cost a look-up that can never succeed.
    return AppSettings::IsReservedUnresolvable(text) ? QString() : text;
}

}

// The host is kept twice: m_host follows Reconnect, while m_configuredHost stays fixed so that the
// link may return to it later.
Communication::Communication(std::string const& host, unsigned short port, std::string const& serial, int clientId)
    : CreateRequest(clientId), m_serial(serial), m_host(host), m_port(port), m_clientIdCopy(clientId),
      m_configuredHost(host), m_owner(std::make_unique<QObject>()), m_worker(std::make_unique<LinkWorker>())
{
    const QString target = HostText(host);
    // Without a usable host no connection is tried, but the worker exists all the same, so the
    // other methods can call it.
    if (!target.isEmpty())
        m_worker->connectTo(target, port, ConnectWaitMs);
}

Communication::~Communication()
{
    // Calls still queued from other threads die with m_owner; the worker
    // gives what it holds a moment to go out.
    m_owner.reset();
    m_worker.reset();
}

void Communication::SetAllowedHosts(std::vector<std::string> hosts)
{
    // Replaces the former list. Names are compared exactly, so a difference in case makes another
    // host.
    m_allowedHosts = std::move(hosts);
}

void Communication::Reconnect(std::string const& host, unsigned short port)
{
    if ((host == m_host && port == m_port) || port == 0 || host.empty())
        return;
    // With "a" configured and "b" allowed, the link may go to "b" and back to "a"; "c" is logged
    // and the present connection stays.
    const bool allowed = host == m_configuredHost
        || std::find(m_allowedHosts.begin(), m_allowedHosts.end(), host) != m_allowedHosts.end();
    if (!allowed) {
        qWarning().noquote() << "Server link: the server named a host that is not allowed; staying with"
                             << QString::fromStdString(m_host);
        return;
    }
    // Host and port are stored before the attempt, whatever its outcome, and the next call is
    // compared with them.
    m_host = host;
    m_port = port;
    m_worker->connectTo(HostText(host), port, ConnectWaitMs);
}

bool Communication::IsConnected() const
{
    return m_worker->isConnected();
}

uint64_t Communication::DroppedMessages() const
{
    return m_worker->dropped();
}

bool Communication::DroppedForViolation() const
{
    return m_worker->violated();
}

QByteArray Communication::Send(ProtocolBuffer& buffer, bool waitReply)
{
    const QByteArray bytes = buffer.bytes();
    if (!waitReply) {
        m_worker->post(bytes);
        return {};
    }
    // Tells the worker how many bytes a reply still lacks: 0 means complete, a negative count
    // means it is no valid reply. For codes without a check of their own, the first bytes to
    // arrive count as the whole reply.
    LinkWorker::Missing missing = [](const QByteArray& reply) { return reply.isEmpty() ? qsizetype(1) : qsizetype(0); };
    // Byte 3 is the message code, right after the "HRV" marker; the size test keeps the index
    // inside short buffers.
    if (bytes.size() > 3 && static_cast<uint8_t>(bytes[3]) == LinkCode::Parameters)
        missing = &CreateRequest::ParametersReplyMissing;
    else if (bytes.size() > 3 && static_cast<uint8_t>(bytes[3]) == LinkCode::Version)
        missing = &CreateRequest::VersionReplyMissing;
    return m_worker->request(bytes, missing, WriteWaitMs, ReplyWaitMs);
}

bool Communication::GetOrvaneParameters(unsigned long& value1, unsigned long& value2, unsigned long& value3,
                                        unsigned long& value4, unsigned long& value5, std::string& text1,
                                        std::string& host, std::string& port)
{
    ProtocolBuffer request = CreateOrvane_Parameters();
    // Blocks the calling thread. A successful parse also renews the assigned id and the gate's
    // values; a refused reply leaves them and the output arguments as they were. The host is only
    // returned: switching to it takes a call to Reconnect.
    QByteArray reply = Send(request, true);
    return ParseOrvane_Parameters(reply, value1, value2, value3, value4, value5, text1, host, port);
}

bool Communication::CheckSoftwareVersion(std::string const& product, std::string const& version, std::string& notice)
{
    ProtocolBuffer request = CreateSoftwareVersion(product, version);
    const QByteArray reply = Send(request, true);
    // Parsed into a local first, so notice keeps its old text when the reply is refused.
    std::string text;
    if (!ParseSoftwareVersion(reply, text))
        return false;
    notice = std::move(text);
    return true;
}

bool Communication::OnOwnerThread() const
{
    return QThread::currentThread() == m_owner->thread();
}

template <typename F>
void Communication::Post(F&& call)
{
    // The call runs when the owner's event loop or Deliver gets to it, after the caller has
    // returned. Callers must therefore capture their arguments by value, not by reference.
    QMetaObject::invokeMethod(m_owner.get(), std::forward<F>(call), Qt::QueuedConnection);
}

void Communication::Deliver()
{
    // Runs the calls waiting for m_owner now, in the order they were posted, without waiting for
    // the event loop. It must run on the owner's thread; there the delivered calls go straight
    // through and are not queued again.
    QCoreApplication::sendPostedEvents(m_owner.get(), QEvent::MetaCall);
}

bool Communication::GatePasses(uint64_t ticks, uint32_t timeLimit, char mode, bool consent, uint32_t mask, uint32_t bit)
{
    // Sixty ticks make a second. With a limit of 60, 3540 ticks give 59 s and pass, 3600 give 60 s
    // and are stopped; a limit of 0 stops everything.
    const long long seconds = ElapsedMsOfTicks(ticks) / 1000;
    if (seconds >= static_cast<long long>(timeLimit))
        return false;
    if (mode == 'n' || !consent)
        return false;
    return bit == 0 || (mask & bit) != 0;
}

bool Communication::Gate(uint32_t bit) const
{
    return GatePasses(m_ticks, m_timeLimit, m_mode, m_consent != 0, m_signalMask, bit);
}

void Communication::Upload(ProtocolBuffer buffer)
{
    m_worker->post(buffer.bytes());
}

void Communication::SendEvent(SessionEvent event, std::string const& text)
{
    if (!OnOwnerThread()) {
        Post([this, event, text] { SendEvent(event, text); });
        return;
    }
    // The data of the ending session goes out before its end.
    if (event == SESSION_END)
        Deliver();
    // Cleared before the gate is asked, so the time used up by the last session can't hold back
    // the new start, which goes out with time 0.
    if (event == SESSION_START)
        m_ticks = 0;
    if (!Gate(0))
        return;
    Upload(CreateEvent(event, ElapsedMsOfTicks(m_ticks), static_cast<unsigned long>(m_ticks), 0, text));
    if (event == SESSION_END)
        m_ticks = 0;
}

void Communication::Send(IBIHRVPackage const& package, unsigned int spo2, int extra)
{
    if (!OnOwnerThread()) {
        Post([this, package, spo2, extra] { Send(package, spo2, extra); });
        return;
    }
    if (!Gate(0))
        return;
    // Counted only when the gate passes, so the first uploaded beat is number 1. Both messages of
    // a beat carry the same number and ticks.
    ++m_beats;
    Upload(CreateIBI(PulseOf(package), ElapsedMsOfTicks(m_ticks), static_cast<unsigned long>(m_ticks),
                     static_cast<unsigned int>(m_beats), spo2, static_cast<unsigned int>(extra), package.fake));
    const long long elapsed = ElapsedMsOfTicks(m_ticks);
    Upload(CreateHRV(TimeDomainOf(package, true), TimeDomainOf(package, false), FrequencyDomainOf(package, true, elapsed),
                     FrequencyDomainOf(package, false, elapsed), elapsed, static_cast<unsigned long>(m_ticks),
                     static_cast<unsigned int>(m_beats), package.fake, package.epoch_time));
}

void Communication::Send(BVP const& record)
{
    if (!OnOwnerThread()) {
        Post([this, record] { Send(record); });
        return;
    }
    // The second is counted whether or not it may go out.
    m_ticks += 60;
    if (Gate(Bit::Bvp))
        Upload(CreateBVP(record, ElapsedMsOfTicks(m_ticks), static_cast<unsigned long>(m_ticks)));
}

void Communication::Send(TGSR const& record)
{
    if (!OnOwnerThread()) {
        Post([this, record] { Send(record); });
        return;
    }
    if (Gate(Bit::Gsr))
        Upload(CreateGSR(record, ElapsedMsOfTicks(m_ticks), static_cast<unsigned long>(m_ticks)));
}

void Communication::Send(BPHEG const& record)
{
    if (!OnOwnerThread()) {
        Post([this, record] { Send(record); });
        return;
    }
    if (Gate(Bit::Bpheg))
        Upload(CreateBPHEG(record, ElapsedMsOfTicks(m_ticks), static_cast<unsigned long>(m_ticks)));
}

void Communication::Send(TTEMP const& record)
{
    if (!OnOwnerThread()) {
        Post([this, record] { Send(record); });
        return;
    }
    if (Gate(Bit::Temp))
        Upload(CreateTEMP(record, ElapsedMsOfTicks(m_ticks), static_cast<unsigned long>(m_ticks)));
}

void Communication::Send(RESP const& record, RespType type)
{
    if (!OnOwnerThread()) {
        Post([this, record, type] { Send(record, type); });
        return;
    }
    if (Gate(type == RESP_TYPE ? Bit::Resp : Bit::Resp2))
        Upload(CreateRESP(record, ElapsedMsOfTicks(m_ticks), static_cast<unsigned long>(m_ticks), type));
}

void Communication::Send(PRES const& record, PressType type)
{
    if (!OnOwnerThread()) {
        Post([this, record, type] { Send(record, type); });
        return;
    }
    // Any type but the first two falls to Pres3. CreatePRES chooses its code in the same way, so
    // mask bit and code stay in step.
    const uint32_t bit = type == PRES_TYPE ? Bit::Pres : type == PRES2_TYPE ? Bit::Pres2 : Bit::Pres3;
    if (Gate(bit))
        Upload(CreatePRES(record, ElapsedMsOfTicks(m_ticks), static_cast<unsigned long>(m_ticks), type));
}

void Communication::Send(RES const& record, ResType type)
{
    if (!OnOwnerThread()) {
        Post([this, record, type] { Send(record, type); });
        return;
    }
    if (Gate(type == RES_TYPE ? Bit::Res : Bit::Res2))
        Upload(CreateRES(record, ElapsedMsOfTicks(m_ticks), static_cast<unsigned long>(m_ticks), type));
}

void Communication::Send(TCO2 const& record)
{
    if (!OnOwnerThread()) {
        Post([this, record] { Send(record); });
        return;
    }
    if (Gate(Bit::Co2))
        Upload(CreateCO2(record, ElapsedMsOfTicks(m_ticks), static_cast<unsigned long>(m_ticks)));
}

void Communication::ResetSession()
{
    if (!OnOwnerThread()) {
        Post([this] { ResetSession(); });
        return;
    }
    // Calls queued before the reset still belong to the old session. Run after it, they would add
    // their ticks and beats to the new one.
    Deliver();
    m_ticks = 0;
    m_beats = 0;
}

void Communication::SetUserOpinionForDataTransmition(bool allow)
{
    if (!OnOwnerThread()) {
        Post([this, allow] { SetUserOpinionForDataTransmition(allow); });
        return;
    }
    // Queued uploads are not delivered first: those still waiting when this line runs meet the new
    // value at the gate.
    m_consent = allow ? 1 : 0;
}

QString SoftwareNoticeText(std::string const& notice)
{
    // Only the first 64 KiB are decoded, which bounds the work for a huge notice.
    QString text = QString::fromUtf8(notice.data(), static_cast<qsizetype>(std::min<std::size_t>(notice.size(), 64 * 1024)));
    QString clean;
    clean.reserve(std::min<qsizetype>(text.size(), NoticeMaxChars));
    for (QChar c : text) {
        if (clean.size() >= NoticeMaxChars)
            break;
        // Format characters include zero-width and direction marks, which could hide or reorder
        // the text shown. A carriage return is a control character too, so a CRLF ends up as a
        // plain line feed.
        if (c == QLatin1Char('\n') || c == QLatin1Char('\t') || (!c.isNull() && c.category() != QChar::Other_Control
                                                                  && c.category() != QChar::Other_Format))
            clean += c;
    }
    return clean.trimmed();
}
