/*
 * Runs setupUi on fresh main windows and compares what it builds, from actions and toolbars to the
 * combo box and zoom controls, with fixed values. Each test makes its own window and form object,
 * so no state passes between tests and they can run singly or in any order. The action table feeds
 * one run per action, while a separate test checks the number and order of the actions, so adding
 * an action to the form means changing both. The windows are never shown: the checks read
 * properties, not laid-out geometry.
 */
#include "ui_MainWindow.h"

#include <QMainWindow>
#include <QtTest>

// The designer form on a bare window, before the main window adjusts it.
class TstMainForm : public QObject
{
    Q_OBJECT
private slots:
    // QtTest pairs this slot with actionTable through the _data suffix and calls that test once
    // for every row added here. The column names and types must match its QFETCH lines exactly, or
    // the run aborts.
    void actionTable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<int>("check"); // 0 plain, 1 checkable, 2 checked
        QTest::addColumn<bool>("icon");
        QTest::addColumn<bool>("visible");
        // One row per action. An empty tip means the tool tip goes unchecked, not that it must be
        // empty.
        const struct
        {
            const char* name;
            const char* text;
            const char* tip;
            int check;
            bool icon;
        } table[] = {
            {"actionStart_New_Session", "Start Session", "", 0, true},
            {"actionReview_Session", "Review Session", "", 0, true},
            {"actionUpdate_Questions_List", "Questions Sets", "", 0, true},
            {"actionUpdate_Customers", "Customers", "", 0, true},
            {"actionFull_Screen", "Full Screen", "", 0, true},
            {"actionExit", "Exit", "", 0, true},
            {"actionPause", "Pause", "", 0, true},
            {"actionStop", "Stop", "", 0, true},
            {"actionDraw_IBI", "Draw IBI", "", 1, true},
            {"actionMixMode", "Mix mode", "", 2, true},
            {"actionExport", "Export to CSV", "", 0, true},
            {"actionCamera", "Camera", "", 1, true},
            {"actionBVP", "BVP", "on/off BVP graph", 2, false},
            {"actionGSR", "GSR", "on/off GSR graph", 2, false},
            {"actionTEMP", "TEMP", "on/off TEMP graph", 1, false},
            {"actionPRESURE", "PRESURE", "on/off PRESURE graph", 1, false},
            {"actionRESP", "RESP", "on/off RESP graph", 1, false},
            {"actionRESP_2", "RESP 2", "on/off RESP 2 graph", 1, false},
            {"actionBPHEG", "BPHEG", "on/off BPHEG graph", 2, false},
            {"actionHRV", "HRV", "on/off HRV graph", 1, false},
            {"actionYaw", "Yaw", "on/off yaw graph", 1, false},
            {"actionPitch", "Pitch", "on/off pitch graph", 1, false},
            {"actionRoll", "Roll", "on/off roll graph", 1, false},
            {"actionHr", "HR", "on/off hr graph", 1, false},
            {"actionSmile", "Smile", "on/off smile gpaph", 1, false},
            {"actionKiss", "Kiss", "on/off kiss graph", 1, false},
            {"actionMouth_open", "Mouth open", "on/off mouth open signal graph", 1, false},
            {"actionTongue_out", "Tongue out", "on/off tongue out graph", 1, false},
            {"actionPuff_right", "Puff right", "on/off puff right signal graph", 1, false},
            {"actionPuff_left", "Puff left", "on/off puff left signal graph", 1, false},
            {"actionBrow_raised_left", "Brow raised left", "", 1, false},
            {"actionBrow_raised_right", "Brow raised right", "", 1, false},
            {"actionBrow_lowered_left", "Brow lowered left", "", 1, false},
            {"actionBrow_lowered_right", "Brow lowered right", "", 1, false},
            {"actionEyes_closed_left", "Eyes closed left", "", 1, false},
            {"actionEyes_closed_right", "Eyes closed right", "", 1, false},
            {"actionEyes_turn_left", "Eyes turn left", "", 1, false},
            {"actionEyes_turn_right", "Eyes turn right", "", 1, false},
            {"actionEyes_up", "Eyes up", "", 1, false},
            {"actionEyes_down", "Eyes down", "", 1, false},
            {"actionAsk_questions", "Questions", "Questions list dialog", 1, true},
            {"actionPRESURE2", "PRESURE 2", "on/off PRESURE 2 graph", 1, false},
            {"actionPRESURE3", "PRESURE 3", "on/off PRESURE 3 graph", 1, false},
            {"actionRESISTANCE1", "RESISTANCE 1", "on/off RESISTANCE graph", 1, false},
            {"actionRESISTANCE_2", "RESISTANCE 2", "on/off RESISTANCE 2 graph", 1, false},
            {"actionCO2", "CO2", "on/off CO2 graph", 1, false},
            {"actionActionSaveJpeg", "Export to PNG", "", 0, true},
            {"actionSmoothScrolliing", "Smooth scrolliing", "Smooth scrolling of signal", 2, true},
            {"actionexport_from_DB", "Export from DB", "Export current session", 0, true},
            {"actionImport_to_DB", "Import to DB", "Import session to DB", 0, true},
            {"actionEvents", "Events", "Allow events", 1, true},
            {"actionOnOff", "Safe/Unsafe", "Enable server data transmition.", 2, true},
        };
        for (const auto& row : table) {
            const QString name = QString::fromLatin1(row.name);
            // Visibility is worked out from the name instead of being a table field, since just
            // these two actions are hidden. Hiding another action in the form means adding its
            // name here.
            const bool visible = name != "actionUpdate_Questions_List" && name != "actionAsk_questions";
            // The object name doubles as the row's tag, so a failure names the action and a single
            // row can be run by that tag.
            QTest::newRow(row.name) << name << QString::fromLatin1(row.text) << QString::fromLatin1(row.tip) << row.check
                                    << row.icon << visible;
        }
    }

    // Builds a whole new form for each row, so a row sees the state setupUi leaves and nothing
    // changed by an earlier row.
    void actionTable()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, toolTip);
        QFETCH(int, check);
        QFETCH(bool, icon);
        QFETCH(bool, visible);
        QMainWindow window;
        Ui_MainWindow ui;
        ui.setupUi(&window);
        // Looks at direct children only, so an action parented to a toolbar or another widget is
        // not found and the row fails.
        QAction* action = window.findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
        // QVERIFY returns from the test on a null pointer, which keeps the lines below from
        // dereferencing it.
        QVERIFY(action);
        QCOMPARE(action->text(), text);
        // Qt derives a tool tip from the action's text when none is set, so comparing with an
        // empty string would fail for these rows.
        if (!toolTip.isEmpty())
            QCOMPARE(action->toolTip(), toolTip);
        // The one number covers both flags: 0 gives false and false, 1 (actionCamera) gives
        // checkable but unchecked, 2 (actionBVP) gives true for both.
        QCOMPARE(action->isCheckable(), check >= 1);
        QCOMPARE(action->isChecked(), check == 2);
        QCOMPARE(!action->icon().isNull(), icon);
        // An icon can be non-null and still yield no pixmap, for instance when its image cannot be
        // loaded, so the pixmap is requested too. actionUpdate_Customers is let off this second
        // check but must still have a non-null icon.
        if (icon)
            QVERIFY(!action->icon().pixmap(32, 32).isNull() || name == "actionUpdate_Customers");
        QCOMPARE(action->isVisible(), visible);
        QVERIFY(action->shortcut().isEmpty());
    }

    // 52 actions, all children of the window, in the order of the form.
    void actionsInOrder()
    {
        QMainWindow window;
        Ui_MainWindow ui;
        ui.setupUi(&window);
        // Children come back in the order they were added to the window, so the first and last
        // names below depend on the order in which setupUi creates the actions.
        const QList<QAction*> actions = window.findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly);
        QStringList names;
        for (QAction* a : actions) {
            // Leaves out direct child actions whose object names lack this prefix, so they don't
            // count towards the total.
            if (a->objectName().startsWith("action"))
                names << a->objectName();
        }
        QCOMPARE(names.size(), 52);
        QCOMPARE(names.first(), QStringLiteral("actionStart_New_Session"));
        QCOMPARE(names.last(), QStringLiteral("actionOnOff"));
        QVERIFY(!ui.actionUpdate_Questions_List->isEnabled());
        QCOMPARE(ui.actionStart_New_Session->font().pointSize(), 7);
        QCOMPARE(ui.actionExport->font().pointSize(), 7);
        // Shows that the 7 point size belongs to particular actions and is not applied to all of
        // them.
        QVERIFY(ui.actionBVP->font().pointSize() != 7);
    }

    void deviceModelItems()
    {
        QMainWindow window;
        Ui_MainWindow ui;
        ui.setupUi(&window);
        const QStringList expected{"Tessan", "Pellan-A", "Pellan-B", "Pellan-C", "Pellan-D",
                                   "Pellan-E", "Pellan-F", "Pellan-G", "Tovra-1", "Tovra-2"};
        // The loop runs over the expected list, so without this count an extra item at the end of
        // the combo box would go unnoticed.
        QCOMPARE(ui.deviceModelComboBox->count(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(ui.deviceModelComboBox->itemText(i), expected[i]);
            // The items carry no user data, so code reading the selection has just the text or the
            // index to go by; renaming or reordering entries matters.
            QVERIFY(!ui.deviceModelComboBox->itemData(i).isValid());
        }
    }

    // Uses two windows because setupUi names the window only if it has no object name yet:
    // "keptName" survives, while the unnamed window becomes "MainWindow".
    void windowProperties()
    {
        QMainWindow named;
        named.setObjectName("keptName");
        Ui_MainWindow ui;
        ui.setupUi(&named);
        QCOMPARE(named.objectName(), QStringLiteral("keptName"));
        QCOMPARE(named.font().pointSize(), 12);
        QCOMPARE(named.contextMenuPolicy(), Qt::NoContextMenu);
        QVERIFY(named.autoFillBackground());
        QCOMPARE(named.locale(), QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(named.windowTitle(), QStringLiteral("Orvane_Mac"));
        QVERIFY(!named.windowIcon().isNull());

        QMainWindow plain;
        Ui_MainWindow ui2;
        ui2.setupUi(&plain);
        QCOMPARE(plain.objectName(), QStringLiteral("MainWindow"));
    }

    // Only four of the form's main toolbar actions show until the window rebuilds it.
    void mainToolBarOfTheForm()
    {
        QMainWindow window;
        Ui_MainWindow ui;
        ui.setupUi(&window);
        QStringList shown;
        for (QAction* a : ui.mainToolBar->actions()) {
            // An action's own visible flag is read, which works although the window is never
            // shown. Separators are actions too and have to be skipped.
            if (!a->isSeparator() && a->isVisible())
                shown << a->objectName();
        }
        QCOMPARE(shown, (QStringList{"actionStart_New_Session", "actionReview_Session", "actionUpdate_Customers", "actionCamera"}));
        QVERIFY(!ui.mainToolBar->isMovable());
        QCOMPARE(ui.mainToolBar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        QCOMPARE(window.toolBarArea(ui.signalsButtons), Qt::TopToolBarArea);
        QVERIFY(window.toolBarBreak(ui.signalsButtons));
        QVERIFY(window.toolBarBreak(ui.cameraSignals));
        QCOMPARE(ui.cameraSignals->toolButtonStyle(), Qt::ToolButtonTextOnly);
        // Unlike the filtered list above, this is the raw action count, so separators or hidden
        // actions would be included.
        QCOMPARE(ui.cameraSignals->actions().size(), 22);
        QVERIFY(ui.signalsButtons->actions().isEmpty());
        // menuWidget() returns null when there is no menu bar, whereas menuBar() would create one
        // and defeat the check.
        QVERIFY(window.menuWidget() == nullptr);
    }

    void centralTree()
    {
        QMainWindow window;
        Ui_MainWindow ui;
        ui.setupUi(&window);
        QCOMPARE(ui.gridLayout->spacing(), 0);
        QCOMPARE(ui.gridLayout->contentsMargins(), QMargins(5, 5, 5, 5));
        QCOMPARE(ui.zoomSpinBox->value(), 10.0);
        // The spin box rounds its limits to its decimals, so a minimum of 0.1 needs at least the
        // one decimal checked below.
        QCOMPARE(ui.zoomSpinBox->minimum(), 0.1);
        QCOMPARE(ui.zoomSpinBox->maximum(), 100.0);
        QCOMPARE(ui.zoomSpinBox->decimals(), 1);
        // The scroll bar holds whole numbers at ten times the spin box scale: 100.0 matches the
        // maximum of 1000 and the starting 10.0 matches 100. Change the limits or starting value
        // of both together.
        QCOMPARE(ui.zoomScrollBar->maximum(), 1000);
        QCOMPARE(ui.zoomScrollBar->value(), 100);
        QCOMPARE(ui.hrvGraphics->maximumHeight(), 150);
        QCOMPARE(ui.scrollGraphics->maximumHeight(), 30);
        QCOMPARE(ui.mainGraphics->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(ui.questionsView->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        QCOMPARE(ui.askButton->text(), QStringLiteral("Ask question"));
        QCOMPARE(ui.timerLabel->text(), QStringLiteral("Session timer : 00:00:00"));
        QCOMPARE(ui.zoomSpinBox->prefix(), QStringLiteral("Zoom-out: "));
    }
};

// Supplies main() with the application object that widgets need, then runs the private slots. The
// moc file is included afterwards because the Q_OBJECT class is defined in this source file, not
// in a header.
QTEST_MAIN(TstMainForm)
#include "tst_mainform.moc"
