<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Caption</name>
    <message>
        <source> &lt;- Tutorial -&gt;</source>
        <translation> &lt;-  Lernen  -&gt;</translation>
    </message>
    <message>
        <source> &lt;-   Drill  -&gt;</source>
        <translation> &lt;-   Üben   -&gt;</translation>
    </message>
    <message>
        <source> &lt;-   Test   -&gt;</source>
        <translation> &lt;-   Test   -&gt;</translation>
    </message>
    <message>
        <source>Subtraction </source>
        <translation>Subtraktion </translation>
    </message>
    <message>
        <source> &lt;- Level 0-5 -&gt; </source>
        <translation> &lt;- Stufe 0-5 -&gt; </translation>
    </message>
    <message>
        <source> &lt;- Level 0-10 -&gt; </source>
        <translation> &lt;- Stufe 0-10 -&gt; </translation>
    </message>
    <message>
        <source> &lt;- Level 0-20 -&gt; </source>
        <translation> &lt;- Stufe 0-20 -&gt; </translation>
    </message>
    <message>
        <source> &lt;- Level 11-99 -&gt; </source>
        <translation> &lt;- Stufe 11-99 -&gt; </translation>
    </message>
    <message>
        <source> &lt;- Level 11-999 -&gt; </source>
        <translation> &lt;- Stufe 11-999 -&gt; </translation>
    </message>
    <message>
        <source> &lt;- Level 11-9999 -&gt; </source>
        <translation> &lt;- Stufe 11-9999 -&gt; </translation>
    </message>
    <message>
        <source> &lt;- Standard -&gt;</source>
        <translation> &lt;- Auswahl  -&gt;</translation>
    </message>
    <message>
        <source>Addition </source>
        <translation>Addition </translation>
    </message>
    <message>
        <source> &lt;- Level 11-99, 2 Rows -&gt; </source>
        <translation> &lt;- Stufe 11-99, 2 Zeilen -&gt; </translation>
    </message>
    <message>
        <source> &lt;- Level 11-99, 3 Rows -&gt; </source>
        <translation> &lt;- Stufe 11-99, 3 Zeilen -&gt; </translation>
    </message>
    <message>
        <source> &lt;- Level 11-999, 2 Rows -&gt; </source>
        <translation> &lt;- Stufe 11-999, 2 Zeilen -&gt; </translation>
    </message>
    <message>
        <source> &lt;- Level 11-999, 3 Rows -&gt; </source>
        <translation> &lt;- Stufe 11-999, 3 Zeilen -&gt; </translation>
    </message>
    <message>
        <source>&lt;Standard Test&gt;</source>
        <translation>&lt; Auswahltest &gt;</translation>
    </message>
</context>
<context>
    <name>Counters</name>
    <message>
        <source>Time:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Richtig:</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translation>Falsch:</translation>
    </message>
    <message>
        <source>Score-&gt;</source>
        <translation>Punkte:</translation>
    </message>
</context>
<context>
    <name>FileFault</name>
    <message>
        <source>was written</source>
        <translation>wurde geschrieben</translation>
    </message>
    <message>
        <source>does not exist (the programs never create it)</source>
        <translation>gibt es nicht (die Programme legen sie nie an)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>ist leer</translation>
    </message>
    <message>
        <source>is too short to hold this program&apos;s record</source>
        <translation>ist zu kurz für den Datensatz dieses Programms</translation>
    </message>
    <message>
        <source>is read-only</source>
        <translation>ist schreibgeschützt</translation>
    </message>
    <message>
        <source>belongs to another user</source>
        <translation>gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>is in a folder where no file can be written</source>
        <translation>liegt in einem Ordner, in dem keine Datei geschrieben werden kann</translation>
    </message>
    <message>
        <source>could not be written: the disk is full</source>
        <translation>konnte nicht geschrieben werden: Der Datenträger ist voll</translation>
    </message>
    <message>
        <source>is a symbolic link, which is never written through</source>
        <translation>ist ein symbolischer Link, durch den nie geschrieben wird</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>ist keine Datei</translation>
    </message>
    <message>
        <source>could not be written</source>
        <translation>konnte nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>Kit</name>
    <message>
        <source>Cannot find the help file %1.</source>
        <translation>Die Hilfedatei %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Unable to Load Library</source>
        <translation>Bibliothek kann nicht geladen werden</translation>
    </message>
    <message>
        <source>Unable to Configure</source>
        <translation>Einrichten nicht möglich</translation>
    </message>
    <message>
        <source>Out of Memory</source>
        <translation>Nicht genug Speicher</translation>
    </message>
    <message>
        <source>Disk Full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Print Job Aborted</source>
        <translation>Druckauftrag abgebrochen</translation>
    </message>
    <message>
        <source>General Error</source>
        <translation>Allgemeiner Fehler</translation>
    </message>
    <message>
        <source>Printer Error</source>
        <translation>Druckerfehler</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>11-99, 2 Rows</source>
        <translation>11-99, 2 Zeilen</translation>
    </message>
    <message>
        <source>11-99, 3 Rows</source>
        <translation>11-99, 3 Zeilen</translation>
    </message>
    <message>
        <source>11-999, 2 Rows</source>
        <translation>11-999, 2 Zeilen</translation>
    </message>
    <message>
        <source>11-999, 3 Rows</source>
        <translation>11-999, 3 Zeilen</translation>
    </message>
</context>
<context>
    <name>Modes</name>
    <message>
        <source>Tutorial</source>
        <translation>Lernen</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Üben</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Standard Test</source>
        <translation>Auswahltest</translation>
    </message>
    <message>
        <source>Worksheet correction</source>
        <translation>Arbeitsblatt-Korrektur</translation>
    </message>
</context>
<context>
    <name>Notes</name>
    <message>
        <source>A column is worked by taking the smaller digit from the larger, whichever is on top.</source>
        <translation>In jeder Stelle nimmt man die kleinere Ziffer von der größeren, egal welche oben steht.</translation>
    </message>
    <message>
        <source>When the top digit is smaller, you may not swap them: take a ten from the next column instead.</source>
        <translation>Wenn die obere Ziffer kleiner ist, darfst du die Ziffern nicht tauschen: Entbündle stattdessen einen Zehner aus der nächsten Stelle.</translation>
    </message>
    <message>
        <source>A borrowed ten comes from nowhere, so the digit it is taken from stays as it was.</source>
        <translation>Ein entbündelter Zehner kommt aus dem Nichts, also bleibt die Ziffer, von der er kommt, wie sie war.</translation>
    </message>
    <message>
        <source>The ten you borrow comes out of the next digit, so cross that digit out and write one less.</source>
        <translation>Der Zehner, den du entbündelst, kommt aus der nächsten Ziffer: Streich diese Ziffer durch und schreib eins weniger.</translation>
    </message>
    <message>
        <source>A 0 can lend by turning into 9, and nothing to its left changes.</source>
        <translation>Eine 0 kann einen Zehner abgeben, indem sie zur 9 wird, und links davon ändert sich nichts.</translation>
    </message>
    <message>
        <source>A 0 has nothing to lend, so it first borrows from the digit on its left, which goes down by one.</source>
        <translation>Eine 0 hat nichts abzugeben: Sie holt sich erst einen Zehner von der Ziffer links daneben, und die wird um eins kleiner.</translation>
    </message>
    <message>
        <source>0 take away a number leaves that number.</source>
        <translation>0 minus eine Zahl ergibt diese Zahl.</translation>
    </message>
    <message>
        <source>You cannot take anything away from 0, so borrow a ten first and take away from ten.</source>
        <translation>Von 0 kannst du nichts abziehen: Entbündle zuerst einen Zehner und zieh von zehn ab.</translation>
    </message>
    <message>
        <source>Taking away 0 leaves nothing.</source>
        <translation>Das Abziehen von 0 lässt nichts übrig.</translation>
    </message>
    <message>
        <source>Taking away 0 takes nothing away, so the top digit comes down as it is.</source>
        <translation>Wenn du 0 abziehst, nimmst du nichts weg: Die obere Ziffer kommt so herunter, wie sie ist.</translation>
    </message>
    <message>
        <source>0 take away anything is 0.</source>
        <translation>0 minus irgendeine Zahl ist 0.</translation>
    </message>
    <message>
        <source>When the top digit is 0, borrow a ten and take away from ten.</source>
        <translation>Wenn die obere Ziffer 0 ist, entbündle einen Zehner und zieh von zehn ab.</translation>
    </message>
    <message>
        <source>A 0 cannot lend, so a borrow skips over it and the 0 stays as it is.</source>
        <translation>Eine 0 kann nichts abgeben, also springt das Entbündeln über sie hinweg, und die 0 bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>When you borrow across a 0, the 0 becomes 9 on the way, and the digit beyond it goes down by one.</source>
        <translation>Wenn du über eine 0 hinweg entbündelst, wird die 0 unterwegs zur 9, und die Ziffer dahinter wird um eins kleiner.</translation>
    </message>
    <message>
        <source>Each column is a sum of its own, and the ten a column makes can be left out.</source>
        <translation>Jede Stelle ist eine eigene Rechnung, und den Zehner, den eine Stelle ergibt, kann man weglassen.</translation>
    </message>
    <message>
        <source>When a column makes ten or more, write the ones and carry the ten to the next column.</source>
        <translation>Wenn eine Stelle zehn oder mehr ergibt, schreib die Einer hin und nimm den Zehner als Übertrag in die nächste Stelle mit.</translation>
    </message>
    <message>
        <source>A column&apos;s whole sum is written under it, even when it has two digits.</source>
        <translation>Die ganze Summe einer Stelle wird darunter geschrieben, auch wenn sie zwei Ziffern hat.</translation>
    </message>
    <message>
        <source>Only one digit goes under a column: the ten goes on top of the next column.</source>
        <translation>Unter eine Stelle kommt nur eine Ziffer: Der Zehner kommt als Übertrag über die nächste Stelle.</translation>
    </message>
    <message>
        <source>The carry is always 1.</source>
        <translation>Der Übertrag ist immer 1.</translation>
    </message>
    <message>
        <source>Count the tens the column makes: twenty carries 2.</source>
        <translation>Zähl die Zehner, die die Stelle ergibt: Bei zwanzig ist der Übertrag 2.</translation>
    </message>
    <message>
        <source>An answer is typed in the order its digits were worked out, ones first.</source>
        <translation>Ein Ergebnis wird in der Reihenfolge getippt, in der die Ziffern ausgerechnet wurden, die Einer zuerst.</translation>
    </message>
    <message>
        <source>Read your answer from the left, the way you read a number, before you type it.</source>
        <translation>Lies dein Ergebnis von links, so wie du eine Zahl liest, bevor du es tippst.</translation>
    </message>
    <message>
        <source>A digit that has lent and become 0 counts as empty, so the bottom digit comes down.</source>
        <translation>Eine Ziffer, die abgegeben hat und 0 geworden ist, zählt als leer, also kommt die untere Ziffer herunter.</translation>
    </message>
    <message>
        <source>A digit that became 0 can still borrow from the digit on its left, like any other.</source>
        <translation>Eine Ziffer, die 0 geworden ist, kann trotzdem bei der Ziffer links daneben entbündeln, wie jede andere.</translation>
    </message>
    <message>
        <source>A problem needs only one borrow.</source>
        <translation>Eine Aufgabe braucht nur einmal Entbündeln.</translation>
    </message>
    <message>
        <source>Check every column again: each time the top digit is smaller, borrow again.</source>
        <translation>Prüf jede Stelle neu: Jedes Mal, wenn die obere Ziffer kleiner ist, entbündle wieder.</translation>
    </message>
    <message>
        <source>Every borrowed ten comes from the front of the number.</source>
        <translation>Jeder entbündelte Zehner kommt vom Anfang der Zahl.</translation>
    </message>
    <message>
        <source>Borrow from the digit right next to the column that needs it.</source>
        <translation>Entbündle bei der Ziffer direkt neben der Stelle, die den Zehner braucht.</translation>
    </message>
    <message>
        <source>Two digits that are the same make 0, even after the top one has lent.</source>
        <translation>Zwei gleiche Ziffern ergeben 0, auch wenn die obere schon abgegeben hat.</translation>
    </message>
    <message>
        <source>Look at the top digit after it has lent: if it is now smaller, borrow.</source>
        <translation>Schau dir die obere Ziffer an, nachdem sie abgegeben hat: Wenn sie jetzt kleiner ist, entbündle.</translation>
    </message>
    <message>
        <source>The ten the last column makes has nowhere to go, so it is left out.</source>
        <translation>Der Zehner, den die letzte Stelle ergibt, hat keinen Platz, also fällt er weg.</translation>
    </message>
    <message>
        <source>When the last column makes ten or more, write its whole sum: the ten goes in front.</source>
        <translation>Wenn die letzte Stelle zehn oder mehr ergibt, schreib ihre ganze Summe hin: Der Zehner kommt nach vorn.</translation>
    </message>
    <message>
        <source>The carried ten is added again although it is already written above the column.</source>
        <translation>Der Übertrag wird noch einmal dazugezählt, obwohl er schon über der Stelle steht.</translation>
    </message>
    <message>
        <source>Add the carried ten once, with the digits of the column.</source>
        <translation>Zähl den Übertrag einmal dazu, zusammen mit den Ziffern der Stelle.</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Subtract Wrong Answer</source>
        <translation>Falsche abziehen</translation>
    </message>
    <message>
        <source>Divide by Time       </source>
        <translation>Durch Zeit teilen</translation>
    </message>
    <message>
        <source>Deduct for Lookup    </source>
        <translation>Abzug für Tabelle</translation>
    </message>
    <message>
        <source>Deduct for Picture   </source>
        <translation>Abzug für Bild</translation>
    </message>
    <message>
        <source>Deduct for Answer    </source>
        <translation>Abzug für Lösung</translation>
    </message>
    <message>
        <source>No Vodiv Ororo       </source>
        <extracomment>&quot;Vodiv Ororo&quot; is the picture break&apos;s name: it stays as it is.</extracomment>
        <translation>Kein Vodiv Ororo</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>The settings were not saved: %1 %2. They apply until the program ends.</source>
        <translation>Die Einstellungen wurden nicht gespeichert: %1 %2. Sie gelten, bis das Programm endet.</translation>
    </message>
</context>
<context>
    <name>Paperwork</name>
    <message>
        <source>The worksheet&apos;s problems cannot be kept for Paperwork Correct: %1 %2.</source>
        <translation>Die Aufgaben des Arbeitsblatts können nicht für „Arbeitsblatt korrigieren“ aufbewahrt werden: %1 %2.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>The page was not saved: %1 %2.</source>
        <translation>Die Seite wurde nicht gespeichert: %1 %2.</translation>
    </message>
    <message>
        <source>The print service did not answer within ten seconds. The worksheet was saved as %1</source>
        <translation>Der Druckdienst hat zehn Sekunden lang nicht geantwortet. Das Arbeitsblatt wurde gespeichert als %1</translation>
    </message>
    <message>
        <source>No printer is available. The worksheet was saved as %1</source>
        <translation>Es ist kein Drucker da. Das Arbeitsblatt wurde gespeichert als %1</translation>
    </message>
</context>
<context>
    <name>PlaceValue</name>
    <message>
        <source>1000s  100&apos;s  10 &apos;s  1&apos;s</source>
        <extracomment>Each place&apos;s name stands over its column of digits: the middles of the thousands&apos;, hundreds&apos;, tens&apos; and ones&apos; digits are at the 3rd, 9th, 16th and 23rd character (counting blanks).</extracomment>
        <translation>  T     H      Z      E</translation>
    </message>
    <message>
        <source>100&apos;s    10 &apos;s   1&apos;s</source>
        <extracomment>Each place&apos;s name stands over its column of digits: the middles of the hundreds&apos;, tens&apos; and ones&apos; digits are at the 8th, 14th and 21st character (counting blanks).</extracomment>
        <translation>       H     Z      E</translation>
    </message>
    <message>
        <source>   10 &apos;s   1&apos;s</source>
        <extracomment>The tens&apos; and the ones&apos; names over their digits, at the 7th and 13th character (counting blanks); the 6th stays blank, where the borrowed ten&apos;s mark is written.</extracomment>
        <translation>      Z     E</translation>
    </message>
    <message>
        <source>10 &apos;s      1&apos;s</source>
        <extracomment>The tens&apos; and the ones&apos; names over their digits, at the 6th and 14th character (counting blanks).</extracomment>
        <translation>     Z       E</translation>
    </message>
</context>
<context>
    <name>Procedures</name>
    <message>
        <source>Takes the smaller digit from the larger in each column instead of borrowing.</source>
        <translation>Nimmt in jeder Stelle die kleinere Ziffer von der größeren, statt zu entbündeln.</translation>
    </message>
    <message>
        <source>Borrows ten for a column but does not lower the digit on its left.</source>
        <translation>Entbündelt für eine Stelle, vermindert aber die Ziffer links daneben nicht.</translation>
    </message>
    <message>
        <source>When borrowing from a 0, changes the 0 to 9 but does not lower the digit to its left.</source>
        <translation>Macht beim Entbündeln an einer 0 die 0 zur 9, vermindert aber die Ziffer links davon nicht.</translation>
    </message>
    <message>
        <source>Writes the bottom digit whenever the top digit is 0, instead of borrowing.</source>
        <translation>Schreibt die untere Ziffer hin, wenn die obere Ziffer 0 ist, statt zu entbündeln.</translation>
    </message>
    <message>
        <source>Writes 0 in every column that has a 0 below, as if taking away 0 left nothing.</source>
        <translation>Schreibt 0 in jede Stelle mit einer 0 unten, als ließe das Abziehen von 0 nichts übrig.</translation>
    </message>
    <message>
        <source>Writes 0 whenever the top digit is 0, instead of borrowing.</source>
        <translation>Schreibt 0, wenn die obere Ziffer 0 ist, statt zu entbündeln.</translation>
    </message>
    <message>
        <source>When borrowing from a 0, skips it and lowers the next digit to the left, leaving the 0 as it is.</source>
        <translation>Überspringt beim Entbündeln eine 0 und vermindert die nächste Ziffer links; die 0 bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>Writes only the ones of each column&apos;s sum and never carries the ten to the next column.</source>
        <translation>Schreibt nur die Einer jeder Stellensumme und nimmt den Zehner nie als Übertrag mit.</translation>
    </message>
    <message>
        <source>Writes each column&apos;s whole sum under it instead of carrying the ten.</source>
        <translation>Schreibt die ganze Summe jeder Stelle darunter, statt den Zehner zu übertragen.</translation>
    </message>
    <message>
        <source>Always carries 1, even when a column adds up to 20 or more.</source>
        <translation>Überträgt immer 1, auch wenn eine Stelle 20 oder mehr ergibt.</translation>
    </message>
    <message>
        <source>Works out the right answer but types its digits in reverse order.</source>
        <translation>Rechnet richtig, tippt die Ziffern aber in umgekehrter Reihenfolge.</translation>
    </message>
    <message>
        <source>Writes the bottom digit in a column whose top digit became 0 when it was borrowed from, instead of borrowing again.</source>
        <translation>Schreibt die untere Ziffer in eine Stelle, deren obere Ziffer durch Entbündeln 0 wurde, statt noch einmal zu entbündeln.</translation>
    </message>
    <message>
        <source>Borrows right in the first column that needs it, then takes the smaller digit from the larger in every later column that needs a borrow.</source>
        <translation>Entbündelt in der ersten Stelle richtig, nimmt dann aber in jeder weiteren Stelle die kleinere Ziffer von der größeren.</translation>
    </message>
    <message>
        <source>Takes every borrowed ten from the leftmost digit of the top number instead of from the next digit on the left.</source>
        <translation>Nimmt jeden entbündelten Zehner von der Ziffer ganz links der oberen Zahl statt von der nächsten Ziffer links.</translation>
    </message>
    <message>
        <source>Writes 0 in a column whose top and bottom digits are the same, even when a borrow has lowered the top digit, instead of borrowing.</source>
        <translation>Schreibt 0 in eine Stelle mit gleicher oberer und unterer Ziffer, auch wenn Entbündeln die obere vermindert hat, statt zu entbündeln.</translation>
    </message>
    <message>
        <source>Carries right between columns but leaves out the last carry, writing only the ones of the leftmost column&apos;s sum.</source>
        <translation>Überträgt richtig zwischen den Stellen, lässt aber den letzten Übertrag weg und schreibt nur die Einer der Summe ganz links.</translation>
    </message>
    <message>
        <source>Adds each carry twice in the column it is carried to.</source>
        <translation>Zählt jeden Übertrag in seiner Stelle doppelt.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>the child without a name</source>
        <translation>das Kind ohne Namen</translation>
    </message>
    <message>
        <source>The score of a session counts its right answers as the programs do (the square up to 8, then 20 points each up to 15, then 10 each), without the time and without deductions, so it can differ from the score the child saw.</source>
        <translation>Die Punkte einer Sitzung zählen ihre richtigen Ergebnisse wie die Programme (das Quadrat bis 8, dann je 20 Punkte bis 15, dann je 10), ohne die Zeit und ohne Abzüge; sie können also von den Punkten abweichen, die das Kind sah.</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sitzung</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Answer shown</source>
        <translation>Lösung gezeigt</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Übersprungen</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>&lt;p&gt;No help was used on the 1 problem.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Bei der 1 Aufgabe wurde keine Hilfe benutzt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;No help was used on any of the %1 problems.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Bei keiner der %1 Aufgaben wurde eine Hilfe benutzt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Helps were used on %1 of %2 problems: the place-value Picture on %3, the worked Answer on %4, the Table of basic facts on %5.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Hilfen wurden bei %1 von %2 Aufgaben benutzt: das Stellenwert-Bild bei %3, die vorgerechnete Antwort bei %4, die Tabelle der Grundaufgaben bei %5.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;No typed answers yet.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Noch keine eingetippten Ergebnisse.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Answer history&lt;/h1&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;Made %2.&lt;/p&gt;</source>
        <translation>&lt;h1&gt;Ergebnisverlauf&lt;/h1&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;Erstellt %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;No answers recorded in this folder yet. The programs record every checked answer once a child works in them.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In diesem Ordner sind noch keine Ergebnisse aufgezeichnet. Die Programme zeichnen jedes geprüfte Ergebnis auf, sobald ein Kind mit ihnen arbeitet.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;No answers recorded yet.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Noch keine Ergebnisse aufgezeichnet.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 %2, one to a page.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 %2, eines auf jeder Seite.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>child</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>children</source>
        <translation>Kinder</translation>
    </message>
    <message>
        <source>&lt;h2&gt;What goes wrong&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Was schiefgeht&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Sessions&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Sitzungen&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Levels and modes&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Stufen und Modi&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Helps&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Hilfen&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>it is a link to another file, which is left alone</source>
        <translation>sie ist ein Link auf eine andere Datei, die unberührt bleibt</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>sie ist ein Ordner</translation>
    </message>
    <message>
        <source>the folder cannot be written (%1)</source>
        <translation>in den Ordner kann nicht geschrieben werden (%1)</translation>
    </message>
    <message>
        <source>Zotal report</source>
        <translation>Zotal-Bericht</translation>
    </message>
    <message>
        <source>the PDF writer stopped after %1 pages</source>
        <translation>das Schreiben der PDF-Datei brach nach %1 Seiten ab</translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Subtraktion</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>%1: %2 of %3 typed.</source>
        <translation>%1: %2 von %3 eingetippten.</translation>
    </message>
    <message>
        <source>wrong answer</source>
        <translation>falsches Ergebnis</translation>
    </message>
    <message>
        <source>wrong answers</source>
        <translation>falsche Ergebnisse</translation>
    </message>
    <message>
        <source>%1: %2 of %3 wrong answers, for example %4 (%5).</source>
        <translation>%1: %2 von %3 falschen Ergebnissen, zum Beispiel %4 (%5).</translation>
    </message>
    <message>
        <source>No known faulty procedure gives these answers: they look like slips.</source>
        <translation>Kein bekanntes fehlerhaftes Verfahren ergibt diese Ergebnisse: Sie sehen nach Flüchtigkeitsfehlern aus.</translation>
    </message>
    <message>
        <source>No procedure is named: the evidence is too thin or points two ways. The most answers (%1 of %2) fit %3, for example %4.</source>
        <translation>Kein Verfahren wird genannt: Die Hinweise sind zu schwach oder zeigen in zwei Richtungen. Die meisten Ergebnisse (%1 von %2) passen zu %3, zum Beispiel %4.</translation>
    </message>
    <message>
        <source>%1 no known procedure (slips).</source>
        <translation>%1 zu keinem bekannten Verfahren (Flüchtigkeitsfehler).</translation>
    </message>
    <message>
        <source>wrong answer fits</source>
        <translation>falsches Ergebnis passt</translation>
    </message>
    <message>
        <source>wrong answers fit</source>
        <translation>falsche Ergebnisse passen</translation>
    </message>
    <message>
        <source>%1 left out: picking from five numbers says nothing about how the child works.</source>
        <translation>%1 nicht mitgezählt: Die Wahl aus fünf Zahlen sagt nichts darüber, wie das Kind rechnet.</translation>
    </message>
    <message>
        <source>Standard Test choice is</source>
        <translation>Wahl im Auswahltest bleibt</translation>
    </message>
    <message>
        <source>Standard Test choices are</source>
        <translation>Wahlen im Auswahltest bleiben</translation>
    </message>
    <message>
        <source>the 1 record</source>
        <translation>den 1 Eintrag</translation>
    </message>
    <message>
        <source>all %1 records</source>
        <translation>alle %1 Einträge</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>&amp;Open folder...</source>
        <translation>Ordner &amp;öffnen...</translation>
    </message>
    <message>
        <source>&amp;Add folder...</source>
        <translation>Ordner &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>Re&amp;load</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Als &amp;PDF speichern...</translation>
    </message>
    <message>
        <source>&amp;Remove child&apos;s records...</source>
        <translation>Einträge des Kindes ent&amp;fernen...</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Kinder</translation>
    </message>
    <message>
        <source>Sessions: right and wrong answers and the score</source>
        <translation>Sitzungen: richtige und falsche Ergebnisse und die Punkte</translation>
    </message>
    <message>
        <source>The child&apos;s report</source>
        <translation>Der Bericht des Kindes</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Ordner: %1</translation>
    </message>
    <message>
        <source>Folders: %1</source>
        <translation>Ordner: %1</translation>
    </message>
    <message>
        <source>%1 records of %2 %3</source>
        <translation>%1 Einträge, %2 %3</translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <translation>Nicht gelesen: %1</translation>
    </message>
    <message>
        <source>No name was set in the options</source>
        <translation>In den Optionen wurde kein Name eingetragen</translation>
    </message>
    <message>
        <source>Remove records</source>
        <translation>Einträge entfernen</translation>
    </message>
    <message>
        <source>Remove %1 of %2 from %3? This cannot be undone.</source>
        <translation>%1 von %2 aus %3 entfernen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Removed %1 and %2 of %3.</source>
        <translation>%1 und %2 von %3 entfernt.</translation>
    </message>
    <message>
        <source>record</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>records</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>Kopie</translation>
    </message>
    <message>
        <source>copies</source>
        <translation>Kopien</translation>
    </message>
    <message>
        <source> Not everything could be removed:
</source>
        <translation> Nicht alles konnte entfernt werden:
</translation>
    </message>
    <message>
        <source>Add a data folder</source>
        <translation>Einen Datenordner hinzufügen</translation>
    </message>
    <message>
        <source>Open a data folder</source>
        <translation>Einen Datenordner öffnen</translation>
    </message>
    <message>
        <source>Printing the report...</source>
        <translation>Der Bericht wird gedruckt...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>The report could not be printed: the printer stopped after %1 pages.</source>
        <translation>Der Bericht konnte nicht gedruckt werden: Der Drucker hielt nach %1 Seiten an.</translation>
    </message>
    <message>
        <source>Printed %1 pages.</source>
        <translation>%1 Seiten gedruckt.</translation>
    </message>
    <message>
        <source>Printing cancelled.</source>
        <translation>Drucken abgebrochen.</translation>
    </message>
    <message>
        <source>Saving the report as PDF...</source>
        <translation>Der Bericht wird als PDF gespeichert...</translation>
    </message>
    <message>
        <source>Saved %1 (%2 pages)</source>
        <translation>%1 gespeichert (%2 Seiten)</translation>
    </message>
    <message>
        <source>Not saved: cancelled. %1 is as it was.</source>
        <translation>Nicht gespeichert: abgebrochen. %1 ist, wie es war.</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>%1 could not be written: %2. Nothing was saved.</source>
        <translation>%1 konnte nicht geschrieben werden: %2. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sitzungen</translation>
    </message>
    <message>
        <source>Sessions on %1</source>
        <translation>Sitzungen am %1</translation>
    </message>
    <message>
        <source>Sessions from %1 to %2</source>
        <translation>Sitzungen vom %1 bis %2</translation>
    </message>
    <message>
        <source>Worksheet correction</source>
        <translation>Arbeitsblatt-Korrektur</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Where the child stands&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Wo das Kind steht&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>Note for &amp;parents...</source>
        <translation>Notiz für die &amp;Eltern...</translation>
    </message>
    <message>
        <source>C&amp;hild</source>
        <translation>&amp;Kind</translation>
    </message>
    <message>
        <source>C&amp;lass</source>
        <translation>K&amp;lasse</translation>
    </message>
    <message>
        <source>School server: %1</source>
        <translation>Schulserver: %1</translation>
    </message>
    <message>
        <source>; class %1</source>
        <translation>; Klasse %1</translation>
    </message>
    <message>
        <source>Nothing was removed from the school server: %1</source>
        <translation>Vom Schulserver wurde nichts entfernt: %1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>Note for parents</source>
        <translation>Notiz für die Eltern</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>Programm:</translation>
    </message>
    <message>
        <source>%1 (level %2)</source>
        <translation>%1 (Stufe %2)</translation>
    </message>
    <message>
        <source>Checking worksheet – %1 – %2 – %3</source>
        <translation>Prüfblatt – %1 – %2 – %3</translation>
    </message>
    <message>
        <source>For the teacher: sheet %1. Type the answers in with Paperwork Correct in %2 set to level %3 (%4), not with Paperwork Print.</source>
        <translation>Für die Lehrkraft: Blatt %1. Die Ergebnisse mit „Arbeitsblatt korrigieren“ in %2 auf Stufe %3 (%4) eintippen, nicht mit „Arbeitsblatt drucken“.</translation>
    </message>
    <message>
        <source>&lt;h1&gt;The class at a glance&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Die Klasse auf einen Blick&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Confirmed procedures first, then suspected ones, then the rest by the share of right answers, lowest first.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Zuerst bestätigte Verfahren, dann vermutete, dann die übrigen nach dem Anteil richtiger Ergebnisse, der niedrigste zuerst.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Procedure</source>
        <translation>Verfahren</translation>
    </message>
    <message>
        <source>subtraction in columns (taking away)</source>
        <translation>die schriftliche Subtraktion (Abziehen)</translation>
    </message>
    <message>
        <source>addition in columns (adding up)</source>
        <translation>die schriftliche Addition (Zusammenzählen)</translation>
    </message>
    <message>
        <source>the program&apos;s worked answer, which goes through a sum column by column</source>
        <translation>der vorgerechneten Lösung des Programms, die eine Aufgabe Stelle für Stelle durchgeht</translation>
    </message>
    <message>
        <source>the program&apos;s picture of tens and ones, which shows where a borrowed or carried ten goes</source>
        <translation>dem Bild des Programms mit Zehnern und Einern, das zeigt, wohin ein entbündelter oder übertragener Zehner kommt</translation>
    </message>
    <message>
        <source>&lt;h1&gt;A note for the parents of %1&lt;/h1&gt;&lt;p&gt;%2&lt;/p&gt;</source>
        <translation>&lt;h1&gt;Eine Nachricht für die Eltern von %1&lt;/h1&gt;&lt;p&gt;%2&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;At school %1 practises %2 with the program %3. So far %1 has answered %4 problems in %5 sessions, %6 of them right. The level now is %7.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In der Schule übt %1 %2 mit dem Programm %3. Bisher hat %1 %4 Aufgaben in %5 Sitzungen gelöst, %6 davon richtig. Die Stufe ist jetzt %7.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A short check showed that %1&apos;s mistakes were slips, not a wrong way of working. Regular practice is all that is needed.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Eine kurze Prüfung hat gezeigt, dass die Fehler von %1 Flüchtigkeitsfehler waren und kein falscher Rechenweg. Regelmäßiges Üben ist alles, was nötig ist.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1&apos;s mistakes do not follow a pattern: they are the slips everyone makes. Regular practice is all that is needed.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Fehler von %1 folgen keinem Muster: Es sind Flüchtigkeitsfehler, wie sie allen passieren. Regelmäßiges Üben ist alles, was nötig ist.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;You can help by asking your child to show you a sum and explain each step.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Sie können helfen, indem Sie Ihr Kind bitten, Ihnen eine Aufgabe zu zeigen und jeden Schritt zu erklären.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;What we noticed&lt;/h2&gt;&lt;p&gt;%1 has learnt a rule that goes wrong on some sums: %1 thinks %2. Many children pick up a rule like this on the way; it is a step in learning, not a lack of ability, and it can be put right.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Was uns aufgefallen ist&lt;/h2&gt;&lt;p&gt;%1 hat eine Regel gelernt, die bei manchen Aufgaben zu falschen Ergebnissen führt: %1 denkt, %2. Viele Kinder eignen sich unterwegs eine solche Regel an; sie ist ein Schritt beim Lernen, kein Mangel an Begabung, und sie lässt sich berichtigen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We are checking this with a short worksheet before we change anything.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Wir prüfen das mit einem kurzen Arbeitsblatt, bevor wir etwas ändern.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;What we do at school&lt;/h2&gt;&lt;p&gt;%1 practises at level %2 with %3.&lt;/p&gt;&lt;h2&gt;How you can help at home&lt;/h2&gt;&lt;p&gt;When your child works a sum like this, you can say: “%4”&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Was wir in der Schule tun&lt;/h2&gt;&lt;p&gt;%1 übt auf Stufe %2 mit %3.&lt;/p&gt;&lt;h2&gt;Wie Sie zu Hause helfen können&lt;/h2&gt;&lt;p&gt;Wenn Ihr Kind eine solche Aufgabe rechnet, können Sie sagen: „%4“&lt;/p&gt;</translation>
    </message>
    <message>
        <source>A note for parents</source>
        <translation>Nachricht für die Eltern</translation>
    </message>
    <message>
        <source>Suspected</source>
        <translation>Vermutet</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bestätigt</translation>
    </message>
    <message>
        <source>Not confirmed</source>
        <translation>Nicht bestätigt</translation>
    </message>
    <message>
        <source>Unstable</source>
        <translation>Unbeständig</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>%1 of its %2 telling problems</source>
        <translation>%1 seiner %2 aussagekräftigen Aufgaben</translation>
    </message>
    <message>
        <source>Suspected from the answers: %1 (%2; it gives %3 of the %4 wrong answers, %5 of %6 answers go against it). A checking worksheet tells whether it is the child&apos;s way of working.</source>
        <translation>Aus den Ergebnissen vermutet: %1 (%2; das Verfahren ergibt %3 der %4 falschen Ergebnisse, %5 von %6 Ergebnissen sprechen dagegen). Ein Prüfblatt zeigt, ob es der Rechenweg des Kindes ist.</translation>
    </message>
    <message>
        <source>Confirmed by the checking worksheet: %1 (%2; the sheet&apos;s answers follow it on %3).</source>
        <translation>Vom Prüfblatt bestätigt: %1 (%2; die Ergebnisse des Blatts folgen dem Verfahren bei %3).</translation>
    </message>
    <message>
        <source>Not confirmed: the checking worksheet&apos;s answers do not follow %1 (%2). The wrong answers were slips or a passing confusion.</source>
        <translation>Nicht bestätigt: Die Ergebnisse des Prüfblatts folgen %1 nicht (%2). Die falschen Ergebnisse waren Flüchtigkeitsfehler oder eine vorübergehende Verwechslung.</translation>
    </message>
    <message>
        <source>Not confirmed: the checking worksheet&apos;s answers follow no faulty procedure.</source>
        <translation>Nicht bestätigt: Die Ergebnisse des Prüfblatts folgen keinem fehlerhaften Verfahren.</translation>
    </message>
    <message>
        <source>Unstable: %1 was confirmed, but the answers since name %2. Children&apos;s ways of working come and go: another checking worksheet tells where the child stands now.</source>
        <translation>Unbeständig: %1 war bestätigt, aber die Ergebnisse seither weisen auf %2. Rechenwege von Kindern kommen und gehen: Ein weiteres Prüfblatt zeigt, wo das Kind jetzt steht.</translation>
    </message>
    <message>
        <source>Unstable: %1 was confirmed, but the answers since no longer follow it. Children&apos;s ways of working come and go: another checking worksheet tells where the child stands now.</source>
        <translation>Unbeständig: %1 war bestätigt, aber die Ergebnisse seither folgen dem Verfahren nicht mehr. Rechenwege von Kindern kommen und gehen: Ein weiteres Prüfblatt zeigt, wo das Kind jetzt steht.</translation>
    </message>
    <message>
        <source>No faulty procedure: %1 of %2 answers wrong.</source>
        <translation>Kein fehlerhaftes Verfahren: %1 von %2 Ergebnissen falsch.</translation>
    </message>
    <message>
        <source>the Answer help, which works the problem out column by column</source>
        <translation>der Hilfe „Antwort“, die die Aufgabe Stelle für Stelle ausrechnet</translation>
    </message>
    <message>
        <source>the Picture help, the place-value picture of the borrowed or carried ten</source>
        <translation>der Hilfe „Bild“, dem Stellenwertbild des entbündelten oder übertragenen Zehners</translation>
    </message>
    <message>
        <source>&lt;ul&gt;&lt;li&gt;What the child believes: %1&lt;/li&gt;&lt;li&gt;Say to the child: “%2”&lt;/li&gt;&lt;li&gt;Show it with %3.&lt;/li&gt;&lt;li&gt;Practise at level %4 (%5).&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;ul&gt;&lt;li&gt;Was das Kind glaubt: %1&lt;/li&gt;&lt;li&gt;Zum Kind sagen: „%2“&lt;/li&gt;&lt;li&gt;Zeigen mit %3.&lt;/li&gt;&lt;li&gt;Üben auf Stufe %4 (%5).&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>The date&apos;s format as QLocale::toString takes it; the month is named in this language.</extracomment>
        <translation>d. MMMM yyyy</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>SAVE</source>
        <translation>SICHERN</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>ENDE</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Tutorial</source>
        <translation>Lernen</translation>
    </message>
    <message>
        <source>&amp;Paperwork Print</source>
        <translation>Arbeitsblatt drucken</translation>
    </message>
    <message>
        <source>Paperwork &amp;Correct</source>
        <translation>Arbeitsblatt korrigieren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>ZOTAL * Vorplex * Addition *</source>
        <translation>ZOTAL * Vorplex * Addition *</translation>
    </message>
    <message>
        <source>Column Addition with Carrying</source>
        <translation>Schriftliche Addition mit Übertrag</translation>
    </message>
    <message>
        <source>Two and three numbers, added column by column.</source>
        <translation>Zwei und drei Zahlen, Stelle für Stelle addiert.</translation>
    </message>
    <message>
        <source>Carry marks, apple pictures, worked answers.</source>
        <translation>Überträge, Apfelbilder, vorgerechnete Lösungen.</translation>
    </message>
    <message>
        <source>Scores, reward pictures and printed worksheets.</source>
        <translation>Punkte, Belohnungen und Arbeitsblätter.</translation>
    </message>
    <message>
        <source>Made by Zotal for children and their teachers.</source>
        <translation>Von Zotal für Kinder und ihre Lehrerinnen und Lehrer.</translation>
    </message>
    <message>
        <source>ZOTAL * Vorplex * Subtraction *</source>
        <translation>ZOTAL * Vorplex * Subtraktion *</translation>
    </message>
    <message>
        <source>Column Subtraction with Borrowing</source>
        <translation>Schriftliche Subtraktion mit Entbündeln</translation>
    </message>
    <message>
        <source>Write the answer digit by digit, as on paper.</source>
        <translation>Schreib das Ergebnis Ziffer für Ziffer, wie auf Papier.</translation>
    </message>
    <message>
        <source>Borrow marks, pictures and worked answers.</source>
        <translation>Entbündeln, Bilder und vorgerechnete Lösungen.</translation>
    </message>
    <message>
        <source>Answer history</source>
        <translation>Ergebnisverlauf</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>The next digit goes in the ones.</source>
        <translation>Die nächste Ziffer kommt zu den Einern.</translation>
    </message>
    <message>
        <source>The next digit goes in the tens.</source>
        <translation>Die nächste Ziffer kommt zu den Zehnern.</translation>
    </message>
    <message>
        <source>The next digit goes in the hundreds.</source>
        <translation>Die nächste Ziffer kommt zu den Hundertern.</translation>
    </message>
    <message>
        <source>The next digit goes in the thousands.</source>
        <translation>Die nächste Ziffer kommt zu den Tausendern.</translation>
    </message>
    <message>
        <source>The answer is full: the next digit starts it anew.</source>
        <translation>Das Ergebnis ist voll: Die nächste Ziffer fängt es neu an.</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 minus %2</translation>
    </message>
    <message>
        <source>%1 plus %2 plus %3</source>
        <translation>%1 plus %2 plus %3</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <translation>%1 plus %2</translation>
    </message>
    <message>
        <source>Answer: nothing typed yet.</source>
        <translation>Ergebnis: noch nichts geschrieben.</translation>
    </message>
    <message>
        <source>Answer: %1.</source>
        <translation>Ergebnis: %1.</translation>
    </message>
    <message>
        <source>The next digit goes on the right.</source>
        <translation>Die nächste Ziffer kommt rechts dazu.</translation>
    </message>
    <message>
        <source>%1 over the tens</source>
        <translation>%1 über den Zehnern</translation>
    </message>
    <message>
        <source>%1 over the hundreds</source>
        <translation>%1 über den Hundertern</translation>
    </message>
    <message>
        <source>%1 over the thousands</source>
        <translation>%1 über den Tausendern</translation>
    </message>
    <message>
        <source>No borrow marks.</source>
        <translation>Nichts entbündelt.</translation>
    </message>
    <message>
        <source>Borrow marks: %1.</source>
        <translation>Entbündelt: %1.</translation>
    </message>
    <message>
        <source>No carry marks.</source>
        <translation>Keine Überträge.</translation>
    </message>
    <message>
        <source>Carry marks: %1.</source>
        <translation>Überträge: %1.</translation>
    </message>
    <message>
        <source>Entry direction R: digits go in from the right, as on a calculator.</source>
        <translation>Schreibrichtung R: Die Ziffern kommen von rechts dazu, wie beim Taschenrechner.</translation>
    </message>
    <message>
        <source>Entry direction L: digits go in from the ones leftward, as on paper.</source>
        <translation>Schreibrichtung L: Die Ziffern kommen von den Einern nach links, wie auf Papier.</translation>
    </message>
    <message>
        <source>Right answers: %1</source>
        <translation>Richtige Ergebnisse: %1</translation>
    </message>
    <message>
        <source>Wrong answers: %1</source>
        <translation>Falsche Ergebnisse: %1</translation>
    </message>
    <message>
        <source>Time: %1 minutes</source>
        <translation>Zeit: %1 Minuten</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Punkte: %1</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>Richtig!</translation>
    </message>
    <message>
        <source>Wrong. The right answer is %1.</source>
        <translation>Falsch. Richtig ist %1.</translation>
    </message>
    <message>
        <source>The answer is %1.</source>
        <translation>Das Ergebnis ist %1.</translation>
    </message>
    <message>
        <source>Next problem: %1.</source>
        <translation>Nächste Aufgabe: %1.</translation>
    </message>
</context>
<context>
    <name>TitleWindow</name>
    <message>
        <source>A koala</source>
        <translation>Ein Koala</translation>
    </message>
    <message>
        <source>A penguin</source>
        <translation>Ein Pinguin</translation>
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
        <translation>Alle Aufgaben erledigt</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Ende</translation>
    </message>
    <message>
        <source>&amp;Key</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Answer</source>
        <translation>&amp;Antwort</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tabelle</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>C&amp;L</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Borrowed &lt;B-&gt;</source>
        <translation>Entbündelt &lt;B-&gt;</translation>
    </message>
    <message>
        <source>Borrow mark</source>
        <translation>Entbündeln</translation>
    </message>
    <message>
        <source>Carry mark</source>
        <translation>Übertrag</translation>
    </message>
</context>
<context>
    <name>platform::TPrintAbortBox</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Printing in Progress</source>
        <translation>Es wird gedruckt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ui::TTableDialog</name>
    <message>
        <source>Table of basic facts</source>
        <translation>Tabelle der Grundaufgaben</translation>
    </message>
    <message>
        <source>Basic facts</source>
        <translation>Grundaufgaben</translation>
    </message>
</context>
</TS>
