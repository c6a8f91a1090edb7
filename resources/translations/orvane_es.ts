<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>ClinicOperations</name>
    <message>
        <location filename="../../clinic/store/Accounts.cpp" line="+145"/>
        <location filename="../../clinic/store/Operations.cpp" line="+26"/>
        <source>This record no longer exists. Reload the list.</source>
        <translation>Este registro ya no existe. Vuelva a cargar la lista.</translation>
    </message>
    <message>
        <location filename="../../clinic/store/Operations.cpp" line="+127"/>
        <source>Check the appointment date and duration.</source>
        <translation>Compruebe la fecha y la duración de la cita.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The patient or therapist already has an appointment at that time.</source>
        <translation>El paciente o el terapeuta ya tiene una cita a esa hora.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enter a local appointment time, a duration and 1 to 52 weekly appointments.</source>
        <translation>Introduzca una hora local de la cita, una duración y de 1 a 52 citas semanales.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>A weekly appointment falls in an invalid local clock time. Choose another time.</source>
        <translation>Una cita semanal cae en una hora local no válida. Elija otra hora.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Check the task title, due date, priority and status.</source>
        <translation>Compruebe el título, la fecha límite, la prioridad y el estado de la tarea.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Check the preferred date range and waiting-list status.</source>
        <translation>Compruebe el intervalo de fechas preferido y el estado de la lista de espera.</translation>
    </message>
</context>
<context>
    <name>ClinicStore</name>
    <message>
        <location filename="../../clinic/store/Accounts.cpp" line="-41"/>
        <source>Enter a name, a username and a password of at least eight characters.</source>
        <translation>Introduzca un nombre, un nombre de usuario y una contraseña de al menos ocho caracteres.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You cannot deactivate or demote the administrator currently signed in.</source>
        <translation>No puede desactivar ni degradar al administrador que tiene la sesión iniciada.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Secure password storage is unavailable.</source>
        <translation>El almacenamiento seguro de contraseñas no está disponible.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Please wait a few seconds before trying again.</source>
        <translation>Espere unos segundos antes de volver a intentarlo.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Incorrect username or password, or inactive user.</source>
        <translation>Nombre de usuario o contraseña incorrectos, o usuario inactivo.</translation>
    </message>
    <message>
        <location filename="../../clinic/store/Store.cpp" line="+19"/>
        <source>The clinic database operation failed.</source>
        <translation>La operación en la base de datos de la clínica ha fallado.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The clinic database could not be opened.</source>
        <translation>No se pudo abrir la base de datos de la clínica.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>You do not have permission to perform this operation.</source>
        <translation>No tiene permiso para realizar esta operación.</translation>
    </message>
    <message>
        <location filename="../../clinic/store/Appointments.cpp" line="+64"/>
        <source>Check the appointment date, duration and status.</source>
        <translation>Compruebe la fecha, la duración y el estado de la cita.</translation>
    </message>
    <message>
        <location filename="../../clinic/store/StoreText.h" line="+19"/>
        <source>This record changed. Reload it before saving again.</source>
        <translation>Este registro ha cambiado. Vuelva a cargarlo antes de guardar de nuevo.</translation>
    </message>
    <message>
        <location filename="../../clinic/store/Care.cpp" line="+61"/>
        <source>Check the goal title, unit, values and review date.</source>
        <translation>Compruebe el título, la unidad, los valores y la fecha de revisión del objetivo.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Only the goal&apos;s author or a clinic administrator can revise it.</source>
        <translation>Solo el autor del objetivo o un administrador de la clínica puede revisarlo.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Enter a valid observation date and finite numeric value.</source>
        <translation>Introduzca una fecha de observación válida y un valor numérico finito.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Select a permission purpose and status, a valid date and a documentation note.</source>
        <translation>Seleccione el propósito y el estado del permiso, una fecha válida y una nota de documentación.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The permission date cannot precede the latest entry for this purpose.</source>
        <translation>La fecha del permiso no puede ser anterior a la última entrada de este propósito.</translation>
    </message>
    <message>
        <location filename="../../clinic/store/NoteTemplates.cpp" line="+83"/>
        <source>Enter a template name and reusable text in at least one of the five note fields. Do not include patient details or recording metadata in a template.</source>
        <translation>Introduzca un nombre de plantilla y texto reutilizable en al menos uno de los cinco campos de la nota. No incluya datos del paciente ni metadatos de grabación en una plantilla.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The clinic already has 100 active note templates. Archive an unused template before adding another.</source>
        <translation>La clínica ya tiene 100 plantillas de nota activas. Archive una plantilla que no use antes de añadir otra.</translation>
    </message>
    <message>
        <location filename="../../clinic/store/Appointments.cpp" line="+108"/>
        <source>Enter a valid meeting date and a meeting summary.</source>
        <translation>Introduzca una fecha de sesión válida y un resumen de la sesión.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>The summary changed, is owned by another therapist, or needs a correction reason. Reload it before saving.</source>
        <translation>El resumen ha cambiado, pertenece a otro terapeuta o necesita un motivo de corrección. Vuelva a cargarlo antes de guardar.</translation>
    </message>
    <message>
        <location filename="../../clinic/store/Patients.cpp" line="+163"/>
        <source>Check the practice goal, instructions and duration.</source>
        <translation>Compruebe el objetivo, las instrucciones y la duración de la práctica.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Check the practice date, minutes and ratings.</source>
        <translation>Compruebe la fecha de la práctica, los minutos y las valoraciones.</translation>
    </message>
</context>
<context>
    <name>ClinicWorkspace</name>
    <message>
        <location filename="../../clinic/screens/SignIn.cpp" line="+37"/>
        <source>Show password</source>
        <translation>Mostrar contraseña</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Clinic sign in</source>
        <translation>Inicio de sesión en la clínica</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Create the first clinic administrator. Keep the username and password for future sign-ins.</source>
        <translation>Cree el primer administrador de la clínica. Conserve el nombre de usuario y la contraseña para los próximos inicios de sesión.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sign in with your personal clinic account.</source>
        <translation>Inicie sesión con su cuenta personal de la clínica.</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../../clinic/screens/Workspace.cpp" line="+123"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../clinic/screens/Workspace.cpp" line="+3"/>
        <source>Username</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../clinic/screens/Workspace.cpp" line="+5"/>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Confirm password</source>
        <translation>Confirmar contraseña</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The passwords do not match.</source>
        <translation>Las contraseñas no coinciden.</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/Workspace.cpp" line="-102"/>
        <source>Clinic</source>
        <translation>Clínica</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Biofeedback Clinic</source>
        <translation>Clínica de biorretroalimentación</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Switch user</source>
        <translation>Cambiar de usuario</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open training workspace</source>
        <translation>Abrir el espacio de entrenamiento</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+45"/>
        <source>New therapist</source>
        <translation>Nuevo terapeuta</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Signed in: %1</source>
        <translation>Sesión iniciada: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Edit therapist</source>
        <translation>Editar terapeuta</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Leave empty to keep the existing password</source>
        <translation>Déjelo vacío para conservar la contraseña actual</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Contact details</source>
        <translation>Datos de contacto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Specialty</source>
        <translation>Especialidad</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Therapist</source>
        <translation>Terapeuta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Administrator</source>
        <translation>Administrador</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Role</source>
        <translation>Rol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
</context>
<context>
    <name>DevicesList</name>
    <message>
        <location filename="../../ui/DevicesList.ui" line="+19"/>
        <location line="+18"/>
        <source>Please Select your device</source>
        <translation>Seleccione su dispositivo</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../../ui/DevicesList.cpp" line="+25"/>
        <source>Please, select device.</source>
        <translation>Seleccione un dispositivo.</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <location filename="../../ui/LanguageManager.cpp" line="+93"/>
        <source>Reloading the application</source>
        <translation>Reiniciando la aplicación</translation>
    </message>
    <message>
        <location line="+160"/>
        <location line="+38"/>
        <location line="+27"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="-61"/>
        <source>Choose a language. Orvane will restart automatically.</source>
        <translation>Elija un idioma. Orvane se reiniciará automáticamente.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The language setting could not be saved. Check that the application folder is writable.</source>
        <translation>No se pudo guardar la configuración de idioma. Compruebe que tiene permiso de escritura en la carpeta de la aplicación.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The application could not restart. The previous language has been kept.</source>
        <translation>No se pudo reiniciar la aplicación. Se ha mantenido el idioma anterior.</translation>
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
        <translation>No se ha elegido ningún sensor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sensor connected</source>
        <translation>Sensor conectado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sensor not connected</source>
        <translation>Sensor no conectado</translation>
    </message>
    <message>
        <location filename="../../mainwindow/WorkspaceMenus.cpp" line="+47"/>
        <location line="+51"/>
        <location line="+7"/>
        <location line="+4"/>
        <source>Export from DB</source>
        <translation>Exportar desde la BD</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>Export current session</source>
        <translation>Exportar la sesión actual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import to DB</source>
        <translation>Importar a la BD</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import session to DB</source>
        <translation>Importar una sesión a la BD</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Session</source>
        <translation>Sesión</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Session was exported successfully!</source>
        <translation>¡La sesión se exportó correctamente!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Can&apos;t export session</source>
        <translation>No se puede exportar la sesión</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+8"/>
        <location line="+3"/>
        <source>Import from DB</source>
        <translation>Importar desde BD</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Data (*.orv)</source>
        <translation>Datos (*.orv)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Session was imported successfully!</source>
        <translation>¡La sesión se importó correctamente!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Can&apos;t import, file is broken</source>
        <translation>No se puede importar: el archivo está dañado</translation>
    </message>
</context>
<context>
    <name>OnlineHelp</name>
    <message>
        <location filename="../../ui/OnlineHelp.cpp" line="+54"/>
        <source>Online help</source>
        <translation>Ayuda en línea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The browser could not be opened. Visit %1 for the complete handbook.</source>
        <translation>No se pudo abrir el navegador. Visite %1 para consultar el manual completo.</translation>
    </message>
</context>
<context>
    <name>TrainingSessionAudio</name>
    <message>
        <location filename="../../mainwindow/WorkspaceMenus.cpp" line="+36"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>WorkspaceBackup</name>
    <message>
        <location filename="../../export/WorkspaceBackup.cpp" line="+301"/>
        <source>Choose a backup folder outside the workspace.</source>
        <translation>Elija una carpeta de copia de seguridad fuera del espacio de trabajo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Finish recovering the interrupted import before creating a backup.</source>
        <translation>Termine de recuperar la importación interrumpida antes de crear una copia de seguridad.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+18"/>
        <source>The database snapshot could not be created.</source>
        <translation>No se pudo crear la instantánea de la base de datos.</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>A workspace file could not be included safely.</source>
        <translation>No se pudo incluir de forma segura un archivo del espacio de trabajo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The destination folder is not writable.</source>
        <translation>No se puede escribir en la carpeta de destino.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>A workspace file changed or could not be copied.</source>
        <translation>Un archivo del espacio de trabajo cambió o no se pudo copiar.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The workspace changed during backup. Try again when it is idle.</source>
        <translation>El espacio de trabajo cambió durante la copia de seguridad. Inténtelo de nuevo cuando esté inactivo.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The backup manifest could not be saved.</source>
        <translation>No se pudo guardar el manifiesto de la copia de seguridad.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The backup manifest is missing or invalid.</source>
        <translation>El manifiesto de la copia de seguridad falta o no es válido.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>A backup file is missing, damaged or could not be restored.</source>
        <translation>Falta un archivo de la copia de seguridad, está dañado o no se pudo restaurar.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The restored database failed its integrity check.</source>
        <translation>La base de datos restaurada no superó la comprobación de integridad.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/WorkspaceMenus.cpp" line="-120"/>
        <location line="+146"/>
        <source>Backup and restore</source>
        <translation>Copia de seguridad y restauración</translation>
    </message>
    <message>
        <location line="-48"/>
        <location line="+55"/>
        <source>Back up workspace</source>
        <translation>Hacer copia de seguridad del espacio de trabajo</translation>
    </message>
    <message>
        <location line="-54"/>
        <location line="+57"/>
        <source>Restore workspace</source>
        <translation>Restaurar el espacio de trabajo</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Choose backup folder</source>
        <translation>Elija la carpeta de la copia de seguridad</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose destination folder</source>
        <translation>Elija la carpeta de destino</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Saving workspace...</source>
        <translation>Guardando el espacio de trabajo...</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The operation could not be completed.</source>
        <translation>No se pudo completar la operación.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Open restored workspace</source>
        <translation>Abrir el espacio de trabajo restaurado</translation>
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
        <translation>No se pudo recuperar una exportación CSV interrumpida. Vuelva a conectar la unidad de destino y exporte de nuevo. Se han conservado los archivos de recuperación existentes.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Please wait</source>
        <translation>Espere, por favor</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Checking software version...</source>
        <translation>Comprobando la versión del software...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Searching for nearby BLE devices...</source>
        <translation>Buscando dispositivos BLE cercanos...</translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="vanished">Información</translation>
    </message>
    <message>
        <location filename="../../device/DeviceSelection.cpp" line="+157"/>
        <source>Searching for Vantrel devices...</source>
        <translation>Buscando dispositivos Vantrel...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Checking</source>
        <translation>Comprobando</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Found</source>
        <translation>Se encontraron</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>device(s)</source>
        <translation>dispositivo(s)</translation>
    </message>
</context>
</TS>
