<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>addcalc</name>
    <message>
        <source>Overflow</source>
        <translation>Overloop</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Types komen niet overeen</translation>
    </message>
    <message>
        <source>Invalid operation</source>
        <translation>Ongeldige bewerking</translation>
    </message>
    <message>
        <source>The number is too large, so the total is unchanged.</source>
        <translation>Het getal is te groot, dus het totaal blijft ongewijzigd.</translation>
    </message>
    <message>
        <source>The entry is not a number, so the total is unchanged.</source>
        <translation>De invoer is geen getal, dus het totaal blijft ongewijzigd.</translation>
    </message>
    <message>
        <source>Usage: %1 [option]
An adding calculator in one window: key in a number, add it to the running total with
the plus key, and read the total under the entry field.

  -h, --help     show this help and exit
  -v, --version  show the version and exit

Qt&apos;s standard options, such as -platform, -style and -display, work as in any Qt program.
</source>
        <translation>Gebruik: %1 [optie]
Een optelmachine in één venster: typ een getal, tel het met de plustoets op bij het
lopende totaal en lees het totaal af onder het invoerveld.

  -h, --help     deze hulp tonen en afsluiten
  -v, --version  de versie tonen en afsluiten

De standaardopties van Qt, zoals -platform, -style en -display, werken zoals in elk
Qt-programma.
</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>kan niet naar standaarduitvoer schrijven: %1</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;; try &apos;%2 --help&apos;</source>
        <translation>onbekende optie ‘%1’; probeer ‘%2 --help’</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;; try &apos;%2 --help&apos;</source>
        <translation>onverwacht argument ‘%1’; probeer ‘%2 --help’</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Onverwachte fout</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Invoer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>The calculator has ended.</source>
        <translation>De rekenmachine is afgesloten.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Opnieuw starten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
