/*
 * Each sensor packet takes two paths here. Every packet is appended as floats to the pending
 * display lists, which Merge later drains; while uploading, its values also fill one-second
 * records at slots derived from the sample counter. Both Update overloads stage first, let
 * SessionEdge spot a session start, fill the shared-rate records, then pass the rest to
 * StageAndSend, which ends in Send. Send hands all records to the link when the second is full and
 * wraps the counter.
 */
#include "feeds/DataUpdater.h"

#include "feeds/Communication.h"

DataUpdater::DataUpdater(Communication* link) : m_link(link) {}

DataUpdater::~DataUpdater() = default;

void DataUpdater::StartSession()
{
    m_gsr = {};
    m_temperature = {};
    m_resp = {};
    m_resp2 = {};
    m_bvp = {};
    m_bpheg = {};
    m_res = {};
    m_res2 = {};
    m_pres = {};
    m_pres2 = {};
    m_pres3 = {};
    m_co2 = {};
    // The counter is also the write index of the records, so the next sample lands in slot 0.
    m_sampleCounter = 0;
}

void DataUpdater::SessionEdge(bool upload)
{
    // Only the change from off to on resets. A second cut short by the flag going off stays in the
    // records until this clears it.
    if (upload && !m_uploading)
        StartSession();
    m_uploading = upload;
}

void DataUpdater::Update(NewRawPackage& p, bool upload)
{
    // The order must match the Channel enum, because the loop index is used as the channel number.
    const uint16_t values[Channels] = {p.bvp, p.gsr, p.temp, p.resp, p.resp2, p.bpheg,
                                       p.pres, p.pres2, p.pres3, p.res1, p.res2, p.co2};
    for (int c = 0; c < Channels; ++c)
        m_pending[c].push_back(static_cast<float>(values[c]));
    // Must run before the counter is read: a session start sets it to 0, and an older k would put
    // the first sample in a later slot.
    SessionEdge(upload);
    if (!upload)
        return;

    const uint64_t k = m_sampleCounter;
    // k runs from 0 to 59, so slots 0 to 9 are filled: k = 54 writes slot 9, and 55 to 59 write
    // nothing.
    if (k % 6 == 0) {
        const uint64_t i = k / 6;
        m_gsr.value[i] = p.gsr;
        m_resp.value[i] = p.resp;
        m_resp2.value[i] = p.resp2;
        m_bpheg.value[i] = p.bpheg;
        m_pres.value[i] = p.pres;
        m_pres2.value[i] = p.pres2;
        m_pres3.value[i] = p.pres3;
        m_res.value[i] = p.res1;
        m_res2.value[i] = p.res2;
    }
    StageAndSend(k, p.temp, p.co2, p.bvp);
}

void DataUpdater::Update(RawPackage& p, bool upload)
{
    const uint16_t values[] = {p.bvp, p.gsr, p.temp, p.resp, p.resp2, p.bpheg, p.pres};
    const Channel channels[] = {Bvp, Gsr, Temp, Resp, Resp2, Bpheg, Pres};
    for (int i = 0; i < 7; ++i)
        m_pending[channels[i]].push_back(static_cast<float>(values[i]));
    m_pending[Co2].push_back(static_cast<float>(p.co2));
    SessionEdge(upload);
    if (!upload)
        return;

    const uint64_t k = m_sampleCounter;
    // m_pres3, m_res and m_res2 are not written on this path; they keep what they held, zeros if
    // only this packet kind has come since the session start.
    if (k % 6 == 0) {
        const uint64_t i = k / 6;
        m_gsr.value[i] = p.gsr;
        m_resp.value[i] = p.resp;
        m_resp2.value[i] = p.resp2;
        m_bpheg.value[i] = p.bpheg;
        m_pres.value[i] = p.pres;
        m_pres2.value[i] = p.pres2;
    }
    StageAndSend(k, p.temp, p.co2, p.bvp);
}

// The channels both record kinds carry at their own rates, then the send.
void DataUpdater::StageAndSend(uint64_t k, uint16_t temp, uint16_t co2, uint16_t bvp)
{
    // Slots 0 to 4, the last at k = 48.
    if (k % 12 == 0)
        m_temperature.value[k / 12] = static_cast<double>(temp);
    if (k % 4 == 0)
        m_co2.value[k / 4] = co2;
    m_bvp.raw[k] = bvp;
    // The scaler carries state from call to call, so each uploaded sample must pass through it
    // once and in order. Its result is 2..100 and fits the byte.
    m_bvp.scaled[k] = static_cast<uint8_t>(m_scaler.ConvertValue(bvp));
    Send();
}

void DataUpdater::Send()
{
    // Counted before the test: the sample with k = 59 makes it 60 and sends, so no index reaches
    // 60.
    ++m_sampleCounter;
    if (m_sampleCounter < 60)
        return;
    if (m_link) {
        m_link->Send(m_gsr);
        m_link->Send(m_temperature);
        m_link->Send(m_resp, RESP_TYPE);
        m_link->Send(m_resp2, RESP2_TYPE);
        m_link->Send(m_bvp);
        m_link->Send(m_bpheg);
        m_link->Send(m_pres, PRES_TYPE);
        m_link->Send(m_pres2, PRES2_TYPE);
        m_link->Send(m_pres3, PRES3_TYPE);
        m_link->Send(m_res, RES_TYPE);
        m_link->Send(m_res2, RES2_TYPE);
        m_link->Send(m_co2);
    }
    // Done without a link too, which keeps the index in range.
    m_sampleCounter -= 60;
}

bool DataUpdater::Merge(std::vector<float>& bvp, std::vector<float>& gsr, std::vector<float>& temp,
                        std::vector<float>& resp, std::vector<float>& resp2, std::vector<float>& bpheg,
                        std::vector<float>& pres, std::vector<float>& pres2, std::vector<float>& pres3,
                        std::vector<float>& res1, std::vector<float>& res2, std::vector<float>& co2)
{
    // Both Update overloads push one bvp value per packet, so an empty list means no packet since
    // the last drain.
    if (m_pending[Bvp].empty())
        return false;
    std::vector<float>* targets[Channels] = {&bvp, &gsr, &temp, &resp, &resp2, &bpheg,
                                             &pres, &pres2, &pres3, &res1, &res2, &co2};
    for (int c = 0; c < Channels; ++c) {
        targets[c]->insert(targets[c]->end(), m_pending[c].begin(), m_pending[c].end());
        m_pending[c].clear();
    }
    return true;
}

void DataUpdater::Clear()
{
    for (auto& pending : m_pending)
        pending.clear();
}
