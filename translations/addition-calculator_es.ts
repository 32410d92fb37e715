<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>addcalc</name>
    <message>
        <source>Overflow</source>
        <translation>Desbordamiento</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Tipos incompatibles</translation>
    </message>
    <message>
        <source>Invalid operation</source>
        <translation>Operación no válida</translation>
    </message>
    <message>
        <source>Usage: %1 [option]
An adding calculator in one window: key in a number, add it to the running total with
the plus key, and read the total under the entry field.

  -h, --help     show this help and exit
  -v, --version  show the version and exit

Qt&apos;s standard options, such as -platform, -style and -display, work as in any Qt program.
</source>
        <translation>Uso: %1 [opción]
Una sumadora en una sola ventana: escriba un número, súmelo al total acumulado con
la tecla más y lea el total debajo del campo de entrada.

  -h, --help     muestra esta ayuda y termina
  -v, --version  muestra la versión y termina

Las opciones estándar de Qt, como -platform, -style y -display, funcionan como en
cualquier programa Qt.
</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Error inesperado</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>The number is too large, so the total is unchanged.</source>
        <translation>El número es demasiado grande, así que el total no cambia.</translation>
    </message>
    <message>
        <source>The entry is not a number, so the total is unchanged.</source>
        <translation>La entrada no es un número, así que el total no cambia.</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>no se puede escribir en la salida estándar: %1</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;; try &apos;%2 --help&apos;</source>
        <translation>opción desconocida «%1»; pruebe «%2 --help»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;; try &apos;%2 --help&apos;</source>
        <translation>argumento inesperado «%1»; pruebe «%2 --help»</translation>
    </message>
    <message>
        <source>The calculator has ended.</source>
        <translation>La calculadora se ha cerrado.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Volver a iniciar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
</TS>
