<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>addcalc</name>
    <message>
        <source>Overflow</source>
        <translation>Overflow</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Tipo non corrispondente</translation>
    </message>
    <message>
        <source>Invalid operation</source>
        <translation>Operazione non valida</translation>
    </message>
    <message>
        <source>The number is too large, so the total is unchanged.</source>
        <translation>Il numero è troppo grande, quindi il totale non cambia.</translation>
    </message>
    <message>
        <source>The entry is not a number, so the total is unchanged.</source>
        <translation>Il valore inserito non è un numero, quindi il totale non cambia.</translation>
    </message>
    <message>
        <source>Usage: %1 [option]
An adding calculator in one window: key in a number, add it to the running total with
the plus key, and read the total under the entry field.

  -h, --help     show this help and exit
  -v, --version  show the version and exit

Qt&apos;s standard options, such as -platform, -style and -display, work as in any Qt program.
</source>
        <translation>Uso: %1 [opzione]
Un&apos;addizionatrice in una sola finestra: digitare un numero, sommarlo al totale
progressivo con il tasto più e leggere il totale sotto il campo di immissione.

  -h, --help     mostra questo aiuto ed esce
  -v, --version  mostra la versione ed esce

Le opzioni standard di Qt, come -platform, -style e -display, funzionano come in
qualsiasi programma Qt.
</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>impossibile scrivere sullo standard output: %1</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;; try &apos;%2 --help&apos;</source>
        <translation>opzione sconosciuta «%1»; usare «%2 --help»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;; try &apos;%2 --help&apos;</source>
        <translation>argomento inatteso «%1»; usare «%2 --help»</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Errore imprevisto</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Immissione</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>The calculator has ended.</source>
        <translation>La calcolatrice è stata chiusa.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
