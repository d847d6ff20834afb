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
