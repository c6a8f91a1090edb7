<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>AddAndEditQuestion</name>
    <message>
        <location filename="../../legacy/AddAndEditQuestion.ui" line="+22"/>
        <source>Edit question</source>
        <translation>تحرير السؤال</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Question :</source>
        <translation>السؤال :</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Color:</source>
        <translation>اللون:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Type:</source>
        <translation>النوع:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>S.No.:</source>
        <translation>الرقم:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Timer to the next question:</source>
        <translation>المؤقت حتى السؤال التالي:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Plan YES</source>
        <translation>المخطط نعم</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Plan NO</source>
        <translation>المخطط لا</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../../legacy/AddAndEditQuestion.cpp" line="+80"/>
        <source>Please slect Plan YES or NO for this question.</source>
        <translation>يرجى اختيار المخطط نعم أو لا لهذا السؤال.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please enter the question and type.</source>
        <translation>يرجى إدخال السؤال والنوع.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please select the question serial number.</source>
        <translation>يرجى اختيار الرقم التسلسلي للسؤال.</translation>
    </message>
</context>
<context>
    <name>AddOrEditUser</name>
    <message>
        <location filename="../../legacy/AddOrEditUser.ui" line="+22"/>
        <source>Edit customer information</source>
        <translation>تحرير معلومات العميل</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Person name :</source>
        <translation>اسم الشخص :</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Note :</source>
        <translation>ملاحظة :</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../../legacy/AddOrEditUser.cpp" line="+37"/>
        <source>Please enter customer name.</source>
        <translation>يرجى إدخال اسم العميل.</translation>
    </message>
</context>
<context>
    <name>AddQuestionsSet</name>
    <message>
        <location filename="../../legacy/AddQuestionsSet.ui" line="+22"/>
        <source>Edit questions set name</source>
        <translation>تحرير اسم مجموعة الأسئلة</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Questions set name :</source>
        <translation>اسم مجموعة الأسئلة :</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../../legacy/AddQuestionsSet.cpp" line="+25"/>
        <source>Please enter the questions set name.</source>
        <translation>يرجى إدخال اسم مجموعة الأسئلة.</translation>
    </message>
</context>
<context>
    <name>AttentionTask</name>
    <message>
        <location filename="../../training/studio/AttentionTask.cpp" line="+81"/>
        <source>Attention exercises</source>
        <translation>تمارين الانتباه</translation>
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
        <translation>مهمة اللون والكلمة</translation>
    </message>
    <message>
        <location filename="../../training/studio/AttentionTask.cpp" line="+3"/>
        <source>Trials: </source>
        <translation>المحاولات: </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Start exercise</source>
        <translation>بدء التمرين</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../training/TrainingReport.cpp" line="-10"/>
        <source>Training exercise; results depend on computer timing.</source>
        <translation>تمرين تدريبي؛ تعتمد النتائج على توقيت الحاسوب.</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Red</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Green</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yellow</source>
        <translation>أصفر</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Press Space for green. Do not press for red.</source>
        <translation>اضغط مفتاح المسافة للأخضر. لا تضغط للأحمر.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the ink color: 1 Red, 2 Green, 3 Blue, 4 Yellow. Ignore the word.</source>
        <translation>اختر لون الحبر: 1 أحمر، 2 أخضر، 3 أزرق، 4 أصفر. تجاهل الكلمة.</translation>
    </message>
    <message>
        <location line="+94"/>
        <location filename="../../training/TrainingReport.cpp" line="+11"/>
        <source>Completed trials: %1</source>
        <translation>المحاولات المكتملة: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+2"/>
        <source>Correct responses: %1</source>
        <translation>الاستجابات الصحيحة: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+2"/>
        <source>Missed responses: %1</source>
        <translation>الاستجابات الفائتة: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+2"/>
        <source>Incorrect responses: %1</source>
        <translation>الاستجابات الخاطئة: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+2"/>
        <source>Responses to stop signals: %1</source>
        <translation>الاستجابات لإشارات التوقف: %1</translation>
    </message>
    <message>
        <location filename="../../training/TrainingReport.cpp" line="+3"/>
        <source>Mean response time (ms): %1</source>
        <translation>متوسط زمن الاستجابة (ms): %1</translation>
    </message>
</context>
<context>
    <name>CarePanel</name>
    <message>
        <location filename="../../clinic/screens/CareLabels.cpp" line="+48"/>
        <source>Granted</source>
        <translation>ممنوحة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Withdrawn</source>
        <translation>مسحوبة</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../clinic/screens/CarePanel.cpp" line="+296"/>
        <source>Not documented</source>
        <translation>غير موثق</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/CarePanel.cpp" line="-210"/>
        <source>Unsaved changes</source>
        <translation>تغييرات غير محفوظة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard the changes made in this window?</source>
        <translation>هل تريد تجاهل التغييرات التي أُجريت في هذه النافذة؟</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Record agreed care goals, patient-reported observations and documented permissions. These records are separate from sensor measurements and do not produce a diagnosis.</source>
        <translation>سجّل أهداف الرعاية المتفق عليها والملاحظات التي أبلغ عنها المريض والأذونات الموثقة. هذه السجلات منفصلة عن قياسات المستشعر ولا تنتج تشخيصًا.</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+27"/>
        <source>Goal</source>
        <translation>الهدف</translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+28"/>
        <source>Unit</source>
        <translation>الوحدة</translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+245"/>
        <source>Baseline value</source>
        <translation>القيمة الأساسية</translation>
    </message>
    <message>
        <location line="-245"/>
        <source>Target</source>
        <translation>المستهدف</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+252"/>
        <source>Review date</source>
        <translation>تاريخ المراجعة</translation>
    </message>
    <message>
        <location line="-252"/>
        <location line="+47"/>
        <location line="+212"/>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <location line="-258"/>
        <source>Owner</source>
        <translation>المالك</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+217"/>
        <source>New care goal</source>
        <translation>هدف رعاية جديد</translation>
    </message>
    <message>
        <location line="-216"/>
        <location line="+215"/>
        <source>Revise selected goal</source>
        <translation>مراجعة الهدف المحدد</translation>
    </message>
    <message>
        <location line="-214"/>
        <location line="+286"/>
        <source>Goal revisions</source>
        <translation>مراجعات الهدف</translation>
    </message>
    <message>
        <location line="-280"/>
        <source>Care goals</source>
        <translation>أهداف الرعاية</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Observations are entered by staff from patient reports. Each value retains its original goal revision and unit; values from changed definitions must not be pooled.</source>
        <translation>يُدخل الفريق الملاحظات من تقارير المريض. تحتفظ كل قيمة بمراجعة الهدف ووحدتها الأصلية؛ ولا يجوز دمج القيم الناتجة عن تعريفات متغيرة.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+23"/>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Value</source>
        <translation>القيمة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Goal revision</source>
        <translation>مراجعة الهدف</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+22"/>
        <source>Entered by</source>
        <translation>أدخله</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+322"/>
        <source>Notes</source>
        <translation>ملاحظات</translation>
    </message>
    <message>
        <location line="-318"/>
        <location line="+283"/>
        <source>Add patient-reported observation</source>
        <translation>إضافة ملاحظة أبلغ عنها المريض</translation>
    </message>
    <message>
        <location line="-281"/>
        <source>Outcome observations</source>
        <translation>ملاحظات النتائج</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This ledger documents staff-reported permission decisions; it is not an electronic signature. It does not automatically enable or block camera, microphone or data sharing. Confirm the latest decision before using those functions.</source>
        <translation>يوثّق هذا السجل قرارات الإذن التي أبلغ عنها الفريق؛ وهو ليس توقيعًا إلكترونيًا. لا يفعّل الكاميرا أو الميكروفون أو مشاركة البيانات ولا يحظرها تلقائيًا. تأكد من أحدث قرار قبل استخدام هذه الوظائف.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+348"/>
        <source>Purpose</source>
        <translation>الغرض</translation>
    </message>
    <message>
        <location line="-347"/>
        <source>Revision</source>
        <translation>المراجعة</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+358"/>
        <source>Documentation note</source>
        <translation>ملاحظة التوثيق</translation>
    </message>
    <message>
        <location line="-354"/>
        <location line="+329"/>
        <source>Document permission decision</source>
        <translation>توثيق قرار الإذن</translation>
    </message>
    <message>
        <location line="-327"/>
        <source>Permissions</source>
        <translation>الأذونات</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Refresh care records</source>
        <translation>تحديث سجلات الرعاية</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/CareLabels.cpp" line="-14"/>
        <source>Active</source>
        <translation>نشط</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Achieved</source>
        <translation>تحقق</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paused</source>
        <translation>متوقف مؤقتًا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown status</source>
        <translation>حالة غير معروفة</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Treatment</source>
        <translation>العلاج</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video recording</source>
        <translation>تسجيل الفيديو</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Audio recording</source>
        <translation>تسجيل الصوت</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data sharing</source>
        <translation>مشاركة البيانات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown purpose</source>
        <translation>غرض غير معروف</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/CarePanel.cpp" line="+81"/>
        <location filename="../../clinic/screens/PatientCare.cpp" line="+151"/>
        <source>Care continuity</source>
        <translation>استمرارية الرعاية</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Select a care goal to see its baseline, target and latest patient-reported value.</source>
        <translation>اختر هدف رعاية لعرض قيمته الأساسية والمستهدفة وأحدث قيمة أبلغ عنها المريض.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not reported</source>
        <translation>لم يُبلَّغ عنه</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Current revision %1 · unit: %2
Baseline: %3 · agreed target: %4
Latest observation / date: %5
Change from baseline: %6
Only this exact goal revision is shown. A numeric change alone is not a clinical interpretation.</source>
        <translation>المراجعة الحالية %1 · الوحدة: %2
القيمة الأساسية: %3 · المستهدف المتفق عليه: %4
أحدث ملاحظة / التاريخ: %5
التغير عن القيمة الأساسية: %6
تُعرض مراجعة الهدف هذه فقط. التغير الرقمي وحده ليس تفسيرًا سريريًا.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Use a clearly defined patient-reported measure and unit. Baseline and target are agreed values, not automatic clinical thresholds. Each saved revision is retained.</source>
        <translation>استخدم مقياسًا ووحدة محددين بوضوح يبلغ عنهما المريض. القيمة الأساسية والمستهدفة قيم متفق عليها، وليست حدودًا سريرية تلقائية. يُحتفظ بكل مراجعة محفوظة.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Goal title</source>
        <translation>عنوان الهدف</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Measurement unit</source>
        <translation>وحدة القياس</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Agreed target value</source>
        <translation>القيمة المستهدفة المتفق عليها</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Definition and notes</source>
        <translation>التعريف والملاحظات</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Revision %1 — %2
%3
Unit: %4; baseline: %5; target: %6
Review: %7; status: %8
%9</source>
        <translation>المراجعة %1 — %2
%3
الوحدة: %4؛ القيمة الأساسية: %5؛ المستهدف: %6
المراجعة: %7؛ الحالة: %8
%9</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>%1 — revision %2 (%3)</source>
        <translation>%1 — المراجعة %2 (%3)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Goal and recorded revision</source>
        <translation>الهدف والمراجعة المسجلة</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Observation date</source>
        <translation>تاريخ الملاحظة</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Patient-reported value</source>
        <translation>القيمة التي أبلغ عنها المريض</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unit: %1; baseline: %2; target: %3</source>
        <translation>الوحدة: %1؛ القيمة الأساسية: %2؛ المستهدف: %3</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Record the actual decision and how it was documented. A new entry preserves previous entries. Withdrawal is a documented decision, not deletion of existing recordings.</source>
        <translation>سجّل القرار الفعلي وكيف وُثّق. يحافظ الإدخال الجديد على الإدخالات السابقة. السحب قرار موثق، وليس حذفًا للتسجيلات الموجودة.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Decision</source>
        <translation>القرار</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Decision date</source>
        <translation>تاريخ القرار</translation>
    </message>
</context>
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
        <location line="+19"/>
        <source>Enter a local appointment time, a duration and 1 to 52 weekly appointments.</source>
        <translation>أدخل وقتًا محليًا للموعد ومدة وعددًا من المواعيد الأسبوعية بين 1 و52.</translation>
    </message>
    <message>
        <location line="+19"/>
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
    <message>
        <location filename="../../clinic/screens/OperationsPanel.cpp" line="+82"/>
        <source>Unsaved changes</source>
        <translation>تغييرات غير محفوظة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard the changes made in this window?</source>
        <translation>هل تريد تجاهل التغييرات التي أُجريت في هذه النافذة؟</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+85"/>
        <location line="+285"/>
        <location filename="../../clinic/screens/Workspace.cpp" line="+129"/>
        <source>Clinic operations</source>
        <translation>عمليات العيادة</translation>
    </message>
    <message>
        <location line="-364"/>
        <source>Manage follow-up work, waiting requests and weekly appointments. No messages are sent automatically.</source>
        <translation>إدارة أعمال المتابعة وطلبات الانتظار والمواعيد الأسبوعية. لا تُرسل أي رسائل تلقائيًا.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Follow-up tasks</source>
        <translation>مهام المتابعة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New task</source>
        <translation>مهمة جديدة</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Waiting list</source>
        <translation>قائمة الانتظار</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New waiting request</source>
        <translation>طلب انتظار جديد</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Create 1 to 52 weekly appointments at the same local clock time. If any date conflicts for the patient or therapist, the whole series is rejected.</source>
        <translation>إنشاء من 1 إلى 52 موعدًا أسبوعيًا في نفس الوقت المحلي. إذا تعارض أي تاريخ للمريض أو المعالج، تُرفض السلسلة بأكملها.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Create weekly appointments</source>
        <translation>إنشاء مواعيد أسبوعية</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+277"/>
        <source>Weekly appointments</source>
        <translation>مواعيد أسبوعية</translation>
    </message>
    <message>
        <location line="-243"/>
        <source>Edit selected</source>
        <translation>تعديل المحدد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Select a row first.</source>
        <translation>اختر صفًا أولًا.</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+3"/>
        <location line="+140"/>
        <location line="+34"/>
        <location line="+52"/>
        <source>Patient</source>
        <translation>المريض</translation>
    </message>
    <message>
        <location line="-229"/>
        <location line="+3"/>
        <location line="+141"/>
        <location line="+34"/>
        <location line="+52"/>
        <source>Therapist</source>
        <translation>المعالج</translation>
    </message>
    <message>
        <location line="-229"/>
        <location line="+145"/>
        <source>Due date</source>
        <translation>تاريخ الاستحقاق</translation>
    </message>
    <message>
        <location line="-145"/>
        <location line="+146"/>
        <source>Priority</source>
        <translation>الأولوية</translation>
    </message>
    <message>
        <location line="-145"/>
        <location line="+3"/>
        <location line="+143"/>
        <location line="+33"/>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <location line="-179"/>
        <location line="+143"/>
        <source>Task</source>
        <translation>المهمة</translation>
    </message>
    <message>
        <location line="-141"/>
        <location line="+175"/>
        <source>From date</source>
        <translation>من تاريخ</translation>
    </message>
    <message>
        <location line="-175"/>
        <location line="+176"/>
        <source>Until date</source>
        <translation>حتى تاريخ</translation>
    </message>
    <message>
        <location line="-138"/>
        <source>Open</source>
        <translation>مفتوحة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Done</source>
        <translation>منجزة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancelled</source>
        <translation>ملغاة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Active</source>
        <translation>نشط</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contacted</source>
        <translation>تم التواصل</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closed</source>
        <translation>مغلق</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>High</source>
        <translation>عالية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal</source>
        <translation>عادية</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Follow-up task</source>
        <translation>مهمة متابعة</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Details</source>
        <translation>التفاصيل</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Waiting request</source>
        <translation>طلب انتظار</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Notes</source>
        <translation>ملاحظات</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>First appointment (local time)</source>
        <translation>الموعد الأول (بالتوقيت المحلي)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration in minutes</source>
        <translation>المدة بالدقائق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Weekly appointment count</source>
        <translation>عدد المواعيد الأسبوعية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purpose</source>
        <translation>الغرض</translation>
    </message>
</context>
<context>
    <name>ClinicPatientCare</name>
    <message>
        <location filename="../../clinic/screens/PatientCare.cpp" line="-104"/>
        <source>Reason for referral</source>
        <translation>سبب الإحالة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Personal and family history</source>
        <translation>التاريخ الشخصي والعائلي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous treatment</source>
        <translation>العلاج السابق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relevant medical history and medication</source>
        <translation>التاريخ الطبي ذو الصلة والأدوية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treatment goals and important considerations</source>
        <translation>أهداف العلاج والاعتبارات المهمة</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Meeting topics and summary</source>
        <translation>مواضيع الاجتماع والملخص</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Training performed</source>
        <translation>التدريب المُنجز</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient response</source>
        <translation>استجابة المريض</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Therapist impression</source>
        <translation>انطباع المعالج</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Instructions and next meeting</source>
        <translation>التعليمات والاجتماع القادم</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Personal history and meeting summaries</source>
        <translation>التاريخ الشخصي وملخصات الجلسات</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Patient: %1</source>
        <translation>المريض: %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Save history</source>
        <translation>حفظ التاريخ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>History versions</source>
        <translation>إصدارات التاريخ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Personal and treatment history</source>
        <translation>التاريخ الشخصي والعلاجي</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+140"/>
        <location line="+126"/>
        <source>Therapist</source>
        <translation>معالج</translation>
    </message>
    <message>
        <location line="-265"/>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summary</source>
        <translation>الملخص</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>New meeting summary</source>
        <translation>ملخص جلسة جديد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open summary</source>
        <translation>فتح الملخص</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summary versions</source>
        <translation>إصدارات الملخص</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Meeting summaries</source>
        <translation>ملخصات الجلسات</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Final</source>
        <translation>نهائي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draft</source>
        <translation>مسودة</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>History</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>History saved.</source>
        <translation>تم حفظ التاريخ.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Meeting summary</source>
        <translation>ملخص الجلسة</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+146"/>
        <source>Date and time</source>
        <translation>التاريخ والوقت</translation>
    </message>
    <message>
        <location line="-117"/>
        <source>Meeting without a biofeedback recording</source>
        <translation>جلسة بدون تسجيل ارتجاع بيولوجي</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Session %1 - %2</source>
        <translation>الجلسة %1 - %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Related training</source>
        <translation>التدريب المرتبط</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Load note template</source>
        <translation>تحميل قالب ملاحظة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save note template</source>
        <translation>حفظ قالب ملاحظة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open a blank template editor. The current meeting text is not copied.</source>
        <translation>يفتح محرر قالب فارغًا. لا يُنسخ نص الجلسة الحالية.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Final summary</source>
        <translation>ملخص نهائي</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Required when correcting a final summary</source>
        <translation>مطلوب عند تصحيح ملخص نهائي</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+92"/>
        <source>Correction reason</source>
        <translation>سبب التصحيح</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>Revision history</source>
        <translation>سجل المراجعات</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Version %1 - %2 - %3</source>
        <translation>الإصدار %1 - %2 - %3</translation>
    </message>
</context>
<context>
    <name>ClinicReview</name>
    <message>
        <location filename="../../clinic/screens/ReviewPanel.cpp" line="+55"/>
        <location filename="../../clinic/screens/Workspace.cpp" line="+2"/>
        <source>Clinic overview and reports</source>
        <translation>نظرة عامة على العيادة والتقارير</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Local clinic information. Counts include only records your account can access.</source>
        <translation>معلومات العيادة المحلية. تشمل الأعداد السجلات التي يمكن لحسابك الوصول إليها فقط.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Draft meeting summaries</source>
        <translation>ملخصات الجلسات المسودة</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+53"/>
        <source>Patient</source>
        <translation>المريض</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Meeting date</source>
        <translation>تاريخ الجلسة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Therapist</source>
        <translation>المعالج</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open selected patient</source>
        <translation>فتح المريض المحدد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Overview</source>
        <translation>نظرة عامة</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Include personal and treatment history</source>
        <translation>تضمين التاريخ الشخصي والعلاجي</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Include the most recent 20 meeting summaries</source>
        <translation>تضمين أحدث 20 ملخص جلسة</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>History and meeting text are excluded until selected. Review the report before exporting; exported files contain private patient information.</source>
        <translation>يُستبعد التاريخ ونص الجلسات حتى يتم تحديدهما. راجع التقرير قبل التصدير؛ تحتوي الملفات المصدّرة على معلومات خاصة بالمريض.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Refresh report</source>
        <translation>تحديث التقرير</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+170"/>
        <source>Export PDF</source>
        <translation>تصدير PDF</translation>
    </message>
    <message>
        <location line="-169"/>
        <location line="+171"/>
        <source>Export HTML</source>
        <translation>تصدير HTML</translation>
    </message>
    <message>
        <location line="-158"/>
        <source>Most recent 200 audit events. This is application history, not tamper-proof storage or a full data-access log.</source>
        <translation>أحدث 200 حدث تدقيق. هذا سجل التطبيق، وليس تخزينًا مقاومًا للتلاعب ولا سجلًا كاملًا للوصول إلى البيانات.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Event number</source>
        <translation>رقم الحدث</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation>الوقت</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Staff member</source>
        <translation>عضو الفريق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Action</source>
        <translation>الإجراء</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Record number</source>
        <translation>رقم السجل</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Audit history</source>
        <translation>سجل التدقيق</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="vanished">نشط</translation>
    </message>
    <message>
        <source>Achieved</source>
        <translation type="vanished">تحقق</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="vanished">متوقف مؤقتًا</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation type="vanished">ممنوحة</translation>
    </message>
    <message>
        <source>Withdrawn</source>
        <translation type="vanished">مسحوبة</translation>
    </message>
    <message>
        <source>Treatment</source>
        <translation type="vanished">العلاج</translation>
    </message>
    <message>
        <source>Video recording</source>
        <translation type="vanished">تسجيل الفيديو</translation>
    </message>
    <message>
        <source>Audio recording</source>
        <translation type="vanished">تسجيل الصوت</translation>
    </message>
    <message>
        <source>Data sharing</source>
        <translation type="vanished">مشاركة البيانات</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Note template saved</source>
        <translation>حُفظ قالب الملاحظة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Note template archived</source>
        <translation>أُرشف قالب الملاحظة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sign in</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sign out</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appointment saved</source>
        <translation>حُفظ الموعد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appointment series saved</source>
        <translation>حُفظت سلسلة المواعيد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Care goal saved</source>
        <translation>حُفظ هدف الرعاية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Observation recorded</source>
        <translation>سُجّلت الملاحظة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Consent status recorded</source>
        <translation>سُجّلت حالة الموافقة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Follow-up task saved</source>
        <translation>حُفظت مهمة المتابعة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting list updated</source>
        <translation>حُدّثت قائمة الانتظار</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meeting summary saved</source>
        <translation>حُفظ ملخص الجلسة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treatment history saved</source>
        <translation>حُفظ التاريخ العلاجي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient assignment changed</source>
        <translation>تغيّر تعيين المريض</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient assignment removed</source>
        <translation>أُزيل تعيين المريض</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Staff account changed</source>
        <translation>تغيّر حساب عضو الفريق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recording started</source>
        <translation>بدأ التسجيل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Practice plan saved</source>
        <translation>حُفظت خطة التمرين</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Practice entry recorded</source>
        <translation>سُجّل إدخال التمرين</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Other event (%1)</source>
        <translation>حدث آخر (%1)</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Accessible patient records: %1
Planned or arrived appointments in the next 7 days: %2
Open follow-up tasks: %3; overdue: %4
Draft summaries: %5; active goals due for review: %6</source>
        <translation>سجلات المرضى المتاحة: %1
المواعيد المخططة أو التي حضرها المرضى في الأيام السبعة القادمة: %2
مهام المتابعة المفتوحة: %3؛ المتأخرة: %4
الملخصات المسودة: %5؛ الأهداف النشطة المستحقة للمراجعة: %6</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The report could not be saved. Check the destination and try again.</source>
        <translation>تعذّر حفظ التقرير. تحقق من الوجهة وحاول مرة أخرى.</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/CareSummary.cpp" line="+81"/>
        <source>No records documented.</source>
        <translation>لا توجد سجلات موثقة.</translation>
    </message>
    <message>
        <location line="+40"/>
        <location line="+5"/>
        <location filename="../../clinic/screens/ReviewPanel.cpp" line="-201"/>
        <location line="+31"/>
        <location line="+89"/>
        <source>Patient care summary</source>
        <translation>ملخص رعاية المريض</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient number</source>
        <translation>رقم المريض</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Generated: %1 · Staff member: %2</source>
        <translation>أُنشئ: %1 · عضو الفريق: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This report summarizes entered clinic records. It is not a diagnosis, a validated outcome score or proof of consent signature.</source>
        <translation>يلخّص هذا التقرير سجلات العيادة المُدخلة. وهو ليس تشخيصًا ولا درجة نتائج معتمدة ولا دليلًا على توقيع الموافقة.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Care goals and latest observations</source>
        <translation>أهداف الرعاية وأحدث الملاحظات</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Baseline: %1 · Target: %2 · Unit: %3 · Review: %4 · Owner: %5</source>
        <translation>القيمة الأساسية: %1 · المستهدف: %2 · الوحدة: %3 · المراجعة: %4 · المالك: %5</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No observation for the current goal revision.</source>
        <translation>لا توجد ملاحظة لمراجعة الهدف الحالية.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Latest observation: %1 on %2 · Recorded by: %3</source>
        <translation>أحدث ملاحظة: %1 في %2 · سجّلها: %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Documented consent status</source>
        <translation>حالة الموافقة الموثقة</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Open follow-up tasks</source>
        <translation>مهام المتابعة المفتوحة</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Current practice plan</source>
        <translation>خطة التمرين الحالية</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Minutes per practice: %1 · Days per week: %2</source>
        <translation>الدقائق لكل تمرين: %1 · الأيام في الأسبوع: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Personal and treatment history</source>
        <translation>التاريخ الشخصي والعلاجي</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reason for referral</source>
        <translation>سبب الإحالة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Personal and family history</source>
        <translation>التاريخ الشخصي والعائلي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous treatment</source>
        <translation>العلاج السابق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relevant medical history and medication</source>
        <translation>التاريخ الطبي ذو الصلة والأدوية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treatment considerations</source>
        <translation>اعتبارات العلاج</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Most recent 20 meeting summaries</source>
        <translation>أحدث 20 ملخص جلسة</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../mainwindow/SessionSourceRecord.cpp" line="+73"/>
        <source>Final</source>
        <translation>نهائي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draft</source>
        <translation>مسودة</translation>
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
        <location filename="../../clinic/store/Store.cpp" line="+22"/>
        <source>The clinic database operation failed.</source>
        <translation>فشلت عملية قاعدة بيانات العيادة.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The clinic database could not be opened.</source>
        <translation>تعذّر فتح قاعدة بيانات العيادة.</translation>
    </message>
    <message>
        <location line="+178"/>
        <source>You do not have permission to perform this operation.</source>
        <translation>ليست لديك صلاحية لتنفيذ هذه العملية.</translation>
    </message>
    <message>
        <location filename="../../clinic/store/Appointments.cpp" line="+104"/>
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
        <location filename="../../clinic/store/Patients.cpp" line="+97"/>
        <source>Only an active staff account can be assigned to a patient.</source>
        <translation>لا يمكن إسناد مريض إلا إلى حساب موظف نشط.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>This staff member was never assigned to this patient, so there is no assignment to end.</source>
        <translation>لم يُسنَد هذا الموظف إلى هذا المريض قط، لذلك لا يوجد إسناد لإنهائه.</translation>
    </message>
    <message>
        <location line="+90"/>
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
        <location filename="../../clinic/screens/Workspace.cpp" line="+73"/>
        <location line="+289"/>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../clinic/screens/Workspace.cpp" line="-289"/>
        <location line="+292"/>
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
        <location filename="../../clinic/screens/Editing.cpp" line="+137"/>
        <location filename="../../clinic/screens/Workspace.cpp" line="-451"/>
        <source>Clinic</source>
        <translation>العيادة</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unsaved changes</source>
        <translation>تغييرات غير محفوظة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard the changes made in this window?</source>
        <translation>هل تريد تجاهل التغييرات التي أُجريت في هذه النافذة؟</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/Workspace.cpp" line="+8"/>
        <source>Planned</source>
        <translation>مخطط</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Arrived</source>
        <translation>حضر</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Completed</source>
        <translation>مكتمل</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancelled</source>
        <translation>ملغى</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Did not attend</source>
        <translation>لم يحضر</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Biofeedback Clinic</source>
        <translation>عيادة الارتجاع البيولوجي</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Switch user</source>
        <translation>تبديل المستخدم</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open training workspace</source>
        <translation>فتح مساحة عمل التدريب</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Day</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Week</source>
        <translation>أسبوع</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+460"/>
        <source>New appointment</source>
        <translation>موعد جديد</translation>
    </message>
    <message>
        <location line="-458"/>
        <location line="+457"/>
        <source>Edit appointment</source>
        <translation>تحرير الموعد</translation>
    </message>
    <message>
        <location line="-453"/>
        <source>Time</source>
        <translation>الوقت</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+27"/>
        <location line="+33"/>
        <location line="+420"/>
        <source>Patient</source>
        <translation>المريض</translation>
    </message>
    <message>
        <location line="-478"/>
        <location line="+498"/>
        <source>Duration (minutes)</source>
        <translation>المدة (بالدقائق)</translation>
    </message>
    <message>
        <location line="-497"/>
        <location line="+26"/>
        <location line="+19"/>
        <location line="+459"/>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <location line="-504"/>
        <location line="+508"/>
        <source>Purpose</source>
        <translation>الغرض</translation>
    </message>
    <message>
        <location line="-503"/>
        <source>Today in the clinic</source>
        <translation>اليوم في العيادة</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Search patients</source>
        <translation>البحث عن المرضى</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New patient</source>
        <translation>مريض جديد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Patient details</source>
        <translation>تفاصيل المريض</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>History and meeting summaries</source>
        <translation>السجل وملخصات الجلسات</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+368"/>
        <source>Assign therapists</source>
        <translation>تعيين المعالجين</translation>
    </message>
    <message>
        <location line="-365"/>
        <source>Patient number</source>
        <translation>رقم المريض</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+375"/>
        <source>Responsible therapist</source>
        <translation>المعالج المسؤول</translation>
    </message>
    <message>
        <location line="-369"/>
        <source>Patients</source>
        <translation>المرضى</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+289"/>
        <source>New therapist</source>
        <translation>معالج جديد</translation>
    </message>
    <message>
        <location line="-277"/>
        <source>Therapists</source>
        <translation>المعالجون</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Session Number</source>
        <translation>رقم الجلسة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Duration (HH:MM:SS)</source>
        <translation>المدة (HH:MM:SS)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open patient progress report</source>
        <translation>فتح تقرير تقدم المريض</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Training and reports</source>
        <translation>التدريب والتقارير</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Your account is no longer active. Sign in again.</source>
        <translation>لم يعد حسابك نشطًا. سجّل الدخول مرة أخرى.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Select an appointment first.</source>
        <translation>اختر موعدًا أولًا.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Select a staff member first.</source>
        <translation>اختر موظفًا أولًا.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Signed in: %1</source>
        <translation>مسجّل الدخول: %1</translation>
    </message>
    <message>
        <location line="-64"/>
        <location line="+216"/>
        <source>Select a patient first.</source>
        <translation>اختر مريضًا أولًا.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Assigned to patient</source>
        <translation>معيّن للمريض</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Currently assigned: %1</source>
        <translation>المعيّنون حاليًا: %1</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Date and time</source>
        <translation>التاريخ والوقت</translation>
    </message>
    <message>
        <location line="-452"/>
        <location line="+288"/>
        <source>Edit therapist</source>
        <translation>تعديل المعالج</translation>
    </message>
    <message>
        <location line="-83"/>
        <source>Archived</source>
        <translation>مؤرشف</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+25"/>
        <source>Inactive</source>
        <translation>غير نشط</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>All therapists</source>
        <translation>جميع المعالجين</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Therapist not documented</source>
        <translation>المعالج غير موثق</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Leave empty to keep the existing password</source>
        <translation>اتركه فارغًا للإبقاء على كلمة المرور الحالية</translation>
    </message>
    <message>
        <location line="-295"/>
        <location line="+301"/>
        <source>Contact details</source>
        <translation>بيانات الاتصال</translation>
    </message>
    <message>
        <location line="-300"/>
        <location line="+303"/>
        <source>Specialty</source>
        <translation>التخصص</translation>
    </message>
    <message>
        <location line="-349"/>
        <location line="+60"/>
        <location line="+209"/>
        <location line="+83"/>
        <location line="+132"/>
        <source>Therapist</source>
        <translation>معالج</translation>
    </message>
    <message>
        <location line="-216"/>
        <location line="+85"/>
        <source>Administrator</source>
        <translation>مسؤول</translation>
    </message>
    <message>
        <location line="-307"/>
        <location line="+309"/>
        <source>Role</source>
        <translation>الدور</translation>
    </message>
    <message>
        <location line="-108"/>
        <location line="+23"/>
        <location line="+86"/>
        <source>Active</source>
        <translation>نشط</translation>
    </message>
</context>
<context>
    <name>ClinicalCustomersWindow</name>
    <message>
        <location filename="../../clinic/screens/ClinicalCustomersWindow.cpp" line="+79"/>
        <source>Select Patient and Session for Review</source>
        <translation>اختر المريض والجلسة للمراجعة</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+269"/>
        <source>Select Clinical Patient</source>
        <translation>اختيار مريض سريري</translation>
    </message>
    <message>
        <location line="-267"/>
        <location line="+166"/>
        <location line="+175"/>
        <source>Clinical Patients</source>
        <translation>المرضى السريريون</translation>
    </message>
    <message>
        <location line="-331"/>
        <source>Search by display name, first name, last name, phone, or email</source>
        <translation>البحث بالاسم المعروض أو الاسم الأول أو اسم العائلة أو الهاتف أو البريد الإلكتروني</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Active</source>
        <translation>نشط</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Archived</source>
        <translation>مؤرشف</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>New Patient</source>
        <translation>مريض جديد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Patient</source>
        <translation>تعديل المريض</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+302"/>
        <source>Archive Patient</source>
        <translation>أرشفة المريض</translation>
    </message>
    <message>
        <location line="-301"/>
        <location line="+301"/>
        <source>Restore Patient</source>
        <translation>استعادة المريض</translation>
    </message>
    <message>
        <location line="-291"/>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Patient ID</source>
        <translation>معرّف المريض</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Display Name</source>
        <translation>الاسم المعروض</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mobile Phone</source>
        <translation>الهاتف المحمول</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Email</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Total Sessions</source>
        <translation>إجمالي الجلسات</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last Session Date</source>
        <translation>تاريخ آخر جلسة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overall Progress</source>
        <translation>التقدم العام</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sessions for the selected patient</source>
        <translation>جلسات المريض المحدد</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Session Number</source>
        <translation>رقم الجلسة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Session Date</source>
        <translation>تاريخ الجلسة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Length</source>
        <translation>المدة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Outcome</source>
        <translation>النتيجة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Progress</source>
        <translation>التقدم</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Select Patient</source>
        <translation>اختيار مريض</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open Review Session</source>
        <translation>فتح جلسة للمراجعة</translation>
    </message>
    <message>
        <location line="+196"/>
        <source>Please select a patient.</source>
        <translation>يرجى اختيار مريض.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Patient %1 is archived. Restore the patient before recording a new session.</source>
        <translation>المريض %1 مؤرشف. استعد المريض قبل تسجيل جلسة جديدة.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unable to prepare the selected patient for a new session.</source>
        <translation>تعذر تجهيز المريض المحدد لجلسة جديدة.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Select Review Session</source>
        <translation>اختيار جلسة للمراجعة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please select a session for review.</source>
        <translation>يرجى اختيار جلسة للمراجعة.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Archive patient %1? This keeps all session history intact.</source>
        <translation>أرشفة المريض %1؟ يبقى سجل الجلسات كاملاً.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore patient %1 to active status?</source>
        <translation>استعادة المريض %1 إلى الحالة النشطة؟</translation>
    </message>
    <message>
        <source>Patients</source>
        <translation type="vanished">المرضى</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>Patient %1</source>
        <translation>المريض %1</translation>
    </message>
    <message>
        <source>Session %1, %2</source>
        <translation type="vanished">الجلسة %1، %2</translation>
    </message>
</context>
<context>
    <name>ClinicalPatientDetailsWindow</name>
    <message>
        <location filename="../../clinic/screens/ClinicalPatientDetailsLayout.cpp" line="+86"/>
        <source>Patient Master Data</source>
        <translation>البيانات الأساسية للمريض</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Active</source>
        <translation>نشط</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inactive</source>
        <translation>غير نشط</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Archived</source>
        <translation>مؤرشف</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>YYYY-MM-DD</source>
        <translation>YYYY-MM-DD</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Granted</source>
        <translation>ممنوحة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Denied</source>
        <translation>مرفوضة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Revoked</source>
        <translation>مسحوبة</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Patient ID:</source>
        <translation>معرّف المريض:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Legacy Customer ID:</source>
        <translation>معرّف العميل القديم:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record Version:</source>
        <translation>إصدار السجل:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Updated At:</source>
        <translation>تاريخ التحديث:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status:</source>
        <translation>الحالة:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Name:</source>
        <translation>الاسم الأول:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Name:</source>
        <translation>اسم العائلة:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display Name:</source>
        <translation>الاسم المعروض:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date of Birth:</source>
        <translation>تاريخ الميلاد:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mobile Phone:</source>
        <translation>الهاتف المحمول:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email:</source>
        <translation>البريد الإلكتروني:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Primary Language:</source>
        <translation>اللغة الأساسية:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Consent Status:</source>
        <translation>حالة الموافقة:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Presenting Complaint:</source>
        <translation>الشكوى الرئيسية:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treatment Goal:</source>
        <translation>هدف العلاج:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contraindications:</source>
        <translation>موانع الاستعمال:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>History and meeting summaries</source>
        <translation>السجل وملخصات الجلسات</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Patient Info</source>
        <translation>معلومات المريض</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Read-Only Session History</source>
        <translation>سجل الجلسات للقراءة فقط</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+411"/>
        <source>Session Number</source>
        <translation>رقم الجلسة</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+0"/>
        <source>Session Date</source>
        <translation>تاريخ الجلسة</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+0"/>
        <source>Duration</source>
        <translation>المدة</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+0"/>
        <source>Outcome</source>
        <translation>النتيجة</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+136"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="-188"/>
        <location line="+17"/>
        <location line="+172"/>
        <source>Confidence</source>
        <translation>الثقة</translation>
    </message>
    <message>
        <location line="-136"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="-183"/>
        <source>Progression</source>
        <translation>التطور</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rule Engine</source>
        <translation>محرك القواعد</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rule Version</source>
        <translation>إصدار القواعد</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Selected Session Details</source>
        <translation>تفاصيل الجلسة المحددة</translation>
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
        <translation>الجلسة المحددة: لا شيء</translation>
    </message>
    <message>
        <location line="-122"/>
        <source>Session Date:</source>
        <translation>تاريخ الجلسة:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Duration:</source>
        <translation>المدة:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Outcome:</source>
        <translation>النتيجة:</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+37"/>
        <location line="+56"/>
        <source>Confidence:</source>
        <translation>الثقة:</translation>
    </message>
    <message>
        <location line="-92"/>
        <location line="+37"/>
        <source>Progression:</source>
        <translation>التطور:</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>Has HR Data:</source>
        <translation>توجد بيانات نبض:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Has HRV Data:</source>
        <translation>توجد بيانات HRV:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Camera Used:</source>
        <translation>تم استخدام الكاميرا:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration Valid:</source>
        <translation>المدة صالحة:</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+161"/>
        <source>Session History</source>
        <translation>سجل الجلسات</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="-341"/>
        <location line="+380"/>
        <location line="+21"/>
        <source>Save as PDF</source>
        <translation>حفظ كملف PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="-19"/>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Selected Session Clinical Intelligence</source>
        <translation>التحليل السريري للجلسة المحددة</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Overall Outcome:</source>
        <translation>النتيجة العامة:</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+56"/>
        <source>Score Total:</source>
        <translation>المجموع الكلي:</translation>
    </message>
    <message>
        <location line="-56"/>
        <location line="+56"/>
        <source>Score Adjusted:</source>
        <translation>الدرجة المعدلة:</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>Score Label:</source>
        <translation>تصنيف الدرجة:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+55"/>
        <source>Session Quality:</source>
        <translation>جودة الجلسة:</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>Next Session Focus:</source>
        <translation>تركيز الجلسة التالية:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rolling Trend:</source>
        <translation>الاتجاه المتحرك:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs Previous Score Delta:</source>
        <translation>فرق الدرجة عن السابقة:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vs Previous Confidence Delta:</source>
        <translation>فرق الثقة عن السابقة:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vs Previous HR Delta:</source>
        <translation>فرق النبض عن السابقة:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs Previous RMSSD Delta:</source>
        <translation>فرق RMSSD عن السابقة:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vs Previous GSR Delta:</source>
        <translation>فرق GSR عن السابقة:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vs Previous Resp Regularity Delta:</source>
        <translation>فرق انتظام التنفس عن السابقة:</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="-235"/>
        <source>Narrative Review</source>
        <translation>المراجعة السردية</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Summary Short:</source>
        <translation>ملخص قصير:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommendation Short:</source>
        <translation>توصية قصيرة:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Summary Detailed:</source>
        <translation>ملخص مفصل:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommendation Detailed:</source>
        <translation>توصية مفصلة:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Visual Snapshot</source>
        <translation>لمحة مرئية</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Detailed Structured Values</source>
        <translation>القيم المنظمة المفصلة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Metric</source>
        <translation>المقياس</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation>القيمة</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Physiology:</source>
        <translation>الفسيولوجيا:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Relaxation:</source>
        <translation>الاسترخاء:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Regulation:</source>
        <translation>التنظيم:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stability:</source>
        <translation>الاستقرار:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Quality:</source>
        <translation>جودة البيانات:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Clinical Intelligence</source>
        <translation>التحليل السريري</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Priority</source>
        <translation>الأولوية</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Code</source>
        <translation>الرمز</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Recommendation</source>
        <translation>التوصية</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Justification</source>
        <translation>المبرر</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recommendations</source>
        <translation>التوصيات</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rule Code</source>
        <translation>رمز القاعدة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rule Name</source>
        <translation>اسم القاعدة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Explanation</source>
        <translation>الشرح</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fired At</source>
        <translation>وقت التفعيل</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rules Fired</source>
        <translation>القواعد المفعّلة</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Total Sessions:</source>
        <translation>إجمالي الجلسات:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Session Date:</source>
        <translation>تاريخ آخر جلسة:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+182"/>
        <source>Overall Progress:</source>
        <translation>التقدم العام:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+1"/>
        <source>HRV Trend:</source>
        <translation>اتجاه HRV:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+1"/>
        <source>GSR Trend:</source>
        <translation>اتجاه GSR:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+1"/>
        <source>Adherence Trend:</source>
        <translation>اتجاه الالتزام:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+2"/>
        <source>Last Recomputed:</source>
        <translation>آخر إعادة حساب:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="-37"/>
        <location line="+71"/>
        <source>All Sessions Progress Report</source>
        <translation>تقرير التقدم لجميع الجلسات</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="-40"/>
        <source>Progress Summary</source>
        <translation>ملخص التقدم</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/ClinicalPatientDetailsWindow.cpp" line="-460"/>
        <source>Clinical Patient Details</source>
        <translation>تفاصيل المريض السريري</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New Clinical Patient</source>
        <translation>مريض سريري جديد</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Processing recorded sessions...</source>
        <translation>جارٍ معالجة الجلسات المسجلة...</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+15"/>
        <location line="+14"/>
        <location line="+267"/>
        <source>Clinical Patients</source>
        <translation>المرضى السريريون</translation>
    </message>
    <message>
        <location line="-238"/>
        <source>(new patient)</source>
        <translation>(مريض جديد)</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/ClinicalPatientDetailsPanes.cpp" line="-134"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsWindow.cpp" line="+54"/>
        <location line="+301"/>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsWindow.cpp" line="-301"/>
        <location line="+301"/>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Structured values</source>
        <translation>القيم المنظمة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>JSON could not be parsed for display.</source>
        <translation>تعذّر تحليل JSON للعرض.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Selected session: legacy %1 / clinical %2</source>
        <translation>الجلسة المحددة: القديمة %1 / السريرية %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="-40"/>
        <source>Not analyzed yet</source>
        <translation>لم يُحلَّل بعد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This session does not yet have post-session clinical intelligence written into the sessions table.</source>
        <translation>لا تحتوي هذه الجلسة بعد على معلومات سريرية لما بعد الجلسة في جدول الجلسات.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Run the session through the full stop/finalize path and then reopen this patient details window.</source>
        <translation>مرّر الجلسة عبر مسار الإيقاف والإنهاء الكامل ثم أعد فتح نافذة تفاصيل المريض.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No post-session recommendation package is available for this session.</source>
        <translation>لا تتوفر حزمة توصيات لما بعد الجلسة لهذه الجلسة.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No detailed recommendation package is available for this session.</source>
        <translation>لا تتوفر حزمة توصيات مفصلة لهذه الجلسة.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not available for this session.</source>
        <translation>غير متاح لهذه الجلسة.</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/ClinicalPatientDetailsWindow.cpp" line="-209"/>
        <source>Status must be Active, Inactive, or Archived.</source>
        <translation>يجب أن تكون الحالة نشط أو غير نشط أو مؤرشف.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Consent status must not be empty.</source>
        <translation>يجب ألا تكون حالة الموافقة فارغة.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please enter a display name or at least one patient name field.</source>
        <translation>يرجى إدخال اسم معروض أو حقل اسم واحد على الأقل للمريض.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The email address format is not valid.</source>
        <translation>تنسيق عنوان البريد الإلكتروني غير صالح.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Date of birth must use a valid ISO date such as YYYY-MM-DD.</source>
        <translation>يجب أن يكون تاريخ الميلاد تاريخ ISO صالحًا مثل YYYY-MM-DD.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>New patient created successfully.</source>
        <translation>تم إنشاء المريض الجديد بنجاح.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Patient master data was saved successfully.</source>
        <translation>تم حفظ البيانات الأساسية للمريض بنجاح.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Discard Changes</source>
        <translation>تجاهل التغييرات</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You have unsaved changes. Discard them?</source>
        <translation>لديك تغييرات غير محفوظة. هل تريد تجاهلها؟</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Selected session: %1</source>
        <translation>الجلسة المحددة: %1</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/ClinicalPatientDetailsPanes.cpp" line="-23"/>
        <location line="+2"/>
        <source>No session is selected.</source>
        <translation>لم يتم تحديد أي جلسة.</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Select a session from Session History to review its post-session clinical intelligence.</source>
        <translation>اختر جلسة من سجل الجلسات لمراجعة تحليلها السريري بعد الجلسة.</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="-287"/>
        <source>The report could not be saved. Check the destination folder and try again.</source>
        <translation>تعذّر حفظ التقرير. تحقق من مجلد الوجهة وحاول مرة أخرى.</translation>
    </message>
    <message>
        <location line="+142"/>
        <source>No structured values are available for this session.</source>
        <translation>لا تتوفر قيم منظمة لهذه الجلسة.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Clinical Intelligence Report</source>
        <translation>تقرير المعلومات السريرية</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Overview</source>
        <translation>نظرة عامة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summary Short</source>
        <translation>ملخص قصير</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Summary Detailed</source>
        <translation>ملخص مفصل</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Recommendation Short</source>
        <translation>توصية قصيرة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommendation Detailed</source>
        <translation>توصية مفصلة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Visual Snapshot Values</source>
        <translation>قيم اللقطة المرئية</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Structured Values</source>
        <translation>القيم المنظمة</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Overall Outcome</source>
        <translation>النتيجة العامة</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+16"/>
        <location line="+171"/>
        <source>Score Total</source>
        <translation>الدرجة الإجمالية</translation>
    </message>
    <message>
        <location line="-186"/>
        <location line="+15"/>
        <source>Score Adjusted</source>
        <translation>الدرجة المعدلة</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Score Label</source>
        <translation>تسمية الدرجة</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+14"/>
        <source>Session Quality</source>
        <translation>جودة الجلسة</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Next Session Focus</source>
        <translation>تركيز الجلسة التالية</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rolling Trend</source>
        <translation>الاتجاه المتحرك</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs Previous Score Delta</source>
        <translation>فرق الدرجة عن السابقة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs Previous Confidence Delta</source>
        <translation>فرق الثقة عن السابقة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs Previous HR Delta</source>
        <translation>فرق معدل النبض عن السابقة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs Previous RMSSD Delta</source>
        <translation>فرق RMSSD عن السابقة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs Previous GSR Delta</source>
        <translation>فرق GSR عن السابقة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs Previous Resp Regularity Delta</source>
        <translation>فرق انتظام التنفس عن السابقة</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Physiology</source>
        <translation>الفسيولوجيا</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Relaxation</source>
        <translation>الاسترخاء</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Regulation</source>
        <translation>التنظيم</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stability</source>
        <translation>الثبات</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Data Quality</source>
        <translation>جودة البيانات</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Print Clinical Intelligence</source>
        <translation>طباعة المعلومات السريرية</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save Clinical Intelligence as PDF</source>
        <translation>حفظ المعلومات السريرية بصيغة PDF</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+191"/>
        <source>PDF Files (*.pdf)</source>
        <translation>ملفات PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="-112"/>
        <source>Included</source>
        <translation>مُدرجة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Excluded</source>
        <translation>مستبعدة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Therapist not documented</source>
        <translation>المعالج غير موثق</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Generated: %1</source>
        <translation>أُنشئ: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total sessions: %1 | Analyzed: %2 | Included in score comparison: %3 | Excluded: %4</source>
        <translation>إجمالي الجلسات: %1 | المحللة: %2 | المدرجة في مقارنة الدرجات: %3 | المستبعدة: %4</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Total training time: %1 minutes</source>
        <translation>إجمالي وقت التدريب: %1 دقيقة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Training period: %1 to %2</source>
        <translation>فترة التدريب: من %1 إلى %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Insufficient comparable data: at least two eligible analyzed sessions are required to assess score progression.</source>
        <translation>بيانات المقارنة غير كافية: يلزم وجود جلستين محللتين مؤهلتين على الأقل لتقييم تطور الدرجة.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Score progression</source>
        <translation>تطور الدرجة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First eligible session: %1 | Latest eligible session: %2 | Change: %3 points | Average: %4</source>
        <translation>أول جلسة مؤهلة: %1 | آخر جلسة مؤهلة: %2 | التغير: %3 نقطة | المتوسط: %4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Comparison uses stored scores from valid sessions with valid duration and nonzero confidence, excluding unreliable results. It describes recorded score changes and is not a medical diagnosis. Changes in training protocol or signal quality can affect comparability.</source>
        <translation>تستخدم المقارنة الدرجات المخزنة من الجلسات الصالحة ذات المدة الصالحة والثقة غير الصفرية، مع استبعاد النتائج غير الموثوقة. وهي تصف تغيرات الدرجات المسجلة وليست تشخيصًا طبيًا. قد تؤثر التغييرات في بروتوكول التدريب أو جودة الإشارة على قابلية المقارنة.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Score comparison</source>
        <translation>مقارنة الدرجات</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Therapist</source>
        <translation>المعالج</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No sessions have been recorded for this patient.</source>
        <translation>لم تُسجَّل أي جلسات لهذا المريض.</translation>
    </message>
</context>
<context>
    <name>ClinicalText</name>
    <message>
        <location filename="../../clinic/records/ClinicalText.cpp" line="+26"/>
        <source>%1 %2. SDNN changed by %3%, LF/HF changed by %4%, and the temperature trend was classified as %5. Raw-signal quality scored %6, BVP quality scored %7, and the fake-data ratio was %8. Confidence was classified as %9 (%10). %11</source>
        <translation>%1 %2. تغيّر SDNN بنسبة %3%، وتغيّر LF/HF بنسبة %4%، وصُنّف اتجاه درجة الحرارة على أنه %5. حصلت جودة الإشارة الخام على %6، وجودة BVP على %7، وكانت نسبة البيانات المزيفة %8. صُنّفت الثقة على أنها %9 (%10). %11</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (Rule %2)</source>
        <translation>%1 (القاعدة %2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Key findings: %2. %3</source>
        <translation>%1 النتائج الرئيسية: %2. %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 could not be interpreted reliably from the available data</source>
        <translation>تعذّر تفسير %1 بشكل موثوق من البيانات المتاحة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 decreased by %2%</source>
        <translation>%1 انخفض بنسبة %2%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 increased by %2%</source>
        <translation>%1 ارتفع بنسبة %2%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 remained broadly stable (%2% change)</source>
        <translation>%1 بقي مستقرًا إلى حد كبير (تغيّر %2%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 showed a worsening pattern (%2%)</source>
        <translation>%1 أظهر نمط تدهور (%2%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 showed an improving pattern (%2%)</source>
        <translation>%1 أظهر نمط تحسن (%2%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 showed increased reactivity (%2%)</source>
        <translation>%1 أظهر تفاعلية متزايدة (%2%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 showed reduced reactivity (%2%)</source>
        <translation>%1 أظهر تفاعلية منخفضة (%2%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 trend was classified as %2 (%3%)</source>
        <translation>صُنّف اتجاه %1 على أنه %2 (%3%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1. %2. %3. Respiration trend: %4. Temperature trend: %5.</source>
        <translation>%1. %2. %3. اتجاه التنفس: %4. اتجاه درجة الحرارة: %5.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BEGIN TRANSACTION;</source>
        <translation>BEGIN TRANSACTION;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check sensors and repeat session</source>
        <translation>افحص المستشعرات وأعد الجلسة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compared with the previous valid session, the current pattern is stronger and can be retested under the same protocol to confirm that the gain is reproducible.</source>
        <translation>مقارنة بالجلسة الصالحة السابقة، النمط الحالي أقوى ويمكن إعادة اختباره وفق البروتوكول نفسه للتأكد من أن التحسن قابل للتكرار.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compared with the previous valid session, the current session shows regression and should be reviewed over the next two to three sessions.</source>
        <translation>مقارنة بالجلسة الصالحة السابقة، تُظهر الجلسة الحالية تراجعًا وينبغي مراجعتها خلال الجلستين أو الثلاث التالية.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue training protocol</source>
        <translation>استمر في بروتوكول التدريب</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created by Stage 6 runtime clinical processor</source>
        <translation>أُنشئ بواسطة المعالج السريري للمرحلة 6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Improvement</source>
        <translation>تحسن البيانات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data quality improved compared to previous session</source>
        <translation>تحسنت جودة البيانات مقارنة بالجلسة السابقة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Derived from face_tracking_helper websocket JSONL.</source>
        <translation>مشتق من ملف JSONL الخاص بـ face_tracking_helper.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electrodermal activity</source>
        <translation>النشاط الكهربائي للجلد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ensure proper sensor placement</source>
        <translation>تأكد من وضع المستشعرات بشكل صحيح</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to open database: </source>
        <translation>فشل فتح قاعدة البيانات: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generated because progression_vs_previous was less_data.</source>
        <translation>أُنشئ لأن progression_vs_previous كانت less_data.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generated because progression_vs_previous was more_data.</source>
        <translation>أُنشئ لأن progression_vs_previous كانت more_data.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generated because the final outcome was limited_analysis.</source>
        <translation>أُنشئ لأن النتيجة النهائية كانت limited_analysis.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generated because the final outcome was poor_data_quality.</source>
        <translation>أُنشئ لأن النتيجة النهائية كانت poor_data_quality.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generated because the final outcome was valid_session.</source>
        <translation>أُنشئ لأن النتيجة النهائية كانت valid_session.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Global outcome label: %1. State-change label: %2. Confidence label: %3.</source>
        <translation>تصنيف النتيجة العامة: %1. تصنيف تغيّر الحالة: %2. تصنيف الثقة: %3.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HR and HRV data available</source>
        <translation>بيانات معدل القلب وتقلبه متاحة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heart rate</source>
        <translation>معدل ضربات القلب</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Improve BVP sensor contact and reduce motion or placement instability in the next recording.</source>
        <translation>حسّن تلامس مستشعر BVP وقلّل الحركة أو عدم ثبات الوضع في التسجيل التالي.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interpretive confidence is limited by signal-quality constraints, including reduced BVP reliability or a substantial fake-window burden in the HRV stream.</source>
        <translation>ثقة التفسير محدودة بسبب قيود جودة الإشارة، بما في ذلك انخفاض موثوقية BVP أو عبء كبير من النوافذ المزيفة في تدفق HRV.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interpretive confidence is very limited because the recording does not provide sufficiently reliable physiological support for a strong conclusion.</source>
        <translation>ثقة التفسير محدودة جدًا لأن التسجيل لا يوفر دعمًا فسيولوجيًا موثوقًا بما يكفي لاستنتاج قوي.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Legacy session %1 not found</source>
        <translation>لم يتم العثور على الجلسة %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Legacy session lookup failed</source>
        <translation>فشل البحث عن الجلسة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maintain consistency in training</source>
        <translation>حافظ على الانتظام في التدريب</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Metric collection failed for legacy session %1</source>
        <translation>فشل جمع المقاييس للجلسة %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Data</source>
        <translation>لا توجد بيانات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No high-priority operational recommendation was triggered beyond maintaining current recording quality and repeating under comparable conditions.</source>
        <translation>لم تُفعَّل أي توصية تشغيلية عالية الأولوية سوى الحفاظ على جودة التسجيل الحالية والتكرار في ظروف مماثلة.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No legacy sessions enrichment columns or companion tables are available</source>
        <translation>لا تتوفر أعمدة إثراء أو جداول مرافقة للجلسات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No physiological data detected</source>
        <translation>لم يتم اكتشاف بيانات فسيولوجية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only HR data available</source>
        <translation>بيانات معدل القلب فقط متاحة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overall interpretive confidence is low, so recommendations should be treated as provisional and confirmed under cleaner recording conditions.</source>
        <translation>الثقة العامة في التفسير منخفضة، لذا يجب اعتبار التوصيات مؤقتة وتأكيدها في ظروف تسجيل أنظف.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overall signal reliability is acceptable for physiological interpretation.</source>
        <translation>موثوقية الإشارة العامة مقبولة للتفسير الفسيولوجي.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Partial Data</source>
        <translation>بيانات جزئية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Primary next-step recommendations: %1.</source>
        <translation>التوصيات الرئيسية للخطوة التالية: %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Processing legacy session %1</source>
        <translation>جارٍ معالجة الجلسة %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proxy-level affective estimates from face_tracking_helper.</source>
        <translation>تقديرات عاطفية تقريبية من face_tracking_helper.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RMSSD/HRV</source>
        <translation>RMSSD/HRV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw quality=%1, BVP quality=%2, GSR quality=%3, respiration quality=%4, temperature quality=%5, artifact ratio=%6, fake ratio=%7.</source>
        <translation>الجودة الخام=%1، جودة BVP=%2، جودة GSR=%3، جودة التنفس=%4، جودة الحرارة=%5، نسبة التشوهات=%6، نسبة المزيف=%7.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recent sessions show a volatile longitudinal pattern, so trend interpretation should remain conservative until the next one to two recordings confirm direction.</source>
        <translation>تُظهر الجلسات الأخيرة نمطًا طوليًا متقلبًا، لذا ينبغي أن يبقى تفسير الاتجاه متحفظًا حتى يؤكد التسجيل أو التسجيلان التاليان الاتجاه.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiration was not measured</source>
        <translation>لم يُقَس التنفس</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiratory regularity</source>
        <translation>انتظام التنفس</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiratory regularity remains weak; the next session should emphasize breathing regulation or paced breathing support.</source>
        <translation>لا يزال انتظام التنفس ضعيفًا؛ ينبغي أن تركز الجلسة التالية على تنظيم التنفس أو دعم التنفس الموقّت.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiratory regularity scored %1 with an estimated breathing rate of %2 breaths/min</source>
        <translation>حصل انتظام التنفس على %1 بمعدل تنفس تقديري %2 نفسًا في الدقيقة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Review session conditions</source>
        <translation>راجع ظروف الجلسة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rolled back clinical processing for legacy session %1</source>
        <translation>تم التراجع عن المعالجة السريرية للجلسة %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SQLite error: </source>
        <translation>خطأ SQLite: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session %1 enriched: fields_written=%2 run_row=%3 progression_row=%4</source>
        <translation>تم إثراء الجلسة %1: fields_written=%2 run_row=%3 progression_row=%4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session %1 enrichment failed: %2</source>
        <translation>فشل إثراء الجلسة %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session %1 enrichment succeeded without a session-row update; skipped=%2</source>
        <translation>نجح إثراء الجلسة %1 دون تحديث صف الجلسة؛ skipped=%2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session %1 lookup failed</source>
        <translation>فشل البحث عن الجلسة %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session %1 skipped because no supported enrichment targets are available</source>
        <translation>تم تخطي الجلسة %1 لعدم توفر أهداف إثراء مدعومة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session completed with valid HR and HRV data. No interpretation applied in Stage 5.</source>
        <translation>اكتملت الجلسة ببيانات صالحة لمعدل القلب وتقلبه. لم يُطبَّق أي تفسير في المرحلة 5.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session duration was below the minimum Stage 5 validity threshold. No clinical interpretation was applied.</source>
        <translation>كانت مدة الجلسة أقل من الحد الأدنى للصلاحية في المرحلة 5. لم يُطبَّق أي تفسير سريري.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session ended without usable HR or HRV data. Stage 5 marked the session as poor data quality without further interpretation.</source>
        <translation>انتهت الجلسة دون بيانات صالحة لمعدل القلب أو تقلبه. صنّفت المرحلة 5 الجلسة كجودة بيانات ضعيفة دون تفسير إضافي.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session too short</source>
        <translation>الجلسة قصيرة جدًا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Short Session</source>
        <translation>جلسة قصيرة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skipping session %1 because database is unavailable</source>
        <translation>تخطي الجلسة %1 لأن قاعدة البيانات غير متاحة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature</source>
        <translation>درجة الحرارة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The current protocol can be repeated to confirm that the favorable pattern remains reproducible.</source>
        <translation>يمكن تكرار البروتوكول الحالي للتأكد من أن النمط الإيجابي يبقى قابلاً للتكرار.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The current session does not require a specialized next-session intervention beyond routine confirmation and signal-quality maintenance.</source>
        <translation>لا تتطلب الجلسة الحالية تدخلاً خاصًا في الجلسة التالية سوى التأكيد الروتيني والحفاظ على جودة الإشارة.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The end-session physiologic pattern worsened; consider a calmer preparation phase and a slightly longer stabilization period before challenge.</source>
        <translation>ساء النمط الفسيولوجي في نهاية الجلسة؛ فكّر في مرحلة تحضير أهدأ وفترة استقرار أطول قليلاً قبل التحدي.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The post-session analysis indicates a largely stable physiologic state across the session.</source>
        <translation>يشير تحليل ما بعد الجلسة إلى حالة فسيولوجية مستقرة إلى حد كبير طوال الجلسة.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The post-session analysis indicates a mild physiologic improvement pattern.</source>
        <translation>يشير تحليل ما بعد الجلسة إلى نمط تحسن فسيولوجي طفيف.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The post-session analysis indicates a mixed physiologic response with improvement in some domains and deterioration or non-improvement in others.</source>
        <translation>يشير تحليل ما بعد الجلسة إلى استجابة فسيولوجية مختلطة مع تحسن في بعض المجالات وتدهور أو عدم تحسن في غيرها.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The post-session analysis indicates a moderate physiologic improvement pattern.</source>
        <translation>يشير تحليل ما بعد الجلسة إلى نمط تحسن فسيولوجي معتدل.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The post-session analysis indicates a strong physiologic improvement pattern.</source>
        <translation>يشير تحليل ما بعد الجلسة إلى نمط تحسن فسيولوجي قوي.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The post-session analysis indicates an overall worsening physiologic pattern by the end of the session.</source>
        <translation>يشير تحليل ما بعد الجلسة إلى تدهور فسيولوجي عام بحلول نهاية الجلسة.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The post-session analysis remains inconclusive because the available evidence is incomplete, weak, or internally conflicting.</source>
        <translation>يظل تحليل ما بعد الجلسة غير حاسم لأن الأدلة المتاحة ناقصة أو ضعيفة أو متعارضة.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The response pattern is mixed across autonomic markers; repeatability should be checked with a longer baseline and similar protocol.</source>
        <translation>نمط الاستجابة مختلط عبر المؤشرات الذاتية؛ ينبغي التحقق من قابلية التكرار بخط أساس أطول وبروتوكول مماثل.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treat the physiological interpretation as provisional until BVP reliability and fake-window burden improve.</source>
        <translation>اعتبر التفسير الفسيولوجي مؤقتًا حتى تتحسن موثوقية BVP وعبء النوافذ المزيفة.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to open legacy sessions DB for enrichment</source>
        <translation>تعذر فتح قاعدة بيانات الجلسات للإثراء</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to resolve clinical session for legacy session %1</source>
        <translation>تعذر تحديد الجلسة السريرية للجلسة %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to resolve patient for legacy customer %1</source>
        <translation>تعذر تحديد المريض للعميل %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unhandled exception while processing legacy session %1</source>
        <translation>استثناء غير معالج أثناء معالجة الجلسة %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valid Data</source>
        <translation>بيانات صالحة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active</source>
        <translation>نشط</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Analysis reliability label</source>
        <translation>تصنيف موثوقية التحليل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Analysis version</source>
        <translation>إصدار التحليل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answer count</source>
        <translation>عدد الإجابات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Archived</source>
        <translation>مؤرشف</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arousal</source>
        <translation>الاستثارة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Artifact ratio</source>
        <translation>نسبة التشوهات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blink</source>
        <translation>الرمش</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bpheg</source>
        <translation>Bpheg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Breathing regulation</source>
        <translation>تنظيم التنفس</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BVP</source>
        <translation>BVP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BVP quality score</source>
        <translation>درجة جودة BVP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clinical findings text</source>
        <translation>نص النتائج السريرية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CO2</source>
        <translation>CO2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Commit failed</source>
        <translation>فشل التثبيت</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comparison</source>
        <translation>المقارنة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Completed</source>
        <translation>مكتمل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Completed no interpretation</source>
        <translation>مكتمل دون تفسير</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confidence</source>
        <translation>الثقة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confidence adjusted</source>
        <translation>معدّل حسب الثقة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm improvement</source>
        <translation>تأكيد التحسن</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm repeatability</source>
        <translation>تأكيد قابلية التكرار</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Consistency</source>
        <translation>الانتظام</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coverage</source>
        <translation>التغطية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data improvement note</source>
        <translation>ملاحظة تحسن البيانات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data quality</source>
        <translation>جودة البيانات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Db open failed</source>
        <translation>فشل فتح قاعدة البيانات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Declining data quality</source>
        <translation>جودة بيانات متراجعة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Degraded</source>
        <translation>متدهور</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Degraded no modalities</source>
        <translation>متدهور بلا قنوات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Degraded reason</source>
        <translation>سبب التدهور</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Denied</source>
        <translation>مرفوض</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detection confidence</source>
        <translation>ثقة الاكتشاف</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation>انخفاض</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplicate derived time count</source>
        <translation>عدد الأوقات المشتقة المكررة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplicate raw time count</source>
        <translation>عدد الأوقات الخام المكررة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration seconds</source>
        <translation>المدة بالثواني</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ended at</source>
        <translation>انتهى في</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Engagement</source>
        <translation>الانخراط</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Engine name</source>
        <translation>اسم المحرك</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Engine version</source>
        <translation>إصدار المحرك</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Excellent</source>
        <translation>ممتاز</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extend session duration</source>
        <translation>تمديد مدة الجلسة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eye openness</source>
        <translation>انفتاح العين</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face jsonl exists</source>
        <translation>ملف JSONL للوجه موجود</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face present</source>
        <translation>الوجه موجود</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face quality</source>
        <translation>جودة الوجه</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face tracking helper</source>
        <translation>مساعد تتبع الوجه</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fair</source>
        <translation>مقبول</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fake</source>
        <translation>مزيف</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fake data ratio</source>
        <translation>نسبة البيانات المزيفة</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+76"/>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <location line="-75"/>
        <source>First scored session</source>
        <translation>أول جلسة مُقيّمة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First session</source>
        <translation>الجلسة الأولى</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flat trend</source>
        <translation>اتجاه ثابت</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frame count</source>
        <translation>عدد الإطارات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Good</source>
        <translation>جيد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Granted</source>
        <translation>ممنوح</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GSR</source>
        <translation>GSR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GSR baseline avg</source>
        <translation>متوسط GSR الأساسي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GSR delta abs</source>
        <translation>فرق GSR المطلق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GSR delta pct</source>
        <translation>فرق GSR بالنسبة المئوية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GSR end avg</source>
        <translation>متوسط GSR النهائي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GSR quality score</source>
        <translation>درجة جودة GSR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GSR trend label</source>
        <translation>تصنيف اتجاه GSR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HF peak</source>
        <translation>ذروة HF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HF power</source>
        <translation>قدرة HF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HF power (normalized units)</source>
        <translation>قدرة HF (وحدات معيارية)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HF power prcnt</source>
        <translation>قدرة HF بالنسبة المئوية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <translation>مرتفع</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>History count</source>
        <translation>عدد السجلات السابقة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HR baseline avg</source>
        <translation>متوسط معدل القلب الأساسي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HR delta abs</source>
        <translation>فرق معدل القلب المطلق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HR delta pct</source>
        <translation>فرق معدل القلب بالنسبة المئوية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HR end avg</source>
        <translation>متوسط معدل القلب النهائي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HR raw</source>
        <translation>معدل القلب الخام</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HR trend label</source>
        <translation>تصنيف اتجاه معدل القلب</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HRV trend label</source>
        <translation>تصنيف اتجاه تقلب معدل القلب</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Improve signal quality</source>
        <translation>تحسين جودة الإشارة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Improved</source>
        <translation>تحسّن</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Improved vs previous</source>
        <translation>تحسّن مقارنة بالسابقة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Improvement</source>
        <translation>تحسن</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Improving data quality</source>
        <translation>جودة بيانات متحسنة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inactive</source>
        <translation>غير نشط</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inconclusive</source>
        <translation>غير حاسم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inconclusive vs previous</source>
        <translation>غير حاسم مقارنة بالسابقة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Increase baseline duration</source>
        <translation>زيادة مدة خط الأساس</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Increased reactivity</source>
        <translation>تفاعلية متزايدة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insufficient history</source>
        <translation>سجل غير كافٍ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interval</source>
        <translation>الفاصل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid</source>
        <translation>غير صالح</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid session</source>
        <translation>جلسة غير صالحة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Irregular</source>
        <translation>غير منتظم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Label</source>
        <translation>التصنيف</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Labels</source>
        <translation>التصنيفات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Legacy customer id</source>
        <translation>معرّف العميل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Legacy session id</source>
        <translation>معرّف الجلسة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Less data</source>
        <translation>بيانات أقل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF/HF ratio</source>
        <translation>نسبة LF/HF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF HF baseline avg</source>
        <translation>متوسط LF/HF الأساسي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF HF delta abs</source>
        <translation>فرق LF/HF المطلق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF HF delta pct</source>
        <translation>فرق LF/HF بالنسبة المئوية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF HF end avg</source>
        <translation>متوسط LF/HF النهائي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF peak</source>
        <translation>ذروة LF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF power</source>
        <translation>قدرة LF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF power (normalized units)</source>
        <translation>قدرة LF (وحدات معيارية)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF power prcnt</source>
        <translation>قدرة LF بالنسبة المئوية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Limited analysis</source>
        <translation>تحليل محدود</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>منخفض</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mean rr</source>
        <translation>متوسط RR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium</source>
        <translation>متوسط</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium high</source>
        <translation>متوسط إلى مرتفع</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Metrics</source>
        <translation>المقاييس</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mild improvement</source>
        <translation>تحسن طفيف</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missing channels</source>
        <translation>قنوات مفقودة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mixed</source>
        <translation>مختلط</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mixed response review</source>
        <translation>مراجعة الاستجابة المختلطة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mixed vs previous</source>
        <translation>مختلط مقارنة بالسابقة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mode</source>
        <translation>الوضع</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moderate improvement</source>
        <translation>تحسن معتدل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monitor mixed response</source>
        <translation>مراقبة الاستجابة المختلطة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>More data</source>
        <translation>بيانات أكثر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>More regular</source>
        <translation>أكثر انتظامًا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouth activity</source>
        <translation>نشاط الفم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Negative trend</source>
        <translation>اتجاه سلبي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next session focus</source>
        <translation>محور الجلسة التالية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nn50</source>
        <translation>NN50</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No supported targets</source>
        <translation>لا توجد أهداف مدعومة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not available</source>
        <translation>غير متاح</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orvane face v1</source>
        <translation>Orvane face v1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overall</source>
        <translation>الإجمالي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Physiology</source>
        <translation>الفسيولوجيا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pitch</source>
        <translation>الميل العمودي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poor</source>
        <translation>ضعيف</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poor data quality</source>
        <translation>جودة بيانات ضعيفة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Positive trend</source>
        <translation>اتجاه إيجابي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Post analysis completed</source>
        <translation>اكتمل تحليل ما بعد الجلسة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Post analysis datetime</source>
        <translation>تاريخ تحليل ما بعد الجلسة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Post analysis error</source>
        <translation>خطأ تحليل ما بعد الجلسة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Post analysis version</source>
        <translation>إصدار تحليل ما بعد الجلسة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pres</source>
        <translation>الضغط</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pres2</source>
        <translation>الضغط 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pres3</source>
        <translation>الضغط 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Primary labels</source>
        <translation>التصنيفات الرئيسية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prioritize breathing regulation</source>
        <translation>إعطاء الأولوية لتنظيم التنفس</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Progression label</source>
        <translation>تصنيف التقدم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protocol continuation</source>
        <translation>مواصلة البروتوكول</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulse</source>
        <translation>النبض</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulse row count</source>
        <translation>عدد صفوف النبض</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quality</source>
        <translation>الجودة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Question count</source>
        <translation>عدد الأسئلة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw camera file exists</source>
        <translation>ملف الكاميرا الخام موجود</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw packet count</source>
        <translation>عدد الحزم الخام</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw session artifact</source>
        <translation>ملف الجلسة الخام</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw signal file exists</source>
        <translation>ملف الإشارة الخام موجود</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw signal quality score</source>
        <translation>درجة جودة الإشارة الخام</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommendation JSON</source>
        <translation>JSON التوصية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommendation summary detailed</source>
        <translation>ملخص التوصيات المفصل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommendation summary short</source>
        <translation>ملخص التوصيات المختصر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommendations</source>
        <translation>التوصيات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reduced reactivity</source>
        <translation>تفاعلية منخفضة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Regulation</source>
        <translation>التنظيم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relative time ms</source>
        <translation>الوقت النسبي بالملي ثانية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relaxation</source>
        <translation>الاسترخاء</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reliability label</source>
        <translation>تصنيف الموثوقية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repeat same protocol</source>
        <translation>تكرار البروتوكول نفسه</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resp</source>
        <translation>التنفس</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resp2</source>
        <translation>التنفس 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resp baseline avg</source>
        <translation>متوسط التنفس الأساسي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resp end avg</source>
        <translation>متوسط التنفس النهائي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resp quality score</source>
        <translation>درجة جودة التنفس</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resp rate avg</source>
        <translation>متوسط معدل التنفس</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resp regularity score</source>
        <translation>درجة انتظام التنفس</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resp trend label</source>
        <translation>تصنيف اتجاه التنفس</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Review persistent low confidence</source>
        <translation>مراجعة الثقة المنخفضة المستمرة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Revoked</source>
        <translation>ملغى</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RMSSD</source>
        <translation>RMSSD</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RMSSD baseline avg</source>
        <translation>متوسط RMSSD الأساسي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RMSSD delta abs</source>
        <translation>فرق RMSSD المطلق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RMSSD delta pct</source>
        <translation>فرق RMSSD بالنسبة المئوية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RMSSD end avg</source>
        <translation>متوسط RMSSD النهائي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll</source>
        <translation>الميل الجانبي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rolling trend label</source>
        <translation>تصنيف الاتجاه المتحرك</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Runtime exact raw and camera</source>
        <translation>وقت تشغيل دقيق: خام وكاميرا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Runtime exact raw only</source>
        <translation>وقت تشغيل دقيق: خام فقط</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Same quality</source>
        <translation>الجودة نفسها</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schema version</source>
        <translation>إصدار المخطط</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Score</source>
        <translation>الدرجة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDNN</source>
        <translation>SDNN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDNN baseline avg</source>
        <translation>متوسط SDNN الأساسي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDNN delta abs</source>
        <translation>فرق SDNN المطلق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDNN delta pct</source>
        <translation>فرق SDNN بالنسبة المئوية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDNN end avg</source>
        <translation>متوسط SDNN النهائي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Secondary notes</source>
        <translation>ملاحظات ثانوية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sensor setup</source>
        <translation>إعداد المستشعرات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session confidence label</source>
        <translation>تصنيف ثقة الجلسة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session confidence score</source>
        <translation>درجة ثقة الجلسة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session not found</source>
        <translation>لم يتم العثور على الجلسة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session outcome label</source>
        <translation>تصنيف نتيجة الجلسة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session post analysis runs</source>
        <translation>عمليات تحليل ما بعد الجلسة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session progression metrics</source>
        <translation>مقاييس تقدم الجلسة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session quality score</source>
        <translation>درجة جودة الجلسة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session review</source>
        <translation>مراجعة الجلسة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session score confidence adjusted</source>
        <translation>درجة الجلسة المعدلة حسب الثقة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session score data quality</source>
        <translation>درجة الجلسة: جودة البيانات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session score label</source>
        <translation>تصنيف درجة الجلسة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session score physiology</source>
        <translation>درجة الجلسة: الفسيولوجيا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session score regulation</source>
        <translation>درجة الجلسة: التنظيم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session score relaxation</source>
        <translation>درجة الجلسة: الاسترخاء</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session score stability</source>
        <translation>درجة الجلسة: الاستقرار</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session score total</source>
        <translation>الدرجة الإجمالية للجلسة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session state change label</source>
        <translation>تصنيف تغيّر الحالة في الجلسة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sessions</source>
        <translation>الجلسات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Signal findings text</source>
        <translation>نص نتائج الإشارة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slightly improved vs previous</source>
        <translation>تحسّن طفيف مقارنة بالسابقة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stability</source>
        <translation>الاستقرار</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stabilization first</source>
        <translation>الاستقرار أولاً</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stabilize longitudinal pattern</source>
        <translation>تثبيت النمط الطولي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stable</source>
        <translation>مستقر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stable vs previous</source>
        <translation>مستقر مقارنة بالسابقة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Started at</source>
        <translation>بدأ في</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stress</source>
        <translation>التوتر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strong improvement</source>
        <translation>تحسن قوي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Success path null</source>
        <translation>مسار النجاح فارغ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summaries</source>
        <translation>الملخصات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summary detailed</source>
        <translation>الملخص المفصل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summary JSON</source>
        <translation>JSON الملخص</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summary short</source>
        <translation>الملخص المختصر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Technical findings text</source>
        <translation>نص النتائج التقنية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temp</source>
        <translation>الحرارة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temp baseline avg</source>
        <translation>متوسط الحرارة الأساسي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temp delta abs</source>
        <translation>فرق الحرارة المطلق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temp delta pct</source>
        <translation>فرق الحرارة بالنسبة المئوية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temp end avg</source>
        <translation>متوسط الحرارة النهائي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temp quality score</source>
        <translation>درجة جودة الحرارة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temp trend label</source>
        <translation>تصنيف اتجاه الحرارة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total</source>
        <translation>الإجمالي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tracking quality</source>
        <translation>جودة التتبع</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transaction begin failed</source>
        <translation>فشل بدء المعاملة</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+24"/>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unreliable</source>
        <translation>غير موثوق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unsupported</source>
        <translation>غير مدعوم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valence</source>
        <translation>التكافؤ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valid session</source>
        <translation>جلسة صالحة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very good</source>
        <translation>جيد جدًا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very low</source>
        <translation>منخفض جدًا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very poor</source>
        <translation>ضعيف جدًا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vlf peak</source>
        <translation>ذروة VLF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vlf power</source>
        <translation>قدرة VLF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vlf power prcnt</source>
        <translation>قدرة VLF بالنسبة المئوية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Volatile trend</source>
        <translation>اتجاه متقلب</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs previous confidence delta</source>
        <translation>فرق الثقة مقارنة بالسابقة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs previous GSR delta</source>
        <translation>فرق GSR مقارنة بالسابقة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs previous HR delta</source>
        <translation>فرق معدل القلب مقارنة بالسابقة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs previous outcome label</source>
        <translation>تصنيف النتيجة مقارنة بالسابقة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs previous resp regularity delta</source>
        <translation>فرق انتظام التنفس مقارنة بالسابقة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs previous RMSSD delta</source>
        <translation>فرق RMSSD مقارنة بالسابقة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs previous score delta</source>
        <translation>فرق الدرجة مقارنة بالسابقة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Worsened</source>
        <translation>تدهور</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Worsened vs previous</source>
        <translation>تدهور مقارنة بالسابقة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write failed</source>
        <translation>فشلت الكتابة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yaw</source>
        <translation>الانعطاف</translation>
    </message>
</context>
<context>
    <name>ClinicalUiRepository</name>
    <message>
        <location filename="../../clinic/records/ClinicalUiRepository.cpp" line="+26"/>
        <source>Failed to prepare SQL statement.</source>
        <translation>فشل تحضير عبارة SQL.</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Failed to open clinical UI database: %1</source>
        <translation>فشل فتح قاعدة البيانات السريرية: %1</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>You do not have permission to perform this operation.</source>
        <translation>ليس لديك إذن لتنفيذ هذه العملية.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The clinical records could not be read completely. Please try again.</source>
        <translation>تعذرت قراءة السجلات السريرية بالكامل. يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <location line="+136"/>
        <location line="+208"/>
        <source>Patient %1 was not found in the clinical database.</source>
        <translation>لم يتم العثور على المريض %1 في قاعدة البيانات السريرية.</translation>
    </message>
    <message>
        <location line="-197"/>
        <source>Failed to create a new patient.</source>
        <translation>فشل إنشاء مريض جديد.</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Only a clinic administrator can change a patient&apos;s status.</source>
        <translation>يمكن لمسؤول العيادة فقط تغيير حالة المريض.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Failed to save patient %1.</source>
        <translation>فشل حفظ المريض %1.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cannot create a session customer link for an invalid patient.</source>
        <translation>لا يمكن إنشاء ارتباط عميل الجلسات لمريض غير صالح.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>unknown error</source>
        <translation>خطأ غير معروف</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed to start customer-link transaction: %1</source>
        <translation>فشل بدء معاملة ربط العميل: %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+16"/>
        <source>Failed to create a session customer row for patient %1.</source>
        <translation>فشل إنشاء سجل عميل الجلسات للمريض %1.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Failed to create the legacy customer mapping for patient %1.</source>
        <translation>فشل إنشاء ربط العميل القديم للمريض %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Failed to commit customer-link transaction: %1</source>
        <translation>فشل تثبيت معاملة ربط العميل: %1</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Failed to archive patient %1.</source>
        <translation>فشل أرشفة المريض %1.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Failed to restore patient %1.</source>
        <translation>فشل استعادة المريض %1.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Failed to write audit log for patient %1.</source>
        <translation>فشل كتابة سجل التدقيق للمريض %1.</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>Session intelligence for legacy session %1 was not found.</source>
        <translation>لم يتم العثور على تحليل الجلسة للجلسة %1.</translation>
    </message>
</context>
<context>
    <name>Customers</name>
    <message>
        <location filename="../../legacy/Customers.ui" line="+22"/>
        <source>Edit customer list</source>
        <translation>تحرير قائمة العملاء</translation>
    </message>
    <message>
        <location line="+34"/>
        <location filename="../../legacy/Customers.cpp" line="+46"/>
        <source>Customer name</source>
        <translation>اسم العميل</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../legacy/Customers.cpp" line="+0"/>
        <source>Note</source>
        <translation>ملاحظة</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Add person</source>
        <translation>إضافة شخص</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Filter :</source>
        <translation>تصفية :</translation>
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
    <name>EditQuestionTypes</name>
    <message>
        <location filename="../../legacy/EditQuestionTypes.ui" line="+14"/>
        <source>Dialog</source>
        <translation>مربع حوار</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Add Comma Separated Question Types:</source>
        <translation>أضف أنواع الأسئلة مفصولة بفواصل:</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../../legacy/EditQuestionTypes.cpp" line="+23"/>
        <source>Please enter valid question types.</source>
        <translation>يرجى إدخال أنواع أسئلة صالحة.</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <location filename="../../mainwindow/Export.ui" line="+7"/>
        <source>Export dialog</source>
        <translation>التصدير</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export to :</source>
        <translation>التصدير إلى:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Mark Events</source>
        <translation>تحديد الأحداث</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unmark Events</source>
        <translation>إلغاء تحديد الأحداث</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mark all</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mark raw</source>
        <translation>تحديد الإشارات الخام</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mark IBI</source>
        <translation>تحديد IBI</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unmark all</source>
        <translation>إلغاء تحديد الكل</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mark HRV</source>
        <translation>تحديد HRV</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unmark raw</source>
        <translation>إلغاء تحديد الإشارات الخام</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unmark IBI</source>
        <translation>إلغاء تحديد IBI</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unmark HRV</source>
        <translation>إلغاء تحديد HRV</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mark Camera</source>
        <translation>تحديد الكاميرا</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unmark Camera</source>
        <translation>إلغاء تحديد الكاميرا</translation>
    </message>
    <message>
        <location filename="../../export/CsvColumns.cpp" line="+12"/>
        <source>Event (event)</source>
        <translation>حدث (event)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blood Volume Pulse (bvp)</source>
        <translation>نبض حجم الدم (bvp)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Galvanic Skin Response (gsr)</source>
        <translation>الاستجابة الجلدية الجلفانية (gsr)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiration (resp)</source>
        <translation>التنفس (resp)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiration 2 (resp2)</source>
        <translation>التنفس 2 (resp2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature (temp)</source>
        <translation>درجة الحرارة (temp)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bpheg (bpheg)</source>
        <translation>bpheg (bpheg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pressure (pres)</source>
        <translation>الضغط (pres)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heart Rate (hr)</source>
        <translation>معدل ضربات القلب (hr)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw Heart Rate (hr_raw)</source>
        <translation>معدل ضربات القلب الخام (hr_raw)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiration Rate (respr_rate)</source>
        <translation>معدل التنفس (respr_rate)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CO2 (co2)</source>
        <translation>CO2 (co2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pressure 2 (pres2)</source>
        <translation>الضغط 2 (pres2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pressure 3 (pres3)</source>
        <translation>الضغط 3 (pres3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resistance (res)</source>
        <translation>المقاومة (res)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resistance 2 (res2)</source>
        <translation>المقاومة 2 (res2)</translation>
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
        <translation>اتجاه P1 (p1_direction)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P1 power (p1_power)</source>
        <translation>قدرة P1 (p1_power)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SPO2 (spo2)</source>
        <translation>SPO2 (spo2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mean RR, epoch (mean_rr_epoch)</source>
        <translation>متوسط RR, الحقبة (mean_rr_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mean RR, total (mean_rr_total)</source>
        <translation>متوسط RR, الإجمالي (mean_rr_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDNN, epoch (sdnn_epoch)</source>
        <translation>SDNN, الحقبة (sdnn_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDNN, total (sdnn_total)</source>
        <translation>SDNN, الإجمالي (sdnn_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RMSSD, epoch (rmssd_epoch)</source>
        <translation>RMSSD, الحقبة (rmssd_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RMSSD, total (rmssd_total)</source>
        <translation>RMSSD, الإجمالي (rmssd_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NN50, epoch (nn50_epoch)</source>
        <translation>NN50, الحقبة (nn50_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NN50, total (nn50_total)</source>
        <translation>NN50, الإجمالي (nn50_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak in Very Low-Frequency range, epoch (vlf_peak_epoch)</source>
        <translation>الذروة في نطاق التردد المنخفض جدًا, الحقبة (vlf_peak_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak in Very Low-Frequency range, total (vlf_peak_total)</source>
        <translation>الذروة في نطاق التردد المنخفض جدًا, الإجمالي (vlf_peak_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak in Low-Frequency range, epoch (lf_peak_epoch)</source>
        <translation>الذروة في نطاق التردد المنخفض, الحقبة (lf_peak_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak in Low-Frequency range, total (lf_peak_total)</source>
        <translation>الذروة في نطاق التردد المنخفض, الإجمالي (lf_peak_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak in High-Frequency range, epoch (hf_peak_epoch)</source>
        <translation>الذروة في نطاق التردد العالي, الحقبة (hf_peak_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak in High-Frequency range, total (hf_peak_total)</source>
        <translation>الذروة في نطاق التردد العالي, الإجمالي (hf_peak_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of Very Low-Frequency range, epoch (vlf_power_epoch)</source>
        <translation>قدرة نطاق التردد المنخفض جدًا, الحقبة (vlf_power_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of Very Low-Frequency range, total (vlf_power_total)</source>
        <translation>قدرة نطاق التردد المنخفض جدًا, الإجمالي (vlf_power_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of Low-Frequency range, epoch (lf_power_epoch)</source>
        <translation>قدرة نطاق التردد المنخفض, الحقبة (lf_power_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of Low-Frequency range, total (lf_power_total)</source>
        <translation>قدرة نطاق التردد المنخفض, الإجمالي (lf_power_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of High-Frequency range, epoch (hf_power_epoch)</source>
        <translation>قدرة نطاق التردد العالي, الحقبة (hf_power_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of High-Frequency range, total (hf_power_total)</source>
        <translation>قدرة نطاق التردد العالي, الإجمالي (hf_power_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of Very Low-Frequency range in %, epoch (vlf_power_prcnt_epoch)</source>
        <translation>قدرة نطاق التردد المنخفض جدًا بالنسبة المئوية, الحقبة (vlf_power_prcnt_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of Very Low-Frequency range in %, total (vlf_power_prcnt_total)</source>
        <translation>قدرة نطاق التردد المنخفض جدًا بالنسبة المئوية, الإجمالي (vlf_power_prcnt_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of Low-Frequency range in %, epoch (lf_power_prcnt_epoch)</source>
        <translation>قدرة نطاق التردد المنخفض بالنسبة المئوية, الحقبة (lf_power_prcnt_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of Low-Frequency range in %, total (lf_power_prcnt_total)</source>
        <translation>قدرة نطاق التردد المنخفض بالنسبة المئوية, الإجمالي (lf_power_prcnt_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of High-Frequency range in %, epoch (hf_power_prcnt_epoch)</source>
        <translation>قدرة نطاق التردد العالي بالنسبة المئوية, الحقبة (hf_power_prcnt_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of High-Frequency range in %, total (hf_power_prcnt_total)</source>
        <translation>قدرة نطاق التردد العالي بالنسبة المئوية, الإجمالي (hf_power_prcnt_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rate of LF to HF in %, epoch (lf_div_hf_prcnt_epoch)</source>
        <translation>نسبة LF إلى HF بالنسبة المئوية, الحقبة (lf_div_hf_prcnt_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rate of LF to HF in %, total (lf_div_hf_prcnt_total)</source>
        <translation>نسبة LF إلى HF بالنسبة المئوية, الإجمالي (lf_div_hf_prcnt_total)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Power of High-Frequency range in normal units, epoch (hf_power_nu_epoch)</source>
        <translation>قدرة نطاق التردد العالي بالوحدات المعيارية, الحقبة (hf_power_nu_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of High-Frequency range in normal units, total (hf_power_nu_total)</source>
        <translation>قدرة نطاق التردد العالي بالوحدات المعيارية, الإجمالي (hf_power_nu_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yaw</source>
        <translation>الانعراج</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pitch</source>
        <translation>الميل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll</source>
        <translation>الدوران</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Camera HR (heart rate)</source>
        <translation>معدل القلب من الكاميرا (معدل ضربات القلب)</translation>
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
        <source>Smile</source>
        <translation>ابتسامة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kiss</source>
        <translation>قبلة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouth open</source>
        <translation>الفم مفتوح</translation>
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
        <translation>النظر إلى اليسار</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes turn right</source>
        <translation>النظر إلى اليمين</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes up</source>
        <translation>النظر إلى الأعلى</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes down</source>
        <translation>النظر إلى الأسفل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tongue out</source>
        <translation>اللسان خارجًا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puff right</source>
        <translation>نفخ الخد الأيمن</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puff left</source>
        <translation>نفخ الخد الأيسر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face present (face_present)</source>
        <translation>الوجه موجود (face_present)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detection confidence (face_detection_confidence)</source>
        <translation>ثقة الاكتشاف (face_detection_confidence)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tracking quality (face_tracking_quality)</source>
        <translation>جودة التتبع (face_tracking_quality)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Analysis confidence (face_analysis_confidence)</source>
        <translation>ثقة التحليل (face_analysis_confidence)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face yaw (face_yaw)</source>
        <translation>انعراج الوجه (face_yaw)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face pitch (face_pitch)</source>
        <translation>ميل الوجه (face_pitch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face roll (face_roll)</source>
        <translation>دوران الوجه (face_roll)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eye openness (face_eye_openness)</source>
        <translation>انفتاح العينين (face_eye_openness)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gaze stability (face_gaze_stability)</source>
        <translation>ثبات النظر (face_gaze_stability)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eye contact (face_eye_contact)</source>
        <translation>التواصل البصري (face_eye_contact)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blink (face_blink)</source>
        <translation>الرمش (face_blink)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouth activity (face_mouth_activity)</source>
        <translation>نشاط الفم (face_mouth_activity)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Smile intensity (face_smile_intensity)</source>
        <translation>شدة الابتسامة (face_smile_intensity)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouth tension (face_mouth_tension)</source>
        <translation>توتر الفم (face_mouth_tension)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow furrow (face_brow_furrow)</source>
        <translation>تقطيب الحاجبين (face_brow_furrow)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Head jitter (face_head_jitter)</source>
        <translation>اهتزاز الرأس (face_head_jitter)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Positive affect (face_positive_affect)</source>
        <translation>الانفعال الإيجابي (face_positive_affect)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suppression (face_suppression)</source>
        <translation>الكبت (face_suppression)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fusion quality (face_fusion_quality)</source>
        <translation>جودة الدمج (face_fusion_quality)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Engagement (face_engagement)</source>
        <translation>الانخراط (face_engagement)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stress (face_stress)</source>
        <translation>التوتر (face_stress)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valence (face_valence)</source>
        <translation>التكافؤ (face_valence)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arousal (face_arousal)</source>
        <translation>الاستثارة (face_arousal)</translation>
    </message>
</context>
<context>
    <name>GraphViewsPanel</name>
    <message>
        <location filename="../../training/studio/GraphViewsPanel.cpp" line="+34"/>
        <location line="+239"/>
        <source>Graph views</source>
        <translation>طرق عرض الرسوم</translation>
    </message>
    <message>
        <location line="-233"/>
        <source>Save a named combination of graphs. Applying a view changes only which graphs are displayed.</source>
        <translation>احفظ مجموعة مسماة من الرسوم. تطبيق طريقة العرض يغيّر الرسوم المعروضة فقط.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>View name</source>
        <translation>اسم طريقة العرض</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Use current graphs</source>
        <translation>استخدم الرسوم الحالية</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save view</source>
        <translation>احفظ طريقة العرض</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply view</source>
        <translation>طبّق طريقة العرض</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete view</source>
        <translation>احذف طريقة العرض</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Saved graph views cannot be read. Existing settings were preserved.</source>
        <translation>تعذّرت قراءة طرق عرض الرسوم المحفوظة. تم الإبقاء على الإعدادات الحالية.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Graph selection becomes available when session graphs are loaded.</source>
        <translation>يصبح اختيار الرسوم متاحًا عند تحميل رسوم الجلسة.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose graphs, then save or apply the view.</source>
        <translation>اختر الرسوم، ثم احفظ طريقة العرض أو طبّقها.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Unavailable graph: %1</source>
        <translation>رسم غير متاح: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This view includes graphs unavailable in the current session. Use current graphs to create a compatible view.</source>
        <translation>تتضمن طريقة العرض هذه رسومًا غير متاحة في الجلسة الحالية. استخدم الرسوم الحالية لإنشاء طريقة عرض متوافقة.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Enter a name of up to 80 characters and select at least one available graph. Up to 40 views can be saved.</source>
        <translation>أدخل اسمًا لا يتجاوز 80 حرفًا واختر رسمًا متاحًا واحدًا على الأقل. يمكن حفظ 40 طريقة عرض كحد أقصى.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Graph view saved.</source>
        <translation>تم حفظ طريقة عرض الرسوم.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Graph views could not be saved. Check that the settings folder is writable.</source>
        <translation>تعذّر حفظ طرق عرض الرسوم. تحقّق من إمكانية الكتابة في مجلد الإعدادات.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Graph view applied.</source>
        <translation>تم تطبيق طريقة عرض الرسوم.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The view could not be applied. Select graphs available in the current session. The displayed graphs were preserved.</source>
        <translation>تعذّر تطبيق طريقة العرض. اختر رسومًا متاحة في الجلسة الحالية. تم الإبقاء على الرسوم المعروضة.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Graph view deleted.</source>
        <translation>تم حذف طريقة عرض الرسوم.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Replace the saved view &quot;%1&quot;?</source>
        <translation>هل تريد استبدال طريقة العرض المحفوظة &quot;%1&quot;؟</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Delete the saved view &quot;%1&quot;?</source>
        <translation>هل تريد حذف طريقة العرض المحفوظة &quot;%1&quot;؟</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <location filename="../../ui/LanguageManager.cpp" line="+94"/>
        <source>Reloading the application</source>
        <translation>جارٍ إعادة تحميل التطبيق</translation>
    </message>
    <message>
        <location line="+149"/>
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
        <location filename="../../mainwindow/SessionExport.cpp" line="+72"/>
        <source>The signed-in user may not export this session.</source>
        <translation>لا يحق للمستخدم المسجَّل الدخول تصدير هذه الجلسة.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>The CSV files of the session were not written: the session was closed during the export.</source>
        <translation>لم تُكتب ملفات CSV الخاصة بالجلسة: أُغلقت الجلسة أثناء التصدير.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The CSV files of the session were not written: the signed-in user may not export it.</source>
        <translation>لم تُكتب ملفات CSV الخاصة بالجلسة: لا يحق للمستخدم المسجَّل تصديرها.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Export data files already exist. Files will be rewrited after coninue.</source>
        <translation>ملفات التصدير موجودة بالفعل. ستُستبدل إذا تابعت.</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+15"/>
        <location line="+74"/>
        <location line="+7"/>
        <source>Exporting data ... </source>
        <translation>جارٍ تصدير البيانات ... </translation>
    </message>
    <message>
        <location line="-76"/>
        <location line="+118"/>
        <source>Export process is finished.</source>
        <translation>اكتمل التصدير.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/BeatIntervalsExport.cpp" line="+72"/>
        <location filename="../../mainwindow/SessionExport.cpp" line="-115"/>
        <location line="+3"/>
        <source>Could not save the CSV file.</source>
        <translation>تعذّر حفظ ملف CSV.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/SessionExport.cpp" line="+35"/>
        <source>The export file name is too long for the file system.</source>
        <translation>اسم ملف التصدير طويل جدًا بالنسبة لنظام الملفات.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export image file already exists. File will be rewrited after coninue.</source>
        <translation>ملف الصورة موجود بالفعل. سيُستبدل إذا تابعت.</translation>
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
        <translation>خطأ</translation>
    </message>
    <message>
        <location filename="../../mainwindow/SessionExport.cpp" line="+47"/>
        <source>The session has no samples to draw.</source>
        <translation>لا تحتوي الجلسة على عينات للرسم.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The picture would be %1 x %2 pixels, more than the %3 pixels a PNG image can have in width or height. The session is too long for an image export.</source>
        <translation>ستكون الصورة %1 x %2 بكسل، أي أكثر من %3 بكسل التي يمكن أن تبلغها صورة PNG في العرض أو الارتفاع. الجلسة أطول من أن تُصدَّر كصورة.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The picture would be %1 x %2 pixels, more than the %3 million pixels an image export can hold. Choose fewer graphs.</source>
        <translation>ستكون الصورة %1 x %2 بكسل، وهذا أكثر من %3 مليون بكسل يمكن أن يتسع لها تصدير الصورة. اختر رسومًا بيانية أقل.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not enough memory for a picture of %1 x %2 pixels.</source>
        <translation>لا توجد ذاكرة كافية لصورة بحجم %1 x %2 بكسل.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not save the PNG file: %1</source>
        <translation>تعذّر حفظ ملف PNG: %1</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindow.ui" line="+163"/>
        <location filename="../../mainwindow/WorkspaceMenus.cpp" line="+73"/>
        <location line="+54"/>
        <location line="+21"/>
        <location line="+4"/>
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
        <source>Session</source>
        <translation type="vanished">الجلسة</translation>
    </message>
    <message>
        <location filename="../../mainwindow/WorkspaceMenus.cpp" line="-3"/>
        <source>Session was exported successfully!</source>
        <translation>تم تصدير الجلسة بنجاح!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Can&apos;t export session</source>
        <translation>تعذّر تصدير الجلسة</translation>
    </message>
    <message>
        <location line="-94"/>
        <location line="+102"/>
        <location line="+8"/>
        <location line="+2"/>
        <location line="+8"/>
        <location line="+3"/>
        <source>Import from DB</source>
        <translation>استيراد من قاعدة البيانات</translation>
    </message>
    <message>
        <location line="-132"/>
        <source>Another operation is still running. Try again when it has finished.</source>
        <translation>لا تزال عملية أخرى قيد التنفيذ. حاول مرة أخرى عند انتهائها.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop the recording or close the reviewed session first.</source>
        <translation>أوقف التسجيل أو أغلق الجلسة المعروضة أولًا.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Only a clinic administrator can import sessions.</source>
        <translation>يمكن لمسؤول العيادة فقط استيراد الجلسات.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>You do not have permission to export this session.</source>
        <translation>ليس لديك إذن بتصدير هذه الجلسة.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Open a recorded session in review first.</source>
        <translation>افتح جلسة مسجّلة في وضع المراجعة أولًا.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Data (*.orv)</source>
        <translation>بيانات (*.orv)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Session was imported successfully!</source>
        <translation>تم استيراد الجلسة بنجاح!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Can&apos;t import, file is broken</source>
        <translation>تعذّر الاستيراد، الملف تالف</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Importing session...</source>
        <translation>جارٍ استيراد الجلسة...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindow.ui" line="-156"/>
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
        <location filename="../../mainwindow/MainWindowModes.cpp" line="+124"/>
        <location line="+72"/>
        <location line="+112"/>
        <location filename="../../mainwindow/MainWindowReviewReplay.cpp" line="+136"/>
        <location line="+18"/>
        <location line="+48"/>
        <location filename="../../mainwindow/MainWindowSession.cpp" line="+72"/>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/MainWindowModes.cpp" line="-181"/>
        <location filename="../../mainwindow/MainWindowSession.cpp" line="-291"/>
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
        <location filename="../../mainwindow/CameraChooser.cpp" line="+135"/>
        <location filename="../../mainwindow/MainWindowConstruction.cpp" line="+211"/>
        <location line="+2"/>
        <source>Camera</source>
        <translation>الكاميرا</translation>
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
        <translation>تشغيل/إيقاف رسم BVP</translation>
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
        <translation>تشغيل/إيقاف رسم GSR</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/DisplayBlockTable.cpp" line="+1"/>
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
        <location filename="../../mainwindow/DisplayBlockTable.cpp" line="+1"/>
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
        <location filename="../../mainwindow/DisplayBlockTable.cpp" line="+2"/>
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
        <location filename="../../mainwindow/MainWindowTick.cpp" line="-117"/>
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
        <location filename="../../mainwindow/DisplayBlockTable.cpp" line="+17"/>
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
        <location filename="../../mainwindow/DisplayBlockTable.cpp" line="+1"/>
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
        <location filename="../../mainwindow/DisplayBlockTable.cpp" line="+11"/>
        <source>Eyes up</source>
        <translation>العينان إلى الأعلى</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/DisplayBlockTable.cpp" line="+1"/>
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
        <location filename="../../mainwindow/DisplayBlockTable.cpp" line="-24"/>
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
        <location line="+3"/>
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
        <location filename="../../mainwindow/MainWindowConstruction.cpp" line="-143"/>
        <location filename="../../mainwindow/MainWindowPostSession.cpp" line="+121"/>
        <location filename="../../mainwindow/MainWindowSession.cpp" line="+104"/>
        <source>Clinic</source>
        <translation>العيادة</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Exported Files</source>
        <translation>الملفات المصدّرة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open the exported files folder.</source>
        <translation>فتح مجلد الملفات المصدّرة.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Session overview navigator. Drag the blue viewport left or right to scroll horizontally through the session.</source>
        <translation>مستكشف نظرة عامة على الجلسة. اسحب نافذة العرض الزرقاء يسارًا أو يمينًا للتمرير أفقيًا عبر الجلسة.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/FaceMonitor.cpp" line="+363"/>
        <source>Video Monitor</source>
        <translation>مراقبة الفيديو</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn the camera monitoring on or off and show its signal options.</source>
        <translation>تشغيل مراقبة الكاميرا أو إيقافها وعرض خيارات إشاراتها.</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+19"/>
        <source>Camera connected.</source>
        <translation>الكاميرا متصلة.</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Camera data stored for session %1.</source>
        <translation>تم حفظ بيانات الكاميرا للجلسة %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Camera data not available for session %1.</source>
        <translation>بيانات الكاميرا غير متوفرة للجلسة %1.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowFaceData.cpp" line="+180"/>
        <source>No detailed camera JSONL found for review session %1.</source>
        <translation>لم يُعثر على ملف JSONL مفصل للكاميرا لجلسة المراجعة %1.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/SessionMediaBar.cpp" line="+36"/>
        <source>Session audio</source>
        <translation>صوت الجلسة</translation>
    </message>
    <message>
        <location filename="../../mainwindow/FaceMonitor.cpp" line="-504"/>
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
        <location filename="../../mainwindow/MainWindowLineThickness.cpp" line="+30"/>
        <source>Line Thickness:</source>
        <translation>سماكة الخط:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose how thick the chart lines will be.</source>
        <translation>اختر سماكة خطوط الرسوم البيانية.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/BvpAmplitudeIndicator.cpp" line="+54"/>
        <location line="+20"/>
        <source>BVP Amplitude: --</source>
        <translation>سعة BVP: --</translation>
    </message>
    <message>
        <location filename="../../mainwindow/DisplayBlockTable.cpp" line="-7"/>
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
    <message>
        <location filename="../../mainwindow/MainWindowSession.cpp" line="+116"/>
        <source>The recording could not be saved. Free disk space and press Stop to retry.</source>
        <translation>تعذّر حفظ التسجيل. حرّر مساحة على القرص واضغط إيقاف للمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/StatusLine.cpp" line="+13"/>
        <source>Reviewing recorded session.</source>
        <translation>مراجعة جلسة مسجّلة.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowModes.cpp" line="+63"/>
        <location filename="../../mainwindow/StatusLine.cpp" line="+2"/>
        <source>Ready.</source>
        <translation>جاهز.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowSession.cpp" line="-224"/>
        <location filename="../../mainwindow/StatusLine.cpp" line="+2"/>
        <source>Please, connect sensor to the PC.</source>
        <translation>يرجى توصيل المستشعر بالحاسوب.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowTick.cpp" line="-131"/>
        <source>New session is unavailable. It&apos;s &apos;Data From File&apos; mode</source>
        <translation>لا يمكن بدء جلسة جديدة. البرنامج في وضع &apos;بيانات من ملف&apos;</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Session timer : %1:%2:%3</source>
        <translation>مؤقّت الجلسة : %1:%2:%3</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>stress</source>
        <translation>توتر</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>relax</source>
        <translation>استرخاء</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fear</source>
        <translation>خوف</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>thought</source>
        <translation>تفكير</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>The recording was stopped: the signed-in user no longer has access to this patient.</source>
        <translation>تم إيقاف التسجيل: لم يعد للمستخدم الذي سجّل الدخول وصول إلى هذا المريض.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/BvpAmplitudeIndicator.cpp" line="-18"/>
        <source>Bad BVP Amplitude: %1</source>
        <translation>سعة BVP سيئة: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Low BVP Amplitude: %1</source>
        <translation>سعة BVP منخفضة: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BVP Amplitude: %1</source>
        <translation>سعة BVP: %1</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowSession.cpp" line="+14"/>
        <source>The replay file has played to its end. Restart Orvane to record from it again.</source>
        <translation>انتهى تشغيل ملف الإعادة. أعد تشغيل Orvane للتسجيل منه مرة أخرى.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No data has come from the sensor for two seconds. Check the sensor and start again.</source>
        <translation>لم تصل أي بيانات من المستشعر منذ ثانيتين. افحص المستشعر وابدأ من جديد.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Could not start the session.</source>
        <translation>تعذر بدء الجلسة.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The export folder still holds the file %1 of an earlier session with the same number. Move it elsewhere, then start the session again.</source>
        <translation>لا يزال مجلد التصدير يحتوي على الملف %1 من جلسة سابقة بالرقم نفسه. انقله إلى مكان آخر، ثم ابدأ الجلسة من جديد.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The sessions folder still holds the file %1 of an earlier session with the same number. Move it elsewhere, then start the session again.</source>
        <translation>لا يزال مجلد الجلسات يحتوي على الملف %1 لجلسة سابقة بالرقم نفسه. انقله إلى مكان آخر، ثم ابدأ الجلسة مرة أخرى.</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+22"/>
        <source>Could not create the recording files.</source>
        <translation>تعذر إنشاء ملفات التسجيل.</translation>
    </message>
    <message>
        <location line="+136"/>
        <source>Saving the session&apos;s beats...</source>
        <translation>جارٍ حفظ نبضات الجلسة...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowReviewReplay.cpp" line="-90"/>
        <location line="+86"/>
        <source>Replay</source>
        <translation>إعادة التشغيل</translation>
    </message>
    <message>
        <location line="-84"/>
        <source>Replay the reviewed session in real time from the beginning.</source>
        <translation>إعادة تشغيل الجلسة قيد المراجعة بالوقت الحقيقي من البداية.</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../../mainwindow/MainWindowSession.cpp" line="+21"/>
        <source>Resume</source>
        <translation>استئناف</translation>
    </message>
    <message>
        <location filename="../../mainwindow/ReviewTransportBar.cpp" line="+15"/>
        <source>Recording review</source>
        <translation>مراجعة التسجيل</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Backward</source>
        <translation>للخلف</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Forward</source>
        <translation>للأمام</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Recording position</source>
        <translation>الموضع في التسجيل</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Replay speed</source>
        <translation>سرعة إعادة التشغيل</translation>
    </message>
    <message>
        <location filename="../../mainwindow/BeatIntervalsExport.cpp" line="-8"/>
        <location filename="../../mainwindow/MainWindowModes.cpp" line="-130"/>
        <source>Export beat intervals</source>
        <translation>تصدير الفواصل بين النبضات</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowModes.cpp" line="+61"/>
        <location filename="../../mainwindow/MainWindowReview.cpp" line="+196"/>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <location line="+208"/>
        <source>Full screen</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Back to maximized</source>
        <translation>العودة إلى التكبير</translation>
    </message>
    <message>
        <location filename="../../mainwindow/PostSessionTasks.cpp" line="+136"/>
        <source>Finalizing session analysis...</source>
        <translation>جارٍ إنهاء تحليل الجلسة...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowPostSession.cpp" line="+1"/>
        <source>Finish recording or close review before opening the clinic.</source>
        <translation>أنهِ التسجيل أو أغلق المراجعة قبل فتح العيادة.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/ReviewVideoDock.cpp" line="+28"/>
        <location line="+11"/>
        <source>Review Video</source>
        <translation>فيديو المراجعة</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+22"/>
        <source>Cursor time: 00:00:00.000</source>
        <translation>وقت المؤشر: 00:00:00.000</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>No review video available.</source>
        <translation>لا يوجد فيديو للمراجعة.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The video has not started yet at this cursor time.</source>
        <translation>لم يبدأ الفيديو بعد عند وقت المؤشر هذا.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cursor time: %1</source>
        <translation>وقت المؤشر: %1</translation>
    </message>
    <message>
        <location filename="../../mainwindow/FaceMonitor.cpp" line="+226"/>
        <location line="+47"/>
        <location line="+12"/>
        <location filename="../../mainwindow/MainWindowSession.cpp" line="-238"/>
        <location line="+94"/>
        <source>Camera helper could not be started.</source>
        <translation>تعذّر تشغيل مساعد الكاميرا.</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Camera stopped.</source>
        <translation>توقفت الكاميرا.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Camera permission is required. Enable it in System Settings and try again.</source>
        <translation>يلزم إذن الكاميرا. فعّله في إعدادات النظام ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Camera Permission</source>
        <translation>إذن الكاميرا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Camera permission is required to run Face Helper.</source>
        <translation>يلزم إذن الكاميرا لتشغيل Face Helper.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click &quot;Open Settings&quot; only if you want to grant camera access manually.</source>
        <translation>انقر على &quot;فتح الإعدادات&quot; فقط إذا أردت منح الوصول إلى الكاميرا يدويًا.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Settings</source>
        <translation>فتح الإعدادات</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+2"/>
        <location line="+19"/>
        <location line="+88"/>
        <source>Connecting to the camera...</source>
        <translation>جارٍ الاتصال بالكاميرا...</translation>
    </message>
    <message>
        <location filename="../../media/FaceHelperLocator.cpp" line="+273"/>
        <source>Script not found: %1</source>
        <translation>لم يُعثر على البرنامج النصي: %1</translation>
    </message>
    <message>
        <location filename="../../mainwindow/CameraChooser.cpp" line="-75"/>
        <source>Unavailable camera: %1</source>
        <translation>كاميرا غير متاحة: %1</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>The camera selection could not be saved. Check the configuration folder and try again.</source>
        <translation>تعذّر حفظ اختيار الكاميرا. تحقّق من مجلد الإعدادات وحاول مرة أخرى.</translation>
    </message>
    <message>
        <location filename="../../media/FaceHelperHost.cpp" line="+324"/>
        <source>The recording was stopped because the camera helper stopped unexpectedly.</source>
        <translation>توقف التسجيل لأن برنامج مساعد الكاميرا توقف بشكل غير متوقع.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The camera helper stopped and could not be restarted. The camera monitor is off.</source>
        <translation>توقف برنامج مساعد الكاميرا وتعذرت إعادة تشغيله. مراقبة الكاميرا متوقفة.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/BeatIntervalsExport.cpp" line="+3"/>
        <source>CSV files (*.csv)</source>
        <translation>ملفات CSV (*.csv)</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowReview.cpp" line="+0"/>
        <source>Opening the session...</source>
        <translation>جارٍ فتح الجلسة...</translation>
    </message>
</context>
<context>
    <name>NoteTemplatesUI</name>
    <message>
        <location filename="../../clinic/screens/NoteTemplatesUI.cpp" line="+60"/>
        <location line="+84"/>
        <source>Template revisions</source>
        <translation>مراجعات القالب</translation>
    </message>
    <message>
        <location line="-76"/>
        <source>Revision %1 — %2 — %3</source>
        <translation>المراجعة %1 — %2 — %3</translation>
    </message>
    <message>
        <location line="+21"/>
        <location filename="../../mainwindow/SessionSourceRecord.cpp" line="-40"/>
        <source>Meeting topics and summary</source>
        <translation>مواضيع الاجتماع والملخص</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/SessionSourceRecord.cpp" line="+1"/>
        <source>Training performed</source>
        <translation>التدريب المُنجز</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/SessionSourceRecord.cpp" line="+1"/>
        <source>Patient response</source>
        <translation>استجابة المريض</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/SessionSourceRecord.cpp" line="+1"/>
        <source>Therapist impression</source>
        <translation>انطباع المعالج</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/SessionSourceRecord.cpp" line="+1"/>
        <source>Instructions and next meeting</source>
        <translation>التعليمات والاجتماع القادم</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No template selected. Create a blank reusable template without patient-identifying details.</source>
        <translation>لم يتم اختيار قالب. أنشئ قالبًا فارغًا قابلًا لإعادة الاستخدام دون بيانات تعرّف بالمريض.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Note templates</source>
        <translation>قوالب الملاحظات</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+117"/>
        <source>Load note template</source>
        <translation>تحميل قالب ملاحظة</translation>
    </message>
    <message>
        <location line="-113"/>
        <source>Templates are shared with clinic staff. Loading changes only the five text fields in this open draft after confirmation. Patient, date, therapist, recording link and final-summary status are unchanged. Nothing is saved to the patient&apos;s record until you save the meeting summary.</source>
        <translation>القوالب مشتركة مع طاقم العيادة. لا يغيّر التحميل، بعد التأكيد، إلا حقول النص الخمسة في هذه المسودة المفتوحة. لا يتغير المريض والتاريخ والمعالج ورابط التسجيل وحالة الملخص النهائي. لا يُحفظ شيء في سجل المريض حتى تحفظ ملخص الجلسة.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+111"/>
        <source>New blank template</source>
        <translation>قالب فارغ جديد</translation>
    </message>
    <message>
        <location line="-110"/>
        <location line="+111"/>
        <source>Revise template</source>
        <translation>مراجعة القالب</translation>
    </message>
    <message>
        <location line="-110"/>
        <location line="+59"/>
        <source>Archive template</source>
        <translation>أرشفة القالب</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Load selected template</source>
        <translation>تحميل القالب المحدد</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 — %2 — revision %3%4</source>
        <translation>%1 — %2 — المراجعة %3%4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (archived)</source>
        <translation> (مؤرشف)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Archive this shared template? Existing meeting summaries and all template revisions are retained.</source>
        <translation>أرشفة هذا القالب المشترك؟ تُحفظ ملخصات الجلسات الحالية وجميع مراجعات القالب.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Replace draft note text</source>
        <translation>استبدال نص المسودة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace all five text fields in this open draft with the selected template? Existing draft text will be replaced. No patient record is saved by this action.</source>
        <translation>استبدال حقول النص الخمسة في هذه المسودة المفتوحة بالقالب المحدد؟ سيُستبدل نص المسودة الحالي. لا يحفظ هذا الإجراء أي سجل للمريض.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The template changed or was archived. Refresh the selection before loading it.</source>
        <translation>تغيّر القالب أو تمت أرشفته. حدّث الاختيار قبل تحميله.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Author reusable prompts only. Templates are shared with clinic staff: do not include names, contact details, identifiable patient history or case-specific findings. This editor starts blank for a new template; the current meeting&apos;s content is never copied automatically. Authored text remains in the language you enter.</source>
        <translation>اكتب إرشادات قابلة لإعادة الاستخدام فقط. القوالب مشتركة مع طاقم العيادة: لا تضمّنها أسماء أو بيانات اتصال أو تاريخًا يعرّف بالمريض أو نتائج خاصة بحالة بعينها. يبدأ هذا المحرر فارغًا للقالب الجديد؛ ولا يُنسخ محتوى الجلسة الحالية تلقائيًا أبدًا. يبقى النص المكتوب باللغة التي أدخلته بها.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Template name</source>
        <translation>اسم القالب</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Save shared note template</source>
        <translation>حفظ قالب ملاحظة مشترك</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save this reusable text as a shared clinic template? Confirm that it contains no identifiable patient information.</source>
        <translation>حفظ هذا النص القابل لإعادة الاستخدام كقالب مشترك للعيادة؟ أكّد أنه لا يحتوي على معلومات تعرّف بالمريض.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Unsaved changes</source>
        <translation>تغييرات غير محفوظة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard the changes made in this window?</source>
        <translation>هل تريد تجاهل التغييرات التي أُجريت في هذه النافذة؟</translation>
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
        <translation>المساعدة عبر الإنترنت</translation>
    </message>
    <message>
        <location filename="../../ui/OnlineHelp.cpp" line="+1"/>
        <source>The browser could not be opened. Visit %1 for the complete handbook.</source>
        <translation>تعذّر فتح المتصفح. يمكنك الاطلاع على الدليل الكامل على %1.</translation>
    </message>
</context>
<context>
    <name>PracticePanel</name>
    <message>
        <location filename="../../clinic/screens/PatientCare.cpp" line="-230"/>
        <source>Practice plan and diary</source>
        <translation>خطة التمرين واليوميات</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/PracticePanel.cpp" line="+40"/>
        <source>Practice is reported by the patient and entered by clinic staff. It is separate from measured sensor sessions.</source>
        <translation>يُبلغ المريض عن التمرين ويُدخله طاقم العيادة. وهو منفصل عن الجلسات المقيسة بالمستشعر.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Plan revision %1</source>
        <translation>مراجعة الخطة %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+141"/>
        <source>Not reported</source>
        <translation>لم يُبلَّغ</translation>
    </message>
    <message>
        <location line="-136"/>
        <location line="+73"/>
        <source>Practice date</source>
        <translation>تاريخ التمرين</translation>
    </message>
    <message>
        <location line="-73"/>
        <location line="+76"/>
        <source>Reported minutes</source>
        <translation>الدقائق المُبلَّغ عنها</translation>
    </message>
    <message>
        <location line="-75"/>
        <source>Before</source>
        <translation>قبل</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>After</source>
        <translation>بعد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plan revision</source>
        <translation>مراجعة الخطة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Entered by</source>
        <translation>أدخله</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Practice goal</source>
        <translation>هدف التمرين</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Practice instructions</source>
        <translation>تعليمات التمرين</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Minutes per practice</source>
        <translation>الدقائق لكل تمرين</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Practice days per week</source>
        <translation>أيام التمرين في الأسبوع</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Plan used for diary entry</source>
        <translation>الخطة المستخدمة لإدخال اليوميات</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save new plan revision</source>
        <translation>حفظ مراجعة خطة جديدة</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Discomfort before (0–10)</source>
        <translation>الانزعاج قبل (0–10)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Discomfort after (0–10)</source>
        <translation>الانزعاج بعد (0–10)</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+208"/>
        <source>Practice notes</source>
        <translation>ملاحظات التمرين</translation>
    </message>
    <message>
        <location line="-205"/>
        <source>Add diary entry</source>
        <translation>إضافة إدخال في اليوميات</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+77"/>
        <location line="+38"/>
        <location line="+41"/>
        <source>Practice report</source>
        <translation>تقرير التمرين</translation>
    </message>
    <message>
        <location line="-64"/>
        <source>Practice plan saved.</source>
        <translation>تم حفظ خطة التمرين.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Practice entry saved.</source>
        <translation>تم حفظ إدخال التمرين.</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+5"/>
        <source>Save as PDF</source>
        <translation>حفظ بصيغة PDF</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The practice report could not be saved.</source>
        <translation>تعذّر حفظ تقرير التمرين.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Last 28 days: %1 reported minutes on %2 days.</source>
        <translation>آخر 28 يومًا: %1 دقيقة مُبلَّغ عنها في %2 يوم.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 minutes per practice, %2 days per week</source>
        <translation>%1 دقيقة لكل تمرين، %2 أيام في الأسبوع</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <location filename="../../legacy/Questions.ui" line="+19"/>
        <source>Edit questions</source>
        <translation>تحرير الأسئلة</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Filter :</source>
        <translation>تصفية :</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Question set :</source>
        <translation>مجموعة الأسئلة :</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Add question</source>
        <translation>إضافة سؤال</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Edit Question Types</source>
        <translation>تحرير أنواع الأسئلة</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Add set</source>
        <translation>إضافة مجموعة</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Remove set</source>
        <translation>إزالة المجموعة</translation>
    </message>
    <message>
        <location line="+52"/>
        <location line="+19"/>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <location filename="../../legacy/Questions.cpp" line="+65"/>
        <location line="+59"/>
        <source>Question</source>
        <translation>السؤال</translation>
    </message>
    <message>
        <location line="-59"/>
        <location line="+59"/>
        <source>YES / NO</source>
        <translation>نعم / لا</translation>
    </message>
    <message>
        <location line="-59"/>
        <location line="+59"/>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <location line="-59"/>
        <location line="+59"/>
        <source>S.No.</source>
        <translation>الرقم</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+59"/>
        <source>Timer</source>
        <translation>المؤقت</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+54"/>
        <location line="+36"/>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <location line="-90"/>
        <location line="+54"/>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>Question with type </source>
        <translation>سؤال من النوع </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> already in set.</source>
        <translation> موجود بالفعل في المجموعة.</translation>
    </message>
</context>
<context>
    <name>ReviewVideo</name>
    <message>
        <location filename="../../mainwindow/ReviewVideoPanel.cpp" line="+36"/>
        <source>Precise paused seeking is unavailable for this video.</source>
        <translation>البحث الدقيق أثناء الإيقاف المؤقت غير متاح لهذا الفيديو.</translation>
    </message>
</context>
<context>
    <name>SessionSourceRecord</name>
    <message>
        <location filename="../../mainwindow/MainWindowConstruction.cpp" line="+81"/>
        <location filename="../../mainwindow/SessionSourceRecord.cpp" line="+58"/>
        <location line="+60"/>
        <source>Imported source record</source>
        <translation>سجل المصدر المستورد</translation>
    </message>
    <message>
        <location filename="../../mainwindow/SessionSourceRecord.cpp" line="-84"/>
        <source>Revision %1</source>
        <translation>المراجعة %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>These are preserved records from the source workspace. They do not replace the current patient record or analysis.</source>
        <translation>هذه سجلات محفوظة من مساحة العمل المصدر. وهي لا تحل محل سجل المريض أو التحليل الحاليين.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Source session %1</source>
        <translation>جلسة المصدر %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recorded by: %1</source>
        <translation>سجّلها: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Original meeting summaries</source>
        <translation>ملخصات الاجتماعات الأصلية</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Original analysis summary</source>
        <translation>ملخص التحليل الأصلي</translation>
    </message>
</context>
<context>
    <name>TaskComparison</name>
    <message>
        <location filename="../../training/Comparison.cpp" line="-18"/>
        <source>Attention practice over time</source>
        <translation>تمارين الانتباه عبر الزمن</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only completed exercises with matching recorded protocol, sensor model, task, trial count, timing method and task language are compared. The first matching exercise per session is used; results are recalculated from individual trials. This is practice history, not a diagnostic assessment.</source>
        <translation>تتم مقارنة التمارين المكتملة فقط التي تتطابق في البروتوكول المسجل وطراز المستشعر والمهمة وعدد المحاولات وطريقة التوقيت ولغة المهمة. يُستخدم أول تمرين مطابق في كل جلسة؛ وتُعاد حساب النتائج من المحاولات الفردية. هذا سجل تمارين وليس تقييمًا تشخيصيًا.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Session</source>
        <translation>الجلسة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Correct trials (%)</source>
        <translation>المحاولات الصحيحة (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missed responses</source>
        <translation>الاستجابات الفائتة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Responses to stop signals</source>
        <translation>الاستجابات لإشارات التوقف</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incorrect responses</source>
        <translation>الاستجابات الخاطئة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mean correct response (ms)</source>
        <translation>متوسط الاستجابة الصحيحة (ms)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No correct response time</source>
        <translation>لا يوجد زمن استجابة صحيحة</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>At least two eligible sessions with matching completed exercises are required. Older exercises without recorded timing and language are excluded.</source>
        <translation>يلزم وجود جلستين مؤهلتين على الأقل بتمارين مكتملة متطابقة. تُستبعد التمارين الأقدم التي لا تحتوي على توقيت ولغة مسجلين.</translation>
    </message>
</context>
<context>
    <name>TrainingComparison</name>
    <message>
        <location line="-277"/>
        <source>Comparable training phases</source>
        <translation>مراحل تدريب قابلة للمقارنة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Included: %1. Missing or excluded: %2.</source>
        <translation>المضمّنة: %1. المفقودة أو المستبعدة: %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Groups require identical recorded plans, instructions, workshop content, sound settings, HR method and sensor model. Every phase needs at least 80% fresh HR coverage and the plan must finish. Attention-task sessions are excluded. Differences describe observations, not clinical improvement.</source>
        <translation>تتطلب المجموعات خططًا مسجلة وتعليمات ومحتوى ورش وإعدادات صوت وطريقة نبض وطراز مستشعر متطابقة. تحتاج كل مرحلة إلى تغطية نبض حديثة بنسبة 80% على الأقل ويجب أن تكتمل الخطة. تُستبعد جلسات مهام الانتباه. تصف الفروق ملاحظات وليس تحسنًا سريريًا.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Baseline</source>
        <translation>خط الأساس</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Training</source>
        <translation>التدريب</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Recovery</source>
        <translation>التعافي</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Protocol group %1 — %2 sessions</source>
        <translation>مجموعة البروتوكول %1 — %2 جلسات</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>First session: %1 (%2). Latest session: %3 (%4).</source>
        <translation>الجلسة الأولى: %1 (%2). أحدث جلسة: %3 (%4).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Phase</source>
        <translation>المرحلة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>First HR (bpm)</source>
        <translation>النبض الأول (bpm)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Latest HR (bpm)</source>
        <translation>أحدث نبض (bpm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HR difference (bpm)</source>
        <translation>فرق النبض (bpm)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mean HR across sessions (bpm)</source>
        <translation>متوسط النبض عبر الجلسات (bpm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Latest time at target (%)</source>
        <translation>أحدث وقت عند الهدف (%)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Recovery target observations</source>
        <translation>ملاحظات هدف التعافي</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Session</source>
        <translation>الجلسة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>First sustained target (seconds)</source>
        <translation>أول هدف مستمر (ثوانٍ)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirmation (seconds)</source>
        <translation>التأكيد (ثوانٍ)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Observation status</source>
        <translation>حالة الملاحظة</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not recorded</source>
        <translation>غير مسجل</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Confirmed</source>
        <translation>مؤكد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not confirmed</source>
        <translation>غير مؤكد</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Session numbers in this group:</source>
        <translation>أرقام الجلسات في هذه المجموعة:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>At least two eligible sessions with the same recorded protocol are needed for phase comparison.</source>
        <translation>تلزم جلستان مؤهلتان على الأقل بالبروتوكول المسجل نفسه لمقارنة المراحل.</translation>
    </message>
</context>
<context>
    <name>TrainingExperience</name>
    <message>
        <location filename="../../training/studio/TrainingExperience.cpp" line="+60"/>
        <source>Breathing and target</source>
        <translation>التنفس والهدف</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relaxation scene</source>
        <translation>مشهد الاسترخاء</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local video feedback</source>
        <translation>تغذية راجعة بفيديو محلي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image feedback</source>
        <translation>تغذية راجعة بالصورة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local audio feedback</source>
        <translation>تغذية راجعة بصوت محلي</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Feedback scene</source>
        <translation>مشهد التغذية الراجعة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Soft light</source>
        <translation>ضوء ناعم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Balloon flight</source>
        <translation>رحلة المنطاد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quiet garden</source>
        <translation>حديقة هادئة</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+173"/>
        <source>Choose local video</source>
        <translation>اختيار فيديو محلي</translation>
    </message>
    <message>
        <location line="-172"/>
        <location line="+27"/>
        <source>Play / pause media</source>
        <translation>تشغيل / إيقاف مؤقت للوسائط</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Link media volume to target</source>
        <translation>ربط مستوى صوت الوسائط بالهدف</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+149"/>
        <source>Choose feedback image</source>
        <translation>اختيار صورة التغذية الراجعة</translation>
    </message>
    <message>
        <location line="-145"/>
        <source>The image becomes clearer as eligible HR approaches the target. Without current eligible HR, the image is hidden.</source>
        <translation>تزداد الصورة وضوحًا كلما اقترب معدل ضربات القلب المؤهل من الهدف. بدون معدل مؤهل حالي تُخفى الصورة.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+153"/>
        <source>Choose local audio</source>
        <translation>اختيار صوت محلي</translation>
    </message>
    <message>
        <location line="-150"/>
        <source>Link audio volume to target</source>
        <translation>ربط مستوى الصوت بالهدف</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Linked audio is muted without current eligible HR. This player does not monitor the recording microphone.</source>
        <translation>يُكتم الصوت المرتبط عند عدم وجود معدل ضربات قلب مؤهل حالي. لا يراقب هذا المشغل ميكروفون التسجيل.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The image could not be opened.</source>
        <translation>تعذر فتح الصورة.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Approach the configured HR target to lift the balloon.</source>
        <translation>اقترب من هدف معدل ضربات القلب المحدد لرفع المنطاد.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Approach the configured HR target to open the flowers.</source>
        <translation>اقترب من هدف معدل ضربات القلب المحدد لتتفتح الأزهار.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The light grows as HR approaches the configured target.</source>
        <translation>يكبر الضوء كلما اقترب معدل ضربات القلب من الهدف المحدد.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Feedback follows current eligible HR.</source>
        <translation>تتبع التغذية الراجعة معدل ضربات القلب المؤهل الحالي.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Feedback unavailable: no current eligible HR.</source>
        <translation>التغذية الراجعة غير متاحة: لا يوجد معدل ضربات قلب مؤهل حالي.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Images (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>الصور (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Video (*.mp4 *.mkv *.avi *.wmv *.mov);;All files (*)</source>
        <translation>فيديو (*.mp4 *.mkv *.avi *.wmv *.mov);;كل الملفات (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Audio (*.wav *.mp3 *.flac *.ogg *.aac *.m4a)</source>
        <translation>صوت (*.wav *.mp3 *.flac *.ogg *.aac *.m4a)</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>The media could not be played. Choose another local file.</source>
        <translation>تعذر تشغيل الوسائط. اختر ملفًا محليًا آخر.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Choose an available local media file.</source>
        <translation>اختر ملف وسائط محليًا متاحًا.</translation>
    </message>
    <message>
        <location filename="../../training/studio/TrainingFeedbackImage.cpp" line="+26"/>
        <source>The file does not exist.</source>
        <translation>الملف غير موجود.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It is not a regular file.</source>
        <translation>ليس ملفًا عاديًا.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file is not a readable picture.</source>
        <translation>الملف ليس صورة قابلة للقراءة.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It has more than 64 million pixels.</source>
        <translation>تحتوي على أكثر من 64 مليون بكسل.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The picture data is damaged.</source>
        <translation>بيانات الصورة تالفة.</translation>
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
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exporting recording...</source>
        <translation>جارٍ تصدير التسجيل...</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Video with audio (MP4)</source>
        <translation>فيديو مع صوت (MP4)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video only (MP4)</source>
        <translation>فيديو فقط (MP4)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Audio only (WAV)</source>
        <translation>صوت فقط (WAV)</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+6"/>
        <location line="+12"/>
        <location filename="../../mainwindow/MainWindowConstruction.cpp" line="+6"/>
        <source>Export recording</source>
        <translation>تصدير التسجيل</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>WAV audio (*.wav)</source>
        <translation>صوت WAV (*.wav)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MP4 video (*.mp4)</source>
        <translation>فيديو MP4 (*.mp4)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Choose a different file name to preserve the original recording.</source>
        <translation>اختر اسم ملف مختلفًا للحفاظ على التسجيل الأصلي.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The recording could not be exported. The original files were preserved.</source>
        <translation>تعذّر تصدير التسجيل. تم الحفاظ على الملفات الأصلية.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/TrainingSessionAudio.cpp" line="+42"/>
        <source>Record microphone</source>
        <translation>تسجيل الميكروفون</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+111"/>
        <source>Microphone</source>
        <translation>الميكروفون</translation>
    </message>
    <message>
        <location line="-105"/>
        <source>Audio level: %p%</source>
        <translation>مستوى الصوت: %p%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recording audio level</source>
        <translation>مستوى الصوت المسجل</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Play audio</source>
        <translation>تشغيل الصوت</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Audio volume</source>
        <translation>شدة الصوت</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+59"/>
        <source>Play conversation</source>
        <translation>تشغيل المحادثة</translation>
    </message>
    <message>
        <location line="-52"/>
        <location line="+1"/>
        <source>Conversation position</source>
        <translation>موضع المحادثة</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Pause conversation</source>
        <translation>إيقاف المحادثة مؤقتًا</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Audio playback failed. Check the audio output device.</source>
        <translation>فشل تشغيل الصوت. تحقق من جهاز إخراج الصوت.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Default microphone</source>
        <translation>الميكروفون الافتراضي</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Unavailable microphone: %1</source>
        <translation>ميكروفون غير متاح: %1</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+46"/>
        <location line="+196"/>
        <source>No microphone is available. Audio will not be recorded.</source>
        <translation>لا يوجد ميكروفون متاح. لن يُسجَّل الصوت.</translation>
    </message>
    <message>
        <location line="-238"/>
        <location line="+32"/>
        <source>Microphone access was not granted in macOS privacy settings.</source>
        <translation>لم يُمنح الوصول إلى الميكروفون في إعدادات الخصوصية في macOS.</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Microphone recording is off</source>
        <translation>تسجيل الميكروفون متوقف</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The selected microphone does not support PCM recording.</source>
        <translation>الميكروفون المحدد لا يدعم تسجيل PCM.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The audio file could not be created. Check the recording folder.</source>
        <translation>تعذّر إنشاء ملف الصوت. تحقق من مجلد التسجيل.</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+74"/>
        <source>Recording audio</source>
        <translation>جارٍ تسجيل الصوت</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Audio recording stopped because the file could not accept more data.</source>
        <translation>توقف تسجيل الصوت لأن الملف لا يستطيع استقبال مزيد من البيانات.</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+69"/>
        <location line="+10"/>
        <location line="+52"/>
        <source>Audio could not be finalized.</source>
        <translation>تعذّر إنهاء ملف الصوت.</translation>
    </message>
    <message>
        <location line="-123"/>
        <source>Recording audio - level too high</source>
        <translation>جارٍ تسجيل الصوت - المستوى مرتفع جدًا</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+55"/>
        <source>Recording audio - no microphone signal</source>
        <translation>جارٍ تسجيل الصوت - لا توجد إشارة من الميكروفون</translation>
    </message>
    <message>
        <location line="+63"/>
        <location line="+73"/>
        <source>Audio saved</source>
        <translation>تم حفظ الصوت</translation>
    </message>
</context>
<context>
    <name>TrainingSessionTimer</name>
    <message>
        <location filename="../../training/studio/TrainingSessionTimer.cpp" line="+40"/>
        <source>Set Session Timer</source>
        <translation>ضبط مؤقت الجلسة</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Recording duration (HH:MM:SS). Recording stops and saves automatically when the timer expires.</source>
        <translation>مدة التسجيل (HH:MM:SS). يتوقف التسجيل ويُحفظ تلقائيًا عند انتهاء المؤقت.</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Remaining: %1</source>
        <translation>المتبقي: %1</translation>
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
        <translation>استوديو التدريب</translation>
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
        <translation>تعذّر حفظ بيانات التدريب. التسجيل الأصلي محفوظ.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Intervals are derived from recorded sample positions on the legacy 60 Hz grid. They are not device-clock timestamps or artifact-corrected NN intervals. Raw native fields are unscaled. All rows and exclusions are retained; verified import into external analysis software is not yet available.</source>
        <translation>تُشتق الفواصل من مواضع العينات المسجلة على شبكة 60 هرتز القديمة. وهي ليست طوابع زمنية لساعة الجهاز ولا فواصل NN مصححة من التشوهات. الحقول الأصلية الخام غير مقيسة. تُحفظ جميع الصفوف والاستبعادات؛ الاستيراد الموثق إلى برامج التحليل الخارجية غير متاح بعد.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The file already exists. Replace it?</source>
        <translation>الملف موجود بالفعل. هل تريد استبداله؟</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The beat export could not be saved. Check that this session has recorded HR data and the destination is writable.</source>
        <translation>تعذر حفظ تصدير النبضات. تحقق من أن هذه الجلسة تحتوي على بيانات نبض مسجلة وأن الوجهة قابلة للكتابة.</translation>
    </message>
    <message>
        <location filename="../../training/StudioSession.cpp" line="+85"/>
        <location filename="../../training/TrainingReport.cpp" line="-162"/>
        <source>Attention exercise results</source>
        <translation>نتائج تمرين الانتباه</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signal quality warning</source>
        <translation>تحذير جودة الإشارة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>HR input restored</source>
        <translation>استعادة مدخل نبض القلب</translation>
    </message>
    <message>
        <location filename="../../training/studio/TrainingStudio.cpp" line="-535"/>
        <source>Training plan</source>
        <translation>خطة التدريب</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Session tools</source>
        <translation>أدوات الجلسة</translation>
    </message>
    <message>
        <location filename="../../training/studio/PatientDisplayController.cpp" line="+50"/>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+8"/>
        <source>Patient screen</source>
        <translation>شاشة المريض</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+2"/>
        <source>Open patient display</source>
        <translation>افتح عرض المريض</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+3"/>
        <source>Patient display</source>
        <translation>عرض المريض</translation>
    </message>
    <message>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+71"/>
        <source>Use structured training</source>
        <translation>استخدم التدريب المنظّم</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+424"/>
        <location line="+6"/>
        <source>Save template</source>
        <translation>احفظ القالب</translation>
    </message>
    <message>
        <location line="-429"/>
        <location line="+444"/>
        <source>Delete template</source>
        <translation>احذف القالب</translation>
    </message>
    <message>
        <location line="-425"/>
        <source>Breathing sound cues</source>
        <translation>إشارات صوتية للتنفس</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../training/TrainingReport.cpp" line="-69"/>
        <source>Baseline (HH:MM:SS)</source>
        <translation>خط الأساس (HH:MM:SS)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+1"/>
        <source>Training (HH:MM:SS)</source>
        <translation>التدريب (HH:MM:SS)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+1"/>
        <source>Recovery (HH:MM:SS)</source>
        <translation>التعافي (HH:MM:SS)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+1"/>
        <source>Breaths per minute</source>
        <translation>أنفاس في الدقيقة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inhale (% excluding holds)</source>
        <translation>الشهيق (% دون فترات الحبس)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+1"/>
        <source>Hold after inhale (seconds)</source>
        <translation>حبس بعد الشهيق (ثوانٍ)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+2"/>
        <source>Hold after exhale (seconds)</source>
        <translation>حبس بعد الزفير (ثوانٍ)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../training/TrainingReport.cpp" line="+2"/>
        <source>Starting HR (bpm)</source>
        <translation>معدل النبض الابتدائي (نبضة/دقيقة)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+1"/>
        <source>Target HR (bpm)</source>
        <translation>معدل النبض المستهدف (نبضة/دقيقة)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recovery target hold (seconds)</source>
        <translation>مدة الثبات على الهدف في التعافي (ثوانٍ)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The plan ends recording automatically. The session timer may stop it earlier. Pause does not extend either deadline.</source>
        <translation>تُنهي الخطة التسجيل تلقائيًا. قد يوقفه مؤقّت الجلسة قبل ذلك. الإيقاف المؤقت لا يمدّد أيًّا من الموعدين.</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../../training/TrainingReport.cpp" line="+226"/>
        <source>HR target feedback is task progress, not a clinical score. The breathing guide does not measure breathing.</source>
        <translation>ملاحظات هدف النبض هي تقدّم في المهمة وليست درجة سريرية. دليل التنفس لا يقيس التنفس.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../training/StudioSession.cpp" line="+2"/>
        <source>Baseline</source>
        <translation>خط الأساس</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/StudioSession.cpp" line="+2"/>
        <source>Training</source>
        <translation>التدريب</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/StudioSession.cpp" line="+2"/>
        <source>Recovery</source>
        <translation>التعافي</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Instructions for this phase and language</source>
        <translation>تعليمات لهذه المرحلة وهذه اللغة</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save instructions</source>
        <translation>احفظ التعليمات</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Graph views</source>
        <translation>طرق عرض الرسوم</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add event</source>
        <translation>أضف حدثًا</translation>
    </message>
    <message>
        <location filename="../../training/studio/StudioExports.cpp" line="-43"/>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+8"/>
        <source>Export plan report (PDF)</source>
        <translation>صدّر تقرير الخطة (PDF)</translation>
    </message>
    <message>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+1"/>
        <source>Attention exercises</source>
        <translation>تمارين الانتباه</translation>
    </message>
    <message>
        <location filename="../../training/studio/StudioExports.cpp" line="+18"/>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+1"/>
        <source>Export beat data (CSV)</source>
        <translation>صدّر بيانات النبضات (CSV)</translation>
    </message>
    <message>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+321"/>
        <source>Template name</source>
        <translation>اسم القالب</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Replace existing template?</source>
        <translation>هل تريد استبدال القالب الموجود؟</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The template could not be saved. Check its name and training settings.</source>
        <translation>تعذّر حفظ القالب. تحقّق من اسمه ومن إعدادات التدريب.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Delete selected template?</source>
        <translation>هل تريد حذف القالب المحدد؟</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The training settings could not be saved. Check that the settings folder is writable.</source>
        <translation>تعذّر حفظ إعدادات التدريب. تحقّق من إمكانية الكتابة في مجلد الإعدادات.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saved templates cannot be read. Existing settings were preserved.</source>
        <translation>تعذّرت قراءة القوالب المحفوظة. تم الإبقاء على الإعدادات الحالية.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saved instructions cannot be read. Existing settings were preserved.</source>
        <translation>تعذّرت قراءة التعليمات المحفوظة. تم الإبقاء على الإعدادات الحالية.</translation>
    </message>
    <message>
        <location filename="../../training/StudioSession.cpp" line="+2"/>
        <location filename="../../training/TrainingReport.cpp" line="-169"/>
        <source>Completed</source>
        <translation>مكتمل</translation>
    </message>
    <message>
        <location filename="../../training/studio/TrainingStudio.cpp" line="-543"/>
        <location filename="../../training/StudioSession.cpp" line="+1"/>
        <source>Idle</source>
        <translation>خامل</translation>
    </message>
    <message>
        <location filename="../../training/StudioSession.cpp" line="+40"/>
        <source>Choose different starting and target HR values, a total duration below 24 hours, and holds shorter than the breathing cycle.</source>
        <translation>اختر قيمتين مختلفتين لنبض البداية ونبض الهدف، ومدة إجمالية أقل من 24 ساعة، وفترات حبس أقصر من دورة التنفس.</translation>
    </message>
    <message>
        <location line="+182"/>
        <source>Event timing is approximate for recordings without a sample timeline.</source>
        <translation>توقيت الأحداث تقريبي في التسجيلات التي لا تحتوي على خط زمني للعينات.</translation>
    </message>
    <message>
        <location filename="../../training/studio/StudioExports.cpp" line="-23"/>
        <location filename="../../training/StudioSession.cpp" line="+6"/>
        <source>No structured training data for this session.</source>
        <translation>لا توجد بيانات تدريب منظم لهذه الجلسة.</translation>
    </message>
    <message>
        <location filename="../../training/StudioSession.cpp" line="+1"/>
        <source>Session review</source>
        <translation>مراجعة الجلسة</translation>
    </message>
    <message>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+113"/>
        <location filename="../../training/StudioSession.cpp" line="+23"/>
        <location line="+65"/>
        <source>Waiting for HR data</source>
        <translation>في انتظار بيانات نبض القلب</translation>
    </message>
    <message>
        <location filename="../../training/StudioSession.cpp" line="-62"/>
        <source>Breathing guide</source>
        <translation>دليل التنفس</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+62"/>
        <location filename="../../training/TrainingReport.cpp" line="-44"/>
        <source>No current HR data</source>
        <translation>لا توجد بيانات حالية لنبض القلب</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>Recording without structured training. Stop recording to configure the training plan.</source>
        <translation>تسجيل بدون تدريب منظم. أوقف التسجيل لضبط خطة التدريب.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ready. Start a session from the main toolbar to run this plan.</source>
        <translation>جاهز. ابدأ جلسة من شريط الأدوات الرئيسي لتشغيل هذه الخطة.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Structured training is off. Enable it before recording to use the plan, feedback and workshop.</source>
        <translation>التدريب المنظم متوقف. فعّله قبل التسجيل لاستخدام الخطة والتغذية الراجعة والورشة.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Inhale</source>
        <translation>شهيق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exhale</source>
        <translation>زفير</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hold</source>
        <translation>احبس</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Usable HR input</source>
        <translation>مدخل نبض قلب صالح</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check sensor contact</source>
        <translation>تحقق من تلامس المستشعر</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Flagged beat excluded</source>
        <translation>تم استبعاد نبضة موسومة</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>HR target progress: %1%</source>
        <translation>التقدم نحو هدف النبض: %1%</translation>
    </message>
    <message>
        <location filename="../../training/studio/PatientDisplay.cpp" line="+187"/>
        <source>Exit full screen</source>
        <translation>الخروج من ملء الشاشة</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../training/studio/PatientDisplayController.cpp" line="+19"/>
        <source>Full screen</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <location filename="../../training/TrainingReport.cpp" line="-3"/>
        <source>Mean HR (bpm): %1</source>
        <translation>متوسط النبض (bpm): %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fresh HR coverage (HH:MM:SS): %1</source>
        <translation>تغطية النبض الحديث (HH:MM:SS): %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time at target (HH:MM:SS): %1</source>
        <translation>الوقت عند الهدف (HH:MM:SS): %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recorded HR samples: %1</source>
        <translation>عينات النبض المسجلة: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time-weighted HR (bpm): %1</source>
        <translation>النبض الموزون زمنيًا (bpm): %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Exercise stopped early</source>
        <translation>توقف التمرين مبكرًا</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Workshop step observations</source>
        <translation>ملاحظات خطوات الورشة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Times describe observed step visits. Pauses are excluded from active time, and unavailable or excluded HR is omitted from coverage. A fresh HR value is held for at most three seconds. This is not a clinical stress test.</source>
        <translation>تصف الأوقات زيارات الخطوات الملاحظة. تُستبعد فترات الإيقاف المؤقت من الوقت النشط، ويُحذف النبض غير المتاح أو المستبعد من التغطية. تُحتفظ قيمة النبض الحديثة ثلاث ثوانٍ على الأكثر. هذا ليس اختبار إجهاد سريريًا.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Visit</source>
        <translation>الزيارة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step</source>
        <translation>الخطوة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active time (HH:MM:SS)</source>
        <translation>الوقت النشط (HH:MM:SS)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fresh HR coverage (HH:MM:SS)</source>
        <translation>تغطية النبض الحديث (HH:MM:SS)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time-weighted HR (bpm)</source>
        <translation>النبض الموزون زمنيًا (bpm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Excluded samples</source>
        <translation>العينات المستبعدة</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Time-weighted HR unavailable</source>
        <translation>النبض الموزون زمنيًا غير متاح</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Observed recovery target hold</source>
        <translation>ثبات هدف التعافي الملاحظ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This describes eligible HR observations reaching the configured target during recovery, with gaps no longer than three seconds. It is not a clinical recovery score.</source>
        <translation>يصف هذا ملاحظات النبض المؤهلة التي بلغت الهدف المحدد أثناء التعافي، مع فجوات لا تزيد على ثلاث ثوانٍ. وهو ليس درجة تعافٍ سريرية.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Required hold: %1 seconds</source>
        <translation>الثبات المطلوب: %1 ثانية</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>First sustained target: %1 seconds after recovery began; confirmed at %2 seconds.</source>
        <translation>أول هدف مستمر: بعد %1 ثانية من بدء التعافي؛ تأكد عند %2 ثانية.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A sustained target was not confirmed in the available observations.</source>
        <translation>لم يتأكد هدف مستمر في الملاحظات المتاحة.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Session: %1</source>
        <translation>الجلسة: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Excluded HR samples: %1</source>
        <translation>عينات النبض المستبعدة: %1</translation>
    </message>
    <message>
        <location filename="../../training/StudioSession.cpp" line="-125"/>
        <source>The training record %1 could not be read: %2</source>
        <translation>تعذّرت قراءة سجل التدريب %1: %2</translation>
    </message>
    <message>
        <location filename="../../training/Record.cpp" line="1"/>
        <source>The training journal %1 could not be read and was left out: %2. The record is shown as it was last saved whole.</source>
        <translation>تعذّرت قراءة سجل التدريب %1 فتم تجاهله: %2. يُعرض السجل كما حُفظ كاملاً آخر مرة.</translation>
    </message>
</context>
<context>
    <name>WorkshopPanel</name>
    <message>
        <location filename="../../training/WorkshopRunner.cpp" line="+45"/>
        <source>Workshop started</source>
        <translation>بدأت الورشة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Workshop step</source>
        <translation>خطوة الورشة</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+222"/>
        <source>Workshop paused</source>
        <translation>أُوقفت الورشة مؤقتًا</translation>
    </message>
    <message>
        <location line="-220"/>
        <source>Workshop resumed</source>
        <translation>استؤنفت الورشة</translation>
    </message>
    <message>
        <location line="+217"/>
        <source>%1 — %2 remaining (HH:MM:SS)</source>
        <translation>%1 — متبقٍ %2 (HH:MM:SS)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Structured training is not active. Stop recording to configure it.</source>
        <translation>التدريب المنظم غير نشط. أوقف التسجيل لإعداده.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prepare steps while idle. Enable structured training and start recording before starting the workshop.</source>
        <translation>جهّز الخطوات في وضع الخمول. فعّل التدريب المنظم وابدأ التسجيل قبل بدء ورشة العمل.</translation>
    </message>
    <message>
        <location filename="../../training/TrainingReport.cpp" line="-114"/>
        <location filename="../../training/WorkshopRunner.cpp" line="-227"/>
        <location line="+222"/>
        <source>Workshop completed</source>
        <translation>اكتملت الورشة</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../training/WorkshopRunner.cpp" line="-221"/>
        <source>Workshop stopped</source>
        <translation>توقفت الورشة</translation>
    </message>
    <message>
        <location filename="../../training/studio/TrainingStudio.cpp" line="-117"/>
        <location filename="../../training/studio/WorkshopPanel.cpp" line="+400"/>
        <location line="+45"/>
        <location line="+60"/>
        <location line="+29"/>
        <location filename="../../training/TrainingReport.cpp" line="+1"/>
        <source>Workshop</source>
        <translation>ورشة العمل</translation>
    </message>
    <message>
        <location filename="../../training/TrainingReport.cpp" line="-34"/>
        <location filename="../../training/WorkshopRunner.cpp" line="+19"/>
        <source>Step %1</source>
        <translation>الخطوة %1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Workshop not finalized</source>
        <translation>لم تُستكمل الورشة</translation>
    </message>
    <message>
        <location filename="../../training/studio/WorkshopPanel.cpp" line="-489"/>
        <location filename="../../training/WorkshopRunner.cpp" line="-13"/>
        <source>Baseline</source>
        <translation>خط الأساس</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rest quietly and follow your therapist&apos;s instructions.</source>
        <translation>استرح بهدوء واتبع تعليمات معالجك.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/WorkshopRunner.cpp" line="+2"/>
        <source>Challenge</source>
        <translation>التحدي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perform the challenge selected by your therapist.</source>
        <translation>نفّذ التحدي الذي اختاره معالجك.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/WorkshopRunner.cpp" line="+2"/>
        <source>Recovery</source>
        <translation>التعافي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rest after the challenge and follow your therapist&apos;s instructions.</source>
        <translation>استرح بعد التحدي واتبع تعليمات معالجك.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Workshop name</source>
        <translation>اسم ورشة العمل</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Challenge and recovery template</source>
        <translation>قالب التحدي والتعافي</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Add step</source>
        <translation>إضافة خطوة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove step</source>
        <translation>إزالة الخطوة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move up</source>
        <translation>نقل لأعلى</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move down</source>
        <translation>نقل لأسفل</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Instruction language</source>
        <translation>لغة التعليمات</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Step role</source>
        <translation>دور الخطوة</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Step title</source>
        <translation>عنوان الخطوة</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Step duration (HH:MM:SS)</source>
        <translation>مدة الخطوة (HH:MM:SS)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Step instructions</source>
        <translation>تعليمات الخطوة</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+246"/>
        <source>Step video</source>
        <translation>فيديو الخطوة</translation>
    </message>
    <message>
        <location line="-245"/>
        <source>Clear video</source>
        <translation>مسح الفيديو</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+310"/>
        <source>Save workshop</source>
        <translation>حفظ ورشة العمل</translation>
    </message>
    <message>
        <location line="-309"/>
        <location line="+330"/>
        <source>Open workshop</source>
        <translation>فتح ورشة عمل</translation>
    </message>
    <message>
        <location line="-325"/>
        <source>Workshop controls do not pause or extend recording. Video files stay on this computer; copy them separately when transferring a workshop.</source>
        <translation>عناصر التحكم في ورشة العمل لا توقف التسجيل مؤقتًا ولا تمدده. تبقى ملفات الفيديو على هذا الحاسوب؛ انسخها بشكل منفصل عند نقل ورشة عمل.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start workshop</source>
        <translation>بدء ورشة العمل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause / resume workshop</source>
        <translation>إيقاف مؤقت / استئناف ورشة العمل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop workshop</source>
        <translation>إيقاف ورشة العمل</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Previous step</source>
        <translation>الخطوة السابقة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next step</source>
        <translation>الخطوة التالية</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../training/WorkshopRunner.cpp" line="+213"/>
        <source>Workshop idle</source>
        <translation>ورشة العمل في وضع الخمول</translation>
    </message>
    <message>
        <location line="+208"/>
        <source>Video (*.mp4 *.mkv *.avi *.wmv *.mov)</source>
        <translation>فيديو (*.mp4 *.mkv *.avi *.wmv *.mov)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Replace the workshop draft with the challenge and recovery template?</source>
        <translation>هل تريد استبدال مسودة ورشة العمل بقالب التحدي والتعافي؟</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Challenge and recovery</source>
        <translation>التحدي والتعافي</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The workshop could not be opened or saved. Use a valid workshop with 1–200 steps and a total duration below 24 hours.</source>
        <translation>تعذّر فتح ورشة العمل أو حفظها. استخدم ورشة عمل صالحة تضم من 1 إلى 200 خطوة بمدة إجمالية أقل من 24 ساعة.</translation>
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
        <translation>تشغّل ورشة العمل هذه مقاطع فيديو خارج مجلد ملفها:

%1

هل تريد فتحها مع هذه المقاطع؟</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>A workshop video is missing. Choose its file before starting.</source>
        <translation>أحد مقاطع فيديو ورشة العمل مفقود. اختر ملفه قبل البدء.</translation>
    </message>
    <message>
        <location filename="../../training/WorkshopRunner.cpp" line="-212"/>
        <source>Custom</source>
        <translation>مخصص</translation>
    </message>
</context>
<context>
    <name>WorkspaceBackup</name>
    <message>
        <location filename="../../export/WorkspaceBackup.cpp" line="+321"/>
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
        <location line="+25"/>
        <source>A workspace file changed or could not be copied.</source>
        <translation>تغيّر أحد ملفات مساحة العمل أو تعذّر نسخه.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The workspace changed during backup. Try again when it is idle.</source>
        <translation>تغيّرت مساحة العمل أثناء النسخ الاحتياطي. حاول مرة أخرى عندما تكون خاملة.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The backup manifest could not be saved.</source>
        <translation>تعذّر حفظ بيان النسخة الاحتياطية.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Choose a destination folder outside the workspace and the backup.</source>
        <translation>اختر مجلد وجهة خارج مساحة العمل والنسخة الاحتياطية.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The backup manifest is missing or invalid.</source>
        <translation>بيان النسخة الاحتياطية مفقود أو غير صالح.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>A backup file is missing, damaged or could not be restored.</source>
        <translation>أحد ملفات النسخة الاحتياطية مفقود أو تالف أو تعذّرت استعادته.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The restored database failed its integrity check.</source>
        <translation>فشلت قاعدة البيانات المستعادة في فحص السلامة.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowConstruction.cpp" line="-21"/>
        <location filename="../../mainwindow/WorkspaceMenus.cpp" line="-198"/>
        <location line="+169"/>
        <location line="+55"/>
        <source>Backup and restore</source>
        <translation>النسخ الاحتياطي والاستعادة</translation>
    </message>
    <message>
        <location filename="../../mainwindow/WorkspaceMenus.cpp" line="-223"/>
        <source>Only a clinic administrator can back up or restore the workspace.</source>
        <translation>يمكن لمسؤول العيادة فقط نسخ مساحة العمل احتياطيًا أو استعادتها.</translation>
    </message>
    <message>
        <location line="+175"/>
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
    <message>
        <location filename="../../export/WorkspaceBackup.cpp" line="1"/>
        <source>There is not enough free space in the backup folder: the backup needs about %1, %2 are free.</source>
        <translation>لا توجد مساحة فارغة كافية في مجلد النسخ الاحتياطي: تحتاج النسخة إلى نحو %1، والمساحة الفارغة %2.</translation>
    </message>
    <message>
        <location filename="../../export/WorkspaceBackup.cpp" line="1"/>
        <source>The workspace database cannot be read as it is: its latest changes are in Orvane.db-wal, which needs Orvane.db-shm beside it, and the workspace folder cannot be written. Open the workspace once with write access, then back it up.</source>
        <translation>لا يمكن قراءة قاعدة بيانات مساحة العمل كما هي: آخر تغييراتها موجودة في Orvane.db-wal الذي يحتاج إلى Orvane.db-shm بجانبه، ولا يمكن الكتابة في مجلد مساحة العمل. افتح مساحة العمل مرة واحدة بصلاحية الكتابة ثم أنشئ النسخة الاحتياطية.</translation>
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
        <location line="+16"/>
        <source>Searching for nearby BLE devices...</source>
        <translation>جارٍ البحث عن أجهزة BLE القريبة...</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Information</source>
        <translation>معلومات</translation>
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
