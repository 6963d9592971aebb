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
        <translation>%1 Einträge von %2 %3</translation>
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
