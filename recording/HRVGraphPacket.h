#pragma once

#include <cstddef>
#include <cstdint>

// The stored beat record shared by the display, the review, the exports and the
// session packages: 179 bytes, packed, little-endian. Packages carry it byte for
// byte, so the layout must never change.
#pragma pack(push, 1)
struct HRVGraphPacket
{
    int32_t time;    // samples since the session start, 60 per second
    int32_t iterval; // the `iterval` column; live beats store the beat stamp here too
    uint8_t fake;    // 1 for a beat made up to fill a gap
    uint16_t t1;
    uint16_t t2;
    uint16_t t3;
    uint16_t t4;
    uint16_t s;
    uint16_t p1;
    uint16_t v;
    uint16_t p2;
    uint16_t hr;
    uint16_t hr_raw;
    uint8_t reserved1[4];
    uint16_t spo2;
    float mean_rr_epoch, mean_rr_total;
    float sdnn_epoch, sdnn_total;
    float rmssd_epoch, rmssd_total;
    int32_t nn50_epoch, nn50_total;
    float vlf_peak_epoch, vlf_peak_total;
    float lf_peak_epoch, lf_peak_total;
    float hf_peak_epoch, hf_peak_total;
    float vlf_power_epoch, vlf_power_total;
    float lf_power_epoch, lf_power_total;
    float hf_power_epoch, hf_power_total;
    float vlf_power_prcnt_epoch, vlf_power_prcnt_total;
    float lf_power_prcnt_epoch, lf_power_prcnt_total;
    float hf_power_prcnt_epoch, hf_power_prcnt_total;
    float lf_div_hf_prcnt_epoch, lf_div_hf_prcnt_total;
    float lf_power_nu_epoch, lf_power_nu_total;
    float hf_power_nu_epoch, hf_power_nu_total;
    uint8_t reserved2[12];
    float p1_inverse; // 20 / p1, 0 when p1 is 0
};
#pragma pack(pop)

static_assert(sizeof(HRVGraphPacket) == 179, "HRVGraphPacket is stored as 179 bytes");
static_assert(offsetof(HRVGraphPacket, fake) == 8);
static_assert(offsetof(HRVGraphPacket, t1) == 9);
static_assert(offsetof(HRVGraphPacket, v) == 21);
static_assert(offsetof(HRVGraphPacket, p2) == 23);
static_assert(offsetof(HRVGraphPacket, hr) == 25);
static_assert(offsetof(HRVGraphPacket, hr_raw) == 27);
static_assert(offsetof(HRVGraphPacket, reserved1) == 29);
static_assert(offsetof(HRVGraphPacket, spo2) == 33);
static_assert(offsetof(HRVGraphPacket, mean_rr_epoch) == 35);
static_assert(offsetof(HRVGraphPacket, mean_rr_total) == 39);
static_assert(offsetof(HRVGraphPacket, nn50_epoch) == 59);
static_assert(offsetof(HRVGraphPacket, nn50_total) == 63);
static_assert(offsetof(HRVGraphPacket, hf_power_nu_total) == 159);
static_assert(offsetof(HRVGraphPacket, reserved2) == 163);
static_assert(offsetof(HRVGraphPacket, p1_inverse) == 175);
