#pragma once

#include "feeds/LiveDocuments.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// The live-data feed for local web pages: an HTTP and WebSocket server on the
// loopback address. GET /GetData.html answers the snapshot of the newest
// items, GET /ws upgrades and then receives every new document, any other
// request gets localTX.html from the program's folder.
//
// Only pages of this machine's own feed may read it: the Host header must name
// the loopback address or localhost with our port, and a data or WebSocket
// request that carries an Origin must come from such a page; others get 403.
//
// Threads: the GUI thread constructs, starts and stops; the device and HRV
// threads call AddPacket; the server runs an accept thread, a sender thread
// and one thread per connection. The sender never touches a socket: it puts
// each document into every WebSocket client's own bounded queue (where it
// replaces a document not yet begun), and each connection's thread writes its
// queue out, so a client that stops reading holds up nobody but itself and is
// dropped once its writes make no progress for kSendTimeoutMs or its queue
// is full.
// Connections still sending their request are capped at kMaxPendingRequests;
// one more makes the unfinished request that came first give way (see
// MakeWayForRequest). Connection threads are capped at kMaxConnectionThreads;
// past that a newcomer waits for ending ones. Upgraded clients are
// capped at kMaxWebSocketClients and pinged after kPingIntervalMs of silence;
// one that sends nothing, not even a pong, for kIdleTimeoutMs is closed. When
// the table is full a new client takes the place of the one that has sent no
// request or message for the longest.
// Locks: the packets mutex guards the lists; the pending-payload mutex the
// payload the sender pushes next (taken after the packets mutex when both are
// needed, never the other way round); the client-threads mutex the
// connection threads and their sockets; the WebSocket-clients mutex the
// list of upgraded connections. Each connection has its own write lock and
// queue lock, taken last.
class WebEngine
{
public:
    enum RequestType { RequestNone = 0, RequestPage = 1, RequestData = 2, RequestWebSocket = 3 };

    struct RequestInfo
    {
        RequestType type = RequestNone;
        std::string key;
        // Host (and, for data and upgrades, Origin) name this feed.
        bool allowed = false;
        // The request broke a size bound; it is closed without an answer.
        bool oversized = false;
    };

    static constexpr std::size_t kMaxHeaderBytes = 8 * 1024;
    static constexpr std::size_t kMaxBodyBytes = 64 * 1024;
    static constexpr int kRequestTimeoutMs = 5000;
    // A client whose writes make no progress for this long is dropped.
    static constexpr int kSendTimeoutMs = 2000;
    static constexpr std::size_t kMaxPendingRequests = 32;
    static constexpr std::size_t kMaxWebSocketClients = 128;
    // Threads serving connections, those still ending included.
    static constexpr std::size_t kMaxConnectionThreads = kMaxPendingRequests + kMaxWebSocketClients;
    // Frames one client may have waiting: the one being written, the newest
    // document, and the answers to its own pings.
    static constexpr std::size_t kMaxQueuedFrames = 64;
    static constexpr std::size_t kMaxQueuedBytes = 2 * 1024 * 1024;
    static constexpr int kPingIntervalMs = 5000;
    static constexpr int kIdleTimeoutMs = 15000;
    static constexpr uint64_t kMaxFrameBytes = 1024 * 1024;

    // requestTimeoutMs: how long a connection has to send its whole request.
    WebEngine(const std::string& address, unsigned short port, int serial, int requestTimeoutMs = kRequestTimeoutMs);
    ~WebEngine();
    WebEngine(const WebEngine&) = delete;
    WebEngine& operator=(const WebEngine&) = delete;

    void Start();
    // Ends every thread and closes every socket; returns promptly whatever
    // the clients are doing. Safe to call twice.
    void Stop();
    // True while the accept thread serves; false again after a failed bind.
    bool IsRunning() const { return m_running; }

    // Device and HRV threads, whether or not the server runs. The stamp is in
    // milliseconds.
    void AddPacket(unsigned long stamp, const RawPackage& packet);
    void AddPacket(unsigned long stamp, const NewRawPackage& packet);
    void AddPacket(unsigned long stamp, const IBIHRVPackage& beat);
    void BroadcastJsonSnapshot();

    // Base64 of SHA-1 over the key and the WebSocket GUID.
    static std::string BuildWebSocketAcceptKey(const std::string& key);
    // The peers' ports of the connections whose request the server holds and
    // has found unfinished, in the order it accepted them: the ones the
    // pending cap weighs first. Lets a watcher see what the server knows
    // instead of guessing it from its threads.
    std::vector<unsigned short> UnfinishedRequestPeers();

    // The page served for every request but data and upgrades.
    const std::string& MainPage() const { return m_mainPage; }

private:
    class Connection;
    using ConnectionPtr = std::shared_ptr<Connection>;
    struct ClientSlot
    {
        std::thread thread;
        ConnectionPtr connection;
    };

    void Run();
    void RunSender();
    void StartClient(int socket);
    // At kMaxPendingRequests unfinished requests one is closed; under the
    // client-threads mutex.
    void MakeWayForRequest();
    void HandleClient(uint64_t id, ConnectionPtr connection);
    bool ReadRequest(Connection& connection, RequestInfo& info);
    bool CheckHttp(const std::string& text, RequestInfo& info) const;
    bool IsOwnHost(const std::string& host) const;
    bool IsOwnOrigin(const std::string& origin) const;
    void SendAnswer(Connection& connection, RequestType type);
    void SendForbidden(Connection& connection);
    bool CompleteWebSocketHandshake(Connection& connection, const std::string& key);
    void HandleWebSocketClient(const ConnectionPtr& connection);
    // At kMaxWebSocketClients the longest idle client is closed to make room.
    bool RegisterWebSocketClient(const ConnectionPtr& connection);
    void UnregisterWebSocketClient(const ConnectionPtr& connection);
    void SendWebSocketFrame(const ConnectionPtr& connection, const std::shared_ptr<const std::string>& frame);
    static std::string BuildWebSocketFrame(unsigned char opcode, const char* data, std::size_t size);
    // Queues one frame for the connection's thread; false when its queue is full.
    static bool SendWebSocketFrameRaw(Connection& connection, unsigned char opcode, const char* data, std::size_t size);
    void CloseWebSocketClients();
    void ShutDownConnections();
    void ReapClientThreads();
    void Publish(std::string document);
    static std::string MakeMainPage();

    const std::string m_address;
    const uint16_t m_port;
    const int m_serial;
    const int m_requestTimeoutMs;

    // Guards the listening socket against being closed while Stop shuts it down.
    std::mutex m_listenMutex;
    int m_listenSocket = -1;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_running{false};
    std::thread m_acceptThread;
    std::thread m_senderThread;

    std::mutex m_clientThreadsMutex;
    // Signalled with that mutex when a connection's thread finishes.
    std::condition_variable m_clientEnded;
    std::map<uint64_t, ClientSlot> m_clientThreads;
    std::vector<uint64_t> m_finishedClients;
    uint64_t m_nextClientId = 0;

    std::mutex m_packetsMutex;
    LiveDocuments m_documents;

    std::mutex m_webSocketClientsMutex;
    std::vector<ConnectionPtr> m_webSocketClients;

    std::mutex m_pendingMutex;
    std::condition_variable m_senderWake;
    std::string m_pendingPayload;

    const std::string m_mainPage;
};
