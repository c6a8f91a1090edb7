<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AddAndEditQuestion</name>
    <message>
        <location filename="../../legacy/AddAndEditQuestion.ui" line="+22"/>
        <source>Edit question</source>
        <translation>Modifier la question</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Question :</source>
        <translation>Question :</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Color:</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>S.No.:</source>
        <translation>N° :</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Timer to the next question:</source>
        <translation>Délai avant la question suivante :</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Plan YES</source>
        <translation>Prévu OUI</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Plan NO</source>
        <translation>Prévu NON</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../../legacy/AddAndEditQuestion.cpp" line="+80"/>
        <source>Please slect Plan YES or NO for this question.</source>
        <translation>Veuillez choisir Prévu OUI ou NON pour cette question.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please enter the question and type.</source>
        <translation>Veuillez saisir la question et le type.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please select the question serial number.</source>
        <translation>Veuillez choisir le numéro d’ordre de la question.</translation>
    </message>
</context>
<context>
    <name>AddOrEditUser</name>
    <message>
        <location filename="../../legacy/AddOrEditUser.ui" line="+22"/>
        <source>Edit customer information</source>
        <translation>Modifier les informations du client</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Person name :</source>
        <translation>Nom de la personne :</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Note :</source>
        <translation>Remarque :</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../../legacy/AddOrEditUser.cpp" line="+37"/>
        <source>Please enter customer name.</source>
        <translation>Veuillez saisir le nom du client.</translation>
    </message>
</context>
<context>
    <name>AddQuestionsSet</name>
    <message>
        <location filename="../../legacy/AddQuestionsSet.ui" line="+22"/>
        <source>Edit questions set name</source>
        <translation>Modifier le nom de la série de questions</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Questions set name :</source>
        <translation>Nom de la série de questions :</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../../legacy/AddQuestionsSet.cpp" line="+25"/>
        <source>Please enter the questions set name.</source>
        <translation>Veuillez saisir le nom de la série de questions.</translation>
    </message>
</context>
<context>
    <name>AttentionTask</name>
    <message>
        <location filename="../../training/studio/AttentionTask.cpp" line="+81"/>
        <source>Attention exercises</source>
        <translation>Exercices d&apos;attention</translation>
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
        <translation>Tâche couleur-mot</translation>
    </message>
    <message>
        <location filename="../../training/studio/AttentionTask.cpp" line="+3"/>
        <source>Trials: </source>
        <translation>Essais : </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Start exercise</source>
        <translation>Commencer l&apos;exercice</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../training/TrainingReport.cpp" line="-10"/>
        <source>Training exercise; results depend on computer timing.</source>
        <translation>Exercice d&apos;entraînement ; les résultats dépendent de la précision temporelle de l&apos;ordinateur.</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Press Space for green. Do not press for red.</source>
        <translation>Appuyez sur Espace pour le vert. N&apos;appuyez pas pour le rouge.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the ink color: 1 Red, 2 Green, 3 Blue, 4 Yellow. Ignore the word.</source>
        <translation>Choisissez la couleur de l&apos;encre : 1 rouge, 2 vert, 3 bleu, 4 jaune. Ignorez le mot.</translation>
    </message>
    <message>
        <location line="+94"/>
        <location filename="../../training/TrainingReport.cpp" line="+11"/>
        <source>Completed trials: %1</source>
        <translation>Essais terminés : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+2"/>
        <source>Correct responses: %1</source>
        <translation>Réponses correctes : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+2"/>
        <source>Missed responses: %1</source>
        <translation>Réponses manquées : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+2"/>
        <source>Incorrect responses: %1</source>
        <translation>Réponses incorrectes : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+2"/>
        <source>Responses to stop signals: %1</source>
        <translation>Réponses aux signaux d&apos;arrêt : %1</translation>
    </message>
    <message>
        <location filename="../../training/TrainingReport.cpp" line="+3"/>
        <source>Mean response time (ms): %1</source>
        <translation>Temps de réponse moyen (ms) : %1</translation>
    </message>
</context>
<context>
    <name>CarePanel</name>
    <message>
        <location filename="../../clinic/screens/CareLabels.cpp" line="+48"/>
        <source>Granted</source>
        <translation>Accordé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Withdrawn</source>
        <translation>Retiré</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../clinic/screens/CarePanel.cpp" line="+296"/>
        <source>Not documented</source>
        <translation>Non documenté</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/CarePanel.cpp" line="-210"/>
        <source>Unsaved changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard the changes made in this window?</source>
        <translation>Abandonner les modifications faites dans cette fenêtre ?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Record agreed care goals, patient-reported observations and documented permissions. These records are separate from sensor measurements and do not produce a diagnosis.</source>
        <translation>Enregistrez les objectifs de soins convenus, les observations rapportées par le patient et les autorisations documentées. Ces enregistrements sont distincts des mesures du capteur et ne constituent pas un diagnostic.</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+27"/>
        <source>Goal</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+28"/>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+245"/>
        <source>Baseline value</source>
        <translation>Valeur de référence</translation>
    </message>
    <message>
        <location line="-245"/>
        <source>Target</source>
        <translation>Cible</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+252"/>
        <source>Review date</source>
        <translation>Date de révision</translation>
    </message>
    <message>
        <location line="-252"/>
        <location line="+47"/>
        <location line="+212"/>
        <source>Status</source>
        <translation>Statut</translation>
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
        <translation>Nouvel objectif de soins</translation>
    </message>
    <message>
        <location line="-216"/>
        <location line="+215"/>
        <source>Revise selected goal</source>
        <translation>Réviser l’objectif sélectionné</translation>
    </message>
    <message>
        <location line="-214"/>
        <location line="+286"/>
        <source>Goal revisions</source>
        <translation>Révisions de l’objectif</translation>
    </message>
    <message>
        <location line="-280"/>
        <source>Care goals</source>
        <translation>Objectifs de soins</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Observations are entered by staff from patient reports. Each value retains its original goal revision and unit; values from changed definitions must not be pooled.</source>
        <translation>Les observations sont saisies par le personnel d’après les déclarations du patient. Chaque valeur conserve sa révision d’objectif et son unité d’origine ; les valeurs de définitions modifiées ne doivent pas être regroupées.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+23"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Goal revision</source>
        <translation>Révision de l’objectif</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+22"/>
        <source>Entered by</source>
        <translation>Saisi par</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+322"/>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <location line="-318"/>
        <location line="+283"/>
        <source>Add patient-reported observation</source>
        <translation>Ajouter une observation rapportée par le patient</translation>
    </message>
    <message>
        <location line="-281"/>
        <source>Outcome observations</source>
        <translation>Observations de résultats</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This ledger documents staff-reported permission decisions; it is not an electronic signature. It does not automatically enable or block camera, microphone or data sharing. Confirm the latest decision before using those functions.</source>
        <translation>Ce registre documente les décisions d’autorisation rapportées par le personnel ; ce n’est pas une signature électronique. Il n’active ni ne bloque automatiquement la caméra, le microphone ou le partage de données. Vérifiez la dernière décision avant d’utiliser ces fonctions.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+348"/>
        <source>Purpose</source>
        <translation>Finalité</translation>
    </message>
    <message>
        <location line="-347"/>
        <source>Revision</source>
        <translation>Révision</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+358"/>
        <source>Documentation note</source>
        <translation>Note de documentation</translation>
    </message>
    <message>
        <location line="-354"/>
        <location line="+329"/>
        <source>Document permission decision</source>
        <translation>Documenter une décision d’autorisation</translation>
    </message>
    <message>
        <location line="-327"/>
        <source>Permissions</source>
        <translation>Autorisations</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Refresh care records</source>
        <translation>Actualiser les dossiers de soins</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/CareLabels.cpp" line="-14"/>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Achieved</source>
        <translation>Atteint</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown status</source>
        <translation>Statut inconnu</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Treatment</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video recording</source>
        <translation>Enregistrement vidéo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Audio recording</source>
        <translation>Enregistrement audio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data sharing</source>
        <translation>Partage de données</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown purpose</source>
        <translation>Finalité inconnue</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/CarePanel.cpp" line="+81"/>
        <location filename="../../clinic/screens/PatientCare.cpp" line="+151"/>
        <source>Care continuity</source>
        <translation>Continuité des soins</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Select a care goal to see its baseline, target and latest patient-reported value.</source>
        <translation>Sélectionnez un objectif de soins pour voir sa valeur de référence, sa cible et la dernière valeur rapportée par le patient.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not reported</source>
        <translation>Non rapporté</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Current revision %1 · unit: %2
Baseline: %3 · agreed target: %4
Latest observation / date: %5
Change from baseline: %6
Only this exact goal revision is shown. A numeric change alone is not a clinical interpretation.</source>
        <translation>Révision actuelle %1 · unité : %2
Référence : %3 · cible convenue : %4
Dernière observation / date : %5
Évolution depuis la référence : %6
Seule cette révision exacte de l’objectif est affichée. Une évolution chiffrée seule n’est pas une interprétation clinique.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Use a clearly defined patient-reported measure and unit. Baseline and target are agreed values, not automatic clinical thresholds. Each saved revision is retained.</source>
        <translation>Utilisez une mesure et une unité rapportées par le patient clairement définies. La référence et la cible sont des valeurs convenues, pas des seuils cliniques automatiques. Chaque révision enregistrée est conservée.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Goal title</source>
        <translation>Titre de l’objectif</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Measurement unit</source>
        <translation>Unité de mesure</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Agreed target value</source>
        <translation>Valeur cible convenue</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Definition and notes</source>
        <translation>Définition et notes</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Revision %1 — %2
%3
Unit: %4; baseline: %5; target: %6
Review: %7; status: %8
%9</source>
        <translation>Révision %1 — %2
%3
Unité : %4 ; référence : %5 ; cible : %6
Révision prévue : %7 ; statut : %8
%9</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>%1 — revision %2 (%3)</source>
        <translation>%1 — révision %2 (%3)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Goal and recorded revision</source>
        <translation>Objectif et révision enregistrée</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Observation date</source>
        <translation>Date de l’observation</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Patient-reported value</source>
        <translation>Valeur rapportée par le patient</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unit: %1; baseline: %2; target: %3</source>
        <translation>Unité : %1 ; référence : %2 ; cible : %3</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Record the actual decision and how it was documented. A new entry preserves previous entries. Withdrawal is a documented decision, not deletion of existing recordings.</source>
        <translation>Enregistrez la décision réelle et la manière dont elle a été documentée. Une nouvelle entrée conserve les précédentes. Un retrait est une décision documentée, pas la suppression des enregistrements existants.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Decision</source>
        <translation>Décision</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Decision date</source>
        <translation>Date de la décision</translation>
    </message>
</context>
<context>
    <name>ClinicOperations</name>
    <message>
        <location filename="../../clinic/store/Accounts.cpp" line="+145"/>
        <location filename="../../clinic/store/Operations.cpp" line="+26"/>
        <source>This record no longer exists. Reload the list.</source>
        <translation>Cet enregistrement n’existe plus. Rechargez la liste.</translation>
    </message>
    <message>
        <location filename="../../clinic/store/Operations.cpp" line="+127"/>
        <source>Check the appointment date and duration.</source>
        <translation>Vérifiez la date et la durée du rendez-vous.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The patient or therapist already has an appointment at that time.</source>
        <translation>Le patient ou le thérapeute a déjà un rendez-vous à cette heure.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Enter a local appointment time, a duration and 1 to 52 weekly appointments.</source>
        <translation>Saisissez une heure locale de rendez-vous, une durée et de 1 à 52 rendez-vous hebdomadaires.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>A weekly appointment falls in an invalid local clock time. Choose another time.</source>
        <translation>Un rendez-vous hebdomadaire tombe sur une heure locale inexistante. Choisissez une autre heure.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Check the task title, due date, priority and status.</source>
        <translation>Vérifiez le titre, l’échéance, la priorité et l’état de la tâche.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Check the preferred date range and waiting-list status.</source>
        <translation>Vérifiez la période souhaitée et l’état de la liste d’attente.</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/OperationsPanel.cpp" line="+82"/>
        <source>Unsaved changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard the changes made in this window?</source>
        <translation>Abandonner les modifications faites dans cette fenêtre ?</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+85"/>
        <location line="+285"/>
        <location filename="../../clinic/screens/Workspace.cpp" line="+129"/>
        <source>Clinic operations</source>
        <translation>Fonctionnement de la clinique</translation>
    </message>
    <message>
        <location line="-364"/>
        <source>Manage follow-up work, waiting requests and weekly appointments. No messages are sent automatically.</source>
        <translation>Gérez le suivi, les demandes en attente et les rendez-vous hebdomadaires. Aucun message n&apos;est envoyé automatiquement.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Follow-up tasks</source>
        <translation>Tâches de suivi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New task</source>
        <translation>Nouvelle tâche</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Waiting list</source>
        <translation>Liste d&apos;attente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New waiting request</source>
        <translation>Nouvelle demande d&apos;attente</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Create 1 to 52 weekly appointments at the same local clock time. If any date conflicts for the patient or therapist, the whole series is rejected.</source>
        <translation>Créez de 1 à 52 rendez-vous hebdomadaires à la même heure locale. Si une date est en conflit pour le patient ou le thérapeute, toute la série est refusée.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Create weekly appointments</source>
        <translation>Créer des rendez-vous hebdomadaires</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+277"/>
        <source>Weekly appointments</source>
        <translation>Rendez-vous hebdomadaires</translation>
    </message>
    <message>
        <location line="-243"/>
        <source>Edit selected</source>
        <translation>Modifier la sélection</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Select a row first.</source>
        <translation>Sélectionnez d&apos;abord une ligne.</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+3"/>
        <location line="+140"/>
        <location line="+34"/>
        <location line="+52"/>
        <source>Patient</source>
        <translation>Patient</translation>
    </message>
    <message>
        <location line="-229"/>
        <location line="+3"/>
        <location line="+141"/>
        <location line="+34"/>
        <location line="+52"/>
        <source>Therapist</source>
        <translation>Thérapeute</translation>
    </message>
    <message>
        <location line="-229"/>
        <location line="+145"/>
        <source>Due date</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <location line="-145"/>
        <location line="+146"/>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <location line="-145"/>
        <location line="+3"/>
        <location line="+143"/>
        <location line="+33"/>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <location line="-179"/>
        <location line="+143"/>
        <source>Task</source>
        <translation>Tâche</translation>
    </message>
    <message>
        <location line="-141"/>
        <location line="+175"/>
        <source>From date</source>
        <translation>Du</translation>
    </message>
    <message>
        <location line="-175"/>
        <location line="+176"/>
        <source>Until date</source>
        <translation>Au</translation>
    </message>
    <message>
        <location line="-138"/>
        <source>Open</source>
        <translation>Ouverte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Done</source>
        <translation>Terminée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancelled</source>
        <translation>Annulée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contacted</source>
        <translation>Contacté</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closed</source>
        <translation>Fermée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Follow-up task</source>
        <translation>Tâche de suivi</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Waiting request</source>
        <translation>Demande d&apos;attente</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>First appointment (local time)</source>
        <translation>Premier rendez-vous (heure locale)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration in minutes</source>
        <translation>Durée en minutes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Weekly appointment count</source>
        <translation>Nombre de rendez-vous hebdomadaires</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purpose</source>
        <translation>Motif</translation>
    </message>
</context>
<context>
    <name>ClinicPatientCare</name>
    <message>
        <location filename="../../clinic/screens/PatientCare.cpp" line="-104"/>
        <source>Reason for referral</source>
        <translation>Motif d’orientation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Personal and family history</source>
        <translation>Antécédents personnels et familiaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous treatment</source>
        <translation>Traitements antérieurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relevant medical history and medication</source>
        <translation>Antécédents médicaux pertinents et médicaments</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treatment goals and important considerations</source>
        <translation>Objectifs du traitement et points importants</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Meeting topics and summary</source>
        <translation>Sujets de la séance et résumé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Training performed</source>
        <translation>Entraînement effectué</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient response</source>
        <translation>Réponse du patient</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Therapist impression</source>
        <translation>Impression du thérapeute</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Instructions and next meeting</source>
        <translation>Consignes et prochaine séance</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Personal history and meeting summaries</source>
        <translation>Antécédents personnels et résumés de séance</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Patient: %1</source>
        <translation>Patient : %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Save history</source>
        <translation>Enregistrer les antécédents</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>History versions</source>
        <translation>Versions des antécédents</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Personal and treatment history</source>
        <translation>Antécédents personnels et thérapeutiques</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+140"/>
        <location line="+126"/>
        <source>Therapist</source>
        <translation>Thérapeute</translation>
    </message>
    <message>
        <location line="-265"/>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>New meeting summary</source>
        <translation>Nouveau résumé de séance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open summary</source>
        <translation>Ouvrir le résumé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summary versions</source>
        <translation>Versions du résumé</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Meeting summaries</source>
        <translation>Résumés de séance</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Final</source>
        <translation>Final</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draft</source>
        <translation>Brouillon</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>History</source>
        <translation>Antécédents</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>History saved.</source>
        <translation>Antécédents enregistrés.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Meeting summary</source>
        <translation>Résumé de séance</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+146"/>
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <location line="-117"/>
        <source>Meeting without a biofeedback recording</source>
        <translation>Séance sans enregistrement de biofeedback</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Session %1 - %2</source>
        <translation>Séance %1 - %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Related training</source>
        <translation>Entraînement associé</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Load note template</source>
        <translation>Charger un modèle de note</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save note template</source>
        <translation>Enregistrer un modèle de note</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open a blank template editor. The current meeting text is not copied.</source>
        <translation>Ouvre un éditeur de modèle vierge. Le texte de la séance en cours n’est pas copié.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Final summary</source>
        <translation>Résumé définitif</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Required when correcting a final summary</source>
        <translation>Obligatoire pour corriger un résumé définitif</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+92"/>
        <source>Correction reason</source>
        <translation>Motif de correction</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>Revision history</source>
        <translation>Historique des révisions</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Version %1 - %2 - %3</source>
        <translation>Version %1 - %2 - %3</translation>
    </message>
</context>
<context>
    <name>ClinicReview</name>
    <message>
        <location filename="../../clinic/screens/ReviewPanel.cpp" line="+55"/>
        <location filename="../../clinic/screens/Workspace.cpp" line="+2"/>
        <source>Clinic overview and reports</source>
        <translation>Vue d’ensemble de la clinique et rapports</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Local clinic information. Counts include only records your account can access.</source>
        <translation>Informations locales de la clinique. Les comptes n’incluent que les dossiers accessibles à votre compte.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Draft meeting summaries</source>
        <translation>Résumés de séance en brouillon</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+53"/>
        <source>Patient</source>
        <translation>Patient</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Meeting date</source>
        <translation>Date de la séance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Therapist</source>
        <translation>Thérapeute</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open selected patient</source>
        <translation>Ouvrir le patient sélectionné</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Overview</source>
        <translation>Vue d’ensemble</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Include personal and treatment history</source>
        <translation>Inclure les antécédents personnels et thérapeutiques</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Include the most recent 20 meeting summaries</source>
        <translation>Inclure les 20 résumés de séance les plus récents</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>History and meeting text are excluded until selected. Review the report before exporting; exported files contain private patient information.</source>
        <translation>Les antécédents et le texte des séances sont exclus tant qu’ils ne sont pas sélectionnés. Relisez le rapport avant de l’exporter ; les fichiers exportés contiennent des informations privées du patient.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Refresh report</source>
        <translation>Actualiser le rapport</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+170"/>
        <source>Export PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <location line="-169"/>
        <location line="+171"/>
        <source>Export HTML</source>
        <translation>Exporter en HTML</translation>
    </message>
    <message>
        <location line="-158"/>
        <source>Most recent 200 audit events. This is application history, not tamper-proof storage or a full data-access log.</source>
        <translation>Les 200 événements d’audit les plus récents. Il s’agit de l’historique de l’application, pas d’un stockage infalsifiable ni d’un journal complet des accès aux données.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Event number</source>
        <translation>Numéro d’événement</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Staff member</source>
        <translation>Membre du personnel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Record number</source>
        <translation>Numéro d’enregistrement</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Audit history</source>
        <translation>Historique d’audit</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="vanished">Actif</translation>
    </message>
    <message>
        <source>Achieved</source>
        <translation type="vanished">Atteint</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="vanished">En pause</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation type="vanished">Accordé</translation>
    </message>
    <message>
        <source>Withdrawn</source>
        <translation type="vanished">Retiré</translation>
    </message>
    <message>
        <source>Treatment</source>
        <translation type="vanished">Traitement</translation>
    </message>
    <message>
        <source>Video recording</source>
        <translation type="vanished">Enregistrement vidéo</translation>
    </message>
    <message>
        <source>Audio recording</source>
        <translation type="vanished">Enregistrement audio</translation>
    </message>
    <message>
        <source>Data sharing</source>
        <translation type="vanished">Partage de données</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Note template saved</source>
        <translation>Modèle de note enregistré</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Note template archived</source>
        <translation>Modèle de note archivé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sign in</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sign out</source>
        <translation>Déconnexion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appointment saved</source>
        <translation>Rendez-vous enregistré</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appointment series saved</source>
        <translation>Série de rendez-vous enregistrée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Care goal saved</source>
        <translation>Objectif de soins enregistré</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Observation recorded</source>
        <translation>Observation enregistrée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Consent status recorded</source>
        <translation>Statut du consentement enregistré</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Follow-up task saved</source>
        <translation>Tâche de suivi enregistrée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting list updated</source>
        <translation>Liste d’attente mise à jour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meeting summary saved</source>
        <translation>Résumé de séance enregistré</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treatment history saved</source>
        <translation>Antécédents thérapeutiques enregistrés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient assignment changed</source>
        <translation>Affectation du patient modifiée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient assignment removed</source>
        <translation>Affectation du patient retirée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Staff account changed</source>
        <translation>Compte du personnel modifié</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recording started</source>
        <translation>Enregistrement démarré</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Practice plan saved</source>
        <translation>Plan d’exercices enregistré</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Practice entry recorded</source>
        <translation>Entrée d’exercice enregistrée</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Other event (%1)</source>
        <translation>Autre événement (%1)</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Accessible patient records: %1
Planned or arrived appointments in the next 7 days: %2
Open follow-up tasks: %3; overdue: %4
Draft summaries: %5; active goals due for review: %6</source>
        <translation>Dossiers patients accessibles : %1
Rendez-vous prévus ou arrivés dans les 7 prochains jours : %2
Tâches de suivi ouvertes : %3 ; en retard : %4
Résumés en brouillon : %5 ; objectifs actifs à réviser : %6</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The report could not be saved. Check the destination and try again.</source>
        <translation>Le rapport n’a pas pu être enregistré. Vérifiez la destination et réessayez.</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/CareSummary.cpp" line="+81"/>
        <source>No records documented.</source>
        <translation>Aucun enregistrement documenté.</translation>
    </message>
    <message>
        <location line="+40"/>
        <location line="+5"/>
        <location filename="../../clinic/screens/ReviewPanel.cpp" line="-201"/>
        <location line="+31"/>
        <location line="+89"/>
        <source>Patient care summary</source>
        <translation>Synthèse des soins du patient</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient number</source>
        <translation>Numéro de patient</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Generated: %1 · Staff member: %2</source>
        <translation>Généré : %1 · Membre du personnel : %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This report summarizes entered clinic records. It is not a diagnosis, a validated outcome score or proof of consent signature.</source>
        <translation>Ce rapport résume les dossiers saisis par la clinique. Ce n’est ni un diagnostic, ni un score de résultat validé, ni une preuve de signature du consentement.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Care goals and latest observations</source>
        <translation>Objectifs de soins et dernières observations</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Baseline: %1 · Target: %2 · Unit: %3 · Review: %4 · Owner: %5</source>
        <translation>Référence : %1 · Cible : %2 · Unité : %3 · Révision : %4 · Responsable : %5</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No observation for the current goal revision.</source>
        <translation>Aucune observation pour la révision actuelle de l’objectif.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Latest observation: %1 on %2 · Recorded by: %3</source>
        <translation>Dernière observation : %1 le %2 · Enregistrée par : %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Documented consent status</source>
        <translation>Statut du consentement documenté</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Open follow-up tasks</source>
        <translation>Tâches de suivi ouvertes</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Current practice plan</source>
        <translation>Plan d’exercices actuel</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Minutes per practice: %1 · Days per week: %2</source>
        <translation>Minutes par exercice : %1 · Jours par semaine : %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Personal and treatment history</source>
        <translation>Antécédents personnels et thérapeutiques</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reason for referral</source>
        <translation>Motif d’orientation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Personal and family history</source>
        <translation>Antécédents personnels et familiaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous treatment</source>
        <translation>Traitement antérieur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relevant medical history and medication</source>
        <translation>Antécédents médicaux pertinents et traitements</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treatment considerations</source>
        <translation>Éléments à prendre en compte pour le traitement</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Most recent 20 meeting summaries</source>
        <translation>Les 20 résumés de séance les plus récents</translation>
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
        <translation>Brouillon</translation>
    </message>
</context>
<context>
    <name>ClinicStore</name>
    <message>
        <location filename="../../clinic/store/Accounts.cpp" line="-41"/>
        <source>Enter a name, a username and a password of at least eight characters.</source>
        <translation>Saisissez un nom, un nom d’utilisateur et un mot de passe d’au moins huit caractères.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You cannot deactivate or demote the administrator currently signed in.</source>
        <translation>Vous ne pouvez pas désactiver ni rétrograder l’administrateur actuellement connecté.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Secure password storage is unavailable.</source>
        <translation>Le stockage sécurisé des mots de passe n’est pas disponible.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Please wait a few seconds before trying again.</source>
        <translation>Veuillez patienter quelques secondes avant de réessayer.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Incorrect username or password, or inactive user.</source>
        <translation>Nom d’utilisateur ou mot de passe incorrect, ou utilisateur inactif.</translation>
    </message>
    <message>
        <location filename="../../clinic/store/Store.cpp" line="+22"/>
        <source>The clinic database operation failed.</source>
        <translation>L’opération sur la base de données de la clinique a échoué.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The clinic database could not be opened.</source>
        <translation>Impossible d’ouvrir la base de données de la clinique.</translation>
    </message>
    <message>
        <location line="+178"/>
        <source>You do not have permission to perform this operation.</source>
        <translation>Vous n’êtes pas autorisé à effectuer cette opération.</translation>
    </message>
    <message>
        <location filename="../../clinic/store/Appointments.cpp" line="+104"/>
        <source>Check the appointment date, duration and status.</source>
        <translation>Vérifiez la date, la durée et le statut du rendez-vous.</translation>
    </message>
    <message>
        <location filename="../../clinic/store/StoreText.h" line="+19"/>
        <source>This record changed. Reload it before saving again.</source>
        <translation>Cet enregistrement a été modifié. Rechargez-le avant d’enregistrer à nouveau.</translation>
    </message>
    <message>
        <location filename="../../clinic/store/Care.cpp" line="+61"/>
        <source>Check the goal title, unit, values and review date.</source>
        <translation>Vérifiez le titre, l’unité, les valeurs et la date de révision de l’objectif.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Only the goal&apos;s author or a clinic administrator can revise it.</source>
        <translation>Seul l’auteur de l’objectif ou un administrateur de la clinique peut le réviser.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Enter a valid observation date and finite numeric value.</source>
        <translation>Saisissez une date d’observation valide et une valeur numérique finie.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Select a permission purpose and status, a valid date and a documentation note.</source>
        <translation>Choisissez l’objet et l’état de l’autorisation, une date valide et une note de documentation.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The permission date cannot precede the latest entry for this purpose.</source>
        <translation>La date de l’autorisation ne peut pas précéder la dernière entrée pour cet objet.</translation>
    </message>
    <message>
        <location filename="../../clinic/store/NoteTemplates.cpp" line="+83"/>
        <source>Enter a template name and reusable text in at least one of the five note fields. Do not include patient details or recording metadata in a template.</source>
        <translation>Saisissez un nom de modèle et un texte réutilisable dans au moins un des cinq champs de la note. N’incluez ni données de patient ni métadonnées d’enregistrement dans un modèle.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The clinic already has 100 active note templates. Archive an unused template before adding another.</source>
        <translation>La clinique compte déjà 100 modèles de note actifs. Archivez un modèle inutilisé avant d’en ajouter un autre.</translation>
    </message>
    <message>
        <location filename="../../clinic/store/Appointments.cpp" line="+108"/>
        <source>Enter a valid meeting date and a meeting summary.</source>
        <translation>Saisissez une date de séance valide et un résumé de séance.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>The summary changed, is owned by another therapist, or needs a correction reason. Reload it before saving.</source>
        <translation>Le résumé a été modifié, appartient à un autre thérapeute ou nécessite un motif de correction. Rechargez-le avant d’enregistrer.</translation>
    </message>
    <message>
        <location filename="../../clinic/store/Patients.cpp" line="+97"/>
        <source>Only an active staff account can be assigned to a patient.</source>
        <translation>Seul un compte de personnel actif peut être affecté à un patient.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>This staff member was never assigned to this patient, so there is no assignment to end.</source>
        <translation>Ce membre du personnel n’a jamais été affecté à ce patient : il n’y a donc aucune affectation à terminer.</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Check the practice goal, instructions and duration.</source>
        <translation>Vérifiez l’objectif, les consignes et la durée de l’exercice.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Check the practice date, minutes and ratings.</source>
        <translation>Vérifiez la date de l’exercice, les minutes et les évaluations.</translation>
    </message>
</context>
<context>
    <name>ClinicWorkspace</name>
    <message>
        <location filename="../../clinic/screens/SignIn.cpp" line="+37"/>
        <source>Show password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Clinic sign in</source>
        <translation>Connexion à la clinique</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Create the first clinic administrator. Keep the username and password for future sign-ins.</source>
        <translation>Créez le premier administrateur de la clinique. Conservez le nom d’utilisateur et le mot de passe pour les prochaines connexions.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sign in with your personal clinic account.</source>
        <translation>Connectez-vous avec votre compte personnel de la clinique.</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../../clinic/screens/Workspace.cpp" line="+73"/>
        <location line="+289"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../clinic/screens/Workspace.cpp" line="-289"/>
        <location line="+292"/>
        <source>Username</source>
        <translation>Nom d’utilisateur</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../clinic/screens/Workspace.cpp" line="+5"/>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Confirm password</source>
        <translation>Confirmer le mot de passe</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The passwords do not match.</source>
        <translation>Les mots de passe ne correspondent pas.</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/Editing.cpp" line="+137"/>
        <location filename="../../clinic/screens/Workspace.cpp" line="-451"/>
        <source>Clinic</source>
        <translation>Clinique</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unsaved changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard the changes made in this window?</source>
        <translation>Abandonner les modifications faites dans cette fenêtre ?</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/Workspace.cpp" line="+8"/>
        <source>Planned</source>
        <translation>Prévu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Arrived</source>
        <translation>Arrivé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Did not attend</source>
        <translation>Absent</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Biofeedback Clinic</source>
        <translation>Clinique de biofeedback</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Switch user</source>
        <translation>Changer d’utilisateur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open training workspace</source>
        <translation>Ouvrir l’espace d’entraînement</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+460"/>
        <source>New appointment</source>
        <translation>Nouveau rendez-vous</translation>
    </message>
    <message>
        <location line="-458"/>
        <location line="+457"/>
        <source>Edit appointment</source>
        <translation>Modifier le rendez-vous</translation>
    </message>
    <message>
        <location line="-453"/>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+27"/>
        <location line="+33"/>
        <location line="+420"/>
        <source>Patient</source>
        <translation>Patient</translation>
    </message>
    <message>
        <location line="-478"/>
        <location line="+498"/>
        <source>Duration (minutes)</source>
        <translation>Durée (minutes)</translation>
    </message>
    <message>
        <location line="-497"/>
        <location line="+26"/>
        <location line="+19"/>
        <location line="+459"/>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <location line="-504"/>
        <location line="+508"/>
        <source>Purpose</source>
        <translation>Motif</translation>
    </message>
    <message>
        <location line="-503"/>
        <source>Today in the clinic</source>
        <translation>Aujourd’hui à la clinique</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Search patients</source>
        <translation>Rechercher des patients</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New patient</source>
        <translation>Nouveau patient</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Patient details</source>
        <translation>Détails du patient</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>History and meeting summaries</source>
        <translation>Antécédents et comptes rendus de séance</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+368"/>
        <source>Assign therapists</source>
        <translation>Attribuer des thérapeutes</translation>
    </message>
    <message>
        <location line="-365"/>
        <source>Patient number</source>
        <translation>Numéro de patient</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+375"/>
        <source>Responsible therapist</source>
        <translation>Thérapeute référent</translation>
    </message>
    <message>
        <location line="-369"/>
        <source>Patients</source>
        <translation>Patients</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+289"/>
        <source>New therapist</source>
        <translation>Nouveau thérapeute</translation>
    </message>
    <message>
        <location line="-277"/>
        <source>Therapists</source>
        <translation>Thérapeutes</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Session Number</source>
        <translation>Numéro de séance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Duration (HH:MM:SS)</source>
        <translation>Durée (HH:MM:SS)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open patient progress report</source>
        <translation>Ouvrir le rapport de progression du patient</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Training and reports</source>
        <translation>Entraînements et rapports</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Your account is no longer active. Sign in again.</source>
        <translation>Votre compte n’est plus actif. Reconnectez-vous.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Select an appointment first.</source>
        <translation>Sélectionnez d’abord un rendez-vous.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Select a staff member first.</source>
        <translation>Sélectionnez d’abord un membre du personnel.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Signed in: %1</source>
        <translation>Connecté : %1</translation>
    </message>
    <message>
        <location line="-64"/>
        <location line="+216"/>
        <source>Select a patient first.</source>
        <translation>Sélectionnez d’abord un patient.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Assigned to patient</source>
        <translation>Attribué au patient</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Currently assigned: %1</source>
        <translation>Actuellement attribués : %1</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <location line="-452"/>
        <location line="+288"/>
        <source>Edit therapist</source>
        <translation>Modifier le thérapeute</translation>
    </message>
    <message>
        <location line="-83"/>
        <source>Archived</source>
        <translation>Archivé</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+25"/>
        <source>Inactive</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>All therapists</source>
        <translation>Tous les thérapeutes</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Therapist not documented</source>
        <translation>Thérapeute non renseigné</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Leave empty to keep the existing password</source>
        <translation>Laissez vide pour conserver le mot de passe actuel</translation>
    </message>
    <message>
        <location line="-295"/>
        <location line="+301"/>
        <source>Contact details</source>
        <translation>Coordonnées</translation>
    </message>
    <message>
        <location line="-300"/>
        <location line="+303"/>
        <source>Specialty</source>
        <translation>Spécialité</translation>
    </message>
    <message>
        <location line="-349"/>
        <location line="+60"/>
        <location line="+209"/>
        <location line="+83"/>
        <location line="+132"/>
        <source>Therapist</source>
        <translation>Thérapeute</translation>
    </message>
    <message>
        <location line="-216"/>
        <location line="+85"/>
        <source>Administrator</source>
        <translation>Administrateur</translation>
    </message>
    <message>
        <location line="-307"/>
        <location line="+309"/>
        <source>Role</source>
        <translation>Rôle</translation>
    </message>
    <message>
        <location line="-108"/>
        <location line="+23"/>
        <location line="+86"/>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
</context>
<context>
    <name>ClinicalCustomersWindow</name>
    <message>
        <location filename="../../clinic/screens/ClinicalCustomersWindow.cpp" line="+79"/>
        <source>Select Patient and Session for Review</source>
        <translation>Sélectionnez le patient et la séance à revoir</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+269"/>
        <source>Select Clinical Patient</source>
        <translation>Sélectionner un patient clinique</translation>
    </message>
    <message>
        <location line="-267"/>
        <location line="+166"/>
        <location line="+175"/>
        <source>Clinical Patients</source>
        <translation>Patients cliniques</translation>
    </message>
    <message>
        <location line="-331"/>
        <source>Search by display name, first name, last name, phone, or email</source>
        <translation>Rechercher par nom affiché, prénom, nom, téléphone ou e-mail</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Archived</source>
        <translation>Archivé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>New Patient</source>
        <translation>Nouveau patient</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Patient</source>
        <translation>Modifier le patient</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+302"/>
        <source>Archive Patient</source>
        <translation>Archiver le patient</translation>
    </message>
    <message>
        <location line="-301"/>
        <location line="+301"/>
        <source>Restore Patient</source>
        <translation>Restaurer le patient</translation>
    </message>
    <message>
        <location line="-291"/>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Patient ID</source>
        <translation>ID du patient</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Display Name</source>
        <translation>Nom affiché</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mobile Phone</source>
        <translation>Téléphone mobile</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Total Sessions</source>
        <translation>Total des séances</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last Session Date</source>
        <translation>Date de la dernière séance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overall Progress</source>
        <translation>Progrès global</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sessions for the selected patient</source>
        <translation>Séances du patient sélectionné</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Session Number</source>
        <translation>Numéro de séance</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Session Date</source>
        <translation>Date de la séance</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Length</source>
        <translation>Durée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Outcome</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Progress</source>
        <translation>Progrès</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Select Patient</source>
        <translation>Sélectionner un patient</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open Review Session</source>
        <translation>Ouvrir la séance à revoir</translation>
    </message>
    <message>
        <location line="+196"/>
        <source>Please select a patient.</source>
        <translation>Veuillez sélectionner un patient.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Patient %1 is archived. Restore the patient before recording a new session.</source>
        <translation>Le patient %1 est archivé. Restaurez le patient avant d&apos;enregistrer une nouvelle séance.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unable to prepare the selected patient for a new session.</source>
        <translation>Impossible de préparer le patient sélectionné pour une nouvelle séance.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Select Review Session</source>
        <translation>Sélectionner la séance à revoir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please select a session for review.</source>
        <translation>Veuillez sélectionner une séance à revoir.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Archive patient %1? This keeps all session history intact.</source>
        <translation>Archiver le patient %1 ? Tout l&apos;historique des séances est conservé.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore patient %1 to active status?</source>
        <translation>Remettre le patient %1 à l&apos;état actif ?</translation>
    </message>
    <message>
        <source>Patients</source>
        <translation type="vanished">Patients</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>Patient %1</source>
        <translation>Patient %1</translation>
    </message>
    <message>
        <source>Session %1, %2</source>
        <translation type="vanished">Séance %1, %2</translation>
    </message>
</context>
<context>
    <name>ClinicalPatientDetailsWindow</name>
    <message>
        <location filename="../../clinic/screens/ClinicalPatientDetailsLayout.cpp" line="+86"/>
        <source>Patient Master Data</source>
        <translation>Données de base du patient</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inactive</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Archived</source>
        <translation>Archivé</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>YYYY-MM-DD</source>
        <translation>AAAA-MM-JJ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Granted</source>
        <translation>Accordé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Denied</source>
        <translation>Refusé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Revoked</source>
        <translation>Révoqué</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Patient ID:</source>
        <translation>ID du patient :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Legacy Customer ID:</source>
        <translation>ID client historique :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record Version:</source>
        <translation>Version de l&apos;enregistrement :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Updated At:</source>
        <translation>Mis à jour le :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status:</source>
        <translation>Statut :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Name:</source>
        <translation>Prénom :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display Name:</source>
        <translation>Nom affiché :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date of Birth:</source>
        <translation>Date de naissance :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mobile Phone:</source>
        <translation>Téléphone mobile :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email:</source>
        <translation>E-mail :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Primary Language:</source>
        <translation>Langue principale :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Consent Status:</source>
        <translation>Statut du consentement :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Presenting Complaint:</source>
        <translation>Motif de consultation :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treatment Goal:</source>
        <translation>Objectif du traitement :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contraindications:</source>
        <translation>Contre-indications :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>History and meeting summaries</source>
        <translation>Historique et comptes rendus de rendez-vous</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Patient Info</source>
        <translation>Informations du patient</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Read-Only Session History</source>
        <translation>Historique des séances (lecture seule)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+411"/>
        <source>Session Number</source>
        <translation>Numéro de séance</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+0"/>
        <source>Session Date</source>
        <translation>Date de la séance</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+0"/>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+0"/>
        <source>Outcome</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+136"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="-188"/>
        <location line="+17"/>
        <location line="+172"/>
        <source>Confidence</source>
        <translation>Confiance</translation>
    </message>
    <message>
        <location line="-136"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="-183"/>
        <source>Progression</source>
        <translation>Évolution</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rule Engine</source>
        <translation>Moteur de règles</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rule Version</source>
        <translation>Version des règles</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Selected Session Details</source>
        <translation>Détails de la séance sélectionnée</translation>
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
        <translation>Séance sélectionnée : aucune</translation>
    </message>
    <message>
        <location line="-122"/>
        <source>Session Date:</source>
        <translation>Date de la séance :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Duration:</source>
        <translation>Durée :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Outcome:</source>
        <translation>Résultat :</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+37"/>
        <location line="+56"/>
        <source>Confidence:</source>
        <translation>Confiance :</translation>
    </message>
    <message>
        <location line="-92"/>
        <location line="+37"/>
        <source>Progression:</source>
        <translation>Évolution :</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>Has HR Data:</source>
        <translation>Données FC présentes :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Has HRV Data:</source>
        <translation>Données VFC présentes :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Camera Used:</source>
        <translation>Caméra utilisée :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration Valid:</source>
        <translation>Durée valide :</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+161"/>
        <source>Session History</source>
        <translation>Historique des séances</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="-341"/>
        <location line="+380"/>
        <location line="+21"/>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="-19"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Selected Session Clinical Intelligence</source>
        <translation>Analyse clinique de la séance sélectionnée</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Overall Outcome:</source>
        <translation>Résultat global :</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+56"/>
        <source>Score Total:</source>
        <translation>Score total :</translation>
    </message>
    <message>
        <location line="-56"/>
        <location line="+56"/>
        <source>Score Adjusted:</source>
        <translation>Score ajusté :</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>Score Label:</source>
        <translation>Libellé du score :</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+55"/>
        <source>Session Quality:</source>
        <translation>Qualité de la séance :</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>Next Session Focus:</source>
        <translation>Axe de la prochaine séance :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rolling Trend:</source>
        <translation>Tendance glissante :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs Previous Score Delta:</source>
        <translation>Écart de score avec la précédente :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vs Previous Confidence Delta:</source>
        <translation>Écart de confiance avec la précédente :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vs Previous HR Delta:</source>
        <translation>Écart de FC avec la précédente :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs Previous RMSSD Delta:</source>
        <translation>Écart de RMSSD avec la précédente :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vs Previous GSR Delta:</source>
        <translation>Écart de GSR avec la précédente :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vs Previous Resp Regularity Delta:</source>
        <translation>Écart de régularité respiratoire avec la précédente :</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="-235"/>
        <source>Narrative Review</source>
        <translation>Revue rédigée</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Summary Short:</source>
        <translation>Résumé court :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommendation Short:</source>
        <translation>Recommandation courte :</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Summary Detailed:</source>
        <translation>Résumé détaillé :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommendation Detailed:</source>
        <translation>Recommandation détaillée :</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Visual Snapshot</source>
        <translation>Aperçu visuel</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Detailed Structured Values</source>
        <translation>Valeurs structurées détaillées</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Metric</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Physiology:</source>
        <translation>Physiologie :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Relaxation:</source>
        <translation>Relaxation :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Regulation:</source>
        <translation>Régulation :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stability:</source>
        <translation>Stabilité :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Quality:</source>
        <translation>Qualité des données :</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Clinical Intelligence</source>
        <translation>Analyse clinique</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Recommendation</source>
        <translation>Recommandation</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Justification</source>
        <translation>Justification</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recommendations</source>
        <translation>Recommandations</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rule Code</source>
        <translation>Code de règle</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rule Name</source>
        <translation>Nom de règle</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Explanation</source>
        <translation>Explication</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fired At</source>
        <translation>Déclenchée le</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rules Fired</source>
        <translation>Règles déclenchées</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Total Sessions:</source>
        <translation>Total des séances :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Session Date:</source>
        <translation>Date de la dernière séance :</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+182"/>
        <source>Overall Progress:</source>
        <translation>Progrès global :</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+1"/>
        <source>HRV Trend:</source>
        <translation>Tendance VFC :</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+1"/>
        <source>GSR Trend:</source>
        <translation>Tendance GSR :</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+1"/>
        <source>Adherence Trend:</source>
        <translation>Tendance d&apos;observance :</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="+2"/>
        <source>Last Recomputed:</source>
        <translation>Dernier recalcul :</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="-37"/>
        <location line="+71"/>
        <source>All Sessions Progress Report</source>
        <translation>Rapport de progrès de toutes les séances</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="-40"/>
        <source>Progress Summary</source>
        <translation>Synthèse des progrès</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/ClinicalPatientDetailsWindow.cpp" line="-460"/>
        <source>Clinical Patient Details</source>
        <translation>Détails du patient clinique</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New Clinical Patient</source>
        <translation>Nouveau patient clinique</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Processing recorded sessions...</source>
        <translation>Traitement des séances enregistrées...</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+15"/>
        <location line="+14"/>
        <location line="+267"/>
        <source>Clinical Patients</source>
        <translation>Patients cliniques</translation>
    </message>
    <message>
        <location line="-238"/>
        <source>(new patient)</source>
        <translation>(nouveau patient)</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/ClinicalPatientDetailsPanes.cpp" line="-134"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsWindow.cpp" line="+54"/>
        <location line="+301"/>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsWindow.cpp" line="-301"/>
        <location line="+301"/>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Structured values</source>
        <translation>Valeurs structurées</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>JSON could not be parsed for display.</source>
        <translation>Le JSON n’a pas pu être analysé pour l’affichage.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Selected session: legacy %1 / clinical %2</source>
        <translation>Séance sélectionnée : ancienne %1 / clinique %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="-40"/>
        <source>Not analyzed yet</source>
        <translation>Pas encore analysée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This session does not yet have post-session clinical intelligence written into the sessions table.</source>
        <translation>Cette séance n’a pas encore d’analyse clinique post-séance enregistrée dans la table des séances.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Run the session through the full stop/finalize path and then reopen this patient details window.</source>
        <translation>Faites passer la séance par le parcours complet d’arrêt et de finalisation, puis rouvrez cette fenêtre de dossier patient.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No post-session recommendation package is available for this session.</source>
        <translation>Aucun ensemble de recommandations post-séance n’est disponible pour cette séance.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No detailed recommendation package is available for this session.</source>
        <translation>Aucun ensemble de recommandations détaillées n’est disponible pour cette séance.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not available for this session.</source>
        <translation>Non disponible pour cette séance.</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/ClinicalPatientDetailsWindow.cpp" line="-209"/>
        <source>Status must be Active, Inactive, or Archived.</source>
        <translation>Le statut doit être Actif, Inactif ou Archivé.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Consent status must not be empty.</source>
        <translation>Le statut du consentement ne doit pas être vide.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please enter a display name or at least one patient name field.</source>
        <translation>Veuillez saisir un nom affiché ou au moins un champ de nom du patient.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The email address format is not valid.</source>
        <translation>Le format de l&apos;adresse e-mail n&apos;est pas valide.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Date of birth must use a valid ISO date such as YYYY-MM-DD.</source>
        <translation>La date de naissance doit être une date ISO valide, par exemple AAAA-MM-JJ.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>New patient created successfully.</source>
        <translation>Le nouveau patient a été créé.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Patient master data was saved successfully.</source>
        <translation>Les données de base du patient ont été enregistrées.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Discard Changes</source>
        <translation>Abandonner les modifications</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You have unsaved changes. Discard them?</source>
        <translation>Des modifications ne sont pas enregistrées. Les abandonner ?</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Selected session: %1</source>
        <translation>Séance sélectionnée : %1</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/ClinicalPatientDetailsPanes.cpp" line="-23"/>
        <location line="+2"/>
        <source>No session is selected.</source>
        <translation>Aucune séance n&apos;est sélectionnée.</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Select a session from Session History to review its post-session clinical intelligence.</source>
        <translation>Sélectionnez une séance dans l&apos;historique pour consulter son analyse clinique post-séance.</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/ClinicalPatientDetailsReports.cpp" line="-287"/>
        <source>The report could not be saved. Check the destination folder and try again.</source>
        <translation>Le rapport n’a pas pu être enregistré. Vérifiez le dossier de destination et réessayez.</translation>
    </message>
    <message>
        <location line="+142"/>
        <source>No structured values are available for this session.</source>
        <translation>Aucune valeur structurée n’est disponible pour cette séance.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Clinical Intelligence Report</source>
        <translation>Rapport d’analyse clinique</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Overview</source>
        <translation>Vue d’ensemble</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summary Short</source>
        <translation>Résumé court</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Summary Detailed</source>
        <translation>Résumé détaillé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Recommendation Short</source>
        <translation>Recommandation courte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommendation Detailed</source>
        <translation>Recommandation détaillée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Visual Snapshot Values</source>
        <translation>Valeurs de l’aperçu visuel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Structured Values</source>
        <translation>Valeurs structurées</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Overall Outcome</source>
        <translation>Résultat global</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+16"/>
        <location line="+171"/>
        <source>Score Total</source>
        <translation>Score total</translation>
    </message>
    <message>
        <location line="-186"/>
        <location line="+15"/>
        <source>Score Adjusted</source>
        <translation>Score ajusté</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Score Label</source>
        <translation>Libellé du score</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+14"/>
        <source>Session Quality</source>
        <translation>Qualité de la séance</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Next Session Focus</source>
        <translation>Objectif de la prochaine séance</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rolling Trend</source>
        <translation>Tendance glissante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs Previous Score Delta</source>
        <translation>Écart de score avec la précédente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs Previous Confidence Delta</source>
        <translation>Écart de confiance avec la précédente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs Previous HR Delta</source>
        <translation>Écart de FC avec la précédente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs Previous RMSSD Delta</source>
        <translation>Écart de RMSSD avec la précédente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs Previous GSR Delta</source>
        <translation>Écart de GSR avec la précédente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs Previous Resp Regularity Delta</source>
        <translation>Écart de régularité respiratoire avec la précédente</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Physiology</source>
        <translation>Physiologie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Relaxation</source>
        <translation>Relaxation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Regulation</source>
        <translation>Régulation</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stability</source>
        <translation>Stabilité</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Data Quality</source>
        <translation>Qualité des données</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Print Clinical Intelligence</source>
        <translation>Imprimer l’analyse clinique</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save Clinical Intelligence as PDF</source>
        <translation>Enregistrer l’analyse clinique en PDF</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+191"/>
        <source>PDF Files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="-112"/>
        <source>Included</source>
        <translation>Incluse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Excluded</source>
        <translation>Exclue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Therapist not documented</source>
        <translation>Thérapeute non renseigné</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Generated: %1</source>
        <translation>Généré : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total sessions: %1 | Analyzed: %2 | Included in score comparison: %3 | Excluded: %4</source>
        <translation>Séances au total : %1 | Analysées : %2 | Incluses dans la comparaison des scores : %3 | Exclues : %4</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Total training time: %1 minutes</source>
        <translation>Durée totale d’entraînement : %1 minutes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Training period: %1 to %2</source>
        <translation>Période d’entraînement : du %1 au %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Insufficient comparable data: at least two eligible analyzed sessions are required to assess score progression.</source>
        <translation>Données comparables insuffisantes : au moins deux séances analysées éligibles sont nécessaires pour évaluer l’évolution du score.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Score progression</source>
        <translation>Évolution du score</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First eligible session: %1 | Latest eligible session: %2 | Change: %3 points | Average: %4</source>
        <translation>Première séance éligible : %1 | Dernière séance éligible : %2 | Variation : %3 points | Moyenne : %4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Comparison uses stored scores from valid sessions with valid duration and nonzero confidence, excluding unreliable results. It describes recorded score changes and is not a medical diagnosis. Changes in training protocol or signal quality can affect comparability.</source>
        <translation>La comparaison utilise les scores enregistrés des séances valides avec une durée valide et une confiance non nulle, en excluant les résultats peu fiables. Elle décrit les variations de score enregistrées et ne constitue pas un diagnostic médical. Des changements de protocole d’entraînement ou de qualité du signal peuvent affecter la comparabilité.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Score comparison</source>
        <translation>Comparaison des scores</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Therapist</source>
        <translation>Thérapeute</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No sessions have been recorded for this patient.</source>
        <translation>Aucune séance n’a été enregistrée pour ce patient.</translation>
    </message>
</context>
<context>
    <name>ClinicalText</name>
    <message>
        <location filename="../../clinic/records/ClinicalText.cpp" line="+26"/>
        <source>%1 %2. SDNN changed by %3%, LF/HF changed by %4%, and the temperature trend was classified as %5. Raw-signal quality scored %6, BVP quality scored %7, and the fake-data ratio was %8. Confidence was classified as %9 (%10). %11</source>
        <translation>%1 %2. Le SDNN a varié de %3 %, le LF/HF de %4 %, et la tendance de la température a été classée comme %5. La qualité du signal brut a obtenu %6, la qualité BVP %7, et le taux de données factices était de %8. La confiance a été classée comme %9 (%10). %11</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (Rule %2)</source>
        <translation>%1 (règle %2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Key findings: %2. %3</source>
        <translation>%1 Principaux constats : %2. %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 could not be interpreted reliably from the available data</source>
        <translation>%1 n&apos;a pas pu être interprété de façon fiable à partir des données disponibles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 decreased by %2%</source>
        <translation>%1 a diminué de %2 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 increased by %2%</source>
        <translation>%1 a augmenté de %2 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 remained broadly stable (%2% change)</source>
        <translation>%1 est resté globalement stable (variation de %2 %)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 showed a worsening pattern (%2%)</source>
        <translation>%1 a montré une dégradation (%2 %)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 showed an improving pattern (%2%)</source>
        <translation>%1 a montré une amélioration (%2 %)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 showed increased reactivity (%2%)</source>
        <translation>%1 a montré une réactivité accrue (%2 %)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 showed reduced reactivity (%2%)</source>
        <translation>%1 a montré une réactivité réduite (%2 %)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 trend was classified as %2 (%3%)</source>
        <translation>La tendance de %1 a été classée comme %2 (%3 %)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1. %2. %3. Respiration trend: %4. Temperature trend: %5.</source>
        <translation>%1. %2. %3. Tendance respiratoire : %4. Tendance de la température : %5.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BEGIN TRANSACTION;</source>
        <translation>BEGIN TRANSACTION;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check sensors and repeat session</source>
        <translation>Vérifiez les capteurs et répétez la séance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compared with the previous valid session, the current pattern is stronger and can be retested under the same protocol to confirm that the gain is reproducible.</source>
        <translation>Par rapport à la séance valide précédente, le profil actuel est plus marqué et peut être retesté avec le même protocole pour confirmer que le gain est reproductible.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compared with the previous valid session, the current session shows regression and should be reviewed over the next two to three sessions.</source>
        <translation>Par rapport à la séance valide précédente, la séance actuelle montre une régression et doit être réévaluée au cours des deux ou trois prochaines séances.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue training protocol</source>
        <translation>Poursuivez le protocole d&apos;entraînement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created by Stage 6 runtime clinical processor</source>
        <translation>Créé par le processeur clinique de l&apos;étape 6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Improvement</source>
        <translation>Amélioration des données</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data quality improved compared to previous session</source>
        <translation>La qualité des données s&apos;est améliorée par rapport à la séance précédente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Derived from face_tracking_helper websocket JSONL.</source>
        <translation>Dérivé du JSONL websocket de face_tracking_helper.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electrodermal activity</source>
        <translation>Activité électrodermale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ensure proper sensor placement</source>
        <translation>Assurez-vous que les capteurs sont bien placés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to open database: </source>
        <translation>Impossible d&apos;ouvrir la base de données : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generated because progression_vs_previous was less_data.</source>
        <translation>Généré parce que progression_vs_previous valait less_data.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generated because progression_vs_previous was more_data.</source>
        <translation>Généré parce que progression_vs_previous valait more_data.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generated because the final outcome was limited_analysis.</source>
        <translation>Généré parce que le résultat final était limited_analysis.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generated because the final outcome was poor_data_quality.</source>
        <translation>Généré parce que le résultat final était poor_data_quality.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generated because the final outcome was valid_session.</source>
        <translation>Généré parce que le résultat final était valid_session.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Global outcome label: %1. State-change label: %2. Confidence label: %3.</source>
        <translation>Résultat global : %1. Changement d&apos;état : %2. Confiance : %3.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HR and HRV data available</source>
        <translation>Données FC et VFC disponibles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heart rate</source>
        <translation>Fréquence cardiaque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Improve BVP sensor contact and reduce motion or placement instability in the next recording.</source>
        <translation>Améliorez le contact du capteur BVP et réduisez les mouvements ou l&apos;instabilité de placement lors du prochain enregistrement.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interpretive confidence is limited by signal-quality constraints, including reduced BVP reliability or a substantial fake-window burden in the HRV stream.</source>
        <translation>La confiance d&apos;interprétation est limitée par la qualité du signal, notamment une fiabilité BVP réduite ou une part importante de fenêtres factices dans le flux VFC.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interpretive confidence is very limited because the recording does not provide sufficiently reliable physiological support for a strong conclusion.</source>
        <translation>La confiance d&apos;interprétation est très limitée car l&apos;enregistrement n&apos;apporte pas un appui physiologique assez fiable pour une conclusion solide.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Legacy session %1 not found</source>
        <translation>Séance %1 introuvable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Legacy session lookup failed</source>
        <translation>La recherche de la séance a échoué</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maintain consistency in training</source>
        <translation>Maintenez la régularité de l&apos;entraînement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Metric collection failed for legacy session %1</source>
        <translation>La collecte des mesures a échoué pour la séance %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Data</source>
        <translation>Aucune donnée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No high-priority operational recommendation was triggered beyond maintaining current recording quality and repeating under comparable conditions.</source>
        <translation>Aucune recommandation opérationnelle prioritaire n&apos;a été déclenchée, hormis maintenir la qualité d&apos;enregistrement actuelle et répéter dans des conditions comparables.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No legacy sessions enrichment columns or companion tables are available</source>
        <translation>Aucune colonne d&apos;enrichissement ni table associée des séances n&apos;est disponible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No physiological data detected</source>
        <translation>Aucune donnée physiologique détectée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only HR data available</source>
        <translation>Seules les données FC sont disponibles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overall interpretive confidence is low, so recommendations should be treated as provisional and confirmed under cleaner recording conditions.</source>
        <translation>La confiance d&apos;interprétation globale est faible : les recommandations sont provisoires et à confirmer dans de meilleures conditions d&apos;enregistrement.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overall signal reliability is acceptable for physiological interpretation.</source>
        <translation>La fiabilité globale du signal est acceptable pour une interprétation physiologique.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Partial Data</source>
        <translation>Données partielles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Primary next-step recommendations: %1.</source>
        <translation>Principales recommandations pour la suite : %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Processing legacy session %1</source>
        <translation>Traitement de la séance %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proxy-level affective estimates from face_tracking_helper.</source>
        <translation>Estimations affectives indirectes issues de face_tracking_helper.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RMSSD/HRV</source>
        <translation>RMSSD/VFC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw quality=%1, BVP quality=%2, GSR quality=%3, respiration quality=%4, temperature quality=%5, artifact ratio=%6, fake ratio=%7.</source>
        <translation>Qualité brute=%1, qualité BVP=%2, qualité GSR=%3, qualité respiratoire=%4, qualité température=%5, taux d&apos;artefacts=%6, taux factice=%7.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recent sessions show a volatile longitudinal pattern, so trend interpretation should remain conservative until the next one to two recordings confirm direction.</source>
        <translation>Les séances récentes montrent une évolution instable : l&apos;interprétation de la tendance doit rester prudente jusqu&apos;à ce qu&apos;un ou deux enregistrements confirment la direction.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiration was not measured</source>
        <translation>La respiration n&apos;a pas été mesurée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiratory regularity</source>
        <translation>Régularité respiratoire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiratory regularity remains weak; the next session should emphasize breathing regulation or paced breathing support.</source>
        <translation>La régularité respiratoire reste faible ; la prochaine séance doit privilégier la régulation respiratoire ou la respiration rythmée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiratory regularity scored %1 with an estimated breathing rate of %2 breaths/min</source>
        <translation>La régularité respiratoire a obtenu %1 avec une fréquence respiratoire estimée à %2 respirations/min</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Review session conditions</source>
        <translation>Vérifiez les conditions de la séance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rolled back clinical processing for legacy session %1</source>
        <translation>Le traitement clinique de la séance %1 a été annulé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SQLite error: </source>
        <translation>Erreur SQLite : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session %1 enriched: fields_written=%2 run_row=%3 progression_row=%4</source>
        <translation>Séance %1 enrichie : fields_written=%2 run_row=%3 progression_row=%4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session %1 enrichment failed: %2</source>
        <translation>L&apos;enrichissement de la séance %1 a échoué : %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session %1 enrichment succeeded without a session-row update; skipped=%2</source>
        <translation>Enrichissement de la séance %1 réussi sans mise à jour de la ligne de séance ; skipped=%2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session %1 lookup failed</source>
        <translation>La recherche de la séance %1 a échoué</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session %1 skipped because no supported enrichment targets are available</source>
        <translation>Séance %1 ignorée : aucune cible d&apos;enrichissement prise en charge n&apos;est disponible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session completed with valid HR and HRV data. No interpretation applied in Stage 5.</source>
        <translation>Séance terminée avec des données FC et VFC valides. Aucune interprétation appliquée à l&apos;étape 5.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session duration was below the minimum Stage 5 validity threshold. No clinical interpretation was applied.</source>
        <translation>La durée de la séance était inférieure au seuil minimal de validité de l&apos;étape 5. Aucune interprétation clinique n&apos;a été appliquée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session ended without usable HR or HRV data. Stage 5 marked the session as poor data quality without further interpretation.</source>
        <translation>La séance s&apos;est terminée sans données FC ou VFC exploitables. L&apos;étape 5 l&apos;a marquée comme de mauvaise qualité de données, sans autre interprétation.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session too short</source>
        <translation>Séance trop courte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Short Session</source>
        <translation>Séance courte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skipping session %1 because database is unavailable</source>
        <translation>Séance %1 ignorée car la base de données est indisponible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The current protocol can be repeated to confirm that the favorable pattern remains reproducible.</source>
        <translation>Le protocole actuel peut être répété pour confirmer que le profil favorable reste reproductible.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The current session does not require a specialized next-session intervention beyond routine confirmation and signal-quality maintenance.</source>
        <translation>La séance actuelle ne nécessite pas d&apos;intervention particulière à la prochaine séance, au-delà d&apos;une confirmation de routine et du maintien de la qualité du signal.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The end-session physiologic pattern worsened; consider a calmer preparation phase and a slightly longer stabilization period before challenge.</source>
        <translation>Le profil physiologique de fin de séance s&apos;est dégradé ; envisagez une phase de préparation plus calme et une stabilisation un peu plus longue avant l&apos;exercice.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The post-session analysis indicates a largely stable physiologic state across the session.</source>
        <translation>L&apos;analyse post-séance indique un état physiologique globalement stable pendant la séance.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The post-session analysis indicates a mild physiologic improvement pattern.</source>
        <translation>L&apos;analyse post-séance indique une légère amélioration physiologique.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The post-session analysis indicates a mixed physiologic response with improvement in some domains and deterioration or non-improvement in others.</source>
        <translation>L&apos;analyse post-séance indique une réponse physiologique mitigée, avec une amélioration dans certains domaines et une dégradation ou une absence d&apos;amélioration dans d&apos;autres.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The post-session analysis indicates a moderate physiologic improvement pattern.</source>
        <translation>L&apos;analyse post-séance indique une amélioration physiologique modérée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The post-session analysis indicates a strong physiologic improvement pattern.</source>
        <translation>L&apos;analyse post-séance indique une nette amélioration physiologique.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The post-session analysis indicates an overall worsening physiologic pattern by the end of the session.</source>
        <translation>L&apos;analyse post-séance indique une dégradation physiologique globale en fin de séance.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The post-session analysis remains inconclusive because the available evidence is incomplete, weak, or internally conflicting.</source>
        <translation>L&apos;analyse post-séance reste peu concluante car les éléments disponibles sont incomplets, faibles ou contradictoires.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The response pattern is mixed across autonomic markers; repeatability should be checked with a longer baseline and similar protocol.</source>
        <translation>La réponse est mitigée selon les marqueurs autonomes ; la reproductibilité doit être vérifiée avec une ligne de base plus longue et un protocole similaire.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treat the physiological interpretation as provisional until BVP reliability and fake-window burden improve.</source>
        <translation>Considérez l&apos;interprétation physiologique comme provisoire jusqu&apos;à ce que la fiabilité BVP et la part de fenêtres factices s&apos;améliorent.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to open legacy sessions DB for enrichment</source>
        <translation>Impossible d&apos;ouvrir la base des séances pour l&apos;enrichissement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to resolve clinical session for legacy session %1</source>
        <translation>Impossible de déterminer la séance clinique de la séance %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to resolve patient for legacy customer %1</source>
        <translation>Impossible de déterminer le patient du client %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unhandled exception while processing legacy session %1</source>
        <translation>Exception non gérée lors du traitement de la séance %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valid Data</source>
        <translation>Données valides</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Analysis reliability label</source>
        <translation>Libellé de fiabilité de l&apos;analyse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Analysis version</source>
        <translation>Version de l&apos;analyse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answer count</source>
        <translation>Nombre de réponses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Archived</source>
        <translation>Archivé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arousal</source>
        <translation>Éveil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Artifact ratio</source>
        <translation>Taux d&apos;artefacts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blink</source>
        <translation>Clignement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bpheg</source>
        <translation>Bpheg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Breathing regulation</source>
        <translation>Régulation respiratoire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BVP</source>
        <translation>BVP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BVP quality score</source>
        <translation>Score de qualité BVP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clinical findings text</source>
        <translation>Texte des constats cliniques</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CO2</source>
        <translation>CO2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Commit failed</source>
        <translation>Échec de la validation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comparison</source>
        <translation>Comparaison</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Completed no interpretation</source>
        <translation>Terminé sans interprétation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confidence</source>
        <translation>Confiance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confidence adjusted</source>
        <translation>Ajusté à la confiance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm improvement</source>
        <translation>Confirmer l&apos;amélioration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm repeatability</source>
        <translation>Confirmer la reproductibilité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Consistency</source>
        <translation>Régularité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coverage</source>
        <translation>Couverture</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data improvement note</source>
        <translation>Note d&apos;amélioration des données</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data quality</source>
        <translation>Qualité des données</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Db open failed</source>
        <translation>Échec d&apos;ouverture de la base</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Declining data quality</source>
        <translation>Qualité des données en baisse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Degraded</source>
        <translation>Dégradé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Degraded no modalities</source>
        <translation>Dégradé sans modalité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Degraded reason</source>
        <translation>Raison de la dégradation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Denied</source>
        <translation>Refusé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detection confidence</source>
        <translation>Confiance de détection</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation>Baisse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplicate derived time count</source>
        <translation>Nombre de temps dérivés en double</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplicate raw time count</source>
        <translation>Nombre de temps bruts en double</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration seconds</source>
        <translation>Durée en secondes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ended at</source>
        <translation>Terminé à</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Engagement</source>
        <translation>Engagement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Engine name</source>
        <translation>Nom du moteur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Engine version</source>
        <translation>Version du moteur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Excellent</source>
        <translation>Excellent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extend session duration</source>
        <translation>Allonger la durée de la séance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eye openness</source>
        <translation>Ouverture des yeux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face jsonl exists</source>
        <translation>Fichier JSONL du visage présent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face present</source>
        <translation>Visage présent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face quality</source>
        <translation>Qualité du visage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face tracking helper</source>
        <translation>Assistant de suivi du visage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fair</source>
        <translation>Passable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fake</source>
        <translation>Factice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fake data ratio</source>
        <translation>Taux de données factices</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+76"/>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <location line="-75"/>
        <source>First scored session</source>
        <translation>Première séance notée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First session</source>
        <translation>Première séance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flat trend</source>
        <translation>Tendance plate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frame count</source>
        <translation>Nombre d&apos;images</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Good</source>
        <translation>Bon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Granted</source>
        <translation>Accordé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GSR</source>
        <translation>GSR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GSR baseline avg</source>
        <translation>Moyenne GSR de référence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GSR delta abs</source>
        <translation>Delta GSR absolu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GSR delta pct</source>
        <translation>Delta GSR en %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GSR end avg</source>
        <translation>Moyenne GSR finale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GSR quality score</source>
        <translation>Score de qualité GSR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GSR trend label</source>
        <translation>Libellé de tendance GSR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HF peak</source>
        <translation>Pic HF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HF power</source>
        <translation>Puissance HF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HF power (normalized units)</source>
        <translation>Puissance HF (unités normalisées)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HF power prcnt</source>
        <translation>Puissance HF en %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>History count</source>
        <translation>Nombre d&apos;entrées d&apos;historique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HR baseline avg</source>
        <translation>Moyenne FC de référence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HR delta abs</source>
        <translation>Delta FC absolu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HR delta pct</source>
        <translation>Delta FC en %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HR end avg</source>
        <translation>Moyenne FC finale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HR raw</source>
        <translation>FC brute</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HR trend label</source>
        <translation>Libellé de tendance FC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HRV trend label</source>
        <translation>Libellé de tendance VFC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Improve signal quality</source>
        <translation>Améliorer la qualité du signal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Improved</source>
        <translation>Amélioré</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Improved vs previous</source>
        <translation>Meilleur que la précédente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Improvement</source>
        <translation>Amélioration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Improving data quality</source>
        <translation>Qualité des données en hausse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inactive</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inconclusive</source>
        <translation>Peu concluant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inconclusive vs previous</source>
        <translation>Peu concluant par rapport à la précédente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Increase baseline duration</source>
        <translation>Allonger la ligne de base</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Increased reactivity</source>
        <translation>Réactivité accrue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insufficient history</source>
        <translation>Historique insuffisant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interval</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid</source>
        <translation>Invalide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid session</source>
        <translation>Séance invalide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Irregular</source>
        <translation>Irrégulier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Labels</source>
        <translation>Libellés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Legacy customer id</source>
        <translation>ID client</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Legacy session id</source>
        <translation>ID de séance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Less data</source>
        <translation>Moins de données</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF/HF ratio</source>
        <translation>Rapport LF/HF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF HF baseline avg</source>
        <translation>Moyenne LF/HF de référence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF HF delta abs</source>
        <translation>Delta LF/HF absolu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF HF delta pct</source>
        <translation>Delta LF/HF en %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF HF end avg</source>
        <translation>Moyenne LF/HF finale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF peak</source>
        <translation>Pic LF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF power</source>
        <translation>Puissance LF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF power (normalized units)</source>
        <translation>Puissance LF (unités normalisées)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF power prcnt</source>
        <translation>Puissance LF en %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Limited analysis</source>
        <translation>Analyse limitée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mean rr</source>
        <translation>RR moyen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium high</source>
        <translation>Moyen à élevé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Metrics</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mild improvement</source>
        <translation>Légère amélioration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missing channels</source>
        <translation>Canaux manquants</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mixed</source>
        <translation>Mitigé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mixed response review</source>
        <translation>Revue de réponse mitigée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mixed vs previous</source>
        <translation>Mitigé par rapport à la précédente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moderate improvement</source>
        <translation>Amélioration modérée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monitor mixed response</source>
        <translation>Surveiller la réponse mitigée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>More data</source>
        <translation>Plus de données</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>More regular</source>
        <translation>Plus régulier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouth activity</source>
        <translation>Activité de la bouche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Negative trend</source>
        <translation>Tendance négative</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next session focus</source>
        <translation>Axe de la prochaine séance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nn50</source>
        <translation>NN50</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No supported targets</source>
        <translation>Aucune cible prise en charge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not available</source>
        <translation>Non disponible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orvane face v1</source>
        <translation>Orvane face v1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overall</source>
        <translation>Global</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Physiology</source>
        <translation>Physiologie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pitch</source>
        <translation>Tangage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poor</source>
        <translation>Médiocre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poor data quality</source>
        <translation>Mauvaise qualité des données</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Positive trend</source>
        <translation>Tendance positive</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Post analysis completed</source>
        <translation>Analyse post-séance terminée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Post analysis datetime</source>
        <translation>Date de l&apos;analyse post-séance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Post analysis error</source>
        <translation>Erreur de l&apos;analyse post-séance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Post analysis version</source>
        <translation>Version de l&apos;analyse post-séance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pres</source>
        <translation>Pression</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pres2</source>
        <translation>Pression 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pres3</source>
        <translation>Pression 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Primary labels</source>
        <translation>Libellés principaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prioritize breathing regulation</source>
        <translation>Privilégier la régulation respiratoire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Progression label</source>
        <translation>Libellé de progression</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protocol continuation</source>
        <translation>Poursuite du protocole</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulse</source>
        <translation>Pouls</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulse row count</source>
        <translation>Nombre de lignes de pouls</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Question count</source>
        <translation>Nombre de questions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw camera file exists</source>
        <translation>Fichier caméra brut présent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw packet count</source>
        <translation>Nombre de paquets bruts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw session artifact</source>
        <translation>Fichier brut de la séance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw signal file exists</source>
        <translation>Fichier de signal brut présent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw signal quality score</source>
        <translation>Score de qualité du signal brut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommendation JSON</source>
        <translation>JSON de recommandation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommendation summary detailed</source>
        <translation>Résumé détaillé des recommandations</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommendation summary short</source>
        <translation>Résumé court des recommandations</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommendations</source>
        <translation>Recommandations</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reduced reactivity</source>
        <translation>Réactivité réduite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Regulation</source>
        <translation>Régulation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relative time ms</source>
        <translation>Temps relatif en ms</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relaxation</source>
        <translation>Relaxation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reliability label</source>
        <translation>Libellé de fiabilité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repeat same protocol</source>
        <translation>Répéter le même protocole</translation>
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
        <translation>Moyenne respiratoire de référence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resp end avg</source>
        <translation>Moyenne respiratoire finale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resp quality score</source>
        <translation>Score de qualité respiratoire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resp rate avg</source>
        <translation>Fréquence respiratoire moyenne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resp regularity score</source>
        <translation>Score de régularité respiratoire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resp trend label</source>
        <translation>Libellé de tendance respiratoire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Review persistent low confidence</source>
        <translation>Examiner une confiance faible persistante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Revoked</source>
        <translation>Révoqué</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RMSSD</source>
        <translation>RMSSD</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RMSSD baseline avg</source>
        <translation>Moyenne RMSSD de référence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RMSSD delta abs</source>
        <translation>Delta RMSSD absolu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RMSSD delta pct</source>
        <translation>Delta RMSSD en %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RMSSD end avg</source>
        <translation>Moyenne RMSSD finale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll</source>
        <translation>Roulis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rolling trend label</source>
        <translation>Libellé de tendance glissante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Runtime exact raw and camera</source>
        <translation>Exact à l&apos;exécution : brut et caméra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Runtime exact raw only</source>
        <translation>Exact à l&apos;exécution : brut seul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Same quality</source>
        <translation>Même qualité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schema version</source>
        <translation>Version du schéma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDNN</source>
        <translation>SDNN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDNN baseline avg</source>
        <translation>Moyenne SDNN de référence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDNN delta abs</source>
        <translation>Delta SDNN absolu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDNN delta pct</source>
        <translation>Delta SDNN en %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDNN end avg</source>
        <translation>Moyenne SDNN finale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Secondary notes</source>
        <translation>Notes secondaires</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sensor setup</source>
        <translation>Mise en place des capteurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session confidence label</source>
        <translation>Libellé de confiance de la séance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session confidence score</source>
        <translation>Score de confiance de la séance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session not found</source>
        <translation>Séance introuvable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session outcome label</source>
        <translation>Libellé de résultat de la séance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session post analysis runs</source>
        <translation>Exécutions de l&apos;analyse post-séance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session progression metrics</source>
        <translation>Mesures de progression de la séance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session quality score</source>
        <translation>Score de qualité de la séance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session review</source>
        <translation>Revue de la séance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session score confidence adjusted</source>
        <translation>Score de séance ajusté à la confiance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session score data quality</source>
        <translation>Score de séance : qualité des données</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session score label</source>
        <translation>Libellé du score de séance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session score physiology</source>
        <translation>Score de séance : physiologie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session score regulation</source>
        <translation>Score de séance : régulation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session score relaxation</source>
        <translation>Score de séance : relaxation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session score stability</source>
        <translation>Score de séance : stabilité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session score total</source>
        <translation>Score total de la séance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session state change label</source>
        <translation>Libellé de changement d&apos;état</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sessions</source>
        <translation>Séances</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Signal findings text</source>
        <translation>Texte des constats du signal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slightly improved vs previous</source>
        <translation>Légèrement meilleur que la précédente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stability</source>
        <translation>Stabilité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stabilization first</source>
        <translation>Stabilisation d&apos;abord</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stabilize longitudinal pattern</source>
        <translation>Stabiliser l&apos;évolution</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stable</source>
        <translation>Stable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stable vs previous</source>
        <translation>Stable par rapport à la précédente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Started at</source>
        <translation>Commencé à</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stress</source>
        <translation>Stress</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strong improvement</source>
        <translation>Nette amélioration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Success path null</source>
        <translation>Chemin de réussite nul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summaries</source>
        <translation>Résumés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summary detailed</source>
        <translation>Résumé détaillé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summary JSON</source>
        <translation>JSON du résumé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summary short</source>
        <translation>Résumé court</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Technical findings text</source>
        <translation>Texte des constats techniques</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temp</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temp baseline avg</source>
        <translation>Moyenne temp. de référence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temp delta abs</source>
        <translation>Delta temp. absolu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temp delta pct</source>
        <translation>Delta temp. en %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temp end avg</source>
        <translation>Moyenne temp. finale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temp quality score</source>
        <translation>Score de qualité temp.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temp trend label</source>
        <translation>Libellé de tendance temp.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tracking quality</source>
        <translation>Qualité du suivi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transaction begin failed</source>
        <translation>Échec du début de transaction</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+24"/>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unreliable</source>
        <translation>Peu fiable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unsupported</source>
        <translation>Non pris en charge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valence</source>
        <translation>Valence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valid session</source>
        <translation>Séance valide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very good</source>
        <translation>Très bon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very low</source>
        <translation>Très faible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very poor</source>
        <translation>Très médiocre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vlf peak</source>
        <translation>Pic VLF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vlf power</source>
        <translation>Puissance VLF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vlf power prcnt</source>
        <translation>Puissance VLF en %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Volatile trend</source>
        <translation>Tendance instable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs previous confidence delta</source>
        <translation>Écart de confiance par rapport à la précédente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs previous GSR delta</source>
        <translation>Écart GSR par rapport à la précédente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs previous HR delta</source>
        <translation>Écart FC par rapport à la précédente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs previous outcome label</source>
        <translation>Libellé de résultat par rapport à la précédente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs previous resp regularity delta</source>
        <translation>Écart de régularité respiratoire par rapport à la précédente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs previous RMSSD delta</source>
        <translation>Écart RMSSD par rapport à la précédente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vs previous score delta</source>
        <translation>Écart de score par rapport à la précédente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Worsened</source>
        <translation>Dégradé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Worsened vs previous</source>
        <translation>Moins bon que la précédente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write failed</source>
        <translation>Échec de l&apos;écriture</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yaw</source>
        <translation>Lacet</translation>
    </message>
</context>
<context>
    <name>ClinicalUiRepository</name>
    <message>
        <location filename="../../clinic/records/ClinicalUiRepository.cpp" line="+26"/>
        <source>Failed to prepare SQL statement.</source>
        <translation>Impossible de préparer l&apos;instruction SQL.</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Failed to open clinical UI database: %1</source>
        <translation>Impossible d&apos;ouvrir la base de données clinique : %1</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>You do not have permission to perform this operation.</source>
        <translation>Vous n&apos;avez pas l&apos;autorisation d&apos;effectuer cette opération.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The clinical records could not be read completely. Please try again.</source>
        <translation>Les dossiers cliniques n&apos;ont pas pu être lus entièrement. Veuillez réessayer.</translation>
    </message>
    <message>
        <location line="+136"/>
        <location line="+208"/>
        <source>Patient %1 was not found in the clinical database.</source>
        <translation>Le patient %1 est introuvable dans la base de données clinique.</translation>
    </message>
    <message>
        <location line="-197"/>
        <source>Failed to create a new patient.</source>
        <translation>Impossible de créer un nouveau patient.</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Only a clinic administrator can change a patient&apos;s status.</source>
        <translation>Seul un administrateur de la clinique peut modifier le statut d&apos;un patient.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Failed to save patient %1.</source>
        <translation>Impossible d&apos;enregistrer le patient %1.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cannot create a session customer link for an invalid patient.</source>
        <translation>Impossible de créer un lien client de séances pour un patient invalide.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed to start customer-link transaction: %1</source>
        <translation>Impossible de démarrer la transaction de liaison client : %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+16"/>
        <source>Failed to create a session customer row for patient %1.</source>
        <translation>Impossible de créer la ligne client de séances pour le patient %1.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Failed to create the legacy customer mapping for patient %1.</source>
        <translation>Impossible de créer la correspondance avec l&apos;ancien client pour le patient %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Failed to commit customer-link transaction: %1</source>
        <translation>Impossible de valider la transaction de liaison client : %1</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Failed to archive patient %1.</source>
        <translation>Impossible d&apos;archiver le patient %1.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Failed to restore patient %1.</source>
        <translation>Impossible de restaurer le patient %1.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Failed to write audit log for patient %1.</source>
        <translation>Impossible d&apos;écrire le journal d&apos;audit du patient %1.</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>Session intelligence for legacy session %1 was not found.</source>
        <translation>L&apos;analyse de la séance %1 est introuvable.</translation>
    </message>
</context>
<context>
    <name>Customers</name>
    <message>
        <location filename="../../legacy/Customers.ui" line="+22"/>
        <source>Edit customer list</source>
        <translation>Modifier la liste des clients</translation>
    </message>
    <message>
        <location line="+34"/>
        <location filename="../../legacy/Customers.cpp" line="+46"/>
        <source>Customer name</source>
        <translation>Nom du client</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../legacy/Customers.cpp" line="+0"/>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Add person</source>
        <translation>Ajouter une personne</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Filter :</source>
        <translation>Filtre :</translation>
    </message>
</context>
<context>
    <name>DevicesList</name>
    <message>
        <location filename="../../ui/DevicesList.ui" line="+19"/>
        <location line="+18"/>
        <source>Please Select your device</source>
        <translation>Sélectionnez votre appareil</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../../ui/DevicesList.cpp" line="+25"/>
        <source>Please, select device.</source>
        <translation>Veuillez sélectionner un appareil.</translation>
    </message>
</context>
<context>
    <name>EditQuestionTypes</name>
    <message>
        <location filename="../../legacy/EditQuestionTypes.ui" line="+14"/>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Add Comma Separated Question Types:</source>
        <translation>Ajoutez les types de question séparés par des virgules :</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../../legacy/EditQuestionTypes.cpp" line="+23"/>
        <source>Please enter valid question types.</source>
        <translation>Veuillez saisir des types de question valides.</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <location filename="../../mainwindow/Export.ui" line="+7"/>
        <source>Export dialog</source>
        <translation>Exportation</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export to :</source>
        <translation>Exporter vers :</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Mark Events</source>
        <translation>Cocher les événements</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unmark Events</source>
        <translation>Décocher les événements</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mark all</source>
        <translation>Tout cocher</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mark raw</source>
        <translation>Cocher les signaux bruts</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mark IBI</source>
        <translation>Cocher IBI</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unmark all</source>
        <translation>Tout décocher</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mark HRV</source>
        <translation>Cocher VFC</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unmark raw</source>
        <translation>Décocher les signaux bruts</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unmark IBI</source>
        <translation>Décocher IBI</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unmark HRV</source>
        <translation>Décocher VFC</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mark Camera</source>
        <translation>Cocher la caméra</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unmark Camera</source>
        <translation>Décocher la caméra</translation>
    </message>
    <message>
        <location filename="../../export/CsvColumns.cpp" line="+12"/>
        <source>Event (event)</source>
        <translation>Événement (event)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blood Volume Pulse (bvp)</source>
        <translation>Pouls du volume sanguin (bvp)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Galvanic Skin Response (gsr)</source>
        <translation>Réponse galvanique de la peau (gsr)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiration (resp)</source>
        <translation>Respiration (resp)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiration 2 (resp2)</source>
        <translation>Respiration 2 (resp2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature (temp)</source>
        <translation>Température (temp)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bpheg (bpheg)</source>
        <translation>bpheg (bpheg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pressure (pres)</source>
        <translation>Pression (pres)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heart Rate (hr)</source>
        <translation>Fréquence cardiaque (hr)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw Heart Rate (hr_raw)</source>
        <translation>Fréquence cardiaque brute (hr_raw)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiration Rate (respr_rate)</source>
        <translation>Fréquence respiratoire (respr_rate)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CO2 (co2)</source>
        <translation>CO2 (co2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pressure 2 (pres2)</source>
        <translation>Pression 2 (pres2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pressure 3 (pres3)</source>
        <translation>Pression 3 (pres3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resistance (res)</source>
        <translation>Résistance (res)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resistance 2 (res2)</source>
        <translation>Résistance 2 (res2)</translation>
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
        <translation>Direction de P1 (p1_direction)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P1 power (p1_power)</source>
        <translation>Puissance de P1 (p1_power)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SPO2 (spo2)</source>
        <translation>SPO2 (spo2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mean RR, epoch (mean_rr_epoch)</source>
        <translation>RR moyen, époque (mean_rr_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mean RR, total (mean_rr_total)</source>
        <translation>RR moyen, total (mean_rr_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDNN, epoch (sdnn_epoch)</source>
        <translation>SDNN, époque (sdnn_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDNN, total (sdnn_total)</source>
        <translation>SDNN, total (sdnn_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RMSSD, epoch (rmssd_epoch)</source>
        <translation>RMSSD, époque (rmssd_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RMSSD, total (rmssd_total)</source>
        <translation>RMSSD, total (rmssd_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NN50, epoch (nn50_epoch)</source>
        <translation>NN50, époque (nn50_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NN50, total (nn50_total)</source>
        <translation>NN50, total (nn50_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak in Very Low-Frequency range, epoch (vlf_peak_epoch)</source>
        <translation>Pic dans la bande de très basse fréquence, époque (vlf_peak_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak in Very Low-Frequency range, total (vlf_peak_total)</source>
        <translation>Pic dans la bande de très basse fréquence, total (vlf_peak_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak in Low-Frequency range, epoch (lf_peak_epoch)</source>
        <translation>Pic dans la bande de basse fréquence, époque (lf_peak_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak in Low-Frequency range, total (lf_peak_total)</source>
        <translation>Pic dans la bande de basse fréquence, total (lf_peak_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak in High-Frequency range, epoch (hf_peak_epoch)</source>
        <translation>Pic dans la bande de haute fréquence, époque (hf_peak_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak in High-Frequency range, total (hf_peak_total)</source>
        <translation>Pic dans la bande de haute fréquence, total (hf_peak_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of Very Low-Frequency range, epoch (vlf_power_epoch)</source>
        <translation>Puissance de la bande de très basse fréquence, époque (vlf_power_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of Very Low-Frequency range, total (vlf_power_total)</source>
        <translation>Puissance de la bande de très basse fréquence, total (vlf_power_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of Low-Frequency range, epoch (lf_power_epoch)</source>
        <translation>Puissance de la bande de basse fréquence, époque (lf_power_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of Low-Frequency range, total (lf_power_total)</source>
        <translation>Puissance de la bande de basse fréquence, total (lf_power_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of High-Frequency range, epoch (hf_power_epoch)</source>
        <translation>Puissance de la bande de haute fréquence, époque (hf_power_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of High-Frequency range, total (hf_power_total)</source>
        <translation>Puissance de la bande de haute fréquence, total (hf_power_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of Very Low-Frequency range in %, epoch (vlf_power_prcnt_epoch)</source>
        <translation>Puissance de la bande de très basse fréquence en %, époque (vlf_power_prcnt_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of Very Low-Frequency range in %, total (vlf_power_prcnt_total)</source>
        <translation>Puissance de la bande de très basse fréquence en %, total (vlf_power_prcnt_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of Low-Frequency range in %, epoch (lf_power_prcnt_epoch)</source>
        <translation>Puissance de la bande de basse fréquence en %, époque (lf_power_prcnt_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of Low-Frequency range in %, total (lf_power_prcnt_total)</source>
        <translation>Puissance de la bande de basse fréquence en %, total (lf_power_prcnt_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of High-Frequency range in %, epoch (hf_power_prcnt_epoch)</source>
        <translation>Puissance de la bande de haute fréquence en %, époque (hf_power_prcnt_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of High-Frequency range in %, total (hf_power_prcnt_total)</source>
        <translation>Puissance de la bande de haute fréquence en %, total (hf_power_prcnt_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rate of LF to HF in %, epoch (lf_div_hf_prcnt_epoch)</source>
        <translation>Rapport BF/HF en %, époque (lf_div_hf_prcnt_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rate of LF to HF in %, total (lf_div_hf_prcnt_total)</source>
        <translation>Rapport BF/HF en %, total (lf_div_hf_prcnt_total)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Power of High-Frequency range in normal units, epoch (hf_power_nu_epoch)</source>
        <translation>Puissance de la bande de haute fréquence en unités normalisées, époque (hf_power_nu_epoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of High-Frequency range in normal units, total (hf_power_nu_total)</source>
        <translation>Puissance de la bande de haute fréquence en unités normalisées, total (hf_power_nu_total)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yaw</source>
        <translation>Lacet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pitch</source>
        <translation>Tangage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll</source>
        <translation>Roulis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Camera HR (heart rate)</source>
        <translation>FC caméra (fréquence cardiaque)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow raised left</source>
        <translation>Sourcil gauche levé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow raised right</source>
        <translation>Sourcil droit levé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow lowered left</source>
        <translation>Sourcil gauche baissé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow lowered right</source>
        <translation>Sourcil droit baissé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Smile</source>
        <translation>Sourire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kiss</source>
        <translation>Baiser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouth open</source>
        <translation>Bouche ouverte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes closed left</source>
        <translation>Œil gauche fermé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes closed right</source>
        <translation>Œil droit fermé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes turn left</source>
        <translation>Regard vers la gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes turn right</source>
        <translation>Regard vers la droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes up</source>
        <translation>Regard vers le haut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes down</source>
        <translation>Regard vers le bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tongue out</source>
        <translation>Langue tirée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puff right</source>
        <translation>Joue droite gonflée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puff left</source>
        <translation>Joue gauche gonflée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face present (face_present)</source>
        <translation>Visage présent (face_present)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detection confidence (face_detection_confidence)</source>
        <translation>Confiance de détection (face_detection_confidence)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tracking quality (face_tracking_quality)</source>
        <translation>Qualité du suivi (face_tracking_quality)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Analysis confidence (face_analysis_confidence)</source>
        <translation>Confiance de l&apos;analyse (face_analysis_confidence)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face yaw (face_yaw)</source>
        <translation>Lacet du visage (face_yaw)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face pitch (face_pitch)</source>
        <translation>Tangage du visage (face_pitch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face roll (face_roll)</source>
        <translation>Roulis du visage (face_roll)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eye openness (face_eye_openness)</source>
        <translation>Ouverture des yeux (face_eye_openness)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gaze stability (face_gaze_stability)</source>
        <translation>Stabilité du regard (face_gaze_stability)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eye contact (face_eye_contact)</source>
        <translation>Contact visuel (face_eye_contact)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blink (face_blink)</source>
        <translation>Clignement (face_blink)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouth activity (face_mouth_activity)</source>
        <translation>Activité de la bouche (face_mouth_activity)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Smile intensity (face_smile_intensity)</source>
        <translation>Intensité du sourire (face_smile_intensity)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouth tension (face_mouth_tension)</source>
        <translation>Tension de la bouche (face_mouth_tension)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow furrow (face_brow_furrow)</source>
        <translation>Froncement des sourcils (face_brow_furrow)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Head jitter (face_head_jitter)</source>
        <translation>Tremblement de la tête (face_head_jitter)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Positive affect (face_positive_affect)</source>
        <translation>Affect positif (face_positive_affect)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suppression (face_suppression)</source>
        <translation>Suppression (face_suppression)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fusion quality (face_fusion_quality)</source>
        <translation>Qualité de la fusion (face_fusion_quality)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Engagement (face_engagement)</source>
        <translation>Engagement (face_engagement)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stress (face_stress)</source>
        <translation>Stress (face_stress)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valence (face_valence)</source>
        <translation>Valence (face_valence)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arousal (face_arousal)</source>
        <translation>Éveil (face_arousal)</translation>
    </message>
</context>
<context>
    <name>GraphViewsPanel</name>
    <message>
        <location filename="../../training/studio/GraphViewsPanel.cpp" line="+34"/>
        <location line="+239"/>
        <source>Graph views</source>
        <translation>Vues de graphiques</translation>
    </message>
    <message>
        <location line="-233"/>
        <source>Save a named combination of graphs. Applying a view changes only which graphs are displayed.</source>
        <translation>Enregistrez une combinaison nommée de graphiques. Appliquer une vue change seulement les graphiques affichés.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>View name</source>
        <translation>Nom de la vue</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Use current graphs</source>
        <translation>Utiliser les graphiques actuels</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save view</source>
        <translation>Enregistrer la vue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply view</source>
        <translation>Appliquer la vue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete view</source>
        <translation>Supprimer la vue</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Saved graph views cannot be read. Existing settings were preserved.</source>
        <translation>Les vues de graphiques enregistrées sont illisibles. Les réglages existants ont été conservés.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Graph selection becomes available when session graphs are loaded.</source>
        <translation>La sélection des graphiques sera disponible une fois les graphiques de la séance chargés.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose graphs, then save or apply the view.</source>
        <translation>Choisissez les graphiques, puis enregistrez ou appliquez la vue.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Unavailable graph: %1</source>
        <translation>Graphique indisponible : %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This view includes graphs unavailable in the current session. Use current graphs to create a compatible view.</source>
        <translation>Cette vue contient des graphiques indisponibles dans la séance actuelle. Utilisez les graphiques actuels pour créer une vue compatible.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Enter a name of up to 80 characters and select at least one available graph. Up to 40 views can be saved.</source>
        <translation>Saisissez un nom de 80 caractères au plus et sélectionnez au moins un graphique disponible. Jusqu’à 40 vues peuvent être enregistrées.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Graph view saved.</source>
        <translation>Vue de graphiques enregistrée.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Graph views could not be saved. Check that the settings folder is writable.</source>
        <translation>Impossible d’enregistrer les vues de graphiques. Vérifiez que le dossier des réglages est accessible en écriture.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Graph view applied.</source>
        <translation>Vue de graphiques appliquée.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The view could not be applied. Select graphs available in the current session. The displayed graphs were preserved.</source>
        <translation>Impossible d’appliquer la vue. Sélectionnez des graphiques disponibles dans la séance actuelle. Les graphiques affichés ont été conservés.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Graph view deleted.</source>
        <translation>Vue de graphiques supprimée.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Replace the saved view &quot;%1&quot;?</source>
        <translation>Remplacer la vue enregistrée « %1 » ?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Delete the saved view &quot;%1&quot;?</source>
        <translation>Supprimer la vue enregistrée « %1 » ?</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <location filename="../../ui/LanguageManager.cpp" line="+94"/>
        <source>Reloading the application</source>
        <translation>Redémarrage de l&apos;application</translation>
    </message>
    <message>
        <location line="+149"/>
        <location line="+38"/>
        <location line="+27"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location line="-61"/>
        <source>Choose a language. Orvane will restart automatically.</source>
        <translation>Choisissez une langue. Orvane redémarrera automatiquement.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The language setting could not be saved. Check that the application folder is writable.</source>
        <translation>Le réglage de la langue n&apos;a pas pu être enregistré. Vérifiez que le dossier de l&apos;application est accessible en écriture.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The application could not restart. The previous language has been kept.</source>
        <translation>L&apos;application n&apos;a pas pu redémarrer. La langue précédente a été conservée.</translation>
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
        <translation type="vanished">Aucun capteur choisi</translation>
    </message>
    <message>
        <source>Sensor connected</source>
        <translation type="vanished">Capteur connecté</translation>
    </message>
    <message>
        <source>Sensor not connected</source>
        <translation type="vanished">Capteur non connecté</translation>
    </message>
    <message>
        <location filename="../../mainwindow/SessionExport.cpp" line="+72"/>
        <source>The signed-in user may not export this session.</source>
        <translation>L’utilisateur connecté n’est pas autorisé à exporter cette séance.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>The CSV files of the session were not written: the session was closed during the export.</source>
        <translation>Les fichiers CSV de la séance n&apos;ont pas été écrits : la séance a été fermée pendant l&apos;export.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The CSV files of the session were not written: the signed-in user may not export it.</source>
        <translation>Les fichiers CSV de la séance n&apos;ont pas été écrits : l&apos;utilisateur connecté n&apos;a pas le droit de l&apos;exporter.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Export data files already exist. Files will be rewrited after coninue.</source>
        <translation>Les fichiers d&apos;exportation existent déjà. Ils seront remplacés si vous continuez.</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+15"/>
        <location line="+74"/>
        <location line="+7"/>
        <source>Exporting data ... </source>
        <translation>Exportation des données ... </translation>
    </message>
    <message>
        <location line="-76"/>
        <location line="+118"/>
        <source>Export process is finished.</source>
        <translation>L&apos;exportation est terminée.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/BeatIntervalsExport.cpp" line="+72"/>
        <location filename="../../mainwindow/SessionExport.cpp" line="-115"/>
        <location line="+3"/>
        <source>Could not save the CSV file.</source>
        <translation>Impossible d&apos;enregistrer le fichier CSV.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/SessionExport.cpp" line="+35"/>
        <source>The export file name is too long for the file system.</source>
        <translation>Le nom du fichier d’export est trop long pour le système de fichiers.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export image file already exists. File will be rewrited after coninue.</source>
        <translation>L&apos;image d&apos;exportation existe déjà. Elle sera remplacée si vous continuez.</translation>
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
        <translation>Erreur</translation>
    </message>
    <message>
        <location filename="../../mainwindow/SessionExport.cpp" line="+47"/>
        <source>The session has no samples to draw.</source>
        <translation>La séance ne contient aucun échantillon à dessiner.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The picture would be %1 x %2 pixels, more than the %3 pixels a PNG image can have in width or height. The session is too long for an image export.</source>
        <translation>L’image ferait %1 x %2 pixels, plus que les %3 pixels qu’une image PNG peut avoir en largeur ou en hauteur. La séance est trop longue pour un export en image.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The picture would be %1 x %2 pixels, more than the %3 million pixels an image export can hold. Choose fewer graphs.</source>
        <translation>L&apos;image ferait %1 x %2 pixels, plus que les %3 millions de pixels qu&apos;une exportation d&apos;image peut contenir. Choisissez moins de graphiques.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not enough memory for a picture of %1 x %2 pixels.</source>
        <translation>Mémoire insuffisante pour une image de %1 x %2 pixels.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not save the PNG file: %1</source>
        <translation>Impossible d&apos;enregistrer le fichier PNG : %1</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindow.ui" line="+163"/>
        <location filename="../../mainwindow/WorkspaceMenus.cpp" line="+73"/>
        <location line="+54"/>
        <location line="+21"/>
        <location line="+4"/>
        <source>Export from DB</source>
        <translation>Exporter depuis la BD</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export current session</source>
        <translation>Exporter la séance en cours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import to DB</source>
        <translation>Importer dans la BD</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Import session to DB</source>
        <translation>Importer une séance dans la BD</translation>
    </message>
    <message>
        <source>Session</source>
        <translation type="vanished">Séance</translation>
    </message>
    <message>
        <location filename="../../mainwindow/WorkspaceMenus.cpp" line="-3"/>
        <source>Session was exported successfully!</source>
        <translation>La séance a été exportée avec succès !</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Can&apos;t export session</source>
        <translation>Impossible d&apos;exporter la séance</translation>
    </message>
    <message>
        <location line="-94"/>
        <location line="+102"/>
        <location line="+8"/>
        <location line="+2"/>
        <location line="+8"/>
        <location line="+3"/>
        <source>Import from DB</source>
        <translation>Importer depuis une BD</translation>
    </message>
    <message>
        <location line="-132"/>
        <source>Another operation is still running. Try again when it has finished.</source>
        <translation>Une autre opération est encore en cours. Réessayez lorsqu’elle sera terminée.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop the recording or close the reviewed session first.</source>
        <translation>Arrêtez d’abord l’enregistrement ou fermez la séance consultée.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Only a clinic administrator can import sessions.</source>
        <translation>Seul un administrateur de la clinique peut importer des séances.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>You do not have permission to export this session.</source>
        <translation>Vous n’avez pas l’autorisation d’exporter cette séance.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Open a recorded session in review first.</source>
        <translation>Ouvrez d’abord une séance enregistrée en consultation.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Data (*.orv)</source>
        <translation>Données (*.orv)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Session was imported successfully!</source>
        <translation>La séance a été importée avec succès !</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Can&apos;t import, file is broken</source>
        <translation>Importation impossible : le fichier est endommagé</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Importing session...</source>
        <translation>Importation de la séance...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindow.ui" line="-156"/>
        <source>Orvane_Mac</source>
        <translation>Orvane_Mac</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Device model:</source>
        <translation>Modèle d’appareil :</translation>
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
        <translation>Minuteur de séance : 00:00:00</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom-out: </source>
        <translation>Zoom arrière : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drag this slider to zoom the graph horizontally.</source>
        <translation>Faites glisser ce curseur pour zoomer horizontalement sur le graphique.</translation>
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
        <translation>Poser une question</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+5"/>
        <source>toolBar</source>
        <translation>Barre d’outils</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Start Session</source>
        <translation>Démarrer la séance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Review Session</source>
        <translation>Revoir la séance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Questions Sets</source>
        <translation>Jeux de questions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Customers</source>
        <translation>Clients</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Quitter</translation>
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
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/MainWindowModes.cpp" line="-181"/>
        <location filename="../../mainwindow/MainWindowSession.cpp" line="-291"/>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw IBI</source>
        <translation>Tracer IBI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mix mode</source>
        <translation>Mode mixte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export to CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/CameraChooser.cpp" line="+135"/>
        <location filename="../../mainwindow/MainWindowConstruction.cpp" line="+211"/>
        <location line="+2"/>
        <source>Camera</source>
        <translation>Caméra</translation>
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
        <translation>afficher/masquer le graphique BVP</translation>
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
        <translation>afficher/masquer le graphique GSR</translation>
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
        <translation>afficher/masquer le graphique de température</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PRESURE</source>
        <translation>Pression</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off PRESURE graph</source>
        <translation>afficher/masquer le graphique de pression</translation>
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
        <translation>afficher/masquer le graphique de respiration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RESP 2</source>
        <translation>RESP 2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off RESP 2 graph</source>
        <translation>afficher/masquer le graphique de respiration 2</translation>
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
        <translation>afficher/masquer le graphique BPHEG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HRV</source>
        <translation>VFC</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off HRV graph</source>
        <translation>afficher/masquer le graphique de VFC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yaw</source>
        <translation>Lacet</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off yaw graph</source>
        <translation>afficher/masquer le graphique de lacet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pitch</source>
        <translation>Tangage</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off pitch graph</source>
        <translation>afficher/masquer le graphique de tangage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll</source>
        <translation>Roulis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off roll graph</source>
        <translation>afficher/masquer le graphique de roulis</translation>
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
        <translation>afficher/masquer le graphique de FC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Smile</source>
        <translation>Sourire</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off smile gpaph</source>
        <translation>afficher/masquer le graphique de sourire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kiss</source>
        <translation>Bisou</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off kiss graph</source>
        <translation>afficher/masquer le graphique de bisou</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/DisplayBlockTable.cpp" line="+17"/>
        <source>Mouth open</source>
        <translation>Bouche ouverte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off mouth open signal graph</source>
        <translation>afficher/masquer le graphique de bouche ouverte</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/DisplayBlockTable.cpp" line="+1"/>
        <source>Tongue out</source>
        <translation>Langue tirée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off tongue out graph</source>
        <translation>afficher/masquer le graphique de langue tirée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puff right</source>
        <translation>Joue droite gonflée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off puff right signal graph</source>
        <translation>afficher/masquer le graphique de joue droite gonflée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puff left</source>
        <translation>Joue gauche gonflée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off puff left signal graph</source>
        <translation>afficher/masquer le graphique de joue gauche gonflée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow raised left</source>
        <translation>Sourcil gauche levé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow raised right</source>
        <translation>Sourcil droit levé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow lowered left</source>
        <translation>Sourcil gauche baissé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow lowered right</source>
        <translation>Sourcil droit baissé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes closed left</source>
        <translation>Œil gauche fermé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes closed right</source>
        <translation>Œil droit fermé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes turn left</source>
        <translation>Yeux vers la gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes turn right</source>
        <translation>Yeux vers la droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/DisplayBlockTable.cpp" line="+11"/>
        <source>Eyes up</source>
        <translation>Yeux vers le haut</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/DisplayBlockTable.cpp" line="+1"/>
        <source>Eyes down</source>
        <translation>Yeux vers le bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Questions list dialog</source>
        <translation>Fenêtre de la liste des questions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PRESURE 2</source>
        <translation>Pression 2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off PRESURE 2 graph</source>
        <translation>afficher/masquer le graphique de pression 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PRESURE 3</source>
        <translation>Pression 3</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off PRESURE 3 graph</source>
        <translation>afficher/masquer le graphique de pression 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RESISTANCE 1</source>
        <translation>Résistance 1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off RESISTANCE graph</source>
        <translation>afficher/masquer le graphique de résistance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RESISTANCE 2</source>
        <translation>Résistance 2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off RESISTANCE 2 graph</source>
        <translation>afficher/masquer le graphique de résistance 2</translation>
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
        <translation>afficher/masquer le graphique de CO2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export to PNG</source>
        <translation>Exporter en PNG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Smooth scrolliing</source>
        <translation>Défilement fluide</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Smooth scrolling of signal</source>
        <translation>Défilement fluide du signal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Allow events</source>
        <translation>Autoriser les événements</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Safe/Unsafe</source>
        <translation>Sûr/Non sûr</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enable server data transmition.</source>
        <translation>Activer l’envoi des données au serveur.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowConstruction.cpp" line="-143"/>
        <location filename="../../mainwindow/MainWindowPostSession.cpp" line="+121"/>
        <location filename="../../mainwindow/MainWindowSession.cpp" line="+104"/>
        <source>Clinic</source>
        <translation>Clinique</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Exported Files</source>
        <translation>Fichiers exportés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open the exported files folder.</source>
        <translation>Ouvrir le dossier des fichiers exportés.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Session overview navigator. Drag the blue viewport left or right to scroll horizontally through the session.</source>
        <translation>Navigateur de la vue d’ensemble de la séance. Faites glisser le cadre bleu vers la gauche ou la droite pour parcourir la séance.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/FaceMonitor.cpp" line="+363"/>
        <source>Video Monitor</source>
        <translation>Moniteur vidéo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn the camera monitoring on or off and show its signal options.</source>
        <translation>Activer ou désactiver la surveillance par caméra et afficher ses options de signaux.</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+19"/>
        <source>Camera connected.</source>
        <translation>Caméra connectée.</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Camera data stored for session %1.</source>
        <translation>Données de la caméra enregistrées pour la séance %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Camera data not available for session %1.</source>
        <translation>Aucune donnée de caméra pour la séance %1.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowFaceData.cpp" line="+180"/>
        <source>No detailed camera JSONL found for review session %1.</source>
        <translation>Aucun fichier JSONL détaillé de la caméra pour la séance revue %1.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/SessionMediaBar.cpp" line="+36"/>
        <source>Session audio</source>
        <translation>Audio de la séance</translation>
    </message>
    <message>
        <location filename="../../mainwindow/FaceMonitor.cpp" line="-504"/>
        <source>Face present</source>
        <translation>Visage présent</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Detection conf</source>
        <translation>Conf. de détection</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tracking quality</source>
        <translation>Qualité du suivi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Analysis conf</source>
        <translation>Conf. de l’analyse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face yaw</source>
        <translation>Lacet du visage</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Face pitch</source>
        <translation>Tangage du visage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face roll</source>
        <translation>Roulis du visage</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Eye openness</source>
        <translation>Ouverture des yeux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gaze stability</source>
        <translation>Stabilité du regard</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Eyes gaze</source>
        <translation>Regard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blink</source>
        <translation>Clignement</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mouth activity</source>
        <translation>Activité de la bouche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Smile intensity</source>
        <translation>Intensité du sourire</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mouth tension</source>
        <translation>Tension de la bouche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow furrow</source>
        <translation>Froncement des sourcils</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Head jitter</source>
        <translation>Tremblement de la tête</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Positive affect</source>
        <translation>Affect positif</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Suppression</source>
        <translation>Suppression</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fusion quality</source>
        <translation>Qualité de fusion</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Engagement</source>
        <translation>Engagement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stress</source>
        <translation>Stress</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Valence</source>
        <translation>Valence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arousal</source>
        <translation>Éveil</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowLineThickness.cpp" line="+30"/>
        <source>Line Thickness:</source>
        <translation>Épaisseur des lignes :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose how thick the chart lines will be.</source>
        <translation>Choisissez l’épaisseur des lignes des graphiques.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/BvpAmplitudeIndicator.cpp" line="+54"/>
        <location line="+20"/>
        <source>BVP Amplitude: --</source>
        <translation>Amplitude BVP : --</translation>
    </message>
    <message>
        <location filename="../../mainwindow/DisplayBlockTable.cpp" line="-7"/>
        <source>RESP2</source>
        <translation>Resp. 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PRESSURE</source>
        <translation>Pression</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PRESSURE2</source>
        <translation>Pression 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PRESSURE3</source>
        <translation>Pression 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RES1</source>
        <translation>Résist. 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RES2</source>
        <translation>Résist. 2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>YAW</source>
        <translation>Lacet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PITCH</source>
        <translation>Tangage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ROLL</source>
        <translation>Roulis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CAM HR</source>
        <translation>FC caméra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SMILE</source>
        <translation>Sourire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KISS</source>
        <translation>Bisou</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Puff R</source>
        <translation>Joue D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puff L</source>
        <translation>Joue G</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow raised L</source>
        <translation>Sourcil levé G</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow raised R</source>
        <translation>Sourcil levé D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow lowered L</source>
        <translation>Sourcil baissé G</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brow lowered R</source>
        <translation>Sourcil baissé D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes closed L</source>
        <translation>Œil fermé G</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes closed R</source>
        <translation>Œil fermé D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes turn L</source>
        <translation>Regard à g.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes turn R</source>
        <translation>Regard à d.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>FACE PRS</source>
        <translation>VISAGE PRÉS</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE DET</source>
        <translation>VISAGE DÉT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE TRQ</source>
        <translation>VISAGE SUIVI</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE CNF</source>
        <translation>VISAGE CONF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE YAW</source>
        <translation>VISAGE LACET</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE PIT</source>
        <translation>VISAGE TANG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE ROL</source>
        <translation>VISAGE ROUL</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE EYE</source>
        <translation>VISAGE YEUX</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE GAZ</source>
        <translation>VISAGE REG</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE CNT</source>
        <translation>VISAGE CENT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE BLK</source>
        <translation>VISAGE CLIG</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE MTH</source>
        <translation>VISAGE BOUCHE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE SMI</source>
        <translation>VISAGE SOUR</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE TEN</source>
        <translation>VISAGE TENS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE BRF</source>
        <translation>VISAGE FRONC</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE JIT</source>
        <translation>VISAGE TREMB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE POS</source>
        <translation>VISAGE POS</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE SUP</source>
        <translation>VISAGE SUPPR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE FUQ</source>
        <translation>VISAGE QUAL</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE ENG</source>
        <translation>VISAGE ENG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE STR</source>
        <translation>VISAGE STRESS</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FACE VAL</source>
        <translation>VISAGE VAL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FACE ARO</source>
        <translation>VISAGE ÉVEIL</translation>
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
        <translation>Cohérence</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Derived signals</source>
        <translation>Signaux dérivés</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowSession.cpp" line="+116"/>
        <source>The recording could not be saved. Free disk space and press Stop to retry.</source>
        <translation>L’enregistrement n’a pas pu être sauvegardé. Libérez de l’espace disque et appuyez sur Arrêter pour réessayer.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/StatusLine.cpp" line="+13"/>
        <source>Reviewing recorded session.</source>
        <translation>Revue d’une séance enregistrée.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowModes.cpp" line="+63"/>
        <location filename="../../mainwindow/StatusLine.cpp" line="+2"/>
        <source>Ready.</source>
        <translation>Prêt.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowSession.cpp" line="-224"/>
        <location filename="../../mainwindow/StatusLine.cpp" line="+2"/>
        <source>Please, connect sensor to the PC.</source>
        <translation>Veuillez connecter un capteur à l’ordinateur.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowTick.cpp" line="-131"/>
        <source>New session is unavailable. It&apos;s &apos;Data From File&apos; mode</source>
        <translation>Nouvelle séance impossible. Le mode « Données depuis un fichier » est actif</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Session timer : %1:%2:%3</source>
        <translation>Durée de séance : %1:%2:%3</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>stress</source>
        <translation>stress</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>relax</source>
        <translation>détente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fear</source>
        <translation>Peur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>thought</source>
        <translation>pensée</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>The recording was stopped: the signed-in user no longer has access to this patient.</source>
        <translation>L’enregistrement a été arrêté : l’utilisateur connecté n’a plus accès à ce patient.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/BvpAmplitudeIndicator.cpp" line="-18"/>
        <source>Bad BVP Amplitude: %1</source>
        <translation>Amplitude BVP mauvaise : %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Low BVP Amplitude: %1</source>
        <translation>Amplitude BVP faible : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BVP Amplitude: %1</source>
        <translation>Amplitude BVP : %1</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowSession.cpp" line="+14"/>
        <source>The replay file has played to its end. Restart Orvane to record from it again.</source>
        <translation>Le fichier rejoué est arrivé à sa fin. Redémarrez Orvane pour enregistrer à nouveau à partir de celui-ci.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No data has come from the sensor for two seconds. Check the sensor and start again.</source>
        <translation>Aucune donnée n&apos;est arrivée du capteur depuis deux secondes. Vérifiez le capteur et recommencez.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Could not start the session.</source>
        <translation>Impossible de démarrer la séance.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The export folder still holds the file %1 of an earlier session with the same number. Move it elsewhere, then start the session again.</source>
        <translation>Le dossier d&apos;export contient encore le fichier %1 d&apos;une séance précédente portant le même numéro. Déplacez-le ailleurs, puis relancez la séance.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The sessions folder still holds the file %1 of an earlier session with the same number. Move it elsewhere, then start the session again.</source>
        <translation>Le dossier des séances contient encore le fichier %1 d’une séance antérieure portant le même numéro. Déplacez-le ailleurs, puis relancez la séance.</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+22"/>
        <source>Could not create the recording files.</source>
        <translation>Impossible de créer les fichiers d’enregistrement.</translation>
    </message>
    <message>
        <location line="+136"/>
        <source>Saving the session&apos;s beats...</source>
        <translation>Enregistrement des battements de la séance...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowReviewReplay.cpp" line="-90"/>
        <location line="+86"/>
        <source>Replay</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <location line="-84"/>
        <source>Replay the reviewed session in real time from the beginning.</source>
        <translation>Rejoue la séance revue en temps réel depuis le début.</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../../mainwindow/MainWindowSession.cpp" line="+21"/>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <location filename="../../mainwindow/ReviewTransportBar.cpp" line="+15"/>
        <source>Recording review</source>
        <translation>Revue de l’enregistrement</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Backward</source>
        <translation>En arrière</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Forward</source>
        <translation>En avant</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Recording position</source>
        <translation>Position dans l’enregistrement</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Replay speed</source>
        <translation>Vitesse de lecture</translation>
    </message>
    <message>
        <location filename="../../mainwindow/BeatIntervalsExport.cpp" line="-8"/>
        <location filename="../../mainwindow/MainWindowModes.cpp" line="-130"/>
        <source>Export beat intervals</source>
        <translation>Exporter les intervalles entre battements</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowModes.cpp" line="+61"/>
        <location filename="../../mainwindow/MainWindowReview.cpp" line="+196"/>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <location line="+208"/>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Back to maximized</source>
        <translation>Revenir à la fenêtre agrandie</translation>
    </message>
    <message>
        <location filename="../../mainwindow/PostSessionTasks.cpp" line="+136"/>
        <source>Finalizing session analysis...</source>
        <translation>Finalisation de l’analyse de la séance...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowPostSession.cpp" line="+1"/>
        <source>Finish recording or close review before opening the clinic.</source>
        <translation>Terminez l’enregistrement ou fermez la revue avant d’ouvrir la clinique.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/ReviewVideoDock.cpp" line="+28"/>
        <location line="+11"/>
        <source>Review Video</source>
        <translation>Vidéo de la revue</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+22"/>
        <source>Cursor time: 00:00:00.000</source>
        <translation>Temps du curseur : 00:00:00.000</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>No review video available.</source>
        <translation>Aucune vidéo disponible pour la revue.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The video has not started yet at this cursor time.</source>
        <translation>La vidéo n’a pas encore commencé à ce temps du curseur.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cursor time: %1</source>
        <translation>Temps du curseur : %1</translation>
    </message>
    <message>
        <location filename="../../mainwindow/FaceMonitor.cpp" line="+226"/>
        <location line="+47"/>
        <location line="+12"/>
        <location filename="../../mainwindow/MainWindowSession.cpp" line="-238"/>
        <location line="+94"/>
        <source>Camera helper could not be started.</source>
        <translation>Impossible de démarrer l’assistant de la caméra.</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Camera stopped.</source>
        <translation>Caméra arrêtée.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Camera permission is required. Enable it in System Settings and try again.</source>
        <translation>L’autorisation de la caméra est nécessaire. Activez-la dans les réglages du système et réessayez.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Camera Permission</source>
        <translation>Autorisation de la caméra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Camera permission is required to run Face Helper.</source>
        <translation>L’autorisation de la caméra est nécessaire pour exécuter Face Helper.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click &quot;Open Settings&quot; only if you want to grant camera access manually.</source>
        <translation>Cliquez sur « Ouvrir les réglages » uniquement si vous souhaitez autoriser l’accès à la caméra manuellement.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Settings</source>
        <translation>Ouvrir les réglages</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+2"/>
        <location line="+19"/>
        <location line="+88"/>
        <source>Connecting to the camera...</source>
        <translation>Connexion à la caméra...</translation>
    </message>
    <message>
        <location filename="../../media/FaceHelperLocator.cpp" line="+273"/>
        <source>Script not found: %1</source>
        <translation>Script introuvable : %1</translation>
    </message>
    <message>
        <location filename="../../mainwindow/CameraChooser.cpp" line="-75"/>
        <source>Unavailable camera: %1</source>
        <translation>Caméra indisponible : %1</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>The camera selection could not be saved. Check the configuration folder and try again.</source>
        <translation>Impossible d’enregistrer le choix de la caméra. Vérifiez le dossier de configuration et réessayez.</translation>
    </message>
    <message>
        <location filename="../../media/FaceHelperHost.cpp" line="+324"/>
        <source>The recording was stopped because the camera helper stopped unexpectedly.</source>
        <translation>L&apos;enregistrement a été arrêté car le programme d&apos;aide de la caméra s&apos;est arrêté de manière inattendue.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The camera helper stopped and could not be restarted. The camera monitor is off.</source>
        <translation>Le programme d&apos;aide de la caméra s&apos;est arrêté et n&apos;a pas pu être redémarré. La surveillance de la caméra est désactivée.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/BeatIntervalsExport.cpp" line="+3"/>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowReview.cpp" line="+0"/>
        <source>Opening the session...</source>
        <translation>Ouverture de la séance...</translation>
    </message>
</context>
<context>
    <name>NoteTemplatesUI</name>
    <message>
        <location filename="../../clinic/screens/NoteTemplatesUI.cpp" line="+60"/>
        <location line="+84"/>
        <source>Template revisions</source>
        <translation>Révisions du modèle</translation>
    </message>
    <message>
        <location line="-76"/>
        <source>Revision %1 — %2 — %3</source>
        <translation>Révision %1 — %2 — %3</translation>
    </message>
    <message>
        <location line="+21"/>
        <location filename="../../mainwindow/SessionSourceRecord.cpp" line="-40"/>
        <source>Meeting topics and summary</source>
        <translation>Sujets de la séance et résumé</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/SessionSourceRecord.cpp" line="+1"/>
        <source>Training performed</source>
        <translation>Entraînement effectué</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/SessionSourceRecord.cpp" line="+1"/>
        <source>Patient response</source>
        <translation>Réponse du patient</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/SessionSourceRecord.cpp" line="+1"/>
        <source>Therapist impression</source>
        <translation>Impression du thérapeute</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/SessionSourceRecord.cpp" line="+1"/>
        <source>Instructions and next meeting</source>
        <translation>Consignes et prochaine séance</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No template selected. Create a blank reusable template without patient-identifying details.</source>
        <translation>Aucun modèle sélectionné. Créez un modèle réutilisable vierge sans données permettant d’identifier un patient.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Note templates</source>
        <translation>Modèles de note</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+117"/>
        <source>Load note template</source>
        <translation>Charger un modèle de note</translation>
    </message>
    <message>
        <location line="-113"/>
        <source>Templates are shared with clinic staff. Loading changes only the five text fields in this open draft after confirmation. Patient, date, therapist, recording link and final-summary status are unchanged. Nothing is saved to the patient&apos;s record until you save the meeting summary.</source>
        <translation>Les modèles sont partagés avec le personnel de la clinique. Le chargement ne modifie, après confirmation, que les cinq champs de texte de ce brouillon ouvert. Le patient, la date, le thérapeute, le lien vers l’enregistrement et l’état de résumé définitif restent inchangés. Rien n’est enregistré dans le dossier du patient tant que vous n’enregistrez pas le résumé de séance.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+111"/>
        <source>New blank template</source>
        <translation>Nouveau modèle vierge</translation>
    </message>
    <message>
        <location line="-110"/>
        <location line="+111"/>
        <source>Revise template</source>
        <translation>Réviser le modèle</translation>
    </message>
    <message>
        <location line="-110"/>
        <location line="+59"/>
        <source>Archive template</source>
        <translation>Archiver le modèle</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Load selected template</source>
        <translation>Charger le modèle sélectionné</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 — %2 — revision %3%4</source>
        <translation>%1 — %2 — révision %3%4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (archived)</source>
        <translation> (archivé)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Archive this shared template? Existing meeting summaries and all template revisions are retained.</source>
        <translation>Archiver ce modèle partagé ? Les résumés de séance existants et toutes les révisions du modèle sont conservés.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Replace draft note text</source>
        <translation>Remplacer le texte du brouillon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace all five text fields in this open draft with the selected template? Existing draft text will be replaced. No patient record is saved by this action.</source>
        <translation>Remplacer les cinq champs de texte de ce brouillon ouvert par le modèle sélectionné ? Le texte existant du brouillon sera remplacé. Aucun dossier patient n’est enregistré par cette action.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The template changed or was archived. Refresh the selection before loading it.</source>
        <translation>Le modèle a été modifié ou archivé. Actualisez la sélection avant de le charger.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Author reusable prompts only. Templates are shared with clinic staff: do not include names, contact details, identifiable patient history or case-specific findings. This editor starts blank for a new template; the current meeting&apos;s content is never copied automatically. Authored text remains in the language you enter.</source>
        <translation>Rédigez uniquement des consignes réutilisables. Les modèles sont partagés avec le personnel de la clinique : n’y mettez ni noms, ni coordonnées, ni antécédents permettant d’identifier un patient, ni constatations propres à un cas. Cet éditeur démarre vierge pour un nouveau modèle ; le contenu de la séance en cours n’est jamais copié automatiquement. Le texte rédigé reste dans la langue de saisie.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Template name</source>
        <translation>Nom du modèle</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Save shared note template</source>
        <translation>Enregistrer le modèle de note partagé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save this reusable text as a shared clinic template? Confirm that it contains no identifiable patient information.</source>
        <translation>Enregistrer ce texte réutilisable comme modèle partagé de la clinique ? Confirmez qu’il ne contient aucune information permettant d’identifier un patient.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Unsaved changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard the changes made in this window?</source>
        <translation>Abandonner les modifications faites dans cette fenêtre ?</translation>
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
        <translation>Aide en ligne</translation>
    </message>
    <message>
        <location filename="../../ui/OnlineHelp.cpp" line="+1"/>
        <source>The browser could not be opened. Visit %1 for the complete handbook.</source>
        <translation>Le navigateur n&apos;a pas pu être ouvert. Consultez le manuel complet à l&apos;adresse %1.</translation>
    </message>
</context>
<context>
    <name>PracticePanel</name>
    <message>
        <location filename="../../clinic/screens/PatientCare.cpp" line="-230"/>
        <source>Practice plan and diary</source>
        <translation>Plan d&apos;exercice et journal</translation>
    </message>
    <message>
        <location filename="../../clinic/screens/PracticePanel.cpp" line="+40"/>
        <source>Practice is reported by the patient and entered by clinic staff. It is separate from measured sensor sessions.</source>
        <translation>L&apos;exercice est déclaré par le patient et saisi par le personnel de la clinique. Il est distinct des séances mesurées par le capteur.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Plan revision %1</source>
        <translation>Révision du plan %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+141"/>
        <source>Not reported</source>
        <translation>Non déclaré</translation>
    </message>
    <message>
        <location line="-136"/>
        <location line="+73"/>
        <source>Practice date</source>
        <translation>Date de l&apos;exercice</translation>
    </message>
    <message>
        <location line="-73"/>
        <location line="+76"/>
        <source>Reported minutes</source>
        <translation>Minutes déclarées</translation>
    </message>
    <message>
        <location line="-75"/>
        <source>Before</source>
        <translation>Avant</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>After</source>
        <translation>Après</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plan revision</source>
        <translation>Révision du plan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Entered by</source>
        <translation>Saisi par</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Practice goal</source>
        <translation>Objectif de l&apos;exercice</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Practice instructions</source>
        <translation>Consignes d&apos;exercice</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Minutes per practice</source>
        <translation>Minutes par exercice</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Practice days per week</source>
        <translation>Jours d&apos;exercice par semaine</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Plan used for diary entry</source>
        <translation>Plan utilisé pour l&apos;entrée du journal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save new plan revision</source>
        <translation>Enregistrer une nouvelle révision du plan</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Discomfort before (0–10)</source>
        <translation>Inconfort avant (0–10)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Discomfort after (0–10)</source>
        <translation>Inconfort après (0–10)</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+208"/>
        <source>Practice notes</source>
        <translation>Notes d&apos;exercice</translation>
    </message>
    <message>
        <location line="-205"/>
        <source>Add diary entry</source>
        <translation>Ajouter une entrée au journal</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+77"/>
        <location line="+38"/>
        <location line="+41"/>
        <source>Practice report</source>
        <translation>Rapport d&apos;exercice</translation>
    </message>
    <message>
        <location line="-64"/>
        <source>Practice plan saved.</source>
        <translation>Plan d&apos;exercice enregistré.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Practice entry saved.</source>
        <translation>Entrée d&apos;exercice enregistrée.</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+5"/>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The practice report could not be saved.</source>
        <translation>Le rapport d&apos;exercice n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Last 28 days: %1 reported minutes on %2 days.</source>
        <translation>28 derniers jours : %1 minutes déclarées sur %2 jours.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 minutes per practice, %2 days per week</source>
        <translation>%1 minutes par exercice, %2 jours par semaine</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <location filename="../../legacy/Questions.ui" line="+19"/>
        <source>Edit questions</source>
        <translation>Modifier les questions</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Filter :</source>
        <translation>Filtre :</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Question set :</source>
        <translation>Série de questions :</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Add question</source>
        <translation>Ajouter une question</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Edit Question Types</source>
        <translation>Modifier les types de question</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Add set</source>
        <translation>Ajouter une série</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Remove set</source>
        <translation>Supprimer la série</translation>
    </message>
    <message>
        <location line="+52"/>
        <location line="+19"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../legacy/Questions.cpp" line="+65"/>
        <location line="+59"/>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <location line="-59"/>
        <location line="+59"/>
        <source>YES / NO</source>
        <translation>OUI / NON</translation>
    </message>
    <message>
        <location line="-59"/>
        <location line="+59"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="-59"/>
        <location line="+59"/>
        <source>S.No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+59"/>
        <source>Timer</source>
        <translation>Délai</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+54"/>
        <location line="+36"/>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location line="-90"/>
        <location line="+54"/>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>Question with type </source>
        <translation>La question de type </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> already in set.</source>
        <translation> est déjà dans la série.</translation>
    </message>
</context>
<context>
    <name>ReviewVideo</name>
    <message>
        <location filename="../../mainwindow/ReviewVideoPanel.cpp" line="+36"/>
        <source>Precise paused seeking is unavailable for this video.</source>
        <translation>La recherche précise en pause n’est pas disponible pour cette vidéo.</translation>
    </message>
</context>
<context>
    <name>SessionSourceRecord</name>
    <message>
        <location filename="../../mainwindow/MainWindowConstruction.cpp" line="+81"/>
        <location filename="../../mainwindow/SessionSourceRecord.cpp" line="+58"/>
        <location line="+60"/>
        <source>Imported source record</source>
        <translation>Fiche source importée</translation>
    </message>
    <message>
        <location filename="../../mainwindow/SessionSourceRecord.cpp" line="-84"/>
        <source>Revision %1</source>
        <translation>Révision %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>These are preserved records from the source workspace. They do not replace the current patient record or analysis.</source>
        <translation>Ce sont des enregistrements conservés de l’espace de travail d’origine. Ils ne remplacent ni le dossier actuel du patient ni l’analyse.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Source session %1</source>
        <translation>Séance d’origine %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recorded by: %1</source>
        <translation>Enregistré par : %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Original meeting summaries</source>
        <translation>Résumés de séance d’origine</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Original analysis summary</source>
        <translation>Résumé d’analyse d’origine</translation>
    </message>
</context>
<context>
    <name>TaskComparison</name>
    <message>
        <location filename="../../training/Comparison.cpp" line="-18"/>
        <source>Attention practice over time</source>
        <translation>Pratique de l&apos;attention au fil du temps</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only completed exercises with matching recorded protocol, sensor model, task, trial count, timing method and task language are compared. The first matching exercise per session is used; results are recalculated from individual trials. This is practice history, not a diagnostic assessment.</source>
        <translation>Seuls les exercices terminés ayant le même protocole enregistré, le même modèle de capteur, la même tâche, le même nombre d&apos;essais, la même méthode de chronométrage et la même langue sont comparés. Le premier exercice correspondant de chaque séance est utilisé ; les résultats sont recalculés à partir des essais individuels. Il s&apos;agit d&apos;un historique d&apos;entraînement, pas d&apos;une évaluation diagnostique.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Session</source>
        <translation>Séance</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Correct trials (%)</source>
        <translation>Essais corrects (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missed responses</source>
        <translation>Réponses manquées</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Responses to stop signals</source>
        <translation>Réponses aux signaux d&apos;arrêt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incorrect responses</source>
        <translation>Réponses incorrectes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mean correct response (ms)</source>
        <translation>Réponse correcte moyenne (ms)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No correct response time</source>
        <translation>Aucun temps de réponse correcte</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>At least two eligible sessions with matching completed exercises are required. Older exercises without recorded timing and language are excluded.</source>
        <translation>Il faut au moins deux séances éligibles avec des exercices terminés correspondants. Les exercices plus anciens sans chronométrage ni langue enregistrés sont exclus.</translation>
    </message>
</context>
<context>
    <name>TrainingComparison</name>
    <message>
        <location line="-277"/>
        <source>Comparable training phases</source>
        <translation>Phases d&apos;entraînement comparables</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Included: %1. Missing or excluded: %2.</source>
        <translation>Incluses : %1. Manquantes ou exclues : %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Groups require identical recorded plans, instructions, workshop content, sound settings, HR method and sensor model. Every phase needs at least 80% fresh HR coverage and the plan must finish. Attention-task sessions are excluded. Differences describe observations, not clinical improvement.</source>
        <translation>Les groupes exigent des plans enregistrés, des consignes, un contenu d&apos;atelier, des réglages sonores, une méthode de FC et un modèle de capteur identiques. Chaque phase doit avoir au moins 80 % de couverture de FC récente et le plan doit se terminer. Les séances avec tâches d&apos;attention sont exclues. Les différences décrivent des observations, pas une amélioration clinique.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Baseline</source>
        <translation>Référence</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Training</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Recovery</source>
        <translation>Récupération</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Protocol group %1 — %2 sessions</source>
        <translation>Groupe de protocole %1 — %2 séances</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>First session: %1 (%2). Latest session: %3 (%4).</source>
        <translation>Première séance : %1 (%2). Dernière séance : %3 (%4).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Phase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>First HR (bpm)</source>
        <translation>FC première (bpm)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Latest HR (bpm)</source>
        <translation>FC dernière (bpm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HR difference (bpm)</source>
        <translation>Différence de FC (bpm)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mean HR across sessions (bpm)</source>
        <translation>FC moyenne des séances (bpm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Latest time at target (%)</source>
        <translation>Dernier temps à la cible (%)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Recovery target observations</source>
        <translation>Observations de la cible de récupération</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Session</source>
        <translation>Séance</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>First sustained target (seconds)</source>
        <translation>Première cible maintenue (secondes)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirmation (seconds)</source>
        <translation>Confirmation (secondes)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Observation status</source>
        <translation>État de l&apos;observation</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not recorded</source>
        <translation>Non enregistré</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Confirmed</source>
        <translation>Confirmé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not confirmed</source>
        <translation>Non confirmé</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Session numbers in this group:</source>
        <translation>Numéros de séance de ce groupe :</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>At least two eligible sessions with the same recorded protocol are needed for phase comparison.</source>
        <translation>Il faut au moins deux séances éligibles avec le même protocole enregistré pour comparer les phases.</translation>
    </message>
</context>
<context>
    <name>TrainingExperience</name>
    <message>
        <location filename="../../training/studio/TrainingExperience.cpp" line="+60"/>
        <source>Breathing and target</source>
        <translation>Respiration et objectif</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relaxation scene</source>
        <translation>Scène de relaxation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local video feedback</source>
        <translation>Rétroaction par vidéo locale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image feedback</source>
        <translation>Rétroaction par image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local audio feedback</source>
        <translation>Rétroaction par audio local</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Feedback scene</source>
        <translation>Scène de rétroaction</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Soft light</source>
        <translation>Lumière douce</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Balloon flight</source>
        <translation>Vol en montgolfière</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quiet garden</source>
        <translation>Jardin paisible</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+173"/>
        <source>Choose local video</source>
        <translation>Choisir une vidéo locale</translation>
    </message>
    <message>
        <location line="-172"/>
        <location line="+27"/>
        <source>Play / pause media</source>
        <translation>Lire / mettre en pause le média</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Link media volume to target</source>
        <translation>Lier le volume du média à l&apos;objectif</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+149"/>
        <source>Choose feedback image</source>
        <translation>Choisir l&apos;image de rétroaction</translation>
    </message>
    <message>
        <location line="-145"/>
        <source>The image becomes clearer as eligible HR approaches the target. Without current eligible HR, the image is hidden.</source>
        <translation>L&apos;image devient plus nette à mesure que la FC exploitable approche de l&apos;objectif. Sans FC exploitable actuelle, l&apos;image est masquée.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+153"/>
        <source>Choose local audio</source>
        <translation>Choisir un audio local</translation>
    </message>
    <message>
        <location line="-150"/>
        <source>Link audio volume to target</source>
        <translation>Lier le volume audio à l&apos;objectif</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Linked audio is muted without current eligible HR. This player does not monitor the recording microphone.</source>
        <translation>L&apos;audio lié est coupé sans FC exploitable actuelle. Ce lecteur ne surveille pas le microphone de l&apos;enregistrement.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The image could not be opened.</source>
        <translation>Impossible d&apos;ouvrir l&apos;image.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Approach the configured HR target to lift the balloon.</source>
        <translation>Approchez de l&apos;objectif de FC configuré pour faire monter la montgolfière.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Approach the configured HR target to open the flowers.</source>
        <translation>Approchez de l&apos;objectif de FC configuré pour ouvrir les fleurs.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The light grows as HR approaches the configured target.</source>
        <translation>La lumière grandit à mesure que la FC approche de l&apos;objectif configuré.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Feedback follows current eligible HR.</source>
        <translation>La rétroaction suit la FC exploitable actuelle.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Feedback unavailable: no current eligible HR.</source>
        <translation>Rétroaction indisponible : aucune FC exploitable actuelle.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Images (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Video (*.mp4 *.mkv *.avi *.wmv *.mov);;All files (*)</source>
        <translation>Vidéo (*.mp4 *.mkv *.avi *.wmv *.mov);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Audio (*.wav *.mp3 *.flac *.ogg *.aac *.m4a)</source>
        <translation>Audio (*.wav *.mp3 *.flac *.ogg *.aac *.m4a)</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>The media could not be played. Choose another local file.</source>
        <translation>Impossible de lire le média. Choisissez un autre fichier local.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Choose an available local media file.</source>
        <translation>Choisissez un fichier média local disponible.</translation>
    </message>
    <message>
        <location filename="../../training/studio/TrainingFeedbackImage.cpp" line="+26"/>
        <source>The file does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file is not a readable picture.</source>
        <translation>Le fichier n&apos;est pas une image lisible.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It has more than 64 million pixels.</source>
        <translation>Elle compte plus de 64 millions de pixels.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The picture data is damaged.</source>
        <translation>Les données de l&apos;image sont endommagées.</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exporting recording...</source>
        <translation>Exportation de l’enregistrement...</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Video with audio (MP4)</source>
        <translation>Vidéo avec audio (MP4)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video only (MP4)</source>
        <translation>Vidéo seule (MP4)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Audio only (WAV)</source>
        <translation>Audio seul (WAV)</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+6"/>
        <location line="+12"/>
        <location filename="../../mainwindow/MainWindowConstruction.cpp" line="+6"/>
        <source>Export recording</source>
        <translation>Exporter l’enregistrement</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>WAV audio (*.wav)</source>
        <translation>Audio WAV (*.wav)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MP4 video (*.mp4)</source>
        <translation>Vidéo MP4 (*.mp4)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Choose a different file name to preserve the original recording.</source>
        <translation>Choisissez un autre nom de fichier pour préserver l’enregistrement original.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The recording could not be exported. The original files were preserved.</source>
        <translation>L’enregistrement n’a pas pu être exporté. Les fichiers originaux ont été conservés.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/TrainingSessionAudio.cpp" line="+42"/>
        <source>Record microphone</source>
        <translation>Enregistrer le microphone</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+111"/>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <location line="-105"/>
        <source>Audio level: %p%</source>
        <translation>Niveau audio : %p%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recording audio level</source>
        <translation>Niveau de l’audio enregistré</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Play audio</source>
        <translation>Lire l’audio</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Audio volume</source>
        <translation>Volume audio</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+59"/>
        <source>Play conversation</source>
        <translation>Lire la conversation</translation>
    </message>
    <message>
        <location line="-52"/>
        <location line="+1"/>
        <source>Conversation position</source>
        <translation>Position dans la conversation</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Pause conversation</source>
        <translation>Mettre la conversation en pause</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Audio playback failed. Check the audio output device.</source>
        <translation>La lecture audio a échoué. Vérifiez le périphérique de sortie audio.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Default microphone</source>
        <translation>Microphone par défaut</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Unavailable microphone: %1</source>
        <translation>Microphone indisponible : %1</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+46"/>
        <location line="+196"/>
        <source>No microphone is available. Audio will not be recorded.</source>
        <translation>Aucun microphone n’est disponible. L’audio ne sera pas enregistré.</translation>
    </message>
    <message>
        <location line="-238"/>
        <location line="+32"/>
        <source>Microphone access was not granted in macOS privacy settings.</source>
        <translation>L’accès au microphone n’a pas été accordé dans les réglages de confidentialité de macOS.</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Microphone recording is off</source>
        <translation>L’enregistrement du microphone est désactivé</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The selected microphone does not support PCM recording.</source>
        <translation>Le microphone choisi ne prend pas en charge l’enregistrement PCM.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The audio file could not be created. Check the recording folder.</source>
        <translation>Le fichier audio n’a pas pu être créé. Vérifiez le dossier d’enregistrement.</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+74"/>
        <source>Recording audio</source>
        <translation>Enregistrement audio en cours</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Audio recording stopped because the file could not accept more data.</source>
        <translation>L’enregistrement audio s’est arrêté car le fichier ne peut plus recevoir de données.</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+69"/>
        <location line="+10"/>
        <location line="+52"/>
        <source>Audio could not be finalized.</source>
        <translation>L’audio n’a pas pu être finalisé.</translation>
    </message>
    <message>
        <location line="-123"/>
        <source>Recording audio - level too high</source>
        <translation>Enregistrement audio en cours - niveau trop élevé</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+55"/>
        <source>Recording audio - no microphone signal</source>
        <translation>Enregistrement audio en cours - aucun signal du microphone</translation>
    </message>
    <message>
        <location line="+63"/>
        <location line="+73"/>
        <source>Audio saved</source>
        <translation>Audio enregistré</translation>
    </message>
</context>
<context>
    <name>TrainingSessionTimer</name>
    <message>
        <location filename="../../training/studio/TrainingSessionTimer.cpp" line="+40"/>
        <source>Set Session Timer</source>
        <translation>Minuterie de séance</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Recording duration (HH:MM:SS). Recording stops and saves automatically when the timer expires.</source>
        <translation>Durée de l’enregistrement (HH:MM:SS). L’enregistrement s’arrête et est sauvegardé automatiquement à l’expiration de la minuterie.</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Remaining: %1</source>
        <translation>Restant : %1</translation>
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
        <translation>Studio d’entraînement</translation>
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
        <translation>Les données d’entraînement n’ont pas pu être enregistrées. L’enregistrement d’origine est conservé.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Intervals are derived from recorded sample positions on the legacy 60 Hz grid. They are not device-clock timestamps or artifact-corrected NN intervals. Raw native fields are unscaled. All rows and exclusions are retained; verified import into external analysis software is not yet available.</source>
        <translation>Les intervalles sont dérivés des positions d&apos;échantillons enregistrées sur l&apos;ancienne grille de 60 Hz. Ce ne sont ni des horodatages de l&apos;horloge de l&apos;appareil ni des intervalles NN corrigés des artefacts. Les champs natifs bruts ne sont pas mis à l&apos;échelle. Toutes les lignes et exclusions sont conservées ; l&apos;import vérifié dans des logiciels d&apos;analyse externes n&apos;est pas encore disponible.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The file already exists. Replace it?</source>
        <translation>Le fichier existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The beat export could not be saved. Check that this session has recorded HR data and the destination is writable.</source>
        <translation>L&apos;export des battements n&apos;a pas pu être enregistré. Vérifiez que cette séance contient des données de FC enregistrées et que la destination est accessible en écriture.</translation>
    </message>
    <message>
        <location filename="../../training/StudioSession.cpp" line="+85"/>
        <location filename="../../training/TrainingReport.cpp" line="-162"/>
        <source>Attention exercise results</source>
        <translation>Résultats de l’exercice d’attention</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signal quality warning</source>
        <translation>Avertissement de qualité du signal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>HR input restored</source>
        <translation>Entrée de FC rétablie</translation>
    </message>
    <message>
        <location filename="../../training/studio/TrainingStudio.cpp" line="-535"/>
        <source>Training plan</source>
        <translation>Plan d’entraînement</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Session tools</source>
        <translation>Outils de séance</translation>
    </message>
    <message>
        <location filename="../../training/studio/PatientDisplayController.cpp" line="+50"/>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+8"/>
        <source>Patient screen</source>
        <translation>Écran du patient</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+2"/>
        <source>Open patient display</source>
        <translation>Ouvrir l’affichage patient</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+3"/>
        <source>Patient display</source>
        <translation>Affichage patient</translation>
    </message>
    <message>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+71"/>
        <source>Use structured training</source>
        <translation>Utiliser l’entraînement structuré</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+424"/>
        <location line="+6"/>
        <source>Save template</source>
        <translation>Enregistrer le modèle</translation>
    </message>
    <message>
        <location line="-429"/>
        <location line="+444"/>
        <source>Delete template</source>
        <translation>Supprimer le modèle</translation>
    </message>
    <message>
        <location line="-425"/>
        <source>Breathing sound cues</source>
        <translation>Signaux sonores de respiration</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../training/TrainingReport.cpp" line="-69"/>
        <source>Baseline (HH:MM:SS)</source>
        <translation>Référence (HH:MM:SS)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+1"/>
        <source>Training (HH:MM:SS)</source>
        <translation>Entraînement (HH:MM:SS)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+1"/>
        <source>Recovery (HH:MM:SS)</source>
        <translation>Récupération (HH:MM:SS)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+1"/>
        <source>Breaths per minute</source>
        <translation>Respirations par minute</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inhale (% excluding holds)</source>
        <translation>Inspiration (% hors pauses)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+1"/>
        <source>Hold after inhale (seconds)</source>
        <translation>Pause après l’inspiration (secondes)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+2"/>
        <source>Hold after exhale (seconds)</source>
        <translation>Pause après l’expiration (secondes)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../training/TrainingReport.cpp" line="+2"/>
        <source>Starting HR (bpm)</source>
        <translation>FC de départ (bpm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/TrainingReport.cpp" line="+1"/>
        <source>Target HR (bpm)</source>
        <translation>FC cible (bpm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recovery target hold (seconds)</source>
        <translation>Maintien de la cible en récupération (secondes)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The plan ends recording automatically. The session timer may stop it earlier. Pause does not extend either deadline.</source>
        <translation>Le plan termine l’enregistrement automatiquement. Le minuteur de séance peut l’arrêter plus tôt. La pause ne prolonge aucune des échéances.</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../../training/TrainingReport.cpp" line="+226"/>
        <source>HR target feedback is task progress, not a clinical score. The breathing guide does not measure breathing.</source>
        <translation>Le retour sur la FC cible indique la progression de la tâche, pas un score clinique. Le guide respiratoire ne mesure pas la respiration.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../training/StudioSession.cpp" line="+2"/>
        <source>Baseline</source>
        <translation>Ligne de base</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/StudioSession.cpp" line="+2"/>
        <source>Training</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/StudioSession.cpp" line="+2"/>
        <source>Recovery</source>
        <translation>Récupération</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Instructions for this phase and language</source>
        <translation>Consignes pour cette phase et cette langue</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save instructions</source>
        <translation>Enregistrer les consignes</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Graph views</source>
        <translation>Vues de graphiques</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add event</source>
        <translation>Ajouter un événement</translation>
    </message>
    <message>
        <location filename="../../training/studio/StudioExports.cpp" line="-43"/>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+8"/>
        <source>Export plan report (PDF)</source>
        <translation>Exporter le rapport du plan (PDF)</translation>
    </message>
    <message>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+1"/>
        <source>Attention exercises</source>
        <translation>Exercices d’attention</translation>
    </message>
    <message>
        <location filename="../../training/studio/StudioExports.cpp" line="+18"/>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+1"/>
        <source>Export beat data (CSV)</source>
        <translation>Exporter les données de battements (CSV)</translation>
    </message>
    <message>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+321"/>
        <source>Template name</source>
        <translation>Nom du modèle</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Replace existing template?</source>
        <translation>Remplacer le modèle existant ?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The template could not be saved. Check its name and training settings.</source>
        <translation>Impossible d’enregistrer le modèle. Vérifiez son nom et les réglages de l’entraînement.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Delete selected template?</source>
        <translation>Supprimer le modèle sélectionné ?</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The training settings could not be saved. Check that the settings folder is writable.</source>
        <translation>Impossible d’enregistrer les réglages de l’entraînement. Vérifiez que le dossier des réglages est accessible en écriture.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saved templates cannot be read. Existing settings were preserved.</source>
        <translation>Les modèles enregistrés sont illisibles. Les réglages existants ont été conservés.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saved instructions cannot be read. Existing settings were preserved.</source>
        <translation>Les consignes enregistrées sont illisibles. Les réglages existants ont été conservés.</translation>
    </message>
    <message>
        <location filename="../../training/StudioSession.cpp" line="+2"/>
        <location filename="../../training/TrainingReport.cpp" line="-169"/>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <location filename="../../training/studio/TrainingStudio.cpp" line="-543"/>
        <location filename="../../training/StudioSession.cpp" line="+1"/>
        <source>Idle</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <location filename="../../training/StudioSession.cpp" line="+40"/>
        <source>Choose different starting and target HR values, a total duration below 24 hours, and holds shorter than the breathing cycle.</source>
        <translation>Choisissez des FC de départ et cible différentes, une durée totale inférieure à 24 heures et des pauses plus courtes que le cycle respiratoire.</translation>
    </message>
    <message>
        <location line="+182"/>
        <source>Event timing is approximate for recordings without a sample timeline.</source>
        <translation>L’horodatage des événements est approximatif pour les enregistrements sans chronologie des échantillons.</translation>
    </message>
    <message>
        <location filename="../../training/studio/StudioExports.cpp" line="-23"/>
        <location filename="../../training/StudioSession.cpp" line="+6"/>
        <source>No structured training data for this session.</source>
        <translation>Aucune donnée d’entraînement structuré pour cette séance.</translation>
    </message>
    <message>
        <location filename="../../training/StudioSession.cpp" line="+1"/>
        <source>Session review</source>
        <translation>Revue de la séance</translation>
    </message>
    <message>
        <location filename="../../training/studio/TrainingStudio.cpp" line="+113"/>
        <location filename="../../training/StudioSession.cpp" line="+23"/>
        <location line="+65"/>
        <source>Waiting for HR data</source>
        <translation>En attente des données de FC</translation>
    </message>
    <message>
        <location filename="../../training/StudioSession.cpp" line="-62"/>
        <source>Breathing guide</source>
        <translation>Guide respiratoire</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+62"/>
        <location filename="../../training/TrainingReport.cpp" line="-44"/>
        <source>No current HR data</source>
        <translation>Aucune donnée de FC actuelle</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>Recording without structured training. Stop recording to configure the training plan.</source>
        <translation>Enregistrement sans entraînement structuré. Arrêtez l’enregistrement pour configurer le plan d’entraînement.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ready. Start a session from the main toolbar to run this plan.</source>
        <translation>Prêt. Démarrez une séance depuis la barre d’outils principale pour exécuter ce plan.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Structured training is off. Enable it before recording to use the plan, feedback and workshop.</source>
        <translation>L’entraînement structuré est désactivé. Activez-le avant l’enregistrement pour utiliser le plan, le retour et l’atelier.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Inhale</source>
        <translation>Inspirez</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exhale</source>
        <translation>Expirez</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hold</source>
        <translation>Retenez</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Usable HR input</source>
        <translation>Entrée de FC exploitable</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check sensor contact</source>
        <translation>Vérifiez le contact du capteur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Flagged beat excluded</source>
        <translation>Battement signalé exclu</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>HR target progress: %1%</source>
        <translation>Progression vers la FC cible : %1%</translation>
    </message>
    <message>
        <location filename="../../training/studio/PatientDisplay.cpp" line="+187"/>
        <source>Exit full screen</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../training/studio/PatientDisplayController.cpp" line="+19"/>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <location filename="../../training/TrainingReport.cpp" line="-3"/>
        <source>Mean HR (bpm): %1</source>
        <translation>FC moyenne (bpm) : %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fresh HR coverage (HH:MM:SS): %1</source>
        <translation>Couverture de FC récente (HH:MM:SS) : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time at target (HH:MM:SS): %1</source>
        <translation>Temps à la cible (HH:MM:SS) : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recorded HR samples: %1</source>
        <translation>Échantillons de FC enregistrés : %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time-weighted HR (bpm): %1</source>
        <translation>FC pondérée par le temps (bpm) : %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Exercise stopped early</source>
        <translation>Exercice arrêté avant la fin</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Workshop step observations</source>
        <translation>Observations des étapes de l&apos;atelier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Times describe observed step visits. Pauses are excluded from active time, and unavailable or excluded HR is omitted from coverage. A fresh HR value is held for at most three seconds. This is not a clinical stress test.</source>
        <translation>Les durées décrivent les passages observés dans les étapes. Les pauses sont exclues du temps actif et la FC indisponible ou exclue est omise de la couverture. Une valeur de FC récente est conservée au plus trois secondes. Ce n&apos;est pas un test d&apos;effort clinique.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Visit</source>
        <translation>Passage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step</source>
        <translation>Étape</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active time (HH:MM:SS)</source>
        <translation>Temps actif (HH:MM:SS)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fresh HR coverage (HH:MM:SS)</source>
        <translation>Couverture de FC récente (HH:MM:SS)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time-weighted HR (bpm)</source>
        <translation>FC pondérée par le temps (bpm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Excluded samples</source>
        <translation>Échantillons exclus</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Time-weighted HR unavailable</source>
        <translation>FC pondérée par le temps indisponible</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Observed recovery target hold</source>
        <translation>Maintien observé de la cible de récupération</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This describes eligible HR observations reaching the configured target during recovery, with gaps no longer than three seconds. It is not a clinical recovery score.</source>
        <translation>Ceci décrit les observations de FC éligibles atteignant la cible configurée pendant la récupération, avec des écarts d&apos;au plus trois secondes. Ce n&apos;est pas un score clinique de récupération.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Required hold: %1 seconds</source>
        <translation>Maintien requis : %1 secondes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>First sustained target: %1 seconds after recovery began; confirmed at %2 seconds.</source>
        <translation>Première cible maintenue : %1 secondes après le début de la récupération ; confirmée à %2 secondes.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A sustained target was not confirmed in the available observations.</source>
        <translation>Aucune cible maintenue n&apos;a été confirmée dans les observations disponibles.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Session: %1</source>
        <translation>Séance : %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Excluded HR samples: %1</source>
        <translation>Échantillons de FC exclus : %1</translation>
    </message>
    <message>
        <location filename="../../training/StudioSession.cpp" line="-125"/>
        <source>The training record %1 could not be read: %2</source>
        <translation>Impossible de lire l&apos;enregistrement d&apos;entraînement %1 : %2</translation>
    </message>
    <message>
        <location filename="../../training/Record.cpp" line="1"/>
        <source>The training journal %1 could not be read and was left out: %2. The record is shown as it was last saved whole.</source>
        <translation>Le journal d&apos;entraînement %1 n&apos;a pas pu être lu et a été ignoré : %2. L&apos;enregistrement est affiché tel qu&apos;il a été enregistré en entier pour la dernière fois.</translation>
    </message>
</context>
<context>
    <name>WorkshopPanel</name>
    <message>
        <location filename="../../training/WorkshopRunner.cpp" line="+45"/>
        <source>Workshop started</source>
        <translation>Atelier commencé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Workshop step</source>
        <translation>Étape de l’atelier</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+222"/>
        <source>Workshop paused</source>
        <translation>Atelier en pause</translation>
    </message>
    <message>
        <location line="-220"/>
        <source>Workshop resumed</source>
        <translation>Atelier repris</translation>
    </message>
    <message>
        <location line="+217"/>
        <source>%1 — %2 remaining (HH:MM:SS)</source>
        <translation>%1 — %2 restant (HH:MM:SS)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Structured training is not active. Stop recording to configure it.</source>
        <translation>L&apos;entraînement structuré n&apos;est pas actif. Arrêtez l&apos;enregistrement pour le configurer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prepare steps while idle. Enable structured training and start recording before starting the workshop.</source>
        <translation>Préparez les étapes hors enregistrement. Activez l&apos;entraînement structuré et démarrez l&apos;enregistrement avant de lancer l&apos;atelier.</translation>
    </message>
    <message>
        <location filename="../../training/TrainingReport.cpp" line="-114"/>
        <location filename="../../training/WorkshopRunner.cpp" line="-227"/>
        <location line="+222"/>
        <source>Workshop completed</source>
        <translation>Atelier terminé</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../training/WorkshopRunner.cpp" line="-221"/>
        <source>Workshop stopped</source>
        <translation>Atelier arrêté</translation>
    </message>
    <message>
        <location filename="../../training/studio/TrainingStudio.cpp" line="-117"/>
        <location filename="../../training/studio/WorkshopPanel.cpp" line="+400"/>
        <location line="+45"/>
        <location line="+60"/>
        <location line="+29"/>
        <location filename="../../training/TrainingReport.cpp" line="+1"/>
        <source>Workshop</source>
        <translation>Atelier</translation>
    </message>
    <message>
        <location filename="../../training/TrainingReport.cpp" line="-34"/>
        <location filename="../../training/WorkshopRunner.cpp" line="+19"/>
        <source>Step %1</source>
        <translation>Étape %1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Workshop not finalized</source>
        <translation>Atelier non finalisé</translation>
    </message>
    <message>
        <location filename="../../training/studio/WorkshopPanel.cpp" line="-489"/>
        <location filename="../../training/WorkshopRunner.cpp" line="-13"/>
        <source>Baseline</source>
        <translation>Référence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rest quietly and follow your therapist&apos;s instructions.</source>
        <translation>Reposez-vous calmement et suivez les instructions de votre thérapeute.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/WorkshopRunner.cpp" line="+2"/>
        <source>Challenge</source>
        <translation>Défi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perform the challenge selected by your therapist.</source>
        <translation>Réalisez le défi choisi par votre thérapeute.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../training/WorkshopRunner.cpp" line="+2"/>
        <source>Recovery</source>
        <translation>Récupération</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rest after the challenge and follow your therapist&apos;s instructions.</source>
        <translation>Reposez-vous après le défi et suivez les instructions de votre thérapeute.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Workshop name</source>
        <translation>Nom de l&apos;atelier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Challenge and recovery template</source>
        <translation>Modèle défi et récupération</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Add step</source>
        <translation>Ajouter une étape</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove step</source>
        <translation>Supprimer l&apos;étape</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Instruction language</source>
        <translation>Langue des instructions</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Step role</source>
        <translation>Rôle de l&apos;étape</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Step title</source>
        <translation>Titre de l&apos;étape</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Step duration (HH:MM:SS)</source>
        <translation>Durée de l&apos;étape (HH:MM:SS)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Step instructions</source>
        <translation>Instructions de l&apos;étape</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+246"/>
        <source>Step video</source>
        <translation>Vidéo de l&apos;étape</translation>
    </message>
    <message>
        <location line="-245"/>
        <source>Clear video</source>
        <translation>Effacer la vidéo</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+310"/>
        <source>Save workshop</source>
        <translation>Enregistrer l&apos;atelier</translation>
    </message>
    <message>
        <location line="-309"/>
        <location line="+330"/>
        <source>Open workshop</source>
        <translation>Ouvrir un atelier</translation>
    </message>
    <message>
        <location line="-325"/>
        <source>Workshop controls do not pause or extend recording. Video files stay on this computer; copy them separately when transferring a workshop.</source>
        <translation>Les commandes de l&apos;atelier ne mettent pas l&apos;enregistrement en pause et ne le prolongent pas. Les fichiers vidéo restent sur cet ordinateur ; copiez-les séparément pour transférer un atelier.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start workshop</source>
        <translation>Démarrer l&apos;atelier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause / resume workshop</source>
        <translation>Pause / reprise de l&apos;atelier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop workshop</source>
        <translation>Arrêter l&apos;atelier</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Previous step</source>
        <translation>Étape précédente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next step</source>
        <translation>Étape suivante</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../training/WorkshopRunner.cpp" line="+213"/>
        <source>Workshop idle</source>
        <translation>Atelier inactif</translation>
    </message>
    <message>
        <location line="+208"/>
        <source>Video (*.mp4 *.mkv *.avi *.wmv *.mov)</source>
        <translation>Vidéo (*.mp4 *.mkv *.avi *.wmv *.mov)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Replace the workshop draft with the challenge and recovery template?</source>
        <translation>Remplacer le brouillon de l&apos;atelier par le modèle défi et récupération ?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Challenge and recovery</source>
        <translation>Défi et récupération</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The workshop could not be opened or saved. Use a valid workshop with 1–200 steps and a total duration below 24 hours.</source>
        <translation>L&apos;atelier n&apos;a pas pu être ouvert ou enregistré. Utilisez un atelier valide de 1 à 200 étapes d&apos;une durée totale inférieure à 24 heures.</translation>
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
        <translation>Cet atelier lit des vidéos hors du dossier de son fichier :

%1

L&apos;ouvrir avec ces vidéos ?</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>A workshop video is missing. Choose its file before starting.</source>
        <translation>Une vidéo de l&apos;atelier est manquante. Choisissez son fichier avant de commencer.</translation>
    </message>
    <message>
        <location filename="../../training/WorkshopRunner.cpp" line="-212"/>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
</context>
<context>
    <name>WorkspaceBackup</name>
    <message>
        <location filename="../../export/WorkspaceBackup.cpp" line="+321"/>
        <source>Choose a backup folder outside the workspace.</source>
        <translation>Choisissez un dossier de sauvegarde hors de l&apos;espace de travail.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Finish recovering the interrupted import before creating a backup.</source>
        <translation>Terminez la récupération de l&apos;importation interrompue avant de créer une sauvegarde.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+18"/>
        <source>The database snapshot could not be created.</source>
        <translation>L&apos;instantané de la base de données n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>A workspace file could not be included safely.</source>
        <translation>Un fichier de l&apos;espace de travail n&apos;a pas pu être inclus en toute sécurité.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The destination folder is not writable.</source>
        <translation>Le dossier de destination n&apos;est pas accessible en écriture.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>A workspace file changed or could not be copied.</source>
        <translation>Un fichier de l&apos;espace de travail a changé ou n&apos;a pas pu être copié.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The workspace changed during backup. Try again when it is idle.</source>
        <translation>L&apos;espace de travail a changé pendant la sauvegarde. Réessayez lorsqu&apos;il est inactif.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The backup manifest could not be saved.</source>
        <translation>Le manifeste de la sauvegarde n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Choose a destination folder outside the workspace and the backup.</source>
        <translation>Choisissez un dossier de destination hors de l&apos;espace de travail et de la sauvegarde.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The backup manifest is missing or invalid.</source>
        <translation>Le manifeste de la sauvegarde est absent ou invalide.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>A backup file is missing, damaged or could not be restored.</source>
        <translation>Un fichier de la sauvegarde est absent, endommagé ou n&apos;a pas pu être restauré.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The restored database failed its integrity check.</source>
        <translation>La base de données restaurée a échoué au contrôle d&apos;intégrité.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowConstruction.cpp" line="-21"/>
        <location filename="../../mainwindow/WorkspaceMenus.cpp" line="-198"/>
        <location line="+169"/>
        <location line="+55"/>
        <source>Backup and restore</source>
        <translation>Sauvegarde et restauration</translation>
    </message>
    <message>
        <location filename="../../mainwindow/WorkspaceMenus.cpp" line="-223"/>
        <source>Only a clinic administrator can back up or restore the workspace.</source>
        <translation>Seul un administrateur de la clinique peut sauvegarder ou restaurer l’espace de travail.</translation>
    </message>
    <message>
        <location line="+175"/>
        <location line="+55"/>
        <source>Back up workspace</source>
        <translation>Sauvegarder l&apos;espace de travail</translation>
    </message>
    <message>
        <location line="-54"/>
        <location line="+57"/>
        <source>Restore workspace</source>
        <translation>Restaurer l&apos;espace de travail</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Choose backup folder</source>
        <translation>Choisir le dossier de sauvegarde</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose destination folder</source>
        <translation>Choisir le dossier de destination</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Saving workspace...</source>
        <translation>Enregistrement de l&apos;espace de travail...</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The operation could not be completed.</source>
        <translation>L&apos;opération n&apos;a pas pu être terminée.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Open restored workspace</source>
        <translation>Ouvrir l&apos;espace de travail restauré</translation>
    </message>
    <message>
        <location filename="../../export/WorkspaceBackup.cpp" line="1"/>
        <source>There is not enough free space in the backup folder: the backup needs about %1, %2 are free.</source>
        <translation>Il n&apos;y a pas assez d&apos;espace libre dans le dossier de sauvegarde : la sauvegarde nécessite environ %1, %2 sont libres.</translation>
    </message>
    <message>
        <location filename="../../export/WorkspaceBackup.cpp" line="1"/>
        <source>The workspace database cannot be read as it is: its latest changes are in Orvane.db-wal, which needs Orvane.db-shm beside it, and the workspace folder cannot be written. Open the workspace once with write access, then back it up.</source>
        <translation>La base de données de l&apos;espace de travail ne peut pas être lue en l&apos;état : ses dernières modifications se trouvent dans Orvane.db-wal, qui a besoin de Orvane.db-shm à côté de lui, et le dossier de l&apos;espace de travail n&apos;est pas accessible en écriture. Ouvrez une fois l&apos;espace de travail avec un accès en écriture, puis sauvegardez-le.</translation>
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
        <translation>Une exportation CSV interrompue n&apos;a pas pu être récupérée. Reconnectez son disque de destination et relancez l&apos;exportation. Les fichiers de récupération existants ont été conservés.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Please wait</source>
        <translation>Veuillez patienter</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Checking software version...</source>
        <translation>Vérification de la version du logiciel...</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Searching for nearby BLE devices...</source>
        <translation>Recherche d&apos;appareils BLE à proximité...</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../../device/DeviceSelection.cpp" line="+157"/>
        <source>Searching for Vantrel devices...</source>
        <translation>Recherche d&apos;appareils Vantrel...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Checking</source>
        <translation>Vérification de</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Found</source>
        <translation>Appareils trouvés :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>device(s)</source>
        <translation>au total</translation>
    </message>
</context>
</TS>
