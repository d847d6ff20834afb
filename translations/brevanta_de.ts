<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ProductPrint</name>
    <message>
        <source>Matrix product %1x%2 by %3x%4.pdf</source>
        <translation>Matrixprodukt %1x%2 mal %3x%4.pdf</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF exportieren</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Matrix 1</source>
        <translation>Matrix 1</translation>
    </message>
    <message>
        <source>Matrix 2</source>
        <translation>Matrix 2</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>PDF exportieren…</translation>
    </message>
</context>
<context>
    <name>WindowZoom</name>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Originalgröße</translation>
    </message>
</context>
<context>
    <name>WorksheetWindow</name>
    <message>
        <source>Worksheet…</source>
        <translation>Arbeitsblatt…</translation>
    </message>
    <message>
        <source>0 to 9</source>
        <translation>0 bis 9</translation>
    </message>
    <message>
        <source>-9 to 9</source>
        <translation>-9 bis 9</translation>
    </message>
    <message>
        <source>-99 to 99</source>
        <translation>-99 bis 99</translation>
    </message>
    <message>
        <source>Rows of matrix 1</source>
        <translation>Zeilen von Matrix 1</translation>
    </message>
    <message>
        <source>Columns of matrix 1, rows of matrix 2</source>
        <translation>Spalten von Matrix 1, Zeilen von Matrix 2</translation>
    </message>
    <message>
        <source>Columns of matrix 2</source>
        <translation>Spalten von Matrix 2</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Arbeitsblatt</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Arbeitsblatt</translation>
    </message>
    <message>
        <source>Number of tasks</source>
        <translation>Anzahl der Aufgaben</translation>
    </message>
    <message>
        <source>&amp;Mixed sizes, each task up to %1 × %1</source>
        <translation>&amp;Gemischte Größen, jede Aufgabe bis %1 × %1</translation>
    </message>
    <message>
        <source>The &amp;same sizes for every task:</source>
        <translation>Für &amp;jede Aufgabe dieselben Größen:</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Add an &amp;answer key</source>
        <translation>&amp;Lösungen anhängen</translation>
    </message>
    <message>
        <source>Number of &amp;tasks:</source>
        <translation>Anzahl der &amp;Aufgaben:</translation>
    </message>
    <message>
        <source>Rows of matrix 1:</source>
        <translation>Zeilen von Matrix 1:</translation>
    </message>
    <message>
        <source>Columns of matrix 1 = rows of matrix 2:</source>
        <translation>Spalten von Matrix 1 = Zeilen von Matrix 2:</translation>
    </message>
    <message>
        <source>Columns of matrix 2:</source>
        <translation>Spalten von Matrix 2:</translation>
    </message>
    <message>
        <source>&amp;Entries:</source>
        <translation>&amp;Einträge:</translation>
    </message>
    <message>
        <source>T&amp;itle:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>&amp;New sheet</source>
        <translation>&amp;Neues Arbeitsblatt</translation>
    </message>
    <message>
        <source>Open a sheet code</source>
        <translation>Arbeitsblattcode öffnen</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open a sheet &amp;code:</source>
        <translation>Arbeitsblatt&amp;code öffnen:</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Enter opens the task in the practice window</source>
        <translation>Eingabe öffnet die Aufgabe im Übungsfenster</translation>
    </message>
    <message>
        <source>Tas&amp;ks:</source>
        <translation>A&amp;ufgaben:</translation>
    </message>
    <message>
        <source>Open in p&amp;ractice</source>
        <translation>Zum Ü&amp;ben öffnen</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>&amp;PDF exportieren…</translation>
    </message>
    <message>
        <source>Export Moodle &amp;quiz…</source>
        <translation>&amp;Moodle-Test exportieren…</translation>
    </message>
    <message>
        <source>Worksheet %1</source>
        <comment>the name of a file; %1 is the sheet code</comment>
        <translation>Arbeitsblatt %1</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF exportieren</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Export Moodle quiz</source>
        <translation>Moodle-Test exportieren</translation>
    </message>
    <message>
        <source>Moodle XML files (*.xml)</source>
        <translation>Moodle-XML-Dateien (*.xml)</translation>
    </message>
    <message>
        <source>%1 characters</source>
        <extracomment>%1 is the length of every sheet code, always 10.</extracomment>
        <translation>%1 Zeichen</translation>
    </message>
</context>
</TS>
