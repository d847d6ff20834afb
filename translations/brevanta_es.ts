<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ProductPrint</name>
    <message>
        <source>Matrix product %1x%2 by %3x%4.pdf</source>
        <translation>Producto de matrices %1x%2 por %3x%4.pdf</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Matrix 1</source>
        <translation>Matriz 1</translation>
    </message>
    <message>
        <source>Matrix 2</source>
        <translation>Matriz 2</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Exportar PDF…</translation>
    </message>
</context>
<context>
    <name>WindowZoom</name>
    <message>
        <source>Zoom in</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Tamaño real</translation>
    </message>
</context>
<context>
    <name>WorksheetWindow</name>
    <message>
        <source>Worksheet…</source>
        <translation>Hoja de ejercicios…</translation>
    </message>
    <message>
        <source>0 to 9</source>
        <translation>0 a 9</translation>
    </message>
    <message>
        <source>-9 to 9</source>
        <translation>-9 a 9</translation>
    </message>
    <message>
        <source>-99 to 99</source>
        <translation>-99 a 99</translation>
    </message>
    <message>
        <source>Rows of matrix 1</source>
        <translation>Filas de la matriz 1</translation>
    </message>
    <message>
        <source>Columns of matrix 1, rows of matrix 2</source>
        <translation>Columnas de la matriz 1, filas de la matriz 2</translation>
    </message>
    <message>
        <source>Columns of matrix 2</source>
        <translation>Columnas de la matriz 2</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Hoja de ejercicios</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Hoja</translation>
    </message>
    <message>
        <source>Number of tasks</source>
        <translation>Número de ejercicios</translation>
    </message>
    <message>
        <source>&amp;Mixed sizes, each task up to %1 × %1</source>
        <translation>Tamaños &amp;mezclados, cada ejercicio hasta %1 × %1</translation>
    </message>
    <message>
        <source>The &amp;same sizes for every task:</source>
        <translation>Los mismos &amp;tamaños en todos los ejercicios:</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Valores</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Add an &amp;answer key</source>
        <translation>Añadir las &amp;soluciones</translation>
    </message>
    <message>
        <source>Number of &amp;tasks:</source>
        <translation>Número de &amp;ejercicios:</translation>
    </message>
    <message>
        <source>Rows of matrix 1:</source>
        <translation>Filas de la matriz 1:</translation>
    </message>
    <message>
        <source>Columns of matrix 1 = rows of matrix 2:</source>
        <translation>Columnas de la matriz 1 = filas de la matriz 2:</translation>
    </message>
    <message>
        <source>Columns of matrix 2:</source>
        <translation>Columnas de la matriz 2:</translation>
    </message>
    <message>
        <source>&amp;Entries:</source>
        <translation>&amp;Valores:</translation>
    </message>
    <message>
        <source>T&amp;itle:</source>
        <translation>Tít&amp;ulo:</translation>
    </message>
    <message>
        <source>&amp;New sheet</source>
        <translation>&amp;Nueva hoja</translation>
    </message>
    <message>
        <source>Open a sheet code</source>
        <translation>Abrir un código de hoja</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Open a sheet &amp;code:</source>
        <translation>Abrir un &amp;código de hoja:</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Ejercicios</translation>
    </message>
    <message>
        <source>Enter opens the task in the practice window</source>
        <translation>Intro abre el ejercicio en la ventana de práctica</translation>
    </message>
    <message>
        <source>Tas&amp;ks:</source>
        <translation>E&amp;jercicios:</translation>
    </message>
    <message>
        <source>Open in p&amp;ractice</source>
        <translation>Abrir en &amp;práctica</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>Exportar P&amp;DF…</translation>
    </message>
    <message>
        <source>Export Moodle &amp;quiz…</source>
        <translation>Exportar cuestionario de M&amp;oodle…</translation>
    </message>
    <message>
        <source>Worksheet %1</source>
        <comment>the name of a file; %1 is the sheet code</comment>
        <translation>Hoja de ejercicios %1</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export Moodle quiz</source>
        <translation>Exportar cuestionario de Moodle</translation>
    </message>
    <message>
        <source>Moodle XML files (*.xml)</source>
        <translation>Archivos XML de Moodle (*.xml)</translation>
    </message>
    <message>
        <source>%1 characters</source>
        <extracomment>%1 is the length of every sheet code, always 10.</extracomment>
        <translation>%1 caracteres</translation>
    </message>
</context>
</TS>
