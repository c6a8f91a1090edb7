<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
        <location filename="../../clinic/screens/Workspace.cpp" line="+123"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../clinic/screens/Workspace.cpp" line="+3"/>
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
        <location filename="../../clinic/screens/Workspace.cpp" line="-102"/>
        <source>Clinic</source>
        <translation>Clinique</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Biofeedback Clinic</source>
        <translation>Clinique de biofeedback</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Switch user</source>
        <translation>Changer d’utilisateur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open training workspace</source>
        <translation>Ouvrir l’espace d’entraînement</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+45"/>
        <source>New therapist</source>
        <translation>Nouveau thérapeute</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Signed in: %1</source>
        <translation>Connecté : %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Edit therapist</source>
        <translation>Modifier le thérapeute</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Leave empty to keep the existing password</source>
        <translation>Laissez vide pour conserver le mot de passe actuel</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Contact details</source>
        <translation>Coordonnées</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Specialty</source>
        <translation>Spécialité</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Therapist</source>
        <translation>Thérapeute</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Administrator</source>
        <translation>Administrateur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Role</source>
        <translation>Rôle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active</source>
        <translation>Actif</translation>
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
        <location filename="../../mainwindow/MainWindow.cpp" line="+66"/>
        <source>No sensor chosen</source>
        <translation>Aucun capteur choisi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sensor connected</source>
        <translation>Capteur connecté</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sensor not connected</source>
        <translation>Capteur non connecté</translation>
    </message>
    <message>
        <location filename="../../mainwindow/WorkspaceMenus.cpp" line="+47"/>
        <location line="+51"/>
        <location line="+7"/>
        <location line="+4"/>
        <source>Export from DB</source>
        <translation>Exporter depuis la BD</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>Export current session</source>
        <translation>Exporter la séance en cours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import to DB</source>
        <translation>Importer dans la BD</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import session to DB</source>
        <translation>Importer une séance dans la BD</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Session</source>
        <translation>Séance</translation>
    </message>
    <message>
        <location line="+44"/>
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
</context>
<context>
    <name>OnlineHelp</name>
    <message>
        <location filename="../../ui/OnlineHelp.cpp" line="+54"/>
        <source>Online help</source>
        <translation>Aide en ligne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The browser could not be opened. Visit %1 for the complete handbook.</source>
        <translation>Le navigateur n&apos;a pas pu être ouvert. Consultez le manuel complet à l&apos;adresse %1.</translation>
    </message>
</context>
<context>
    <name>TrainingSessionAudio</name>
    <message>
        <location filename="../../mainwindow/WorkspaceMenus.cpp" line="+36"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>WorkspaceBackup</name>
    <message>
        <location filename="../../export/WorkspaceBackup.cpp" line="+301"/>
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
        <location filename="../../mainwindow/WorkspaceMenus.cpp" line="-120"/>
        <location line="+146"/>
        <source>Backup and restore</source>
        <translation>Sauvegarde et restauration</translation>
    </message>
    <message>
        <location line="-48"/>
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
        <location filename="../../app/StartupSequence.cpp" line="+225"/>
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
        <location line="+9"/>
        <source>Searching for nearby BLE devices...</source>
        <translation>Recherche d&apos;appareils BLE à proximité...</translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="vanished">Information</translation>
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
