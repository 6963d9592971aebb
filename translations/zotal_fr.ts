<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Caption</name>
    <message>
        <source> &lt;- Tutorial -&gt;</source>
        <translation> &lt;- Tutoriel -&gt;</translation>
    </message>
    <message>
        <source> &lt;-   Drill  -&gt;</source>
        <translation> &lt;- Exercice -&gt;</translation>
    </message>
    <message>
        <source> &lt;-   Test   -&gt;</source>
        <translation> &lt;- Contrôle -&gt;</translation>
    </message>
    <message>
        <source>Subtraction </source>
        <translation>Soustraction </translation>
    </message>
    <message>
        <source> &lt;- Level 0-5 -&gt; </source>
        <translation> &lt;- Niveau 0-5 -&gt; </translation>
    </message>
    <message>
        <source> &lt;- Level 0-10 -&gt; </source>
        <translation> &lt;- Niveau 0-10 -&gt; </translation>
    </message>
    <message>
        <source> &lt;- Level 0-20 -&gt; </source>
        <translation> &lt;- Niveau 0-20 -&gt; </translation>
    </message>
    <message>
        <source> &lt;- Level 11-99 -&gt; </source>
        <translation> &lt;- Niveau 11-99 -&gt; </translation>
    </message>
    <message>
        <source> &lt;- Level 11-999 -&gt; </source>
        <translation> &lt;- Niveau 11-999 -&gt; </translation>
    </message>
    <message>
        <source> &lt;- Level 11-9999 -&gt; </source>
        <translation> &lt;- Niveau 11-9999 -&gt; </translation>
    </message>
    <message>
        <source> &lt;- Standard -&gt;</source>
        <translation> &lt;-   QCM    -&gt;</translation>
    </message>
    <message>
        <source>Addition </source>
        <translation>Addition </translation>
    </message>
    <message>
        <source> &lt;- Level 11-99, 2 Rows -&gt; </source>
        <translation> &lt;- Niveau 11-99, 2 lignes -&gt; </translation>
    </message>
    <message>
        <source> &lt;- Level 11-99, 3 Rows -&gt; </source>
        <translation> &lt;- Niveau 11-99, 3 lignes -&gt; </translation>
    </message>
    <message>
        <source> &lt;- Level 11-999, 2 Rows -&gt; </source>
        <translation> &lt;- Niveau 11-999, 2 lignes -&gt; </translation>
    </message>
    <message>
        <source> &lt;- Level 11-999, 3 Rows -&gt; </source>
        <translation> &lt;- Niveau 11-999, 3 lignes -&gt; </translation>
    </message>
    <message>
        <source>&lt;Standard Test&gt;</source>
        <translation>&lt;     QCM     &gt;</translation>
    </message>
</context>
<context>
    <name>Counters</name>
    <message>
        <source>Time:</source>
        <translation>Temps:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Justes:</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translation>Fautes:</translation>
    </message>
    <message>
        <source>Score-&gt;</source>
        <translation>Score-&gt;</translation>
    </message>
</context>
<context>
    <name>FileFault</name>
    <message>
        <source>was written</source>
        <translation>a été écrit</translation>
    </message>
    <message>
        <source>does not exist (the programs never create it)</source>
        <translation>n&apos;existe pas (les programmes ne le créent jamais)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>est vide</translation>
    </message>
    <message>
        <source>is too short to hold this program&apos;s record</source>
        <translation>est trop court pour l&apos;enregistrement de ce programme</translation>
    </message>
    <message>
        <source>is read-only</source>
        <translation>est en lecture seule</translation>
    </message>
    <message>
        <source>belongs to another user</source>
        <translation>appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>is in a folder where no file can be written</source>
        <translation>est dans un dossier où aucun fichier ne peut être écrit</translation>
    </message>
    <message>
        <source>could not be written: the disk is full</source>
        <translation>n&apos;a pas pu être écrit : le disque est plein</translation>
    </message>
    <message>
        <source>is a symbolic link, which is never written through</source>
        <translation>est un lien symbolique, à travers lequel rien n&apos;est jamais écrit</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>could not be written</source>
        <translation>n&apos;a pas pu être écrit</translation>
    </message>
</context>
<context>
    <name>Kit</name>
    <message>
        <source>Cannot find the help file %1.</source>
        <translation>Le fichier d&apos;aide %1 est introuvable.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Unable to Load Library</source>
        <translation>Impossible de charger la bibliothèque</translation>
    </message>
    <message>
        <source>Unable to Configure</source>
        <translation>Configuration impossible</translation>
    </message>
    <message>
        <source>Out of Memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Disk Full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>Print Job Aborted</source>
        <translation>Travail d&apos;impression annulé</translation>
    </message>
    <message>
        <source>General Error</source>
        <translation>Erreur générale</translation>
    </message>
    <message>
        <source>Printer Error</source>
        <translation>Erreur d&apos;imprimante</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>11-99, 2 Rows</source>
        <translation>11-99, 2 lignes</translation>
    </message>
    <message>
        <source>11-99, 3 Rows</source>
        <translation>11-99, 3 lignes</translation>
    </message>
    <message>
        <source>11-999, 2 Rows</source>
        <translation>11-999, 2 lignes</translation>
    </message>
    <message>
        <source>11-999, 3 Rows</source>
        <translation>11-999, 3 lignes</translation>
    </message>
</context>
<context>
    <name>Modes</name>
    <message>
        <source>Tutorial</source>
        <translation>Tutoriel</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Contrôle</translation>
    </message>
    <message>
        <source>Standard Test</source>
        <translation>QCM</translation>
    </message>
    <message>
        <source>Worksheet correction</source>
        <translation>Correction de fiche</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Subtract Wrong Answer</source>
        <translation>Retirer les fautes</translation>
    </message>
    <message>
        <source>Divide by Time       </source>
        <translation>Diviser par le temps</translation>
    </message>
    <message>
        <source>Deduct for Lookup    </source>
        <translation>Pénalité table</translation>
    </message>
    <message>
        <source>Deduct for Picture   </source>
        <translation>Pénalité image</translation>
    </message>
    <message>
        <source>Deduct for Answer    </source>
        <translation>Pénalité réponse</translation>
    </message>
    <message>
        <source>No Vodiv Ororo       </source>
        <extracomment>&quot;Vodiv Ororo&quot; is the picture break&apos;s name: it stays as it is.</extracomment>
        <translation>Sans Vodiv Ororo</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>The settings were not saved: %1 %2. They apply until the program ends.</source>
        <translation>Les réglages n&apos;ont pas été enregistrés : %1 %2. Ils valent jusqu&apos;à la fin du programme.</translation>
    </message>
</context>
<context>
    <name>Paperwork</name>
    <message>
        <source>The worksheet&apos;s problems cannot be kept for Paperwork Correct: %1 %2.</source>
        <translation>Les problèmes de la fiche ne peuvent pas être gardés pour « Corriger la fiche » : %1 %2.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>The page was not saved: %1 %2.</source>
        <translation>La page n&apos;a pas été enregistrée : %1 %2.</translation>
    </message>
    <message>
        <source>The print service did not answer within ten seconds. The worksheet was saved as %1</source>
        <translation>Le service d&apos;impression n&apos;a pas répondu en dix secondes. La fiche a été enregistrée sous %1</translation>
    </message>
    <message>
        <source>No printer is available. The worksheet was saved as %1</source>
        <translation>Aucune imprimante n&apos;est disponible. La fiche a été enregistrée sous %1</translation>
    </message>
</context>
<context>
    <name>PlaceValue</name>
    <message>
        <source>1000s  100&apos;s  10 &apos;s  1&apos;s</source>
        <extracomment>Each place&apos;s name stands over its column of digits, seven characters apart: a name&apos;s first letter at the 3rd, 10th, 17th and 23rd character (counting blanks) stands where the English names stand.</extracomment>
        <translation>  M      C      D     U</translation>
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
        <translation>GARDER</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>SORTIR</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Tutorial</source>
        <translation>&amp;Tutoriel</translation>
    </message>
    <message>
        <source>&amp;Paperwork Print</source>
        <translation>Im&amp;primer la fiche</translation>
    </message>
    <message>
        <source>Paperwork &amp;Correct</source>
        <translation>&amp;Corriger la fiche</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>ZOTAL * Vorplex * Addition *</source>
        <translation>ZOTAL * Vorplex * Addition *</translation>
    </message>
    <message>
        <source>Column Addition with Carrying</source>
        <translation>Addition posée avec retenue</translation>
    </message>
    <message>
        <source>Two and three numbers, added column by column.</source>
        <translation>Deux ou trois nombres, colonne par colonne.</translation>
    </message>
    <message>
        <source>Carry marks, apple pictures, worked answers.</source>
        <translation>Retenues, images de pommes, réponses détaillées.</translation>
    </message>
    <message>
        <source>Scores, reward pictures and printed worksheets.</source>
        <translation>Points, images de récompense et fiches imprimées.</translation>
    </message>
    <message>
        <source>Made by Zotal for children and their teachers.</source>
        <translation>Fait par Zotal pour les enfants et leurs enseignants.</translation>
    </message>
    <message>
        <source>ZOTAL * Vorplex * Subtraction *</source>
        <translation>ZOTAL * Vorplex * Soustraction *</translation>
    </message>
    <message>
        <source>Column Subtraction with Borrowing</source>
        <translation>Soustraction posée avec retenue</translation>
    </message>
    <message>
        <source>Write the answer digit by digit, as on paper.</source>
        <translation>Écris la réponse chiffre par chiffre, comme sur papier.</translation>
    </message>
    <message>
        <source>Borrow marks, pictures and worked answers.</source>
        <translation>Retenues, images et réponses détaillées.</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>The next digit goes in the ones.</source>
        <translation>Le prochain chiffre va dans les unités.</translation>
    </message>
    <message>
        <source>The next digit goes in the tens.</source>
        <translation>Le prochain chiffre va dans les dizaines.</translation>
    </message>
    <message>
        <source>The next digit goes in the hundreds.</source>
        <translation>Le prochain chiffre va dans les centaines.</translation>
    </message>
    <message>
        <source>The next digit goes in the thousands.</source>
        <translation>Le prochain chiffre va dans les milliers.</translation>
    </message>
    <message>
        <source>The answer is full: the next digit starts it anew.</source>
        <translation>La réponse est pleine : le prochain chiffre la recommence.</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 moins %2</translation>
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
        <translation>Réponse : rien pour le moment.</translation>
    </message>
    <message>
        <source>Answer: %1.</source>
        <translation>Réponse : %1.</translation>
    </message>
    <message>
        <source>The next digit goes on the right.</source>
        <translation>Le prochain chiffre entre par la droite.</translation>
    </message>
    <message>
        <source>%1 over the tens</source>
        <translation>%1 au-dessus des dizaines</translation>
    </message>
    <message>
        <source>%1 over the hundreds</source>
        <translation>%1 au-dessus des centaines</translation>
    </message>
    <message>
        <source>%1 over the thousands</source>
        <translation>%1 au-dessus des milliers</translation>
    </message>
    <message>
        <source>No borrow marks.</source>
        <translation>Pas de retenue.</translation>
    </message>
    <message>
        <source>Borrow marks: %1.</source>
        <translation>Retenues : %1.</translation>
    </message>
    <message>
        <source>No carry marks.</source>
        <translation>Pas de retenue.</translation>
    </message>
    <message>
        <source>Carry marks: %1.</source>
        <translation>Retenues : %1.</translation>
    </message>
    <message>
        <source>Entry direction R: digits go in from the right, as on a calculator.</source>
        <translation>Sens R : les chiffres entrent par la droite, comme sur une calculatrice.</translation>
    </message>
    <message>
        <source>Entry direction L: digits go in from the ones leftward, as on paper.</source>
        <translation>Sens L : les chiffres vont des unités vers la gauche, comme sur papier.</translation>
    </message>
    <message>
        <source>Right answers: %1</source>
        <translation>Réponses justes : %1</translation>
    </message>
    <message>
        <source>Wrong answers: %1</source>
        <translation>Réponses fausses : %1</translation>
    </message>
    <message>
        <source>Time: %1 minutes</source>
        <translation>Temps : %1 minutes</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Points : %1</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>Juste !</translation>
    </message>
    <message>
        <source>Wrong. The right answer is %1.</source>
        <translation>Faux. La bonne réponse est %1.</translation>
    </message>
    <message>
        <source>The answer is %1.</source>
        <translation>La réponse est %1.</translation>
    </message>
    <message>
        <source>Next problem: %1.</source>
        <translation>Problème suivant : %1.</translation>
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
        <translation>Un manchot</translation>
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
        <translation>Tous les problèmes sont faits</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>&amp;Key</source>
        <translation>Sens</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>C&amp;L</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Borrowed &lt;B-&gt;</source>
        <translation>Retenue &lt;B-&gt;</translation>
    </message>
    <message>
        <source>Work window</source>
        <translation>Fenêtre de travail</translation>
    </message>
    <message>
        <source>Borrow mark</source>
        <translation>Retenue</translation>
    </message>
    <message>
        <source>Carry mark</source>
        <translation>Retenue</translation>
    </message>
</context>
<context>
    <name>platform::TPrintAbortBox</name>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Printing in Progress</source>
        <translation>Impression en cours</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ui::TTableDialog</name>
    <message>
        <source>Table of basic facts</source>
        <translation>Table des calculs de base</translation>
    </message>
    <message>
        <source>Basic facts</source>
        <translation>Calculs de base</translation>
    </message>
</context>
</TS>
