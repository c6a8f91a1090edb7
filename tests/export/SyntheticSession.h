/*
 * Builds a session from formulas alone, so a given length yields the same values on every run.
 * Display, face and event series have one entry per sample, camera series stay untouched unless
 * asked for, and beats refer to the same sample numbers through their time.
 */
#pragma once

#include "export/SessionSnapshot.h"

#include <cmath>
#include <cstring>

// A made-up session of the given length: every series filled with fractional
// values, an event key now and then, and a beat about every 50 samples.
inline SessionSnapshot syntheticSession(size_t samples, bool camera = false)
{
    SessionSnapshot s;
    for (int k = 0; k < SessionSnapshot::DisplaySeriesCount; ++k) {
        s.display[size_t(k)].resize(samples);
        for (size_t i = 0; i < samples; ++i)
            s.display[size_t(k)][i] = float(500 + 300 * std::sin(double(i) * 0.05 + k)) + 0.125f * float(k);
    }
    for (int k = 0; k < SessionSnapshot::FaceSeriesCount; ++k) {
        s.face[size_t(k)].resize(samples);
        for (size_t i = 0; i < samples; ++i)
            s.face[size_t(k)][i] = float(std::cos(double(i) * 0.01 + k));
    }
    if (camera) {
        for (int k = 0; k < SessionSnapshot::CameraSeriesCount; ++k)
            s.camera[size_t(k)].assign(samples, float(k) / 4);
    }
    s.events.assign(samples, 0);
    // Zero means no key. Index 300 gives 300 / 600 = 0, an A, index 900 a B, and after Z the
    // letters start again.
    for (size_t i = 300; i < samples; i += 600)
        s.events[i] = char('A' + (i / 600) % 26);
    // The step runs from 45 to 55 samples: beats fall at 30, 30 + 45 = 75, then 75 + 52 = 127.
    for (size_t t = 30, n = 0; t < samples; t += 45 + (n * 7) % 11, ++n) {
        HRVGraphPacket beat;
        // Fields not set below stay zero instead of holding stray bytes.
        std::memset(&beat, 0, sizeof beat);
        beat.time = int32_t(t);
        beat.iterval = int32_t(t);
        beat.hr = uint16_t(60 + n % 30);
        beat.hr_raw = uint16_t(61 + n % 30);
        beat.t1 = uint16_t(n % 100);
        beat.p1 = uint16_t(200 + n % 50);
        beat.spo2 = 98;
        beat.mean_rr_epoch = 0.8f + float(n % 10) / 100;
        beat.sdnn_total = 0.041f;
        beat.nn50_total = int32_t(n);
        beat.vlf_power_epoch = 100.5f;
        beat.lf_power_epoch = float(200 + n % 40);
        beat.hf_power_epoch = 300.25f;
        beat.hf_power_nu_epoch = 55.5f;
        beat.fake = uint8_t(n % 17 == 0);
        s.beats.push_back(beat);
    }
    return s;
}
