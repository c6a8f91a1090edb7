<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AddAndEditQuestion</name>
    <message>
        <location filename="../../legacy/AddAndEditQuestion.ui" line="+22"/>
        <source>Edit question</source>
        <translation>Editar pregunta</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Question :</source>
        <translation>Pregunta :</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>S.No.:</source>
        <translation>N.º:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Timer to the next question:</source>
        <translation>Tiempo hasta la siguiente pregunta:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Plan YES</source>
        <translation>Prevista SÍ</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Plan NO</source>
        <translation>Prevista NO</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../../legacy/AddAndEditQuestion.cpp" line="+80"/>
        <source>Please slect Plan YES or NO for this question.</source>
        <translation>Seleccione Prevista SÍ o NO para esta pregunta.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please enter the question and type.</source>
        <translation>Introduzca la pregunta y el tipo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please select the question serial number.</source>
        <translation>Seleccione el número de orden de la pregunta.</translation>
    </message>
</context>
<context>
    <name>AddOrEditUser</name>
    <message>
        <location filename="../../legacy/AddOrEditUser.ui" line="+22"/>
        <source>Edit customer information</source>
        <translation>Editar datos del cliente</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Person name :</source>
        <translation>Nombre de la persona :</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Note :</source>
        <translation>Nota :</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../../legacy/AddOrEditUser.cpp" line="+37"/>
        <source>Please enter customer name.</source>
        <translation>Introduzca el nombre del cliente.</translation>
    </message>
</context>
<context>
    <name>AddQuestionsSet</name>
    <message>
        <location filename="../../legacy/AddQuestionsSet.ui" line="+22"/>
        <source>Edit questions set name</source>
        <translation>Editar el nombre del conjunto de preguntas</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Questions set name :</source>
        <translation>Nombre del conjunto de preguntas :</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../../legacy/AddQuestionsSet.cpp" line="+25"/>
        <source>Please enter the questions set name.</source>
        <translation>Introduzca el nombre del conjunto de preguntas.</translation>
    </message>
</context>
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
    <message>
        <location filename="../../clinic/screens/Workspace.cpp" line="+222"/>
        <source>Clinic operations</source>
        <translation>Operaciones de la clínica</translation>
    </message>
</context>
<context>
    <name>ClinicReview</name>
    <message>
        <location line="+1"/>
        <source>Clinic overview and reports</source>
        <translation>Resumen de la clínica e informes</translation>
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
        <location filename="../../clinic/screens/Workspace.cpp" line="+66"/>
        <location line="+160"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../clinic/screens/Workspace.cpp" line="-160"/>
        <location line="+163"/>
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
        <location filename="../../clinic/screens/Workspace.cpp" line="-398"/>
        <source>Clinic</source>
        <translation>Clínica</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unsaved changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard the changes made in this window?</source>
        <translation>¿Descartar los cambios hechos en esta ventana?</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Planned</source>
        <translation>Prevista</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Arrived</source>
        <translation>Llegó</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Completed</source>
        <translation>Completada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancelled</source>
        <translation>Cancelada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Did not attend</source>
        <translation>No asistió</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Biofeedback Clinic</source>
        <translation>Clínica de biorretroalimentación</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Switch user</source>
        <translation>Cambiar de usuario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open training workspace</source>
        <translation>Abrir el espacio de entrenamiento</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+321"/>
        <source>New appointment</source>
        <translation>Nueva cita</translation>
    </message>
    <message>
        <location line="-319"/>
        <location line="+318"/>
        <source>Edit appointment</source>
        <translation>Editar cita</translation>
    </message>
    <message>
        <location line="-314"/>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+22"/>
        <location line="+30"/>
        <location line="+281"/>
        <source>Patient</source>
        <translation>Paciente</translation>
    </message>
    <message>
        <location line="-331"/>
        <location line="+351"/>
        <source>Duration (minutes)</source>
        <translation>Duración (minutos)</translation>
    </message>
    <message>
        <location line="-350"/>
        <location line="+21"/>
        <location line="+17"/>
        <location line="+319"/>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="-357"/>
        <location line="+361"/>
        <source>Purpose</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <location line="-358"/>
        <source>Today in the clinic</source>
        <translation>Hoy en la clínica</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Search patients</source>
        <translation>Buscar pacientes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New patient</source>
        <translation>Nuevo paciente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient details</source>
        <translation>Datos del paciente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>History and meeting summaries</source>
        <translation>Historial y resúmenes de sesiones</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+235"/>
        <source>Assign therapists</source>
        <translation>Asignar terapeutas</translation>
    </message>
    <message>
        <location line="-232"/>
        <source>Patient number</source>
        <translation>Número de paciente</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+241"/>
        <source>Responsible therapist</source>
        <translation>Terapeuta responsable</translation>
    </message>
    <message>
        <location line="-237"/>
        <source>Patients</source>
        <translation>Pacientes</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+160"/>
        <source>New therapist</source>
        <translation>Nuevo terapeuta</translation>
    </message>
    <message>
        <location line="-148"/>
        <source>Therapists</source>
        <translation>Terapeutas</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Session Number</source>
        <translation>Número de sesión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Duration (HH:MM:SS)</source>
        <translation>Duración (HH:MM:SS)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open patient progress report</source>
        <translation>Abrir el informe de progreso del paciente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Training and reports</source>
        <translation>Entrenamiento e informes</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Signed in: %1</source>
        <translation>Sesión iniciada: %1</translation>
    </message>
    <message>
        <location line="+146"/>
        <source>Assigned to patient</source>
        <translation>Asignado al paciente</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Currently assigned: %1</source>
        <translation>Asignados actualmente: %1</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Date and time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <location line="-312"/>
        <location line="+159"/>
        <source>Edit therapist</source>
        <translation>Editar terapeuta</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>Archived</source>
        <translation>Archivado</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+12"/>
        <source>Inactive</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>All therapists</source>
        <translation>Todos los terapeutas</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Therapist not documented</source>
        <translation>Terapeuta no documentado</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Leave empty to keep the existing password</source>
        <translation>Déjelo vacío para conservar la contraseña actual</translation>
    </message>
    <message>
        <location line="-166"/>
        <location line="+172"/>
        <source>Contact details</source>
        <translation>Datos de contacto</translation>
    </message>
    <message>
        <location line="-171"/>
        <location line="+174"/>
        <source>Specialty</source>
        <translation>Especialidad</translation>
    </message>
    <message>
        <location line="-213"/>
        <location line="+52"/>
        <location line="+83"/>
        <location line="+81"/>
        <location line="+120"/>
        <source>Therapist</source>
        <translation>Terapeuta</translation>
    </message>
    <message>
        <location line="-202"/>
        <location line="+83"/>
        <source>Administrator</source>
        <translation>Administrador</translation>
    </message>
    <message>
        <location line="-178"/>
        <location line="+180"/>
        <source>Role</source>
        <translation>Rol</translation>
    </message>
    <message>
        <location line="-93"/>
        <location line="+10"/>
        <location line="+84"/>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
</context>
<context>
    <name>Customers</name>
    <message>
        <location filename="../../legacy/Customers.ui" line="+22"/>
        <source>Edit customer list</source>
        <translation>Editar la lista de clientes</translation>
    </message>
    <message>
        <location line="+34"/>
        <location filename="../../legacy/Customers.cpp" line="+45"/>
        <source>Customer name</source>
        <translation>Nombre del cliente</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../legacy/Customers.cpp" line="+0"/>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Add person</source>
        <translation>Añadir persona</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Filter :</source>
        <translation>Filtro :</translation>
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
    <name>EditQuestionTypes</name>
    <message>
        <location filename="../../legacy/EditQuestionTypes.ui" line="+14"/>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Add Comma Separated Question Types:</source>
        <translation>Añada los tipos de pregunta separados por comas:</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../../legacy/EditQuestionTypes.cpp" line="+23"/>
        <source>Please enter valid question types.</source>
        <translation>Introduzca tipos de pregunta válidos.</translation>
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
        <location filename="../../mainwindow/MainWindow.cpp" line="+64"/>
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
</context>
<context>
    <name>OnlineHelp</name>
    <message>
        <location filename="../../clinic/screens/Workspace.cpp" line="-260"/>
        <location filename="../../ui/OnlineHelp.cpp" line="+54"/>
        <source>Online help</source>
        <translation>Ayuda en línea</translation>
    </message>
    <message>
        <location filename="../../ui/OnlineHelp.cpp" line="+1"/>
        <source>The browser could not be opened. Visit %1 for the complete handbook.</source>
        <translation>No se pudo abrir el navegador. Visite %1 para consultar el manual completo.</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <location filename="../../legacy/Questions.ui" line="+19"/>
        <source>Edit questions</source>
        <translation>Editar preguntas</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Filter :</source>
        <translation>Filtro :</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Question set :</source>
        <translation>Conjunto de preguntas :</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Add question</source>
        <translation>Añadir pregunta</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Edit Question Types</source>
        <translation>Editar tipos de pregunta</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Add set</source>
        <translation>Añadir conjunto</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Remove set</source>
        <translation>Eliminar conjunto</translation>
    </message>
    <message>
        <location line="+52"/>
        <location line="+19"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../../legacy/Questions.cpp" line="+65"/>
        <location line="+59"/>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <location line="-59"/>
        <location line="+59"/>
        <source>YES / NO</source>
        <translation>SÍ / NO</translation>
    </message>
    <message>
        <location line="-59"/>
        <location line="+59"/>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="-59"/>
        <location line="+59"/>
        <source>S.No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+59"/>
        <source>Timer</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+54"/>
        <location line="+36"/>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <location line="-90"/>
        <location line="+54"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>Question with type </source>
        <translation>La pregunta de tipo </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> already in set.</source>
        <translation> ya está en el conjunto.</translation>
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
        <location line="+16"/>
        <source>Searching for nearby BLE devices...</source>
        <translation>Buscando dispositivos BLE cercanos...</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Information</source>
        <translation>Información</translation>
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
