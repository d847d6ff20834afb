<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>MatrixTransfer</name>
    <message>
        <source>Copy matrix</source>
        <translation>Matrix kopieren</translation>
    </message>
    <message>
        <source>Paste matrix</source>
        <translation>Matrix einfügen</translation>
    </message>
    <message>
        <source>Copy product as text</source>
        <translation>Produkt als Text kopieren</translation>
    </message>
    <message>
        <source>Copy product as LaTeX</source>
        <translation>Produkt als LaTeX kopieren</translation>
    </message>
    <message>
        <source>Copy product as Markdown</source>
        <translation>Produkt als Markdown kopieren</translation>
    </message>
    <message>
        <source>Copy step log</source>
        <translation>Rechenweg kopieren</translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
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
        <source>Practice</source>
        <translation>Üben</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Aufgabe</translation>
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
        <source>Entries</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>&amp;New task</source>
        <translation>&amp;Neue Aufgabe</translation>
    </message>
    <message>
        <source>Open a task code</source>
        <translation>Aufgabencode öffnen</translation>
    </message>
    <message>
        <source>8 characters</source>
        <translation>8 Zeichen</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Rows of matrix 1:</source>
        <translation>&amp;Zeilen von Matrix 1:</translation>
    </message>
    <message>
        <source>Col&amp;umns of matrix 1 = rows of matrix 2:</source>
        <translation>Spal&amp;ten von Matrix 1 = Zeilen von Matrix 2:</translation>
    </message>
    <message>
        <source>Co&amp;lumns of matrix 2:</source>
        <translation>Spa&amp;lten von Matrix 2:</translation>
    </message>
    <message>
        <source>&amp;Entries:</source>
        <translation>&amp;Einträge:</translation>
    </message>
    <message>
        <source>Open a &amp;code:</source>
        <translation>&amp;Code öffnen:</translation>
    </message>
    <message>
        <source>Matrix &amp;1</source>
        <translation>Matrix &amp;1</translation>
    </message>
    <message>
        <source>First factor of the task</source>
        <translation>Erster Faktor der Aufgabe</translation>
    </message>
    <message>
        <source>Matrix &amp;2</source>
        <translation>Matrix &amp;2</translation>
    </message>
    <message>
        <source>Second factor of the task</source>
        <translation>Zweiter Faktor der Aufgabe</translation>
    </message>
    <message>
        <source>&amp;Your product</source>
        <translation>&amp;Dein Produkt</translation>
    </message>
    <message>
        <source>Type matrix 1 times matrix 2 here</source>
        <translation>Gib hier Matrix 1 mal Matrix 2 ein</translation>
    </message>
    <message>
        <source>C&amp;heck</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <source>Show the &amp;steps</source>
        <translation>&amp;Rechenweg zeigen</translation>
    </message>
    <message>
        <source>Multiplies the task in the main window and selects the first wrong cell&apos;s steps</source>
        <translation>Multipliziert die Aufgabe im Hauptfenster und wählt den Rechenweg der ersten falschen Zelle aus</translation>
    </message>
    <message>
        <source>Practice…</source>
        <translation>Üben…</translation>
    </message>
    <message>
        <source>&amp;Worksheet…</source>
        <translation>&amp;Arbeitsblatt…</translation>
    </message>
    <message>
        <source>Makes a sheet of tasks for the whole class</source>
        <translation>Erstellt ein Aufgabenblatt für die ganze Klasse</translation>
    </message>
</context>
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
    <name>TForm1</name>
    <message>
        <source>Brevanta by Tolvey</source>
        <translation>Brevanta von Tolvey</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Answer ----&gt;</source>
        <translation>Ergebnis --&gt;</translation>
    </message>
    <message>
        <source>&lt;---- Calculations</source>
        <translation>&lt;-- Rechenweg</translation>
    </message>
    <message>
        <source>Do it!</source>
        <translation>Los!</translation>
    </message>
    <message>
        <source>Copy to Matrix 1</source>
        <translation>Als Matrix 1</translation>
    </message>
    <message>
        <source>Copy to Matrix 2</source>
        <translation>Als Matrix 2</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Matrix 1 times matrix 2</source>
        <translation>Matrix 1 mal Matrix 2</translation>
    </message>
    <message>
        <source>Matrix 1</source>
        <translation>Matrix 1</translation>
    </message>
    <message>
        <source>First factor of the product</source>
        <translation>Erster Faktor des Produkts</translation>
    </message>
    <message>
        <source>Matrix 2</source>
        <translation>Matrix 2</translation>
    </message>
    <message>
        <source>Second factor of the product</source>
        <translation>Zweiter Faktor des Produkts</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Matrix 1 times matrix 2, filled by Do it!</source>
        <translation>Matrix 1 mal Matrix 2, gefüllt von „Los!“</translation>
    </message>
    <message>
        <source>Rows of matrix 1</source>
        <translation>Zeilen von Matrix 1</translation>
    </message>
    <message>
        <source>Columns of matrix 1</source>
        <translation>Spalten von Matrix 1</translation>
    </message>
    <message>
        <source>Rows of matrix 2</source>
        <translation>Zeilen von Matrix 2</translation>
    </message>
    <message>
        <source>Columns of matrix 2</source>
        <translation>Spalten von Matrix 2</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensionen</translation>
    </message>
    <message>
        <source>Rows by columns of matrix 1, then of matrix 2; brackets join the inner and the outer dimensions</source>
        <translation>Zeilen mal Spalten von Matrix 1, dann von Matrix 2; Klammern verbinden die inneren und die äußeren Dimensionen</translation>
    </message>
    <message>
        <source>Matrix 1: rows by columns</source>
        <translation>Matrix 1: Zeilen mal Spalten</translation>
    </message>
    <message>
        <source>Matrix 2: rows by columns</source>
        <translation>Matrix 2: Zeilen mal Spalten</translation>
    </message>
    <message>
        <source>Inner dimensions</source>
        <translation>Innere Dimensionen</translation>
    </message>
    <message>
        <source>Blue bracket joining the columns of matrix 1 and the rows of matrix 2, which must be equal</source>
        <translation>Blaue Klammer zwischen den Spalten von Matrix 1 und den Zeilen von Matrix 2, die gleich sein müssen</translation>
    </message>
    <message>
        <source>Outer dimensions</source>
        <translation>Äußere Dimensionen</translation>
    </message>
    <message>
        <source>Red bracket joining the rows of matrix 1 and the columns of matrix 2, the size of the result</source>
        <translation>Rote Klammer zwischen den Zeilen von Matrix 1 und den Spalten von Matrix 2, die Größe des Ergebnisses</translation>
    </message>
    <message>
        <source>Inner dimensions, blue bracket: columns of matrix 1 and rows of matrix 2</source>
        <translation>Innere Dimensionen, blaue Klammer: Spalten von Matrix 1 und Zeilen von Matrix 2</translation>
    </message>
    <message>
        <source>Outer dimensions, red bracket: rows of matrix 1 and columns of matrix 2</source>
        <translation>Äußere Dimensionen, rote Klammer: Zeilen von Matrix 1 und Spalten von Matrix 2</translation>
    </message>
    <message>
        <source>Multiplies matrix 1 by matrix 2 into the result, logging every step</source>
        <translation>Multipliziert Matrix 1 mit Matrix 2 ins Ergebnis und schreibt jeden Schritt auf</translation>
    </message>
    <message>
        <source>Copies the result into matrix 1</source>
        <translation>Kopiert das Ergebnis in Matrix 1</translation>
    </message>
    <message>
        <source>Copies the result into matrix 2</source>
        <translation>Kopiert das Ergebnis in Matrix 2</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Beendet das Programm</translation>
    </message>
    <message>
        <source>Shows the program&apos;s name, version and author</source>
        <translation>Zeigt Name, Version und Autor des Programms</translation>
    </message>
    <message>
        <source>The result is to the right</source>
        <translation>Das Ergebnis steht rechts</translation>
    </message>
    <message>
        <source>The steps of the product are listed to the left</source>
        <translation>Der Rechenweg des Produkts steht links</translation>
    </message>
    <message>
        <source>Calculations</source>
        <translation>Rechenweg</translation>
    </message>
    <message>
        <source>Every step of the last product, one line each</source>
        <translation>Jeder Schritt des letzten Produkts, eine Zeile je Schritt</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About this program</source>
        <translation>Über dieses Programm</translation>
    </message>
    <message>
        <source>Brevanta icon</source>
        <translation>Brevanta-Symbol</translation>
    </message>
    <message>
        <source>Brevanta %1</source>
        <translation>Brevanta %1</translation>
    </message>
    <message>
        <source>Multiplies up to a 9x9 integer matrix. 
Written for Advanced Algebra class</source>
        <translation>Multipliziert Matrizen bis 9x9. 
Für den Algebra-Leistungskurs</translation>
    </message>
    <message>
        <source>By Tolvey</source>
        <translation>Von Tolvey</translation>
    </message>
    <message>
        <source>Okie dokie</source>
        <translation>Alles klar</translation>
    </message>
    <message>
        <source>January 19th, 2000</source>
        <translation>19. Januar 2000</translation>
    </message>
    <message>
        <source>Program name and version</source>
        <translation>Programmname und Version</translation>
    </message>
    <message>
        <source>What the program is for</source>
        <translation>Wofür das Programm da ist</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Date of this version</source>
        <translation>Datum dieser Version</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Schließt dieses Fenster</translation>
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
    <name>WorkFiles</name>
    <message>
        <source>Open…</source>
        <translation>Öffnen…</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Speichern…</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Speichern unter…</translation>
    </message>
    <message>
        <source>Matrices</source>
        <extracomment>The name Save as… suggests for new work, before its &quot;.brevanta&quot;.</extracomment>
        <translation>Matrizen</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>Speichern &amp;unter…</translation>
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
