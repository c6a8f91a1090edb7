/*
 * Fills one beat's record from four results, a time-domain and a frequency-domain one for both the
 * epoch and the total. Time values and peaks are copied, powers are scaled, and Derive works out
 * the shares and ratios from the unscaled powers. The floating-point values pass through Stored on
 * their way in, while the NN50 counts go in as integers.
 */
#include "hrv/HRVValues.h"

#include <cmath>

namespace {

// The test comes after the narrowing, so a finite double beyond float's range, such as 1e39, which
// narrows to infinity, is also stored as 0.
float Stored(double value)
{
    const float narrowed = static_cast<float>(value);
    return std::isfinite(narrowed) ? narrowed : 0.0f;
}

// A NaN whole fails the comparison too and gives 0. Otherwise 2 of 8 gives 25.
double Share(double part, double whole)
{
    return whole > 1e-6 ? part * 100.0 / whole : 0.0;
}

struct Derived
{
    // Derive fills these by position and all are doubles, so a changed order here would swap
    // values without a compile error.
    double vlfPercent, lfPercent, hfPercent, lfDivHf, lfNu, hfNu;
};

// Powers of 1 (VLF), 2 (LF) and 1 (HF) give shares of 25, 50 and 25, a ratio of 2, and normalised
// units of about 66.7 and 33.3, because those leave VLF out of the whole.
Derived Derive(const FrequencyDomain& f)
{
    const double vlf = f.GetVLFPower();
    const double lf = f.GetLFPower();
    const double hf = f.GetHFPower();
    const double all = vlf + lf + hf;
    const double lfHf = lf + hf;
    return Derived{Share(vlf, all), Share(lf, all), Share(hf, all),
                   hf > 1e-6 ? lf / hf : 0.0, Share(lf, lfHf), Share(hf, lfHf)};
}

}

void StoreHRVValues(IBIHRVPackage& record,
                    const TimeDomain& timeTotal, const TimeDomain& timeEpoch,
                    const FrequencyDomain& frequencyTotal, const FrequencyDomain& frequencyEpoch)
{
    record.mean_rr_epoch = Stored(timeEpoch.GetMeanRR());
    record.mean_rr_total = Stored(timeTotal.GetMeanRR());
    record.sdnn_epoch = Stored(timeEpoch.GetSDNN());
    record.sdnn_total = Stored(timeTotal.GetSDNN());
    record.rmssd_epoch = Stored(timeEpoch.GetRMSSD());
    record.rmssd_total = Stored(timeTotal.GetRMSSD());
    record.nn50_epoch = static_cast<int32_t>(timeEpoch.GetNN50());
    record.nn50_total = static_cast<int32_t>(timeTotal.GetNN50());

    record.vlf_peak_epoch = Stored(frequencyEpoch.GetVLFPeak());
    record.vlf_peak_total = Stored(frequencyTotal.GetVLFPeak());
    record.lf_peak_epoch = Stored(frequencyEpoch.GetLFPeak());
    record.lf_peak_total = Stored(frequencyTotal.GetLFPeak());
    record.hf_peak_epoch = Stored(frequencyEpoch.GetHFPeak());
    record.hf_peak_total = Stored(frequencyTotal.GetHFPeak());

    record.vlf_power_epoch = Stored(frequencyEpoch.GetVLFPower() * 5000.0);
    record.vlf_power_total = Stored(frequencyTotal.GetVLFPower() * 5000.0);
    record.lf_power_epoch = Stored(frequencyEpoch.GetLFPower() * 5000.0);
    record.lf_power_total = Stored(frequencyTotal.GetLFPower() * 5000.0);
    record.hf_power_epoch = Stored(frequencyEpoch.GetHFPower() * 5000.0);
    record.hf_power_total = Stored(frequencyTotal.GetHFPower() * 5000.0);

    const Derived epoch = Derive(frequencyEpoch);
    const Derived total = Derive(frequencyTotal);
    record.vlf_power_prcnt_epoch = Stored(epoch.vlfPercent);
    record.vlf_power_prcnt_total = Stored(total.vlfPercent);
    record.lf_power_prcnt_epoch = Stored(epoch.lfPercent);
    record.lf_power_prcnt_total = Stored(total.lfPercent);
    record.hf_power_prcnt_epoch = Stored(epoch.hfPercent);
    record.hf_power_prcnt_total = Stored(total.hfPercent);
    record.lf_div_hf_prcnt_epoch = Stored(epoch.lfDivHf);
    record.lf_div_hf_prcnt_total = Stored(total.lfDivHf);
    record.lf_power_nu_epoch = Stored(epoch.lfNu);
    record.lf_power_nu_total = Stored(total.lfNu);
    record.hf_power_nu_epoch = Stored(epoch.hfNu);
    record.hf_power_nu_total = Stored(total.hfNu);
}
