<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>DevicesList</name>
    <message>
        <location filename="../../ui/DevicesList.ui" line="+19"/>
        <location line="+18"/>
        <source>Please Select your device</source>
        <translation>يرجى اختيار جهازك</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Select</source>
        <translation>اختيار</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../../ui/DevicesList.cpp" line="+25"/>
        <source>Please, select device.</source>
        <translation>يرجى اختيار جهاز.</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <location filename="../../ui/LanguageManager.cpp" line="+90"/>
        <source>Reloading the application</source>
        <translation>جارٍ إعادة تحميل التطبيق</translation>
    </message>
    <message>
        <location line="+157"/>
        <location line="+38"/>
        <location line="+27"/>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <location line="-61"/>
        <source>Choose a language. Orvane will restart automatically.</source>
        <translation>اختر لغة. ستتم إعادة تشغيل Orvane تلقائيًا.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The language setting could not be saved. Check that the application folder is writable.</source>
        <translation>تعذّر حفظ إعداد اللغة. تحقّق من أن مجلد التطبيق قابل للكتابة.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The application could not restart. The previous language has been kept.</source>
        <translation>تعذّرت إعادة تشغيل التطبيق. تم الإبقاء على اللغة السابقة.</translation>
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
        <translation>لم يتم اختيار مستشعر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sensor connected</source>
        <translation>المستشعر متصل</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sensor not connected</source>
        <translation>المستشعر غير متصل</translation>
    </message>
</context>
<context>
    <name>OnlineHelp</name>
    <message>
        <location filename="../../ui/OnlineHelp.cpp" line="+54"/>
        <source>Online help</source>
        <translation>المساعدة عبر الإنترنت</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The browser could not be opened. Visit %1 for the complete handbook.</source>
        <translation>تعذّر فتح المتصفح. يمكنك الاطلاع على الدليل الكامل على %1.</translation>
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
        <translation>تعذّر استرداد عملية تصدير CSV متوقفة. أعد توصيل محرك الأقراص الوجهة ثم أعد التصدير. تم الاحتفاظ بملفات الاسترداد الموجودة.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Please wait</source>
        <translation>يرجى الانتظار</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Checking software version...</source>
        <translation>جارٍ التحقق من إصدار البرنامج...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Searching for nearby BLE devices...</source>
        <translation>جارٍ البحث عن أجهزة BLE القريبة...</translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="vanished">معلومات</translation>
    </message>
    <message>
        <location filename="../../device/DeviceSelection.cpp" line="+157"/>
        <source>Searching for Vantrel devices...</source>
        <translation>جارٍ البحث عن أجهزة Vantrel...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Checking</source>
        <translation>جارٍ فحص</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Found</source>
        <translation>تم العثور على</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>device(s)</source>
        <translation>جهاز (أجهزة)</translation>
    </message>
</context>
</TS>
