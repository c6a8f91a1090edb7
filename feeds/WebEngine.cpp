#include "feeds/WebEngine.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QCryptographicHash>

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <climits>
#include <deque>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <poll.h>
#include <system_error>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

// One accepted socket, shared by its serving thread, the sender and Stop.
// Before an upgrade the serving thread writes whole answers under the write
// lock. After it, only the serving thread writes, from the connection's
// queue, which the sender fills; the wake-up descriptor tells it something
// came. Only the serving thread closes the socket, and it does so under both
// locks: after that no thread can write to or shut down a descriptor the
// process may already have reused.
class WebEngine::Connection
{
public:
    enum State { Reading, Answering, Upgraded, Evicted };
    enum class Flush { Done, Blocked, Failed };

    explicit Connection(int socket)
        : m_socket(socket)
    {
        sockaddr_in peer{};
        socklen_t length = sizeof peer;
        if (::getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &length) == 0 && peer.sin_family == AF_INET)
            m_peerPort = ntohs(peer.sin_port);
        Touch();
    }
    ~Connection()
    {
        Close();
        if (m_wake >= 0)
            ::close(m_wake);
    }

    int Socket() const { return m_socket; }
    int WakeDescriptor() const { return m_wake; }
    unsigned short PeerPort() const { return m_peerPort; }

    // Guarded by the client-threads mutex.
    State state = Reading;

    // When the peer last sent something (steady-clock ticks).
    int64_t LastActivity() const { return m_lastActivity.load(); }
    // Set by the serving thread once the bytes it read did not make a whole
    // request.
    bool SeenUnfinished() const { return m_seenUnfinished.load(); }
    void MarkUnfinished() { m_seenUnfinished = true; }
    // Whole headers wait unread, or the serving thread has taken bytes it
    // has not yet found unfinished. Bytes leave the socket only after that
    // thread has noted them, so looking at the socket first and at the note
    // second never misses them.
    bool MayHoldWholeRequest()
    {
        if (SeenUnfinished())
            return false;
        return HasUnreadHeaders() || m_bytesNoted.load();
    }
    void Touch() { m_lastActivity = std::chrono::steady_clock::now().time_since_epoch().count(); }

    bool Write(const char* data, std::size_t size)
    {
        std::lock_guard<std::mutex> write(m_writeMutex);
        if (m_closed)
            return false;
        while (size > 0) {
            // MSG_NOSIGNAL: a peer that has gone must fail the send, not end the process.
            const ssize_t sent = ::send(m_socket, data, size, MSG_NOSIGNAL);
            if (sent < 0 && errno == EINTR)
                continue;
            if (sent <= 0)
                return false;
            data += sent;
            size -= static_cast<std::size_t>(sent);
        }
        return true;
    }
    bool Write(const std::string& text) { return Write(text.data(), text.size()); }

    // The end of the headers is among the bytes not read yet.
    bool HasUnreadHeaders()
    {
        static constexpr char kEnd[] = "\r\n\r\n";
        char peeked[kMaxHeaderBytes];
        std::lock_guard<std::mutex> state(m_stateMutex);
        if (m_closed)
            return false;
        const ssize_t got = ::recv(m_socket, peeked, sizeof peeked, MSG_PEEK | MSG_DONTWAIT);
        return got >= 4 && std::search(peeked, peeked + got, kEnd, kEnd + 4) != peeked + got;
    }

    // The peer closed or reset the connection, or it is closed here: it is
    // ending, whether or not its thread has got that far.
    bool Ended()
    {
        char byte;
        std::lock_guard<std::mutex> state(m_stateMutex);
        if (m_closed)
            return true;
        const ssize_t got = ::recv(m_socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
        return got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
    }

    // Wakes a blocked read or write of any thread; the socket stays open.
    void ShutDown()
    {
        std::lock_guard<std::mutex> state(m_stateMutex);
        if (!m_closed)
            ::shutdown(m_socket, SHUT_RDWR);
    }

    void Close()
    {
        std::lock_guard<std::mutex> write(m_writeMutex);
        std::lock_guard<std::mutex> state(m_stateMutex);
        if (m_closed)
            return;
        m_closed = true;
        ::close(m_socket);
    }

    // Serving thread only. Waits up to timeoutMs (-1: no limit); 0 when the
    // peer closed or failed, -1 on time-out.
    ssize_t Receive(char* buffer, std::size_t size, int timeoutMs)
    {
        for (;;) {
            if (timeoutMs >= 0) {
                pollfd p{m_socket, POLLIN, 0};
                const int ready = ::poll(&p, 1, timeoutMs);
                if (ready < 0 && errno == EINTR)
                    continue;
                if (ready == 0)
                    return -1;
                if (ready < 0)
                    return 0;
            }
            m_bytesNoted = true;
            const ssize_t got = ::recv(m_socket, buffer, size, 0);
            if (got < 0 && errno == EINTR)
                continue;
            if (got > 0)
                Touch();
            return got < 0 ? 0 : got;
        }
    }

    // Serving thread, before the upgrade is answered: from here on writes
    // come from the queue and never block.
    bool StartQueue()
    {
        m_wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        return m_wake >= 0;
    }

    // Any thread. A document replaces one still waiting behind the frame
    // being written, so a client that reads slowly gets the newest; a full
    // queue marks the client as too slow and it takes nothing more.
    bool Queue(std::shared_ptr<const std::string> frame, bool document)
    {
        {
            std::lock_guard<std::mutex> lock(m_queueMutex);
            if (m_overflowed)
                return false;
            if (document && m_queue.size() > 1 && m_queue.back().document) {
                m_queuedBytes -= m_queue.back().frame->size();
                m_queue.pop_back();
            }
            if (m_queue.size() >= kMaxQueuedFrames || m_queuedBytes + frame->size() > kMaxQueuedBytes) {
                m_overflowed = true;
                return false;
            }
            m_queuedBytes += frame->size();
            m_queue.push_back({std::move(frame), document});
        }
        const uint64_t one = 1;
        (void)!::write(m_wake, &one, sizeof one);
        return true;
    }

    bool Overflowed()
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        return m_overflowed;
    }

    bool HasQueued() { return QueuedCount() > 0; }
    std::size_t QueuedCount()
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        return m_queue.size();
    }

    // Serving thread only: writes what the socket takes without waiting.
    Flush FlushQueue(bool& progressed)
    {
        for (;;) {
            std::shared_ptr<const std::string> frame;
            {
                std::lock_guard<std::mutex> lock(m_queueMutex);
                if (m_queue.empty())
                    return Flush::Done;
                frame = m_queue.front().frame;
            }
            while (m_written < frame->size()) {
                const ssize_t sent = ::send(m_socket, frame->data() + m_written, frame->size() - m_written,
                                            MSG_NOSIGNAL | MSG_DONTWAIT);
                if (sent < 0 && errno == EINTR)
                    continue;
                if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                    return Flush::Blocked;
                if (sent <= 0)
                    return Flush::Failed;
                m_written += static_cast<std::size_t>(sent);
                progressed = true;
            }
            m_written = 0;
            std::lock_guard<std::mutex> lock(m_queueMutex);
            m_queuedBytes -= frame->size();
            m_queue.pop_front();
        }
    }

private:
    const int m_socket;
    unsigned short m_peerPort = 0;
    int m_wake = -1;
    std::atomic<int64_t> m_lastActivity{0};
    std::atomic<bool> m_seenUnfinished{false};
    std::atomic<bool> m_bytesNoted{false};
    std::mutex m_writeMutex;
    std::mutex m_stateMutex;
    bool m_closed = false;

    std::mutex m_queueMutex;
    struct Queued
    {
        std::shared_ptr<const std::string> frame;
        bool document;
    };
    std::deque<Queued> m_queue;
    std::size_t m_queuedBytes = 0;
    bool m_overflowed = false;
    // Serving thread only: bytes of the queue's first frame already sent.
    std::size_t m_written = 0;
};

namespace {

const char kWebSocketGuid[] = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
const char kNotFoundPage[] = "<!DOCTYPE html><html><body><div>localTX.html not found</div></body></html>";

std::string trimBlanks(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::string lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Values of every header line called name (case-insensitive) between the
// request line and the end of the headers.
std::vector<std::string> headerValues(const std::string& text, std::size_t headersEnd, const std::string& name)
{
    std::vector<std::string> values;
    std::size_t line = text.find("\r\n");
    while (line != std::string::npos && line < headersEnd) {
        line += 2;
        std::size_t next = text.find("\r\n", line);
        if (next == std::string::npos || next > headersEnd)
            next = headersEnd;
        const std::string header = text.substr(line, next - line);
        const auto colon = header.find(':');
        if (colon != std::string::npos && lower(trimBlanks(header.substr(0, colon))) == name)
            values.push_back(trimBlanks(header.substr(colon + 1)));
        line = next == headersEnd ? std::string::npos : next;
    }
    return values;
}

// One whole client frame at the start of in: its length in bytes, 0 while
// more bytes are needed, -1 when it announces more than the largest frame.
long long parseFrame(const char* data, std::size_t available, unsigned char& opcode, std::string& payload)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    if (available < 2)
        return 0;
    // The final-fragment bit is not consulted.
    opcode = bytes[0] & 0x0F;
    const bool masked = (bytes[1] & 0x80) != 0;
    uint64_t length = bytes[1] & 0x7F;
    std::size_t at = 2;
    if (length == 126 || length == 127) {
        const std::size_t size = length == 126 ? 2 : 8;
        if (available < at + size)
            return 0;
        length = 0;
        for (std::size_t i = 0; i < size; ++i)
            length = (length << 8) | bytes[at + i];
        at += size;
        if (length > WebEngine::kMaxFrameBytes)
            return -1;
    }
    const unsigned char* mask = nullptr;
    if (masked) {
        if (available < at + 4)
            return 0;
        mask = bytes + at;
        at += 4;
    }
    if (available - at < length)
        return 0;
    payload.assign(data + at, static_cast<std::size_t>(length));
    if (mask)
        for (std::size_t i = 0; i < payload.size(); ++i)
            payload[i] = static_cast<char>(payload[i] ^ mask[i % 4]);
    return static_cast<long long>(at + length);
}

std::filesystem::path programFolder()
{
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        return exe.parent_path();
    if (QCoreApplication::instance())
        return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString());
    return {};
}

} // namespace

WebEngine::WebEngine(const std::string& address, unsigned short port, int serial, int requestTimeoutMs)
    : m_address(address)
    , m_port(port)
    , m_serial(serial)
    , m_requestTimeoutMs(requestTimeoutMs)
    , m_documents(serial)
    , m_mainPage(MakeMainPage())
{
}

WebEngine::~WebEngine()
{
    Stop();
}

std::string WebEngine::MakeMainPage()
{
    std::ifstream file(programFolder() / "localTX.html", std::ios::binary);
    if (!file)
        return kNotFoundPage;
    std::string page;
    std::string line;
    while (std::getline(file, line)) {
        page += line;
        page += "\r\n";
    }
    return page;
}

void WebEngine::Start()
{
    if (m_running)
        return;
    // An accept thread that ended on a failed bind and its sender are still
    // joinable; a new handle must not replace them.
    if (m_acceptThread.joinable())
        m_acceptThread.join();
    if (m_senderThread.joinable())
        m_senderThread.join();
    ReapClientThreads();
    m_stop = false;
    m_running = true;
    m_acceptThread = std::thread(&WebEngine::Run, this);
}

void WebEngine::Stop()
{
    m_stop = true;
    {
        std::lock_guard<std::mutex> lock(m_pendingMutex);
    }
    m_senderWake.notify_all();
    {
        std::lock_guard<std::mutex> lock(m_listenMutex);
        if (m_listenSocket >= 0)
            ::shutdown(m_listenSocket, SHUT_RDWR);
    }
    CloseWebSocketClients();
    {
        // An accept thread waiting for room sees the stop.
        std::lock_guard<std::mutex> lock(m_clientThreadsMutex);
    }
    m_clientEnded.notify_all();
    if (m_acceptThread.joinable())
        m_acceptThread.join();
    // No connection is accepted any more: wake every one still reading,
    // including those halfway through a request.
    ShutDownConnections();
    if (m_senderThread.joinable())
        m_senderThread.join();
    std::map<uint64_t, ClientSlot> clients;
    {
        std::lock_guard<std::mutex> lock(m_clientThreadsMutex);
        clients.swap(m_clientThreads);
        m_finishedClients.clear();
    }
    for (auto& [id, slot] : clients)
        if (slot.thread.joinable())
            slot.thread.join();
    m_running = false;
}

void WebEngine::Run()
{
    m_running = true;
    m_senderThread = std::thread(&WebEngine::RunSender, this);

    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener < 0) {
        m_running = false;
        return;
    }
    const int on = 1;
    ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(m_port);
    if (::inet_pton(AF_INET, m_address.c_str(), &address.sin_addr) != 1
        || ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::listen(listener, 128) != 0) {
        ::close(listener);
        m_stop = true;
        {
            std::lock_guard<std::mutex> lock(m_pendingMutex);
        }
        m_senderWake.notify_all();
        m_running = false;
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_listenMutex);
        m_listenSocket = listener;
    }

    while (!m_stop) {
        // The time-out only bounds how long a missed shutdown could go unseen.
        pollfd p{listener, POLLIN, 0};
        const int ready = ::poll(&p, 1, 500);
        if (ready <= 0)
            continue;
        const int client = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client >= 0) {
            StartClient(client);
        } else if (!m_stop && (errno == EMFILE || errno == ENFILE || errno == ENOMEM || errno == ENOBUFS)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }

    {
        std::lock_guard<std::mutex> lock(m_listenMutex);
        ::close(m_listenSocket);
        m_listenSocket = -1;
    }
    m_stop = true;
    {
        std::lock_guard<std::mutex> lock(m_pendingMutex);
    }
    m_senderWake.notify_all();
    m_running = false;
}

void WebEngine::RunSender()
{
    while (!m_stop) {
        std::string payload;
        {
            std::unique_lock<std::mutex> lock(m_pendingMutex);
            m_senderWake.wait_for(lock, std::chrono::milliseconds(250),
                                  [this] { return m_stop || !m_pendingPayload.empty(); });
            if (m_stop)
                break;
            payload.swap(m_pendingPayload);
        }
        if (!payload.empty()) {
            const auto frame = std::make_shared<const std::string>(BuildWebSocketFrame(1, payload.data(), payload.size()));
            std::vector<ConnectionPtr> clients;
            {
                std::lock_guard<std::mutex> lock(m_webSocketClientsMutex);
                clients = m_webSocketClients;
            }
            for (const auto& client : clients)
                SendWebSocketFrame(client, frame);
        }
        ReapClientThreads();
    }
}

void WebEngine::StartClient(int socket)
{
    timeval sendTimeout{kSendTimeoutMs / 1000, (kSendTimeoutMs % 1000) * 1000};
    ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &sendTimeout, sizeof sendTimeout);
    auto connection = std::make_shared<Connection>(socket);

    uint64_t id = 0;
    bool madeWay = false;
    for (;;) {
        ReapClientThreads();
        std::unique_lock<std::mutex> lock(m_clientThreadsMutex);
        // The connection closes as it goes out of scope.
        if (m_stop)
            return;
        if (!madeWay) {
            MakeWayForRequest();
            madeWay = true;
        }
        if (m_clientThreads.size() < kMaxConnectionThreads) {
            id = m_nextClientId++;
            m_clientThreads[id].connection = connection;
            break;
        }
        // Only threads already ending fill the table (those that gave way,
        // answered or finished): the newcomer waits for them instead of
        // being refused, and meanwhile the next ones wait in the backlog.
        m_clientEnded.wait_for(lock, std::chrono::milliseconds(250),
                               [this] { return m_stop || !m_finishedClients.empty(); });
    }
    // Started outside the lock: finishing threads need it, and a thread start
    // can take a while on a busy machine.
    std::thread thread;
    try {
        thread = std::thread(&WebEngine::HandleClient, this, id, connection);
    } catch (const std::system_error&) {
        // Out of threads: this connection is dropped, the server goes on.
        std::lock_guard<std::mutex> lock(m_clientThreadsMutex);
        m_clientThreads.erase(id);
        return;
    }
    std::lock_guard<std::mutex> lock(m_clientThreadsMutex);
    m_clientThreads[id].thread = std::move(thread);
}

void WebEngine::MakeWayForRequest()
{
    // Requests that never finish, however they trickle, must not lock anyone
    // out: at the cap the unfinished request that came first gives way. One
    // whose bytes its thread has not yet found unfinished may be a whole
    // request, so it goes only when every unfinished one is such. The map is
    // in arrival order; answered and closing connections do not count, nor
    // do those whose peer has gone while their thread has yet to see it.
    std::size_t pending = 0;
    Connection* first = nullptr;
    Connection* firstUnknown = nullptr;
    for (const auto& [other, slot] : m_clientThreads) {
        Connection* c = slot.connection.get();
        if (!c || c->state != Connection::Reading || c->Ended())
            continue;
        ++pending;
        if (first)
            continue;
        if (!c->MayHoldWholeRequest())
            first = c;
        else if (!firstUnknown)
            firstUnknown = c;
    }
    if (pending < kMaxPendingRequests)
        return;
    Connection* way = first ? first : firstUnknown;
    way->state = Connection::Evicted;
    way->ShutDown();
}

std::vector<unsigned short> WebEngine::UnfinishedRequestPeers()
{
    std::vector<unsigned short> peers;
    std::lock_guard<std::mutex> lock(m_clientThreadsMutex);
    for (const auto& [id, slot] : m_clientThreads) {
        Connection* c = slot.connection.get();
        if (c && c->state == Connection::Reading && c->SeenUnfinished() && !c->Ended())
            peers.push_back(c->PeerPort());
    }
    return peers;
}

void WebEngine::ReapClientThreads()
{
    std::vector<std::thread> finished;
    {
        std::lock_guard<std::mutex> lock(m_clientThreadsMutex);
        // A thread can finish before the accept thread has stored its handle;
        // its slot waits for the next round.
        std::erase_if(m_finishedClients, [&](uint64_t id) {
            auto it = m_clientThreads.find(id);
            if (it == m_clientThreads.end())
                return true;
            if (!it->second.thread.joinable())
                return false;
            finished.push_back(std::move(it->second.thread));
            m_clientThreads.erase(it);
            return true;
        });
    }
    for (auto& thread : finished)
        if (thread.joinable())
            thread.join();
}

void WebEngine::ShutDownConnections()
{
    std::lock_guard<std::mutex> lock(m_clientThreadsMutex);
    for (auto& [id, slot] : m_clientThreads)
        if (slot.connection)
            slot.connection->ShutDown();
}

void WebEngine::HandleClient(uint64_t id, ConnectionPtr connection)
{
    auto setState = [&](Connection::State state) {
        std::lock_guard<std::mutex> lock(m_clientThreadsMutex);
        if (connection->state != Connection::Evicted)
            connection->state = state;
    };
    RequestInfo info;
    if (!m_stop && ReadRequest(*connection, info)) {
        if (!info.allowed) {
            setState(Connection::Answering);
            SendForbidden(*connection);
        } else if (info.type == RequestWebSocket) {
            // Registered before the 101 goes out, so the cap holds; what the
            // sender queues meanwhile is written after it.
            if (!info.key.empty() && connection->StartQueue() && RegisterWebSocketClient(connection)) {
                setState(Connection::Upgraded);
                if (CompleteWebSocketHandshake(*connection, info.key))
                    HandleWebSocketClient(connection);
                UnregisterWebSocketClient(connection);
            }
        } else {
            setState(Connection::Answering);
            SendAnswer(*connection, info.type);
        }
    }
    connection->ShutDown();
    connection->Close();

    std::lock_guard<std::mutex> lock(m_clientThreadsMutex);
    auto it = m_clientThreads.find(id);
    if (it != m_clientThreads.end())
        it->second.connection.reset();
    m_finishedClients.push_back(id);
    m_clientEnded.notify_all();
}

bool WebEngine::ReadRequest(Connection& connection, RequestInfo& info)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(m_requestTimeoutMs);
    std::string text;
    char buffer[1024];
    for (;;) {
        if (CheckHttp(text, info))
            return true;
        if (!text.empty())
            connection.MarkUnfinished();
        if (info.oversized || m_stop)
            return false;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return false;
        const ssize_t got = connection.Receive(buffer, sizeof buffer, static_cast<int>(left));
        if (got <= 0)
            return false;
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

bool WebEngine::CheckHttp(const std::string& text, RequestInfo& info) const
{
    if (text.size() <= 3)
        return false;
    const std::size_t end = text.find("\r\n\r\n");
    if (end == std::string::npos) {
        info.oversized = text.size() > kMaxHeaderBytes;
        return false;
    }
    if (end + 4 > kMaxHeaderBytes) {
        info.oversized = true;
        return false;
    }

    info.key.clear();
    if (text.find("GET /GetData.html HTTP") != std::string::npos) {
        info.type = RequestData;
    } else if (text.find("GET /ws HTTP") != std::string::npos && text.find("Upgrade: websocket") != std::string::npos) {
        info.type = RequestWebSocket;
        const std::string name = "Sec-WebSocket-Key:";
        const std::size_t at = text.find(name);
        if (at != std::string::npos) {
            const std::size_t from = at + name.size();
            const std::size_t to = text.find("\r\n", from);
            info.key = trimBlanks(text.substr(from, to == std::string::npos ? std::string::npos : to - from));
        }
    } else {
        info.type = RequestPage;
    }

    // Only the headers can announce a body.
    uint64_t bodyLength = 0;
    const std::string lengthName = "Content-Length: ";
    const std::size_t lengthAt = text.find(lengthName);
    if (lengthAt != std::string::npos && lengthAt < end) {
        for (std::size_t i = lengthAt + lengthName.size(); i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            bodyLength = bodyLength * 10 + static_cast<uint64_t>(text[i] - '0');
            if (bodyLength > kMaxBodyBytes) {
                info.oversized = true;
                return false;
            }
        }
    }
    if (text.size() < end + 4 + bodyLength)
        return false;

    const auto hosts = headerValues(text, end, "host");
    info.allowed = hosts.size() == 1 && IsOwnHost(hosts.front());
    if (info.allowed && info.type != RequestPage) {
        const auto origins = headerValues(text, end, "origin");
        info.allowed = origins.empty() || (origins.size() == 1 && IsOwnOrigin(origins.front()));
    }
    return true;
}

bool WebEngine::IsOwnHost(const std::string& host) const
{
    const std::string name = lower(host);
    const std::string port = ":" + std::to_string(m_port);
    for (const char* own : {"127.0.0.1", "localhost"}) {
        if (name == own + port || (m_port == 80 && name == own))
            return true;
    }
    return false;
}

bool WebEngine::IsOwnOrigin(const std::string& origin) const
{
    const std::string prefix = "http://";
    const std::string name = lower(origin);
    return name.compare(0, prefix.size(), prefix) == 0 && IsOwnHost(name.substr(prefix.size()));
}

void WebEngine::SendAnswer(Connection& connection, RequestType type)
{
    std::string body;
    if (type == RequestData) {
        std::lock_guard<std::mutex> lock(m_packetsMutex);
        body = m_documents.BuildJsonSnapshot();
    }
    const std::string& content = type == RequestData ? body : m_mainPage;
    std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(content.size()) + "\r\n\r\n";
    answer += content;
    connection.Write(answer);
}

void WebEngine::SendForbidden(Connection& connection)
{
    connection.Write("HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n");
}

std::string WebEngine::BuildWebSocketAcceptKey(const std::string& key)
{
    const QByteArray digest = QCryptographicHash::hash(QByteArray::fromStdString(key + kWebSocketGuid),
                                                       QCryptographicHash::Sha1);
    return digest.toBase64().toStdString();
}

bool WebEngine::CompleteWebSocketHandshake(Connection& connection, const std::string& key)
{
    if (key.empty())
        return false;
    const std::string accept = BuildWebSocketAcceptKey(key);
    if (accept.empty())
        return false;
    return connection.Write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                            "Sec-WebSocket-Accept: " + accept + "\r\n\r\n");
}

std::string WebEngine::BuildWebSocketFrame(unsigned char opcode, const char* data, std::size_t size)
{
    std::string frame;
    frame.reserve(size + 10);
    frame += static_cast<char>(0x80 | opcode);
    if (size < 126) {
        frame += static_cast<char>(size);
    } else if (size <= 0xFFFF) {
        frame += static_cast<char>(126);
        frame += static_cast<char>((size >> 8) & 0xFF);
        frame += static_cast<char>(size & 0xFF);
    } else {
        frame += static_cast<char>(127);
        for (int shift = 56; shift >= 0; shift -= 8)
            frame += static_cast<char>((static_cast<uint64_t>(size) >> shift) & 0xFF);
    }
    frame.append(data, size);
    return frame;
}

bool WebEngine::SendWebSocketFrameRaw(Connection& connection, unsigned char opcode, const char* data, std::size_t size)
{
    return connection.Queue(std::make_shared<const std::string>(BuildWebSocketFrame(opcode, data, size)), false);
}

void WebEngine::SendWebSocketFrame(const ConnectionPtr& connection, const std::shared_ptr<const std::string>& frame)
{
    // A client too slow for its queue is dropped; the others go on.
    if (!connection->Queue(frame, true)) {
        UnregisterWebSocketClient(connection);
        connection->ShutDown();
    }
}

bool WebEngine::RegisterWebSocketClient(const ConnectionPtr& connection)
{
    const int on = 1;
    ::setsockopt(connection->Socket(), SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on);
    std::lock_guard<std::mutex> lock(m_webSocketClientsMutex);
    if (m_webSocketClients.size() >= kMaxWebSocketClients) {
        // Clients that only answer pings must not lock a new one out: the
        // one idle the longest makes way.
        const auto idlest = std::min_element(m_webSocketClients.begin(), m_webSocketClients.end(),
                                             [](const ConnectionPtr& a, const ConnectionPtr& b) {
                                                 return a->LastActivity() < b->LastActivity();
                                             });
        if (idlest == m_webSocketClients.end())
            return false;
        (*idlest)->ShutDown();
        m_webSocketClients.erase(idlest);
    }
    m_webSocketClients.push_back(connection);
    return true;
}

void WebEngine::UnregisterWebSocketClient(const ConnectionPtr& connection)
{
    std::lock_guard<std::mutex> lock(m_webSocketClientsMutex);
    std::erase(m_webSocketClients, connection);
}

void WebEngine::CloseWebSocketClients()
{
    std::vector<ConnectionPtr> clients;
    {
        std::lock_guard<std::mutex> lock(m_webSocketClientsMutex);
        clients.swap(m_webSocketClients);
    }
    for (const auto& client : clients)
        client->ShutDown();
}

// The connection's own thread reads the client's frames and writes its queue,
// never waiting on either: a client that stops reading costs only itself.
void WebEngine::HandleWebSocketClient(const ConnectionPtr& connection)
{
    using Clock = std::chrono::steady_clock;
    using std::chrono::milliseconds;
    const int socket = connection->Socket();
    ::fcntl(socket, F_SETFL, ::fcntl(socket, F_GETFL) | O_NONBLOCK);
    BroadcastJsonSnapshot();

    std::string in;
    std::string payload;
    char buffer[64 * 1024];
    Clock::time_point heard = Clock::now();
    Clock::time_point pinged = heard;
    // Set while written frames wait for the client to take them.
    bool blocked = false;
    Clock::time_point blockedSince = heard;
    bool closing = false;
    bool backlog = false;
    while (!m_stop && !closing && !connection->Overflowed()) {
        const auto now = Clock::now();
        if (now - heard >= milliseconds(kIdleTimeoutMs))
            break;
        if (blocked && now - blockedSince >= milliseconds(kSendTimeoutMs))
            break;
        if (now - heard >= milliseconds(kPingIntervalMs) && now - pinged >= milliseconds(kPingIntervalMs)) {
            if (!SendWebSocketFrameRaw(*connection, 9, nullptr, 0))
                break;
            pinged = now;
        }
        auto wait = milliseconds(250);
        wait = std::min(wait, std::chrono::duration_cast<milliseconds>(heard + milliseconds(kIdleTimeoutMs) - now));
        wait = std::min(wait, std::chrono::duration_cast<milliseconds>(pinged + milliseconds(kPingIntervalMs) - now));
        if (blocked)
            wait = std::min(wait, std::chrono::duration_cast<milliseconds>(blockedSince + milliseconds(kSendTimeoutMs) - now));
        if (backlog && connection->QueuedCount() + 2 <= kMaxQueuedFrames)
            wait = milliseconds(0);
        pollfd fds[2] = {{socket, static_cast<short>((backlog ? 0 : POLLIN) | (connection->HasQueued() ? POLLOUT : 0)), 0},
                         {connection->WakeDescriptor(), POLLIN, 0}};
        const int ready = ::poll(fds, 2, static_cast<int>(std::max<int64_t>(wait.count(), 0)));
        if (ready < 0 && errno != EINTR)
            break;
        if (ready > 0 && (fds[1].revents & POLLIN)) {
            uint64_t count = 0;
            (void)!::read(connection->WakeDescriptor(), &count, sizeof count);
        }
        if (!backlog && ready > 0 && (fds[0].revents & (POLLIN | POLLHUP | POLLERR))) {
            const ssize_t got = ::recv(socket, buffer, sizeof buffer, MSG_DONTWAIT);
            if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
                break;
            if (got > 0) {
                heard = Clock::now();
                in.append(buffer, static_cast<std::size_t>(got));
            }
        }
        // Answers wait for room in the queue; meanwhile nothing more is read,
        // so a client that pings without reading the pongs stalls only itself.
        bool failed = false;
        std::size_t used = 0;
        backlog = false;
        while (!closing && !failed) {
            unsigned char opcode = 0;
            const long long size = parseFrame(in.data() + used, in.size() - used, opcode, payload);
            if (size < 0)
                failed = true;
            if (size <= 0)
                break;
            if (connection->QueuedCount() + 2 > kMaxQueuedFrames) {
                backlog = true;
                break;
            }
            used += static_cast<std::size_t>(size);
            // A message counts as activity; pings and pongs do not.
            if (opcode <= 2)
                connection->Touch();
            if (opcode == 9) {
                failed = !SendWebSocketFrameRaw(*connection, 10, payload.data(), payload.size());
            } else if (opcode == 8) {
                SendWebSocketFrameRaw(*connection, 8, payload.data(), payload.size());
                closing = true;
            }
        }
        in.erase(0, used);
        if (failed)
            break;
        bool progressed = false;
        const Connection::Flush flushed = connection->FlushQueue(progressed);
        if (flushed == Connection::Flush::Failed)
            break;
        if (flushed == Connection::Flush::Done) {
            blocked = false;
        } else if (progressed || !blocked) {
            blocked = true;
            blockedSince = Clock::now();
        }
    }
    if (closing) {
        // The echoed close goes out after what was queued before it, if the client takes it soon.
        const auto deadline = Clock::now() + milliseconds(kSendTimeoutMs);
        for (;;) {
            bool progressed = false;
            if (connection->FlushQueue(progressed) != Connection::Flush::Blocked)
                break;
            const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count();
            if (left <= 0 || m_stop)
                break;
            pollfd p{socket, POLLOUT, 0};
            ::poll(&p, 1, static_cast<int>(std::min<int64_t>(left, 250)));
        }
    }
    UnregisterWebSocketClient(connection);
}

void WebEngine::Publish(std::string document)
{
    {
        std::lock_guard<std::mutex> lock(m_pendingMutex);
        m_pendingPayload = std::move(document);
    }
    m_senderWake.notify_one();
}

void WebEngine::AddPacket(unsigned long stamp, const RawPackage& packet)
{
    std::string document;
    {
        std::lock_guard<std::mutex> lock(m_packetsMutex);
        document = m_documents.Append(stamp, packet);
    }
    Publish(std::move(document));
}

void WebEngine::AddPacket(unsigned long stamp, const NewRawPackage& packet)
{
    std::string document;
    {
        std::lock_guard<std::mutex> lock(m_packetsMutex);
        document = m_documents.Append(stamp, packet);
    }
    Publish(std::move(document));
}

void WebEngine::AddPacket(unsigned long stamp, const IBIHRVPackage& beat)
{
    std::string document;
    {
        std::lock_guard<std::mutex> lock(m_packetsMutex);
        document = m_documents.Append(stamp, beat);
    }
    Publish(std::move(document));
}

void WebEngine::BroadcastJsonSnapshot()
{
    std::lock_guard<std::mutex> packets(m_packetsMutex);
    {
        std::lock_guard<std::mutex> lock(m_pendingMutex);
        m_pendingPayload = m_documents.BuildJsonSnapshot();
    }
    m_senderWake.notify_one();
}
