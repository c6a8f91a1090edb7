<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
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
        <location line="+15"/>
        <source>Enter a local appointment time, a duration and 1 to 52 weekly appointments.</source>
        <translation>Укажите местное время приёма, продолжительность и от 1 до 52 еженедельных приёмов.</translation>
    </message>
    <message>
        <location line="+21"/>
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
        <location filename="../../clinic/store/Store.cpp" line="+19"/>
        <source>The clinic database operation failed.</source>
        <translation>Операция с базой данных клиники не выполнена.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The clinic database could not be opened.</source>
        <translation>Не удалось открыть базу данных клиники.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>You do not have permission to perform this operation.</source>
        <translation>У вас нет прав на выполнение этой операции.</translation>
    </message>
    <message>
        <location filename="../../clinic/store/Appointments.cpp" line="+64"/>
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
        <location filename="../../clinic/store/Patients.cpp" line="+163"/>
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
        <location filename="../../clinic/screens/Workspace.cpp" line="+123"/>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../clinic/screens/Workspace.cpp" line="+3"/>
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
        <location filename="../../clinic/screens/Workspace.cpp" line="-102"/>
        <source>Clinic</source>
        <translation>Клиника</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Biofeedback Clinic</source>
        <translation>Клиника биологической обратной связи</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Switch user</source>
        <translation>Сменить пользователя</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open training workspace</source>
        <translation>Открыть рабочее место тренировки</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+45"/>
        <source>New therapist</source>
        <translation>Новый терапевт</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Signed in: %1</source>
        <translation>Вход выполнен: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Edit therapist</source>
        <translation>Изменить терапевта</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Leave empty to keep the existing password</source>
        <translation>Оставьте пустым, чтобы сохранить текущий пароль</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Contact details</source>
        <translation>Контактные данные</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Specialty</source>
        <translation>Специализация</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Therapist</source>
        <translation>Терапевт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Administrator</source>
        <translation>Администратор</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Role</source>
        <translation>Роль</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active</source>
        <translation>Активен</translation>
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
    <name>LanguageManager</name>
    <message>
        <location filename="../../ui/LanguageManager.cpp" line="+93"/>
        <source>Reloading the application</source>
        <translation>Перезапуск приложения</translation>
    </message>
    <message>
        <location line="+160"/>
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
        <location filename="../../mainwindow/MainWindow.cpp" line="+66"/>
        <source>No sensor chosen</source>
        <translation>Датчик не выбран</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sensor connected</source>
        <translation>Датчик подключён</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sensor not connected</source>
        <translation>Датчик не подключён</translation>
    </message>
    <message>
        <location filename="../../mainwindow/WorkspaceMenus.cpp" line="+47"/>
        <location line="+51"/>
        <location line="+7"/>
        <location line="+4"/>
        <source>Export from DB</source>
        <translation>Экспорт из БД</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>Export current session</source>
        <translation>Экспортировать текущий сеанс</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import to DB</source>
        <translation>Импорт в БД</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import session to DB</source>
        <translation>Импортировать сеанс в БД</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Session</source>
        <translation>Сеанс</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Session was exported successfully!</source>
        <translation>Сеанс успешно экспортирован!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Can&apos;t export session</source>
        <translation>Не удалось экспортировать сеанс</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+8"/>
        <location line="+3"/>
        <source>Import from DB</source>
        <translation>Импорт из БД</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Data (*.orv)</source>
        <translation>Данные (*.orv)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Session was imported successfully!</source>
        <translation>Сеанс успешно импортирован!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Can&apos;t import, file is broken</source>
        <translation>Не удалось импортировать: файл повреждён</translation>
    </message>
</context>
<context>
    <name>OnlineHelp</name>
    <message>
        <location filename="../../ui/OnlineHelp.cpp" line="+54"/>
        <source>Online help</source>
        <translation>Онлайн-справка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The browser could not be opened. Visit %1 for the complete handbook.</source>
        <translation>Не удалось открыть браузер. Полное руководство доступно по адресу %1.</translation>
    </message>
</context>
<context>
    <name>TrainingSessionAudio</name>
    <message>
        <location filename="../../mainwindow/WorkspaceMenus.cpp" line="+36"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>WorkspaceBackup</name>
    <message>
        <location filename="../../export/WorkspaceBackup.cpp" line="+301"/>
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
        <location line="+23"/>
        <source>A workspace file changed or could not be copied.</source>
        <translation>Файл рабочей папки изменился или не может быть скопирован.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The workspace changed during backup. Try again when it is idle.</source>
        <translation>Рабочая папка изменилась во время резервного копирования. Повторите попытку, когда она не используется.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The backup manifest could not be saved.</source>
        <translation>Не удалось сохранить манифест резервной копии.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The backup manifest is missing or invalid.</source>
        <translation>Манифест резервной копии отсутствует или повреждён.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>A backup file is missing, damaged or could not be restored.</source>
        <translation>Файл резервной копии отсутствует, повреждён или не может быть восстановлен.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The restored database failed its integrity check.</source>
        <translation>Восстановленная база данных не прошла проверку целостности.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/WorkspaceMenus.cpp" line="-120"/>
        <location line="+146"/>
        <source>Backup and restore</source>
        <translation>Резервное копирование и восстановление</translation>
    </message>
    <message>
        <location line="-48"/>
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
        <location line="+9"/>
        <source>Searching for nearby BLE devices...</source>
        <translation>Поиск устройств BLE поблизости...</translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="vanished">Информация</translation>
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
