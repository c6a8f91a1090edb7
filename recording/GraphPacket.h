#pragma once

#include <cstddef>
#include <cstdint>

// One sample of the raw session file: 26 bytes, packed, little-endian.
// Record i of the raw file goes with record i of the camera file.
#pragma pack(push, 1)
struct GraphPacket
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
    uint8_t key;    // character code of the event-marker key, 0 when none
    uint8_t format; // 0 from an older-model packet or a legacy row, 1 from a newer-model packet
};
#pragma pack(pop)

static_assert(sizeof(GraphPacket) == 26, "GraphPacket is stored as 26 bytes");
static_assert(offsetof(GraphPacket, co2) == 22);
static_assert(offsetof(GraphPacket, key) == 24);
static_assert(offsetof(GraphPacket, format) == 25);
