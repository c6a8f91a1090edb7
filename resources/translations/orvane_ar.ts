<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>ClinicOperations</name>
    <message>
        <location filename="../../clinic/store/Accounts.cpp" line="+145"/>
        <location filename="../../clinic/store/Operations.cpp" line="+26"/>
        <source>This record no longer exists. Reload the list.</source>
        <translation>هذا السجل لم يعد موجودًا. أعد تحميل القائمة.</translation>
    </message>
    <message>
        <location filename="../../clinic/store/Operations.cpp" line="+127"/>
        <source>Check the appointment date and duration.</source>
        <translation>تحقق من تاريخ الموعد ومدته.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The patient or therapist already has an appointment at that time.</source>
        <translation>لدى المريض أو المعالج موعد بالفعل في ذلك الوقت.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enter a local appointment time, a duration and 1 to 52 weekly appointments.</source>
        <translation>أدخل وقتًا محليًا للموعد ومدة وعددًا من المواعيد الأسبوعية بين 1 و52.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>A weekly appointment falls in an invalid local clock time. Choose another time.</source>
        <translation>يقع أحد المواعيد الأسبوعية في وقت محلي غير صالح. اختر وقتًا آخر.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Check the task title, due date, priority and status.</source>
        <translation>تحقق من عنوان المهمة وتاريخ الاستحقاق والأولوية والحالة.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Check the preferred date range and waiting-list status.</source>
        <translation>تحقق من نطاق التواريخ المفضل وحالة قائمة الانتظار.</translation>
    </message>
</context>
<context>
    <name>ClinicStore</name>
    <message>
        <location filename="../../clinic/store/Accounts.cpp" line="-41"/>
        <source>Enter a name, a username and a password of at least eight characters.</source>
        <translation>أدخل اسمًا واسم مستخدم وكلمة مرور لا تقل عن ثمانية أحرف.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You cannot deactivate or demote the administrator currently signed in.</source>
        <translation>لا يمكنك تعطيل المسؤول المسجّل دخوله حاليًا أو خفض دوره.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Secure password storage is unavailable.</source>
        <translation>التخزين الآمن لكلمات المرور غير متاح.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Please wait a few seconds before trying again.</source>
        <translation>يرجى الانتظار بضع ثوانٍ قبل المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Incorrect username or password, or inactive user.</source>
        <translation>اسم المستخدم أو كلمة المرور غير صحيحة، أو أن المستخدم غير نشط.</translation>
    </message>
    <message>
        <location filename="../../clinic/store/Store.cpp" line="+19"/>
        <source>The clinic database operation failed.</source>
        <translation>فشلت عملية قاعدة بيانات العيادة.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The clinic database could not be opened.</source>
        <translation>تعذّر فتح قاعدة بيانات العيادة.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>You do not have permission to perform this operation.</source>
        <translation>ليست لديك صلاحية لتنفيذ هذه العملية.</translation>
    </message>
    <message>
        <location filename="../../clinic/store/Appointments.cpp" line="+64"/>
        <source>Check the appointment date, duration and status.</source>
        <translation>تحقق من تاريخ الموعد ومدته وحالته.</translation>
    </message>
    <message>
        <location filename="../../clinic/store/StoreText.h" line="+19"/>
        <source>This record changed. Reload it before saving again.</source>
        <translation>تغيّر هذا السجل. أعد تحميله قبل الحفظ مرة أخرى.</translation>
    </message>
    <message>
        <location filename="../../clinic/store/Care.cpp" line="+61"/>
        <source>Check the goal title, unit, values and review date.</source>
        <translation>تحقق من عنوان الهدف ووحدته وقيمه وتاريخ مراجعته.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Only the goal&apos;s author or a clinic administrator can revise it.</source>
        <translation>لا يمكن تعديل الهدف إلا لكاتبه أو لمسؤول العيادة.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Enter a valid observation date and finite numeric value.</source>
        <translation>أدخل تاريخ ملاحظة صالحًا وقيمة رقمية محدودة.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Select a permission purpose and status, a valid date and a documentation note.</source>
        <translation>اختر غرض الإذن وحالته، وتاريخًا صالحًا، وملاحظة توثيق.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The permission date cannot precede the latest entry for this purpose.</source>
        <translation>لا يمكن أن يسبق تاريخ الإذن آخر إدخال لهذا الغرض.</translation>
    </message>
    <message>
        <location filename="../../clinic/store/NoteTemplates.cpp" line="+83"/>
        <source>Enter a template name and reusable text in at least one of the five note fields. Do not include patient details or recording metadata in a template.</source>
        <translation>أدخل اسمًا للقالب ونصًا قابلًا لإعادة الاستخدام في حقل واحد على الأقل من حقول الملاحظة الخمسة. لا تضمّن القالب بيانات المريض أو بيانات التسجيل الوصفية.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The clinic already has 100 active note templates. Archive an unused template before adding another.</source>
        <translation>لدى العيادة بالفعل 100 قالب ملاحظات نشط. أرشف قالبًا غير مستخدم قبل إضافة قالب آخر.</translation>
    </message>
    <message>
        <location filename="../../clinic/store/Appointments.cpp" line="+108"/>
        <source>Enter a valid meeting date and a meeting summary.</source>
        <translation>أدخل تاريخ جلسة صالحًا وملخصًا للجلسة.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>The summary changed, is owned by another therapist, or needs a correction reason. Reload it before saving.</source>
        <translation>تغيّر الملخص أو يملكه معالج آخر أو يحتاج إلى سبب للتصحيح. أعد تحميله قبل الحفظ.</translation>
    </message>
    <message>
        <location filename="../../clinic/store/Patients.cpp" line="+163"/>
        <source>Check the practice goal, instructions and duration.</source>
        <translation>تحقق من هدف التمرين وتعليماته ومدته.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Check the practice date, minutes and ratings.</source>
        <translation>تحقق من تاريخ التمرين والدقائق والتقييمات.</translation>
    </message>
</context>
<context>
    <name>ClinicWorkspace</name>
    <message>
        <location filename="../../clinic/screens/SignIn.cpp" line="+37"/>
        <source>Show password</source>
        <translation>إظهار كلمة المرور</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Clinic sign in</source>
        <translation>تسجيل الدخول إلى العيادة</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Create the first clinic administrator. Keep the username and password for future sign-ins.</source>
        <translation>أنشئ أول مسؤول للعيادة. احتفظ باسم المستخدم وكلمة المرور لتسجيلات الدخول القادمة.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sign in with your personal clinic account.</source>
        <translation>سجّل الدخول بحسابك الشخصي في العيادة.</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../../clinic/screens/Workspace.cpp" line="+123"/>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../clinic/screens/Workspace.cpp" line="+3"/>
        <source>Username</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../clinic/screens/Workspace.cpp" line="+5"/>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Confirm password</source>
        <translation>تأكيد كلمة المرور</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The passwords do not match.</source>
        <translation>كلمتا المرور غير متطابقتين.</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/Workspace.cpp" line="-102"/>
        <source>Clinic</source>
        <translation>العيادة</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Biofeedback Clinic</source>
        <translation>عيادة الارتجاع البيولوجي</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Switch user</source>
        <translation>تبديل المستخدم</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open training workspace</source>
        <translation>فتح مساحة عمل التدريب</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+45"/>
        <source>New therapist</source>
        <translation>معالج جديد</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Signed in: %1</source>
        <translation>مسجّل الدخول: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Edit therapist</source>
        <translation>تعديل المعالج</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Leave empty to keep the existing password</source>
        <translation>اتركه فارغًا للإبقاء على كلمة المرور الحالية</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Contact details</source>
        <translation>بيانات الاتصال</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Specialty</source>
        <translation>التخصص</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Therapist</source>
        <translation>معالج</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Administrator</source>
        <translation>مسؤول</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Role</source>
        <translation>الدور</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active</source>
        <translation>نشط</translation>
    </message>
</context>
<context>
    <name>DevicesList</name>
    <message>
        <location filename="../../ui/DevicesList.ui" line="+19"/>
        <location line="+18"/>
        <source>Please Select your device</source>
        <translation>يرجى اختيار جهازك</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Select</source>
        <translation>اختيار</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../../ui/DevicesList.cpp" line="+25"/>
        <source>Please, select device.</source>
        <translation>يرجى اختيار جهاز.</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <location filename="../../ui/LanguageManager.cpp" line="+93"/>
        <source>Reloading the application</source>
        <translation>جارٍ إعادة تحميل التطبيق</translation>
    </message>
    <message>
        <location line="+160"/>
        <location line="+38"/>
        <location line="+27"/>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <location line="-61"/>
        <source>Choose a language. Orvane will restart automatically.</source>
        <translation>اختر لغة. ستتم إعادة تشغيل Orvane تلقائيًا.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The language setting could not be saved. Check that the application folder is writable.</source>
        <translation>تعذّر حفظ إعداد اللغة. تحقّق من أن مجلد التطبيق قابل للكتابة.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The application could not restart. The previous language has been kept.</source>
        <translation>تعذّرت إعادة تشغيل التطبيق. تم الإبقاء على اللغة السابقة.</translation>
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
        <translation>لم يتم اختيار مستشعر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sensor connected</source>
        <translation>المستشعر متصل</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sensor not connected</source>
        <translation>المستشعر غير متصل</translation>
    </message>
    <message>
        <location filename="../../mainwindow/WorkspaceMenus.cpp" line="+47"/>
        <location line="+51"/>
        <location line="+7"/>
        <location line="+4"/>
        <source>Export from DB</source>
        <translation>تصدير من قاعدة البيانات</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>Export current session</source>
        <translation>تصدير الجلسة الحالية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import to DB</source>
        <translation>استيراد إلى قاعدة البيانات</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import session to DB</source>
        <translation>استيراد جلسة إلى قاعدة البيانات</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Session</source>
        <translation>الجلسة</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Session was exported successfully!</source>
        <translation>تم تصدير الجلسة بنجاح!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Can&apos;t export session</source>
        <translation>تعذّر تصدير الجلسة</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+8"/>
        <location line="+3"/>
        <source>Import from DB</source>
        <translation>استيراد من قاعدة البيانات</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Data (*.orv)</source>
        <translation>بيانات (*.orv)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Session was imported successfully!</source>
        <translation>تم استيراد الجلسة بنجاح!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Can&apos;t import, file is broken</source>
        <translation>تعذّر الاستيراد، الملف تالف</translation>
    </message>
</context>
<context>
    <name>OnlineHelp</name>
    <message>
        <location filename="../../ui/OnlineHelp.cpp" line="+54"/>
        <source>Online help</source>
        <translation>المساعدة عبر الإنترنت</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The browser could not be opened. Visit %1 for the complete handbook.</source>
        <translation>تعذّر فتح المتصفح. يمكنك الاطلاع على الدليل الكامل على %1.</translation>
    </message>
</context>
<context>
    <name>TrainingSessionAudio</name>
    <message>
        <location filename="../../mainwindow/WorkspaceMenus.cpp" line="+36"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>WorkspaceBackup</name>
    <message>
        <location filename="../../export/WorkspaceBackup.cpp" line="+301"/>
        <source>Choose a backup folder outside the workspace.</source>
        <translation>اختر مجلد نسخ احتياطي خارج مساحة العمل.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Finish recovering the interrupted import before creating a backup.</source>
        <translation>أكمل استعادة الاستيراد المتوقف قبل إنشاء نسخة احتياطية.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+18"/>
        <source>The database snapshot could not be created.</source>
        <translation>تعذّر إنشاء لقطة لقاعدة البيانات.</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>A workspace file could not be included safely.</source>
        <translation>تعذّر تضمين أحد ملفات مساحة العمل بأمان.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The destination folder is not writable.</source>
        <translation>لا يمكن الكتابة في مجلد الوجهة.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>A workspace file changed or could not be copied.</source>
        <translation>تغيّر أحد ملفات مساحة العمل أو تعذّر نسخه.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The workspace changed during backup. Try again when it is idle.</source>
        <translation>تغيّرت مساحة العمل أثناء النسخ الاحتياطي. حاول مرة أخرى عندما تكون خاملة.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The backup manifest could not be saved.</source>
        <translation>تعذّر حفظ بيان النسخة الاحتياطية.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The backup manifest is missing or invalid.</source>
        <translation>بيان النسخة الاحتياطية مفقود أو غير صالح.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>A backup file is missing, damaged or could not be restored.</source>
        <translation>أحد ملفات النسخة الاحتياطية مفقود أو تالف أو تعذّرت استعادته.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The restored database failed its integrity check.</source>
        <translation>فشلت قاعدة البيانات المستعادة في فحص السلامة.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/WorkspaceMenus.cpp" line="-120"/>
        <location line="+146"/>
        <source>Backup and restore</source>
        <translation>النسخ الاحتياطي والاستعادة</translation>
    </message>
    <message>
        <location line="-48"/>
        <location line="+55"/>
        <source>Back up workspace</source>
        <translation>نسخ مساحة العمل احتياطيًا</translation>
    </message>
    <message>
        <location line="-54"/>
        <location line="+57"/>
        <source>Restore workspace</source>
        <translation>استعادة مساحة العمل</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Choose backup folder</source>
        <translation>اختر مجلد النسخة الاحتياطية</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose destination folder</source>
        <translation>اختر مجلد الوجهة</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Saving workspace...</source>
        <translation>جارٍ حفظ مساحة العمل...</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The operation could not be completed.</source>
        <translation>تعذّر إكمال العملية.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Open restored workspace</source>
        <translation>فتح مساحة العمل المستعادة</translation>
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
        <translation>تعذّر استرداد عملية تصدير CSV متوقفة. أعد توصيل محرك الأقراص الوجهة ثم أعد التصدير. تم الاحتفاظ بملفات الاسترداد الموجودة.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Please wait</source>
        <translation>يرجى الانتظار</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Checking software version...</source>
        <translation>جارٍ التحقق من إصدار البرنامج...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Searching for nearby BLE devices...</source>
        <translation>جارٍ البحث عن أجهزة BLE القريبة...</translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="vanished">معلومات</translation>
    </message>
    <message>
        <location filename="../../device/DeviceSelection.cpp" line="+157"/>
        <source>Searching for Vantrel devices...</source>
        <translation>جارٍ البحث عن أجهزة Vantrel...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Checking</source>
        <translation>جارٍ فحص</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Found</source>
        <translation>تم العثور على</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>device(s)</source>
        <translation>جهاز (أجهزة)</translation>
    </message>
</context>
</TS>
