<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>MatrixTransfer</name>
    <message>
        <source>Copy matrix</source>
        <translation>Copiar matriz</translation>
    </message>
    <message>
        <source>Paste matrix</source>
        <translation>Pegar matriz</translation>
    </message>
    <message>
        <source>Copy product as text</source>
        <translation>Copiar producto como texto</translation>
    </message>
    <message>
        <source>Copy product as LaTeX</source>
        <translation>Copiar producto como LaTeX</translation>
    </message>
    <message>
        <source>Copy product as Markdown</source>
        <translation>Copiar producto como Markdown</translation>
    </message>
    <message>
        <source>Copy step log</source>
        <translation>Copiar registro de pasos</translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>0 to 9</source>
        <translation>de 0 a 9</translation>
    </message>
    <message>
        <source>-9 to 9</source>
        <translation>de -9 a 9</translation>
    </message>
    <message>
        <source>-99 to 99</source>
        <translation>de -99 a 99</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Práctica</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tarea</translation>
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
        <source>Entries</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>&amp;New task</source>
        <translation>&amp;Nueva tarea</translation>
    </message>
    <message>
        <source>Open a task code</source>
        <translation>Abrir un código de tarea</translation>
    </message>
    <message>
        <source>8 characters</source>
        <translation>8 caracteres</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Rows of matrix 1:</source>
        <translation>&amp;Filas de la matriz 1:</translation>
    </message>
    <message>
        <source>Col&amp;umns of matrix 1 = rows of matrix 2:</source>
        <translation>Col&amp;umnas de la matriz 1 = filas de la matriz 2:</translation>
    </message>
    <message>
        <source>Co&amp;lumns of matrix 2:</source>
        <translation>Co&amp;lumnas de la matriz 2:</translation>
    </message>
    <message>
        <source>&amp;Entries:</source>
        <translation>&amp;Entradas:</translation>
    </message>
    <message>
        <source>Open a &amp;code:</source>
        <translation>Abrir un &amp;código:</translation>
    </message>
    <message>
        <source>Matrix &amp;1</source>
        <translation>Matriz &amp;1</translation>
    </message>
    <message>
        <source>First factor of the task</source>
        <translation>Primer factor de la tarea</translation>
    </message>
    <message>
        <source>Matrix &amp;2</source>
        <translation>Matriz &amp;2</translation>
    </message>
    <message>
        <source>Second factor of the task</source>
        <translation>Segundo factor de la tarea</translation>
    </message>
    <message>
        <source>&amp;Your product</source>
        <translation>Tu &amp;producto</translation>
    </message>
    <message>
        <source>Type matrix 1 times matrix 2 here</source>
        <translation>Escribe aquí la matriz 1 por la matriz 2</translation>
    </message>
    <message>
        <source>C&amp;heck</source>
        <translation>Co&amp;mprobar</translation>
    </message>
    <message>
        <source>Show the &amp;steps</source>
        <translation>Mostrar los pa&amp;sos</translation>
    </message>
    <message>
        <source>Multiplies the task in the main window and selects the first wrong cell&apos;s steps</source>
        <translation>Multiplica la tarea en la ventana principal y selecciona los pasos de la primera celda incorrecta</translation>
    </message>
    <message>
        <source>Practice…</source>
        <translation>Práctica…</translation>
    </message>
    <message>
        <source>&amp;Worksheet…</source>
        <translation>&amp;Hoja de ejercicios…</translation>
    </message>
    <message>
        <source>Makes a sheet of tasks for the whole class</source>
        <translation>Crea una hoja de ejercicios para toda la clase</translation>
    </message>
</context>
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
    <name>WorkFiles</name>
    <message>
        <source>Open…</source>
        <translation>Abrir…</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Guardar…</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Guardar como…</translation>
    </message>
    <message>
        <source>Matrices</source>
        <extracomment>The name Save as… suggests for new work, before its &quot;.brevanta&quot;.</extracomment>
        <translation>Matrices</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Guardar los cambios</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Reemplazar</translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>Guardar &amp;como…</translation>
    </message>
</context>
</TS>
