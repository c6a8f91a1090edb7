#pragma once

#include <mutex>
#include <map>
#include <string>
#include <vector>

// Serial ports of the machine, numbered from 1000 in byte order of their paths.
// The numbers stay valid until the next enumeration.
extern std::map<int, std::string>& g_serialPorts;
extern std::mutex g_serialMutex;

// USB serial adapters (ttyUSB*, ttyACM*) found in folder; tests point it at a
// folder of links to pseudo-terminals.
bool GetSystemCOMPorts(std::vector<int>& ports, const std::string& folder = "/dev");
// "" when the number is not in the table.
std::string GetSystemCOMPortPath(int port);

// Opens path read-write, non-blocking, without becoming its controlling
// terminal, and sets the sensor's line up: raw 115200 8N1, VMIN 0, VTIME 1,
// both queues flushed. Returns the descriptor, or -1.
int OpenSensorLine(const std::string& path);
