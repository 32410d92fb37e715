<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>addcalc</name>
    <message>
        <source>Overflow</source>
        <translation>Przepełnienie</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Niezgodność typów</translation>
    </message>
    <message>
        <source>Invalid operation</source>
        <translation>Nieprawidłowa operacja</translation>
    </message>
    <message>
        <source>The number is too large, so the total is unchanged.</source>
        <translation>Liczba jest za duża, więc suma się nie zmieniła.</translation>
    </message>
    <message>
        <source>The entry is not a number, so the total is unchanged.</source>
        <translation>Wpisana wartość nie jest liczbą, więc suma się nie zmieniła.</translation>
    </message>
    <message>
        <source>Usage: %1 [option]
An adding calculator in one window: key in a number, add it to the running total with
the plus key, and read the total under the entry field.

  -h, --help     show this help and exit
  -v, --version  show the version and exit

Qt&apos;s standard options, such as -platform, -style and -display, work as in any Qt program.
</source>
        <translation>Użycie: %1 [opcja]
Kalkulator do dodawania w jednym oknie: wpisz liczbę, dodaj ją do bieżącej sumy
klawiszem plus i odczytaj sumę pod polem wprowadzania.

  -h, --help     wyświetla tę pomoc i kończy działanie
  -v, --version  wyświetla wersję i kończy działanie

Standardowe opcje Qt, takie jak -platform, -style i -display, działają tak jak
w każdym programie Qt.
</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>nie można pisać na standardowe wyjście: %1</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;; try &apos;%2 --help&apos;</source>
        <translation>nieznana opcja „%1”; spróbuj „%2 --help”</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;; try &apos;%2 --help&apos;</source>
        <translation>nieoczekiwany argument „%1”; spróbuj „%2 --help”</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Nieoczekiwany błąd</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Pole wprowadzania</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>The calculator has ended.</source>
        <translation>Kalkulator został zamknięty.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Uruchom ponownie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
