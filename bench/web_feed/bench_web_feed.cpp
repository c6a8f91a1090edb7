// Load on the live-data feed.
//   bench_web_feed [push seconds = 20] [GetData requests = 100000] [stalled seconds = 60]
// Part one: ten WebSocket clients while packets arrive at 60 per second;
// push latency from AddPacket to the client's read of the frame. Then the
// same beside ten clients that upgrade and never read a byte, at 600
// packets a second: on loopback the kernel takes some 2.5 MB for each before
// a send to it blocks, which at 60 packets a second would take minutes.
// Part two: wrk (Debian package) sends the requests to /GetData.html; the
// threads and resident memory of this process are sampled throughout.
#include "feeds/WebEngine.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <csignal>
#include <fcntl.h>
#include <iterator>
#include <fstream>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Flushes after every row, so the results of one part are already out when stdout is a pipe or
// file and a later part runs for minutes.
void line(const char* name, double value, const char* unit)
{
    std::printf("%-36s %14.3f %s\n", name, value, unit);
    std::fflush(stdout);
}

// The name must include its colon, because only a match at position 0 of a line counts. atol then
// skips the blanks and stops at the unit, so "VmRSS:   5120 kB" gives 5120. Returns -1 when no
// line matches.
long statusField(const char* name)
{
    std::ifstream file("/proc/self/status");
    std::string text;
    while (std::getline(file, text))
        if (text.rfind(name, 0) == 0)
            return std::atol(text.c_str() + std::strlen(name));
    return -1;
}

// Binds to port 0 so the kernel picks an unused port, then reads the choice back with getsockname.
// The socket is closed before returning, so that the engine can bind the same number.
unsigned short freePort()
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t length = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &length);
    ::close(s);
    return ntohs(a.sin_port);
}

// Returns a connected socket that the caller must close, or -1 after 500 tries 10 ms apart, about
// 5 seconds. The retries cover a server that is not listening yet.
int connectTo(unsigned short port, int receiveBuffer = 0)
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    // Has to come before connect: TCP settles its window scaling in the handshake, so a small
    // buffer must be known by then.
    if (receiveBuffer > 0)
        ::setsockopt(s, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    for (int i = 0; i < 500; ++i) {
        if (::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
            const int on = 1;
            ::setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            return s;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::close(s);
    return -1;
}

// recv may hand over fewer bytes than asked, so this loops until size is used up. False means the
// peer closed or an error occurred, with out possibly partly filled. A size of 0 succeeds without
// touching the socket, which an empty frame relies on.
bool readExactly(int s, char* out, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::recv(s, out, size, 0);
        if (n <= 0)
            return false;
        out += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Only sends the request; the reply is left for the caller to read or ignore. MSG_NOSIGNAL keeps a
// connection already closed by the server from killing the bench with SIGPIPE.
void sendUpgrade(int s, unsigned short port)
{
    const std::string request = "GET /ws HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port)
        + "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
          "Sec-WebSocket-Version: 13\r\n\r\n";
    ::send(s, request.data(), request.size(), MSG_NOSIGNAL);
}

// A client that upgrades and then never reads: its small receive buffer
// fills within a second of pushes.
int stalledClient(unsigned short port)
{
    const int s = connectTo(port, 4096);
    if (s >= 0)
        sendUpgrade(s, port);
    return s;
}

// One WebSocket client: upgrades, then reads frames until the server closes,
// noting the latency of every document by the packet number in its "tmr".
void client(unsigned short port, const std::vector<std::atomic<int64_t>>& added, std::vector<double>& latencies)
{
    const int s = connectTo(port);
    if (s < 0)
        return;
    sendUpgrade(s, port);
    std::string headers;
    char c;
    // Reads one byte at a time so that it stops exactly at the blank line. A larger read could
    // swallow the start of the first frame and put all later frame parsing out of step.
    while (headers.find("\r\n\r\n") == std::string::npos && ::recv(s, &c, 1, 0) == 1)
        headers += c;
    std::string payload;
    for (;;) {
        unsigned char head[2];
        if (!readExactly(s, reinterpret_cast<char*>(head), 2))
            break;
        // The low seven bits hold the length itself up to 125; 126 and 127 announce a length in
        // the next 2 or 8 bytes. Server frames carry no mask, so the payload follows directly.
        uint64_t size = head[1] & 0x7F;
        if (size >= 126) {
            unsigned char extended[8];
            const std::size_t bytes = size == 126 ? 2 : 8;
            if (!readExactly(s, reinterpret_cast<char*>(extended), bytes))
                break;
            // The extended length is big-endian: bytes 0x01 0x2C give 1 * 256 + 44 = 300.
            size = 0;
            for (std::size_t i = 0; i < bytes; ++i)
                size = (size << 8) | extended[i];
        }
        payload.resize(size);
        if (!readExactly(s, payload.data(), size))
            break;
        // Pings are answered, as every WebSocket client does.
        if ((head[0] & 0x0F) == 9 && size < 126) {
            // 0x8A is a final frame with the pong opcode. Client frames must set the mask bit,
            // hence 0x80 | size, so a 5-byte ping is answered with 0x85. The next four bytes are
            // the mask key, and the size limit above keeps the length within its seven bits.
            std::string pong{static_cast<char>(0x8A), static_cast<char>(0x80 | size), 0, 0, 0, 0};
            pong += payload;
            ::send(s, pong.data(), pong.size(), MSG_NOSIGNAL);
            continue;
        }
        // Taken once the whole payload is in, so the latency includes the transfer of the frame
        // and not just its first byte.
        const int64_t now = Clock::now().time_since_epoch().count();
        const auto at = payload.find("\"tmr\":\"");
        // The snapshot of an arrival holds several entries; only latest documents count.
        if (at == std::string::npos || payload.find("\"tmr\"", at + 1) != std::string::npos)
            continue;
        // The 7 skips the searched text "tmr":" including both its quotes. strtoul stops at the
        // closing quote, so "tmr":"42" yields 42, the index of that packet's time stamp.
        const std::size_t index = std::strtoul(payload.c_str() + at + 7, nullptr, 10);
        if (index < added.size() && added[index] > 0)
            latencies.push_back(static_cast<double>(now - added[index]) / 1e6);
    }
    ::close(s);
}

// Takes a copy, so sorting leaves the caller's order alone. The rank is rounded down: with 200
// values, p = 0.99 gives 197.01 and picks index 197. p = 1.0 picks the largest, and an empty set
// gives 0.
double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1))];
}

void pushLatency(int seconds, int stalledClients, int rate)
{
    const unsigned short port = freePort();
    WebEngine engine("127.0.0.1", port, 1234);
    engine.Start();
    const int clients = 10;
    const std::string prefix = stalledClients > 0 ? "stalled_push_" : "push_";
    // These sockets stay open until the engine has stopped, so the stalled connections last
    // through the whole measurement.
    std::vector<int> stalled;
    for (int i = 0; i < stalledClients; ++i)
        stalled.push_back(stalledClient(port));
    const std::size_t packets = static_cast<std::size_t>(seconds) * static_cast<std::size_t>(rate);
    // Slot n holds the time packet n was fed. Packets count from 1, so slot 0 stays 0 and is never
    // taken as a sample. The slots are atomic because the client threads read them while this
    // thread fills them.
    std::vector<std::atomic<int64_t>> added(packets + 1);
    // One vector per client, so the threads need no lock. It must not be resized while they run,
    // as each holds a reference to its element, and it is read only after the joins.
    std::vector<std::vector<double>> latencies(clients);
    std::vector<std::thread> threads;
    for (int i = 0; i < clients; ++i)
        threads.emplace_back(client, port, std::cref(added), std::ref(latencies[i]));
    // Gives the clients time to connect and upgrade before the first packet.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));

    const auto start = Clock::now();
    RawPackage p;
    std::memset(&p, 0, sizeof p);
    for (std::size_t n = 1; n <= packets; ++n) {
        // Each deadline counts from start and not from the previous wake-up, so a late wake-up
        // does not slow the overall rate. At 60 a second, packet 3 is due at 50,000 microseconds.
        std::this_thread::sleep_until(start + std::chrono::microseconds(n * 1000000 / static_cast<std::size_t>(rate)));
        p.bvp = static_cast<uint16_t>(n);
        // Stamped before AddPacket, because a client may read the document before that call
        // returns. It would then find 0 in the slot and drop the sample.
        added[n] = Clock::now().time_since_epoch().count();
        engine.AddPacket(n, p);
    }
    // Lets the last frames arrive before the connections go.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // Must come before the joins: the client threads read until their connection closes.
    engine.Stop();
    for (auto& t : threads)
        t.join();
    for (int s : stalled)
        if (s >= 0)
            ::close(s);

    std::vector<double> all;
    // A client that never connected leaves an empty vector, which brings this minimum to 0.
    std::size_t fewest = packets;
    for (const auto& l : latencies) {
        all.insert(all.end(), l.begin(), l.end());
        fewest = std::min(fewest, l.size());
    }
    auto name = [&](const char* what) { return prefix + what; };
    line(name("clients").c_str(), clients, "clients");
    if (stalledClients > 0)
        line(name("stalled_clients").c_str(), stalledClients, "clients");
    line(name("seconds").c_str(), seconds, "s");
    line(name("rate").c_str(), rate, "documents/s");
    line(name("documents_fed").c_str(), static_cast<double>(packets), "documents");
    line(name("documents_received_min").c_str(), static_cast<double>(fewest), "documents per client");
    line(name("documents_received_total").c_str(), static_cast<double>(all.size()), "documents");
    line(name("latency_p50").c_str(), percentile(all, 0.50), "ms");
    line(name("latency_p99").c_str(), percentile(all, 0.99), "ms");
    line(name("latency_max").c_str(), percentile(all, 1.0), "ms");
}

void wrkLoad(long requests)
{
    const unsigned short port = freePort();
    WebEngine engine("127.0.0.1", port, 1234);
    engine.Start();
    RawPackage p;
    std::memset(&p, 0, sizeof p);
    IBIHRVPackage b;
    std::memset(&b, 0, sizeof b);
    // Feeds twenty packets of both kinds before any request. The times are whole milliseconds at
    // 60 a second: 0, 16, 33, 50.
    for (unsigned long n = 0; n < 20; ++n) {
        engine.AddPacket(n * 1000 / 60, p);
        engine.AddPacket(n * 1000 / 60, b);
    }
    const int wrkThreads = 2;
    // A writable array, since mkstemp replaces the X's in place. The marker and report names below
    // are built from the result, so they must come after that call.
    char script[] = "/tmp/web_feed_wrk_XXXXXX";
    const int fd = ::mkstemp(script);
    // Each wrk thread stops at its share and says so in the marker file; wrk
    // itself only knows durations, so the bench interrupts it (it then prints
    // its summary) once every thread is done.
    const std::string lua =
        "local done_here = 0\n"
        "local limit = tonumber(os.getenv('WEB_FEED_LIMIT'))\n"
        "local marker = os.getenv('WEB_FEED_MARKER')\n"
        "function response(status, headers, body)\n"
        "  done_here = done_here + 1\n"
        "  if done_here == limit then\n"
        "    local f = io.open(marker, 'a'); f:write('done\\n'); f:close()\n"
        "    wrk.thread:stop()\n"
        "  end\n"
        "end\n";
    (void)!::write(fd, lua.data(), lua.size());
    ::close(fd);
    const std::string marker = std::string(script) + ".done";
    const std::string report = std::string(script) + ".out";
    const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/GetData.html";

    // Runs wrk once and returns everything it printed. The count is split evenly, so 100,000
    // becomes 50,000 for each of the two threads. The old marker is removed first, or its lines
    // would end this run at once.
    auto run = [&](long count) {
        ::unlink(marker.c_str());
        const pid_t child = ::fork();
        if (child == 0) {
            const int out = ::open(report.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(out, 1);
            ::dup2(out, 2);
            ::setenv("WEB_FEED_LIMIT", std::to_string(count / wrkThreads).c_str(), 1);
            ::setenv("WEB_FEED_MARKER", marker.c_str(), 1);
            const std::string threads = "-t" + std::to_string(wrkThreads);
            ::execlp("wrk", "wrk", threads.c_str(), "-c10", "-d3600s", "-s", script, url.c_str(), nullptr);
            ::_exit(127);
        }
        // Ends in one of two ways: wrk exits by itself, as with status 127 when it cannot be
        // started, or the marker shows that the threads are done.
        for (;;) {
            int status = 0;
            if (::waitpid(child, &status, WNOHANG) == child)
                break;
            std::ifstream done(marker);
            std::string text((std::istreambuf_iterator<char>(done)), std::istreambuf_iterator<char>());
            // Each finished thread appends one line. A marker that does not exist yet reads as
            // empty text and counts 0. After SIGINT the wait blocks, so wrk has written its
            // summary before the report is read.
            if (static_cast<int>(std::count(text.begin(), text.end(), '\n')) >= wrkThreads) {
                ::kill(child, SIGINT);
                ::waitpid(child, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        std::ifstream in(report);
        std::string output((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ::unlink(report.c_str());
        ::unlink(marker.c_str());
        return output;
    };

    run(2000); // warm-up: the first threads bring their allocator arenas
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // wrk is a process of its own, so its threads and memory are not in these figures. The start
    // values are read before the sampler exists, while the maximum includes the sampler's own
    // thread.
    const long threadsStart = statusField("Threads:");
    const long rssStart = statusField("VmRSS:");
    std::atomic<bool> sampling{true};
    long threadsMax = threadsStart;
    long rssMax = rssStart;
    // Only this thread writes the two maxima while it runs, and they are printed after the join,
    // so plain longs suffice. Peaks shorter than the 100 ms between samples can be missed.
    std::thread sampler([&] {
        while (sampling) {
            threadsMax = std::max(threadsMax, statusField("Threads:"));
            rssMax = std::max(rssMax, statusField("VmRSS:"));
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    const auto start = Clock::now();
    const std::string output = run(requests);
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    sampling = false;
    sampler.join();
    // Leaves half a second for things to settle after the load before the end values are read.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const long threadsEnd = statusField("Threads:");
    const long rssEnd = statusField("VmRSS:");
    ::unlink(script);

    long done = 0;
    // Looks for a summary line such as "  100000 requests in 9.8s" and goes back to its start,
    // where atol skips the blanks and reads the number.
    const auto at = output.find(" requests in ");
    if (at != std::string::npos) {
        auto from = output.rfind('\n', at);
        done = std::atol(output.c_str() + (from == std::string::npos ? 0 : from + 1));
    }
    long non2xx = 0;
    // wrk prints this line only when there were such responses, so its absence leaves 0. The label
    // is 25 characters long and a space follows, hence 26.
    const auto bad = output.find("Non-2xx or 3xx responses:");
    if (bad != std::string::npos)
        non2xx = std::atol(output.c_str() + bad + 26);
    // No count means wrk gave no summary, so whatever it did print is shown to explain the zeros
    // below.
    if (done == 0)
        std::fprintf(stderr, "wrk output:\n%s\n", output.c_str());

    line("getdata_requests", static_cast<double>(done), "requests");
    line("getdata_non_2xx", static_cast<double>(non2xx), "responses");
    // Uses the time measured here around the whole run, including wrk's start and up to 20 ms of
    // polling, not the rate wrk reports.
    line("getdata_rate", done / elapsed, "requests/s");
    line("process_threads_start", static_cast<double>(threadsStart), "threads");
    line("process_threads_max", static_cast<double>(threadsMax), "threads");
    line("process_threads_end", static_cast<double>(threadsEnd), "threads");
    line("process_rss_start", static_cast<double>(rssStart), "kB");
    line("process_rss_max", static_cast<double>(rssMax), "kB");
    line("process_rss_end", static_cast<double>(rssEnd), "kB");
    engine.Stop();
}

} // namespace

int main(int argc, char** argv)
{
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 20;
    const long requests = argc > 2 ? std::atol(argv[2]) : 100000;
    const int stalledSeconds = argc > 3 ? std::atoi(argv[3]) : 60;
    // The parts run one after another, each with an engine and port of its own. The defaults feed
    // 20 * 60 = 1,200 documents here and 60 * 600 = 36,000 in the stalled run.
    pushLatency(seconds, 0, 60);
    pushLatency(stalledSeconds, 10, 600);
    wrkLoad(requests);
    return 0;
}
