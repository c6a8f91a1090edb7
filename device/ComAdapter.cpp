#include "device/ComAdapter.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

// Never destroyed: the device thread looks a port up when it reopens its
// link, which may happen while exit() runs the static destructors.
std::map<int, std::string>& g_serialPorts = *new std::map<int, std::string>;
std::mutex g_serialMutex;

namespace {

constexpr int kFirstPortNumber = 1000;

bool IsSerialAdapterName(const std::string& name)
{
    return name.starts_with("ttyUSB") || name.starts_with("ttyACM");
}

}

bool GetSystemCOMPorts(std::vector<int>& ports, const std::string& folder)
{
    ports.clear();
    std::lock_guard lock(g_serialMutex);
    g_serialPorts.clear();

    std::vector<std::string> paths;
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec)) {
        std::filesystem::directory_iterator it(folder, ec), end;
        for (; !ec && it != end; it.increment(ec)) {
            std::error_code typeError;
            // A link to a vanished pty has no type; skip it as unusable.
            const auto status = it->status(typeError);
            if (typeError || status.type() == std::filesystem::file_type::none
                || status.type() == std::filesystem::file_type::not_found)
                continue;
            if (IsSerialAdapterName(it->path().filename().string()))
                paths.push_back(it->path().string());
        }
    }

    std::sort(paths.begin(), paths.end());
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());

    int number = kFirstPortNumber;
    for (const std::string& path : paths) {
        g_serialPorts[number] = path;
        ports.push_back(number);
        ++number;
    }
    return true;
}

std::string GetSystemCOMPortPath(int port)
{
    std::lock_guard lock(g_serialMutex);
    const auto it = g_serialPorts.find(port);
    return it == g_serialPorts.end() ? std::string() : it->second;
}

int OpenSensorLine(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return -1;
    termios settings{};
    bool ok = tcgetattr(fd, &settings) == 0;
    if (ok) {
        cfmakeraw(&settings);
        ok = cfsetspeed(&settings, B115200) == 0;
    }
    if (ok) {
        // 8N1, receiver on, modem lines ignored; hardware flow control left as it is.
        settings.c_cflag &= ~(CSIZE | CSTOPB | PARENB | CREAD | CLOCAL);
        settings.c_cflag |= CS8 | CREAD | CLOCAL;
        settings.c_cc[VMIN] = 0;
        settings.c_cc[VTIME] = 1;
        ok = tcsetattr(fd, TCSANOW, &settings) == 0 && tcflush(fd, TCIOFLUSH) == 0;
    }
    if (!ok) {
        ::close(fd);
        return -1;
    }
    return fd;
}
