#include "WindowFixture.h"
#include "mainwindow/MainWindowParts.h"

#include "device/DeviceEngine.h"
#include "hrv/HRVEngine.h"
#include "recording/SaverEngine.h"
#include "tests/support/SqliteTool.h"

#include <QAction>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QtTest>

#include <map>

// The replay file of the resources recorded as a session: the heart rate and
// HRV values the window shows for each beat are those of the beat's pulse row.
class TstLiveReplay : public QObject
{
    Q_OBJECT
private slots:
    void notesMatchThePulseRows()
    {
        const QString replay = replayFile();
        QVERIFY(QFileInfo::exists(replay));
        WindowFixture f(replay.toStdString());
        DeviceEngine& device = *f.engines.device();
        // A recording replays at a record a millisecond.
        device.sessionActive = true;
        device.sessionStateRequested = true;

        QVERIFY(f.database->AddCustomer(L"Replay", L""));
        const int session = f.database->StartNewSession(1);
        QVERIFY(session > 0);
        auto window = f.makeWindow();
        QVERIFY(f.engines.saver()->StartSession(session));
        f.engines.hrv()->Clear();
        f.engines.hrv()->SetSessionID(session);
        window->PrepareRecordingBlocks();
        window->SetRecording(true);

        // At the end of the replay the display tick stops the recording and
        // clears what the window shows, so the test stops it first: near the
        // end it slows the replay to its idle pace and stops by hand.
        QTRY_VERIFY_WITH_TIMEOUT(f.engines.saver()->GetPacketCount() >= 11000 || !window->IsRecording(), 120000);
        device.sessionActive = false;
        device.sessionStateRequested = true;
        QVERIFY2(window->IsRecording(), "the replay ended before the test could stop it");
        window->SetRecording(false);
        f.engines.hrv()->StopSession();
        QVERIFY(f.engines.saver()->StopSession());
        window->drainSessionHrv();

        const QString rows = TestSupport::query(
            f.db(), QStringLiteral("SELECT time, hr, hr_raw, fake, rmssd_epoch, lf_div_hf_prcnt_epoch FROM pulse "
                                   "WHERE sessionID = %1 ORDER BY time;").arg(session));
        const QStringList lines = rows.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY2(lines.size() > 150, qPrintable(QString::number(lines.size())));

        const std::vector<HRVGraphPacket> beats = window->StoredBeats();
        QCOMPARE(beats.size(), std::size_t(lines.size()));
        std::map<int, HRVGraphPacket> byTime;
        for (const HRVGraphPacket& beat : beats) {
            const int time = beat.time; // a packed field binds to no reference
            byTime[time] = beat;
        }

        QVERIFY(window->parts().blocks.BlocksBuilt());
        const std::size_t hrBlock = window->parts().blocks.SensorBlockCount() + DerivedHrvTraces::HeartRate;
        const std::size_t rmssdBlock = window->parts().blocks.SensorBlockCount() + DerivedHrvTraces::Rmssd;
        const std::size_t lfhfBlock = window->parts().blocks.SensorBlockCount() + DerivedHrvTraces::LfHf;
        QCOMPARE(window->parts().blocks.BlockName(hrBlock), QStringLiteral("HR"));
        const std::vector<float>& hr = *window->parts().blocks.BlockSeries(hrBlock);
        const std::vector<float>& rmssd = *window->parts().blocks.BlockSeries(rmssdBlock);
        const std::vector<float>& lfhf = *window->parts().blocks.BlockSeries(lfhfBlock);

        int real = 0;
        for (const QString& line : lines) {
            const QStringList c = line.split(QLatin1Char('|'));
            QCOMPARE(c.size(), 6);
            const int time = c[0].toInt();
            QVERIFY(byTime.count(time));
            const HRVGraphPacket& beat = byTime[time];
            QCOMPARE(int(beat.hr), c[1].toInt());
            QCOMPARE(int(beat.hr_raw), c[2].toInt() & 0xffff);
            QCOMPARE(int(beat.fake), c[3].toInt() != 0 ? 1 : 0);
            QVERIFY(std::size_t(time) < hr.size());
            // What the value note under each label says at the beat's sample.
            QCOMPARE(window->FormatBlockValue(hrBlock, hr[time]), c[1]);
            QCOMPARE(window->FormatBlockValue(rmssdBlock, rmssd[time]), QString::number(c[4].toDouble() * 1000.0, 'f', 1));
            QCOMPARE(window->FormatBlockValue(lfhfBlock, lfhf[time]), QString::number(c[5].toDouble(), 'f', 2));
            if (c[3].toInt() == 0 && c[1].toInt() > 0)
                ++real;
        }
        QVERIFY(real > 150);

        // The note of the last beat, drawn as the display tick draws it.
        const QString last = lines.last().split(QLatin1Char('|')).at(1);
        QGraphicsScene* labels = window->findChild<QGraphicsView*>("labelsView")->scene();
        labels->clear();
        window->DrawNote(window->parts().blocks.BlockName(hrBlock), 0, window->parts().blocks.BlockPen(hrBlock).color(), true, hr.back(), 0,
                         window->FormatBlockValue(hrBlock, hr.back()));
        QStringList shown;
        for (QGraphicsItem* item : labels->items())
            shown << static_cast<QGraphicsTextItem*>(item)->toPlainText();
        shown.sort();
        QCOMPARE(shown, (QStringList{last, QStringLiteral("HR")}));
        QVERIFY(last.toInt() > 55 && last.toInt() < 90);
    }
};

QTEST_MAIN(TstLiveReplay)
#include "tst_livereplay.moc"
