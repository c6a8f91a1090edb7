<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context>
    <name>DevicesList</name>
    <message>
        <location filename="../../ui/DevicesList.ui" line="+19"/>
        <location line="+18"/>
        <source>Please Select your device</source>
        <translation>בחרו את ההתקן שלכם</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Select</source>
        <translation>בחירה</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <location filename="../../ui/DevicesList.cpp" line="+25"/>
        <source>Please, select device.</source>
        <translation>נא לבחור התקן.</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <location filename="../../ui/LanguageManager.cpp" line="+90"/>
        <source>Reloading the application</source>
        <translation>היישום נטען מחדש</translation>
    </message>
    <message>
        <location line="+157"/>
        <location line="+38"/>
        <location line="+27"/>
        <source>Language</source>
        <translation>שפה</translation>
    </message>
    <message>
        <location line="-61"/>
        <source>Choose a language. Orvane will restart automatically.</source>
        <translation>בחרו שפה. Orvane יופעל מחדש באופן אוטומטי.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The language setting could not be saved. Check that the application folder is writable.</source>
        <translation>לא ניתן היה לשמור את הגדרת השפה. ודאו שיש הרשאת כתיבה לתיקיית היישום.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The application could not restart. The previous language has been kept.</source>
        <translation>לא ניתן היה להפעיל מחדש את היישום. השפה הקודמת נשארה בתוקף.</translation>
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
        <translation>לא נבחר חיישן</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sensor connected</source>
        <translation>החיישן מחובר</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sensor not connected</source>
        <translation>החיישן אינו מחובר</translation>
    </message>
</context>
<context>
    <name>OnlineHelp</name>
    <message>
        <location filename="../../ui/OnlineHelp.cpp" line="+54"/>
        <source>Online help</source>
        <translation>עזרה מקוונת</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The browser could not be opened. Visit %1 for the complete handbook.</source>
        <translation>לא ניתן היה לפתוח את הדפדפן. המדריך המלא זמין בכתובת %1.</translation>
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
        <translation>לא ניתן היה לשחזר ייצוא CSV שנקטע. חברו מחדש את כונן היעד ובצעו את הייצוא שוב. קובצי השחזור הקיימים נשמרו.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Please wait</source>
        <translation>נא להמתין</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Checking software version...</source>
        <translation>בדיקת גרסת התוכנה...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Searching for nearby BLE devices...</source>
        <translation>חיפוש התקני BLE בקרבת מקום...</translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="vanished">מידע</translation>
    </message>
    <message>
        <location filename="../../device/DeviceSelection.cpp" line="+157"/>
        <source>Searching for Vantrel devices...</source>
        <translation>חיפוש התקני Vantrel...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Checking</source>
        <translation>בדיקת</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Found</source>
        <translation>נמצאו</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>device(s)</source>
        <translation>התקנים</translation>
    </message>
</context>
</TS>
