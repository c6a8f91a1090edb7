<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context>
    <name>AddAndEditQuestion</name>
    <message>
        <location filename="../../legacy/AddAndEditQuestion.ui" line="+22"/>
        <source>Edit question</source>
        <translation>עריכת שאלה</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Question :</source>
        <translation>שאלה :</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Color:</source>
        <translation>צבע:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Type:</source>
        <translation>סוג:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>S.No.:</source>
        <translation>מס׳:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Timer to the next question:</source>
        <translation>זמן עד השאלה הבאה:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Plan YES</source>
        <translation>מתוכנן כן</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Plan NO</source>
        <translation>מתוכנן לא</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <location filename="../../legacy/AddAndEditQuestion.cpp" line="+80"/>
        <source>Please slect Plan YES or NO for this question.</source>
        <translation>יש לבחור מתוכנן כן או לא עבור שאלה זו.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please enter the question and type.</source>
        <translation>יש להזין את השאלה ואת הסוג.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please select the question serial number.</source>
        <translation>יש לבחור את המספר הסידורי של השאלה.</translation>
    </message>
</context>
<context>
    <name>AddOrEditUser</name>
    <message>
        <location filename="../../legacy/AddOrEditUser.ui" line="+22"/>
        <source>Edit customer information</source>
        <translation>עריכת פרטי לקוח</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Person name :</source>
        <translation>שם האדם :</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Note :</source>
        <translation>הערה :</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <location filename="../../legacy/AddOrEditUser.cpp" line="+37"/>
        <source>Please enter customer name.</source>
        <translation>יש להזין את שם הלקוח.</translation>
    </message>
</context>
<context>
    <name>AddQuestionsSet</name>
    <message>
        <location filename="../../legacy/AddQuestionsSet.ui" line="+22"/>
        <source>Edit questions set name</source>
        <translation>עריכת שם מערך השאלות</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Questions set name :</source>
        <translation>שם מערך השאלות :</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <location filename="../../legacy/AddQuestionsSet.cpp" line="+25"/>
        <source>Please enter the questions set name.</source>
        <translation>יש להזין את שם מערך השאלות.</translation>
    </message>
</context>
<context>
    <name>AttentionTask</name>
    <message>
        <location filename="../../training/studio/AttentionTask.cpp" line="+81"/>
        <source>Attention exercises</source>
        <translation>תרגילי קשב</translation>
    </message>
    <message>
        <location filename="../../training/Comparison.cpp" line="+791"/>
        <location filename="../../training/studio/AttentionTask.cpp" line="+6"/>
        <location filename="../../training/TrainingReport.cpp" line="+150"/>
        <source>Go / No-go</source>
        <translation>Go / No-go</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/studio/AttentionTask.cpp" line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+1"/>
        <source>Color-word task</source>
        <translation>משימת צבע-מילה</translation>
    </message>
    <message>
        <location filename="../../training/studio/AttentionTask.cpp" line="+3"/>
        <source>Trials: </source>
        <translation>ניסיונות: </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Start exercise</source>
        <translation>התחלת התרגיל</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../training/TrainingReport.cpp" line="-10"/>
        <source>Training exercise; results depend on computer timing.</source>
        <translation>תרגיל אימון; התוצאות תלויות בתזמון המחשב.</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Red</source>
        <translation>אדום</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Green</source>
        <translation>ירוק</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Blue</source>
        <translation>כחול</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yellow</source>
        <translation>צהוב</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Press Space for green. Do not press for red.</source>
        <translation>יש ללחוץ על מקש הרווח עבור ירוק. אין ללחוץ עבור אדום.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the ink color: 1 Red, 2 Green, 3 Blue, 4 Yellow. Ignore the word.</source>
        <translation>יש לבחור את צבע הדיו: 1 אדום, 2 ירוק, 3 כחול, 4 צהוב. יש להתעלם מהמילה.</translation>
    </message>
    <message>
        <location line="+94"/>
        <location filename="../../training/TrainingReport.cpp" line="+11"/>
        <source>Completed trials: %1</source>
        <translation>ניסיונות שהושלמו: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+2"/>
        <source>Correct responses: %1</source>
        <translation>תגובות נכונות: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+2"/>
        <source>Missed responses: %1</source>
        <translation>תגובות שהוחמצו: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+2"/>
        <source>Incorrect responses: %1</source>
        <translation>תגובות שגויות: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+2"/>
        <source>Responses to stop signals: %1</source>
        <translation>תגובות לאותות עצירה: %1</translation>
    </message>
    <message>
        <location filename="../../training/TrainingReport.cpp" line="+3"/>
        <source>Mean response time (ms): %1</source>
        <translation>זמן תגובה ממוצע (ms): %1</translation>
    </message>
</context>
<context>
    <name>CarePanel</name>
    <message>
        <location filename="../../clinic/screens/CareLabels.cpp" line="+48"/>
        <source>Granted</source>
        <translation>ניתנה</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Withdrawn</source>
        <translation>בוטלה</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../clinic/screens/CarePanel.cpp" line="+296"/>
        <source>Not documented</source>
        <translation>לא תועד</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/CarePanel.cpp" line="-210"/>
        <source>Unsaved changes</source>
        <translation>שינויים שלא נשמרו</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard the changes made in this window?</source>
        <translation>לבטל את השינויים שנעשו בחלון זה?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Record agreed care goals, patient-reported observations and documented permissions. These records are separate from sensor measurements and do not produce a diagnosis.</source>
        <translation>תיעוד יעדי טיפול מוסכמים, תצפיות שדווחו על ידי המטופל והרשאות מתועדות. רשומות אלה נפרדות ממדידות החיישן ואינן מפיקות אבחנה.</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+27"/>
        <source>Goal</source>
        <translation>יעד</translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+28"/>
        <source>Unit</source>
        <translation>יחידה</translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+245"/>
        <source>Baseline value</source>
        <translation>ערך בסיס</translation>
    </message>
    <message>
        <location line="-245"/>
        <source>Target</source>
        <translation>יעד מספרי</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+252"/>
        <source>Review date</source>
        <translation>תאריך בדיקה</translation>
    </message>
    <message>
        <location line="-252"/>
        <location line="+47"/>
        <location line="+212"/>
        <source>Status</source>
        <translation>מצב</translation>
    </message>
    <message>
        <location line="-258"/>
        <source>Owner</source>
        <translation>אחראי</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+217"/>
        <source>New care goal</source>
        <translation>יעד טיפול חדש</translation>
    </message>
    <message>
        <location line="-216"/>
        <location line="+215"/>
        <source>Revise selected goal</source>
        <translation>עדכון היעד הנבחר</translation>
    </message>
    <message>
        <location line="-214"/>
        <location line="+286"/>
        <source>Goal revisions</source>
        <translation>גרסאות היעד</translation>
    </message>
    <message>
        <location line="-280"/>
        <source>Care goals</source>
        <translation>יעדי טיפול</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Observations are entered by staff from patient reports. Each value retains its original goal revision and unit; values from changed definitions must not be pooled.</source>
        <translation>התצפיות מוזנות על ידי הצוות לפי דיווחי המטופל. כל ערך שומר על גרסת היעד והיחידה המקוריות שלו; אין לאחד ערכים מהגדרות שהשתנו.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+23"/>
        <source>Date</source>
        <translation>תאריך</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Value</source>
        <translation>ערך</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Goal revision</source>
        <translation>גרסת יעד</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+22"/>
        <source>Entered by</source>
        <translation>הוזן על ידי</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+322"/>
        <source>Notes</source>
        <translation>הערות</translation>
    </message>
    <message>
        <location line="-318"/>
        <location line="+283"/>
        <source>Add patient-reported observation</source>
        <translation>הוספת תצפית שדווחה על ידי המטופל</translation>
    </message>
    <message>
        <location line="-281"/>
        <source>Outcome observations</source>
        <translation>תצפיות תוצאה</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This ledger documents staff-reported permission decisions; it is not an electronic signature. It does not automatically enable or block camera, microphone or data sharing. Confirm the latest decision before using those functions.</source>
        <translation>יומן זה מתעד החלטות הרשאה שדווחו על ידי הצוות; אין זו חתימה אלקטרונית. הוא אינו מפעיל או חוסם אוטומטית מצלמה, מיקרופון או שיתוף נתונים. יש לאשר את ההחלטה האחרונה לפני השימוש בפונקציות אלה.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+348"/>
        <source>Purpose</source>
        <translation>מטרה</translation>
    </message>
    <message>
        <location line="-347"/>
        <source>Revision</source>
        <translation>גרסה</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+358"/>
        <source>Documentation note</source>
        <translation>הערת תיעוד</translation>
    </message>
    <message>
        <location line="-354"/>
        <location line="+329"/>
        <source>Document permission decision</source>
        <translation>תיעוד החלטת הרשאה</translation>
    </message>
    <message>
        <location line="-327"/>
        <source>Permissions</source>
        <translation>הרשאות</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Refresh care records</source>
        <translation>רענון רשומות הטיפול</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/CareLabels.cpp" line="-14"/>
        <source>Active</source>
        <translation>פעיל</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Achieved</source>
        <translation>הושג</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paused</source>
        <translation>מושהה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown status</source>
        <translation>מצב לא ידוע</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Treatment</source>
        <translation>טיפול</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video recording</source>
        <translation>הקלטת וידאו</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Audio recording</source>
        <translation>הקלטת שמע</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data sharing</source>
        <translation>שיתוף נתונים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown purpose</source>
        <translation>מטרה לא ידועה</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/CarePanel.cpp" line="+81"/>
        <location filename="../../clinic/screens/PatientCare.cpp" line="+151"/>
        <source>Care continuity</source>
        <translation>רצף טיפול</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Select a care goal to see its baseline, target and latest patient-reported value.</source>
        <translation>בחרו יעד טיפול כדי לראות את ערך הבסיס, היעד והערך האחרון שדיווח המטופל.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not reported</source>
        <translation>לא דווח</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Current revision %1 · unit: %2
Baseline: %3 · agreed target: %4
Latest observation / date: %5
Change from baseline: %6
Only this exact goal revision is shown. A numeric change alone is not a clinical interpretation.</source>
        <translation>גרסה נוכחית %1 · יחידה: %2
בסיס: %3 · יעד מוסכם: %4
תצפית אחרונה / תאריך: %5
שינוי מהבסיס: %6
מוצגת רק גרסת יעד זו בדיוק. שינוי מספרי לבדו אינו פרשנות קלינית.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Use a clearly defined patient-reported measure and unit. Baseline and target are agreed values, not automatic clinical thresholds. Each saved revision is retained.</source>
        <translation>השתמשו במדד ויחידה מוגדרים בבירור שמדווחים על ידי המטופל. הבסיס והיעד הם ערכים מוסכמים, לא ספים קליניים אוטומטיים. כל גרסה שנשמרה נשמרת.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Goal title</source>
        <translation>כותרת היעד</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Measurement unit</source>
        <translation>יחידת מידה</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Agreed target value</source>
        <translation>ערך יעד מוסכם</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Definition and notes</source>
        <translation>הגדרה והערות</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Revision %1 — %2
%3
Unit: %4; baseline: %5; target: %6
Review: %7; status: %8
%9</source>
        <translation>גרסה %1 — %2
%3
יחידה: %4; בסיס: %5; יעד: %6
בדיקה: %7; מצב: %8
%9</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>%1 — revision %2 (%3)</source>
        <translation>%1 — גרסה %2 (%3)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Goal and recorded revision</source>
        <translation>יעד וגרסה מתועדת</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Observation date</source>
        <translation>תאריך התצפית</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Patient-reported value</source>
        <translation>ערך שדווח על ידי המטופל</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unit: %1; baseline: %2; target: %3</source>
        <translation>יחידה: %1; בסיס: %2; יעד: %3</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Record the actual decision and how it was documented. A new entry preserves previous entries. Withdrawal is a documented decision, not deletion of existing recordings.</source>
        <translation>תעדו את ההחלטה בפועל ואת אופן תיעודה. רשומה חדשה שומרת על הרשומות הקודמות. ביטול הוא החלטה מתועדת, לא מחיקה של הקלטות קיימות.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Decision</source>
        <translation>החלטה</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Decision date</source>
        <translation>תאריך ההחלטה</translation>
    </message>
</context>
<context>
    <name>ClinicOperations</name>
    <message>
        <location filename="../../clinic/store/Accounts.cpp" line="+145"/>
        <location filename="../../clinic/store/Operations.cpp" line="+26"/>
        <source>This record no longer exists. Reload the list.</source>
        <translation>רשומה זו כבר אינה קיימת. טען מחדש את הרשימה.</translation>
    </message>
    <message>
        <location filename="../../clinic/store/Operations.cpp" line="+127"/>
        <source>Check the appointment date and duration.</source>
        <translation>בדוק את תאריך הפגישה ואת משכה.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The patient or therapist already has an appointment at that time.</source>
        <translation>למטופל או למטפל כבר יש פגישה בשעה זו.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Enter a local appointment time, a duration and 1 to 52 weekly appointments.</source>
        <translation>הזן שעת פגישה מקומית, משך ומספר פגישות שבועיות בין 1 ל-52.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>A weekly appointment falls in an invalid local clock time. Choose another time.</source>
        <translation>פגישה שבועית נופלת על שעה מקומית לא תקפה. בחר שעה אחרת.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Check the task title, due date, priority and status.</source>
        <translation>בדוק את כותרת המשימה, תאריך היעד, העדיפות והסטטוס.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Check the preferred date range and waiting-list status.</source>
        <translation>בדוק את טווח התאריכים המועדף ואת סטטוס רשימת ההמתנה.</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/OperationsPanel.cpp" line="+82"/>
        <source>Unsaved changes</source>
        <translation>שינויים שלא נשמרו</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard the changes made in this window?</source>
        <translation>לבטל את השינויים שנעשו בחלון זה?</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+85"/>
        <location line="+285"/>
        <location filename="../../clinic/screens/Workspace.cpp" line="+129"/>
        <source>Clinic operations</source>
        <translation>תפעול המרפאה</translation>
    </message>
    <message>
        <location line="-364"/>
        <source>Manage follow-up work, waiting requests and weekly appointments. No messages are sent automatically.</source>
        <translation>ניהול משימות המשך, בקשות המתנה ופגישות שבועיות. לא נשלחות הודעות באופן אוטומטי.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Follow-up tasks</source>
        <translation>משימות המשך</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New task</source>
        <translation>משימה חדשה</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Waiting list</source>
        <translation>רשימת המתנה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New waiting request</source>
        <translation>בקשת המתנה חדשה</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Create 1 to 52 weekly appointments at the same local clock time. If any date conflicts for the patient or therapist, the whole series is rejected.</source>
        <translation>יצירת 1 עד 52 פגישות שבועיות באותה שעה מקומית. אם תאריך כלשהו מתנגש עבור המטופל או המטפל, כל הסדרה נדחית.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Create weekly appointments</source>
        <translation>יצירת פגישות שבועיות</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+277"/>
        <source>Weekly appointments</source>
        <translation>פגישות שבועיות</translation>
    </message>
    <message>
        <location line="-243"/>
        <source>Edit selected</source>
        <translation>עריכת הנבחר</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refresh</source>
        <translation>רענון</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Select a row first.</source>
        <translation>יש לבחור שורה תחילה.</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+3"/>
        <location line="+140"/>
        <location line="+34"/>
        <location line="+52"/>
        <source>Patient</source>
        <translation>מטופל</translation>
    </message>
    <message>
        <location line="-229"/>
        <location line="+3"/>
        <location line="+141"/>
        <location line="+34"/>
        <location line="+52"/>
        <source>Therapist</source>
        <translation>מטפל</translation>
    </message>
    <message>
        <location line="-229"/>
        <location line="+145"/>
        <source>Due date</source>
        <translation>תאריך יעד</translation>
    </message>
    <message>
        <location line="-145"/>
        <location line="+146"/>
        <source>Priority</source>
        <translation>עדיפות</translation>
    </message>
    <message>
        <location line="-145"/>
        <location line="+3"/>
        <location line="+143"/>
        <location line="+33"/>
        <source>Status</source>
        <translation>סטטוס</translation>
    </message>
    <message>
        <location line="-179"/>
        <location line="+143"/>
        <source>Task</source>
        <translation>משימה</translation>
    </message>
    <message>
        <location line="-141"/>
        <location line="+175"/>
        <source>From date</source>
        <translation>מתאריך</translation>
    </message>
    <message>
        <location line="-175"/>
        <location line="+176"/>
        <source>Until date</source>
        <translation>עד תאריך</translation>
    </message>
    <message>
        <location line="-138"/>
        <source>Open</source>
        <translation>פתוחה</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Done</source>
        <translation>בוצעה</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancelled</source>
        <translation>בוטלה</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Active</source>
        <translation>פעילה</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contacted</source>
        <translation>נוצר קשר</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closed</source>
        <translation>סגורה</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>High</source>
        <translation>גבוהה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal</source>
        <translation>רגילה</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Follow-up task</source>
        <translation>משימת המשך</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Details</source>
        <translation>פרטים</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Waiting request</source>
        <translation>בקשת המתנה</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Notes</source>
        <translation>הערות</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>First appointment (local time)</source>
        <translation>פגישה ראשונה (שעה מקומית)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration in minutes</source>
        <translation>משך בדקות</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Weekly appointment count</source>
        <translation>מספר פגישות שבועיות</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purpose</source>
        <translation>מטרה</translation>
    </message>
</context>
<context>
    <name>ClinicPatientCare</name>
    <message>
        <location filename="../../clinic/screens/PatientCare.cpp" line="-104"/>
        <source>Reason for referral</source>
        <translation>סיבת ההפניה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Personal and family history</source>
        <translation>היסטוריה אישית ומשפחתית</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous treatment</source>
        <translation>טיפולים קודמים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relevant medical history and medication</source>
        <translation>היסטוריה רפואית רלוונטית ותרופות</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treatment goals and important considerations</source>
        <translation>מטרות הטיפול ונקודות חשובות</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Meeting topics and summary</source>
        <translation>נושאי הפגישה וסיכום</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Training performed</source>
        <translation>האימון שבוצע</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient response</source>
        <translation>תגובת המטופל</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Therapist impression</source>
        <translation>התרשמות המטפל</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Instructions and next meeting</source>
        <translation>הנחיות והפגישה הבאה</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Personal history and meeting summaries</source>
        <translation>היסטוריה אישית וסיכומי פגישות</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Patient: %1</source>
        <translation>מטופל: %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Save history</source>
        <translation>שמירת ההיסטוריה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>History versions</source>
        <translation>גרסאות ההיסטוריה</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Personal and treatment history</source>
        <translation>היסטוריה אישית וטיפולית</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Date</source>
        <translation>תאריך</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+140"/>
        <location line="+126"/>
        <source>Therapist</source>
        <translation>מטפל</translation>
    </message>
    <message>
        <location line="-265"/>
        <source>Status</source>
        <translation>מצב</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version</source>
        <translation>גרסה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summary</source>
        <translation>סיכום</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>New meeting summary</source>
        <translation>סיכום פגישה חדש</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open summary</source>
        <translation>פתיחת סיכום</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summary versions</source>
        <translation>גרסאות הסיכום</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Meeting summaries</source>
        <translation>סיכומי פגישות</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Final</source>
        <translation>סופי</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draft</source>
        <translation>טיוטה</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>History</source>
        <translation>היסטוריה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>History saved.</source>
        <translation>ההיסטוריה נשמרה.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Meeting summary</source>
        <translation>סיכום פגישה</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+146"/>
        <source>Date and time</source>
        <translation>תאריך ושעה</translation>
    </message>
    <message>
        <location line="-117"/>
        <source>Meeting without a biofeedback recording</source>
        <translation>פגישה ללא הקלטת ביופידבק</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Session %1 - %2</source>
        <translation>מפגש %1 - %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Related training</source>
        <translation>אימון קשור</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Load note template</source>
        <translation>טעינת תבנית הערה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save note template</source>
        <translation>שמירת תבנית הערה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open a blank template editor. The current meeting text is not copied.</source>
        <translation>פותח עורך תבנית ריק. טקסט הפגישה הנוכחית אינו מועתק.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Final summary</source>
        <translation>סיכום סופי</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Required when correcting a final summary</source>
        <translation>חובה בעת תיקון סיכום סופי</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+92"/>
        <source>Correction reason</source>
        <translation>סיבת התיקון</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>Revision history</source>
        <translation>היסטוריית גרסאות</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Version %1 - %2 - %3</source>
        <translation>גרסה %1 - %2 - %3</translation>
    </message>
</context>
<context>
    <name>ClinicReview</name>
    <message>
        <location filename="../../clinic/screens/ReviewPanel.cpp" line="+55"/>
        <location filename="../../clinic/screens/Workspace.cpp" line="+2"/>
        <source>Clinic overview and reports</source>
        <translation>סקירת המרפאה ודוחות</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Local clinic information. Counts include only records your account can access.</source>
        <translation>מידע מקומי של המרפאה. הספירות כוללות רק רשומות שהחשבון שלך רשאי לגשת אליהן.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Draft meeting summaries</source>
        <translation>סיכומי פגישה בטיוטה</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+53"/>
        <source>Patient</source>
        <translation>מטופל</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Meeting date</source>
        <translation>תאריך הפגישה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Therapist</source>
        <translation>מטפל</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open selected patient</source>
        <translation>פתיחת המטופל הנבחר</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Overview</source>
        <translation>סקירה</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Include personal and treatment history</source>
        <translation>כולל היסטוריה אישית וטיפולית</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Include the most recent 20 meeting summaries</source>
        <translation>כולל 20 סיכומי הפגישה האחרונים</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>History and meeting text are excluded until selected. Review the report before exporting; exported files contain private patient information.</source>
        <translation>ההיסטוריה וטקסט הפגישות אינם נכללים עד שייבחרו. בדקו את הדוח לפני הייצוא; קבצים מיוצאים מכילים מידע פרטי של המטופל.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Refresh report</source>
        <translation>רענון הדוח</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+170"/>
        <source>Export PDF</source>
        <translation>ייצוא PDF</translation>
    </message>
    <message>
        <location line="-169"/>
        <location line="+171"/>
        <source>Export HTML</source>
        <translation>ייצוא HTML</translation>
    </message>
    <message>
        <location line="-158"/>
        <source>Most recent 200 audit events. This is application history, not tamper-proof storage or a full data-access log.</source>
        <translation>200 אירועי הביקורת האחרונים. זוהי היסטוריית היישום, לא אחסון חסין שינויים ולא יומן גישה מלא לנתונים.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Event number</source>
        <translation>מספר אירוע</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation>זמן</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Staff member</source>
        <translation>איש צוות</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Action</source>
        <translation>פעולה</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Record number</source>
        <translation>מספר רשומה</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Audit history</source>
        <translation>היסטוריית ביקורת</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Refresh</source>
        <translation>רענון</translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="vanished">פעיל</translation>
    </message>
    <message>
        <source>Achieved</source>
        <translation type="vanished">הושג</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="vanished">מושהה</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation type="vanished">ניתנה</translation>
    </message>
    <message>
        <source>Withdrawn</source>
        <translation type="vanished">בוטלה</translation>
    </message>
    <message>
        <source>Treatment</source>
        <translation type="vanished">טיפול</translation>
    </message>
    <message>
        <source>Video recording</source>
        <translation type="vanished">הקלטת וידאו</translation>
    </message>
    <message>
        <source>Audio recording</source>
        <translation type="vanished">הקלטת שמע</translation>
    </message>
    <message>
        <source>Data sharing</source>
        <translation type="vanished">שיתוף נתונים</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Note template saved</source>
        <translation>תבנית הערה נשמרה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Note template archived</source>
        <translation>תבנית הערה הועברה לארכיון</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sign in</source>
        <translation>כניסה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sign out</source>
        <translation>יציאה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appointment saved</source>
        <translation>תור נשמר</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appointment series saved</source>
        <translation>סדרת תורים נשמרה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Care goal saved</source>
        <translation>יעד טיפול נשמר</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Observation recorded</source>
        <translation>תצפית תועדה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Consent status recorded</source>
        <translation>מצב הסכמה תועד</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Follow-up task saved</source>
        <translation>משימת מעקב נשמרה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting list updated</source>
        <translation>רשימת ההמתנה עודכנה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meeting summary saved</source>
        <translation>סיכום פגישה נשמר</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treatment history saved</source>
        <translation>היסטוריה טיפולית נשמרה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient assignment changed</source>
        <translation>שיוך מטופל שונה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient assignment removed</source>
        <translation>שיוך מטופל הוסר</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Staff account changed</source>
        <translation>חשבון איש צוות שונה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recording started</source>
        <translation>הקלטה התחילה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Practice plan saved</source>
        <translation>תוכנית תרגול נשמרה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Practice entry recorded</source>
        <translation>רשומת תרגול תועדה</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Other event (%1)</source>
        <translation>אירוע אחר (%1)</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Accessible patient records: %1
Planned or arrived appointments in the next 7 days: %2
Open follow-up tasks: %3; overdue: %4
Draft summaries: %5; active goals due for review: %6</source>
        <translation>רשומות מטופלים נגישות: %1
תורים מתוכננים או שהמטופל הגיע אליהם ב-7 הימים הקרובים: %2
משימות מעקב פתוחות: %3; באיחור: %4
סיכומים בטיוטה: %5; יעדים פעילים לבדיקה: %6</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The report could not be saved. Check the destination and try again.</source>
        <translation>לא ניתן היה לשמור את הדוח. בדקו את היעד ונסו שוב.</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/CareSummary.cpp" line="+81"/>
        <source>No records documented.</source>
        <translation>לא תועדו רשומות.</translation>
    </message>
    <message>
        <location line="+40"/>
        <location line="+5"/>
        <location filename="../../clinic/screens/ReviewPanel.cpp" line="-201"/>
        <location line="+31"/>
        <location line="+89"/>
        <source>Patient care summary</source>
        <translation>סיכום טיפול במטופל</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient number</source>
        <translation>מספר מטופל</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Generated: %1 · Staff member: %2</source>
        <translation>הופק: %1 · איש צוות: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This report summarizes entered clinic records. It is not a diagnosis, a validated outcome score or proof of consent signature.</source>
        <translation>דוח זה מסכם רשומות מרפאה שהוזנו. אין זו אבחנה, ציון תוצאה מתוקף או הוכחה לחתימת הסכמה.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Care goals and latest observations</source>
        <translation>יעדי טיפול ותצפיות אחרונות</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Baseline: %1 · Target: %2 · Unit: %3 · Review: %4 · Owner: %5</source>
        <translation>בסיס: %1 · יעד: %2 · יחידה: %3 · בדיקה: %4 · אחראי: %5</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No observation for the current goal revision.</source>
        <translation>אין תצפית לגרסת היעד הנוכחית.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Latest observation: %1 on %2 · Recorded by: %3</source>
        <translation>תצפית אחרונה: %1 בתאריך %2 · תועד על ידי: %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Documented consent status</source>
        <translation>מצב הסכמה מתועד</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Open follow-up tasks</source>
        <translation>משימות מעקב פתוחות</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Current practice plan</source>
        <translation>תוכנית התרגול הנוכחית</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Minutes per practice: %1 · Days per week: %2</source>
        <translation>דקות לתרגול: %1 · ימים בשבוע: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Personal and treatment history</source>
        <translation>היסטוריה אישית וטיפולית</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reason for referral</source>
        <translation>סיבת ההפניה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Personal and family history</source>
        <translation>היסטוריה אישית ומשפחתית</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous treatment</source>
        <translation>טיפול קודם</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relevant medical history and medication</source>
        <translation>היסטוריה רפואית רלוונטית ותרופות</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treatment considerations</source>
        <translation>שיקולי טיפול</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Most recent 20 meeting summaries</source>
        <translation>20 סיכומי הפגישה האחרונים</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../mainwindow/SessionSourceRecord.cpp" line="+73"/>
        <source>Final</source>
        <translation>סופי</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draft</source>
        <translation>טיוטה</translation>
    </message>
</context>
<context>
    <name>ClinicStore</name>
    <message>
        <location filename="../../clinic/store/Accounts.cpp" line="-41"/>
        <source>Enter a name, a username and a password of at least eight characters.</source>
        <translation>יש להזין שם, שם משתמש וסיסמה של שמונה תווים לפחות.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You cannot deactivate or demote the administrator currently signed in.</source>
        <translation>לא ניתן להשבית או להוריד בדרגה את המנהל שמחובר כעת.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Secure password storage is unavailable.</source>
        <translation>אחסון מאובטח של סיסמאות אינו זמין.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Please wait a few seconds before trying again.</source>
        <translation>יש להמתין מספר שניות לפני ניסיון נוסף.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Incorrect username or password, or inactive user.</source>
        <translation>שם משתמש או סיסמה שגויים, או משתמש לא פעיל.</translation>
    </message>
    <message>
        <location filename="../../clinic/store/Store.cpp" line="+22"/>
        <source>The clinic database operation failed.</source>
        <translation>פעולת מסד הנתונים של המרפאה נכשלה.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The clinic database could not be opened.</source>
        <translation>לא ניתן היה לפתוח את מסד הנתונים של המרפאה.</translation>
    </message>
    <message>
        <location line="+178"/>
        <source>You do not have permission to perform this operation.</source>
        <translation>אין לך הרשאה לבצע פעולה זו.</translation>
    </message>
    <message>
        <location filename="../../clinic/store/Appointments.cpp" line="+104"/>
        <source>Check the appointment date, duration and status.</source>
        <translation>בדקו את התאריך, משך הזמן והסטטוס של הפגישה.</translation>
    </message>
    <message>
        <location filename="../../clinic/store/StoreText.h" line="+19"/>
        <source>This record changed. Reload it before saving again.</source>
        <translation>הרשומה השתנתה. יש לטעון אותה מחדש לפני שמירה נוספת.</translation>
    </message>
    <message>
        <location filename="../../clinic/store/Care.cpp" line="+61"/>
        <source>Check the goal title, unit, values and review date.</source>
        <translation>בדקו את כותרת היעד, היחידה, הערכים ותאריך הסקירה.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Only the goal&apos;s author or a clinic administrator can revise it.</source>
        <translation>רק מחבר היעד או מנהל המרפאה יכולים לעדכן אותו.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Enter a valid observation date and finite numeric value.</source>
        <translation>הזינו תאריך תצפית תקין וערך מספרי סופי.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Select a permission purpose and status, a valid date and a documentation note.</source>
        <translation>בחרו מטרה ומצב להרשאה, תאריך תקין והערת תיעוד.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The permission date cannot precede the latest entry for this purpose.</source>
        <translation>תאריך ההרשאה אינו יכול להקדים את הרישום האחרון למטרה זו.</translation>
    </message>
    <message>
        <location filename="../../clinic/store/NoteTemplates.cpp" line="+83"/>
        <source>Enter a template name and reusable text in at least one of the five note fields. Do not include patient details or recording metadata in a template.</source>
        <translation>הזינו שם לתבנית וטקסט לשימוש חוזר לפחות באחד מחמשת שדות הסיכום. אל תכללו בתבנית פרטי מטופל או נתוני הקלטה.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The clinic already has 100 active note templates. Archive an unused template before adding another.</source>
        <translation>במרפאה כבר יש 100 תבניות סיכום פעילות. העבירו לארכיון תבנית שאינה בשימוש לפני הוספת תבנית חדשה.</translation>
    </message>
    <message>
        <location filename="../../clinic/store/Appointments.cpp" line="+108"/>
        <source>Enter a valid meeting date and a meeting summary.</source>
        <translation>הזינו תאריך מפגש תקין וסיכום מפגש.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>The summary changed, is owned by another therapist, or needs a correction reason. Reload it before saving.</source>
        <translation>הסיכום השתנה, שייך למטפל אחר או דורש סיבת תיקון. טענו אותו מחדש לפני השמירה.</translation>
    </message>
    <message>
        <location filename="../../clinic/store/Patients.cpp" line="+97"/>
        <source>Only an active staff account can be assigned to a patient.</source>
        <translation>ניתן לשייך למטופל רק חשבון צוות פעיל.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>This staff member was never assigned to this patient, so there is no assignment to end.</source>
        <translation>איש הצוות הזה מעולם לא שויך למטופל הזה, ולכן אין שיוך לסיים.</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Check the practice goal, instructions and duration.</source>
        <translation>בדקו את מטרת התרגול, ההוראות ומשך הזמן.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Check the practice date, minutes and ratings.</source>
        <translation>בדקו את תאריך התרגול, הדקות והדירוגים.</translation>
    </message>
</context>
<context>
    <name>ClinicWorkspace</name>
    <message>
        <location filename="../../clinic/screens/SignIn.cpp" line="+37"/>
        <source>Show password</source>
        <translation>הצג סיסמה</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Clinic sign in</source>
        <translation>כניסה למרפאה</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Create the first clinic administrator. Keep the username and password for future sign-ins.</source>
        <translation>יש ליצור את מנהל המרפאה הראשון. שמרו את שם המשתמש והסיסמה לכניסות הבאות.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sign in with your personal clinic account.</source>
        <translation>יש להיכנס עם חשבון המרפאה האישי שלך.</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../../clinic/screens/Workspace.cpp" line="+73"/>
        <location line="+289"/>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../clinic/screens/Workspace.cpp" line="-289"/>
        <location line="+292"/>
        <source>Username</source>
        <translation>שם משתמש</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../clinic/screens/Workspace.cpp" line="+5"/>
        <source>Password</source>
        <translation>סיסמה</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Confirm password</source>
        <translation>אימות סיסמה</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The passwords do not match.</source>
        <translation>הסיסמאות אינן תואמות.</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/Editing.cpp" line="+137"/>
        <location filename="../../clinic/screens/Workspace.cpp" line="-451"/>
        <source>Clinic</source>
        <translation>מרפאה</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unsaved changes</source>
        <translation>שינויים שלא נשמרו</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard the changes made in this window?</source>
        <translation>לבטל את השינויים שנעשו בחלון זה?</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/Workspace.cpp" line="+8"/>
        <source>Planned</source>
        <translation>מתוכנן</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Arrived</source>
        <translation>הגיע</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Completed</source>
        <translation>הושלם</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancelled</source>
        <translation>בוטל</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Did not attend</source>
        <translation>לא הגיע</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Biofeedback Clinic</source>
        <translation>מרפאת ביופידבק</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Switch user</source>
        <translation>החלפת משתמש</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open training workspace</source>
        <translation>פתיחת סביבת האימון</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Day</source>
        <translation>יום</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Week</source>
        <translation>שבוע</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+460"/>
        <source>New appointment</source>
        <translation>תור חדש</translation>
    </message>
    <message>
        <location line="-458"/>
        <location line="+457"/>
        <source>Edit appointment</source>
        <translation>עריכת תור</translation>
    </message>
    <message>
        <location line="-453"/>
        <source>Time</source>
        <translation>שעה</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+27"/>
        <location line="+33"/>
        <location line="+420"/>
        <source>Patient</source>
        <translation>מטופל</translation>
    </message>
    <message>
        <location line="-478"/>
        <location line="+498"/>
        <source>Duration (minutes)</source>
        <translation>משך (דקות)</translation>
    </message>
    <message>
        <location line="-497"/>
        <location line="+26"/>
        <location line="+19"/>
        <location line="+459"/>
        <source>Status</source>
        <translation>מצב</translation>
    </message>
    <message>
        <location line="-504"/>
        <location line="+508"/>
        <source>Purpose</source>
        <translation>מטרה</translation>
    </message>
    <message>
        <location line="-503"/>
        <source>Today in the clinic</source>
        <translation>היום במרפאה</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Search patients</source>
        <translation>חיפוש מטופלים</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New patient</source>
        <translation>מטופל חדש</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Patient details</source>
        <translation>פרטי המטופל</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>History and meeting summaries</source>
        <translation>היסטוריה וסיכומי פגישות</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+368"/>
        <source>Assign therapists</source>
        <translation>שיוך מטפלים</translation>
    </message>
    <message>
        <location line="-365"/>
        <source>Patient number</source>
        <translation>מספר מטופל</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+375"/>
        <source>Responsible therapist</source>
        <translation>מטפל אחראי</translation>
    </message>
    <message>
        <location line="-369"/>
        <source>Patients</source>
        <translation>מטופלים</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+289"/>
        <source>New therapist</source>
        <translation>מטפל חדש</translation>
    </message>
    <message>
        <location line="-277"/>
        <source>Therapists</source>
        <translation>מטפלים</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Session Number</source>
        <translation>מספר מפגש</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>תאריך</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Duration (HH:MM:SS)</source>
        <translation>משך (HH:MM:SS)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open patient progress report</source>
        <translation>פתיחת דוח ההתקדמות של המטופל</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Training and reports</source>
        <translation>אימונים ודוחות</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Your account is no longer active. Sign in again.</source>
        <translation>החשבון שלך אינו פעיל עוד. יש להתחבר מחדש.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Select an appointment first.</source>
        <translation>יש לבחור תחילה פגישה.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Select a staff member first.</source>
        <translation>יש לבחור תחילה איש צוות.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Signed in: %1</source>
        <translation>מחובר: %1</translation>
    </message>
    <message>
        <location line="-64"/>
        <location line="+216"/>
        <source>Select a patient first.</source>
        <translation>יש לבחור תחילה מטופל.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Assigned to patient</source>
        <translation>משויך למטופל</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Currently assigned: %1</source>
        <translation>משויכים כעת: %1</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Date and time</source>
        <translation>תאריך ושעה</translation>
    </message>
    <message>
        <location line="-452"/>
        <location line="+288"/>
        <source>Edit therapist</source>
        <translation>עריכת מטפל</translation>
    </message>
    <message>
        <location line="-83"/>
        <source>Archived</source>
        <translation>בארכיון</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+25"/>
        <source>Inactive</source>
        <translation>לא פעיל</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>All therapists</source>
        <translation>כל המטפלים</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Therapist not documented</source>
        <translation>המטפל לא תועד</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Leave empty to keep the existing password</source>
        <translation>השאירו ריק כדי לשמור על הסיסמה הקיימת</translation>
    </message>
    <message>
        <location line="-295"/>
        <location line="+301"/>
        <source>Contact details</source>
        <translation>פרטי התקשרות</translation>
    </message>
    <message>
        <location line="-300"/>
        <location line="+303"/>
        <source>Specialty</source>
        <translation>התמחות</translation>
    </message>
    <message>
        <location line="-349"/>
        <location line="+60"/>
        <location line="+209"/>
        <location line="+83"/>
        <location line="+132"/>
        <source>Therapist</source>
        <translation>מטפל</translation>
    </message>
    <message>
        <location line="-216"/>
        <location line="+85"/>
        <source>Administrator</source>
        <translation>מנהל</translation>
    </message>
    <message>
        <location line="-307"/>
        <location line="+309"/>
        <source>Role</source>
        <translation>תפקיד</translation>
    </message>
    <message>
        <location line="-108"/>
        <location line="+23"/>
        <location line="+86"/>
        <source>Active</source>
        <translation>פעיל</translation>
    </message>
</context>
<context>
    <name>ClinicalCustomersWindow</name>
    <message>
        <location filename="../../clinic/screens/ClinicalCustomersWindow.cpp" line="+79"/>
        <source>Select Patient and Session for Review</source>
        <translation>בחירת מטופל ומפגש לסקירה</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+269"/>
        <source>Select Clinical Patient</source>
        <translation>בחירת מטופל קליני</translation>
    </message>
    <message>
        <location line="-267"/>
        <location line="+166"/>
        <location line="+175"/>
        <source>Clinical Patients</source>
        <translation>מטופלים קליניים</translation>
    </message>
    <message>
        <location line="-331"/>
        <source>Search by display name, first name, last name, phone, or email</source>
        <translation>חיפוש לפי שם תצוגה, שם פרטי, שם משפחה, טלפון או דוא&quot;ל</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Active</source>
        <translation>פעיל</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Archived</source>
        <translation>בארכיון</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All</source>
        <translation>הכול</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>New Patient</source>
        <translation>מטופל חדש</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Patient</source>
        <translation>עריכת מטופל</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+302"/>
        <source>Archive Patient</source>
        <translation>העברת מטופל לארכיון</translation>
    </message>
    <message>
        <location line="-301"/>
        <location line="+301"/>
        <source>Restore Patient</source>
        <translation>שחזור מטופל</translation>
    </message>
    <message>
        <location line="-291"/>
        <source>Refresh</source>
        <translation>רענון</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Patient ID</source>
        <translation>מזהה מטופל</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Display Name</source>
        <translation>שם תצוגה</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mobile Phone</source>
        <translation>טלפון נייד</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Email</source>
        <translation>דוא&quot;ל</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>סטטוס</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Total Sessions</source>
        <translation>סך המפגשים</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last Session Date</source>
        <translation>תאריך המפגש האחרון</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overall Progress</source>
        <translation>התקדמות כוללת</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sessions for the selected patient</source>
        <translation>מפגשים של המטופל הנבחר</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Session Number</source>
        <translation>מספר מפגש</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Session Date</source>
        <translation>תאריך המפגש</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Length</source>
        <translation>אורך</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Outcome</source>
        <translation>תוצאה</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Progress</source>
        <translation>התקדמות</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Select Patient</source>
        <translation>בחירת מטופל</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open Review Session</source>
        <translation>פתיחת מפגש לסקירה</translation>
    </message>
    <message>
        <location line="+196"/>
        <source>Please select a patient.</source>
        <translation>נא לבחור מטופל.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Patient %1 is archived. Restore the patient before recording a new session.</source>
        <translation>המטופל %1 נמצא בארכיון. יש לשחזר את המטופל לפני הקלטת מפגש חדש.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unable to prepare the selected patient for a new session.</source>
        <translation>לא ניתן להכין את המטופל הנבחר למפגש חדש.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Select Review Session</source>
        <translation>בחירת מפגש לסקירה</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please select a session for review.</source>
        <translation>נא לבחור מפגש לסקירה.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Archive patient %1? This keeps all session history intact.</source>
        <translation>להעביר את המטופל %1 לארכיון? כל היסטוריית המפגשים נשמרת.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore patient %1 to active status?</source>
        <translation>לשחזר את המטופל %1 לסטטוס פעיל?</translation>
    </message>
    <message>
        <source>Patients</source>
        <translation type="vanished">מטופלים</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>Patient %1</source>
        <translation>מטופל %1</translation>
    </message>
    <message>
        <source>Session %1, %2</source>
        <translation type="vanished">מפגש %1, %2</translation>
    </message>
</context>
<context>
    <name>ClinicalPatientDetailsWindow</name>
    <message>
        <location filename="../../clinic/screens/ClinicalPatientDetailsLayout.cpp" line="+86"/>
        <source>Patient Master Data</source>
        <translation>נתוני יסוד של המטופל</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Active</source>
        <translation>פעיל</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inactive</source>
        <translation>לא פעיל</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Archived</source>
        <translation>בארכיון</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>YYYY-MM-DD</source>
        <translation>YYYY-MM-DD</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unknown</source>
        <translation>לא ידוע</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Granted</source>
        <translation>ניתנה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Denied</source>
        <translation>נדחתה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Revoked</source>
        <translation>בוטלה</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Patient ID:</source>
        <translation>מזהה מטופל:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Legacy Customer ID:</source>
        <translation>מזהה לקוח ישן:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record Version:</source>
        <translation>גרסת רשומה:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Updated At:</source>
        <translation>עודכן ב:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status:</source>
        <translation>סטטוס:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Name:</source>
        <translation>שם פרטי:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Name:</source>
        <translation>שם משפחה:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display Name:</source>
        <translation>שם תצוגה:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date of Birth:</source>
        <translation>תאריך לידה:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mobile Phone:</source>
        <translation>טלפון נייד:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email:</source>
        <translation>דוא&quot;ל:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Primary Language:</source>
        <translation>שפה עיקרית:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Consent Status:</source>
        <translation>מצב הסכמה:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Presenting Complaint:</source>
        <translation>תלונה עיקרית:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treatment Goal:</source>
        <translation>מטרת הטיפול:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contraindications:</source>
        <translation>התוויות נגד:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>History and meeting summaries</source>
        <translation>היסטוריה וסיכומי פגישות</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Edit</source>
        <translation>עריכה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>שמירה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refresh</source>
        <translation>רענון</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Patient Info</source>
        <translation>פרטי המטופל</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Read-Only Session History</source>
        <translation>היסטוריית מפגשים לקריאה בלבד</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+411"/>
        <source>Session Number</source>
        <translation>מספר מפגש</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+0"/>
        <source>Session Date</source>
        <translation>תאריך המפגש</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+0"/>
        <source>Duration</source>
        <translation>משך</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+0"/>
        <source>Outcome</source>
        <translation>תוצאה</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+136"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="-188"/>
        <location line="+17"/>
        <location line="+172"/>
        <source>Confidence</source>
        <translation>ודאות</translation>
    </message>
    <message>
        <location line="-136"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="-183"/>
        <source>Progression</source>
        <translation>מגמה</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rule Engine</source>
        <translation>מנוע כללים</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rule Version</source>
        <translation>גרסת כללים</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Selected Session Details</source>
        <translation>פרטי המפגש הנבחר</translation>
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
        <translation>מפגש נבחר: אין</translation>
    </message>
    <message>
        <location line="-122"/>
        <source>Session Date:</source>
        <translation>תאריך המפגש:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Duration:</source>
        <translation>משך:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Outcome:</source>
        <translation>תוצאה:</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+37"/>
        <location line="+56"/>
        <source>Confidence:</source>
        <translation>ודאות:</translation>
    </message>
    <message>
        <location line="-92"/>
        <location line="+37"/>
        <source>Progression:</source>
        <translation>מגמה:</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>Has HR Data:</source>
        <translation>יש נתוני דופק:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Has HRV Data:</source>
        <translation>יש נתוני HRV:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Camera Used:</source>
        <translation>נעשה שימוש במצלמה:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration Valid:</source>
        <translation>משך תקין:</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+161"/>
        <source>Session History</source>
        <translation>היסטוריית מפגשים</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="-341"/>
        <location line="+380"/>
        <location line="+21"/>
        <source>Save as PDF</source>
        <translation>שמירה כ-PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="-19"/>
        <source>Print</source>
        <translation>הדפסה</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Selected Session Clinical Intelligence</source>
        <translation>ניתוח קליני של המפגש הנבחר</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Overall Outcome:</source>
        <translation>תוצאה כוללת:</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+56"/>
        <source>Score Total:</source>
        <translation>ציון כולל:</translation>
    </message>
    <message>
        <location line="-56"/>
        <location line="+56"/>
        <source>Score Adjusted:</source>
        <translation>ציון מתוקנן:</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>Score Label:</source>
        <translation>תווית ציון:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+55"/>
        <source>Session Quality:</source>
        <translation>איכות המפגש:</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>Next Session Focus:</source>
        <translation>מוקד המפגש הבא:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rolling Trend:</source>
        <translation>מגמה מתגלגלת:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs Previous Score Delta:</source>
        <translation>הפרש ציון מהקודם:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vs Previous Confidence Delta:</source>
        <translation>הפרש ודאות מהקודם:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vs Previous HR Delta:</source>
        <translation>הפרש דופק מהקודם:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs Previous RMSSD Delta:</source>
        <translation>הפרש RMSSD מהקודם:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vs Previous GSR Delta:</source>
        <translation>הפרש GSR מהקודם:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vs Previous Resp Regularity Delta:</source>
        <translation>הפרש סדירות נשימה מהקודם:</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="-235"/>
        <source>Narrative Review</source>
        <translation>סקירה מילולית</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Summary Short:</source>
        <translation>סיכום קצר:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommendation Short:</source>
        <translation>המלצה קצרה:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Summary Detailed:</source>
        <translation>סיכום מפורט:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommendation Detailed:</source>
        <translation>המלצה מפורטת:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Visual Snapshot</source>
        <translation>תמונת מצב חזותית</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Detailed Structured Values</source>
        <translation>ערכים מובנים מפורטים</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Metric</source>
        <translation>מדד</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation>ערך</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Physiology:</source>
        <translation>פיזיולוגיה:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Relaxation:</source>
        <translation>הרפיה:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Regulation:</source>
        <translation>ויסות:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stability:</source>
        <translation>יציבות:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Quality:</source>
        <translation>איכות הנתונים:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Clinical Intelligence</source>
        <translation>ניתוח קליני</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Priority</source>
        <translation>עדיפות</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Code</source>
        <translation>קוד</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Recommendation</source>
        <translation>המלצה</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Justification</source>
        <translation>נימוק</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recommendations</source>
        <translation>המלצות</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rule Code</source>
        <translation>קוד כלל</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rule Name</source>
        <translation>שם כלל</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Explanation</source>
        <translation>הסבר</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fired At</source>
        <translation>הופעל ב</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rules Fired</source>
        <translation>כללים שהופעלו</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Total Sessions:</source>
        <translation>סך המפגשים:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Session Date:</source>
        <translation>תאריך המפגש האחרון:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+182"/>
        <source>Overall Progress:</source>
        <translation>התקדמות כוללת:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+1"/>
        <source>HRV Trend:</source>
        <translation>מגמת HRV:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+1"/>
        <source>GSR Trend:</source>
        <translation>מגמת GSR:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+1"/>
        <source>Adherence Trend:</source>
        <translation>מגמת היענות:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+2"/>
        <source>Last Recomputed:</source>
        <translation>חושב לאחרונה:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="-37"/>
        <location line="+71"/>
        <source>All Sessions Progress Report</source>
        <translation>דוח התקדמות לכל המפגשים</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="-40"/>
        <source>Progress Summary</source>
        <translation>סיכום התקדמות</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/ClinicalPatientDetailsWindow.cpp" line="-460"/>
        <source>Clinical Patient Details</source>
        <translation>פרטי מטופל קליני</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New Clinical Patient</source>
        <translation>מטופל קליני חדש</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Processing recorded sessions...</source>
        <translation>מעבד מפגשים מוקלטים...</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+15"/>
        <location line="+14"/>
        <location line="+267"/>
        <source>Clinical Patients</source>
        <translation>מטופלים קליניים</translation>
    </message>
    <message>
        <location line="-238"/>
        <source>(new patient)</source>
        <translation>(מטופל חדש)</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/ClinicalPatientDetailsPanes.cpp" line="-134"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsWindow.cpp" line="+54"/>
        <location line="+301"/>
        <source>Yes</source>
        <translation>כן</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsWindow.cpp" line="-301"/>
        <location line="+301"/>
        <source>No</source>
        <translation>לא</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Structured values</source>
        <translation>ערכים מובנים</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>JSON could not be parsed for display.</source>
        <translation>לא ניתן לפענח את ה-JSON לתצוגה.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Selected session: legacy %1 / clinical %2</source>
        <translation>מפגש נבחר: ישן %1 / קליני %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="-40"/>
        <source>Not analyzed yet</source>
        <translation>טרם נותח</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This session does not yet have post-session clinical intelligence written into the sessions table.</source>
        <translation>למפגש זה עדיין אין תובנות קליניות לאחר המפגש בטבלת המפגשים.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Run the session through the full stop/finalize path and then reopen this patient details window.</source>
        <translation>העבירו את המפגש במסלול העצירה והסיום המלא ופתחו מחדש את חלון פרטי המטופל.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No post-session recommendation package is available for this session.</source>
        <translation>אין חבילת המלצות לאחר המפגש עבור מפגש זה.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No detailed recommendation package is available for this session.</source>
        <translation>אין חבילת המלצות מפורטת עבור מפגש זה.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not available for this session.</source>
        <translation>לא זמין עבור מפגש זה.</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/ClinicalPatientDetailsWindow.cpp" line="-209"/>
        <source>Status must be Active, Inactive, or Archived.</source>
        <translation>הסטטוס חייב להיות פעיל, לא פעיל או בארכיון.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Consent status must not be empty.</source>
        <translation>מצב ההסכמה לא יכול להיות ריק.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please enter a display name or at least one patient name field.</source>
        <translation>נא להזין שם תצוגה או לפחות שדה שם אחד של המטופל.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The email address format is not valid.</source>
        <translation>תבנית כתובת הדוא&quot;ל אינה תקינה.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Date of birth must use a valid ISO date such as YYYY-MM-DD.</source>
        <translation>תאריך הלידה חייב להיות תאריך ISO תקין, למשל YYYY-MM-DD.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>New patient created successfully.</source>
        <translation>המטופל החדש נוצר בהצלחה.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Patient master data was saved successfully.</source>
        <translation>נתוני היסוד של המטופל נשמרו בהצלחה.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Discard Changes</source>
        <translation>ביטול השינויים</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You have unsaved changes. Discard them?</source>
        <translation>יש שינויים שלא נשמרו. לבטל אותם?</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Selected session: %1</source>
        <translation>מפגש נבחר: %1</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/ClinicalPatientDetailsPanes.cpp" line="-23"/>
        <location line="+2"/>
        <source>No session is selected.</source>
        <translation>לא נבחר מפגש.</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Select a session from Session History to review its post-session clinical intelligence.</source>
        <translation>יש לבחור מפגש מהיסטוריית המפגשים כדי לסקור את הניתוח הקליני שלאחר המפגש.</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="-287"/>
        <source>The report could not be saved. Check the destination folder and try again.</source>
        <translation>לא ניתן היה לשמור את הדוח. בדקו את תיקיית היעד ונסו שוב.</translation>
    </message>
    <message>
        <location line="+142"/>
        <source>No structured values are available for this session.</source>
        <translation>אין ערכים מובנים זמינים עבור מפגש זה.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Clinical Intelligence Report</source>
        <translation>דוח תובנות קליניות</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Overview</source>
        <translation>סקירה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summary Short</source>
        <translation>סיכום קצר</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Summary Detailed</source>
        <translation>סיכום מפורט</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Recommendation Short</source>
        <translation>המלצה קצרה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommendation Detailed</source>
        <translation>המלצה מפורטת</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Visual Snapshot Values</source>
        <translation>ערכי תמונת מצב</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Structured Values</source>
        <translation>ערכים מובנים</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Overall Outcome</source>
        <translation>תוצאה כוללת</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+16"/>
        <location line="+171"/>
        <source>Score Total</source>
        <translation>ציון כולל</translation>
    </message>
    <message>
        <location line="-186"/>
        <location line="+15"/>
        <source>Score Adjusted</source>
        <translation>ציון מתוקנן</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Score Label</source>
        <translation>תווית ציון</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+14"/>
        <source>Session Quality</source>
        <translation>איכות המפגש</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Next Session Focus</source>
        <translation>מיקוד למפגש הבא</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rolling Trend</source>
        <translation>מגמה מתגלגלת</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs Previous Score Delta</source>
        <translation>הפרש ציון מהמפגש הקודם</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs Previous Confidence Delta</source>
        <translation>הפרש ביטחון מהמפגש הקודם</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs Previous HR Delta</source>
        <translation>הפרש דופק מהמפגש הקודם</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs Previous RMSSD Delta</source>
        <translation>הפרש RMSSD מהמפגש הקודם</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs Previous GSR Delta</source>
        <translation>הפרש GSR מהמפגש הקודם</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs Previous Resp Regularity Delta</source>
        <translation>הפרש סדירות נשימה מהמפגש הקודם</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Physiology</source>
        <translation>פיזיולוגיה</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Relaxation</source>
        <translation>הרפיה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Regulation</source>
        <translation>ויסות</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stability</source>
        <translation>יציבות</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Data Quality</source>
        <translation>איכות נתונים</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Print Clinical Intelligence</source>
        <translation>הדפסת תובנות קליניות</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save Clinical Intelligence as PDF</source>
        <translation>שמירת תובנות קליניות כ-PDF</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+191"/>
        <source>PDF Files (*.pdf)</source>
        <translation>קובצי PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="-112"/>
        <source>Included</source>
        <translation>נכלל</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Excluded</source>
        <translation>לא נכלל</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Therapist not documented</source>
        <translation>המטפל לא תועד</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Generated: %1</source>
        <translation>הופק: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total sessions: %1 | Analyzed: %2 | Included in score comparison: %3 | Excluded: %4</source>
        <translation>סה״כ מפגשים: %1 | נותחו: %2 | נכללו בהשוואת הציונים: %3 | לא נכללו: %4</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Total training time: %1 minutes</source>
        <translation>זמן אימון כולל: %1 דקות</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Training period: %1 to %2</source>
        <translation>תקופת אימון: %1 עד %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Insufficient comparable data: at least two eligible analyzed sessions are required to assess score progression.</source>
        <translation>אין די נתונים להשוואה: נדרשים לפחות שני מפגשים מנותחים כשירים כדי להעריך את התקדמות הציון.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Score progression</source>
        <translation>התקדמות הציון</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First eligible session: %1 | Latest eligible session: %2 | Change: %3 points | Average: %4</source>
        <translation>מפגש כשיר ראשון: %1 | מפגש כשיר אחרון: %2 | שינוי: %3 נקודות | ממוצע: %4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Comparison uses stored scores from valid sessions with valid duration and nonzero confidence, excluding unreliable results. It describes recorded score changes and is not a medical diagnosis. Changes in training protocol or signal quality can affect comparability.</source>
        <translation>ההשוואה משתמשת בציונים שמורים ממפגשים תקפים עם משך תקף וביטחון שאינו אפס, ללא תוצאות לא אמינות. היא מתארת שינויים בציונים שנרשמו ואינה אבחנה רפואית. שינויים בפרוטוקול האימון או באיכות האות עשויים להשפיע על ההשוואה.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Score comparison</source>
        <translation>השוואת ציונים</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Therapist</source>
        <translation>מטפל</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No sessions have been recorded for this patient.</source>
        <translation>לא נרשמו מפגשים עבור מטופל זה.</translation>
    </message>
</context>
<context>
    <name>ClinicalText</name>
    <message>
        <location filename="../../clinic/records/ClinicalText.cpp" line="+26"/>
        <source>%1 %2. SDNN changed by %3%, LF/HF changed by %4%, and the temperature trend was classified as %5. Raw-signal quality scored %6, BVP quality scored %7, and the fake-data ratio was %8. Confidence was classified as %9 (%10). %11</source>
        <translation>%1 %2. SDNN השתנה ב-%3%, LF/HF השתנה ב-%4%, ומגמת הטמפרטורה סווגה כ-%5. איכות האות הגולמי קיבלה ציון %6, איכות ה-BVP קיבלה ציון %7, ויחס הנתונים המזויפים היה %8. רמת הביטחון סווגה כ-%9 (%10). %11</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (Rule %2)</source>
        <translation>%1 (כלל %2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Key findings: %2. %3</source>
        <translation>%1 ממצאים עיקריים: %2. %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 could not be interpreted reliably from the available data</source>
        <translation>לא ניתן היה לפרש את %1 באופן אמין מהנתונים הזמינים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 decreased by %2%</source>
        <translation>%1 ירד ב-%2%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 increased by %2%</source>
        <translation>%1 עלה ב-%2%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 remained broadly stable (%2% change)</source>
        <translation>%1 נותר יציב ברובו (שינוי של %2%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 showed a worsening pattern (%2%)</source>
        <translation>%1 הראה דפוס של החמרה (%2%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 showed an improving pattern (%2%)</source>
        <translation>%1 הראה דפוס של שיפור (%2%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 showed increased reactivity (%2%)</source>
        <translation>%1 הראה תגובתיות מוגברת (%2%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 showed reduced reactivity (%2%)</source>
        <translation>%1 הראה תגובתיות מופחתת (%2%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 trend was classified as %2 (%3%)</source>
        <translation>מגמת %1 סווגה כ-%2 (%3%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1. %2. %3. Respiration trend: %4. Temperature trend: %5.</source>
        <translation>%1. %2. %3. מגמת נשימה: %4. מגמת טמפרטורה: %5.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BEGIN TRANSACTION;</source>
        <translation>BEGIN TRANSACTION;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check sensors and repeat session</source>
        <translation>בדקו את החיישנים וחזרו על ההקלטה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compared with the previous valid session, the current pattern is stronger and can be retested under the same protocol to confirm that the gain is reproducible.</source>
        <translation>בהשוואה להקלטה התקפה הקודמת, הדפוס הנוכחי חזק יותר וניתן לבדוק אותו שוב באותו פרוטוקול כדי לאשר שהשיפור ניתן לשחזור.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compared with the previous valid session, the current session shows regression and should be reviewed over the next two to three sessions.</source>
        <translation>בהשוואה להקלטה התקפה הקודמת, ההקלטה הנוכחית מראה נסיגה ויש לבחון אותה במהלך שתיים עד שלוש ההקלטות הבאות.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue training protocol</source>
        <translation>המשיכו בפרוטוקול האימון</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created by Stage 6 runtime clinical processor</source>
        <translation>נוצר על ידי המעבד הקליני של שלב 6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Improvement</source>
        <translation>שיפור בנתונים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data quality improved compared to previous session</source>
        <translation>איכות הנתונים השתפרה לעומת ההקלטה הקודמת</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Derived from face_tracking_helper websocket JSONL.</source>
        <translation>נגזר מקובץ ה-JSONL של face_tracking_helper.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electrodermal activity</source>
        <translation>פעילות חשמלית של העור</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ensure proper sensor placement</source>
        <translation>ודאו מיקום נכון של החיישנים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to open database: </source>
        <translation>פתיחת מסד הנתונים נכשלה: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generated because progression_vs_previous was less_data.</source>
        <translation>נוצר מפני ש-progression_vs_previous היה less_data.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generated because progression_vs_previous was more_data.</source>
        <translation>נוצר מפני ש-progression_vs_previous היה more_data.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generated because the final outcome was limited_analysis.</source>
        <translation>נוצר מפני שהתוצאה הסופית הייתה limited_analysis.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generated because the final outcome was poor_data_quality.</source>
        <translation>נוצר מפני שהתוצאה הסופית הייתה poor_data_quality.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generated because the final outcome was valid_session.</source>
        <translation>נוצר מפני שהתוצאה הסופית הייתה valid_session.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Global outcome label: %1. State-change label: %2. Confidence label: %3.</source>
        <translation>תווית תוצאה כוללת: %1. תווית שינוי מצב: %2. תווית ביטחון: %3.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HR and HRV data available</source>
        <translation>נתוני דופק ו-HRV זמינים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heart rate</source>
        <translation>דופק</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Improve BVP sensor contact and reduce motion or placement instability in the next recording.</source>
        <translation>שפרו את מגע חיישן ה-BVP והפחיתו תנועה או חוסר יציבות במיקום בהקלטה הבאה.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interpretive confidence is limited by signal-quality constraints, including reduced BVP reliability or a substantial fake-window burden in the HRV stream.</source>
        <translation>רמת הביטחון בפרשנות מוגבלת בשל מגבלות באיכות האות, כולל אמינות BVP מופחתת או עומס משמעותי של חלונות מזויפים בזרם ה-HRV.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interpretive confidence is very limited because the recording does not provide sufficiently reliable physiological support for a strong conclusion.</source>
        <translation>רמת הביטחון בפרשנות מוגבלת מאוד מפני שההקלטה אינה מספקת תמיכה פיזיולוגית אמינה דיה למסקנה חזקה.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Legacy session %1 not found</source>
        <translation>ההקלטה %1 לא נמצאה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Legacy session lookup failed</source>
        <translation>חיפוש ההקלטה נכשל</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maintain consistency in training</source>
        <translation>שמרו על עקביות באימון</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Metric collection failed for legacy session %1</source>
        <translation>איסוף המדדים עבור ההקלטה %1 נכשל</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Data</source>
        <translation>אין נתונים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No high-priority operational recommendation was triggered beyond maintaining current recording quality and repeating under comparable conditions.</source>
        <translation>לא הופעלה המלצה תפעולית בעדיפות גבוהה מעבר לשמירה על איכות ההקלטה הנוכחית וחזרה בתנאים דומים.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No legacy sessions enrichment columns or companion tables are available</source>
        <translation>אין עמודות העשרה או טבלאות נלוות זמינות להקלטות</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No physiological data detected</source>
        <translation>לא זוהו נתונים פיזיולוגיים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only HR data available</source>
        <translation>רק נתוני דופק זמינים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overall interpretive confidence is low, so recommendations should be treated as provisional and confirmed under cleaner recording conditions.</source>
        <translation>רמת הביטחון הכוללת בפרשנות נמוכה, ולכן יש להתייחס להמלצות כזמניות ולאשר אותן בתנאי הקלטה נקיים יותר.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overall signal reliability is acceptable for physiological interpretation.</source>
        <translation>אמינות האות הכוללת מספקת לפרשנות פיזיולוגית.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Partial Data</source>
        <translation>נתונים חלקיים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Primary next-step recommendations: %1.</source>
        <translation>המלצות עיקריות להמשך: %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Processing legacy session %1</source>
        <translation>מעבד את ההקלטה %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proxy-level affective estimates from face_tracking_helper.</source>
        <translation>הערכות רגשיות ברמת קירוב מ-face_tracking_helper.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RMSSD/HRV</source>
        <translation>RMSSD/HRV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw quality=%1, BVP quality=%2, GSR quality=%3, respiration quality=%4, temperature quality=%5, artifact ratio=%6, fake ratio=%7.</source>
        <translation>איכות גולמית=%1, איכות BVP=%2, איכות GSR=%3, איכות נשימה=%4, איכות טמפרטורה=%5, יחס ארטיפקטים=%6, יחס מזויפים=%7.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recent sessions show a volatile longitudinal pattern, so trend interpretation should remain conservative until the next one to two recordings confirm direction.</source>
        <translation>ההקלטות האחרונות מראות דפוס אורכי תנודתי, ולכן פרשנות המגמה צריכה להישאר זהירה עד שאחת או שתיים מההקלטות הבאות יאשרו את הכיוון.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiration was not measured</source>
        <translation>הנשימה לא נמדדה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiratory regularity</source>
        <translation>סדירות הנשימה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiratory regularity remains weak; the next session should emphasize breathing regulation or paced breathing support.</source>
        <translation>סדירות הנשימה נותרה חלשה; ההקלטה הבאה צריכה להדגיש ויסות נשימה או תמיכה בנשימה מוקצבת.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiratory regularity scored %1 with an estimated breathing rate of %2 breaths/min</source>
        <translation>סדירות הנשימה קיבלה ציון %1 עם קצב נשימה משוער של %2 נשימות לדקה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Review session conditions</source>
        <translation>בדקו את תנאי ההקלטה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rolled back clinical processing for legacy session %1</source>
        <translation>העיבוד הקליני עבור ההקלטה %1 בוטל</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SQLite error: </source>
        <translation>שגיאת SQLite: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session %1 enriched: fields_written=%2 run_row=%3 progression_row=%4</source>
        <translation>ההקלטה %1 הועשרה: fields_written=%2 run_row=%3 progression_row=%4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session %1 enrichment failed: %2</source>
        <translation>העשרת ההקלטה %1 נכשלה: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session %1 enrichment succeeded without a session-row update; skipped=%2</source>
        <translation>העשרת ההקלטה %1 הצליחה ללא עדכון שורת ההקלטה; skipped=%2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session %1 lookup failed</source>
        <translation>חיפוש ההקלטה %1 נכשל</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session %1 skipped because no supported enrichment targets are available</source>
        <translation>ההקלטה %1 דולגה מפני שאין יעדי העשרה נתמכים זמינים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session completed with valid HR and HRV data. No interpretation applied in Stage 5.</source>
        <translation>ההקלטה הושלמה עם נתוני דופק ו-HRV תקפים. לא בוצעה פרשנות בשלב 5.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session duration was below the minimum Stage 5 validity threshold. No clinical interpretation was applied.</source>
        <translation>משך ההקלטה היה מתחת לסף התקפות המינימלי של שלב 5. לא בוצעה פרשנות קלינית.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session ended without usable HR or HRV data. Stage 5 marked the session as poor data quality without further interpretation.</source>
        <translation>ההקלטה הסתיימה ללא נתוני דופק או HRV שמישים. שלב 5 סימן את ההקלטה כבעלת איכות נתונים ירודה ללא פרשנות נוספת.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session too short</source>
        <translation>ההקלטה קצרה מדי</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Short Session</source>
        <translation>הקלטה קצרה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skipping session %1 because database is unavailable</source>
        <translation>מדלג על ההקלטה %1 מפני שמסד הנתונים אינו זמין</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature</source>
        <translation>טמפרטורה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The current protocol can be repeated to confirm that the favorable pattern remains reproducible.</source>
        <translation>ניתן לחזור על הפרוטוקול הנוכחי כדי לאשר שהדפוס החיובי נשאר ניתן לשחזור.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The current session does not require a specialized next-session intervention beyond routine confirmation and signal-quality maintenance.</source>
        <translation>ההקלטה הנוכחית אינה מחייבת התערבות מיוחדת בהקלטה הבאה מעבר לאישור שגרתי ושמירה על איכות האות.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The end-session physiologic pattern worsened; consider a calmer preparation phase and a slightly longer stabilization period before challenge.</source>
        <translation>הדפוס הפיזיולוגי בסוף ההקלטה החמיר; שקלו שלב הכנה רגוע יותר ותקופת התייצבות ארוכה מעט יותר לפני האתגר.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The post-session analysis indicates a largely stable physiologic state across the session.</source>
        <translation>הניתוח שלאחר ההקלטה מצביע על מצב פיזיולוגי יציב ברובו לאורך ההקלטה.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The post-session analysis indicates a mild physiologic improvement pattern.</source>
        <translation>הניתוח שלאחר ההקלטה מצביע על דפוס של שיפור פיזיולוגי קל.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The post-session analysis indicates a mixed physiologic response with improvement in some domains and deterioration or non-improvement in others.</source>
        <translation>הניתוח שלאחר ההקלטה מצביע על תגובה פיזיולוגית מעורבת, עם שיפור בתחומים מסוימים והחמרה או היעדר שיפור באחרים.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The post-session analysis indicates a moderate physiologic improvement pattern.</source>
        <translation>הניתוח שלאחר ההקלטה מצביע על דפוס של שיפור פיזיולוגי מתון.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The post-session analysis indicates a strong physiologic improvement pattern.</source>
        <translation>הניתוח שלאחר ההקלטה מצביע על דפוס של שיפור פיזיולוגי חזק.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The post-session analysis indicates an overall worsening physiologic pattern by the end of the session.</source>
        <translation>הניתוח שלאחר ההקלטה מצביע על החמרה פיזיולוגית כוללת עד סוף ההקלטה.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The post-session analysis remains inconclusive because the available evidence is incomplete, weak, or internally conflicting.</source>
        <translation>הניתוח שלאחר ההקלטה נותר לא חד-משמעי מפני שהראיות הזמינות חלקיות, חלשות או סותרות.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The response pattern is mixed across autonomic markers; repeatability should be checked with a longer baseline and similar protocol.</source>
        <translation>דפוס התגובה מעורב בין המדדים האוטונומיים; יש לבדוק את יכולת השחזור עם קו בסיס ארוך יותר ופרוטוקול דומה.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treat the physiological interpretation as provisional until BVP reliability and fake-window burden improve.</source>
        <translation>התייחסו לפרשנות הפיזיולוגית כזמנית עד שאמינות ה-BVP ועומס החלונות המזויפים ישתפרו.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to open legacy sessions DB for enrichment</source>
        <translation>לא ניתן לפתוח את מסד נתוני ההקלטות להעשרה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to resolve clinical session for legacy session %1</source>
        <translation>לא ניתן לאתר את ההקלטה הקלינית עבור ההקלטה %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to resolve patient for legacy customer %1</source>
        <translation>לא ניתן לאתר את המטופל עבור הלקוח %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unhandled exception while processing legacy session %1</source>
        <translation>חריגה לא מטופלת בעת עיבוד ההקלטה %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valid Data</source>
        <translation>נתונים תקפים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active</source>
        <translation>פעיל</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Analysis reliability label</source>
        <translation>תווית אמינות הניתוח</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Analysis version</source>
        <translation>גרסת הניתוח</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answer count</source>
        <translation>מספר תשובות</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Archived</source>
        <translation>בארכיון</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arousal</source>
        <translation>עוררות</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Artifact ratio</source>
        <translation>יחס ארטיפקטים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blink</source>
        <translation>מצמוץ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bpheg</source>
        <translation>Bpheg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Breathing regulation</source>
        <translation>ויסות נשימה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BVP</source>
        <translation>BVP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BVP quality score</source>
        <translation>ציון איכות BVP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clinical findings text</source>
        <translation>טקסט ממצאים קליניים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CO2</source>
        <translation>CO2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Commit failed</source>
        <translation>האישור נכשל</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comparison</source>
        <translation>השוואה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Completed</source>
        <translation>הושלם</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Completed no interpretation</source>
        <translation>הושלם ללא פרשנות</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confidence</source>
        <translation>ביטחון</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confidence adjusted</source>
        <translation>מותאם לביטחון</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm improvement</source>
        <translation>אשרו את השיפור</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm repeatability</source>
        <translation>אשרו יכולת שחזור</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Consistency</source>
        <translation>עקביות</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coverage</source>
        <translation>כיסוי</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data improvement note</source>
        <translation>הערת שיפור נתונים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data quality</source>
        <translation>איכות נתונים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Db open failed</source>
        <translation>פתיחת מסד הנתונים נכשלה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Declining data quality</source>
        <translation>איכות נתונים יורדת</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Degraded</source>
        <translation>מופחת</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Degraded no modalities</source>
        <translation>מופחת ללא ערוצים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Degraded reason</source>
        <translation>סיבת ההפחתה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Denied</source>
        <translation>נדחה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detection confidence</source>
        <translation>ביטחון הזיהוי</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation>ירידה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplicate derived time count</source>
        <translation>מספר זמנים נגזרים כפולים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplicate raw time count</source>
        <translation>מספר זמנים גולמיים כפולים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration seconds</source>
        <translation>משך בשניות</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ended at</source>
        <translation>הסתיים ב</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Engagement</source>
        <translation>מעורבות</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Engine name</source>
        <translation>שם המנוע</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Engine version</source>
        <translation>גרסת המנוע</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Excellent</source>
        <translation>מצוין</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extend session duration</source>
        <translation>הארכת משך ההקלטה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eye openness</source>
        <translation>פתיחות עיניים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face jsonl exists</source>
        <translation>קובץ JSONL של פנים קיים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face present</source>
        <translation>פנים נוכחות</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face quality</source>
        <translation>איכות פנים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face tracking helper</source>
        <translation>מסייע מעקב פנים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fair</source>
        <translation>סביר</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fake</source>
        <translation>מזויף</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fake data ratio</source>
        <translation>יחס נתונים מזויפים</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+76"/>
        <source>No</source>
        <translation>לא</translation>
    </message>
    <message>
        <location line="-75"/>
        <source>First scored session</source>
        <translation>ההקלטה הראשונה עם ציון</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First session</source>
        <translation>הקלטה ראשונה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flat trend</source>
        <translation>מגמה שטוחה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frame count</source>
        <translation>מספר פריימים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Good</source>
        <translation>טוב</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Granted</source>
        <translation>ניתנה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GSR</source>
        <translation>GSR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GSR baseline avg</source>
        <translation>ממוצע GSR בבסיס</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GSR delta abs</source>
        <translation>שינוי GSR מוחלט</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GSR delta pct</source>
        <translation>שינוי GSR באחוזים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GSR end avg</source>
        <translation>ממוצע GSR בסיום</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GSR quality score</source>
        <translation>ציון איכות GSR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GSR trend label</source>
        <translation>תווית מגמת GSR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HF peak</source>
        <translation>שיא HF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HF power</source>
        <translation>עוצמת HF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HF power (normalized units)</source>
        <translation>עוצמת HF (יחידות מנורמלות)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HF power prcnt</source>
        <translation>עוצמת HF באחוזים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <translation>גבוה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>History count</source>
        <translation>מספר רשומות היסטוריה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HR baseline avg</source>
        <translation>ממוצע דופק בבסיס</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HR delta abs</source>
        <translation>שינוי דופק מוחלט</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HR delta pct</source>
        <translation>שינוי דופק באחוזים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HR end avg</source>
        <translation>ממוצע דופק בסיום</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HR raw</source>
        <translation>דופק גולמי</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HR trend label</source>
        <translation>תווית מגמת דופק</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HRV trend label</source>
        <translation>תווית מגמת HRV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Improve signal quality</source>
        <translation>שפרו את איכות האות</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Improved</source>
        <translation>השתפר</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Improved vs previous</source>
        <translation>השתפר לעומת הקודמת</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Improvement</source>
        <translation>שיפור</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Improving data quality</source>
        <translation>איכות נתונים משתפרת</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inactive</source>
        <translation>לא פעיל</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inconclusive</source>
        <translation>לא חד-משמעי</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inconclusive vs previous</source>
        <translation>לא חד-משמעי לעומת הקודמת</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Increase baseline duration</source>
        <translation>הארכת קו הבסיס</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Increased reactivity</source>
        <translation>תגובתיות מוגברת</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insufficient history</source>
        <translation>היסטוריה לא מספקת</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interval</source>
        <translation>מרווח</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid</source>
        <translation>לא תקף</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid session</source>
        <translation>הקלטה לא תקפה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Irregular</source>
        <translation>לא סדיר</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Label</source>
        <translation>תווית</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Labels</source>
        <translation>תוויות</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Legacy customer id</source>
        <translation>מזהה לקוח</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Legacy session id</source>
        <translation>מזהה הקלטה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Less data</source>
        <translation>פחות נתונים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF/HF ratio</source>
        <translation>יחס LF/HF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF HF baseline avg</source>
        <translation>ממוצע LF/HF בבסיס</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF HF delta abs</source>
        <translation>שינוי LF/HF מוחלט</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF HF delta pct</source>
        <translation>שינוי LF/HF באחוזים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF HF end avg</source>
        <translation>ממוצע LF/HF בסיום</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF peak</source>
        <translation>שיא LF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF power</source>
        <translation>עוצמת LF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF power (normalized units)</source>
        <translation>עוצמת LF (יחידות מנורמלות)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF power prcnt</source>
        <translation>עוצמת LF באחוזים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Limited analysis</source>
        <translation>ניתוח מוגבל</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>נמוך</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mean rr</source>
        <translation>ממוצע RR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium</source>
        <translation>בינוני</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium high</source>
        <translation>בינוני-גבוה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Metrics</source>
        <translation>מדדים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mild improvement</source>
        <translation>שיפור קל</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missing channels</source>
        <translation>ערוצים חסרים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mixed</source>
        <translation>מעורב</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mixed response review</source>
        <translation>בחינת תגובה מעורבת</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mixed vs previous</source>
        <translation>מעורב לעומת הקודמת</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mode</source>
        <translation>מצב</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moderate improvement</source>
        <translation>שיפור מתון</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monitor mixed response</source>
        <translation>מעקב אחר תגובה מעורבת</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>More data</source>
        <translation>יותר נתונים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>More regular</source>
        <translation>סדיר יותר</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouth activity</source>
        <translation>פעילות פה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Negative trend</source>
        <translation>מגמה שלילית</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next session focus</source>
        <translation>מוקד ההקלטה הבאה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nn50</source>
        <translation>NN50</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No supported targets</source>
        <translation>אין יעדים נתמכים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not available</source>
        <translation>לא זמין</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orvane face v1</source>
        <translation>Orvane face v1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overall</source>
        <translation>כללי</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Physiology</source>
        <translation>פיזיולוגיה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pitch</source>
        <translation>הטיה קדימה-אחורה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poor</source>
        <translation>חלש</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poor data quality</source>
        <translation>איכות נתונים ירודה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Positive trend</source>
        <translation>מגמה חיובית</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Post analysis completed</source>
        <translation>הניתוח שלאחר ההקלטה הושלם</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Post analysis datetime</source>
        <translation>מועד הניתוח שלאחר ההקלטה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Post analysis error</source>
        <translation>שגיאת הניתוח שלאחר ההקלטה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Post analysis version</source>
        <translation>גרסת הניתוח שלאחר ההקלטה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pres</source>
        <translation>לחץ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pres2</source>
        <translation>לחץ 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pres3</source>
        <translation>לחץ 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Primary labels</source>
        <translation>תוויות עיקריות</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prioritize breathing regulation</source>
        <translation>תעדוף ויסות נשימה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Progression label</source>
        <translation>תווית התקדמות</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protocol continuation</source>
        <translation>המשך הפרוטוקול</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulse</source>
        <translation>דופק</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulse row count</source>
        <translation>מספר שורות דופק</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quality</source>
        <translation>איכות</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Question count</source>
        <translation>מספר שאלות</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw camera file exists</source>
        <translation>קובץ מצלמה גולמי קיים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw packet count</source>
        <translation>מספר מנות גולמיות</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw session artifact</source>
        <translation>קובץ הקלטה גולמי</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw signal file exists</source>
        <translation>קובץ אות גולמי קיים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw signal quality score</source>
        <translation>ציון איכות האות הגולמי</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommendation JSON</source>
        <translation>JSON של ההמלצה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommendation summary detailed</source>
        <translation>סיכום המלצות מפורט</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommendation summary short</source>
        <translation>סיכום המלצות קצר</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommendations</source>
        <translation>המלצות</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reduced reactivity</source>
        <translation>תגובתיות מופחתת</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Regulation</source>
        <translation>ויסות</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relative time ms</source>
        <translation>זמן יחסי במילישניות</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relaxation</source>
        <translation>הרפיה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reliability label</source>
        <translation>תווית אמינות</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repeat same protocol</source>
        <translation>חזרה על אותו פרוטוקול</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resp</source>
        <translation>נשימה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resp2</source>
        <translation>נשימה 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resp baseline avg</source>
        <translation>ממוצע נשימה בבסיס</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resp end avg</source>
        <translation>ממוצע נשימה בסיום</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resp quality score</source>
        <translation>ציון איכות הנשימה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resp rate avg</source>
        <translation>קצב נשימה ממוצע</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resp regularity score</source>
        <translation>ציון סדירות הנשימה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resp trend label</source>
        <translation>תווית מגמת הנשימה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Review persistent low confidence</source>
        <translation>בחינת ביטחון נמוך מתמשך</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Revoked</source>
        <translation>בוטלה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RMSSD</source>
        <translation>RMSSD</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RMSSD baseline avg</source>
        <translation>ממוצע RMSSD בבסיס</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RMSSD delta abs</source>
        <translation>שינוי RMSSD מוחלט</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RMSSD delta pct</source>
        <translation>שינוי RMSSD באחוזים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RMSSD end avg</source>
        <translation>ממוצע RMSSD בסיום</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll</source>
        <translation>הטיה צידית</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rolling trend label</source>
        <translation>תווית מגמה מתגלגלת</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Runtime exact raw and camera</source>
        <translation>זמן ריצה מדויק: גולמי ומצלמה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Runtime exact raw only</source>
        <translation>זמן ריצה מדויק: גולמי בלבד</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Same quality</source>
        <translation>אותה איכות</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schema version</source>
        <translation>גרסת הסכמה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Score</source>
        <translation>ציון</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDNN</source>
        <translation>SDNN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDNN baseline avg</source>
        <translation>ממוצע SDNN בבסיס</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDNN delta abs</source>
        <translation>שינוי SDNN מוחלט</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDNN delta pct</source>
        <translation>שינוי SDNN באחוזים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDNN end avg</source>
        <translation>ממוצע SDNN בסיום</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Secondary notes</source>
        <translation>הערות משניות</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sensor setup</source>
        <translation>הגדרת חיישנים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session confidence label</source>
        <translation>תווית ביטחון ההקלטה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session confidence score</source>
        <translation>ציון ביטחון ההקלטה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session not found</source>
        <translation>ההקלטה לא נמצאה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session outcome label</source>
        <translation>תווית תוצאת ההקלטה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session post analysis runs</source>
        <translation>הרצות ניתוח לאחר ההקלטה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session progression metrics</source>
        <translation>מדדי התקדמות ההקלטה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session quality score</source>
        <translation>ציון איכות ההקלטה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session review</source>
        <translation>סקירת ההקלטה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session score confidence adjusted</source>
        <translation>ציון ההקלטה מותאם לביטחון</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session score data quality</source>
        <translation>ציון ההקלטה: איכות נתונים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session score label</source>
        <translation>תווית ציון ההקלטה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session score physiology</source>
        <translation>ציון ההקלטה: פיזיולוגיה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session score regulation</source>
        <translation>ציון ההקלטה: ויסות</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session score relaxation</source>
        <translation>ציון ההקלטה: הרפיה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session score stability</source>
        <translation>ציון ההקלטה: יציבות</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session score total</source>
        <translation>ציון ההקלטה הכולל</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session state change label</source>
        <translation>תווית שינוי המצב בהקלטה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sessions</source>
        <translation>הקלטות</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Signal findings text</source>
        <translation>טקסט ממצאי האות</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slightly improved vs previous</source>
        <translation>השתפר מעט לעומת הקודמת</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stability</source>
        <translation>יציבות</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stabilization first</source>
        <translation>התייצבות תחילה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stabilize longitudinal pattern</source>
        <translation>ייצוב הדפוס לאורך זמן</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stable</source>
        <translation>יציב</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stable vs previous</source>
        <translation>יציב לעומת הקודמת</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Started at</source>
        <translation>התחיל ב</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stress</source>
        <translation>מתח</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strong improvement</source>
        <translation>שיפור חזק</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Success path null</source>
        <translation>מסלול הצלחה ריק</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summaries</source>
        <translation>סיכומים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summary detailed</source>
        <translation>סיכום מפורט</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summary JSON</source>
        <translation>JSON של הסיכום</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summary short</source>
        <translation>סיכום קצר</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Technical findings text</source>
        <translation>טקסט ממצאים טכניים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temp</source>
        <translation>טמפ&apos;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temp baseline avg</source>
        <translation>ממוצע טמפ&apos; בבסיס</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temp delta abs</source>
        <translation>שינוי טמפ&apos; מוחלט</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temp delta pct</source>
        <translation>שינוי טמפ&apos; באחוזים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temp end avg</source>
        <translation>ממוצע טמפ&apos; בסיום</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temp quality score</source>
        <translation>ציון איכות הטמפ&apos;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temp trend label</source>
        <translation>תווית מגמת הטמפ&apos;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total</source>
        <translation>סה&quot;כ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tracking quality</source>
        <translation>איכות המעקב</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transaction begin failed</source>
        <translation>התחלת הטרנזקציה נכשלה</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+24"/>
        <source>Yes</source>
        <translation>כן</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Unknown</source>
        <translation>לא ידוע</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unreliable</source>
        <translation>לא אמין</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unsupported</source>
        <translation>לא נתמך</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valence</source>
        <translation>ערכיות</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valid session</source>
        <translation>הקלטה תקפה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very good</source>
        <translation>טוב מאוד</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very low</source>
        <translation>נמוך מאוד</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very poor</source>
        <translation>חלש מאוד</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vlf peak</source>
        <translation>שיא VLF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vlf power</source>
        <translation>עוצמת VLF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vlf power prcnt</source>
        <translation>עוצמת VLF באחוזים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Volatile trend</source>
        <translation>מגמה תנודתית</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs previous confidence delta</source>
        <translation>שינוי ביטחון לעומת הקודמת</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs previous GSR delta</source>
        <translation>שינוי GSR לעומת הקודמת</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs previous HR delta</source>
        <translation>שינוי דופק לעומת הקודמת</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs previous outcome label</source>
        <translation>תווית תוצאה לעומת הקודמת</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs previous resp regularity delta</source>
        <translation>שינוי סדירות הנשימה לעומת הקודמת</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs previous RMSSD delta</source>
        <translation>שינוי RMSSD לעומת הקודמת</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs previous score delta</source>
        <translation>שינוי ציון לעומת הקודמת</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Worsened</source>
        <translation>החמיר</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Worsened vs previous</source>
        <translation>החמיר לעומת הקודמת</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write failed</source>
        <translation>הכתיבה נכשלה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yaw</source>
        <translation>הטיה צידית אופקית</translation>
    </message>
</context>
<context>
    <name>ClinicalUiRepository</name>
    <message>
        <location filename="../../clinic/records/ClinicalUiRepository.cpp" line="+26"/>
        <source>Failed to prepare SQL statement.</source>
        <translation>הכנת פקודת SQL נכשלה.</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Failed to open clinical UI database: %1</source>
        <translation>פתיחת מסד הנתונים הקליני נכשלה: %1</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>You do not have permission to perform this operation.</source>
        <translation>אין לך הרשאה לבצע פעולה זו.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The clinical records could not be read completely. Please try again.</source>
        <translation>לא ניתן היה לקרוא את הרשומות הקליניות במלואן. נסו שוב.</translation>
    </message>
    <message>
        <location line="+136"/>
        <location line="+208"/>
        <source>Patient %1 was not found in the clinical database.</source>
        <translation>המטופל %1 לא נמצא במסד הנתונים הקליני.</translation>
    </message>
    <message>
        <location line="-197"/>
        <source>Failed to create a new patient.</source>
        <translation>יצירת מטופל חדש נכשלה.</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Only a clinic administrator can change a patient&apos;s status.</source>
        <translation>רק מנהל המרפאה יכול לשנות את סטטוס המטופל.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Failed to save patient %1.</source>
        <translation>שמירת המטופל %1 נכשלה.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cannot create a session customer link for an invalid patient.</source>
        <translation>לא ניתן ליצור קישור לקוח הקלטות עבור מטופל לא תקין.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>unknown error</source>
        <translation>שגיאה לא ידועה</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed to start customer-link transaction: %1</source>
        <translation>התחלת טרנזקציית קישור הלקוח נכשלה: %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+16"/>
        <source>Failed to create a session customer row for patient %1.</source>
        <translation>יצירת רשומת לקוח הקלטות עבור המטופל %1 נכשלה.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Failed to create the legacy customer mapping for patient %1.</source>
        <translation>יצירת מיפוי הלקוח הישן עבור המטופל %1 נכשלה.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Failed to commit customer-link transaction: %1</source>
        <translation>אישור טרנזקציית קישור הלקוח נכשל: %1</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Failed to archive patient %1.</source>
        <translation>העברת המטופל %1 לארכיון נכשלה.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Failed to restore patient %1.</source>
        <translation>שחזור המטופל %1 נכשל.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Failed to write audit log for patient %1.</source>
        <translation>כתיבת יומן הביקורת עבור המטופל %1 נכשלה.</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>Session intelligence for legacy session %1 was not found.</source>
        <translation>ניתוח ההקלטה עבור ההקלטה %1 לא נמצא.</translation>
    </message>
</context>
<context>
    <name>Customers</name>
    <message>
        <location filename="../../legacy/Customers.ui" line="+22"/>
        <source>Edit customer list</source>
        <translation>עריכת רשימת הלקוחות</translation>
    </message>
    <message>
        <location line="+34"/>
        <location filename="../../legacy/Customers.cpp" line="+46"/>
        <source>Customer name</source>
        <translation>שם הלקוח</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../legacy/Customers.cpp" line="+0"/>
        <source>Note</source>
        <translation>הערה</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Add person</source>
        <translation>הוספת אדם</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Edit</source>
        <translation>עריכה</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Remove</source>
        <translation>הסרה</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Filter :</source>
        <translation>סינון :</translation>
    </message>
</context>
<context>
    <name>DevicesList</name>
    <message>
        <location filename="../../ui/DevicesList.ui" line="+19"/>
        <location line="+18"/>
        <source>Please Select your device</source>
        <translation>בחרו את ההתקן שלכם</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Select</source>
        <translation>בחירה</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <location filename="../../ui/DevicesList.cpp" line="+25"/>
        <source>Please, select device.</source>
        <translation>נא לבחור התקן.</translation>
    </message>
</context>
<context>
    <name>EditQuestionTypes</name>
    <message>
        <location filename="../../legacy/EditQuestionTypes.ui" line="+14"/>
        <source>Dialog</source>
        <translation>תיבת דו-שיח</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Add Comma Separated Question Types:</source>
        <translation>הוספת סוגי שאלות מופרדים בפסיקים:</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Save</source>
        <translation>שמירה</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <location filename="../../legacy/EditQuestionTypes.cpp" line="+23"/>
        <source>Please enter valid question types.</source>
        <translation>יש להזין סוגי שאלות תקינים.</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <location filename="../../mainwindow/Export.ui" line="+7"/>
        <source>Export dialog</source>
        <translation>ייצוא</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export to :</source>
        <translation>ייצוא אל:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Export</source>
        <translation>ייצוא</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Exit</source>
        <translation>יציאה</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Mark Events</source>
        <translation>סמן אירועים</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unmark Events</source>
        <translation>בטל סימון אירועים</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mark all</source>
        <translation>סמן הכול</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mark raw</source>
        <translation>סמן אותות גולמיים</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mark IBI</source>
        <translation>סמן IBI</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unmark all</source>
        <translation>בטל סימון הכול</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mark HRV</source>
        <translation>סמן HRV</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unmark raw</source>
        <translation>בטל סימון אותות גולמיים</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unmark IBI</source>
        <translation>בטל סימון IBI</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unmark HRV</source>
        <translation>בטל סימון HRV</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mark Camera</source>
        <translation>סמן מצלמה</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unmark Camera</source>
        <translation>בטל סימון מצלמה</translation>
    </message>
    <message>
        <location filename="../../export/CsvColumns.cpp" line="+12"/>
        <source>Event (event)</source>
        <translation>אירוע (event)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blood Volume Pulse (bvp)</source>
        <translation>דופק נפח דם (bvp)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Galvanic Skin Response (gsr)</source>
        <translation>תגובה גלוונית של העור (gsr)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiration (resp)</source>
        <translation>נשימה (resp)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiration 2 (resp2)</source>
        <translation>נשימה 2 (resp2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature (temp)</source>
        <translation>טמפרטורה (temp)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bpheg (bpheg)</source>
        <translation>bpheg (bpheg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pressure (pres)</source>
        <translation>לחץ (pres)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heart Rate (hr)</source>
        <translation>דופק (hr)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw Heart Rate (hr_raw)</source>
        <translation>דופק גולמי (hr_raw)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiration Rate (respr_rate)</source>
        <translation>קצב נשימה (respr_rate)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CO2 (co2)</source>
        <translation>CO2 (co2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pressure 2 (pres2)</source>
        <translation>לחץ 2 (pres2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pressure 3 (pres3)</source>
        <translation>לחץ 3 (pres3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resistance (res)</source>
        <translation>התנגדות (res)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resistance 2 (res2)</source>
        <translation>התנגדות 2 (res2)</translation>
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
        <translation>כיוון P1 (p1_direction)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P1 power (p1_power)</source>
        <translation>עוצמת P1 (p1_power)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SPO2 (spo2)</source>
        <translation>SPO2 (spo2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mean RR, epoch (mean_rr_epoch)</source>
        <translation>RR ממוצע, מקטע (mean_rr_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mean RR, total (mean_rr_total)</source>
        <translation>RR ממוצע, כולל (mean_rr_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDNN, epoch (sdnn_epoch)</source>
        <translation>SDNN, מקטע (sdnn_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDNN, total (sdnn_total)</source>
        <translation>SDNN, כולל (sdnn_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RMSSD, epoch (rmssd_epoch)</source>
        <translation>RMSSD, מקטע (rmssd_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RMSSD, total (rmssd_total)</source>
        <translation>RMSSD, כולל (rmssd_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NN50, epoch (nn50_epoch)</source>
        <translation>NN50, מקטע (nn50_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NN50, total (nn50_total)</source>
        <translation>NN50, כולל (nn50_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak in Very Low-Frequency range, epoch (vlf_peak_epoch)</source>
        <translation>שיא בתחום התדר הנמוך מאוד, מקטע (vlf_peak_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak in Very Low-Frequency range, total (vlf_peak_total)</source>
        <translation>שיא בתחום התדר הנמוך מאוד, כולל (vlf_peak_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak in Low-Frequency range, epoch (lf_peak_epoch)</source>
        <translation>שיא בתחום התדר הנמוך, מקטע (lf_peak_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak in Low-Frequency range, total (lf_peak_total)</source>
        <translation>שיא בתחום התדר הנמוך, כולל (lf_peak_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak in High-Frequency range, epoch (hf_peak_epoch)</source>
        <translation>שיא בתחום התדר הגבוה, מקטע (hf_peak_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak in High-Frequency range, total (hf_peak_total)</source>
        <translation>שיא בתחום התדר הגבוה, כולל (hf_peak_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of Very Low-Frequency range, epoch (vlf_power_epoch)</source>
        <translation>עוצמת תחום התדר הנמוך מאוד, מקטע (vlf_power_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of Very Low-Frequency range, total (vlf_power_total)</source>
        <translation>עוצמת תחום התדר הנמוך מאוד, כולל (vlf_power_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of Low-Frequency range, epoch (lf_power_epoch)</source>
        <translation>עוצמת תחום התדר הנמוך, מקטע (lf_power_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of Low-Frequency range, total (lf_power_total)</source>
        <translation>עוצמת תחום התדר הנמוך, כולל (lf_power_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of High-Frequency range, epoch (hf_power_epoch)</source>
        <translation>עוצמת תחום התדר הגבוה, מקטע (hf_power_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of High-Frequency range, total (hf_power_total)</source>
        <translation>עוצמת תחום התדר הגבוה, כולל (hf_power_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of Very Low-Frequency range in %, epoch (vlf_power_prcnt_epoch)</source>
        <translation>עוצמת תחום התדר הנמוך מאוד ב-%, מקטע (vlf_power_prcnt_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of Very Low-Frequency range in %, total (vlf_power_prcnt_total)</source>
        <translation>עוצמת תחום התדר הנמוך מאוד ב-%, כולל (vlf_power_prcnt_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of Low-Frequency range in %, epoch (lf_power_prcnt_epoch)</source>
        <translation>עוצמת תחום התדר הנמוך ב-%, מקטע (lf_power_prcnt_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of Low-Frequency range in %, total (lf_power_prcnt_total)</source>
        <translation>עוצמת תחום התדר הנמוך ב-%, כולל (lf_power_prcnt_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of High-Frequency range in %, epoch (hf_power_prcnt_epoch)</source>
        <translation>עוצמת תחום התדר הגבוה ב-%, מקטע (hf_power_prcnt_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of High-Frequency range in %, total (hf_power_prcnt_total)</source>
        <translation>עוצמת תחום התדר הגבוה ב-%, כולל (hf_power_prcnt_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rate of LF to HF in %, epoch (lf_div_hf_prcnt_epoch)</source>
        <translation>יחס LF ל-HF ב-%, מקטע (lf_div_hf_prcnt_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rate of LF to HF in %, total (lf_div_hf_prcnt_total)</source>
        <translation>יחס LF ל-HF ב-%, כולל (lf_div_hf_prcnt_total)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Power of High-Frequency range in normal units, epoch (hf_power_nu_epoch)</source>
        <translation>עוצמת תחום התדר הגבוה ביחידות מנורמלות, מקטע (hf_power_nu_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of High-Frequency range in normal units, total (hf_power_nu_total)</source>
        <translation>עוצמת תחום התדר הגבוה ביחידות מנורמלות, כולל (hf_power_nu_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yaw</source>
        <translation>סבסוב</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pitch</source>
        <translation>עלרוד</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll</source>
        <translation>גלגול</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Camera HR (heart rate)</source>
        <translation>דופק מהמצלמה (קצב לב)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow raised left</source>
        <translation>גבה שמאלית מורמת</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow raised right</source>
        <translation>גבה ימנית מורמת</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow lowered left</source>
        <translation>גבה שמאלית מורדת</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow lowered right</source>
        <translation>גבה ימנית מורדת</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Smile</source>
        <translation>חיוך</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kiss</source>
        <translation>נשיקה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouth open</source>
        <translation>פה פתוח</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes closed left</source>
        <translation>עין שמאל עצומה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes closed right</source>
        <translation>עין ימין עצומה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes turn left</source>
        <translation>מבט שמאלה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes turn right</source>
        <translation>מבט ימינה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes up</source>
        <translation>מבט למעלה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes down</source>
        <translation>מבט למטה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tongue out</source>
        <translation>לשון בחוץ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puff right</source>
        <translation>לחי ימנית נפוחה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puff left</source>
        <translation>לחי שמאלית נפוחה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face present (face_present)</source>
        <translation>פנים נוכחות (face_present)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detection confidence (face_detection_confidence)</source>
        <translation>ודאות זיהוי (face_detection_confidence)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tracking quality (face_tracking_quality)</source>
        <translation>איכות מעקב (face_tracking_quality)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Analysis confidence (face_analysis_confidence)</source>
        <translation>ודאות ניתוח (face_analysis_confidence)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face yaw (face_yaw)</source>
        <translation>סבסוב פנים (face_yaw)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face pitch (face_pitch)</source>
        <translation>עלרוד פנים (face_pitch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face roll (face_roll)</source>
        <translation>גלגול פנים (face_roll)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eye openness (face_eye_openness)</source>
        <translation>פקיחת עיניים (face_eye_openness)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gaze stability (face_gaze_stability)</source>
        <translation>יציבות מבט (face_gaze_stability)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eye contact (face_eye_contact)</source>
        <translation>קשר עין (face_eye_contact)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blink (face_blink)</source>
        <translation>מצמוץ (face_blink)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouth activity (face_mouth_activity)</source>
        <translation>פעילות פה (face_mouth_activity)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Smile intensity (face_smile_intensity)</source>
        <translation>עוצמת חיוך (face_smile_intensity)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouth tension (face_mouth_tension)</source>
        <translation>מתח בפה (face_mouth_tension)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow furrow (face_brow_furrow)</source>
        <translation>קימוט גבות (face_brow_furrow)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Head jitter (face_head_jitter)</source>
        <translation>רעד ראש (face_head_jitter)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Positive affect (face_positive_affect)</source>
        <translation>רגש חיובי (face_positive_affect)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suppression (face_suppression)</source>
        <translation>דיכוי (face_suppression)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fusion quality (face_fusion_quality)</source>
        <translation>איכות מיזוג (face_fusion_quality)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Engagement (face_engagement)</source>
        <translation>מעורבות (face_engagement)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stress (face_stress)</source>
        <translation>לחץ נפשי (face_stress)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valence (face_valence)</source>
        <translation>ערכיות (face_valence)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arousal (face_arousal)</source>
        <translation>עוררות (face_arousal)</translation>
    </message>
</context>
<context>
    <name>GraphViewsPanel</name>
    <message>
        <location filename="../../training/studio/GraphViewsPanel.cpp" line="+34"/>
        <location line="+239"/>
        <source>Graph views</source>
        <translation>תצוגות גרפים</translation>
    </message>
    <message>
        <location line="-233"/>
        <source>Save a named combination of graphs. Applying a view changes only which graphs are displayed.</source>
        <translation>שמרו שילוב גרפים בשם. החלת תצוגה משנה רק אילו גרפים מוצגים.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>View name</source>
        <translation>שם התצוגה</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Use current graphs</source>
        <translation>השתמש בגרפים הנוכחיים</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save view</source>
        <translation>שמור תצוגה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply view</source>
        <translation>החל תצוגה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete view</source>
        <translation>מחק תצוגה</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Saved graph views cannot be read. Existing settings were preserved.</source>
        <translation>לא ניתן לקרוא את תצוגות הגרפים השמורות. ההגדרות הקיימות נשמרו.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Graph selection becomes available when session graphs are loaded.</source>
        <translation>בחירת גרפים תתאפשר כשגרפי המפגש ייטענו.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose graphs, then save or apply the view.</source>
        <translation>בחרו גרפים, ואז שמרו או החילו את התצוגה.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Unavailable graph: %1</source>
        <translation>גרף לא זמין: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This view includes graphs unavailable in the current session. Use current graphs to create a compatible view.</source>
        <translation>תצוגה זו כוללת גרפים שאינם זמינים במפגש הנוכחי. השתמשו בגרפים הנוכחיים כדי ליצור תצוגה תואמת.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Enter a name of up to 80 characters and select at least one available graph. Up to 40 views can be saved.</source>
        <translation>הזינו שם של עד 80 תווים ובחרו לפחות גרף זמין אחד. ניתן לשמור עד 40 תצוגות.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Graph view saved.</source>
        <translation>תצוגת הגרפים נשמרה.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Graph views could not be saved. Check that the settings folder is writable.</source>
        <translation>לא ניתן היה לשמור את תצוגות הגרפים. ודאו שניתן לכתוב לתיקיית ההגדרות.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Graph view applied.</source>
        <translation>תצוגת הגרפים הוחלה.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The view could not be applied. Select graphs available in the current session. The displayed graphs were preserved.</source>
        <translation>לא ניתן היה להחיל את התצוגה. בחרו גרפים הזמינים במפגש הנוכחי. הגרפים המוצגים נשמרו.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Graph view deleted.</source>
        <translation>תצוגת הגרפים נמחקה.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Replace the saved view &quot;%1&quot;?</source>
        <translation>להחליף את התצוגה השמורה &quot;%1&quot;?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Delete the saved view &quot;%1&quot;?</source>
        <translation>למחוק את התצוגה השמורה &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <location filename="../../ui/LanguageManager.cpp" line="+94"/>
        <source>Reloading the application</source>
        <translation>היישום נטען מחדש</translation>
    </message>
    <message>
        <location line="+149"/>
        <location line="+38"/>
        <location line="+27"/>
        <source>Language</source>
        <translation>שפה</translation>
    </message>
    <message>
        <location line="-61"/>
        <source>Choose a language. Orvane will restart automatically.</source>
        <translation>בחרו שפה. Orvane יופעל מחדש באופן אוטומטי.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The language setting could not be saved. Check that the application folder is writable.</source>
        <translation>לא ניתן היה לשמור את הגדרת השפה. ודאו שיש הרשאת כתיבה לתיקיית היישום.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The application could not restart. The previous language has been kept.</source>
        <translation>לא ניתן היה להפעיל מחדש את היישום. השפה הקודמת נשארה בתוקף.</translation>
    </message>
</context>
<context>
    <name>LogoDialog</name>
    <message>
        <location filename="../../ui/LogoDialog.ui" line="+18"/>
        <source>Orvane</source>
        <translation>Orvane</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>No sensor chosen</source>
        <translation type="vanished">לא נבחר חיישן</translation>
    </message>
    <message>
        <source>Sensor connected</source>
        <translation type="vanished">החיישן מחובר</translation>
    </message>
    <message>
        <source>Sensor not connected</source>
        <translation type="vanished">החיישן אינו מחובר</translation>
    </message>
    <message>
        <location filename="../../mainwindow/SessionExport.cpp" line="+72"/>
        <source>The signed-in user may not export this session.</source>
        <translation>המשתמש המחובר אינו רשאי לייצא את הפגישה הזו.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>The CSV files of the session were not written: the session was closed during the export.</source>
        <translation>קובצי ה-CSV של המפגש לא נכתבו: המפגש נסגר במהלך הייצוא.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The CSV files of the session were not written: the signed-in user may not export it.</source>
        <translation>קובצי ה-CSV של המפגש לא נכתבו: למשתמש המחובר אין הרשאה לייצא אותו.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Export data files already exist. Files will be rewrited after coninue.</source>
        <translation>קובצי הייצוא כבר קיימים. אם תמשיך, הם יוחלפו.</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+15"/>
        <location line="+74"/>
        <location line="+7"/>
        <source>Exporting data ... </source>
        <translation>מייצא נתונים ... </translation>
    </message>
    <message>
        <location line="-76"/>
        <location line="+118"/>
        <source>Export process is finished.</source>
        <translation>הייצוא הסתיים.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/BeatIntervalsExport.cpp" line="+72"/>
        <location filename="../../mainwindow/SessionExport.cpp" line="-115"/>
        <location line="+3"/>
        <source>Could not save the CSV file.</source>
        <translation>לא ניתן לשמור את קובץ ה-CSV.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/SessionExport.cpp" line="+35"/>
        <source>The export file name is too long for the file system.</source>
        <translation>שם קובץ הייצוא ארוך מדי עבור מערכת הקבצים.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export image file already exists. File will be rewrited after coninue.</source>
        <translation>קובץ התמונה כבר קיים. אם תמשיך, הוא יוחלף.</translation>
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
        <translation>שגיאה</translation>
    </message>
    <message>
        <location filename="../../mainwindow/SessionExport.cpp" line="+47"/>
        <source>The session has no samples to draw.</source>
        <translation>אין בפגישה דגימות לציור.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The picture would be %1 x %2 pixels, more than the %3 pixels a PNG image can have in width or height. The session is too long for an image export.</source>
        <translation>התמונה תהיה בגודל %1 x %2 פיקסלים, יותר מ־%3 הפיקסלים שתמונת PNG יכולה להכיל ברוחב או בגובה. המפגש ארוך מדי לייצוא כתמונה.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The picture would be %1 x %2 pixels, more than the %3 million pixels an image export can hold. Choose fewer graphs.</source>
        <translation>התמונה הייתה בגודל %1 x %2 פיקסלים, יותר מ-%3 מיליון הפיקסלים שייצוא תמונה יכול להכיל. בחר פחות גרפים.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not enough memory for a picture of %1 x %2 pixels.</source>
        <translation>אין די זיכרון לתמונה בגודל %1 x %2 פיקסלים.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not save the PNG file: %1</source>
        <translation>לא ניתן לשמור את קובץ ה-PNG: %1</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindow.ui" line="+163"/>
        <location filename="../../mainwindow/WorkspaceMenus.cpp" line="+73"/>
        <location line="+54"/>
        <location line="+21"/>
        <location line="+4"/>
        <source>Export from DB</source>
        <translation>ייצוא ממסד הנתונים</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export current session</source>
        <translation>ייצוא המפגש הנוכחי</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import to DB</source>
        <translation>ייבוא למסד הנתונים</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Import session to DB</source>
        <translation>ייבוא מפגש למסד הנתונים</translation>
    </message>
    <message>
        <source>Session</source>
        <translation type="vanished">מפגש</translation>
    </message>
    <message>
        <location filename="../../mainwindow/WorkspaceMenus.cpp" line="-3"/>
        <source>Session was exported successfully!</source>
        <translation>המפגש יוצא בהצלחה!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Can&apos;t export session</source>
        <translation>לא ניתן לייצא את המפגש</translation>
    </message>
    <message>
        <location line="-94"/>
        <location line="+102"/>
        <location line="+8"/>
        <location line="+2"/>
        <location line="+8"/>
        <location line="+3"/>
        <source>Import from DB</source>
        <translation>ייבוא ממסד נתונים</translation>
    </message>
    <message>
        <location line="-132"/>
        <source>Another operation is still running. Try again when it has finished.</source>
        <translation>פעולה אחרת עדיין מתבצעת. יש לנסות שוב כשתסתיים.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop the recording or close the reviewed session first.</source>
        <translation>יש לעצור תחילה את ההקלטה או לסגור את המפגש הנסקר.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Only a clinic administrator can import sessions.</source>
        <translation>רק מנהל מרפאה יכול לייבא מפגשים.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>You do not have permission to export this session.</source>
        <translation>אין לך הרשאה לייצא את המפגש הזה.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Open a recorded session in review first.</source>
        <translation>יש לפתוח תחילה מפגש מוקלט בסקירה.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Data (*.orv)</source>
        <translation>נתונים (*.orv)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Session was imported successfully!</source>
        <translation>המפגש יובא בהצלחה!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Can&apos;t import, file is broken</source>
        <translation>לא ניתן לייבא, הקובץ פגום</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Importing session...</source>
        <translation>מייבא את המפגש...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindow.ui" line="-156"/>
        <source>Orvane_Mac</source>
        <translation>Orvane_Mac</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Device model:</source>
        <translation>דגם המכשיר:</translation>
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
        <translation>שעון מפגש : 00:00:00</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom-out: </source>
        <translation>התרחקות: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drag this slider to zoom the graph horizontally.</source>
        <translation>גררו מחוון זה כדי לשנות את קנה המידה האופקי של הגרף.</translation>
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
        <translation>שאילת שאלה</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Yes</source>
        <translation>כן</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>לא</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+5"/>
        <source>toolBar</source>
        <translation>סרגל כלים</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Start Session</source>
        <translation>התחלת מפגש</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Review Session</source>
        <translation>סקירת מפגש</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Questions Sets</source>
        <translation>ערכות שאלות</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Customers</source>
        <translation>לקוחות</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full Screen</source>
        <translation>מסך מלא</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>יציאה</translation>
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
        <translation>השהיה</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/MainWindowModes.cpp" line="-181"/>
        <location filename="../../mainwindow/MainWindowSession.cpp" line="-291"/>
        <source>Stop</source>
        <translation>עצירה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw IBI</source>
        <translation>הצגת IBI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mix mode</source>
        <translation>מצב משולב</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export to CSV</source>
        <translation>ייצוא ל-CSV</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/CameraChooser.cpp" line="+135"/>
        <location filename="../../mainwindow/MainWindowConstruction.cpp" line="+211"/>
        <location line="+2"/>
        <source>Camera</source>
        <translation>מצלמה</translation>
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
        <translation>הפעלה/כיבוי גרף BVP</translation>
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
        <translation>הפעלה/כיבוי גרף GSR</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/DisplayBlockTable.cpp" line="+1"/>
        <source>TEMP</source>
        <translation>טמפ׳</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off TEMP graph</source>
        <translation>הפעלה/כיבוי גרף טמפרטורה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PRESURE</source>
        <translation>לחץ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off PRESURE graph</source>
        <translation>הפעלה/כיבוי גרף לחץ</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/DisplayBlockTable.cpp" line="+1"/>
        <source>RESP</source>
        <translation>נשימה</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off RESP graph</source>
        <translation>הפעלה/כיבוי גרף נשימה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RESP 2</source>
        <translation>נשימה 2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off RESP 2 graph</source>
        <translation>הפעלה/כיבוי גרף נשימה 2</translation>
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
        <translation>הפעלה/כיבוי גרף BPHEG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HRV</source>
        <translation>HRV</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off HRV graph</source>
        <translation>הפעלה/כיבוי גרף HRV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yaw</source>
        <translation>סבסוב</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off yaw graph</source>
        <translation>הפעלה/כיבוי גרף סבסוב</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pitch</source>
        <translation>עלרוד</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off pitch graph</source>
        <translation>הפעלה/כיבוי גרף עלרוד</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll</source>
        <translation>גלגול</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off roll graph</source>
        <translation>הפעלה/כיבוי גרף גלגול</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/MainWindowDerived.cpp" line="+14"/>
        <location filename="../../mainwindow/MainWindowTick.cpp" line="-117"/>
        <source>HR</source>
        <translation>דופק</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off hr graph</source>
        <translation>הפעלה/כיבוי גרף דופק</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Smile</source>
        <translation>חיוך</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off smile gpaph</source>
        <translation>הפעלה/כיבוי גרף חיוך</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kiss</source>
        <translation>נשיקה</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off kiss graph</source>
        <translation>הפעלה/כיבוי גרף נשיקה</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/DisplayBlockTable.cpp" line="+17"/>
        <source>Mouth open</source>
        <translation>פה פתוח</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off mouth open signal graph</source>
        <translation>הפעלה/כיבוי גרף פה פתוח</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/DisplayBlockTable.cpp" line="+1"/>
        <source>Tongue out</source>
        <translation>לשון בחוץ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off tongue out graph</source>
        <translation>הפעלה/כיבוי גרף לשון בחוץ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puff right</source>
        <translation>נפיחה ימין</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off puff right signal graph</source>
        <translation>הפעלה/כיבוי גרף נפיחה ימין</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puff left</source>
        <translation>נפיחה שמאל</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off puff left signal graph</source>
        <translation>הפעלה/כיבוי גרף נפיחה שמאל</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow raised left</source>
        <translation>גבה שמאל מורמת</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow raised right</source>
        <translation>גבה ימין מורמת</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow lowered left</source>
        <translation>גבה שמאל מורדת</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow lowered right</source>
        <translation>גבה ימין מורדת</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes closed left</source>
        <translation>עין שמאל עצומה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes closed right</source>
        <translation>עין ימין עצומה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes turn left</source>
        <translation>מבט שמאלה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes turn right</source>
        <translation>מבט ימינה</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/DisplayBlockTable.cpp" line="+11"/>
        <source>Eyes up</source>
        <translation>מבט למעלה</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/DisplayBlockTable.cpp" line="+1"/>
        <source>Eyes down</source>
        <translation>מבט למטה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Questions</source>
        <translation>שאלות</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Questions list dialog</source>
        <translation>חלון רשימת שאלות</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PRESURE 2</source>
        <translation>לחץ 2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off PRESURE 2 graph</source>
        <translation>הפעלה/כיבוי גרף לחץ 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PRESURE 3</source>
        <translation>לחץ 3</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off PRESURE 3 graph</source>
        <translation>הפעלה/כיבוי גרף לחץ 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RESISTANCE 1</source>
        <translation>התנגדות 1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off RESISTANCE graph</source>
        <translation>הפעלה/כיבוי גרף התנגדות</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RESISTANCE 2</source>
        <translation>התנגדות 2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off RESISTANCE 2 graph</source>
        <translation>הפעלה/כיבוי גרף התנגדות 2</translation>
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
        <translation>הפעלה/כיבוי גרף CO2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export to PNG</source>
        <translation>ייצוא ל-PNG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Smooth scrolliing</source>
        <translation>גלילה חלקה</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Smooth scrolling of signal</source>
        <translation>גלילה חלקה של האות</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Events</source>
        <translation>אירועים</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Allow events</source>
        <translation>אפשור אירועים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Safe/Unsafe</source>
        <translation>בטוח/לא בטוח</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enable server data transmition.</source>
        <translation>הפעלת שליחת נתונים לשרת.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowConstruction.cpp" line="-143"/>
        <location filename="../../mainwindow/MainWindowPostSession.cpp" line="+121"/>
        <location filename="../../mainwindow/MainWindowSession.cpp" line="+104"/>
        <source>Clinic</source>
        <translation>מרפאה</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Exported Files</source>
        <translation>קבצים שיוצאו</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open the exported files folder.</source>
        <translation>פתיחת תיקיית הקבצים שיוצאו.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Session overview navigator. Drag the blue viewport left or right to scroll horizontally through the session.</source>
        <translation>ניווט בסקירת המפגש. גררו את החלון הכחול שמאלה או ימינה כדי לגלול לרוחב המפגש.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/FaceMonitor.cpp" line="+363"/>
        <source>Video Monitor</source>
        <translation>צג וידאו</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn the camera monitoring on or off and show its signal options.</source>
        <translation>הפעלה או כיבוי של ניטור המצלמה והצגת אפשרויות האותות שלו.</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+19"/>
        <source>Camera connected.</source>
        <translation>המצלמה מחוברת.</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Camera data stored for session %1.</source>
        <translation>נתוני המצלמה נשמרו עבור מפגש %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Camera data not available for session %1.</source>
        <translation>נתוני מצלמה אינם זמינים עבור מפגש %1.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowFaceData.cpp" line="+180"/>
        <source>No detailed camera JSONL found for review session %1.</source>
        <translation>לא נמצא קובץ JSONL מפורט של המצלמה עבור מפגש הסקירה %1.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/SessionMediaBar.cpp" line="+36"/>
        <source>Session audio</source>
        <translation>שמע המפגש</translation>
    </message>
    <message>
        <location filename="../../mainwindow/FaceMonitor.cpp" line="-504"/>
        <source>Face present</source>
        <translation>פנים נוכחות</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Detection conf</source>
        <translation>ודאות זיהוי</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tracking quality</source>
        <translation>איכות מעקב</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Analysis conf</source>
        <translation>ודאות ניתוח</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face yaw</source>
        <translation>סבסוב פנים</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Face pitch</source>
        <translation>עלרוד פנים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face roll</source>
        <translation>גלגול פנים</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Eye openness</source>
        <translation>פתיחות עיניים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gaze stability</source>
        <translation>יציבות מבט</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Eyes gaze</source>
        <translation>קשר עין</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blink</source>
        <translation>מצמוץ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mouth activity</source>
        <translation>פעילות פה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Smile intensity</source>
        <translation>עוצמת חיוך</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mouth tension</source>
        <translation>מתח בפה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow furrow</source>
        <translation>קימוט גבות</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Head jitter</source>
        <translation>רעד ראש</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Positive affect</source>
        <translation>רגש חיובי</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Suppression</source>
        <translation>דיכוי</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fusion quality</source>
        <translation>איכות מיזוג</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Engagement</source>
        <translation>מעורבות</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stress</source>
        <translation>לחץ נפשי</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Valence</source>
        <translation>ערכיות</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arousal</source>
        <translation>עוררות</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowLineThickness.cpp" line="+30"/>
        <source>Line Thickness:</source>
        <translation>עובי קו:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose how thick the chart lines will be.</source>
        <translation>בחרו את עובי הקווים בגרפים.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/BvpAmplitudeIndicator.cpp" line="+54"/>
        <location line="+20"/>
        <source>BVP Amplitude: --</source>
        <translation>משרעת BVP: --</translation>
    </message>
    <message>
        <location filename="../../mainwindow/DisplayBlockTable.cpp" line="-7"/>
        <source>RESP2</source>
        <translation>נשימה 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PRESSURE</source>
        <translation>לחץ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PRESSURE2</source>
        <translation>לחץ 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PRESSURE3</source>
        <translation>לחץ 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RES1</source>
        <translation>התנגדות 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RES2</source>
        <translation>התנגדות 2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>YAW</source>
        <translation>סבסוב</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PITCH</source>
        <translation>עלרוד</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ROLL</source>
        <translation>גלגול</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CAM HR</source>
        <translation>דופק מצלמה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SMILE</source>
        <translation>חיוך</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KISS</source>
        <translation>נשיקה</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Puff R</source>
        <translation>ניפוח ימין</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puff L</source>
        <translation>ניפוח שמאל</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow raised L</source>
        <translation>גבה מורמת ש</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow raised R</source>
        <translation>גבה מורמת י</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow lowered L</source>
        <translation>גבה מורדת ש</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow lowered R</source>
        <translation>גבה מורדת י</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes closed L</source>
        <translation>עין סגורה ש</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes closed R</source>
        <translation>עין סגורה י</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes turn L</source>
        <translation>מבט שמאלה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes turn R</source>
        <translation>מבט ימינה</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>FACE PRS</source>
        <translation>פנים נוכחות</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE DET</source>
        <translation>פנים זיהוי</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE TRQ</source>
        <translation>פנים מעקב</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE CNF</source>
        <translation>פנים ודאות</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE YAW</source>
        <translation>פנים סבסוב</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE PIT</source>
        <translation>פנים עלרוד</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE ROL</source>
        <translation>פנים גלגול</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE EYE</source>
        <translation>פנים עיניים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE GAZ</source>
        <translation>פנים יציבות מבט</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE CNT</source>
        <translation>פנים מבט</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE BLK</source>
        <translation>פנים מצמוץ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE MTH</source>
        <translation>פנים פה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE SMI</source>
        <translation>פנים חיוך</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE TEN</source>
        <translation>פנים מתח</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE BRF</source>
        <translation>פנים קימוט</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE JIT</source>
        <translation>פנים רעד</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE POS</source>
        <translation>פנים חיובי</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE SUP</source>
        <translation>פנים דיכוי</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE FUQ</source>
        <translation>פנים איכות מיזוג</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE ENG</source>
        <translation>פנים מעורבות</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE STR</source>
        <translation>פנים לחץ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE VAL</source>
        <translation>פנים ערכיות</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE ARO</source>
        <translation>פנים עוררות</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowDerived.cpp" line="+0"/>
        <source>S</source>
        <translation>נ</translation>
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
        <translation>קוהרנטיות</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Derived signals</source>
        <translation>אותות נגזרים</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowSession.cpp" line="+116"/>
        <source>The recording could not be saved. Free disk space and press Stop to retry.</source>
        <translation>לא ניתן היה לשמור את ההקלטה. פנו מקום בדיסק ולחצו על עצירה כדי לנסות שוב.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/StatusLine.cpp" line="+13"/>
        <source>Reviewing recorded session.</source>
        <translation>צפייה בפגישה מוקלטת.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowModes.cpp" line="+63"/>
        <location filename="../../mainwindow/StatusLine.cpp" line="+2"/>
        <source>Ready.</source>
        <translation>מוכן.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowSession.cpp" line="-224"/>
        <location filename="../../mainwindow/StatusLine.cpp" line="+2"/>
        <source>Please, connect sensor to the PC.</source>
        <translation>נא לחבר חיישן למחשב.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowTick.cpp" line="-131"/>
        <source>New session is unavailable. It&apos;s &apos;Data From File&apos; mode</source>
        <translation>לא ניתן להתחיל מפגש חדש. התוכנה במצב &apos;נתונים מקובץ&apos;</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Session timer : %1:%2:%3</source>
        <translation>זמן פגישה : %1:%2:%3</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>stress</source>
        <translation>מתח</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>relax</source>
        <translation>רגיעה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fear</source>
        <translation>פחד</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>thought</source>
        <translation>מחשבה</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>The recording was stopped: the signed-in user no longer has access to this patient.</source>
        <translation>ההקלטה הופסקה: למשתמש המחובר אין עוד גישה למטופל זה.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/BvpAmplitudeIndicator.cpp" line="-18"/>
        <source>Bad BVP Amplitude: %1</source>
        <translation>משרעת BVP גרועה: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Low BVP Amplitude: %1</source>
        <translation>משרעת BVP נמוכה: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BVP Amplitude: %1</source>
        <translation>משרעת BVP: %1</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowSession.cpp" line="+14"/>
        <source>The replay file has played to its end. Restart Orvane to record from it again.</source>
        <translation>קובץ ההשמעה הגיע לסופו. הפעילו מחדש את Orvane כדי להקליט ממנו שוב.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No data has come from the sensor for two seconds. Check the sensor and start again.</source>
        <translation>לא התקבלו נתונים מהחיישן במשך שתי שניות. בדקו את החיישן והתחילו שוב.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Could not start the session.</source>
        <translation>לא ניתן להתחיל את המפגש.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The export folder still holds the file %1 of an earlier session with the same number. Move it elsewhere, then start the session again.</source>
        <translation>תיקיית הייצוא עדיין מכילה את הקובץ %1 של מפגש קודם עם אותו מספר. העבירו אותו למקום אחר ואז התחילו את המפגש שוב.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The sessions folder still holds the file %1 of an earlier session with the same number. Move it elsewhere, then start the session again.</source>
        <translation>תיקיית המפגשים עדיין מכילה את הקובץ %1 של מפגש קודם עם אותו מספר. העבר אותו למקום אחר ואז התחל את המפגש שוב.</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+22"/>
        <source>Could not create the recording files.</source>
        <translation>לא ניתן ליצור את קובצי ההקלטה.</translation>
    </message>
    <message>
        <location line="+136"/>
        <source>Saving the session&apos;s beats...</source>
        <translation>שומר את פעימות הסשן...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowReviewReplay.cpp" line="-90"/>
        <location line="+86"/>
        <source>Replay</source>
        <translation>הפעלה חוזרת</translation>
    </message>
    <message>
        <location line="-84"/>
        <source>Replay the reviewed session in real time from the beginning.</source>
        <translation>הפעלה חוזרת של המפגש הנסקר בזמן אמת מההתחלה.</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../../mainwindow/MainWindowSession.cpp" line="+21"/>
        <source>Resume</source>
        <translation>המשך</translation>
    </message>
    <message>
        <location filename="../../mainwindow/ReviewTransportBar.cpp" line="+15"/>
        <source>Recording review</source>
        <translation>סקירת הקלטה</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Backward</source>
        <translation>אחורה</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Forward</source>
        <translation>קדימה</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Recording position</source>
        <translation>מיקום בהקלטה</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Replay speed</source>
        <translation>מהירות הפעלה</translation>
    </message>
    <message>
        <location filename="../../mainwindow/BeatIntervalsExport.cpp" line="-8"/>
        <location filename="../../mainwindow/MainWindowModes.cpp" line="-130"/>
        <source>Export beat intervals</source>
        <translation>ייצוא מרווחי פעימות</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowModes.cpp" line="+61"/>
        <location filename="../../mainwindow/MainWindowReview.cpp" line="+196"/>
        <source>Back</source>
        <translation>חזרה</translation>
    </message>
    <message>
        <location line="+208"/>
        <source>Full screen</source>
        <translation>מסך מלא</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Back to maximized</source>
        <translation>חזרה לחלון מוגדל</translation>
    </message>
    <message>
        <location filename="../../mainwindow/PostSessionTasks.cpp" line="+136"/>
        <source>Finalizing session analysis...</source>
        <translation>משלים את ניתוח המפגש...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowPostSession.cpp" line="+1"/>
        <source>Finish recording or close review before opening the clinic.</source>
        <translation>יש לסיים את ההקלטה או לסגור את הסקירה לפני פתיחת המרפאה.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/ReviewVideoDock.cpp" line="+28"/>
        <location line="+11"/>
        <source>Review Video</source>
        <translation>וידאו הסקירה</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+22"/>
        <source>Cursor time: 00:00:00.000</source>
        <translation>זמן הסמן: 00:00:00.000</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>No review video available.</source>
        <translation>אין וידאו לסקירה.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The video has not started yet at this cursor time.</source>
        <translation>הווידאו עוד לא התחיל בזמן הסמן הזה.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cursor time: %1</source>
        <translation>זמן הסמן: %1</translation>
    </message>
    <message>
        <location filename="../../mainwindow/FaceMonitor.cpp" line="+226"/>
        <location line="+47"/>
        <location line="+12"/>
        <location filename="../../mainwindow/MainWindowSession.cpp" line="-238"/>
        <location line="+94"/>
        <source>Camera helper could not be started.</source>
        <translation>לא ניתן היה להפעיל את מסייע המצלמה.</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Camera stopped.</source>
        <translation>המצלמה נעצרה.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Camera permission is required. Enable it in System Settings and try again.</source>
        <translation>נדרשת הרשאת מצלמה. הפעילו אותה בהגדרות המערכת ונסו שוב.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Camera Permission</source>
        <translation>הרשאת מצלמה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Camera permission is required to run Face Helper.</source>
        <translation>נדרשת הרשאת מצלמה כדי להפעיל את Face Helper.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click &quot;Open Settings&quot; only if you want to grant camera access manually.</source>
        <translation>לחצו על &quot;פתיחת ההגדרות&quot; רק אם ברצונכם לאשר גישה למצלמה ידנית.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Settings</source>
        <translation>פתיחת ההגדרות</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+2"/>
        <location line="+19"/>
        <location line="+88"/>
        <source>Connecting to the camera...</source>
        <translation>מתחבר למצלמה...</translation>
    </message>
    <message>
        <location filename="../../media/FaceHelperLocator.cpp" line="+273"/>
        <source>Script not found: %1</source>
        <translation>הסקריפט לא נמצא: %1</translation>
    </message>
    <message>
        <location filename="../../mainwindow/CameraChooser.cpp" line="-75"/>
        <source>Unavailable camera: %1</source>
        <translation>מצלמה לא זמינה: %1</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>The camera selection could not be saved. Check the configuration folder and try again.</source>
        <translation>לא ניתן היה לשמור את בחירת המצלמה. בדקו את תיקיית ההגדרות ונסו שוב.</translation>
    </message>
    <message>
        <location filename="../../media/FaceHelperHost.cpp" line="+324"/>
        <source>The recording was stopped because the camera helper stopped unexpectedly.</source>
        <translation>ההקלטה נעצרה כי תוכנת העזר של המצלמה הפסיקה לפעול באופן בלתי צפוי.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The camera helper stopped and could not be restarted. The camera monitor is off.</source>
        <translation>תוכנת העזר של המצלמה הפסיקה לפעול ולא ניתן היה להפעיל אותה מחדש. ניטור המצלמה כבוי.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/BeatIntervalsExport.cpp" line="+3"/>
        <source>CSV files (*.csv)</source>
        <translation>קובצי CSV (*.csv)</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowReview.cpp" line="+0"/>
        <source>Opening the session...</source>
        <translation>פותח את הסשן...</translation>
    </message>
</context>
<context>
    <name>NoteTemplatesUI</name>
    <message>
        <location filename="../../clinic/screens/NoteTemplatesUI.cpp" line="+60"/>
        <location line="+84"/>
        <source>Template revisions</source>
        <translation>גרסאות התבנית</translation>
    </message>
    <message>
        <location line="-76"/>
        <source>Revision %1 — %2 — %3</source>
        <translation>גרסה %1 — %2 — %3</translation>
    </message>
    <message>
        <location line="+21"/>
        <location filename="../../mainwindow/SessionSourceRecord.cpp" line="-40"/>
        <source>Meeting topics and summary</source>
        <translation>נושאי הפגישה וסיכום</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/SessionSourceRecord.cpp" line="+1"/>
        <source>Training performed</source>
        <translation>האימון שבוצע</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/SessionSourceRecord.cpp" line="+1"/>
        <source>Patient response</source>
        <translation>תגובת המטופל</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/SessionSourceRecord.cpp" line="+1"/>
        <source>Therapist impression</source>
        <translation>התרשמות המטפל</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/SessionSourceRecord.cpp" line="+1"/>
        <source>Instructions and next meeting</source>
        <translation>הנחיות והפגישה הבאה</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No template selected. Create a blank reusable template without patient-identifying details.</source>
        <translation>לא נבחרה תבנית. צרו תבנית ריקה לשימוש חוזר ללא פרטים מזהים של מטופל.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Note templates</source>
        <translation>תבניות הערות</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+117"/>
        <source>Load note template</source>
        <translation>טעינת תבנית הערה</translation>
    </message>
    <message>
        <location line="-113"/>
        <source>Templates are shared with clinic staff. Loading changes only the five text fields in this open draft after confirmation. Patient, date, therapist, recording link and final-summary status are unchanged. Nothing is saved to the patient&apos;s record until you save the meeting summary.</source>
        <translation>התבניות משותפות לצוות המרפאה. הטעינה משנה, לאחר אישור, רק את חמשת שדות הטקסט בטיוטה הפתוחה. המטופל, התאריך, המטפל, הקישור להקלטה ומצב הסיכום הסופי אינם משתנים. דבר אינו נשמר ברשומת המטופל עד שתשמרו את סיכום הפגישה.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+111"/>
        <source>New blank template</source>
        <translation>תבנית ריקה חדשה</translation>
    </message>
    <message>
        <location line="-110"/>
        <location line="+111"/>
        <source>Revise template</source>
        <translation>עדכון תבנית</translation>
    </message>
    <message>
        <location line="-110"/>
        <location line="+59"/>
        <source>Archive template</source>
        <translation>העברת תבנית לארכיון</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Load selected template</source>
        <translation>טעינת התבנית שנבחרה</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 — %2 — revision %3%4</source>
        <translation>%1 — %2 — גרסה %3%4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (archived)</source>
        <translation> (בארכיון)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Archive this shared template? Existing meeting summaries and all template revisions are retained.</source>
        <translation>להעביר את התבנית המשותפת לארכיון? סיכומי הפגישות הקיימים וכל גרסאות התבנית נשמרים.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Replace draft note text</source>
        <translation>החלפת טקסט הטיוטה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace all five text fields in this open draft with the selected template? Existing draft text will be replaced. No patient record is saved by this action.</source>
        <translation>להחליף את כל חמשת שדות הטקסט בטיוטה הפתוחה בתבנית שנבחרה? הטקסט הקיים בטיוטה יוחלף. פעולה זו אינה שומרת דבר ברשומת המטופל.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The template changed or was archived. Refresh the selection before loading it.</source>
        <translation>התבנית שונתה או הועברה לארכיון. רעננו את הבחירה לפני הטעינה.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Author reusable prompts only. Templates are shared with clinic staff: do not include names, contact details, identifiable patient history or case-specific findings. This editor starts blank for a new template; the current meeting&apos;s content is never copied automatically. Authored text remains in the language you enter.</source>
        <translation>כתבו הנחיות לשימוש חוזר בלבד. התבניות משותפות לצוות המרפאה: אל תכללו שמות, פרטי קשר, היסטוריה מזהה של מטופל או ממצאים של מקרה מסוים. לתבנית חדשה העורך נפתח ריק; תוכן הפגישה הנוכחית לעולם אינו מועתק אוטומטית. הטקסט נשאר בשפה שבה הוקלד.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Template name</source>
        <translation>שם התבנית</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Save shared note template</source>
        <translation>שמירת תבנית הערה משותפת</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save this reusable text as a shared clinic template? Confirm that it contains no identifiable patient information.</source>
        <translation>לשמור טקסט זה כתבנית משותפת של המרפאה? אשרו שאינו כולל מידע מזהה של מטופל.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Unsaved changes</source>
        <translation>שינויים שלא נשמרו</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard the changes made in this window?</source>
        <translation>לבטל את השינויים שנעשו בחלון זה?</translation>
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
        <translation>עזרה מקוונת</translation>
    </message>
    <message>
        <location filename="../../ui/OnlineHelp.cpp" line="+1"/>
        <source>The browser could not be opened. Visit %1 for the complete handbook.</source>
        <translation>לא ניתן היה לפתוח את הדפדפן. המדריך המלא זמין בכתובת %1.</translation>
    </message>
</context>
<context>
    <name>PracticePanel</name>
    <message>
        <location filename="../../clinic/screens/PatientCare.cpp" line="-230"/>
        <source>Practice plan and diary</source>
        <translation>תוכנית תרגול ויומן</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/PracticePanel.cpp" line="+40"/>
        <source>Practice is reported by the patient and entered by clinic staff. It is separate from measured sensor sessions.</source>
        <translation>התרגול מדווח על ידי המטופל ומוזן על ידי צוות המרפאה. הוא נפרד ממפגשים שנמדדו בחיישן.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Plan revision %1</source>
        <translation>גרסת תוכנית %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+141"/>
        <source>Not reported</source>
        <translation>לא דווח</translation>
    </message>
    <message>
        <location line="-136"/>
        <location line="+73"/>
        <source>Practice date</source>
        <translation>תאריך תרגול</translation>
    </message>
    <message>
        <location line="-73"/>
        <location line="+76"/>
        <source>Reported minutes</source>
        <translation>דקות שדווחו</translation>
    </message>
    <message>
        <location line="-75"/>
        <source>Before</source>
        <translation>לפני</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>After</source>
        <translation>אחרי</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plan revision</source>
        <translation>גרסת תוכנית</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Entered by</source>
        <translation>הוזן על ידי</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Practice goal</source>
        <translation>מטרת התרגול</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Practice instructions</source>
        <translation>הוראות תרגול</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Minutes per practice</source>
        <translation>דקות לתרגול</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Practice days per week</source>
        <translation>ימי תרגול בשבוע</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Plan used for diary entry</source>
        <translation>תוכנית לרשומת היומן</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save new plan revision</source>
        <translation>שמירת גרסת תוכנית חדשה</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Discomfort before (0–10)</source>
        <translation>אי נוחות לפני (0–10)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Discomfort after (0–10)</source>
        <translation>אי נוחות אחרי (0–10)</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+208"/>
        <source>Practice notes</source>
        <translation>הערות תרגול</translation>
    </message>
    <message>
        <location line="-205"/>
        <source>Add diary entry</source>
        <translation>הוספת רשומת יומן</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+77"/>
        <location line="+38"/>
        <location line="+41"/>
        <source>Practice report</source>
        <translation>דוח תרגול</translation>
    </message>
    <message>
        <location line="-64"/>
        <source>Practice plan saved.</source>
        <translation>תוכנית התרגול נשמרה.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Practice entry saved.</source>
        <translation>רשומת התרגול נשמרה.</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+5"/>
        <source>Save as PDF</source>
        <translation>שמירה כ-PDF</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The practice report could not be saved.</source>
        <translation>לא ניתן היה לשמור את דוח התרגול.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Last 28 days: %1 reported minutes on %2 days.</source>
        <translation>28 הימים האחרונים: %1 דקות שדווחו ב-%2 ימים.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 minutes per practice, %2 days per week</source>
        <translation>%1 דקות לתרגול, %2 ימים בשבוע</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <location filename="../../legacy/Questions.ui" line="+19"/>
        <source>Edit questions</source>
        <translation>עריכת שאלות</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Filter :</source>
        <translation>סינון :</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Question set :</source>
        <translation>מערך שאלות :</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Add question</source>
        <translation>הוספת שאלה</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Edit</source>
        <translation>עריכה</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Remove</source>
        <translation>הסרה</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Edit Question Types</source>
        <translation>עריכת סוגי שאלות</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Add set</source>
        <translation>הוספת מערך</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Remove set</source>
        <translation>הסרת מערך</translation>
    </message>
    <message>
        <location line="+52"/>
        <location line="+19"/>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <location filename="../../legacy/Questions.cpp" line="+65"/>
        <location line="+59"/>
        <source>Question</source>
        <translation>שאלה</translation>
    </message>
    <message>
        <location line="-59"/>
        <location line="+59"/>
        <source>YES / NO</source>
        <translation>כן / לא</translation>
    </message>
    <message>
        <location line="-59"/>
        <location line="+59"/>
        <source>Type</source>
        <translation>סוג</translation>
    </message>
    <message>
        <location line="-59"/>
        <location line="+59"/>
        <source>S.No.</source>
        <translation>מס׳</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>Color</source>
        <translation>צבע</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+59"/>
        <source>Timer</source>
        <translation>זמן</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+54"/>
        <location line="+36"/>
        <source>Yes</source>
        <translation>כן</translation>
    </message>
    <message>
        <location line="-90"/>
        <location line="+54"/>
        <source>No</source>
        <translation>לא</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>Question with type </source>
        <translation>שאלה מסוג </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> already in set.</source>
        <translation> כבר נמצאת במערך.</translation>
    </message>
</context>
<context>
    <name>ReviewVideo</name>
    <message>
        <location filename="../../mainwindow/ReviewVideoPanel.cpp" line="+36"/>
        <source>Precise paused seeking is unavailable for this video.</source>
        <translation>חיפוש מדויק במצב השהיה אינו זמין עבור סרטון זה.</translation>
    </message>
</context>
<context>
    <name>SessionSourceRecord</name>
    <message>
        <location filename="../../mainwindow/MainWindowConstruction.cpp" line="+81"/>
        <location filename="../../mainwindow/SessionSourceRecord.cpp" line="+58"/>
        <location line="+60"/>
        <source>Imported source record</source>
        <translation>רשומת המקור המיובאת</translation>
    </message>
    <message>
        <location filename="../../mainwindow/SessionSourceRecord.cpp" line="-84"/>
        <source>Revision %1</source>
        <translation>גרסה %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>These are preserved records from the source workspace. They do not replace the current patient record or analysis.</source>
        <translation>אלה רשומות שנשמרו ממרחב העבודה המקורי. הן אינן מחליפות את רשומת המטופל או הניתוח הנוכחיים.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Source session %1</source>
        <translation>מפגש מקור %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recorded by: %1</source>
        <translation>הוקלט על ידי: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Original meeting summaries</source>
        <translation>סיכומי הפגישות המקוריים</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Original analysis summary</source>
        <translation>סיכום הניתוח המקורי</translation>
    </message>
</context>
<context>
    <name>TaskComparison</name>
    <message>
        <location filename="../../training/Comparison.cpp" line="-18"/>
        <source>Attention practice over time</source>
        <translation>תרגול קשב לאורך זמן</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only completed exercises with matching recorded protocol, sensor model, task, trial count, timing method and task language are compared. The first matching exercise per session is used; results are recalculated from individual trials. This is practice history, not a diagnostic assessment.</source>
        <translation>רק תרגילים שהושלמו עם פרוטוקול מוקלט, דגם חיישן, משימה, מספר ניסיונות, שיטת תזמון ושפת משימה תואמים מושווים. בכל מפגש נלקח התרגיל התואם הראשון; התוצאות מחושבות מחדש מהניסיונות הבודדים. זוהי היסטוריית תרגול, לא הערכה אבחנתית.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Session</source>
        <translation>מפגש</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Date</source>
        <translation>תאריך</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Correct trials (%)</source>
        <translation>ניסיונות נכונים (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missed responses</source>
        <translation>תגובות שהוחמצו</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Responses to stop signals</source>
        <translation>תגובות לאותות עצירה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incorrect responses</source>
        <translation>תגובות שגויות</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mean correct response (ms)</source>
        <translation>תגובה נכונה ממוצעת (ms)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No correct response time</source>
        <translation>אין זמן תגובה נכונה</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>At least two eligible sessions with matching completed exercises are required. Older exercises without recorded timing and language are excluded.</source>
        <translation>נדרשים לפחות שני מפגשים מתאימים עם תרגילים תואמים שהושלמו. תרגילים ישנים ללא תזמון ושפה מוקלטים אינם נכללים.</translation>
    </message>
</context>
<context>
    <name>TrainingComparison</name>
    <message>
        <location line="-277"/>
        <source>Comparable training phases</source>
        <translation>שלבי אימון ברי השוואה</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Included: %1. Missing or excluded: %2.</source>
        <translation>נכללו: %1. חסרים או שלא נכללו: %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Groups require identical recorded plans, instructions, workshop content, sound settings, HR method and sensor model. Every phase needs at least 80% fresh HR coverage and the plan must finish. Attention-task sessions are excluded. Differences describe observations, not clinical improvement.</source>
        <translation>קבוצות דורשות תוכניות מוקלטות, הנחיות, תוכן סדנה, הגדרות צליל, שיטת דופק ודגם חיישן זהים. כל שלב צריך כיסוי דופק עדכני של 80% לפחות והתוכנית חייבת להסתיים. מפגשים עם משימות קשב אינם נכללים. ההבדלים מתארים תצפיות, לא שיפור קליני.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Baseline</source>
        <translation>בסיס</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Training</source>
        <translation>אימון</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Recovery</source>
        <translation>התאוששות</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Protocol group %1 — %2 sessions</source>
        <translation>קבוצת פרוטוקול %1 — %2 מפגשים</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>First session: %1 (%2). Latest session: %3 (%4).</source>
        <translation>מפגש ראשון: %1 (%2). מפגש אחרון: %3 (%4).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Phase</source>
        <translation>שלב</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>First HR (bpm)</source>
        <translation>דופק ראשון (bpm)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Latest HR (bpm)</source>
        <translation>דופק אחרון (bpm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HR difference (bpm)</source>
        <translation>הפרש דופק (bpm)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mean HR across sessions (bpm)</source>
        <translation>דופק ממוצע בכל המפגשים (bpm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Latest time at target (%)</source>
        <translation>זמן ביעד אחרון (%)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Recovery target observations</source>
        <translation>תצפיות יעד התאוששות</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Session</source>
        <translation>מפגש</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>First sustained target (seconds)</source>
        <translation>יעד מתמשך ראשון (שניות)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirmation (seconds)</source>
        <translation>אישור (שניות)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Observation status</source>
        <translation>מצב תצפית</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not recorded</source>
        <translation>לא נרשם</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Confirmed</source>
        <translation>אושר</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not confirmed</source>
        <translation>לא אושר</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Session numbers in this group:</source>
        <translation>מספרי המפגשים בקבוצה זו:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>At least two eligible sessions with the same recorded protocol are needed for phase comparison.</source>
        <translation>להשוואת שלבים נדרשים לפחות שני מפגשים מתאימים עם אותו פרוטוקול מוקלט.</translation>
    </message>
</context>
<context>
    <name>TrainingExperience</name>
    <message>
        <location filename="../../training/studio/TrainingExperience.cpp" line="+60"/>
        <source>Breathing and target</source>
        <translation>נשימה ויעד</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relaxation scene</source>
        <translation>סצנת הרפיה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local video feedback</source>
        <translation>משוב וידאו מקומי</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image feedback</source>
        <translation>משוב תמונה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local audio feedback</source>
        <translation>משוב שמע מקומי</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Feedback scene</source>
        <translation>סצנת משוב</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Soft light</source>
        <translation>אור רך</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Balloon flight</source>
        <translation>טיסת כדור פורח</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quiet garden</source>
        <translation>גן שקט</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+173"/>
        <source>Choose local video</source>
        <translation>בחירת וידאו מקומי</translation>
    </message>
    <message>
        <location line="-172"/>
        <location line="+27"/>
        <source>Play / pause media</source>
        <translation>הפעלה / השהיה של מדיה</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Link media volume to target</source>
        <translation>קישור עוצמת המדיה ליעד</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+149"/>
        <source>Choose feedback image</source>
        <translation>בחירת תמונת משוב</translation>
    </message>
    <message>
        <location line="-145"/>
        <source>The image becomes clearer as eligible HR approaches the target. Without current eligible HR, the image is hidden.</source>
        <translation>התמונה מתבהרת ככל שדופק תקף מתקרב ליעד. ללא דופק תקף עדכני התמונה מוסתרת.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+153"/>
        <source>Choose local audio</source>
        <translation>בחירת שמע מקומי</translation>
    </message>
    <message>
        <location line="-150"/>
        <source>Link audio volume to target</source>
        <translation>קישור עוצמת השמע ליעד</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Linked audio is muted without current eligible HR. This player does not monitor the recording microphone.</source>
        <translation>שמע מקושר מושתק כשאין דופק תקף עדכני. נגן זה אינו מנטר את מיקרופון ההקלטה.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The image could not be opened.</source>
        <translation>לא ניתן לפתוח את התמונה.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Approach the configured HR target to lift the balloon.</source>
        <translation>התקרבו ליעד הדופק שהוגדר כדי להרים את הכדור הפורח.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Approach the configured HR target to open the flowers.</source>
        <translation>התקרבו ליעד הדופק שהוגדר כדי לפתוח את הפרחים.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The light grows as HR approaches the configured target.</source>
        <translation>האור גדל ככל שהדופק מתקרב ליעד שהוגדר.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Feedback follows current eligible HR.</source>
        <translation>המשוב עוקב אחר הדופק התקף העדכני.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Feedback unavailable: no current eligible HR.</source>
        <translation>משוב אינו זמין: אין דופק תקף עדכני.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Images (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>תמונות (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Video (*.mp4 *.mkv *.avi *.wmv *.mov);;All files (*)</source>
        <translation>וידאו (*.mp4 *.mkv *.avi *.wmv *.mov);;כל הקבצים (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Audio (*.wav *.mp3 *.flac *.ogg *.aac *.m4a)</source>
        <translation>שמע (*.wav *.mp3 *.flac *.ogg *.aac *.m4a)</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>The media could not be played. Choose another local file.</source>
        <translation>לא ניתן להפעיל את המדיה. בחרו קובץ מקומי אחר.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Choose an available local media file.</source>
        <translation>בחרו קובץ מדיה מקומי זמין.</translation>
    </message>
    <message>
        <location filename="../../training/studio/TrainingFeedbackImage.cpp" line="+26"/>
        <source>The file does not exist.</source>
        <translation>הקובץ אינו קיים.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It is not a regular file.</source>
        <translation>זה אינו קובץ רגיל.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file is not a readable picture.</source>
        <translation>הקובץ אינו תמונה קריאה.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It has more than 64 million pixels.</source>
        <translation>יש בה יותר מ־64 מיליון פיקסלים.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The picture data is damaged.</source>
        <translation>נתוני התמונה פגומים.</translation>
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
        <translation>ביטול</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exporting recording...</source>
        <translation>מייצא הקלטה...</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Video with audio (MP4)</source>
        <translation>וידאו עם שמע (MP4)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video only (MP4)</source>
        <translation>וידאו בלבד (MP4)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Audio only (WAV)</source>
        <translation>שמע בלבד (WAV)</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+6"/>
        <location line="+12"/>
        <location filename="../../mainwindow/MainWindowConstruction.cpp" line="+6"/>
        <source>Export recording</source>
        <translation>ייצוא ההקלטה</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>WAV audio (*.wav)</source>
        <translation>שמע WAV (*.wav)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MP4 video (*.mp4)</source>
        <translation>וידאו MP4 (*.mp4)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Choose a different file name to preserve the original recording.</source>
        <translation>בחרו שם קובץ אחר כדי לשמור על ההקלטה המקורית.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The recording could not be exported. The original files were preserved.</source>
        <translation>לא ניתן היה לייצא את ההקלטה. הקבצים המקוריים נשמרו.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/TrainingSessionAudio.cpp" line="+42"/>
        <source>Record microphone</source>
        <translation>הקלטת מיקרופון</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+111"/>
        <source>Microphone</source>
        <translation>מיקרופון</translation>
    </message>
    <message>
        <location line="-105"/>
        <source>Audio level: %p%</source>
        <translation>עוצמת שמע: %p%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recording audio level</source>
        <translation>עוצמת השמע המוקלט</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Play audio</source>
        <translation>השמעת שמע</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Audio volume</source>
        <translation>עוצמת שמע</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+59"/>
        <source>Play conversation</source>
        <translation>השמעת השיחה</translation>
    </message>
    <message>
        <location line="-52"/>
        <location line="+1"/>
        <source>Conversation position</source>
        <translation>מיקום בשיחה</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Pause conversation</source>
        <translation>השהיית השיחה</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Audio playback failed. Check the audio output device.</source>
        <translation>השמעת השמע נכשלה. בדקו את התקן פלט השמע.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Default microphone</source>
        <translation>מיקרופון ברירת מחדל</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Unavailable microphone: %1</source>
        <translation>מיקרופון לא זמין: %1</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+46"/>
        <location line="+196"/>
        <source>No microphone is available. Audio will not be recorded.</source>
        <translation>אין מיקרופון זמין. השמע לא יוקלט.</translation>
    </message>
    <message>
        <location line="-238"/>
        <location line="+32"/>
        <source>Microphone access was not granted in macOS privacy settings.</source>
        <translation>הגישה למיקרופון לא אושרה בהגדרות הפרטיות של macOS.</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Microphone recording is off</source>
        <translation>הקלטת המיקרופון כבויה</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The selected microphone does not support PCM recording.</source>
        <translation>המיקרופון שנבחר אינו תומך בהקלטת PCM.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The audio file could not be created. Check the recording folder.</source>
        <translation>לא ניתן ליצור את קובץ השמע. בדקו את תיקיית ההקלטה.</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+74"/>
        <source>Recording audio</source>
        <translation>מקליט שמע</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Audio recording stopped because the file could not accept more data.</source>
        <translation>הקלטת השמע נעצרה כי הקובץ אינו יכול לקבל נתונים נוספים.</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+69"/>
        <location line="+10"/>
        <location line="+52"/>
        <source>Audio could not be finalized.</source>
        <translation>לא ניתן היה להשלים את קובץ השמע.</translation>
    </message>
    <message>
        <location line="-123"/>
        <source>Recording audio - level too high</source>
        <translation>מקליט שמע - העוצמה גבוהה מדי</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+55"/>
        <source>Recording audio - no microphone signal</source>
        <translation>מקליט שמע - אין אות מהמיקרופון</translation>
    </message>
    <message>
        <location line="+63"/>
        <location line="+73"/>
        <source>Audio saved</source>
        <translation>השמע נשמר</translation>
    </message>
</context>
<context>
    <name>TrainingSessionTimer</name>
    <message>
        <location filename="../../training/studio/TrainingSessionTimer.cpp" line="+40"/>
        <source>Set Session Timer</source>
        <translation>הגדרת טיימר מפגש</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Recording duration (HH:MM:SS). Recording stops and saves automatically when the timer expires.</source>
        <translation>משך ההקלטה (HH:MM:SS). ההקלטה נעצרת ונשמרת אוטומטית כשהטיימר מסתיים.</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Remaining: %1</source>
        <translation>נותר: %1</translation>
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
        <translation>סטודיו אימון</translation>
    </message>
    <message>
        <location filename="../../training/studio/StudioExports.cpp" line="-6"/>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../training/StudioSession.cpp" line="-6"/>
        <source>Training data could not be saved. The original recording is preserved.</source>
        <translation>לא ניתן היה לשמור את נתוני האימון. ההקלטה המקורית נשמרה.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Intervals are derived from recorded sample positions on the legacy 60 Hz grid. They are not device-clock timestamps or artifact-corrected NN intervals. Raw native fields are unscaled. All rows and exclusions are retained; verified import into external analysis software is not yet available.</source>
        <translation>המרווחים נגזרים ממיקומי הדגימות המוקלטים ברשת 60 הרץ הישנה. הם אינם חותמות זמן של שעון המכשיר ואינם מרווחי NN מתוקני ארטיפקטים. השדות המקוריים הגולמיים אינם מותאמים בקנה מידה. כל השורות וההחרגות נשמרות; ייבוא מאומת לתוכנות ניתוח חיצוניות עדיין אינו זמין.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The file already exists. Replace it?</source>
        <translation>הקובץ כבר קיים. להחליף אותו?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The beat export could not be saved. Check that this session has recorded HR data and the destination is writable.</source>
        <translation>לא ניתן היה לשמור את ייצוא הפעימות. ודאו שבמפגש זה נרשמו נתוני דופק ושניתן לכתוב ליעד.</translation>
    </message>
    <message>
        <location filename="../../training/StudioSession.cpp" line="+85"/>
        <location filename="../../training/TrainingReport.cpp" line="-162"/>
        <source>Attention exercise results</source>
        <translation>תוצאות תרגיל קשב</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signal quality warning</source>
        <translation>אזהרת איכות אות</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>HR input restored</source>
        <translation>קלט הדופק חזר</translation>
    </message>
    <message>
        <location filename="../../training/studio/TrainingStudio.cpp" line="-535"/>
        <source>Training plan</source>
        <translation>תוכנית אימון</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Session tools</source>
        <translation>כלי מפגש</translation>
    </message>
    <message>
        <location filename="../../training/studio/PatientDisplayController.cpp" line="+50"/>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+8"/>
        <source>Patient screen</source>
        <translation>מסך המטופל</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+2"/>
        <source>Open patient display</source>
        <translation>פתח תצוגת מטופל</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+3"/>
        <source>Patient display</source>
        <translation>תצוגת מטופל</translation>
    </message>
    <message>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+71"/>
        <source>Use structured training</source>
        <translation>השתמש באימון מובנה</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+424"/>
        <location line="+6"/>
        <source>Save template</source>
        <translation>שמור תבנית</translation>
    </message>
    <message>
        <location line="-429"/>
        <location line="+444"/>
        <source>Delete template</source>
        <translation>מחק תבנית</translation>
    </message>
    <message>
        <location line="-425"/>
        <source>Breathing sound cues</source>
        <translation>רמזי קול לנשימה</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../training/TrainingReport.cpp" line="-69"/>
        <source>Baseline (HH:MM:SS)</source>
        <translation>בסיס (HH:MM:SS)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+1"/>
        <source>Training (HH:MM:SS)</source>
        <translation>אימון (HH:MM:SS)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+1"/>
        <source>Recovery (HH:MM:SS)</source>
        <translation>התאוששות (HH:MM:SS)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+1"/>
        <source>Breaths per minute</source>
        <translation>נשימות לדקה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inhale (% excluding holds)</source>
        <translation>שאיפה (% ללא עצירות)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+1"/>
        <source>Hold after inhale (seconds)</source>
        <translation>עצירה אחרי שאיפה (שניות)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+2"/>
        <source>Hold after exhale (seconds)</source>
        <translation>עצירה אחרי נשיפה (שניות)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../training/TrainingReport.cpp" line="+2"/>
        <source>Starting HR (bpm)</source>
        <translation>דופק התחלתי (פעימות לדקה)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+1"/>
        <source>Target HR (bpm)</source>
        <translation>דופק יעד (פעימות לדקה)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recovery target hold (seconds)</source>
        <translation>החזקת יעד בהתאוששות (שניות)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The plan ends recording automatically. The session timer may stop it earlier. Pause does not extend either deadline.</source>
        <translation>התוכנית מסיימת את ההקלטה אוטומטית. טיימר המפגש עשוי לעצור אותה מוקדם יותר. השהיה אינה מאריכה אף אחד מהמועדים.</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../../training/TrainingReport.cpp" line="+226"/>
        <source>HR target feedback is task progress, not a clinical score. The breathing guide does not measure breathing.</source>
        <translation>משוב יעד הדופק הוא התקדמות במשימה, לא ציון קליני. מדריך הנשימה אינו מודד נשימה.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../training/StudioSession.cpp" line="+2"/>
        <source>Baseline</source>
        <translation>בסיס</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/StudioSession.cpp" line="+2"/>
        <source>Training</source>
        <translation>אימון</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/StudioSession.cpp" line="+2"/>
        <source>Recovery</source>
        <translation>התאוששות</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Instructions for this phase and language</source>
        <translation>הנחיות לשלב ולשפה אלה</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save instructions</source>
        <translation>שמור הנחיות</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Graph views</source>
        <translation>תצוגות גרפים</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add event</source>
        <translation>הוסף אירוע</translation>
    </message>
    <message>
        <location filename="../../training/studio/StudioExports.cpp" line="-43"/>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+8"/>
        <source>Export plan report (PDF)</source>
        <translation>ייצא דוח תוכנית (PDF)</translation>
    </message>
    <message>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+1"/>
        <source>Attention exercises</source>
        <translation>תרגילי קשב</translation>
    </message>
    <message>
        <location filename="../../training/studio/StudioExports.cpp" line="+18"/>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+1"/>
        <source>Export beat data (CSV)</source>
        <translation>ייצא נתוני פעימות (CSV)</translation>
    </message>
    <message>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+321"/>
        <source>Template name</source>
        <translation>שם התבנית</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Replace existing template?</source>
        <translation>להחליף את התבנית הקיימת?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The template could not be saved. Check its name and training settings.</source>
        <translation>לא ניתן היה לשמור את התבנית. בדקו את שמה ואת הגדרות האימון.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Delete selected template?</source>
        <translation>למחוק את התבנית שנבחרה?</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The training settings could not be saved. Check that the settings folder is writable.</source>
        <translation>לא ניתן היה לשמור את הגדרות האימון. ודאו שניתן לכתוב לתיקיית ההגדרות.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saved templates cannot be read. Existing settings were preserved.</source>
        <translation>לא ניתן לקרוא את התבניות השמורות. ההגדרות הקיימות נשמרו.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saved instructions cannot be read. Existing settings were preserved.</source>
        <translation>לא ניתן לקרוא את ההנחיות השמורות. ההגדרות הקיימות נשמרו.</translation>
    </message>
    <message>
        <location filename="../../training/StudioSession.cpp" line="+2"/>
        <location filename="../../training/TrainingReport.cpp" line="-169"/>
        <source>Completed</source>
        <translation>הושלם</translation>
    </message>
    <message>
        <location filename="../../training/studio/TrainingStudio.cpp" line="-543"/>
        <location filename="../../training/StudioSession.cpp" line="+1"/>
        <source>Idle</source>
        <translation>במנוחה</translation>
    </message>
    <message>
        <location filename="../../training/StudioSession.cpp" line="+40"/>
        <source>Choose different starting and target HR values, a total duration below 24 hours, and holds shorter than the breathing cycle.</source>
        <translation>בחרו ערכי דופק התחלתי ויעד שונים, משך כולל של פחות מ-24 שעות והחזקות קצרות ממחזור הנשימה.</translation>
    </message>
    <message>
        <location line="+182"/>
        <source>Event timing is approximate for recordings without a sample timeline.</source>
        <translation>תזמון האירועים משוער בהקלטות ללא ציר זמן של דגימות.</translation>
    </message>
    <message>
        <location filename="../../training/studio/StudioExports.cpp" line="-23"/>
        <location filename="../../training/StudioSession.cpp" line="+6"/>
        <source>No structured training data for this session.</source>
        <translation>אין נתוני אימון מובנה למפגש זה.</translation>
    </message>
    <message>
        <location filename="../../training/StudioSession.cpp" line="+1"/>
        <source>Session review</source>
        <translation>סקירת מפגש</translation>
    </message>
    <message>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+113"/>
        <location filename="../../training/StudioSession.cpp" line="+23"/>
        <location line="+65"/>
        <source>Waiting for HR data</source>
        <translation>ממתין לנתוני דופק</translation>
    </message>
    <message>
        <location filename="../../training/StudioSession.cpp" line="-62"/>
        <source>Breathing guide</source>
        <translation>מדריך נשימה</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+62"/>
        <location filename="../../training/TrainingReport.cpp" line="-44"/>
        <source>No current HR data</source>
        <translation>אין נתוני דופק עדכניים</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>Recording without structured training. Stop recording to configure the training plan.</source>
        <translation>הקלטה ללא אימון מובנה. עצרו את ההקלטה כדי להגדיר את תוכנית האימון.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ready. Start a session from the main toolbar to run this plan.</source>
        <translation>מוכן. התחילו מפגש מסרגל הכלים הראשי כדי להריץ תוכנית זו.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Structured training is off. Enable it before recording to use the plan, feedback and workshop.</source>
        <translation>האימון המובנה כבוי. הפעילו אותו לפני ההקלטה כדי להשתמש בתוכנית, במשוב ובסדנה.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Inhale</source>
        <translation>שאיפה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exhale</source>
        <translation>נשיפה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hold</source>
        <translation>החזקה</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Usable HR input</source>
        <translation>קלט דופק תקין</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check sensor contact</source>
        <translation>בדקו את מגע החיישן</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Flagged beat excluded</source>
        <translation>פעימה מסומנת הוחרגה</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>HR target progress: %1%</source>
        <translation>התקדמות ליעד הדופק: %1%</translation>
    </message>
    <message>
        <location filename="../../training/studio/PatientDisplay.cpp" line="+187"/>
        <source>Exit full screen</source>
        <translation>יציאה ממסך מלא</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../training/studio/PatientDisplayController.cpp" line="+19"/>
        <source>Full screen</source>
        <translation>מסך מלא</translation>
    </message>
    <message>
        <location filename="../../training/TrainingReport.cpp" line="-3"/>
        <source>Mean HR (bpm): %1</source>
        <translation>דופק ממוצע (bpm): %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fresh HR coverage (HH:MM:SS): %1</source>
        <translation>כיסוי דופק עדכני (HH:MM:SS): %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time at target (HH:MM:SS): %1</source>
        <translation>זמן ביעד (HH:MM:SS): %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recorded HR samples: %1</source>
        <translation>דגימות דופק שנרשמו: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time-weighted HR (bpm): %1</source>
        <translation>דופק משוקלל זמן (bpm): %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Exercise stopped early</source>
        <translation>התרגיל הופסק מוקדם</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Workshop step observations</source>
        <translation>תצפיות שלבי סדנה</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Times describe observed step visits. Pauses are excluded from active time, and unavailable or excluded HR is omitted from coverage. A fresh HR value is held for at most three seconds. This is not a clinical stress test.</source>
        <translation>הזמנים מתארים ביקורים שנצפו בשלבים. השהיות אינן נכללות בזמן הפעיל, ודופק לא זמין או מוחרג אינו נכלל בכיסוי. ערך דופק עדכני נשמר לכל היותר שלוש שניות. זו אינה בדיקת מאמץ קלינית.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Visit</source>
        <translation>ביקור</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step</source>
        <translation>שלב</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active time (HH:MM:SS)</source>
        <translation>זמן פעיל (HH:MM:SS)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fresh HR coverage (HH:MM:SS)</source>
        <translation>כיסוי דופק עדכני (HH:MM:SS)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time-weighted HR (bpm)</source>
        <translation>דופק משוקלל זמן (bpm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Excluded samples</source>
        <translation>דגימות מוחרגות</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Time-weighted HR unavailable</source>
        <translation>דופק משוקלל זמן אינו זמין</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Observed recovery target hold</source>
        <translation>החזקת יעד התאוששות שנצפתה</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This describes eligible HR observations reaching the configured target during recovery, with gaps no longer than three seconds. It is not a clinical recovery score.</source>
        <translation>זה מתאר תצפיות דופק מתאימות שהגיעו ליעד שהוגדר במהלך ההתאוששות, עם פערים של עד שלוש שניות. זה אינו ציון התאוששות קליני.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Required hold: %1 seconds</source>
        <translation>החזקה נדרשת: %1 שניות</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>First sustained target: %1 seconds after recovery began; confirmed at %2 seconds.</source>
        <translation>יעד מתמשך ראשון: %1 שניות אחרי תחילת ההתאוששות; אושר ב-%2 שניות.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A sustained target was not confirmed in the available observations.</source>
        <translation>יעד מתמשך לא אושר בתצפיות הזמינות.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Session: %1</source>
        <translation>מפגש: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Excluded HR samples: %1</source>
        <translation>דגימות דופק מוחרגות: %1</translation>
    </message>
    <message>
        <location filename="../../training/StudioSession.cpp" line="-125"/>
        <source>The training record %1 could not be read: %2</source>
        <translation>לא ניתן לקרוא את רשומת האימון %1: %2</translation>
    </message>
    <message>
        <location filename="../../training/Record.cpp" line="1"/>
        <source>The training journal %1 could not be read and was left out: %2. The record is shown as it was last saved whole.</source>
        <translation>לא ניתן היה לקרוא את יומן האימון %1 והוא הושמט: %2. הרשומה מוצגת כפי שנשמרה לאחרונה במלואה.</translation>
    </message>
</context>
<context>
    <name>WorkshopPanel</name>
    <message>
        <location filename="../../training/WorkshopRunner.cpp" line="+45"/>
        <source>Workshop started</source>
        <translation>הסדנה התחילה</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Workshop step</source>
        <translation>שלב בסדנה</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+222"/>
        <source>Workshop paused</source>
        <translation>הסדנה הושהתה</translation>
    </message>
    <message>
        <location line="-220"/>
        <source>Workshop resumed</source>
        <translation>הסדנה חודשה</translation>
    </message>
    <message>
        <location line="+217"/>
        <source>%1 — %2 remaining (HH:MM:SS)</source>
        <translation>%1 — נותרו %2 (HH:MM:SS)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Structured training is not active. Stop recording to configure it.</source>
        <translation>האימון המובנה אינו פעיל. עצרו את ההקלטה כדי להגדיר אותו.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prepare steps while idle. Enable structured training and start recording before starting the workshop.</source>
        <translation>הכינו את השלבים כשאין הקלטה. הפעילו אימון מובנה והתחילו הקלטה לפני התחלת הסדנה.</translation>
    </message>
    <message>
        <location filename="../../training/TrainingReport.cpp" line="-114"/>
        <location filename="../../training/WorkshopRunner.cpp" line="-227"/>
        <location line="+222"/>
        <source>Workshop completed</source>
        <translation>הסדנה הושלמה</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../training/WorkshopRunner.cpp" line="-221"/>
        <source>Workshop stopped</source>
        <translation>הסדנה נעצרה</translation>
    </message>
    <message>
        <location filename="../../training/studio/TrainingStudio.cpp" line="-117"/>
        <location filename="../../training/studio/WorkshopPanel.cpp" line="+400"/>
        <location line="+45"/>
        <location line="+60"/>
        <location line="+29"/>
        <location filename="../../training/TrainingReport.cpp" line="+1"/>
        <source>Workshop</source>
        <translation>סדנה</translation>
    </message>
    <message>
        <location filename="../../training/TrainingReport.cpp" line="-34"/>
        <location filename="../../training/WorkshopRunner.cpp" line="+19"/>
        <source>Step %1</source>
        <translation>שלב %1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Workshop not finalized</source>
        <translation>הסדנה לא הושלמה</translation>
    </message>
    <message>
        <location filename="../../training/studio/WorkshopPanel.cpp" line="-489"/>
        <location filename="../../training/WorkshopRunner.cpp" line="-13"/>
        <source>Baseline</source>
        <translation>בסיס</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rest quietly and follow your therapist&apos;s instructions.</source>
        <translation>נוחו בשקט ופעלו לפי הנחיות המטפל שלכם.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/WorkshopRunner.cpp" line="+2"/>
        <source>Challenge</source>
        <translation>אתגר</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perform the challenge selected by your therapist.</source>
        <translation>בצעו את האתגר שבחר המטפל שלכם.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/WorkshopRunner.cpp" line="+2"/>
        <source>Recovery</source>
        <translation>התאוששות</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rest after the challenge and follow your therapist&apos;s instructions.</source>
        <translation>נוחו לאחר האתגר ופעלו לפי הנחיות המטפל שלכם.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Workshop name</source>
        <translation>שם הסדנה</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Challenge and recovery template</source>
        <translation>תבנית אתגר והתאוששות</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Add step</source>
        <translation>הוספת שלב</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove step</source>
        <translation>הסרת שלב</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move up</source>
        <translation>הזזה למעלה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move down</source>
        <translation>הזזה למטה</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Instruction language</source>
        <translation>שפת ההנחיות</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Step role</source>
        <translation>תפקיד השלב</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Step title</source>
        <translation>כותרת השלב</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Step duration (HH:MM:SS)</source>
        <translation>משך השלב (HH:MM:SS)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Step instructions</source>
        <translation>הנחיות השלב</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+246"/>
        <source>Step video</source>
        <translation>סרטון השלב</translation>
    </message>
    <message>
        <location line="-245"/>
        <source>Clear video</source>
        <translation>ניקוי הסרטון</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+310"/>
        <source>Save workshop</source>
        <translation>שמירת הסדנה</translation>
    </message>
    <message>
        <location line="-309"/>
        <location line="+330"/>
        <source>Open workshop</source>
        <translation>פתיחת סדנה</translation>
    </message>
    <message>
        <location line="-325"/>
        <source>Workshop controls do not pause or extend recording. Video files stay on this computer; copy them separately when transferring a workshop.</source>
        <translation>פקדי הסדנה אינם משהים או מאריכים את ההקלטה. קובצי הווידאו נשארים במחשב זה; העתיקו אותם בנפרד כשמעבירים סדנה.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start workshop</source>
        <translation>התחלת הסדנה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause / resume workshop</source>
        <translation>השהיה / המשך הסדנה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop workshop</source>
        <translation>עצירת הסדנה</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Previous step</source>
        <translation>השלב הקודם</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next step</source>
        <translation>השלב הבא</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../training/WorkshopRunner.cpp" line="+213"/>
        <source>Workshop idle</source>
        <translation>הסדנה אינה פעילה</translation>
    </message>
    <message>
        <location line="+208"/>
        <source>Video (*.mp4 *.mkv *.avi *.wmv *.mov)</source>
        <translation>וידאו (*.mp4 *.mkv *.avi *.wmv *.mov)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Replace the workshop draft with the challenge and recovery template?</source>
        <translation>להחליף את טיוטת הסדנה בתבנית האתגר וההתאוששות?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Challenge and recovery</source>
        <translation>אתגר והתאוששות</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The workshop could not be opened or saved. Use a valid workshop with 1–200 steps and a total duration below 24 hours.</source>
        <translation>לא ניתן היה לפתוח או לשמור את הסדנה. השתמשו בסדנה תקינה עם 1–200 שלבים ומשך כולל של פחות מ-24 שעות.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+21"/>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>This workshop plays videos outside the folder of its file:

%1

Open it with these videos?</source>
        <translation>סדנה זו מפעילה סרטונים מחוץ לתיקייה של הקובץ שלה:

%1

לפתוח אותה עם סרטונים אלה?</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>A workshop video is missing. Choose its file before starting.</source>
        <translation>סרטון של הסדנה חסר. בחרו את הקובץ שלו לפני ההתחלה.</translation>
    </message>
    <message>
        <location filename="../../training/WorkshopRunner.cpp" line="-212"/>
        <source>Custom</source>
        <translation>מותאם אישית</translation>
    </message>
</context>
<context>
    <name>WorkspaceBackup</name>
    <message>
        <location filename="../../export/WorkspaceBackup.cpp" line="+321"/>
        <source>Choose a backup folder outside the workspace.</source>
        <translation>בחרו תיקיית גיבוי מחוץ לסביבת העבודה.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Finish recovering the interrupted import before creating a backup.</source>
        <translation>יש להשלים את שחזור הייבוא שנקטע לפני יצירת גיבוי.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+18"/>
        <source>The database snapshot could not be created.</source>
        <translation>לא ניתן היה ליצור תמונת מצב של מסד הנתונים.</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>A workspace file could not be included safely.</source>
        <translation>לא ניתן היה לכלול בבטחה קובץ של סביבת העבודה.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The destination folder is not writable.</source>
        <translation>אין אפשרות לכתוב לתיקיית היעד.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>A workspace file changed or could not be copied.</source>
        <translation>קובץ של סביבת העבודה השתנה או שלא ניתן היה להעתיקו.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The workspace changed during backup. Try again when it is idle.</source>
        <translation>סביבת העבודה השתנתה במהלך הגיבוי. נסו שוב כשהיא אינה פעילה.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The backup manifest could not be saved.</source>
        <translation>לא ניתן היה לשמור את רשימת הגיבוי.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Choose a destination folder outside the workspace and the backup.</source>
        <translation>בחרו תיקיית יעד מחוץ לסביבת העבודה ולגיבוי.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The backup manifest is missing or invalid.</source>
        <translation>רשימת הגיבוי חסרה או אינה תקינה.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>A backup file is missing, damaged or could not be restored.</source>
        <translation>קובץ גיבוי חסר, פגום או שלא ניתן היה לשחזרו.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The restored database failed its integrity check.</source>
        <translation>מסד הנתונים המשוחזר נכשל בבדיקת התקינות.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowConstruction.cpp" line="-21"/>
        <location filename="../../mainwindow/WorkspaceMenus.cpp" line="-198"/>
        <location line="+169"/>
        <location line="+55"/>
        <source>Backup and restore</source>
        <translation>גיבוי ושחזור</translation>
    </message>
    <message>
        <location filename="../../mainwindow/WorkspaceMenus.cpp" line="-223"/>
        <source>Only a clinic administrator can back up or restore the workspace.</source>
        <translation>רק מנהל מרפאה יכול לגבות או לשחזר את סביבת העבודה.</translation>
    </message>
    <message>
        <location line="+175"/>
        <location line="+55"/>
        <source>Back up workspace</source>
        <translation>גיבוי סביבת העבודה</translation>
    </message>
    <message>
        <location line="-54"/>
        <location line="+57"/>
        <source>Restore workspace</source>
        <translation>שחזור סביבת העבודה</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Choose backup folder</source>
        <translation>בחירת תיקיית גיבוי</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose destination folder</source>
        <translation>בחירת תיקיית יעד</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Saving workspace...</source>
        <translation>שומר את סביבת העבודה...</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The operation could not be completed.</source>
        <translation>לא ניתן היה להשלים את הפעולה.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Open restored workspace</source>
        <translation>פתיחת סביבת העבודה המשוחזרת</translation>
    </message>
    <message>
        <location filename="../../export/WorkspaceBackup.cpp" line="1"/>
        <source>There is not enough free space in the backup folder: the backup needs about %1, %2 are free.</source>
        <translation>אין מספיק מקום פנוי בתיקיית הגיבוי: הגיבוי צריך כ-%1, ופנויים %2.</translation>
    </message>
    <message>
        <location filename="../../export/WorkspaceBackup.cpp" line="1"/>
        <source>The workspace database cannot be read as it is: its latest changes are in Orvane.db-wal, which needs Orvane.db-shm beside it, and the workspace folder cannot be written. Open the workspace once with write access, then back it up.</source>
        <translation>לא ניתן לקרוא את מסד הנתונים של סביבת העבודה כפי שהוא: השינויים האחרונים שלו נמצאים ב-Orvane.db-wal, שזקוק ל-Orvane.db-shm לצידו, ואין אפשרות לכתוב לתיקיית סביבת העבודה. פתחו את סביבת העבודה פעם אחת עם הרשאת כתיבה ולאחר מכן גבו אותה.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../../app/StartupSequence.cpp" line="+263"/>
        <source>Orvane</source>
        <translation>Orvane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An interrupted CSV export could not be recovered. Reconnect its destination drive and export again. Existing recovery files were kept.</source>
        <translation>לא ניתן היה לשחזר ייצוא CSV שנקטע. חברו מחדש את כונן היעד ובצעו את הייצוא שוב. קובצי השחזור הקיימים נשמרו.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Please wait</source>
        <translation>נא להמתין</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Checking software version...</source>
        <translation>בדיקת גרסת התוכנה...</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Searching for nearby BLE devices...</source>
        <translation>חיפוש התקני BLE בקרבת מקום...</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Information</source>
        <translation>מידע</translation>
    </message>
    <message>
        <location filename="../../device/DeviceSelection.cpp" line="+157"/>
        <source>Searching for Vantrel devices...</source>
        <translation>חיפוש התקני Vantrel...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Checking</source>
        <translation>בדיקת</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Found</source>
        <translation>נמצאו</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>device(s)</source>
        <translation>התקנים</translation>
    </message>
</context>
</TS>
