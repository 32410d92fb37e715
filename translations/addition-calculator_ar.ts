<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>addcalc</name>
    <message>
        <source>Overflow</source>
        <translation>تجاوز السعة</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>عدم تطابق النوع</translation>
    </message>
    <message>
        <source>Invalid operation</source>
        <translation>عملية غير صالحة</translation>
    </message>
    <message>
        <source>The number is too large, so the total is unchanged.</source>
        <translation>العدد كبير جدًا، لذا لم يتغير المجموع.</translation>
    </message>
    <message>
        <source>The entry is not a number, so the total is unchanged.</source>
        <translation>القيمة المُدخلة ليست عددًا، لذا لم يتغير المجموع.</translation>
    </message>
    <message>
        <source>Usage: %1 [option]
An adding calculator in one window: key in a number, add it to the running total with
the plus key, and read the total under the entry field.

  -h, --help     show this help and exit
  -v, --version  show the version and exit

Qt&apos;s standard options, such as -platform, -style and -display, work as in any Qt program.
</source>
        <translation>الاستخدام: %1 [خيار]
آلة جمع في نافذة واحدة: أدخل عددًا، وأضفه إلى المجموع الجاري بمفتاح الجمع،
ثم اقرأ المجموع تحت حقل الإدخال.

  -h, --help     اعرض هذه المساعدة واخرج
  -v, --version  اعرض الإصدار واخرج

تعمل خيارات Qt القياسية، مثل -platform و-style و-display، كما في أي برنامج Qt.
</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>تعذّرت الكتابة إلى المخرج القياسي: %1</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;; try &apos;%2 --help&apos;</source>
        <translation>خيار غير معروف «%1»؛ جرّب «%2 --help»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;; try &apos;%2 --help&apos;</source>
        <translation>وسيط غير متوقع «%1»؛ جرّب «%2 --help»</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>خطأ غير متوقع</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>حقل الإدخال</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>The calculator has ended.</source>
        <translation>تم إغلاق الآلة الحاسبة.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>البدء من جديد</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
</TS>
