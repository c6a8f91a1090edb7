/*
 * Checks which columns a selection puts into the CSV headers and in what order the export dialog
 * offers them. form() runs a column map through FormHeader and returns the four lists it fills;
 * the tests compare their contents, lengths and positions. The map is an in-out argument: a key
 * that is looked up and missing stays behind as not chosen. The expected numbers depend on one
 * another, so a new column shifts several of them.
 */
#include "export/CsvColumns.h"

#include <QTest>

#include <set>

using namespace CsvColumns;
using Strings = std::vector<std::string>;

class CsvColumnsTest : public QObject
{
    Q_OBJECT

    struct Headers
    {
        // signals is a macro of Qt, hence the underscore. In the cases below filler has two
        // entries fewer than hrv, for example 46 against 48.
        Strings hrv, signals_, all, filler;
    };

    static Headers form(ColumnMap& columns, bool newer)
    {
        Headers h;
        FormHeader(columns, newer, h.hrv, h.signals_, h.all, h.filler);
        return h;
    }

private slots:
    void nothingChosenLeavesTheFixedColumns()
    {
        ColumnMap columns;
        const Headers h = form(columns, true);
        QCOMPARE(h.signals_, (Strings{"timestamp", "session_time"}));
        QCOMPARE(h.hrv, (Strings{"timestamp", "session_time", "fake"}));
        QCOMPARE(h.all, (Strings{"timestamp", "session_time", "fake"}));
        QCOMPARE(h.filler, (Strings{"0"}));
        // Every key looked up is now in the map, as not chosen.
        QCOMPARE(columns.size(), size_t(1 + 12 + 20 + 23 + 14 + 30));
        // The sum above is 100, the same number of keys that dialogColumns(true) offers.
        for (const auto& [key, chosen] : columns)
            QVERIFY2(!chosen, key.c_str());
    }

    void onlyEvent()
    {
        // A key that FormHeader does not know has no effect on any list and raises no error.
        ColumnMap columns{{"event", true}, {"no_such_key", true}};
        const Headers h = form(columns, false);
        QCOMPARE(h.signals_, (Strings{"timestamp", "session_time", "event"}));
        QCOMPARE(h.hrv, (Strings{"timestamp", "session_time", "event", "fake"}));
        QCOMPARE(h.all, (Strings{"timestamp", "session_time", "event", "fake"}));
        QCOMPARE(h.filler, (Strings{"0", "0"}));
    }

    void newerDeviceKeysOnlyWithTheNewerDevice()
    {
        // One map serves both calls, so the first must leave the four newer keys chosen although
        // it ignores them. The order of the result is FormHeader's own: co2 comes first though it
        // is named last here.
        ColumnMap columns{{"pres2", true}, {"pres3", true}, {"res", true}, {"res2", true}, {"co2", true}};
        QCOMPARE(form(columns, false).signals_, (Strings{"timestamp", "session_time", "co2"}));
        QCOMPARE(form(columns, true).signals_, (Strings{"timestamp", "session_time", "co2", "pres2", "pres3", "res", "res2"}));
    }

    void defaultMapWithTheOlderDevice()
    {
        ColumnMap columns = defaultColumnMap(false);
        QVERIFY(!columns.count("pres2"));
        const Headers h = form(columns, false);
        // 2 fixed columns, 8 from bvp to co2, 23 face columns and event make 34. all.csv shares
        // the fixed columns and event with the HRV list, so it has 34 + 48 - 3 = 79.
        QCOMPARE(h.signals_.size(), size_t(34));
        QCOMPARE(h.hrv.size(), size_t(48));
        QCOMPARE(h.all.size(), size_t(79));
        QCOMPARE(h.filler.size(), size_t(46));
        QCOMPARE(h.signals_[2], std::string("bvp"));
        QCOMPARE(h.signals_[9], std::string("co2"));
        QCOMPARE(h.signals_[10], std::string("face_present"));
        QCOMPARE(h.signals_.back(), std::string("event"));
        QCOMPARE(h.hrv[2], std::string("hr"));
        QCOMPARE(h.hrv[15], std::string("spo2"));
        QCOMPARE(h.hrv[16], std::string("mean_rr_epoch"));
        QCOMPARE(h.hrv[45], std::string("hf_power_nu_total"));
        QCOMPARE(h.hrv[46], std::string("event"));
        QCOMPARE(h.hrv[47], std::string("fake"));
        // event stands once in all.csv, after the HRV columns.
        QCOMPARE(std::count(h.all.begin(), h.all.end(), std::string("event")), 1L);
        QCOMPARE(h.all[h.all.size() - 2], std::string("event"));
        QCOMPARE(h.all[32], std::string("face_arousal"));
        QCOMPARE(h.all[33], std::string("hr"));
    }

    void everythingChosenGivesTheLargestFiles()
    {
        ColumnMap columns;
        for (const Column& column : dialogColumns(true))
            columns[column.key] = true;
        const Headers h = form(columns, true);
        // The 34 of the default map grow by 4 newer-device and 20 further camera columns. yaw
        // follows the newer four, at 2 + 8 + 4 = 14.
        QCOMPARE(h.signals_.size(), size_t(58));
        QCOMPARE(h.hrv.size(), size_t(48));
        QCOMPARE(h.all.size(), size_t(103));
        QCOMPARE(h.filler.size(), size_t(46));
        QCOMPARE(h.signals_[14], std::string("yaw"));
    }

    void dialogOrderAndDefaults()
    {
        const std::vector<Column> older = dialogColumns(false);
        const std::vector<Column> newer = dialogColumns(true);
        QCOMPARE(older.size(), size_t(96));
        QCOMPARE(newer.size(), size_t(100));
        QCOMPARE(std::string(newer[0].key), std::string("event"));
        QCOMPARE(std::string(newer[8].key), std::string("hr"));
        QCOMPARE(std::string(newer[11].key), std::string("co2"));
        QCOMPARE(std::string(newer[12].key), std::string("pres2"));
        QCOMPARE(std::string(newer[16].key), std::string("t1"));
        QCOMPARE(std::string(newer[57].key), std::string("yaw"));
        QCOMPARE(std::string(newer[77].key), std::string("face_present"));
        std::set<std::string> keys;
        for (const Column& column : newer) {
            keys.insert(column.key);
            // rfind with position 0 is a prefix test: within the Camera group only the face_ keys
            // start out chosen.
            QCOMPARE(column.chosenByDefault, column.group != Group::Camera || std::string(column.key).rfind("face_", 0) == 0);
        }
        // The set drops duplicates, so equal sizes mean that no key is offered twice.
        QCOMPARE(keys.size(), newer.size());
        QCOMPARE(std::string(newer[55].label), std::string("Power of High-Frequency range in normal units, epoch (hf_power_nu_epoch)"));
    }
};

QTEST_GUILESS_MAIN(CsvColumnsTest)
#include "tst_csvcolumns.moc"
