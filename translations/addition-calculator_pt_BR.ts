<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>addcalc</name>
    <message>
        <source>Overflow</source>
        <translation>Estouro</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Tipos incompatíveis</translation>
    </message>
    <message>
        <source>Invalid operation</source>
        <translation>Operação inválida</translation>
    </message>
    <message>
        <source>The number is too large, so the total is unchanged.</source>
        <translation>O número é grande demais, então o total não mudou.</translation>
    </message>
    <message>
        <source>The entry is not a number, so the total is unchanged.</source>
        <translation>A entrada não é um número, então o total não mudou.</translation>
    </message>
    <message>
        <source>Usage: %1 [option]
An adding calculator in one window: key in a number, add it to the running total with
the plus key, and read the total under the entry field.

  -h, --help     show this help and exit
  -v, --version  show the version and exit

Qt&apos;s standard options, such as -platform, -style and -display, work as in any Qt program.
</source>
        <translation>Uso: %1 [opção]
Uma calculadora de somar em uma só janela: digite um número, some-o ao total
acumulado com a tecla mais e leia o total abaixo do campo de entrada.

  -h, --help     mostra esta ajuda e sai
  -v, --version  mostra a versão e sai

As opções padrão do Qt, como -platform, -style e -display, funcionam como em
qualquer programa Qt.
</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>não foi possível gravar na saída padrão: %1</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;; try &apos;%2 --help&apos;</source>
        <translation>opção desconhecida “%1”; tente “%2 --help”</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;; try &apos;%2 --help&apos;</source>
        <translation>argumento inesperado “%1”; tente “%2 --help”</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Erro inesperado</translation>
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
        <source>The calculator has ended.</source>
        <translation>A calculadora foi encerrada.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Iniciar novamente</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
