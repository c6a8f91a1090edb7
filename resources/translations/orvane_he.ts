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
        <location filename="../../mainwindow/MainWindow.cpp" line="+66"/>
        <source>No sensor chosen</source>
        <translation>לא נבחר חיישן</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sensor connected</source>
        <translation>החיישן מחובר</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sensor not connected</source>
        <translation>החיישן אינו מחובר</translation>
    </message>
    <message>
        <location filename="../../mainwindow/WorkspaceMenus.cpp" line="+47"/>
        <location line="+51"/>
        <location line="+7"/>
        <location line="+4"/>
        <source>Export from DB</source>
        <translation>ייצוא ממסד הנתונים</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>Export current session</source>
        <translation>ייצוא המפגש הנוכחי</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import to DB</source>
        <translation>ייבוא למסד הנתונים</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import session to DB</source>
        <translation>ייבוא מפגש למסד הנתונים</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Session</source>
        <translation>מפגש</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Session was exported successfully!</source>
        <translation>המפגש יוצא בהצלחה!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Can&apos;t export session</source>
        <translation>לא ניתן לייצא את המפגש</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+8"/>
        <location line="+3"/>
        <source>Import from DB</source>
        <translation>ייבוא ממסד נתונים</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Data (*.orv)</source>
        <translation>נתונים (*.orv)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Session was imported successfully!</source>
        <translation>המפגש יובא בהצלחה!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Can&apos;t import, file is broken</source>
        <translation>לא ניתן לייבא, הקובץ פגום</translation>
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
    <name>TrainingSessionAudio</name>
    <message>
        <location filename="../../mainwindow/WorkspaceMenus.cpp" line="+36"/>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>WorkspaceBackup</name>
    <message>
        <location filename="../../export/WorkspaceBackup.cpp" line="+301"/>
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
        <location line="+23"/>
        <source>A workspace file changed or could not be copied.</source>
        <translation>קובץ של סביבת העבודה השתנה או שלא ניתן היה להעתיקו.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The workspace changed during backup. Try again when it is idle.</source>
        <translation>סביבת העבודה השתנתה במהלך הגיבוי. נסו שוב כשהיא אינה פעילה.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The backup manifest could not be saved.</source>
        <translation>לא ניתן היה לשמור את רשימת הגיבוי.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The backup manifest is missing or invalid.</source>
        <translation>רשימת הגיבוי חסרה או אינה תקינה.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>A backup file is missing, damaged or could not be restored.</source>
        <translation>קובץ גיבוי חסר, פגום או שלא ניתן היה לשחזרו.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The restored database failed its integrity check.</source>
        <translation>מסד הנתונים המשוחזר נכשל בבדיקת התקינות.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/WorkspaceMenus.cpp" line="-120"/>
        <location line="+146"/>
        <source>Backup and restore</source>
        <translation>גיבוי ושחזור</translation>
    </message>
    <message>
        <location line="-48"/>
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
