/*
 * Runs four different file writers through one shared check. Each data row wraps a save function
 * as a Writer that takes the target's folder and path and returns whether it succeeded. The check
 * puts an old file in place, calls the writer under a file size limit, inspects the folder, then
 * calls the same writer again with the limit gone. The builders at the top make input large enough
 * that the output passes the limit; with smaller input the first call would succeed and the test
 * would fail.
 */
#include "export/ReportPdf.h"
#include "export/SessionPicture.h"
#include "media/MediaExportFiles.h"
#include "recording/HRVGraphPacket.h"
#include "tests/support/FileFixtures.h"
#include "tests/support/TestWorkspace.h"
#include "training/BeatExport.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <functional>
#include <vector>

namespace {

using Writer = std::function<bool(const QString& folder, const QString& path)>;

std::vector<HRVGraphPacket> beats(int count)
{
    std::vector<HRVGraphPacket> out(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        HRVGraphPacket& beat = out[static_cast<std::size_t>(i)];
        std::memset(&beat, 0, sizeof beat);
        // Beats are 50 apart: the first is at 60, the second at 110 and the last of 4000 at
        // 200010.
        beat.time = 60 + i * 50;
        beat.hr = 72;
        beat.t1 = 900;
        beat.p1 = 2000;
    }
    return out;
}

QImage picture()
{
    // The pattern varies from pixel to pixel, so the encoded picture stays well above the size
    // limit; one flat colour would compress to very little.
    QImage image(800, 600, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7) % 256, (y * 13) % 256, (x * y) % 256));
    return image;
}

QString reportHtml()
{
    QString html = QStringLiteral("<h1>Report</h1>");
    for (int i = 0; i < 400; ++i)
        html += QStringLiteral("<p>Line %1 of the report, long enough to fill pages.</p>").arg(i);
    return html;
}

}

// QTest::addColumn and QFETCH carry the value in a QVariant, which needs the type declared to Qt.
Q_DECLARE_METATYPE(Writer)

// Every writer of a user's file on a full disk: the call fails, the old
// file keeps its content and nothing is left beside it.
class TstFullFileSystem : public QObject
{
    Q_OBJECT
private slots:
    void oldFileStays_data()
    {
        QTest::addColumn<Writer>("writer");
        QTest::newRow("beat CSV") << Writer([](const QString&, const QString& path) {
            return Training::BeatExport::save(path, 3, beats(4000), QStringLiteral("model"), [](int) { return true; });
        });
        QTest::newRow("session picture") << Writer([](const QString&, const QString& path) {
            QString error;
            return SessionPicture::save(picture(), path, &error);
        });
        QTest::newRow("report PDF") << Writer([](const QString&, const QString& path) {
            return ReportPdf::write(reportHtml(), path, QStringLiteral(".report-XXXXXX.pdf"), [] { return true; });
        });
        QTest::newRow("media export copy") << Writer([](const QString& folder, const QString& path) {
            // The source sits one level above the target folder, so it never shows up in the
            // folder listings compared below.
            const QString source = folder + QStringLiteral("/../source.wav");
            return MediaExport::copyThroughSaveFile(source, path, [] { return true; });
        });
    }

    void oldFileStays()
    {
        QFETCH(Writer, writer);
        QTemporaryDir root;
        const QString folder = root.filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(TestSupport::writeFile(root.filePath(QStringLiteral("source.wav")), QByteArray(256 * 1024, 'w')));
        const QString path = folder + QStringLiteral("/target");
        QVERIFY(TestSupport::writeFile(path, "old"));

        {
            // The limit lasts only for this block; the second write needs more than 4096 bytes.
            TestSupport::FileSizeLimit full(4096);
            QVERIFY(!writer(folder, path));
        }
        QCOMPARE(TestSupport::readFile(path), QByteArray("old"));
        QCOMPARE(TestSupport::entries(folder), QStringList{QStringLiteral("target")});

        // With room again the same call replaces the file.
        QVERIFY(writer(folder, path));
        QVERIFY(TestSupport::readFile(path).size() > 4096);
        QCOMPARE(TestSupport::entries(folder), QStringList{QStringLiteral("target")});
    }
};

QTEST_MAIN(TstFullFileSystem)
#include "tst_fullfilesystem.moc"
