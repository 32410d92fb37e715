<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>addcalc</name>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Typen unverträglich</translation>
    </message>
    <message>
        <source>Invalid operation</source>
        <translation>Ungültige Operation</translation>
    </message>
    <message>
        <source>Usage: %1 [option]
An adding calculator in one window: key in a number, add it to the running total with
the plus key, and read the total under the entry field.

  -h, --help     show this help and exit
  -v, --version  show the version and exit

Qt&apos;s standard options, such as -platform, -style and -display, work as in any Qt program.
</source>
        <translation>Aufruf: %1 [Option]
Ein Additionsrechner in einem Fenster: Geben Sie eine Zahl ein, addieren Sie sie mit
der Plustaste zur laufenden Summe und lesen Sie die Summe unter dem Eingabefeld ab.

  -h, --help     diese Hilfe anzeigen und beenden
  -v, --version  die Version anzeigen und beenden

Die Standardoptionen von Qt wie -platform, -style und -display gelten wie in jedem
Qt-Programm.
</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Unerwarteter Fehler</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>The number is too large, so the total is unchanged.</source>
        <translation>Die Zahl ist zu groß, die Summe bleibt daher unverändert.</translation>
    </message>
    <message>
        <source>The entry is not a number, so the total is unchanged.</source>
        <translation>Die Eingabe ist keine Zahl, die Summe bleibt daher unverändert.</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>kann nicht in die Standardausgabe schreiben: %1</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;; try &apos;%2 --help&apos;</source>
        <translation>unbekannte Option „%1“; siehe „%2 --help“</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;; try &apos;%2 --help&apos;</source>
        <translation>unerwartetes Argument „%1“; siehe „%2 --help“</translation>
    </message>
    <message>
        <source>The calculator has ended.</source>
        <translation>Der Rechner wurde beendet.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
