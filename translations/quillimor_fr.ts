<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Aiken</name>
    <message>
        <source>no choices (&quot;A. ...&quot;) follow the question: %1 is left out</source>
        <translation>aucun choix («&#xa0;A. ...&#xa0;») ne suit la question&#x202f;: %1 est écartée</translation>
    </message>
    <message>
        <source>no &quot;ANSWER:&quot; line gives the letter of the correct choice: %1 is left out</source>
        <translation>aucune ligne «&#xa0;ANSWER:&#xa0;» ne donne la lettre du bon choix&#x202f;: %1 est écartée</translation>
    </message>
    <message>
        <source>the answer %1 is none of the choices: %2 is left out</source>
        <extracomment>%1 is the letter of the answer line.</extracomment>
        <translation>la réponse %1 n’est aucun des choix&#x202f;: %2 est écartée</translation>
    </message>
    <message>
        <source>neither a choice (&quot;A. ...&quot;) nor the answer (&quot;ANSWER: A&quot;): this line is ignored</source>
        <translation>ni un choix («&#xa0;A. ...&#xa0;») ni la réponse («&#xa0;ANSWER: A&#xa0;»)&#x202f;: cette ligne est ignorée</translation>
    </message>
    <message>
        <source>not Aiken text: no record has choices (&quot;A. ...&quot;) or an &quot;ANSWER:&quot; line</source>
        <translation>pas du texte Aiken&#x202f;: aucune fiche n’a de choix («&#xa0;A. ...&#xa0;») ni de ligne «&#xa0;ANSWER:&#xa0;»</translation>
    </message>
</context>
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
        <source>an empty line after the last record counts as one more record, with an empty question that is never asked</source>
        <translation>une ligne vide après la dernière fiche compte comme une fiche de plus, avec une question vide qui n’est jamais posée</translation>
    </message>
    <message>
        <source>only the first %1 records are read: everything from here on is ignored</source>
        <translation>seules les %1 premières fiches sont lues&#x202f;: tout ce qui suit est ignoré</translation>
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
    <message>
        <source>the file ends inside this record: it has none of its 4 answers; a missing answer stays empty, or keeps a text of the question file loaded before</source>
        <translation>le fichier se termine au milieu de cette fiche, qui n’a aucune de ses 4 réponses&#x202f;; une réponse manquante reste vide, ou garde un texte du fichier de questions chargé auparavant</translation>
    </message>
    <message numerus="yes">
        <source>the file ends inside this record: it has only %n of its 4 answers; a missing answer stays empty, or keeps a text of the question file loaded before</source>
        <translation>
            <numerusform>le fichier se termine au milieu de cette fiche, qui n’a que %n de ses 4 réponses&#x202f;; une réponse manquante reste vide, ou garde un texte du fichier de questions chargé auparavant</numerusform>
            <numerusform>le fichier se termine au milieu de cette fiche, qui n’a que %n de ses 4 réponses&#x202f;; une réponse manquante reste vide, ou garde un texte du fichier de questions chargé auparavant</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>NUL bytes, which no text file holds: this is binary data, not a question file (%n line(s) with NUL bytes)</source>
        <translation>
            <numerusform>des octets NUL, qu’aucun fichier texte ne contient&#x202f;: ce sont des données binaires, pas un fichier de questions (%n ligne avec des octets NUL)</numerusform>
            <numerusform>des octets NUL, qu’aucun fichier texte ne contient&#x202f;: ce sont des données binaires, pas un fichier de questions (%n lignes avec des octets NUL)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>only the first %1 records are read: the %n line(s) from here on are ignored (%2)</source>
        <extracomment>%1 is the most records read, %2 how many records the ignored lines make (&quot;1 record&quot;, &quot;2 records&quot;).</extracomment>
        <translation>
            <numerusform>seules les %1 premières fiches sont lues&#x202f;: la %n ligne qui suit est ignorée (%2)</numerusform>
            <numerusform>seules les %1 premières fiches sont lues&#x202f;: les %n lignes qui suivent sont ignorées (%2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s)</source>
        <translation>
            <numerusform>%n fiche</numerusform>
            <numerusform>%n fiches</numerusform>
        </translation>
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
        <extracomment>Status bar label; fits 43 px at 9.75 pt bold, the width of its label (the score follows 5 px after it). Use a whole word that fits, not an abbreviation.</extracomment>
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
        <extracomment>Button in the status bar: ends the program; a 57 x 22 px button at 12 pt bold. Leave the caption a margin as the English one has: at most about 30 px of text (&quot;Exit&quot; is 29 px), not the whole button. &amp; marks the access key, unique in the main window.</extracomment>
        <translation>F&amp;in</translation>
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
    <message>
        <source>&amp;Full Screen</source>
        <extracomment>Options menu entry: shows the game over the whole screen, or the window again; &amp; marks the access key, unique within the Options menu.</extracomment>
        <translation>&amp;Plein écran</translation>
    </message>
    <message>
        <source>Full screen is on</source>
        <extracomment>Read out with the Full Screen menu entry while the game fills the screen.</extracomment>
        <translation>Le plein écran est activé</translation>
    </message>
    <message>
        <source>Full screen is off</source>
        <translation>Le plein écran est désactivé</translation>
    </message>
    <message>
        <source>Get Questions &amp;Online...</source>
        <extracomment>Files menu entry: opens the window that fetches questions from the Open Trivia Database; &amp; marks the access key, unique within the Files menu.</extracomment>
        <translation>Questions en &amp;ligne...</translation>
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
        <extracomment>The high-score window&apos;s caption after a new entry: the title, a blank, the word for scores, two hyphens and the score file, in that order, as the window&apos;s other caption is the title, two hyphens and the score file.</extracomment>
        <translation>%1 Scores--%2</translation>
    </message>
    <message>
        <source>%1--Get Questions Online</source>
        <comment>%1 is the game&apos;s title</comment>
        <translation>%1--Questions en ligne</translation>
    </message>
    <message>
        <source>There are no questions to write.</source>
        <translation>Il n’y a aucune question à écrire.</translation>
    </message>
    <message>
        <source>Mixed Questions</source>
        <extracomment>The name of a question file of questions from every category, as it is written before &quot;.qtn&quot;: no dots, no slashes.</extracomment>
        <translation>Questions variées</translation>
    </message>
    <message>
        <source>The game&apos;s folder has no free name left for a question file of these questions.</source>
        <translation>Le dossier du jeu n’a plus de nom libre pour un fichier de ces questions.</translation>
    </message>
    <message>
        <source>The questions could not be written to &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 why it could not be written, as &quot;the disk is full&quot;.</extracomment>
        <translation>Les questions n’ont pas pu être écrites dans &quot;%1&quot;&#x202f;: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) written to &quot;%1&quot;, which the game plays from now on.</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>
            <numerusform>%n question écrite dans &quot;%1&quot;, que le jeu utilise désormais.</numerusform>
            <numerusform>%n questions écrites dans &quot;%1&quot;, que le jeu utilise désormais.</numerusform>
        </translation>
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
    <name>Gift</name>
    <message>
        <source>%1, which the game cannot ask (only multiple choice and true/false): %2 is left out</source>
        <extracomment>%1 is the kind of question, as &quot;a short-answer question&quot;; %2 the question, quoted.</extracomment>
        <translation>%1, que le jeu ne peut pas poser (seulement choix multiple et vrai/faux)&#x202f;: %2 est écartée</translation>
    </message>
    <message>
        <source>a description without answers</source>
        <translation>une description sans réponses</translation>
    </message>
    <message>
        <source>the answers that begin with &quot;{&quot; are never closed by &quot;}&quot;: %1 is left out</source>
        <translation>les réponses qui commencent par «&#xa0;{&#xa0;» ne sont jamais fermées par «&#xa0;}&#xa0;»&#x202f;: %1 est écartée</translation>
    </message>
    <message>
        <source>a missing-word question</source>
        <translation>une question à mot manquant</translation>
    </message>
    <message>
        <source>an essay question</source>
        <translation>une question de composition</translation>
    </message>
    <message>
        <source>a numerical question</source>
        <translation>une question numérique</translation>
    </message>
    <message>
        <source>True</source>
        <extracomment>The answers of a true/false question, written into the question file.</extracomment>
        <translation>Vrai</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Faux</translation>
    </message>
    <message>
        <source>a matching question</source>
        <translation>une question d’appariement</translation>
    </message>
    <message>
        <source>a short-answer question</source>
        <translation>une question à réponse courte</translation>
    </message>
    <message numerus="yes">
        <source>several answers are correct: the first, %1, is the correct answer, and %n more is left out: %2</source>
        <extracomment>%1 is the first correct answer, %2 the others, quoted.</extracomment>
        <translation>
            <numerusform>plusieurs réponses sont bonnes&#x202f;: la première, %1, est la bonne réponse, et %n autre est écartée&#x202f;: %2</numerusform>
            <numerusform>plusieurs réponses sont bonnes&#x202f;: la première, %1, est la bonne réponse, et %n autres sont écartées&#x202f;: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>not GIFT text: no question has answers in braces</source>
        <translation>pas du texte GIFT&#x202f;: aucune question n’a de réponses entre accolades</translation>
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
    <message numerus="yes">
        <source>the correct answer is given as %1, which names none of the %n answers: %2 is left out</source>
        <extracomment>%1 is what the row gives as its correct answer, %2 the question, both quoted.</extracomment>
        <translation>
            <numerusform>la bonne réponse est donnée par %1, qui ne désigne aucune des %n réponses&#x202f;: %2 est écartée</numerusform>
            <numerusform>la bonne réponse est donnée par %1, qui ne désigne aucune des %n réponses&#x202f;: %2 est écartée</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 names several answers as correct: the first, %2, is the correct answer, and %n more is left out: %3</source>
        <extracomment>%1 is what the row gives as its correct answers, %2 the first of them, %3 the others, all quoted.</extracomment>
        <translation>
            <numerusform>%1 désigne plusieurs réponses comme bonnes&#x202f;: la première, %2, est la bonne réponse, et %n autre est écartée&#x202f;: %3</numerusform>
            <numerusform>%1 désigne plusieurs réponses comme bonnes&#x202f;: la première, %2, est la bonne réponse, et %n autres sont écartées&#x202f;: %3</numerusform>
        </translation>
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
        <source>Import %1</source>
        <translation>Importer %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>&quot;%1&quot; ne peut pas être lu&#x202f;: %2</translation>
    </message>
    <message>
        <source>Read as:</source>
        <translation>Lu comme&#x202f;:</translation>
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
        <extracomment>&amp; marks the access key, unique within the window.
----------
The import window&apos;s button, when the records go into new files; &amp; marks the access key.</extracomment>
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
        <source>(none)</source>
        <extracomment>The choice of header row when no row names the columns.</extracomment>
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
        <source>What the import re&amp;ports:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>Ce que l’importation &amp;signale&#x202f;:</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) can be added.</source>
        <translation>
            <numerusform>%n fiche peut être ajoutée.</numerusform>
            <numerusform>%n fiches peuvent être ajoutées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) left out.</source>
        <translation>
            <numerusform>%n fiche est laissée de côté.</numerusform>
            <numerusform>%n fiches sont laissées de côté.</numerusform>
        </translation>
    </message>
    <message>
        <source>UTF-8 with a byte-order mark</source>
        <translation>UTF-8 avec indicateur d’ordre des octets</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Encodage</translation>
    </message>
    <message>
        <source>As detected: %1</source>
        <extracomment>The first choice of the encoding list; %1 is the encoding the import found, as &quot;UTF-8&quot;.</extracomment>
        <translation>Comme détecté&#x202f;: %1</translation>
    </message>
    <message>
        <source>&amp;Encoding:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Encodage&#x202f;:</translation>
    </message>
    <message>
        <source>&amp;Records to add (untick those to leave out):</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Fiches à ajouter (décochez celles à laisser de côté)&#x202f;:</translation>
    </message>
    <message>
        <source>Tic&amp;k All</source>
        <extracomment>Button under the import preview; &amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Tout cocher</translation>
    </message>
    <message>
        <source>U&amp;ntick All</source>
        <extracomment>Button under the import preview; &amp; marks the access key, unique within the window.</extracomment>
        <translation>Tout &amp;décocher</translation>
    </message>
    <message>
        <source>Add them to the qui&amp;z</source>
        <extracomment>Where imported records go; &amp; marks the access key, unique within the window.</extracomment>
        <translation>Les ajouter au qui&amp;z</translation>
    </message>
    <message>
        <source>Write them as ne&amp;w question files of at most 100 records each</source>
        <extracomment>Where imported records go; &amp; marks the access key, unique within the window.</extracomment>
        <translation>Les écrire dans de nou&amp;veaux fichiers de questions d’au plus 100 fiches</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>Ca&amp;tegory:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>Caté&amp;gorie&#x202f;:</translation>
    </message>
    <message>
        <source>Difficult&amp;y:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>Diffic&amp;ulté&#x202f;:</translation>
    </message>
    <message>
        <source>(any)</source>
        <extracomment>The first choice of the category and difficulty filters.</extracomment>
        <translation>(toutes)</translation>
    </message>
    <message numerus="yes">
        <source>%n repeat(s) a question already asked and start(s) unticked.</source>
        <translation>
            <numerusform>%n répète une question déjà posée et commence décochée.</numerusform>
            <numerusform>%n répètent une question déjà posée et commencent décochées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) chosen.</source>
        <translation>
            <numerusform>%n fiche choisie.</numerusform>
            <numerusform>%n fiches choisies.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>With them the quiz has %n record(s), but the game reads only the first 100 of a file: write them as new question files instead, or save the quiz as several files.</source>
        <translation>
            <numerusform>Avec elles, le quiz a %n fiche, mais le jeu ne lit que les 100 premières d’un fichier&#x202f;: écrivez-les plutôt dans de nouveaux fichiers de questions, ou enregistrez le quiz en plusieurs fichiers.</numerusform>
            <numerusform>Avec elles, le quiz a %n fiches, mais le jeu ne lit que les 100 premières d’un fichier&#x202f;: écrivez-les plutôt dans de nouveaux fichiers de questions, ou enregistrez le quiz en plusieurs fichiers.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>They make %n new question file(s).</source>
        <translation>
            <numerusform>Elles donnent %n nouveau fichier de questions.</numerusform>
            <numerusform>Elles donnent %n nouveaux fichiers de questions.</numerusform>
        </translation>
    </message>
    <message>
        <source>already in the quiz</source>
        <translation>déjà dans le quiz</translation>
    </message>
    <message>
        <source>repeats line %1</source>
        <translation>répète la ligne %1</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Répète</translation>
    </message>
    <message numerus="yes">
        <source>They are of %n categor(y/ies), each written to a file of its own.</source>
        <translation>
            <numerusform>Elles sont de %n catégorie, écrite dans un fichier à elle.</numerusform>
            <numerusform>Elles sont de %n catégories, chacune écrite dans un fichier à elle.</numerusform>
        </translation>
    </message>
    <message>
        <source>Write a new question file f&amp;or each category, named after it</source>
        <extracomment>Where imported records go; &amp; marks the access key, unique within the window.</extracomment>
        <translation>Écrire un nouveau fichier de questions par catégorie, à son &amp;nom</translation>
    </message>
    <message>
        <source>Wr&amp;ite Files</source>
        <translation>É&amp;crire les fichiers</translation>
    </message>
    <message>
        <source>Add Questions from the Trivia Service: %1</source>
        <extracomment>Title of the import window for questions fetched online; %1 names them, as &quot;Science &amp; Nature&quot;.</extracomment>
        <translation>Ajouter des questions du service de quiz&#x202f;: %1</translation>
    </message>
    <message>
        <source>questions from the trivia service</source>
        <translation>des questions du service de quiz</translation>
    </message>
    <message>
        <source>Spreadsheet file (CSV or TSV)</source>
        <extracomment>A format of the import window&apos;s list.</extracomment>
        <translation>Fichier de tableur (CSV ou TSV)</translation>
    </message>
    <message>
        <source>Trivia-service JSON</source>
        <extracomment>A format of the import window&apos;s list.</extracomment>
        <translation>JSON de service de quiz</translation>
    </message>
    <message>
        <source>Trivia-archive text</source>
        <extracomment>A format of the import window&apos;s list.</extracomment>
        <translation>Texte d’archive de quiz</translation>
    </message>
    <message>
        <source>Aiken text</source>
        <extracomment>A format of the import window&apos;s list: the plain text of learning platforms.</extracomment>
        <translation>Texte Aiken</translation>
    </message>
    <message>
        <source>GIFT text</source>
        <extracomment>A format of the import window&apos;s list: the plain text of learning platforms.</extracomment>
        <translation>Texte GIFT</translation>
    </message>
    <message>
        <source>Not read</source>
        <extracomment>What a column of a spreadsheet file holds: nothing the import reads.</extracomment>
        <translation>Non lue</translation>
    </message>
    <message>
        <source>Wrong answer</source>
        <extracomment>What a column of a spreadsheet file holds.</extracomment>
        <translation>Mauvaise réponse</translation>
    </message>
    <message>
        <source>Answer to choose from</source>
        <extracomment>What a column of a spreadsheet file holds: one of the answers, the correct one among them.</extracomment>
        <translation>Réponse proposée</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported: it is neither a spreadsheet file (CSV or TSV) nor trivia-service JSON nor trivia-archive, Aiken or GIFT text.</source>
        <translation>&quot;%1&quot; ne peut pas être importé&#x202f;: ce n’est ni un fichier de tableur (CSV ou TSV), ni du JSON de service de quiz, ni du texte d’archive de quiz, Aiken ou GIFT.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>For&amp;mat&#x202f;:</translation>
    </message>
    <message>
        <source>Header row</source>
        <translation>Ligne d’en-tête</translation>
    </message>
    <message>
        <source>&amp;Header row:</source>
        <extracomment>The row of a spreadsheet file that names its columns; &amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Ligne d’en-tête&#x202f;:</translation>
    </message>
    <message>
        <source>What the &amp;columns hold:</source>
        <extracomment>Over a list of the columns of a spreadsheet file; &amp; marks the access key, unique within the window.</extracomment>
        <translation>Ce que contiennent les c&amp;olonnes&#x202f;:</translation>
    </message>
    <message>
        <source>The correct answer is &amp;given as the number or letter of an answer</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>La &amp;bonne réponse est donnée par le numéro ou la lettre d’une réponse</translation>
    </message>
    <message>
        <source>Read as %1, though it could also be %2: another format can be chosen above.</source>
        <extracomment>%1 is the format the file is read as, %2 another, as &quot;Aiken text&quot; and &quot;a spreadsheet file (CSV or TSV)&quot;.</extracomment>
        <translation>Lu comme %1, bien que ce puisse aussi être %2&#x202f;: un autre format peut être choisi ci-dessus.</translation>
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
    <message>
        <source>Aiken text</source>
        <translation>du texte Aiken</translation>
    </message>
    <message>
        <source>GIFT text</source>
        <translation>du texte GIFT</translation>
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
        <source>nothing written: %1</source>
        <extracomment>%1 says why, as &quot;no record can be imported&quot;.</extracomment>
        <translation>rien n’est écrit&#x202f;: %1</translation>
    </message>
    <message>
        <source>the input cannot be imported</source>
        <translation>l’entrée ne peut pas être importée</translation>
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
        <source>cannot be written: %1</source>
        <extracomment>%1 says why, as &quot;the disk is full&quot;.</extracomment>
        <translation>impossible à écrire&#x202f;: %1</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>%1 n’a pas pu être écrit</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be written</source>
        <translation>
            <numerusform>%n fichier n’a pas pu être écrit</numerusform>
            <numerusform>%n fichiers n’ont pas pu être écrits</numerusform>
        </translation>
    </message>
    <message>
        <source>this record is not written: it would take the question file past the %1 MiB that the game reads (--split writes every record)</source>
        <translation>cette fiche n’est pas écrite&#x202f;: elle ferait dépasser au fichier de questions les %1 Mio que le jeu lit (--split écrit toutes les fiches)</translation>
    </message>
    <message numerus="yes">
        <source>this record and the %n after it are not written: they would take the question file past the %1 MiB that the game reads (--split writes every record)</source>
        <translation>
            <numerusform>cette fiche et %n autre qui la suit ne sont pas écrites&#x202f;: elles feraient dépasser au fichier de questions les %1 Mio que le jeu lit (--split écrit toutes les fiches)</numerusform>
            <numerusform>cette fiche et les %n qui la suivent ne sont pas écrites&#x202f;: elles feraient dépasser au fichier de questions les %1 Mio que le jeu lit (--split écrit toutes les fiches)</numerusform>
        </translation>
    </message>
    <message>
        <source>its first line goes on past the first %1 KiB, as far as the importer reads to tell the columns of a spreadsheet file: no question or answer is that long</source>
        <translation>sa première ligne dépasse les %1 premiers Kio, ce que l’importation lit pour reconnaître les colonnes d’un fichier de tableur&#x202f;: aucune question ni réponse n’est aussi longue</translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 inputs cannot be imported</source>
        <translation>
            <numerusform>%n des %1 fichiers d’entrée ne peut pas être importé</numerusform>
            <numerusform>%n des %1 fichiers d’entrée ne peuvent pas être importés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>this record and the %n after it are not written: a question file holds %1 records (--split writes every record)</source>
        <translation>
            <numerusform>cette fiche et %n autre qui la suit ne sont pas écrites&#x202f;: un fichier de questions contient %1 fiches (--split écrit toutes les fiches)</numerusform>
            <numerusform>cette fiche et les %n qui la suivent ne sont pas écrites&#x202f;: un fichier de questions contient %1 fiches (--split écrit toutes les fiches)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n output file(s) in the way</source>
        <translation>
            <numerusform>%n fichier de sortie existe déjà</numerusform>
            <numerusform>%n fichiers de sortie existent déjà</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s), %1 … %2</source>
        <extracomment>The files of a split: how many, the first and the last of them.</extracomment>
        <translation>
            <numerusform>%n fichier, %1 … %2</numerusform>
            <numerusform>%n fichiers, %1 … %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) written to %1.</source>
        <extracomment>%1 is the file written, or how many files and the first and the last of them (&quot;2 files, a-01.qtn ...&quot;).</extracomment>
        <translation>
            <numerusform>%n fiche écrite dans %1.</numerusform>
            <numerusform>%n fiches écrites dans %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to report.</source>
        <translation>Rien à signaler.</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) left out.</source>
        <translation>
            <numerusform>%n fiche a été écartée.</numerusform>
            <numerusform>%n fiches ont été écartées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) after the first %1 not written.</source>
        <translation>
            <numerusform>%n fiche après les %1 premières n’est pas écrite.</numerusform>
            <numerusform>%n fiches après les %1 premières ne sont pas écrites.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) not written, past the %1 MiB that the game reads.</source>
        <translation>
            <numerusform>%n fiche n’est pas écrite, au-delà des %1 Mio que le jeu lit.</numerusform>
            <numerusform>%n fiches ne sont pas écrites, au-delà des %1 Mio que le jeu lit.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n finding(s) reported.</source>
        <translation>
            <numerusform>%n constat signalé.</numerusform>
            <numerusform>%n constats signalés.</numerusform>
        </translation>
    </message>
    <message>
        <source>of no format the importer reads: not a spreadsheet file (CSV or TSV: no comma, semicolon or tab divides its lines into columns), nor trivia-service JSON, nor trivia-archive, Aiken or GIFT text</source>
        <translation>d’aucun format que l’importation lit&#x202f;: pas un fichier de tableur (CSV ou TSV&#x202f;: aucune virgule, aucun point-virgule ni aucune tabulation ne divise ses lignes en colonnes), ni du JSON de service de quiz, ni du texte d’archive de quiz, Aiken ou GIFT</translation>
    </message>
    <message>
        <source>read as %1, though it could also be %2 (--format %3 reads it so)</source>
        <extracomment>%1 is the format chosen, %2 the other one, as &quot;Aiken text&quot; and &quot;a spreadsheet file (CSV or TSV)&quot;; %3 the --format name of the other.</extracomment>
        <translation>lu comme %1, bien qu’il puisse aussi être %2 (--format %3 le lit ainsi)</translation>
    </message>
    <message>
        <source>a binary file, not a spreadsheet file (CSV or TSV), trivia-service JSON, or trivia-archive, Aiken or GIFT text</source>
        <translation>un fichier binaire, pas un fichier de tableur (CSV ou TSV), ni du JSON de service de quiz, ni du texte d’archive de quiz, Aiken ou GIFT</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>il ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>a read failed</source>
        <translation>une lecture a échoué</translation>
    </message>
    <message>
        <source>a question of several choices needs a question, a correct answer and a wrong answer: %1 is left out</source>
        <extracomment>%1 is the question, quoted.</extracomment>
        <translation>une question à choix demande une question, une bonne et une mauvaise réponse&#x202f;: %1 est écartée</translation>
    </message>
    <message>
        <source>no record can be exported</source>
        <translation>aucune fiche ne peut être exportée</translation>
    </message>
    <message>
        <source>the standard output</source>
        <extracomment>Where -o - writes the question file.</extracomment>
        <translation>la sortie standard</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) would be written to %1; nothing was written.</source>
        <translation>
            <numerusform>%n fiche serait écrite dans %1&#x202f;; rien n’a été écrit.</numerusform>
            <numerusform>%n fiches seraient écrites dans %1&#x202f;; rien n’a été écrit.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) would be written</source>
        <translation>
            <numerusform>%n fiche serait écrite</numerusform>
            <numerusform>%n fiches seraient écrites</numerusform>
        </translation>
    </message>
    <message>
        <source>the standard output could not be written to</source>
        <translation>la sortie standard n’a pas pu être écrite</translation>
    </message>
    <message>
        <source>no questions were fetched</source>
        <translation>aucune question n’a été téléchargée</translation>
    </message>
    <message>
        <source>%1 has no category %2: --list-categories lists those it has</source>
        <extracomment>%1 is the service&apos;s host name, as opentdb.com, %2 the category asked for, in quotes.</extracomment>
        <translation>%1 n’a pas de catégorie %2&#x202f;: --list-categories liste celles qu’il a</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n question(s) fetched from %2</source>
        <extracomment>While the questions come, on a terminal: %1 is how many came so far, %n how many were asked for, %2 the service&apos;s host name, as opentdb.com. Keep it under 70 characters.</extracomment>
        <translation>
            <numerusform>%1 sur %n question téléchargée depuis %2</numerusform>
            <numerusform>%1 sur %n questions téléchargées depuis %2</numerusform>
        </translation>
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
        <source>a text of this record is longer than any line the game reads, which reads %1 MiB of a question file: %2 is left out</source>
        <translation>un texte de cette fiche est plus long que toute ligne que le jeu lit (il lit %1 Mio d’un fichier de questions)&#x202f;: %2 est écartée</translation>
    </message>
    <message>
        <source>the same question as line %1</source>
        <extracomment>%1 is the line of the first one, in the same file.</extracomment>
        <translation>la même question qu’à la ligne %1</translation>
    </message>
    <message>
        <source>the same question as %1:%2</source>
        <extracomment>%1 is the other file, %2 the line of the first one in it.</extracomment>
        <translation>la même question qu’en %1:%2</translation>
    </message>
    <message numerus="yes">
        <source>%1 wrong answers, more than three: the first three are kept, and %n more is left out: %2</source>
        <extracomment>%1 is the number of wrong answers, %2 the quoted ones left out, as &quot;A&quot;, &quot;B&quot; and &quot;C&quot;.</extracomment>
        <translation>
            <numerusform>%1 mauvaises réponses, plus de trois&#x202f;: les trois premières sont gardées, et %n autre est écartée&#x202f;: %2</numerusform>
            <numerusform>%1 mauvaises réponses, plus de trois&#x202f;: les trois premières sont gardées, et %n autres sont écartées&#x202f;: %2</numerusform>
        </translation>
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
        <source>nothing found</source>
        <translation>aucun constat</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) checked</source>
        <translation>
            <numerusform>%n fichier contrôlé</numerusform>
            <numerusform>%n fichiers contrôlés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) loaded</source>
        <translation>
            <numerusform>%n fiche chargée</numerusform>
            <numerusform>%n fiches chargées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n finding(s)</source>
        <translation>
            <numerusform>%n constat</numerusform>
            <numerusform>%n constats</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) not read</source>
        <translation>
            <numerusform>%n fichier non lu</numerusform>
            <numerusform>%n fichiers non lus</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MirelImport</name>
    <message>
        <source>%1 needs the name of the file to write</source>
        <translation>%1 attend le nom du fichier à écrire</translation>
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
    <message>
        <source>--format needs csv, otdb, otqa, aiken or gift</source>
        <translation>--format attend csv, otdb, otqa, aiken ou gift</translation>
    </message>
    <message>
        <source>unknown format %1: it is csv, otdb, otqa, aiken or gift</source>
        <translation>format inconnu %1&#x202f;: c’est csv, otdb, otqa, aiken ou gift</translation>
    </message>
    <message>
        <source>--to needs csv, aiken or gift</source>
        <translation>--to attend csv, aiken ou gift</translation>
    </message>
    <message>
        <source>unknown format %1 to write: it is csv, aiken or gift</source>
        <translation>format d’écriture inconnu %1&#x202f;: c’est csv, aiken ou gift</translation>
    </message>
    <message>
        <source>--format and --to do not go together: with --to the inputs are question files</source>
        <translation>--format et --to ne vont pas ensemble&#x202f;: avec --to, les entrées sont des fichiers de questions</translation>
    </message>
    <message>
        <source>--split and --to do not go together: with --to the output is one file</source>
        <translation>--split et --to ne vont pas ensemble&#x202f;: avec --to, la sortie est un seul fichier</translation>
    </message>
    <message>
        <source>--split-by takes category</source>
        <translation>--split-by prend category</translation>
    </message>
    <message>
        <source>-o - writes one file to the standard output: not with --split or --split-by</source>
        <translation>-o - écrit un seul fichier sur la sortie standard&#x202f;: pas avec --split ni --split-by</translation>
    </message>
    <message>
        <source>Usage: mirel-import [OPTION]... -o OUTPUT INPUT...
       mirel-import --online [OPTION]... -o OUTPUT
       mirel-import --online --list-categories
       mirel-import --to FORMAT [--force] [--dry-run] -o OUTPUT QUESTIONFILE...
Turns question collections into a Quillimor question file: spreadsheet files (CSV or TSV;
comma, semicolon or tab), trivia-service JSON (otdb), trivia-archive text (otqa), and the
Aiken and GIFT text of learning platforms. Without --format the format of each input is
recognised from its content. With --online the questions come from the Open Trivia Database
(https://opentdb.com, or the address QUILLIMOR_TRIVIA_URL names) instead of INPUT files.
With --to it goes the other way: question files become one spreadsheet file (csv) or the
Aiken or GIFT text that learning platforms import.
  -o, --output FILE    the file to write (a question file: UTF-8, CR LF, five lines a
                       record); - writes it to the standard output
  --split              more than 100 records: write FILE-01, FILE-02, ... of 100 records
                       each (without it, only the first 100 are written)
  --split-by category  one file for each category, FILE-CATEGORY, and FILE for records
                       without one
  --force              replace output files that exist
  -n, --dry-run        say what would be written, and write nothing
  --format FORMAT      read every input as csv, otdb, otqa, aiken or gift
  --to FORMAT          write the question files as csv, aiken or gift
  --online             fetch the questions from the trivia service, 50 to a request, one
                       request every 5 seconds
  --list-categories    with --online: print the service&apos;s categories, ID and NAME
  --category ID|NAME   questions of one category (without it: of any)
  --difficulty LEVEL   easy, medium or hard (without it: any)
  --type TYPE          multiple (choice) or boolean (true/false) (without it: both)
  --amount N           how many questions: 1 to 1000, 50 without it; over 100 need --split
Records the game could never ask are left out. Findings go to stderr as FILE:LINE: message.
Exit status: 0 written, nothing to report; 1 written, something reported; 2 nothing written.</source>
        <extracomment>The usage text of the command line; keep the lines under 100 characters, the options, &quot;mirel-import&quot;, &quot;OUTPUT&quot;, &quot;INPUT&quot;, &quot;QUESTIONFILE&quot;, &quot;FILE&quot;, &quot;FORMAT&quot;, &quot;OPTION&quot;, &quot;CATEGORY&quot;, &quot;category&quot;, &quot;ID&quot;, &quot;NAME&quot;, &quot;LEVEL&quot;, &quot;TYPE&quot;, &quot;N&quot;, the format names, &quot;easy&quot;, &quot;medium&quot;, &quot;hard&quot;, &quot;multiple&quot;, &quot;boolean&quot;, &quot;QUILLIMOR_TRIVIA_URL&quot;, the address and the exit status numbers as they are.</extracomment>
        <translation>Utilisation : mirel-import [OPTION]... -o OUTPUT INPUT...
              mirel-import --online [OPTION]... -o OUTPUT
              mirel-import --online --list-categories
              mirel-import --to FORMAT [--force] [--dry-run] -o OUTPUT QUESTIONFILE...
Fait d’un recueil de questions un fichier de questions de Quillimor : fichiers de tableur
(CSV ou TSV ; virgule, point-virgule ou tabulation), JSON de service de quiz (otdb), texte
d’archive de quiz (otqa), et texte Aiken ou GIFT des plateformes d’apprentissage. Sans
--format, le format de chaque entrée est reconnu à son contenu. Avec --online, les questions
viennent de l’Open Trivia Database (https://opentdb.com, ou de l’adresse que donne
QUILLIMOR_TRIVIA_URL) au lieu de fichiers INPUT. Avec --to, c’est l’inverse : des fichiers de
questions deviennent un fichier de tableur (csv) ou le texte Aiken ou GIFT qu’importent les
plateformes d’apprentissage.
  -o, --output FILE    le fichier à écrire (un fichier de questions : UTF-8, CR LF, cinq
                       lignes par fiche) ; - l’écrit sur la sortie standard
  --split              plus de 100 fiches : écrire FILE-01, FILE-02, ... de 100 fiches
                       chacun (sans cette option, seules les 100 premières sont écrites)
  --split-by category  un fichier par catégorie, FILE-CATEGORY, et FILE pour les fiches
                       sans catégorie
  --force              remplacer les fichiers de sortie qui existent
  -n, --dry-run        dire ce qui serait écrit, et ne rien écrire
  --format FORMAT      lire toutes les entrées comme csv, otdb, otqa, aiken ou gift
  --to FORMAT          écrire les fichiers de questions comme csv, aiken ou gift
  --online             télécharger les questions du service de quiz, 50 par requête, une
                       requête toutes les 5 secondes
  --list-categories    avec --online : afficher les catégories du service, ID et NAME
  --category ID|NAME   les questions d’une catégorie (sans cette option : de toutes)
  --difficulty LEVEL   easy, medium ou hard (facile, moyen, difficile ; sans : toutes)
  --type TYPE          multiple (choix multiple) ou boolean (vrai/faux) (sans : les deux)
  --amount N           combien de questions : de 1 à 1000, 50 sans cette option ; plus de
                       100 seulement avec --split
Les fiches que le jeu ne pourrait jamais poser sont écartées. Les constats vont sur stderr
sous la forme FILE:LINE: message.
Code de sortie : 0 écrit, rien à signaler ; 1 écrit, quelque chose signalé ; 2 rien d’écrit.</translation>
    </message>
    <message>
        <source>%1 does not go with --online: the questions come from the trivia service</source>
        <extracomment>%1 is the option, as --format.</extracomment>
        <translation>%1 ne va pas avec --online&#x202f;: les questions viennent du service de quiz</translation>
    </message>
    <message>
        <source>--online reads no input files: the questions come from the trivia service</source>
        <translation>--online ne lit pas de fichier d’entrée&#x202f;: les questions viennent du service de quiz</translation>
    </message>
    <message>
        <source>--list-categories prints the categories to the standard output: not with -o</source>
        <translation>--list-categories affiche les catégories sur la sortie standard&#x202f;: pas avec -o</translation>
    </message>
    <message>
        <source>--list-categories takes no other option than --online</source>
        <translation>--list-categories ne prend pas d’autre option que --online</translation>
    </message>
    <message>
        <source>--amount %1 is more than the %2 records a question file holds: with --split they are all written, %2 to a file</source>
        <extracomment>%1 is the amount asked for, %2 how many records a question file holds, 100.</extracomment>
        <translation>--amount %1 dépasse les %2 fiches que contient un fichier de questions&#x202f;: avec --split, toutes sont écrites, %2 par fichier</translation>
    </message>
    <message>
        <source>--category needs the id or the name of a category</source>
        <translation>--category attend l’identifiant ou le nom d’une catégorie</translation>
    </message>
    <message>
        <source>--difficulty takes easy, medium or hard</source>
        <translation>--difficulty prend easy, medium ou hard</translation>
    </message>
    <message>
        <source>--type takes multiple or boolean</source>
        <translation>--type prend multiple ou boolean</translation>
    </message>
    <message>
        <source>--amount takes a number of questions from 1 to %1</source>
        <extracomment>%1 is the most, 1000.</extracomment>
        <translation>--amount prend un nombre de questions de 1 à %1</translation>
    </message>
    <message>
        <source>%1 goes with --online, which fetches questions from the trivia service</source>
        <extracomment>%1 is the option, as --category.</extracomment>
        <translation>%1 va avec --online, qui télécharge des questions du service de quiz</translation>
    </message>
</context>
<context>
    <name>QuestionEditor</name>
    <message>
        <source>Question Editor</source>
        <translation>Éditeur de questions</translation>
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
        <extracomment>Entry of the editor&apos;s File menu; &amp; marks the access key, unique within that menu.
----------
Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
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
        <extracomment>Entry of the editor&apos;s File menu; &amp; marks the access key, unique within that menu.
----------
Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <extracomment>Entry of the editor&apos;s File menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Importer...</translation>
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
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2</source>
        <translation>&quot;%1&quot; n’a pas pu être écrit&#x202f;: %2</translation>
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
    <message numerus="yes">
        <source>The file is in Windows-1252: %n line(s) not valid UTF-8. It is saved in Windows-1252 again as long as every character fits.</source>
        <translation>
            <numerusform>Le fichier est en Windows-1252 : %n ligne n’est pas de l’UTF-8 valide. Il est de nouveau enregistré en Windows-1252 tant que chaque caractère y existe.</numerusform>
            <numerusform>Le fichier est en Windows-1252 : %n lignes ne sont pas de l’UTF-8 valide. Il est de nouveau enregistré en Windows-1252 tant que chaque caractère y existe.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 records: the game reads the first %2, %n ignored</source>
        <extracomment>%1 is more than %2, the records the game reads; %n of them are ignored.</extracomment>
        <translation>
            <numerusform>%1 fiches : le jeu lit les %2 premières, %n est ignorée</numerusform>
            <numerusform>%1 fiches : le jeu lit les %2 premières, %n sont ignorées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n finding(s)</source>
        <translation>
            <numerusform>%n constat</numerusform>
            <numerusform>%n constats</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Duplicate %n Records</source>
        <translation>
            <numerusform>la duplication de %n fiche</numerusform>
            <numerusform>la duplication de %n fiches</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear %n Cell(s)</source>
        <translation>
            <numerusform>le vidage de %n cellule</numerusform>
            <numerusform>le vidage de %n cellules</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) copied</source>
        <translation>
            <numerusform>%n fiche copiée</numerusform>
            <numerusform>%n fiches copiées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Paste %n Record(s)</source>
        <translation>
            <numerusform>le collage de %n fiche</numerusform>
            <numerusform>le collage de %n fiches</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Import %n Record(s)</source>
        <translation>
            <numerusform>l’importation de %n fiche</numerusform>
            <numerusform>l’importation de %n fiches</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program since it was opened or last saved. Saving now replaces that change with the questions shown here.</source>
        <translation>&quot;%1&quot; a été modifié par un autre programme depuis son ouverture ou son dernier enregistrement. Enregistrer maintenant remplace cette modification par les questions affichées ici.</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>&amp;Écraser</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program. Read it again? The editor has no unsaved changes.</source>
        <translation>&quot;%1&quot; a été modifié par un autre programme. Le relire&#x202f;? L’éditeur n’a aucune modification non enregistrée.</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>&amp;Relire</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was removed from the disk: saving makes it again.</source>
        <translation>&quot;%1&quot; a été supprimé du disque&#x202f;: l’enregistrement le recrée.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program: saving asks before it replaces that change.</source>
        <translation>&quot;%1&quot; a été modifié par un autre programme&#x202f;: l’enregistrement demandera avant de remplacer cette modification.</translation>
    </message>
    <message numerus="yes">
        <source>This text has %n character(s), too many to edit: paste another text over it, or empty it with Delete.</source>
        <translation>
            <numerusform>Ce texte a %n caractère, trop pour être modifié&#x202f;: collez un autre texte par-dessus, ou videz-le avec Suppr.</numerusform>
            <numerusform>Ce texte a %n caractères, trop pour être modifié&#x202f;: collez un autre texte par-dessus, ou videz-le avec Suppr.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The clipboard holds more records than the quiz has room for: the editor holds at most %n record(s). Nothing was pasted.</source>
        <translation>
            <numerusform>Le presse-papiers contient plus de fiches que le quiz ne peut en recevoir&#x202f;: l’éditeur en garde au plus %n. Rien n’a été collé.</numerusform>
            <numerusform>Le presse-papiers contient plus de fiches que le quiz ne peut en recevoir&#x202f;: l’éditeur en garde au plus %n. Rien n’a été collé.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;New</source>
        <extracomment>Entry of the editor&apos;s File menu: an untitled quiz; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <extracomment>Submenu of the editor&apos;s File menu: the files opened or saved last; &amp; marks the access key.</extracomment>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Aucun fichier récent</translation>
    </message>
    <message>
        <source>&amp;Clear the List</source>
        <extracomment>Entry of the editor&apos;s Open Recent menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Vider la liste</translation>
    </message>
    <message>
        <source>The game plays the questions as they are saved. Save &quot;%1&quot; first?</source>
        <translation>Le jeu joue les questions telles qu’elles sont enregistrées. Enregistrer d’abord &quot;%1&quot;&#x202f;?</translation>
    </message>
    <message>
        <source>&amp;Save and Play</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>&amp;Enregistrer et jouer</translation>
    </message>
    <message>
        <source>&amp;Play This Quiz</source>
        <extracomment>Entry of the editor&apos;s File menu: the game plays this file from now on; &amp; marks the access key.</extracomment>
        <translation>&amp;Jouer ce quiz</translation>
    </message>
    <message numerus="yes">
        <source>%n of those files exist(s) and would be replaced.</source>
        <translation>
            <numerusform>%n de ces fichiers existe déjà et serait remplacé.</numerusform>
            <numerusform>%n de ces fichiers existent déjà et seraient remplacés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save as &amp;Several Files</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>Enregistrer en &amp;plusieurs fichiers</translation>
    </message>
    <message>
        <source>Save as &amp;One File</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>Enregistrer en &amp;un seul fichier</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) for %1 turns: questions repeat</source>
        <extracomment>%n questions the game can ask, %1 the turns of a game (5, 10 or 15).</extracomment>
        <translation>
            <numerusform>%n question pour %1 tours&#x202f;: des questions reviennent</numerusform>
            <numerusform>%n questions pour %1 tours&#x202f;: des questions reviennent</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved as %n file(s) of at most 100 records: %1 to %2. The editor shows the first.</source>
        <translation>
            <numerusform>Enregistré en %n fichier d’au plus 100 fiches&#x202f;: de %1 à %2. L’éditeur affiche le premier.</numerusform>
            <numerusform>Enregistré en %n fichiers d’au plus 100 fiches&#x202f;: de %1 à %2. L’éditeur affiche le premier.</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace &amp;with:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>Re&amp;mplacer par&#x202f;:</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Remplacer par</translation>
    </message>
    <message>
        <source>Rep&amp;lace</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>Remp&amp;lacer</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Tout remplacer</translation>
    </message>
    <message>
        <source>R&amp;eplace...</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>R&amp;emplacer...</translation>
    </message>
    <message>
        <source>S&amp;huffle Records</source>
        <extracomment>Entry of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Mélanger les fiches</translation>
    </message>
    <message>
        <source>&amp;Sort By</source>
        <extracomment>Submenu of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Trier par</translation>
    </message>
    <message>
        <source>&amp;Question</source>
        <extracomment>Entry of the editor&apos;s Sort By menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Question</translation>
    </message>
    <message>
        <source>&amp;Correct Answer</source>
        <extracomment>Entry of the editor&apos;s Sort By menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Bonne réponse</translation>
    </message>
    <message>
        <source>Wrong Answer &amp;1</source>
        <extracomment>Entry of the editor&apos;s Sort By menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Mauvaise réponse &amp;1</translation>
    </message>
    <message>
        <source>Wrong Answer &amp;2</source>
        <extracomment>Entry of the editor&apos;s Sort By menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Mauvaise réponse &amp;2</translation>
    </message>
    <message>
        <source>Wrong Answer &amp;3</source>
        <extracomment>Entry of the editor&apos;s Sort By menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Mauvaise réponse &amp;3</translation>
    </message>
    <message>
        <source>Show &amp;Only Records with Findings</source>
        <extracomment>Entry of the editor&apos;s Records menu, on or off; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Seulement les fiches avec &amp;constats</translation>
    </message>
    <message>
        <source>Sort by %1</source>
        <translation>le tri par %1</translation>
    </message>
    <message>
        <source>Shuffle Records</source>
        <translation>le mélange des fiches</translation>
    </message>
    <message>
        <source>Move Record %1</source>
        <translation>le déplacement de la fiche %1</translation>
    </message>
    <message numerus="yes">
        <source>%n match(es)</source>
        <translation>
            <numerusform>%n occurrence</numerusform>
            <numerusform>%n occurrences</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n match(es) replaced</source>
        <translation>
            <numerusform>%n occurrence remplacée</numerusform>
            <numerusform>%n occurrences remplacées</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu of the question editor&apos;s menu bar; &amp; marks the access key, unique among the bar&apos;s menus.</extracomment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Question Editor &amp;Help</source>
        <extracomment>Entry of the editor&apos;s Help menu: the help document&apos;s chapter on the editor; &amp; marks the access key.</extracomment>
        <translation>&amp;Aide de l’éditeur de questions</translation>
    </message>
    <message numerus="yes">
        <source>%n question file(s) written: %1 to %2.</source>
        <translation>
            <numerusform>%n fichier de questions écrit&#x202f;: de %1 à %2.</numerusform>
            <numerusform>%n fichiers de questions écrits&#x202f;: de %1 à %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported Questions</source>
        <extracomment>The name of a question file for imported records of no category.</extracomment>
        <translation>Questions importées</translation>
    </message>
    <message>
        <source>Get Questions On&amp;line...</source>
        <extracomment>Entry of the editor&apos;s File menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Questions en &amp;ligne...</translation>
    </message>
    <message>
        <source>Mixed Questions</source>
        <extracomment>What questions fetched online of any category are called.</extracomment>
        <translation>Questions variées</translation>
    </message>
    <message numerus="yes">
        <source>Add %n Record(s) from the Trivia Service</source>
        <translation>
            <numerusform>l’ajout de %n fiche du service de quiz</numerusform>
            <numerusform>l’ajout de %n fiches du service de quiz</numerusform>
        </translation>
    </message>
    <message>
        <source>No questions yet. To begin, type a question, paste rows copied from a spreadsheet (Ctrl+V), import a file (Ctrl+I), or get questions online (File menu).</source>
        <translation>Pas encore de questions. Pour commencer, tapez une question, collez des lignes copiées d’un tableur (Ctrl+V), importez un fichier (Ctrl+I) ou obtenez des questions en ligne (menu Fichier).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2. None of the files was written, and those that were there are as they were.</source>
        <extracomment>%1 is a file&apos;s name, %2 says why, as &quot;the disk is full&quot;.</extracomment>
        <translation>&quot;%1&quot; n’a pas pu être écrit&#x202f;: %2. Aucun des fichiers n’a été écrit, et ceux qui existaient sont restés tels quels.</translation>
    </message>
    <message>
        <source>No new file name is left for &quot;%1&quot;. Nothing was written.</source>
        <translation>Il ne reste aucun nouveau nom de fichier pour &quot;%1&quot;. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>Nothing was exported: %1 wants a question with a correct answer and a wrong answer, and no record of the quiz has both.</source>
        <extracomment>%1 is the format, as &quot;GIFT text&quot;.</extracomment>
        <translation>Rien n’a été exporté&#x202f;: pour %1, il faut une question avec une bonne et une mauvaise réponse, et aucune fiche du quiz n’a les deux.</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) exported to %1.</source>
        <translation>
            <numerusform>%n fiche exportée vers %1.</numerusform>
            <numerusform>%n fiches exportées vers %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) without a correct answer or a wrong answer (record(s) %2) left out: %1 wants both.</source>
        <extracomment>%n records are left out, %2 lists their numbers, as &quot;3, 7, 9&quot;; %1 is the format, as &quot;GIFT text&quot;.</extracomment>
        <translation>
            <numerusform>%n fiche sans bonne ou sans mauvaise réponse (fiche %2) est laissée de côté&#x202f;: pour %1, il faut les deux.</numerusform>
            <numerusform>%n fiches sans bonne ou sans mauvaise réponse (fiches %2) sont laissées de côté&#x202f;: pour %1, il faut les deux.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <extracomment>Entry of the editor&apos;s File menu: to a spreadsheet or for a learning platform; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <source>Question collections (*.csv *.tsv *.txt *.json *.gift);;All files (*)</source>
        <translation>Recueils de questions (*.csv *.tsv *.txt *.json *.gift);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Spreadsheet files (*.csv)</source>
        <translation>Fichiers de tableur (*.csv)</translation>
    </message>
    <message>
        <source>Tab-separated files (*.tsv)</source>
        <translation>Fichiers séparés par des tabulations (*.tsv)</translation>
    </message>
    <message>
        <source>Aiken text, for learning platforms (*.txt)</source>
        <extracomment>A type of file in the export&apos;s file dialog.</extracomment>
        <translation>Texte Aiken, pour les plateformes d’apprentissage (*.txt)</translation>
    </message>
    <message>
        <source>GIFT text, for learning platforms (*.gift)</source>
        <extracomment>A type of file in the export&apos;s file dialog.</extracomment>
        <translation>Texte GIFT, pour les plateformes d’apprentissage (*.gift)</translation>
    </message>
    <message>
        <source>Export Questions</source>
        <translation>Exporter des questions</translation>
    </message>
    <message numerus="yes">
        <source>The quiz has %n record(s), but the game reads only the first 100 of a file.</source>
        <translation>
            <numerusform>Le quiz a %n fiche, mais le jeu ne lit que les 100 premières d’un fichier.</numerusform>
            <numerusform>Le quiz a %n fiches, mais le jeu ne lit que les 100 premières d’un fichier.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Save them as %n file(s) of at most 100 records each, &quot;%1&quot; to &quot;%2&quot;, or as one file?</source>
        <extracomment>%n files, always more than one; %1 and %2 are the first and the last of them.</extracomment>
        <translation>
            <numerusform>Les enregistrer en %n fichier d’au plus 100 fiches, de &quot;%1&quot; à &quot;%2&quot;, ou en un seul fichier&#x202f;?</numerusform>
            <numerusform>Les enregistrer en %n fichiers d’au plus 100 fiches, de &quot;%1&quot; à &quot;%2&quot;, ou en un seul fichier&#x202f;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 record(s)</source>
        <extracomment>%n records of the %1 the game reads from a file; in English the noun goes with %1, always plural.</extracomment>
        <translation>
            <numerusform>%n fiche sur %1</numerusform>
            <numerusform>%n fiches sur %1</numerusform>
        </translation>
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
    <message numerus="yes">
        <source>Delete %n Records</source>
        <extracomment>Undo step; %n is the number of records, always more than one.</extracomment>
        <translation>
            <numerusform>Supprimer %n fiche</numerusform>
            <numerusform>Supprimer %n fiches</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace &quot;%1&quot; with &quot;%2&quot;</source>
        <extracomment>Undo step; %1 is the text that was found, %2 what replaced it.</extracomment>
        <translation>le remplacement de &quot;%1&quot; par &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>RecordDetail</name>
    <message>
        <source>Q&amp;uestion:</source>
        <extracomment>Label of the record pane&apos;s question field; &amp; marks the access key, unique within the editor&apos;s window.</extracomment>
        <translation>&amp;Question&#x202f;:</translation>
    </message>
    <message>
        <source>C&amp;orrect answer:</source>
        <extracomment>Label of the record pane&apos;s field; &amp; marks the access key, unique within the editor&apos;s window.</extracomment>
        <translation>&amp;Bonne réponse&#x202f;:</translation>
    </message>
    <message>
        <source>Wrong answer &amp;1:</source>
        <extracomment>Label of the record pane&apos;s field; &amp; marks the access key, unique within the editor&apos;s window.</extracomment>
        <translation>Mauvaise réponse &amp;1&#x202f;:</translation>
    </message>
    <message>
        <source>Wrong answer &amp;2:</source>
        <extracomment>Label of the record pane&apos;s field; &amp; marks the access key, unique within the editor&apos;s window.</extracomment>
        <translation>Mauvaise réponse &amp;2&#x202f;:</translation>
    </message>
    <message>
        <source>Wrong answer &amp;3:</source>
        <extracomment>Label of the record pane&apos;s field; &amp; marks the access key, unique within the editor&apos;s window.</extracomment>
        <translation>Mauvaise réponse &amp;3&#x202f;:</translation>
    </message>
    <message>
        <source>As the game shows it (the answers in shuffled order):</source>
        <extracomment>Heading above the preview of the game&apos;s question frame.</extracomment>
        <translation>Tel que le jeu l’affiche (les réponses dans un ordre mélangé)&#x202f;:</translation>
    </message>
    <message>
        <source>Preview of the question as the game shows it</source>
        <translation>Aperçu de la question telle que le jeu l’affiche</translation>
    </message>
    <message>
        <source>A text here is too long to edit and shows only its start: paste another text over its cell in the table, or empty it with Delete.</source>
        <translation>Un texte ici est trop long pour être modifié et n’en montre que le début&#x202f;: collez un autre texte sur sa cellule dans le tableau, ou videz-la avec Suppr.</translation>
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
    <name>TriviaFetch</name>
    <message>
        <source>The trivia service&apos;s address %1 is not an http or https address.</source>
        <extracomment>%1 is the address, as the environment variable QUILLIMOR_TRIVIA_URL gives it.</extracomment>
        <translation>L’adresse du service de quiz, %1, n’est pas une adresse http ou https.</translation>
    </message>
    <message>
        <source>Secure connections cannot be made: Qt&apos;s TLS support (its OpenSSL plugin and library) is not installed.</source>
        <translation>Les connexions sécurisées sont impossibles&#x202f;: la prise en charge TLS de Qt (son greffon et sa bibliothèque OpenSSL) n’est pas installée.</translation>
    </message>
    <message>
        <source>The trivia service&apos;s answer is larger than 2 MiB, far more than it ever sends.</source>
        <translation>La réponse du service de quiz dépasse 2 Mio, bien plus qu’il n’envoie jamais.</translation>
    </message>
    <message numerus="yes">
        <source>The trivia service did not answer within %n second(s).</source>
        <translation>
            <numerusform>Le service de quiz n’a pas répondu en %n seconde.</numerusform>
            <numerusform>Le service de quiz n’a pas répondu en %n secondes.</numerusform>
        </translation>
    </message>
    <message>
        <source>The trivia service answered with the HTTP status %1 instead of its data.</source>
        <extracomment>%1 is the HTTP status code, as 503.</extracomment>
        <translation>Le service de quiz a répondu par le statut HTTP %1 au lieu de ses données.</translation>
    </message>
    <message>
        <source>The trivia service at %1 refused the connection.</source>
        <extracomment>%1 is the service&apos;s host name, as opentdb.com.</extracomment>
        <translation>Le service de quiz à l’adresse %1 a refusé la connexion.</translation>
    </message>
    <message>
        <source>The name %1 was not found: the computer may have no network, or no name service answers.</source>
        <extracomment>%1 is the service&apos;s host name, as opentdb.com.</extracomment>
        <translation>Le nom %1 est introuvable&#x202f;: l’ordinateur n’a peut-être pas de réseau, ou aucun service de noms ne répond.</translation>
    </message>
    <message>
        <source>No network can be reached: the computer seems to be offline.</source>
        <translation>Aucun réseau n’est joignable&#x202f;: l’ordinateur semble hors ligne.</translation>
    </message>
    <message>
        <source>The trivia service at %1 closed the connection before it answered.</source>
        <extracomment>%1 is the service&apos;s host name, as opentdb.com.</extracomment>
        <translation>Le service de quiz à l’adresse %1 a fermé la connexion avant de répondre.</translation>
    </message>
    <message>
        <source>The secure connection to %1 failed: %2.</source>
        <extracomment>%1 is the service&apos;s host name, %2 why the connection failed, in Qt&apos;s words.</extracomment>
        <translation>La connexion sécurisée à %1 a échoué&#x202f;: %2.</translation>
    </message>
    <message>
        <source>The trivia service sent the request on to an address that is not secure (from https to http), which is not followed.</source>
        <translation>Le service de quiz a renvoyé la requête vers une adresse non sécurisée (de https vers http), ce qui n’est pas suivi.</translation>
    </message>
    <message>
        <source>The trivia service sent the request on from one address to the next too many times.</source>
        <translation>Le service de quiz a renvoyé la requête d’une adresse à l’autre trop de fois.</translation>
    </message>
    <message>
        <source>The network&apos;s proxy could not be used: %1.</source>
        <extracomment>%1 says why, in Qt&apos;s words.</extracomment>
        <translation>Le proxy du réseau n’a pas pu être utilisé&#x202f;: %1.</translation>
    </message>
    <message>
        <source>The request to the trivia service failed: %1.</source>
        <extracomment>%1 says why, in Qt&apos;s words.</extracomment>
        <translation>La requête au service de quiz a échoué&#x202f;: %1.</translation>
    </message>
    <message>
        <source>The trivia service&apos;s answer is not what it sends: %1.</source>
        <extracomment>%1 says what the answer is instead, as &quot;not valid JSON (unterminated string)&quot;.</extracomment>
        <translation>La réponse du service de quiz n’est pas ce qu’il envoie&#x202f;: %1.</translation>
    </message>
    <message>
        <source>The trivia service gave no session token (response code %1).</source>
        <extracomment>%1 is the service&apos;s response code.</extracomment>
        <translation>Le service de quiz n’a donné aucun jeton de session (code de réponse %1).</translation>
    </message>
    <message>
        <source>the count of another category</source>
        <translation>le décompte d’une autre catégorie</translation>
    </message>
    <message>
        <source>The trivia service did not accept the request: one of its parameters is not valid.</source>
        <translation>Le service de quiz n’a pas accepté la requête&#x202f;: l’un de ses paramètres n’est pas valide.</translation>
    </message>
    <message>
        <source>The trivia service no longer knows the session token of this fetch.</source>
        <translation>Le service de quiz ne connaît plus le jeton de session de ce téléchargement.</translation>
    </message>
    <message>
        <source>The trivia service answered with the response code %1, which it does not describe.</source>
        <extracomment>%1 is the service&apos;s response code.</extracomment>
        <translation>Le service de quiz a répondu par le code %1, qu’il ne décrit pas.</translation>
    </message>
    <message>
        <source>The trivia service turns the requests away as too many in a short time: try again in a minute.</source>
        <translation>Le service de quiz refuse les requêtes, trop nombreuses en peu de temps&#x202f;: réessayez dans une minute.</translation>
    </message>
    <message>
        <source>The trivia service has no questions of this choice.</source>
        <translation>Le service de quiz n’a aucune question pour ce choix.</translation>
    </message>
    <message>
        <source>the same question as number %1</source>
        <extracomment>%1 is the number of the first one in the fetch.</extracomment>
        <translation>la même question que la numéro %1</translation>
    </message>
    <message numerus="yes">
        <source>None of the %n question(s) fetched can be asked in the game.</source>
        <translation>
            <numerusform>La question téléchargée (%n) ne peut pas être posée dans le jeu.</numerusform>
            <numerusform>Aucune des %n questions téléchargées ne peut être posée dans le jeu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The trivia service has no more questions of this choice: %n question(s) were fetched.</source>
        <translation>
            <numerusform>Le service de quiz n’a plus de questions pour ce choix&#x202f;: %n question a été téléchargée.</numerusform>
            <numerusform>Le service de quiz n’a plus de questions pour ce choix&#x202f;: %n questions ont été téléchargées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The trivia service has only %n question(s) of this choice, and all were fetched.</source>
        <translation>
            <numerusform>Le service de quiz n’a que %n question pour ce choix, et elle a été téléchargée.</numerusform>
            <numerusform>Le service de quiz n’a que %n questions pour ce choix, et toutes ont été téléchargées.</numerusform>
        </translation>
    </message>
    <message>
        <source>The game&apos;s network part %1 could not be loaded: reinstall the game.</source>
        <extracomment>%1 is the module&apos;s file, as /usr/lib/quillimor/libmirel_network.so.</extracomment>
        <translation>La partie réseau du jeu, %1, n’a pas pu être chargée&#x202f;: réinstallez le jeu.</translation>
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
    <name>TriviaService</name>
    <message>
        <source>it is larger than 2 MiB</source>
        <translation>elle dépasse 2 Mio</translation>
    </message>
    <message>
        <source>not valid JSON (%1)</source>
        <extracomment>%1 is what Qt&apos;s JSON parser found, as &quot;unterminated string&quot;.</extracomment>
        <translation>pas du JSON valide (%1)</translation>
    </message>
    <message>
        <source>JSON, but not an object</source>
        <translation>du JSON, mais pas un objet</translation>
    </message>
    <message>
        <source>JSON, but without a response code</source>
        <translation>du JSON, mais sans code de réponse</translation>
    </message>
    <message>
        <source>JSON, but without a list of categories</source>
        <translation>du JSON, mais sans liste de catégories</translation>
    </message>
    <message>
        <source>JSON, but not a count of questions</source>
        <translation>du JSON, mais pas un décompte de questions</translation>
    </message>
    <message>
        <source>JSON, but without a session token of the service&apos;s kind</source>
        <translation>du JSON, mais sans jeton de session comme le service en donne</translation>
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
<context>
    <name>frmOnline</name>
    <message>
        <source>Get Questions Online</source>
        <extracomment>Window title until the caller puts the game&apos;s title before it.</extracomment>
        <translation>Questions en ligne</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Any category</source>
        <extracomment>The first category of the list; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Toutes les catégories</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>Any difficulty</source>
        <extracomment>A difficulty; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Toutes les difficultés</translation>
    </message>
    <message>
        <source>Easy</source>
        <extracomment>A difficulty; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>A difficulty; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>A difficulty; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Type of question</source>
        <translation>Type de question</translation>
    </message>
    <message>
        <source>Multiple choice and true/false</source>
        <extracomment>A type of question; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Choix multiple et vrai/faux</translation>
    </message>
    <message>
        <source>Multiple choice</source>
        <extracomment>A type of question; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Choix multiple</translation>
    </message>
    <message>
        <source>True/false</source>
        <extracomment>A type of question; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Vrai/faux</translation>
    </message>
    <message>
        <source>How many questions</source>
        <translation>Nombre de questions</translation>
    </message>
    <message>
        <source>&amp;Category:</source>
        <extracomment>Labels left of the choices, each with its access key, unique in the window; each fits 89 x 17 px at 8.25 pt.</extracomment>
        <translation>&amp;Catégorie&#x202f;:</translation>
    </message>
    <message>
        <source>&amp;Difficulty:</source>
        <extracomment>Fits 89 x 17 px at 8.25 pt; &amp; marks the access key, unique in the window.</extracomment>
        <translation>&amp;Difficulté&#x202f;:</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <extracomment>The type of question; fits 89 x 17 px at 8.25 pt; &amp; marks the access key, unique in the window.</extracomment>
        <translation>&amp;Type&#x202f;:</translation>
    </message>
    <message>
        <source>How &amp;many:</source>
        <extracomment>How many questions; fits 89 x 17 px at 8.25 pt; &amp; marks the access key, unique in the window.</extracomment>
        <translation>&amp;Nombre&#x202f;:</translation>
    </message>
    <message>
        <source>Questions fetched</source>
        <translation>Questions téléchargées</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Stops a fetch; fits a 78 x 24 px button at 8.25 pt.</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Questions from %1, under the licence %2.</source>
        <extracomment>The credit line, wrapped in a box of 358 x 28 px at 8.25 pt, so at most two lines. %1 is the link &quot;the Open Trivia Database&quot;, %2 the link &quot;CC BY-SA 4.0&quot;.</extracomment>
        <translation>Questions de %1, sous la licence %2.</translation>
    </message>
    <message>
        <source>the Open Trivia Database</source>
        <translation>l’Open Trivia Database</translation>
    </message>
    <message>
        <source>Questions from the Open Trivia Database, under the licence CC BY-SA 4.0</source>
        <translation>Questions de l’Open Trivia Database, sous la licence CC BY-SA 4.0</translation>
    </message>
    <message>
        <source>&amp;Get Questions</source>
        <extracomment>Starts a fetch; fits a 113 x 25 px button at 8.25 pt. &amp; marks the access key, unique in the window.</extracomment>
        <translation>&amp;Récupérer</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the window; fits an 86 x 25 px button at 8.25 pt.</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Fetching the list of categories…</source>
        <translation>Téléchargement de la liste des catégories…</translation>
    </message>
    <message>
        <source>%1 Only &quot;Any category&quot; can be chosen.</source>
        <extracomment>%1 says why, in one sentence.</extracomment>
        <translation>%1 Seul «&#xa0;Toutes les catégories&#xa0;» peut être choisi.</translation>
    </message>
    <message numerus="yes">
        <source>Asking the Open Trivia Database for %n question(s)…</source>
        <extracomment>While a fetch waits for its first answer; the service takes one request every 5 seconds.</extracomment>
        <translation>
            <numerusform>Demande de %n question à l’Open Trivia Database…</numerusform>
            <numerusform>Demande de %n questions à l’Open Trivia Database…</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled: nothing was changed.</source>
        <translation>Annulé&#x202f;: rien n’a été modifié.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n question(s) fetched…</source>
        <extracomment>%1 is how many were fetched so far, out of %n.</extracomment>
        <translation>
            <numerusform>%1 sur %n question téléchargée…</numerusform>
            <numerusform>%1 sur %n questions téléchargées…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) that the game cannot ask were left out.</source>
        <translation>
            <numerusform>%n question que le jeu ne peut pas poser a été écartée.</numerusform>
            <numerusform>%n questions que le jeu ne peut pas poser ont été écartées.</numerusform>
        </translation>
    </message>
</context>
</TS>
