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
        <extracomment>Each place&apos;s name stands over its column of digits, seven characters apart: a name&apos;s first letter at the 3rd, 10th, 17th and 23rd character (counting blanks) stands where the English names stand.</extracomment>
        <translation>  T      H      Z     E</translation>
    </message>
    <message>
        <source>100&apos;s    10 &apos;s   1&apos;s</source>
        <extracomment>Each place&apos;s name stands over its column of digits: a name&apos;s first letter at the 3rd, 12th and 19th character (counting blanks) stands where the English names stand.</extracomment>
        <translation>  H        Z      E</translation>
    </message>
    <message>
        <source>   10 &apos;s   1&apos;s</source>
        <extracomment>The tens&apos; and the ones&apos; names over their digits: first letters at the 6th and 13th character (counting blanks) stand where the English names stand.</extracomment>
        <translation>   Z       E</translation>
    </message>
    <message>
        <source>10 &apos;s      1&apos;s</source>
        <extracomment>The tens&apos; and the ones&apos; names over their digits: first letters at the 3rd and 13th character (counting blanks) stand where the English names stand.</extracomment>
        <translation>  Z         E</translation>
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
        <source>Work window</source>
        <translation>Arbeitsfenster</translation>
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
