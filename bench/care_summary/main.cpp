// What the care summary report costs for a patient with a long record:
// 2,000 patient-reported observations over 10 goals of 3 revisions each, with
// history and 50 meeting summaries ticked. Each export reads the whole
// record again from the store, builds the HTML and writes the file; the PDF
// is printed through the text document first. Peak memory is the resident
// high-water mark of each step, reset before it.
// Prints one line per figure: name, value, unit.

#include "ClinicFixture.h"
#include "clinic/screens/ReviewPanel.h"
#include "clinic/store/Store.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// fill() spreads the observations over kGoals times kRevisions, 30 pairs, so each pair gets 66 or
// 67 of the 2,000.
constexpr int kGoals = 10;
constexpr int kRevisions = 3;
constexpr int kObservations = 2000;
constexpr int kNotes = 50;

void print(const char* name, double value, const char* unit)
{
    std::printf("%-32s %12.3f %s\n", name, value, unit);
}

// The kernel gives VmHWM in kB: substr(6) drops the label, stod skips the blanks and stops before
// the unit, and 1024 turns it into MiB. Without such a line the result is -1.
double peakMiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return -1;
}

// Writing 5 sets the high-water mark back to the current resident size, not to zero, so memory
// already held still counts in the next peak.
void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Times each run on its own and returns the middle one, so a slow first run does not shift the
// figure. The first failing run ends the measurement with -1, which is printed in place of a time.
// runs must be at least 1, as the middle element is read unconditionally.
double medianMs(int runs, const std::function<bool()>& work)
{
    std::vector<double> times;
    QElapsedTimer t;
    for (int i = 0; i < runs; ++i) {
        t.start();
        if (!work())
            return -1;
        times.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// A negative count gives a date in the future: day(-10) is ten days from now.
QString day(int daysAgo)
{
    return QDate::currentDate().addDays(-daysAgo).toString(QStringLiteral("yyyy-MM-dd"));
}

// The record goes in through the store's own writers, each change in its own
// transaction with its audit row, as staff enter it.
bool fill(Clinic::Store& store, int patient)
{
    // Without waiting for the disk at each commit, the thousands of small transactions here finish
    // quickly. main() switches back to FULL before anything is timed.
    store.exec(QStringLiteral("PRAGMA synchronous=OFF"));
    for (int g = 0; g < kGoals; ++g) {
        if (!store.saveCareGoal(0, patient, 0, QStringLiteral("Goal %1").arg(g), QStringLiteral("points"), 3 + g, 8, day(0),
                                QStringLiteral("active"), QStringLiteral("definition")))
            return false;
        // The save reports only success, so the new goal's id is read back as the highest one.
        // That holds because nothing else adds goals meanwhile.
        const int goal = store.rows(QStringLiteral("SELECT max(id) AS id FROM clinic_care_goals")).first().value(QStringLiteral("id")).toInt();
        // Two further saves, passing 1 and then 2, give each goal the three revisions that the
        // observations below refer to.
        for (int r = 1; r < kRevisions; ++r)
            if (!store.saveCareGoal(goal, patient, r, QStringLiteral("Goal %1").arg(g), QStringLiteral("points"), 3 + g + r, 8,
                                    day(0), QStringLiteral("active"), QStringLiteral("revised")))
                return false;
    }
    const Clinic::Rows goals = store.careGoals(patient);
    for (int i = 0; i < kObservations; ++i) {
        const Clinic::Row& goal = goals.at(i % kGoals);
        // The goal changes with every row and the revision after every ten: i = 25 falls on the
        // goal at index 5, revision 3, and i = 30 starts again at index 0, revision 1. Dates reach
        // back 699 days and values run from 0 to 9.75.
        const int revision = 1 + (i / kGoals) % kRevisions;
        if (!store.addCareObservation(patient, goal.value(QStringLiteral("id")).toInt(), revision, day(i % 700), 0.25 * (i % 40),
                                      QStringLiteral("reported by phone")))
            return false;
    }
    const QStringList purposes{QStringLiteral("treatment"), QStringLiteral("video"), QStringLiteral("audio"), QStringLiteral("data_sharing")};
    // Three rounds over the four purposes, with i / 4 as the round: i = 9 is the third entry for
    // video, passed with 2.
    for (int i = 0; i < 12; ++i)
        if (!store.appendCareConsent(patient, purposes.at(i % 4), i / 4, QStringLiteral("granted"), day(0), QStringLiteral("form")))
            return false;
    // Due dates run from ten days ahead (i = 0) to nine days ago (i = 19). Every third task is
    // done, which makes 7 done and 13 open.
    for (int i = 0; i < 20; ++i)
        if (!store.saveFollowupTask(0, patient, Clinic::identity.id, 0, QStringLiteral("Task %1").arg(i), day(i - 10),
                                    QStringLiteral("normal"), i % 3 ? QStringLiteral("open") : QStringLiteral("done"), QString()))
            return false;
    for (int i = 0; i < 5; ++i)
        if (!store.savePracticePlan(patient, i, QStringLiteral("Plan %1").arg(i), QStringLiteral("Breathe slowly"), 15, 5))
            return false;
    if (!store.saveBackground(patient, 0, QJsonObject{{QStringLiteral("0"), QStringLiteral("Referred for stress")}}))
        return false;
    // 46 characters repeated 20 times make 920 per note, so the 50 notes add about 46,000
    // characters to the report.
    const QString summary = QStringLiteral("Topics of the meeting and what was practised. ").repeated(20);
    for (int i = 0; i < kNotes; ++i) {
        const QString at = QDateTime(QDate(2025, 1, 1).addDays(i), QTime(9, 0), Qt::UTC).toString(Qt::ISODate);
        if (!store.saveNote(0, patient, Clinic::identity.id, 0, at, 0, QJsonObject{{QStringLiteral("summary"), summary}}, i % 2 == 0,
                            QString()))
            return false;
    }
    return true;
}

}

int main(int argc, char* argv[])
{
    // Qt picks its platform plugin when the application object is built, so this has to come
    // first. A platform already chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Orvane.db"));
    QString error;
    if (!ClinicFixture::makeWorkspaceDatabase(path, &error)) {
        std::fprintf(stderr, "workspace database: %s\n", qPrintable(error));
        return 1;
    }
    Clinic::Store store(path);
    const QString password = QStringLiteral("bench password");
    // The order matters: the account must exist before it can sign in, and fill() later uses the
    // id of the signed-in identity.
    if (!store.initialize() || !store.bootstrap(QStringLiteral("Admin"), QStringLiteral("admin"), password)
        || !store.login(QStringLiteral("admin"), password)) {
        std::fprintf(stderr, "clinic set-up: %s\n", qPrintable(store.error));
        return 1;
    }
    Clinic::database = path;
    Clinic::enabled = true;
    // assign() and fill() below take this patient to have id 1.
    store.exec(QStringLiteral("INSERT INTO patients(first_name,display_name) VALUES('P','Patient with a long record')"));
    if (!store.assign(1, Clinic::identity.id, true, true) || !fill(store, 1)) {
        std::fprintf(stderr, "fill: %s\n", qPrintable(store.error));
        return 1;
    }
    store.exec(QStringLiteral("PRAGMA synchronous=FULL"));

    Clinic::ReviewPanel panel(store, nullptr);
    // The boxes are found by object name. If the panel renames one, findChild returns null here,
    // so both places must change together.
    panel.findChild<QCheckBox*>(QStringLiteral("clinicSummaryHistory"))->setChecked(true);
    panel.findChild<QCheckBox*>(QStringLiteral("clinicSummaryNotes"))->setChecked(true);
    // This untimed build supplies the size figure and also warms up the caches before the timed
    // runs.
    const QString html = panel.reportHtml();
    print("observations", kObservations, "rows");
    print("report_html_size", html.toUtf8().size() / 1024.0, "KiB");

    // The reset comes right before the runs, so the peak printed after them covers all nine builds
    // and not the filling of the record.
    resetPeak();
    print("report_build_median", medianMs(9, [&] { return !panel.reportHtml().isEmpty(); }), "ms");
    print("report_build_peak_rss", peakMiB(), "MiB");

    const QString htmlFile = dir.filePath(QStringLiteral("summary.html"));
    resetPeak();
    print("export_html_median", medianMs(9, [&] { return panel.saveHtml(htmlFile); }), "ms");
    print("export_html_peak_rss", peakMiB(), "MiB");

    const QString pdfFile = dir.filePath(QStringLiteral("summary.pdf"));
    resetPeak();
    // Fewer runs than for HTML, but still an odd number, so the median is a true middle value.
    // Every run writes the same path, and the size below is that of the last file.
    print("export_pdf_median", medianMs(5, [&] { return panel.savePdf(pdfFile); }), "ms");
    print("export_pdf_peak_rss", peakMiB(), "MiB");
    print("export_pdf_size", QFileInfo(pdfFile).size() / 1024.0, "KiB");
    return 0;
}
