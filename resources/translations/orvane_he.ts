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
    <message>
        <location filename="../../clinic/screens/Workspace.cpp" line="+222"/>
        <source>Clinic operations</source>
        <translation>תפעול המרפאה</translation>
    </message>
</context>
<context>
    <name>ClinicReview</name>
    <message>
        <location line="+1"/>
        <source>Clinic overview and reports</source>
        <translation>סקירת המרפאה ודוחות</translation>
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
        <location filename="../../clinic/screens/Workspace.cpp" line="+66"/>
        <location line="+160"/>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../clinic/screens/Workspace.cpp" line="-160"/>
        <location line="+163"/>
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
        <location filename="../../clinic/screens/Workspace.cpp" line="-398"/>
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
        <location line="+49"/>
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
        <location line="+69"/>
        <source>Biofeedback Clinic</source>
        <translation>מרפאת ביופידבק</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Switch user</source>
        <translation>החלפת משתמש</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open training workspace</source>
        <translation>פתיחת סביבת האימון</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Day</source>
        <translation>יום</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Week</source>
        <translation>שבוע</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+321"/>
        <source>New appointment</source>
        <translation>תור חדש</translation>
    </message>
    <message>
        <location line="-319"/>
        <location line="+318"/>
        <source>Edit appointment</source>
        <translation>עריכת תור</translation>
    </message>
    <message>
        <location line="-314"/>
        <source>Time</source>
        <translation>שעה</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+22"/>
        <location line="+30"/>
        <location line="+281"/>
        <source>Patient</source>
        <translation>מטופל</translation>
    </message>
    <message>
        <location line="-331"/>
        <location line="+351"/>
        <source>Duration (minutes)</source>
        <translation>משך (דקות)</translation>
    </message>
    <message>
        <location line="-350"/>
        <location line="+21"/>
        <location line="+17"/>
        <location line="+319"/>
        <source>Status</source>
        <translation>מצב</translation>
    </message>
    <message>
        <location line="-357"/>
        <location line="+361"/>
        <source>Purpose</source>
        <translation>מטרה</translation>
    </message>
    <message>
        <location line="-358"/>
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
        <location line="+1"/>
        <source>Patient details</source>
        <translation>פרטי המטופל</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>History and meeting summaries</source>
        <translation>היסטוריה וסיכומי פגישות</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+235"/>
        <source>Assign therapists</source>
        <translation>שיוך מטפלים</translation>
    </message>
    <message>
        <location line="-232"/>
        <source>Patient number</source>
        <translation>מספר מטופל</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+241"/>
        <source>Responsible therapist</source>
        <translation>מטפל אחראי</translation>
    </message>
    <message>
        <location line="-237"/>
        <source>Patients</source>
        <translation>מטופלים</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+160"/>
        <source>New therapist</source>
        <translation>מטפל חדש</translation>
    </message>
    <message>
        <location line="-148"/>
        <source>Therapists</source>
        <translation>מטפלים</translation>
    </message>
    <message>
        <location line="+7"/>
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
        <location line="+3"/>
        <source>Open patient progress report</source>
        <translation>פתיחת דוח ההתקדמות של המטופל</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Training and reports</source>
        <translation>אימונים ודוחות</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Signed in: %1</source>
        <translation>מחובר: %1</translation>
    </message>
    <message>
        <location line="+146"/>
        <source>Assigned to patient</source>
        <translation>משויך למטופל</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Currently assigned: %1</source>
        <translation>משויכים כעת: %1</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Date and time</source>
        <translation>תאריך ושעה</translation>
    </message>
    <message>
        <location line="-312"/>
        <location line="+159"/>
        <source>Edit therapist</source>
        <translation>עריכת מטפל</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>Archived</source>
        <translation>בארכיון</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+12"/>
        <source>Inactive</source>
        <translation>לא פעיל</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>All therapists</source>
        <translation>כל המטפלים</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Therapist not documented</source>
        <translation>המטפל לא תועד</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Leave empty to keep the existing password</source>
        <translation>השאירו ריק כדי לשמור על הסיסמה הקיימת</translation>
    </message>
    <message>
        <location line="-166"/>
        <location line="+172"/>
        <source>Contact details</source>
        <translation>פרטי התקשרות</translation>
    </message>
    <message>
        <location line="-171"/>
        <location line="+174"/>
        <source>Specialty</source>
        <translation>התמחות</translation>
    </message>
    <message>
        <location line="-213"/>
        <location line="+52"/>
        <location line="+83"/>
        <location line="+81"/>
        <location line="+120"/>
        <source>Therapist</source>
        <translation>מטפל</translation>
    </message>
    <message>
        <location line="-202"/>
        <location line="+83"/>
        <source>Administrator</source>
        <translation>מנהל</translation>
    </message>
    <message>
        <location line="-178"/>
        <location line="+180"/>
        <source>Role</source>
        <translation>תפקיד</translation>
    </message>
    <message>
        <location line="-93"/>
        <location line="+10"/>
        <location line="+84"/>
        <source>Active</source>
        <translation>פעיל</translation>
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
        <location filename="../../legacy/Customers.cpp" line="+45"/>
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
        <location filename="../../mainwindow/MainWindow.cpp" line="+64"/>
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
</context>
<context>
    <name>OnlineHelp</name>
    <message>
        <location filename="../../clinic/screens/Workspace.cpp" line="-260"/>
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
    <name>main</name>
    <message>
        <location filename="../../app/StartupSequence.cpp" line="+235"/>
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
