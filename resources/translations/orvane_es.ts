<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
        <location filename="../../ui/LanguageManager.cpp" line="+90"/>
        <source>Reloading the application</source>
        <translation>Reiniciando la aplicación</translation>
    </message>
    <message>
        <location line="+157"/>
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
        <location filename="../../mainwindow/MainWindow.cpp" line="+65"/>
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
    <name>main</name>
    <message>
        <location filename="../../app/main.cpp" line="+171"/>
        <source>Orvane</source>
        <translation>Orvane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An interrupted CSV export could not be recovered. Reconnect its destination drive and export again. Existing recovery files were kept.</source>
        <translation>No se pudo recuperar una exportación CSV interrumpida. Vuelva a conectar la unidad de destino y exporte de nuevo. Se han conservado los archivos de recuperación existentes.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Please wait</source>
        <translation>Espere, por favor</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Checking software version...</source>
        <translation>Comprobando la versión del software...</translation>
    </message>
    <message>
        <location line="+11"/>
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
