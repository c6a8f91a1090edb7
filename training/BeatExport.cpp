/*
 * Writes the beats of one session as CSV rows and judges the interval before each beat. save()
 * checks its arguments and the permission first, then builds the rows in memory and passes them on
 * in blocks to a replacement file, which takes the place of the old one at commit(). The verdicts
 * are tested in a fixed order and the first that applies is written.
 */
#include "training/BeatExport.h"

#include "common/DurableFile.h"


namespace Training {

int qualityThreshold(const QString& sensorModel)
{
    return sensorModel == QLatin1String("Tessan") ? 150 : 100;
}

namespace {

bool eligibleEndpoint(const HRVGraphPacket& beat, int threshold)
{
    // Both ends of the heart-rate range are included, and a beat marked as fake never qualifies.
    return beat.hr >= 20 && beat.hr <= 250 && beat.fake == 0 && beat.p1 >= threshold;
}

QString sixDecimals(double value)
{
    // QString::number ignores the locale, so the decimal sign cannot become a comma and split the
    // field.
    return QString::number(value, 'f', 6);
}

}

QString BeatExport::csvText(const QString& text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

bool BeatExport::save(const QString& path, int sessionId, const std::vector<HRVGraphPacket>& beats,
                      const QString& sensorModel, const std::function<bool(int sessionId)>& canSession)
{
    // An empty canSession counts as a refusal and is tested before the call, since calling an
    // empty std::function throws.
    if (sessionId <= 0 || beats.empty() || !canSession || !canSession(sessionId))
        return false;
    DurableFile::Replacement file(path);
    if (!file.open())
        return false;
    // The file is written unbuffered; rows go out a megabyte at a time.
    QByteArray text = "schema_version,session_id,beat_row,sample_index,signal_time_60hz_seconds,"
                      "rr_60hz_grid_ms,native_t1_raw,p1_raw,hr_bpm,synthetic_flag,interval_quality,"
                      "recorded_sensor_model\n";

    const int threshold = qualityThreshold(sensorModel);
    const QString model = csvText(sensorModel);
    const QString session = QString::number(sessionId);
    for (std::size_t row = 0; row < beats.size(); ++row) {
        const HRVGraphPacket& beat = beats[row];
        // Widened to 64 bits so that the subtraction below cannot overflow.
        const qint64 index = beat.time;
        QString interval;
        QString quality;
        if (row == 0) {
            quality = QStringLiteral("no_previous_beat");
        } else {
            const qint64 previous = beats[row - 1].time;
            // A step back spoils two intervals: with the indexes 100, 90, 120 the row of 90 fails,
            // and so does the row of 120, because it is measured from 90.
            const bool previousBroken = row >= 2 && previous <= qint64(beats[row - 2].time);
            if (index < 0 || previous < 0 || index <= previous || previousBroken) {
                quality = QStringLiteral("nonmonotonic_sample_index");
            } else {
                // 50 samples give 50 * 1000 / 60 = 833.333333 ms.
                const double ms = double(index - previous) * 1000.0 / 60.0;
                interval = sixDecimals(ms);
                // 12 samples are 200 ms and 180 samples 3000 ms, and both still pass. An interval
                // outside is written all the same; only its verdict differs.
                if (ms < 200 || ms > 3000)
                    quality = QStringLiteral("interval_out_of_range");
                else if (sensorModel.isEmpty())
                    quality = QStringLiteral("sensor_model_unknown");
                else if (!eligibleEndpoint(beat, threshold) || !eligibleEndpoint(beats[row - 1], threshold))
                    quality = QStringLiteral("endpoint_quality_excluded");
                else
                    quality = QStringLiteral("eligible_grid_interval");
            }
        }
        const QStringList fields{
            QStringLiteral("1"),
            session,
            QString::number(row + 1),
            QString::number(index),
            index >= 0 ? sixDecimals(double(index) / 60.0) : QString(),
            interval,
            QString::number(beat.t1),
            QString::number(beat.p1),
            QString::number(beat.hr),
            beat.fake != 0 ? QStringLiteral("1") : QStringLiteral("0"),
            quality,
            model,
        };
        text += fields.join(QLatin1Char(',')).toUtf8() + '\n';
        if (text.size() >= (1 << 20)) {
            if (!file.write(text))
                return false;
            text.clear();
        }
    }
    // Writes the rest below one megabyte. Without commit() the old file stays in place.
    return file.write(text) && file.commit();
}

}
