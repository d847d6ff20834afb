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
</TS>
