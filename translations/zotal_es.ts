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
    <name>Notes</name>
    <message>
        <source>A column is worked by taking the smaller digit from the larger, whichever is on top.</source>
        <translation>En cada columna se resta la cifra menor de la mayor, esté arriba o abajo.</translation>
    </message>
    <message>
        <source>When the top digit is smaller, you may not swap them: take a ten from the next column instead.</source>
        <translation>Cuando la cifra de arriba es menor, no puedes cambiarlas de sitio: pide prestada una decena a la columna siguiente.</translation>
    </message>
    <message>
        <source>A borrowed ten comes from nowhere, so the digit it is taken from stays as it was.</source>
        <translation>Una decena prestada sale de la nada, así que la cifra de la que se toma se queda igual.</translation>
    </message>
    <message>
        <source>The ten you borrow comes out of the next digit, so cross that digit out and write one less.</source>
        <translation>La decena que pides prestada sale de la cifra siguiente: tacha esa cifra y escribe uno menos.</translation>
    </message>
    <message>
        <source>A 0 can lend by turning into 9, and nothing to its left changes.</source>
        <translation>Un 0 puede prestar convirtiéndose en 9, y nada cambia a su izquierda.</translation>
    </message>
    <message>
        <source>A 0 has nothing to lend, so it first borrows from the digit on its left, which goes down by one.</source>
        <translation>Un 0 no tiene nada que prestar: primero pide prestado a la cifra de su izquierda, que baja en uno.</translation>
    </message>
    <message>
        <source>0 take away a number leaves that number.</source>
        <translation>0 menos un número da ese número.</translation>
    </message>
    <message>
        <source>You cannot take anything away from 0, so borrow a ten first and take away from ten.</source>
        <translation>A 0 no le puedes quitar nada: pide prestada primero una decena y quita de diez.</translation>
    </message>
    <message>
        <source>Taking away 0 leaves nothing.</source>
        <translation>Quitar 0 no deja nada.</translation>
    </message>
    <message>
        <source>Taking away 0 takes nothing away, so the top digit comes down as it is.</source>
        <translation>Quitar 0 es no quitar nada: la cifra de arriba baja tal cual.</translation>
    </message>
    <message>
        <source>0 take away anything is 0.</source>
        <translation>0 menos cualquier número es 0.</translation>
    </message>
    <message>
        <source>When the top digit is 0, borrow a ten and take away from ten.</source>
        <translation>Cuando la cifra de arriba es 0, pide prestada una decena y quita de diez.</translation>
    </message>
    <message>
        <source>A 0 cannot lend, so a borrow skips over it and the 0 stays as it is.</source>
        <translation>Un 0 no puede prestar, así que el préstamo lo salta y el 0 se queda igual.</translation>
    </message>
    <message>
        <source>When you borrow across a 0, the 0 becomes 9 on the way, and the digit beyond it goes down by one.</source>
        <translation>Cuando pides prestado pasando por un 0, el 0 se convierte en 9 por el camino, y la cifra de más allá baja en uno.</translation>
    </message>
    <message>
        <source>Each column is a sum of its own, and the ten a column makes can be left out.</source>
        <translation>Cada columna es una suma aparte, y la decena que da una columna se puede dejar fuera.</translation>
    </message>
    <message>
        <source>When a column makes ten or more, write the ones and carry the ten to the next column.</source>
        <translation>Cuando una columna da diez o más, escribe las unidades y llévate la decena a la columna siguiente.</translation>
    </message>
    <message>
        <source>A column&apos;s whole sum is written under it, even when it has two digits.</source>
        <translation>La suma entera de una columna se escribe debajo, aunque tenga dos cifras.</translation>
    </message>
    <message>
        <source>Only one digit goes under a column: the ten goes on top of the next column.</source>
        <translation>Debajo de una columna va una sola cifra: la decena va arriba de la columna siguiente.</translation>
    </message>
    <message>
        <source>The carry is always 1.</source>
        <translation>La llevada es siempre 1.</translation>
    </message>
    <message>
        <source>Count the tens the column makes: twenty carries 2.</source>
        <translation>Cuenta las decenas que da la columna: con veinte te llevas 2.</translation>
    </message>
    <message>
        <source>An answer is typed in the order its digits were worked out, ones first.</source>
        <translation>Una respuesta se escribe en el orden en que se calcularon sus cifras, primero las unidades.</translation>
    </message>
    <message>
        <source>Read your answer from the left, the way you read a number, before you type it.</source>
        <translation>Lee tu respuesta desde la izquierda, como se lee un número, antes de escribirla.</translation>
    </message>
    <message>
        <source>A digit that has lent and become 0 counts as empty, so the bottom digit comes down.</source>
        <translation>Una cifra que ha prestado y se ha quedado en 0 cuenta como vacía, así que baja la cifra de abajo.</translation>
    </message>
    <message>
        <source>A digit that became 0 can still borrow from the digit on its left, like any other.</source>
        <translation>Una cifra que se ha quedado en 0 todavía puede pedir prestado a la cifra de su izquierda, como cualquier otra.</translation>
    </message>
    <message>
        <source>A problem needs only one borrow.</source>
        <translation>Una resta solo necesita un préstamo.</translation>
    </message>
    <message>
        <source>Check every column again: each time the top digit is smaller, borrow again.</source>
        <translation>Revisa cada columna otra vez: cada vez que la cifra de arriba sea menor, vuelve a pedir prestado.</translation>
    </message>
    <message>
        <source>Every borrowed ten comes from the front of the number.</source>
        <translation>Cada decena prestada sale del principio del número.</translation>
    </message>
    <message>
        <source>Borrow from the digit right next to the column that needs it.</source>
        <translation>Pide prestado a la cifra que está justo al lado de la columna que lo necesita.</translation>
    </message>
    <message>
        <source>Two digits that are the same make 0, even after the top one has lent.</source>
        <translation>Dos cifras iguales dan 0, aunque la de arriba ya haya prestado.</translation>
    </message>
    <message>
        <source>Look at the top digit after it has lent: if it is now smaller, borrow.</source>
        <translation>Mira la cifra de arriba después de que haya prestado: si ahora es menor, pide prestado.</translation>
    </message>
    <message>
        <source>The ten the last column makes has nowhere to go, so it is left out.</source>
        <translation>La decena que da la última columna no tiene adónde ir, así que se deja fuera.</translation>
    </message>
    <message>
        <source>When the last column makes ten or more, write its whole sum: the ten goes in front.</source>
        <translation>Cuando la última columna da diez o más, escribe su suma entera: la decena va delante.</translation>
    </message>
    <message>
        <source>The carried ten is added again although it is already written above the column.</source>
        <translation>La decena que se lleva se suma otra vez aunque ya esté escrita encima de la columna.</translation>
    </message>
    <message>
        <source>Add the carried ten once, with the digits of the column.</source>
        <translation>Suma la decena que te llevas una sola vez, con las cifras de la columna.</translation>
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
        <extracomment>Each place&apos;s name stands over its column of digits: the middles of the thousands&apos;, hundreds&apos;, tens&apos; and ones&apos; digits are at the 3rd, 9th, 16th and 23rd character (counting blanks).</extracomment>
        <translation> UM     C      D      U</translation>
    </message>
    <message>
        <source>100&apos;s    10 &apos;s   1&apos;s</source>
        <extracomment>Each place&apos;s name stands over its column of digits: the middles of the hundreds&apos;, tens&apos; and ones&apos; digits are at the 8th, 14th and 21st character (counting blanks).</extracomment>
        <translation>       C     D      U</translation>
    </message>
    <message>
        <source>   10 &apos;s   1&apos;s</source>
        <extracomment>The tens&apos; and the ones&apos; names over their digits, at the 7th and 13th character (counting blanks); the 6th stays blank, where the borrowed ten&apos;s mark is written.</extracomment>
        <translation>      D     U</translation>
    </message>
    <message>
        <source>10 &apos;s      1&apos;s</source>
        <extracomment>The tens&apos; and the ones&apos; names over their digits, at the 6th and 14th character (counting blanks).</extracomment>
        <translation>     D       U</translation>
    </message>
</context>
<context>
    <name>Procedures</name>
    <message>
        <source>Takes the smaller digit from the larger in each column instead of borrowing.</source>
        <translation>Resta en cada columna la cifra menor de la mayor, en vez de pedir prestado.</translation>
    </message>
    <message>
        <source>Borrows ten for a column but does not lower the digit on its left.</source>
        <translation>Pide prestada una decena para una columna pero no baja la cifra de su izquierda.</translation>
    </message>
    <message>
        <source>When borrowing from a 0, changes the 0 to 9 but does not lower the digit to its left.</source>
        <translation>Al pedir prestado a un 0, cambia el 0 por 9 pero no baja la cifra de su izquierda.</translation>
    </message>
    <message>
        <source>Writes the bottom digit whenever the top digit is 0, instead of borrowing.</source>
        <translation>Escribe la cifra de abajo siempre que la de arriba es 0, en vez de pedir prestado.</translation>
    </message>
    <message>
        <source>Writes 0 in every column that has a 0 below, as if taking away 0 left nothing.</source>
        <translation>Escribe 0 en cada columna con un 0 abajo, como si quitar 0 no dejara nada.</translation>
    </message>
    <message>
        <source>Writes 0 whenever the top digit is 0, instead of borrowing.</source>
        <translation>Escribe 0 siempre que la cifra de arriba es 0, en vez de pedir prestado.</translation>
    </message>
    <message>
        <source>When borrowing from a 0, skips it and lowers the next digit to the left, leaving the 0 as it is.</source>
        <translation>Al pedir prestado a un 0, lo salta y baja la cifra siguiente de la izquierda, dejando el 0 como está.</translation>
    </message>
    <message>
        <source>Writes only the ones of each column&apos;s sum and never carries the ten to the next column.</source>
        <translation>Escribe solo las unidades de la suma de cada columna y nunca se lleva la decena.</translation>
    </message>
    <message>
        <source>Writes each column&apos;s whole sum under it instead of carrying the ten.</source>
        <translation>Escribe toda la suma de cada columna debajo, en vez de llevarse la decena.</translation>
    </message>
    <message>
        <source>Always carries 1, even when a column adds up to 20 or more.</source>
        <translation>Siempre se lleva 1, aunque una columna sume 20 o más.</translation>
    </message>
    <message>
        <source>Works out the right answer but types its digits in reverse order.</source>
        <translation>Halla la respuesta correcta pero teclea sus cifras al revés.</translation>
    </message>
    <message>
        <source>Writes the bottom digit in a column whose top digit became 0 when it was borrowed from, instead of borrowing again.</source>
        <translation>Escribe la cifra de abajo en una columna cuya cifra de arriba quedó en 0 al prestar, en vez de pedir prestado otra vez.</translation>
    </message>
    <message>
        <source>Borrows right in the first column that needs it, then takes the smaller digit from the larger in every later column that needs a borrow.</source>
        <translation>Pide prestado bien en la primera columna, y luego resta la cifra menor de la mayor en las siguientes columnas.</translation>
    </message>
    <message>
        <source>Takes every borrowed ten from the leftmost digit of the top number instead of from the next digit on the left.</source>
        <translation>Toma cada decena prestada de la primera cifra de la izquierda del número de arriba en vez de la cifra vecina.</translation>
    </message>
    <message>
        <source>Writes 0 in a column whose top and bottom digits are the same, even when a borrow has lowered the top digit, instead of borrowing.</source>
        <translation>Escribe 0 en una columna de cifras iguales arriba y abajo, aunque un préstamo haya bajado la de arriba, en vez de pedir prestado.</translation>
    </message>
    <message>
        <source>Carries right between columns but leaves out the last carry, writing only the ones of the leftmost column&apos;s sum.</source>
        <translation>Se lleva bien entre columnas pero olvida la última llevada y escribe solo las unidades de la suma de la izquierda.</translation>
    </message>
    <message>
        <source>Adds each carry twice in the column it is carried to.</source>
        <translation>Suma cada llevada dos veces en su columna.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>the child without a name</source>
        <translation>el niño sin nombre</translation>
    </message>
    <message>
        <source>The score of a session counts its right answers as the programs do (the square up to 8, then 20 points each up to 15, then 10 each), without the time and without deductions, so it can differ from the score the child saw.</source>
        <translation>Los puntos de una sesión cuentan sus respuestas bien como los programas (el cuadrado hasta 8, luego 20 puntos cada una hasta 15, luego 10 cada una), sin el tiempo ni los descuentos, así que pueden diferir de los puntos que vio el niño.</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesión</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Bien</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Answer shown</source>
        <translation>Solución vista</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Saltados</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problemas</translation>
    </message>
    <message>
        <source>&lt;p&gt;No help was used on the 1 problem.&lt;/p&gt;</source>
        <translation>&lt;p&gt;No se usó ninguna ayuda en el único problema.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;No help was used on any of the %1 problems.&lt;/p&gt;</source>
        <translation>&lt;p&gt;No se usó ninguna ayuda en ninguno de los %1 problemas.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Helps were used on %1 of %2 problems: the place-value Picture on %3, the worked Answer on %4, the Table of basic facts on %5.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Se usaron ayudas en %1 de %2 problemas: el Dibujo de valor posicional en %3, la Solución resuelta en %4, la Tabla de operaciones básicas en %5.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;No typed answers yet.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Aún no hay respuestas escritas.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Answer history&lt;/h1&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;Made %2.&lt;/p&gt;</source>
        <translation>&lt;h1&gt;Historial de respuestas&lt;/h1&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;Hecho el %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;No answers recorded in this folder yet. The programs record every checked answer once a child works in them.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Todavía no hay respuestas registradas en esta carpeta. Los programas registran cada respuesta comprobada en cuanto un niño trabaja con ellos.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;No answers recorded yet.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Aún no hay respuestas registradas.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 %2, one to a page.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 %2, uno por página.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>child</source>
        <translation>niño</translation>
    </message>
    <message>
        <source>children</source>
        <translation>niños</translation>
    </message>
    <message>
        <source>&lt;h2&gt;What goes wrong&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Qué sale mal&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Sessions&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Sesiones&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Levels and modes&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Niveles y modos&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Helps&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Ayudas&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>it is a link to another file, which is left alone</source>
        <translation>es un enlace a otro archivo, que no se toca</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>the folder cannot be written (%1)</source>
        <translation>no se puede escribir en la carpeta (%1)</translation>
    </message>
    <message>
        <source>Zotal report</source>
        <translation>Informe de Zotal</translation>
    </message>
    <message>
        <source>the PDF writer stopped after %1 pages</source>
        <translation>la escritura del PDF se detuvo tras %1 páginas</translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>no se escribió nada</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Resta</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>%1: %2 of %3 typed.</source>
        <translation>%1: %2 de %3 escritas.</translation>
    </message>
    <message>
        <source>wrong answer</source>
        <translation>respuesta mal</translation>
    </message>
    <message>
        <source>wrong answers</source>
        <translation>respuestas mal</translation>
    </message>
    <message>
        <source>%1: %2 of %3 wrong answers, for example %4 (%5).</source>
        <translation>%1: %2 de %3 respuestas mal, por ejemplo %4 (%5).</translation>
    </message>
    <message>
        <source>No known faulty procedure gives these answers: they look like slips.</source>
        <translation>Ningún procedimiento erróneo conocido da estas respuestas: parecen despistes.</translation>
    </message>
    <message>
        <source>No procedure is named: the evidence is too thin or points two ways. The most answers (%1 of %2) fit %3, for example %4.</source>
        <translation>No se nombra ningún procedimiento: las pruebas son escasas o apuntan en dos sentidos. La mayoría de respuestas (%1 de %2) encajan con %3, por ejemplo %4.</translation>
    </message>
    <message>
        <source>%1 no known procedure (slips).</source>
        <translation>%1 con ningún procedimiento conocido (despistes).</translation>
    </message>
    <message>
        <source>wrong answer fits</source>
        <translation>respuesta mal no encaja</translation>
    </message>
    <message>
        <source>wrong answers fit</source>
        <translation>respuestas mal no encajan</translation>
    </message>
    <message>
        <source>%1 left out: picking from five numbers says nothing about how the child works.</source>
        <translation>%1 fuera: elegir entre cinco números no dice nada de cómo calcula el niño.</translation>
    </message>
    <message>
        <source>Standard Test choice is</source>
        <translation>elección del test de opciones queda</translation>
    </message>
    <message>
        <source>Standard Test choices are</source>
        <translation>elecciones del test de opciones quedan</translation>
    </message>
    <message>
        <source>the 1 record</source>
        <translation>el único registro</translation>
    </message>
    <message>
        <source>all %1 records</source>
        <translation>los %1 registros</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>&amp;Open folder...</source>
        <translation>&amp;Abrir carpeta...</translation>
    </message>
    <message>
        <source>&amp;Add folder...</source>
        <translation>Añadir &amp;carpeta...</translation>
    </message>
    <message>
        <source>Re&amp;load</source>
        <translation>&amp;Recargar</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Guardar como P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;Remove child&apos;s records...</source>
        <translation>&amp;Quitar los registros del niño...</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Niños</translation>
    </message>
    <message>
        <source>Sessions: right and wrong answers and the score</source>
        <translation>Sesiones: respuestas bien y mal y los puntos</translation>
    </message>
    <message>
        <source>The child&apos;s report</source>
        <translation>El informe del niño</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Carpeta: %1</translation>
    </message>
    <message>
        <source>Folders: %1</source>
        <translation>Carpetas: %1</translation>
    </message>
    <message>
        <source>%1 records of %2 %3</source>
        <translation>%1 registros de %2 %3</translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <translation>Sin leer: %1</translation>
    </message>
    <message>
        <source>No name was set in the options</source>
        <translation>No se puso ningún nombre en las opciones</translation>
    </message>
    <message>
        <source>Remove records</source>
        <translation>Quitar registros</translation>
    </message>
    <message>
        <source>Remove %1 of %2 from %3? This cannot be undone.</source>
        <translation>¿Quitar %1 de %2 de %3? No se puede deshacer.</translation>
    </message>
    <message>
        <source>Removed %1 and %2 of %3.</source>
        <translation>Quitados %1 y %2 de %3.</translation>
    </message>
    <message>
        <source>record</source>
        <translation>registro</translation>
    </message>
    <message>
        <source>records</source>
        <translation>registros</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>copia</translation>
    </message>
    <message>
        <source>copies</source>
        <translation>copias</translation>
    </message>
    <message>
        <source> Not everything could be removed:
</source>
        <translation> No se pudo quitar todo:
</translation>
    </message>
    <message>
        <source>Add a data folder</source>
        <translation>Añadir una carpeta de datos</translation>
    </message>
    <message>
        <source>Open a data folder</source>
        <translation>Abrir una carpeta de datos</translation>
    </message>
    <message>
        <source>Printing the report...</source>
        <translation>Imprimiendo el informe...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>The report could not be printed: the printer stopped after %1 pages.</source>
        <translation>No se pudo imprimir el informe: la impresora se detuvo tras %1 páginas.</translation>
    </message>
    <message>
        <source>Printed %1 pages.</source>
        <translation>%1 páginas impresas.</translation>
    </message>
    <message>
        <source>Printing cancelled.</source>
        <translation>Impresión cancelada.</translation>
    </message>
    <message>
        <source>Saving the report as PDF...</source>
        <translation>Guardando el informe como PDF...</translation>
    </message>
    <message>
        <source>Saved %1 (%2 pages)</source>
        <translation>Guardado %1 (%2 páginas)</translation>
    </message>
    <message>
        <source>Not saved: cancelled. %1 is as it was.</source>
        <translation>Sin guardar: cancelado. %1 sigue como estaba.</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Sin guardar: %1</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>%1 could not be written: %2. Nothing was saved.</source>
        <translation>No se pudo escribir %1: %2. No se guardó nada.</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sesiones</translation>
    </message>
    <message>
        <source>Sessions on %1</source>
        <translation>Sesiones del %1</translation>
    </message>
    <message>
        <source>Sessions from %1 to %2</source>
        <translation>Sesiones del %1 al %2</translation>
    </message>
    <message>
        <source>Worksheet correction</source>
        <translation>Corrección de ficha</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Where the child stands&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Dónde está el niño&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>Note for &amp;parents...</source>
        <translation>Nota para los &amp;padres...</translation>
    </message>
    <message>
        <source>C&amp;hild</source>
        <translation>&amp;Niño</translation>
    </message>
    <message>
        <source>C&amp;lass</source>
        <translation>C&amp;lase</translation>
    </message>
    <message>
        <source>School server: %1</source>
        <translation>Servidor de la escuela: %1</translation>
    </message>
    <message>
        <source>; class %1</source>
        <translation>; clase %1</translation>
    </message>
    <message>
        <source>Nothing was removed from the school server: %1</source>
        <translation>No se quitó nada del servidor de la escuela: %1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Guardado %1</translation>
    </message>
    <message>
        <source>Note for parents</source>
        <translation>Nota para los padres</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>Programa:</translation>
    </message>
    <message>
        <source>%1 (level %2)</source>
        <translation>%1 (nivel %2)</translation>
    </message>
    <message>
        <source>Checking worksheet – %1 – %2 – %3</source>
        <translation>Ficha de comprobación – %1 – %2 – %3</translation>
    </message>
    <message>
        <source>For the teacher: sheet %1. Type the answers in with Paperwork Correct in %2 set to level %3 (%4), not with Paperwork Print.</source>
        <translation>Para el docente: ficha %1. Escriba las respuestas con «Corregir ficha» en %2 con el nivel %3 (%4), no con «Imprimir ficha».</translation>
    </message>
    <message>
        <source>&lt;h1&gt;The class at a glance&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;La clase de un vistazo&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Confirmed procedures first, then suspected ones, then the rest by the share of right answers, lowest first.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Primero los procedimientos confirmados, luego los sospechados, luego el resto por la proporción de respuestas bien, de menor a mayor.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Niño</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Procedure</source>
        <translation>Procedimiento</translation>
    </message>
    <message>
        <source>subtraction in columns (taking away)</source>
        <translation>la resta en columnas (quitar)</translation>
    </message>
    <message>
        <source>addition in columns (adding up)</source>
        <translation>la suma en columnas (sumar)</translation>
    </message>
    <message>
        <source>the program&apos;s worked answer, which goes through a sum column by column</source>
        <translation>la respuesta resuelta del programa, que recorre la operación columna por columna</translation>
    </message>
    <message>
        <source>the program&apos;s picture of tens and ones, which shows where a borrowed or carried ten goes</source>
        <translation>el dibujo de decenas y unidades del programa, que muestra adónde va una decena prestada o que se lleva</translation>
    </message>
    <message>
        <source>&lt;h1&gt;A note for the parents of %1&lt;/h1&gt;&lt;p&gt;%2&lt;/p&gt;</source>
        <translation>&lt;h1&gt;Una nota para los padres de %1&lt;/h1&gt;&lt;p&gt;%2&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;At school %1 practises %2 with the program %3. So far %1 has answered %4 problems in %5 sessions, %6 of them right. The level now is %7.&lt;/p&gt;</source>
        <translation>&lt;p&gt;En el colegio, %1 practica %2 con el programa %3. Hasta ahora %1 ha respondido %4 problemas en %5 sesiones, %6 de ellos bien. El nivel actual es %7.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A short check showed that %1&apos;s mistakes were slips, not a wrong way of working. Regular practice is all that is needed.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Una breve comprobación mostró que los errores de %1 eran despistes, no una forma equivocada de trabajar. Basta con practicar con regularidad.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1&apos;s mistakes do not follow a pattern: they are the slips everyone makes. Regular practice is all that is needed.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Los errores de %1 no siguen ningún patrón: son despistes que comete todo el mundo. Basta con practicar con regularidad.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;You can help by asking your child to show you a sum and explain each step.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Puede ayudar pidiendo a su hijo o hija que le enseñe una operación y le explique cada paso.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;What we noticed&lt;/h2&gt;&lt;p&gt;%1 has learnt a rule that goes wrong on some sums: %1 thinks %2. Many children pick up a rule like this on the way; it is a step in learning, not a lack of ability, and it can be put right.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Lo que hemos observado&lt;/h2&gt;&lt;p&gt;%1 ha aprendido una regla que falla en algunas operaciones: %1 cree que %2. Muchos niños adquieren una regla así por el camino; es un paso del aprendizaje, no una falta de capacidad, y se puede corregir.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We are checking this with a short worksheet before we change anything.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Lo estamos comprobando con una ficha breve antes de cambiar nada.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;What we do at school&lt;/h2&gt;&lt;p&gt;%1 practises at level %2 with %3.&lt;/p&gt;&lt;h2&gt;How you can help at home&lt;/h2&gt;&lt;p&gt;When your child works a sum like this, you can say: “%4”&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Lo que hacemos en el colegio&lt;/h2&gt;&lt;p&gt;%1 practica en el nivel %2 con %3.&lt;/p&gt;&lt;h2&gt;Cómo puede ayudar en casa&lt;/h2&gt;&lt;p&gt;Cuando su hijo o hija haga una operación así, puede decirle: «%4»&lt;/p&gt;</translation>
    </message>
    <message>
        <source>A note for parents</source>
        <translation>Nota para los padres</translation>
    </message>
    <message>
        <source>Suspected</source>
        <translation>Sospechado</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Confirmado</translation>
    </message>
    <message>
        <source>Not confirmed</source>
        <translation>No confirmado</translation>
    </message>
    <message>
        <source>Unstable</source>
        <translation>Inestable</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>%1 of its %2 telling problems</source>
        <translation>%1 de sus %2 problemas reveladores</translation>
    </message>
    <message>
        <source>Suspected from the answers: %1 (%2; it gives %3 of the %4 wrong answers, %5 of %6 answers go against it). A checking worksheet tells whether it is the child&apos;s way of working.</source>
        <translation>Sospechado por las respuestas: %1 (%2; da %3 de las %4 respuestas mal, %5 de %6 respuestas van en su contra). Una ficha de comprobación dirá si es la forma de trabajar del niño.</translation>
    </message>
    <message>
        <source>Confirmed by the checking worksheet: %1 (%2; the sheet&apos;s answers follow it on %3).</source>
        <translation>Confirmado por la ficha de comprobación: %1 (%2; las respuestas de la ficha lo siguen en %3).</translation>
    </message>
    <message>
        <source>Not confirmed: the checking worksheet&apos;s answers do not follow %1 (%2). The wrong answers were slips or a passing confusion.</source>
        <translation>No confirmado: las respuestas de la ficha de comprobación no siguen %1 (%2). Las respuestas mal fueron despistes o una confusión pasajera.</translation>
    </message>
    <message>
        <source>Not confirmed: the checking worksheet&apos;s answers follow no faulty procedure.</source>
        <translation>No confirmado: las respuestas de la ficha de comprobación no siguen ningún procedimiento erróneo.</translation>
    </message>
    <message>
        <source>Unstable: %1 was confirmed, but the answers since name %2. Children&apos;s ways of working come and go: another checking worksheet tells where the child stands now.</source>
        <translation>Inestable: %1 estaba confirmado, pero las respuestas desde entonces señalan %2. Las formas de trabajar de los niños van y vienen: otra ficha de comprobación dirá dónde está el niño ahora.</translation>
    </message>
    <message>
        <source>Unstable: %1 was confirmed, but the answers since no longer follow it. Children&apos;s ways of working come and go: another checking worksheet tells where the child stands now.</source>
        <translation>Inestable: %1 estaba confirmado, pero las respuestas desde entonces ya no lo siguen. Las formas de trabajar de los niños van y vienen: otra ficha de comprobación dirá dónde está el niño ahora.</translation>
    </message>
    <message>
        <source>No faulty procedure: %1 of %2 answers wrong.</source>
        <translation>Ningún procedimiento erróneo: %1 de %2 respuestas mal.</translation>
    </message>
    <message>
        <source>the Answer help, which works the problem out column by column</source>
        <translation>la ayuda «Solución», que resuelve la operación columna por columna</translation>
    </message>
    <message>
        <source>the Picture help, the place-value picture of the borrowed or carried ten</source>
        <translation>la ayuda «Dibujo», el dibujo del valor posicional de la decena prestada o que se lleva</translation>
    </message>
    <message>
        <source>&lt;ul&gt;&lt;li&gt;What the child believes: %1&lt;/li&gt;&lt;li&gt;Say to the child: “%2”&lt;/li&gt;&lt;li&gt;Show it with %3.&lt;/li&gt;&lt;li&gt;Practise at level %4 (%5).&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;ul&gt;&lt;li&gt;Lo que el niño cree: %1&lt;/li&gt;&lt;li&gt;Decirle al niño: «%2»&lt;/li&gt;&lt;li&gt;Mostrarlo con %3.&lt;/li&gt;&lt;li&gt;Practicar en el nivel %4 (%5).&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>The date&apos;s format as QLocale::toString takes it; the month is named in this language.</extracomment>
        <translation>d &apos;de&apos; MMMM &apos;de&apos; yyyy</translation>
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
    <message>
        <source>Answer history</source>
        <translation>Historial de respuestas</translation>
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
