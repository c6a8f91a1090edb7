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
        <source>No sensor chosen</source>
        <translation type="vanished">لم يتم اختيار مستشعر</translation>
    </message>
    <message>
        <source>Sensor connected</source>
        <translation type="vanished">المستشعر متصل</translation>
    </message>
    <message>
        <source>Sensor not connected</source>
        <translation type="vanished">المستشعر غير متصل</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindow.ui" line="+8"/>
        <source>Orvane_Mac</source>
        <translation>Orvane_Mac</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Device model:</source>
        <translation>طراز الجهاز:</translation>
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
        <translation>مؤقت الجلسة : 00:00:00</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom-out: </source>
        <translation>التصغير: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drag this slider to zoom the graph horizontally.</source>
        <translation>اسحب هذا المنزلق لتكبير الرسم أو تصغيره أفقيًا.</translation>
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
        <translation>طرح سؤال</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+5"/>
        <source>toolBar</source>
        <translation>شريط الأدوات</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Start Session</source>
        <translation>بدء الجلسة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Review Session</source>
        <translation>مراجعة الجلسة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Questions Sets</source>
        <translation>مجموعات الأسئلة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Customers</source>
        <translation>العملاء</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full Screen</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw IBI</source>
        <translation>رسم IBI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mix mode</source>
        <translation>الوضع المختلط</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export to CSV</source>
        <translation>تصدير إلى CSV</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/MainWindowConstruction.cpp" line="+234"/>
        <location line="+2"/>
        <source>Camera</source>
        <translation>الكاميرا</translation>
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
        <translation>تشغيل/إيقاف رسم BVP</translation>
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
        <translation>تشغيل/إيقاف رسم GSR</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/DisplayBlocks.cpp" line="+1"/>
        <source>TEMP</source>
        <translation>الحرارة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off TEMP graph</source>
        <translation>تشغيل/إيقاف رسم الحرارة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PRESURE</source>
        <translation>الضغط</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off PRESURE graph</source>
        <translation>تشغيل/إيقاف رسم الضغط</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/DisplayBlocks.cpp" line="+1"/>
        <source>RESP</source>
        <translation>التنفس</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off RESP graph</source>
        <translation>تشغيل/إيقاف رسم التنفس</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RESP 2</source>
        <translation>التنفس 2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off RESP 2 graph</source>
        <translation>تشغيل/إيقاف رسم التنفس 2</translation>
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
        <translation>تشغيل/إيقاف رسم BPHEG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HRV</source>
        <translation>HRV</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off HRV graph</source>
        <translation>تشغيل/إيقاف رسم HRV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yaw</source>
        <translation>الانعراج</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off yaw graph</source>
        <translation>تشغيل/إيقاف رسم الانعراج</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pitch</source>
        <translation>الميل</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off pitch graph</source>
        <translation>تشغيل/إيقاف رسم الميل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll</source>
        <translation>الدوران</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off roll graph</source>
        <translation>تشغيل/إيقاف رسم الدوران</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/MainWindowDerived.cpp" line="+14"/>
        <source>HR</source>
        <translation>النبض</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off hr graph</source>
        <translation>تشغيل/إيقاف رسم النبض</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Smile</source>
        <translation>الابتسامة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off smile gpaph</source>
        <translation>تشغيل/إيقاف رسم الابتسامة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kiss</source>
        <translation>التقبيل</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off kiss graph</source>
        <translation>تشغيل/إيقاف رسم التقبيل</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/DisplayBlocks.cpp" line="+17"/>
        <source>Mouth open</source>
        <translation>فم مفتوح</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off mouth open signal graph</source>
        <translation>تشغيل/إيقاف رسم إشارة الفم المفتوح</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/DisplayBlocks.cpp" line="+1"/>
        <source>Tongue out</source>
        <translation>إخراج اللسان</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off tongue out graph</source>
        <translation>تشغيل/إيقاف رسم إخراج اللسان</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puff right</source>
        <translation>نفخ الخد الأيمن</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off puff right signal graph</source>
        <translation>تشغيل/إيقاف رسم نفخ الخد الأيمن</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puff left</source>
        <translation>نفخ الخد الأيسر</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off puff left signal graph</source>
        <translation>تشغيل/إيقاف رسم نفخ الخد الأيسر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow raised left</source>
        <translation>الحاجب الأيسر مرفوع</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow raised right</source>
        <translation>الحاجب الأيمن مرفوع</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow lowered left</source>
        <translation>الحاجب الأيسر منخفض</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow lowered right</source>
        <translation>الحاجب الأيمن منخفض</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes closed left</source>
        <translation>العين اليسرى مغلقة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes closed right</source>
        <translation>العين اليمنى مغلقة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes turn left</source>
        <translation>العينان إلى اليسار</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes turn right</source>
        <translation>العينان إلى اليمين</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/DisplayBlocks.cpp" line="+11"/>
        <source>Eyes up</source>
        <translation>العينان إلى الأعلى</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/DisplayBlocks.cpp" line="+1"/>
        <source>Eyes down</source>
        <translation>العينان إلى الأسفل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Questions</source>
        <translation>الأسئلة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Questions list dialog</source>
        <translation>نافذة قائمة الأسئلة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PRESURE 2</source>
        <translation>الضغط 2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off PRESURE 2 graph</source>
        <translation>تشغيل/إيقاف رسم الضغط 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PRESURE 3</source>
        <translation>الضغط 3</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off PRESURE 3 graph</source>
        <translation>تشغيل/إيقاف رسم الضغط 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RESISTANCE 1</source>
        <translation>المقاومة 1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off RESISTANCE graph</source>
        <translation>تشغيل/إيقاف رسم المقاومة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RESISTANCE 2</source>
        <translation>المقاومة 2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off RESISTANCE 2 graph</source>
        <translation>تشغيل/إيقاف رسم المقاومة 2</translation>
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
        <translation>تشغيل/إيقاف رسم CO2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export to PNG</source>
        <translation>تصدير إلى PNG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Smooth scrolliing</source>
        <translation>تمرير سلس</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Smooth scrolling of signal</source>
        <translation>تمرير سلس للإشارة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export from DB</source>
        <translation>تصدير من قاعدة البيانات</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export current session</source>
        <translation>تصدير الجلسة الحالية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import to DB</source>
        <translation>استيراد إلى قاعدة البيانات</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Import session to DB</source>
        <translation>استيراد جلسة إلى قاعدة البيانات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Events</source>
        <translation>الأحداث</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Allow events</source>
        <translation>السماح بالأحداث</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Safe/Unsafe</source>
        <translation>آمن/غير آمن</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enable server data transmition.</source>
        <translation>تفعيل إرسال البيانات إلى الخادم.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowConstruction.cpp" line="-165"/>
        <source>Clinic</source>
        <translation>العيادة</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Exported Files</source>
        <translation>الملفات المصدّرة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open the exported files folder.</source>
        <translation>فتح مجلد الملفات المصدّرة.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Session overview navigator. Drag the blue viewport left or right to scroll horizontally through the session.</source>
        <translation>مستكشف نظرة عامة على الجلسة. اسحب نافذة العرض الزرقاء يسارًا أو يمينًا للتمرير أفقيًا عبر الجلسة.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Video Monitor</source>
        <translation>مراقبة الفيديو</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn the camera monitoring on or off and show its signal options.</source>
        <translation>تشغيل مراقبة الكاميرا أو إيقافها وعرض خيارات إشاراتها.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Session audio</source>
        <translation>صوت الجلسة</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowLineThickness.cpp" line="+17"/>
        <source>Line Thickness:</source>
        <translation>سماكة الخط:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose how thick the chart lines will be.</source>
        <translation>اختر سماكة خطوط الرسوم البيانية.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowFace.cpp" line="+11"/>
        <source>Face present</source>
        <translation>الوجه موجود</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Detection conf</source>
        <translation>ثقة الكشف</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tracking quality</source>
        <translation>جودة التتبع</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Analysis conf</source>
        <translation>ثقة التحليل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face yaw</source>
        <translation>انعراج الوجه</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Face pitch</source>
        <translation>ميل الوجه</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face roll</source>
        <translation>دوران الوجه</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Eye openness</source>
        <translation>انفتاح العينين</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gaze stability</source>
        <translation>ثبات النظرة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Eyes gaze</source>
        <translation>التواصل البصري</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blink</source>
        <translation>الرمش</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mouth activity</source>
        <translation>نشاط الفم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Smile intensity</source>
        <translation>شدة الابتسامة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mouth tension</source>
        <translation>توتر الفم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow furrow</source>
        <translation>تقطيب الحاجبين</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Head jitter</source>
        <translation>اهتزاز الرأس</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Positive affect</source>
        <translation>المشاعر الإيجابية</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Suppression</source>
        <translation>الكبت</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fusion quality</source>
        <translation>جودة الدمج</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Engagement</source>
        <translation>الانخراط</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stress</source>
        <translation>التوتر</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Valence</source>
        <translation>التكافؤ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arousal</source>
        <translation>الاستثارة</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowTick.cpp" line="+68"/>
        <source>BVP Amplitude: --</source>
        <translation>سعة BVP: --</translation>
    </message>
    <message>
        <location filename="../../mainwindow/DisplayBlocks.cpp" line="-7"/>
        <source>RESP2</source>
        <translation>تنفس 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PRESSURE</source>
        <translation>ضغط</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PRESSURE2</source>
        <translation>ضغط 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PRESSURE3</source>
        <translation>ضغط 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RES1</source>
        <translation>مقاومة 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RES2</source>
        <translation>مقاومة 2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>YAW</source>
        <translation>انعراج</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PITCH</source>
        <translation>ميل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ROLL</source>
        <translation>دوران</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CAM HR</source>
        <translation>نبض الكاميرا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SMILE</source>
        <translation>ابتسامة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KISS</source>
        <translation>قبلة</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Puff R</source>
        <translation>نفخ يمين</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puff L</source>
        <translation>نفخ يسار</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow raised L</source>
        <translation>حاجب مرفوع يسار</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow raised R</source>
        <translation>حاجب مرفوع يمين</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow lowered L</source>
        <translation>حاجب منخفض يسار</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow lowered R</source>
        <translation>حاجب منخفض يمين</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes closed L</source>
        <translation>عين مغلقة يسار</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes closed R</source>
        <translation>عين مغلقة يمين</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes turn L</source>
        <translation>نظر لليسار</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes turn R</source>
        <translation>نظر لليمين</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>FACE PRS</source>
        <translation>وجه حضور</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE DET</source>
        <translation>وجه كشف</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE TRQ</source>
        <translation>وجه تتبع</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE CNF</source>
        <translation>وجه ثقة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE YAW</source>
        <translation>وجه انعراج</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE PIT</source>
        <translation>وجه ميل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE ROL</source>
        <translation>وجه دوران</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE EYE</source>
        <translation>وجه عيون</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE GAZ</source>
        <translation>وجه ثبات النظر</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE CNT</source>
        <translation>وجه نظرة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE BLK</source>
        <translation>وجه رمش</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE MTH</source>
        <translation>وجه فم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE SMI</source>
        <translation>وجه ابتسامة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE TEN</source>
        <translation>وجه توتر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE BRF</source>
        <translation>وجه تقطيب</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE JIT</source>
        <translation>وجه ارتعاش</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE POS</source>
        <translation>وجه إيجابي</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE SUP</source>
        <translation>وجه كبت</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE FUQ</source>
        <translation>وجه جودة الدمج</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE ENG</source>
        <translation>وجه انخراط</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE STR</source>
        <translation>وجه إجهاد</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE VAL</source>
        <translation>وجه تكافؤ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE ARO</source>
        <translation>وجه استثارة</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowDerived.cpp" line="+0"/>
        <source>S</source>
        <translation>ت</translation>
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
        <translation>تماسك</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Derived signals</source>
        <translation>إشارات مشتقة</translation>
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
    <name>SessionSourceRecord</name>
    <message>
        <location filename="../../mainwindow/MainWindowConstruction.cpp" line="+9"/>
        <source>Imported source record</source>
        <translation>سجل المصدر المستورد</translation>
    </message>
</context>
<context>
    <name>TrainingSessionAudio</name>
    <message>
        <location line="+5"/>
        <source>Export recording</source>
        <translation>تصدير التسجيل</translation>
    </message>
</context>
<context>
    <name>TrainingStudio</name>
    <message>
        <location line="+17"/>
        <source>Training studio</source>
        <translation>استوديو التدريب</translation>
    </message>
</context>
<context>
    <name>WorkspaceBackup</name>
    <message>
        <location line="-26"/>
        <source>Backup and restore</source>
        <translation>النسخ الاحتياطي والاستعادة</translation>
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
