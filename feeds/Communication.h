#pragma once

#include "feeds/CreateRequest.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class LinkWorker;
class QObject;
struct IBIHRVPackage;

// The client of the data server: one TCP connection over which beats, one
// second of signals at a time and the session events are uploaded, as far as
// the upload gate (time limit, mode byte, consent, signal mask) lets them.
//
// Threads: the thread that builds the link owns it (the GUI thread). The
// upload operations, ResetSession and SetUserOpinionForDataTransmition may be
// called from any thread; from another thread they copy their arguments into
// a call queued to the owner and return at once, so the gate and the counters
// are only touched on the owner's thread and need no lock. The socket itself
// lives on a thread of its own (LinkWorker): uploads never wait for the
// network on the owner's thread; connecting and the two requests do.
class Communication : public CreateRequest
{
public:
    // Connects to host:port and waits up to 10 s; an empty or reserved
    // (.invalid) host is never looked up and leaves the link unconnected.
    Communication(std::string const& host, unsigned short port, std::string const& serial, int clientId);
    ~Communication();

    Communication(const Communication&) = delete;
    Communication& operator=(const Communication&) = delete;

    // Hosts besides the configured one that Reconnect may switch to.
    void SetAllowedHosts(std::vector<std::string> hosts);
    // Switches to the host a parameters reply named. Ignored for the same
    // host and port, a port of 0, an empty host, or a host that is neither the
    // configured one nor allowed: the link carries health data in the clear.
    void Reconnect(std::string const& host, unsigned short port);
    bool IsConnected() const;

    // Writes one message; with waitReply, waits for the reply and returns it.
    QByteArray Send(ProtocolBuffer& buffer, bool waitReply);

    bool GetOrvaneParameters(unsigned long& value1, unsigned long& value2, unsigned long& value3,
                             unsigned long& value4, unsigned long& value5, std::string& text1,
                             std::string& host, std::string& port);
    bool CheckSoftwareVersion(std::string const& product, std::string const& version, std::string& notice);

    void SendEvent(SessionEvent event, std::string const& text);
    void Send(IBIHRVPackage const& package, unsigned int spo2, int extra);
    void Send(BVP const& record);
    void Send(TGSR const& record);
    void Send(BPHEG const& record);
    void Send(TTEMP const& record);
    void Send(RESP const& record, RespType type);
    void Send(PRES const& record, PressType type);
    void Send(RES const& record, ResType type);
    void Send(TCO2 const& record);
    void ResetSession();
    void SetUserOpinionForDataTransmition(bool allow);

    // Owner's thread only.
    uint64_t TickCounter() const { return m_ticks; }
    uint64_t BeatCounter() const { return m_beats; }
    bool Consent() const { return m_consent != 0; }
    // Messages the server did not take in time and that were left out.
    uint64_t DroppedMessages() const;
    // True when the server sent what no request asked for and the link was
    // dropped for it (it stays down until a Reconnect elsewhere).
    bool DroppedForViolation() const;

    // The upload gate. bit is the message's signal-mask bit, 0 for events and beats.
    // The server's mode can only hold uploads back: 'n' stops them, any other
    // mode ('m' included) still needs the user's consent.
    static bool GatePasses(uint64_t ticks, uint32_t timeLimit, char mode, bool consent, uint32_t mask, uint32_t bit);

private:
    bool OnOwnerThread() const;
    template <typename F>
    void Post(F&& call);
    void Deliver();
    bool Gate(uint32_t bit) const;
    void Upload(ProtocolBuffer buffer);

    uint8_t m_consent = 1;
    std::string m_serial;
    std::string m_host;
    uint16_t m_port = 0;
    int m_clientIdCopy = 0;
    uint64_t m_ticks = 0;
    uint64_t m_beats = 0;
    std::string m_configuredHost;
    std::vector<std::string> m_allowedHosts;
    // Queued calls from other threads are addressed to this object.
    std::unique_ptr<QObject> m_owner;
    std::unique_ptr<LinkWorker> m_worker;
};

// A server notice as the user may see it: decoded, control characters other
// than line breaks and tabs removed, cut to a length a message box can hold.
QString SoftwareNoticeText(std::string const& notice);
