/*
 * Defines the columns a CSV export can hold and turns the user's choice into header rows. A
 * catalogue supplies the labels, groups and defaults for the dialog, while separate key lists fix
 * the order in which columns are written. The two are joined only by the key text, which is also
 * the name written in the header. A choice map starts from the defaults, and FormHeader then reads
 * it to build the signals, beat and combined headers along with the zero filler for the combined
 * one.
 */
#include "export/CsvColumns.h"

#include <QtGlobal>

namespace CsvColumns {

namespace {

// Holds 100 entries, four of which are only for newer devices. The order here is the order
// dialogColumns returns, not the order in the file. A new column needs an entry here and its key
// in one of the lists below: with the entry alone it could be ticked but FormHeader would never
// write it. The event key is the exception, as FormHeader handles it by name.
const std::vector<Column>& catalogue()
{
    // The last two flags of an entry are newerDeviceOnly and chosenByDefault. QT_TRANSLATE_NOOP
    // only marks a label for the translation tools under the Export context and leaves the text as
    // it is, so whoever shows it must translate it with that same context. The list is built on
    // first use and lives until the program ends, so references to it stay valid.
    static const std::vector<Column> columns = {
        {"event", QT_TRANSLATE_NOOP("Export", "Event (event)"), Group::Events, false, true},
        {"bvp", QT_TRANSLATE_NOOP("Export", "Blood Volume Pulse (bvp)"), Group::Raw, false, true},
        {"gsr", QT_TRANSLATE_NOOP("Export", "Galvanic Skin Response (gsr)"), Group::Raw, false, true},
        {"resp", QT_TRANSLATE_NOOP("Export", "Respiration (resp)"), Group::Raw, false, true},
        {"resp2", QT_TRANSLATE_NOOP("Export", "Respiration 2 (resp2)"), Group::Raw, false, true},
        {"temp", QT_TRANSLATE_NOOP("Export", "Temperature (temp)"), Group::Raw, false, true},
        {"bpheg", QT_TRANSLATE_NOOP("Export", "bpheg (bpheg)"), Group::Raw, false, true},
        {"pres", QT_TRANSLATE_NOOP("Export", "Pressure (pres)"), Group::Raw, false, true},
        {"hr", QT_TRANSLATE_NOOP("Export", "Heart Rate (hr)"), Group::Raw, false, true},
        {"hr_raw", QT_TRANSLATE_NOOP("Export", "Raw Heart Rate (hr_raw)"), Group::Raw, false, true},
        {"respr_rate", QT_TRANSLATE_NOOP("Export", "Respiration Rate (respr_rate)"), Group::Raw, false, true},
        {"co2", QT_TRANSLATE_NOOP("Export", "CO2 (co2)"), Group::Raw, false, true},
        {"pres2", QT_TRANSLATE_NOOP("Export", "Pressure 2 (pres2)"), Group::Raw, true, true},
        {"pres3", QT_TRANSLATE_NOOP("Export", "Pressure 3 (pres3)"), Group::Raw, true, true},
        {"res", QT_TRANSLATE_NOOP("Export", "Resistance (res)"), Group::Raw, true, true},
        {"res2", QT_TRANSLATE_NOOP("Export", "Resistance 2 (res2)"), Group::Raw, true, true},
        {"t1", QT_TRANSLATE_NOOP("Export", "T1 (t1)"), Group::Ibi, false, true},
        {"t2", QT_TRANSLATE_NOOP("Export", "T2 (t2)"), Group::Ibi, false, true},
        {"t3", QT_TRANSLATE_NOOP("Export", "T3 (t3)"), Group::Ibi, false, true},
        {"t4", QT_TRANSLATE_NOOP("Export", "T4 (t4)"), Group::Ibi, false, true},
        {"s", QT_TRANSLATE_NOOP("Export", "S (s)"), Group::Ibi, false, true},
        {"p1", QT_TRANSLATE_NOOP("Export", "P1 (p1)"), Group::Ibi, false, true},
        {"p2", QT_TRANSLATE_NOOP("Export", "P2 (p2)"), Group::Ibi, false, true},
        {"v", QT_TRANSLATE_NOOP("Export", "V (v)"), Group::Ibi, false, true},
        {"p1_direction", QT_TRANSLATE_NOOP("Export", "P1 direction (p1_direction)"), Group::Ibi, false, true},
        {"p1_power", QT_TRANSLATE_NOOP("Export", "P1 power (p1_power)"), Group::Ibi, false, true},
        {"spo2", QT_TRANSLATE_NOOP("Export", "SPO2 (spo2)"), Group::Ibi, false, true},
        {"mean_rr_epoch", QT_TRANSLATE_NOOP("Export", "Mean RR, epoch (mean_rr_epoch)"), Group::Hrv, false, true},
        {"mean_rr_total", QT_TRANSLATE_NOOP("Export", "Mean RR, total (mean_rr_total)"), Group::Hrv, false, true},
        {"sdnn_epoch", QT_TRANSLATE_NOOP("Export", "SDNN, epoch (sdnn_epoch)"), Group::Hrv, false, true},
        {"sdnn_total", QT_TRANSLATE_NOOP("Export", "SDNN, total (sdnn_total)"), Group::Hrv, false, true},
        {"rmssd_epoch", QT_TRANSLATE_NOOP("Export", "RMSSD, epoch (rmssd_epoch)"), Group::Hrv, false, true},
        {"rmssd_total", QT_TRANSLATE_NOOP("Export", "RMSSD, total (rmssd_total)"), Group::Hrv, false, true},
        {"nn50_epoch", QT_TRANSLATE_NOOP("Export", "NN50, epoch (nn50_epoch)"), Group::Hrv, false, true},
        {"nn50_total", QT_TRANSLATE_NOOP("Export", "NN50, total (nn50_total)"), Group::Hrv, false, true},
        {"vlf_peak_epoch", QT_TRANSLATE_NOOP("Export", "Peak in Very Low-Frequency range, epoch (vlf_peak_epoch)"), Group::Hrv, false, true},
        {"vlf_peak_total", QT_TRANSLATE_NOOP("Export", "Peak in Very Low-Frequency range, total (vlf_peak_total)"), Group::Hrv, false, true},
        {"lf_peak_epoch", QT_TRANSLATE_NOOP("Export", "Peak in Low-Frequency range, epoch (lf_peak_epoch)"), Group::Hrv, false, true},
        {"lf_peak_total", QT_TRANSLATE_NOOP("Export", "Peak in Low-Frequency range, total (lf_peak_total)"), Group::Hrv, false, true},
        {"hf_peak_epoch", QT_TRANSLATE_NOOP("Export", "Peak in High-Frequency range, epoch (hf_peak_epoch)"), Group::Hrv, false, true},
        {"hf_peak_total", QT_TRANSLATE_NOOP("Export", "Peak in High-Frequency range, total (hf_peak_total)"), Group::Hrv, false, true},
        {"vlf_power_epoch", QT_TRANSLATE_NOOP("Export", "Power of Very Low-Frequency range, epoch (vlf_power_epoch)"), Group::Hrv, false, true},
        {"vlf_power_total", QT_TRANSLATE_NOOP("Export", "Power of Very Low-Frequency range, total (vlf_power_total)"), Group::Hrv, false, true},
        {"lf_power_epoch", QT_TRANSLATE_NOOP("Export", "Power of Low-Frequency range, epoch (lf_power_epoch)"), Group::Hrv, false, true},
        {"lf_power_total", QT_TRANSLATE_NOOP("Export", "Power of Low-Frequency range, total (lf_power_total)"), Group::Hrv, false, true},
        {"hf_power_epoch", QT_TRANSLATE_NOOP("Export", "Power of High-Frequency range, epoch (hf_power_epoch)"), Group::Hrv, false, true},
        {"hf_power_total", QT_TRANSLATE_NOOP("Export", "Power of High-Frequency range, total (hf_power_total)"), Group::Hrv, false, true},
        {"vlf_power_prcnt_epoch", QT_TRANSLATE_NOOP("Export", "Power of Very Low-Frequency range in %, epoch (vlf_power_prcnt_epoch)"), Group::Hrv, false, true},
        {"vlf_power_prcnt_total", QT_TRANSLATE_NOOP("Export", "Power of Very Low-Frequency range in %, total (vlf_power_prcnt_total)"), Group::Hrv, false, true},
        {"lf_power_prcnt_epoch", QT_TRANSLATE_NOOP("Export", "Power of Low-Frequency range in %, epoch (lf_power_prcnt_epoch)"), Group::Hrv, false, true},
        {"lf_power_prcnt_total", QT_TRANSLATE_NOOP("Export", "Power of Low-Frequency range in %, total (lf_power_prcnt_total)"), Group::Hrv, false, true},
        {"hf_power_prcnt_epoch", QT_TRANSLATE_NOOP("Export", "Power of High-Frequency range in %, epoch (hf_power_prcnt_epoch)"), Group::Hrv, false, true},
        {"hf_power_prcnt_total", QT_TRANSLATE_NOOP("Export", "Power of High-Frequency range in %, total (hf_power_prcnt_total)"), Group::Hrv, false, true},
        {"lf_div_hf_prcnt_epoch", QT_TRANSLATE_NOOP("Export", "Rate of LF to HF in %, epoch (lf_div_hf_prcnt_epoch)"), Group::Hrv, false, true},
        {"lf_div_hf_prcnt_total", QT_TRANSLATE_NOOP("Export", "Rate of LF to HF in %, total (lf_div_hf_prcnt_total)"), Group::Hrv, false, true},
        // These columns hold the high-frequency share, so the label says so.
        {"hf_power_nu_epoch", QT_TRANSLATE_NOOP("Export", "Power of High-Frequency range in normal units, epoch (hf_power_nu_epoch)"), Group::Hrv, false, true},
        {"hf_power_nu_total", QT_TRANSLATE_NOOP("Export", "Power of High-Frequency range in normal units, total (hf_power_nu_total)"), Group::Hrv, false, true},
        {"yaw", QT_TRANSLATE_NOOP("Export", "Yaw"), Group::Camera, false, false},
        {"pitch", QT_TRANSLATE_NOOP("Export", "Pitch"), Group::Camera, false, false},
        {"roll", QT_TRANSLATE_NOOP("Export", "Roll"), Group::Camera, false, false},
        {"hr_cam", QT_TRANSLATE_NOOP("Export", "Camera HR (heart rate)"), Group::Camera, false, false},
        {"brow_raised_left", QT_TRANSLATE_NOOP("Export", "Brow raised left"), Group::Camera, false, false},
        {"brow_raised_right", QT_TRANSLATE_NOOP("Export", "Brow raised right"), Group::Camera, false, false},
        {"brow_lowered_left", QT_TRANSLATE_NOOP("Export", "Brow lowered left"), Group::Camera, false, false},
        {"brow_lowered_right", QT_TRANSLATE_NOOP("Export", "Brow lowered right"), Group::Camera, false, false},
        {"smile", QT_TRANSLATE_NOOP("Export", "Smile"), Group::Camera, false, false},
        {"kiss", QT_TRANSLATE_NOOP("Export", "Kiss"), Group::Camera, false, false},
        {"mouth_open", QT_TRANSLATE_NOOP("Export", "Mouth open"), Group::Camera, false, false},
        {"eyes_closed_left", QT_TRANSLATE_NOOP("Export", "Eyes closed left"), Group::Camera, false, false},
        {"eyes_closed_right", QT_TRANSLATE_NOOP("Export", "Eyes closed right"), Group::Camera, false, false},
        {"eyes_turn_left", QT_TRANSLATE_NOOP("Export", "Eyes turn left"), Group::Camera, false, false},
        {"eyes_turn_right", QT_TRANSLATE_NOOP("Export", "Eyes turn right"), Group::Camera, false, false},
        {"eyes_up", QT_TRANSLATE_NOOP("Export", "Eyes up"), Group::Camera, false, false},
        {"eyes_down", QT_TRANSLATE_NOOP("Export", "Eyes down"), Group::Camera, false, false},
        {"tongue_out", QT_TRANSLATE_NOOP("Export", "Tongue out"), Group::Camera, false, false},
        {"puff_right", QT_TRANSLATE_NOOP("Export", "Puff right"), Group::Camera, false, false},
        {"puff_left", QT_TRANSLATE_NOOP("Export", "Puff left"), Group::Camera, false, false},
        {"face_present", QT_TRANSLATE_NOOP("Export", "Face present (face_present)"), Group::Camera, false, true},
        {"face_detection_confidence", QT_TRANSLATE_NOOP("Export", "Detection confidence (face_detection_confidence)"), Group::Camera, false, true},
        {"face_tracking_quality", QT_TRANSLATE_NOOP("Export", "Tracking quality (face_tracking_quality)"), Group::Camera, false, true},
        {"face_analysis_confidence", QT_TRANSLATE_NOOP("Export", "Analysis confidence (face_analysis_confidence)"), Group::Camera, false, true},
        {"face_yaw", QT_TRANSLATE_NOOP("Export", "Face yaw (face_yaw)"), Group::Camera, false, true},
        {"face_pitch", QT_TRANSLATE_NOOP("Export", "Face pitch (face_pitch)"), Group::Camera, false, true},
        {"face_roll", QT_TRANSLATE_NOOP("Export", "Face roll (face_roll)"), Group::Camera, false, true},
        {"face_eye_openness", QT_TRANSLATE_NOOP("Export", "Eye openness (face_eye_openness)"), Group::Camera, false, true},
        {"face_gaze_stability", QT_TRANSLATE_NOOP("Export", "Gaze stability (face_gaze_stability)"), Group::Camera, false, true},
        {"face_eye_contact", QT_TRANSLATE_NOOP("Export", "Eye contact (face_eye_contact)"), Group::Camera, false, true},
        {"face_blink", QT_TRANSLATE_NOOP("Export", "Blink (face_blink)"), Group::Camera, false, true},
        {"face_mouth_activity", QT_TRANSLATE_NOOP("Export", "Mouth activity (face_mouth_activity)"), Group::Camera, false, true},
        {"face_smile_intensity", QT_TRANSLATE_NOOP("Export", "Smile intensity (face_smile_intensity)"), Group::Camera, false, true},
        {"face_mouth_tension", QT_TRANSLATE_NOOP("Export", "Mouth tension (face_mouth_tension)"), Group::Camera, false, true},
        {"face_brow_furrow", QT_TRANSLATE_NOOP("Export", "Brow furrow (face_brow_furrow)"), Group::Camera, false, true},
        {"face_head_jitter", QT_TRANSLATE_NOOP("Export", "Head jitter (face_head_jitter)"), Group::Camera, false, true},
        {"face_positive_affect", QT_TRANSLATE_NOOP("Export", "Positive affect (face_positive_affect)"), Group::Camera, false, true},
        {"face_suppression", QT_TRANSLATE_NOOP("Export", "Suppression (face_suppression)"), Group::Camera, false, true},
        {"face_fusion_quality", QT_TRANSLATE_NOOP("Export", "Fusion quality (face_fusion_quality)"), Group::Camera, false, true},
        {"face_engagement", QT_TRANSLATE_NOOP("Export", "Engagement (face_engagement)"), Group::Camera, false, true},
        {"face_stress", QT_TRANSLATE_NOOP("Export", "Stress (face_stress)"), Group::Camera, false, true},
        {"face_valence", QT_TRANSLATE_NOOP("Export", "Valence (face_valence)"), Group::Camera, false, true},
        {"face_arousal", QT_TRANSLATE_NOOP("Export", "Arousal (face_arousal)"), Group::Camera, false, true},
    };
    return columns;
}

// Tells whether a key is ticked. A key that is absent from the map counts as not ticked.
bool chosen(ColumnMap& columns, const char* key)
{
    // The index operator inserts a false entry for an absent key, which is why the map cannot be
    // const here or in FormHeader.
    return columns[key];
}

}

// Gives the sampled signals in the order they are written. The key must match the catalogue
// exactly, and the newer-device flag repeats the one there, so both places have to change
// together.
const std::vector<SignalColumn>& signalColumns()
{
    // The number is not the column's position: temp carries 2 but comes fifth, after resp2, and
    // co2 carries 11 but comes before pres2 with 7. Reordering the entries changes the file
    // layout, while changing a number does not affect the header.
    static const std::vector<SignalColumn> columns = {
        {"bvp", 0, false}, {"gsr", 1, false}, {"resp", 3, false}, {"resp2", 4, false},
        {"temp", 2, false}, {"bpheg", 5, false}, {"pres", 6, false}, {"co2", 11, false},
        {"pres2", 7, true}, {"pres3", 8, true}, {"res", 9, true}, {"res2", 10, true},
    };
    return columns;
}

// These 20 keys are exactly the catalogue entries that start unticked, so a default export has
// none of them. They follow the sampled signals in the header.
const std::vector<const char*>& cameraKeys()
{
    static const std::vector<const char*> keys = {
        "yaw", "pitch", "roll", "hr_cam", "brow_raised_left", "brow_raised_right",
        "brow_lowered_left", "brow_lowered_right", "smile", "kiss", "mouth_open",
        "eyes_closed_left", "eyes_closed_right", "eyes_turn_left", "eyes_turn_right",
        "eyes_up", "eyes_down", "tongue_out", "puff_right", "puff_left"};
    return keys;
}

// The 23 face_ keys share the Camera group with the list above but start ticked. They are written
// after it, as the last columns of the signals part before event.
const std::vector<const char*>& faceKeys()
{
    static const std::vector<const char*> keys = {
        "face_present", "face_detection_confidence", "face_tracking_quality",
        "face_analysis_confidence", "face_yaw", "face_pitch", "face_roll", "face_eye_openness",
        "face_gaze_stability", "face_eye_contact", "face_blink", "face_mouth_activity",
        "face_smile_intensity", "face_mouth_tension", "face_brow_furrow", "face_head_jitter",
        "face_positive_affect", "face_suppression", "face_fusion_quality", "face_engagement",
        "face_stress", "face_valence", "face_arousal"};
    return keys;
}

// Columns that go to the beat header rather than the signals header. The first three, hr, hr_raw
// and respr_rate, are in the Raw group in the catalogue, so the group shown in the dialog does not
// tell which header a column ends up in.
const std::vector<const char*>& beatKeys()
{
    static const std::vector<const char*> keys = {
        "hr", "hr_raw", "respr_rate", "t1", "t2", "t3", "t4", "s", "p1", "p2", "v",
        "p1_direction", "p1_power", "spo2"};
    return keys;
}

// Written after the beat keys in the same header. Each measure has an epoch and a total column
// side by side, and each of the 30 can be ticked separately.
const std::vector<const char*>& hrvKeys()
{
    static const std::vector<const char*> keys = {
        "mean_rr_epoch", "mean_rr_total", "sdnn_epoch", "sdnn_total", "rmssd_epoch",
        "rmssd_total", "nn50_epoch", "nn50_total", "vlf_peak_epoch", "vlf_peak_total",
        "lf_peak_epoch", "lf_peak_total", "hf_peak_epoch", "hf_peak_total", "vlf_power_epoch",
        "vlf_power_total", "lf_power_epoch", "lf_power_total", "hf_power_epoch",
        "hf_power_total", "vlf_power_prcnt_epoch", "vlf_power_prcnt_total",
        "lf_power_prcnt_epoch", "lf_power_prcnt_total", "hf_power_prcnt_epoch",
        "hf_power_prcnt_total", "lf_div_hf_prcnt_epoch", "lf_div_hf_prcnt_total",
        "hf_power_nu_epoch", "hf_power_nu_total"};
    return keys;
}

// Filters the catalogue for the connected kind of device, keeping its order. A newer device gets
// all 100 columns; otherwise pres2, pres3, res and res2 are left out and 96 remain. The entries
// are copies, so a caller may change them without touching the catalogue.
std::vector<Column> dialogColumns(bool newerDevice)
{
    std::vector<Column> result;
    for (const Column& column : catalogue()) {
        if (!column.newerDeviceOnly || newerDevice)
            result.push_back(column);
    }
    return result;
}

// Builds the starting choice from the same filtered list the dialog uses, so the map has no entry
// for a column the device lacks. For an older device that is 96 keys, 76 of them ticked.
ColumnMap defaultColumnMap(bool newerDevice)
{
    ColumnMap columns;
    for (const Column& column : dialogColumns(newerDevice))
        columns[column.key] = column.chosenByDefault;
    return columns;
}

// Appends to the four vectors and never clears them, so they must be empty on entry. With only
// bvp, hr and event ticked, signals becomes timestamp, session_time, bvp, event; the beat header
// becomes timestamp, session_time, hr, event, fake; the combined one becomes timestamp,
// session_time, bvp, hr, event, fake. The filler then holds three zeros, one for each combined
// column after bvp.
void FormHeader(ColumnMap& columns, bool newerDevice, std::vector<std::string>& hrvHeader,
                std::vector<std::string>& signalsHeader, std::vector<std::string>& allHeader,
                std::vector<std::string>& filler)
{
    // The two time columns do not depend on the choice and must stay first, because the combined
    // header later skips two entries by position.
    signalsHeader.push_back("timestamp");
    signalsHeader.push_back("session_time");
    for (const SignalColumn& column : signalColumns()) {
        // The device test comes first, so a newer-only key left ticked in the map is still not
        // written for an older device, nor is it added to the map.
        if ((!column.newerDeviceOnly || newerDevice) && chosen(columns, column.key))
            signalsHeader.push_back(column.key);
    }
    for (const char* key : cameraKeys()) {
        if (chosen(columns, key))
            signalsHeader.push_back(key);
    }
    for (const char* key : faceKeys()) {
        if (chosen(columns, key))
            signalsHeader.push_back(key);
    }

    // The beat header repeats the time columns so that its rows can stand on their own.
    hrvHeader.push_back("timestamp");
    hrvHeader.push_back("session_time");
    for (const char* key : beatKeys()) {
        if (chosen(columns, key))
            hrvHeader.push_back(key);
    }
    for (const char* key : hrvKeys()) {
        if (chosen(columns, key))
            hrvHeader.push_back(key);
    }

    // Copied before event is appended; otherwise event would land in the middle of the combined
    // header and appear a second time at its end.
    allHeader.insert(allHeader.end(), signalsHeader.begin(), signalsHeader.end());
    // Starts at 2 to pass over timestamp and session_time, which the signals part has already
    // supplied. Each column added here gets one zero, so that a row holding only signal values can
    // be padded to full width. An older device with default choices has 33 signals columns and
    // adds 44 here.
    for (size_t i = 2; i < hrvHeader.size(); ++i) {
        allHeader.push_back(hrvHeader[i]);
        filler.push_back("0");
    }

    // Event goes behind the data columns in all three headers. It appears once in the combined
    // header, where it falls after the beat columns and so needs its own zero in the filler.
    if (chosen(columns, "event")) {
        hrvHeader.push_back("event");
        signalsHeader.push_back("event");
        allHeader.push_back("event");
        filler.push_back("0");
    }

    // This zero pairs with the fake column that ends the combined header whatever was ticked. The
    // rule to keep is that the combined header is as long as the signals part without event plus
    // the filler: with the defaults on an older device, 33 + 46 = 79.
    filler.push_back("0");
    // Added to the beat and combined headers but not to the signals header, so code that writes
    // rows must allow for the different endings.
    hrvHeader.push_back("fake");
    allHeader.push_back("fake");
}

}
