<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AnswerButton</name>
    <message>
        <source>Answer %1: </source>
        <translation>Réponse %1&#x202f;: </translation>
    </message>
</context>
<context>
    <name>FileCheck</name>
    <message>
        <source>none of its 4 answers</source>
        <extracomment>How many answers a record cut short has; follows &quot;it has &quot;.</extracomment>
        <translation>aucune sur 4</translation>
    </message>
    <message>
        <source>%1 of its 4 answer</source>
        <translation>%1 sur 4</translation>
    </message>
    <message>
        <source>%1 of its 4 answers</source>
        <translation>%1 sur 4</translation>
    </message>
    <message>
        <source>empty question: this record is never asked (records follow each other without blank lines)</source>
        <translation>question vide&#x202f;: cette fiche n’est jamais posée (les fiches se suivent sans lignes vides)</translation>
    </message>
    <message>
        <source>question shorter than %1 characters: %2 is never asked</source>
        <translation>question de moins de %1 caractères&#x202f;: %2 n’est jamais posée</translation>
    </message>
    <message>
        <source>the same question as line %1</source>
        <translation>la même question qu’à la ligne %1</translation>
    </message>
    <message>
        <source>the correct answer is empty: no button shows it, so the question can never be answered right</source>
        <translation>la bonne réponse est vide&#x202f;: aucun bouton ne l’affiche, la question ne peut donc jamais être réussie</translation>
    </message>
    <message>
        <source>wrong answer %1 is the same as the correct answer: choosing it counts as correct</source>
        <translation>la mauvaise réponse %1 est identique à la bonne réponse&#x202f;: la choisir compte comme juste</translation>
    </message>
    <message>
        <source>not valid UTF-8, read as Windows-1252: %1</source>
        <translation>UTF-8 non valide, lu comme du Windows-1252&#x202f;: %1</translation>
    </message>
    <message>
        <source>a line feed without a carriage return does not end a line; it stays in the text (lines end with CR LF or CR)</source>
        <translation>un saut de ligne sans retour chariot ne termine pas la ligne&#x202f;; il reste dans le texte (les lignes se terminent par CR LF ou CR)</translation>
    </message>
    <message>
        <source>the file ends inside this record: it has %1; a missing answer stays empty, or keeps a text of the question file loaded before</source>
        <translation>le fichier se termine au milieu de cette fiche (réponses présentes&#x202f;: %1)&#x202f;; une réponse manquante reste vide, ou garde un texte du fichier de questions chargé auparavant</translation>
    </message>
    <message>
        <source>an empty line after the last record counts as one more record, with an empty question that is never asked</source>
        <translation>une ligne vide après la dernière fiche compte comme une fiche de plus, avec une question vide qui n’est jamais posée</translation>
    </message>
    <message>
        <source>NUL bytes, which no text file holds: this is binary data, not a question file (%1 line with NUL bytes)</source>
        <translation>des octets NUL, qu’aucun fichier texte ne contient&#x202f;: ce sont des données binaires, pas un fichier de questions (%1 ligne avec des octets NUL)</translation>
    </message>
    <message>
        <source>NUL bytes, which no text file holds: this is binary data, not a question file (%1 lines with NUL bytes)</source>
        <translation>des octets NUL, qu’aucun fichier texte ne contient&#x202f;: ce sont des données binaires, pas un fichier de questions (%1 lignes avec des octets NUL)</translation>
    </message>
    <message>
        <source>only the first %1 records are read: everything from here on is ignored</source>
        <translation>seules les %1 premières fiches sont lues&#x202f;: tout ce qui suit est ignoré</translation>
    </message>
    <message>
        <source>only the first %1 records are read: the %2 from here on (%3) are ignored</source>
        <extracomment>%1 is the most records read, %2 how many lines are ignored (&quot;1 line&quot;, &quot;7 lines&quot;), %3 how many records they make (&quot;1 record&quot;, &quot;2 records&quot;).</extracomment>
        <translation>seules les %1 premières fiches sont lues&#x202f;: la suite, %2 (%3), est ignorée</translation>
    </message>
    <message>
        <source>%1 line</source>
        <translation>%1 ligne</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 lignes</translation>
    </message>
    <message>
        <source>%1 record</source>
        <translation>%1 fiche</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 fiches</translation>
    </message>
    <message>
        <source>the file goes on past the first %1 MiB, which is all the game reads of a question file: nothing after this point is read</source>
        <translation>le fichier dépasse les %1 premiers Mio, tout ce que le jeu lit d’un fichier de questions&#x202f;: rien n’est lu après cet endroit</translation>
    </message>
    <message>
        <source>the file holds no records: a game cannot start</source>
        <translation>le fichier ne contient aucune fiche&#x202f;: une partie ne peut pas commencer</translation>
    </message>
    <message>
        <source>no question has %1 characters or more: a game cannot start</source>
        <translation>aucune question n’a %1 caractères ou plus&#x202f;: une partie ne peut pas commencer</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>impossible à ouvrir</translation>
    </message>
    <message>
        <source>a read failed after line %1</source>
        <translation>une lecture a échoué après la ligne %1</translation>
    </message>
    <message>
        <source>a read failed</source>
        <translation>une lecture a échoué</translation>
    </message>
    <message>
        <source>the file is empty: it loads no questions</source>
        <translation>le fichier est vide&#x202f;: il ne charge aucune question</translation>
    </message>
    <message>
        <source>the file has only 1 byte: it loads no questions</source>
        <translation>le fichier n’a qu’un octet&#x202f;: il ne charge aucune question</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Select the best answer.</source>
        <extracomment>Status bar message during a game; fits 200 x 19 px at 12 pt bold, centred.</extracomment>
        <translation>Donnez la bonne réponse.</translation>
    </message>
    <message>
        <source>The meadow</source>
        <translation>La prairie</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>What a status value is read out as once a game has ended and its label is empty.</extracomment>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Time left: none</source>
        <translation>Temps restant&#x202f;: aucun</translation>
    </message>
    <message>
        <source>Time left: %1 min. %2 sec.</source>
        <translation>Temps restant&#x202f;: %1 min %2 s</translation>
    </message>
    <message>
        <source>&amp;Files</source>
        <extracomment>Menu on the menu bar; &amp; marks the access key, unique among the bar&apos;s entries.</extracomment>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Begin New Game</source>
        <extracomment>Files menu entry; &amp; marks the access key, unique within the Files menu.</extracomment>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;New Questions</source>
        <extracomment>Files menu entry: choose another question file; &amp; marks the access key, unique within the Files menu.</extracomment>
        <translation>&amp;Charger des questions</translation>
    </message>
    <message>
        <source>E&amp;dit Questions</source>
        <extracomment>Files menu entry: opens the question editor; &amp; marks the access key, unique within the Files menu.</extracomment>
        <translation>&amp;Modifier les questions</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Files menu entry: ends the program; &amp; marks the access key, unique within the Files menu.</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Menu on the menu bar; &amp; marks the access key, unique among the bar&apos;s entries.</extracomment>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Game Length</source>
        <extracomment>Options menu entry: opens the options window; &amp; marks the access key.</extracomment>
        <translation>&amp;Durée de la partie</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <extracomment>Command on the menu bar itself; &amp; marks the access key. In English it shares its letter with the Help menu on purpose (Alt+H alternates between the two); a translation may give each its own letter.</extracomment>
        <translation>&amp;Meilleurs scores</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu on the menu bar; &amp; marks the access key.</extracomment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>Help menu entry</comment>
        <extracomment>Help menu entry: opens the help document; &amp; marks the access key, unique within the Help menu.</extracomment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Help menu entry: opens the About window; &amp; marks the access key, unique within the Help menu.</extracomment>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Turns Left:</source>
        <extracomment>Status bar label; fits 73 px at 9.75 pt bold.</extracomment>
        <translation>Tours&#x202f;:</translation>
    </message>
    <message>
        <source>Time Left:</source>
        <extracomment>Status bar label; fits 71 px at 9.75 pt bold.</extracomment>
        <translation>Temps&#x202f;:</translation>
    </message>
    <message>
        <source>min.</source>
        <extracomment>Status bar: abbreviation of minutes after the number; fits 33 px at 9.75 pt bold.</extracomment>
        <translation>min</translation>
    </message>
    <message>
        <source>sec.</source>
        <extracomment>Status bar: abbreviation of seconds after the number; fits 28 px at 9.75 pt bold.</extracomment>
        <translation>s</translation>
    </message>
    <message>
        <source>Score:</source>
        <extracomment>Status bar label; fits 43 px at 9.75 pt bold.</extracomment>
        <translation>Score&#x202f;:</translation>
    </message>
    <message>
        <source>Bonus:</source>
        <extracomment>Status bar label: the time bonus; fits 52 px at 9.75 pt bold.</extracomment>
        <translation>Bonus&#x202f;:</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barre d’état</translation>
    </message>
    <message>
        <source>&amp;BEGIN NEW GAME</source>
        <extracomment>Button in the status bar, in capitals; fits a 220 x 23 px button at 12 pt bold. &amp; marks the access key, unique in the main window.</extracomment>
        <translation>&amp;NOUVELLE PARTIE</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>Exit button</comment>
        <extracomment>Button in the status bar: ends the program; fits a 57 x 22 px button at 12 pt bold. &amp; marks the access key, unique in the main window.</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Pot of gold %1</source>
        <translation>Pot d’or %1</translation>
    </message>
    <message>
        <source>Catch him for a pot of gold and 100 points</source>
        <translation>Attrapez-le pour un pot d’or et 100 points</translation>
    </message>
    <message>
        <source>The caught leprechaun dances on the meadow</source>
        <translation>Le leprechaun attrapé danse sur la prairie</translation>
    </message>
    <message>
        <source>Turns left: </source>
        <translation>Tours restants&#x202f;: </translation>
    </message>
    <message>
        <source>Score: </source>
        <translation>Score&#x202f;: </translation>
    </message>
    <message>
        <source>Bonus: </source>
        <translation>Bonus&#x202f;: </translation>
    </message>
    <message>
        <source>The leprechaun peeks out from behind the left tree, on its right side</source>
        <translation>Le leprechaun passe la tête derrière l’arbre de gauche, du côté droit</translation>
    </message>
    <message>
        <source>The leprechaun peeks over the left rock; only his hat shows</source>
        <translation>Le leprechaun regarde par-dessus le rocher de gauche&#x202f;; seul son chapeau dépasse</translation>
    </message>
    <message>
        <source>The leprechaun peeks out from behind the left tree, on its left side</source>
        <translation>Le leprechaun passe la tête derrière l’arbre de gauche, du côté gauche</translation>
    </message>
    <message>
        <source>The leprechaun peeks out from behind the right tree</source>
        <translation>Le leprechaun passe la tête derrière l’arbre de droite</translation>
    </message>
    <message>
        <source>The leprechaun peeks in at the right edge of the meadow</source>
        <translation>Le leprechaun passe la tête au bord droit de la prairie</translation>
    </message>
    <message>
        <source>The leprechaun peeks over a rock in the bottom left corner; only his hat shows</source>
        <translation>Le leprechaun regarde par-dessus un rocher dans le coin en bas à gauche&#x202f;; seul son chapeau dépasse</translation>
    </message>
    <message>
        <source>The leprechaun peeks in at the left edge of the meadow</source>
        <translation>Le leprechaun passe la tête au bord gauche de la prairie</translation>
    </message>
    <message>
        <source>The leprechaun peeks over the right rock; only his hat shows</source>
        <translation>Le leprechaun regarde par-dessus le rocher de droite&#x202f;; seul son chapeau dépasse</translation>
    </message>
    <message>
        <source>The leprechaun peeks over a rock at the bottom, right of the middle; only his hat shows</source>
        <translation>Le leprechaun regarde par-dessus un rocher en bas, à droite du milieu&#x202f;; seul son chapeau dépasse</translation>
    </message>
    <message>
        <source>The leprechaun peeks up out of the grass at the bottom, left of the middle</source>
        <translation>Le leprechaun sort la tête de l’herbe en bas, à gauche du milieu</translation>
    </message>
    <message>
        <source>The leprechaun peeks up out of the grass in the bottom left corner</source>
        <translation>Le leprechaun sort la tête de l’herbe dans le coin en bas à gauche</translation>
    </message>
    <message>
        <source>The leprechaun peeks up out of the grass at the bottom, in the middle</source>
        <translation>Le leprechaun sort la tête de l’herbe en bas, au milieu</translation>
    </message>
    <message>
        <source>The leprechaun peeks out in the bottom right corner</source>
        <translation>Le leprechaun passe la tête dans le coin en bas à droite</translation>
    </message>
    <message>
        <source>Time left: %1 %2</source>
        <extracomment>%1 is the minutes (&quot;3 minutes&quot;), %2 the seconds (&quot;1 second&quot;).</extracomment>
        <translation>Temps restant&#x202f;: %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>time left, read out</comment>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <comment>time left, read out</comment>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source> 5 pots of gold</source>
        <extracomment>Option button; the leading blank lines the digit up under &quot;10&quot;. Fits 105 px (with the button&apos;s circle) at 8.25 pt.</extracomment>
        <translation> 5 pots d’or</translation>
    </message>
    <message>
        <source>10 pots of gold</source>
        <extracomment>Option button; fits 115 px (with the button&apos;s circle) at 8.25 pt.</extracomment>
        <translation>10 pots d’or</translation>
    </message>
    <message>
        <source>15 pots of gold</source>
        <extracomment>Option button; fits 111 px (with the button&apos;s circle) at 8.25 pt.</extracomment>
        <translation>15 pots d’or</translation>
    </message>
    <message>
        <source> 1 minute</source>
        <extracomment>Option button; the leading blank lines the digit up under &quot;10&quot;. Fits 105 px (with the button&apos;s circle) at 8.25 pt.</extracomment>
        <translation> 1 minute</translation>
    </message>
    <message>
        <source> 3 minutes</source>
        <extracomment>Option button; the leading blank lines the digit up under &quot;10&quot;. Fits 97 px (with the button&apos;s circle) at 8.25 pt.</extracomment>
        <translation> 3 minutes</translation>
    </message>
    <message>
        <source> 5 minutes</source>
        <extracomment>Option button; the leading blank lines the digit up under &quot;10&quot;. Fits 105 px (with the button&apos;s circle) at 8.25 pt.</extracomment>
        <translation> 5 minutes</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <extracomment>Option button; fits 97 px (with the button&apos;s circle) at 8.25 pt.</extracomment>
        <translation>10 minutes</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Window title until the game&apos;s title is put before it.</extracomment>
        <translation>Options</translation>
    </message>
    <message>
        <source>Number of Pots of Gold</source>
        <extracomment>Frame title; fits 137 px at 8.25 pt.</extracomment>
        <translation>Nombre de pots d’or</translation>
    </message>
    <message>
        <source>Length of Game</source>
        <extracomment>Frame title; fits 129 px at 8.25 pt.</extracomment>
        <translation>Durée de la partie</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Fits a 73 x 25 px button at 8.25 pt.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1--Options</source>
        <comment>%1 is the game&apos;s title</comment>
        <translation>%1--Options</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source> filename</source>
        <comment>placeholder until a file is chosen; the leading blank is a margin</comment>
        <translation> nom du fichier</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Fits a 73 x 25 px button at 8.25 pt.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1--Load Question File</source>
        <comment>%1 is the game&apos;s title</comment>
        <translation>%1--Charger un fichier de questions</translation>
    </message>
</context>
<context>
    <name>Form6</name>
    <message>
        <source>High Scores</source>
        <extracomment>Window title until the game&apos;s title and the score file&apos;s name replace it.</extracomment>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Fits a 65 x 25 px button at 8.25 pt.</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>WRONG!  The correct answer is:</source>
        <extracomment>Title of the box that shows the correct answer after a wrong one; the box is as wide as its title needs.</extracomment>
        <translation>FAUX&#x202f;!  La bonne réponse est&#x202f;:</translation>
    </message>
    <message>
        <source>%1--Load New Questions</source>
        <comment>%1 is the game&apos;s title</comment>
        <translation>%1--Charger de nouvelles questions</translation>
    </message>
    <message>
        <source>Old Scores Kept</source>
        <extracomment>%1 is the score file&apos;s name, %2 the name of the copy of the old file.</extracomment>
        <translation>Anciens scores conservés</translation>
    </message>
    <message>
        <source>Not all of the score file &quot;%1&quot; was in the high-score table, so the old file was kept as &quot;%2&quot;.</source>
        <translation>Le tableau des meilleurs scores ne contenait pas tout le fichier des scores &quot;%1&quot;&#x202f;: l’ancien fichier a donc été conservé sous le nom &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Scores Not Saved</source>
        <extracomment>%1 is the score file&apos;s name, %2 why it could not be written, as &quot;the disk is full&quot;.</extracomment>
        <translation>Scores non enregistrés</translation>
    </message>
    <message>
        <source>The score file &quot;%1&quot; could not be written: %2. The new score stays in the table only until the game is closed.</source>
        <translation>Le fichier des scores &quot;%1&quot; n’a pas pu être écrit&#x202f;: %2. Le nouveau score ne reste dans le tableau que jusqu’à la fermeture du jeu.</translation>
    </message>
    <message>
        <source>Your score of %1 adds your name to the high score list</source>
        <extracomment>%1 is the score with a blank or a minus sign before it.</extracomment>
        <translation>Votre score de %1 inscrit votre nom au tableau des meilleurs scores</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Entrez votre nom&#x202f;:</translation>
    </message>
    <message>
        <source>High Score</source>
        <translation>Meilleur score</translation>
    </message>
    <message>
        <source>%1 Scores--%2</source>
        <comment>%1 is the game&apos;s title, %2 the score file&apos;s name</comment>
        <translation>Scores de %1--%2</translation>
    </message>
    <message>
        <source>High Scores Changed</source>
        <extracomment>%1 is the score file&apos;s name, %2 the score, as a plain number.</extracomment>
        <translation>Meilleurs scores modifiés</translation>
    </message>
    <message>
        <source>Another game has saved higher scores in &quot;%1&quot; in the meantime, so the score of %2 no longer makes the high-score list.</source>
        <translation>Un autre jeu a enregistré entre-temps de meilleurs scores dans &quot;%1&quot;&#x202f;: le score de %2 n’entre donc plus dans le tableau des meilleurs scores.</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>%1--Help</source>
        <comment>%1 is the game&apos;s title</comment>
        <translation>%1--Aide</translation>
    </message>
    <message>
        <source>The help document &quot;%1&quot; is too large or too deeply nested to be shown.</source>
        <translation>Le document d’aide &quot;%1&quot; est trop grand ou trop profondément imbriqué pour être affiché.</translation>
    </message>
    <message>
        <source>The help document &quot;%1&quot; could not be read.</source>
        <translation>Le document d’aide &quot;%1&quot; n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>The help document &quot;%1&quot; could not be found.</source>
        <translation>Le document d’aide &quot;%1&quot; est introuvable.</translation>
    </message>
</context>
<context>
    <name>ImportCsv</name>
    <message>
        <source>not enough memory to read a field: the rest of the file is not read</source>
        <translation>pas assez de mémoire pour lire un champ&#x202f;: le reste du fichier n’est pas lu</translation>
    </message>
    <message>
        <source>a quoted field that begins in this row is never closed: everything up to the end of the file is in it</source>
        <translation>un champ entre guillemets qui commence dans cette ligne n’est jamais fermé&#x202f;: tout ce qui suit jusqu’à la fin du fichier en fait partie</translation>
    </message>
    <message>
        <source>the header names no column for the correct answer: the columns are read in order, question, correct answer, wrong answers</source>
        <translation>l’en-tête ne nomme aucune colonne pour la bonne réponse&#x202f;: les colonnes sont lues dans l’ordre, question, bonne réponse, mauvaises réponses</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>line %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <source>Wrong answer %1</source>
        <translation>Mauvaise réponse %1</translation>
    </message>
    <message>
        <source>a spreadsheet file (CSV or TSV)</source>
        <translation>un fichier de tableur (CSV ou TSV)</translation>
    </message>
    <message>
        <source>trivia-service JSON</source>
        <translation>du JSON de service de quiz</translation>
    </message>
    <message>
        <source>trivia-archive text</source>
        <translation>du texte d’archive de quiz</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>Importer %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>&quot;%1&quot; ne peut pas être lu&#x202f;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported: it is neither a spreadsheet file (CSV or TSV) nor trivia-service JSON nor trivia-archive text.</source>
        <translation>&quot;%1&quot; ne peut pas être importé&#x202f;: ce n’est ni un fichier de tableur (CSV ou TSV), ni du JSON de service de quiz, ni du texte d’archive de quiz.</translation>
    </message>
    <message>
        <source>Read as:</source>
        <translation>Lu comme&#x202f;:</translation>
    </message>
    <message>
        <source>&amp;Records to add:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Fiches à ajouter&#x202f;:</translation>
    </message>
    <message>
        <source>Records to add</source>
        <translation>Fiches à ajouter</translation>
    </message>
    <message>
        <source>What the import reports</source>
        <translation>Ce que l’importation signale</translation>
    </message>
    <message>
        <source>&amp;Add Records</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Ajouter les fiches</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported: %2</source>
        <translation>&quot;%1&quot; ne peut pas être importé&#x202f;: %2</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Virgule</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Point-virgule</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulation</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <source>&amp;Delimiter:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>Sé&amp;parateur&#x202f;:</translation>
    </message>
    <message>
        <source>&amp;First row names the columns</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>La première ligne &amp;nomme les colonnes</translation>
    </message>
    <message>
        <source>&amp;Question:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Question&#x202f;:</translation>
    </message>
    <message>
        <source>&amp;Correct answer:</source>
        <translation>&amp;Bonne réponse&#x202f;:</translation>
    </message>
    <message>
        <source>Wrong answer &amp;1:</source>
        <translation>Mauvaise réponse &amp;1&#x202f;:</translation>
    </message>
    <message>
        <source>Wrong answer &amp;2:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>Mauvaise réponse &amp;2&#x202f;:</translation>
    </message>
    <message>
        <source>Wrong answer &amp;3:</source>
        <translation>Mauvaise réponse &amp;3&#x202f;:</translation>
    </message>
    <message>
        <source>Question column</source>
        <translation>Colonne de la question</translation>
    </message>
    <message>
        <source>Correct answer column</source>
        <translation>Colonne de la bonne réponse</translation>
    </message>
    <message>
        <source>Wrong answer 1 column</source>
        <translation>Colonne de la mauvaise réponse 1</translation>
    </message>
    <message>
        <source>Wrong answer 2 column</source>
        <translation>Colonne de la mauvaise réponse 2</translation>
    </message>
    <message>
        <source>Wrong answer 3 column</source>
        <translation>Colonne de la mauvaise réponse 3</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucune)</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Colonne %1&#x202f;: %2</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1&#x202f;: %2</translation>
    </message>
    <message>
        <source>1 record can be added.</source>
        <translation>1 fiche peut être ajoutée.</translation>
    </message>
    <message>
        <source>%1 records can be added.</source>
        <translation>%1 fiches peuvent être ajoutées.</translation>
    </message>
    <message>
        <source>1 record is left out.</source>
        <translation>1 fiche est laissée de côté.</translation>
    </message>
    <message>
        <source>%1 records are left out.</source>
        <translation>%1 fiches sont laissées de côté.</translation>
    </message>
    <message>
        <source>What the import re&amp;ports:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>Ce que l’importation &amp;signale&#x202f;:</translation>
    </message>
</context>
<context>
    <name>ImportFormats</name>
    <message>
        <source>a spreadsheet file (CSV or TSV)</source>
        <translation>un fichier de tableur (CSV ou TSV)</translation>
    </message>
    <message>
        <source>trivia-service JSON</source>
        <translation>du JSON de service de quiz</translation>
    </message>
    <message>
        <source>trivia-archive text</source>
        <translation>du texte d’archive de quiz</translation>
    </message>
</context>
<context>
    <name>ImportInput</name>
    <message>
        <source>%1 MiB</source>
        <translation>%1 Mio</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>larger than %1, far more than any collection of questions: it is not read</source>
        <translation>plus de %1, bien plus que n’importe quel recueil de questions&#x202f;: il n’est pas lu</translation>
    </message>
</context>
<context>
    <name>ImportReport</name>
    <message>
        <source>neither a spreadsheet file (CSV or TSV: no comma, semicolon or tab divides its lines into columns) nor trivia-service JSON nor trivia-archive text</source>
        <translation>ni un fichier de tableur (CSV ou TSV&#x202f;: aucune virgule, aucun point-virgule ni aucune tabulation ne divise ses lignes en colonnes), ni du JSON de service de quiz, ni du texte d’archive de quiz</translation>
    </message>
    <message>
        <source>the file is empty: there is nothing to import</source>
        <translation>le fichier est vide&#x202f;: il n’y a rien à importer</translation>
    </message>
    <message>
        <source>not a spreadsheet file: no comma, semicolon or tab divides its lines into columns</source>
        <translation>pas un fichier de tableur&#x202f;: aucune virgule, aucun point-virgule ni aucune tabulation ne divise ses lignes en colonnes</translation>
    </message>
    <message>
        <source>not trivia-archive text: no line begins a question with &quot;#Q&quot;</source>
        <translation>pas du texte d’archive de quiz&#x202f;: aucune ligne ne commence une question par &quot;#Q&quot;</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>%1 says why, as &quot;no such file&quot;.</extracomment>
        <translation>illisible&#x202f;: %1</translation>
    </message>
    <message>
        <source>a binary file, not a spreadsheet file (CSV or TSV), trivia-service JSON or trivia-archive text</source>
        <translation>un fichier binaire, ni un fichier de tableur (CSV ou TSV), ni du JSON de service de quiz, ni du texte d’archive de quiz</translation>
    </message>
    <message>
        <source>the same question as line %1</source>
        <extracomment>%1 is the line of the first one, in the same file.</extracomment>
        <translation>la même question qu’à la ligne %1</translation>
    </message>
    <message>
        <source>the same question as %1:%2</source>
        <translation>la même question qu’en %1:%2</translation>
    </message>
    <message>
        <source>nothing written: %1</source>
        <extracomment>%1 says why, as &quot;no record can be imported&quot;.</extracomment>
        <translation>rien n’est écrit&#x202f;: %1</translation>
    </message>
    <message>
        <source>the input cannot be imported</source>
        <translation>l’entrée ne peut pas être importée</translation>
    </message>
    <message>
        <source>%1 of %2 inputs cannot be imported</source>
        <translation>entrées impossibles à importer&#x202f;: %1 sur %2</translation>
    </message>
    <message>
        <source>no record can be imported</source>
        <translation>aucune fiche ne peut être importée</translation>
    </message>
    <message>
        <source>this record is not written: a question file holds %1 records (--split writes every record)</source>
        <translation>cette fiche n’est pas écrite&#x202f;: un fichier de questions contient %1 fiches (--split écrit toutes les fiches)</translation>
    </message>
    <message>
        <source>this record and the %1 after it are not written: a question file holds %2 records (--split writes every record)</source>
        <translation>cette fiche et les %1 suivantes ne sont pas écrites&#x202f;: un fichier de questions contient %2 fiches (--split écrit toutes les fiches)</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation>le dossier %1 n’existe pas</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>exists, and is not replaced without --force</source>
        <translation>existe déjà, et n’est pas remplacé sans --force</translation>
    </message>
    <message>
        <source>an output file is in the way</source>
        <translation>un fichier de sortie existe déjà</translation>
    </message>
    <message>
        <source>%1 output files are in the way</source>
        <translation>%1 fichiers de sortie existent déjà</translation>
    </message>
    <message>
        <source>the write failed</source>
        <translation>l’écriture a échoué</translation>
    </message>
    <message>
        <source>cannot be written: %1</source>
        <extracomment>%1 says why, as &quot;the disk is full&quot;.</extracomment>
        <translation>impossible à écrire&#x202f;: %1</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>%1 n’a pas pu être écrit</translation>
    </message>
    <message>
        <source>no file could be written</source>
        <translation>aucun fichier n’a pu être écrit</translation>
    </message>
    <message>
        <source>%1 of %2 written, %3 could not be written</source>
        <extracomment>%1 is how many were written, %2 how many files there are (&quot;2 files&quot;), %3 how many were not.</extracomment>
        <translation>écrits&#x202f;: %1 sur %2, échecs&#x202f;: %3</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1 fichier</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 fichiers</translation>
    </message>
    <message>
        <source>%1 written to %2</source>
        <extracomment>%1 is how many records (&quot;1 record&quot;, &quot;41 records&quot;), %2 the file written, or the first and the last of them.</extracomment>
        <translation>%1 dans %2</translation>
    </message>
    <message>
        <source>%1 record</source>
        <translation>%1 fiche écrite</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 fiches écrites</translation>
    </message>
    <message>
        <source>%1 … %2 (%3 files)</source>
        <translation>%1 … %2 (%3 fichiers)</translation>
    </message>
    <message>
        <source>nothing to report</source>
        <translation>rien à signaler</translation>
    </message>
    <message>
        <source>%1 left out</source>
        <translation>fiches écartées&#x202f;: %1</translation>
    </message>
    <message>
        <source>%1 past the %2th not written</source>
        <translation>non écrites au-delà de la %2e&#x202f;: %1</translation>
    </message>
    <message>
        <source>%1 finding</source>
        <translation>%1 constat</translation>
    </message>
    <message>
        <source>%1 findings</source>
        <translation>%1 constats</translation>
    </message>
</context>
<context>
    <name>ImportRules</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The end of a list of quoted answers: %1 is the ones before, joined by &quot;, &quot;, %2 the last one.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>no question: this record is left out</source>
        <translation>pas de question&#x202f;: cette fiche est écartée</translation>
    </message>
    <message>
        <source>question shorter than %1 characters, which the game never asks: %2 is left out</source>
        <translation>question de moins de %1 caractères, que le jeu ne pose jamais&#x202f;: %2 est écartée</translation>
    </message>
    <message>
        <source>no correct answer: %1 is left out</source>
        <translation>pas de bonne réponse&#x202f;: %1 est écartée</translation>
    </message>
    <message>
        <source>wrong answer %1 is the same as the correct answer, so choosing it would count as correct: it is left out</source>
        <translation>la mauvaise réponse %1 est identique à la bonne réponse, la choisir compterait donc comme juste&#x202f;: elle est écartée</translation>
    </message>
    <message>
        <source>wrong answer %1 is given twice: it is kept once</source>
        <translation>la mauvaise réponse %1 est donnée deux fois&#x202f;: elle est gardée une fois</translation>
    </message>
    <message>
        <source>no wrong answer: %1 is left out</source>
        <translation>pas de mauvaise réponse&#x202f;: %1 est écartée</translation>
    </message>
    <message>
        <source>%1 wrong answers, more than three: the first three are kept, %2 is left out</source>
        <extracomment>%1 is the number of wrong answers, %2 the one left out, quoted.</extracomment>
        <translation>%1 mauvaises réponses, plus de trois&#x202f;: les trois premières sont gardées, %2 est écartée</translation>
    </message>
    <message>
        <source>%1 wrong answers, more than three: the first three are kept, %2 are left out</source>
        <translation>%1 mauvaises réponses, plus de trois&#x202f;: les trois premières sont gardées, %2 sont écartées</translation>
    </message>
</context>
<context>
    <name>InputBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>MirelCheck</name>
    <message>
        <source>Usage: mirel-check FILE...
Reads each Quillimor question file the way the game does and reports, by line, what a player
would meet: questions that are never asked, answers that can never be chosen or that count as
correct by mistake, repeated questions, a last record cut short, records past the 100th,
lines read as Windows-1252 and line feeds that do not end a line.
Exit status: 0 nothing found, 1 something reported, 2 a file could not be read.</source>
        <extracomment>The usage text of the command line; keep the lines under 100 characters, and &quot;mirel-check&quot;, &quot;FILE&quot; and the exit status numbers as they are.</extracomment>
        <translation>Utilisation : mirel-check FILE...
Lit chaque fichier de questions de Quillimor comme le fait le jeu et signale, ligne par ligne,
ce que rencontrerait un joueur : questions jamais posées, réponses qu’on ne peut jamais choisir
ou qui comptent comme justes par erreur, questions répétées, dernière fiche coupée, fiches après
la centième, lignes lues comme du Windows-1252 et sauts de ligne qui ne terminent pas la ligne.
Code de sortie : 0 rien trouvé, 1 quelque chose signalé, 2 un fichier n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why, as &quot;no such file&quot;.</extracomment>
        <translation>%1: illisible&#x202f;: %2</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1 fichier</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 fichiers</translation>
    </message>
    <message>
        <source>%1 checked, %2 loaded, %3</source>
        <extracomment>%1 is how many files (&quot;2 files&quot;), %2 how many records (&quot;1 record&quot;), %3 what was found (&quot;3 findings&quot;, or &quot;nothing found&quot;).</extracomment>
        <translation>contrôle de %1, %2, %3</translation>
    </message>
    <message>
        <source>%1 record</source>
        <translation>%1 fiche chargée</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 fiches chargées</translation>
    </message>
    <message>
        <source>nothing found</source>
        <translation>aucun constat</translation>
    </message>
    <message>
        <source>%1 finding</source>
        <translation>%1 constat</translation>
    </message>
    <message>
        <source>%1 findings</source>
        <translation>%1 constats</translation>
    </message>
    <message>
        <source>, %1 not read</source>
        <extracomment>Follows the summary: %1 is how many files (&quot;1 file&quot;, &quot;2 files&quot;).</extracomment>
        <translation>, échec de lecture pour %1</translation>
    </message>
</context>
<context>
    <name>MirelImport</name>
    <message>
        <source>Usage: mirel-import [--format csv|otdb|otqa] [--split] [--force] -o OUTPUT INPUT...
Turns question collections into a Quillimor question file: spreadsheet files (CSV or TSV;
comma, semicolon or tab), trivia-service JSON (otdb) and trivia-archive text (otqa). Without
--format the format of each input is recognised from its content.
  -o, --output FILE  the question file to write (UTF-8, CR LF, five lines a record)
  --split            more than 100 records: write FILE-01, FILE-02, ... of 100 records each
                     (without it, only the first 100 are written)
  --force            replace output files that exist
  --format FORMAT    read every input as csv, otdb or otqa
Records the game could never ask are left out. Findings go to stderr as FILE:LINE: message.
Exit status: 0 written, nothing to report; 1 written, something reported; 2 nothing written.</source>
        <extracomment>The usage text of the command line; keep the lines under 100 characters, the options, &quot;mirel-import&quot;, &quot;OUTPUT&quot;, &quot;INPUT&quot;, &quot;FILE&quot;, &quot;FORMAT&quot;, the format names and the exit status numbers as they are.</extracomment>
        <translation>Utilisation : mirel-import [--format csv|otdb|otqa] [--split] [--force] -o OUTPUT INPUT...
Fait d’un recueil de questions un fichier de questions de Quillimor : fichiers de tableur
(CSV ou TSV ; virgule, point-virgule ou tabulation), JSON de service de quiz (otdb) et texte
d’archive de quiz (otqa). Sans --format, le format de chaque entrée est reconnu à son contenu.
  -o, --output FILE  le fichier de questions à écrire (UTF-8, CR LF, cinq lignes par fiche)
  --split            plus de 100 fiches : écrire FILE-01, FILE-02, ... de 100 fiches chacun
                     (sans cette option, seules les 100 premières sont écrites)
  --force            remplacer les fichiers de sortie qui existent
  --format FORMAT    lire toutes les entrées comme csv, otdb ou otqa
Les fiches que le jeu ne pourrait jamais poser sont écartées. Les constats vont sur stderr
sous la forme FILE:LINE: message.
Code de sortie : 0 écrit, rien à signaler ; 1 écrit, quelque chose signalé ; 2 rien d’écrit.</translation>
    </message>
    <message>
        <source>%1 needs the name of the file to write</source>
        <translation>%1 attend le nom du fichier à écrire</translation>
    </message>
    <message>
        <source>--format needs csv, otdb or otqa</source>
        <translation>--format attend csv, otdb ou otqa</translation>
    </message>
    <message>
        <source>unknown format %1: it is csv, otdb or otqa</source>
        <translation>format inconnu %1&#x202f;: les formats sont csv, otdb et otqa</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>no output file: give it with -o</source>
        <translation>pas de fichier de sortie&#x202f;: indiquez-le avec -o</translation>
    </message>
    <message>
        <source>no input file</source>
        <translation>pas de fichier d’entrée</translation>
    </message>
</context>
<context>
    <name>QuestionEditor</name>
    <message>
        <source>Question Editor</source>
        <translation>Éditeur de questions</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>ce fichier n’existe pas</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c’est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a file</source>
        <translation>c’est un tube nommé (FIFO), pas un fichier</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>c’est un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>c’est une socket, pas un fichier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>its symbolic links lead round in a loop</source>
        <translation>ses liens symboliques tournent en boucle</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>il est trop grand</translation>
    </message>
    <message>
        <source>reading it failed</source>
        <translation>sa lecture a échoué</translation>
    </message>
    <message>
        <source>The file is empty: the game loads no questions from it.</source>
        <translation>Le fichier est vide&#x202f;: le jeu n’en charge aucune question.</translation>
    </message>
    <message>
        <source>The file has only 1 byte: the game loads no questions from it.</source>
        <translation>Le fichier n’a qu’un octet&#x202f;: le jeu n’en charge aucune question.</translation>
    </message>
    <message>
        <source>The file is in Windows-1252: 1 line is not valid UTF-8. It is saved in Windows-1252 again as long as every character fits.</source>
        <translation>Le fichier est en Windows-1252&#x202f;: 1 ligne n’est pas de l’UTF-8 valide. Il est de nouveau enregistré en Windows-1252 tant que chaque caractère y existe.</translation>
    </message>
    <message>
        <source>The file is in Windows-1252: %1 lines are not valid UTF-8. It is saved in Windows-1252 again as long as every character fits.</source>
        <translation>Le fichier est en Windows-1252&#x202f;: %1 lignes ne sont pas de l’UTF-8 valide. Il est de nouveau enregistré en Windows-1252 tant que chaque caractère y existe.</translation>
    </message>
    <message>
        <source>Line %1 (record %2, %3) holds a line feed without a carriage return, which does not end a line: it stays in the text, shown as ↵.</source>
        <translation>La ligne %1 (fiche %2, %3) contient un saut de ligne sans retour chariot, qui ne termine pas la ligne&#x202f;: il reste dans le texte, affiché comme ↵.</translation>
    </message>
    <message>
        <source>The file holds NUL bytes: it is binary data, not a question file.</source>
        <translation>Le fichier contient des octets NUL&#x202f;: ce sont des données binaires, pas un fichier de questions.</translation>
    </message>
    <message>
        <source>The file ends with an empty line, which the game counts as one more record (record %1) with an empty question.</source>
        <translation>Le fichier se termine par une ligne vide, que le jeu compte comme une fiche de plus (fiche %1) avec une question vide.</translation>
    </message>
    <message>
        <source>The file ends inside record %1: the answers it does not have are empty.</source>
        <translation>Le fichier se termine au milieu de la fiche %1&#x202f;: les réponses qui lui manquent sont vides.</translation>
    </message>
    <message>
        <source>The questions in &quot;%1&quot; have changes that are not saved. Save them?</source>
        <translation>Les questions de &quot;%1&quot; ont des modifications non enregistrées. Les enregistrer&#x202f;?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.
----------
Entry of the editor&apos;s File menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>&amp;Ne pas enregistrer</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was read as Windows-1252, but some of its texts now have characters that Windows-1252 does not have. Save it in UTF-8 instead? The game reads both.</source>
        <translation>&quot;%1&quot; a été lu en Windows-1252, mais certains de ses textes ont maintenant des caractères que Windows-1252 n’a pas. L’enregistrer plutôt en UTF-8&#x202f;? Le jeu lit les deux.</translation>
    </message>
    <message>
        <source>Save in &amp;UTF-8</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>Enregistrer en &amp;UTF-8</translation>
    </message>
    <message>
        <source>%1 Saving replaces &quot;%2&quot; with what the editor holds, and the rest of the file is lost. Save all the same?</source>
        <translation>%1 L’enregistrement remplace &quot;%2&quot; par ce que contient l’éditeur, et le reste du fichier est perdu. Enregistrer quand même&#x202f;?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>Open Question File</source>
        <translation>Ouvrir un fichier de questions</translation>
    </message>
    <message>
        <source>Question files (*.qtn *.dat);;All files (*)</source>
        <translation>Fichiers de questions (*.qtn *.dat);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save Question File</source>
        <translation>Enregistrer le fichier de questions</translation>
    </message>
    <message>
        <source>Import Questions</source>
        <translation>Importer des questions</translation>
    </message>
    <message>
        <source>Question collections (*.csv *.tsv *.txt *.json);;All files (*)</source>
        <translation>Recueils de questions (*.csv *.tsv *.txt *.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Export as Spreadsheet</source>
        <translation>Exporter vers un tableur</translation>
    </message>
    <message>
        <source>Spreadsheet files (*.csv);;Tab-separated files (*.tsv)</source>
        <translation>Fichiers de tableur (*.csv);;Fichiers séparés par des tabulations (*.tsv)</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Fiches</translation>
    </message>
    <message>
        <source>One row a record: the question, the correct answer, three wrong answers and what the checker finds</source>
        <translation>Une ligne par fiche&#x202f;: la question, la bonne réponse, trois mauvaises réponses et les constats de la vérification</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Rechercher&#x202f;:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Fermer la barre de recherche</translation>
    </message>
    <message>
        <source>Fin&amp;dings (Enter shows the record):</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>C&amp;onstats (Entrée affiche la fiche)&#x202f;:</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Constats</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu of the question editor&apos;s menu bar; &amp; marks the access key, unique among the bar&apos;s menus.</extracomment>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <extracomment>Entry of the editor&apos;s File menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <extracomment>Entry of the editor&apos;s File menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <extracomment>Entry of the editor&apos;s File menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>&amp;Export as Spreadsheet...</source>
        <extracomment>Entry of the editor&apos;s File menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>E&amp;xporter vers un tableur...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Entry of the editor&apos;s File menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <extracomment>Menu of the question editor&apos;s menu bar; &amp; marks the access key, unique among the bar&apos;s menus.</extracomment>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Entry of the editor&apos;s Edit menu while there is nothing to undo; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>Entry of the editor&apos;s Edit menu while there is nothing to redo; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t Records</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Co&amp;uper les fiches</translation>
    </message>
    <message>
        <source>&amp;Copy Records</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Copier les fiches</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>C&amp;lear Cells</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Vider les cellules</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Rec&amp;hercher...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Rechercher le &amp;suivant</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Rechercher le &amp;précédent</translation>
    </message>
    <message>
        <source>Next Fin&amp;ding</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Constat suiva&amp;nt</translation>
    </message>
    <message>
        <source>&amp;Records</source>
        <extracomment>Menu of the question editor&apos;s menu bar; &amp; marks the access key, unique among the bar&apos;s menus.</extracomment>
        <translation>Fi&amp;ches</translation>
    </message>
    <message>
        <source>&amp;Add Record</source>
        <extracomment>Entry of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Ajouter une fiche</translation>
    </message>
    <message>
        <source>&amp;Insert Record</source>
        <extracomment>Entry of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Insérer une fiche</translation>
    </message>
    <message>
        <source>Du&amp;plicate Records</source>
        <extracomment>Entry of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Dupliquer les fiches</translation>
    </message>
    <message>
        <source>&amp;Delete Records</source>
        <extracomment>Entry of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Supprimer les fiches</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <extracomment>Entry of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Déplacer vers le &amp;haut</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <extracomment>Entry of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Déplacer vers le &amp;bas</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>%1[*] - Question Editor</source>
        <translation>%1[*] - Éditeur de questions</translation>
    </message>
    <message>
        <source>%1 of %2 records</source>
        <translation>%1 fiches sur %2</translation>
    </message>
    <message>
        <source>%1 records: the game reads the first %2, %3 are ignored</source>
        <translation>%1 fiches&#x202f;: le jeu lit les %2 premières, %3 sont ignorées</translation>
    </message>
    <message>
        <source>1 finding</source>
        <translation>1 constat</translation>
    </message>
    <message>
        <source>%1 findings</source>
        <translation>%1 constats</translation>
    </message>
    <message>
        <source>Windows-1252</source>
        <translation>Windows-1252</translation>
    </message>
    <message>
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source>Saved in %1</source>
        <translation>Enregistré en %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not exist yet: saving makes it.</source>
        <translation>&quot;%1&quot; n’existe pas encore&#x202f;: l’enregistrement le crée.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened: %2.</source>
        <translation>&quot;%1&quot; ne peut pas être ouvert&#x202f;: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read to its end.</source>
        <translation>&quot;%1&quot; n’a pas pu être lu jusqu’au bout.</translation>
    </message>
    <message>
        <source>The file goes on past the first %1 MiB, which is all the game reads: the editor holds only that part.</source>
        <translation>Le fichier dépasse les %1 premiers Mio, tout ce que lit le jeu&#x202f;: l’éditeur ne contient que cette partie.</translation>
    </message>
    <message>
        <source>The file holds more than %1 records: the editor holds only the first %1.</source>
        <translation>Le fichier contient plus de %1 fiches&#x202f;: l’éditeur ne contient que les %1 premières.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be saved: %2</source>
        <translation>&quot;%1&quot; n’a pas pu être enregistré&#x202f;: %2</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Fichier&#x202f;: %1</translation>
    </message>
    <message>
        <source>Record %1: %2</source>
        <translation>Fiche %1&#x202f;: %2</translation>
    </message>
    <message>
        <source>No findings</source>
        <translation>Aucun constat</translation>
    </message>
    <message>
        <source>Add Record</source>
        <translation>l’ajout d’une fiche</translation>
    </message>
    <message>
        <source>Insert Record</source>
        <translation>l’insertion d’une fiche</translation>
    </message>
    <message>
        <source>Duplicate Record %1</source>
        <translation>la duplication de la fiche %1</translation>
    </message>
    <message>
        <source>Duplicate %1 Records</source>
        <translation>la duplication de %1 fiches</translation>
    </message>
    <message>
        <source>Clear Cell</source>
        <translation>le vidage d’une cellule</translation>
    </message>
    <message>
        <source>Clear %1 Cells</source>
        <translation>le vidage de %1 cellules</translation>
    </message>
    <message>
        <source>1 record copied</source>
        <translation>1 fiche copiée</translation>
    </message>
    <message>
        <source>%1 records copied</source>
        <translation>%1 fiches copiées</translation>
    </message>
    <message>
        <source>Paste Record</source>
        <translation>le collage d’une fiche</translation>
    </message>
    <message>
        <source>Paste %1 Records</source>
        <translation>le collage de %1 fiches</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>Import 1 Record</source>
        <translation>l’importation d’une fiche</translation>
    </message>
    <message>
        <source>Import %1 Records</source>
        <translation>l’importation de %1 fiches</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2</source>
        <translation>&quot;%1&quot; n’a pas pu être écrit&#x202f;: %2</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exporté vers %1</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>Entry of the editor&apos;s Edit menu: %1 is the step it takes back, as &quot;Edit Record 3&quot;; &amp; marks the access key.</extracomment>
        <translation>&amp;Annuler %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>Entry of the editor&apos;s Edit menu: %1 is the step it does again, as &quot;Edit Record 3&quot;; &amp; marks the access key.</extracomment>
        <translation>&amp;Rétablir %1</translation>
    </message>
    <message>
        <source>%1 records: the game reads the first %2, 1 is ignored</source>
        <translation>%1 fiches&#x202f;: le jeu lit les %2 premières, la dernière est ignorée</translation>
    </message>
</context>
<context>
    <name>QuestionFileWrite</name>
    <message>
        <source>record %1 holds a carriage return, which would end its line</source>
        <translation>la fiche %1 contient un retour chariot, qui terminerait sa ligne</translation>
    </message>
    <message>
        <source>record %1 holds a character that Windows-1252 does not have</source>
        <translation>la fiche %1 contient un caractère que Windows-1252 n’a pas</translation>
    </message>
</context>
<context>
    <name>QuestionFrame</name>
    <message>
        <source>Select the Best Answer</source>
        <extracomment>Title of the frame around the question and its answers; fits 463 px at 8.25 pt.</extracomment>
        <translation>Donnez la bonne réponse</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Réponse %1</translation>
    </message>
    <message>
        <source>Press %1 to choose this answer</source>
        <translation>Appuyez sur %1 pour choisir cette réponse</translation>
    </message>
</context>
<context>
    <name>QuestionTableModel</name>
    <message>
        <source>Edit Record %1</source>
        <translation>la modification de la fiche %1</translation>
    </message>
    <message>
        <source>Delete Record %1</source>
        <translation>la suppression de la fiche %1</translation>
    </message>
    <message>
        <source>Delete %1 Records</source>
        <translation>la suppression de %1 fiches</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>le déplacement vers le haut</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>le déplacement vers le bas</translation>
    </message>
    <message>
        <source>question</source>
        <translation>question</translation>
    </message>
    <message>
        <source>correct answer</source>
        <translation>bonne réponse</translation>
    </message>
    <message>
        <source>wrong answer %1</source>
        <translation>mauvaise réponse %1</translation>
    </message>
    <message>
        <source>Empty question: this record is never asked</source>
        <translation>Question vide&#x202f;: cette fiche n’est jamais posée</translation>
    </message>
    <message>
        <source>Question shorter than %1 characters: this record is never asked</source>
        <translation>Question de moins de %1 caractères&#x202f;: cette fiche n’est jamais posée</translation>
    </message>
    <message>
        <source>The same question as record %1</source>
        <translation>La même question que dans la fiche %1</translation>
    </message>
    <message>
        <source>No correct answer: no button shows it, so the question can never be answered right</source>
        <translation>Pas de bonne réponse&#x202f;: aucun bouton ne l’affiche, la question ne peut donc jamais être réussie</translation>
    </message>
    <message>
        <source>Wrong answer %1 is the same as the correct answer: choosing it counts as correct</source>
        <translation>La mauvaise réponse %1 est identique à la bonne réponse&#x202f;: la choisir compte comme juste</translation>
    </message>
    <message>
        <source>Record %1 is past the %2th: the game never reads it</source>
        <translation>La fiche %1 vient après la %2e&#x202f;: le jeu ne la lit jamais</translation>
    </message>
    <message>
        <source>Records %1 to %2 are past the %3th: the game never reads them</source>
        <translation>Les fiches %1 à %2 viennent après la %3e&#x202f;: le jeu ne les lit jamais</translation>
    </message>
    <message>
        <source>No records: a game cannot start</source>
        <translation>Aucune fiche&#x202f;: une partie ne peut pas commencer</translation>
    </message>
    <message>
        <source>No question among the first %1 records has %2 characters or more: a game cannot start</source>
        <translation>Aucune question des %1 premières fiches n’a %2 caractères ou plus&#x202f;: une partie ne peut pas commencer</translation>
    </message>
    <message>
        <source>Past the %1th record: the game never reads it</source>
        <translation>Après la %1e fiche&#x202f;: le jeu ne la lit jamais</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <source>Wrong answer 1</source>
        <translation>Mauvaise réponse 1</translation>
    </message>
    <message>
        <source>Wrong answer 2</source>
        <translation>Mauvaise réponse 2</translation>
    </message>
    <message>
        <source>Wrong answer 3</source>
        <translation>Mauvaise réponse 3</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Constats</translation>
    </message>
    <message>
        <source>Record %1, never read by the game</source>
        <translation>Fiche %1, jamais lue par le jeu</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Fiche %1</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>no file name</source>
        <translation>pas de nom de fichier</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>a named pipe (FIFO), not a file</source>
        <translation>un tube nommé (FIFO), pas un fichier</translation>
    </message>
    <message>
        <source>a device, not a file</source>
        <translation>un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>a socket, not a file</source>
        <translation>une socket, pas un fichier</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>a loop of symbolic links</source>
        <translation>une boucle de liens symboliques</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>trop grand</translation>
    </message>
    <message>
        <source>a read failed</source>
        <translation>une lecture a échoué</translation>
    </message>
</context>
<context>
    <name>ScoreTable</name>
    <message>
        <source>the old file could not first be kept as &quot;%1&quot; (%2)</source>
        <translation>l’ancien fichier n’a pas pu être conservé d’abord sous le nom &quot;%1&quot; (%2)</translation>
    </message>
</context>
<context>
    <name>SharedScoreFile</name>
    <message>
        <source>another game is still saving it (lock file &quot;%1&quot;)</source>
        <extracomment>Follows &quot;could not be written: &quot;; %1 is the lock file&apos;s name, as &quot;mirel.scr.lock&quot;.</extracomment>
        <translation>un autre jeu est encore en train de l’enregistrer (fichier de verrou &quot;%1&quot;)</translation>
    </message>
</context>
<context>
    <name>TriviaArchive</name>
    <message>
        <source>no &quot;^&quot; line gives the correct answer: %1 is left out</source>
        <translation>aucune ligne &quot;^&quot; ne donne la bonne réponse&#x202f;: %1 est écartée</translation>
    </message>
    <message>
        <source>the correct answer %1 is none of the choices: %2 is left out</source>
        <translation>la bonne réponse %1 ne fait pas partie des choix&#x202f;: %2 est écartée</translation>
    </message>
    <message>
        <source>a second &quot;^&quot; line in one record is ignored</source>
        <translation>une seconde ligne &quot;^&quot; dans une même fiche est ignorée</translation>
    </message>
    <message>
        <source>neither a choice (&quot;A ...&quot;) nor a new question (&quot;#Q ...&quot;): this line is ignored</source>
        <translation>ni un choix (&quot;A ...&quot;) ni une nouvelle question (&quot;#Q ...&quot;)&#x202f;: cette ligne est ignorée</translation>
    </message>
    <message>
        <source>text before the first &quot;#Q&quot; line is ignored</source>
        <translation>le texte avant la première ligne &quot;#Q&quot; est ignoré</translation>
    </message>
</context>
<context>
    <name>TriviaJson</name>
    <message>
        <source>the service has not enough questions for the request</source>
        <translation>le service n’a pas assez de questions pour la demande</translation>
    </message>
    <message>
        <source>the request was not valid</source>
        <translation>la demande n’était pas valide</translation>
    </message>
    <message>
        <source>the session token was not found</source>
        <translation>le jeton de session est introuvable</translation>
    </message>
    <message>
        <source>the session has already been given every question</source>
        <translation>la session a déjà reçu toutes les questions</translation>
    </message>
    <message>
        <source>too many requests in a short time</source>
        <translation>trop de demandes en peu de temps</translation>
    </message>
    <message>
        <source>an answer the service does not describe</source>
        <translation>une réponse que le service ne décrit pas</translation>
    </message>
    <message>
        <source>not valid JSON: %1 on line %2</source>
        <translation>JSON non valide&#x202f;: %1 à la ligne %2</translation>
    </message>
    <message>
        <source>JSON, but not from a trivia service: it has no &quot;results&quot; list of questions</source>
        <translation>du JSON, mais pas d’un service de quiz&#x202f;: il n’a pas de liste de questions &quot;results&quot;</translation>
    </message>
    <message>
        <source>the trivia service answered with response code %1 (%2)</source>
        <translation>le service de quiz a répondu avec le code de réponse %1 (%2)</translation>
    </message>
    <message>
        <source>%1: the file holds no questions</source>
        <extracomment>%1 is the service&apos;s answer, as &quot;the trivia service answered with response code 1 (...)&quot;.</extracomment>
        <translation>%1&#x202f;: le fichier ne contient aucune question</translation>
    </message>
    <message>
        <source>result %1 is not a question (not a JSON object): it is left out</source>
        <translation>le résultat %1 n’est pas une question (pas un objet JSON)&#x202f;: il est écarté</translation>
    </message>
    <message>
        <source>result %1 is of the type %2, neither &quot;multiple&quot; nor &quot;boolean&quot;: it is left out</source>
        <translation>le résultat %1 est du type %2, ni &quot;multiple&quot; ni &quot;boolean&quot;&#x202f;: il est écarté</translation>
    </message>
</context>
<context>
    <name>WriteError</name>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>le dossier est en lecture seule</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>dossier introuvable</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>le disque est en lecture seule</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>le quota de disque est épuisé</translation>
    </message>
    <message>
        <source>the file would be larger than the system allows</source>
        <translation>le fichier dépasserait la taille que le système permet</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>le nom est trop long</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>le disque a signalé une erreur</translation>
    </message>
    <message>
        <source>the write failed</source>
        <translation>l’écriture a échoué</translation>
    </message>
    <message>
        <source>something of that name is there already</source>
        <translation>quelque chose porte déjà ce nom</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Answer the multiple-choice questions about Kestrow and collect the leprechaun&apos;s pots of gold. But beware: every wrong answer lets the leprechaun escape with all the gold you have won!</source>
        <extracomment>The About window&apos;s description: wrapped in a box of 299 x 54 px at 8.25 pt bold, so at most four lines.</extracomment>
        <translation>Répondez aux questions à choix multiple sur Kestrow et ramassez les pots d’or du leprechaun. Mais attention&#x202f;: chaque mauvaise réponse laisse le leprechaun filer avec tout l’or gagné&#x202f;!</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number, as 1.0.0; fits 150 px at 8.25 pt bold.</extracomment>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Fits an 84 x 23 px button at 8.25 pt bold.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <comment>%1 is the game&apos;s title</comment>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Window title until the game&apos;s title is put after it.</extracomment>
        <translation>À propos</translation>
    </message>
</context>
</TS>
