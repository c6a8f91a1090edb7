/*
 * Builds the patient details dialog's widgets in one pass and wires them to the window's handlers.
 * The helpers at the top fix a common look for labels, forms, tables and score bars, and buildUi
 * assembles six tabs from them. Widgets needed later are kept in members. The repeated label and
 * bar rows go into lists, so their position in the list is what ties a value to its caption.
 * Signals of the tabs and their contents are connected last, when each widget a handler might
 * touch exists.
 */
#include "clinic/screens/ClinicalPatientDetailsWindow.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPalette>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The 0 to 100 range matches the clamp in SetMetricBarPair, since QProgressBar ignores a value
// outside its range. The format prints the value itself, so 73 reads "73 / 100". The bar has no
// parent until a layout places it in a widget.
QProgressBar* CreateMetricBar()
{
    auto* bar = new QProgressBar;
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(true);
    bar->setFormat(QStringLiteral("%v / 100"));
    bar->setMinimumHeight(22);
    return bar;
}

// Values come from stored text: never interpreted as rich text.
QLabel* ValueLabel(const QString& text = QStringLiteral("-"))
{
    // Created without a parent: the widget whose layout receives the label becomes its owner, so a
    // label that is never added to a layout would leak.
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    // Lets the user select a value with the mouse and copy it, which a plain QLabel does not
    // allow.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// Goes through ValueLabel, so headings that later include session ids keep the plain text format
// and stay selectable. The style sheet adds only the weight.
QLabel* HeaderLabel(const QString& text)
{
    QLabel* label = ValueLabel(text);
    label->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
    return label;
}

// Returns a layout that has no owner yet. The caller has to nest it with addLayout or install it
// with setLayout, and the row widgets get their parent at that moment.
QFormLayout* RightAlignedForm()
{
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return form;
}

// The column count comes from the labels, so a new heading adds a column, and the code that fills
// the rows must then supply a cell for it in the same position. Editing is blocked for the user
// only; setItem still works.
QTableWidget* HistoryStyleTable(const QStringList& labels, QWidget* parent)
{
    auto* table = new QTableWidget(0, int(labels.size()), parent);
    table->setHorizontalHeaderLabels(labels);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return table;
}

}

// Has to run once, before the populate methods, because they use these members without null
// checks. A second run would append to the value and bar lists again and shift nothing into the
// old positions, leaving the first entries tied to the earlier widgets.
void ClinicalPatientDetailsWindow::buildUi()
{
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(12, 12, 12, 12);
    frame->setSpacing(10);
    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("patientDetailsTabs"));
    frame->addWidget(tabs, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    frame->addWidget(buttons);
    // The Close button has the reject role, so a click arrives as rejected(). It therefore leaves
    // the dialog through reject(), the same way as Escape.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Patient Info.
    patientTab = new QWidget(tabs);
    auto* patientLayout = new QVBoxLayout(patientTab);
    patientLayout->setSpacing(10);
    auto* master = new QGroupBox(tr("Patient Master Data"), patientTab);
    auto* masterLayout = new QVBoxLayout(master);
    QFormLayout* form = RightAlignedForm();
    // For fields that show record data the user may not change. The object name is a stable handle
    // for style sheets and findChild, independent of the translated caption.
    const auto readOnly = [master](const char* name) {
        auto* edit = new QLineEdit(master);
        edit->setObjectName(QLatin1String(name));
        edit->setReadOnly(true);
        // Set by the program only: drawn on the window's colour, without the
        // frame of a field the user could type into.
        edit->setFrame(false);
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
        edit->setPalette(palette);
        // Tab skips these fields while moving through the form, yet a click still gives focus, so
        // an id can be selected and copied.
        edit->setFocusPolicy(Qt::ClickFocus);
        return edit;
    };
    const auto line = [master](const char* name) {
        auto* edit = new QLineEdit(master);
        edit->setObjectName(QLatin1String(name));
        return edit;
    };
    // The fixed height keeps the form's size independent of the text: a long complaint scrolls
    // inside its box instead of pushing the later rows down.
    const auto box = [master](const char* name) {
        auto* edit = new QPlainTextEdit(master);
        edit->setObjectName(QLatin1String(name));
        edit->setFixedHeight(72);
        return edit;
    };
    patientIdEdit = readOnly("patientIdField");
    legacyCustomerIdEdit = readOnly("patientLegacyCustomerField");
    recordVersionEdit = readOnly("patientRecordVersionField");
    updatedAtEdit = readOnly("patientUpdatedAtField");
    // The visible text is translated, while the item data holds the language-independent code,
    // such as "active". Being editable, the combo can also show a text that is none of its three
    // entries.
    statusCombo = new QComboBox(master);
    statusCombo->setObjectName(QStringLiteral("patientStatusCombo"));
    statusCombo->setEditable(true);
    statusCombo->addItem(tr("Active"), QStringLiteral("active"));
    statusCombo->addItem(tr("Inactive"), QStringLiteral("inactive"));
    statusCombo->addItem(tr("Archived"), QStringLiteral("archived"));
    firstNameEdit = line("patientFirstNameField");
    lastNameEdit = line("patientLastNameField");
    displayNameEdit = line("patientDisplayNameField");
    dateOfBirthEdit = line("patientDateOfBirthField");
    dateOfBirthEdit->setPlaceholderText(tr("YYYY-MM-DD"));
    mobilePhoneEdit = line("patientMobilePhoneField");
    emailEdit = line("patientEmailField");
    // Dates, phone numbers and addresses read left to right in every language.
    for (QLineEdit* edit : {dateOfBirthEdit, mobilePhoneEdit, emailEdit})
        edit->setLayoutDirection(Qt::LeftToRight);
    primaryLanguageEdit = line("patientPrimaryLanguageField");
    // Built like the status combo: translated text in front, code in the item data, and room for a
    // text outside the four entries.
    consentCombo = new QComboBox(master);
    consentCombo->setObjectName(QStringLiteral("patientConsentCombo"));
    consentCombo->setEditable(true);
    consentCombo->addItem(tr("Unknown"), QStringLiteral("unknown"));
    consentCombo->addItem(tr("Granted"), QStringLiteral("granted"));
    consentCombo->addItem(tr("Denied"), QStringLiteral("denied"));
    consentCombo->addItem(tr("Revoked"), QStringLiteral("revoked"));
    complaintEdit = box("patientComplaintField");
    goalEdit = box("patientGoalField");
    contraindicationsEdit = box("patientContraindicationsField");
    form->addRow(tr("Patient ID:"), patientIdEdit);
    form->addRow(tr("Legacy Customer ID:"), legacyCustomerIdEdit);
    form->addRow(tr("Record Version:"), recordVersionEdit);
    form->addRow(tr("Updated At:"), updatedAtEdit);
    form->addRow(tr("Status:"), statusCombo);
    form->addRow(tr("First Name:"), firstNameEdit);
    form->addRow(tr("Last Name:"), lastNameEdit);
    form->addRow(tr("Display Name:"), displayNameEdit);
    form->addRow(tr("Date of Birth:"), dateOfBirthEdit);
    form->addRow(tr("Mobile Phone:"), mobilePhoneEdit);
    form->addRow(tr("Email:"), emailEdit);
    form->addRow(tr("Primary Language:"), primaryLanguageEdit);
    form->addRow(tr("Consent Status:"), consentCombo);
    form->addRow(tr("Presenting Complaint:"), complaintEdit);
    form->addRow(tr("Treatment Goal:"), goalEdit);
    form->addRow(tr("Contraindications:"), contraindicationsEdit);
    auto* careButton = new QPushButton(tr("History and meeting summaries"), master);
    careButton->setObjectName(QStringLiteral("clinicPatientCareButton"));
    // Push buttons inside a QDialog are auto-default unless told otherwise, and Enter pressed in a
    // line edit could then click one of them. The other buttons made in this method are switched
    // off in the same way.
    careButton->setAutoDefault(false);
    form->addRow(careButton);
    masterLayout->addLayout(form);
    auto* actions = new QHBoxLayout;
    // Each call appends to the row, so the order of the calls is the order of the buttons on
    // screen. The buttons belong to the group box from the start; the row layout joins it only
    // afterwards.
    const auto action = [master, actions](const QString& text, const char* name) {
        auto* b = new QPushButton(text, master);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        actions->addWidget(b);
        return b;
    };
    editButton = action(tr("Edit"), "patientEditButton");
    saveButton = action(tr("Save"), "patientSaveButton");
    cancelButton = action(tr("Cancel"), "patientCancelButton");
    // Needed only for its connection below, so a local pointer is enough; the parent group box
    // keeps the button alive.
    QPushButton* refreshButton = action(tr("Refresh"), "patientRefreshButton");
    actions->addStretch();
    masterLayout->addLayout(actions);
    patientLayout->addWidget(master);
    // Takes up the spare height, so the group stays at the top of the tab instead of being
    // stretched.
    patientLayout->addStretch();
    tabs->addTab(patientTab, tr("Patient Info"));

    // Session History.
    historyTab = new QWidget(tabs);
    auto* historyLayout = new QVBoxLayout(historyTab);
    historyLayout->setSpacing(10);
    auto* historyGroup = new QGroupBox(tr("Read-Only Session History"), historyTab);
    auto* historyGroupLayout = new QVBoxLayout(historyGroup);
    // Eight columns; a row's cells must follow this order, from session number to rule version.
    historyTable = HistoryStyleTable({tr("Session Number"), tr("Session Date"), tr("Duration"), tr("Outcome"),
                                      tr("Confidence"), tr("Progression"), tr("Rule Engine"), tr("Rule Version")},
                                     historyGroup);
    historyTable->setObjectName(QStringLiteral("patientSessionHistory"));
    historyTable->verticalHeader()->hide();
    // Together with whole-row selection this allows one session at a time, which is what the
    // details and the intelligence, recommendation and rule tabs are built around.
    historyTable->setSelectionMode(QAbstractItemView::SingleSelection);
    historyGroupLayout->addWidget(historyTable);
    historyLayout->addWidget(historyGroup, 2);
    auto* detailsGroup = new QGroupBox(tr("Selected Session Details"), historyTab);
    QFormLayout* detailsForm = RightAlignedForm();
    detailsGroup->setLayout(detailsForm);
    sessionDetailsHeader = HeaderLabel(tr("Selected session: none"));
    detailsForm->addRow(sessionDetailsHeader);
    // Nine rows whose value labels are reached only by index: 0 is the session date, 2 the
    // outcome, 8 the duration check. Inserting or moving a caption here means changing the code
    // that fills the list as well.
    for (const QString& label : {tr("Session Date:"), tr("Duration:"), tr("Outcome:"), tr("Confidence:"),
                                 tr("Progression:"), tr("Has HR Data:"), tr("Has HRV Data:"), tr("Camera Used:"),
                                 tr("Duration Valid:")}) {
        QLabel* value = ValueLabel();
        sessionDetailValues << value;
        detailsForm->addRow(label, value);
    }
    // Stretch 1 against the table group's 2, so spare height is shared one third to two thirds.
    historyLayout->addWidget(detailsGroup, 1);
    tabs->addTab(historyTab, tr("Session History"));

    // Clinical Intelligence.
    intelligenceTab = new QWidget(tabs);
    auto* intelligenceLayout = new QVBoxLayout(intelligenceTab);
    intelligenceLayout->setSpacing(10);
    auto* scroll = new QScrollArea(intelligenceTab);
    // Makes the content follow the width of the viewport, so the groups grow with the window and
    // scrolling is needed only when they no longer fit.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    intelligenceLayout->addWidget(scroll, 1);
    intelligenceContent = new QWidget(scroll);
    auto* contentLayout = new QVBoxLayout(intelligenceContent);
    contentLayout->setSpacing(10);
    auto* reportRow = new QHBoxLayout;
    reportRow->addStretch();
    exportPdfButton = new QPushButton(tr("Save as PDF"), intelligenceContent);
    printButton = new QPushButton(tr("Print"), intelligenceContent);
    // Both start disabled because no session is selected yet. populateSessionIntelligence enables
    // them once it gets an item with a legacy session id of at least 1.
    for (QPushButton* b : {exportPdfButton, printButton}) {
        b->setAutoDefault(false);
        b->setEnabled(false);
        reportRow->addWidget(b);
    }
    contentLayout->addLayout(reportRow);
    auto* intelligenceGroup = new QGroupBox(tr("Selected Session Clinical Intelligence"), intelligenceContent);
    QFormLayout* intelligenceForm = RightAlignedForm();
    intelligenceGroup->setLayout(intelligenceForm);
    intelligenceHeader = HeaderLabel(tr("Selected session: none"));
    intelligenceForm->addRow(intelligenceHeader);
    // Fifteen rows, matched by index with the values list in populateSessionIntelligence. Index 0,
    // the overall outcome, has a second role there: it carries the "Not analyzed yet" text while
    // the other fourteen show a dash. The order must be changed in both places together.
    for (const QString& label :
         {tr("Overall Outcome:"), tr("Confidence:"), tr("Score Total:"), tr("Score Adjusted:"), tr("Score Label:"),
          tr("Session Quality:"), tr("Next Session Focus:"), tr("Progression:"), tr("Rolling Trend:"),
          tr("Vs Previous Score Delta:"), tr("Vs Previous Confidence Delta:"), tr("Vs Previous HR Delta:"),
          tr("Vs Previous RMSSD Delta:"), tr("Vs Previous GSR Delta:"), tr("Vs Previous Resp Regularity Delta:")}) {
        QLabel* value = ValueLabel();
        intelligenceValues << value;
        intelligenceForm->addRow(label, value);
    }
    contentLayout->addWidget(intelligenceGroup);
    auto* narrative = new QGroupBox(tr("Narrative Review"), intelligenceContent);
    auto* narrativeGrid = new QGridLayout(narrative);
    narrativeGrid->setHorizontalSpacing(12);
    narrativeGrid->setVerticalSpacing(8);
    // Equal stretch keeps the summary column and the recommendation column the same width,
    // whatever text they hold.
    narrativeGrid->setColumnStretch(0, 1);
    narrativeGrid->setColumnStretch(1, 1);
    // Only a minimum height is set, so the boxes may grow with the pane. Read-only text can still
    // be selected and copied.
    const auto narrativeBox = [narrative](int minimumHeight) {
        auto* edit = new QPlainTextEdit(narrative);
        edit->setReadOnly(true);
        edit->setMinimumHeight(minimumHeight);
        return edit;
    };
    // Captions sit in rows 0 and 2 with their boxes directly below in rows 1 and 3; summaries fill
    // column 0 and recommendations column 1.
    narrativeGrid->addWidget(ValueLabel(tr("Summary Short:")), 0, 0);
    narrativeGrid->addWidget(ValueLabel(tr("Recommendation Short:")), 0, 1);
    summaryShortEdit = narrativeBox(86);
    recommendationShortEdit = narrativeBox(86);
    narrativeGrid->addWidget(summaryShortEdit, 1, 0);
    narrativeGrid->addWidget(recommendationShortEdit, 1, 1);
    narrativeGrid->addWidget(ValueLabel(tr("Summary Detailed:")), 2, 0);
    narrativeGrid->addWidget(ValueLabel(tr("Recommendation Detailed:")), 2, 1);
    summaryDetailedEdit = narrativeBox(132);
    recommendationDetailedEdit = narrativeBox(132);
    narrativeGrid->addWidget(summaryDetailedEdit, 3, 0);
    narrativeGrid->addWidget(recommendationDetailedEdit, 3, 1);
    contentLayout->addWidget(narrative);
    auto* snapshot = new QGroupBox(tr("Visual Snapshot"), intelligenceContent);
    auto* snapshotLayout = new QHBoxLayout(snapshot);
    snapshotLayout->setSpacing(12);
    auto* left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(ValueLabel(tr("Detailed Structured Values")));
    structuredValuesTable = new QTableWidget(0, 2, snapshot);
    structuredValuesTable->setHorizontalHeaderLabels({tr("Metric"), tr("Value")});
    // The metric names take just the width they need and the values get the rest, unlike the
    // evenly stretched columns of HistoryStyleTable.
    structuredValuesTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    structuredValuesTable->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    structuredValuesTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    structuredValuesTable->setSelectionMode(QAbstractItemView::NoSelection);
    structuredValuesTable->verticalHeader()->hide();
    structuredValuesTable->setAlternatingRowColors(true);
    left->addWidget(structuredValuesTable, 1);
    snapshotLayout->addLayout(left, 3);
    auto* bars = new QGridLayout;
    bars->setContentsMargins(0, 0, 0, 0);
    bars->setHorizontalSpacing(8);
    bars->setVerticalSpacing(8);
    // Only the bar's column stretches; caption and number keep their natural width, so the bars
    // line up.
    bars->setColumnStretch(1, 1);
    int barRow = 0;
    // Each pass appends one bar and one label, so index i means the same row in metricBars and
    // metricValues. The nine captions follow the order of the bars list in
    // populateSessionIntelligence: index 2 is confidence, index 3 session quality, index 8 data
    // quality.
    for (const QString& label : {tr("Score Total:"), tr("Score Adjusted:"), tr("Confidence:"), tr("Session Quality:"),
                                 tr("Physiology:"), tr("Relaxation:"), tr("Regulation:"), tr("Stability:"),
                                 tr("Data Quality:")}) {
        bars->addWidget(ValueLabel(label), barRow, 0);
        QProgressBar* bar = CreateMetricBar();
        metricBars << bar;
        bars->addWidget(bar, barRow, 1);
        QLabel* value = ValueLabel();
        metricValues << value;
        bars->addWidget(value, barRow, 2);
        ++barRow;
    }
    snapshotLayout->addLayout(bars, 2);
    contentLayout->addWidget(snapshot);
    contentLayout->addStretch();
    // Done after the content has its layout, since a scroll area may not show a widget whose
    // layout is added later. The scroll area owns the content from here on.
    scroll->setWidget(intelligenceContent);
    tabs->addTab(intelligenceTab, tr("Clinical Intelligence"));

    // Recommendations and Rules Fired.
    recommendationsTab = new QWidget(tabs);
    auto* recommendationsLayout = new QVBoxLayout(recommendationsTab);
    recommendationsHeader = HeaderLabel(tr("Selected session: none"));
    recommendationsLayout->addWidget(recommendationsHeader);
    // The four columns correspond to the cells populateRecommendations writes: priority, code,
    // text, justification.
    recommendationsTable =
        HistoryStyleTable({tr("Priority"), tr("Code"), tr("Recommendation"), tr("Justification")}, recommendationsTab);
    recommendationsLayout->addWidget(recommendationsTable, 1);
    tabs->addTab(recommendationsTab, tr("Recommendations"));
    rulesTab = new QWidget(tabs);
    auto* rulesLayout = new QVBoxLayout(rulesTab);
    rulesHeader = HeaderLabel(tr("Selected session: none"));
    rulesLayout->addWidget(rulesHeader);
    // The five columns correspond to the cells populateRules writes, ending with the time of
    // firing.
    rulesTable = HistoryStyleTable({tr("Rule Code"), tr("Rule Name"), tr("Explanation"), tr("Confidence"), tr("Fired At")},
                                   rulesTab);
    rulesLayout->addWidget(rulesTable, 1);
    tabs->addTab(rulesTab, tr("Rules Fired"));

    // Progress Summary.
    progressTab = new QWidget(tabs);
    QFormLayout* progressForm = RightAlignedForm();
    progressTab->setLayout(progressForm);
    totalSessionsValue = ValueLabel();
    lastSessionDateValue = ValueLabel();
    overallProgressValue = ValueLabel();
    hrvTrendValue = ValueLabel();
    gsrTrendValue = ValueLabel();
    adherenceTrendValue = ValueLabel();
    lastRecomputedValue = ValueLabel();
    progressForm->addRow(tr("Total Sessions:"), totalSessionsValue);
    progressForm->addRow(tr("Last Session Date:"), lastSessionDateValue);
    progressForm->addRow(tr("Overall Progress:"), overallProgressValue);
    progressForm->addRow(tr("HRV Trend:"), hrvTrendValue);
    progressForm->addRow(tr("GSR Trend:"), gsrTrendValue);
    progressForm->addRow(tr("Adherence Trend:"), adherenceTrendValue);
    progressForm->addRow(tr("Last Recomputed:"), lastRecomputedValue);
    auto* progressReport = new QPushButton(tr("All Sessions Progress Report"), progressTab);
    progressReport->setObjectName(QStringLiteral("allSessionsProgressReport"));
    progressReport->setAutoDefault(false);
    progressForm->addRow(progressReport);
    tabs->addTab(progressTab, tr("Progress Summary"));

    // The lambdas drop the checked flag that clicked() carries. With the window as context object,
    // the connections end when it is destroyed.
    connect(editButton, &QPushButton::clicked, this, [this] { enterEditMode(); });
    connect(saveButton, &QPushButton::clicked, this, [this] { savePatientEdits(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { cancelEditing(); });
    connect(refreshButton, &QPushButton::clicked, this, [this] { reloadData(); });
    connect(careButton, &QPushButton::clicked, this, [this] { openPatientCare(); });
    connect(progressReport, &QPushButton::clicked, this, [this] { showProgressReport(); });
    connect(exportPdfButton, &QPushButton::clicked, this, [this] { exportSessionIntelligencePdf(); });
    connect(printButton, &QPushButton::clicked, this, [this] { printSessionIntelligenceReport(); });
    connect(historyTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { handleSessionSelectionChanged(); });
    // Selection and current cell are separate in Qt, so both are watched. One click on another row
    // can change both and call the handler twice, and moving between columns of one row calls it
    // as well; it must tolerate repeats for the same session.
    connect(historyTable, &QTableWidget::currentCellChanged, this, [this] { handleSessionSelectionChanged(); });
    // The indexes follow the addTab order: 2 is Clinical Intelligence, 3 Recommendations, 4 Rules
    // Fired. Adding or moving a tab before them shifts this range.
    connect(tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (index >= 2 && index <= 4)
            handleSessionSelectionChanged();
    });
}
