#pragma once

#include "common/RawPackage.h"
#include "feeds/CreateRequest.h"
#include "feeds/DynamicValueControl.h"

#include <cstdint>
#include <vector>

class Communication;

// Takes every sensor packet once: stages its channel values for the display
// and, while a session uploads, collects one second of each signal and hands
// the twelve records to the server link at every 60th sample.
//
// No lock of its own: the main window holds its display mutex around Update,
// Merge, Clear and StartSession. Update runs on the device thread; the link
// re-posts the upload calls to its own thread, so no network wait happens here.
class DataUpdater
{
public:
    explicit DataUpdater(Communication* link);
    ~DataUpdater();

    // upload: the window's upload flag, on while a session records.
    void Update(NewRawPackage& package, bool upload);
    void Update(RawPackage& package, bool upload);
    // Counts one staged sample; uploads the second at the 60th.
    void Send();
    // Moves every pending value into the display series, in the order bvp,
    // gsr, temp, resp, resp2, bpheg, pres, pres2, pres3, res1, res2, co2.
    // False, moving nothing, while no bvp value is pending.
    bool Merge(std::vector<float>& bvp, std::vector<float>& gsr, std::vector<float>& temp,
               std::vector<float>& resp, std::vector<float>& resp2, std::vector<float>& bpheg,
               std::vector<float>& pres, std::vector<float>& pres2, std::vector<float>& pres3,
               std::vector<float>& res1, std::vector<float>& res2, std::vector<float>& co2);
    // Empties the pending display values only.
    void Clear();
    // A new session starts with empty upload records and a fresh second, so its
    // first upload never carries the previous session's (another patient's)
    // samples. Also done by Update when the upload flag turns on.
    void StartSession();

    uint64_t sampleCounter() const { return m_sampleCounter; }

private:
    enum Channel { Bvp, Gsr, Temp, Resp, Resp2, Bpheg, Pres, Pres2, Pres3, Res1, Res2, Co2, Channels };
    void SessionEdge(bool upload);
    void StageAndSend(uint64_t k, uint16_t temp, uint16_t co2, uint16_t bvp);

    Communication* m_link;
    DynamicValueControl m_scaler;
    std::vector<float> m_pending[Channels];
    TGSR m_gsr{};
    TTEMP m_temperature{};
    RESP m_resp{};
    RESP m_resp2{};
    BVP m_bvp{};
    BPHEG m_bpheg{};
    RES m_res{};
    RES m_res2{};
    PRES m_pres{};
    PRES m_pres2{};
    PRES m_pres3{};
    TCO2 m_co2{};
    uint64_t m_sampleCounter = 0;
    bool m_uploading = false;
};
