<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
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
        <location line="+15"/>
        <source>Enter a local appointment time, a duration and 1 to 52 weekly appointments.</source>
        <translation>הזן שעת פגישה מקומית, משך ומספר פגישות שבועיות בין 1 ל-52.</translation>
    </message>
    <message>
        <location line="+21"/>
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
        <location filename="../../clinic/store/Store.cpp" line="+19"/>
        <source>The clinic database operation failed.</source>
        <translation>פעולת מסד הנתונים של המרפאה נכשלה.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The clinic database could not be opened.</source>
        <translation>לא ניתן היה לפתוח את מסד הנתונים של המרפאה.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>You do not have permission to perform this operation.</source>
        <translation>אין לך הרשאה לבצע פעולה זו.</translation>
    </message>
    <message>
        <location filename="../../clinic/store/Appointments.cpp" line="+64"/>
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
        <location filename="../../clinic/store/Patients.cpp" line="+163"/>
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
        <location filename="../../clinic/screens/Workspace.cpp" line="+123"/>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../clinic/screens/Workspace.cpp" line="+3"/>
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
        <location filename="../../clinic/screens/Workspace.cpp" line="-102"/>
        <source>Clinic</source>
        <translation>מרפאה</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Biofeedback Clinic</source>
        <translation>מרפאת ביופידבק</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Switch user</source>
        <translation>החלפת משתמש</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open training workspace</source>
        <translation>פתיחת סביבת האימון</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+45"/>
        <source>New therapist</source>
        <translation>מטפל חדש</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Signed in: %1</source>
        <translation>מחובר: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Edit therapist</source>
        <translation>עריכת מטפל</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Leave empty to keep the existing password</source>
        <translation>השאירו ריק כדי לשמור על הסיסמה הקיימת</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Contact details</source>
        <translation>פרטי התקשרות</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Specialty</source>
        <translation>התמחות</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Therapist</source>
        <translation>מטפל</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Administrator</source>
        <translation>מנהל</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Role</source>
        <translation>תפקיד</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active</source>
        <translation>פעיל</translation>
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
    <name>LanguageManager</name>
    <message>
        <location filename="../../ui/LanguageManager.cpp" line="+93"/>
        <source>Reloading the application</source>
        <translation>היישום נטען מחדש</translation>
    </message>
    <message>
        <location line="+160"/>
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
        <location filename="../../mainwindow/MainWindow.ui" line="+8"/>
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
        <source>Pause</source>
        <translation>השהיה</translation>
    </message>
    <message>
        <location line="+1"/>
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
        <location filename="../../mainwindow/MainWindowConstruction.cpp" line="+234"/>
        <location line="+2"/>
        <source>Camera</source>
        <translation>מצלמה</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/DisplayBlocks.cpp" line="+29"/>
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
        <location filename="../../mainwindow/DisplayBlocks.cpp" line="+1"/>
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
        <location filename="../../mainwindow/DisplayBlocks.cpp" line="+1"/>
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
        <location filename="../../mainwindow/DisplayBlocks.cpp" line="+1"/>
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
        <location filename="../../mainwindow/DisplayBlocks.cpp" line="+2"/>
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
        <location filename="../../mainwindow/DisplayBlocks.cpp" line="+17"/>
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
        <location filename="../../mainwindow/DisplayBlocks.cpp" line="+1"/>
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
        <location filename="../../mainwindow/DisplayBlocks.cpp" line="+11"/>
        <source>Eyes up</source>
        <translation>מבט למעלה</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/DisplayBlocks.cpp" line="+1"/>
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
        <location filename="../../mainwindow/DisplayBlocks.cpp" line="-24"/>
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
        <location line="+1"/>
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
        <location line="+1"/>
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
        <location filename="../../mainwindow/MainWindowConstruction.cpp" line="-165"/>
        <source>Clinic</source>
        <translation>מרפאה</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Exported Files</source>
        <translation>קבצים שיוצאו</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open the exported files folder.</source>
        <translation>פתיחת תיקיית הקבצים שיוצאו.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Session overview navigator. Drag the blue viewport left or right to scroll horizontally through the session.</source>
        <translation>ניווט בסקירת המפגש. גררו את החלון הכחול שמאלה או ימינה כדי לגלול לרוחב המפגש.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Video Monitor</source>
        <translation>צג וידאו</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn the camera monitoring on or off and show its signal options.</source>
        <translation>הפעלה או כיבוי של ניטור המצלמה והצגת אפשרויות האותות שלו.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Session audio</source>
        <translation>שמע המפגש</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowLineThickness.cpp" line="+17"/>
        <source>Line Thickness:</source>
        <translation>עובי קו:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose how thick the chart lines will be.</source>
        <translation>בחרו את עובי הקווים בגרפים.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowFace.cpp" line="+11"/>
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
        <location filename="../../mainwindow/MainWindowTick.cpp" line="+68"/>
        <source>BVP Amplitude: --</source>
        <translation>משרעת BVP: --</translation>
    </message>
    <message>
        <location filename="../../mainwindow/DisplayBlocks.cpp" line="-7"/>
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
</context>
<context>
    <name>OnlineHelp</name>
    <message>
        <location filename="../../ui/OnlineHelp.cpp" line="+54"/>
        <source>Online help</source>
        <translation>עזרה מקוונת</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The browser could not be opened. Visit %1 for the complete handbook.</source>
        <translation>לא ניתן היה לפתוח את הדפדפן. המדריך המלא זמין בכתובת %1.</translation>
    </message>
</context>
<context>
    <name>SessionSourceRecord</name>
    <message>
        <location filename="../../mainwindow/MainWindowConstruction.cpp" line="+9"/>
        <source>Imported source record</source>
        <translation>רשומת המקור המיובאת</translation>
    </message>
</context>
<context>
    <name>TrainingSessionAudio</name>
    <message>
        <location line="+5"/>
        <source>Export recording</source>
        <translation>ייצוא ההקלטה</translation>
    </message>
</context>
<context>
    <name>TrainingStudio</name>
    <message>
        <location line="+17"/>
        <source>Training studio</source>
        <translation>סטודיו אימון</translation>
    </message>
</context>
<context>
    <name>WorkspaceBackup</name>
    <message>
        <location line="-26"/>
        <source>Backup and restore</source>
        <translation>גיבוי ושחזור</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../../app/StartupSequence.cpp" line="+225"/>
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
        <location line="+9"/>
        <source>Searching for nearby BLE devices...</source>
        <translation>חיפוש התקני BLE בקרבת מקום...</translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="vanished">מידע</translation>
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
