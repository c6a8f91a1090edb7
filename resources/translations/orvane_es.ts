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
    <name>AttentionTask</name>
    <message>
        <location filename="../../training/studio/AttentionTask.cpp" line="+81"/>
        <source>Attention exercises</source>
        <translation>Ejercicios de atención</translation>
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
        <translation>Tarea color-palabra</translation>
    </message>
    <message>
        <location filename="../../training/studio/AttentionTask.cpp" line="+3"/>
        <source>Trials: </source>
        <translation>Ensayos: </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Start exercise</source>
        <translation>Iniciar ejercicio</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../training/TrainingReport.cpp" line="-10"/>
        <source>Training exercise; results depend on computer timing.</source>
        <translation>Ejercicio de entrenamiento; los resultados dependen de la precisión temporal del ordenador.</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Press Space for green. Do not press for red.</source>
        <translation>Pulse Espacio para el verde. No pulse para el rojo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the ink color: 1 Red, 2 Green, 3 Blue, 4 Yellow. Ignore the word.</source>
        <translation>Elija el color de la tinta: 1 rojo, 2 verde, 3 azul, 4 amarillo. Ignore la palabra.</translation>
    </message>
    <message>
        <location line="+94"/>
        <location filename="../../training/TrainingReport.cpp" line="+11"/>
        <source>Completed trials: %1</source>
        <translation>Ensayos completados: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+2"/>
        <source>Correct responses: %1</source>
        <translation>Respuestas correctas: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+2"/>
        <source>Missed responses: %1</source>
        <translation>Respuestas omitidas: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+2"/>
        <source>Incorrect responses: %1</source>
        <translation>Respuestas incorrectas: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+2"/>
        <source>Responses to stop signals: %1</source>
        <translation>Respuestas a señales de parada: %1</translation>
    </message>
    <message>
        <location filename="../../training/TrainingReport.cpp" line="+3"/>
        <source>Mean response time (ms): %1</source>
        <translation>Tiempo medio de respuesta (ms): %1</translation>
    </message>
</context>
<context>
    <name>CarePanel</name>
    <message>
        <location filename="../../clinic/screens/CareLabels.cpp" line="+48"/>
        <source>Granted</source>
        <translation>Concedido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Withdrawn</source>
        <translation>Retirado</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../clinic/screens/CarePanel.cpp" line="+296"/>
        <source>Not documented</source>
        <translation>No documentado</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/CarePanel.cpp" line="-210"/>
        <source>Unsaved changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard the changes made in this window?</source>
        <translation>¿Descartar los cambios realizados en esta ventana?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Record agreed care goals, patient-reported observations and documented permissions. These records are separate from sensor measurements and do not produce a diagnosis.</source>
        <translation>Registre los objetivos de atención acordados, las observaciones informadas por el paciente y los permisos documentados. Estos registros son independientes de las mediciones del sensor y no constituyen un diagnóstico.</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+27"/>
        <source>Goal</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+28"/>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+245"/>
        <source>Baseline value</source>
        <translation>Valor inicial</translation>
    </message>
    <message>
        <location line="-245"/>
        <source>Target</source>
        <translation>Meta</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+252"/>
        <source>Review date</source>
        <translation>Fecha de revisión</translation>
    </message>
    <message>
        <location line="-252"/>
        <location line="+47"/>
        <location line="+212"/>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="-258"/>
        <source>Owner</source>
        <translation>Responsable</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+217"/>
        <source>New care goal</source>
        <translation>Nuevo objetivo de atención</translation>
    </message>
    <message>
        <location line="-216"/>
        <location line="+215"/>
        <source>Revise selected goal</source>
        <translation>Revisar el objetivo seleccionado</translation>
    </message>
    <message>
        <location line="-214"/>
        <location line="+286"/>
        <source>Goal revisions</source>
        <translation>Revisiones del objetivo</translation>
    </message>
    <message>
        <location line="-280"/>
        <source>Care goals</source>
        <translation>Objetivos de atención</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Observations are entered by staff from patient reports. Each value retains its original goal revision and unit; values from changed definitions must not be pooled.</source>
        <translation>El personal introduce las observaciones a partir de lo que informa el paciente. Cada valor conserva su revisión del objetivo y su unidad originales; no deben agruparse valores de definiciones modificadas.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+23"/>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Goal revision</source>
        <translation>Revisión del objetivo</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+22"/>
        <source>Entered by</source>
        <translation>Introducido por</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+322"/>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <location line="-318"/>
        <location line="+283"/>
        <source>Add patient-reported observation</source>
        <translation>Añadir observación informada por el paciente</translation>
    </message>
    <message>
        <location line="-281"/>
        <source>Outcome observations</source>
        <translation>Observaciones de resultados</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This ledger documents staff-reported permission decisions; it is not an electronic signature. It does not automatically enable or block camera, microphone or data sharing. Confirm the latest decision before using those functions.</source>
        <translation>Este registro documenta las decisiones de permiso informadas por el personal; no es una firma electrónica. No activa ni bloquea automáticamente la cámara, el micrófono ni el intercambio de datos. Confirme la última decisión antes de usar esas funciones.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+348"/>
        <source>Purpose</source>
        <translation>Finalidad</translation>
    </message>
    <message>
        <location line="-347"/>
        <source>Revision</source>
        <translation>Revisión</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+358"/>
        <source>Documentation note</source>
        <translation>Nota de documentación</translation>
    </message>
    <message>
        <location line="-354"/>
        <location line="+329"/>
        <source>Document permission decision</source>
        <translation>Documentar decisión de permiso</translation>
    </message>
    <message>
        <location line="-327"/>
        <source>Permissions</source>
        <translation>Permisos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Refresh care records</source>
        <translation>Actualizar registros de atención</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/CareLabels.cpp" line="-14"/>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Achieved</source>
        <translation>Logrado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown status</source>
        <translation>Estado desconocido</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Treatment</source>
        <translation>Tratamiento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video recording</source>
        <translation>Grabación de vídeo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Audio recording</source>
        <translation>Grabación de audio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data sharing</source>
        <translation>Intercambio de datos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown purpose</source>
        <translation>Finalidad desconocida</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/CarePanel.cpp" line="+81"/>
        <location filename="../../clinic/screens/PatientCare.cpp" line="+151"/>
        <source>Care continuity</source>
        <translation>Continuidad de la atención</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Select a care goal to see its baseline, target and latest patient-reported value.</source>
        <translation>Seleccione un objetivo de atención para ver su valor inicial, su meta y el último valor informado por el paciente.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not reported</source>
        <translation>No informado</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Current revision %1 · unit: %2
Baseline: %3 · agreed target: %4
Latest observation / date: %5
Change from baseline: %6
Only this exact goal revision is shown. A numeric change alone is not a clinical interpretation.</source>
        <translation>Revisión actual %1 · unidad: %2
Valor inicial: %3 · meta acordada: %4
Última observación / fecha: %5
Cambio respecto al valor inicial: %6
Solo se muestra esta revisión exacta del objetivo. Un cambio numérico por sí solo no es una interpretación clínica.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Use a clearly defined patient-reported measure and unit. Baseline and target are agreed values, not automatic clinical thresholds. Each saved revision is retained.</source>
        <translation>Use una medida y una unidad informadas por el paciente claramente definidas. El valor inicial y la meta son valores acordados, no umbrales clínicos automáticos. Se conserva cada revisión guardada.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Goal title</source>
        <translation>Título del objetivo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Measurement unit</source>
        <translation>Unidad de medida</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Agreed target value</source>
        <translation>Valor meta acordado</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Definition and notes</source>
        <translation>Definición y notas</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Revision %1 — %2
%3
Unit: %4; baseline: %5; target: %6
Review: %7; status: %8
%9</source>
        <translation>Revisión %1 — %2
%3
Unidad: %4; valor inicial: %5; meta: %6
Revisión prevista: %7; estado: %8
%9</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>%1 — revision %2 (%3)</source>
        <translation>%1 — revisión %2 (%3)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Goal and recorded revision</source>
        <translation>Objetivo y revisión registrada</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Observation date</source>
        <translation>Fecha de observación</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Patient-reported value</source>
        <translation>Valor informado por el paciente</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unit: %1; baseline: %2; target: %3</source>
        <translation>Unidad: %1; valor inicial: %2; meta: %3</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Record the actual decision and how it was documented. A new entry preserves previous entries. Withdrawal is a documented decision, not deletion of existing recordings.</source>
        <translation>Registre la decisión real y cómo se documentó. Una nueva entrada conserva las anteriores. La retirada es una decisión documentada, no la eliminación de grabaciones existentes.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Decision</source>
        <translation>Decisión</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Decision date</source>
        <translation>Fecha de la decisión</translation>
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
        <location line="+19"/>
        <source>Enter a local appointment time, a duration and 1 to 52 weekly appointments.</source>
        <translation>Introduzca una hora local de la cita, una duración y de 1 a 52 citas semanales.</translation>
    </message>
    <message>
        <location line="+19"/>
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
        <location filename="../../clinic/screens/OperationsPanel.cpp" line="+82"/>
        <source>Unsaved changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard the changes made in this window?</source>
        <translation>¿Descartar los cambios hechos en esta ventana?</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+85"/>
        <location line="+285"/>
        <location filename="../../clinic/screens/Workspace.cpp" line="+129"/>
        <source>Clinic operations</source>
        <translation>Operaciones de la clínica</translation>
    </message>
    <message>
        <location line="-364"/>
        <source>Manage follow-up work, waiting requests and weekly appointments. No messages are sent automatically.</source>
        <translation>Gestione el trabajo de seguimiento, las solicitudes de espera y las citas semanales. No se envían mensajes automáticamente.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Follow-up tasks</source>
        <translation>Tareas de seguimiento</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New task</source>
        <translation>Nueva tarea</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Waiting list</source>
        <translation>Lista de espera</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New waiting request</source>
        <translation>Nueva solicitud de espera</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Create 1 to 52 weekly appointments at the same local clock time. If any date conflicts for the patient or therapist, the whole series is rejected.</source>
        <translation>Cree de 1 a 52 citas semanales a la misma hora local. Si alguna fecha coincide con otra cita del paciente o del terapeuta, se rechaza toda la serie.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Create weekly appointments</source>
        <translation>Crear citas semanales</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+277"/>
        <source>Weekly appointments</source>
        <translation>Citas semanales</translation>
    </message>
    <message>
        <location line="-243"/>
        <source>Edit selected</source>
        <translation>Editar selección</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Select a row first.</source>
        <translation>Seleccione primero una fila.</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+3"/>
        <location line="+140"/>
        <location line="+34"/>
        <location line="+52"/>
        <source>Patient</source>
        <translation>Paciente</translation>
    </message>
    <message>
        <location line="-229"/>
        <location line="+3"/>
        <location line="+141"/>
        <location line="+34"/>
        <location line="+52"/>
        <source>Therapist</source>
        <translation>Terapeuta</translation>
    </message>
    <message>
        <location line="-229"/>
        <location line="+145"/>
        <source>Due date</source>
        <translation>Fecha límite</translation>
    </message>
    <message>
        <location line="-145"/>
        <location line="+146"/>
        <source>Priority</source>
        <translation>Prioridad</translation>
    </message>
    <message>
        <location line="-145"/>
        <location line="+3"/>
        <location line="+143"/>
        <location line="+33"/>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="-179"/>
        <location line="+143"/>
        <source>Task</source>
        <translation>Tarea</translation>
    </message>
    <message>
        <location line="-141"/>
        <location line="+175"/>
        <source>From date</source>
        <translation>Desde</translation>
    </message>
    <message>
        <location line="-175"/>
        <location line="+176"/>
        <source>Until date</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <location line="-138"/>
        <source>Open</source>
        <translation>Abierta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Done</source>
        <translation>Hecha</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancelled</source>
        <translation>Cancelada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Active</source>
        <translation>Activa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contacted</source>
        <translation>Contactado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closed</source>
        <translation>Cerrada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Follow-up task</source>
        <translation>Tarea de seguimiento</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Waiting request</source>
        <translation>Solicitud de espera</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>First appointment (local time)</source>
        <translation>Primera cita (hora local)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration in minutes</source>
        <translation>Duración en minutos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Weekly appointment count</source>
        <translation>Número de citas semanales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purpose</source>
        <translation>Motivo</translation>
    </message>
</context>
<context>
    <name>ClinicPatientCare</name>
    <message>
        <location filename="../../clinic/screens/PatientCare.cpp" line="-104"/>
        <source>Reason for referral</source>
        <translation>Motivo de derivación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Personal and family history</source>
        <translation>Antecedentes personales y familiares</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous treatment</source>
        <translation>Tratamientos previos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relevant medical history and medication</source>
        <translation>Antecedentes médicos relevantes y medicación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treatment goals and important considerations</source>
        <translation>Objetivos del tratamiento y aspectos importantes</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Meeting topics and summary</source>
        <translation>Temas de la reunión y resumen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Training performed</source>
        <translation>Entrenamiento realizado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient response</source>
        <translation>Respuesta del paciente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Therapist impression</source>
        <translation>Impresión del terapeuta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Instructions and next meeting</source>
        <translation>Instrucciones y próxima reunión</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Personal history and meeting summaries</source>
        <translation>Historia personal y resúmenes de sesión</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Patient: %1</source>
        <translation>Paciente: %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Save history</source>
        <translation>Guardar historia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>History versions</source>
        <translation>Versiones de la historia</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Personal and treatment history</source>
        <translation>Historia personal y de tratamiento</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+140"/>
        <location line="+126"/>
        <source>Therapist</source>
        <translation>Terapeuta</translation>
    </message>
    <message>
        <location line="-265"/>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>New meeting summary</source>
        <translation>Nuevo resumen de sesión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open summary</source>
        <translation>Abrir resumen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summary versions</source>
        <translation>Versiones del resumen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Meeting summaries</source>
        <translation>Resúmenes de sesión</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Final</source>
        <translation>Final</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draft</source>
        <translation>Borrador</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>History saved.</source>
        <translation>Historia guardada.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Meeting summary</source>
        <translation>Resumen de sesión</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+146"/>
        <source>Date and time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <location line="-117"/>
        <source>Meeting without a biofeedback recording</source>
        <translation>Sesión sin grabación de biofeedback</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Session %1 - %2</source>
        <translation>Sesión %1 - %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Related training</source>
        <translation>Entrenamiento relacionado</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Load note template</source>
        <translation>Cargar plantilla de nota</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save note template</source>
        <translation>Guardar plantilla de nota</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open a blank template editor. The current meeting text is not copied.</source>
        <translation>Abre un editor de plantilla en blanco. El texto de la sesión actual no se copia.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Final summary</source>
        <translation>Resumen definitivo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Required when correcting a final summary</source>
        <translation>Obligatorio al corregir un resumen definitivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+92"/>
        <source>Correction reason</source>
        <translation>Motivo de la corrección</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>Revision history</source>
        <translation>Historial de revisiones</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Version %1 - %2 - %3</source>
        <translation>Versión %1 - %2 - %3</translation>
    </message>
</context>
<context>
    <name>ClinicReview</name>
    <message>
        <location filename="../../clinic/screens/ReviewPanel.cpp" line="+55"/>
        <location filename="../../clinic/screens/Workspace.cpp" line="+2"/>
        <source>Clinic overview and reports</source>
        <translation>Resumen de la clínica e informes</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Local clinic information. Counts include only records your account can access.</source>
        <translation>Información local de la clínica. Los recuentos incluyen solo los registros a los que su cuenta puede acceder.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Draft meeting summaries</source>
        <translation>Resúmenes de sesión en borrador</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+53"/>
        <source>Patient</source>
        <translation>Paciente</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Meeting date</source>
        <translation>Fecha de la sesión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Therapist</source>
        <translation>Terapeuta</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open selected patient</source>
        <translation>Abrir el paciente seleccionado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Overview</source>
        <translation>Resumen general</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Include personal and treatment history</source>
        <translation>Incluir historia personal y de tratamiento</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Include the most recent 20 meeting summaries</source>
        <translation>Incluir los 20 resúmenes de sesión más recientes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>History and meeting text are excluded until selected. Review the report before exporting; exported files contain private patient information.</source>
        <translation>La historia y el texto de las sesiones se excluyen hasta que se seleccionen. Revise el informe antes de exportarlo; los archivos exportados contienen información privada del paciente.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Refresh report</source>
        <translation>Actualizar informe</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+170"/>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <location line="-169"/>
        <location line="+171"/>
        <source>Export HTML</source>
        <translation>Exportar HTML</translation>
    </message>
    <message>
        <location line="-158"/>
        <source>Most recent 200 audit events. This is application history, not tamper-proof storage or a full data-access log.</source>
        <translation>Los 200 eventos de auditoría más recientes. Es el historial de la aplicación, no un almacenamiento a prueba de manipulaciones ni un registro completo de acceso a datos.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Event number</source>
        <translation>Número de evento</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Staff member</source>
        <translation>Miembro del personal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Record number</source>
        <translation>Número de registro</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Audit history</source>
        <translation>Historial de auditoría</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="vanished">Activo</translation>
    </message>
    <message>
        <source>Achieved</source>
        <translation type="vanished">Logrado</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="vanished">En pausa</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation type="vanished">Concedido</translation>
    </message>
    <message>
        <source>Withdrawn</source>
        <translation type="vanished">Retirado</translation>
    </message>
    <message>
        <source>Treatment</source>
        <translation type="vanished">Tratamiento</translation>
    </message>
    <message>
        <source>Video recording</source>
        <translation type="vanished">Grabación de vídeo</translation>
    </message>
    <message>
        <source>Audio recording</source>
        <translation type="vanished">Grabación de audio</translation>
    </message>
    <message>
        <source>Data sharing</source>
        <translation type="vanished">Intercambio de datos</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Note template saved</source>
        <translation>Plantilla de nota guardada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Note template archived</source>
        <translation>Plantilla de nota archivada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sign in</source>
        <translation>Inicio de sesión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sign out</source>
        <translation>Cierre de sesión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appointment saved</source>
        <translation>Cita guardada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appointment series saved</source>
        <translation>Serie de citas guardada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Care goal saved</source>
        <translation>Objetivo de atención guardado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Observation recorded</source>
        <translation>Observación registrada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Consent status recorded</source>
        <translation>Estado del consentimiento registrado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Follow-up task saved</source>
        <translation>Tarea de seguimiento guardada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting list updated</source>
        <translation>Lista de espera actualizada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meeting summary saved</source>
        <translation>Resumen de sesión guardado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treatment history saved</source>
        <translation>Historia de tratamiento guardada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient assignment changed</source>
        <translation>Asignación de paciente modificada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient assignment removed</source>
        <translation>Asignación de paciente eliminada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Staff account changed</source>
        <translation>Cuenta de personal modificada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recording started</source>
        <translation>Grabación iniciada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Practice plan saved</source>
        <translation>Plan de práctica guardado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Practice entry recorded</source>
        <translation>Entrada de práctica registrada</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Other event (%1)</source>
        <translation>Otro evento (%1)</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Accessible patient records: %1
Planned or arrived appointments in the next 7 days: %2
Open follow-up tasks: %3; overdue: %4
Draft summaries: %5; active goals due for review: %6</source>
        <translation>Registros de pacientes accesibles: %1
Citas planificadas o con llegada en los próximos 7 días: %2
Tareas de seguimiento abiertas: %3; vencidas: %4
Resúmenes en borrador: %5; objetivos activos pendientes de revisión: %6</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The report could not be saved. Check the destination and try again.</source>
        <translation>No se pudo guardar el informe. Compruebe el destino e inténtelo de nuevo.</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/CareSummary.cpp" line="+81"/>
        <source>No records documented.</source>
        <translation>No hay registros documentados.</translation>
    </message>
    <message>
        <location line="+40"/>
        <location line="+5"/>
        <location filename="../../clinic/screens/ReviewPanel.cpp" line="-201"/>
        <location line="+31"/>
        <location line="+89"/>
        <source>Patient care summary</source>
        <translation>Resumen de atención del paciente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient number</source>
        <translation>Número de paciente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Generated: %1 · Staff member: %2</source>
        <translation>Generado: %1 · Miembro del personal: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This report summarizes entered clinic records. It is not a diagnosis, a validated outcome score or proof of consent signature.</source>
        <translation>Este informe resume los registros clínicos introducidos. No es un diagnóstico, una puntuación de resultados validada ni una prueba de firma del consentimiento.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Care goals and latest observations</source>
        <translation>Objetivos de atención y últimas observaciones</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Baseline: %1 · Target: %2 · Unit: %3 · Review: %4 · Owner: %5</source>
        <translation>Valor inicial: %1 · Meta: %2 · Unidad: %3 · Revisión: %4 · Responsable: %5</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No observation for the current goal revision.</source>
        <translation>No hay observaciones para la revisión actual del objetivo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Latest observation: %1 on %2 · Recorded by: %3</source>
        <translation>Última observación: %1 el %2 · Registrada por: %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Documented consent status</source>
        <translation>Estado del consentimiento documentado</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Open follow-up tasks</source>
        <translation>Tareas de seguimiento abiertas</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Current practice plan</source>
        <translation>Plan de práctica actual</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Minutes per practice: %1 · Days per week: %2</source>
        <translation>Minutos por práctica: %1 · Días por semana: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Personal and treatment history</source>
        <translation>Historia personal y de tratamiento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reason for referral</source>
        <translation>Motivo de derivación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Personal and family history</source>
        <translation>Historia personal y familiar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous treatment</source>
        <translation>Tratamiento previo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relevant medical history and medication</source>
        <translation>Antecedentes médicos relevantes y medicación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treatment considerations</source>
        <translation>Consideraciones del tratamiento</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Most recent 20 meeting summaries</source>
        <translation>Los 20 resúmenes de sesión más recientes</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../mainwindow/SessionSourceRecord.cpp" line="+73"/>
        <source>Final</source>
        <translation>Final</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draft</source>
        <translation>Borrador</translation>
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
        <location filename="../../clinic/store/Store.cpp" line="+22"/>
        <source>The clinic database operation failed.</source>
        <translation>La operación en la base de datos de la clínica ha fallado.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The clinic database could not be opened.</source>
        <translation>No se pudo abrir la base de datos de la clínica.</translation>
    </message>
    <message>
        <location line="+178"/>
        <source>You do not have permission to perform this operation.</source>
        <translation>No tiene permiso para realizar esta operación.</translation>
    </message>
    <message>
        <location filename="../../clinic/store/Appointments.cpp" line="+104"/>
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
        <location filename="../../clinic/store/Patients.cpp" line="+97"/>
        <source>Only an active staff account can be assigned to a patient.</source>
        <translation>Solo se puede asignar a un paciente una cuenta de personal activa.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>This staff member was never assigned to this patient, so there is no assignment to end.</source>
        <translation>Este miembro del personal nunca fue asignado a este paciente, así que no hay ninguna asignación que finalizar.</translation>
    </message>
    <message>
        <location line="+90"/>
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
        <location filename="../../clinic/screens/Workspace.cpp" line="+73"/>
        <location line="+289"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../clinic/screens/Workspace.cpp" line="-289"/>
        <location line="+292"/>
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
        <location filename="../../clinic/screens/Editing.cpp" line="+137"/>
        <location filename="../../clinic/screens/Workspace.cpp" line="-451"/>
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
        <location filename="../../clinic/screens/Workspace.cpp" line="+8"/>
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
        <location line="+34"/>
        <source>Biofeedback Clinic</source>
        <translation>Clínica de biorretroalimentación</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Switch user</source>
        <translation>Cambiar de usuario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open training workspace</source>
        <translation>Abrir el espacio de entrenamiento</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+460"/>
        <source>New appointment</source>
        <translation>Nueva cita</translation>
    </message>
    <message>
        <location line="-458"/>
        <location line="+457"/>
        <source>Edit appointment</source>
        <translation>Editar cita</translation>
    </message>
    <message>
        <location line="-453"/>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+27"/>
        <location line="+33"/>
        <location line="+420"/>
        <source>Patient</source>
        <translation>Paciente</translation>
    </message>
    <message>
        <location line="-478"/>
        <location line="+498"/>
        <source>Duration (minutes)</source>
        <translation>Duración (minutos)</translation>
    </message>
    <message>
        <location line="-497"/>
        <location line="+26"/>
        <location line="+19"/>
        <location line="+459"/>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="-504"/>
        <location line="+508"/>
        <source>Purpose</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <location line="-503"/>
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
        <location line="+2"/>
        <source>Patient details</source>
        <translation>Datos del paciente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>History and meeting summaries</source>
        <translation>Historial y resúmenes de sesiones</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+368"/>
        <source>Assign therapists</source>
        <translation>Asignar terapeutas</translation>
    </message>
    <message>
        <location line="-365"/>
        <source>Patient number</source>
        <translation>Número de paciente</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+375"/>
        <source>Responsible therapist</source>
        <translation>Terapeuta responsable</translation>
    </message>
    <message>
        <location line="-369"/>
        <source>Patients</source>
        <translation>Pacientes</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+289"/>
        <source>New therapist</source>
        <translation>Nuevo terapeuta</translation>
    </message>
    <message>
        <location line="-277"/>
        <source>Therapists</source>
        <translation>Terapeutas</translation>
    </message>
    <message>
        <location line="+8"/>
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
        <location line="+6"/>
        <source>Open patient progress report</source>
        <translation>Abrir el informe de progreso del paciente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Training and reports</source>
        <translation>Entrenamiento e informes</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Your account is no longer active. Sign in again.</source>
        <translation>Su cuenta ya no está activa. Inicie sesión de nuevo.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Select an appointment first.</source>
        <translation>Seleccione primero una cita.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Select a staff member first.</source>
        <translation>Seleccione primero un miembro del personal.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Signed in: %1</source>
        <translation>Sesión iniciada: %1</translation>
    </message>
    <message>
        <location line="-64"/>
        <location line="+216"/>
        <source>Select a patient first.</source>
        <translation>Seleccione primero un paciente.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Assigned to patient</source>
        <translation>Asignado al paciente</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Currently assigned: %1</source>
        <translation>Asignados actualmente: %1</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Date and time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <location line="-452"/>
        <location line="+288"/>
        <source>Edit therapist</source>
        <translation>Editar terapeuta</translation>
    </message>
    <message>
        <location line="-83"/>
        <source>Archived</source>
        <translation>Archivado</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+25"/>
        <source>Inactive</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>All therapists</source>
        <translation>Todos los terapeutas</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Therapist not documented</source>
        <translation>Terapeuta no documentado</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Leave empty to keep the existing password</source>
        <translation>Déjelo vacío para conservar la contraseña actual</translation>
    </message>
    <message>
        <location line="-295"/>
        <location line="+301"/>
        <source>Contact details</source>
        <translation>Datos de contacto</translation>
    </message>
    <message>
        <location line="-300"/>
        <location line="+303"/>
        <source>Specialty</source>
        <translation>Especialidad</translation>
    </message>
    <message>
        <location line="-349"/>
        <location line="+60"/>
        <location line="+209"/>
        <location line="+83"/>
        <location line="+132"/>
        <source>Therapist</source>
        <translation>Terapeuta</translation>
    </message>
    <message>
        <location line="-216"/>
        <location line="+85"/>
        <source>Administrator</source>
        <translation>Administrador</translation>
    </message>
    <message>
        <location line="-307"/>
        <location line="+309"/>
        <source>Role</source>
        <translation>Rol</translation>
    </message>
    <message>
        <location line="-108"/>
        <location line="+23"/>
        <location line="+86"/>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
</context>
<context>
    <name>ClinicalCustomersWindow</name>
    <message>
        <location filename="../../clinic/screens/ClinicalCustomersWindow.cpp" line="+79"/>
        <source>Select Patient and Session for Review</source>
        <translation>Seleccione el paciente y la sesión para revisar</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+269"/>
        <source>Select Clinical Patient</source>
        <translation>Seleccionar paciente clínico</translation>
    </message>
    <message>
        <location line="-267"/>
        <location line="+166"/>
        <location line="+175"/>
        <source>Clinical Patients</source>
        <translation>Pacientes clínicos</translation>
    </message>
    <message>
        <location line="-331"/>
        <source>Search by display name, first name, last name, phone, or email</source>
        <translation>Buscar por nombre visible, nombre, apellido, teléfono o correo electrónico</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Archived</source>
        <translation>Archivado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>New Patient</source>
        <translation>Nuevo paciente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Patient</source>
        <translation>Editar paciente</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+302"/>
        <source>Archive Patient</source>
        <translation>Archivar paciente</translation>
    </message>
    <message>
        <location line="-301"/>
        <location line="+301"/>
        <source>Restore Patient</source>
        <translation>Restaurar paciente</translation>
    </message>
    <message>
        <location line="-291"/>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Patient ID</source>
        <translation>ID del paciente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Display Name</source>
        <translation>Nombre visible</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mobile Phone</source>
        <translation>Teléfono móvil</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Total Sessions</source>
        <translation>Sesiones totales</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last Session Date</source>
        <translation>Fecha de la última sesión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overall Progress</source>
        <translation>Progreso general</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sessions for the selected patient</source>
        <translation>Sesiones del paciente seleccionado</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Session Number</source>
        <translation>Número de sesión</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Session Date</source>
        <translation>Fecha de la sesión</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Length</source>
        <translation>Duración</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Outcome</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Select Patient</source>
        <translation>Seleccionar paciente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open Review Session</source>
        <translation>Abrir sesión para revisión</translation>
    </message>
    <message>
        <location line="+196"/>
        <source>Please select a patient.</source>
        <translation>Seleccione un paciente.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Patient %1 is archived. Restore the patient before recording a new session.</source>
        <translation>El paciente %1 está archivado. Restaure al paciente antes de grabar una nueva sesión.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unable to prepare the selected patient for a new session.</source>
        <translation>No se pudo preparar al paciente seleccionado para una nueva sesión.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Select Review Session</source>
        <translation>Seleccionar sesión para revisión</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please select a session for review.</source>
        <translation>Seleccione una sesión para revisar.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Archive patient %1? This keeps all session history intact.</source>
        <translation>¿Archivar al paciente %1? Todo el historial de sesiones se conserva.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore patient %1 to active status?</source>
        <translation>¿Restaurar al paciente %1 al estado activo?</translation>
    </message>
    <message>
        <source>Patients</source>
        <translation type="vanished">Pacientes</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>Patient %1</source>
        <translation>Paciente %1</translation>
    </message>
    <message>
        <source>Session %1, %2</source>
        <translation type="vanished">Sesión %1, %2</translation>
    </message>
</context>
<context>
    <name>ClinicalPatientDetailsWindow</name>
    <message>
        <location filename="../../clinic/screens/ClinicalPatientDetailsLayout.cpp" line="+86"/>
        <source>Patient Master Data</source>
        <translation>Datos maestros del paciente</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inactive</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Archived</source>
        <translation>Archivado</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>YYYY-MM-DD</source>
        <translation>AAAA-MM-DD</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Granted</source>
        <translation>Otorgado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Denied</source>
        <translation>Denegado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Revoked</source>
        <translation>Revocado</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Patient ID:</source>
        <translation>ID del paciente:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Legacy Customer ID:</source>
        <translation>ID de cliente anterior:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record Version:</source>
        <translation>Versión del registro:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Updated At:</source>
        <translation>Actualizado el:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Name:</source>
        <translation>Apellido:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display Name:</source>
        <translation>Nombre visible:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date of Birth:</source>
        <translation>Fecha de nacimiento:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mobile Phone:</source>
        <translation>Teléfono móvil:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email:</source>
        <translation>Correo electrónico:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Primary Language:</source>
        <translation>Idioma principal:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Consent Status:</source>
        <translation>Estado del consentimiento:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Presenting Complaint:</source>
        <translation>Motivo de consulta:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treatment Goal:</source>
        <translation>Objetivo del tratamiento:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contraindications:</source>
        <translation>Contraindicaciones:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>History and meeting summaries</source>
        <translation>Historial y resúmenes de reuniones</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Patient Info</source>
        <translation>Información del paciente</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Read-Only Session History</source>
        <translation>Historial de sesiones (solo lectura)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+411"/>
        <source>Session Number</source>
        <translation>Número de sesión</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+0"/>
        <source>Session Date</source>
        <translation>Fecha de la sesión</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+0"/>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+0"/>
        <source>Outcome</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+136"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="-188"/>
        <location line="+17"/>
        <location line="+172"/>
        <source>Confidence</source>
        <translation>Confianza</translation>
    </message>
    <message>
        <location line="-136"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="-183"/>
        <source>Progression</source>
        <translation>Evolución</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rule Engine</source>
        <translation>Motor de reglas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rule Version</source>
        <translation>Versión de reglas</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Selected Session Details</source>
        <translation>Detalles de la sesión seleccionada</translation>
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
        <translation>Sesión seleccionada: ninguna</translation>
    </message>
    <message>
        <location line="-122"/>
        <source>Session Date:</source>
        <translation>Fecha de la sesión:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Duration:</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Outcome:</source>
        <translation>Resultado:</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+37"/>
        <location line="+56"/>
        <source>Confidence:</source>
        <translation>Confianza:</translation>
    </message>
    <message>
        <location line="-92"/>
        <location line="+37"/>
        <source>Progression:</source>
        <translation>Evolución:</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>Has HR Data:</source>
        <translation>Tiene datos de FC:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Has HRV Data:</source>
        <translation>Tiene datos de VFC:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Camera Used:</source>
        <translation>Cámara usada:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration Valid:</source>
        <translation>Duración válida:</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+161"/>
        <source>Session History</source>
        <translation>Historial de sesiones</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="-341"/>
        <location line="+380"/>
        <location line="+21"/>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="-19"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Selected Session Clinical Intelligence</source>
        <translation>Análisis clínico de la sesión seleccionada</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Overall Outcome:</source>
        <translation>Resultado general:</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+56"/>
        <source>Score Total:</source>
        <translation>Puntuación total:</translation>
    </message>
    <message>
        <location line="-56"/>
        <location line="+56"/>
        <source>Score Adjusted:</source>
        <translation>Puntuación ajustada:</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>Score Label:</source>
        <translation>Etiqueta de puntuación:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+55"/>
        <source>Session Quality:</source>
        <translation>Calidad de la sesión:</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>Next Session Focus:</source>
        <translation>Enfoque de la próxima sesión:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rolling Trend:</source>
        <translation>Tendencia móvil:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs Previous Score Delta:</source>
        <translation>Diferencia de puntuación con la anterior:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vs Previous Confidence Delta:</source>
        <translation>Diferencia de confianza con la anterior:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vs Previous HR Delta:</source>
        <translation>Diferencia de FC con la anterior:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs Previous RMSSD Delta:</source>
        <translation>Diferencia de RMSSD con la anterior:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vs Previous GSR Delta:</source>
        <translation>Diferencia de GSR con la anterior:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vs Previous Resp Regularity Delta:</source>
        <translation>Diferencia de regularidad respiratoria con la anterior:</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="-235"/>
        <source>Narrative Review</source>
        <translation>Revisión narrativa</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Summary Short:</source>
        <translation>Resumen breve:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommendation Short:</source>
        <translation>Recomendación breve:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Summary Detailed:</source>
        <translation>Resumen detallado:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommendation Detailed:</source>
        <translation>Recomendación detallada:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Visual Snapshot</source>
        <translation>Vista visual</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Detailed Structured Values</source>
        <translation>Valores estructurados detallados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Metric</source>
        <translation>Métrica</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Physiology:</source>
        <translation>Fisiología:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Relaxation:</source>
        <translation>Relajación:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Regulation:</source>
        <translation>Regulación:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stability:</source>
        <translation>Estabilidad:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Quality:</source>
        <translation>Calidad de los datos:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Clinical Intelligence</source>
        <translation>Análisis clínico</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Priority</source>
        <translation>Prioridad</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Recommendation</source>
        <translation>Recomendación</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Justification</source>
        <translation>Justificación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recommendations</source>
        <translation>Recomendaciones</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rule Code</source>
        <translation>Código de regla</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rule Name</source>
        <translation>Nombre de regla</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Explanation</source>
        <translation>Explicación</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fired At</source>
        <translation>Activada el</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rules Fired</source>
        <translation>Reglas activadas</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Total Sessions:</source>
        <translation>Sesiones totales:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Session Date:</source>
        <translation>Fecha de la última sesión:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+182"/>
        <source>Overall Progress:</source>
        <translation>Progreso general:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+1"/>
        <source>HRV Trend:</source>
        <translation>Tendencia de VFC:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+1"/>
        <source>GSR Trend:</source>
        <translation>Tendencia de GSR:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+1"/>
        <source>Adherence Trend:</source>
        <translation>Tendencia de adherencia:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+2"/>
        <source>Last Recomputed:</source>
        <translation>Último recálculo:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="-37"/>
        <location line="+71"/>
        <source>All Sessions Progress Report</source>
        <translation>Informe de progreso de todas las sesiones</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="-40"/>
        <source>Progress Summary</source>
        <translation>Resumen de progreso</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/ClinicalPatientDetailsWindow.cpp" line="-460"/>
        <source>Clinical Patient Details</source>
        <translation>Detalles del paciente clínico</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New Clinical Patient</source>
        <translation>Nuevo paciente clínico</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Processing recorded sessions...</source>
        <translation>Procesando las sesiones grabadas...</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+15"/>
        <location line="+14"/>
        <location line="+267"/>
        <source>Clinical Patients</source>
        <translation>Pacientes clínicos</translation>
    </message>
    <message>
        <location line="-238"/>
        <source>(new patient)</source>
        <translation>(nuevo paciente)</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/ClinicalPatientDetailsPanes.cpp" line="-134"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsWindow.cpp" line="+54"/>
        <location line="+301"/>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsWindow.cpp" line="-301"/>
        <location line="+301"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Structured values</source>
        <translation>Valores estructurados</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>JSON could not be parsed for display.</source>
        <translation>No se pudo analizar el JSON para mostrarlo.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Selected session: legacy %1 / clinical %2</source>
        <translation>Sesión seleccionada: heredada %1 / clínica %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="-40"/>
        <source>Not analyzed yet</source>
        <translation>Aún no analizada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This session does not yet have post-session clinical intelligence written into the sessions table.</source>
        <translation>Esta sesión aún no tiene inteligencia clínica posterior a la sesión escrita en la tabla de sesiones.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Run the session through the full stop/finalize path and then reopen this patient details window.</source>
        <translation>Pase la sesión por el proceso completo de detener y finalizar y vuelva a abrir esta ventana de datos del paciente.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No post-session recommendation package is available for this session.</source>
        <translation>No hay un paquete de recomendaciones posterior a la sesión para esta sesión.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No detailed recommendation package is available for this session.</source>
        <translation>No hay un paquete de recomendaciones detallado para esta sesión.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not available for this session.</source>
        <translation>No disponible para esta sesión.</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/ClinicalPatientDetailsWindow.cpp" line="-209"/>
        <source>Status must be Active, Inactive, or Archived.</source>
        <translation>El estado debe ser Activo, Inactivo o Archivado.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Consent status must not be empty.</source>
        <translation>El estado del consentimiento no puede estar vacío.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please enter a display name or at least one patient name field.</source>
        <translation>Introduzca un nombre visible o al menos un campo de nombre del paciente.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The email address format is not valid.</source>
        <translation>El formato de la dirección de correo no es válido.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Date of birth must use a valid ISO date such as YYYY-MM-DD.</source>
        <translation>La fecha de nacimiento debe ser una fecha ISO válida, como AAAA-MM-DD.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>New patient created successfully.</source>
        <translation>El nuevo paciente se creó correctamente.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Patient master data was saved successfully.</source>
        <translation>Los datos maestros del paciente se guardaron correctamente.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Discard Changes</source>
        <translation>Descartar cambios</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You have unsaved changes. Discard them?</source>
        <translation>Hay cambios sin guardar. ¿Descartarlos?</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Selected session: %1</source>
        <translation>Sesión seleccionada: %1</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/ClinicalPatientDetailsPanes.cpp" line="-23"/>
        <location line="+2"/>
        <source>No session is selected.</source>
        <translation>No hay ninguna sesión seleccionada.</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Select a session from Session History to review its post-session clinical intelligence.</source>
        <translation>Seleccione una sesión del historial para revisar su análisis clínico posterior.</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="-287"/>
        <source>The report could not be saved. Check the destination folder and try again.</source>
        <translation>No se pudo guardar el informe. Compruebe la carpeta de destino e inténtelo de nuevo.</translation>
    </message>
    <message>
        <location line="+142"/>
        <source>No structured values are available for this session.</source>
        <translation>No hay valores estructurados disponibles para esta sesión.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Clinical Intelligence Report</source>
        <translation>Informe de inteligencia clínica</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Overview</source>
        <translation>Resumen general</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summary Short</source>
        <translation>Resumen breve</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Summary Detailed</source>
        <translation>Resumen detallado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Recommendation Short</source>
        <translation>Recomendación breve</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommendation Detailed</source>
        <translation>Recomendación detallada</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Visual Snapshot Values</source>
        <translation>Valores de la instantánea visual</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Structured Values</source>
        <translation>Valores estructurados</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Overall Outcome</source>
        <translation>Resultado global</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+16"/>
        <location line="+171"/>
        <source>Score Total</source>
        <translation>Puntuación total</translation>
    </message>
    <message>
        <location line="-186"/>
        <location line="+15"/>
        <source>Score Adjusted</source>
        <translation>Puntuación ajustada</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Score Label</source>
        <translation>Etiqueta de puntuación</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+14"/>
        <source>Session Quality</source>
        <translation>Calidad de la sesión</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Next Session Focus</source>
        <translation>Enfoque de la próxima sesión</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rolling Trend</source>
        <translation>Tendencia móvil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs Previous Score Delta</source>
        <translation>Diferencia de puntuación con la anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs Previous Confidence Delta</source>
        <translation>Diferencia de confianza con la anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs Previous HR Delta</source>
        <translation>Diferencia de FC con la anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs Previous RMSSD Delta</source>
        <translation>Diferencia de RMSSD con la anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs Previous GSR Delta</source>
        <translation>Diferencia de GSR con la anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs Previous Resp Regularity Delta</source>
        <translation>Diferencia de regularidad respiratoria con la anterior</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Physiology</source>
        <translation>Fisiología</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Relaxation</source>
        <translation>Relajación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Regulation</source>
        <translation>Regulación</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stability</source>
        <translation>Estabilidad</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Data Quality</source>
        <translation>Calidad de los datos</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Print Clinical Intelligence</source>
        <translation>Imprimir inteligencia clínica</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save Clinical Intelligence as PDF</source>
        <translation>Guardar inteligencia clínica como PDF</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+191"/>
        <source>PDF Files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="-112"/>
        <source>Included</source>
        <translation>Incluida</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Excluded</source>
        <translation>Excluida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Therapist not documented</source>
        <translation>Terapeuta no documentado</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Generated: %1</source>
        <translation>Generado: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total sessions: %1 | Analyzed: %2 | Included in score comparison: %3 | Excluded: %4</source>
        <translation>Sesiones totales: %1 | Analizadas: %2 | Incluidas en la comparación de puntuaciones: %3 | Excluidas: %4</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Total training time: %1 minutes</source>
        <translation>Tiempo total de entrenamiento: %1 minutos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Training period: %1 to %2</source>
        <translation>Período de entrenamiento: %1 a %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Insufficient comparable data: at least two eligible analyzed sessions are required to assess score progression.</source>
        <translation>Datos comparables insuficientes: se necesitan al menos dos sesiones analizadas elegibles para evaluar la evolución de la puntuación.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Score progression</source>
        <translation>Evolución de la puntuación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First eligible session: %1 | Latest eligible session: %2 | Change: %3 points | Average: %4</source>
        <translation>Primera sesión elegible: %1 | Última sesión elegible: %2 | Cambio: %3 puntos | Media: %4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Comparison uses stored scores from valid sessions with valid duration and nonzero confidence, excluding unreliable results. It describes recorded score changes and is not a medical diagnosis. Changes in training protocol or signal quality can affect comparability.</source>
        <translation>La comparación usa puntuaciones guardadas de sesiones válidas con duración válida y confianza distinta de cero, excluyendo resultados poco fiables. Describe cambios registrados en la puntuación y no es un diagnóstico médico. Los cambios en el protocolo de entrenamiento o en la calidad de la señal pueden afectar a la comparabilidad.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Score comparison</source>
        <translation>Comparación de puntuaciones</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Therapist</source>
        <translation>Terapeuta</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No sessions have been recorded for this patient.</source>
        <translation>No se han registrado sesiones para este paciente.</translation>
    </message>
</context>
<context>
    <name>ClinicalText</name>
    <message>
        <location filename="../../clinic/records/ClinicalText.cpp" line="+26"/>
        <source>%1 %2. SDNN changed by %3%, LF/HF changed by %4%, and the temperature trend was classified as %5. Raw-signal quality scored %6, BVP quality scored %7, and the fake-data ratio was %8. Confidence was classified as %9 (%10). %11</source>
        <translation>%1 %2. SDNN cambió un %3%, LF/HF cambió un %4% y la tendencia de la temperatura se clasificó como %5. La calidad de la señal bruta obtuvo %6, la calidad de BVP obtuvo %7 y la proporción de datos falsos fue %8. La confianza se clasificó como %9 (%10). %11</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (Rule %2)</source>
        <translation>%1 (regla %2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Key findings: %2. %3</source>
        <translation>%1 Hallazgos clave: %2. %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 could not be interpreted reliably from the available data</source>
        <translation>%1 no pudo interpretarse de forma fiable con los datos disponibles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 decreased by %2%</source>
        <translation>%1 disminuyó un %2%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 increased by %2%</source>
        <translation>%1 aumentó un %2%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 remained broadly stable (%2% change)</source>
        <translation>%1 se mantuvo en general estable (cambio del %2%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 showed a worsening pattern (%2%)</source>
        <translation>%1 mostró un patrón de empeoramiento (%2%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 showed an improving pattern (%2%)</source>
        <translation>%1 mostró un patrón de mejora (%2%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 showed increased reactivity (%2%)</source>
        <translation>%1 mostró mayor reactividad (%2%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 showed reduced reactivity (%2%)</source>
        <translation>%1 mostró menor reactividad (%2%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 trend was classified as %2 (%3%)</source>
        <translation>La tendencia de %1 se clasificó como %2 (%3%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1. %2. %3. Respiration trend: %4. Temperature trend: %5.</source>
        <translation>%1. %2. %3. Tendencia de la respiración: %4. Tendencia de la temperatura: %5.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BEGIN TRANSACTION;</source>
        <translation>BEGIN TRANSACTION;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check sensors and repeat session</source>
        <translation>Revise los sensores y repita la sesión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compared with the previous valid session, the current pattern is stronger and can be retested under the same protocol to confirm that the gain is reproducible.</source>
        <translation>En comparación con la sesión válida anterior, el patrón actual es más fuerte y puede volver a probarse con el mismo protocolo para confirmar que la mejora es reproducible.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compared with the previous valid session, the current session shows regression and should be reviewed over the next two to three sessions.</source>
        <translation>En comparación con la sesión válida anterior, la sesión actual muestra una regresión y debe revisarse durante las próximas dos o tres sesiones.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue training protocol</source>
        <translation>Continúe con el protocolo de entrenamiento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created by Stage 6 runtime clinical processor</source>
        <translation>Creado por el procesador clínico de la etapa 6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Improvement</source>
        <translation>Mejora de datos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data quality improved compared to previous session</source>
        <translation>La calidad de los datos mejoró respecto a la sesión anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Derived from face_tracking_helper websocket JSONL.</source>
        <translation>Derivado del JSONL de websocket de face_tracking_helper.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electrodermal activity</source>
        <translation>Actividad electrodérmica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ensure proper sensor placement</source>
        <translation>Asegúrese de colocar correctamente los sensores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to open database: </source>
        <translation>No se pudo abrir la base de datos: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generated because progression_vs_previous was less_data.</source>
        <translation>Generado porque progression_vs_previous fue less_data.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generated because progression_vs_previous was more_data.</source>
        <translation>Generado porque progression_vs_previous fue more_data.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generated because the final outcome was limited_analysis.</source>
        <translation>Generado porque el resultado final fue limited_analysis.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generated because the final outcome was poor_data_quality.</source>
        <translation>Generado porque el resultado final fue poor_data_quality.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generated because the final outcome was valid_session.</source>
        <translation>Generado porque el resultado final fue valid_session.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Global outcome label: %1. State-change label: %2. Confidence label: %3.</source>
        <translation>Resultado global: %1. Cambio de estado: %2. Confianza: %3.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HR and HRV data available</source>
        <translation>Datos de FC y VFC disponibles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heart rate</source>
        <translation>Frecuencia cardíaca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Improve BVP sensor contact and reduce motion or placement instability in the next recording.</source>
        <translation>Mejore el contacto del sensor BVP y reduzca el movimiento o la inestabilidad de la colocación en la próxima grabación.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interpretive confidence is limited by signal-quality constraints, including reduced BVP reliability or a substantial fake-window burden in the HRV stream.</source>
        <translation>La confianza interpretativa está limitada por la calidad de la señal, incluida una menor fiabilidad de BVP o una carga importante de ventanas falsas en el flujo de VFC.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interpretive confidence is very limited because the recording does not provide sufficiently reliable physiological support for a strong conclusion.</source>
        <translation>La confianza interpretativa es muy limitada porque la grabación no ofrece un respaldo fisiológico suficientemente fiable para una conclusión firme.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Legacy session %1 not found</source>
        <translation>No se encontró la sesión %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Legacy session lookup failed</source>
        <translation>Falló la búsqueda de la sesión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maintain consistency in training</source>
        <translation>Mantenga la constancia en el entrenamiento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Metric collection failed for legacy session %1</source>
        <translation>Falló la recopilación de métricas de la sesión %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Data</source>
        <translation>Sin datos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No high-priority operational recommendation was triggered beyond maintaining current recording quality and repeating under comparable conditions.</source>
        <translation>No se activó ninguna recomendación operativa prioritaria aparte de mantener la calidad de grabación actual y repetir en condiciones comparables.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No legacy sessions enrichment columns or companion tables are available</source>
        <translation>No hay columnas de enriquecimiento ni tablas complementarias de sesiones disponibles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No physiological data detected</source>
        <translation>No se detectaron datos fisiológicos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only HR data available</source>
        <translation>Solo hay datos de FC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overall interpretive confidence is low, so recommendations should be treated as provisional and confirmed under cleaner recording conditions.</source>
        <translation>La confianza interpretativa global es baja, por lo que las recomendaciones deben considerarse provisionales y confirmarse en condiciones de grabación más limpias.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overall signal reliability is acceptable for physiological interpretation.</source>
        <translation>La fiabilidad global de la señal es aceptable para la interpretación fisiológica.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Partial Data</source>
        <translation>Datos parciales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Primary next-step recommendations: %1.</source>
        <translation>Recomendaciones principales para el siguiente paso: %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Processing legacy session %1</source>
        <translation>Procesando la sesión %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proxy-level affective estimates from face_tracking_helper.</source>
        <translation>Estimaciones afectivas aproximadas de face_tracking_helper.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RMSSD/HRV</source>
        <translation>RMSSD/VFC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw quality=%1, BVP quality=%2, GSR quality=%3, respiration quality=%4, temperature quality=%5, artifact ratio=%6, fake ratio=%7.</source>
        <translation>Calidad bruta=%1, calidad BVP=%2, calidad GSR=%3, calidad respiratoria=%4, calidad de temperatura=%5, proporción de artefactos=%6, proporción falsa=%7.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recent sessions show a volatile longitudinal pattern, so trend interpretation should remain conservative until the next one to two recordings confirm direction.</source>
        <translation>Las sesiones recientes muestran un patrón longitudinal volátil, por lo que la tendencia debe interpretarse con cautela hasta que una o dos grabaciones más confirmen la dirección.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiration was not measured</source>
        <translation>La respiración no se midió</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiratory regularity</source>
        <translation>Regularidad respiratoria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiratory regularity remains weak; the next session should emphasize breathing regulation or paced breathing support.</source>
        <translation>La regularidad respiratoria sigue siendo débil; la próxima sesión debe centrarse en la regulación de la respiración o en la respiración pautada.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiratory regularity scored %1 with an estimated breathing rate of %2 breaths/min</source>
        <translation>La regularidad respiratoria obtuvo %1 con una frecuencia respiratoria estimada de %2 respiraciones/min</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Review session conditions</source>
        <translation>Revise las condiciones de la sesión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rolled back clinical processing for legacy session %1</source>
        <translation>Se revirtió el procesamiento clínico de la sesión %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SQLite error: </source>
        <translation>Error de SQLite: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session %1 enriched: fields_written=%2 run_row=%3 progression_row=%4</source>
        <translation>Sesión %1 enriquecida: fields_written=%2 run_row=%3 progression_row=%4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session %1 enrichment failed: %2</source>
        <translation>Falló el enriquecimiento de la sesión %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session %1 enrichment succeeded without a session-row update; skipped=%2</source>
        <translation>El enriquecimiento de la sesión %1 se completó sin actualizar la fila de la sesión; skipped=%2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session %1 lookup failed</source>
        <translation>Falló la búsqueda de la sesión %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session %1 skipped because no supported enrichment targets are available</source>
        <translation>Se omitió la sesión %1 porque no hay destinos de enriquecimiento compatibles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session completed with valid HR and HRV data. No interpretation applied in Stage 5.</source>
        <translation>Sesión completada con datos válidos de FC y VFC. No se aplicó ninguna interpretación en la etapa 5.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session duration was below the minimum Stage 5 validity threshold. No clinical interpretation was applied.</source>
        <translation>La duración de la sesión fue inferior al umbral mínimo de validez de la etapa 5. No se aplicó ninguna interpretación clínica.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session ended without usable HR or HRV data. Stage 5 marked the session as poor data quality without further interpretation.</source>
        <translation>La sesión terminó sin datos utilizables de FC o VFC. La etapa 5 marcó la sesión como de mala calidad de datos sin más interpretación.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session too short</source>
        <translation>Sesión demasiado corta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Short Session</source>
        <translation>Sesión corta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skipping session %1 because database is unavailable</source>
        <translation>Se omite la sesión %1 porque la base de datos no está disponible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The current protocol can be repeated to confirm that the favorable pattern remains reproducible.</source>
        <translation>Puede repetirse el protocolo actual para confirmar que el patrón favorable sigue siendo reproducible.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The current session does not require a specialized next-session intervention beyond routine confirmation and signal-quality maintenance.</source>
        <translation>La sesión actual no requiere una intervención especial en la próxima sesión más allá de la confirmación rutinaria y el mantenimiento de la calidad de la señal.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The end-session physiologic pattern worsened; consider a calmer preparation phase and a slightly longer stabilization period before challenge.</source>
        <translation>El patrón fisiológico al final de la sesión empeoró; considere una fase de preparación más tranquila y un periodo de estabilización algo más largo antes del desafío.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The post-session analysis indicates a largely stable physiologic state across the session.</source>
        <translation>El análisis posterior a la sesión indica un estado fisiológico mayormente estable durante la sesión.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The post-session analysis indicates a mild physiologic improvement pattern.</source>
        <translation>El análisis posterior a la sesión indica un patrón de mejora fisiológica leve.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The post-session analysis indicates a mixed physiologic response with improvement in some domains and deterioration or non-improvement in others.</source>
        <translation>El análisis posterior a la sesión indica una respuesta fisiológica mixta, con mejora en algunos ámbitos y empeoramiento o ausencia de mejora en otros.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The post-session analysis indicates a moderate physiologic improvement pattern.</source>
        <translation>El análisis posterior a la sesión indica un patrón de mejora fisiológica moderada.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The post-session analysis indicates a strong physiologic improvement pattern.</source>
        <translation>El análisis posterior a la sesión indica un patrón de mejora fisiológica fuerte.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The post-session analysis indicates an overall worsening physiologic pattern by the end of the session.</source>
        <translation>El análisis posterior a la sesión indica un empeoramiento fisiológico general al final de la sesión.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The post-session analysis remains inconclusive because the available evidence is incomplete, weak, or internally conflicting.</source>
        <translation>El análisis posterior a la sesión no es concluyente porque la evidencia disponible es incompleta, débil o contradictoria.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The response pattern is mixed across autonomic markers; repeatability should be checked with a longer baseline and similar protocol.</source>
        <translation>El patrón de respuesta es mixto entre los marcadores autonómicos; la repetibilidad debe comprobarse con una línea base más larga y un protocolo similar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treat the physiological interpretation as provisional until BVP reliability and fake-window burden improve.</source>
        <translation>Considere provisional la interpretación fisiológica hasta que mejoren la fiabilidad de BVP y la carga de ventanas falsas.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to open legacy sessions DB for enrichment</source>
        <translation>No se pudo abrir la base de datos de sesiones para el enriquecimiento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to resolve clinical session for legacy session %1</source>
        <translation>No se pudo determinar la sesión clínica de la sesión %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to resolve patient for legacy customer %1</source>
        <translation>No se pudo determinar el paciente del cliente %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unhandled exception while processing legacy session %1</source>
        <translation>Excepción no controlada al procesar la sesión %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valid Data</source>
        <translation>Datos válidos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Analysis reliability label</source>
        <translation>Etiqueta de fiabilidad del análisis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Analysis version</source>
        <translation>Versión del análisis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answer count</source>
        <translation>Número de respuestas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Archived</source>
        <translation>Archivado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arousal</source>
        <translation>Activación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Artifact ratio</source>
        <translation>Proporción de artefactos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blink</source>
        <translation>Parpadeo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bpheg</source>
        <translation>Bpheg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Breathing regulation</source>
        <translation>Regulación de la respiración</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BVP</source>
        <translation>BVP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BVP quality score</source>
        <translation>Puntuación de calidad BVP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clinical findings text</source>
        <translation>Texto de hallazgos clínicos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CO2</source>
        <translation>CO2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Commit failed</source>
        <translation>Error al confirmar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comparison</source>
        <translation>Comparación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Completed</source>
        <translation>Completado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Completed no interpretation</source>
        <translation>Completado sin interpretación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confidence</source>
        <translation>Confianza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confidence adjusted</source>
        <translation>Ajustado por confianza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm improvement</source>
        <translation>Confirmar la mejora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm repeatability</source>
        <translation>Confirmar la repetibilidad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Consistency</source>
        <translation>Constancia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coverage</source>
        <translation>Cobertura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data improvement note</source>
        <translation>Nota de mejora de datos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data quality</source>
        <translation>Calidad de datos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Db open failed</source>
        <translation>Error al abrir la BD</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Declining data quality</source>
        <translation>Calidad de datos en descenso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Degraded</source>
        <translation>Degradado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Degraded no modalities</source>
        <translation>Degradado sin modalidades</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Degraded reason</source>
        <translation>Motivo de la degradación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Denied</source>
        <translation>Denegado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detection confidence</source>
        <translation>Confianza de detección</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation>Descenso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplicate derived time count</source>
        <translation>Número de tiempos derivados duplicados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplicate raw time count</source>
        <translation>Número de tiempos brutos duplicados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration seconds</source>
        <translation>Duración en segundos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ended at</source>
        <translation>Finalizó a las</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Engagement</source>
        <translation>Implicación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Engine name</source>
        <translation>Nombre del motor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Engine version</source>
        <translation>Versión del motor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Excellent</source>
        <translation>Excelente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extend session duration</source>
        <translation>Prolongar la duración de la sesión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eye openness</source>
        <translation>Apertura ocular</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face jsonl exists</source>
        <translation>Existe el JSONL facial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face present</source>
        <translation>Rostro presente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face quality</source>
        <translation>Calidad facial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face tracking helper</source>
        <translation>Asistente de seguimiento facial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fair</source>
        <translation>Aceptable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fake</source>
        <translation>Falso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fake data ratio</source>
        <translation>Proporción de datos falsos</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+76"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="-75"/>
        <source>First scored session</source>
        <translation>Primera sesión puntuada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First session</source>
        <translation>Primera sesión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flat trend</source>
        <translation>Tendencia plana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frame count</source>
        <translation>Número de fotogramas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Good</source>
        <translation>Bueno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Granted</source>
        <translation>Concedido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GSR</source>
        <translation>GSR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GSR baseline avg</source>
        <translation>Promedio GSR basal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GSR delta abs</source>
        <translation>Delta GSR absoluto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GSR delta pct</source>
        <translation>Delta GSR en %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GSR end avg</source>
        <translation>Promedio GSR final</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GSR quality score</source>
        <translation>Puntuación de calidad GSR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GSR trend label</source>
        <translation>Etiqueta de tendencia GSR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HF peak</source>
        <translation>Pico HF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HF power</source>
        <translation>Potencia HF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HF power (normalized units)</source>
        <translation>Potencia HF (unidades normalizadas)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HF power prcnt</source>
        <translation>Potencia HF en %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>History count</source>
        <translation>Número de registros del historial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HR baseline avg</source>
        <translation>Promedio FC basal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HR delta abs</source>
        <translation>Delta FC absoluto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HR delta pct</source>
        <translation>Delta FC en %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HR end avg</source>
        <translation>Promedio FC final</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HR raw</source>
        <translation>FC bruta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HR trend label</source>
        <translation>Etiqueta de tendencia FC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HRV trend label</source>
        <translation>Etiqueta de tendencia VFC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Improve signal quality</source>
        <translation>Mejorar la calidad de la señal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Improved</source>
        <translation>Mejoró</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Improved vs previous</source>
        <translation>Mejor que la anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Improvement</source>
        <translation>Mejora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Improving data quality</source>
        <translation>Calidad de datos en mejora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inactive</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inconclusive</source>
        <translation>No concluyente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inconclusive vs previous</source>
        <translation>No concluyente frente a la anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Increase baseline duration</source>
        <translation>Aumentar la duración de la línea base</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Increased reactivity</source>
        <translation>Mayor reactividad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insufficient history</source>
        <translation>Historial insuficiente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid</source>
        <translation>No válido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid session</source>
        <translation>Sesión no válida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Irregular</source>
        <translation>Irregular</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Labels</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Legacy customer id</source>
        <translation>ID de cliente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Legacy session id</source>
        <translation>ID de sesión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Less data</source>
        <translation>Menos datos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF/HF ratio</source>
        <translation>Cociente LF/HF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF HF baseline avg</source>
        <translation>Promedio LF/HF basal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF HF delta abs</source>
        <translation>Delta LF/HF absoluto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF HF delta pct</source>
        <translation>Delta LF/HF en %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF HF end avg</source>
        <translation>Promedio LF/HF final</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF peak</source>
        <translation>Pico LF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF power</source>
        <translation>Potencia LF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF power (normalized units)</source>
        <translation>Potencia LF (unidades normalizadas)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF power prcnt</source>
        <translation>Potencia LF en %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Limited analysis</source>
        <translation>Análisis limitado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mean rr</source>
        <translation>RR medio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium high</source>
        <translation>Medio-alto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Metrics</source>
        <translation>Métricas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mild improvement</source>
        <translation>Mejora leve</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missing channels</source>
        <translation>Canales ausentes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mixed</source>
        <translation>Mixto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mixed response review</source>
        <translation>Revisión de respuesta mixta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mixed vs previous</source>
        <translation>Mixto frente a la anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moderate improvement</source>
        <translation>Mejora moderada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monitor mixed response</source>
        <translation>Vigilar la respuesta mixta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>More data</source>
        <translation>Más datos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>More regular</source>
        <translation>Más regular</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouth activity</source>
        <translation>Actividad bucal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Negative trend</source>
        <translation>Tendencia negativa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next session focus</source>
        <translation>Enfoque de la próxima sesión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nn50</source>
        <translation>NN50</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No supported targets</source>
        <translation>Sin destinos compatibles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not available</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orvane face v1</source>
        <translation>Orvane face v1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overall</source>
        <translation>General</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Physiology</source>
        <translation>Fisiología</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pitch</source>
        <translation>Cabeceo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poor</source>
        <translation>Deficiente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poor data quality</source>
        <translation>Mala calidad de datos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Positive trend</source>
        <translation>Tendencia positiva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Post analysis completed</source>
        <translation>Análisis posterior completado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Post analysis datetime</source>
        <translation>Fecha del análisis posterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Post analysis error</source>
        <translation>Error del análisis posterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Post analysis version</source>
        <translation>Versión del análisis posterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pres</source>
        <translation>Presión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pres2</source>
        <translation>Presión 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pres3</source>
        <translation>Presión 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Primary labels</source>
        <translation>Etiquetas principales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prioritize breathing regulation</source>
        <translation>Priorizar la regulación de la respiración</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Progression label</source>
        <translation>Etiqueta de progresión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protocol continuation</source>
        <translation>Continuación del protocolo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulse</source>
        <translation>Pulso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulse row count</source>
        <translation>Número de filas de pulso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Question count</source>
        <translation>Número de preguntas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw camera file exists</source>
        <translation>Existe el archivo bruto de cámara</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw packet count</source>
        <translation>Número de paquetes brutos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw session artifact</source>
        <translation>Archivo bruto de la sesión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw signal file exists</source>
        <translation>Existe el archivo de señal bruta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw signal quality score</source>
        <translation>Puntuación de calidad de la señal bruta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommendation JSON</source>
        <translation>JSON de recomendación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommendation summary detailed</source>
        <translation>Resumen detallado de recomendaciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommendation summary short</source>
        <translation>Resumen breve de recomendaciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommendations</source>
        <translation>Recomendaciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reduced reactivity</source>
        <translation>Menor reactividad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Regulation</source>
        <translation>Regulación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relative time ms</source>
        <translation>Tiempo relativo en ms</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relaxation</source>
        <translation>Relajación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reliability label</source>
        <translation>Etiqueta de fiabilidad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repeat same protocol</source>
        <translation>Repetir el mismo protocolo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resp</source>
        <translation>Resp.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resp2</source>
        <translation>Resp. 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resp baseline avg</source>
        <translation>Promedio respiratorio basal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resp end avg</source>
        <translation>Promedio respiratorio final</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resp quality score</source>
        <translation>Puntuación de calidad respiratoria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resp rate avg</source>
        <translation>Frecuencia respiratoria media</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resp regularity score</source>
        <translation>Puntuación de regularidad respiratoria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resp trend label</source>
        <translation>Etiqueta de tendencia respiratoria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Review persistent low confidence</source>
        <translation>Revisar la confianza baja persistente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Revoked</source>
        <translation>Revocado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RMSSD</source>
        <translation>RMSSD</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RMSSD baseline avg</source>
        <translation>Promedio RMSSD basal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RMSSD delta abs</source>
        <translation>Delta RMSSD absoluto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RMSSD delta pct</source>
        <translation>Delta RMSSD en %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RMSSD end avg</source>
        <translation>Promedio RMSSD final</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll</source>
        <translation>Alabeo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rolling trend label</source>
        <translation>Etiqueta de tendencia móvil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Runtime exact raw and camera</source>
        <translation>Tiempo real exacto: señal y cámara</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Runtime exact raw only</source>
        <translation>Tiempo real exacto: solo señal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Same quality</source>
        <translation>Misma calidad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schema version</source>
        <translation>Versión del esquema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDNN</source>
        <translation>SDNN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDNN baseline avg</source>
        <translation>Promedio SDNN basal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDNN delta abs</source>
        <translation>Delta SDNN absoluto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDNN delta pct</source>
        <translation>Delta SDNN en %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDNN end avg</source>
        <translation>Promedio SDNN final</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Secondary notes</source>
        <translation>Notas secundarias</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sensor setup</source>
        <translation>Colocación de sensores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session confidence label</source>
        <translation>Etiqueta de confianza de la sesión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session confidence score</source>
        <translation>Puntuación de confianza de la sesión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session not found</source>
        <translation>Sesión no encontrada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session outcome label</source>
        <translation>Etiqueta de resultado de la sesión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session post analysis runs</source>
        <translation>Ejecuciones del análisis posterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session progression metrics</source>
        <translation>Métricas de progresión de la sesión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session quality score</source>
        <translation>Puntuación de calidad de la sesión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session review</source>
        <translation>Revisión de la sesión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session score confidence adjusted</source>
        <translation>Puntuación de la sesión ajustada por confianza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session score data quality</source>
        <translation>Puntuación de la sesión: calidad de datos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session score label</source>
        <translation>Etiqueta de puntuación de la sesión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session score physiology</source>
        <translation>Puntuación de la sesión: fisiología</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session score regulation</source>
        <translation>Puntuación de la sesión: regulación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session score relaxation</source>
        <translation>Puntuación de la sesión: relajación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session score stability</source>
        <translation>Puntuación de la sesión: estabilidad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session score total</source>
        <translation>Puntuación total de la sesión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session state change label</source>
        <translation>Etiqueta de cambio de estado de la sesión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sessions</source>
        <translation>Sesiones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Signal findings text</source>
        <translation>Texto de hallazgos de la señal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slightly improved vs previous</source>
        <translation>Algo mejor que la anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stability</source>
        <translation>Estabilidad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stabilization first</source>
        <translation>Primero la estabilización</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stabilize longitudinal pattern</source>
        <translation>Estabilizar el patrón longitudinal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stable</source>
        <translation>Estable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stable vs previous</source>
        <translation>Estable frente a la anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Started at</source>
        <translation>Comenzó a las</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stress</source>
        <translation>Estrés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strong improvement</source>
        <translation>Mejora fuerte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Success path null</source>
        <translation>Ruta de éxito nula</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summaries</source>
        <translation>Resúmenes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summary detailed</source>
        <translation>Resumen detallado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summary JSON</source>
        <translation>JSON del resumen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summary short</source>
        <translation>Resumen breve</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Technical findings text</source>
        <translation>Texto de hallazgos técnicos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temp</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temp baseline avg</source>
        <translation>Promedio de temp. basal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temp delta abs</source>
        <translation>Delta de temp. absoluto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temp delta pct</source>
        <translation>Delta de temp. en %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temp end avg</source>
        <translation>Promedio de temp. final</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temp quality score</source>
        <translation>Puntuación de calidad de temp.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temp trend label</source>
        <translation>Etiqueta de tendencia de temp.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tracking quality</source>
        <translation>Calidad del seguimiento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transaction begin failed</source>
        <translation>Error al iniciar la transacción</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+24"/>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unreliable</source>
        <translation>Poco fiable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unsupported</source>
        <translation>No compatible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valence</source>
        <translation>Valencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valid session</source>
        <translation>Sesión válida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very good</source>
        <translation>Muy bueno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very low</source>
        <translation>Muy bajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very poor</source>
        <translation>Muy deficiente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vlf peak</source>
        <translation>Pico VLF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vlf power</source>
        <translation>Potencia VLF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vlf power prcnt</source>
        <translation>Potencia VLF en %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Volatile trend</source>
        <translation>Tendencia volátil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs previous confidence delta</source>
        <translation>Delta de confianza frente a la anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs previous GSR delta</source>
        <translation>Delta GSR frente a la anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs previous HR delta</source>
        <translation>Delta FC frente a la anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs previous outcome label</source>
        <translation>Etiqueta de resultado frente a la anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs previous resp regularity delta</source>
        <translation>Delta de regularidad respiratoria frente a la anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs previous RMSSD delta</source>
        <translation>Delta RMSSD frente a la anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs previous score delta</source>
        <translation>Delta de puntuación frente a la anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Worsened</source>
        <translation>Empeoró</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Worsened vs previous</source>
        <translation>Peor que la anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write failed</source>
        <translation>Error de escritura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yaw</source>
        <translation>Guiñada</translation>
    </message>
</context>
<context>
    <name>ClinicalUiRepository</name>
    <message>
        <location filename="../../clinic/records/ClinicalUiRepository.cpp" line="+26"/>
        <source>Failed to prepare SQL statement.</source>
        <translation>No se pudo preparar la instrucción SQL.</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Failed to open clinical UI database: %1</source>
        <translation>No se pudo abrir la base de datos clínica: %1</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>You do not have permission to perform this operation.</source>
        <translation>No tiene permiso para realizar esta operación.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The clinical records could not be read completely. Please try again.</source>
        <translation>No se pudieron leer completamente los registros clínicos. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <location line="+136"/>
        <location line="+208"/>
        <source>Patient %1 was not found in the clinical database.</source>
        <translation>No se encontró el paciente %1 en la base de datos clínica.</translation>
    </message>
    <message>
        <location line="-197"/>
        <source>Failed to create a new patient.</source>
        <translation>No se pudo crear un nuevo paciente.</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Only a clinic administrator can change a patient&apos;s status.</source>
        <translation>Solo un administrador de la clínica puede cambiar el estado de un paciente.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Failed to save patient %1.</source>
        <translation>No se pudo guardar el paciente %1.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cannot create a session customer link for an invalid patient.</source>
        <translation>No se puede crear un vínculo de cliente de sesiones para un paciente no válido.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed to start customer-link transaction: %1</source>
        <translation>No se pudo iniciar la transacción de vínculo de cliente: %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+16"/>
        <source>Failed to create a session customer row for patient %1.</source>
        <translation>No se pudo crear el registro de cliente de sesiones para el paciente %1.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Failed to create the legacy customer mapping for patient %1.</source>
        <translation>No se pudo crear la correspondencia con el cliente anterior para el paciente %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Failed to commit customer-link transaction: %1</source>
        <translation>No se pudo confirmar la transacción de vínculo de cliente: %1</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Failed to archive patient %1.</source>
        <translation>No se pudo archivar el paciente %1.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Failed to restore patient %1.</source>
        <translation>No se pudo restaurar el paciente %1.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Failed to write audit log for patient %1.</source>
        <translation>No se pudo escribir el registro de auditoría del paciente %1.</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>Session intelligence for legacy session %1 was not found.</source>
        <translation>No se encontró el análisis de la sesión %1.</translation>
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
        <location filename="../../legacy/Customers.cpp" line="+46"/>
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
    <name>Export</name>
    <message>
        <location filename="../../mainwindow/Export.ui" line="+7"/>
        <source>Export dialog</source>
        <translation>Exportación</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export to :</source>
        <translation>Exportar a:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Mark Events</source>
        <translation>Marcar eventos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unmark Events</source>
        <translation>Desmarcar eventos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mark all</source>
        <translation>Marcar todo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mark raw</source>
        <translation>Marcar señales brutas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mark IBI</source>
        <translation>Marcar IBI</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unmark all</source>
        <translation>Desmarcar todo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mark HRV</source>
        <translation>Marcar VFC</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unmark raw</source>
        <translation>Desmarcar señales brutas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unmark IBI</source>
        <translation>Desmarcar IBI</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unmark HRV</source>
        <translation>Desmarcar VFC</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mark Camera</source>
        <translation>Marcar cámara</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unmark Camera</source>
        <translation>Desmarcar cámara</translation>
    </message>
    <message>
        <location filename="../../export/CsvColumns.cpp" line="+12"/>
        <source>Event (event)</source>
        <translation>Evento (event)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blood Volume Pulse (bvp)</source>
        <translation>Pulso de volumen sanguíneo (bvp)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Galvanic Skin Response (gsr)</source>
        <translation>Respuesta galvánica de la piel (gsr)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiration (resp)</source>
        <translation>Respiración (resp)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiration 2 (resp2)</source>
        <translation>Respiración 2 (resp2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature (temp)</source>
        <translation>Temperatura (temp)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bpheg (bpheg)</source>
        <translation>bpheg (bpheg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pressure (pres)</source>
        <translation>Presión (pres)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heart Rate (hr)</source>
        <translation>Frecuencia cardíaca (hr)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw Heart Rate (hr_raw)</source>
        <translation>Frecuencia cardíaca bruta (hr_raw)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiration Rate (respr_rate)</source>
        <translation>Frecuencia respiratoria (respr_rate)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CO2 (co2)</source>
        <translation>CO2 (co2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pressure 2 (pres2)</source>
        <translation>Presión 2 (pres2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pressure 3 (pres3)</source>
        <translation>Presión 3 (pres3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resistance (res)</source>
        <translation>Resistencia (res)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resistance 2 (res2)</source>
        <translation>Resistencia 2 (res2)</translation>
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
        <translation>Dirección de P1 (p1_direction)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P1 power (p1_power)</source>
        <translation>Potencia de P1 (p1_power)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SPO2 (spo2)</source>
        <translation>SPO2 (spo2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mean RR, epoch (mean_rr_epoch)</source>
        <translation>RR medio, época (mean_rr_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mean RR, total (mean_rr_total)</source>
        <translation>RR medio, total (mean_rr_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDNN, epoch (sdnn_epoch)</source>
        <translation>SDNN, época (sdnn_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDNN, total (sdnn_total)</source>
        <translation>SDNN, total (sdnn_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RMSSD, epoch (rmssd_epoch)</source>
        <translation>RMSSD, época (rmssd_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RMSSD, total (rmssd_total)</source>
        <translation>RMSSD, total (rmssd_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NN50, epoch (nn50_epoch)</source>
        <translation>NN50, época (nn50_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NN50, total (nn50_total)</source>
        <translation>NN50, total (nn50_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak in Very Low-Frequency range, epoch (vlf_peak_epoch)</source>
        <translation>Pico en la banda de muy baja frecuencia, época (vlf_peak_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak in Very Low-Frequency range, total (vlf_peak_total)</source>
        <translation>Pico en la banda de muy baja frecuencia, total (vlf_peak_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak in Low-Frequency range, epoch (lf_peak_epoch)</source>
        <translation>Pico en la banda de baja frecuencia, época (lf_peak_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak in Low-Frequency range, total (lf_peak_total)</source>
        <translation>Pico en la banda de baja frecuencia, total (lf_peak_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak in High-Frequency range, epoch (hf_peak_epoch)</source>
        <translation>Pico en la banda de alta frecuencia, época (hf_peak_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak in High-Frequency range, total (hf_peak_total)</source>
        <translation>Pico en la banda de alta frecuencia, total (hf_peak_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of Very Low-Frequency range, epoch (vlf_power_epoch)</source>
        <translation>Potencia de la banda de muy baja frecuencia, época (vlf_power_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of Very Low-Frequency range, total (vlf_power_total)</source>
        <translation>Potencia de la banda de muy baja frecuencia, total (vlf_power_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of Low-Frequency range, epoch (lf_power_epoch)</source>
        <translation>Potencia de la banda de baja frecuencia, época (lf_power_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of Low-Frequency range, total (lf_power_total)</source>
        <translation>Potencia de la banda de baja frecuencia, total (lf_power_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of High-Frequency range, epoch (hf_power_epoch)</source>
        <translation>Potencia de la banda de alta frecuencia, época (hf_power_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of High-Frequency range, total (hf_power_total)</source>
        <translation>Potencia de la banda de alta frecuencia, total (hf_power_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of Very Low-Frequency range in %, epoch (vlf_power_prcnt_epoch)</source>
        <translation>Potencia de la banda de muy baja frecuencia en %, época (vlf_power_prcnt_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of Very Low-Frequency range in %, total (vlf_power_prcnt_total)</source>
        <translation>Potencia de la banda de muy baja frecuencia en %, total (vlf_power_prcnt_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of Low-Frequency range in %, epoch (lf_power_prcnt_epoch)</source>
        <translation>Potencia de la banda de baja frecuencia en %, época (lf_power_prcnt_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of Low-Frequency range in %, total (lf_power_prcnt_total)</source>
        <translation>Potencia de la banda de baja frecuencia en %, total (lf_power_prcnt_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of High-Frequency range in %, epoch (hf_power_prcnt_epoch)</source>
        <translation>Potencia de la banda de alta frecuencia en %, época (hf_power_prcnt_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of High-Frequency range in %, total (hf_power_prcnt_total)</source>
        <translation>Potencia de la banda de alta frecuencia en %, total (hf_power_prcnt_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rate of LF to HF in %, epoch (lf_div_hf_prcnt_epoch)</source>
        <translation>Relación LF/HF en %, época (lf_div_hf_prcnt_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rate of LF to HF in %, total (lf_div_hf_prcnt_total)</source>
        <translation>Relación LF/HF en %, total (lf_div_hf_prcnt_total)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Power of High-Frequency range in normal units, epoch (hf_power_nu_epoch)</source>
        <translation>Potencia de la banda de alta frecuencia en unidades normalizadas, época (hf_power_nu_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of High-Frequency range in normal units, total (hf_power_nu_total)</source>
        <translation>Potencia de la banda de alta frecuencia en unidades normalizadas, total (hf_power_nu_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yaw</source>
        <translation>Guiñada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pitch</source>
        <translation>Cabeceo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll</source>
        <translation>Alabeo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Camera HR (heart rate)</source>
        <translation>FC de cámara (frecuencia cardíaca)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow raised left</source>
        <translation>Ceja izquierda levantada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow raised right</source>
        <translation>Ceja derecha levantada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow lowered left</source>
        <translation>Ceja izquierda bajada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow lowered right</source>
        <translation>Ceja derecha bajada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Smile</source>
        <translation>Sonrisa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kiss</source>
        <translation>Beso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouth open</source>
        <translation>Boca abierta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes closed left</source>
        <translation>Ojo izquierdo cerrado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes closed right</source>
        <translation>Ojo derecho cerrado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes turn left</source>
        <translation>Mirada a la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes turn right</source>
        <translation>Mirada a la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes up</source>
        <translation>Mirada hacia arriba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes down</source>
        <translation>Mirada hacia abajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tongue out</source>
        <translation>Lengua fuera</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puff right</source>
        <translation>Mejilla derecha inflada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puff left</source>
        <translation>Mejilla izquierda inflada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face present (face_present)</source>
        <translation>Rostro presente (face_present)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detection confidence (face_detection_confidence)</source>
        <translation>Confianza de detección (face_detection_confidence)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tracking quality (face_tracking_quality)</source>
        <translation>Calidad del seguimiento (face_tracking_quality)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Analysis confidence (face_analysis_confidence)</source>
        <translation>Confianza del análisis (face_analysis_confidence)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face yaw (face_yaw)</source>
        <translation>Guiñada del rostro (face_yaw)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face pitch (face_pitch)</source>
        <translation>Cabeceo del rostro (face_pitch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face roll (face_roll)</source>
        <translation>Alabeo del rostro (face_roll)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eye openness (face_eye_openness)</source>
        <translation>Apertura de los ojos (face_eye_openness)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gaze stability (face_gaze_stability)</source>
        <translation>Estabilidad de la mirada (face_gaze_stability)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eye contact (face_eye_contact)</source>
        <translation>Contacto visual (face_eye_contact)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blink (face_blink)</source>
        <translation>Parpadeo (face_blink)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouth activity (face_mouth_activity)</source>
        <translation>Actividad de la boca (face_mouth_activity)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Smile intensity (face_smile_intensity)</source>
        <translation>Intensidad de la sonrisa (face_smile_intensity)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouth tension (face_mouth_tension)</source>
        <translation>Tensión de la boca (face_mouth_tension)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow furrow (face_brow_furrow)</source>
        <translation>Ceño fruncido (face_brow_furrow)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Head jitter (face_head_jitter)</source>
        <translation>Temblor de la cabeza (face_head_jitter)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Positive affect (face_positive_affect)</source>
        <translation>Afecto positivo (face_positive_affect)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suppression (face_suppression)</source>
        <translation>Supresión (face_suppression)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fusion quality (face_fusion_quality)</source>
        <translation>Calidad de la fusión (face_fusion_quality)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Engagement (face_engagement)</source>
        <translation>Compromiso (face_engagement)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stress (face_stress)</source>
        <translation>Estrés (face_stress)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valence (face_valence)</source>
        <translation>Valencia (face_valence)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arousal (face_arousal)</source>
        <translation>Activación (face_arousal)</translation>
    </message>
</context>
<context>
    <name>GraphViewsPanel</name>
    <message>
        <location filename="../../training/studio/GraphViewsPanel.cpp" line="+34"/>
        <location line="+239"/>
        <source>Graph views</source>
        <translation>Vistas de gráficos</translation>
    </message>
    <message>
        <location line="-233"/>
        <source>Save a named combination of graphs. Applying a view changes only which graphs are displayed.</source>
        <translation>Guarde una combinación de gráficos con nombre. Aplicar una vista solo cambia qué gráficos se muestran.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>View name</source>
        <translation>Nombre de la vista</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Use current graphs</source>
        <translation>Usar los gráficos actuales</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save view</source>
        <translation>Guardar vista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply view</source>
        <translation>Aplicar vista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete view</source>
        <translation>Eliminar vista</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Saved graph views cannot be read. Existing settings were preserved.</source>
        <translation>No se pueden leer las vistas de gráficos guardadas. Se conservó la configuración existente.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Graph selection becomes available when session graphs are loaded.</source>
        <translation>La selección de gráficos estará disponible cuando se carguen los gráficos de la sesión.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose graphs, then save or apply the view.</source>
        <translation>Elija los gráficos y luego guarde o aplique la vista.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Unavailable graph: %1</source>
        <translation>Gráfico no disponible: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This view includes graphs unavailable in the current session. Use current graphs to create a compatible view.</source>
        <translation>Esta vista incluye gráficos no disponibles en la sesión actual. Use los gráficos actuales para crear una vista compatible.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Enter a name of up to 80 characters and select at least one available graph. Up to 40 views can be saved.</source>
        <translation>Escriba un nombre de hasta 80 caracteres y seleccione al menos un gráfico disponible. Se pueden guardar hasta 40 vistas.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Graph view saved.</source>
        <translation>Vista de gráficos guardada.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Graph views could not be saved. Check that the settings folder is writable.</source>
        <translation>No se pudieron guardar las vistas de gráficos. Compruebe que la carpeta de configuración admite escritura.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Graph view applied.</source>
        <translation>Vista de gráficos aplicada.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The view could not be applied. Select graphs available in the current session. The displayed graphs were preserved.</source>
        <translation>No se pudo aplicar la vista. Seleccione gráficos disponibles en la sesión actual. Se conservaron los gráficos mostrados.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Graph view deleted.</source>
        <translation>Vista de gráficos eliminada.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Replace the saved view &quot;%1&quot;?</source>
        <translation>¿Reemplazar la vista guardada &quot;%1&quot;?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Delete the saved view &quot;%1&quot;?</source>
        <translation>¿Eliminar la vista guardada &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <location filename="../../ui/LanguageManager.cpp" line="+94"/>
        <source>Reloading the application</source>
        <translation>Reiniciando la aplicación</translation>
    </message>
    <message>
        <location line="+149"/>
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
        <source>No sensor chosen</source>
        <translation type="vanished">No se ha elegido ningún sensor</translation>
    </message>
    <message>
        <source>Sensor connected</source>
        <translation type="vanished">Sensor conectado</translation>
    </message>
    <message>
        <source>Sensor not connected</source>
        <translation type="vanished">Sensor no conectado</translation>
    </message>
    <message>
        <location filename="../../mainwindow/SessionExport.cpp" line="+72"/>
        <source>The signed-in user may not export this session.</source>
        <translation>El usuario conectado no puede exportar esta sesión.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>The CSV files of the session were not written: the session was closed during the export.</source>
        <translation>No se escribieron los archivos CSV de la sesión: la sesión se cerró durante la exportación.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The CSV files of the session were not written: the signed-in user may not export it.</source>
        <translation>No se escribieron los archivos CSV de la sesión: el usuario conectado no puede exportarla.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Export data files already exist. Files will be rewrited after coninue.</source>
        <translation>Los archivos de exportación ya existen. Se sobrescribirán si continúa.</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+15"/>
        <location line="+74"/>
        <location line="+7"/>
        <source>Exporting data ... </source>
        <translation>Exportando datos ... </translation>
    </message>
    <message>
        <location line="-76"/>
        <location line="+118"/>
        <source>Export process is finished.</source>
        <translation>La exportación ha finalizado.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/BeatIntervalsExport.cpp" line="+72"/>
        <location filename="../../mainwindow/SessionExport.cpp" line="-115"/>
        <location line="+3"/>
        <source>Could not save the CSV file.</source>
        <translation>No se pudo guardar el archivo CSV.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/SessionExport.cpp" line="+35"/>
        <source>The export file name is too long for the file system.</source>
        <translation>El nombre del archivo de exportación es demasiado largo para el sistema de archivos.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export image file already exists. File will be rewrited after coninue.</source>
        <translation>La imagen de exportación ya existe. Se sobrescribirá si continúa.</translation>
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
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../../mainwindow/SessionExport.cpp" line="+47"/>
        <source>The session has no samples to draw.</source>
        <translation>La sesión no tiene muestras para dibujar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The picture would be %1 x %2 pixels, more than the %3 pixels a PNG image can have in width or height. The session is too long for an image export.</source>
        <translation>La imagen tendría %1 x %2 píxeles, más que los %3 píxeles que una imagen PNG puede tener de ancho o de alto. La sesión es demasiado larga para exportarla como imagen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The picture would be %1 x %2 pixels, more than the %3 million pixels an image export can hold. Choose fewer graphs.</source>
        <translation>La imagen tendría %1 x %2 píxeles, más que los %3 millones de píxeles que admite una exportación de imagen. Elija menos gráficos.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not enough memory for a picture of %1 x %2 pixels.</source>
        <translation>No hay memoria suficiente para una imagen de %1 x %2 píxeles.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not save the PNG file: %1</source>
        <translation>No se pudo guardar el archivo PNG: %1</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindow.ui" line="+163"/>
        <location filename="../../mainwindow/WorkspaceMenus.cpp" line="+73"/>
        <location line="+54"/>
        <location line="+21"/>
        <location line="+4"/>
        <source>Export from DB</source>
        <translation>Exportar desde la BD</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export current session</source>
        <translation>Exportar la sesión actual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import to DB</source>
        <translation>Importar a la BD</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Import session to DB</source>
        <translation>Importar una sesión a la BD</translation>
    </message>
    <message>
        <source>Session</source>
        <translation type="vanished">Sesión</translation>
    </message>
    <message>
        <location filename="../../mainwindow/WorkspaceMenus.cpp" line="-3"/>
        <source>Session was exported successfully!</source>
        <translation>¡La sesión se exportó correctamente!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Can&apos;t export session</source>
        <translation>No se puede exportar la sesión</translation>
    </message>
    <message>
        <location line="-94"/>
        <location line="+102"/>
        <location line="+8"/>
        <location line="+2"/>
        <location line="+8"/>
        <location line="+3"/>
        <source>Import from DB</source>
        <translation>Importar desde BD</translation>
    </message>
    <message>
        <location line="-132"/>
        <source>Another operation is still running. Try again when it has finished.</source>
        <translation>Todavía hay otra operación en curso. Inténtelo de nuevo cuando haya terminado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop the recording or close the reviewed session first.</source>
        <translation>Detenga primero la grabación o cierre la sesión que está revisando.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Only a clinic administrator can import sessions.</source>
        <translation>Solo un administrador de la clínica puede importar sesiones.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>You do not have permission to export this session.</source>
        <translation>No tiene permiso para exportar esta sesión.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Open a recorded session in review first.</source>
        <translation>Abra primero una sesión grabada en revisión.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Data (*.orv)</source>
        <translation>Datos (*.orv)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Session was imported successfully!</source>
        <translation>¡La sesión se importó correctamente!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Can&apos;t import, file is broken</source>
        <translation>No se puede importar: el archivo está dañado</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Importing session...</source>
        <translation>Importando la sesión...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindow.ui" line="-156"/>
        <source>Orvane_Mac</source>
        <translation>Orvane_Mac</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Device model:</source>
        <translation>Modelo del dispositivo:</translation>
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
        <translation>Temporizador de sesión : 00:00:00</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom-out: </source>
        <translation>Alejar: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drag this slider to zoom the graph horizontally.</source>
        <translation>Arrastre este control para ampliar el gráfico en horizontal.</translation>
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
        <translation>Hacer una pregunta</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+5"/>
        <source>toolBar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Start Session</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Review Session</source>
        <translation>Revisar sesión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Questions Sets</source>
        <translation>Conjuntos de preguntas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Customers</source>
        <translation>Clientes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Salir</translation>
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
        <translation>Pausa</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/MainWindowModes.cpp" line="-181"/>
        <location filename="../../mainwindow/MainWindowSession.cpp" line="-291"/>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw IBI</source>
        <translation>Dibujar IBI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mix mode</source>
        <translation>Modo mixto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export to CSV</source>
        <translation>Exportar a CSV</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/CameraChooser.cpp" line="+135"/>
        <location filename="../../mainwindow/MainWindowConstruction.cpp" line="+211"/>
        <location line="+2"/>
        <source>Camera</source>
        <translation>Cámara</translation>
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
        <translation>activar/desactivar gráfico BVP</translation>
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
        <translation>activar/desactivar gráfico GSR</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/DisplayBlockTable.cpp" line="+1"/>
        <source>TEMP</source>
        <translation>TEMP</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off TEMP graph</source>
        <translation>activar/desactivar gráfico de temperatura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PRESURE</source>
        <translation>Presión</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off PRESURE graph</source>
        <translation>activar/desactivar gráfico de presión</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/DisplayBlockTable.cpp" line="+1"/>
        <source>RESP</source>
        <translation>RESP</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off RESP graph</source>
        <translation>activar/desactivar gráfico de respiración</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RESP 2</source>
        <translation>RESP 2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off RESP 2 graph</source>
        <translation>activar/desactivar gráfico de respiración 2</translation>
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
        <translation>activar/desactivar gráfico BPHEG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HRV</source>
        <translation>VFC</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off HRV graph</source>
        <translation>activar/desactivar gráfico de VFC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yaw</source>
        <translation>Guiñada</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off yaw graph</source>
        <translation>activar/desactivar gráfico de guiñada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pitch</source>
        <translation>Cabeceo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off pitch graph</source>
        <translation>activar/desactivar gráfico de cabeceo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll</source>
        <translation>Alabeo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off roll graph</source>
        <translation>activar/desactivar gráfico de alabeo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/MainWindowDerived.cpp" line="+14"/>
        <location filename="../../mainwindow/MainWindowTick.cpp" line="-117"/>
        <source>HR</source>
        <translation>FC</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off hr graph</source>
        <translation>activar/desactivar gráfico de FC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Smile</source>
        <translation>Sonrisa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off smile gpaph</source>
        <translation>activar/desactivar gráfico de sonrisa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kiss</source>
        <translation>Beso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off kiss graph</source>
        <translation>activar/desactivar gráfico de beso</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/DisplayBlockTable.cpp" line="+17"/>
        <source>Mouth open</source>
        <translation>Boca abierta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off mouth open signal graph</source>
        <translation>activar/desactivar gráfico de boca abierta</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/DisplayBlockTable.cpp" line="+1"/>
        <source>Tongue out</source>
        <translation>Lengua fuera</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off tongue out graph</source>
        <translation>activar/desactivar gráfico de lengua fuera</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puff right</source>
        <translation>Inflar derecha</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off puff right signal graph</source>
        <translation>activar/desactivar gráfico de inflar derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puff left</source>
        <translation>Inflar izquierda</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off puff left signal graph</source>
        <translation>activar/desactivar gráfico de inflar izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow raised left</source>
        <translation>Ceja izquierda levantada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow raised right</source>
        <translation>Ceja derecha levantada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow lowered left</source>
        <translation>Ceja izquierda bajada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow lowered right</source>
        <translation>Ceja derecha bajada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes closed left</source>
        <translation>Ojo izquierdo cerrado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes closed right</source>
        <translation>Ojo derecho cerrado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes turn left</source>
        <translation>Ojos a la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes turn right</source>
        <translation>Ojos a la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/DisplayBlockTable.cpp" line="+11"/>
        <source>Eyes up</source>
        <translation>Ojos arriba</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/DisplayBlockTable.cpp" line="+1"/>
        <source>Eyes down</source>
        <translation>Ojos abajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Questions list dialog</source>
        <translation>Diálogo de lista de preguntas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PRESURE 2</source>
        <translation>Presión 2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off PRESURE 2 graph</source>
        <translation>activar/desactivar gráfico de presión 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PRESURE 3</source>
        <translation>Presión 3</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off PRESURE 3 graph</source>
        <translation>activar/desactivar gráfico de presión 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RESISTANCE 1</source>
        <translation>Resistencia 1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off RESISTANCE graph</source>
        <translation>activar/desactivar gráfico de resistencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RESISTANCE 2</source>
        <translation>Resistencia 2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off RESISTANCE 2 graph</source>
        <translation>activar/desactivar gráfico de resistencia 2</translation>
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
        <translation>activar/desactivar gráfico de CO2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export to PNG</source>
        <translation>Exportar a PNG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Smooth scrolliing</source>
        <translation>Desplazamiento suave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Smooth scrolling of signal</source>
        <translation>Desplazamiento suave de la señal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Allow events</source>
        <translation>Permitir eventos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Safe/Unsafe</source>
        <translation>Seguro/No seguro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enable server data transmition.</source>
        <translation>Activar el envío de datos al servidor.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowConstruction.cpp" line="-143"/>
        <location filename="../../mainwindow/MainWindowPostSession.cpp" line="+121"/>
        <location filename="../../mainwindow/MainWindowSession.cpp" line="+104"/>
        <source>Clinic</source>
        <translation>Clínica</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Exported Files</source>
        <translation>Archivos exportados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open the exported files folder.</source>
        <translation>Abrir la carpeta de archivos exportados.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Session overview navigator. Drag the blue viewport left or right to scroll horizontally through the session.</source>
        <translation>Navegador de la vista general de la sesión. Arrastre el recuadro azul a la izquierda o a la derecha para desplazarse por la sesión.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/FaceMonitor.cpp" line="+363"/>
        <source>Video Monitor</source>
        <translation>Monitor de vídeo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn the camera monitoring on or off and show its signal options.</source>
        <translation>Activar o desactivar la supervisión por cámara y mostrar sus opciones de señal.</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+19"/>
        <source>Camera connected.</source>
        <translation>Cámara conectada.</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Camera data stored for session %1.</source>
        <translation>Datos de la cámara guardados para la sesión %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Camera data not available for session %1.</source>
        <translation>No hay datos de la cámara para la sesión %1.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowFaceData.cpp" line="+180"/>
        <source>No detailed camera JSONL found for review session %1.</source>
        <translation>No se encontró un JSONL detallado de la cámara para la sesión revisada %1.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/SessionMediaBar.cpp" line="+36"/>
        <source>Session audio</source>
        <translation>Audio de la sesión</translation>
    </message>
    <message>
        <location filename="../../mainwindow/FaceMonitor.cpp" line="-504"/>
        <source>Face present</source>
        <translation>Rostro presente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Detection conf</source>
        <translation>Conf. de detección</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tracking quality</source>
        <translation>Calidad de seguimiento</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Analysis conf</source>
        <translation>Conf. de análisis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face yaw</source>
        <translation>Guiñada del rostro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Face pitch</source>
        <translation>Cabeceo del rostro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face roll</source>
        <translation>Alabeo del rostro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Eye openness</source>
        <translation>Apertura de ojos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gaze stability</source>
        <translation>Estabilidad de la mirada</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Eyes gaze</source>
        <translation>Mirada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blink</source>
        <translation>Parpadeo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mouth activity</source>
        <translation>Actividad de la boca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Smile intensity</source>
        <translation>Intensidad de la sonrisa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mouth tension</source>
        <translation>Tensión de la boca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow furrow</source>
        <translation>Ceño fruncido</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Head jitter</source>
        <translation>Temblor de la cabeza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Positive affect</source>
        <translation>Afecto positivo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Suppression</source>
        <translation>Supresión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fusion quality</source>
        <translation>Calidad de fusión</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Engagement</source>
        <translation>Implicación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stress</source>
        <translation>Estrés</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Valence</source>
        <translation>Valencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arousal</source>
        <translation>Activación</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowLineThickness.cpp" line="+30"/>
        <source>Line Thickness:</source>
        <translation>Grosor de línea:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose how thick the chart lines will be.</source>
        <translation>Elija el grosor de las líneas de los gráficos.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/BvpAmplitudeIndicator.cpp" line="+54"/>
        <location line="+20"/>
        <source>BVP Amplitude: --</source>
        <translation>Amplitud BVP: --</translation>
    </message>
    <message>
        <location filename="../../mainwindow/DisplayBlockTable.cpp" line="-7"/>
        <source>RESP2</source>
        <translation>Resp. 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PRESSURE</source>
        <translation>Presión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PRESSURE2</source>
        <translation>Presión 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PRESSURE3</source>
        <translation>Presión 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RES1</source>
        <translation>Resist. 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RES2</source>
        <translation>Resist. 2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>YAW</source>
        <translation>Guiñada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PITCH</source>
        <translation>Cabeceo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ROLL</source>
        <translation>Alabeo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CAM HR</source>
        <translation>FC cámara</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SMILE</source>
        <translation>Sonrisa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KISS</source>
        <translation>Beso</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Puff R</source>
        <translation>Mejilla D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puff L</source>
        <translation>Mejilla I</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow raised L</source>
        <translation>Ceja alzada I</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow raised R</source>
        <translation>Ceja alzada D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow lowered L</source>
        <translation>Ceja bajada I</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow lowered R</source>
        <translation>Ceja bajada D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes closed L</source>
        <translation>Ojo cerrado I</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes closed R</source>
        <translation>Ojo cerrado D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes turn L</source>
        <translation>Mirada izq.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes turn R</source>
        <translation>Mirada der.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>FACE PRS</source>
        <translation>CARA PRES</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE DET</source>
        <translation>CARA DET</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE TRQ</source>
        <translation>CARA SEG</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE CNF</source>
        <translation>CARA CONF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE YAW</source>
        <translation>CARA GUIÑ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE PIT</source>
        <translation>CARA CAB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE ROL</source>
        <translation>CARA ALAB</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE EYE</source>
        <translation>CARA OJOS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE GAZ</source>
        <translation>CARA MIR</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE CNT</source>
        <translation>CARA CENT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE BLK</source>
        <translation>CARA PARP</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE MTH</source>
        <translation>CARA BOCA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE SMI</source>
        <translation>CARA SONR</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE TEN</source>
        <translation>CARA TENS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE BRF</source>
        <translation>CARA CEÑO</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE JIT</source>
        <translation>CARA TEMB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE POS</source>
        <translation>CARA POS</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE SUP</source>
        <translation>CARA SUPR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE FUQ</source>
        <translation>CARA CAL</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE ENG</source>
        <translation>CARA IMPL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE STR</source>
        <translation>CARA ESTR</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE VAL</source>
        <translation>CARA VAL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE ARO</source>
        <translation>CARA ACT</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowDerived.cpp" line="+0"/>
        <source>S</source>
        <translation>R</translation>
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
        <translation>Coherencia</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Derived signals</source>
        <translation>Señales derivadas</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowSession.cpp" line="+116"/>
        <source>The recording could not be saved. Free disk space and press Stop to retry.</source>
        <translation>No se pudo guardar la grabación. Libere espacio en disco y pulse Detener para reintentar.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/StatusLine.cpp" line="+13"/>
        <source>Reviewing recorded session.</source>
        <translation>Revisando una sesión grabada.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowModes.cpp" line="+63"/>
        <location filename="../../mainwindow/StatusLine.cpp" line="+2"/>
        <source>Ready.</source>
        <translation>Listo.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowSession.cpp" line="-224"/>
        <location filename="../../mainwindow/StatusLine.cpp" line="+2"/>
        <source>Please, connect sensor to the PC.</source>
        <translation>Conecte un sensor al ordenador.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowTick.cpp" line="-131"/>
        <source>New session is unavailable. It&apos;s &apos;Data From File&apos; mode</source>
        <translation>No se puede iniciar una sesión nueva. Está en el modo &apos;Datos desde archivo&apos;</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Session timer : %1:%2:%3</source>
        <translation>Tiempo de sesión : %1:%2:%3</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>stress</source>
        <translation>estrés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>relax</source>
        <translation>relajación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fear</source>
        <translation>Miedo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>thought</source>
        <translation>pensamiento</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>The recording was stopped: the signed-in user no longer has access to this patient.</source>
        <translation>La grabación se detuvo: el usuario que ha iniciado sesión ya no tiene acceso a este paciente.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/BvpAmplitudeIndicator.cpp" line="-18"/>
        <source>Bad BVP Amplitude: %1</source>
        <translation>Amplitud BVP mala: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Low BVP Amplitude: %1</source>
        <translation>Amplitud BVP baja: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BVP Amplitude: %1</source>
        <translation>Amplitud BVP: %1</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowSession.cpp" line="+14"/>
        <source>The replay file has played to its end. Restart Orvane to record from it again.</source>
        <translation>El archivo de reproducción ha llegado a su fin. Reinicie Orvane para volver a grabar desde él.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No data has come from the sensor for two seconds. Check the sensor and start again.</source>
        <translation>No han llegado datos del sensor durante dos segundos. Compruebe el sensor y vuelva a empezar.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Could not start the session.</source>
        <translation>No se pudo iniciar la sesión.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The export folder still holds the file %1 of an earlier session with the same number. Move it elsewhere, then start the session again.</source>
        <translation>La carpeta de exportación aún contiene el archivo %1 de una sesión anterior con el mismo número. Muévalo a otro lugar y vuelva a iniciar la sesión.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The sessions folder still holds the file %1 of an earlier session with the same number. Move it elsewhere, then start the session again.</source>
        <translation>La carpeta de sesiones todavía contiene el archivo %1 de una sesión anterior con el mismo número. Muévalo a otro lugar y vuelva a iniciar la sesión.</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+22"/>
        <source>Could not create the recording files.</source>
        <translation>No se pudieron crear los archivos de grabación.</translation>
    </message>
    <message>
        <location line="+136"/>
        <source>Saving the session&apos;s beats...</source>
        <translation>Guardando los latidos de la sesión...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowReviewReplay.cpp" line="-90"/>
        <location line="+86"/>
        <source>Replay</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <location line="-84"/>
        <source>Replay the reviewed session in real time from the beginning.</source>
        <translation>Reproduce la sesión revisada en tiempo real desde el principio.</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../../mainwindow/MainWindowSession.cpp" line="+21"/>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <location filename="../../mainwindow/ReviewTransportBar.cpp" line="+15"/>
        <source>Recording review</source>
        <translation>Revisión de la grabación</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Backward</source>
        <translation>Hacia atrás</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Forward</source>
        <translation>Hacia delante</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Recording position</source>
        <translation>Posición en la grabación</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Replay speed</source>
        <translation>Velocidad de reproducción</translation>
    </message>
    <message>
        <location filename="../../mainwindow/BeatIntervalsExport.cpp" line="-8"/>
        <location filename="../../mainwindow/MainWindowModes.cpp" line="-130"/>
        <source>Export beat intervals</source>
        <translation>Exportar intervalos entre latidos</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowModes.cpp" line="+61"/>
        <location filename="../../mainwindow/MainWindowReview.cpp" line="+196"/>
        <source>Back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <location line="+208"/>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Back to maximized</source>
        <translation>Volver a maximizado</translation>
    </message>
    <message>
        <location filename="../../mainwindow/PostSessionTasks.cpp" line="+136"/>
        <source>Finalizing session analysis...</source>
        <translation>Finalizando el análisis de la sesión...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowPostSession.cpp" line="+1"/>
        <source>Finish recording or close review before opening the clinic.</source>
        <translation>Termine la grabación o cierre la revisión antes de abrir la clínica.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/ReviewVideoDock.cpp" line="+28"/>
        <location line="+11"/>
        <source>Review Video</source>
        <translation>Vídeo de la revisión</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+22"/>
        <source>Cursor time: 00:00:00.000</source>
        <translation>Tiempo del cursor: 00:00:00.000</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>No review video available.</source>
        <translation>No hay vídeo para la revisión.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The video has not started yet at this cursor time.</source>
        <translation>El vídeo aún no ha empezado en este tiempo del cursor.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cursor time: %1</source>
        <translation>Tiempo del cursor: %1</translation>
    </message>
    <message>
        <location filename="../../mainwindow/FaceMonitor.cpp" line="+226"/>
        <location line="+47"/>
        <location line="+12"/>
        <location filename="../../mainwindow/MainWindowSession.cpp" line="-238"/>
        <location line="+94"/>
        <source>Camera helper could not be started.</source>
        <translation>No se pudo iniciar el asistente de la cámara.</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Camera stopped.</source>
        <translation>Cámara detenida.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Camera permission is required. Enable it in System Settings and try again.</source>
        <translation>Se necesita permiso para la cámara. Actívelo en la configuración del sistema e inténtelo de nuevo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Camera Permission</source>
        <translation>Permiso de cámara</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Camera permission is required to run Face Helper.</source>
        <translation>Se necesita permiso de cámara para ejecutar Face Helper.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click &quot;Open Settings&quot; only if you want to grant camera access manually.</source>
        <translation>Pulse «Abrir configuración» solo si quiere conceder el acceso a la cámara manualmente.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Settings</source>
        <translation>Abrir configuración</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+2"/>
        <location line="+19"/>
        <location line="+88"/>
        <source>Connecting to the camera...</source>
        <translation>Conectando con la cámara...</translation>
    </message>
    <message>
        <location filename="../../media/FaceHelperLocator.cpp" line="+273"/>
        <source>Script not found: %1</source>
        <translation>No se encontró el script: %1</translation>
    </message>
    <message>
        <location filename="../../mainwindow/CameraChooser.cpp" line="-75"/>
        <source>Unavailable camera: %1</source>
        <translation>Cámara no disponible: %1</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>The camera selection could not be saved. Check the configuration folder and try again.</source>
        <translation>No se pudo guardar la selección de cámara. Compruebe la carpeta de configuración e inténtelo de nuevo.</translation>
    </message>
    <message>
        <location filename="../../media/FaceHelperHost.cpp" line="+324"/>
        <source>The recording was stopped because the camera helper stopped unexpectedly.</source>
        <translation>La grabación se detuvo porque el programa auxiliar de la cámara se cerró inesperadamente.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The camera helper stopped and could not be restarted. The camera monitor is off.</source>
        <translation>El programa auxiliar de la cámara se cerró y no se pudo reiniciar. La supervisión de la cámara está desactivada.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/BeatIntervalsExport.cpp" line="+3"/>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowReview.cpp" line="+0"/>
        <source>Opening the session...</source>
        <translation>Abriendo la sesión...</translation>
    </message>
</context>
<context>
    <name>NoteTemplatesUI</name>
    <message>
        <location filename="../../clinic/screens/NoteTemplatesUI.cpp" line="+60"/>
        <location line="+84"/>
        <source>Template revisions</source>
        <translation>Revisiones de la plantilla</translation>
    </message>
    <message>
        <location line="-76"/>
        <source>Revision %1 — %2 — %3</source>
        <translation>Revisión %1 — %2 — %3</translation>
    </message>
    <message>
        <location line="+21"/>
        <location filename="../../mainwindow/SessionSourceRecord.cpp" line="-40"/>
        <source>Meeting topics and summary</source>
        <translation>Temas de la reunión y resumen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/SessionSourceRecord.cpp" line="+1"/>
        <source>Training performed</source>
        <translation>Entrenamiento realizado</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/SessionSourceRecord.cpp" line="+1"/>
        <source>Patient response</source>
        <translation>Respuesta del paciente</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/SessionSourceRecord.cpp" line="+1"/>
        <source>Therapist impression</source>
        <translation>Impresión del terapeuta</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/SessionSourceRecord.cpp" line="+1"/>
        <source>Instructions and next meeting</source>
        <translation>Instrucciones y próxima reunión</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No template selected. Create a blank reusable template without patient-identifying details.</source>
        <translation>No hay ninguna plantilla seleccionada. Cree una plantilla reutilizable en blanco sin datos que identifiquen al paciente.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Note templates</source>
        <translation>Plantillas de nota</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+117"/>
        <source>Load note template</source>
        <translation>Cargar plantilla de nota</translation>
    </message>
    <message>
        <location line="-113"/>
        <source>Templates are shared with clinic staff. Loading changes only the five text fields in this open draft after confirmation. Patient, date, therapist, recording link and final-summary status are unchanged. Nothing is saved to the patient&apos;s record until you save the meeting summary.</source>
        <translation>Las plantillas se comparten con el personal de la clínica. Al cargar una, tras confirmar, solo cambian los cinco campos de texto de este borrador abierto. El paciente, la fecha, el terapeuta, el vínculo con la grabación y el estado de resumen definitivo no cambian. No se guarda nada en el expediente del paciente hasta que guarde el resumen de sesión.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+111"/>
        <source>New blank template</source>
        <translation>Nueva plantilla en blanco</translation>
    </message>
    <message>
        <location line="-110"/>
        <location line="+111"/>
        <source>Revise template</source>
        <translation>Revisar plantilla</translation>
    </message>
    <message>
        <location line="-110"/>
        <location line="+59"/>
        <source>Archive template</source>
        <translation>Archivar plantilla</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Load selected template</source>
        <translation>Cargar la plantilla seleccionada</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 — %2 — revision %3%4</source>
        <translation>%1 — %2 — revisión %3%4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (archived)</source>
        <translation> (archivada)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Archive this shared template? Existing meeting summaries and all template revisions are retained.</source>
        <translation>¿Archivar esta plantilla compartida? Se conservan los resúmenes de sesión existentes y todas las revisiones de la plantilla.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Replace draft note text</source>
        <translation>Reemplazar el texto del borrador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace all five text fields in this open draft with the selected template? Existing draft text will be replaced. No patient record is saved by this action.</source>
        <translation>¿Reemplazar los cinco campos de texto de este borrador abierto por la plantilla seleccionada? El texto actual del borrador se reemplazará. Esta acción no guarda ningún expediente de paciente.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The template changed or was archived. Refresh the selection before loading it.</source>
        <translation>La plantilla cambió o se archivó. Actualice la selección antes de cargarla.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Author reusable prompts only. Templates are shared with clinic staff: do not include names, contact details, identifiable patient history or case-specific findings. This editor starts blank for a new template; the current meeting&apos;s content is never copied automatically. Authored text remains in the language you enter.</source>
        <translation>Escriba solo indicaciones reutilizables. Las plantillas se comparten con el personal de la clínica: no incluya nombres, datos de contacto, antecedentes que identifiquen al paciente ni hallazgos de un caso concreto. Este editor empieza en blanco para una plantilla nueva; el contenido de la sesión actual nunca se copia automáticamente. El texto redactado queda en el idioma en que lo escriba.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Template name</source>
        <translation>Nombre de la plantilla</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Save shared note template</source>
        <translation>Guardar plantilla de nota compartida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save this reusable text as a shared clinic template? Confirm that it contains no identifiable patient information.</source>
        <translation>¿Guardar este texto reutilizable como plantilla compartida de la clínica? Confirme que no contiene información que identifique a un paciente.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Unsaved changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard the changes made in this window?</source>
        <translation>¿Descartar los cambios hechos en esta ventana?</translation>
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
        <translation>Ayuda en línea</translation>
    </message>
    <message>
        <location filename="../../ui/OnlineHelp.cpp" line="+1"/>
        <source>The browser could not be opened. Visit %1 for the complete handbook.</source>
        <translation>No se pudo abrir el navegador. Visite %1 para consultar el manual completo.</translation>
    </message>
</context>
<context>
    <name>PracticePanel</name>
    <message>
        <location filename="../../clinic/screens/PatientCare.cpp" line="-230"/>
        <source>Practice plan and diary</source>
        <translation>Plan de práctica y diario</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/PracticePanel.cpp" line="+40"/>
        <source>Practice is reported by the patient and entered by clinic staff. It is separate from measured sensor sessions.</source>
        <translation>La práctica la informa el paciente y la registra el personal de la clínica. Es independiente de las sesiones medidas con el sensor.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Plan revision %1</source>
        <translation>Revisión del plan %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+141"/>
        <source>Not reported</source>
        <translation>No informado</translation>
    </message>
    <message>
        <location line="-136"/>
        <location line="+73"/>
        <source>Practice date</source>
        <translation>Fecha de práctica</translation>
    </message>
    <message>
        <location line="-73"/>
        <location line="+76"/>
        <source>Reported minutes</source>
        <translation>Minutos informados</translation>
    </message>
    <message>
        <location line="-75"/>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>After</source>
        <translation>Después</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plan revision</source>
        <translation>Revisión del plan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Entered by</source>
        <translation>Registrado por</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Practice goal</source>
        <translation>Objetivo de la práctica</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Practice instructions</source>
        <translation>Instrucciones de práctica</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Minutes per practice</source>
        <translation>Minutos por práctica</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Practice days per week</source>
        <translation>Días de práctica por semana</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Plan used for diary entry</source>
        <translation>Plan usado para la entrada del diario</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save new plan revision</source>
        <translation>Guardar nueva revisión del plan</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Discomfort before (0–10)</source>
        <translation>Malestar antes (0–10)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Discomfort after (0–10)</source>
        <translation>Malestar después (0–10)</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+208"/>
        <source>Practice notes</source>
        <translation>Notas de práctica</translation>
    </message>
    <message>
        <location line="-205"/>
        <source>Add diary entry</source>
        <translation>Añadir entrada al diario</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+77"/>
        <location line="+38"/>
        <location line="+41"/>
        <source>Practice report</source>
        <translation>Informe de práctica</translation>
    </message>
    <message>
        <location line="-64"/>
        <source>Practice plan saved.</source>
        <translation>Plan de práctica guardado.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Practice entry saved.</source>
        <translation>Entrada de práctica guardada.</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+5"/>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The practice report could not be saved.</source>
        <translation>No se pudo guardar el informe de práctica.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Last 28 days: %1 reported minutes on %2 days.</source>
        <translation>Últimos 28 días: %1 minutos informados en %2 días.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 minutes per practice, %2 days per week</source>
        <translation>%1 minutos por práctica, %2 días por semana</translation>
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
    <name>ReviewVideo</name>
    <message>
        <location filename="../../mainwindow/ReviewVideoPanel.cpp" line="+36"/>
        <source>Precise paused seeking is unavailable for this video.</source>
        <translation>La búsqueda precisa en pausa no está disponible para este vídeo.</translation>
    </message>
</context>
<context>
    <name>SessionSourceRecord</name>
    <message>
        <location filename="../../mainwindow/MainWindowConstruction.cpp" line="+81"/>
        <location filename="../../mainwindow/SessionSourceRecord.cpp" line="+58"/>
        <location line="+60"/>
        <source>Imported source record</source>
        <translation>Registro de origen importado</translation>
    </message>
    <message>
        <location filename="../../mainwindow/SessionSourceRecord.cpp" line="-84"/>
        <source>Revision %1</source>
        <translation>Revisión %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>These are preserved records from the source workspace. They do not replace the current patient record or analysis.</source>
        <translation>Son registros conservados del espacio de trabajo de origen. No sustituyen el historial ni el análisis actuales del paciente.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Source session %1</source>
        <translation>Sesión de origen %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recorded by: %1</source>
        <translation>Grabado por: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Original meeting summaries</source>
        <translation>Resúmenes originales de las reuniones</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Original analysis summary</source>
        <translation>Resumen original del análisis</translation>
    </message>
</context>
<context>
    <name>TaskComparison</name>
    <message>
        <location filename="../../training/Comparison.cpp" line="-18"/>
        <source>Attention practice over time</source>
        <translation>Práctica de atención a lo largo del tiempo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only completed exercises with matching recorded protocol, sensor model, task, trial count, timing method and task language are compared. The first matching exercise per session is used; results are recalculated from individual trials. This is practice history, not a diagnostic assessment.</source>
        <translation>Solo se comparan los ejercicios completados con el mismo protocolo registrado, modelo de sensor, tarea, número de ensayos, método de temporización e idioma de la tarea. Se usa el primer ejercicio coincidente de cada sesión; los resultados se recalculan a partir de los ensayos individuales. Es un historial de práctica, no una evaluación diagnóstica.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Session</source>
        <translation>Sesión</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Correct trials (%)</source>
        <translation>Ensayos correctos (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missed responses</source>
        <translation>Respuestas omitidas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Responses to stop signals</source>
        <translation>Respuestas a señales de parada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incorrect responses</source>
        <translation>Respuestas incorrectas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mean correct response (ms)</source>
        <translation>Respuesta correcta media (ms)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No correct response time</source>
        <translation>Sin tiempo de respuesta correcta</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>At least two eligible sessions with matching completed exercises are required. Older exercises without recorded timing and language are excluded.</source>
        <translation>Se necesitan al menos dos sesiones válidas con ejercicios completados coincidentes. Se excluyen los ejercicios antiguos sin temporización ni idioma registrados.</translation>
    </message>
</context>
<context>
    <name>TrainingComparison</name>
    <message>
        <location line="-277"/>
        <source>Comparable training phases</source>
        <translation>Fases de entrenamiento comparables</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Included: %1. Missing or excluded: %2.</source>
        <translation>Incluidas: %1. Ausentes o excluidas: %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Groups require identical recorded plans, instructions, workshop content, sound settings, HR method and sensor model. Every phase needs at least 80% fresh HR coverage and the plan must finish. Attention-task sessions are excluded. Differences describe observations, not clinical improvement.</source>
        <translation>Los grupos requieren planes registrados, instrucciones, contenido de talleres, ajustes de sonido, método de FC y modelo de sensor idénticos. Cada fase necesita al menos un 80% de cobertura de FC reciente y el plan debe terminar. Se excluyen las sesiones con tareas de atención. Las diferencias describen observaciones, no una mejora clínica.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Baseline</source>
        <translation>Línea base</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Training</source>
        <translation>Entrenamiento</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Recovery</source>
        <translation>Recuperación</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Protocol group %1 — %2 sessions</source>
        <translation>Grupo de protocolo %1 — %2 sesiones</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>First session: %1 (%2). Latest session: %3 (%4).</source>
        <translation>Primera sesión: %1 (%2). Última sesión: %3 (%4).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Phase</source>
        <translation>Fase</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>First HR (bpm)</source>
        <translation>FC primera (lpm)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Latest HR (bpm)</source>
        <translation>FC última (lpm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HR difference (bpm)</source>
        <translation>Diferencia de FC (lpm)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mean HR across sessions (bpm)</source>
        <translation>FC media de las sesiones (lpm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Latest time at target (%)</source>
        <translation>Último tiempo en objetivo (%)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Recovery target observations</source>
        <translation>Observaciones del objetivo de recuperación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Session</source>
        <translation>Sesión</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>First sustained target (seconds)</source>
        <translation>Primer objetivo sostenido (segundos)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirmation (seconds)</source>
        <translation>Confirmación (segundos)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Observation status</source>
        <translation>Estado de la observación</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not recorded</source>
        <translation>No registrado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Confirmed</source>
        <translation>Confirmado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not confirmed</source>
        <translation>No confirmado</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Session numbers in this group:</source>
        <translation>Números de sesión de este grupo:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>At least two eligible sessions with the same recorded protocol are needed for phase comparison.</source>
        <translation>Se necesitan al menos dos sesiones válidas con el mismo protocolo registrado para comparar fases.</translation>
    </message>
</context>
<context>
    <name>TrainingExperience</name>
    <message>
        <location filename="../../training/studio/TrainingExperience.cpp" line="+60"/>
        <source>Breathing and target</source>
        <translation>Respiración y objetivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relaxation scene</source>
        <translation>Escena de relajación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local video feedback</source>
        <translation>Retroalimentación con vídeo local</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image feedback</source>
        <translation>Retroalimentación con imagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local audio feedback</source>
        <translation>Retroalimentación con audio local</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Feedback scene</source>
        <translation>Escena de retroalimentación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Soft light</source>
        <translation>Luz suave</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Balloon flight</source>
        <translation>Vuelo en globo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quiet garden</source>
        <translation>Jardín tranquilo</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+173"/>
        <source>Choose local video</source>
        <translation>Elegir vídeo local</translation>
    </message>
    <message>
        <location line="-172"/>
        <location line="+27"/>
        <source>Play / pause media</source>
        <translation>Reproducir / pausar medio</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Link media volume to target</source>
        <translation>Vincular el volumen del medio al objetivo</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+149"/>
        <source>Choose feedback image</source>
        <translation>Elegir imagen de retroalimentación</translation>
    </message>
    <message>
        <location line="-145"/>
        <source>The image becomes clearer as eligible HR approaches the target. Without current eligible HR, the image is hidden.</source>
        <translation>La imagen se vuelve más nítida a medida que la FC válida se acerca al objetivo. Sin FC válida actual, la imagen se oculta.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+153"/>
        <source>Choose local audio</source>
        <translation>Elegir audio local</translation>
    </message>
    <message>
        <location line="-150"/>
        <source>Link audio volume to target</source>
        <translation>Vincular el volumen del audio al objetivo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Linked audio is muted without current eligible HR. This player does not monitor the recording microphone.</source>
        <translation>El audio vinculado se silencia sin FC válida actual. Este reproductor no monitoriza el micrófono de la grabación.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The image could not be opened.</source>
        <translation>No se pudo abrir la imagen.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Approach the configured HR target to lift the balloon.</source>
        <translation>Acérquese al objetivo de FC configurado para elevar el globo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Approach the configured HR target to open the flowers.</source>
        <translation>Acérquese al objetivo de FC configurado para abrir las flores.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The light grows as HR approaches the configured target.</source>
        <translation>La luz crece a medida que la FC se acerca al objetivo configurado.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Feedback follows current eligible HR.</source>
        <translation>La retroalimentación sigue la FC válida actual.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Feedback unavailable: no current eligible HR.</source>
        <translation>Retroalimentación no disponible: no hay FC válida actual.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Images (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Video (*.mp4 *.mkv *.avi *.wmv *.mov);;All files (*)</source>
        <translation>Vídeo (*.mp4 *.mkv *.avi *.wmv *.mov);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Audio (*.wav *.mp3 *.flac *.ogg *.aac *.m4a)</source>
        <translation>Audio (*.wav *.mp3 *.flac *.ogg *.aac *.m4a)</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>The media could not be played. Choose another local file.</source>
        <translation>No se pudo reproducir el medio. Elija otro archivo local.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Choose an available local media file.</source>
        <translation>Elija un archivo multimedia local disponible.</translation>
    </message>
    <message>
        <location filename="../../training/studio/TrainingFeedbackImage.cpp" line="+26"/>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file is not a readable picture.</source>
        <translation>El archivo no es una imagen legible.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It has more than 64 million pixels.</source>
        <translation>Tiene más de 64 millones de píxeles.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The picture data is damaged.</source>
        <translation>Los datos de la imagen están dañados.</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exporting recording...</source>
        <translation>Exportando la grabación...</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Video with audio (MP4)</source>
        <translation>Vídeo con audio (MP4)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video only (MP4)</source>
        <translation>Solo vídeo (MP4)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Audio only (WAV)</source>
        <translation>Solo audio (WAV)</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+6"/>
        <location line="+12"/>
        <location filename="../../mainwindow/MainWindowConstruction.cpp" line="+6"/>
        <source>Export recording</source>
        <translation>Exportar grabación</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>WAV audio (*.wav)</source>
        <translation>Audio WAV (*.wav)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MP4 video (*.mp4)</source>
        <translation>Vídeo MP4 (*.mp4)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Choose a different file name to preserve the original recording.</source>
        <translation>Elija otro nombre de archivo para conservar la grabación original.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The recording could not be exported. The original files were preserved.</source>
        <translation>No se pudo exportar la grabación. Los archivos originales se conservaron.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/TrainingSessionAudio.cpp" line="+42"/>
        <source>Record microphone</source>
        <translation>Grabar micrófono</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+111"/>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <location line="-105"/>
        <source>Audio level: %p%</source>
        <translation>Nivel de audio: %p%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recording audio level</source>
        <translation>Nivel del audio grabado</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Play audio</source>
        <translation>Reproducir audio</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Audio volume</source>
        <translation>Volumen de audio</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+59"/>
        <source>Play conversation</source>
        <translation>Reproducir conversación</translation>
    </message>
    <message>
        <location line="-52"/>
        <location line="+1"/>
        <source>Conversation position</source>
        <translation>Posición en la conversación</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Pause conversation</source>
        <translation>Pausar conversación</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Audio playback failed. Check the audio output device.</source>
        <translation>No se pudo reproducir el audio. Compruebe el dispositivo de salida de audio.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Default microphone</source>
        <translation>Micrófono predeterminado</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Unavailable microphone: %1</source>
        <translation>Micrófono no disponible: %1</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+46"/>
        <location line="+196"/>
        <source>No microphone is available. Audio will not be recorded.</source>
        <translation>No hay ningún micrófono disponible. No se grabará el audio.</translation>
    </message>
    <message>
        <location line="-238"/>
        <location line="+32"/>
        <source>Microphone access was not granted in macOS privacy settings.</source>
        <translation>No se concedió el acceso al micrófono en los ajustes de privacidad de macOS.</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Microphone recording is off</source>
        <translation>La grabación del micrófono está desactivada</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The selected microphone does not support PCM recording.</source>
        <translation>El micrófono seleccionado no admite la grabación PCM.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The audio file could not be created. Check the recording folder.</source>
        <translation>No se pudo crear el archivo de audio. Compruebe la carpeta de grabación.</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+74"/>
        <source>Recording audio</source>
        <translation>Grabando audio</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Audio recording stopped because the file could not accept more data.</source>
        <translation>La grabación de audio se detuvo porque el archivo no admite más datos.</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+69"/>
        <location line="+10"/>
        <location line="+52"/>
        <source>Audio could not be finalized.</source>
        <translation>No se pudo finalizar el audio.</translation>
    </message>
    <message>
        <location line="-123"/>
        <source>Recording audio - level too high</source>
        <translation>Grabando audio - nivel demasiado alto</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+55"/>
        <source>Recording audio - no microphone signal</source>
        <translation>Grabando audio - sin señal del micrófono</translation>
    </message>
    <message>
        <location line="+63"/>
        <location line="+73"/>
        <source>Audio saved</source>
        <translation>Audio guardado</translation>
    </message>
</context>
<context>
    <name>TrainingSessionTimer</name>
    <message>
        <location filename="../../training/studio/TrainingSessionTimer.cpp" line="+40"/>
        <source>Set Session Timer</source>
        <translation>Temporizador de sesión</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Recording duration (HH:MM:SS). Recording stops and saves automatically when the timer expires.</source>
        <translation>Duración de la grabación (HH:MM:SS). La grabación se detiene y se guarda automáticamente al terminar el temporizador.</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Remaining: %1</source>
        <translation>Restante: %1</translation>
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
        <translation>Estudio de entrenamiento</translation>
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
        <translation>No se pudieron guardar los datos del entrenamiento. La grabación original se conserva.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Intervals are derived from recorded sample positions on the legacy 60 Hz grid. They are not device-clock timestamps or artifact-corrected NN intervals. Raw native fields are unscaled. All rows and exclusions are retained; verified import into external analysis software is not yet available.</source>
        <translation>Los intervalos se derivan de las posiciones de muestra registradas en la antigua rejilla de 60 Hz. No son marcas de tiempo del reloj del dispositivo ni intervalos NN corregidos de artefactos. Los campos nativos en bruto no están escalados. Se conservan todas las filas y exclusiones; aún no hay importación verificada en programas de análisis externos.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The file already exists. Replace it?</source>
        <translation>El archivo ya existe. ¿Reemplazarlo?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The beat export could not be saved. Check that this session has recorded HR data and the destination is writable.</source>
        <translation>No se pudo guardar la exportación de latidos. Compruebe que esta sesión tiene datos de FC registrados y que el destino admite escritura.</translation>
    </message>
    <message>
        <location filename="../../training/StudioSession.cpp" line="+85"/>
        <location filename="../../training/TrainingReport.cpp" line="-162"/>
        <source>Attention exercise results</source>
        <translation>Resultados del ejercicio de atención</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signal quality warning</source>
        <translation>Aviso de calidad de la señal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>HR input restored</source>
        <translation>Entrada de FC restablecida</translation>
    </message>
    <message>
        <location filename="../../training/studio/TrainingStudio.cpp" line="-535"/>
        <source>Training plan</source>
        <translation>Plan de entrenamiento</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Session tools</source>
        <translation>Herramientas de sesión</translation>
    </message>
    <message>
        <location filename="../../training/studio/PatientDisplayController.cpp" line="+50"/>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+8"/>
        <source>Patient screen</source>
        <translation>Pantalla del paciente</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+2"/>
        <source>Open patient display</source>
        <translation>Abrir la pantalla del paciente</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+3"/>
        <source>Patient display</source>
        <translation>Pantalla del paciente</translation>
    </message>
    <message>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+71"/>
        <source>Use structured training</source>
        <translation>Usar entrenamiento estructurado</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+424"/>
        <location line="+6"/>
        <source>Save template</source>
        <translation>Guardar plantilla</translation>
    </message>
    <message>
        <location line="-429"/>
        <location line="+444"/>
        <source>Delete template</source>
        <translation>Eliminar plantilla</translation>
    </message>
    <message>
        <location line="-425"/>
        <source>Breathing sound cues</source>
        <translation>Señales sonoras de respiración</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../training/TrainingReport.cpp" line="-69"/>
        <source>Baseline (HH:MM:SS)</source>
        <translation>Línea base (HH:MM:SS)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+1"/>
        <source>Training (HH:MM:SS)</source>
        <translation>Entrenamiento (HH:MM:SS)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+1"/>
        <source>Recovery (HH:MM:SS)</source>
        <translation>Recuperación (HH:MM:SS)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+1"/>
        <source>Breaths per minute</source>
        <translation>Respiraciones por minuto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inhale (% excluding holds)</source>
        <translation>Inhalación (% sin pausas)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+1"/>
        <source>Hold after inhale (seconds)</source>
        <translation>Pausa tras inhalar (segundos)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+2"/>
        <source>Hold after exhale (seconds)</source>
        <translation>Pausa tras exhalar (segundos)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../training/TrainingReport.cpp" line="+2"/>
        <source>Starting HR (bpm)</source>
        <translation>FC inicial (lpm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+1"/>
        <source>Target HR (bpm)</source>
        <translation>FC objetivo (lpm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recovery target hold (seconds)</source>
        <translation>Mantenimiento del objetivo en recuperación (segundos)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The plan ends recording automatically. The session timer may stop it earlier. Pause does not extend either deadline.</source>
        <translation>El plan finaliza la grabación automáticamente. El temporizador de sesión puede detenerla antes. La pausa no amplía ninguno de los plazos.</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../../training/TrainingReport.cpp" line="+226"/>
        <source>HR target feedback is task progress, not a clinical score. The breathing guide does not measure breathing.</source>
        <translation>La información sobre la FC objetivo es progreso de la tarea, no una puntuación clínica. La guía de respiración no mide la respiración.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../training/StudioSession.cpp" line="+2"/>
        <source>Baseline</source>
        <translation>Línea base</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/StudioSession.cpp" line="+2"/>
        <source>Training</source>
        <translation>Entrenamiento</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/StudioSession.cpp" line="+2"/>
        <source>Recovery</source>
        <translation>Recuperación</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Instructions for this phase and language</source>
        <translation>Instrucciones para esta fase e idioma</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save instructions</source>
        <translation>Guardar instrucciones</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Graph views</source>
        <translation>Vistas de gráficos</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add event</source>
        <translation>Añadir evento</translation>
    </message>
    <message>
        <location filename="../../training/studio/StudioExports.cpp" line="-43"/>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+8"/>
        <source>Export plan report (PDF)</source>
        <translation>Exportar informe del plan (PDF)</translation>
    </message>
    <message>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+1"/>
        <source>Attention exercises</source>
        <translation>Ejercicios de atención</translation>
    </message>
    <message>
        <location filename="../../training/studio/StudioExports.cpp" line="+18"/>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+1"/>
        <source>Export beat data (CSV)</source>
        <translation>Exportar datos de latidos (CSV)</translation>
    </message>
    <message>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+321"/>
        <source>Template name</source>
        <translation>Nombre de la plantilla</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Replace existing template?</source>
        <translation>¿Reemplazar la plantilla existente?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The template could not be saved. Check its name and training settings.</source>
        <translation>No se pudo guardar la plantilla. Compruebe su nombre y la configuración del entrenamiento.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Delete selected template?</source>
        <translation>¿Eliminar la plantilla seleccionada?</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The training settings could not be saved. Check that the settings folder is writable.</source>
        <translation>No se pudo guardar la configuración del entrenamiento. Compruebe que la carpeta de configuración admite escritura.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saved templates cannot be read. Existing settings were preserved.</source>
        <translation>No se pueden leer las plantillas guardadas. Se conservó la configuración existente.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saved instructions cannot be read. Existing settings were preserved.</source>
        <translation>No se pueden leer las instrucciones guardadas. Se conservó la configuración existente.</translation>
    </message>
    <message>
        <location filename="../../training/StudioSession.cpp" line="+2"/>
        <location filename="../../training/TrainingReport.cpp" line="-169"/>
        <source>Completed</source>
        <translation>Completada</translation>
    </message>
    <message>
        <location filename="../../training/studio/TrainingStudio.cpp" line="-543"/>
        <location filename="../../training/StudioSession.cpp" line="+1"/>
        <source>Idle</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <location filename="../../training/StudioSession.cpp" line="+40"/>
        <source>Choose different starting and target HR values, a total duration below 24 hours, and holds shorter than the breathing cycle.</source>
        <translation>Elija valores de FC inicial y objetivo distintos, una duración total inferior a 24 horas y pausas más cortas que el ciclo respiratorio.</translation>
    </message>
    <message>
        <location line="+182"/>
        <source>Event timing is approximate for recordings without a sample timeline.</source>
        <translation>La hora de los eventos es aproximada en grabaciones sin línea temporal de muestras.</translation>
    </message>
    <message>
        <location filename="../../training/studio/StudioExports.cpp" line="-23"/>
        <location filename="../../training/StudioSession.cpp" line="+6"/>
        <source>No structured training data for this session.</source>
        <translation>No hay datos de entrenamiento estructurado para esta sesión.</translation>
    </message>
    <message>
        <location filename="../../training/StudioSession.cpp" line="+1"/>
        <source>Session review</source>
        <translation>Revisión de la sesión</translation>
    </message>
    <message>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+113"/>
        <location filename="../../training/StudioSession.cpp" line="+23"/>
        <location line="+65"/>
        <source>Waiting for HR data</source>
        <translation>Esperando datos de FC</translation>
    </message>
    <message>
        <location filename="../../training/StudioSession.cpp" line="-62"/>
        <source>Breathing guide</source>
        <translation>Guía de respiración</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+62"/>
        <location filename="../../training/TrainingReport.cpp" line="-44"/>
        <source>No current HR data</source>
        <translation>Sin datos actuales de FC</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>Recording without structured training. Stop recording to configure the training plan.</source>
        <translation>Grabación sin entrenamiento estructurado. Detenga la grabación para configurar el plan de entrenamiento.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ready. Start a session from the main toolbar to run this plan.</source>
        <translation>Listo. Inicie una sesión desde la barra de herramientas principal para ejecutar este plan.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Structured training is off. Enable it before recording to use the plan, feedback and workshop.</source>
        <translation>El entrenamiento estructurado está desactivado. Actívelo antes de grabar para usar el plan, la retroalimentación y el taller.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Inhale</source>
        <translation>Inhalar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exhale</source>
        <translation>Exhalar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hold</source>
        <translation>Mantener</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Usable HR input</source>
        <translation>Entrada de FC utilizable</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check sensor contact</source>
        <translation>Compruebe el contacto del sensor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Flagged beat excluded</source>
        <translation>Latido marcado excluido</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>HR target progress: %1%</source>
        <translation>Progreso hacia la FC objetivo: %1%</translation>
    </message>
    <message>
        <location filename="../../training/studio/PatientDisplay.cpp" line="+187"/>
        <source>Exit full screen</source>
        <translation>Salir de pantalla completa</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../training/studio/PatientDisplayController.cpp" line="+19"/>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <location filename="../../training/TrainingReport.cpp" line="-3"/>
        <source>Mean HR (bpm): %1</source>
        <translation>FC media (lpm): %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fresh HR coverage (HH:MM:SS): %1</source>
        <translation>Cobertura de FC reciente (HH:MM:SS): %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time at target (HH:MM:SS): %1</source>
        <translation>Tiempo en objetivo (HH:MM:SS): %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recorded HR samples: %1</source>
        <translation>Muestras de FC registradas: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time-weighted HR (bpm): %1</source>
        <translation>FC ponderada por tiempo (lpm): %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Exercise stopped early</source>
        <translation>Ejercicio detenido antes de tiempo</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Workshop step observations</source>
        <translation>Observaciones de los pasos del taller</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Times describe observed step visits. Pauses are excluded from active time, and unavailable or excluded HR is omitted from coverage. A fresh HR value is held for at most three seconds. This is not a clinical stress test.</source>
        <translation>Los tiempos describen las visitas observadas a los pasos. Las pausas se excluyen del tiempo activo y la FC no disponible o excluida se omite de la cobertura. Un valor de FC reciente se mantiene como máximo tres segundos. No es una prueba de esfuerzo clínica.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Visit</source>
        <translation>Visita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active time (HH:MM:SS)</source>
        <translation>Tiempo activo (HH:MM:SS)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fresh HR coverage (HH:MM:SS)</source>
        <translation>Cobertura de FC reciente (HH:MM:SS)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time-weighted HR (bpm)</source>
        <translation>FC ponderada por tiempo (lpm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Excluded samples</source>
        <translation>Muestras excluidas</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Time-weighted HR unavailable</source>
        <translation>FC ponderada por tiempo no disponible</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Observed recovery target hold</source>
        <translation>Mantenimiento observado del objetivo de recuperación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This describes eligible HR observations reaching the configured target during recovery, with gaps no longer than three seconds. It is not a clinical recovery score.</source>
        <translation>Describe las observaciones válidas de FC que alcanzaron el objetivo configurado durante la recuperación, con intervalos de no más de tres segundos. No es una puntuación clínica de recuperación.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Required hold: %1 seconds</source>
        <translation>Mantenimiento requerido: %1 segundos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>First sustained target: %1 seconds after recovery began; confirmed at %2 seconds.</source>
        <translation>Primer objetivo sostenido: %1 segundos tras iniciar la recuperación; confirmado a los %2 segundos.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A sustained target was not confirmed in the available observations.</source>
        <translation>No se confirmó un objetivo sostenido en las observaciones disponibles.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Session: %1</source>
        <translation>Sesión: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Excluded HR samples: %1</source>
        <translation>Muestras de FC excluidas: %1</translation>
    </message>
    <message>
        <location filename="../../training/StudioSession.cpp" line="-125"/>
        <source>The training record %1 could not be read: %2</source>
        <translation>No se pudo leer el registro de entrenamiento %1: %2</translation>
    </message>
    <message>
        <location filename="../../training/Record.cpp" line="1"/>
        <source>The training journal %1 could not be read and was left out: %2. The record is shown as it was last saved whole.</source>
        <translation>No se pudo leer el diario de entrenamiento %1 y se ha omitido: %2. El registro se muestra tal como se guardó completo por última vez.</translation>
    </message>
</context>
<context>
    <name>WorkshopPanel</name>
    <message>
        <location filename="../../training/WorkshopRunner.cpp" line="+45"/>
        <source>Workshop started</source>
        <translation>Taller iniciado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Workshop step</source>
        <translation>Paso del taller</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+222"/>
        <source>Workshop paused</source>
        <translation>Taller en pausa</translation>
    </message>
    <message>
        <location line="-220"/>
        <source>Workshop resumed</source>
        <translation>Taller reanudado</translation>
    </message>
    <message>
        <location line="+217"/>
        <source>%1 — %2 remaining (HH:MM:SS)</source>
        <translation>%1 — quedan %2 (HH:MM:SS)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Structured training is not active. Stop recording to configure it.</source>
        <translation>El entrenamiento estructurado no está activo. Detenga la grabación para configurarlo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prepare steps while idle. Enable structured training and start recording before starting the workshop.</source>
        <translation>Prepare los pasos sin grabar. Active el entrenamiento estructurado e inicie la grabación antes de comenzar el taller.</translation>
    </message>
    <message>
        <location filename="../../training/TrainingReport.cpp" line="-114"/>
        <location filename="../../training/WorkshopRunner.cpp" line="-227"/>
        <location line="+222"/>
        <source>Workshop completed</source>
        <translation>Taller completado</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../training/WorkshopRunner.cpp" line="-221"/>
        <source>Workshop stopped</source>
        <translation>Taller detenido</translation>
    </message>
    <message>
        <location filename="../../training/studio/TrainingStudio.cpp" line="-117"/>
        <location filename="../../training/studio/WorkshopPanel.cpp" line="+400"/>
        <location line="+45"/>
        <location line="+60"/>
        <location line="+29"/>
        <location filename="../../training/TrainingReport.cpp" line="+1"/>
        <source>Workshop</source>
        <translation>Taller</translation>
    </message>
    <message>
        <location filename="../../training/TrainingReport.cpp" line="-34"/>
        <location filename="../../training/WorkshopRunner.cpp" line="+19"/>
        <source>Step %1</source>
        <translation>Paso %1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Workshop not finalized</source>
        <translation>Taller sin finalizar</translation>
    </message>
    <message>
        <location filename="../../training/studio/WorkshopPanel.cpp" line="-489"/>
        <location filename="../../training/WorkshopRunner.cpp" line="-13"/>
        <source>Baseline</source>
        <translation>Línea base</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rest quietly and follow your therapist&apos;s instructions.</source>
        <translation>Descanse tranquilamente y siga las instrucciones de su terapeuta.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/WorkshopRunner.cpp" line="+2"/>
        <source>Challenge</source>
        <translation>Desafío</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perform the challenge selected by your therapist.</source>
        <translation>Realice el desafío elegido por su terapeuta.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/WorkshopRunner.cpp" line="+2"/>
        <source>Recovery</source>
        <translation>Recuperación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rest after the challenge and follow your therapist&apos;s instructions.</source>
        <translation>Descanse después del desafío y siga las instrucciones de su terapeuta.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Workshop name</source>
        <translation>Nombre del taller</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Challenge and recovery template</source>
        <translation>Plantilla de desafío y recuperación</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Add step</source>
        <translation>Añadir paso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove step</source>
        <translation>Quitar paso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Instruction language</source>
        <translation>Idioma de las instrucciones</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Step role</source>
        <translation>Función del paso</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Step title</source>
        <translation>Título del paso</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Step duration (HH:MM:SS)</source>
        <translation>Duración del paso (HH:MM:SS)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Step instructions</source>
        <translation>Instrucciones del paso</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+246"/>
        <source>Step video</source>
        <translation>Vídeo del paso</translation>
    </message>
    <message>
        <location line="-245"/>
        <source>Clear video</source>
        <translation>Quitar vídeo</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+310"/>
        <source>Save workshop</source>
        <translation>Guardar taller</translation>
    </message>
    <message>
        <location line="-309"/>
        <location line="+330"/>
        <source>Open workshop</source>
        <translation>Abrir taller</translation>
    </message>
    <message>
        <location line="-325"/>
        <source>Workshop controls do not pause or extend recording. Video files stay on this computer; copy them separately when transferring a workshop.</source>
        <translation>Los controles del taller no pausan ni prolongan la grabación. Los archivos de vídeo permanecen en este equipo; cópielos por separado al transferir un taller.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start workshop</source>
        <translation>Iniciar taller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause / resume workshop</source>
        <translation>Pausar / reanudar taller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop workshop</source>
        <translation>Detener taller</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Previous step</source>
        <translation>Paso anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next step</source>
        <translation>Paso siguiente</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../training/WorkshopRunner.cpp" line="+213"/>
        <source>Workshop idle</source>
        <translation>Taller en espera</translation>
    </message>
    <message>
        <location line="+208"/>
        <source>Video (*.mp4 *.mkv *.avi *.wmv *.mov)</source>
        <translation>Vídeo (*.mp4 *.mkv *.avi *.wmv *.mov)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Replace the workshop draft with the challenge and recovery template?</source>
        <translation>¿Reemplazar el borrador del taller por la plantilla de desafío y recuperación?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Challenge and recovery</source>
        <translation>Desafío y recuperación</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The workshop could not be opened or saved. Use a valid workshop with 1–200 steps and a total duration below 24 hours.</source>
        <translation>No se pudo abrir ni guardar el taller. Use un taller válido con 1–200 pasos y una duración total inferior a 24 horas.</translation>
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
        <translation>Este taller reproduce vídeos fuera de la carpeta de su archivo:

%1

¿Abrirlo con estos vídeos?</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>A workshop video is missing. Choose its file before starting.</source>
        <translation>Falta un vídeo del taller. Elija su archivo antes de empezar.</translation>
    </message>
    <message>
        <location filename="../../training/WorkshopRunner.cpp" line="-212"/>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
</context>
<context>
    <name>WorkspaceBackup</name>
    <message>
        <location filename="../../export/WorkspaceBackup.cpp" line="+321"/>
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
        <location line="+25"/>
        <source>A workspace file changed or could not be copied.</source>
        <translation>Un archivo del espacio de trabajo cambió o no se pudo copiar.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The workspace changed during backup. Try again when it is idle.</source>
        <translation>El espacio de trabajo cambió durante la copia de seguridad. Inténtelo de nuevo cuando esté inactivo.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The backup manifest could not be saved.</source>
        <translation>No se pudo guardar el manifiesto de la copia de seguridad.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Choose a destination folder outside the workspace and the backup.</source>
        <translation>Elija una carpeta de destino fuera del espacio de trabajo y de la copia de seguridad.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The backup manifest is missing or invalid.</source>
        <translation>El manifiesto de la copia de seguridad falta o no es válido.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>A backup file is missing, damaged or could not be restored.</source>
        <translation>Falta un archivo de la copia de seguridad, está dañado o no se pudo restaurar.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The restored database failed its integrity check.</source>
        <translation>La base de datos restaurada no superó la comprobación de integridad.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowConstruction.cpp" line="-21"/>
        <location filename="../../mainwindow/WorkspaceMenus.cpp" line="-198"/>
        <location line="+169"/>
        <location line="+55"/>
        <source>Backup and restore</source>
        <translation>Copia de seguridad y restauración</translation>
    </message>
    <message>
        <location filename="../../mainwindow/WorkspaceMenus.cpp" line="-223"/>
        <source>Only a clinic administrator can back up or restore the workspace.</source>
        <translation>Solo un administrador de la clínica puede hacer una copia de seguridad del espacio de trabajo o restaurarlo.</translation>
    </message>
    <message>
        <location line="+175"/>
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
    <message>
        <location filename="../../export/WorkspaceBackup.cpp" line="1"/>
        <source>There is not enough free space in the backup folder: the backup needs about %1, %2 are free.</source>
        <translation>No hay suficiente espacio libre en la carpeta de la copia de seguridad: la copia necesita unos %1 y hay %2 libres.</translation>
    </message>
    <message>
        <location filename="../../export/WorkspaceBackup.cpp" line="1"/>
        <source>The workspace database cannot be read as it is: its latest changes are in Orvane.db-wal, which needs Orvane.db-shm beside it, and the workspace folder cannot be written. Open the workspace once with write access, then back it up.</source>
        <translation>No se puede leer la base de datos del espacio de trabajo tal como está: sus últimos cambios están en Orvane.db-wal, que necesita Orvane.db-shm a su lado, y no se puede escribir en la carpeta del espacio de trabajo. Abra una vez el espacio de trabajo con permiso de escritura y luego haga la copia de seguridad.</translation>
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
