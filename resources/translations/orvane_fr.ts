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
        <location line="+15"/>
        <source>Enter a local appointment time, a duration and 1 to 52 weekly appointments.</source>
        <translation>Saisissez une heure locale de rendez-vous, une durée et de 1 à 52 rendez-vous hebdomadaires.</translation>
    </message>
    <message>
        <location line="+21"/>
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
        <location filename="../../clinic/screens/Workspace.cpp" line="+222"/>
        <source>Clinic operations</source>
        <translation>Fonctionnement de la clinique</translation>
    </message>
</context>
<context>
    <name>ClinicReview</name>
    <message>
        <location line="+1"/>
        <source>Clinic overview and reports</source>
        <translation>Vue d’ensemble de la clinique et rapports</translation>
    </message>
    <message>
        <location filename="../../mainwindow/SessionSourceRecord.cpp" line="+72"/>
        <source>Final</source>
        <translation>Final</translation>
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
        <location filename="../../clinic/store/Store.cpp" line="+19"/>
        <source>The clinic database operation failed.</source>
        <translation>L’opération sur la base de données de la clinique a échoué.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The clinic database could not be opened.</source>
        <translation>Impossible d’ouvrir la base de données de la clinique.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>You do not have permission to perform this operation.</source>
        <translation>Vous n’êtes pas autorisé à effectuer cette opération.</translation>
    </message>
    <message>
        <location filename="../../clinic/store/Appointments.cpp" line="+64"/>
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
        <location filename="../../clinic/store/Patients.cpp" line="+163"/>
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
        <location filename="../../clinic/screens/Workspace.cpp" line="+66"/>
        <location line="+160"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../clinic/screens/Workspace.cpp" line="-160"/>
        <location line="+163"/>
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
        <location filename="../../clinic/screens/Workspace.cpp" line="-398"/>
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
        <location line="+49"/>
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
        <location line="+69"/>
        <source>Biofeedback Clinic</source>
        <translation>Clinique de biofeedback</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Switch user</source>
        <translation>Changer d’utilisateur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open training workspace</source>
        <translation>Ouvrir l’espace d’entraînement</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+321"/>
        <source>New appointment</source>
        <translation>Nouveau rendez-vous</translation>
    </message>
    <message>
        <location line="-319"/>
        <location line="+318"/>
        <source>Edit appointment</source>
        <translation>Modifier le rendez-vous</translation>
    </message>
    <message>
        <location line="-314"/>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+22"/>
        <location line="+30"/>
        <location line="+281"/>
        <source>Patient</source>
        <translation>Patient</translation>
    </message>
    <message>
        <location line="-331"/>
        <location line="+351"/>
        <source>Duration (minutes)</source>
        <translation>Durée (minutes)</translation>
    </message>
    <message>
        <location line="-350"/>
        <location line="+21"/>
        <location line="+17"/>
        <location line="+319"/>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <location line="-357"/>
        <location line="+361"/>
        <source>Purpose</source>
        <translation>Motif</translation>
    </message>
    <message>
        <location line="-358"/>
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
        <location line="+1"/>
        <source>Patient details</source>
        <translation>Détails du patient</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>History and meeting summaries</source>
        <translation>Antécédents et comptes rendus de séance</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+235"/>
        <source>Assign therapists</source>
        <translation>Attribuer des thérapeutes</translation>
    </message>
    <message>
        <location line="-232"/>
        <source>Patient number</source>
        <translation>Numéro de patient</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+241"/>
        <source>Responsible therapist</source>
        <translation>Thérapeute référent</translation>
    </message>
    <message>
        <location line="-237"/>
        <source>Patients</source>
        <translation>Patients</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+160"/>
        <source>New therapist</source>
        <translation>Nouveau thérapeute</translation>
    </message>
    <message>
        <location line="-148"/>
        <source>Therapists</source>
        <translation>Thérapeutes</translation>
    </message>
    <message>
        <location line="+7"/>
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
        <location line="+3"/>
        <source>Open patient progress report</source>
        <translation>Ouvrir le rapport de progression du patient</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Training and reports</source>
        <translation>Entraînements et rapports</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Signed in: %1</source>
        <translation>Connecté : %1</translation>
    </message>
    <message>
        <location line="+146"/>
        <source>Assigned to patient</source>
        <translation>Attribué au patient</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Currently assigned: %1</source>
        <translation>Actuellement attribués : %1</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <location line="-312"/>
        <location line="+159"/>
        <source>Edit therapist</source>
        <translation>Modifier le thérapeute</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>Archived</source>
        <translation>Archivé</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+12"/>
        <source>Inactive</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>All therapists</source>
        <translation>Tous les thérapeutes</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Therapist not documented</source>
        <translation>Thérapeute non renseigné</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Leave empty to keep the existing password</source>
        <translation>Laissez vide pour conserver le mot de passe actuel</translation>
    </message>
    <message>
        <location line="-166"/>
        <location line="+172"/>
        <source>Contact details</source>
        <translation>Coordonnées</translation>
    </message>
    <message>
        <location line="-171"/>
        <location line="+174"/>
        <source>Specialty</source>
        <translation>Spécialité</translation>
    </message>
    <message>
        <location line="-213"/>
        <location line="+52"/>
        <location line="+83"/>
        <location line="+81"/>
        <location line="+120"/>
        <source>Therapist</source>
        <translation>Thérapeute</translation>
    </message>
    <message>
        <location line="-202"/>
        <location line="+83"/>
        <source>Administrator</source>
        <translation>Administrateur</translation>
    </message>
    <message>
        <location line="-178"/>
        <location line="+180"/>
        <source>Role</source>
        <translation>Rôle</translation>
    </message>
    <message>
        <location line="-93"/>
        <location line="+10"/>
        <location line="+84"/>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
</context>
<context>
    <name>ClinicalCustomersWindow</name>
    <message>
        <location filename="../../mainwindow/ClinicalCustomersWindow.cpp" line="+23"/>
        <source>Select Patient and Session for Review</source>
        <translation>Sélectionnez le patient et la séance à revoir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select Patient</source>
        <translation>Sélectionner un patient</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Patients</source>
        <translation>Patients</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Patient %1</source>
        <translation>Patient %1</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Session %1, %2</source>
        <translation>Séance %1, %2</translation>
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
        <location filename="../../legacy/Customers.cpp" line="+45"/>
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
    <name>LanguageManager</name>
    <message>
        <location filename="../../ui/LanguageManager.cpp" line="+93"/>
        <source>Reloading the application</source>
        <translation>Redémarrage de l&apos;application</translation>
    </message>
    <message>
        <location line="+160"/>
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
        <location filename="../../mainwindow/SessionExport.cpp" line="+135"/>
        <source>Export data files already exist. Files will be rewrited after coninue.</source>
        <translation>Les fichiers d&apos;exportation existent déjà. Ils seront remplacés si vous continuez.</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+13"/>
        <location line="+58"/>
        <location line="+7"/>
        <source>Exporting data ... </source>
        <translation>Exportation des données ... </translation>
    </message>
    <message>
        <location line="-60"/>
        <location line="+97"/>
        <source>Export process is finished.</source>
        <translation>L&apos;exportation est terminée.</translation>
    </message>
    <message>
        <location line="-94"/>
        <source>Could not save the CSV file.</source>
        <translation>Impossible d&apos;enregistrer le fichier CSV.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Export image file already exists. File will be rewrited after coninue.</source>
        <translation>L&apos;image d&apos;exportation existe déjà. Elle sera remplacée si vous continuez.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowSession.cpp" line="+145"/>
        <location line="+21"/>
        <location line="+73"/>
        <location filename="../../mainwindow/SessionExport.cpp" line="+35"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location filename="../../mainwindow/SessionExport.cpp" line="+7"/>
        <source>The session has no samples to draw.</source>
        <translation>La séance ne contient aucun échantillon à dessiner.</translation>
    </message>
    <message>
        <location line="+4"/>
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
        <location filename="../../mainwindow/WorkspaceMenus.cpp" line="+89"/>
        <location line="+7"/>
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
        <location line="+15"/>
        <location line="+8"/>
        <location line="+3"/>
        <source>Import from DB</source>
        <translation>Importer depuis une BD</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Data (*.orv)</source>
        <translation>Données (*.orv)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Session was imported successfully!</source>
        <translation>La séance a été importée avec succès !</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Can&apos;t import, file is broken</source>
        <translation>Importation impossible : le fichier est endommagé</translation>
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
        <location filename="../../mainwindow/MainWindowModes.cpp" line="+118"/>
        <location line="+72"/>
        <location line="+91"/>
        <location filename="../../mainwindow/MainWindowReviewReplay.cpp" line="+122"/>
        <location line="+20"/>
        <location line="+60"/>
        <location filename="../../mainwindow/MainWindowSession.cpp" line="+50"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/MainWindowModes.cpp" line="-160"/>
        <location filename="../../mainwindow/MainWindowSession.cpp" line="-189"/>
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
        <location filename="../../mainwindow/MainWindowConstruction.cpp" line="+238"/>
        <location line="+2"/>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/DisplayBlocks.cpp" line="+30"/>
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
        <location filename="../../mainwindow/DisplayBlocks.cpp" line="+1"/>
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
        <location filename="../../mainwindow/DisplayBlocks.cpp" line="+1"/>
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
        <location filename="../../mainwindow/DisplayBlocks.cpp" line="+1"/>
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
        <location filename="../../mainwindow/DisplayBlocks.cpp" line="+2"/>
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
        <location filename="../../mainwindow/MainWindowTick.cpp" line="+213"/>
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
        <location filename="../../mainwindow/DisplayBlocks.cpp" line="+17"/>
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
        <location filename="../../mainwindow/DisplayBlocks.cpp" line="+1"/>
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
        <location filename="../../mainwindow/DisplayBlocks.cpp" line="+11"/>
        <source>Eyes up</source>
        <translation>Yeux vers le haut</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../mainwindow/DisplayBlocks.cpp" line="+1"/>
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
        <location filename="../../mainwindow/DisplayBlocks.cpp" line="-24"/>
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
        <location filename="../../mainwindow/MainWindowConstruction.cpp" line="-173"/>
        <location filename="../../mainwindow/MainWindowPostSession.cpp" line="+193"/>
        <location filename="../../mainwindow/MainWindowSession.cpp" line="+56"/>
        <source>Clinic</source>
        <translation>Clinique</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Exported Files</source>
        <translation>Fichiers exportés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open the exported files folder.</source>
        <translation>Ouvrir le dossier des fichiers exportés.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Session overview navigator. Drag the blue viewport left or right to scroll horizontally through the session.</source>
        <translation>Navigateur de la vue d’ensemble de la séance. Faites glisser le cadre bleu vers la gauche ou la droite pour parcourir la séance.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Video Monitor</source>
        <translation>Moniteur vidéo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn the camera monitoring on or off and show its signal options.</source>
        <translation>Activer ou désactiver la surveillance par caméra et afficher ses options de signaux.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Session audio</source>
        <translation>Audio de la séance</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowFace.cpp" line="+11"/>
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
        <location filename="../../mainwindow/MainWindowLineThickness.cpp" line="+18"/>
        <source>Line Thickness:</source>
        <translation>Épaisseur des lignes :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose how thick the chart lines will be.</source>
        <translation>Choisissez l’épaisseur des lignes des graphiques.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowTick.cpp" line="+180"/>
        <location line="+22"/>
        <source>BVP Amplitude: --</source>
        <translation>Amplitude BVP : --</translation>
    </message>
    <message>
        <location filename="../../mainwindow/DisplayBlocks.cpp" line="-7"/>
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
        <location filename="../../mainwindow/MainWindowSession.cpp" line="+84"/>
        <source>The recording could not be saved. Free disk space and press Stop to retry.</source>
        <translation>L’enregistrement n’a pas pu être sauvegardé. Libérez de l’espace disque et appuyez sur Arrêter pour réessayer.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowTick.cpp" line="-314"/>
        <source>Reviewing recorded session.</source>
        <translation>Revue d’une séance enregistrée.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowModes.cpp" line="+63"/>
        <location filename="../../mainwindow/MainWindowTick.cpp" line="+2"/>
        <source>Ready.</source>
        <translation>Prêt.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowSession.cpp" line="-144"/>
        <location filename="../../mainwindow/MainWindowTick.cpp" line="+2"/>
        <source>Please, connect sensor to the PC.</source>
        <translation>Veuillez connecter un capteur à l’ordinateur.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowTick.cpp" line="-24"/>
        <source>New session is unavailable. It&apos;s &apos;Data From File&apos; mode</source>
        <translation>Nouvelle séance impossible. Le mode « Données depuis un fichier » est actif</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Session timer : %1:%2:%3</source>
        <translation>Durée de séance : %1:%2:%3</translation>
    </message>
    <message>
        <location line="+67"/>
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
        <location line="+202"/>
        <source>Bad BVP Amplitude: %1</source>
        <translation>Amplitude BVP mauvaise : %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Low BVP Amplitude: %1</source>
        <translation>Amplitude BVP faible : %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>BVP Amplitude: %1</source>
        <translation>Amplitude BVP : %1</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowSession.cpp" line="+49"/>
        <source>Could not start the session.</source>
        <translation>Impossible de démarrer la séance.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Could not create the recording files.</source>
        <translation>Impossible de créer les fichiers d’enregistrement.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowReviewReplay.cpp" line="-105"/>
        <location line="+101"/>
        <source>Replay</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <location line="-99"/>
        <source>Replay the reviewed session in real time from the beginning.</source>
        <translation>Rejoue la séance revue en temps réel depuis le début.</translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../../mainwindow/MainWindowSession.cpp" line="+120"/>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <location line="+119"/>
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
        <location filename="../../mainwindow/MainWindowModes.cpp" line="-131"/>
        <source>Export beat intervals</source>
        <translation>Exporter les intervalles entre battements</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <location line="+187"/>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Back to maximized</source>
        <translation>Revenir à la fenêtre agrandie</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowPostSession.cpp" line="-79"/>
        <source>Finalizing session analysis...</source>
        <translation>Finalisation de l’analyse de la séance...</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Finish recording or close review before opening the clinic.</source>
        <translation>Terminez l’enregistrement ou fermez la revue avant d’ouvrir la clinique.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowReviewVideo.cpp" line="+23"/>
        <location line="+11"/>
        <source>Review Video</source>
        <translation>Vidéo de la revue</translation>
    </message>
    <message>
        <location line="+25"/>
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
        <location line="+31"/>
        <source>The video has not started yet at this cursor time.</source>
        <translation>La vidéo n’a pas encore commencé à ce temps du curseur.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cursor time: %1</source>
        <translation>Temps du curseur : %1</translation>
    </message>
</context>
<context>
    <name>NoteTemplatesUI</name>
    <message>
        <location filename="../../mainwindow/SessionSourceRecord.cpp" line="-40"/>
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
</context>
<context>
    <name>OnlineHelp</name>
    <message>
        <location filename="../../clinic/screens/Workspace.cpp" line="-260"/>
        <location filename="../../mainwindow/MainWindowModes.cpp" line="-264"/>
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
    <name>SessionSourceRecord</name>
    <message>
        <location filename="../../mainwindow/MainWindowConstruction.cpp" line="+20"/>
        <location filename="../../mainwindow/SessionSourceRecord.cpp" line="+58"/>
        <location line="+63"/>
        <source>Imported source record</source>
        <translation>Fiche source importée</translation>
    </message>
    <message>
        <location filename="../../mainwindow/SessionSourceRecord.cpp" line="-87"/>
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
    <name>TrainingSessionAudio</name>
    <message>
        <location filename="../../mainwindow/MainWindowPostSession.cpp" line="-79"/>
        <location filename="../../mainwindow/WorkspaceMenus.cpp" line="+36"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowConstruction.cpp" line="+6"/>
        <source>Export recording</source>
        <translation>Exporter l’enregistrement</translation>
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
        <location filename="../../mainwindow/MainWindowConstruction.cpp" line="+17"/>
        <location filename="../../training/StudioSession.cpp" line="+29"/>
        <source>Training studio</source>
        <translation>Studio d’entraînement</translation>
    </message>
    <message>
        <location filename="../../training/StudioSession.cpp" line="-6"/>
        <source>Training data could not be saved. The original recording is preserved.</source>
        <translation>Les données d’entraînement n’ont pas pu être enregistrées. L’enregistrement d’origine est conservé.</translation>
    </message>
    <message>
        <location line="+95"/>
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
        <location line="+2"/>
        <source>Baseline</source>
        <translation>Ligne de base</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Training</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recovery</source>
        <translation>Récupération</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Idle</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Choose different starting and target HR values, a total duration below 24 hours, and holds shorter than the breathing cycle.</source>
        <translation>Choisissez des FC de départ et cible différentes, une durée totale inférieure à 24 heures et des pauses plus courtes que le cycle respiratoire.</translation>
    </message>
    <message>
        <location line="+179"/>
        <source>Event timing is approximate for recordings without a sample timeline.</source>
        <translation>L’horodatage des événements est approximatif pour les enregistrements sans chronologie des échantillons.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No structured training data for this session.</source>
        <translation>Aucune donnée d’entraînement structuré pour cette séance.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session review</source>
        <translation>Revue de la séance</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+60"/>
        <source>Waiting for HR data</source>
        <translation>En attente des données de FC</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>Breathing guide</source>
        <translation>Guide respiratoire</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+57"/>
        <source>No current HR data</source>
        <translation>Aucune donnée de FC actuelle</translation>
    </message>
    <message>
        <location line="-54"/>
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
        <location line="+32"/>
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
</context>
<context>
    <name>WorkshopPanel</name>
    <message>
        <location line="-391"/>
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
        <source>Workshop paused</source>
        <translation>Atelier en pause</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Workshop resumed</source>
        <translation>Atelier repris</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Workshop completed</source>
        <translation>Atelier terminé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Workshop stopped</source>
        <translation>Atelier arrêté</translation>
    </message>
</context>
<context>
    <name>WorkspaceBackup</name>
    <message>
        <location filename="../../export/WorkspaceBackup.cpp" line="+272"/>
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
        <location line="+23"/>
        <source>A workspace file changed or could not be copied.</source>
        <translation>Un fichier de l&apos;espace de travail a changé ou n&apos;a pas pu être copié.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The workspace changed during backup. Try again when it is idle.</source>
        <translation>L&apos;espace de travail a changé pendant la sauvegarde. Réessayez lorsqu&apos;il est inactif.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The backup manifest could not be saved.</source>
        <translation>Le manifeste de la sauvegarde n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The backup manifest is missing or invalid.</source>
        <translation>Le manifeste de la sauvegarde est absent ou invalide.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>A backup file is missing, damaged or could not be restored.</source>
        <translation>Un fichier de la sauvegarde est absent, endommagé ou n&apos;a pas pu être restauré.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The restored database failed its integrity check.</source>
        <translation>La base de données restaurée a échoué au contrôle d&apos;intégrité.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/MainWindowConstruction.cpp" line="-38"/>
        <location filename="../../mainwindow/WorkspaceMenus.cpp" line="+26"/>
        <source>Backup and restore</source>
        <translation>Sauvegarde et restauration</translation>
    </message>
    <message>
        <location filename="../../mainwindow/WorkspaceMenus.cpp" line="-48"/>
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
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../../app/StartupSequence.cpp" line="+255"/>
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
