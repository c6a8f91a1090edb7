<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
        <location filename="../../ui/LanguageManager.cpp" line="+90"/>
        <source>Reloading the application</source>
        <translation>Redémarrage de l&apos;application</translation>
    </message>
    <message>
        <location line="+157"/>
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
        <location filename="../../mainwindow/MainWindow.cpp" line="+65"/>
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
    <name>main</name>
    <message>
        <location filename="../../app/main.cpp" line="+171"/>
        <source>Orvane</source>
        <translation>Orvane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An interrupted CSV export could not be recovered. Reconnect its destination drive and export again. Existing recovery files were kept.</source>
        <translation>Une exportation CSV interrompue n&apos;a pas pu être récupérée. Reconnectez son disque de destination et relancez l&apos;exportation. Les fichiers de récupération existants ont été conservés.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Please wait</source>
        <translation>Veuillez patienter</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Checking software version...</source>
        <translation>Vérification de la version du logiciel...</translation>
    </message>
    <message>
        <location line="+11"/>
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
