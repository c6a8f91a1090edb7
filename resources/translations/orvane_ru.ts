<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AddAndEditQuestion</name>
    <message>
        <location filename="../../legacy/AddAndEditQuestion.ui" line="+22"/>
        <source>Edit question</source>
        <translation>Изменить вопрос</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Question :</source>
        <translation>Вопрос :</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Color:</source>
        <translation>Цвет:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>S.No.:</source>
        <translation>№:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Timer to the next question:</source>
        <translation>Время до следующего вопроса:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Plan YES</source>
        <translation>План ДА</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Plan NO</source>
        <translation>План НЕТ</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../../legacy/AddAndEditQuestion.cpp" line="+80"/>
        <source>Please slect Plan YES or NO for this question.</source>
        <translation>Выберите «План ДА» или «План НЕТ» для этого вопроса.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please enter the question and type.</source>
        <translation>Введите вопрос и тип.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please select the question serial number.</source>
        <translation>Выберите порядковый номер вопроса.</translation>
    </message>
</context>
<context>
    <name>AddOrEditUser</name>
    <message>
        <location filename="../../legacy/AddOrEditUser.ui" line="+22"/>
        <source>Edit customer information</source>
        <translation>Изменить данные клиента</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Person name :</source>
        <translation>Имя :</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Note :</source>
        <translation>Примечание :</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../../legacy/AddOrEditUser.cpp" line="+37"/>
        <source>Please enter customer name.</source>
        <translation>Введите имя клиента.</translation>
    </message>
</context>
<context>
    <name>AddQuestionsSet</name>
    <message>
        <location filename="../../legacy/AddQuestionsSet.ui" line="+22"/>
        <source>Edit questions set name</source>
        <translation>Изменить название набора вопросов</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Questions set name :</source>
        <translation>Название набора вопросов :</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../../legacy/AddQuestionsSet.cpp" line="+25"/>
        <source>Please enter the questions set name.</source>
        <translation>Введите название набора вопросов.</translation>
    </message>
</context>
<context>
    <name>AttentionTask</name>
    <message>
        <location filename="../../training/studio/AttentionTask.cpp" line="+81"/>
        <source>Attention exercises</source>
        <translation>Упражнения на внимание</translation>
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
        <translation>Задание «цвет — слово»</translation>
    </message>
    <message>
        <location filename="../../training/studio/AttentionTask.cpp" line="+3"/>
        <source>Trials: </source>
        <translation>Попыток: </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Start exercise</source>
        <translation>Начать упражнение</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../training/TrainingReport.cpp" line="-10"/>
        <source>Training exercise; results depend on computer timing.</source>
        <translation>Тренировочное упражнение; результаты зависят от точности времени компьютера.</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Press Space for green. Do not press for red.</source>
        <translation>Нажимайте Пробел на зелёный. Не нажимайте на красный.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the ink color: 1 Red, 2 Green, 3 Blue, 4 Yellow. Ignore the word.</source>
        <translation>Выберите цвет шрифта: 1 красный, 2 зелёный, 3 синий, 4 жёлтый. Не обращайте внимания на слово.</translation>
    </message>
    <message>
        <location line="+94"/>
        <location filename="../../training/TrainingReport.cpp" line="+11"/>
        <source>Completed trials: %1</source>
        <translation>Выполнено попыток: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+2"/>
        <source>Correct responses: %1</source>
        <translation>Правильных ответов: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+2"/>
        <source>Missed responses: %1</source>
        <translation>Пропущенных ответов: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+2"/>
        <source>Incorrect responses: %1</source>
        <translation>Неправильных ответов: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+2"/>
        <source>Responses to stop signals: %1</source>
        <translation>Ответов на стоп-сигналы: %1</translation>
    </message>
    <message>
        <location filename="../../training/TrainingReport.cpp" line="+3"/>
        <source>Mean response time (ms): %1</source>
        <translation>Среднее время ответа (мс): %1</translation>
    </message>
</context>
<context>
    <name>CarePanel</name>
    <message>
        <location filename="../../clinic/screens/CareLabels.cpp" line="+48"/>
        <source>Granted</source>
        <translation>Дано</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Withdrawn</source>
        <translation>Отозвано</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../clinic/screens/CarePanel.cpp" line="+296"/>
        <source>Not documented</source>
        <translation>Не задокументировано</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/CarePanel.cpp" line="-210"/>
        <source>Unsaved changes</source>
        <translation>Несохранённые изменения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard the changes made in this window?</source>
        <translation>Отменить изменения, сделанные в этом окне?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Record agreed care goals, patient-reported observations and documented permissions. These records are separate from sensor measurements and do not produce a diagnosis.</source>
        <translation>Записывайте согласованные цели лечения, наблюдения со слов пациента и задокументированные разрешения. Эти записи отделены от измерений датчика и не являются диагнозом.</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+27"/>
        <source>Goal</source>
        <translation>Цель</translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+28"/>
        <source>Unit</source>
        <translation>Единица</translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+245"/>
        <source>Baseline value</source>
        <translation>Исходное значение</translation>
    </message>
    <message>
        <location line="-245"/>
        <source>Target</source>
        <translation>Целевое значение</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+252"/>
        <source>Review date</source>
        <translation>Дата пересмотра</translation>
    </message>
    <message>
        <location line="-252"/>
        <location line="+47"/>
        <location line="+212"/>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <location line="-258"/>
        <source>Owner</source>
        <translation>Владелец</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+217"/>
        <source>New care goal</source>
        <translation>Новая цель лечения</translation>
    </message>
    <message>
        <location line="-216"/>
        <location line="+215"/>
        <source>Revise selected goal</source>
        <translation>Пересмотреть выбранную цель</translation>
    </message>
    <message>
        <location line="-214"/>
        <location line="+286"/>
        <source>Goal revisions</source>
        <translation>Редакции цели</translation>
    </message>
    <message>
        <location line="-280"/>
        <source>Care goals</source>
        <translation>Цели лечения</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Observations are entered by staff from patient reports. Each value retains its original goal revision and unit; values from changed definitions must not be pooled.</source>
        <translation>Наблюдения вносит персонал со слов пациента. Каждое значение сохраняет исходную редакцию цели и единицу; значения при изменённых определениях нельзя объединять.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+23"/>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Goal revision</source>
        <translation>Редакция цели</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+22"/>
        <source>Entered by</source>
        <translation>Внёс</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+322"/>
        <source>Notes</source>
        <translation>Примечания</translation>
    </message>
    <message>
        <location line="-318"/>
        <location line="+283"/>
        <source>Add patient-reported observation</source>
        <translation>Добавить наблюдение со слов пациента</translation>
    </message>
    <message>
        <location line="-281"/>
        <source>Outcome observations</source>
        <translation>Наблюдения результатов</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This ledger documents staff-reported permission decisions; it is not an electronic signature. It does not automatically enable or block camera, microphone or data sharing. Confirm the latest decision before using those functions.</source>
        <translation>Этот журнал фиксирует решения о разрешениях со слов персонала; это не электронная подпись. Он не включает и не блокирует автоматически камеру, микрофон или передачу данных. Перед использованием этих функций проверьте последнее решение.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+348"/>
        <source>Purpose</source>
        <translation>Цель использования</translation>
    </message>
    <message>
        <location line="-347"/>
        <source>Revision</source>
        <translation>Редакция</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+358"/>
        <source>Documentation note</source>
        <translation>Примечание к документу</translation>
    </message>
    <message>
        <location line="-354"/>
        <location line="+329"/>
        <source>Document permission decision</source>
        <translation>Задокументировать решение о разрешении</translation>
    </message>
    <message>
        <location line="-327"/>
        <source>Permissions</source>
        <translation>Разрешения</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Refresh care records</source>
        <translation>Обновить записи о лечении</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/CareLabels.cpp" line="-14"/>
        <source>Active</source>
        <translation>Активна</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Achieved</source>
        <translation>Достигнута</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paused</source>
        <translation>Приостановлена</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown status</source>
        <translation>Неизвестный статус</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Treatment</source>
        <translation>Лечение</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video recording</source>
        <translation>Видеозапись</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Audio recording</source>
        <translation>Аудиозапись</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data sharing</source>
        <translation>Передача данных</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown purpose</source>
        <translation>Неизвестная цель</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/CarePanel.cpp" line="+81"/>
        <location filename="../../clinic/screens/PatientCare.cpp" line="+151"/>
        <source>Care continuity</source>
        <translation>Непрерывность лечения</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Select a care goal to see its baseline, target and latest patient-reported value.</source>
        <translation>Выберите цель лечения, чтобы увидеть исходное и целевое значения и последнее значение со слов пациента.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not reported</source>
        <translation>Нет данных</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Current revision %1 · unit: %2
Baseline: %3 · agreed target: %4
Latest observation / date: %5
Change from baseline: %6
Only this exact goal revision is shown. A numeric change alone is not a clinical interpretation.</source>
        <translation>Текущая редакция %1 · единица: %2
Исходное значение: %3 · согласованная цель: %4
Последнее наблюдение / дата: %5
Изменение от исходного: %6
Показана только эта редакция цели. Числовое изменение само по себе не является клинической интерпретацией.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Use a clearly defined patient-reported measure and unit. Baseline and target are agreed values, not automatic clinical thresholds. Each saved revision is retained.</source>
        <translation>Используйте чётко определённую меру и единицу со слов пациента. Исходное и целевое значения согласованы и не являются автоматическими клиническими порогами. Каждая сохранённая редакция сохраняется.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Goal title</source>
        <translation>Название цели</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Measurement unit</source>
        <translation>Единица измерения</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Agreed target value</source>
        <translation>Согласованное целевое значение</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Definition and notes</source>
        <translation>Определение и примечания</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Revision %1 — %2
%3
Unit: %4; baseline: %5; target: %6
Review: %7; status: %8
%9</source>
        <translation>Редакция %1 — %2
%3
Единица: %4; исходное: %5; цель: %6
Пересмотр: %7; статус: %8
%9</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>%1 — revision %2 (%3)</source>
        <translation>%1 — редакция %2 (%3)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Goal and recorded revision</source>
        <translation>Цель и записанная редакция</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Observation date</source>
        <translation>Дата наблюдения</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Patient-reported value</source>
        <translation>Значение со слов пациента</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unit: %1; baseline: %2; target: %3</source>
        <translation>Единица: %1; исходное: %2; цель: %3</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Record the actual decision and how it was documented. A new entry preserves previous entries. Withdrawal is a documented decision, not deletion of existing recordings.</source>
        <translation>Запишите фактическое решение и способ его документирования. Новая запись сохраняет предыдущие. Отзыв — это задокументированное решение, а не удаление существующих записей.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Decision</source>
        <translation>Решение</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Decision date</source>
        <translation>Дата решения</translation>
    </message>
</context>
<context>
    <name>ClinicOperations</name>
    <message>
        <location filename="../../clinic/store/Accounts.cpp" line="+145"/>
        <location filename="../../clinic/store/Operations.cpp" line="+26"/>
        <source>This record no longer exists. Reload the list.</source>
        <translation>Эта запись больше не существует. Обновите список.</translation>
    </message>
    <message>
        <location filename="../../clinic/store/Operations.cpp" line="+127"/>
        <source>Check the appointment date and duration.</source>
        <translation>Проверьте дату и продолжительность приёма.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The patient or therapist already has an appointment at that time.</source>
        <translation>У пациента или терапевта уже есть приём в это время.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Enter a local appointment time, a duration and 1 to 52 weekly appointments.</source>
        <translation>Укажите местное время приёма, продолжительность и от 1 до 52 еженедельных приёмов.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>A weekly appointment falls in an invalid local clock time. Choose another time.</source>
        <translation>Один из еженедельных приёмов приходится на несуществующее местное время. Выберите другое время.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Check the task title, due date, priority and status.</source>
        <translation>Проверьте название, срок, приоритет и статус задачи.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Check the preferred date range and waiting-list status.</source>
        <translation>Проверьте желаемый диапазон дат и статус в листе ожидания.</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/OperationsPanel.cpp" line="+82"/>
        <source>Unsaved changes</source>
        <translation>Несохранённые изменения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard the changes made in this window?</source>
        <translation>Отменить изменения, сделанные в этом окне?</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+85"/>
        <location line="+285"/>
        <location filename="../../clinic/screens/Workspace.cpp" line="+129"/>
        <source>Clinic operations</source>
        <translation>Работа клиники</translation>
    </message>
    <message>
        <location line="-364"/>
        <source>Manage follow-up work, waiting requests and weekly appointments. No messages are sent automatically.</source>
        <translation>Управление последующими задачами, листом ожидания и еженедельными приёмами. Сообщения автоматически не отправляются.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Follow-up tasks</source>
        <translation>Последующие задачи</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New task</source>
        <translation>Новая задача</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Waiting list</source>
        <translation>Лист ожидания</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New waiting request</source>
        <translation>Новая заявка в лист ожидания</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Create 1 to 52 weekly appointments at the same local clock time. If any date conflicts for the patient or therapist, the whole series is rejected.</source>
        <translation>Создать от 1 до 52 еженедельных приёмов в одно и то же местное время. Если какая-либо дата пересекается у пациента или терапевта, вся серия отклоняется.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Create weekly appointments</source>
        <translation>Создать еженедельные приёмы</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+277"/>
        <source>Weekly appointments</source>
        <translation>Еженедельные приёмы</translation>
    </message>
    <message>
        <location line="-243"/>
        <source>Edit selected</source>
        <translation>Изменить выбранное</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Select a row first.</source>
        <translation>Сначала выберите строку.</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+3"/>
        <location line="+140"/>
        <location line="+34"/>
        <location line="+52"/>
        <source>Patient</source>
        <translation>Пациент</translation>
    </message>
    <message>
        <location line="-229"/>
        <location line="+3"/>
        <location line="+141"/>
        <location line="+34"/>
        <location line="+52"/>
        <source>Therapist</source>
        <translation>Терапевт</translation>
    </message>
    <message>
        <location line="-229"/>
        <location line="+145"/>
        <source>Due date</source>
        <translation>Срок</translation>
    </message>
    <message>
        <location line="-145"/>
        <location line="+146"/>
        <source>Priority</source>
        <translation>Приоритет</translation>
    </message>
    <message>
        <location line="-145"/>
        <location line="+3"/>
        <location line="+143"/>
        <location line="+33"/>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <location line="-179"/>
        <location line="+143"/>
        <source>Task</source>
        <translation>Задача</translation>
    </message>
    <message>
        <location line="-141"/>
        <location line="+175"/>
        <source>From date</source>
        <translation>С даты</translation>
    </message>
    <message>
        <location line="-175"/>
        <location line="+176"/>
        <source>Until date</source>
        <translation>По дату</translation>
    </message>
    <message>
        <location line="-138"/>
        <source>Open</source>
        <translation>Открыта</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Done</source>
        <translation>Выполнена</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancelled</source>
        <translation>Отменена</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Active</source>
        <translation>Активна</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contacted</source>
        <translation>Связались</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closed</source>
        <translation>Закрыта</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>High</source>
        <translation>Высокий</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Follow-up task</source>
        <translation>Последующая задача</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Details</source>
        <translation>Подробности</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Waiting request</source>
        <translation>Заявка в лист ожидания</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>First appointment (local time)</source>
        <translation>Первый приём (местное время)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration in minutes</source>
        <translation>Длительность в минутах</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Weekly appointment count</source>
        <translation>Количество еженедельных приёмов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purpose</source>
        <translation>Цель</translation>
    </message>
</context>
<context>
    <name>ClinicPatientCare</name>
    <message>
        <location filename="../../clinic/screens/PatientCare.cpp" line="-104"/>
        <source>Reason for referral</source>
        <translation>Причина направления</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Personal and family history</source>
        <translation>Личный и семейный анамнез</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous treatment</source>
        <translation>Предыдущее лечение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relevant medical history and medication</source>
        <translation>Значимый медицинский анамнез и лекарства</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treatment goals and important considerations</source>
        <translation>Цели лечения и важные замечания</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Meeting topics and summary</source>
        <translation>Темы встречи и итоги</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Training performed</source>
        <translation>Проведённая тренировка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient response</source>
        <translation>Реакция пациента</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Therapist impression</source>
        <translation>Впечатление терапевта</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Instructions and next meeting</source>
        <translation>Указания и следующая встреча</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Personal history and meeting summaries</source>
        <translation>Анамнез и резюме встреч</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Patient: %1</source>
        <translation>Пациент: %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Save history</source>
        <translation>Сохранить анамнез</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>History versions</source>
        <translation>Версии анамнеза</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Personal and treatment history</source>
        <translation>Личный анамнез и анамнез лечения</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+140"/>
        <location line="+126"/>
        <source>Therapist</source>
        <translation>Терапевт</translation>
    </message>
    <message>
        <location line="-265"/>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summary</source>
        <translation>Резюме</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>New meeting summary</source>
        <translation>Новое резюме встречи</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open summary</source>
        <translation>Открыть резюме</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summary versions</source>
        <translation>Версии резюме</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Meeting summaries</source>
        <translation>Резюме встреч</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Final</source>
        <translation>Окончательное</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draft</source>
        <translation>Черновик</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>History</source>
        <translation>Анамнез</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>History saved.</source>
        <translation>Анамнез сохранён.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Meeting summary</source>
        <translation>Резюме встречи</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+146"/>
        <source>Date and time</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <location line="-117"/>
        <source>Meeting without a biofeedback recording</source>
        <translation>Встреча без записи биологической обратной связи</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Session %1 - %2</source>
        <translation>Сеанс %1 - %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Related training</source>
        <translation>Связанная тренировка</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Load note template</source>
        <translation>Загрузить шаблон заметки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save note template</source>
        <translation>Сохранить шаблон заметки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open a blank template editor. The current meeting text is not copied.</source>
        <translation>Открывает пустой редактор шаблона. Текст текущей встречи не копируется.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Final summary</source>
        <translation>Окончательное резюме</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Required when correcting a final summary</source>
        <translation>Обязательно при исправлении окончательного резюме</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+92"/>
        <source>Correction reason</source>
        <translation>Причина исправления</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>Revision history</source>
        <translation>История изменений</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Version %1 - %2 - %3</source>
        <translation>Версия %1 - %2 - %3</translation>
    </message>
</context>
<context>
    <name>ClinicReview</name>
    <message>
        <location filename="../../clinic/screens/ReviewPanel.cpp" line="+55"/>
        <location filename="../../clinic/screens/Workspace.cpp" line="+2"/>
        <source>Clinic overview and reports</source>
        <translation>Обзор клиники и отчёты</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Local clinic information. Counts include only records your account can access.</source>
        <translation>Локальные сведения клиники. В подсчёт входят только записи, доступные вашей учётной записи.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Draft meeting summaries</source>
        <translation>Черновики резюме встреч</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+53"/>
        <source>Patient</source>
        <translation>Пациент</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Meeting date</source>
        <translation>Дата встречи</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Therapist</source>
        <translation>Терапевт</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open selected patient</source>
        <translation>Открыть выбранного пациента</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Overview</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Include personal and treatment history</source>
        <translation>Включить личный анамнез и историю лечения</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Include the most recent 20 meeting summaries</source>
        <translation>Включить 20 последних резюме встреч</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>History and meeting text are excluded until selected. Review the report before exporting; exported files contain private patient information.</source>
        <translation>Анамнез и тексты встреч не включаются, пока их не выбрать. Проверьте отчёт перед экспортом: экспортированные файлы содержат личные данные пациента.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Refresh report</source>
        <translation>Обновить отчёт</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+170"/>
        <source>Export PDF</source>
        <translation>Экспорт в PDF</translation>
    </message>
    <message>
        <location line="-169"/>
        <location line="+171"/>
        <source>Export HTML</source>
        <translation>Экспорт в HTML</translation>
    </message>
    <message>
        <location line="-158"/>
        <source>Most recent 200 audit events. This is application history, not tamper-proof storage or a full data-access log.</source>
        <translation>200 последних событий аудита. Это история приложения, а не защищённое от изменений хранилище и не полный журнал доступа к данным.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Event number</source>
        <translation>Номер события</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Staff member</source>
        <translation>Сотрудник</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Record number</source>
        <translation>Номер записи</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Audit history</source>
        <translation>История аудита</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="vanished">Активна</translation>
    </message>
    <message>
        <source>Achieved</source>
        <translation type="vanished">Достигнута</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="vanished">Приостановлена</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation type="vanished">Дано</translation>
    </message>
    <message>
        <source>Withdrawn</source>
        <translation type="vanished">Отозвано</translation>
    </message>
    <message>
        <source>Treatment</source>
        <translation type="vanished">Лечение</translation>
    </message>
    <message>
        <source>Video recording</source>
        <translation type="vanished">Видеозапись</translation>
    </message>
    <message>
        <source>Audio recording</source>
        <translation type="vanished">Аудиозапись</translation>
    </message>
    <message>
        <source>Data sharing</source>
        <translation type="vanished">Передача данных</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Note template saved</source>
        <translation>Шаблон заметки сохранён</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Note template archived</source>
        <translation>Шаблон заметки архивирован</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sign in</source>
        <translation>Вход</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sign out</source>
        <translation>Выход</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appointment saved</source>
        <translation>Приём сохранён</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appointment series saved</source>
        <translation>Серия приёмов сохранена</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Care goal saved</source>
        <translation>Цель лечения сохранена</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Observation recorded</source>
        <translation>Наблюдение записано</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Consent status recorded</source>
        <translation>Статус согласия записан</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Follow-up task saved</source>
        <translation>Задача наблюдения сохранена</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting list updated</source>
        <translation>Лист ожидания обновлён</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meeting summary saved</source>
        <translation>Резюме встречи сохранено</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treatment history saved</source>
        <translation>История лечения сохранена</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient assignment changed</source>
        <translation>Назначение пациента изменено</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient assignment removed</source>
        <translation>Назначение пациента снято</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Staff account changed</source>
        <translation>Учётная запись сотрудника изменена</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recording started</source>
        <translation>Запись начата</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Practice plan saved</source>
        <translation>План практики сохранён</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Practice entry recorded</source>
        <translation>Запись о практике внесена</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Other event (%1)</source>
        <translation>Другое событие (%1)</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Accessible patient records: %1
Planned or arrived appointments in the next 7 days: %2
Open follow-up tasks: %3; overdue: %4
Draft summaries: %5; active goals due for review: %6</source>
        <translation>Доступные записи пациентов: %1
Запланированные или состоявшиеся приёмы в ближайшие 7 дней: %2
Открытые задачи наблюдения: %3; просроченные: %4
Черновики резюме: %5; активные цели к пересмотру: %6</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The report could not be saved. Check the destination and try again.</source>
        <translation>Не удалось сохранить отчёт. Проверьте место назначения и повторите попытку.</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/CareSummary.cpp" line="+81"/>
        <source>No records documented.</source>
        <translation>Записи отсутствуют.</translation>
    </message>
    <message>
        <location line="+40"/>
        <location line="+5"/>
        <location filename="../../clinic/screens/ReviewPanel.cpp" line="-201"/>
        <location line="+31"/>
        <location line="+89"/>
        <source>Patient care summary</source>
        <translation>Сводка по лечению пациента</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient number</source>
        <translation>Номер пациента</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Generated: %1 · Staff member: %2</source>
        <translation>Создано: %1 · Сотрудник: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This report summarizes entered clinic records. It is not a diagnosis, a validated outcome score or proof of consent signature.</source>
        <translation>Этот отчёт обобщает введённые записи клиники. Он не является диагнозом, валидированной оценкой результата или подтверждением подписи согласия.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Care goals and latest observations</source>
        <translation>Цели лечения и последние наблюдения</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Baseline: %1 · Target: %2 · Unit: %3 · Review: %4 · Owner: %5</source>
        <translation>Исходное: %1 · Цель: %2 · Единица: %3 · Пересмотр: %4 · Владелец: %5</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No observation for the current goal revision.</source>
        <translation>Нет наблюдений для текущей редакции цели.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Latest observation: %1 on %2 · Recorded by: %3</source>
        <translation>Последнее наблюдение: %1 от %2 · Записал: %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Documented consent status</source>
        <translation>Задокументированный статус согласия</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Open follow-up tasks</source>
        <translation>Открытые задачи наблюдения</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Current practice plan</source>
        <translation>Текущий план практики</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Minutes per practice: %1 · Days per week: %2</source>
        <translation>Минут на практику: %1 · Дней в неделю: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Personal and treatment history</source>
        <translation>Личный анамнез и история лечения</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reason for referral</source>
        <translation>Причина направления</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Personal and family history</source>
        <translation>Личный и семейный анамнез</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous treatment</source>
        <translation>Предыдущее лечение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relevant medical history and medication</source>
        <translation>Значимый медицинский анамнез и препараты</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treatment considerations</source>
        <translation>Особенности лечения</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Most recent 20 meeting summaries</source>
        <translation>20 последних резюме встреч</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../mainwindow/SessionSourceRecord.cpp" line="+73"/>
        <source>Final</source>
        <translation>Окончательная</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draft</source>
        <translation>Черновик</translation>
    </message>
</context>
<context>
    <name>ClinicStore</name>
    <message>
        <location filename="../../clinic/store/Accounts.cpp" line="-41"/>
        <source>Enter a name, a username and a password of at least eight characters.</source>
        <translation>Введите имя, имя пользователя и пароль не короче восьми символов.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You cannot deactivate or demote the administrator currently signed in.</source>
        <translation>Нельзя отключить администратора, который сейчас вошёл в систему, или понизить его роль.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Secure password storage is unavailable.</source>
        <translation>Безопасное хранение паролей недоступно.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Please wait a few seconds before trying again.</source>
        <translation>Подождите несколько секунд, прежде чем повторить попытку.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Incorrect username or password, or inactive user.</source>
        <translation>Неверное имя пользователя или пароль, либо пользователь неактивен.</translation>
    </message>
    <message>
        <location filename="../../clinic/store/Store.cpp" line="+22"/>
        <source>The clinic database operation failed.</source>
        <translation>Операция с базой данных клиники не выполнена.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The clinic database could not be opened.</source>
        <translation>Не удалось открыть базу данных клиники.</translation>
    </message>
    <message>
        <location line="+178"/>
        <source>You do not have permission to perform this operation.</source>
        <translation>У вас нет прав на выполнение этой операции.</translation>
    </message>
    <message>
        <location filename="../../clinic/store/Appointments.cpp" line="+104"/>
        <source>Check the appointment date, duration and status.</source>
        <translation>Проверьте дату, продолжительность и статус приёма.</translation>
    </message>
    <message>
        <location filename="../../clinic/store/StoreText.h" line="+19"/>
        <source>This record changed. Reload it before saving again.</source>
        <translation>Эта запись изменилась. Загрузите её заново, прежде чем сохранять.</translation>
    </message>
    <message>
        <location filename="../../clinic/store/Care.cpp" line="+61"/>
        <source>Check the goal title, unit, values and review date.</source>
        <translation>Проверьте название, единицу измерения, значения и дату пересмотра цели.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Only the goal&apos;s author or a clinic administrator can revise it.</source>
        <translation>Изменить цель может только её автор или администратор клиники.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Enter a valid observation date and finite numeric value.</source>
        <translation>Введите правильную дату наблюдения и конечное числовое значение.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Select a permission purpose and status, a valid date and a documentation note.</source>
        <translation>Выберите цель и статус разрешения, укажите правильную дату и примечание о документировании.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The permission date cannot precede the latest entry for this purpose.</source>
        <translation>Дата разрешения не может быть раньше последней записи для этой цели.</translation>
    </message>
    <message>
        <location filename="../../clinic/store/NoteTemplates.cpp" line="+83"/>
        <source>Enter a template name and reusable text in at least one of the five note fields. Do not include patient details or recording metadata in a template.</source>
        <translation>Введите название шаблона и многократно используемый текст хотя бы в одном из пяти полей записи. Не включайте в шаблон данные пациента или метаданные записи.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The clinic already has 100 active note templates. Archive an unused template before adding another.</source>
        <translation>В клинике уже 100 активных шаблонов записей. Переместите в архив неиспользуемый шаблон, прежде чем добавлять новый.</translation>
    </message>
    <message>
        <location filename="../../clinic/store/Appointments.cpp" line="+108"/>
        <source>Enter a valid meeting date and a meeting summary.</source>
        <translation>Введите правильную дату встречи и её краткое содержание.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>The summary changed, is owned by another therapist, or needs a correction reason. Reload it before saving.</source>
        <translation>Резюме изменено, принадлежит другому терапевту или требует указать причину исправления. Перезагрузите его перед сохранением.</translation>
    </message>
    <message>
        <location filename="../../clinic/store/Patients.cpp" line="+97"/>
        <source>Only an active staff account can be assigned to a patient.</source>
        <translation>Назначить пациенту можно только активную учётную запись сотрудника.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>This staff member was never assigned to this patient, so there is no assignment to end.</source>
        <translation>Этот сотрудник никогда не был назначен этому пациенту, поэтому завершать нечего.</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Check the practice goal, instructions and duration.</source>
        <translation>Проверьте цель, инструкции и продолжительность упражнения.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Check the practice date, minutes and ratings.</source>
        <translation>Проверьте дату упражнения, минуты и оценки.</translation>
    </message>
</context>
<context>
    <name>ClinicWorkspace</name>
    <message>
        <location filename="../../clinic/screens/SignIn.cpp" line="+37"/>
        <source>Show password</source>
        <translation>Показать пароль</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Clinic sign in</source>
        <translation>Вход в клинику</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Create the first clinic administrator. Keep the username and password for future sign-ins.</source>
        <translation>Создайте первого администратора клиники. Сохраните имя пользователя и пароль для следующих входов.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sign in with your personal clinic account.</source>
        <translation>Войдите под своей личной учётной записью клиники.</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../../clinic/screens/Workspace.cpp" line="+73"/>
        <location line="+289"/>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../clinic/screens/Workspace.cpp" line="-289"/>
        <location line="+292"/>
        <source>Username</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../clinic/screens/Workspace.cpp" line="+5"/>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Confirm password</source>
        <translation>Подтверждение пароля</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The passwords do not match.</source>
        <translation>Пароли не совпадают.</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/Editing.cpp" line="+137"/>
        <location filename="../../clinic/screens/Workspace.cpp" line="-451"/>
        <source>Clinic</source>
        <translation>Клиника</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unsaved changes</source>
        <translation>Несохранённые изменения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard the changes made in this window?</source>
        <translation>Отменить изменения, сделанные в этом окне?</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/Workspace.cpp" line="+8"/>
        <source>Planned</source>
        <translation>Запланирован</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Arrived</source>
        <translation>Пришёл</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Completed</source>
        <translation>Завершён</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancelled</source>
        <translation>Отменён</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Did not attend</source>
        <translation>Не пришёл</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Biofeedback Clinic</source>
        <translation>Клиника биологической обратной связи</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Switch user</source>
        <translation>Сменить пользователя</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open training workspace</source>
        <translation>Открыть рабочее место тренировки</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Week</source>
        <translation>Неделя</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+460"/>
        <source>New appointment</source>
        <translation>Новый приём</translation>
    </message>
    <message>
        <location line="-458"/>
        <location line="+457"/>
        <source>Edit appointment</source>
        <translation>Изменить приём</translation>
    </message>
    <message>
        <location line="-453"/>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+27"/>
        <location line="+33"/>
        <location line="+420"/>
        <source>Patient</source>
        <translation>Пациент</translation>
    </message>
    <message>
        <location line="-478"/>
        <location line="+498"/>
        <source>Duration (minutes)</source>
        <translation>Длительность (минуты)</translation>
    </message>
    <message>
        <location line="-497"/>
        <location line="+26"/>
        <location line="+19"/>
        <location line="+459"/>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <location line="-504"/>
        <location line="+508"/>
        <source>Purpose</source>
        <translation>Цель</translation>
    </message>
    <message>
        <location line="-503"/>
        <source>Today in the clinic</source>
        <translation>Сегодня в клинике</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Search patients</source>
        <translation>Поиск пациентов</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New patient</source>
        <translation>Новый пациент</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Patient details</source>
        <translation>Данные пациента</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>History and meeting summaries</source>
        <translation>Анамнез и резюме встреч</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+368"/>
        <source>Assign therapists</source>
        <translation>Назначить терапевтов</translation>
    </message>
    <message>
        <location line="-365"/>
        <source>Patient number</source>
        <translation>Номер пациента</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+375"/>
        <source>Responsible therapist</source>
        <translation>Ответственный терапевт</translation>
    </message>
    <message>
        <location line="-369"/>
        <source>Patients</source>
        <translation>Пациенты</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+289"/>
        <source>New therapist</source>
        <translation>Новый терапевт</translation>
    </message>
    <message>
        <location line="-277"/>
        <source>Therapists</source>
        <translation>Терапевты</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Session Number</source>
        <translation>Номер сеанса</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Duration (HH:MM:SS)</source>
        <translation>Длительность (ЧЧ:ММ:СС)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open patient progress report</source>
        <translation>Открыть отчёт о динамике пациента</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Training and reports</source>
        <translation>Тренировки и отчёты</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Your account is no longer active. Sign in again.</source>
        <translation>Ваша учётная запись больше не активна. Войдите снова.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Select an appointment first.</source>
        <translation>Сначала выберите приём.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Select a staff member first.</source>
        <translation>Сначала выберите сотрудника.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Signed in: %1</source>
        <translation>Вход выполнен: %1</translation>
    </message>
    <message>
        <location line="-64"/>
        <location line="+216"/>
        <source>Select a patient first.</source>
        <translation>Сначала выберите пациента.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Assigned to patient</source>
        <translation>Назначен пациенту</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Currently assigned: %1</source>
        <translation>Сейчас назначены: %1</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Date and time</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <location line="-452"/>
        <location line="+288"/>
        <source>Edit therapist</source>
        <translation>Изменить терапевта</translation>
    </message>
    <message>
        <location line="-83"/>
        <source>Archived</source>
        <translation>В архиве</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+25"/>
        <source>Inactive</source>
        <translation>Неактивен</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>All therapists</source>
        <translation>Все терапевты</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Therapist not documented</source>
        <translation>Терапевт не указан</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Leave empty to keep the existing password</source>
        <translation>Оставьте пустым, чтобы сохранить текущий пароль</translation>
    </message>
    <message>
        <location line="-295"/>
        <location line="+301"/>
        <source>Contact details</source>
        <translation>Контактные данные</translation>
    </message>
    <message>
        <location line="-300"/>
        <location line="+303"/>
        <source>Specialty</source>
        <translation>Специализация</translation>
    </message>
    <message>
        <location line="-349"/>
        <location line="+60"/>
        <location line="+209"/>
        <location line="+83"/>
        <location line="+132"/>
        <source>Therapist</source>
        <translation>Терапевт</translation>
    </message>
    <message>
        <location line="-216"/>
        <location line="+85"/>
        <source>Administrator</source>
        <translation>Администратор</translation>
    </message>
    <message>
        <location line="-307"/>
        <location line="+309"/>
        <source>Role</source>
        <translation>Роль</translation>
    </message>
    <message>
        <location line="-108"/>
        <location line="+23"/>
        <location line="+86"/>
        <source>Active</source>
        <translation>Активен</translation>
    </message>
</context>
<context>
    <name>ClinicalCustomersWindow</name>
    <message>
        <location filename="../../clinic/screens/ClinicalCustomersWindow.cpp" line="+79"/>
        <source>Select Patient and Session for Review</source>
        <translation>Выберите пациента и сеанс для просмотра</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+269"/>
        <source>Select Clinical Patient</source>
        <translation>Выбор клинического пациента</translation>
    </message>
    <message>
        <location line="-267"/>
        <location line="+166"/>
        <location line="+175"/>
        <source>Clinical Patients</source>
        <translation>Клинические пациенты</translation>
    </message>
    <message>
        <location line="-331"/>
        <source>Search by display name, first name, last name, phone, or email</source>
        <translation>Поиск по отображаемому имени, имени, фамилии, телефону или электронной почте</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Active</source>
        <translation>Активный</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Archived</source>
        <translation>В архиве</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>New Patient</source>
        <translation>Новый пациент</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Patient</source>
        <translation>Изменить пациента</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+302"/>
        <source>Archive Patient</source>
        <translation>Архивировать пациента</translation>
    </message>
    <message>
        <location line="-301"/>
        <location line="+301"/>
        <source>Restore Patient</source>
        <translation>Восстановить пациента</translation>
    </message>
    <message>
        <location line="-291"/>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Patient ID</source>
        <translation>ID пациента</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Display Name</source>
        <translation>Отображаемое имя</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mobile Phone</source>
        <translation>Мобильный телефон</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Email</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Total Sessions</source>
        <translation>Всего сеансов</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last Session Date</source>
        <translation>Дата последнего сеанса</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overall Progress</source>
        <translation>Общий прогресс</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sessions for the selected patient</source>
        <translation>Сеансы выбранного пациента</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Session Number</source>
        <translation>Номер сеанса</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Session Date</source>
        <translation>Дата сеанса</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Length</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Outcome</source>
        <translation>Результат</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Progress</source>
        <translation>Прогресс</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Select Patient</source>
        <translation>Выбор пациента</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open Review Session</source>
        <translation>Открыть сеанс для просмотра</translation>
    </message>
    <message>
        <location line="+196"/>
        <source>Please select a patient.</source>
        <translation>Выберите пациента.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Patient %1 is archived. Restore the patient before recording a new session.</source>
        <translation>Пациент %1 в архиве. Восстановите пациента, прежде чем записывать новый сеанс.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unable to prepare the selected patient for a new session.</source>
        <translation>Не удалось подготовить выбранного пациента к новому сеансу.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Select Review Session</source>
        <translation>Выбор сеанса для просмотра</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please select a session for review.</source>
        <translation>Выберите сеанс для просмотра.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Archive patient %1? This keeps all session history intact.</source>
        <translation>Архивировать пациента %1? Вся история сеансов сохранится.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore patient %1 to active status?</source>
        <translation>Вернуть пациенту %1 активный статус?</translation>
    </message>
    <message>
        <source>Patients</source>
        <translation type="vanished">Пациенты</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>Patient %1</source>
        <translation>Пациент %1</translation>
    </message>
    <message>
        <source>Session %1, %2</source>
        <translation type="vanished">Сеанс %1, %2</translation>
    </message>
</context>
<context>
    <name>ClinicalPatientDetailsWindow</name>
    <message>
        <location filename="../../clinic/screens/ClinicalPatientDetailsLayout.cpp" line="+86"/>
        <source>Patient Master Data</source>
        <translation>Основные данные пациента</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Active</source>
        <translation>Активный</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inactive</source>
        <translation>Неактивный</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Archived</source>
        <translation>В архиве</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>YYYY-MM-DD</source>
        <translation>ГГГГ-ММ-ДД</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Granted</source>
        <translation>Дано</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Denied</source>
        <translation>Отказано</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Revoked</source>
        <translation>Отозвано</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Patient ID:</source>
        <translation>ID пациента:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Legacy Customer ID:</source>
        <translation>ID клиента (старый):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record Version:</source>
        <translation>Версия записи:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Updated At:</source>
        <translation>Обновлено:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status:</source>
        <translation>Статус:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Name:</source>
        <translation>Фамилия:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display Name:</source>
        <translation>Отображаемое имя:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date of Birth:</source>
        <translation>Дата рождения:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mobile Phone:</source>
        <translation>Мобильный телефон:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email:</source>
        <translation>Эл. почта:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Primary Language:</source>
        <translation>Основной язык:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Consent Status:</source>
        <translation>Статус согласия:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Presenting Complaint:</source>
        <translation>Основная жалоба:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treatment Goal:</source>
        <translation>Цель лечения:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contraindications:</source>
        <translation>Противопоказания:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>History and meeting summaries</source>
        <translation>История и резюме встреч</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Patient Info</source>
        <translation>Сведения о пациенте</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Read-Only Session History</source>
        <translation>История сеансов (только чтение)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+411"/>
        <source>Session Number</source>
        <translation>Номер сеанса</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+0"/>
        <source>Session Date</source>
        <translation>Дата сеанса</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+0"/>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+0"/>
        <source>Outcome</source>
        <translation>Результат</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+136"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="-188"/>
        <location line="+17"/>
        <location line="+172"/>
        <source>Confidence</source>
        <translation>Достоверность</translation>
    </message>
    <message>
        <location line="-136"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="-183"/>
        <source>Progression</source>
        <translation>Динамика</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rule Engine</source>
        <translation>Механизм правил</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rule Version</source>
        <translation>Версия правил</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Selected Session Details</source>
        <translation>Сведения о выбранном сеансе</translation>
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
        <translation>Выбранный сеанс: нет</translation>
    </message>
    <message>
        <location line="-122"/>
        <source>Session Date:</source>
        <translation>Дата сеанса:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Duration:</source>
        <translation>Длительность:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Outcome:</source>
        <translation>Результат:</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+37"/>
        <location line="+56"/>
        <source>Confidence:</source>
        <translation>Достоверность:</translation>
    </message>
    <message>
        <location line="-92"/>
        <location line="+37"/>
        <source>Progression:</source>
        <translation>Динамика:</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>Has HR Data:</source>
        <translation>Есть данные ЧСС:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Has HRV Data:</source>
        <translation>Есть данные ВСР:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Camera Used:</source>
        <translation>Камера использовалась:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration Valid:</source>
        <translation>Длительность допустима:</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+161"/>
        <source>Session History</source>
        <translation>История сеансов</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="-341"/>
        <location line="+380"/>
        <location line="+21"/>
        <source>Save as PDF</source>
        <translation>Сохранить как PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="-19"/>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Selected Session Clinical Intelligence</source>
        <translation>Клинический анализ выбранного сеанса</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Overall Outcome:</source>
        <translation>Общий результат:</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+56"/>
        <source>Score Total:</source>
        <translation>Итоговый балл:</translation>
    </message>
    <message>
        <location line="-56"/>
        <location line="+56"/>
        <source>Score Adjusted:</source>
        <translation>Скорректированный балл:</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>Score Label:</source>
        <translation>Оценка:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+55"/>
        <source>Session Quality:</source>
        <translation>Качество сеанса:</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>Next Session Focus:</source>
        <translation>Фокус следующего сеанса:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rolling Trend:</source>
        <translation>Скользящий тренд:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs Previous Score Delta:</source>
        <translation>Изменение балла к прошлому:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vs Previous Confidence Delta:</source>
        <translation>Изменение достоверности к прошлому:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vs Previous HR Delta:</source>
        <translation>Изменение ЧСС к прошлому:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs Previous RMSSD Delta:</source>
        <translation>Изменение RMSSD к прошлому:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vs Previous GSR Delta:</source>
        <translation>Изменение КГР к прошлому:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vs Previous Resp Regularity Delta:</source>
        <translation>Изменение регулярности дыхания к прошлому:</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="-235"/>
        <source>Narrative Review</source>
        <translation>Текстовый обзор</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Summary Short:</source>
        <translation>Краткое резюме:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommendation Short:</source>
        <translation>Краткая рекомендация:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Summary Detailed:</source>
        <translation>Подробное резюме:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommendation Detailed:</source>
        <translation>Подробная рекомендация:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Visual Snapshot</source>
        <translation>Визуальная сводка</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Detailed Structured Values</source>
        <translation>Подробные структурированные значения</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Metric</source>
        <translation>Показатель</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Physiology:</source>
        <translation>Физиология:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Relaxation:</source>
        <translation>Расслабление:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Regulation:</source>
        <translation>Регуляция:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stability:</source>
        <translation>Стабильность:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Quality:</source>
        <translation>Качество данных:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Clinical Intelligence</source>
        <translation>Клинический анализ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Priority</source>
        <translation>Приоритет</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Code</source>
        <translation>Код</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Recommendation</source>
        <translation>Рекомендация</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Justification</source>
        <translation>Обоснование</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recommendations</source>
        <translation>Рекомендации</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rule Code</source>
        <translation>Код правила</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rule Name</source>
        <translation>Название правила</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Explanation</source>
        <translation>Пояснение</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fired At</source>
        <translation>Сработало</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rules Fired</source>
        <translation>Сработавшие правила</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Total Sessions:</source>
        <translation>Всего сеансов:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Session Date:</source>
        <translation>Дата последнего сеанса:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+182"/>
        <source>Overall Progress:</source>
        <translation>Общий прогресс:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+1"/>
        <source>HRV Trend:</source>
        <translation>Тренд ВСР:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+1"/>
        <source>GSR Trend:</source>
        <translation>Тренд КГР:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+1"/>
        <source>Adherence Trend:</source>
        <translation>Тренд приверженности:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+2"/>
        <source>Last Recomputed:</source>
        <translation>Последний пересчёт:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="-37"/>
        <location line="+71"/>
        <source>All Sessions Progress Report</source>
        <translation>Отчёт о прогрессе по всем сеансам</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="-40"/>
        <source>Progress Summary</source>
        <translation>Сводка прогресса</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/ClinicalPatientDetailsWindow.cpp" line="-460"/>
        <source>Clinical Patient Details</source>
        <translation>Сведения о клиническом пациенте</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New Clinical Patient</source>
        <translation>Новый клинический пациент</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Processing recorded sessions...</source>
        <translation>Обработка записанных сеансов...</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+15"/>
        <location line="+14"/>
        <location line="+267"/>
        <source>Clinical Patients</source>
        <translation>Клинические пациенты</translation>
    </message>
    <message>
        <location line="-238"/>
        <source>(new patient)</source>
        <translation>(новый пациент)</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/ClinicalPatientDetailsPanes.cpp" line="-134"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsWindow.cpp" line="+54"/>
        <location line="+301"/>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsWindow.cpp" line="-301"/>
        <location line="+301"/>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Structured values</source>
        <translation>Структурированные значения</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>JSON could not be parsed for display.</source>
        <translation>Не удалось разобрать JSON для отображения.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Selected session: legacy %1 / clinical %2</source>
        <translation>Выбранный сеанс: прежний %1 / клинический %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="-40"/>
        <source>Not analyzed yet</source>
        <translation>Ещё не проанализирован</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This session does not yet have post-session clinical intelligence written into the sessions table.</source>
        <translation>У этого сеанса ещё нет клинических выводов после сеанса в таблице сеансов.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Run the session through the full stop/finalize path and then reopen this patient details window.</source>
        <translation>Проведите сеанс через полный путь остановки и завершения, затем снова откройте окно сведений о пациенте.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No post-session recommendation package is available for this session.</source>
        <translation>Для этого сеанса нет пакета рекомендаций после сеанса.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No detailed recommendation package is available for this session.</source>
        <translation>Для этого сеанса нет подробного пакета рекомендаций.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not available for this session.</source>
        <translation>Недоступно для этого сеанса.</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/ClinicalPatientDetailsWindow.cpp" line="-209"/>
        <source>Status must be Active, Inactive, or Archived.</source>
        <translation>Статус должен быть «Активный», «Неактивный» или «В архиве».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Consent status must not be empty.</source>
        <translation>Статус согласия не может быть пустым.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please enter a display name or at least one patient name field.</source>
        <translation>Введите отображаемое имя или хотя бы одно поле имени пациента.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The email address format is not valid.</source>
        <translation>Неверный формат адреса электронной почты.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Date of birth must use a valid ISO date such as YYYY-MM-DD.</source>
        <translation>Дата рождения должна быть корректной датой ISO, например ГГГГ-ММ-ДД.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>New patient created successfully.</source>
        <translation>Новый пациент создан.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Patient master data was saved successfully.</source>
        <translation>Основные данные пациента сохранены.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Discard Changes</source>
        <translation>Отменить изменения</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You have unsaved changes. Discard them?</source>
        <translation>Есть несохранённые изменения. Отменить их?</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Selected session: %1</source>
        <translation>Выбранный сеанс: %1</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/ClinicalPatientDetailsPanes.cpp" line="-23"/>
        <location line="+2"/>
        <source>No session is selected.</source>
        <translation>Сеанс не выбран.</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Select a session from Session History to review its post-session clinical intelligence.</source>
        <translation>Выберите сеанс в истории сеансов, чтобы просмотреть его клинический анализ после сеанса.</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="-287"/>
        <source>The report could not be saved. Check the destination folder and try again.</source>
        <translation>Не удалось сохранить отчёт. Проверьте папку назначения и повторите попытку.</translation>
    </message>
    <message>
        <location line="+142"/>
        <source>No structured values are available for this session.</source>
        <translation>Для этого сеанса нет структурированных значений.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Clinical Intelligence Report</source>
        <translation>Отчёт о клинических выводах</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Overview</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summary Short</source>
        <translation>Краткое резюме</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Summary Detailed</source>
        <translation>Подробное резюме</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Recommendation Short</source>
        <translation>Краткая рекомендация</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommendation Detailed</source>
        <translation>Подробная рекомендация</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Visual Snapshot Values</source>
        <translation>Значения визуального обзора</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Structured Values</source>
        <translation>Структурированные значения</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Overall Outcome</source>
        <translation>Общий результат</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+16"/>
        <location line="+171"/>
        <source>Score Total</source>
        <translation>Итоговый балл</translation>
    </message>
    <message>
        <location line="-186"/>
        <location line="+15"/>
        <source>Score Adjusted</source>
        <translation>Скорректированный балл</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Score Label</source>
        <translation>Метка балла</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+14"/>
        <source>Session Quality</source>
        <translation>Качество сеанса</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Next Session Focus</source>
        <translation>Фокус следующего сеанса</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rolling Trend</source>
        <translation>Скользящий тренд</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs Previous Score Delta</source>
        <translation>Изменение балла к предыдущему</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs Previous Confidence Delta</source>
        <translation>Изменение достоверности к предыдущему</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs Previous HR Delta</source>
        <translation>Изменение ЧСС к предыдущему</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs Previous RMSSD Delta</source>
        <translation>Изменение RMSSD к предыдущему</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs Previous GSR Delta</source>
        <translation>Изменение КГР к предыдущему</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs Previous Resp Regularity Delta</source>
        <translation>Изменение регулярности дыхания к предыдущему</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Physiology</source>
        <translation>Физиология</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Relaxation</source>
        <translation>Расслабление</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Regulation</source>
        <translation>Регуляция</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stability</source>
        <translation>Стабильность</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Data Quality</source>
        <translation>Качество данных</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Print Clinical Intelligence</source>
        <translation>Печать клинических выводов</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save Clinical Intelligence as PDF</source>
        <translation>Сохранить клинические выводы в PDF</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+191"/>
        <source>PDF Files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="-112"/>
        <source>Included</source>
        <translation>Включён</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Excluded</source>
        <translation>Исключён</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Therapist not documented</source>
        <translation>Терапевт не указан</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Generated: %1</source>
        <translation>Создан: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total sessions: %1 | Analyzed: %2 | Included in score comparison: %3 | Excluded: %4</source>
        <translation>Всего сеансов: %1 | Проанализировано: %2 | Включено в сравнение баллов: %3 | Исключено: %4</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Total training time: %1 minutes</source>
        <translation>Общее время тренировок: %1 мин</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Training period: %1 to %2</source>
        <translation>Период тренировок: с %1 по %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Insufficient comparable data: at least two eligible analyzed sessions are required to assess score progression.</source>
        <translation>Недостаточно сопоставимых данных: для оценки динамики балла нужны как минимум два подходящих проанализированных сеанса.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Score progression</source>
        <translation>Динамика балла</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First eligible session: %1 | Latest eligible session: %2 | Change: %3 points | Average: %4</source>
        <translation>Первый подходящий сеанс: %1 | Последний подходящий сеанс: %2 | Изменение: %3 балла | Среднее: %4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Comparison uses stored scores from valid sessions with valid duration and nonzero confidence, excluding unreliable results. It describes recorded score changes and is not a medical diagnosis. Changes in training protocol or signal quality can affect comparability.</source>
        <translation>Для сравнения используются сохранённые баллы действительных сеансов с допустимой длительностью и ненулевой достоверностью, без ненадёжных результатов. Сравнение описывает записанные изменения баллов и не является медицинским диагнозом. Изменения протокола тренировки или качества сигнала могут влиять на сопоставимость.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Score comparison</source>
        <translation>Сравнение баллов</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Therapist</source>
        <translation>Терапевт</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No sessions have been recorded for this patient.</source>
        <translation>Для этого пациента не записано ни одного сеанса.</translation>
    </message>
</context>
<context>
    <name>ClinicalText</name>
    <message>
        <location filename="../../clinic/records/ClinicalText.cpp" line="+26"/>
        <source>%1 %2. SDNN changed by %3%, LF/HF changed by %4%, and the temperature trend was classified as %5. Raw-signal quality scored %6, BVP quality scored %7, and the fake-data ratio was %8. Confidence was classified as %9 (%10). %11</source>
        <translation>%1 %2. SDNN изменился на %3%, LF/HF изменилось на %4%, тренд температуры классифицирован как %5. Качество исходного сигнала: %6, качество BVP: %7, доля ложных данных: %8. Достоверность классифицирована как %9 (%10). %11</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (Rule %2)</source>
        <translation>%1 (правило %2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Key findings: %2. %3</source>
        <translation>%1 Основные выводы: %2. %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 could not be interpreted reliably from the available data</source>
        <translation>%1: надёжная интерпретация по имеющимся данным невозможна</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 decreased by %2%</source>
        <translation>%1: снижение на %2%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 increased by %2%</source>
        <translation>%1: рост на %2%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 remained broadly stable (%2% change)</source>
        <translation>%1: в целом стабильно (изменение %2%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 showed a worsening pattern (%2%)</source>
        <translation>%1: ухудшение (%2%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 showed an improving pattern (%2%)</source>
        <translation>%1: улучшение (%2%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 showed increased reactivity (%2%)</source>
        <translation>%1: повышенная реактивность (%2%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 showed reduced reactivity (%2%)</source>
        <translation>%1: сниженная реактивность (%2%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 trend was classified as %2 (%3%)</source>
        <translation>Тренд «%1» классифицирован как %2 (%3%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1. %2. %3. Respiration trend: %4. Temperature trend: %5.</source>
        <translation>%1. %2. %3. Тренд дыхания: %4. Тренд температуры: %5.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BEGIN TRANSACTION;</source>
        <translation>BEGIN TRANSACTION;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check sensors and repeat session</source>
        <translation>Проверьте датчики и повторите сеанс</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compared with the previous valid session, the current pattern is stronger and can be retested under the same protocol to confirm that the gain is reproducible.</source>
        <translation>По сравнению с предыдущим действительным сеансом текущая картина сильнее; её можно проверить повторно по тому же протоколу, чтобы подтвердить воспроизводимость улучшения.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compared with the previous valid session, the current session shows regression and should be reviewed over the next two to three sessions.</source>
        <translation>По сравнению с предыдущим действительным сеансом текущий сеанс показывает ухудшение; его следует оценить в ходе следующих двух-трёх сеансов.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue training protocol</source>
        <translation>Продолжайте протокол тренировки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created by Stage 6 runtime clinical processor</source>
        <translation>Создано клиническим обработчиком этапа 6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Improvement</source>
        <translation>Улучшение данных</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data quality improved compared to previous session</source>
        <translation>Качество данных улучшилось по сравнению с предыдущим сеансом</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Derived from face_tracking_helper websocket JSONL.</source>
        <translation>Получено из JSONL face_tracking_helper через websocket.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electrodermal activity</source>
        <translation>Электродермальная активность</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ensure proper sensor placement</source>
        <translation>Убедитесь, что датчики расположены правильно</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to open database: </source>
        <translation>Не удалось открыть базу данных: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generated because progression_vs_previous was less_data.</source>
        <translation>Создано, так как progression_vs_previous имело значение less_data.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generated because progression_vs_previous was more_data.</source>
        <translation>Создано, так как progression_vs_previous имело значение more_data.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generated because the final outcome was limited_analysis.</source>
        <translation>Создано, так как итоговый результат — limited_analysis.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generated because the final outcome was poor_data_quality.</source>
        <translation>Создано, так как итоговый результат — poor_data_quality.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generated because the final outcome was valid_session.</source>
        <translation>Создано, так как итоговый результат — valid_session.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Global outcome label: %1. State-change label: %2. Confidence label: %3.</source>
        <translation>Общий результат: %1. Изменение состояния: %2. Достоверность: %3.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HR and HRV data available</source>
        <translation>Доступны данные ЧСС и ВСР</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heart rate</source>
        <translation>Частота сердечных сокращений</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Improve BVP sensor contact and reduce motion or placement instability in the next recording.</source>
        <translation>Улучшите контакт датчика BVP и уменьшите движения или нестабильность его положения при следующей записи.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interpretive confidence is limited by signal-quality constraints, including reduced BVP reliability or a substantial fake-window burden in the HRV stream.</source>
        <translation>Достоверность интерпретации ограничена качеством сигнала, в том числе сниженной надёжностью BVP или значительной долей ложных окон в потоке ВСР.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interpretive confidence is very limited because the recording does not provide sufficiently reliable physiological support for a strong conclusion.</source>
        <translation>Достоверность интерпретации очень ограничена: запись не даёт достаточно надёжной физиологической основы для уверенного вывода.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Legacy session %1 not found</source>
        <translation>Сеанс %1 не найден</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Legacy session lookup failed</source>
        <translation>Не удалось найти сеанс</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maintain consistency in training</source>
        <translation>Сохраняйте регулярность тренировок</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Metric collection failed for legacy session %1</source>
        <translation>Не удалось собрать показатели для сеанса %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Data</source>
        <translation>Нет данных</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No high-priority operational recommendation was triggered beyond maintaining current recording quality and repeating under comparable conditions.</source>
        <translation>Приоритетных рекомендаций нет, кроме поддержания текущего качества записи и повторения в сопоставимых условиях.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No legacy sessions enrichment columns or companion tables are available</source>
        <translation>Нет доступных столбцов обогащения или сопутствующих таблиц сеансов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No physiological data detected</source>
        <translation>Физиологические данные не обнаружены</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only HR data available</source>
        <translation>Доступны только данные ЧСС</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overall interpretive confidence is low, so recommendations should be treated as provisional and confirmed under cleaner recording conditions.</source>
        <translation>Общая достоверность интерпретации низкая, поэтому рекомендации следует считать предварительными и подтвердить при более чистых условиях записи.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overall signal reliability is acceptable for physiological interpretation.</source>
        <translation>Общая надёжность сигнала достаточна для физиологической интерпретации.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Partial Data</source>
        <translation>Частичные данные</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Primary next-step recommendations: %1.</source>
        <translation>Основные рекомендации на следующий шаг: %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Processing legacy session %1</source>
        <translation>Обработка сеанса %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proxy-level affective estimates from face_tracking_helper.</source>
        <translation>Приблизительные эмоциональные оценки от face_tracking_helper.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RMSSD/HRV</source>
        <translation>RMSSD/ВСР</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw quality=%1, BVP quality=%2, GSR quality=%3, respiration quality=%4, temperature quality=%5, artifact ratio=%6, fake ratio=%7.</source>
        <translation>Исходное качество=%1, качество BVP=%2, качество КГР=%3, качество дыхания=%4, качество температуры=%5, доля артефактов=%6, доля ложных=%7.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recent sessions show a volatile longitudinal pattern, so trend interpretation should remain conservative until the next one to two recordings confirm direction.</source>
        <translation>Последние сеансы показывают нестабильную динамику, поэтому тренд следует трактовать осторожно, пока следующие одна-две записи не подтвердят направление.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiration was not measured</source>
        <translation>Дыхание не измерялось</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiratory regularity</source>
        <translation>Регулярность дыхания</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiratory regularity remains weak; the next session should emphasize breathing regulation or paced breathing support.</source>
        <translation>Регулярность дыхания остаётся низкой; в следующем сеансе стоит сделать упор на регуляцию дыхания или дыхание в заданном темпе.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiratory regularity scored %1 with an estimated breathing rate of %2 breaths/min</source>
        <translation>Регулярность дыхания: %1 при расчётной частоте дыхания %2 вдохов/мин</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Review session conditions</source>
        <translation>Проверьте условия сеанса</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rolled back clinical processing for legacy session %1</source>
        <translation>Клиническая обработка сеанса %1 отменена</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SQLite error: </source>
        <translation>Ошибка SQLite: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session %1 enriched: fields_written=%2 run_row=%3 progression_row=%4</source>
        <translation>Сеанс %1 обогащён: fields_written=%2 run_row=%3 progression_row=%4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session %1 enrichment failed: %2</source>
        <translation>Не удалось обогатить сеанс %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session %1 enrichment succeeded without a session-row update; skipped=%2</source>
        <translation>Сеанс %1 обогащён без обновления строки сеанса; skipped=%2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session %1 lookup failed</source>
        <translation>Не удалось найти сеанс %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session %1 skipped because no supported enrichment targets are available</source>
        <translation>Сеанс %1 пропущен: нет поддерживаемых целей обогащения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session completed with valid HR and HRV data. No interpretation applied in Stage 5.</source>
        <translation>Сеанс завершён с действительными данными ЧСС и ВСР. На этапе 5 интерпретация не выполнялась.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session duration was below the minimum Stage 5 validity threshold. No clinical interpretation was applied.</source>
        <translation>Длительность сеанса ниже минимального порога достоверности этапа 5. Клиническая интерпретация не выполнялась.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session ended without usable HR or HRV data. Stage 5 marked the session as poor data quality without further interpretation.</source>
        <translation>Сеанс завершён без пригодных данных ЧСС или ВСР. Этап 5 отметил сеанс как сеанс с плохим качеством данных без дальнейшей интерпретации.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session too short</source>
        <translation>Сеанс слишком короткий</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Short Session</source>
        <translation>Короткий сеанс</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skipping session %1 because database is unavailable</source>
        <translation>Сеанс %1 пропущен: база данных недоступна</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The current protocol can be repeated to confirm that the favorable pattern remains reproducible.</source>
        <translation>Текущий протокол можно повторить, чтобы подтвердить воспроизводимость благоприятной картины.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The current session does not require a specialized next-session intervention beyond routine confirmation and signal-quality maintenance.</source>
        <translation>Текущий сеанс не требует особого вмешательства в следующем сеансе, кроме обычного подтверждения и поддержания качества сигнала.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The end-session physiologic pattern worsened; consider a calmer preparation phase and a slightly longer stabilization period before challenge.</source>
        <translation>Физиологическая картина к концу сеанса ухудшилась; рассмотрите более спокойную подготовку и чуть более длительную стабилизацию перед нагрузкой.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The post-session analysis indicates a largely stable physiologic state across the session.</source>
        <translation>Анализ после сеанса указывает на в целом стабильное физиологическое состояние на протяжении сеанса.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The post-session analysis indicates a mild physiologic improvement pattern.</source>
        <translation>Анализ после сеанса указывает на лёгкое физиологическое улучшение.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The post-session analysis indicates a mixed physiologic response with improvement in some domains and deterioration or non-improvement in others.</source>
        <translation>Анализ после сеанса указывает на смешанную физиологическую реакцию: улучшение в одних показателях и ухудшение или отсутствие улучшения в других.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The post-session analysis indicates a moderate physiologic improvement pattern.</source>
        <translation>Анализ после сеанса указывает на умеренное физиологическое улучшение.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The post-session analysis indicates a strong physiologic improvement pattern.</source>
        <translation>Анализ после сеанса указывает на выраженное физиологическое улучшение.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The post-session analysis indicates an overall worsening physiologic pattern by the end of the session.</source>
        <translation>Анализ после сеанса указывает на общее физиологическое ухудшение к концу сеанса.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The post-session analysis remains inconclusive because the available evidence is incomplete, weak, or internally conflicting.</source>
        <translation>Анализ после сеанса не дал однозначного результата: имеющиеся данные неполны, слабы или противоречивы.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The response pattern is mixed across autonomic markers; repeatability should be checked with a longer baseline and similar protocol.</source>
        <translation>Реакция по вегетативным показателям неоднородна; воспроизводимость следует проверить с более длинным исходным периодом и похожим протоколом.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treat the physiological interpretation as provisional until BVP reliability and fake-window burden improve.</source>
        <translation>Считайте физиологическую интерпретацию предварительной, пока не улучшатся надёжность BVP и доля ложных окон.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to open legacy sessions DB for enrichment</source>
        <translation>Не удалось открыть базу сеансов для обогащения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to resolve clinical session for legacy session %1</source>
        <translation>Не удалось определить клинический сеанс для сеанса %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to resolve patient for legacy customer %1</source>
        <translation>Не удалось определить пациента для клиента %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unhandled exception while processing legacy session %1</source>
        <translation>Необработанное исключение при обработке сеанса %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valid Data</source>
        <translation>Действительные данные</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active</source>
        <translation>Активный</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Analysis reliability label</source>
        <translation>Метка надёжности анализа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Analysis version</source>
        <translation>Версия анализа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answer count</source>
        <translation>Число ответов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Archived</source>
        <translation>В архиве</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arousal</source>
        <translation>Возбуждение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Artifact ratio</source>
        <translation>Доля артефактов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blink</source>
        <translation>Моргание</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bpheg</source>
        <translation>Bpheg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Breathing regulation</source>
        <translation>Регуляция дыхания</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BVP</source>
        <translation>BVP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BVP quality score</source>
        <translation>Оценка качества BVP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clinical findings text</source>
        <translation>Текст клинических выводов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CO2</source>
        <translation>CO2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Commit failed</source>
        <translation>Ошибка фиксации</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comparison</source>
        <translation>Сравнение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Completed</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Completed no interpretation</source>
        <translation>Завершено без интерпретации</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confidence</source>
        <translation>Достоверность</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confidence adjusted</source>
        <translation>С поправкой на достоверность</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm improvement</source>
        <translation>Подтвердить улучшение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm repeatability</source>
        <translation>Подтвердить воспроизводимость</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Consistency</source>
        <translation>Постоянство</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coverage</source>
        <translation>Охват</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data improvement note</source>
        <translation>Примечание об улучшении данных</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data quality</source>
        <translation>Качество данных</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Db open failed</source>
        <translation>Ошибка открытия БД</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Declining data quality</source>
        <translation>Снижение качества данных</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Degraded</source>
        <translation>Ухудшено</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Degraded no modalities</source>
        <translation>Ухудшено, нет каналов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Degraded reason</source>
        <translation>Причина ухудшения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Denied</source>
        <translation>Отказано</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detection confidence</source>
        <translation>Достоверность обнаружения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation>Снижение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplicate derived time count</source>
        <translation>Число повторов производного времени</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplicate raw time count</source>
        <translation>Число повторов исходного времени</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration seconds</source>
        <translation>Длительность, с</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ended at</source>
        <translation>Окончание</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Engagement</source>
        <translation>Вовлечённость</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Engine name</source>
        <translation>Имя движка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Engine version</source>
        <translation>Версия движка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Excellent</source>
        <translation>Отлично</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extend session duration</source>
        <translation>Увеличить длительность сеанса</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eye openness</source>
        <translation>Открытость глаз</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face jsonl exists</source>
        <translation>Файл JSONL лица есть</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face present</source>
        <translation>Лицо в кадре</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face quality</source>
        <translation>Качество лица</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face tracking helper</source>
        <translation>Помощник отслеживания лица</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fair</source>
        <translation>Удовлетворительно</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fake</source>
        <translation>Ложные</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fake data ratio</source>
        <translation>Доля ложных данных</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+76"/>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <location line="-75"/>
        <source>First scored session</source>
        <translation>Первый оценённый сеанс</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First session</source>
        <translation>Первый сеанс</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flat trend</source>
        <translation>Ровный тренд</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frame count</source>
        <translation>Число кадров</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Good</source>
        <translation>Хорошо</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Granted</source>
        <translation>Предоставлено</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GSR</source>
        <translation>КГР</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GSR baseline avg</source>
        <translation>Среднее КГР в начале</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GSR delta abs</source>
        <translation>Изменение КГР, абс.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GSR delta pct</source>
        <translation>Изменение КГР, %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GSR end avg</source>
        <translation>Среднее КГР в конце</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GSR quality score</source>
        <translation>Оценка качества КГР</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GSR trend label</source>
        <translation>Метка тренда КГР</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HF peak</source>
        <translation>Пик HF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HF power</source>
        <translation>Мощность HF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HF power (normalized units)</source>
        <translation>Мощность HF (нормированные единицы)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HF power prcnt</source>
        <translation>Мощность HF, %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <translation>Высокий</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>History count</source>
        <translation>Число записей истории</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HR baseline avg</source>
        <translation>Среднее ЧСС в начале</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HR delta abs</source>
        <translation>Изменение ЧСС, абс.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HR delta pct</source>
        <translation>Изменение ЧСС, %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HR end avg</source>
        <translation>Среднее ЧСС в конце</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HR raw</source>
        <translation>ЧСС, исходная</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HR trend label</source>
        <translation>Метка тренда ЧСС</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HRV trend label</source>
        <translation>Метка тренда ВСР</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Improve signal quality</source>
        <translation>Улучшить качество сигнала</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Improved</source>
        <translation>Улучшилось</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Improved vs previous</source>
        <translation>Лучше предыдущего</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Improvement</source>
        <translation>Улучшение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Improving data quality</source>
        <translation>Качество данных улучшается</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inactive</source>
        <translation>Неактивный</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inconclusive</source>
        <translation>Неоднозначно</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inconclusive vs previous</source>
        <translation>Неоднозначно относительно предыдущего</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Increase baseline duration</source>
        <translation>Увеличить исходный период</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Increased reactivity</source>
        <translation>Повышенная реактивность</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insufficient history</source>
        <translation>Недостаточно истории</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid</source>
        <translation>Недействительно</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid session</source>
        <translation>Недействительный сеанс</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Irregular</source>
        <translation>Нерегулярно</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Label</source>
        <translation>Метка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Labels</source>
        <translation>Метки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Legacy customer id</source>
        <translation>ID клиента</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Legacy session id</source>
        <translation>ID сеанса</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Less data</source>
        <translation>Меньше данных</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF/HF ratio</source>
        <translation>Отношение LF/HF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF HF baseline avg</source>
        <translation>Среднее LF/HF в начале</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF HF delta abs</source>
        <translation>Изменение LF/HF, абс.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF HF delta pct</source>
        <translation>Изменение LF/HF, %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF HF end avg</source>
        <translation>Среднее LF/HF в конце</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF peak</source>
        <translation>Пик LF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF power</source>
        <translation>Мощность LF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF power (normalized units)</source>
        <translation>Мощность LF (нормированные единицы)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF power prcnt</source>
        <translation>Мощность LF, %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Limited analysis</source>
        <translation>Ограниченный анализ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mean rr</source>
        <translation>Среднее RR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium</source>
        <translation>Средний</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium high</source>
        <translation>Выше среднего</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Metrics</source>
        <translation>Показатели</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mild improvement</source>
        <translation>Лёгкое улучшение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missing channels</source>
        <translation>Отсутствующие каналы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mixed</source>
        <translation>Смешанный</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mixed response review</source>
        <translation>Разбор смешанной реакции</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mixed vs previous</source>
        <translation>Смешанно относительно предыдущего</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moderate improvement</source>
        <translation>Умеренное улучшение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monitor mixed response</source>
        <translation>Наблюдать за смешанной реакцией</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>More data</source>
        <translation>Больше данных</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>More regular</source>
        <translation>Регулярнее</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouth activity</source>
        <translation>Активность рта</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Negative trend</source>
        <translation>Отрицательный тренд</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next session focus</source>
        <translation>Фокус следующего сеанса</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nn50</source>
        <translation>NN50</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No supported targets</source>
        <translation>Нет поддерживаемых целей</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not available</source>
        <translation>Нет данных</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orvane face v1</source>
        <translation>Orvane face v1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overall</source>
        <translation>Общий итог</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Physiology</source>
        <translation>Физиология</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pitch</source>
        <translation>Наклон</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poor</source>
        <translation>Плохо</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poor data quality</source>
        <translation>Плохое качество данных</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Positive trend</source>
        <translation>Положительный тренд</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Post analysis completed</source>
        <translation>Анализ после сеанса завершён</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Post analysis datetime</source>
        <translation>Время анализа после сеанса</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Post analysis error</source>
        <translation>Ошибка анализа после сеанса</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Post analysis version</source>
        <translation>Версия анализа после сеанса</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pres</source>
        <translation>Давление</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pres2</source>
        <translation>Давление 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pres3</source>
        <translation>Давление 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Primary labels</source>
        <translation>Основные метки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prioritize breathing regulation</source>
        <translation>Сосредоточиться на регуляции дыхания</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Progression label</source>
        <translation>Метка динамики</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protocol continuation</source>
        <translation>Продолжение протокола</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulse</source>
        <translation>Пульс</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulse row count</source>
        <translation>Число строк пульса</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quality</source>
        <translation>Качество</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Question count</source>
        <translation>Число вопросов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw camera file exists</source>
        <translation>Исходный файл камеры есть</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw packet count</source>
        <translation>Число исходных пакетов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw session artifact</source>
        <translation>Исходный файл сеанса</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw signal file exists</source>
        <translation>Исходный файл сигнала есть</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw signal quality score</source>
        <translation>Оценка качества исходного сигнала</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommendation JSON</source>
        <translation>JSON рекомендаций</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommendation summary detailed</source>
        <translation>Подробная сводка рекомендаций</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommendation summary short</source>
        <translation>Краткая сводка рекомендаций</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommendations</source>
        <translation>Рекомендации</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reduced reactivity</source>
        <translation>Сниженная реактивность</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Regulation</source>
        <translation>Регуляция</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relative time ms</source>
        <translation>Относительное время, мс</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relaxation</source>
        <translation>Расслабление</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reliability label</source>
        <translation>Метка надёжности</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repeat same protocol</source>
        <translation>Повторить тот же протокол</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resp</source>
        <translation>Дыхание</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resp2</source>
        <translation>Дыхание 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resp baseline avg</source>
        <translation>Среднее дыхания в начале</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resp end avg</source>
        <translation>Среднее дыхания в конце</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resp quality score</source>
        <translation>Оценка качества дыхания</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resp rate avg</source>
        <translation>Средняя частота дыхания</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resp regularity score</source>
        <translation>Оценка регулярности дыхания</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resp trend label</source>
        <translation>Метка тренда дыхания</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Review persistent low confidence</source>
        <translation>Разобрать стойко низкую достоверность</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Revoked</source>
        <translation>Отозвано</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RMSSD</source>
        <translation>RMSSD</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RMSSD baseline avg</source>
        <translation>Среднее RMSSD в начале</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RMSSD delta abs</source>
        <translation>Изменение RMSSD, абс.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RMSSD delta pct</source>
        <translation>Изменение RMSSD, %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RMSSD end avg</source>
        <translation>Среднее RMSSD в конце</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll</source>
        <translation>Крен</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rolling trend label</source>
        <translation>Метка скользящего тренда</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Runtime exact raw and camera</source>
        <translation>Точно при записи: сигнал и камера</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Runtime exact raw only</source>
        <translation>Точно при записи: только сигнал</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Same quality</source>
        <translation>То же качество</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schema version</source>
        <translation>Версия схемы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Score</source>
        <translation>Оценка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDNN</source>
        <translation>SDNN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDNN baseline avg</source>
        <translation>Среднее SDNN в начале</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDNN delta abs</source>
        <translation>Изменение SDNN, абс.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDNN delta pct</source>
        <translation>Изменение SDNN, %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDNN end avg</source>
        <translation>Среднее SDNN в конце</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Secondary notes</source>
        <translation>Дополнительные заметки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sensor setup</source>
        <translation>Установка датчиков</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session confidence label</source>
        <translation>Метка достоверности сеанса</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session confidence score</source>
        <translation>Оценка достоверности сеанса</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session not found</source>
        <translation>Сеанс не найден</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session outcome label</source>
        <translation>Метка результата сеанса</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session post analysis runs</source>
        <translation>Запуски анализа после сеанса</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session progression metrics</source>
        <translation>Показатели динамики сеанса</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session quality score</source>
        <translation>Оценка качества сеанса</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session review</source>
        <translation>Разбор сеанса</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session score confidence adjusted</source>
        <translation>Оценка сеанса с поправкой на достоверность</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session score data quality</source>
        <translation>Оценка сеанса: качество данных</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session score label</source>
        <translation>Метка оценки сеанса</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session score physiology</source>
        <translation>Оценка сеанса: физиология</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session score regulation</source>
        <translation>Оценка сеанса: регуляция</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session score relaxation</source>
        <translation>Оценка сеанса: расслабление</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session score stability</source>
        <translation>Оценка сеанса: стабильность</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session score total</source>
        <translation>Итоговая оценка сеанса</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session state change label</source>
        <translation>Метка изменения состояния</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sessions</source>
        <translation>Сеансы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Signal findings text</source>
        <translation>Текст выводов по сигналу</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slightly improved vs previous</source>
        <translation>Немного лучше предыдущего</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stability</source>
        <translation>Стабильность</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stabilization first</source>
        <translation>Сначала стабилизация</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stabilize longitudinal pattern</source>
        <translation>Стабилизировать динамику</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stable</source>
        <translation>Стабильно</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stable vs previous</source>
        <translation>Стабильно относительно предыдущего</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Started at</source>
        <translation>Начало</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stress</source>
        <translation>Стресс</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strong improvement</source>
        <translation>Выраженное улучшение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Success path null</source>
        <translation>Путь успеха пуст</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summaries</source>
        <translation>Сводки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summary detailed</source>
        <translation>Подробная сводка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summary JSON</source>
        <translation>JSON сводки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summary short</source>
        <translation>Краткая сводка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Technical findings text</source>
        <translation>Текст технических выводов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temp</source>
        <translation>Темп.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temp baseline avg</source>
        <translation>Средняя темп. в начале</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temp delta abs</source>
        <translation>Изменение темп., абс.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temp delta pct</source>
        <translation>Изменение темп., %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temp end avg</source>
        <translation>Средняя темп. в конце</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temp quality score</source>
        <translation>Оценка качества темп.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temp trend label</source>
        <translation>Метка тренда темп.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total</source>
        <translation>Итого</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tracking quality</source>
        <translation>Качество отслеживания</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transaction begin failed</source>
        <translation>Ошибка начала транзакции</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+24"/>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unreliable</source>
        <translation>Ненадёжно</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unsupported</source>
        <translation>Не поддерживается</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valence</source>
        <translation>Валентность</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valid session</source>
        <translation>Действительный сеанс</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very good</source>
        <translation>Очень хорошо</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very low</source>
        <translation>Очень низкий</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very poor</source>
        <translation>Очень плохо</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vlf peak</source>
        <translation>Пик VLF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vlf power</source>
        <translation>Мощность VLF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vlf power prcnt</source>
        <translation>Мощность VLF, %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Volatile trend</source>
        <translation>Неустойчивый тренд</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs previous confidence delta</source>
        <translation>Изменение достоверности к предыдущему</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs previous GSR delta</source>
        <translation>Изменение КГР к предыдущему</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs previous HR delta</source>
        <translation>Изменение ЧСС к предыдущему</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs previous outcome label</source>
        <translation>Метка результата к предыдущему</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs previous resp regularity delta</source>
        <translation>Изменение регулярности дыхания к предыдущему</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs previous RMSSD delta</source>
        <translation>Изменение RMSSD к предыдущему</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs previous score delta</source>
        <translation>Изменение оценки к предыдущему</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Worsened</source>
        <translation>Ухудшилось</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Worsened vs previous</source>
        <translation>Хуже предыдущего</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write failed</source>
        <translation>Ошибка записи</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yaw</source>
        <translation>Рыскание</translation>
    </message>
</context>
<context>
    <name>ClinicalUiRepository</name>
    <message>
        <location filename="../../clinic/records/ClinicalUiRepository.cpp" line="+26"/>
        <source>Failed to prepare SQL statement.</source>
        <translation>Не удалось подготовить SQL-запрос.</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Failed to open clinical UI database: %1</source>
        <translation>Не удалось открыть клиническую базу данных: %1</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>You do not have permission to perform this operation.</source>
        <translation>У вас нет прав на выполнение этой операции.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The clinical records could not be read completely. Please try again.</source>
        <translation>Не удалось полностью прочитать клинические записи. Повторите попытку.</translation>
    </message>
    <message>
        <location line="+136"/>
        <location line="+208"/>
        <source>Patient %1 was not found in the clinical database.</source>
        <translation>Пациент %1 не найден в клинической базе данных.</translation>
    </message>
    <message>
        <location line="-197"/>
        <source>Failed to create a new patient.</source>
        <translation>Не удалось создать нового пациента.</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Only a clinic administrator can change a patient&apos;s status.</source>
        <translation>Изменить статус пациента может только администратор клиники.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Failed to save patient %1.</source>
        <translation>Не удалось сохранить пациента %1.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cannot create a session customer link for an invalid patient.</source>
        <translation>Невозможно создать связь с клиентом сеансов для недопустимого пациента.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>unknown error</source>
        <translation>неизвестная ошибка</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed to start customer-link transaction: %1</source>
        <translation>Не удалось начать транзакцию связи с клиентом: %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+16"/>
        <source>Failed to create a session customer row for patient %1.</source>
        <translation>Не удалось создать запись клиента сеансов для пациента %1.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Failed to create the legacy customer mapping for patient %1.</source>
        <translation>Не удалось создать сопоставление с прежним клиентом для пациента %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Failed to commit customer-link transaction: %1</source>
        <translation>Не удалось зафиксировать транзакцию связи с клиентом: %1</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Failed to archive patient %1.</source>
        <translation>Не удалось архивировать пациента %1.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Failed to restore patient %1.</source>
        <translation>Не удалось восстановить пациента %1.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Failed to write audit log for patient %1.</source>
        <translation>Не удалось записать журнал аудита для пациента %1.</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>Session intelligence for legacy session %1 was not found.</source>
        <translation>Аналитика для сеанса %1 не найдена.</translation>
    </message>
</context>
<context>
    <name>Customers</name>
    <message>
        <location filename="../../legacy/Customers.ui" line="+22"/>
        <source>Edit customer list</source>
        <translation>Изменить список клиентов</translation>
    </message>
    <message>
        <location line="+34"/>
        <location filename="../../legacy/Customers.cpp" line="+46"/>
        <source>Customer name</source>
        <translation>Имя клиента</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../legacy/Customers.cpp" line="+0"/>
        <source>Note</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Add person</source>
        <translation>Добавить человека</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Filter :</source>
        <translation>Фильтр :</translation>
    </message>
</context>
<context>
    <name>DevicesList</name>
    <message>
        <location filename="../../ui/DevicesList.ui" line="+19"/>
        <location line="+18"/>
        <source>Please Select your device</source>
        <translation>Выберите устройство</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../../ui/DevicesList.cpp" line="+25"/>
        <source>Please, select device.</source>
        <translation>Пожалуйста, выберите устройство.</translation>
    </message>
</context>
<context>
    <name>EditQuestionTypes</name>
    <message>
        <location filename="../../legacy/EditQuestionTypes.ui" line="+14"/>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Add Comma Separated Question Types:</source>
        <translation>Добавьте типы вопросов через запятую:</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../../legacy/EditQuestionTypes.cpp" line="+23"/>
        <source>Please enter valid question types.</source>
        <translation>Введите допустимые типы вопросов.</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <location filename="../../mainwindow/Export.ui" line="+7"/>
        <source>Export dialog</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export to :</source>
        <translation>Экспорт в:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Export</source>
        <translation>Экспортировать</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Mark Events</source>
        <translation>Отметить события</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unmark Events</source>
        <translation>Снять отметку с событий</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mark all</source>
        <translation>Отметить всё</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mark raw</source>
        <translation>Отметить исходные сигналы</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mark IBI</source>
        <translation>Отметить IBI</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unmark all</source>
        <translation>Снять все отметки</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mark HRV</source>
        <translation>Отметить ВСР</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unmark raw</source>
        <translation>Снять отметку с исходных сигналов</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unmark IBI</source>
        <translation>Снять отметку с IBI</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unmark HRV</source>
        <translation>Снять отметку с ВСР</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mark Camera</source>
        <translation>Отметить камеру</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unmark Camera</source>
        <translation>Снять отметку с камеры</translation>
    </message>
    <message>
        <location filename="../../export/CsvColumns.cpp" line="+12"/>
        <source>Event (event)</source>
        <translation>Событие (event)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blood Volume Pulse (bvp)</source>
        <translation>Пульс объёма крови (bvp)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Galvanic Skin Response (gsr)</source>
        <translation>Кожно-гальваническая реакция (gsr)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiration (resp)</source>
        <translation>Дыхание (resp)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiration 2 (resp2)</source>
        <translation>Дыхание 2 (resp2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature (temp)</source>
        <translation>Температура (temp)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bpheg (bpheg)</source>
        <translation>bpheg (bpheg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pressure (pres)</source>
        <translation>Давление (pres)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heart Rate (hr)</source>
        <translation>Частота сердечных сокращений (hr)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw Heart Rate (hr_raw)</source>
        <translation>Необработанная ЧСС (hr_raw)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiration Rate (respr_rate)</source>
        <translation>Частота дыхания (respr_rate)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CO2 (co2)</source>
        <translation>CO2 (co2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pressure 2 (pres2)</source>
        <translation>Давление 2 (pres2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pressure 3 (pres3)</source>
        <translation>Давление 3 (pres3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resistance (res)</source>
        <translation>Сопротивление (res)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resistance 2 (res2)</source>
        <translation>Сопротивление 2 (res2)</translation>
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
        <translation>Направление P1 (p1_direction)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P1 power (p1_power)</source>
        <translation>Мощность P1 (p1_power)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SPO2 (spo2)</source>
        <translation>SPO2 (spo2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mean RR, epoch (mean_rr_epoch)</source>
        <translation>Среднее RR, эпоха (mean_rr_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mean RR, total (mean_rr_total)</source>
        <translation>Среднее RR, всего (mean_rr_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDNN, epoch (sdnn_epoch)</source>
        <translation>SDNN, эпоха (sdnn_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDNN, total (sdnn_total)</source>
        <translation>SDNN, всего (sdnn_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RMSSD, epoch (rmssd_epoch)</source>
        <translation>RMSSD, эпоха (rmssd_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RMSSD, total (rmssd_total)</source>
        <translation>RMSSD, всего (rmssd_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NN50, epoch (nn50_epoch)</source>
        <translation>NN50, эпоха (nn50_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NN50, total (nn50_total)</source>
        <translation>NN50, всего (nn50_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak in Very Low-Frequency range, epoch (vlf_peak_epoch)</source>
        <translation>Пик в диапазоне очень низких частот, эпоха (vlf_peak_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak in Very Low-Frequency range, total (vlf_peak_total)</source>
        <translation>Пик в диапазоне очень низких частот, всего (vlf_peak_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak in Low-Frequency range, epoch (lf_peak_epoch)</source>
        <translation>Пик в диапазоне низких частот, эпоха (lf_peak_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak in Low-Frequency range, total (lf_peak_total)</source>
        <translation>Пик в диапазоне низких частот, всего (lf_peak_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak in High-Frequency range, epoch (hf_peak_epoch)</source>
        <translation>Пик в диапазоне высоких частот, эпоха (hf_peak_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak in High-Frequency range, total (hf_peak_total)</source>
        <translation>Пик в диапазоне высоких частот, всего (hf_peak_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of Very Low-Frequency range, epoch (vlf_power_epoch)</source>
        <translation>Мощность диапазона очень низких частот, эпоха (vlf_power_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of Very Low-Frequency range, total (vlf_power_total)</source>
        <translation>Мощность диапазона очень низких частот, всего (vlf_power_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of Low-Frequency range, epoch (lf_power_epoch)</source>
        <translation>Мощность диапазона низких частот, эпоха (lf_power_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of Low-Frequency range, total (lf_power_total)</source>
        <translation>Мощность диапазона низких частот, всего (lf_power_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of High-Frequency range, epoch (hf_power_epoch)</source>
        <translation>Мощность диапазона высоких частот, эпоха (hf_power_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of High-Frequency range, total (hf_power_total)</source>
        <translation>Мощность диапазона высоких частот, всего (hf_power_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of Very Low-Frequency range in %, epoch (vlf_power_prcnt_epoch)</source>
        <translation>Мощность диапазона очень низких частот в %, эпоха (vlf_power_prcnt_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of Very Low-Frequency range in %, total (vlf_power_prcnt_total)</source>
        <translation>Мощность диапазона очень низких частот в %, всего (vlf_power_prcnt_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of Low-Frequency range in %, epoch (lf_power_prcnt_epoch)</source>
        <translation>Мощность диапазона низких частот в %, эпоха (lf_power_prcnt_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of Low-Frequency range in %, total (lf_power_prcnt_total)</source>
        <translation>Мощность диапазона низких частот в %, всего (lf_power_prcnt_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of High-Frequency range in %, epoch (hf_power_prcnt_epoch)</source>
        <translation>Мощность диапазона высоких частот в %, эпоха (hf_power_prcnt_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of High-Frequency range in %, total (hf_power_prcnt_total)</source>
        <translation>Мощность диапазона высоких частот в %, всего (hf_power_prcnt_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rate of LF to HF in %, epoch (lf_div_hf_prcnt_epoch)</source>
        <translation>Отношение LF к HF в %, эпоха (lf_div_hf_prcnt_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rate of LF to HF in %, total (lf_div_hf_prcnt_total)</source>
        <translation>Отношение LF к HF в %, всего (lf_div_hf_prcnt_total)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Power of High-Frequency range in normal units, epoch (hf_power_nu_epoch)</source>
        <translation>Мощность диапазона высоких частот в нормализованных единицах, эпоха (hf_power_nu_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of High-Frequency range in normal units, total (hf_power_nu_total)</source>
        <translation>Мощность диапазона высоких частот в нормализованных единицах, всего (hf_power_nu_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yaw</source>
        <translation>Рыскание</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pitch</source>
        <translation>Тангаж</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll</source>
        <translation>Крен</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Camera HR (heart rate)</source>
        <translation>ЧСС по камере (частота сердечных сокращений)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow raised left</source>
        <translation>Левая бровь поднята</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow raised right</source>
        <translation>Правая бровь поднята</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow lowered left</source>
        <translation>Левая бровь опущена</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow lowered right</source>
        <translation>Правая бровь опущена</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Smile</source>
        <translation>Улыбка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kiss</source>
        <translation>Поцелуй</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouth open</source>
        <translation>Рот открыт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes closed left</source>
        <translation>Левый глаз закрыт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes closed right</source>
        <translation>Правый глаз закрыт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes turn left</source>
        <translation>Взгляд влево</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes turn right</source>
        <translation>Взгляд вправо</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes up</source>
        <translation>Взгляд вверх</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes down</source>
        <translation>Взгляд вниз</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tongue out</source>
        <translation>Язык высунут</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puff right</source>
        <translation>Правая щека надута</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puff left</source>
        <translation>Левая щека надута</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face present (face_present)</source>
        <translation>Лицо в кадре (face_present)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detection confidence (face_detection_confidence)</source>
        <translation>Достоверность обнаружения (face_detection_confidence)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tracking quality (face_tracking_quality)</source>
        <translation>Качество отслеживания (face_tracking_quality)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Analysis confidence (face_analysis_confidence)</source>
        <translation>Достоверность анализа (face_analysis_confidence)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face yaw (face_yaw)</source>
        <translation>Рыскание лица (face_yaw)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face pitch (face_pitch)</source>
        <translation>Тангаж лица (face_pitch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face roll (face_roll)</source>
        <translation>Крен лица (face_roll)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eye openness (face_eye_openness)</source>
        <translation>Открытость глаз (face_eye_openness)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gaze stability (face_gaze_stability)</source>
        <translation>Стабильность взгляда (face_gaze_stability)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eye contact (face_eye_contact)</source>
        <translation>Зрительный контакт (face_eye_contact)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blink (face_blink)</source>
        <translation>Моргание (face_blink)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouth activity (face_mouth_activity)</source>
        <translation>Активность рта (face_mouth_activity)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Smile intensity (face_smile_intensity)</source>
        <translation>Интенсивность улыбки (face_smile_intensity)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouth tension (face_mouth_tension)</source>
        <translation>Напряжение рта (face_mouth_tension)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow furrow (face_brow_furrow)</source>
        <translation>Нахмуренные брови (face_brow_furrow)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Head jitter (face_head_jitter)</source>
        <translation>Дрожание головы (face_head_jitter)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Positive affect (face_positive_affect)</source>
        <translation>Положительный аффект (face_positive_affect)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suppression (face_suppression)</source>
        <translation>Подавление (face_suppression)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fusion quality (face_fusion_quality)</source>
        <translation>Качество слияния (face_fusion_quality)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Engagement (face_engagement)</source>
        <translation>Вовлечённость (face_engagement)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stress (face_stress)</source>
        <translation>Стресс (face_stress)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valence (face_valence)</source>
        <translation>Валентность (face_valence)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arousal (face_arousal)</source>
        <translation>Возбуждение (face_arousal)</translation>
    </message>
</context>
<context>
    <name>GraphViewsPanel</name>
    <message>
        <location filename="../../training/studio/GraphViewsPanel.cpp" line="+34"/>
        <location line="+239"/>
        <source>Graph views</source>
        <translation>Виды графиков</translation>
    </message>
    <message>
        <location line="-233"/>
        <source>Save a named combination of graphs. Applying a view changes only which graphs are displayed.</source>
        <translation>Сохраните именованный набор графиков. Применение вида меняет только то, какие графики отображаются.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>View name</source>
        <translation>Имя вида</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Use current graphs</source>
        <translation>Взять текущие графики</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save view</source>
        <translation>Сохранить вид</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply view</source>
        <translation>Применить вид</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete view</source>
        <translation>Удалить вид</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Saved graph views cannot be read. Existing settings were preserved.</source>
        <translation>Не удаётся прочитать сохранённые виды графиков. Имеющиеся настройки сохранены.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Graph selection becomes available when session graphs are loaded.</source>
        <translation>Выбор графиков станет доступен после загрузки графиков сеанса.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose graphs, then save or apply the view.</source>
        <translation>Выберите графики, затем сохраните или примените вид.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Unavailable graph: %1</source>
        <translation>Недоступный график: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This view includes graphs unavailable in the current session. Use current graphs to create a compatible view.</source>
        <translation>Этот вид включает графики, недоступные в текущем сеансе. Возьмите текущие графики, чтобы создать совместимый вид.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Enter a name of up to 80 characters and select at least one available graph. Up to 40 views can be saved.</source>
        <translation>Введите имя длиной до 80 символов и выберите хотя бы один доступный график. Можно сохранить не более 40 видов.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Graph view saved.</source>
        <translation>Вид графиков сохранён.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Graph views could not be saved. Check that the settings folder is writable.</source>
        <translation>Не удалось сохранить виды графиков. Проверьте, что папка настроек доступна для записи.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Graph view applied.</source>
        <translation>Вид графиков применён.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The view could not be applied. Select graphs available in the current session. The displayed graphs were preserved.</source>
        <translation>Не удалось применить вид. Выберите графики, доступные в текущем сеансе. Отображаемые графики сохранены.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Graph view deleted.</source>
        <translation>Вид графиков удалён.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Replace the saved view &quot;%1&quot;?</source>
        <translation>Заменить сохранённый вид &quot;%1&quot;?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Delete the saved view &quot;%1&quot;?</source>
        <translation>Удалить сохранённый вид &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <location filename="../../ui/LanguageManager.cpp" line="+94"/>
        <source>Reloading the application</source>
        <translation>Перезапуск приложения</translation>
    </message>
    <message>
        <location line="+149"/>
        <location line="+38"/>
        <location line="+27"/>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <location line="-61"/>
        <source>Choose a language. Orvane will restart automatically.</source>
        <translation>Выберите язык. Orvane перезапустится автоматически.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The language setting could not be saved. Check that the application folder is writable.</source>
        <translation>Не удалось сохранить настройку языка. Проверьте, доступна ли папка приложения для записи.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The application could not restart. The previous language has been kept.</source>
        <translation>Не удалось перезапустить приложение. Язык остался прежним.</translation>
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
        <translation type="vanished">Датчик не выбран</translation>
    </message>
    <message>
        <source>Sensor connected</source>
        <translation type="vanished">Датчик подключён</translation>
    </message>
    <message>
        <source>Sensor not connected</source>
        <translation type="vanished">Датчик не подключён</translation>
    </message>
    <message>
        <location filename="../../mainwindow/SessionExport.cpp" line="+72"/>
        <source>The signed-in user may not export this session.</source>
        <translation>Вошедший в систему пользователь не может экспортировать этот сеанс.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>The CSV files of the session were not written: the session was closed during the export.</source>
        <translation>CSV-файлы сеанса не записаны: сеанс был закрыт во время экспорта.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The CSV files of the session were not written: the signed-in user may not export it.</source>
        <translation>CSV-файлы сеанса не записаны: вошедшему пользователю нельзя экспортировать этот сеанс.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Export data files already exist. Files will be rewrited after coninue.</source>
        <translation>Файлы экспорта уже существуют. При продолжении они будут перезаписаны.</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+15"/>
        <location line="+74"/>
        <location line="+7"/>
        <source>Exporting data ... </source>
        <translation>Экспорт данных ... </translation>
    </message>
    <message>
        <location line="-76"/>
        <location line="+118"/>
        <source>Export process is finished.</source>
        <translation>Экспорт завершён.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/BeatIntervalsExport.cpp" line="+72"/>
        <location filename="../../mainwindow/SessionExport.cpp" line="-115"/>
        <location line="+3"/>
        <source>Could not save the CSV file.</source>
        <translation>Не удалось сохранить файл CSV.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/SessionExport.cpp" line="+35"/>
        <source>The export file name is too long for the file system.</source>
        <translation>Имя файла экспорта слишком длинное для файловой системы.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export image file already exists. File will be rewrited after coninue.</source>
        <translation>Файл изображения уже существует. При продолжении он будет перезаписан.</translation>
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
        <translation>Ошибка</translation>
    </message>
    <message>
        <location filename="../../mainwindow/SessionExport.cpp" line="+47"/>
        <source>The session has no samples to draw.</source>
        <translation>В сеансе нет отсчётов для построения изображения.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The picture would be %1 x %2 pixels, more than the %3 pixels a PNG image can have in width or height. The session is too long for an image export.</source>
        <translation>Изображение имело бы размер %1 x %2 пикселей, больше %3 пикселей, которые изображение PNG может иметь в ширину или в высоту. Сеанс слишком длинный для экспорта в изображение.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The picture would be %1 x %2 pixels, more than the %3 million pixels an image export can hold. Choose fewer graphs.</source>
        <translation>Изображение было бы размером %1 x %2 пикселей — больше, чем %3 млн пикселей, допустимых для экспорта изображения. Выберите меньше графиков.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not enough memory for a picture of %1 x %2 pixels.</source>
        <translation>Недостаточно памяти для изображения размером %1 x %2 пикселей.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not save the PNG file: %1</source>
        <translation>Не удалось сохранить файл PNG: %1</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindow.ui" line="+163"/>
        <location filename="../../mainwindow/WorkspaceMenus.cpp" line="+73"/>
        <location line="+54"/>
        <location line="+21"/>
        <location line="+4"/>
        <source>Export from DB</source>
        <translation>Экспорт из БД</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export current session</source>
        <translation>Экспортировать текущий сеанс</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import to DB</source>
        <translation>Импорт в БД</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Import session to DB</source>
        <translation>Импортировать сеанс в БД</translation>
    </message>
    <message>
        <source>Session</source>
        <translation type="vanished">Сеанс</translation>
    </message>
    <message>
        <location filename="../../mainwindow/WorkspaceMenus.cpp" line="-3"/>
        <source>Session was exported successfully!</source>
        <translation>Сеанс успешно экспортирован!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Can&apos;t export session</source>
        <translation>Не удалось экспортировать сеанс</translation>
    </message>
    <message>
        <location line="-94"/>
        <location line="+102"/>
        <location line="+8"/>
        <location line="+2"/>
        <location line="+8"/>
        <location line="+3"/>
        <source>Import from DB</source>
        <translation>Импорт из БД</translation>
    </message>
    <message>
        <location line="-132"/>
        <source>Another operation is still running. Try again when it has finished.</source>
        <translation>Ещё выполняется другая операция. Повторите попытку, когда она завершится.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop the recording or close the reviewed session first.</source>
        <translation>Сначала остановите запись или закройте просматриваемый сеанс.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Only a clinic administrator can import sessions.</source>
        <translation>Импортировать сеансы может только администратор клиники.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>You do not have permission to export this session.</source>
        <translation>У вас нет прав на экспорт этого сеанса.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Open a recorded session in review first.</source>
        <translation>Сначала откройте записанный сеанс для просмотра.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Data (*.orv)</source>
        <translation>Данные (*.orv)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Session was imported successfully!</source>
        <translation>Сеанс успешно импортирован!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Can&apos;t import, file is broken</source>
        <translation>Не удалось импортировать: файл повреждён</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Importing session...</source>
        <translation>Импорт сеанса...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindow.ui" line="-156"/>
        <source>Orvane_Mac</source>
        <translation>Orvane_Mac</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Device model:</source>
        <translation>Модель устройства:</translation>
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
        <translation>Таймер сеанса : 00:00:00</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom-out: </source>
        <translation>Отдаление: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drag this slider to zoom the graph horizontally.</source>
        <translation>Перетащите ползунок, чтобы масштабировать график по горизонтали.</translation>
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
        <translation>Задать вопрос</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+5"/>
        <source>toolBar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Start Session</source>
        <translation>Начать сеанс</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Review Session</source>
        <translation>Просмотр сеанса</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Questions Sets</source>
        <translation>Наборы вопросов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Customers</source>
        <translation>Клиенты</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full Screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Выход</translation>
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
        <translation>Пауза</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/MainWindowModes.cpp" line="-181"/>
        <location filename="../../mainwindow/MainWindowSession.cpp" line="-291"/>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw IBI</source>
        <translation>Показать IBI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mix mode</source>
        <translation>Смешанный режим</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export to CSV</source>
        <translation>Экспорт в CSV</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/CameraChooser.cpp" line="+135"/>
        <location filename="../../mainwindow/MainWindowConstruction.cpp" line="+211"/>
        <location line="+2"/>
        <source>Camera</source>
        <translation>Камера</translation>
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
        <translation>вкл./выкл. график BVP</translation>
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
        <translation>вкл./выкл. график GSR</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/DisplayBlockTable.cpp" line="+1"/>
        <source>TEMP</source>
        <translation>ТЕМП</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off TEMP graph</source>
        <translation>вкл./выкл. график температуры</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PRESURE</source>
        <translation>Давление</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off PRESURE graph</source>
        <translation>вкл./выкл. график давления</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/DisplayBlockTable.cpp" line="+1"/>
        <source>RESP</source>
        <translation>ДЫХ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off RESP graph</source>
        <translation>вкл./выкл. график дыхания</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RESP 2</source>
        <translation>ДЫХ 2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off RESP 2 graph</source>
        <translation>вкл./выкл. график дыхания 2</translation>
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
        <translation>вкл./выкл. график BPHEG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HRV</source>
        <translation>ВСР</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off HRV graph</source>
        <translation>вкл./выкл. график ВСР</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yaw</source>
        <translation>Рыскание</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off yaw graph</source>
        <translation>вкл./выкл. график рыскания</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pitch</source>
        <translation>Тангаж</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off pitch graph</source>
        <translation>вкл./выкл. график тангажа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll</source>
        <translation>Крен</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off roll graph</source>
        <translation>вкл./выкл. график крена</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/MainWindowDerived.cpp" line="+14"/>
        <location filename="../../mainwindow/MainWindowTick.cpp" line="-117"/>
        <source>HR</source>
        <translation>ЧСС</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off hr graph</source>
        <translation>вкл./выкл. график ЧСС</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Smile</source>
        <translation>Улыбка</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off smile gpaph</source>
        <translation>вкл./выкл. график улыбки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kiss</source>
        <translation>Поцелуй</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off kiss graph</source>
        <translation>вкл./выкл. график поцелуя</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/DisplayBlockTable.cpp" line="+17"/>
        <source>Mouth open</source>
        <translation>Рот открыт</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off mouth open signal graph</source>
        <translation>вкл./выкл. график открытого рта</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/DisplayBlockTable.cpp" line="+1"/>
        <source>Tongue out</source>
        <translation>Язык высунут</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off tongue out graph</source>
        <translation>вкл./выкл. график высунутого языка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puff right</source>
        <translation>Надутая правая щека</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off puff right signal graph</source>
        <translation>вкл./выкл. график правой щеки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puff left</source>
        <translation>Надутая левая щека</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off puff left signal graph</source>
        <translation>вкл./выкл. график левой щеки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow raised left</source>
        <translation>Левая бровь поднята</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow raised right</source>
        <translation>Правая бровь поднята</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow lowered left</source>
        <translation>Левая бровь опущена</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow lowered right</source>
        <translation>Правая бровь опущена</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes closed left</source>
        <translation>Левый глаз закрыт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes closed right</source>
        <translation>Правый глаз закрыт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes turn left</source>
        <translation>Взгляд влево</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes turn right</source>
        <translation>Взгляд вправо</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/DisplayBlockTable.cpp" line="+11"/>
        <source>Eyes up</source>
        <translation>Взгляд вверх</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/DisplayBlockTable.cpp" line="+1"/>
        <source>Eyes down</source>
        <translation>Взгляд вниз</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Questions</source>
        <translation>Вопросы</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Questions list dialog</source>
        <translation>Окно списка вопросов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PRESURE 2</source>
        <translation>Давление 2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off PRESURE 2 graph</source>
        <translation>вкл./выкл. график давления 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PRESURE 3</source>
        <translation>Давление 3</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off PRESURE 3 graph</source>
        <translation>вкл./выкл. график давления 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RESISTANCE 1</source>
        <translation>Сопротивление 1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off RESISTANCE graph</source>
        <translation>вкл./выкл. график сопротивления</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RESISTANCE 2</source>
        <translation>Сопротивление 2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off RESISTANCE 2 graph</source>
        <translation>вкл./выкл. график сопротивления 2</translation>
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
        <translation>вкл./выкл. график CO2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export to PNG</source>
        <translation>Экспорт в PNG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Smooth scrolliing</source>
        <translation>Плавная прокрутка</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Smooth scrolling of signal</source>
        <translation>Плавная прокрутка сигнала</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Events</source>
        <translation>События</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Allow events</source>
        <translation>Разрешить события</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Safe/Unsafe</source>
        <translation>Безопасно/Небезопасно</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enable server data transmition.</source>
        <translation>Включить передачу данных на сервер.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowConstruction.cpp" line="-143"/>
        <location filename="../../mainwindow/MainWindowPostSession.cpp" line="+121"/>
        <location filename="../../mainwindow/MainWindowSession.cpp" line="+104"/>
        <source>Clinic</source>
        <translation>Клиника</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Exported Files</source>
        <translation>Экспортированные файлы</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open the exported files folder.</source>
        <translation>Открыть папку экспортированных файлов.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Session overview navigator. Drag the blue viewport left or right to scroll horizontally through the session.</source>
        <translation>Навигатор обзора сеанса. Перетащите синюю рамку влево или вправо, чтобы прокрутить сеанс по горизонтали.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/FaceMonitor.cpp" line="+363"/>
        <source>Video Monitor</source>
        <translation>Видеомонитор</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn the camera monitoring on or off and show its signal options.</source>
        <translation>Включить или выключить наблюдение камерой и показать параметры её сигналов.</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+19"/>
        <source>Camera connected.</source>
        <translation>Камера подключена.</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Camera data stored for session %1.</source>
        <translation>Данные камеры сохранены для сеанса %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Camera data not available for session %1.</source>
        <translation>Данные камеры для сеанса %1 недоступны.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowFaceData.cpp" line="+180"/>
        <source>No detailed camera JSONL found for review session %1.</source>
        <translation>Подробный файл JSONL камеры для просматриваемого сеанса %1 не найден.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/SessionMediaBar.cpp" line="+36"/>
        <source>Session audio</source>
        <translation>Звук сеанса</translation>
    </message>
    <message>
        <location filename="../../mainwindow/FaceMonitor.cpp" line="-504"/>
        <source>Face present</source>
        <translation>Лицо в кадре</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Detection conf</source>
        <translation>Увер. обнаружения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tracking quality</source>
        <translation>Качество отслеживания</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Analysis conf</source>
        <translation>Увер. анализа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face yaw</source>
        <translation>Рыскание лица</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Face pitch</source>
        <translation>Тангаж лица</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face roll</source>
        <translation>Крен лица</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Eye openness</source>
        <translation>Открытость глаз</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gaze stability</source>
        <translation>Устойчивость взгляда</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Eyes gaze</source>
        <translation>Зрительный контакт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blink</source>
        <translation>Моргание</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mouth activity</source>
        <translation>Активность рта</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Smile intensity</source>
        <translation>Сила улыбки</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mouth tension</source>
        <translation>Напряжение рта</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow furrow</source>
        <translation>Нахмуренность</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Head jitter</source>
        <translation>Дрожание головы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Positive affect</source>
        <translation>Положительный аффект</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Suppression</source>
        <translation>Подавление</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fusion quality</source>
        <translation>Качество слияния</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Engagement</source>
        <translation>Вовлечённость</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stress</source>
        <translation>Стресс</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Valence</source>
        <translation>Валентность</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arousal</source>
        <translation>Возбуждение</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowLineThickness.cpp" line="+30"/>
        <source>Line Thickness:</source>
        <translation>Толщина линий:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose how thick the chart lines will be.</source>
        <translation>Выберите толщину линий графиков.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/BvpAmplitudeIndicator.cpp" line="+54"/>
        <location line="+20"/>
        <source>BVP Amplitude: --</source>
        <translation>Амплитуда BVP: --</translation>
    </message>
    <message>
        <location filename="../../mainwindow/DisplayBlockTable.cpp" line="-7"/>
        <source>RESP2</source>
        <translation>Дыхание 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PRESSURE</source>
        <translation>Давление</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PRESSURE2</source>
        <translation>Давление 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PRESSURE3</source>
        <translation>Давление 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RES1</source>
        <translation>Сопр. 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RES2</source>
        <translation>Сопр. 2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>YAW</source>
        <translation>Рыскание</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PITCH</source>
        <translation>Тангаж</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ROLL</source>
        <translation>Крен</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CAM HR</source>
        <translation>ЧСС камеры</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SMILE</source>
        <translation>Улыбка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KISS</source>
        <translation>Поцелуй</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Puff R</source>
        <translation>Щека П</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puff L</source>
        <translation>Щека Л</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow raised L</source>
        <translation>Бровь поднята Л</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow raised R</source>
        <translation>Бровь поднята П</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow lowered L</source>
        <translation>Бровь опущена Л</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow lowered R</source>
        <translation>Бровь опущена П</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes closed L</source>
        <translation>Глаз закрыт Л</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes closed R</source>
        <translation>Глаз закрыт П</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes turn L</source>
        <translation>Взгляд влево</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes turn R</source>
        <translation>Взгляд вправо</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>FACE PRS</source>
        <translation>ЛИЦО ЕСТЬ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE DET</source>
        <translation>ЛИЦО ОБН</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE TRQ</source>
        <translation>ЛИЦО ТРЕК</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE CNF</source>
        <translation>ЛИЦО ДОСТ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE YAW</source>
        <translation>ЛИЦО РЫСК</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE PIT</source>
        <translation>ЛИЦО ТАНГ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE ROL</source>
        <translation>ЛИЦО КРЕН</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE EYE</source>
        <translation>ЛИЦО ГЛАЗ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE GAZ</source>
        <translation>ЛИЦО ВЗГЛ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE CNT</source>
        <translation>ЛИЦО ЦЕНТР</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE BLK</source>
        <translation>ЛИЦО МОРГ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE MTH</source>
        <translation>ЛИЦО РОТ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE SMI</source>
        <translation>ЛИЦО УЛЫБ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE TEN</source>
        <translation>ЛИЦО НАПР</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE BRF</source>
        <translation>ЛИЦО ХМУР</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE JIT</source>
        <translation>ЛИЦО ДРОЖ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE POS</source>
        <translation>ЛИЦО ПОЗ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE SUP</source>
        <translation>ЛИЦО ПОДАВЛ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE FUQ</source>
        <translation>ЛИЦО КАЧ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE ENG</source>
        <translation>ЛИЦО ВОВЛ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE STR</source>
        <translation>ЛИЦО СТРЕСС</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE VAL</source>
        <translation>ЛИЦО ВАЛ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE ARO</source>
        <translation>ЛИЦО ВОЗБ</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowDerived.cpp" line="+0"/>
        <source>S</source>
        <translation>Д</translation>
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
        <translation>Когерентность</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Derived signals</source>
        <translation>Производные сигналы</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowSession.cpp" line="+116"/>
        <source>The recording could not be saved. Free disk space and press Stop to retry.</source>
        <translation>Не удалось сохранить запись. Освободите место на диске и нажмите «Стоп», чтобы повторить.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/StatusLine.cpp" line="+13"/>
        <source>Reviewing recorded session.</source>
        <translation>Просмотр записанного сеанса.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowModes.cpp" line="+63"/>
        <location filename="../../mainwindow/StatusLine.cpp" line="+2"/>
        <source>Ready.</source>
        <translation>Готово.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowSession.cpp" line="-224"/>
        <location filename="../../mainwindow/StatusLine.cpp" line="+2"/>
        <source>Please, connect sensor to the PC.</source>
        <translation>Подключите датчик к компьютеру.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowTick.cpp" line="-131"/>
        <source>New session is unavailable. It&apos;s &apos;Data From File&apos; mode</source>
        <translation>Новый сеанс недоступен. Включён режим «Данные из файла»</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Session timer : %1:%2:%3</source>
        <translation>Время сеанса : %1:%2:%3</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>stress</source>
        <translation>стресс</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>relax</source>
        <translation>релакс</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fear</source>
        <translation>Страх</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>thought</source>
        <translation>мысль</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>The recording was stopped: the signed-in user no longer has access to this patient.</source>
        <translation>Запись остановлена: у вошедшего пользователя больше нет доступа к этому пациенту.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/BvpAmplitudeIndicator.cpp" line="-18"/>
        <source>Bad BVP Amplitude: %1</source>
        <translation>Плохая амплитуда BVP: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Low BVP Amplitude: %1</source>
        <translation>Низкая амплитуда BVP: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BVP Amplitude: %1</source>
        <translation>Амплитуда BVP: %1</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowSession.cpp" line="+14"/>
        <source>The replay file has played to its end. Restart Orvane to record from it again.</source>
        <translation>Файл воспроизведения проигран до конца. Перезапустите Orvane, чтобы снова записывать из него.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No data has come from the sensor for two seconds. Check the sensor and start again.</source>
        <translation>От датчика не поступало данных уже две секунды. Проверьте датчик и начните снова.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Could not start the session.</source>
        <translation>Не удалось начать сеанс.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The export folder still holds the file %1 of an earlier session with the same number. Move it elsewhere, then start the session again.</source>
        <translation>В папке экспорта всё ещё лежит файл %1 прежнего сеанса с тем же номером. Переместите его в другое место и начните сеанс снова.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The sessions folder still holds the file %1 of an earlier session with the same number. Move it elsewhere, then start the session again.</source>
        <translation>В папке сеансов всё ещё есть файл %1 более раннего сеанса с тем же номером. Переместите его в другое место и начните сеанс снова.</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+22"/>
        <source>Could not create the recording files.</source>
        <translation>Не удалось создать файлы записи.</translation>
    </message>
    <message>
        <location line="+136"/>
        <source>Saving the session&apos;s beats...</source>
        <translation>Сохранение ударов сеанса...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowReviewReplay.cpp" line="-90"/>
        <location line="+86"/>
        <source>Replay</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <location line="-84"/>
        <source>Replay the reviewed session in real time from the beginning.</source>
        <translation>Воспроизвести просматриваемый сеанс в реальном времени с начала.</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../../mainwindow/MainWindowSession.cpp" line="+21"/>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <location filename="../../mainwindow/ReviewTransportBar.cpp" line="+15"/>
        <source>Recording review</source>
        <translation>Просмотр записи</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Backward</source>
        <translation>Назад</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Recording position</source>
        <translation>Позиция в записи</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Replay speed</source>
        <translation>Скорость воспроизведения</translation>
    </message>
    <message>
        <location filename="../../mainwindow/BeatIntervalsExport.cpp" line="-8"/>
        <location filename="../../mainwindow/MainWindowModes.cpp" line="-130"/>
        <source>Export beat intervals</source>
        <translation>Экспорт межударных интервалов</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowModes.cpp" line="+61"/>
        <location filename="../../mainwindow/MainWindowReview.cpp" line="+196"/>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <location line="+208"/>
        <source>Full screen</source>
        <translation>Полный экран</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Back to maximized</source>
        <translation>Вернуть развёрнутое окно</translation>
    </message>
    <message>
        <location filename="../../mainwindow/PostSessionTasks.cpp" line="+136"/>
        <source>Finalizing session analysis...</source>
        <translation>Завершение анализа сеанса...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowPostSession.cpp" line="+1"/>
        <source>Finish recording or close review before opening the clinic.</source>
        <translation>Завершите запись или закройте просмотр, прежде чем открывать клинику.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/ReviewVideoDock.cpp" line="+28"/>
        <location line="+11"/>
        <source>Review Video</source>
        <translation>Видео просмотра</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+22"/>
        <source>Cursor time: 00:00:00.000</source>
        <translation>Время курсора: 00:00:00.000</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>No review video available.</source>
        <translation>Видео для просмотра нет.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The video has not started yet at this cursor time.</source>
        <translation>В это время курсора видео ещё не началось.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cursor time: %1</source>
        <translation>Время курсора: %1</translation>
    </message>
    <message>
        <location filename="../../mainwindow/FaceMonitor.cpp" line="+226"/>
        <location line="+47"/>
        <location line="+12"/>
        <location filename="../../mainwindow/MainWindowSession.cpp" line="-238"/>
        <location line="+94"/>
        <source>Camera helper could not be started.</source>
        <translation>Не удалось запустить помощник камеры.</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Camera stopped.</source>
        <translation>Камера остановлена.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Camera permission is required. Enable it in System Settings and try again.</source>
        <translation>Требуется разрешение на камеру. Включите его в настройках системы и повторите попытку.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Camera Permission</source>
        <translation>Разрешение на камеру</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Camera permission is required to run Face Helper.</source>
        <translation>Для работы Face Helper требуется разрешение на камеру.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click &quot;Open Settings&quot; only if you want to grant camera access manually.</source>
        <translation>Нажмите «Открыть настройки», только если хотите разрешить доступ к камере вручную.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Settings</source>
        <translation>Открыть настройки</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+2"/>
        <location line="+19"/>
        <location line="+88"/>
        <source>Connecting to the camera...</source>
        <translation>Подключение к камере...</translation>
    </message>
    <message>
        <location filename="../../media/FaceHelperLocator.cpp" line="+273"/>
        <source>Script not found: %1</source>
        <translation>Сценарий не найден: %1</translation>
    </message>
    <message>
        <location filename="../../mainwindow/CameraChooser.cpp" line="-75"/>
        <source>Unavailable camera: %1</source>
        <translation>Камера недоступна: %1</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>The camera selection could not be saved. Check the configuration folder and try again.</source>
        <translation>Не удалось сохранить выбор камеры. Проверьте папку настроек и повторите попытку.</translation>
    </message>
    <message>
        <location filename="../../media/FaceHelperHost.cpp" line="+324"/>
        <source>The recording was stopped because the camera helper stopped unexpectedly.</source>
        <translation>Запись остановлена, потому что вспомогательная программа камеры неожиданно завершилась.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The camera helper stopped and could not be restarted. The camera monitor is off.</source>
        <translation>Вспомогательная программа камеры завершилась, и её не удалось перезапустить. Мониторинг камеры выключен.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/BeatIntervalsExport.cpp" line="+3"/>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowReview.cpp" line="+0"/>
        <source>Opening the session...</source>
        <translation>Открытие сеанса...</translation>
    </message>
</context>
<context>
    <name>NoteTemplatesUI</name>
    <message>
        <location filename="../../clinic/screens/NoteTemplatesUI.cpp" line="+60"/>
        <location line="+84"/>
        <source>Template revisions</source>
        <translation>Редакции шаблона</translation>
    </message>
    <message>
        <location line="-76"/>
        <source>Revision %1 — %2 — %3</source>
        <translation>Редакция %1 — %2 — %3</translation>
    </message>
    <message>
        <location line="+21"/>
        <location filename="../../mainwindow/SessionSourceRecord.cpp" line="-40"/>
        <source>Meeting topics and summary</source>
        <translation>Темы встречи и итоги</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/SessionSourceRecord.cpp" line="+1"/>
        <source>Training performed</source>
        <translation>Проведённая тренировка</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/SessionSourceRecord.cpp" line="+1"/>
        <source>Patient response</source>
        <translation>Реакция пациента</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/SessionSourceRecord.cpp" line="+1"/>
        <source>Therapist impression</source>
        <translation>Впечатление терапевта</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/SessionSourceRecord.cpp" line="+1"/>
        <source>Instructions and next meeting</source>
        <translation>Указания и следующая встреча</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No template selected. Create a blank reusable template without patient-identifying details.</source>
        <translation>Шаблон не выбран. Создайте пустой многоразовый шаблон без данных, позволяющих установить личность пациента.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Note templates</source>
        <translation>Шаблоны заметок</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+117"/>
        <source>Load note template</source>
        <translation>Загрузить шаблон заметки</translation>
    </message>
    <message>
        <location line="-113"/>
        <source>Templates are shared with clinic staff. Loading changes only the five text fields in this open draft after confirmation. Patient, date, therapist, recording link and final-summary status are unchanged. Nothing is saved to the patient&apos;s record until you save the meeting summary.</source>
        <translation>Шаблоны доступны всему персоналу клиники. Загрузка после подтверждения меняет только пять текстовых полей этого открытого черновика. Пациент, дата, терапевт, связь с записью и признак окончательного резюме не меняются. В карту пациента ничего не сохраняется, пока вы не сохраните резюме встречи.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+111"/>
        <source>New blank template</source>
        <translation>Новый пустой шаблон</translation>
    </message>
    <message>
        <location line="-110"/>
        <location line="+111"/>
        <source>Revise template</source>
        <translation>Изменить шаблон</translation>
    </message>
    <message>
        <location line="-110"/>
        <location line="+59"/>
        <source>Archive template</source>
        <translation>Архивировать шаблон</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Load selected template</source>
        <translation>Загрузить выбранный шаблон</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 — %2 — revision %3%4</source>
        <translation>%1 — %2 — редакция %3%4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (archived)</source>
        <translation> (в архиве)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Archive this shared template? Existing meeting summaries and all template revisions are retained.</source>
        <translation>Архивировать этот общий шаблон? Существующие резюме встреч и все редакции шаблона сохранятся.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Replace draft note text</source>
        <translation>Заменить текст черновика</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace all five text fields in this open draft with the selected template? Existing draft text will be replaced. No patient record is saved by this action.</source>
        <translation>Заменить все пять текстовых полей этого открытого черновика выбранным шаблоном? Текущий текст черновика будет заменён. Это действие ничего не сохраняет в карту пациента.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The template changed or was archived. Refresh the selection before loading it.</source>
        <translation>Шаблон изменён или перенесён в архив. Обновите выбор перед загрузкой.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Author reusable prompts only. Templates are shared with clinic staff: do not include names, contact details, identifiable patient history or case-specific findings. This editor starts blank for a new template; the current meeting&apos;s content is never copied automatically. Authored text remains in the language you enter.</source>
        <translation>Пишите только многоразовые подсказки. Шаблоны доступны всему персоналу клиники: не указывайте имена, контактные данные, анамнез, позволяющий установить личность пациента, или находки конкретного случая. Для нового шаблона редактор открывается пустым; содержимое текущей встречи никогда не копируется автоматически. Написанный текст остаётся на языке ввода.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Template name</source>
        <translation>Название шаблона</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Save shared note template</source>
        <translation>Сохранить общий шаблон заметки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save this reusable text as a shared clinic template? Confirm that it contains no identifiable patient information.</source>
        <translation>Сохранить этот многоразовый текст как общий шаблон клиники? Подтвердите, что он не содержит данных, позволяющих установить личность пациента.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Unsaved changes</source>
        <translation>Несохранённые изменения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard the changes made in this window?</source>
        <translation>Отменить изменения, сделанные в этом окне?</translation>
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
        <translation>Онлайн-справка</translation>
    </message>
    <message>
        <location filename="../../ui/OnlineHelp.cpp" line="+1"/>
        <source>The browser could not be opened. Visit %1 for the complete handbook.</source>
        <translation>Не удалось открыть браузер. Полное руководство доступно по адресу %1.</translation>
    </message>
</context>
<context>
    <name>PracticePanel</name>
    <message>
        <location filename="../../clinic/screens/PatientCare.cpp" line="-230"/>
        <source>Practice plan and diary</source>
        <translation>План практики и дневник</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/PracticePanel.cpp" line="+40"/>
        <source>Practice is reported by the patient and entered by clinic staff. It is separate from measured sensor sessions.</source>
        <translation>О практике сообщает пациент, а вносят сотрудники клиники. Она отделена от сеансов, измеренных датчиком.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Plan revision %1</source>
        <translation>Редакция плана %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+141"/>
        <source>Not reported</source>
        <translation>Не сообщено</translation>
    </message>
    <message>
        <location line="-136"/>
        <location line="+73"/>
        <source>Practice date</source>
        <translation>Дата практики</translation>
    </message>
    <message>
        <location line="-73"/>
        <location line="+76"/>
        <source>Reported minutes</source>
        <translation>Сообщённые минуты</translation>
    </message>
    <message>
        <location line="-75"/>
        <source>Before</source>
        <translation>До</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>After</source>
        <translation>После</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plan revision</source>
        <translation>Редакция плана</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Entered by</source>
        <translation>Внёс</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Practice goal</source>
        <translation>Цель практики</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Practice instructions</source>
        <translation>Инструкции к практике</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Minutes per practice</source>
        <translation>Минут за практику</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Practice days per week</source>
        <translation>Дней практики в неделю</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Plan used for diary entry</source>
        <translation>План для записи в дневнике</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save new plan revision</source>
        <translation>Сохранить новую редакцию плана</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Discomfort before (0–10)</source>
        <translation>Дискомфорт до (0–10)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Discomfort after (0–10)</source>
        <translation>Дискомфорт после (0–10)</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+208"/>
        <source>Practice notes</source>
        <translation>Заметки о практике</translation>
    </message>
    <message>
        <location line="-205"/>
        <source>Add diary entry</source>
        <translation>Добавить запись в дневник</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+77"/>
        <location line="+38"/>
        <location line="+41"/>
        <source>Practice report</source>
        <translation>Отчёт о практике</translation>
    </message>
    <message>
        <location line="-64"/>
        <source>Practice plan saved.</source>
        <translation>План практики сохранён.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Practice entry saved.</source>
        <translation>Запись о практике сохранена.</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+5"/>
        <source>Save as PDF</source>
        <translation>Сохранить как PDF</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The practice report could not be saved.</source>
        <translation>Не удалось сохранить отчёт о практике.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Last 28 days: %1 reported minutes on %2 days.</source>
        <translation>Последние 28 дней: %1 сообщённых минут за %2 дн.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 minutes per practice, %2 days per week</source>
        <translation>%1 мин за практику, %2 дн. в неделю</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <location filename="../../legacy/Questions.ui" line="+19"/>
        <source>Edit questions</source>
        <translation>Изменить вопросы</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Filter :</source>
        <translation>Фильтр :</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Question set :</source>
        <translation>Набор вопросов :</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Add question</source>
        <translation>Добавить вопрос</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Edit Question Types</source>
        <translation>Изменить типы вопросов</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Add set</source>
        <translation>Добавить набор</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Remove set</source>
        <translation>Удалить набор</translation>
    </message>
    <message>
        <location line="+52"/>
        <location line="+19"/>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <location filename="../../legacy/Questions.cpp" line="+65"/>
        <location line="+59"/>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <location line="-59"/>
        <location line="+59"/>
        <source>YES / NO</source>
        <translation>ДА / НЕТ</translation>
    </message>
    <message>
        <location line="-59"/>
        <location line="+59"/>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <location line="-59"/>
        <location line="+59"/>
        <source>S.No.</source>
        <translation>№</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+59"/>
        <source>Timer</source>
        <translation>Таймер</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+54"/>
        <location line="+36"/>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <location line="-90"/>
        <location line="+54"/>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>Question with type </source>
        <translation>Вопрос с типом </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> already in set.</source>
        <translation> уже есть в наборе.</translation>
    </message>
</context>
<context>
    <name>ReviewVideo</name>
    <message>
        <location filename="../../mainwindow/ReviewVideoPanel.cpp" line="+36"/>
        <source>Precise paused seeking is unavailable for this video.</source>
        <translation>Точный переход в режиме паузы недоступен для этого видео.</translation>
    </message>
</context>
<context>
    <name>SessionSourceRecord</name>
    <message>
        <location filename="../../mainwindow/MainWindowConstruction.cpp" line="+81"/>
        <location filename="../../mainwindow/SessionSourceRecord.cpp" line="+58"/>
        <location line="+60"/>
        <source>Imported source record</source>
        <translation>Исходная запись импорта</translation>
    </message>
    <message>
        <location filename="../../mainwindow/SessionSourceRecord.cpp" line="-84"/>
        <source>Revision %1</source>
        <translation>Редакция %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>These are preserved records from the source workspace. They do not replace the current patient record or analysis.</source>
        <translation>Это сохранённые записи из исходной рабочей области. Они не заменяют текущую карту пациента или анализ.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Source session %1</source>
        <translation>Исходный сеанс %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recorded by: %1</source>
        <translation>Записал: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Original meeting summaries</source>
        <translation>Исходные итоги встреч</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Original analysis summary</source>
        <translation>Исходная сводка анализа</translation>
    </message>
</context>
<context>
    <name>TaskComparison</name>
    <message>
        <location filename="../../training/Comparison.cpp" line="-18"/>
        <source>Attention practice over time</source>
        <translation>Тренировка внимания во времени</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only completed exercises with matching recorded protocol, sensor model, task, trial count, timing method and task language are compared. The first matching exercise per session is used; results are recalculated from individual trials. This is practice history, not a diagnostic assessment.</source>
        <translation>Сравниваются только завершённые упражнения с совпадающими записанным протоколом, моделью датчика, заданием, числом попыток, методом хронометража и языком задания. Используется первое подходящее упражнение каждого сеанса; результаты пересчитываются по отдельным попыткам. Это история тренировок, а не диагностическая оценка.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Session</source>
        <translation>Сеанс</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Correct trials (%)</source>
        <translation>Правильные попытки (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missed responses</source>
        <translation>Пропущенные ответы</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Responses to stop signals</source>
        <translation>Ответы на стоп-сигналы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incorrect responses</source>
        <translation>Неверные ответы</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mean correct response (ms)</source>
        <translation>Средний правильный ответ (мс)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No correct response time</source>
        <translation>Нет времени правильного ответа</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>At least two eligible sessions with matching completed exercises are required. Older exercises without recorded timing and language are excluded.</source>
        <translation>Нужны как минимум два подходящих сеанса с совпадающими завершёнными упражнениями. Старые упражнения без записанных хронометража и языка не учитываются.</translation>
    </message>
</context>
<context>
    <name>TrainingComparison</name>
    <message>
        <location line="-277"/>
        <source>Comparable training phases</source>
        <translation>Сопоставимые фазы тренировки</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Included: %1. Missing or excluded: %2.</source>
        <translation>Включено: %1. Отсутствует или исключено: %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Groups require identical recorded plans, instructions, workshop content, sound settings, HR method and sensor model. Every phase needs at least 80% fresh HR coverage and the plan must finish. Attention-task sessions are excluded. Differences describe observations, not clinical improvement.</source>
        <translation>Группы требуют одинаковых записанных планов, инструкций, содержания практикумов, настроек звука, метода ЧСС и модели датчика. Каждой фазе нужно не менее 80% покрытия свежей ЧСС, и план должен завершиться. Сеансы с заданиями на внимание исключаются. Различия описывают наблюдения, а не клиническое улучшение.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Baseline</source>
        <translation>Исходный уровень</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Training</source>
        <translation>Тренировка</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Recovery</source>
        <translation>Восстановление</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Protocol group %1 — %2 sessions</source>
        <translation>Группа протокола %1 — сеансов: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>First session: %1 (%2). Latest session: %3 (%4).</source>
        <translation>Первый сеанс: %1 (%2). Последний сеанс: %3 (%4).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Phase</source>
        <translation>Фаза</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>First HR (bpm)</source>
        <translation>Первая ЧСС (уд/мин)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Latest HR (bpm)</source>
        <translation>Последняя ЧСС (уд/мин)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HR difference (bpm)</source>
        <translation>Разница ЧСС (уд/мин)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mean HR across sessions (bpm)</source>
        <translation>Средняя ЧСС по сеансам (уд/мин)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Latest time at target (%)</source>
        <translation>Последнее время на цели (%)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Recovery target observations</source>
        <translation>Наблюдения цели восстановления</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Session</source>
        <translation>Сеанс</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>First sustained target (seconds)</source>
        <translation>Первое удержание цели (секунды)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirmation (seconds)</source>
        <translation>Подтверждение (секунды)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Observation status</source>
        <translation>Состояние наблюдения</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not recorded</source>
        <translation>Не записано</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Confirmed</source>
        <translation>Подтверждено</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not confirmed</source>
        <translation>Не подтверждено</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Session numbers in this group:</source>
        <translation>Номера сеансов в этой группе:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>At least two eligible sessions with the same recorded protocol are needed for phase comparison.</source>
        <translation>Для сравнения фаз нужны как минимум два подходящих сеанса с одинаковым записанным протоколом.</translation>
    </message>
</context>
<context>
    <name>TrainingExperience</name>
    <message>
        <location filename="../../training/studio/TrainingExperience.cpp" line="+60"/>
        <source>Breathing and target</source>
        <translation>Дыхание и цель</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relaxation scene</source>
        <translation>Сцена расслабления</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local video feedback</source>
        <translation>Обратная связь: локальное видео</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image feedback</source>
        <translation>Обратная связь: изображение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local audio feedback</source>
        <translation>Обратная связь: локальный звук</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Feedback scene</source>
        <translation>Сцена обратной связи</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Soft light</source>
        <translation>Мягкий свет</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Balloon flight</source>
        <translation>Полёт на воздушном шаре</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quiet garden</source>
        <translation>Тихий сад</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+173"/>
        <source>Choose local video</source>
        <translation>Выбрать локальное видео</translation>
    </message>
    <message>
        <location line="-172"/>
        <location line="+27"/>
        <source>Play / pause media</source>
        <translation>Воспроизведение / пауза</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Link media volume to target</source>
        <translation>Связать громкость с целью</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+149"/>
        <source>Choose feedback image</source>
        <translation>Выбрать изображение для обратной связи</translation>
    </message>
    <message>
        <location line="-145"/>
        <source>The image becomes clearer as eligible HR approaches the target. Without current eligible HR, the image is hidden.</source>
        <translation>Изображение становится чётче по мере приближения пригодного пульса к цели. Без текущего пригодного пульса изображение скрыто.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+153"/>
        <source>Choose local audio</source>
        <translation>Выбрать локальный звук</translation>
    </message>
    <message>
        <location line="-150"/>
        <source>Link audio volume to target</source>
        <translation>Связать громкость звука с целью</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Linked audio is muted without current eligible HR. This player does not monitor the recording microphone.</source>
        <translation>Связанный звук отключается без текущего пригодного пульса. Этот проигрыватель не прослушивает микрофон записи.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The image could not be opened.</source>
        <translation>Не удалось открыть изображение.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Approach the configured HR target to lift the balloon.</source>
        <translation>Приблизьтесь к заданному целевому пульсу, чтобы поднять шар.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Approach the configured HR target to open the flowers.</source>
        <translation>Приблизьтесь к заданному целевому пульсу, чтобы раскрыть цветы.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The light grows as HR approaches the configured target.</source>
        <translation>Свет растёт по мере приближения пульса к заданной цели.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Feedback follows current eligible HR.</source>
        <translation>Обратная связь следует за текущим пригодным пульсом.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Feedback unavailable: no current eligible HR.</source>
        <translation>Обратная связь недоступна: нет текущего пригодного пульса.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Images (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Изображения (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Video (*.mp4 *.mkv *.avi *.wmv *.mov);;All files (*)</source>
        <translation>Видео (*.mp4 *.mkv *.avi *.wmv *.mov);;Все файлы (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Audio (*.wav *.mp3 *.flac *.ogg *.aac *.m4a)</source>
        <translation>Аудио (*.wav *.mp3 *.flac *.ogg *.aac *.m4a)</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>The media could not be played. Choose another local file.</source>
        <translation>Не удалось воспроизвести файл. Выберите другой локальный файл.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Choose an available local media file.</source>
        <translation>Выберите доступный локальный медиафайл.</translation>
    </message>
    <message>
        <location filename="../../training/studio/TrainingFeedbackImage.cpp" line="+26"/>
        <source>The file does not exist.</source>
        <translation>Файл не существует.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It is not a regular file.</source>
        <translation>Это не обычный файл.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file is not a readable picture.</source>
        <translation>Файл не является читаемым изображением.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It has more than 64 million pixels.</source>
        <translation>В нём больше 64 миллионов пикселей.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The picture data is damaged.</source>
        <translation>Данные изображения повреждены.</translation>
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
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exporting recording...</source>
        <translation>Экспорт записи...</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Video with audio (MP4)</source>
        <translation>Видео со звуком (MP4)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video only (MP4)</source>
        <translation>Только видео (MP4)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Audio only (WAV)</source>
        <translation>Только звук (WAV)</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+6"/>
        <location line="+12"/>
        <location filename="../../mainwindow/MainWindowConstruction.cpp" line="+6"/>
        <source>Export recording</source>
        <translation>Экспорт записи</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>WAV audio (*.wav)</source>
        <translation>Звук WAV (*.wav)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MP4 video (*.mp4)</source>
        <translation>Видео MP4 (*.mp4)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Choose a different file name to preserve the original recording.</source>
        <translation>Выберите другое имя файла, чтобы сохранить исходную запись.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The recording could not be exported. The original files were preserved.</source>
        <translation>Не удалось экспортировать запись. Исходные файлы сохранены.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/TrainingSessionAudio.cpp" line="+42"/>
        <source>Record microphone</source>
        <translation>Записывать микрофон</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+111"/>
        <source>Microphone</source>
        <translation>Микрофон</translation>
    </message>
    <message>
        <location line="-105"/>
        <source>Audio level: %p%</source>
        <translation>Уровень звука: %p%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recording audio level</source>
        <translation>Уровень записываемого звука</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Play audio</source>
        <translation>Воспроизводить звук</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Audio volume</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+59"/>
        <source>Play conversation</source>
        <translation>Воспроизвести разговор</translation>
    </message>
    <message>
        <location line="-52"/>
        <location line="+1"/>
        <source>Conversation position</source>
        <translation>Позиция в разговоре</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Pause conversation</source>
        <translation>Приостановить разговор</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Audio playback failed. Check the audio output device.</source>
        <translation>Не удалось воспроизвести звук. Проверьте устройство вывода звука.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Default microphone</source>
        <translation>Микрофон по умолчанию</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Unavailable microphone: %1</source>
        <translation>Недоступный микрофон: %1</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+46"/>
        <location line="+196"/>
        <source>No microphone is available. Audio will not be recorded.</source>
        <translation>Нет доступного микрофона. Звук записываться не будет.</translation>
    </message>
    <message>
        <location line="-238"/>
        <location line="+32"/>
        <source>Microphone access was not granted in macOS privacy settings.</source>
        <translation>Доступ к микрофону не разрешён в настройках конфиденциальности macOS.</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Microphone recording is off</source>
        <translation>Запись микрофона выключена</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The selected microphone does not support PCM recording.</source>
        <translation>Выбранный микрофон не поддерживает запись PCM.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The audio file could not be created. Check the recording folder.</source>
        <translation>Не удалось создать звуковой файл. Проверьте папку записи.</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+74"/>
        <source>Recording audio</source>
        <translation>Идёт запись звука</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Audio recording stopped because the file could not accept more data.</source>
        <translation>Запись звука остановлена: файл не может принять больше данных.</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+69"/>
        <location line="+10"/>
        <location line="+52"/>
        <source>Audio could not be finalized.</source>
        <translation>Не удалось завершить звуковой файл.</translation>
    </message>
    <message>
        <location line="-123"/>
        <source>Recording audio - level too high</source>
        <translation>Идёт запись звука — уровень слишком высокий</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+55"/>
        <source>Recording audio - no microphone signal</source>
        <translation>Идёт запись звука — нет сигнала микрофона</translation>
    </message>
    <message>
        <location line="+63"/>
        <location line="+73"/>
        <source>Audio saved</source>
        <translation>Звук сохранён</translation>
    </message>
</context>
<context>
    <name>TrainingSessionTimer</name>
    <message>
        <location filename="../../training/studio/TrainingSessionTimer.cpp" line="+40"/>
        <source>Set Session Timer</source>
        <translation>Таймер сеанса</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Recording duration (HH:MM:SS). Recording stops and saves automatically when the timer expires.</source>
        <translation>Длительность записи (ЧЧ:ММ:СС). Запись останавливается и сохраняется автоматически, когда время истекает.</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Remaining: %1</source>
        <translation>Осталось: %1</translation>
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
        <translation>Тренировочная студия</translation>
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
        <translation>Не удалось сохранить данные тренировки. Исходная запись сохранена.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Intervals are derived from recorded sample positions on the legacy 60 Hz grid. They are not device-clock timestamps or artifact-corrected NN intervals. Raw native fields are unscaled. All rows and exclusions are retained; verified import into external analysis software is not yet available.</source>
        <translation>Интервалы получены из записанных позиций отсчётов на прежней сетке 60 Гц. Это не метки времени часов устройства и не NN-интервалы с коррекцией артефактов. Исходные поля устройства не масштабированы. Все строки и исключения сохраняются; проверенный импорт во внешние программы анализа пока недоступен.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The file already exists. Replace it?</source>
        <translation>Файл уже существует. Заменить его?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The beat export could not be saved. Check that this session has recorded HR data and the destination is writable.</source>
        <translation>Не удалось сохранить экспорт ударов. Проверьте, что в этом сеансе записаны данные ЧСС и что место назначения доступно для записи.</translation>
    </message>
    <message>
        <location filename="../../training/StudioSession.cpp" line="+85"/>
        <location filename="../../training/TrainingReport.cpp" line="-162"/>
        <source>Attention exercise results</source>
        <translation>Результаты упражнения на внимание</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signal quality warning</source>
        <translation>Предупреждение о качестве сигнала</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>HR input restored</source>
        <translation>Сигнал ЧСС восстановлен</translation>
    </message>
    <message>
        <location filename="../../training/studio/TrainingStudio.cpp" line="-535"/>
        <source>Training plan</source>
        <translation>План тренировки</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Session tools</source>
        <translation>Инструменты сеанса</translation>
    </message>
    <message>
        <location filename="../../training/studio/PatientDisplayController.cpp" line="+50"/>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+8"/>
        <source>Patient screen</source>
        <translation>Экран пациента</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+2"/>
        <source>Open patient display</source>
        <translation>Открыть экран пациента</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+3"/>
        <source>Patient display</source>
        <translation>Экран пациента</translation>
    </message>
    <message>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+71"/>
        <source>Use structured training</source>
        <translation>Использовать структурированную тренировку</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+424"/>
        <location line="+6"/>
        <source>Save template</source>
        <translation>Сохранить шаблон</translation>
    </message>
    <message>
        <location line="-429"/>
        <location line="+444"/>
        <source>Delete template</source>
        <translation>Удалить шаблон</translation>
    </message>
    <message>
        <location line="-425"/>
        <source>Breathing sound cues</source>
        <translation>Звуковые сигналы дыхания</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../training/TrainingReport.cpp" line="-69"/>
        <source>Baseline (HH:MM:SS)</source>
        <translation>Исходный уровень (ЧЧ:ММ:СС)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+1"/>
        <source>Training (HH:MM:SS)</source>
        <translation>Тренировка (ЧЧ:ММ:СС)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+1"/>
        <source>Recovery (HH:MM:SS)</source>
        <translation>Восстановление (ЧЧ:ММ:СС)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+1"/>
        <source>Breaths per minute</source>
        <translation>Вдохов в минуту</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inhale (% excluding holds)</source>
        <translation>Вдох (% без задержек)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+1"/>
        <source>Hold after inhale (seconds)</source>
        <translation>Задержка после вдоха (секунды)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+2"/>
        <source>Hold after exhale (seconds)</source>
        <translation>Задержка после выдоха (секунды)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../training/TrainingReport.cpp" line="+2"/>
        <source>Starting HR (bpm)</source>
        <translation>Начальный ЧСС (уд/мин)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+1"/>
        <source>Target HR (bpm)</source>
        <translation>Целевой ЧСС (уд/мин)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recovery target hold (seconds)</source>
        <translation>Удержание цели при восстановлении (секунды)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The plan ends recording automatically. The session timer may stop it earlier. Pause does not extend either deadline.</source>
        <translation>План завершает запись автоматически. Таймер сеанса может остановить её раньше. Пауза не продлевает ни один из сроков.</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../../training/TrainingReport.cpp" line="+226"/>
        <source>HR target feedback is task progress, not a clinical score. The breathing guide does not measure breathing.</source>
        <translation>Обратная связь по целевому ЧСС — это прогресс задания, а не клиническая оценка. Дыхательный ориентир не измеряет дыхание.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../training/StudioSession.cpp" line="+2"/>
        <source>Baseline</source>
        <translation>Исходный уровень</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/StudioSession.cpp" line="+2"/>
        <source>Training</source>
        <translation>Тренировка</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/StudioSession.cpp" line="+2"/>
        <source>Recovery</source>
        <translation>Восстановление</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Instructions for this phase and language</source>
        <translation>Инструкции для этой фазы и языка</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save instructions</source>
        <translation>Сохранить инструкции</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Graph views</source>
        <translation>Виды графиков</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add event</source>
        <translation>Добавить событие</translation>
    </message>
    <message>
        <location filename="../../training/studio/StudioExports.cpp" line="-43"/>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+8"/>
        <source>Export plan report (PDF)</source>
        <translation>Экспорт отчёта о плане (PDF)</translation>
    </message>
    <message>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+1"/>
        <source>Attention exercises</source>
        <translation>Упражнения на внимание</translation>
    </message>
    <message>
        <location filename="../../training/studio/StudioExports.cpp" line="+18"/>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+1"/>
        <source>Export beat data (CSV)</source>
        <translation>Экспорт данных о сокращениях (CSV)</translation>
    </message>
    <message>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+321"/>
        <source>Template name</source>
        <translation>Имя шаблона</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Replace existing template?</source>
        <translation>Заменить существующий шаблон?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The template could not be saved. Check its name and training settings.</source>
        <translation>Не удалось сохранить шаблон. Проверьте его имя и настройки тренировки.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Delete selected template?</source>
        <translation>Удалить выбранный шаблон?</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The training settings could not be saved. Check that the settings folder is writable.</source>
        <translation>Не удалось сохранить настройки тренировки. Проверьте, что папка настроек доступна для записи.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saved templates cannot be read. Existing settings were preserved.</source>
        <translation>Не удаётся прочитать сохранённые шаблоны. Имеющиеся настройки сохранены.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saved instructions cannot be read. Existing settings were preserved.</source>
        <translation>Не удаётся прочитать сохранённые инструкции. Имеющиеся настройки сохранены.</translation>
    </message>
    <message>
        <location filename="../../training/StudioSession.cpp" line="+2"/>
        <location filename="../../training/TrainingReport.cpp" line="-169"/>
        <source>Completed</source>
        <translation>Завершён</translation>
    </message>
    <message>
        <location filename="../../training/studio/TrainingStudio.cpp" line="-543"/>
        <location filename="../../training/StudioSession.cpp" line="+1"/>
        <source>Idle</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <location filename="../../training/StudioSession.cpp" line="+40"/>
        <source>Choose different starting and target HR values, a total duration below 24 hours, and holds shorter than the breathing cycle.</source>
        <translation>Выберите разные начальное и целевое значения ЧСС, общую длительность менее 24 часов и задержки короче дыхательного цикла.</translation>
    </message>
    <message>
        <location line="+182"/>
        <source>Event timing is approximate for recordings without a sample timeline.</source>
        <translation>Время событий приблизительное для записей без временной шкалы отсчётов.</translation>
    </message>
    <message>
        <location filename="../../training/studio/StudioExports.cpp" line="-23"/>
        <location filename="../../training/StudioSession.cpp" line="+6"/>
        <source>No structured training data for this session.</source>
        <translation>Для этого сеанса нет данных структурированной тренировки.</translation>
    </message>
    <message>
        <location filename="../../training/StudioSession.cpp" line="+1"/>
        <source>Session review</source>
        <translation>Просмотр сеанса</translation>
    </message>
    <message>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+113"/>
        <location filename="../../training/StudioSession.cpp" line="+23"/>
        <location line="+65"/>
        <source>Waiting for HR data</source>
        <translation>Ожидание данных ЧСС</translation>
    </message>
    <message>
        <location filename="../../training/StudioSession.cpp" line="-62"/>
        <source>Breathing guide</source>
        <translation>Дыхательный ориентир</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+62"/>
        <location filename="../../training/TrainingReport.cpp" line="-44"/>
        <source>No current HR data</source>
        <translation>Нет текущих данных ЧСС</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>Recording without structured training. Stop recording to configure the training plan.</source>
        <translation>Запись без структурированной тренировки. Остановите запись, чтобы настроить план тренировки.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ready. Start a session from the main toolbar to run this plan.</source>
        <translation>Готово. Начните сеанс с главной панели инструментов, чтобы выполнить этот план.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Structured training is off. Enable it before recording to use the plan, feedback and workshop.</source>
        <translation>Структурированная тренировка выключена. Включите её до начала записи, чтобы использовать план, обратную связь и практикум.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Inhale</source>
        <translation>Вдох</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exhale</source>
        <translation>Выдох</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hold</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Usable HR input</source>
        <translation>Пригодный сигнал ЧСС</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check sensor contact</source>
        <translation>Проверьте контакт датчика</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Flagged beat excluded</source>
        <translation>Помеченный удар исключён</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>HR target progress: %1%</source>
        <translation>Прогресс к целевой ЧСС: %1%</translation>
    </message>
    <message>
        <location filename="../../training/studio/PatientDisplay.cpp" line="+187"/>
        <source>Exit full screen</source>
        <translation>Выйти из полноэкранного режима</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../training/studio/PatientDisplayController.cpp" line="+19"/>
        <source>Full screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <location filename="../../training/TrainingReport.cpp" line="-3"/>
        <source>Mean HR (bpm): %1</source>
        <translation>Средняя ЧСС (уд/мин): %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fresh HR coverage (HH:MM:SS): %1</source>
        <translation>Покрытие свежей ЧСС (ЧЧ:ММ:СС): %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time at target (HH:MM:SS): %1</source>
        <translation>Время на цели (ЧЧ:ММ:СС): %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recorded HR samples: %1</source>
        <translation>Записанные отсчёты ЧСС: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time-weighted HR (bpm): %1</source>
        <translation>ЧСС, взвешенная по времени (уд/мин): %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Exercise stopped early</source>
        <translation>Упражнение остановлено досрочно</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Workshop step observations</source>
        <translation>Наблюдения по шагам практикума</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Times describe observed step visits. Pauses are excluded from active time, and unavailable or excluded HR is omitted from coverage. A fresh HR value is held for at most three seconds. This is not a clinical stress test.</source>
        <translation>Время описывает наблюдаемые посещения шагов. Паузы исключены из активного времени, недоступная или исключённая ЧСС не входит в покрытие. Свежее значение ЧСС удерживается не более трёх секунд. Это не клинический стресс-тест.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Visit</source>
        <translation>Посещение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active time (HH:MM:SS)</source>
        <translation>Активное время (ЧЧ:ММ:СС)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fresh HR coverage (HH:MM:SS)</source>
        <translation>Покрытие свежей ЧСС (ЧЧ:ММ:СС)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time-weighted HR (bpm)</source>
        <translation>ЧСС, взвешенная по времени (уд/мин)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Excluded samples</source>
        <translation>Исключённые отсчёты</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Time-weighted HR unavailable</source>
        <translation>ЧСС, взвешенная по времени, недоступна</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Observed recovery target hold</source>
        <translation>Наблюдаемое удержание цели восстановления</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This describes eligible HR observations reaching the configured target during recovery, with gaps no longer than three seconds. It is not a clinical recovery score.</source>
        <translation>Здесь описаны подходящие наблюдения ЧСС, достигшие заданной цели во время восстановления, с перерывами не более трёх секунд. Это не клиническая оценка восстановления.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Required hold: %1 seconds</source>
        <translation>Требуемое удержание: %1 с</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>First sustained target: %1 seconds after recovery began; confirmed at %2 seconds.</source>
        <translation>Первое удержание цели: через %1 с после начала восстановления; подтверждено на %2 с.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A sustained target was not confirmed in the available observations.</source>
        <translation>Удержание цели не подтверждено в имеющихся наблюдениях.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Session: %1</source>
        <translation>Сеанс: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Excluded HR samples: %1</source>
        <translation>Исключённые отсчёты ЧСС: %1</translation>
    </message>
    <message>
        <location filename="../../training/StudioSession.cpp" line="-125"/>
        <source>The training record %1 could not be read: %2</source>
        <translation>Не удалось прочитать запись тренировки %1: %2</translation>
    </message>
    <message>
        <location filename="../../training/Record.cpp" line="1"/>
        <source>The training journal %1 could not be read and was left out: %2. The record is shown as it was last saved whole.</source>
        <translation>Не удалось прочитать журнал тренировки %1, он пропущен: %2. Запись показана в том виде, в каком она последний раз была сохранена целиком.</translation>
    </message>
</context>
<context>
    <name>WorkshopPanel</name>
    <message>
        <location filename="../../training/WorkshopRunner.cpp" line="+45"/>
        <source>Workshop started</source>
        <translation>Практикум начат</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Workshop step</source>
        <translation>Шаг практикума</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+222"/>
        <source>Workshop paused</source>
        <translation>Практикум приостановлен</translation>
    </message>
    <message>
        <location line="-220"/>
        <source>Workshop resumed</source>
        <translation>Практикум возобновлён</translation>
    </message>
    <message>
        <location line="+217"/>
        <source>%1 — %2 remaining (HH:MM:SS)</source>
        <translation>%1 — осталось %2 (ЧЧ:ММ:СС)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Structured training is not active. Stop recording to configure it.</source>
        <translation>Структурированная тренировка не активна. Остановите запись, чтобы настроить её.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prepare steps while idle. Enable structured training and start recording before starting the workshop.</source>
        <translation>Готовьте шаги вне записи. Включите структурированную тренировку и начните запись, прежде чем запускать практикум.</translation>
    </message>
    <message>
        <location filename="../../training/TrainingReport.cpp" line="-114"/>
        <location filename="../../training/WorkshopRunner.cpp" line="-227"/>
        <location line="+222"/>
        <source>Workshop completed</source>
        <translation>Практикум завершён</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../training/WorkshopRunner.cpp" line="-221"/>
        <source>Workshop stopped</source>
        <translation>Практикум остановлен</translation>
    </message>
    <message>
        <location filename="../../training/studio/TrainingStudio.cpp" line="-117"/>
        <location filename="../../training/studio/WorkshopPanel.cpp" line="+400"/>
        <location line="+45"/>
        <location line="+60"/>
        <location line="+29"/>
        <location filename="../../training/TrainingReport.cpp" line="+1"/>
        <source>Workshop</source>
        <translation>Практикум</translation>
    </message>
    <message>
        <location filename="../../training/TrainingReport.cpp" line="-34"/>
        <location filename="../../training/WorkshopRunner.cpp" line="+19"/>
        <source>Step %1</source>
        <translation>Шаг %1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Workshop not finalized</source>
        <translation>Практикум не завершён</translation>
    </message>
    <message>
        <location filename="../../training/studio/WorkshopPanel.cpp" line="-489"/>
        <location filename="../../training/WorkshopRunner.cpp" line="-13"/>
        <source>Baseline</source>
        <translation>Исходный уровень</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rest quietly and follow your therapist&apos;s instructions.</source>
        <translation>Спокойно отдыхайте и следуйте указаниям терапевта.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/WorkshopRunner.cpp" line="+2"/>
        <source>Challenge</source>
        <translation>Нагрузка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perform the challenge selected by your therapist.</source>
        <translation>Выполните задание, выбранное терапевтом.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/WorkshopRunner.cpp" line="+2"/>
        <source>Recovery</source>
        <translation>Восстановление</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rest after the challenge and follow your therapist&apos;s instructions.</source>
        <translation>Отдохните после нагрузки и следуйте указаниям терапевта.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Workshop name</source>
        <translation>Название практикума</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Challenge and recovery template</source>
        <translation>Шаблон «нагрузка и восстановление»</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Add step</source>
        <translation>Добавить шаг</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove step</source>
        <translation>Удалить шаг</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Instruction language</source>
        <translation>Язык инструкций</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Step role</source>
        <translation>Роль шага</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Step title</source>
        <translation>Название шага</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Step duration (HH:MM:SS)</source>
        <translation>Длительность шага (ЧЧ:ММ:СС)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Step instructions</source>
        <translation>Инструкции шага</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+246"/>
        <source>Step video</source>
        <translation>Видео шага</translation>
    </message>
    <message>
        <location line="-245"/>
        <source>Clear video</source>
        <translation>Убрать видео</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+310"/>
        <source>Save workshop</source>
        <translation>Сохранить практикум</translation>
    </message>
    <message>
        <location line="-309"/>
        <location line="+330"/>
        <source>Open workshop</source>
        <translation>Открыть практикум</translation>
    </message>
    <message>
        <location line="-325"/>
        <source>Workshop controls do not pause or extend recording. Video files stay on this computer; copy them separately when transferring a workshop.</source>
        <translation>Управление практикумом не приостанавливает и не продлевает запись. Видеофайлы остаются на этом компьютере; при переносе практикума копируйте их отдельно.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start workshop</source>
        <translation>Начать практикум</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause / resume workshop</source>
        <translation>Пауза / продолжить практикум</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop workshop</source>
        <translation>Остановить практикум</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Previous step</source>
        <translation>Предыдущий шаг</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next step</source>
        <translation>Следующий шаг</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../training/WorkshopRunner.cpp" line="+213"/>
        <source>Workshop idle</source>
        <translation>Практикум не запущен</translation>
    </message>
    <message>
        <location line="+208"/>
        <source>Video (*.mp4 *.mkv *.avi *.wmv *.mov)</source>
        <translation>Видео (*.mp4 *.mkv *.avi *.wmv *.mov)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Replace the workshop draft with the challenge and recovery template?</source>
        <translation>Заменить черновик практикума шаблоном «нагрузка и восстановление»?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Challenge and recovery</source>
        <translation>Нагрузка и восстановление</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The workshop could not be opened or saved. Use a valid workshop with 1–200 steps and a total duration below 24 hours.</source>
        <translation>Не удалось открыть или сохранить практикум. Используйте корректный практикум из 1–200 шагов общей длительностью менее 24 часов.</translation>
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
        <translation>Этот практикум воспроизводит видео вне папки своего файла:

%1

Открыть его с этими видео?</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>A workshop video is missing. Choose its file before starting.</source>
        <translation>Видео практикума отсутствует. Выберите его файл перед запуском.</translation>
    </message>
    <message>
        <location filename="../../training/WorkshopRunner.cpp" line="-212"/>
        <source>Custom</source>
        <translation>Пользовательский</translation>
    </message>
</context>
<context>
    <name>WorkspaceBackup</name>
    <message>
        <location filename="../../export/WorkspaceBackup.cpp" line="+321"/>
        <source>Choose a backup folder outside the workspace.</source>
        <translation>Выберите папку для резервной копии вне рабочей папки.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Finish recovering the interrupted import before creating a backup.</source>
        <translation>Перед созданием резервной копии завершите восстановление прерванного импорта.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+18"/>
        <source>The database snapshot could not be created.</source>
        <translation>Не удалось создать снимок базы данных.</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>A workspace file could not be included safely.</source>
        <translation>Не удалось безопасно включить файл рабочей папки.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The destination folder is not writable.</source>
        <translation>Нет доступа на запись в папку назначения.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>A workspace file changed or could not be copied.</source>
        <translation>Файл рабочей папки изменился или не может быть скопирован.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The workspace changed during backup. Try again when it is idle.</source>
        <translation>Рабочая папка изменилась во время резервного копирования. Повторите попытку, когда она не используется.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The backup manifest could not be saved.</source>
        <translation>Не удалось сохранить манифест резервной копии.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Choose a destination folder outside the workspace and the backup.</source>
        <translation>Выберите папку назначения вне рабочей папки и резервной копии.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The backup manifest is missing or invalid.</source>
        <translation>Манифест резервной копии отсутствует или повреждён.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>A backup file is missing, damaged or could not be restored.</source>
        <translation>Файл резервной копии отсутствует, повреждён или не может быть восстановлен.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The restored database failed its integrity check.</source>
        <translation>Восстановленная база данных не прошла проверку целостности.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowConstruction.cpp" line="-21"/>
        <location filename="../../mainwindow/WorkspaceMenus.cpp" line="-198"/>
        <location line="+169"/>
        <location line="+55"/>
        <source>Backup and restore</source>
        <translation>Резервное копирование и восстановление</translation>
    </message>
    <message>
        <location filename="../../mainwindow/WorkspaceMenus.cpp" line="-223"/>
        <source>Only a clinic administrator can back up or restore the workspace.</source>
        <translation>Создавать резервную копию рабочей области и восстанавливать её может только администратор клиники.</translation>
    </message>
    <message>
        <location line="+175"/>
        <location line="+55"/>
        <source>Back up workspace</source>
        <translation>Создать резервную копию рабочей папки</translation>
    </message>
    <message>
        <location line="-54"/>
        <location line="+57"/>
        <source>Restore workspace</source>
        <translation>Восстановить рабочую папку</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Choose backup folder</source>
        <translation>Выберите папку резервной копии</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose destination folder</source>
        <translation>Выберите папку назначения</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Saving workspace...</source>
        <translation>Сохранение рабочей папки...</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The operation could not be completed.</source>
        <translation>Не удалось завершить операцию.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Open restored workspace</source>
        <translation>Открыть восстановленную рабочую папку</translation>
    </message>
    <message>
        <location filename="../../export/WorkspaceBackup.cpp" line="1"/>
        <source>There is not enough free space in the backup folder: the backup needs about %1, %2 are free.</source>
        <translation>В папке резервной копии недостаточно свободного места: копии нужно около %1, свободно %2.</translation>
    </message>
    <message>
        <location filename="../../export/WorkspaceBackup.cpp" line="1"/>
        <source>The workspace database cannot be read as it is: its latest changes are in Orvane.db-wal, which needs Orvane.db-shm beside it, and the workspace folder cannot be written. Open the workspace once with write access, then back it up.</source>
        <translation>Базу данных рабочей области нельзя прочитать в её нынешнем виде: последние изменения находятся в Orvane.db-wal, которому нужен Orvane.db-shm рядом, а в папку рабочей области нельзя записывать. Откройте рабочую область один раз с правом записи, затем создайте резервную копию.</translation>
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
        <translation>Не удалось восстановить прерванный экспорт CSV. Снова подключите диск, на который выполнялся экспорт, и повторите экспорт. Имеющиеся файлы восстановления сохранены.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Please wait</source>
        <translation>Пожалуйста, подождите</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Checking software version...</source>
        <translation>Проверка версии программы...</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Searching for nearby BLE devices...</source>
        <translation>Поиск устройств BLE поблизости...</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <location filename="../../device/DeviceSelection.cpp" line="+157"/>
        <source>Searching for Vantrel devices...</source>
        <translation>Поиск устройств Vantrel...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Checking</source>
        <translation>Проверка:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Found</source>
        <translation>Найдено</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>device(s)</source>
        <translation>устройств(а)</translation>
    </message>
</context>
</TS>
