/*
 * Drives the export dialog through its named buttons and checks what it leaves in the folder and
 * the column map, which the caller passes in and reads back afterwards. Export writes the folder
 * text and one true or false entry per listed column; leaving the dialog another way empties both.
 * The tests find widgets by object name, so renaming one in the dialog breaks them. They click,
 * let pending events run, and only then look at the results.
 */
#include "mainwindow/Export.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using Columns = std::map<std::string, bool>;

class ExportDialogTest : public QObject
{
    Q_OBJECT

    static void click(Export& dialog, const char* button)
    {
        QPushButton* b = dialog.findChild<QPushButton*>(QString::fromLatin1(button));
        QVERIFY(b);
        b->click();
        QCoreApplication::processEvents();
    }

    static QListWidget* list(Export& dialog) { return dialog.findChild<QListWidget*>(QStringLiteral("listWidget")); }

private slots:
    void itemsAndExportWithoutChanges_data()
    {
        QTest::addColumn<bool>("newer");
        QTest::addColumn<int>("items");
        QTest::newRow("older device") << false << 96;
        QTest::newRow("newer device") << true << 100;
    }

    void itemsAndExportWithoutChanges()
    {
        QFETCH(bool, newer);
        QFETCH(int, items);
        std::wstring folder = L"/tmp/export/";
        // No column has this key, so it shows when the map is written: it must survive
        // construction and be gone after the export, which replaces the old entries instead of
        // adding to them.
        Columns columns{{"stale", true}};
        Export dialog(folder, columns, newer);
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Export dialog"));
        QCOMPARE(list(dialog)->count(), items);
        QCOMPARE(list(dialog)->item(0)->text(), QStringLiteral("Event (event)"));
        QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("lineEdit"))->text(), QStringLiteral("/tmp/export/"));
        QVERIFY(columns.count("stale")); // nothing written while it is built
        click(dialog, "exportButton");
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Unchosen columns are exported too, with the value false, so the map is as large as the
        // list.
        QCOMPARE(int(columns.size()), items);
        // The bool becomes the expected count: 1 for the newer device, 0 for the older one, whose
        // map must lack the key altogether.
        QCOMPARE(columns.count("pres2"), size_t(newer));
        QVERIFY(!columns.count("stale"));
        for (const auto& [key, chosen] : columns) {
            // These columns start unchosen and all others chosen. A key such as face_arousal
            // matches nothing here, so it is expected on, although other camera columns are off.
            const bool camera = key == "yaw" || key == "hr_cam" || key.find("brow_") == 0 || key.find("eyes_") == 0 ||
                                key == "pitch" || key == "roll" || key == "smile" || key == "kiss" || key == "mouth_open" ||
                                key == "tongue_out" || key.find("puff_") == 0;
            QVERIFY2(chosen != camera, key.c_str());
        }
        QCOMPARE(folder, std::wstring(L"/tmp/export/"));
    }

    void exitEmptiesFolderAndMap()
    {
        std::wstring folder = L"/tmp/export/";
        Columns columns{{"bvp", true}};
        Export dialog(folder, columns, false);
        dialog.show();
        click(dialog, "cancelButton");
        QVERIFY(!dialog.isVisible());
        QVERIFY(folder.empty());
        QVERIFY(columns.empty());
    }

    // Escape and the close control cancel as Exit does, so the caller never
    // exports with an empty column map.
    void escapeAndCloseCancel()
    {
        for (int way = 0; way < 2; ++way) {
            std::wstring folder = L"/tmp/export/";
            Columns columns{{"bvp", true}};
            Export dialog(folder, columns, false);
            dialog.show();
            // The key press and the close must reach a window that is really on screen.
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            if (way == 0)
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                dialog.close();
            QCoreApplication::processEvents();
            QVERIFY(!dialog.isVisible());
            QVERIFY2(folder.empty(), way ? "close" : "escape");
            QVERIFY(columns.empty());
        }
    }

    void folderIsTrimmedAndBlankMeansCancel()
    {
        std::wstring folder = L"/tmp/export/";
        Columns columns;
        {
            Export dialog(folder, columns, false);
            dialog.show();
            dialog.findChild<QLineEdit*>(QStringLiteral("lineEdit"))->setText(QStringLiteral("  /data/out  "));
            click(dialog, "exportButton");
        }
        QCOMPARE(folder, std::wstring(L"/data/out"));
        {
            // The folder still holds /data/out from the first dialog, so an empty result proves
            // that the blank text replaced it.
            Export dialog(folder, columns, false);
            dialog.show();
            dialog.findChild<QLineEdit*>(QStringLiteral("lineEdit"))->setText(QStringLiteral("   "));
            click(dialog, "exportButton");
        }
        QVERIFY(folder.empty());
        // Unlike Exit, this path still fills the map, so the caller can tell the cancel only by
        // the empty folder.
        QCOMPARE(columns.size(), size_t(96));
    }

    void markAndUnmarkGroups()
    {
        std::wstring folder = L"/tmp/";
        Columns columns;
        Export dialog(folder, columns, true);
        dialog.show();
        click(dialog, "markCameraBtn");
        click(dialog, "unmarkRawBtn");
        click(dialog, "unmarkEventsBtn");
        click(dialog, "exportButton");
        // yaw and puff_left start unchosen, so they prove that the mark button works.
        QVERIFY(columns["yaw"] && columns["puff_left"] && columns["face_arousal"]);
        QVERIFY(!columns["bvp"] && !columns["hr"] && !columns["respr_rate"] && !columns["res2"] && !columns["event"]);
        // No button for these two was clicked, so they keep their initial choice.
        QVERIFY(columns["t1"] && columns["mean_rr_epoch"]);

        // This dialog gets the map of the previous export, where bvp and event are false. Both are
        // expected true below, so a new dialog starts from its own defaults and not from the map.
        Export again(folder, columns, true);
        again.show();
        click(again, "unmarkameraBtn");
        click(again, "unmarkIbiBtn");
        click(again, "unmarkHrvBtn");
        click(again, "exportButton");
        QVERIFY(!columns["face_present"] && !columns["t1"] && !columns["spo2"] && !columns["hf_power_nu_total"]);
        QVERIFY(columns["bvp"] && columns["event"]);

        Export all(folder, columns, false);
        all.show();
        click(all, "unmarkAllBtn");
        click(all, "markHrvBtn");
        click(all, "exportButton");
        int chosen = 0;
        for (const auto& entry : columns)
            chosen += entry.second;
        // Everything was unmarked first, so the sum of the true values is the size of the HRV
        // group alone.
        QCOMPARE(chosen, 30);
        Export every(folder, columns, false);
        every.show();
        // The camera columns that start unchosen make this more than a check of the defaults.
        click(every, "markAllBtn");
        click(every, "exportButton");
        for (const auto& [key, value] : columns)
            QVERIFY2(value, key.c_str());
    }
};

QTEST_MAIN(ExportDialogTest)
#include "tst_exportdialog.moc"
