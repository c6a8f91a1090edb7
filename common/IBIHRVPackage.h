#pragma once

#include <cstdint>
#include <cstddef>

// One reported beat: wave shape, heart rate and HRV so far ("total") and over
// the last 120 s ("epoch"). Field names match the `pulse` table columns.
#pragma pack(push, 1)
struct IBIHRVPackage
{
    uint32_t time;
    uint16_t t1;
    uint16_t t2;
    uint16_t t3;
    uint16_t t4;
    uint16_t s;
    uint16_t p1;
    uint16_t v;
    uint16_t p2;
    uint16_t hr;
    uint16_t p1_direction;
    uint16_t p1_power;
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
    uint16_t epoch_time;
    uint16_t fake;
};
#pragma pack(pop)

// 4 + 12 * 2 + 32 * 4 + 2 * 2: the fields above, with no padding.
static_assert(sizeof(IBIHRVPackage) == 160, "IBIHRVPackage layout changed");
static_assert(offsetof(IBIHRVPackage, mean_rr_epoch) == 28);
static_assert(offsetof(IBIHRVPackage, nn50_epoch) == 52);
static_assert(offsetof(IBIHRVPackage, epoch_time) == 156);
