/*
 * Tests stored graph views at three levels: the JSON encoding, the switching of checkable actions
 * to a list of channels, and the panel that loads, edits and saves the views. The panel learns of
 * the graphs through its bindings callback and hands a selection to applyView, so the tests can
 * supply their own actions. Each settings file has its own path in a temporary directory, which
 * lets a test compare stored bytes before and after. An answer to a modal question has to be
 * queued before the click that opens it, since that click does not return until the box closes.
 */
#include "tests/support/WhenModal.h"
#include "training/studio/GraphViews.h"
#include "training/studio/GraphViewsPanel.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>

using GraphViews::Binding;
using GraphViews::Preset;

namespace {

// The version is a QJsonValue and not an int, so that a row can also pass a wrong type, such as
// the text "1".
QByteArray views(const QJsonArray& list, const QJsonValue& version = 1)
{
    QJsonObject root;
    root.insert("version", version);
    root.insert("views", list);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

QJsonObject view(const QString& name, const QStringList& channels)
{
    return {{"name", name}, {"channels", QJsonArray::fromStringList(channels)}};
}

// Counting starts at zero: a count of 40 gives View0 to View39, which leaves View40 as an unused
// name.
QStringList numbered(const QString& prefix, int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << prefix + QString::number(i);
    return names;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Four graph actions of the kind the main window offers.
struct Graphs
{
    // The actions have no parent, so these shared pointers own them. The bindings hold raw
    // pointers to the same actions and are valid only while an owner is alive.
    QList<std::shared_ptr<QAction>> actions;
    QList<Binding> bindings;

    Graphs()
    {
        const QStringList names{"actionBVP", "actionHR", "actionHRV", "actionTemperature"};
        for (const QString& name : names) {
            // Dropping the first six letters, "action", turns actionBVP into the label "&BVP". The
            // ampersand is the mnemonic mark, which the panel is expected to leave out of its
            // list.
            auto action = std::make_shared<QAction>("&" + name.mid(6), nullptr);
            action->setObjectName(name);
            action->setCheckable(true);
            actions << action;
            bindings << Binding{name, action.get()};
        }
        // One graph starts checked, so a test that expects the graphs to be preserved has a
        // selection that could be lost.
        actions[0]->setChecked(true);
    }
    QStringList checked() const
    {
        QStringList names;
        for (const Binding& binding : bindings) {
            if (binding.action->isChecked())
                names << binding.name;
        }
        return names;
    }
};

// Sets each row either way, so ticks from an earlier call do not remain, and an empty list unticks
// everything. Rows are matched by the channel name in Qt::UserRole, because the visible text is
// only a label.
void check(QListWidget* list, const QStringList& channels)
{
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* item = list->item(i);
        item->setCheckState(channels.contains(item->data(Qt::UserRole).toString()) ? Qt::Checked : Qt::Unchecked);
    }
}

}

class TestGraphViews : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_file = 0;

    // A null array, the default, means that no file is written and the panel meets an absent
    // setting. An empty but non-null array would still be stored. The inner QSettings goes out of
    // scope before the path is returned, which writes the value to disk for fileBytes and the
    // panel.
    QString freshSettings(const QByteArray& stored = {})
    {
        const QString path = m_dir.filePath(QString("settings_%1.ini").arg(++m_file));
        if (!stored.isNull()) {
            QSettings settings(path, QSettings::IniFormat);
            settings.setValue("GraphViews/presetsV1", stored);
        }
        return path;
    }

private slots:
    // QtTest runs this after every test function and data row, so an answer left waiting by a
    // failed test cannot close a box in the next one.
    void cleanup() { TestSupport::cancelPendingModals(); }

    void decodeTable_data()
    {
        // The count is compared only in accepted rows; the 0 in refused rows is a filler.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("count");
        const QJsonObject rest = view("Rest", {"actionHR"});
        // No bytes at all is a valid empty list, unlike broken JSON, which is refused below.
        QTest::newRow("empty") << QByteArray() << true << 0;
        QTest::newRow("no views") << views({}) << true << 0;
        QTest::newRow("one view") << views({rest}) << true << 1;
        // JSON has one number type, so 1.0 equals 1 and passes, while the text "1" does not.
        QTest::newRow("version 1.0") << QByteArray(R"({"version":1.0,"views":[]})") << true << 0;
        QTest::newRow("other members ignored")
            << QByteArray(R"({"version":1,"x":2,"views":[{"name":"A","channels":["a"],"y":[]}]})") << true << 1;
        QTest::newRow("40 views") << views([] {
            QJsonArray list;
            for (const QString& name : numbered("View", 40))
                list << view(name, {"actionHR"});
            return list;
        }()) << true << 40;
        QTest::newRow("80 channels") << views({view("Many", numbered("c", 80))}) << true << 1;
        QTest::newRow("80-character name") << views({view(QString(80, 'n'), {"a"})}) << true << 1;
        QTest::newRow("not JSON") << QByteArray("{version") << false << 0;
        QTest::newRow("array root") << QByteArray("[1]") << false << 0;
        QTest::newRow("version 2") << views({rest}, 2) << false << 0;
        QTest::newRow("version text") << views({rest}, "1") << false << 0;
        QTest::newRow("no version") << QByteArray(R"({"views":[]})") << false << 0;
        QTest::newRow("views not array") << QByteArray(R"({"version":1,"views":{}})") << false << 0;
        // View0 to View40 are 41 names, one more than the accepted 40. The whole list is refused,
        // not cut down to the limit.
        QTest::newRow("41 views") << views([] {
            QJsonArray list;
            for (const QString& name : numbered("View", 41))
                list << view(name, {"actionHR"});
            return list;
        }()) << false << 0;
        QTest::newRow("view not object") << views({QJsonValue(3)}) << false << 0;
        QTest::newRow("no channels") << views({QJsonObject{{"name", "Rest"}}}) << false << 0;
        QTest::newRow("name not string") << views({QJsonObject{{"name", 5}, {"channels", QJsonArray{"a"}}}}) << false << 0;
        QTest::newRow("channel not string") << views({QJsonObject{{"name", "A"}, {"channels", QJsonArray{1}}}}) << false << 0;
        // Names that differ only in letter case count as duplicates, in line with the panel, which
        // finds views without regard to case.
        QTest::newRow("Rest and rest") << views({rest, view("rest", {"actionHR"})}) << false << 0;
        QTest::newRow("leading blank") << views({view(" Rest", {"actionHR"})}) << false << 0;
        QTest::newRow("trailing blank") << views({view("Rest ", {"actionHR"})}) << false << 0;
        QTest::newRow("empty name") << views({view("", {"actionHR"})}) << false << 0;
        QTest::newRow("81-character name") << views({view(QString(81, 'n'), {"a"})}) << false << 0;
        QTest::newRow("control character") << views({view("A\tB", {"a"})}) << false << 0;
        QTest::newRow("empty channel list") << views({view("A", {})}) << false << 0;
        QTest::newRow("81 channels") << views({view("A", numbered("c", 81))}) << false << 0;
        QTest::newRow("repeated channel") << views({view("A", {"a", "a"})}) << false << 0;
        QTest::newRow("channel starts with digit") << views({view("A", {"1a"})}) << false << 0;
        QTest::newRow("channel with hyphen") << views({view("A", {"a-b"})}) << false << 0;
        // One "a" and 80 "b" make 81 characters. The name starts with a letter and uses only
        // letters, so length is the one rule it breaks.
        QTest::newRow("81-character channel") << views({view("A", {"a" + QString(80, 'b')})}) << false << 0;
    }
    void decodeTable()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, accepted);
        QFETCH(int, count);
        // The output starts with a view in it, so a decoder that cleared or partly filled the list
        // before failing would be noticed.
        const QList<Preset> before{{"Old", {"actionHR"}}};
        QList<Preset> out = before;
        QCOMPARE(GraphViews::decode(bytes, out), accepted);
        if (accepted)
            QCOMPARE(out.size(), count);
        else
            QCOMPARE(out, before);
    }

    void sizeBoundary()
    {
        const QByteArray head = "{\"version\":1,\"views\":[{\"name\":\"A\",\"channels\":[\"a\"]}],\"pad\":\"";
        // The 2 stands for the closing quote and brace, which brings the total to exactly
        // maxStoredBytes. The padding sits in a member the decoder ignores, so size is all that
        // differs between the two inputs. Subtracting 1 further down gives one byte too many.
        QByteArray exact = head + QByteArray(GraphViews::maxStoredBytes - head.size() - 2, 'x') + "\"}";
        QCOMPARE(exact.size(), GraphViews::maxStoredBytes);
        QList<Preset> out;
        QVERIFY(GraphViews::decode(exact, out));
        QCOMPARE(out.size(), 1);
        QByteArray over = head + QByteArray(GraphViews::maxStoredBytes - head.size() - 1, 'x') + "\"}";
        out.clear();
        QVERIFY(!GraphViews::decode(over, out));
        QVERIFY(out.isEmpty());
    }

    void encodeIsSortedCompact()
    {
        const QList<Preset> list{{"Rest", {"actionHR", "actionBVP"}}, {"Zeta", {"a"}}};
        const QByteArray bytes = GraphViews::encode(list);
        // QJsonObject keeps its keys sorted, which puts "channels" before "name". Arrays keep
        // their order, so actionHR stays ahead of actionBVP as it was given.
        QCOMPARE(bytes, QByteArray(R"({"version":1,"views":[{"channels":["actionHR","actionBVP"],"name":"Rest"},{"channels":["a"],"name":"Zeta"}]})"));
        QList<Preset> back;
        QVERIFY(GraphViews::decode(bytes, back));
        QCOMPARE(back, list);
        QCOMPARE(GraphViews::encode({}), QByteArray(R"({"version":1,"views":[]})"));
    }

    // A refused view changes no graph: everything is checked first.
    void applyChecksBeforeChanging()
    {
        Graphs graphs;
        QVERIFY(GraphViews::apply(graphs.bindings, {"actionHR", "actionHRV"}));
        QCOMPARE(graphs.checked(), QStringList({"actionHR", "actionHRV"}));

        // BVP was switched off by the first call, so the next one really turns it on. The count of
        // 0 shows that apply changes the check without emitting toggled, and slots connected to
        // that signal do not run.
        QSignalSpy toggled(graphs.actions[0].get(), &QAction::toggled);
        QVERIFY(GraphViews::apply(graphs.bindings, {"actionBVP"}));
        QCOMPARE(toggled.count(), 0);
        QCOMPARE(graphs.checked(), QStringList({"actionBVP"}));

        const QStringList before = graphs.checked();
        // HR exists and is off at this point. Applying channels one by one would switch it on
        // before reaching the missing name, and the comparison with the earlier state at the end
        // would fail.
        QVERIFY(!GraphViews::apply(graphs.bindings, {"actionHR", "actionMissing"}));
        QVERIFY(!GraphViews::apply(graphs.bindings, {}));
        QVERIFY(!GraphViews::apply({}, {"actionHR"}));
        QList<Binding> twice = graphs.bindings;
        twice << Binding{"actionHR", graphs.actions[1].get()};
        QVERIFY(!GraphViews::apply(twice, {"actionHR"}));
        // Names must be unique and so must actions: here HR's action is bound a second time under
        // another name, which would make its wanted state ambiguous.
        QList<Binding> sameAction = graphs.bindings;
        sameAction << Binding{"actionOther", graphs.actions[1].get()};
        QVERIFY(!GraphViews::apply(sameAction, {"actionHR"}));
        QList<Binding> nullAction = graphs.bindings;
        nullAction << Binding{"actionNull", nullptr};
        QVERIFY(!GraphViews::apply(nullAction, {"actionHR"}));
        // Temperature is not asked for, yet it makes the call fail, because all bindings are
        // checked and not just the requested ones. This case comes last since it spoils the shared
        // actions for any later call.
        graphs.actions[3]->setCheckable(false);
        QVERIFY(!GraphViews::apply(graphs.bindings, {"actionHR"}));
        QCOMPARE(graphs.checked(), before);
    }

    void panelAbsentSetting()
    {
        Graphs graphs;
        GraphViewsPanel panel(freshSettings());
        QVERIFY(panel.viewsReadable());
        QVERIFY(panel.views().isEmpty());
        QCOMPARE(panel.status(), QStringLiteral("Graph selection becomes available when session graphs are loaded."));
        // The callback is set after construction, so the first status reports that no graphs are
        // available yet. Showing the panel makes it read the bindings and fill the list, with
        // ticks that mirror the actions.
        panel.bindings = [&] { return graphs.bindings; };
        panel.show();
        QCOMPARE(panel.status(), QStringLiteral("Choose graphs, then save or apply the view."));
        auto* list = panel.findChild<QListWidget*>("graphViewChannels");
        QCOMPARE(list->count(), 4);
        QCOMPARE(list->item(0)->text(), QStringLiteral("BVP"));
        QCOMPARE(list->item(0)->checkState(), Qt::Checked);
        QCOMPARE(list->item(1)->checkState(), Qt::Unchecked);
        QVERIFY(panel.findChild<QPushButton*>("graphViewSave")->isEnabled());
        QVERIFY(panel.findChild<QPushButton*>("graphViewApply")->isEnabled());
        QVERIFY(panel.findChild<QPushButton*>("graphViewDelete")->isEnabled());
    }

    // Each value is well-formed JSON that breaks one decoding rule. The panel must treat it as
    // unreadable as a whole and must not keep the views that would pass.
    void panelUnreadableValueIsKept_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("version 2") << views({view("Rest", {"actionHR"})}, 2);
        QTest::newRow("41 views") << views([] {
            QJsonArray list;
            for (const QString& name : numbered("View", 41))
                list << view(name, {"actionHR"});
            return list;
        }());
        QTest::newRow("Rest and rest") << views({view("Rest", {"actionHR"}), view("rest", {"actionHR"})});
        QTest::newRow("channel begins with digit") << views({view("Rest", {"1HR"})});
        QTest::newRow("name begins with space") << views({view(" Rest", {"actionHR"})});
    }
    void panelUnreadableValueIsKept()
    {
        QFETCH(QByteArray, stored);
        Graphs graphs;
        const QString path = freshSettings(stored);
        // Taken before the panel exists, so that a rewrite during loading would show up as well as
        // one caused by saving or deleting.
        const QByteArray before = fileBytes(path);
        GraphViewsPanel panel(path);
        panel.bindings = [&] { return graphs.bindings; };
        panel.show();
        QVERIFY(!panel.viewsReadable());
        QVERIFY(panel.views().isEmpty());
        QCOMPARE(panel.findChild<QComboBox*>("graphViewNames")->count(), 0);
        QCOMPARE(panel.status(), QStringLiteral("Saved graph views cannot be read. Existing settings were preserved."));
        QVERIFY(!panel.findChild<QPushButton*>("graphViewSave")->isEnabled());
        QVERIFY(!panel.findChild<QPushButton*>("graphViewDelete")->isEnabled());
        // Called directly because a disabled button cannot reach them: the methods have to refuse
        // by themselves, or the stored value would be overwritten.
        QVERIFY(!panel.saveView("New", false));
        QVERIFY(!panel.deleteView("Rest"));
        QCOMPARE(fileBytes(path), before);
    }

    // The user's path: tick graphs, type a name, Save; Save again under another
    // letter case asks and replaces, keeping the new letter case.
    void saveReplaceAndDeleteThroughButtons()
    {
        Graphs graphs;
        const QString path = freshSettings();
        GraphViewsPanel panel(path);
        panel.bindings = [&] { return graphs.bindings; };
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        auto* names = panel.findChild<QComboBox*>("graphViewNames");
        auto* list = panel.findChild<QListWidget*>("graphViewChannels");
        check(list, {"actionHR", "actionHRV"});
        names->lineEdit()->clear();
        // The blanks are trimmed on the way from the button, giving "Rest". A direct saveView call
        // with a leading blank is refused, as limitsOfSaving checks.
        QTest::keyClicks(names->lineEdit(), "  Rest ");
        QTest::mouseClick(panel.findChild<QPushButton*>("graphViewSave"), Qt::LeftButton);
        QCOMPARE(panel.status(), QStringLiteral("Graph view saved."));
        QCOMPARE(panel.views(), QList<Preset>({{"Rest", {"actionHR", "actionHRV"}}}));
        QCOMPARE(names->currentText(), QStringLiteral("Rest"));

        check(list, {"actionBVP"});
        names->lineEdit()->clear();
        QTest::keyClicks(names->lineEdit(), "REST");
        QString asked;
        // Queued before the click, which blocks inside the question until this handler presses a
        // button.
        TestSupport::whenModal<QMessageBox>([&](QMessageBox* box) {
            asked = box->text();
            QCOMPARE(box->textFormat(), Qt::PlainText);
            box->button(QMessageBox::Yes)->click();
        });
        QTest::mouseClick(panel.findChild<QPushButton*>("graphViewSave"), Qt::LeftButton);
        QCOMPARE(asked, QStringLiteral("Replace the saved view \"REST\"?"));
        QCOMPARE(panel.views(), QList<Preset>({{"REST", {"actionBVP"}}}));
        QSettings settings(path, QSettings::IniFormat);
        QList<Preset> stored;
        // Reads the setting back and decodes it, so what was stored is compared with what the
        // panel holds in memory.
        QVERIFY(GraphViews::decode(QSettings(path, QSettings::IniFormat).value("GraphViews/presetsV1").toByteArray(), stored));
        QCOMPARE(stored, panel.views());

        // Delete looks the untrimmed text up: "REST " finds nothing and asks nothing.
        names->lineEdit()->clear();
        QTest::keyClicks(names->lineEdit(), "REST ");
        QTest::mouseClick(panel.findChild<QPushButton*>("graphViewDelete"), Qt::LeftButton);
        QCOMPARE(panel.views().size(), 1);
        names->lineEdit()->clear();
        // The lookup ignores case and finds REST, while the question quotes the name as typed.
        // After the deletion the name field is emptied too.
        QTest::keyClicks(names->lineEdit(), "rest");
        TestSupport::whenModal<QMessageBox>([&](QMessageBox* box) {
            asked = box->text();
            box->button(QMessageBox::Yes)->click();
        });
        QTest::mouseClick(panel.findChild<QPushButton*>("graphViewDelete"), Qt::LeftButton);
        QCOMPARE(asked, QStringLiteral("Delete the saved view \"rest\"?"));
        QVERIFY(panel.views().isEmpty());
        QCOMPARE(panel.status(), QStringLiteral("Graph view deleted."));
        QCOMPARE(names->currentText(), QString());
    }

    // A stored name is shown as plain text in the questions.
    void namesAreNeverMarkup()
    {
        Graphs graphs;
        GraphViewsPanel panel(freshSettings(views({view("<b>Bold</b>", {"actionHR"})})));
        panel.bindings = [&] { return graphs.bindings; };
        panel.show();
        QVERIFY(panel.viewsReadable());
        panel.findChild<QComboBox*>("graphViewNames")->setEditText("<b>Bold</b>");
        QString asked;
        // Starts with the opposite of the expected format, so the comparison fails if the question
        // never appears.
        Qt::TextFormat format = Qt::RichText;
        TestSupport::whenModal<QMessageBox>([&](QMessageBox* box) {
            asked = box->text();
            format = box->textFormat();
            // Answering No has to leave the view in place, which the final count confirms.
            box->button(QMessageBox::No)->click();
        });
        QTest::mouseClick(panel.findChild<QPushButton*>("graphViewDelete"), Qt::LeftButton);
        QCOMPARE(asked, QStringLiteral("Delete the saved view \"<b>Bold</b>\"?"));
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(panel.views().size(), 1);
    }

    void limitsOfSaving()
    {
        Graphs graphs;
        QJsonArray forty;
        for (const QString& name : numbered("View", 40))
            forty << view(name, {"actionHR"});
        GraphViewsPanel panel(freshSettings(views(forty)));
        panel.bindings = [&] { return graphs.bindings; };
        panel.show();
        QCOMPARE(panel.views().size(), 40);
        auto* list = panel.findChild<QListWidget*>("graphViewChannels");
        // A tick is needed from here on; without one each save would be refused for its empty
        // selection and the other limits would go untested.
        check(list, {"actionHR"});
        const QString refused = "Enter a name of up to 80 characters and select at least one available graph. Up to 40 views can be saved.";
        // The stored names end at View39, so this would be the 41st view.
        QVERIFY(!panel.saveView("View40", false));
        QCOMPARE(panel.status(), refused);
        // This matches View7 without regard to case, and true permits replacing it. The number of
        // views stays at 40, so the limit does not stand in the way; the entry keeps index 7 and
        // takes the new spelling.
        QVERIFY(panel.saveView("view7", true));
        QCOMPARE(panel.views().at(7).name, QStringLiteral("view7"));
        // View8 exists, and false means that replacing it was not agreed to.
        QVERIFY(!panel.saveView("View8", false));
        QVERIFY(!panel.saveView(QString(81, 'n'), true));
        QVERIFY(!panel.saveView(" View8", true));
        // With nothing ticked, even replacing an existing view is refused, and so is applying the
        // selection.
        check(list, {});
        QVERIFY(!panel.saveView("View8", true));
        QVERIFY(!panel.applySelection());
    }

    void unavailableGraphs()
    {
        Graphs graphs;
        GraphViewsPanel panel(freshSettings(views({view("Review", {"actionHR", "actionEDA"})})));
        panel.bindings = [&] { return graphs.bindings; };
        bool applied = false;
        // The flag shows whether the panel called out at all. It must stay false below, because
        // the panel has to reject the selection before handing it on, not rely on
        // GraphViews::apply to refuse it.
        panel.applyView = [&](const QList<QString>& channels) {
            applied = true;
            return GraphViews::apply(graphs.bindings, channels);
        };
        panel.show();
        const QStringList before = graphs.checked();
        QVERIFY(panel.selectView("review"));
        auto* list = panel.findChild<QListWidget*>("graphViewChannels");
        // Four bound graphs and one extra row for actionEDA, which has no binding. That row is
        // ticked to show what the view contains, but disabled so that the user cannot change it.
        QCOMPARE(list->count(), 5);
        QCOMPARE(list->item(4)->text(), QStringLiteral("Unavailable graph: actionEDA"));
        QVERIFY(!(list->item(4)->flags() & Qt::ItemIsEnabled));
        QCOMPARE(list->item(4)->checkState(), Qt::Checked);
        QCOMPARE(panel.status(), QStringLiteral("This view includes graphs unavailable in the current session. Use current graphs to create a compatible view."));
        QTest::mouseClick(panel.findChild<QPushButton*>("graphViewApply"), Qt::LeftButton);
        QVERIFY(!applied);
        QCOMPARE(panel.status(), QStringLiteral("The view could not be applied. Select graphs available in the current session. The displayed graphs were preserved."));
        QCOMPARE(graphs.checked(), before);
        // Permission to replace does not help, as the selection still includes the unavailable
        // graph.
        QVERIFY(!panel.saveView("Review", true));

        // Use current graphs makes a compatible selection again.
        QTest::mouseClick(panel.findChild<QPushButton*>("graphViewCapture"), Qt::LeftButton);
        // Capturing rebuilds the list from the current bindings, which removes the fifth row and
        // with it the reason for the refusal.
        QCOMPARE(list->count(), 4);
        check(list, {"actionHR", "actionTemperature"});
        QTest::mouseClick(panel.findChild<QPushButton*>("graphViewApply"), Qt::LeftButton);
        QCOMPARE(panel.status(), QStringLiteral("Graph view applied."));
        QCOMPARE(graphs.checked(), QStringList({"actionHR", "actionTemperature"}));
    }

    void rebuildNamesKeepsTypedCase()
    {
        GraphViewsPanel panel(freshSettings(views({view("Rest", {"a"}), view("Work", {"a"})})));
        auto* names = panel.findChild<QComboBox*>("graphViewNames");
        // Selecting an entry of an editable combo box puts its stored spelling, "Work", into the
        // field, so the typed "WORK" has to survive that. A name without a match clears the index
        // to -1 but is kept as text.
        panel.rebuildNames("WORK");
        QCOMPARE(names->currentIndex(), 1);
        QCOMPARE(names->currentText(), QStringLiteral("WORK"));
        panel.rebuildNames("none");
        QCOMPARE(names->currentIndex(), -1);
        QCOMPARE(names->currentText(), QStringLiteral("none"));
    }

    // A settings file that cannot take the new list: the status says so, the
    // views in memory and on disk stay as they were.
    void unwritableSettings()
    {
        Graphs graphs;
        const QString path = freshSettings(views({view("Rest", {"actionHR"})}));
        const QByteArray before = fileBytes(path);
        GraphViewsPanel panel(path);
        panel.bindings = [&] { return graphs.bindings; };
        panel.show();
        // A valid selection, so that the save can fail only at the write.
        check(panel.findChild<QListWidget*>("graphViewChannels"), {"actionBVP"});
        struct rlimit old {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        // Writing past the size limit raises SIGXFSZ, which ends the process by default. When it
        // is ignored, the write fails with an error that can be reported.
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit tight = old;
        // Files may now grow to 10 bytes at most, too few for the list. Only the soft limit is
        // lowered, because an unprivileged process could not raise the hard limit again.
        tight.rlim_cur = 10;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &tight), 0);
        // Results are kept in variables and checked once the old limit is back. A failing QCOMPARE
        // returns from the function at once and would leave the limit in force for the rest of the
        // run.
        const bool saved = panel.saveView("Second", false);
        const bool deleted = panel.deleteView("Rest");
        const QString status = panel.status();
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &old), 0);
        QVERIFY(!saved);
        QVERIFY(!deleted);
        QCOMPARE(status, QStringLiteral("Graph views could not be saved. Check that the settings folder is writable."));
        QCOMPARE(panel.views(), QList<Preset>({{"Rest", {"actionHR"}}}));
        QCOMPARE(fileBytes(path), before);
        // A later write of this process does not carry the refused list along.
        {
            // QSettings objects for the same file share their pending changes within a process, so
            // a refused list left behind could be written by this one. The block ends its life,
            // and so flushes it, before the file is read.
            QSettings other(path, QSettings::IniFormat);
            other.setValue("Setting/lang", "en");
        }
        const QByteArray after = fileBytes(path);
        // Shows that the later write reached the disk; otherwise the absence of "Second" would
        // prove nothing.
        QVERIFY(after.contains("Setting"));
        QVERIFY(after.contains("Rest"));
        QVERIFY(!after.contains("Second"));
    }
};

QTEST_MAIN(TestGraphViews)
#include "tst_graphviews.moc"
