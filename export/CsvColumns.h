#pragma once

#include <map>
#include <string>
#include <vector>

// The vocabulary of the session CSV export: every column key, the label the
// export dialog shows for it, its dialog group and its default choice. The
// labels are source texts of the translation context "Export".
namespace CsvColumns {

// Key -> chosen. Read with insertion: a key looked up and absent becomes false.
using ColumnMap = std::map<std::string, bool>;

enum class Group { Events, Raw, Ibi, Hrv, Camera };

struct Column
{
    const char* key;
    const char* label;
    Group group;
    bool newerDeviceOnly;
    bool chosenByDefault;
};

// Header order of the columns that come from a series. The display series
// index is the order BVP, GSR, TEMP, RESP, RESP2, BPHEG, PRES, PRES2, PRES3,
// RES1, RES2, CO2 of SessionSnapshot::display.
struct SignalColumn
{
    const char* key;
    int displaySeries;
    bool newerDeviceOnly;
};
const std::vector<SignalColumn>& signalColumns();
const std::vector<const char*>& cameraKeys(); // one per CameraInfo field
const std::vector<const char*>& faceKeys();
const std::vector<const char*>& beatKeys();
const std::vector<const char*>& hrvKeys();

// Every column in the dialog's order, the newer-device ones only when asked.
std::vector<Column> dialogColumns(bool newerDevice);

// What the automatic export writes: everything but the twenty camera keys.
ColumnMap defaultColumnMap(bool newerDevice);

// Appends the header of hrv.csv, signals.csv and all.csv to the three lists,
// and one "0" to filler for every all.csv column after the signal columns.
void FormHeader(ColumnMap& columns, bool newerDevice, std::vector<std::string>& hrvHeader,
                std::vector<std::string>& signalsHeader, std::vector<std::string>& allHeader,
                std::vector<std::string>& filler);

}
