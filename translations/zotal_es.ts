<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Caption</name>
    <message>
        <source> &lt;- Tutorial -&gt;</source>
        <translation> &lt;- Tutorial -&gt;</translation>
    </message>
    <message>
        <source> &lt;-   Drill  -&gt;</source>
        <translation> &lt;- Práctica -&gt;</translation>
    </message>
    <message>
        <source> &lt;-   Test   -&gt;</source>
        <translation> &lt;-  Prueba  -&gt;</translation>
    </message>
    <message>
        <source>Subtraction </source>
        <translation>Resta </translation>
    </message>
    <message>
        <source> &lt;- Level 0-5 -&gt; </source>
        <translation> &lt;- Nivel 0-5 -&gt; </translation>
    </message>
    <message>
        <source> &lt;- Level 0-10 -&gt; </source>
        <translation> &lt;- Nivel 0-10 -&gt; </translation>
    </message>
    <message>
        <source> &lt;- Level 0-20 -&gt; </source>
        <translation> &lt;- Nivel 0-20 -&gt; </translation>
    </message>
    <message>
        <source> &lt;- Level 11-99 -&gt; </source>
        <translation> &lt;- Nivel 11-99 -&gt; </translation>
    </message>
    <message>
        <source> &lt;- Level 11-999 -&gt; </source>
        <translation> &lt;- Nivel 11-999 -&gt; </translation>
    </message>
    <message>
        <source> &lt;- Level 11-9999 -&gt; </source>
        <translation> &lt;- Nivel 11-9999 -&gt; </translation>
    </message>
    <message>
        <source> &lt;- Standard -&gt;</source>
        <translation> &lt;- Opciones -&gt;</translation>
    </message>
    <message>
        <source>Addition </source>
        <translation>Suma </translation>
    </message>
    <message>
        <source> &lt;- Level 11-99, 2 Rows -&gt; </source>
        <translation> &lt;- Nivel 11-99, 2 filas -&gt; </translation>
    </message>
    <message>
        <source> &lt;- Level 11-99, 3 Rows -&gt; </source>
        <translation> &lt;- Nivel 11-99, 3 filas -&gt; </translation>
    </message>
    <message>
        <source> &lt;- Level 11-999, 2 Rows -&gt; </source>
        <translation> &lt;- Nivel 11-999, 2 filas -&gt; </translation>
    </message>
    <message>
        <source> &lt;- Level 11-999, 3 Rows -&gt; </source>
        <translation> &lt;- Nivel 11-999, 3 filas -&gt; </translation>
    </message>
    <message>
        <source>&lt;Standard Test&gt;</source>
        <translation>&lt;Test opciones&gt;</translation>
    </message>
</context>
<context>
    <name>Counters</name>
    <message>
        <source>Time:</source>
        <translation>Tiempo:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Bien:</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translation>Mal:</translation>
    </message>
    <message>
        <source>Score-&gt;</source>
        <translation>Puntos:</translation>
    </message>
</context>
<context>
    <name>FileFault</name>
    <message>
        <source>was written</source>
        <translation>se escribió</translation>
    </message>
    <message>
        <source>does not exist (the programs never create it)</source>
        <translation>no existe (los programas nunca lo crean)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>is too short to hold this program&apos;s record</source>
        <translation>es demasiado corto para el registro de este programa</translation>
    </message>
    <message>
        <source>is read-only</source>
        <translation>es de solo lectura</translation>
    </message>
    <message>
        <source>belongs to another user</source>
        <translation>pertenece a otro usuario</translation>
    </message>
    <message>
        <source>is in a folder where no file can be written</source>
        <translation>está en una carpeta donde no se puede escribir ningún archivo</translation>
    </message>
    <message>
        <source>could not be written: the disk is full</source>
        <translation>no se pudo escribir: el disco está lleno</translation>
    </message>
    <message>
        <source>is a symbolic link, which is never written through</source>
        <translation>es un enlace simbólico, a través del cual nunca se escribe</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>could not be written</source>
        <translation>no se pudo escribir</translation>
    </message>
</context>
<context>
    <name>Kit</name>
    <message>
        <source>Cannot find the help file %1.</source>
        <translation>No se encuentra el archivo de ayuda %1.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Unable to Load Library</source>
        <translation>No se puede cargar la biblioteca</translation>
    </message>
    <message>
        <source>Unable to Configure</source>
        <translation>No se puede configurar</translation>
    </message>
    <message>
        <source>Out of Memory</source>
        <translation>Sin memoria</translation>
    </message>
    <message>
        <source>Disk Full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>Print Job Aborted</source>
        <translation>Trabajo de impresión cancelado</translation>
    </message>
    <message>
        <source>General Error</source>
        <translation>Error general</translation>
    </message>
    <message>
        <source>Printer Error</source>
        <translation>Error de impresora</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>11-99, 2 Rows</source>
        <translation>11-99, 2 filas</translation>
    </message>
    <message>
        <source>11-99, 3 Rows</source>
        <translation>11-99, 3 filas</translation>
    </message>
    <message>
        <source>11-999, 2 Rows</source>
        <translation>11-999, 2 filas</translation>
    </message>
    <message>
        <source>11-999, 3 Rows</source>
        <translation>11-999, 3 filas</translation>
    </message>
</context>
<context>
    <name>Modes</name>
    <message>
        <source>Tutorial</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Práctica</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Standard Test</source>
        <translation>Test de opciones</translation>
    </message>
    <message>
        <source>Worksheet correction</source>
        <translation>Corrección de ficha</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Subtract Wrong Answer</source>
        <translation>Restar las mal</translation>
    </message>
    <message>
        <source>Divide by Time       </source>
        <translation>Dividir por el tiempo</translation>
    </message>
    <message>
        <source>Deduct for Lookup    </source>
        <translation>Descontar por tabla</translation>
    </message>
    <message>
        <source>Deduct for Picture   </source>
        <translation>Descontar por dibujo</translation>
    </message>
    <message>
        <source>Deduct for Answer    </source>
        <translation>Descontar por respuesta</translation>
    </message>
    <message>
        <source>No Vodiv Ororo       </source>
        <extracomment>&quot;Vodiv Ororo&quot; is the picture break&apos;s name: it stays as it is.</extracomment>
        <translation>Sin Vodiv Ororo</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>The settings were not saved: %1 %2. They apply until the program ends.</source>
        <translation>No se guardaron los ajustes: %1 %2. Valen hasta que termine el programa.</translation>
    </message>
</context>
<context>
    <name>Paperwork</name>
    <message>
        <source>The worksheet&apos;s problems cannot be kept for Paperwork Correct: %1 %2.</source>
        <translation>Los problemas de la ficha no se pueden guardar para «Corregir ficha»: %1 %2.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>The page was not saved: %1 %2.</source>
        <translation>No se guardó la página: %1 %2.</translation>
    </message>
    <message>
        <source>The print service did not answer within ten seconds. The worksheet was saved as %1</source>
        <translation>El servicio de impresión no respondió en diez segundos. La ficha se guardó como %1</translation>
    </message>
    <message>
        <source>No printer is available. The worksheet was saved as %1</source>
        <translation>No hay ninguna impresora. La ficha se guardó como %1</translation>
    </message>
</context>
<context>
    <name>PlaceValue</name>
    <message>
        <source>1000s  100&apos;s  10 &apos;s  1&apos;s</source>
        <extracomment>Each place&apos;s name stands over its column of digits, seven characters apart: a name&apos;s first letter at the 3rd, 10th, 17th and 23rd character (counting blanks) stands where the English names stand.</extracomment>
        <translation>  UM     C      D     U</translation>
    </message>
    <message>
        <source>100&apos;s    10 &apos;s   1&apos;s</source>
        <extracomment>Each place&apos;s name stands over its column of digits: a name&apos;s first letter at the 3rd, 12th and 19th character (counting blanks) stands where the English names stand.</extracomment>
        <translation>  C        D      U</translation>
    </message>
    <message>
        <source>   10 &apos;s   1&apos;s</source>
        <extracomment>The tens&apos; and the ones&apos; names over their digits: first letters at the 6th and 13th character (counting blanks) stand where the English names stand.</extracomment>
        <translation>   D       U</translation>
    </message>
    <message>
        <source>10 &apos;s      1&apos;s</source>
        <extracomment>The tens&apos; and the ones&apos; names over their digits: first letters at the 3rd and 13th character (counting blanks) stand where the English names stand.</extracomment>
        <translation>  D         U</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>SAVE</source>
        <translation>GRABAR</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>SALIR</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Tutorial</source>
        <translation>&amp;Tutorial</translation>
    </message>
    <message>
        <source>&amp;Paperwork Print</source>
        <translation>Im&amp;primir ficha</translation>
    </message>
    <message>
        <source>Paperwork &amp;Correct</source>
        <translation>&amp;Corregir ficha</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>ZOTAL * Vorplex * Addition *</source>
        <translation>ZOTAL * Vorplex * Suma *</translation>
    </message>
    <message>
        <source>Column Addition with Carrying</source>
        <translation>Suma en columnas llevando</translation>
    </message>
    <message>
        <source>Two and three numbers, added column by column.</source>
        <translation>Dos y tres números, sumados columna a columna.</translation>
    </message>
    <message>
        <source>Carry marks, apple pictures, worked answers.</source>
        <translation>Llevadas, dibujos de manzanas, respuestas resueltas.</translation>
    </message>
    <message>
        <source>Scores, reward pictures and printed worksheets.</source>
        <translation>Puntos, dibujos de premio y fichas impresas.</translation>
    </message>
    <message>
        <source>Made by Zotal for children and their teachers.</source>
        <translation>Hecho por Zotal para los niños y sus maestros.</translation>
    </message>
    <message>
        <source>ZOTAL * Vorplex * Subtraction *</source>
        <translation>ZOTAL * Vorplex * Resta *</translation>
    </message>
    <message>
        <source>Column Subtraction with Borrowing</source>
        <translation>Resta en columnas con préstamo</translation>
    </message>
    <message>
        <source>Write the answer digit by digit, as on paper.</source>
        <translation>Escribe la respuesta cifra a cifra, como en el papel.</translation>
    </message>
    <message>
        <source>Borrow marks, pictures and worked answers.</source>
        <translation>Préstamos, dibujos y respuestas resueltas.</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>The next digit goes in the ones.</source>
        <translation>La próxima cifra va en las unidades.</translation>
    </message>
    <message>
        <source>The next digit goes in the tens.</source>
        <translation>La próxima cifra va en las decenas.</translation>
    </message>
    <message>
        <source>The next digit goes in the hundreds.</source>
        <translation>La próxima cifra va en las centenas.</translation>
    </message>
    <message>
        <source>The next digit goes in the thousands.</source>
        <translation>La próxima cifra va en las unidades de millar.</translation>
    </message>
    <message>
        <source>The answer is full: the next digit starts it anew.</source>
        <translation>La respuesta está llena: la próxima cifra la empieza de nuevo.</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 menos %2</translation>
    </message>
    <message>
        <source>%1 plus %2 plus %3</source>
        <translation>%1 más %2 más %3</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <translation>%1 más %2</translation>
    </message>
    <message>
        <source>Answer: nothing typed yet.</source>
        <translation>Respuesta: aún no hay nada escrito.</translation>
    </message>
    <message>
        <source>Answer: %1.</source>
        <translation>Respuesta: %1.</translation>
    </message>
    <message>
        <source>The next digit goes on the right.</source>
        <translation>La próxima cifra entra por la derecha.</translation>
    </message>
    <message>
        <source>%1 over the tens</source>
        <translation>%1 sobre las decenas</translation>
    </message>
    <message>
        <source>%1 over the hundreds</source>
        <translation>%1 sobre las centenas</translation>
    </message>
    <message>
        <source>%1 over the thousands</source>
        <translation>%1 sobre las unidades de millar</translation>
    </message>
    <message>
        <source>No borrow marks.</source>
        <translation>Sin préstamos.</translation>
    </message>
    <message>
        <source>Borrow marks: %1.</source>
        <translation>Préstamos: %1.</translation>
    </message>
    <message>
        <source>No carry marks.</source>
        <translation>Sin llevadas.</translation>
    </message>
    <message>
        <source>Carry marks: %1.</source>
        <translation>Llevadas: %1.</translation>
    </message>
    <message>
        <source>Entry direction R: digits go in from the right, as on a calculator.</source>
        <translation>Dirección R: las cifras entran por la derecha, como en una calculadora.</translation>
    </message>
    <message>
        <source>Entry direction L: digits go in from the ones leftward, as on paper.</source>
        <translation>Dirección L: las cifras van de las unidades hacia la izquierda, como en el papel.</translation>
    </message>
    <message>
        <source>Right answers: %1</source>
        <translation>Respuestas bien: %1</translation>
    </message>
    <message>
        <source>Wrong answers: %1</source>
        <translation>Respuestas mal: %1</translation>
    </message>
    <message>
        <source>Time: %1 minutes</source>
        <translation>Tiempo: %1 minutos</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Puntos: %1</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>¡Bien!</translation>
    </message>
    <message>
        <source>Wrong. The right answer is %1.</source>
        <translation>Mal. La respuesta correcta es %1.</translation>
    </message>
    <message>
        <source>The answer is %1.</source>
        <translation>La respuesta es %1.</translation>
    </message>
    <message>
        <source>Next problem: %1.</source>
        <translation>Siguiente problema: %1.</translation>
    </message>
</context>
<context>
    <name>TitleWindow</name>
    <message>
        <source>A koala</source>
        <translation>Un koala</translation>
    </message>
    <message>
        <source>A penguin</source>
        <translation>Un pingüino</translation>
    </message>
</context>
<context>
    <name>WorkWindow</name>
    <message>
        <source>&amp;B-</source>
        <translation>&amp;B-</translation>
    </message>
    <message>
        <source>&amp;C+</source>
        <translation>&amp;C+</translation>
    </message>
    <message>
        <source>All Problems Completed</source>
        <translation>Todos los problemas hechos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&amp;Key</source>
        <translation>Sentido</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Answer</source>
        <translation>Solución</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation>Dibujo</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Revisar</translation>
    </message>
    <message>
        <source>C&amp;L</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Borrowed &lt;B-&gt;</source>
        <translation>Prestado &lt;B-&gt;</translation>
    </message>
    <message>
        <source>Work window</source>
        <translation>Ventana de trabajo</translation>
    </message>
    <message>
        <source>Borrow mark</source>
        <translation>Préstamo</translation>
    </message>
    <message>
        <source>Carry mark</source>
        <translation>Llevada</translation>
    </message>
</context>
<context>
    <name>platform::TPrintAbortBox</name>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Printing in Progress</source>
        <translation>Imprimiendo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ui::TTableDialog</name>
    <message>
        <source>Table of basic facts</source>
        <translation>Tabla de operaciones básicas</translation>
    </message>
    <message>
        <source>Basic facts</source>
        <translation>Operaciones básicas</translation>
    </message>
</context>
</TS>
