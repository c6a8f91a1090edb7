#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Payloads of the 40-byte sensor frame (bytes 8 to 39), little-endian and packed
// exactly as they come off the wire so a frame payload can be read straight in.
#pragma pack(push, 1)

// Model 1. The single bytes have no known meaning; they are carried unchanged.
struct RawPackage
{
    uint16_t bvp;
    uint8_t byte2;
    uint8_t byte3;
    uint16_t gsr;
    uint8_t byte6;
    uint8_t byte7;
    uint16_t temp;
    uint8_t byte10;
    uint8_t byte11;
    uint16_t resp;
    uint8_t byte14;
    uint8_t byte15;
    uint8_t byte16;
    uint16_t resp2;
    uint8_t byte19;
    uint8_t byte20;
    uint8_t byte21;
    uint16_t bpheg;
    uint16_t pres;
    uint16_t pres2;
    uint8_t spo2;
    uint16_t co2;
    uint8_t counter;
};

// Models 2 and 4.
struct NewRawPackage
{
    uint16_t bvp;
    uint16_t gsr;
    uint16_t temp;
    uint16_t resp;
    uint16_t resp2;
    uint16_t bpheg;
    uint16_t pres;
    uint16_t pres2;
    uint16_t pres3;
    uint16_t res1;
    uint16_t res2;
    uint16_t co2;
    uint8_t mm;
    uint8_t spo2;
    uint8_t hardwareId[5];
    uint8_t counter;
};

#pragma pack(pop)

static_assert(sizeof(RawPackage) == 32, "RawPackage must match the frame payload");
static_assert(offsetof(RawPackage, gsr) == 4);
static_assert(offsetof(RawPackage, temp) == 8);
static_assert(offsetof(RawPackage, resp) == 12);
static_assert(offsetof(RawPackage, byte16) == 16);
static_assert(offsetof(RawPackage, resp2) == 17);
static_assert(offsetof(RawPackage, byte21) == 21);
static_assert(offsetof(RawPackage, bpheg) == 22);
static_assert(offsetof(RawPackage, pres) == 24);
static_assert(offsetof(RawPackage, pres2) == 26);
static_assert(offsetof(RawPackage, spo2) == 28);
static_assert(offsetof(RawPackage, co2) == 29);
static_assert(offsetof(RawPackage, counter) == 31);

static_assert(sizeof(NewRawPackage) == 32, "NewRawPackage must match the frame payload");
static_assert(offsetof(NewRawPackage, pres3) == 16);
static_assert(offsetof(NewRawPackage, co2) == 22);
static_assert(offsetof(NewRawPackage, mm) == 24);
static_assert(offsetof(NewRawPackage, spo2) == 25);
static_assert(offsetof(NewRawPackage, hardwareId) == 26);
static_assert(offsetof(NewRawPackage, counter) == 31);

// The chosen sensor. Empty (port -1, no identifier, no label) means none was chosen.
struct DeviceDescriptor
{
    int port = -1;        // number from GetSystemCOMPorts, 1000 and up; -1 when not serial
    std::wstring bleId;   // lower-case peripheral UUID text; empty when not Bluetooth LE
    std::string label;    // UTF-8 text shown for the device

    bool IsEmpty() const { return port < 0 && bleId.empty(); }
};
