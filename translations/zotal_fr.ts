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
    <name>Notes</name>
    <message>
        <source>A column is worked by taking the smaller digit from the larger, whichever is on top.</source>
        <translation>Dans une colonne, on retire le plus petit chiffre du plus grand, quel que soit celui du haut.</translation>
    </message>
    <message>
        <source>When the top digit is smaller, you may not swap them: take a ten from the next column instead.</source>
        <translation>Quand le chiffre du haut est plus petit, tu ne peux pas les échanger : prends plutôt une dizaine dans la colonne suivante.</translation>
    </message>
    <message>
        <source>A borrowed ten comes from nowhere, so the digit it is taken from stays as it was.</source>
        <translation>Une dizaine empruntée vient de nulle part, donc le chiffre où on la prend reste le même.</translation>
    </message>
    <message>
        <source>The ten you borrow comes out of the next digit, so cross that digit out and write one less.</source>
        <translation>La dizaine que tu empruntes vient du chiffre suivant : barre ce chiffre et écris un de moins.</translation>
    </message>
    <message>
        <source>A 0 can lend by turning into 9, and nothing to its left changes.</source>
        <translation>Un 0 peut prêter en devenant 9, et rien ne change à sa gauche.</translation>
    </message>
    <message>
        <source>A 0 has nothing to lend, so it first borrows from the digit on its left, which goes down by one.</source>
        <translation>Un 0 n&apos;a rien à prêter : il emprunte d&apos;abord au chiffre de gauche, qui diminue de un.</translation>
    </message>
    <message>
        <source>0 take away a number leaves that number.</source>
        <translation>0 moins un nombre donne ce nombre.</translation>
    </message>
    <message>
        <source>You cannot take anything away from 0, so borrow a ten first and take away from ten.</source>
        <translation>Tu ne peux rien enlever à 0 : emprunte d&apos;abord une dizaine et enlève à dix.</translation>
    </message>
    <message>
        <source>Taking away 0 leaves nothing.</source>
        <translation>Enlever 0 ne laisse rien.</translation>
    </message>
    <message>
        <source>Taking away 0 takes nothing away, so the top digit comes down as it is.</source>
        <translation>Enlever 0, c&apos;est ne rien enlever : le chiffre du haut descend tel quel.</translation>
    </message>
    <message>
        <source>0 take away anything is 0.</source>
        <translation>0 moins n&apos;importe quel nombre fait 0.</translation>
    </message>
    <message>
        <source>When the top digit is 0, borrow a ten and take away from ten.</source>
        <translation>Quand le chiffre du haut est 0, emprunte une dizaine et enlève à dix.</translation>
    </message>
    <message>
        <source>A 0 cannot lend, so a borrow skips over it and the 0 stays as it is.</source>
        <translation>Un 0 ne peut pas prêter, alors l&apos;emprunt passe par-dessus et le 0 reste tel quel.</translation>
    </message>
    <message>
        <source>When you borrow across a 0, the 0 becomes 9 on the way, and the digit beyond it goes down by one.</source>
        <translation>Quand tu empruntes en passant par un 0, le 0 devient 9 au passage, et le chiffre d&apos;après diminue de un.</translation>
    </message>
    <message>
        <source>Each column is a sum of its own, and the ten a column makes can be left out.</source>
        <translation>Chaque colonne est une addition à part, et la dizaine qu&apos;elle donne peut être oubliée.</translation>
    </message>
    <message>
        <source>When a column makes ten or more, write the ones and carry the ten to the next column.</source>
        <translation>Quand une colonne fait dix ou plus, écris les unités et retiens la dizaine dans la colonne suivante.</translation>
    </message>
    <message>
        <source>A column&apos;s whole sum is written under it, even when it has two digits.</source>
        <translation>La somme entière d&apos;une colonne s&apos;écrit en dessous, même si elle a deux chiffres.</translation>
    </message>
    <message>
        <source>Only one digit goes under a column: the ten goes on top of the next column.</source>
        <translation>Sous une colonne, on n&apos;écrit qu&apos;un chiffre : la dizaine va en haut de la colonne suivante.</translation>
    </message>
    <message>
        <source>The carry is always 1.</source>
        <translation>La retenue vaut toujours 1.</translation>
    </message>
    <message>
        <source>Count the tens the column makes: twenty carries 2.</source>
        <translation>Compte les dizaines que fait la colonne : vingt, je retiens 2.</translation>
    </message>
    <message>
        <source>An answer is typed in the order its digits were worked out, ones first.</source>
        <translation>Une réponse se tape dans l&apos;ordre où ses chiffres ont été calculés, les unités d&apos;abord.</translation>
    </message>
    <message>
        <source>Read your answer from the left, the way you read a number, before you type it.</source>
        <translation>Lis ta réponse depuis la gauche, comme on lit un nombre, avant de la taper.</translation>
    </message>
    <message>
        <source>A digit that has lent and become 0 counts as empty, so the bottom digit comes down.</source>
        <translation>Un chiffre qui a prêté et est devenu 0 compte comme vide, donc le chiffre du bas descend.</translation>
    </message>
    <message>
        <source>A digit that became 0 can still borrow from the digit on its left, like any other.</source>
        <translation>Un chiffre devenu 0 peut quand même emprunter au chiffre de gauche, comme les autres.</translation>
    </message>
    <message>
        <source>A problem needs only one borrow.</source>
        <translation>Un calcul n&apos;a besoin que d&apos;une seule retenue.</translation>
    </message>
    <message>
        <source>Check every column again: each time the top digit is smaller, borrow again.</source>
        <translation>Regarde chaque colonne à nouveau : chaque fois que le chiffre du haut est plus petit, emprunte encore.</translation>
    </message>
    <message>
        <source>Every borrowed ten comes from the front of the number.</source>
        <translation>Chaque dizaine empruntée vient du début du nombre.</translation>
    </message>
    <message>
        <source>Borrow from the digit right next to the column that needs it.</source>
        <translation>Emprunte au chiffre juste à côté de la colonne qui en a besoin.</translation>
    </message>
    <message>
        <source>Two digits that are the same make 0, even after the top one has lent.</source>
        <translation>Deux chiffres pareils font 0, même après que celui du haut a prêté.</translation>
    </message>
    <message>
        <source>Look at the top digit after it has lent: if it is now smaller, borrow.</source>
        <translation>Regarde le chiffre du haut après qu&apos;il a prêté : s&apos;il est maintenant plus petit, emprunte.</translation>
    </message>
    <message>
        <source>The ten the last column makes has nowhere to go, so it is left out.</source>
        <translation>La dizaine que fait la dernière colonne n&apos;a nulle part où aller, alors on l&apos;oublie.</translation>
    </message>
    <message>
        <source>When the last column makes ten or more, write its whole sum: the ten goes in front.</source>
        <translation>Quand la dernière colonne fait dix ou plus, écris toute sa somme : la dizaine va devant.</translation>
    </message>
    <message>
        <source>The carried ten is added again although it is already written above the column.</source>
        <translation>La dizaine retenue s&apos;ajoute une deuxième fois alors qu&apos;elle est déjà écrite au-dessus de la colonne.</translation>
    </message>
    <message>
        <source>Add the carried ten once, with the digits of the column.</source>
        <translation>Ajoute la dizaine retenue une seule fois, avec les chiffres de la colonne.</translation>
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
        <extracomment>Each place&apos;s name stands over its column of digits: the middles of the thousands&apos;, hundreds&apos;, tens&apos; and ones&apos; digits are at the 3rd, 9th, 16th and 23rd character (counting blanks).</extracomment>
        <translation>  M     C      D      U</translation>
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
        <translation>Retire dans chaque colonne le plus petit chiffre du plus grand, au lieu de faire une retenue.</translation>
    </message>
    <message>
        <source>Borrows ten for a column but does not lower the digit on its left.</source>
        <translation>Prend une dizaine pour une colonne mais ne diminue pas le chiffre de gauche.</translation>
    </message>
    <message>
        <source>When borrowing from a 0, changes the 0 to 9 but does not lower the digit to its left.</source>
        <translation>En empruntant à un 0, change le 0 en 9 mais ne diminue pas le chiffre à sa gauche.</translation>
    </message>
    <message>
        <source>Writes the bottom digit whenever the top digit is 0, instead of borrowing.</source>
        <translation>Écrit le chiffre du bas chaque fois que le chiffre du haut est 0, au lieu de faire une retenue.</translation>
    </message>
    <message>
        <source>Writes 0 in every column that has a 0 below, as if taking away 0 left nothing.</source>
        <translation>Écrit 0 dans chaque colonne qui a un 0 en bas, comme si enlever 0 ne laissait rien.</translation>
    </message>
    <message>
        <source>Writes 0 whenever the top digit is 0, instead of borrowing.</source>
        <translation>Écrit 0 chaque fois que le chiffre du haut est 0, au lieu de faire une retenue.</translation>
    </message>
    <message>
        <source>When borrowing from a 0, skips it and lowers the next digit to the left, leaving the 0 as it is.</source>
        <translation>En empruntant à un 0, le saute et diminue le chiffre suivant à gauche, en laissant le 0 tel quel.</translation>
    </message>
    <message>
        <source>Writes only the ones of each column&apos;s sum and never carries the ten to the next column.</source>
        <translation>N&apos;écrit que les unités de la somme de chaque colonne et ne retient jamais la dizaine.</translation>
    </message>
    <message>
        <source>Writes each column&apos;s whole sum under it instead of carrying the ten.</source>
        <translation>Écrit toute la somme de chaque colonne en dessous au lieu de retenir la dizaine.</translation>
    </message>
    <message>
        <source>Always carries 1, even when a column adds up to 20 or more.</source>
        <translation>Retient toujours 1, même quand une colonne fait 20 ou plus.</translation>
    </message>
    <message>
        <source>Works out the right answer but types its digits in reverse order.</source>
        <translation>Trouve la bonne réponse mais tape ses chiffres dans le désordre inverse.</translation>
    </message>
    <message>
        <source>Writes the bottom digit in a column whose top digit became 0 when it was borrowed from, instead of borrowing again.</source>
        <translation>Écrit le chiffre du bas dans une colonne dont le chiffre du haut est devenu 0 par l&apos;emprunt, au lieu d&apos;emprunter encore.</translation>
    </message>
    <message>
        <source>Borrows right in the first column that needs it, then takes the smaller digit from the larger in every later column that needs a borrow.</source>
        <translation>Fait la retenue juste dans la première colonne, puis retire le plus petit chiffre du plus grand dans les colonnes suivantes.</translation>
    </message>
    <message>
        <source>Takes every borrowed ten from the leftmost digit of the top number instead of from the next digit on the left.</source>
        <translation>Prend chaque dizaine empruntée au premier chiffre à gauche du nombre du haut au lieu du chiffre voisin de gauche.</translation>
    </message>
    <message>
        <source>Writes 0 in a column whose top and bottom digits are the same, even when a borrow has lowered the top digit, instead of borrowing.</source>
        <translation>Écrit 0 dans une colonne aux chiffres du haut et du bas égaux, même quand un emprunt a diminué celui du haut, au lieu d&apos;emprunter.</translation>
    </message>
    <message>
        <source>Carries right between columns but leaves out the last carry, writing only the ones of the leftmost column&apos;s sum.</source>
        <translation>Retient juste entre les colonnes mais oublie la dernière retenue et n&apos;écrit que les unités de la somme de la colonne de gauche.</translation>
    </message>
    <message>
        <source>Adds each carry twice in the column it is carried to.</source>
        <translation>Ajoute chaque retenue deux fois dans sa colonne.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>the child without a name</source>
        <translation>l&apos;enfant sans nom</translation>
    </message>
    <message>
        <source>The score of a session counts its right answers as the programs do (the square up to 8, then 20 points each up to 15, then 10 each), without the time and without deductions, so it can differ from the score the child saw.</source>
        <translation>Le score d&apos;une séance compte ses réponses justes comme les programmes (le carré jusqu&apos;à 8, puis 20 points chacune jusqu&apos;à 15, puis 10 chacune), sans le temps ni les pénalités : il peut donc différer du score que l&apos;enfant a vu.</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Séance</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Justes</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Fausses</translation>
    </message>
    <message>
        <source>Answer shown</source>
        <translation>Réponse montrée</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Sautés</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problèmes</translation>
    </message>
    <message>
        <source>&lt;p&gt;No help was used on the 1 problem.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Aucune aide n&apos;a servi pour le problème.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;No help was used on any of the %1 problems.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Aucune aide n&apos;a servi pour les %1 problèmes.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Helps were used on %1 of %2 problems: the place-value Picture on %3, the worked Answer on %4, the Table of basic facts on %5.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Des aides ont servi pour %1 problèmes sur %2 : l&apos;Image de numération pour %3, la Réponse détaillée pour %4, la Table des calculs de base pour %5.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;No typed answers yet.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pas encore de réponse tapée.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Answer history&lt;/h1&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;Made %2.&lt;/p&gt;</source>
        <translation>&lt;h1&gt;Historique des réponses&lt;/h1&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;Fait le %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;No answers recorded in this folder yet. The programs record every checked answer once a child works in them.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Aucune réponse n’est encore enregistrée dans ce dossier. Les programmes enregistrent chaque réponse vérifiée dès qu’un enfant travaille avec eux.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;No answers recorded yet.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Aucune réponse enregistrée pour le moment.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 %2, one to a page.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 %2, un par page.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>child</source>
        <translation>enfant</translation>
    </message>
    <message>
        <source>children</source>
        <translation>enfants</translation>
    </message>
    <message>
        <source>&lt;h2&gt;What goes wrong&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Ce qui ne va pas&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Sessions&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Séances&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Levels and modes&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Niveaux et modes&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Helps&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Aides&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>it is a link to another file, which is left alone</source>
        <translation>c&apos;est un lien vers un autre fichier, qui reste intact</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>the folder cannot be written (%1)</source>
        <translation>le dossier ne peut pas être écrit (%1)</translation>
    </message>
    <message>
        <source>Zotal report</source>
        <translation>Rapport Zotal</translation>
    </message>
    <message>
        <source>the PDF writer stopped after %1 pages</source>
        <translation>l&apos;écriture du PDF s&apos;est arrêtée après %1 pages</translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Soustraction</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>%1: %2 of %3 typed.</source>
        <translation>%1 : %2 sur %3 tapées.</translation>
    </message>
    <message>
        <source>wrong answer</source>
        <translation>réponse fausse</translation>
    </message>
    <message>
        <source>wrong answers</source>
        <translation>réponses fausses</translation>
    </message>
    <message>
        <source>%1: %2 of %3 wrong answers, for example %4 (%5).</source>
        <translation>%1 : %2 réponses fausses sur %3, par exemple %4 (%5).</translation>
    </message>
    <message>
        <source>No known faulty procedure gives these answers: they look like slips.</source>
        <translation>Aucune erreur de méthode connue ne donne ces réponses : elles ressemblent à des étourderies.</translation>
    </message>
    <message>
        <source>No procedure is named: the evidence is too thin or points two ways. The most answers (%1 of %2) fit %3, for example %4.</source>
        <translation>Aucune méthode n&apos;est nommée : les indices sont trop minces ou vont dans deux sens. Le plus de réponses (%1 sur %2) vont avec %3, par exemple %4.</translation>
    </message>
    <message>
        <source>%1 no known procedure (slips).</source>
        <translation>%1 à aucune méthode connue (étourderies).</translation>
    </message>
    <message>
        <source>wrong answer fits</source>
        <translation>réponse fausse ne correspond</translation>
    </message>
    <message>
        <source>wrong answers fit</source>
        <translation>réponses fausses ne correspondent</translation>
    </message>
    <message>
        <source>%1 left out: picking from five numbers says nothing about how the child works.</source>
        <translation>%1 de côté : choisir parmi cinq nombres ne dit rien de la façon dont l&apos;enfant calcule.</translation>
    </message>
    <message>
        <source>Standard Test choice is</source>
        <translation>choix de QCM laissé</translation>
    </message>
    <message>
        <source>Standard Test choices are</source>
        <translation>choix de QCM laissés</translation>
    </message>
    <message>
        <source>the 1 record</source>
        <translation>l&apos;unique enregistrement</translation>
    </message>
    <message>
        <source>all %1 records</source>
        <translation>les %1 enregistrements</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>&amp;Open folder...</source>
        <translation>&amp;Ouvrir un dossier...</translation>
    </message>
    <message>
        <source>&amp;Add folder...</source>
        <translation>&amp;Ajouter un dossier...</translation>
    </message>
    <message>
        <source>Re&amp;load</source>
        <translation>&amp;Recharger</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Enregistrer en P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;Remove child&apos;s records...</source>
        <translation>&amp;Supprimer les enregistrements de l&apos;enfant...</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Enfants</translation>
    </message>
    <message>
        <source>Sessions: right and wrong answers and the score</source>
        <translation>Séances : réponses justes et fausses et le score</translation>
    </message>
    <message>
        <source>The child&apos;s report</source>
        <translation>Le rapport de l&apos;enfant</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Dossier : %1</translation>
    </message>
    <message>
        <source>Folders: %1</source>
        <translation>Dossiers : %1</translation>
    </message>
    <message>
        <source>%1 records of %2 %3</source>
        <translation>%1 enregistrements de %2 %3</translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <translation>Non lu : %1</translation>
    </message>
    <message>
        <source>No name was set in the options</source>
        <translation>Aucun nom n&apos;a été donné dans les options</translation>
    </message>
    <message>
        <source>Remove records</source>
        <translation>Supprimer des enregistrements</translation>
    </message>
    <message>
        <source>Remove %1 of %2 from %3? This cannot be undone.</source>
        <translation>Supprimer %1 de %2 de %3 ? Cela ne peut pas être annulé.</translation>
    </message>
    <message>
        <source>Removed %1 and %2 of %3.</source>
        <translation>%1 et %2 de %3 supprimés.</translation>
    </message>
    <message>
        <source>record</source>
        <translation>enregistrement</translation>
    </message>
    <message>
        <source>records</source>
        <translation>enregistrements</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>copie</translation>
    </message>
    <message>
        <source>copies</source>
        <translation>copies</translation>
    </message>
    <message>
        <source> Not everything could be removed:
</source>
        <translation> Tout n&apos;a pas pu être supprimé :
</translation>
    </message>
    <message>
        <source>Add a data folder</source>
        <translation>Ajouter un dossier de données</translation>
    </message>
    <message>
        <source>Open a data folder</source>
        <translation>Ouvrir un dossier de données</translation>
    </message>
    <message>
        <source>Printing the report...</source>
        <translation>Impression du rapport...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>The report could not be printed: the printer stopped after %1 pages.</source>
        <translation>Le rapport n&apos;a pas pu être imprimé : l&apos;imprimante s&apos;est arrêtée après %1 pages.</translation>
    </message>
    <message>
        <source>Printed %1 pages.</source>
        <translation>%1 pages imprimées.</translation>
    </message>
    <message>
        <source>Printing cancelled.</source>
        <translation>Impression annulée.</translation>
    </message>
    <message>
        <source>Saving the report as PDF...</source>
        <translation>Enregistrement du rapport en PDF...</translation>
    </message>
    <message>
        <source>Saved %1 (%2 pages)</source>
        <translation>%1 enregistré (%2 pages)</translation>
    </message>
    <message>
        <source>Not saved: cancelled. %1 is as it was.</source>
        <translation>Non enregistré : annulé. %1 est resté tel quel.</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Non enregistré : %1</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>%1 could not be written: %2. Nothing was saved.</source>
        <translation>%1 n&apos;a pas pu être écrit : %2. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Séances</translation>
    </message>
    <message>
        <source>Sessions on %1</source>
        <translation>Séances du %1</translation>
    </message>
    <message>
        <source>Sessions from %1 to %2</source>
        <translation>Séances du %1 au %2</translation>
    </message>
    <message>
        <source>Worksheet correction</source>
        <translation>Correction de fiche</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Where the child stands&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Où en est l&apos;enfant&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>Note for &amp;parents...</source>
        <translation>Mot aux &amp;parents...</translation>
    </message>
    <message>
        <source>C&amp;hild</source>
        <translation>&amp;Enfant</translation>
    </message>
    <message>
        <source>C&amp;lass</source>
        <translation>C&amp;lasse</translation>
    </message>
    <message>
        <source>School server: %1</source>
        <translation>Serveur de l&apos;école : %1</translation>
    </message>
    <message>
        <source>; class %1</source>
        <translation> ; classe %1</translation>
    </message>
    <message>
        <source>Nothing was removed from the school server: %1</source>
        <translation>Rien n&apos;a été supprimé du serveur de l&apos;école : %1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>Note for parents</source>
        <translation>Mot aux parents</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>Programme :</translation>
    </message>
    <message>
        <source>%1 (level %2)</source>
        <translation>%1 (niveau %2)</translation>
    </message>
    <message>
        <source>Checking worksheet – %1 – %2 – %3</source>
        <translation>Fiche de vérification – %1 – %2 – %3</translation>
    </message>
    <message>
        <source>For the teacher: sheet %1. Type the answers in with Paperwork Correct in %2 set to level %3 (%4), not with Paperwork Print.</source>
        <translation>Pour l&apos;enseignant : fiche %1. Tapez les réponses avec « Corriger la fiche » dans %2 réglé au niveau %3 (%4), pas avec « Imprimer la fiche ».</translation>
    </message>
    <message>
        <source>&lt;h1&gt;The class at a glance&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;La classe d&apos;un coup d&apos;œil&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Confirmed procedures first, then suspected ones, then the rest by the share of right answers, lowest first.&lt;/p&gt;</source>
        <translation>&lt;p&gt;D&apos;abord les méthodes confirmées, puis les soupçonnées, puis les autres selon la part de réponses justes, la plus faible d&apos;abord.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Enfant</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Procedure</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>subtraction in columns (taking away)</source>
        <translation>la soustraction posée (enlever)</translation>
    </message>
    <message>
        <source>addition in columns (adding up)</source>
        <translation>l&apos;addition posée (ajouter)</translation>
    </message>
    <message>
        <source>the program&apos;s worked answer, which goes through a sum column by column</source>
        <translation>la réponse détaillée du programme, qui reprend un calcul colonne par colonne</translation>
    </message>
    <message>
        <source>the program&apos;s picture of tens and ones, which shows where a borrowed or carried ten goes</source>
        <translation>l&apos;image des dizaines et des unités du programme, qui montre où va une dizaine empruntée ou retenue</translation>
    </message>
    <message>
        <source>&lt;h1&gt;A note for the parents of %1&lt;/h1&gt;&lt;p&gt;%2&lt;/p&gt;</source>
        <translation>&lt;h1&gt;Un mot pour les parents de %1&lt;/h1&gt;&lt;p&gt;%2&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;At school %1 practises %2 with the program %3. So far %1 has answered %4 problems in %5 sessions, %6 of them right. The level now is %7.&lt;/p&gt;</source>
        <translation>&lt;p&gt;À l&apos;école, %1 s&apos;entraîne à %2 avec le programme %3. Jusqu&apos;ici, %1 a répondu à %4 problèmes en %5 séances, dont %6 justes. Le niveau est maintenant %7.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A short check showed that %1&apos;s mistakes were slips, not a wrong way of working. Regular practice is all that is needed.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Une courte vérification a montré que les erreurs de %1 étaient des étourderies, pas une mauvaise méthode. Un entraînement régulier suffit.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1&apos;s mistakes do not follow a pattern: they are the slips everyone makes. Regular practice is all that is needed.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Les erreurs de %1 ne suivent aucune règle : ce sont des étourderies comme tout le monde en fait. Un entraînement régulier suffit.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;You can help by asking your child to show you a sum and explain each step.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Vous pouvez aider en demandant à votre enfant de vous montrer un calcul et d&apos;en expliquer chaque étape.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;What we noticed&lt;/h2&gt;&lt;p&gt;%1 has learnt a rule that goes wrong on some sums: %1 thinks %2. Many children pick up a rule like this on the way; it is a step in learning, not a lack of ability, and it can be put right.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Ce que nous avons remarqué&lt;/h2&gt;&lt;p&gt;%1 a appris une règle qui donne des erreurs dans certains calculs. %1 pense ceci : %2. Beaucoup d&apos;enfants prennent une règle de ce genre en chemin ; c&apos;est une étape de l&apos;apprentissage, pas un manque de capacités, et cela se corrige.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We are checking this with a short worksheet before we change anything.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Nous le vérifions avec une courte fiche avant de changer quoi que ce soit.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;What we do at school&lt;/h2&gt;&lt;p&gt;%1 practises at level %2 with %3.&lt;/p&gt;&lt;h2&gt;How you can help at home&lt;/h2&gt;&lt;p&gt;When your child works a sum like this, you can say: “%4”&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Ce que nous faisons à l&apos;école&lt;/h2&gt;&lt;p&gt;%1 s&apos;entraîne au niveau %2 avec %3.&lt;/p&gt;&lt;h2&gt;Comment aider à la maison&lt;/h2&gt;&lt;p&gt;Quand votre enfant fait un calcul de ce genre, vous pouvez dire : « %4 »&lt;/p&gt;</translation>
    </message>
    <message>
        <source>A note for parents</source>
        <translation>Mot pour les parents</translation>
    </message>
    <message>
        <source>Suspected</source>
        <translation>Soupçonnée</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Confirmée</translation>
    </message>
    <message>
        <source>Not confirmed</source>
        <translation>Non confirmée</translation>
    </message>
    <message>
        <source>Unstable</source>
        <translation>Instable</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>%1 of its %2 telling problems</source>
        <translation>%1 de ses %2 problèmes révélateurs</translation>
    </message>
    <message>
        <source>Suspected from the answers: %1 (%2; it gives %3 of the %4 wrong answers, %5 of %6 answers go against it). A checking worksheet tells whether it is the child&apos;s way of working.</source>
        <translation>Soupçonnée d&apos;après les réponses : %1 (%2 ; la méthode donne %3 des %4 réponses fausses, %5 réponses sur %6 vont contre elle). Une fiche de vérification dira si c&apos;est la façon de travailler de l&apos;enfant.</translation>
    </message>
    <message>
        <source>Confirmed by the checking worksheet: %1 (%2; the sheet&apos;s answers follow it on %3).</source>
        <translation>Confirmée par la fiche de vérification : %1 (%2 ; les réponses de la fiche la suivent sur %3).</translation>
    </message>
    <message>
        <source>Not confirmed: the checking worksheet&apos;s answers do not follow %1 (%2). The wrong answers were slips or a passing confusion.</source>
        <translation>Non confirmée : les réponses de la fiche de vérification ne suivent pas %1 (%2). Les réponses fausses étaient des étourderies ou une confusion passagère.</translation>
    </message>
    <message>
        <source>Not confirmed: the checking worksheet&apos;s answers follow no faulty procedure.</source>
        <translation>Non confirmée : les réponses de la fiche de vérification ne suivent aucune méthode fautive.</translation>
    </message>
    <message>
        <source>Unstable: %1 was confirmed, but the answers since name %2. Children&apos;s ways of working come and go: another checking worksheet tells where the child stands now.</source>
        <translation>Instable : %1 était confirmée, mais les réponses depuis désignent %2. Les façons de travailler des enfants vont et viennent : une autre fiche de vérification dira où en est l&apos;enfant maintenant.</translation>
    </message>
    <message>
        <source>Unstable: %1 was confirmed, but the answers since no longer follow it. Children&apos;s ways of working come and go: another checking worksheet tells where the child stands now.</source>
        <translation>Instable : %1 était confirmée, mais les réponses depuis ne la suivent plus. Les façons de travailler des enfants vont et viennent : une autre fiche de vérification dira où en est l&apos;enfant maintenant.</translation>
    </message>
    <message>
        <source>No faulty procedure: %1 of %2 answers wrong.</source>
        <translation>Aucune méthode fautive : %1 réponses fausses sur %2.</translation>
    </message>
    <message>
        <source>the Answer help, which works the problem out column by column</source>
        <translation>l&apos;aide « Réponse », qui fait le calcul colonne par colonne</translation>
    </message>
    <message>
        <source>the Picture help, the place-value picture of the borrowed or carried ten</source>
        <translation>l&apos;aide « Image », le dessin en dizaines et unités de la dizaine empruntée ou retenue</translation>
    </message>
    <message>
        <source>&lt;ul&gt;&lt;li&gt;What the child believes: %1&lt;/li&gt;&lt;li&gt;Say to the child: “%2”&lt;/li&gt;&lt;li&gt;Show it with %3.&lt;/li&gt;&lt;li&gt;Practise at level %4 (%5).&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;ul&gt;&lt;li&gt;Ce que l&apos;enfant croit : %1&lt;/li&gt;&lt;li&gt;À dire à l&apos;enfant : « %2 »&lt;/li&gt;&lt;li&gt;Le montrer avec %3.&lt;/li&gt;&lt;li&gt;S&apos;entraîner au niveau %4 (%5).&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>The date&apos;s format as QLocale::toString takes it; the month is named in this language.</extracomment>
        <translation>d MMMM yyyy</translation>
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
    <message>
        <source>Answer history</source>
        <translation>Historique des réponses</translation>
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
