<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>addcalc</name>
    <message>
        <source>Overflow</source>
        <translation>Переполнение</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Несоответствие типов</translation>
    </message>
    <message>
        <source>Invalid operation</source>
        <translation>Недопустимая операция</translation>
    </message>
    <message>
        <source>The number is too large, so the total is unchanged.</source>
        <translation>Число слишком велико, поэтому сумма не изменилась.</translation>
    </message>
    <message>
        <source>The entry is not a number, so the total is unchanged.</source>
        <translation>Введённое значение не является числом, поэтому сумма не изменилась.</translation>
    </message>
    <message>
        <source>Usage: %1 [option]
An adding calculator in one window: key in a number, add it to the running total with
the plus key, and read the total under the entry field.

  -h, --help     show this help and exit
  -v, --version  show the version and exit

Qt&apos;s standard options, such as -platform, -style and -display, work as in any Qt program.
</source>
        <translation>Использование: %1 [параметр]
Суммирующий калькулятор в одном окне: введите число, прибавьте его к накопленной
сумме клавишей «плюс» и прочитайте сумму под полем ввода.

  -h, --help     показать эту справку и выйти
  -v, --version  показать версию и выйти

Стандартные параметры Qt, такие как -platform, -style и -display, работают так же,
как в любой программе Qt.
</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>не удаётся записать в стандартный вывод: %1</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;; try &apos;%2 --help&apos;</source>
        <translation>неизвестный параметр «%1»; попробуйте «%2 --help»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;; try &apos;%2 --help&apos;</source>
        <translation>лишний аргумент «%1»; попробуйте «%2 --help»</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Непредвиденная ошибка</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Поле ввода</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>The calculator has ended.</source>
        <translation>Калькулятор завершил работу.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Запустить снова</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
</TS>
