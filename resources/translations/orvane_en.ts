<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AddAndEditQuestion</name>
    <message>
        <location filename="../../legacy/AddAndEditQuestion.ui" line="+22"/>
        <source>Edit question</source>
        <translation>Edit question</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Question :</source>
        <translation>Question :</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>S.No.:</source>
        <translation>S.No.:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Timer to the next question:</source>
        <translation>Timer to the next question:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Plan YES</source>
        <translation>Plan YES</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Plan NO</source>
        <translation>Plan NO</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../../legacy/AddAndEditQuestion.cpp" line="+80"/>
        <source>Please slect Plan YES or NO for this question.</source>
        <translation>Please slect Plan YES or NO for this question.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please enter the question and type.</source>
        <translation>Please enter the question and type.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please select the question serial number.</source>
        <translation>Please select the question serial number.</translation>
    </message>
</context>
<context>
    <name>AddOrEditUser</name>
    <message>
        <location filename="../../legacy/AddOrEditUser.ui" line="+22"/>
        <source>Edit customer information</source>
        <translation>Edit customer information</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Person name :</source>
        <translation>Person name :</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Note :</source>
        <translation>Note :</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../../legacy/AddOrEditUser.cpp" line="+37"/>
        <source>Please enter customer name.</source>
        <translation>Please enter customer name.</translation>
    </message>
</context>
<context>
    <name>AddQuestionsSet</name>
    <message>
        <location filename="../../legacy/AddQuestionsSet.ui" line="+22"/>
        <source>Edit questions set name</source>
        <translation>Edit questions set name</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Questions set name :</source>
        <translation>Questions set name :</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../../legacy/AddQuestionsSet.cpp" line="+25"/>
        <source>Please enter the questions set name.</source>
        <translation>Please enter the questions set name.</translation>
    </message>
</context>
<context>
    <name>AttentionTask</name>
    <message>
        <location filename="../../training/studio/AttentionTask.cpp" line="+81"/>
        <source>Attention exercises</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../training/Comparison.cpp" line="+791"/>
        <location filename="../../training/studio/AttentionTask.cpp" line="+6"/>
        <location filename="../../training/TrainingReport.cpp" line="+150"/>
        <source>Go / No-go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/studio/AttentionTask.cpp" line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+1"/>
        <source>Color-word task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../training/studio/AttentionTask.cpp" line="+3"/>
        <source>Trials: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Start exercise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../training/TrainingReport.cpp" line="-10"/>
        <source>Training exercise; results depend on computer timing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Press Space for green. Do not press for red.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the ink color: 1 Red, 2 Green, 3 Blue, 4 Yellow. Ignore the word.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+94"/>
        <location filename="../../training/TrainingReport.cpp" line="+11"/>
        <source>Completed trials: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+2"/>
        <source>Correct responses: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+2"/>
        <source>Missed responses: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+2"/>
        <source>Incorrect responses: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+2"/>
        <source>Responses to stop signals: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../training/TrainingReport.cpp" line="+3"/>
        <source>Mean response time (ms): %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CarePanel</name>
    <message>
        <location filename="../../clinic/screens/CareLabels.cpp" line="+48"/>
        <source>Granted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Withdrawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../clinic/screens/CarePanel.cpp" line="+296"/>
        <source>Not documented</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../clinic/screens/CarePanel.cpp" line="-210"/>
        <source>Unsaved changes</source>
        <translation type="unfinished">Unsaved changes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard the changes made in this window?</source>
        <translation type="unfinished">Discard the changes made in this window?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Record agreed care goals, patient-reported observations and documented permissions. These records are separate from sensor measurements and do not produce a diagnosis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+27"/>
        <source>Goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+28"/>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+245"/>
        <source>Baseline value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-245"/>
        <source>Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+252"/>
        <source>Review date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-252"/>
        <location line="+47"/>
        <location line="+212"/>
        <source>Status</source>
        <translation type="unfinished">Status</translation>
    </message>
    <message>
        <location line="-258"/>
        <source>Owner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+217"/>
        <source>New care goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-216"/>
        <location line="+215"/>
        <source>Revise selected goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-214"/>
        <location line="+286"/>
        <source>Goal revisions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-280"/>
        <source>Care goals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Observations are entered by staff from patient reports. Each value retains its original goal revision and unit; values from changed definitions must not be pooled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+23"/>
        <source>Date</source>
        <translation type="unfinished">Date</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Goal revision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+22"/>
        <source>Entered by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+322"/>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-318"/>
        <location line="+283"/>
        <source>Add patient-reported observation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-281"/>
        <source>Outcome observations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This ledger documents staff-reported permission decisions; it is not an electronic signature. It does not automatically enable or block camera, microphone or data sharing. Confirm the latest decision before using those functions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+348"/>
        <source>Purpose</source>
        <translation type="unfinished">Purpose</translation>
    </message>
    <message>
        <location line="-347"/>
        <source>Revision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+358"/>
        <source>Documentation note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-354"/>
        <location line="+329"/>
        <source>Document permission decision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-327"/>
        <source>Permissions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Refresh care records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../clinic/screens/CareLabels.cpp" line="-14"/>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Achieved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Treatment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Audio recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data sharing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown purpose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../clinic/screens/CarePanel.cpp" line="+81"/>
        <location filename="../../clinic/screens/PatientCare.cpp" line="+151"/>
        <source>Care continuity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Select a care goal to see its baseline, target and latest patient-reported value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not reported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Current revision %1 · unit: %2
Baseline: %3 · agreed target: %4
Latest observation / date: %5
Change from baseline: %6
Only this exact goal revision is shown. A numeric change alone is not a clinical interpretation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Use a clearly defined patient-reported measure and unit. Baseline and target are agreed values, not automatic clinical thresholds. Each saved revision is retained.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Goal title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Measurement unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Agreed target value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Definition and notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Revision %1 — %2
%3
Unit: %4; baseline: %5; target: %6
Review: %7; status: %8
%9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+44"/>
        <source>%1 — revision %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Goal and recorded revision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Observation date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Patient-reported value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unit: %1; baseline: %2; target: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Record the actual decision and how it was documented. A new entry preserves previous entries. Withdrawal is a documented decision, not deletion of existing recordings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Decision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Decision date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClinicOperations</name>
    <message>
        <location filename="../../clinic/store/Accounts.cpp" line="+145"/>
        <location filename="../../clinic/store/Operations.cpp" line="+26"/>
        <source>This record no longer exists. Reload the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../clinic/store/Operations.cpp" line="+127"/>
        <source>Check the appointment date and duration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The patient or therapist already has an appointment at that time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Enter a local appointment time, a duration and 1 to 52 weekly appointments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>A weekly appointment falls in an invalid local clock time. Choose another time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Check the task title, due date, priority and status.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Check the preferred date range and waiting-list status.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../clinic/screens/OperationsPanel.cpp" line="+82"/>
        <source>Unsaved changes</source>
        <translation type="unfinished">Unsaved changes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard the changes made in this window?</source>
        <translation type="unfinished">Discard the changes made in this window?</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+85"/>
        <location line="+285"/>
        <location filename="../../clinic/screens/Workspace.cpp" line="+129"/>
        <source>Clinic operations</source>
        <translation>Clinic operations</translation>
    </message>
    <message>
        <location line="-364"/>
        <source>Manage follow-up work, waiting requests and weekly appointments. No messages are sent automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Follow-up tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Waiting list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New waiting request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Create 1 to 52 weekly appointments at the same local clock time. If any date conflicts for the patient or therapist, the whole series is rejected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Create weekly appointments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+277"/>
        <source>Weekly appointments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-243"/>
        <source>Edit selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Select a row first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+3"/>
        <location line="+140"/>
        <location line="+34"/>
        <location line="+52"/>
        <source>Patient</source>
        <translation type="unfinished">Patient</translation>
    </message>
    <message>
        <location line="-229"/>
        <location line="+3"/>
        <location line="+141"/>
        <location line="+34"/>
        <location line="+52"/>
        <source>Therapist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-229"/>
        <location line="+145"/>
        <source>Due date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-145"/>
        <location line="+146"/>
        <source>Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-145"/>
        <location line="+3"/>
        <location line="+143"/>
        <location line="+33"/>
        <source>Status</source>
        <translation type="unfinished">Status</translation>
    </message>
    <message>
        <location line="-179"/>
        <location line="+143"/>
        <source>Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-141"/>
        <location line="+175"/>
        <source>From date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-175"/>
        <location line="+176"/>
        <source>Until date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-138"/>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancelled</source>
        <translation type="unfinished">Cancelled</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contacted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Follow-up task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Waiting request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+49"/>
        <source>First appointment (local time)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration in minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Weekly appointment count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purpose</source>
        <translation type="unfinished">Purpose</translation>
    </message>
</context>
<context>
    <name>ClinicPatientCare</name>
    <message>
        <location filename="../../clinic/screens/PatientCare.cpp" line="-104"/>
        <source>Reason for referral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Personal and family history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous treatment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relevant medical history and medication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treatment goals and important considerations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Meeting topics and summary</source>
        <translation type="unfinished">Meeting topics and summary</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Training performed</source>
        <translation type="unfinished">Training performed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient response</source>
        <translation type="unfinished">Patient response</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Therapist impression</source>
        <translation type="unfinished">Therapist impression</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Instructions and next meeting</source>
        <translation type="unfinished">Instructions and next meeting</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Personal history and meeting summaries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Patient: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Save history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>History versions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Personal and treatment history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Date</source>
        <translation type="unfinished">Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+140"/>
        <location line="+126"/>
        <source>Therapist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-265"/>
        <source>Status</source>
        <translation type="unfinished">Status</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>New meeting summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summary versions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Meeting summaries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Final</source>
        <translation type="unfinished">Final</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>History saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Meeting summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+146"/>
        <source>Date and time</source>
        <translation type="unfinished">Date and time</translation>
    </message>
    <message>
        <location line="-117"/>
        <source>Meeting without a biofeedback recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Session %1 - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Related training</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Load note template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save note template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open a blank template editor. The current meeting text is not copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Final summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Required when correcting a final summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+92"/>
        <source>Correction reason</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-38"/>
        <source>Revision history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Version %1 - %2 - %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClinicReview</name>
    <message>
        <location filename="../../clinic/screens/ReviewPanel.cpp" line="+55"/>
        <location filename="../../clinic/screens/Workspace.cpp" line="+2"/>
        <source>Clinic overview and reports</source>
        <translation>Clinic overview and reports</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Local clinic information. Counts include only records your account can access.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Draft meeting summaries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+53"/>
        <source>Patient</source>
        <translation type="unfinished">Patient</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Meeting date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Therapist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open selected patient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Include personal and treatment history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Include the most recent 20 meeting summaries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>History and meeting text are excluded until selected. Review the report before exporting; exported files contain private patient information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Refresh report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+170"/>
        <source>Export PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-169"/>
        <location line="+171"/>
        <source>Export HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-158"/>
        <source>Most recent 200 audit events. This is application history, not tamper-proof storage or a full data-access log.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Event number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation type="unfinished">Time</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Staff member</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Record number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Audit history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Note template saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Note template archived</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sign in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sign out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appointment saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appointment series saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Care goal saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Observation recorded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Consent status recorded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Follow-up task saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting list updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meeting summary saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treatment history saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient assignment changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient assignment removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Staff account changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recording started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Practice plan saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Practice entry recorded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Other event (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Accessible patient records: %1
Planned or arrived appointments in the next 7 days: %2
Open follow-up tasks: %3; overdue: %4
Draft summaries: %5; active goals due for review: %6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The report could not be saved. Check the destination and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../clinic/screens/CareSummary.cpp" line="+81"/>
        <source>No records documented.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+40"/>
        <location line="+5"/>
        <location filename="../../clinic/screens/ReviewPanel.cpp" line="-201"/>
        <location line="+31"/>
        <location line="+89"/>
        <source>Patient care summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient number</source>
        <translation type="unfinished">Patient number</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Generated: %1 · Staff member: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This report summarizes entered clinic records. It is not a diagnosis, a validated outcome score or proof of consent signature.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Care goals and latest observations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Baseline: %1 · Target: %2 · Unit: %3 · Review: %4 · Owner: %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No observation for the current goal revision.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Latest observation: %1 on %2 · Recorded by: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Documented consent status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Open follow-up tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Current practice plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Minutes per practice: %1 · Days per week: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Personal and treatment history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reason for referral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Personal and family history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous treatment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relevant medical history and medication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treatment considerations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Most recent 20 meeting summaries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../mainwindow/SessionSourceRecord.cpp" line="+73"/>
        <source>Final</source>
        <translation>Final</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draft</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClinicStore</name>
    <message>
        <location filename="../../clinic/store/Accounts.cpp" line="-41"/>
        <source>Enter a name, a username and a password of at least eight characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You cannot deactivate or demote the administrator currently signed in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Secure password storage is unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Please wait a few seconds before trying again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Incorrect username or password, or inactive user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../clinic/store/Store.cpp" line="+22"/>
        <source>The clinic database operation failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The clinic database could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+178"/>
        <source>You do not have permission to perform this operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../clinic/store/Appointments.cpp" line="+104"/>
        <source>Check the appointment date, duration and status.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../clinic/store/StoreText.h" line="+19"/>
        <source>This record changed. Reload it before saving again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../clinic/store/Care.cpp" line="+61"/>
        <source>Check the goal title, unit, values and review date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Only the goal&apos;s author or a clinic administrator can revise it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Enter a valid observation date and finite numeric value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Select a permission purpose and status, a valid date and a documentation note.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The permission date cannot precede the latest entry for this purpose.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../clinic/store/NoteTemplates.cpp" line="+83"/>
        <source>Enter a template name and reusable text in at least one of the five note fields. Do not include patient details or recording metadata in a template.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The clinic already has 100 active note templates. Archive an unused template before adding another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../clinic/store/Appointments.cpp" line="+108"/>
        <source>Enter a valid meeting date and a meeting summary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+47"/>
        <source>The summary changed, is owned by another therapist, or needs a correction reason. Reload it before saving.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../clinic/store/Patients.cpp" line="+97"/>
        <source>Only an active staff account can be assigned to a patient.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>This staff member was never assigned to this patient, so there is no assignment to end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Check the practice goal, instructions and duration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Check the practice date, minutes and ratings.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClinicWorkspace</name>
    <message>
        <location filename="../../clinic/screens/SignIn.cpp" line="+37"/>
        <source>Show password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Clinic sign in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Create the first clinic administrator. Keep the username and password for future sign-ins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sign in with your personal clinic account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../../clinic/screens/Workspace.cpp" line="+73"/>
        <location line="+289"/>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../clinic/screens/Workspace.cpp" line="-289"/>
        <location line="+292"/>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../clinic/screens/Workspace.cpp" line="+5"/>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Confirm password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The passwords do not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../clinic/screens/Editing.cpp" line="+137"/>
        <location filename="../../clinic/screens/Workspace.cpp" line="-451"/>
        <source>Clinic</source>
        <translation type="unfinished">Clinic</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unsaved changes</source>
        <translation>Unsaved changes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard the changes made in this window?</source>
        <translation>Discard the changes made in this window?</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/Workspace.cpp" line="+8"/>
        <source>Planned</source>
        <translation>Planned</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Arrived</source>
        <translation>Arrived</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Completed</source>
        <translation>Completed</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancelled</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Did not attend</source>
        <translation>Did not attend</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Biofeedback Clinic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Switch user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open training workspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Day</source>
        <translation>Day</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Week</source>
        <translation>Week</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+460"/>
        <source>New appointment</source>
        <translation>New appointment</translation>
    </message>
    <message>
        <location line="-458"/>
        <location line="+457"/>
        <source>Edit appointment</source>
        <translation>Edit appointment</translation>
    </message>
    <message>
        <location line="-453"/>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+27"/>
        <location line="+33"/>
        <location line="+420"/>
        <source>Patient</source>
        <translation>Patient</translation>
    </message>
    <message>
        <location line="-478"/>
        <location line="+498"/>
        <source>Duration (minutes)</source>
        <translation>Duration (minutes)</translation>
    </message>
    <message>
        <location line="-497"/>
        <location line="+26"/>
        <location line="+19"/>
        <location line="+459"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="-504"/>
        <location line="+508"/>
        <source>Purpose</source>
        <translation>Purpose</translation>
    </message>
    <message>
        <location line="-503"/>
        <source>Today in the clinic</source>
        <translation>Today in the clinic</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Search patients</source>
        <translation>Search patients</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New patient</source>
        <translation>New patient</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Patient details</source>
        <translation>Patient details</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>History and meeting summaries</source>
        <translation>History and meeting summaries</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+368"/>
        <source>Assign therapists</source>
        <translation>Assign therapists</translation>
    </message>
    <message>
        <location line="-365"/>
        <source>Patient number</source>
        <translation>Patient number</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+375"/>
        <source>Responsible therapist</source>
        <translation>Responsible therapist</translation>
    </message>
    <message>
        <location line="-369"/>
        <source>Patients</source>
        <translation>Patients</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+289"/>
        <source>New therapist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-277"/>
        <source>Therapists</source>
        <translation>Therapists</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Session Number</source>
        <translation>Session Number</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Duration (HH:MM:SS)</source>
        <translation>Duration (HH:MM:SS)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open patient progress report</source>
        <translation>Open patient progress report</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Training and reports</source>
        <translation>Training and reports</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Your account is no longer active. Sign in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Select an appointment first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Select a staff member first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Signed in: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-64"/>
        <location line="+216"/>
        <source>Select a patient first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Assigned to patient</source>
        <translation>Assigned to patient</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Currently assigned: %1</source>
        <translation>Currently assigned: %1</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Date and time</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <location line="-452"/>
        <location line="+288"/>
        <source>Edit therapist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-83"/>
        <source>Archived</source>
        <translation>Archived</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+25"/>
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>All therapists</source>
        <translation>All therapists</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Therapist not documented</source>
        <translation>Therapist not documented</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Leave empty to keep the existing password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-295"/>
        <location line="+301"/>
        <source>Contact details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-300"/>
        <location line="+303"/>
        <source>Specialty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-349"/>
        <location line="+60"/>
        <location line="+209"/>
        <location line="+83"/>
        <location line="+132"/>
        <source>Therapist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-216"/>
        <location line="+85"/>
        <source>Administrator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-307"/>
        <location line="+309"/>
        <source>Role</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-108"/>
        <location line="+23"/>
        <location line="+86"/>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClinicalCustomersWindow</name>
    <message>
        <location filename="../../clinic/screens/ClinicalCustomersWindow.cpp" line="+79"/>
        <source>Select Patient and Session for Review</source>
        <translation>Select Patient and Session for Review</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+269"/>
        <source>Select Clinical Patient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-267"/>
        <location line="+166"/>
        <location line="+175"/>
        <source>Clinical Patients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-331"/>
        <source>Search by display name, first name, last name, phone, or email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Archived</source>
        <translation type="unfinished">Archived</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>New Patient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Patient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+302"/>
        <source>Archive Patient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-301"/>
        <location line="+301"/>
        <source>Restore Patient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-291"/>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Patient ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Display Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mobile Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation type="unfinished">Status</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Total Sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last Session Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overall Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sessions for the selected patient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Session Number</source>
        <translation type="unfinished">Session Number</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Session Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Outcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Select Patient</source>
        <translation>Select Patient</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open Review Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+196"/>
        <source>Please select a patient.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Patient %1 is archived. Restore the patient before recording a new session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unable to prepare the selected patient for a new session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Select Review Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please select a session for review.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Archive patient %1? This keeps all session history intact.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore patient %1 to active status?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patients</source>
        <translation type="vanished">Patients</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>Patient %1</source>
        <translation>Patient %1</translation>
    </message>
    <message>
        <source>Session %1, %2</source>
        <translation type="vanished">Session %1, %2</translation>
    </message>
</context>
<context>
    <name>ClinicalPatientDetailsWindow</name>
    <message>
        <location filename="../../clinic/screens/ClinicalPatientDetailsLayout.cpp" line="+86"/>
        <source>Patient Master Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inactive</source>
        <translation type="unfinished">Inactive</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Archived</source>
        <translation type="unfinished">Archived</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>YYYY-MM-DD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Granted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Revoked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Patient ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Legacy Customer ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Updated At:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date of Birth:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mobile Phone:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Primary Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Consent Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Presenting Complaint:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treatment Goal:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contraindications:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>History and meeting summaries</source>
        <translation type="unfinished">History and meeting summaries</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Edit</source>
        <translation type="unfinished">Edit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation type="unfinished">Save</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation type="unfinished">Cancel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Patient Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Read-Only Session History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+411"/>
        <source>Session Number</source>
        <translation type="unfinished">Session Number</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+0"/>
        <source>Session Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+0"/>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+0"/>
        <source>Outcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+136"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="-188"/>
        <location line="+17"/>
        <location line="+172"/>
        <source>Confidence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-136"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="-183"/>
        <source>Progression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rule Engine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rule Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Selected Session Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+36"/>
        <location line="+80"/>
        <location line="+8"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsPanes.cpp" line="+162"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+20"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsWindow.cpp" line="+548"/>
        <source>Selected session: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-122"/>
        <source>Session Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Duration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Outcome:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+37"/>
        <location line="+56"/>
        <source>Confidence:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-92"/>
        <location line="+37"/>
        <source>Progression:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-37"/>
        <source>Has HR Data:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Has HRV Data:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Camera Used:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration Valid:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+161"/>
        <source>Session History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="-341"/>
        <location line="+380"/>
        <location line="+21"/>
        <source>Save as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="-19"/>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Selected Session Clinical Intelligence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Overall Outcome:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+56"/>
        <source>Score Total:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-56"/>
        <location line="+56"/>
        <source>Score Adjusted:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-56"/>
        <source>Score Label:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+55"/>
        <source>Session Quality:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-55"/>
        <source>Next Session Focus:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rolling Trend:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs Previous Score Delta:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vs Previous Confidence Delta:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vs Previous HR Delta:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs Previous RMSSD Delta:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vs Previous GSR Delta:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vs Previous Resp Regularity Delta:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="-235"/>
        <source>Narrative Review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Summary Short:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommendation Short:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Summary Detailed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommendation Detailed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Visual Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Detailed Structured Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Metric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Physiology:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Relaxation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Regulation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stability:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Quality:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Clinical Intelligence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Recommendation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Justification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recommendations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rule Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rule Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Explanation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fired At</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rules Fired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Total Sessions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Session Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+182"/>
        <source>Overall Progress:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+1"/>
        <source>HRV Trend:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+1"/>
        <source>GSR Trend:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+1"/>
        <source>Adherence Trend:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+2"/>
        <source>Last Recomputed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="-37"/>
        <location line="+71"/>
        <source>All Sessions Progress Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="-40"/>
        <source>Progress Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../clinic/screens/ClinicalPatientDetailsWindow.cpp" line="-460"/>
        <source>Clinical Patient Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New Clinical Patient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Processing recorded sessions...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+15"/>
        <location line="+14"/>
        <location line="+267"/>
        <source>Clinical Patients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-238"/>
        <source>(new patient)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../clinic/screens/ClinicalPatientDetailsPanes.cpp" line="-134"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsWindow.cpp" line="+54"/>
        <location line="+301"/>
        <source>Yes</source>
        <translation type="unfinished">Yes</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsWindow.cpp" line="-301"/>
        <location line="+301"/>
        <source>No</source>
        <translation type="unfinished">No</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Structured values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>JSON could not be parsed for display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Selected session: legacy %1 / clinical %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="-40"/>
        <source>Not analyzed yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This session does not yet have post-session clinical intelligence written into the sessions table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Run the session through the full stop/finalize path and then reopen this patient details window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No post-session recommendation package is available for this session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No detailed recommendation package is available for this session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not available for this session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../clinic/screens/ClinicalPatientDetailsWindow.cpp" line="-209"/>
        <source>Status must be Active, Inactive, or Archived.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Consent status must not be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please enter a display name or at least one patient name field.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The email address format is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Date of birth must use a valid ISO date such as YYYY-MM-DD.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+45"/>
        <source>New patient created successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Patient master data was saved successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Discard Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You have unsaved changes. Discard them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Selected session: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../clinic/screens/ClinicalPatientDetailsPanes.cpp" line="-23"/>
        <location line="+2"/>
        <source>No session is selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Select a session from Session History to review its post-session clinical intelligence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="-287"/>
        <source>The report could not be saved. Check the destination folder and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+142"/>
        <source>No structured values are available for this session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Clinical Intelligence Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summary Short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Summary Detailed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Recommendation Short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommendation Detailed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Visual Snapshot Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Structured Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Overall Outcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+16"/>
        <location line="+171"/>
        <source>Score Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-186"/>
        <location line="+15"/>
        <source>Score Adjusted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Score Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+14"/>
        <source>Session Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Next Session Focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rolling Trend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs Previous Score Delta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs Previous Confidence Delta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs Previous HR Delta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs Previous RMSSD Delta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs Previous GSR Delta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs Previous Resp Regularity Delta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Physiology</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Relaxation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Regulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Data Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Print Clinical Intelligence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save Clinical Intelligence as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+191"/>
        <source>PDF Files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-112"/>
        <source>Included</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Excluded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Therapist not documented</source>
        <translation type="unfinished">Therapist not documented</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Generated: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total sessions: %1 | Analyzed: %2 | Included in score comparison: %3 | Excluded: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Total training time: %1 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Training period: %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Insufficient comparable data: at least two eligible analyzed sessions are required to assess score progression.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Score progression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First eligible session: %1 | Latest eligible session: %2 | Change: %3 points | Average: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Comparison uses stored scores from valid sessions with valid duration and nonzero confidence, excluding unreliable results. It describes recorded score changes and is not a medical diagnosis. Changes in training protocol or signal quality can affect comparability.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Score comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Therapist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No sessions have been recorded for this patient.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClinicalText</name>
    <message>
        <location filename="../../clinic/records/ClinicalText.cpp" line="+26"/>
        <source>%1 %2. SDNN changed by %3%, LF/HF changed by %4%, and the temperature trend was classified as %5. Raw-signal quality scored %6, BVP quality scored %7, and the fake-data ratio was %8. Confidence was classified as %9 (%10). %11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (Rule %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Key findings: %2. %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 could not be interpreted reliably from the available data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 decreased by %2%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 increased by %2%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 remained broadly stable (%2% change)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 showed a worsening pattern (%2%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 showed an improving pattern (%2%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 showed increased reactivity (%2%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 showed reduced reactivity (%2%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 trend was classified as %2 (%3%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1. %2. %3. Respiration trend: %4. Temperature trend: %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BEGIN TRANSACTION;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check sensors and repeat session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compared with the previous valid session, the current pattern is stronger and can be retested under the same protocol to confirm that the gain is reproducible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compared with the previous valid session, the current session shows regression and should be reviewed over the next two to three sessions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue training protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created by Stage 6 runtime clinical processor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Improvement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data quality improved compared to previous session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Derived from face_tracking_helper websocket JSONL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electrodermal activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ensure proper sensor placement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to open database: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generated because progression_vs_previous was less_data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generated because progression_vs_previous was more_data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generated because the final outcome was limited_analysis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generated because the final outcome was poor_data_quality.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generated because the final outcome was valid_session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Global outcome label: %1. State-change label: %2. Confidence label: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HR and HRV data available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heart rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Improve BVP sensor contact and reduce motion or placement instability in the next recording.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interpretive confidence is limited by signal-quality constraints, including reduced BVP reliability or a substantial fake-window burden in the HRV stream.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interpretive confidence is very limited because the recording does not provide sufficiently reliable physiological support for a strong conclusion.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Legacy session %1 not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Legacy session lookup failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maintain consistency in training</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Metric collection failed for legacy session %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No high-priority operational recommendation was triggered beyond maintaining current recording quality and repeating under comparable conditions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No legacy sessions enrichment columns or companion tables are available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No physiological data detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only HR data available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overall interpretive confidence is low, so recommendations should be treated as provisional and confirmed under cleaner recording conditions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overall signal reliability is acceptable for physiological interpretation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Partial Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Primary next-step recommendations: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Processing legacy session %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proxy-level affective estimates from face_tracking_helper.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RMSSD/HRV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw quality=%1, BVP quality=%2, GSR quality=%3, respiration quality=%4, temperature quality=%5, artifact ratio=%6, fake ratio=%7.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recent sessions show a volatile longitudinal pattern, so trend interpretation should remain conservative until the next one to two recordings confirm direction.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiration was not measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiratory regularity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiratory regularity remains weak; the next session should emphasize breathing regulation or paced breathing support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiratory regularity scored %1 with an estimated breathing rate of %2 breaths/min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Review session conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rolled back clinical processing for legacy session %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SQLite error: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session %1 enriched: fields_written=%2 run_row=%3 progression_row=%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session %1 enrichment failed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session %1 enrichment succeeded without a session-row update; skipped=%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session %1 lookup failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session %1 skipped because no supported enrichment targets are available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session completed with valid HR and HRV data. No interpretation applied in Stage 5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session duration was below the minimum Stage 5 validity threshold. No clinical interpretation was applied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session ended without usable HR or HRV data. Stage 5 marked the session as poor data quality without further interpretation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session too short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Short Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skipping session %1 because database is unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The current protocol can be repeated to confirm that the favorable pattern remains reproducible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The current session does not require a specialized next-session intervention beyond routine confirmation and signal-quality maintenance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The end-session physiologic pattern worsened; consider a calmer preparation phase and a slightly longer stabilization period before challenge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The post-session analysis indicates a largely stable physiologic state across the session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The post-session analysis indicates a mild physiologic improvement pattern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The post-session analysis indicates a mixed physiologic response with improvement in some domains and deterioration or non-improvement in others.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The post-session analysis indicates a moderate physiologic improvement pattern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The post-session analysis indicates a strong physiologic improvement pattern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The post-session analysis indicates an overall worsening physiologic pattern by the end of the session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The post-session analysis remains inconclusive because the available evidence is incomplete, weak, or internally conflicting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The response pattern is mixed across autonomic markers; repeatability should be checked with a longer baseline and similar protocol.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treat the physiological interpretation as provisional until BVP reliability and fake-window burden improve.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to open legacy sessions DB for enrichment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to resolve clinical session for legacy session %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to resolve patient for legacy customer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unhandled exception while processing legacy session %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valid Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Analysis reliability label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Analysis version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answer count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Archived</source>
        <translation type="unfinished">Archived</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arousal</source>
        <translation type="unfinished">Arousal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Artifact ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blink</source>
        <translation type="unfinished">Blink</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bpheg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Breathing regulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BVP</source>
        <translation type="unfinished">BVP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BVP quality score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clinical findings text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CO2</source>
        <translation type="unfinished">CO2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Commit failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Completed</source>
        <translation type="unfinished">Completed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Completed no interpretation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confidence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confidence adjusted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm improvement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm repeatability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Consistency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coverage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data improvement note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Db open failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Declining data quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Degraded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Degraded no modalities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Degraded reason</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detection confidence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplicate derived time count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplicate raw time count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ended at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Engagement</source>
        <translation type="unfinished">Engagement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Engine name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Engine version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Excellent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extend session duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eye openness</source>
        <translation type="unfinished">Eye openness</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face jsonl exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face present</source>
        <translation type="unfinished">Face present</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face tracking helper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fake data ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+76"/>
        <source>No</source>
        <translation type="unfinished">No</translation>
    </message>
    <message>
        <location line="-75"/>
        <source>First scored session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flat trend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frame count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Good</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Granted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GSR</source>
        <translation type="unfinished">GSR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GSR baseline avg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GSR delta abs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GSR delta pct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GSR end avg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GSR quality score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GSR trend label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HF peak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HF power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HF power (normalized units)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HF power prcnt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>History count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HR baseline avg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HR delta abs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HR delta pct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HR end avg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HR raw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HR trend label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HRV trend label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Improve signal quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Improved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Improved vs previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Improvement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Improving data quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inactive</source>
        <translation type="unfinished">Inactive</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inconclusive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inconclusive vs previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Increase baseline duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Increased reactivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insufficient history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Irregular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Legacy customer id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Legacy session id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Less data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF/HF ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF HF baseline avg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF HF delta abs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF HF delta pct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF HF end avg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF peak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF power (normalized units)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF power prcnt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Limited analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mean rr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Metrics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mild improvement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missing channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mixed response review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mixed vs previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moderate improvement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monitor mixed response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>More data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>More regular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouth activity</source>
        <translation type="unfinished">Mouth activity</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Negative trend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next session focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nn50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No supported targets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orvane face v1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Physiology</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pitch</source>
        <translation type="unfinished">Pitch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poor data quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Positive trend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Post analysis completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Post analysis datetime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Post analysis error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Post analysis version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pres2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pres3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Primary labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prioritize breathing regulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Progression label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protocol continuation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulse row count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Question count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw camera file exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw packet count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw session artifact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw signal file exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw signal quality score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommendation JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommendation summary detailed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommendation summary short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommendations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reduced reactivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Regulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relative time ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relaxation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reliability label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repeat same protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resp2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resp baseline avg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resp end avg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resp quality score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resp rate avg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resp regularity score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resp trend label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Review persistent low confidence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Revoked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RMSSD</source>
        <translation type="unfinished">RMSSD</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RMSSD baseline avg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RMSSD delta abs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RMSSD delta pct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RMSSD end avg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll</source>
        <translation type="unfinished">Roll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rolling trend label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Runtime exact raw and camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Runtime exact raw only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Same quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schema version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDNN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDNN baseline avg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDNN delta abs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDNN delta pct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDNN end avg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Secondary notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sensor setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session confidence label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session confidence score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session outcome label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session post analysis runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session progression metrics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session quality score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session score confidence adjusted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session score data quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session score label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session score physiology</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session score regulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session score relaxation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session score stability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session score total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session state change label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Signal findings text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slightly improved vs previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stabilization first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stabilize longitudinal pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stable vs previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Started at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stress</source>
        <translation type="unfinished">Stress</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strong improvement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Success path null</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summaries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summary detailed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summary JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summary short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Technical findings text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temp baseline avg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temp delta abs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temp delta pct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temp end avg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temp quality score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temp trend label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tracking quality</source>
        <translation type="unfinished">Tracking quality</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transaction begin failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+24"/>
        <source>Yes</source>
        <translation type="unfinished">Yes</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unreliable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unsupported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valence</source>
        <translation type="unfinished">Valence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valid session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very good</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very poor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vlf peak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vlf power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vlf power prcnt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Volatile trend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs previous confidence delta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs previous GSR delta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs previous HR delta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs previous outcome label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs previous resp regularity delta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs previous RMSSD delta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs previous score delta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Worsened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Worsened vs previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yaw</source>
        <translation type="unfinished">Yaw</translation>
    </message>
</context>
<context>
    <name>ClinicalUiRepository</name>
    <message>
        <location filename="../../clinic/records/ClinicalUiRepository.cpp" line="+26"/>
        <source>Failed to prepare SQL statement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Failed to open clinical UI database: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+43"/>
        <source>You do not have permission to perform this operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The clinical records could not be read completely. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+136"/>
        <location line="+208"/>
        <source>Patient %1 was not found in the clinical database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-197"/>
        <source>Failed to create a new patient.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Only a clinic administrator can change a patient&apos;s status.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Failed to save patient %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cannot create a session customer link for an invalid patient.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed to start customer-link transaction: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+16"/>
        <source>Failed to create a session customer row for patient %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Failed to create the legacy customer mapping for patient %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Failed to commit customer-link transaction: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Failed to archive patient %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Failed to restore patient %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Failed to write audit log for patient %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+139"/>
        <source>Session intelligence for legacy session %1 was not found.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Customers</name>
    <message>
        <location filename="../../legacy/Customers.ui" line="+22"/>
        <source>Edit customer list</source>
        <translation>Edit customer list</translation>
    </message>
    <message>
        <location line="+34"/>
        <location filename="../../legacy/Customers.cpp" line="+46"/>
        <source>Customer name</source>
        <translation>Customer name</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../legacy/Customers.cpp" line="+0"/>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Add person</source>
        <translation>Add person</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Filter :</source>
        <translation>Filter :</translation>
    </message>
</context>
<context>
    <name>DevicesList</name>
    <message>
        <location filename="../../ui/DevicesList.ui" line="+19"/>
        <location line="+18"/>
        <source>Please Select your device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../../ui/DevicesList.cpp" line="+25"/>
        <source>Please, select device.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditQuestionTypes</name>
    <message>
        <location filename="../../legacy/EditQuestionTypes.ui" line="+14"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Add Comma Separated Question Types:</source>
        <translation>Add Comma Separated Question Types:</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../../legacy/EditQuestionTypes.cpp" line="+23"/>
        <source>Please enter valid question types.</source>
        <translation>Please enter valid question types.</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <location filename="../../mainwindow/Export.ui" line="+7"/>
        <source>Export dialog</source>
        <translation>Export dialog</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export to :</source>
        <translation>Export to :</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Mark Events</source>
        <translation>Mark Events</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unmark Events</source>
        <translation>Unmark Events</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mark all</source>
        <translation>Mark all</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mark raw</source>
        <translation>Mark raw</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mark IBI</source>
        <translation>Mark IBI</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unmark all</source>
        <translation>Unmark all</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mark HRV</source>
        <translation>Mark HRV</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unmark raw</source>
        <translation>Unmark raw</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unmark IBI</source>
        <translation>Unmark IBI</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unmark HRV</source>
        <translation>Unmark HRV</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mark Camera</source>
        <translation>Mark Camera</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unmark Camera</source>
        <translation>Unmark Camera</translation>
    </message>
    <message>
        <location filename="../../export/CsvColumns.cpp" line="+12"/>
        <source>Event (event)</source>
        <translation>Event (event)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blood Volume Pulse (bvp)</source>
        <translation>Blood Volume Pulse (bvp)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Galvanic Skin Response (gsr)</source>
        <translation>Galvanic Skin Response (gsr)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiration (resp)</source>
        <translation>Respiration (resp)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiration 2 (resp2)</source>
        <translation>Respiration 2 (resp2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature (temp)</source>
        <translation>Temperature (temp)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bpheg (bpheg)</source>
        <translation>bpheg (bpheg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pressure (pres)</source>
        <translation>Pressure (pres)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heart Rate (hr)</source>
        <translation>Heart Rate (hr)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw Heart Rate (hr_raw)</source>
        <translation>Raw Heart Rate (hr_raw)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiration Rate (respr_rate)</source>
        <translation>Respiration Rate (respr_rate)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CO2 (co2)</source>
        <translation>CO2 (co2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pressure 2 (pres2)</source>
        <translation>Pressure 2 (pres2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pressure 3 (pres3)</source>
        <translation>Pressure 3 (pres3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resistance (res)</source>
        <translation>Resistance (res)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resistance 2 (res2)</source>
        <translation>Resistance 2 (res2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T1 (t1)</source>
        <translation>T1 (t1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T2 (t2)</source>
        <translation>T2 (t2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T3 (t3)</source>
        <translation>T3 (t3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T4 (t4)</source>
        <translation>T4 (t4)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S (s)</source>
        <translation>S (s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P1 (p1)</source>
        <translation>P1 (p1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P2 (p2)</source>
        <translation>P2 (p2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>V (v)</source>
        <translation>V (v)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P1 direction (p1_direction)</source>
        <translation>P1 direction (p1_direction)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P1 power (p1_power)</source>
        <translation>P1 power (p1_power)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SPO2 (spo2)</source>
        <translation>SPO2 (spo2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mean RR, epoch (mean_rr_epoch)</source>
        <translation>Mean RR, epoch (mean_rr_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mean RR, total (mean_rr_total)</source>
        <translation>Mean RR, total (mean_rr_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDNN, epoch (sdnn_epoch)</source>
        <translation>SDNN, epoch (sdnn_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDNN, total (sdnn_total)</source>
        <translation>SDNN, total (sdnn_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RMSSD, epoch (rmssd_epoch)</source>
        <translation>RMSSD, epoch (rmssd_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RMSSD, total (rmssd_total)</source>
        <translation>RMSSD, total (rmssd_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NN50, epoch (nn50_epoch)</source>
        <translation>NN50, epoch (nn50_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NN50, total (nn50_total)</source>
        <translation>NN50, total (nn50_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak in Very Low-Frequency range, epoch (vlf_peak_epoch)</source>
        <translation>Peak in Very Low-Frequency range, epoch (vlf_peak_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak in Very Low-Frequency range, total (vlf_peak_total)</source>
        <translation>Peak in Very Low-Frequency range, total (vlf_peak_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak in Low-Frequency range, epoch (lf_peak_epoch)</source>
        <translation>Peak in Low-Frequency range, epoch (lf_peak_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak in Low-Frequency range, total (lf_peak_total)</source>
        <translation>Peak in Low-Frequency range, total (lf_peak_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak in High-Frequency range, epoch (hf_peak_epoch)</source>
        <translation>Peak in High-Frequency range, epoch (hf_peak_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak in High-Frequency range, total (hf_peak_total)</source>
        <translation>Peak in High-Frequency range, total (hf_peak_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of Very Low-Frequency range, epoch (vlf_power_epoch)</source>
        <translation>Power of Very Low-Frequency range, epoch (vlf_power_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of Very Low-Frequency range, total (vlf_power_total)</source>
        <translation>Power of Very Low-Frequency range, total (vlf_power_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of Low-Frequency range, epoch (lf_power_epoch)</source>
        <translation>Power of Low-Frequency range, epoch (lf_power_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of Low-Frequency range, total (lf_power_total)</source>
        <translation>Power of Low-Frequency range, total (lf_power_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of High-Frequency range, epoch (hf_power_epoch)</source>
        <translation>Power of High-Frequency range, epoch (hf_power_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of High-Frequency range, total (hf_power_total)</source>
        <translation>Power of High-Frequency range, total (hf_power_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of Very Low-Frequency range in %, epoch (vlf_power_prcnt_epoch)</source>
        <translation>Power of Very Low-Frequency range in %, epoch (vlf_power_prcnt_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of Very Low-Frequency range in %, total (vlf_power_prcnt_total)</source>
        <translation>Power of Very Low-Frequency range in %, total (vlf_power_prcnt_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of Low-Frequency range in %, epoch (lf_power_prcnt_epoch)</source>
        <translation>Power of Low-Frequency range in %, epoch (lf_power_prcnt_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of Low-Frequency range in %, total (lf_power_prcnt_total)</source>
        <translation>Power of Low-Frequency range in %, total (lf_power_prcnt_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of High-Frequency range in %, epoch (hf_power_prcnt_epoch)</source>
        <translation>Power of High-Frequency range in %, epoch (hf_power_prcnt_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of High-Frequency range in %, total (hf_power_prcnt_total)</source>
        <translation>Power of High-Frequency range in %, total (hf_power_prcnt_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rate of LF to HF in %, epoch (lf_div_hf_prcnt_epoch)</source>
        <translation>Rate of LF to HF in %, epoch (lf_div_hf_prcnt_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rate of LF to HF in %, total (lf_div_hf_prcnt_total)</source>
        <translation>Rate of LF to HF in %, total (lf_div_hf_prcnt_total)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Power of High-Frequency range in normal units, epoch (hf_power_nu_epoch)</source>
        <translation>Power of High-Frequency range in normal units, epoch (hf_power_nu_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of High-Frequency range in normal units, total (hf_power_nu_total)</source>
        <translation>Power of High-Frequency range in normal units, total (hf_power_nu_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yaw</source>
        <translation>Yaw</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pitch</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll</source>
        <translation>Roll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Camera HR (heart rate)</source>
        <translation>Camera HR (heart rate)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow raised left</source>
        <translation>Brow raised left</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow raised right</source>
        <translation>Brow raised right</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow lowered left</source>
        <translation>Brow lowered left</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow lowered right</source>
        <translation>Brow lowered right</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Smile</source>
        <translation>Smile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kiss</source>
        <translation>Kiss</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouth open</source>
        <translation>Mouth open</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes closed left</source>
        <translation>Eyes closed left</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes closed right</source>
        <translation>Eyes closed right</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes turn left</source>
        <translation>Eyes turn left</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes turn right</source>
        <translation>Eyes turn right</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes up</source>
        <translation>Eyes up</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes down</source>
        <translation>Eyes down</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tongue out</source>
        <translation>Tongue out</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puff right</source>
        <translation>Puff right</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puff left</source>
        <translation>Puff left</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face present (face_present)</source>
        <translation>Face present (face_present)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detection confidence (face_detection_confidence)</source>
        <translation>Detection confidence (face_detection_confidence)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tracking quality (face_tracking_quality)</source>
        <translation>Tracking quality (face_tracking_quality)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Analysis confidence (face_analysis_confidence)</source>
        <translation>Analysis confidence (face_analysis_confidence)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face yaw (face_yaw)</source>
        <translation>Face yaw (face_yaw)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face pitch (face_pitch)</source>
        <translation>Face pitch (face_pitch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face roll (face_roll)</source>
        <translation>Face roll (face_roll)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eye openness (face_eye_openness)</source>
        <translation>Eye openness (face_eye_openness)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gaze stability (face_gaze_stability)</source>
        <translation>Gaze stability (face_gaze_stability)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eye contact (face_eye_contact)</source>
        <translation>Eye contact (face_eye_contact)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blink (face_blink)</source>
        <translation>Blink (face_blink)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouth activity (face_mouth_activity)</source>
        <translation>Mouth activity (face_mouth_activity)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Smile intensity (face_smile_intensity)</source>
        <translation>Smile intensity (face_smile_intensity)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouth tension (face_mouth_tension)</source>
        <translation>Mouth tension (face_mouth_tension)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow furrow (face_brow_furrow)</source>
        <translation>Brow furrow (face_brow_furrow)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Head jitter (face_head_jitter)</source>
        <translation>Head jitter (face_head_jitter)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Positive affect (face_positive_affect)</source>
        <translation>Positive affect (face_positive_affect)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suppression (face_suppression)</source>
        <translation>Suppression (face_suppression)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fusion quality (face_fusion_quality)</source>
        <translation>Fusion quality (face_fusion_quality)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Engagement (face_engagement)</source>
        <translation>Engagement (face_engagement)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stress (face_stress)</source>
        <translation>Stress (face_stress)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valence (face_valence)</source>
        <translation>Valence (face_valence)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arousal (face_arousal)</source>
        <translation>Arousal (face_arousal)</translation>
    </message>
</context>
<context>
    <name>GraphViewsPanel</name>
    <message>
        <location filename="../../training/studio/GraphViewsPanel.cpp" line="+34"/>
        <location line="+239"/>
        <source>Graph views</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-233"/>
        <source>Save a named combination of graphs. Applying a view changes only which graphs are displayed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>View name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Use current graphs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Saved graph views cannot be read. Existing settings were preserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Graph selection becomes available when session graphs are loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose graphs, then save or apply the view.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Unavailable graph: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This view includes graphs unavailable in the current session. Use current graphs to create a compatible view.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Enter a name of up to 80 characters and select at least one available graph. Up to 40 views can be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Graph view saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Graph views could not be saved. Check that the settings folder is writable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Graph view applied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The view could not be applied. Select graphs available in the current session. The displayed graphs were preserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Graph view deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Replace the saved view &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Delete the saved view &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <location filename="../../ui/LanguageManager.cpp" line="+94"/>
        <source>Reloading the application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+149"/>
        <location line="+38"/>
        <location line="+27"/>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-61"/>
        <source>Choose a language. Orvane will restart automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The language setting could not be saved. Check that the application folder is writable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The application could not restart. The previous language has been kept.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogoDialog</name>
    <message>
        <location filename="../../ui/LogoDialog.ui" line="+18"/>
        <source>Orvane</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../mainwindow/SessionExport.cpp" line="+72"/>
        <source>The signed-in user may not export this session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+56"/>
        <source>The CSV files of the session were not written: the session was closed during the export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The CSV files of the session were not written: the signed-in user may not export it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Export data files already exist. Files will be rewrited after coninue.</source>
        <translation>Export data files already exist. Continuing will overwrite them.</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+15"/>
        <location line="+74"/>
        <location line="+7"/>
        <source>Exporting data ... </source>
        <translation>Exporting data ... </translation>
    </message>
    <message>
        <location line="-76"/>
        <location line="+118"/>
        <source>Export process is finished.</source>
        <translation>Export process is finished.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/BeatIntervalsExport.cpp" line="+72"/>
        <location filename="../../mainwindow/SessionExport.cpp" line="-115"/>
        <location line="+3"/>
        <source>Could not save the CSV file.</source>
        <translation>Could not save the CSV file.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/SessionExport.cpp" line="+35"/>
        <source>The export file name is too long for the file system.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export image file already exists. File will be rewrited after coninue.</source>
        <translation>Export image file already exists. Continuing will overwrite it.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowSession.cpp" line="+121"/>
        <location line="+45"/>
        <location line="+11"/>
        <location line="+13"/>
        <location line="+13"/>
        <location line="+22"/>
        <location line="+22"/>
        <location line="+13"/>
        <location line="+72"/>
        <location filename="../../mainwindow/MainWindowTick.cpp" line="+315"/>
        <location filename="../../mainwindow/SessionExport.cpp" line="-189"/>
        <location line="+61"/>
        <location line="+86"/>
        <location line="+33"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../../mainwindow/SessionExport.cpp" line="+47"/>
        <source>The session has no samples to draw.</source>
        <translation>The session has no samples to draw.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The picture would be %1 x %2 pixels, more than the %3 pixels a PNG image can have in width or height. The session is too long for an image export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The picture would be %1 x %2 pixels, more than the %3 million pixels an image export can hold. Choose fewer graphs.</source>
        <translation>The picture would be %1 x %2 pixels, more than the %3 million pixels an image export can hold. Choose fewer graphs.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not enough memory for a picture of %1 x %2 pixels.</source>
        <translation>Not enough memory for a picture of %1 x %2 pixels.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not save the PNG file: %1</source>
        <translation>Could not save the PNG file: %1</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindow.ui" line="+163"/>
        <location filename="../../mainwindow/WorkspaceMenus.cpp" line="+73"/>
        <location line="+54"/>
        <location line="+21"/>
        <location line="+4"/>
        <source>Export from DB</source>
        <translation>Export from DB</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export current session</source>
        <translation>Export current session</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import to DB</source>
        <translation>Import to DB</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Import session to DB</source>
        <translation>Import session to DB</translation>
    </message>
    <message>
        <source>Session</source>
        <translation type="vanished">Session</translation>
    </message>
    <message>
        <location filename="../../mainwindow/WorkspaceMenus.cpp" line="-3"/>
        <source>Session was exported successfully!</source>
        <translation>Session was exported successfully!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Can&apos;t export session</source>
        <translation>Can&apos;t export session</translation>
    </message>
    <message>
        <location line="-94"/>
        <location line="+102"/>
        <location line="+8"/>
        <location line="+2"/>
        <location line="+8"/>
        <location line="+3"/>
        <source>Import from DB</source>
        <translation>Import from DB</translation>
    </message>
    <message>
        <location line="-132"/>
        <source>Another operation is still running. Try again when it has finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop the recording or close the reviewed session first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Only a clinic administrator can import sessions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>You do not have permission to export this session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Open a recorded session in review first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Data (*.orv)</source>
        <translation>Data (*.orv)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Session was imported successfully!</source>
        <translation>Session was imported successfully!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Can&apos;t import, file is broken</source>
        <translation>Can&apos;t import, file is broken</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Importing session...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindow.ui" line="-156"/>
        <source>Orvane_Mac</source>
        <translation>Orvane_Mac</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Device model:</source>
        <translation>Device model:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tessan</source>
        <translation>Tessan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pellan-A</source>
        <translation>Pellan-A</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pellan-B</source>
        <translation>Pellan-B</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pellan-C</source>
        <translation>Pellan-C</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pellan-D</source>
        <translation>Pellan-D</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pellan-E</source>
        <translation>Pellan-E</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pellan-F</source>
        <translation>Pellan-F</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pellan-G</source>
        <translation>Pellan-G</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tovra-1</source>
        <translation>Tovra-1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tovra-2</source>
        <translation>Tovra-2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session timer : 00:00:00</source>
        <translation>Session timer : 00:00:00</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom-out: </source>
        <translation>Zoom-out: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drag this slider to zoom the graph horizontally.</source>
        <translation>Drag this slider to zoom the graph horizontally.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ask question</source>
        <translation>Ask question</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+5"/>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Start Session</source>
        <translation>Start Session</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Review Session</source>
        <translation>Review Session</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Questions Sets</source>
        <translation>Questions Sets</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Customers</source>
        <translation>Customers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full Screen</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/MainWindowModes.cpp" line="+124"/>
        <location line="+72"/>
        <location line="+112"/>
        <location filename="../../mainwindow/MainWindowReviewReplay.cpp" line="+136"/>
        <location line="+18"/>
        <location line="+48"/>
        <location filename="../../mainwindow/MainWindowSession.cpp" line="+72"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/MainWindowModes.cpp" line="-181"/>
        <location filename="../../mainwindow/MainWindowSession.cpp" line="-291"/>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw IBI</source>
        <translation>Draw IBI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mix mode</source>
        <translation>Mix mode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export to CSV</source>
        <translation>Export to CSV</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/CameraChooser.cpp" line="+135"/>
        <location filename="../../mainwindow/MainWindowConstruction.cpp" line="+211"/>
        <location line="+2"/>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/DisplayBlockTable.cpp" line="+28"/>
        <source>BVP</source>
        <translation>BVP</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off BVP graph</source>
        <translation>on/off BVP graph</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/DisplayBlockTable.cpp" line="+1"/>
        <source>GSR</source>
        <translation>GSR</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off GSR graph</source>
        <translation>on/off GSR graph</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/DisplayBlockTable.cpp" line="+1"/>
        <source>TEMP</source>
        <translation>TEMP</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off TEMP graph</source>
        <translation>on/off TEMP graph</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PRESURE</source>
        <translation>Pressure</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off PRESURE graph</source>
        <translation>on/off pressure graph</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/DisplayBlockTable.cpp" line="+1"/>
        <source>RESP</source>
        <translation>RESP</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off RESP graph</source>
        <translation>on/off RESP graph</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RESP 2</source>
        <translation>RESP 2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off RESP 2 graph</source>
        <translation>on/off RESP 2 graph</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/DisplayBlockTable.cpp" line="+2"/>
        <source>BPHEG</source>
        <translation>BPHEG</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off BPHEG graph</source>
        <translation>on/off BPHEG graph</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HRV</source>
        <translation>HRV</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off HRV graph</source>
        <translation>on/off HRV graph</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yaw</source>
        <translation>Yaw</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off yaw graph</source>
        <translation>on/off yaw graph</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pitch</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off pitch graph</source>
        <translation>on/off pitch graph</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll</source>
        <translation>Roll</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off roll graph</source>
        <translation>on/off roll graph</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/MainWindowDerived.cpp" line="+14"/>
        <location filename="../../mainwindow/MainWindowTick.cpp" line="-117"/>
        <source>HR</source>
        <translation>HR</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off hr graph</source>
        <translation>on/off hr graph</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Smile</source>
        <translation>Smile</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off smile gpaph</source>
        <translation>on/off smile graph</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kiss</source>
        <translation>Kiss</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off kiss graph</source>
        <translation>on/off kiss graph</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/DisplayBlockTable.cpp" line="+17"/>
        <source>Mouth open</source>
        <translation>Mouth open</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off mouth open signal graph</source>
        <translation>on/off mouth open signal graph</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/DisplayBlockTable.cpp" line="+1"/>
        <source>Tongue out</source>
        <translation>Tongue out</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off tongue out graph</source>
        <translation>on/off tongue out graph</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puff right</source>
        <translation>Puff right</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off puff right signal graph</source>
        <translation>on/off puff right signal graph</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puff left</source>
        <translation>Puff left</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off puff left signal graph</source>
        <translation>on/off puff left signal graph</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow raised left</source>
        <translation>Brow raised left</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow raised right</source>
        <translation>Brow raised right</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow lowered left</source>
        <translation>Brow lowered left</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow lowered right</source>
        <translation>Brow lowered right</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes closed left</source>
        <translation>Eyes closed left</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes closed right</source>
        <translation>Eyes closed right</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes turn left</source>
        <translation>Eyes turn left</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes turn right</source>
        <translation>Eyes turn right</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/DisplayBlockTable.cpp" line="+11"/>
        <source>Eyes up</source>
        <translation>Eyes up</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/DisplayBlockTable.cpp" line="+1"/>
        <source>Eyes down</source>
        <translation>Eyes down</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Questions list dialog</source>
        <translation>Questions list dialog</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PRESURE 2</source>
        <translation>Pressure 2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off PRESURE 2 graph</source>
        <translation>on/off pressure 2 graph</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PRESURE 3</source>
        <translation>Pressure 3</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off PRESURE 3 graph</source>
        <translation>on/off pressure 3 graph</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RESISTANCE 1</source>
        <translation>Resistance 1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off RESISTANCE graph</source>
        <translation>on/off resistance graph</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RESISTANCE 2</source>
        <translation>Resistance 2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off RESISTANCE 2 graph</source>
        <translation>on/off resistance 2 graph</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/DisplayBlockTable.cpp" line="-24"/>
        <source>CO2</source>
        <translation>CO2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off CO2 graph</source>
        <translation>on/off CO2 graph</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export to PNG</source>
        <translation>Export to PNG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Smooth scrolliing</source>
        <translation>Smooth scrolling</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Smooth scrolling of signal</source>
        <translation>Smooth scrolling of signal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Events</source>
        <translation>Events</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Allow events</source>
        <translation>Allow events</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Safe/Unsafe</source>
        <translation>Safe/Unsafe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enable server data transmition.</source>
        <translation>Enable server data transmission.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowConstruction.cpp" line="-143"/>
        <location filename="../../mainwindow/MainWindowPostSession.cpp" line="+121"/>
        <location filename="../../mainwindow/MainWindowSession.cpp" line="+104"/>
        <source>Clinic</source>
        <translation>Clinic</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Exported Files</source>
        <translation>Exported Files</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open the exported files folder.</source>
        <translation>Open the exported files folder.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Session overview navigator. Drag the blue viewport left or right to scroll horizontally through the session.</source>
        <translation>Session overview navigator. Drag the blue viewport left or right to scroll horizontally through the session.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/FaceMonitor.cpp" line="+363"/>
        <source>Video Monitor</source>
        <translation>Video Monitor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn the camera monitoring on or off and show its signal options.</source>
        <translation>Turn the camera monitoring on or off and show its signal options.</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+19"/>
        <source>Camera connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Camera data stored for session %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Camera data not available for session %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowFaceData.cpp" line="+180"/>
        <source>No detailed camera JSONL found for review session %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../mainwindow/SessionMediaBar.cpp" line="+36"/>
        <source>Session audio</source>
        <translation>Session audio</translation>
    </message>
    <message>
        <location filename="../../mainwindow/FaceMonitor.cpp" line="-504"/>
        <source>Face present</source>
        <translation>Face present</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Detection conf</source>
        <translation>Detection conf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tracking quality</source>
        <translation>Tracking quality</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Analysis conf</source>
        <translation>Analysis conf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face yaw</source>
        <translation>Face yaw</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Face pitch</source>
        <translation>Face pitch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face roll</source>
        <translation>Face roll</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Eye openness</source>
        <translation>Eye openness</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gaze stability</source>
        <translation>Gaze stability</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Eyes gaze</source>
        <translation>Eyes gaze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blink</source>
        <translation>Blink</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mouth activity</source>
        <translation>Mouth activity</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Smile intensity</source>
        <translation>Smile intensity</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mouth tension</source>
        <translation>Mouth tension</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow furrow</source>
        <translation>Brow furrow</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Head jitter</source>
        <translation>Head jitter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Positive affect</source>
        <translation>Positive affect</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Suppression</source>
        <translation>Suppression</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fusion quality</source>
        <translation>Fusion quality</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Engagement</source>
        <translation>Engagement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stress</source>
        <translation>Stress</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Valence</source>
        <translation>Valence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arousal</source>
        <translation>Arousal</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowLineThickness.cpp" line="+30"/>
        <source>Line Thickness:</source>
        <translation>Line Thickness:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose how thick the chart lines will be.</source>
        <translation>Choose how thick the chart lines will be.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/BvpAmplitudeIndicator.cpp" line="+54"/>
        <location line="+20"/>
        <source>BVP Amplitude: --</source>
        <translation>BVP Amplitude: --</translation>
    </message>
    <message>
        <location filename="../../mainwindow/DisplayBlockTable.cpp" line="-7"/>
        <source>RESP2</source>
        <translation>RESP2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PRESSURE</source>
        <translation>Pressure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PRESSURE2</source>
        <translation>Pressure 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PRESSURE3</source>
        <translation>Pressure 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RES1</source>
        <translation>RES1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RES2</source>
        <translation>RES2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>YAW</source>
        <translation>Yaw</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PITCH</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ROLL</source>
        <translation>Roll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CAM HR</source>
        <translation>Camera HR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SMILE</source>
        <translation>Smile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KISS</source>
        <translation>Kiss</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Puff R</source>
        <translation>Puff R</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puff L</source>
        <translation>Puff L</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow raised L</source>
        <translation>Brow raised L</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow raised R</source>
        <translation>Brow raised R</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow lowered L</source>
        <translation>Brow lowered L</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow lowered R</source>
        <translation>Brow lowered R</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes closed L</source>
        <translation>Eyes closed L</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes closed R</source>
        <translation>Eyes closed R</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes turn L</source>
        <translation>Eyes turn L</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes turn R</source>
        <translation>Eyes turn R</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>FACE PRS</source>
        <translation>FACE PRS</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE DET</source>
        <translation>FACE DET</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE TRQ</source>
        <translation>FACE TRQ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE CNF</source>
        <translation>FACE CNF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE YAW</source>
        <translation>FACE YAW</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE PIT</source>
        <translation>FACE PIT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE ROL</source>
        <translation>FACE ROL</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE EYE</source>
        <translation>FACE EYE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE GAZ</source>
        <translation>FACE GAZ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE CNT</source>
        <translation>FACE CNT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE BLK</source>
        <translation>FACE BLK</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE MTH</source>
        <translation>FACE MTH</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE SMI</source>
        <translation>FACE SMI</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE TEN</source>
        <translation>FACE TEN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE BRF</source>
        <translation>FACE BRF</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE JIT</source>
        <translation>FACE JIT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE POS</source>
        <translation>FACE POS</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE SUP</source>
        <translation>FACE SUP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE FUQ</source>
        <translation>FACE FUQ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE ENG</source>
        <translation>FACE ENG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE STR</source>
        <translation>FACE STR</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE VAL</source>
        <translation>FACE VAL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE ARO</source>
        <translation>FACE ARO</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowDerived.cpp" line="+0"/>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RMSSD</source>
        <translation>RMSSD</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>LF/HF</source>
        <translation>LF/HF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HF%</source>
        <translation>HF%</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>LF%</source>
        <translation>LF%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coherence</source>
        <translation>Coherence</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Derived signals</source>
        <translation>Derived signals</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowSession.cpp" line="+116"/>
        <source>The recording could not be saved. Free disk space and press Stop to retry.</source>
        <translation>The recording could not be saved. Free disk space and press Stop to retry.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/StatusLine.cpp" line="+13"/>
        <source>Reviewing recorded session.</source>
        <translation>Reviewing recorded session.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowModes.cpp" line="+63"/>
        <location filename="../../mainwindow/StatusLine.cpp" line="+2"/>
        <source>Ready.</source>
        <translation>Ready.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowSession.cpp" line="-224"/>
        <location filename="../../mainwindow/StatusLine.cpp" line="+2"/>
        <source>Please, connect sensor to the PC.</source>
        <translation>Please connect a sensor to the computer.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowTick.cpp" line="-131"/>
        <source>New session is unavailable. It&apos;s &apos;Data From File&apos; mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Session timer : %1:%2:%3</source>
        <translation>Session timer : %1:%2:%3</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>stress</source>
        <translation>stress</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>relax</source>
        <translation>relax</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fear</source>
        <translation>Fear</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>thought</source>
        <translation>thought</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>The recording was stopped: the signed-in user no longer has access to this patient.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../mainwindow/BvpAmplitudeIndicator.cpp" line="-18"/>
        <source>Bad BVP Amplitude: %1</source>
        <translation>Bad BVP Amplitude: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Low BVP Amplitude: %1</source>
        <translation>Low BVP Amplitude: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BVP Amplitude: %1</source>
        <translation>BVP Amplitude: %1</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowSession.cpp" line="+14"/>
        <source>The replay file has played to its end. Restart Orvane to record from it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No data has come from the sensor for two seconds. Check the sensor and start again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Could not start the session.</source>
        <translation>Could not start the session.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The export folder still holds the file %1 of an earlier session with the same number. Move it elsewhere, then start the session again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The sessions folder still holds the file %1 of an earlier session with the same number. Move it elsewhere, then start the session again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+22"/>
        <source>Could not create the recording files.</source>
        <translation>Could not create the recording files.</translation>
    </message>
    <message>
        <location line="+136"/>
        <source>Saving the session&apos;s beats...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowReviewReplay.cpp" line="-90"/>
        <location line="+86"/>
        <source>Replay</source>
        <translation>Replay</translation>
    </message>
    <message>
        <location line="-84"/>
        <source>Replay the reviewed session in real time from the beginning.</source>
        <translation>Replay the reviewed session in real time from the beginning.</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../../mainwindow/MainWindowSession.cpp" line="+21"/>
        <source>Resume</source>
        <translation>Resume</translation>
    </message>
    <message>
        <location filename="../../mainwindow/ReviewTransportBar.cpp" line="+15"/>
        <source>Recording review</source>
        <translation>Recording review</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Backward</source>
        <translation>Backward</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Forward</source>
        <translation>Forward</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Recording position</source>
        <translation>Recording position</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Replay speed</source>
        <translation>Replay speed</translation>
    </message>
    <message>
        <location filename="../../mainwindow/BeatIntervalsExport.cpp" line="-8"/>
        <location filename="../../mainwindow/MainWindowModes.cpp" line="-130"/>
        <source>Export beat intervals</source>
        <translation>Export beat intervals</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowModes.cpp" line="+61"/>
        <location filename="../../mainwindow/MainWindowReview.cpp" line="+196"/>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <location line="+208"/>
        <source>Full screen</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Back to maximized</source>
        <translation>Back to maximized</translation>
    </message>
    <message>
        <location filename="../../mainwindow/PostSessionTasks.cpp" line="+136"/>
        <source>Finalizing session analysis...</source>
        <translation>Finalizing session analysis...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowPostSession.cpp" line="+1"/>
        <source>Finish recording or close review before opening the clinic.</source>
        <translation>Finish recording or close review before opening the clinic.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/ReviewVideoDock.cpp" line="+28"/>
        <location line="+11"/>
        <source>Review Video</source>
        <translation>Review Video</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+22"/>
        <source>Cursor time: 00:00:00.000</source>
        <translation>Cursor time: 00:00:00.000</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>No review video available.</source>
        <translation>No review video available.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The video has not started yet at this cursor time.</source>
        <translation>The video has not started yet at this cursor time.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cursor time: %1</source>
        <translation>Cursor time: %1</translation>
    </message>
    <message>
        <location filename="../../mainwindow/FaceMonitor.cpp" line="+226"/>
        <location line="+47"/>
        <location line="+12"/>
        <location filename="../../mainwindow/MainWindowSession.cpp" line="-238"/>
        <location line="+94"/>
        <source>Camera helper could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Camera stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Camera permission is required. Enable it in System Settings and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Camera Permission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Camera permission is required to run Face Helper.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click &quot;Open Settings&quot; only if you want to grant camera access manually.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+2"/>
        <location line="+19"/>
        <location line="+88"/>
        <source>Connecting to the camera...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../media/FaceHelperLocator.cpp" line="+273"/>
        <source>Script not found: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../mainwindow/CameraChooser.cpp" line="-75"/>
        <source>Unavailable camera: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+76"/>
        <source>The camera selection could not be saved. Check the configuration folder and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../media/FaceHelperHost.cpp" line="+324"/>
        <source>The recording was stopped because the camera helper stopped unexpectedly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The camera helper stopped and could not be restarted. The camera monitor is off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../mainwindow/BeatIntervalsExport.cpp" line="+3"/>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowReview.cpp" line="+0"/>
        <source>Opening the session...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoteTemplatesUI</name>
    <message>
        <location filename="../../clinic/screens/NoteTemplatesUI.cpp" line="+60"/>
        <location line="+84"/>
        <source>Template revisions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-76"/>
        <source>Revision %1 — %2 — %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <location filename="../../mainwindow/SessionSourceRecord.cpp" line="-40"/>
        <source>Meeting topics and summary</source>
        <translation>Meeting topics and summary</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/SessionSourceRecord.cpp" line="+1"/>
        <source>Training performed</source>
        <translation>Training performed</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/SessionSourceRecord.cpp" line="+1"/>
        <source>Patient response</source>
        <translation>Patient response</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/SessionSourceRecord.cpp" line="+1"/>
        <source>Therapist impression</source>
        <translation>Therapist impression</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/SessionSourceRecord.cpp" line="+1"/>
        <source>Instructions and next meeting</source>
        <translation>Instructions and next meeting</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No template selected. Create a blank reusable template without patient-identifying details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Note templates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+117"/>
        <source>Load note template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-113"/>
        <source>Templates are shared with clinic staff. Loading changes only the five text fields in this open draft after confirmation. Patient, date, therapist, recording link and final-summary status are unchanged. Nothing is saved to the patient&apos;s record until you save the meeting summary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+111"/>
        <source>New blank template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-110"/>
        <location line="+111"/>
        <source>Revise template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-110"/>
        <location line="+59"/>
        <source>Archive template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Load selected template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 — %2 — revision %3%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (archived)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Archive this shared template? Existing meeting summaries and all template revisions are retained.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Replace draft note text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace all five text fields in this open draft with the selected template? Existing draft text will be replaced. No patient record is saved by this action.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The template changed or was archived. Refresh the selection before loading it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Author reusable prompts only. Templates are shared with clinic staff: do not include names, contact details, identifiable patient history or case-specific findings. This editor starts blank for a new template; the current meeting&apos;s content is never copied automatically. Authored text remains in the language you enter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Template name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Save shared note template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save this reusable text as a shared clinic template? Confirm that it contains no identifiable patient information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Unsaved changes</source>
        <translation type="unfinished">Unsaved changes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard the changes made in this window?</source>
        <translation type="unfinished">Discard the changes made in this window?</translation>
    </message>
</context>
<context>
    <name>OnlineHelp</name>
    <message>
        <location filename="../../clinic/screens/CarePanel.cpp" line="-345"/>
        <location filename="../../clinic/screens/OperationsPanel.cpp" line="-302"/>
        <location filename="../../clinic/screens/ReviewPanel.cpp" line="-66"/>
        <location filename="../../clinic/screens/Workspace.cpp" line="-397"/>
        <location filename="../../mainwindow/MainWindowModes.cpp" line="-284"/>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+182"/>
        <location filename="../../ui/OnlineHelp.cpp" line="+54"/>
        <source>Online help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../ui/OnlineHelp.cpp" line="+1"/>
        <source>The browser could not be opened. Visit %1 for the complete handbook.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PracticePanel</name>
    <message>
        <location filename="../../clinic/screens/PatientCare.cpp" line="-230"/>
        <source>Practice plan and diary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../clinic/screens/PracticePanel.cpp" line="+40"/>
        <source>Practice is reported by the patient and entered by clinic staff. It is separate from measured sensor sessions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Plan revision %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+141"/>
        <source>Not reported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-136"/>
        <location line="+73"/>
        <source>Practice date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-73"/>
        <location line="+76"/>
        <source>Reported minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-75"/>
        <source>Before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>After</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plan revision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Entered by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Practice goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Practice instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Minutes per practice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Practice days per week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Plan used for diary entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save new plan revision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Discomfort before (0–10)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Discomfort after (0–10)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+208"/>
        <source>Practice notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-205"/>
        <source>Add diary entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+77"/>
        <location line="+38"/>
        <location line="+41"/>
        <source>Practice report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-64"/>
        <source>Practice plan saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Practice entry saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+5"/>
        <source>Save as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The practice report could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Last 28 days: %1 reported minutes on %2 days.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 minutes per practice, %2 days per week</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <location filename="../../legacy/Questions.ui" line="+19"/>
        <source>Edit questions</source>
        <translation>Edit questions</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Filter :</source>
        <translation>Filter :</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Question set :</source>
        <translation>Question set :</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Add question</source>
        <translation>Add question</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Edit Question Types</source>
        <translation>Edit Question Types</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Add set</source>
        <translation>Add set</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Remove set</source>
        <translation>Remove set</translation>
    </message>
    <message>
        <location line="+52"/>
        <location line="+19"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../legacy/Questions.cpp" line="+65"/>
        <location line="+59"/>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <location line="-59"/>
        <location line="+59"/>
        <source>YES / NO</source>
        <translation>YES / NO</translation>
    </message>
    <message>
        <location line="-59"/>
        <location line="+59"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="-59"/>
        <location line="+59"/>
        <source>S.No.</source>
        <translation>S.No.</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+59"/>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+54"/>
        <location line="+36"/>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location line="-90"/>
        <location line="+54"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>Question with type </source>
        <translation>Question with type </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> already in set.</source>
        <translation> already in set.</translation>
    </message>
</context>
<context>
    <name>ReviewVideo</name>
    <message>
        <location filename="../../mainwindow/ReviewVideoPanel.cpp" line="+36"/>
        <source>Precise paused seeking is unavailable for this video.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionSourceRecord</name>
    <message>
        <location filename="../../mainwindow/MainWindowConstruction.cpp" line="+81"/>
        <location filename="../../mainwindow/SessionSourceRecord.cpp" line="+58"/>
        <location line="+60"/>
        <source>Imported source record</source>
        <translation>Imported source record</translation>
    </message>
    <message>
        <location filename="../../mainwindow/SessionSourceRecord.cpp" line="-84"/>
        <source>Revision %1</source>
        <translation>Revision %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>These are preserved records from the source workspace. They do not replace the current patient record or analysis.</source>
        <translation>These are preserved records from the source workspace. They do not replace the current patient record or analysis.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Source session %1</source>
        <translation>Source session %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recorded by: %1</source>
        <translation>Recorded by: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Original meeting summaries</source>
        <translation>Original meeting summaries</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Original analysis summary</source>
        <translation>Original analysis summary</translation>
    </message>
</context>
<context>
    <name>TaskComparison</name>
    <message>
        <location filename="../../training/Comparison.cpp" line="-18"/>
        <source>Attention practice over time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only completed exercises with matching recorded protocol, sensor model, task, trial count, timing method and task language are compared. The first matching exercise per session is used; results are recalculated from individual trials. This is practice history, not a diagnostic assessment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Session</source>
        <translation type="unfinished">Session</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Date</source>
        <translation type="unfinished">Date</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Correct trials (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missed responses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Responses to stop signals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incorrect responses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mean correct response (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No correct response time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>At least two eligible sessions with matching completed exercises are required. Older exercises without recorded timing and language are excluded.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrainingComparison</name>
    <message>
        <location line="-277"/>
        <source>Comparable training phases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Included: %1. Missing or excluded: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Groups require identical recorded plans, instructions, workshop content, sound settings, HR method and sensor model. Every phase needs at least 80% fresh HR coverage and the plan must finish. Attention-task sessions are excluded. Differences describe observations, not clinical improvement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Baseline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Training</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Recovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Protocol group %1 — %2 sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>First session: %1 (%2). Latest session: %3 (%4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Phase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>First HR (bpm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Latest HR (bpm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HR difference (bpm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mean HR across sessions (bpm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Latest time at target (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Recovery target observations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Session</source>
        <translation type="unfinished">Session</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>First sustained target (seconds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirmation (seconds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Observation status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not recorded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Confirmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not confirmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Session numbers in this group:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>At least two eligible sessions with the same recorded protocol are needed for phase comparison.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrainingExperience</name>
    <message>
        <location filename="../../training/studio/TrainingExperience.cpp" line="+60"/>
        <source>Breathing and target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relaxation scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local video feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local audio feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Feedback scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Soft light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Balloon flight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quiet garden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+173"/>
        <source>Choose local video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-172"/>
        <location line="+27"/>
        <source>Play / pause media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Link media volume to target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+149"/>
        <source>Choose feedback image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-145"/>
        <source>The image becomes clearer as eligible HR approaches the target. Without current eligible HR, the image is hidden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+153"/>
        <source>Choose local audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-150"/>
        <source>Link audio volume to target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Linked audio is muted without current eligible HR. This player does not monitor the recording microphone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The image could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Approach the configured HR target to lift the balloon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Approach the configured HR target to open the flowers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The light grows as HR approaches the configured target.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Feedback follows current eligible HR.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Feedback unavailable: no current eligible HR.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Images (*.png *.jpg *.jpeg *.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Video (*.mp4 *.mkv *.avi *.wmv *.mov);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Audio (*.wav *.mp3 *.flac *.ogg *.aac *.m4a)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+62"/>
        <source>The media could not be played. Choose another local file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Choose an available local media file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../training/studio/TrainingFeedbackImage.cpp" line="+26"/>
        <source>The file does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file is not a readable picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It has more than 64 million pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The picture data is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrainingSessionAudio</name>
    <message>
        <location filename="../../mainwindow/ExportSessionMedia.cpp" line="+57"/>
        <location filename="../../mainwindow/PostSessionTasks.cpp" line="+1"/>
        <location filename="../../mainwindow/WorkspaceMenus.cpp" line="+1"/>
        <location line="+74"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exporting recording...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Video with audio (MP4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video only (MP4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Audio only (WAV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+6"/>
        <location line="+12"/>
        <location filename="../../mainwindow/MainWindowConstruction.cpp" line="+6"/>
        <source>Export recording</source>
        <translation>Export recording</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>WAV audio (*.wav)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MP4 video (*.mp4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Choose a different file name to preserve the original recording.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The recording could not be exported. The original files were preserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../mainwindow/TrainingSessionAudio.cpp" line="+42"/>
        <source>Record microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+111"/>
        <source>Microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-105"/>
        <source>Audio level: %p%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recording audio level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Play audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Audio volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+59"/>
        <source>Play conversation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-52"/>
        <location line="+1"/>
        <source>Conversation position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Pause conversation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Audio playback failed. Check the audio output device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Default microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Unavailable microphone: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+46"/>
        <location line="+196"/>
        <source>No microphone is available. Audio will not be recorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-238"/>
        <location line="+32"/>
        <source>Microphone access was not granted in macOS privacy settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Microphone recording is off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The selected microphone does not support PCM recording.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The audio file could not be created. Check the recording folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+74"/>
        <source>Recording audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Audio recording stopped because the file could not accept more data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+69"/>
        <location line="+10"/>
        <location line="+52"/>
        <source>Audio could not be finalized.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-123"/>
        <source>Recording audio - level too high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+55"/>
        <source>Recording audio - no microphone signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+63"/>
        <location line="+73"/>
        <source>Audio saved</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrainingSessionTimer</name>
    <message>
        <location filename="../../training/studio/TrainingSessionTimer.cpp" line="+40"/>
        <source>Set Session Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Recording duration (HH:MM:SS). Recording stops and saves automatically when the timer expires.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Remaining: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrainingStudio</name>
    <message>
        <location filename="../../mainwindow/StudioBridge.cpp" line="+48"/>
        <location filename="../../training/studio/StudioExports.cpp" line="+49"/>
        <location line="+14"/>
        <location filename="../../training/studio/TrainingStudio.cpp" line="-58"/>
        <location line="+552"/>
        <location filename="../../training/StudioSession.cpp" line="+34"/>
        <location filename="../../training/TrainingReport.cpp" line="+146"/>
        <source>Training studio</source>
        <translation>Training studio</translation>
    </message>
    <message>
        <location filename="../../training/studio/StudioExports.cpp" line="-6"/>
        <source>PDF (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../training/StudioSession.cpp" line="-6"/>
        <source>Training data could not be saved. The original recording is preserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>CSV (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Intervals are derived from recorded sample positions on the legacy 60 Hz grid. They are not device-clock timestamps or artifact-corrected NN intervals. Raw native fields are unscaled. All rows and exclusions are retained; verified import into external analysis software is not yet available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The file already exists. Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The beat export could not be saved. Check that this session has recorded HR data and the destination is writable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../training/StudioSession.cpp" line="+85"/>
        <location filename="../../training/TrainingReport.cpp" line="-162"/>
        <source>Attention exercise results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signal quality warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>HR input restored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../training/studio/TrainingStudio.cpp" line="-535"/>
        <source>Training plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Session tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../training/studio/PatientDisplayController.cpp" line="+50"/>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+8"/>
        <source>Patient screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+2"/>
        <source>Open patient display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+3"/>
        <source>Patient display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+71"/>
        <source>Use structured training</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+424"/>
        <location line="+6"/>
        <source>Save template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-429"/>
        <location line="+444"/>
        <source>Delete template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-425"/>
        <source>Breathing sound cues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../training/TrainingReport.cpp" line="-69"/>
        <source>Baseline (HH:MM:SS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+1"/>
        <source>Training (HH:MM:SS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+1"/>
        <source>Recovery (HH:MM:SS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+1"/>
        <source>Breaths per minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inhale (% excluding holds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+1"/>
        <source>Hold after inhale (seconds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+2"/>
        <source>Hold after exhale (seconds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../training/TrainingReport.cpp" line="+2"/>
        <source>Starting HR (bpm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+1"/>
        <source>Target HR (bpm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recovery target hold (seconds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The plan ends recording automatically. The session timer may stop it earlier. Pause does not extend either deadline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../../training/TrainingReport.cpp" line="+226"/>
        <source>HR target feedback is task progress, not a clinical score. The breathing guide does not measure breathing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../training/StudioSession.cpp" line="+2"/>
        <source>Baseline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/StudioSession.cpp" line="+2"/>
        <source>Training</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/StudioSession.cpp" line="+2"/>
        <source>Recovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Instructions for this phase and language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Graph views</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../training/studio/StudioExports.cpp" line="-43"/>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+8"/>
        <source>Export plan report (PDF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+1"/>
        <source>Attention exercises</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../training/studio/StudioExports.cpp" line="+18"/>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+1"/>
        <source>Export beat data (CSV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+321"/>
        <source>Template name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Replace existing template?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The template could not be saved. Check its name and training settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Delete selected template?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The training settings could not be saved. Check that the settings folder is writable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saved templates cannot be read. Existing settings were preserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saved instructions cannot be read. Existing settings were preserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../training/StudioSession.cpp" line="+2"/>
        <location filename="../../training/TrainingReport.cpp" line="-169"/>
        <source>Completed</source>
        <translation type="unfinished">Completed</translation>
    </message>
    <message>
        <location filename="../../training/studio/TrainingStudio.cpp" line="-543"/>
        <location filename="../../training/StudioSession.cpp" line="+1"/>
        <source>Idle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../training/StudioSession.cpp" line="+40"/>
        <source>Choose different starting and target HR values, a total duration below 24 hours, and holds shorter than the breathing cycle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+182"/>
        <source>Event timing is approximate for recordings without a sample timeline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../training/studio/StudioExports.cpp" line="-23"/>
        <location filename="../../training/StudioSession.cpp" line="+6"/>
        <source>No structured training data for this session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../training/StudioSession.cpp" line="+1"/>
        <source>Session review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+113"/>
        <location filename="../../training/StudioSession.cpp" line="+23"/>
        <location line="+65"/>
        <source>Waiting for HR data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../training/StudioSession.cpp" line="-62"/>
        <source>Breathing guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+62"/>
        <location filename="../../training/TrainingReport.cpp" line="-44"/>
        <source>No current HR data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-59"/>
        <source>Recording without structured training. Stop recording to configure the training plan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ready. Start a session from the main toolbar to run this plan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Structured training is off. Enable it before recording to use the plan, feedback and workshop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Inhale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exhale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Usable HR input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check sensor contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Flagged beat excluded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>HR target progress: %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../training/studio/PatientDisplay.cpp" line="+187"/>
        <source>Exit full screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../training/studio/PatientDisplayController.cpp" line="+19"/>
        <source>Full screen</source>
        <translation type="unfinished">Full screen</translation>
    </message>
    <message>
        <location filename="../../training/TrainingReport.cpp" line="-3"/>
        <source>Mean HR (bpm): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fresh HR coverage (HH:MM:SS): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time at target (HH:MM:SS): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recorded HR samples: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time-weighted HR (bpm): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Exercise stopped early</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Workshop step observations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Times describe observed step visits. Pauses are excluded from active time, and unavailable or excluded HR is omitted from coverage. A fresh HR value is held for at most three seconds. This is not a clinical stress test.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Visit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active time (HH:MM:SS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fresh HR coverage (HH:MM:SS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time-weighted HR (bpm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Excluded samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Time-weighted HR unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Observed recovery target hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This describes eligible HR observations reaching the configured target during recovery, with gaps no longer than three seconds. It is not a clinical recovery score.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Required hold: %1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>First sustained target: %1 seconds after recovery began; confirmed at %2 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A sustained target was not confirmed in the available observations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Session: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Excluded HR samples: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../training/StudioSession.cpp" line="-125"/>
        <source>The training record %1 could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../training/Record.cpp" line="1"/>
        <source>The training journal %1 could not be read and was left out: %2. The record is shown as it was last saved whole.</source>
        <translation>The training journal %1 could not be read and was left out: %2. The record is shown as it was last saved whole.</translation>
    </message>
</context>
<context>
    <name>WorkshopPanel</name>
    <message>
        <location filename="../../training/WorkshopRunner.cpp" line="+45"/>
        <source>Workshop started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Workshop step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+222"/>
        <source>Workshop paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-220"/>
        <source>Workshop resumed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+217"/>
        <source>%1 — %2 remaining (HH:MM:SS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Structured training is not active. Stop recording to configure it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prepare steps while idle. Enable structured training and start recording before starting the workshop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../training/TrainingReport.cpp" line="-114"/>
        <location filename="../../training/WorkshopRunner.cpp" line="-227"/>
        <location line="+222"/>
        <source>Workshop completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../training/WorkshopRunner.cpp" line="-221"/>
        <source>Workshop stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../training/studio/TrainingStudio.cpp" line="-117"/>
        <location filename="../../training/studio/WorkshopPanel.cpp" line="+400"/>
        <location line="+45"/>
        <location line="+60"/>
        <location line="+29"/>
        <location filename="../../training/TrainingReport.cpp" line="+1"/>
        <source>Workshop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../training/TrainingReport.cpp" line="-34"/>
        <location filename="../../training/WorkshopRunner.cpp" line="+19"/>
        <source>Step %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Workshop not finalized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../training/studio/WorkshopPanel.cpp" line="-489"/>
        <location filename="../../training/WorkshopRunner.cpp" line="-13"/>
        <source>Baseline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rest quietly and follow your therapist&apos;s instructions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/WorkshopRunner.cpp" line="+2"/>
        <source>Challenge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perform the challenge selected by your therapist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/WorkshopRunner.cpp" line="+2"/>
        <source>Recovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rest after the challenge and follow your therapist&apos;s instructions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Workshop name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Challenge and recovery template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Add step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Instruction language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Step role</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Step title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Step duration (HH:MM:SS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Step instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+246"/>
        <source>Step video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-245"/>
        <source>Clear video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+310"/>
        <source>Save workshop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-309"/>
        <location line="+330"/>
        <source>Open workshop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-325"/>
        <source>Workshop controls do not pause or extend recording. Video files stay on this computer; copy them separately when transferring a workshop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start workshop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause / resume workshop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop workshop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Previous step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../training/WorkshopRunner.cpp" line="+213"/>
        <source>Workshop idle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+208"/>
        <source>Video (*.mp4 *.mkv *.avi *.wmv *.mov)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Replace the workshop draft with the challenge and recovery template?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Challenge and recovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The workshop could not be opened or saved. Use a valid workshop with 1–200 steps and a total duration below 24 hours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+21"/>
        <source>JSON (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+34"/>
        <source>This workshop plays videos outside the folder of its file:

%1

Open it with these videos?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <source>A workshop video is missing. Choose its file before starting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../training/WorkshopRunner.cpp" line="-212"/>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkspaceBackup</name>
    <message>
        <location filename="../../export/WorkspaceBackup.cpp" line="+321"/>
        <source>Choose a backup folder outside the workspace.</source>
        <translation>Choose a backup folder outside the workspace.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Finish recovering the interrupted import before creating a backup.</source>
        <translation>Finish recovering the interrupted import before creating a backup.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+18"/>
        <source>The database snapshot could not be created.</source>
        <translation>The database snapshot could not be created.</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>A workspace file could not be included safely.</source>
        <translation>A workspace file could not be included safely.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The destination folder is not writable.</source>
        <translation>The destination folder is not writable.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>A workspace file changed or could not be copied.</source>
        <translation>A workspace file changed or could not be copied.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The workspace changed during backup. Try again when it is idle.</source>
        <translation>The workspace changed during backup. Try again when it is idle.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The backup manifest could not be saved.</source>
        <translation>The backup manifest could not be saved.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Choose a destination folder outside the workspace and the backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The backup manifest is missing or invalid.</source>
        <translation>The backup manifest is missing or invalid.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>A backup file is missing, damaged or could not be restored.</source>
        <translation>A backup file is missing, damaged or could not be restored.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The restored database failed its integrity check.</source>
        <translation>The restored database failed its integrity check.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowConstruction.cpp" line="-21"/>
        <location filename="../../mainwindow/WorkspaceMenus.cpp" line="-198"/>
        <location line="+169"/>
        <location line="+55"/>
        <source>Backup and restore</source>
        <translation>Backup and restore</translation>
    </message>
    <message>
        <location filename="../../mainwindow/WorkspaceMenus.cpp" line="-223"/>
        <source>Only a clinic administrator can back up or restore the workspace.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+175"/>
        <location line="+55"/>
        <source>Back up workspace</source>
        <translation>Back up workspace</translation>
    </message>
    <message>
        <location line="-54"/>
        <location line="+57"/>
        <source>Restore workspace</source>
        <translation>Restore workspace</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Choose backup folder</source>
        <translation>Choose backup folder</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose destination folder</source>
        <translation>Choose destination folder</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Saving workspace...</source>
        <translation>Saving workspace...</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The operation could not be completed.</source>
        <translation>The operation could not be completed.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Open restored workspace</source>
        <translation>Open restored workspace</translation>
    </message>
    <message>
        <location filename="../../export/WorkspaceBackup.cpp" line="1"/>
        <source>There is not enough free space in the backup folder: the backup needs about %1, %2 are free.</source>
        <translation>There is not enough free space in the backup folder: the backup needs about %1, %2 are free.</translation>
    </message>
    <message>
        <location filename="../../export/WorkspaceBackup.cpp" line="1"/>
        <source>The workspace database cannot be read as it is: its latest changes are in Orvane.db-wal, which needs Orvane.db-shm beside it, and the workspace folder cannot be written. Open the workspace once with write access, then back it up.</source>
        <translation>The workspace database cannot be read as it is: its latest changes are in Orvane.db-wal, which needs Orvane.db-shm beside it, and the workspace folder cannot be written. Open the workspace once with write access, then back it up.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../../device/DeviceSelection.cpp" line="+157"/>
        <source>Searching for Vantrel devices...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Checking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>device(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/StartupSequence.cpp" line="+263"/>
        <source>Orvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An interrupted CSV export could not be recovered. Reconnect its destination drive and export again. Existing recovery files were kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Please wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Checking software version...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Searching for nearby BLE devices...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
