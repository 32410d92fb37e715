<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>addcalc</name>
    <message>
        <source>Overflow</source>
        <translation>Dépassement de capacité</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Incompatibilité de type</translation>
    </message>
    <message>
        <source>Invalid operation</source>
        <translation>Opération non valide</translation>
    </message>
    <message>
        <source>Usage: %1 [option]
An adding calculator in one window: key in a number, add it to the running total with
the plus key, and read the total under the entry field.

  -h, --help     show this help and exit
  -v, --version  show the version and exit

Qt&apos;s standard options, such as -platform, -style and -display, work as in any Qt program.
</source>
        <translation>Utilisation&#xa0;: %1 [option]
Une machine à additionner dans une seule fenêtre&#xa0;: saisissez un nombre, ajoutez-le au
total cumulé avec la touche plus, puis lisez le total sous le champ de saisie.

  -h, --help     afficher cette aide et quitter
  -v, --version  afficher la version et quitter

Les options standard de Qt, comme -platform, -style et -display, fonctionnent comme
dans tout programme Qt.
</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Erreur inattendue</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Saisie</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>The number is too large, so the total is unchanged.</source>
        <translation>Le nombre est trop grand, le total n’a donc pas changé.</translation>
    </message>
    <message>
        <source>The entry is not a number, so the total is unchanged.</source>
        <translation>La saisie n’est pas un nombre, le total n’a donc pas changé.</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>impossible d’écrire sur la sortie standard&#xa0;: %1</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;; try &apos;%2 --help&apos;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»&#xa0;; essayez «&#xa0;%2 --help&#xa0;»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;; try &apos;%2 --help&apos;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»&#xa0;; essayez «&#xa0;%2 --help&#xa0;»</translation>
    </message>
    <message>
        <source>The calculator has ended.</source>
        <translation>La calculatrice est fermée.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
