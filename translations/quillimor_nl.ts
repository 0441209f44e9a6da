<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Aiken</name>
    <message>
        <source>no choices (&quot;A. ...&quot;) follow the question: %1 is left out</source>
        <translation>er volgen geen keuzes (&quot;A. ...&quot;) op de vraag: %1 wordt weggelaten</translation>
    </message>
    <message>
        <source>no &quot;ANSWER:&quot; line gives the letter of the correct choice: %1 is left out</source>
        <translation>geen &quot;ANSWER:&quot;-regel geeft de letter van de juiste keuze: %1 wordt weggelaten</translation>
    </message>
    <message>
        <source>the answer %1 is none of the choices: %2 is left out</source>
        <extracomment>%1 is the letter of the answer line.</extracomment>
        <translation>het antwoord %1 is geen van de keuzes: %2 wordt weggelaten</translation>
    </message>
    <message>
        <source>neither a choice (&quot;A. ...&quot;) nor the answer (&quot;ANSWER: A&quot;): this line is ignored</source>
        <translation>geen keuze (&quot;A. ...&quot;) en geen antwoord (&quot;ANSWER: A&quot;): deze regel wordt genegeerd</translation>
    </message>
    <message>
        <source>not Aiken text: no record has choices (&quot;A. ...&quot;) or an &quot;ANSWER:&quot; line</source>
        <translation>geen Aiken-tekst: geen enkel record heeft keuzes (&quot;A. ...&quot;) of een &quot;ANSWER:&quot;-regel</translation>
    </message>
</context>
<context>
    <name>AnswerButton</name>
    <message>
        <source>Answer %1: </source>
        <translation>Antwoord %1: </translation>
    </message>
</context>
<context>
    <name>FileCheck</name>
    <message>
        <source>empty question: this record is never asked (records follow each other without blank lines)</source>
        <translation>lege vraag: dit record komt in het spel nooit voor (records volgen elkaar op zonder lege regels)</translation>
    </message>
    <message>
        <source>question shorter than %1 characters: %2 is never asked</source>
        <translation>vraag korter dan %1 tekens: %2 wordt nooit gesteld</translation>
    </message>
    <message>
        <source>the same question as line %1</source>
        <translation>dezelfde vraag als in regel %1</translation>
    </message>
    <message>
        <source>the correct answer is empty: no button shows it, so the question can never be answered right</source>
        <translation>het juiste antwoord is leeg: geen knop toont het, dus de vraag kan nooit goed worden beantwoord</translation>
    </message>
    <message>
        <source>wrong answer %1 is the same as the correct answer: choosing it counts as correct</source>
        <translation>fout antwoord %1 is gelijk aan het juiste antwoord: wie het kiest, heeft het goed</translation>
    </message>
    <message>
        <source>not valid UTF-8, read as Windows-1252: %1</source>
        <translation>geen geldige UTF-8, gelezen als Windows-1252: %1</translation>
    </message>
    <message>
        <source>a line feed without a carriage return does not end a line; it stays in the text (lines end with CR LF or CR)</source>
        <translation>een regelopschuiving zonder wagenterugloop beëindigt geen regel; ze blijft in de tekst (regels eindigen op CR LF of CR)</translation>
    </message>
    <message>
        <source>an empty line after the last record counts as one more record, with an empty question that is never asked</source>
        <translation>een lege regel na het laatste record telt als nog een record, met een lege vraag die nooit wordt gesteld</translation>
    </message>
    <message>
        <source>only the first %1 records are read: everything from here on is ignored</source>
        <translation>alleen de eerste %1 records worden gelezen: alles vanaf hier wordt genegeerd</translation>
    </message>
    <message>
        <source>the file goes on past the first %1 MiB, which is all the game reads of a question file: nothing after this point is read</source>
        <translation>het bestand gaat verder dan de eerste %1 MiB, en meer leest het spel van een vragenbestand niet: niets na dit punt wordt gelezen</translation>
    </message>
    <message>
        <source>the file holds no records: a game cannot start</source>
        <translation>het bestand bevat geen records: er kan geen spel beginnen</translation>
    </message>
    <message>
        <source>no question has %1 characters or more: a game cannot start</source>
        <translation>geen enkele vraag heeft %1 of meer tekens: er kan geen spel beginnen</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>kan niet worden geopend</translation>
    </message>
    <message>
        <source>a read failed after line %1</source>
        <translation>het lezen mislukte na regel %1</translation>
    </message>
    <message>
        <source>a read failed</source>
        <translation>het lezen mislukte</translation>
    </message>
    <message>
        <source>the file is empty: it loads no questions</source>
        <translation>het bestand is leeg: het levert geen vragen</translation>
    </message>
    <message>
        <source>the file has only 1 byte: it loads no questions</source>
        <translation>het bestand heeft maar 1 byte: het levert geen vragen</translation>
    </message>
    <message>
        <source>the file ends inside this record: it has none of its 4 answers; a missing answer stays empty, or keeps a text of the question file loaded before</source>
        <translation>het bestand eindigt midden in dit record: het heeft geen van zijn 4 antwoorden; een ontbrekend antwoord blijft leeg of houdt een tekst van het eerder geladen vragenbestand</translation>
    </message>
    <message numerus="yes">
        <source>the file ends inside this record: it has only %n of its 4 answers; a missing answer stays empty, or keeps a text of the question file loaded before</source>
        <translation>
            <numerusform>het bestand eindigt midden in dit record: het heeft maar %n van zijn 4 antwoorden; een ontbrekend antwoord blijft leeg of houdt een tekst van het eerder geladen vragenbestand</numerusform>
            <numerusform>het bestand eindigt midden in dit record: het heeft maar %n van zijn 4 antwoorden; een ontbrekend antwoord blijft leeg of houdt een tekst van het eerder geladen vragenbestand</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>NUL bytes, which no text file holds: this is binary data, not a question file (%n line(s) with NUL bytes)</source>
        <translation>
            <numerusform>NUL-bytes, die geen tekstbestand bevat: dit zijn binaire gegevens, geen vragenbestand (%n regel met NUL-bytes)</numerusform>
            <numerusform>NUL-bytes, die geen tekstbestand bevat: dit zijn binaire gegevens, geen vragenbestand (%n regels met NUL-bytes)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>only the first %1 records are read: the %n line(s) from here on are ignored (%2)</source>
        <extracomment>%1 is the most records read, %2 how many records the ignored lines make (&quot;1 record&quot;, &quot;2 records&quot;).</extracomment>
        <translation>
            <numerusform>alleen de eerste %1 records worden gelezen: de %n regel vanaf hier wordt genegeerd (%2)</numerusform>
            <numerusform>alleen de eerste %1 records worden gelezen: de %n regels vanaf hier worden genegeerd (%2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s)</source>
        <translation>
            <numerusform>%n record</numerusform>
            <numerusform>%n records</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Select the best answer.</source>
        <extracomment>Status bar message during a game; fits 200 x 19 px at 12 pt bold, centred.</extracomment>
        <translation>Kies het beste antwoord.</translation>
    </message>
    <message>
        <source>The meadow</source>
        <translation>De weide</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>What a status value is read out as once a game has ended and its label is empty.</extracomment>
        <translation>geen</translation>
    </message>
    <message>
        <source>Time left: none</source>
        <translation>Resterende tijd: geen</translation>
    </message>
    <message>
        <source>Time left: %1 min. %2 sec.</source>
        <translation>Resterende tijd: %1 min. %2 sec.</translation>
    </message>
    <message>
        <source>Time left: %1 %2</source>
        <extracomment>%1 is the minutes (&quot;3 minutes&quot;), %2 the seconds (&quot;1 second&quot;).</extracomment>
        <translation>Resterende tijd: %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>time left, read out</comment>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <comment>time left, read out</comment>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Files</source>
        <extracomment>Menu on the menu bar; &amp; marks the access key, unique among the bar&apos;s entries.</extracomment>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Begin New Game</source>
        <extracomment>Files menu entry; &amp; marks the access key, unique within the Files menu.</extracomment>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>&amp;New Questions</source>
        <extracomment>Files menu entry: choose another question file; &amp; marks the access key, unique within the Files menu.</extracomment>
        <translation>Nieuwe &amp;vragen</translation>
    </message>
    <message>
        <source>E&amp;dit Questions</source>
        <extracomment>Files menu entry: opens the question editor; &amp; marks the access key, unique within the Files menu.</extracomment>
        <translation>Vragen &amp;bewerken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Files menu entry: ends the program; &amp; marks the access key, unique within the Files menu.</extracomment>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Menu on the menu bar; &amp; marks the access key, unique among the bar&apos;s entries.</extracomment>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>&amp;Game Length</source>
        <extracomment>Options menu entry: opens the options window; &amp; marks the access key.</extracomment>
        <translation>&amp;Duur van het spel</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <extracomment>Command on the menu bar itself; &amp; marks the access key. In English it shares its letter with the Help menu on purpose (Alt+H alternates between the two); a translation may give each its own letter.</extracomment>
        <translation>&amp;Topscores</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu on the menu bar; &amp; marks the access key.</extracomment>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>Help menu entry</comment>
        <extracomment>Help menu entry: opens the help document; &amp; marks the access key, unique within the Help menu.</extracomment>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Help menu entry: opens the About window; &amp; marks the access key, unique within the Help menu.</extracomment>
        <translation>&amp;Over Quillimor</translation>
    </message>
    <message>
        <source>Turns Left:</source>
        <extracomment>Status bar label; fits 73 px at 9.75 pt bold.</extracomment>
        <translation>Beurten:</translation>
    </message>
    <message>
        <source>Time Left:</source>
        <extracomment>Status bar label; fits 71 px at 9.75 pt bold.</extracomment>
        <translation>Tijd:</translation>
    </message>
    <message>
        <source>min.</source>
        <extracomment>Status bar: abbreviation of minutes after the number; fits 33 px at 9.75 pt bold.</extracomment>
        <translation>min.</translation>
    </message>
    <message>
        <source>sec.</source>
        <extracomment>Status bar: abbreviation of seconds after the number; fits 28 px at 9.75 pt bold.</extracomment>
        <translation>sec.</translation>
    </message>
    <message>
        <source>Score:</source>
        <extracomment>Status bar label; fits 43 px at 9.75 pt bold, the width of its label (the score follows 5 px after it). Use a whole word that fits, not an abbreviation.</extracomment>
        <translation>Score:</translation>
    </message>
    <message>
        <source>Bonus:</source>
        <extracomment>Status bar label: the time bonus; fits 52 px at 9.75 pt bold.</extracomment>
        <translation>Bonus:</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Statusbalk</translation>
    </message>
    <message>
        <source>&amp;BEGIN NEW GAME</source>
        <extracomment>Button in the status bar, in capitals; fits a 220 x 23 px button at 12 pt bold. &amp; marks the access key, unique in the main window.</extracomment>
        <translation>&amp;NIEUW SPEL</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>Exit button</comment>
        <extracomment>Button in the status bar: ends the program; a 57 x 22 px button at 12 pt bold. Leave the caption a margin as the English one has: at most about 30 px of text (&quot;Exit&quot; is 29 px), not the whole button. &amp; marks the access key, unique in the main window.</extracomment>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>Pot of gold %1</source>
        <translation>Goudpot %1</translation>
    </message>
    <message>
        <source>Catch him for a pot of gold and 100 points</source>
        <translation>Vang hem voor een goudpot en 100 punten</translation>
    </message>
    <message>
        <source>The caught leprechaun dances on the meadow</source>
        <translation>De gevangen leprechaun danst op de weide</translation>
    </message>
    <message>
        <source>Turns left: </source>
        <translation>Resterende beurten: </translation>
    </message>
    <message>
        <source>Score: </source>
        <translation>Score: </translation>
    </message>
    <message>
        <source>Bonus: </source>
        <translation>Bonus: </translation>
    </message>
    <message>
        <source>The leprechaun peeks out from behind the left tree, on its right side</source>
        <translation>De leprechaun gluurt achter de linkerboom vandaan, aan de rechterkant</translation>
    </message>
    <message>
        <source>The leprechaun peeks over the left rock; only his hat shows</source>
        <translation>De leprechaun gluurt over de linkerrots; alleen zijn hoed is te zien</translation>
    </message>
    <message>
        <source>The leprechaun peeks out from behind the left tree, on its left side</source>
        <translation>De leprechaun gluurt achter de linkerboom vandaan, aan de linkerkant</translation>
    </message>
    <message>
        <source>The leprechaun peeks out from behind the right tree</source>
        <translation>De leprechaun gluurt achter de rechterboom vandaan</translation>
    </message>
    <message>
        <source>The leprechaun peeks in at the right edge of the meadow</source>
        <translation>De leprechaun gluurt aan de rechterrand van de weide naar binnen</translation>
    </message>
    <message>
        <source>The leprechaun peeks over a rock in the bottom left corner; only his hat shows</source>
        <translation>De leprechaun gluurt over een rots in de hoek linksonder; alleen zijn hoed is te zien</translation>
    </message>
    <message>
        <source>The leprechaun peeks in at the left edge of the meadow</source>
        <translation>De leprechaun gluurt aan de linkerrand van de weide naar binnen</translation>
    </message>
    <message>
        <source>The leprechaun peeks over the right rock; only his hat shows</source>
        <translation>De leprechaun gluurt over de rechterrots; alleen zijn hoed is te zien</translation>
    </message>
    <message>
        <source>The leprechaun peeks over a rock at the bottom, right of the middle; only his hat shows</source>
        <translation>De leprechaun gluurt over een rots onderaan, rechts van het midden; alleen zijn hoed is te zien</translation>
    </message>
    <message>
        <source>The leprechaun peeks up out of the grass at the bottom, left of the middle</source>
        <translation>De leprechaun gluurt onderaan, links van het midden, uit het gras</translation>
    </message>
    <message>
        <source>The leprechaun peeks up out of the grass in the bottom left corner</source>
        <translation>De leprechaun gluurt in de hoek linksonder uit het gras</translation>
    </message>
    <message>
        <source>The leprechaun peeks up out of the grass at the bottom, in the middle</source>
        <translation>De leprechaun gluurt onderaan in het midden uit het gras</translation>
    </message>
    <message>
        <source>The leprechaun peeks out in the bottom right corner</source>
        <translation>De leprechaun gluurt in de hoek rechtsonder tevoorschijn</translation>
    </message>
    <message>
        <source>Get Questions &amp;Online...</source>
        <extracomment>Files menu entry: opens the window that fetches questions from the Open Trivia Database; &amp; marks the access key, unique within the Files menu.</extracomment>
        <translation>Vragen &amp;online ophalen...</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <extracomment>Options menu entry: shows the game over the whole screen, or the window again; &amp; marks the access key, unique within the Options menu.</extracomment>
        <translation>&amp;Volledig scherm</translation>
    </message>
    <message>
        <source>Full screen is on</source>
        <extracomment>Read out with the Full Screen menu entry while the game fills the screen.</extracomment>
        <translation>Volledig scherm staat aan</translation>
    </message>
    <message>
        <source>Full screen is off</source>
        <translation>Volledig scherm staat uit</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source> 5 pots of gold</source>
        <extracomment>Option button; the leading blank lines the digit up under &quot;10&quot;. Fits 105 px (with the button&apos;s circle) at 8.25 pt.</extracomment>
        <translation> 5 goudpotten</translation>
    </message>
    <message>
        <source>10 pots of gold</source>
        <extracomment>Option button; fits 115 px (with the button&apos;s circle) at 8.25 pt.</extracomment>
        <translation>10 goudpotten</translation>
    </message>
    <message>
        <source>15 pots of gold</source>
        <extracomment>Option button; fits 111 px (with the button&apos;s circle) at 8.25 pt.</extracomment>
        <translation>15 goudpotten</translation>
    </message>
    <message>
        <source> 1 minute</source>
        <extracomment>Option button; the leading blank lines the digit up under &quot;10&quot;. Fits 105 px (with the button&apos;s circle) at 8.25 pt.</extracomment>
        <translation> 1 minuut</translation>
    </message>
    <message>
        <source> 3 minutes</source>
        <extracomment>Option button; the leading blank lines the digit up under &quot;10&quot;. Fits 97 px (with the button&apos;s circle) at 8.25 pt.</extracomment>
        <translation> 3 minuten</translation>
    </message>
    <message>
        <source> 5 minutes</source>
        <extracomment>Option button; the leading blank lines the digit up under &quot;10&quot;. Fits 105 px (with the button&apos;s circle) at 8.25 pt.</extracomment>
        <translation> 5 minuten</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <extracomment>Option button; fits 97 px (with the button&apos;s circle) at 8.25 pt.</extracomment>
        <translation>10 minuten</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Window title until the game&apos;s title is put before it.</extracomment>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Number of Pots of Gold</source>
        <extracomment>Frame title; fits 137 px at 8.25 pt.</extracomment>
        <translation>Aantal goudpotten</translation>
    </message>
    <message>
        <source>Length of Game</source>
        <extracomment>Frame title; fits 129 px at 8.25 pt.</extracomment>
        <translation>Duur van het spel</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Fits a 73 x 25 px button at 8.25 pt.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1--Options</source>
        <comment>%1 is the game&apos;s title</comment>
        <translation>%1--Opties</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source> filename</source>
        <comment>placeholder until a file is chosen; the leading blank is a margin</comment>
        <translation> bestandsnaam</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Fits a 73 x 25 px button at 8.25 pt.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1--Load Question File</source>
        <comment>%1 is the game&apos;s title</comment>
        <translation>%1--Vragenbestand laden</translation>
    </message>
</context>
<context>
    <name>Form6</name>
    <message>
        <source>High Scores</source>
        <extracomment>Window title until the game&apos;s title and the score file&apos;s name replace it.</extracomment>
        <translation>Topscores</translation>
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
        <translation>FOUT!  Het juiste antwoord is:</translation>
    </message>
    <message>
        <source>%1--Load New Questions</source>
        <comment>%1 is the game&apos;s title</comment>
        <translation>%1--Nieuwe vragen laden</translation>
    </message>
    <message>
        <source>Old Scores Kept</source>
        <extracomment>%1 is the score file&apos;s name, %2 the name of the copy of the old file.</extracomment>
        <translation>Oude topscores bewaard</translation>
    </message>
    <message>
        <source>Not all of the score file &quot;%1&quot; was in the high-score table, so the old file was kept as &quot;%2&quot;.</source>
        <translation>Niet alles uit het scorebestand “%1” stond in de lijst met topscores, daarom is het oude bestand bewaard als “%2”.</translation>
    </message>
    <message>
        <source>Scores Not Saved</source>
        <extracomment>%1 is the score file&apos;s name, %2 why it could not be written, as &quot;the disk is full&quot;.</extracomment>
        <translation>Topscores niet opgeslagen</translation>
    </message>
    <message>
        <source>The score file &quot;%1&quot; could not be written: %2. The new score stays in the table only until the game is closed.</source>
        <translation>Het scorebestand “%1” kon niet worden geschreven: %2. De nieuwe score blijft alleen in de lijst tot het spel wordt gesloten.</translation>
    </message>
    <message>
        <source>Your score of %1 adds your name to the high score list</source>
        <extracomment>%1 is the score with a blank or a minus sign before it.</extracomment>
        <translation>Met je score van %1 kom je in de lijst met topscores</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Vul je naam in:</translation>
    </message>
    <message>
        <source>High Score</source>
        <translation>Topscore</translation>
    </message>
    <message>
        <source>%1 Scores--%2</source>
        <comment>%1 is the game&apos;s title, %2 the score file&apos;s name</comment>
        <extracomment>The high-score window&apos;s caption after a new entry: the title, a blank, the word for scores, two hyphens and the score file, in that order, as the window&apos;s other caption is the title, two hyphens and the score file.</extracomment>
        <translation>%1 Topscores--%2</translation>
    </message>
    <message>
        <source>High Scores Changed</source>
        <extracomment>%1 is the score file&apos;s name, %2 the score, as a plain number.</extracomment>
        <translation>Topscores gewijzigd</translation>
    </message>
    <message>
        <source>Another game has saved higher scores in &quot;%1&quot; in the meantime, so the score of %2 no longer makes the high-score list.</source>
        <translation>Een ander spel heeft intussen hogere scores in “%1” opgeslagen, daarom komt de score van %2 niet meer in de lijst met topscores.</translation>
    </message>
    <message>
        <source>%1--Get Questions Online</source>
        <comment>%1 is the game&apos;s title</comment>
        <translation>%1--Vragen online ophalen</translation>
    </message>
    <message>
        <source>There are no questions to write.</source>
        <translation>Er zijn geen vragen om te schrijven.</translation>
    </message>
    <message>
        <source>Mixed Questions</source>
        <extracomment>The name of a question file of questions from every category, as it is written before &quot;.qtn&quot;: no dots, no slashes.</extracomment>
        <translation>Gemengde vragen</translation>
    </message>
    <message>
        <source>The game&apos;s folder has no free name left for a question file of these questions.</source>
        <translation>In de map van het spel is geen naam meer vrij voor een vragenbestand met deze vragen.</translation>
    </message>
    <message>
        <source>The questions could not be written to &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 why it could not be written, as &quot;the disk is full&quot;.</extracomment>
        <translation>De vragen konden niet worden geschreven naar “%1”: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) written to &quot;%1&quot;, which the game plays from now on.</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>
            <numerusform>%n vraag geschreven naar “%1”, waarmee het spel voortaan speelt.</numerusform>
            <numerusform>%n vragen geschreven naar “%1”, waarmee het spel voortaan speelt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Gift</name>
    <message>
        <source>%1, which the game cannot ask (only multiple choice and true/false): %2 is left out</source>
        <extracomment>%1 is the kind of question, as &quot;a short-answer question&quot;; %2 the question, quoted.</extracomment>
        <translation>%1, die het spel niet kan stellen (alleen meerkeuze en waar/onwaar): %2 wordt weggelaten</translation>
    </message>
    <message>
        <source>a description without answers</source>
        <translation>een beschrijving zonder antwoorden</translation>
    </message>
    <message>
        <source>the answers that begin with &quot;{&quot; are never closed by &quot;}&quot;: %1 is left out</source>
        <translation>de antwoorden die met &quot;{&quot; beginnen, worden nooit gesloten met &quot;}&quot;: %1 wordt weggelaten</translation>
    </message>
    <message>
        <source>a missing-word question</source>
        <translation>een invulvraag</translation>
    </message>
    <message>
        <source>an essay question</source>
        <translation>een open vraag</translation>
    </message>
    <message>
        <source>a numerical question</source>
        <translation>een numerieke vraag</translation>
    </message>
    <message>
        <source>True</source>
        <extracomment>The answers of a true/false question, written into the question file.</extracomment>
        <translation>Waar</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Onwaar</translation>
    </message>
    <message>
        <source>a matching question</source>
        <translation>een koppelvraag</translation>
    </message>
    <message>
        <source>a short-answer question</source>
        <translation>een vraag met een kort antwoord</translation>
    </message>
    <message numerus="yes">
        <source>several answers are correct: the first, %1, is the correct answer, and %n more is left out: %2</source>
        <extracomment>%1 is the first correct answer, %2 the others, quoted.</extracomment>
        <translation>
            <numerusform>meerdere antwoorden zijn juist: het eerste, %1, is het juiste antwoord, en nog %n wordt weggelaten: %2</numerusform>
            <numerusform>meerdere antwoorden zijn juist: het eerste, %1, is het juiste antwoord, en nog %n worden weggelaten: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>not GIFT text: no question has answers in braces</source>
        <translation>geen GIFT-tekst: geen enkele vraag heeft antwoorden tussen accolades</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>%1--Help</source>
        <comment>%1 is the game&apos;s title</comment>
        <translation>%1--Help</translation>
    </message>
    <message>
        <source>The help document &quot;%1&quot; is too large or too deeply nested to be shown.</source>
        <translation>Het helpdocument “%1” is te groot of te diep genest om te tonen.</translation>
    </message>
    <message>
        <source>The help document &quot;%1&quot; could not be read.</source>
        <translation>Het helpdocument “%1” kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>The help document &quot;%1&quot; could not be found.</source>
        <translation>Het helpdocument “%1” is niet gevonden.</translation>
    </message>
</context>
<context>
    <name>ImportCsv</name>
    <message>
        <source>not enough memory to read a field: the rest of the file is not read</source>
        <translation>niet genoeg geheugen om een veld te lezen: de rest van het bestand wordt niet gelezen</translation>
    </message>
    <message>
        <source>a quoted field that begins in this row is never closed: everything up to the end of the file is in it</source>
        <translation>een veld tussen aanhalingstekens dat in deze rij begint, wordt nooit gesloten: alles tot het einde van het bestand hoort erbij</translation>
    </message>
    <message>
        <source>the header names no column for the correct answer: the columns are read in order, question, correct answer, wrong answers</source>
        <translation>de kopregel noemt geen kolom voor het juiste antwoord: de kolommen worden op volgorde gelezen, vraag, juist antwoord, foute antwoorden</translation>
    </message>
    <message numerus="yes">
        <source>the correct answer is given as %1, which names none of the %n answers: %2 is left out</source>
        <extracomment>%1 is what the row gives as its correct answer, %2 the question, both quoted.</extracomment>
        <translation>
            <numerusform>het juiste antwoord is opgegeven als %1, dat geen van de %n antwoorden aanduidt: %2 wordt weggelaten</numerusform>
            <numerusform>het juiste antwoord is opgegeven als %1, dat geen van de %n antwoorden aanduidt: %2 wordt weggelaten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 names several answers as correct: the first, %2, is the correct answer, and %n more is left out: %3</source>
        <extracomment>%1 is what the row gives as its correct answers, %2 the first of them, %3 the others, all quoted.</extracomment>
        <translation>
            <numerusform>%1 duidt meerdere antwoorden als juist aan: het eerste, %2, is het juiste antwoord, en nog %n wordt weggelaten: %3</numerusform>
            <numerusform>%1 duidt meerdere antwoorden als juist aan: het eerste, %2, is het juiste antwoord, en nog %n worden weggelaten: %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>line %1</source>
        <translation>regel %1</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Juist antwoord</translation>
    </message>
    <message>
        <source>Wrong answer %1</source>
        <translation>Fout antwoord %1</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>%1 importeren</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>“%1” kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>Read as:</source>
        <translation>Gelezen als:</translation>
    </message>
    <message>
        <source>Records to add</source>
        <translation>Toe te voegen records</translation>
    </message>
    <message>
        <source>What the import re&amp;ports:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Meldingen van de import:</translation>
    </message>
    <message>
        <source>What the import reports</source>
        <translation>Meldingen van de import</translation>
    </message>
    <message>
        <source>&amp;Add Records</source>
        <extracomment>&amp; marks the access key, unique within the window.
----------
The import window&apos;s button, when the records go into new files; &amp; marks the access key.</extracomment>
        <translation>Records &amp;toevoegen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported: %2</source>
        <translation>“%1” kan niet worden geïmporteerd: %2</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Puntkomma</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Scheidingsteken</translation>
    </message>
    <message>
        <source>&amp;Delimiter:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Scheidingsteken:</translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>The choice of header row when no row names the columns.</extracomment>
        <translation>(geen)</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Kolom %1</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Kolom %1: %2</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Regel %1: %2</translation>
    </message>
    <message>
        <source>UTF-8 with a byte-order mark</source>
        <translation>UTF-8 met bytevolgordemarkering</translation>
    </message>
    <message>
        <source>Spreadsheet file (CSV or TSV)</source>
        <extracomment>A format of the import window&apos;s list.</extracomment>
        <translation>Spreadsheetbestand (CSV of TSV)</translation>
    </message>
    <message>
        <source>Trivia-service JSON</source>
        <extracomment>A format of the import window&apos;s list.</extracomment>
        <translation>JSON van een quizdienst</translation>
    </message>
    <message>
        <source>Trivia-archive text</source>
        <extracomment>A format of the import window&apos;s list.</extracomment>
        <translation>Tekst van een quizarchief</translation>
    </message>
    <message>
        <source>Aiken text</source>
        <extracomment>A format of the import window&apos;s list: the plain text of learning platforms.</extracomment>
        <translation>Aiken-tekst</translation>
    </message>
    <message>
        <source>GIFT text</source>
        <extracomment>A format of the import window&apos;s list: the plain text of learning platforms.</extracomment>
        <translation>GIFT-tekst</translation>
    </message>
    <message>
        <source>Not read</source>
        <extracomment>What a column of a spreadsheet file holds: nothing the import reads.</extracomment>
        <translation>Niet gelezen</translation>
    </message>
    <message>
        <source>Wrong answer</source>
        <extracomment>What a column of a spreadsheet file holds.</extracomment>
        <translation>Fout antwoord</translation>
    </message>
    <message>
        <source>Answer to choose from</source>
        <extracomment>What a column of a spreadsheet file holds: one of the answers, the correct one among them.</extracomment>
        <translation>Antwoordmogelijkheid</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Moeilijkheid</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported: it is neither a spreadsheet file (CSV or TSV) nor trivia-service JSON nor trivia-archive, Aiken or GIFT text.</source>
        <translation>“%1” kan niet worden geïmporteerd: het is geen spreadsheetbestand (CSV of TSV), geen JSON van een quizdienst, geen tekst van een quizarchief en geen Aiken- of GIFT-tekst.</translation>
    </message>
    <message>
        <source>Add Questions from the Trivia Service: %1</source>
        <extracomment>Title of the import window for questions fetched online; %1 names them, as &quot;Science &amp; Nature&quot;.</extracomment>
        <translation>Vragen van de quizdienst toevoegen: %1</translation>
    </message>
    <message>
        <source>questions from the trivia service</source>
        <translation>vragen van de quizdienst</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formaat</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Formaat:</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codering</translation>
    </message>
    <message>
        <source>As detected: %1</source>
        <extracomment>The first choice of the encoding list; %1 is the encoding the import found, as &quot;UTF-8&quot;.</extracomment>
        <translation>Zoals herkend: %1</translation>
    </message>
    <message>
        <source>&amp;Encoding:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>Co&amp;dering:</translation>
    </message>
    <message>
        <source>&amp;Records to add (untick those to leave out):</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>Toe te voegen &amp;records (vink uit wat je weglaat):</translation>
    </message>
    <message>
        <source>Tic&amp;k All</source>
        <extracomment>Button under the import preview; &amp; marks the access key, unique within the window.</extracomment>
        <translation>Alles aan&amp;vinken</translation>
    </message>
    <message>
        <source>U&amp;ntick All</source>
        <extracomment>Button under the import preview; &amp; marks the access key, unique within the window.</extracomment>
        <translation>Alles &amp;uitvinken</translation>
    </message>
    <message>
        <source>Add them to the qui&amp;z</source>
        <extracomment>Where imported records go; &amp; marks the access key, unique within the window.</extracomment>
        <translation>Aan de &amp;quiz toevoegen</translation>
    </message>
    <message>
        <source>Write them as ne&amp;w question files of at most 100 records each</source>
        <extracomment>Where imported records go; &amp; marks the access key, unique within the window.</extracomment>
        <translation>Als &amp;nieuwe vragenbestanden van hooguit 100 records schrijven</translation>
    </message>
    <message>
        <source>Write a new question file f&amp;or each category, named after it</source>
        <extracomment>Where imported records go; &amp; marks the access key, unique within the window.</extracomment>
        <translation>Een nieuw vragenbestand &amp;per categorie schrijven, genoemd naar de categorie</translation>
    </message>
    <message>
        <source>Header row</source>
        <translation>Kopregel</translation>
    </message>
    <message>
        <source>&amp;Header row:</source>
        <extracomment>The row of a spreadsheet file that names its columns; &amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Kopregel:</translation>
    </message>
    <message>
        <source>What the &amp;columns hold:</source>
        <extracomment>Over a list of the columns of a spreadsheet file; &amp; marks the access key, unique within the window.</extracomment>
        <translation>Wat de kolommen &amp;bevatten:</translation>
    </message>
    <message>
        <source>The correct answer is &amp;given as the number or letter of an answer</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>Het &amp;juiste antwoord is opgegeven als nummer of letter van een antwoord</translation>
    </message>
    <message>
        <source>Ca&amp;tegory:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Categorie:</translation>
    </message>
    <message>
        <source>Difficult&amp;y:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>Moeilijk&amp;heid:</translation>
    </message>
    <message>
        <source>(any)</source>
        <extracomment>The first choice of the category and difficulty filters.</extracomment>
        <translation>(alle)</translation>
    </message>
    <message>
        <source>Read as %1, though it could also be %2: another format can be chosen above.</source>
        <extracomment>%1 is the format the file is read as, %2 another, as &quot;Aiken text&quot; and &quot;a spreadsheet file (CSV or TSV)&quot;.</extracomment>
        <translation>Gelezen als %1, hoewel het ook %2 zou kunnen zijn: hierboven kun je een ander formaat kiezen.</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) can be added.</source>
        <translation>
            <numerusform>%n record kan worden toegevoegd.</numerusform>
            <numerusform>%n records kunnen worden toegevoegd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) left out.</source>
        <translation>
            <numerusform>%n record wordt weggelaten.</numerusform>
            <numerusform>%n records worden weggelaten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n repeat(s) a question already asked and start(s) unticked.</source>
        <translation>
            <numerusform>%n herhaalt een vraag die al voorkomt en staat eerst uitgevinkt.</numerusform>
            <numerusform>%n herhalen een vraag die al voorkomt en staan eerst uitgevinkt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) chosen.</source>
        <translation>
            <numerusform>%n record gekozen.</numerusform>
            <numerusform>%n records gekozen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>With them the quiz has %n record(s), but the game reads only the first 100 of a file: write them as new question files instead, or save the quiz as several files.</source>
        <translation>
            <numerusform>Daarmee heeft de quiz %n record, maar het spel leest alleen de eerste 100 van een bestand: schrijf ze liever als nieuwe vragenbestanden, of sla de quiz op als meerdere bestanden.</numerusform>
            <numerusform>Daarmee heeft de quiz %n records, maar het spel leest alleen de eerste 100 van een bestand: schrijf ze liever als nieuwe vragenbestanden, of sla de quiz op als meerdere bestanden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>They make %n new question file(s).</source>
        <translation>
            <numerusform>Ze vormen %n nieuw vragenbestand.</numerusform>
            <numerusform>Ze vormen %n nieuwe vragenbestanden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>They are of %n categor(y/ies), each written to a file of its own.</source>
        <translation>
            <numerusform>Ze horen bij %n categorie, die in een eigen bestand wordt geschreven.</numerusform>
            <numerusform>Ze horen bij %n categorieën, die elk in een eigen bestand worden geschreven.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wr&amp;ite Files</source>
        <translation>Bestanden schr&amp;ijven</translation>
    </message>
    <message>
        <source>already in the quiz</source>
        <translation>al in de quiz</translation>
    </message>
    <message>
        <source>repeats line %1</source>
        <translation>herhaalt regel %1</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Herhaalt</translation>
    </message>
</context>
<context>
    <name>ImportFormats</name>
    <message>
        <source>a spreadsheet file (CSV or TSV)</source>
        <translation>een spreadsheetbestand (CSV of TSV)</translation>
    </message>
    <message>
        <source>trivia-service JSON</source>
        <translation>JSON van een quizdienst</translation>
    </message>
    <message>
        <source>trivia-archive text</source>
        <translation>tekst van een quizarchief</translation>
    </message>
    <message>
        <source>Aiken text</source>
        <translation>Aiken-tekst</translation>
    </message>
    <message>
        <source>GIFT text</source>
        <translation>GIFT-tekst</translation>
    </message>
</context>
<context>
    <name>ImportInput</name>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>larger than %1, far more than any collection of questions: it is not read</source>
        <translation>groter dan %1, veel meer dan welke vragenverzameling ook: het wordt niet gelezen</translation>
    </message>
</context>
<context>
    <name>ImportReport</name>
    <message>
        <source>the file is empty: there is nothing to import</source>
        <translation>het bestand is leeg: er is niets te importeren</translation>
    </message>
    <message>
        <source>not a spreadsheet file: no comma, semicolon or tab divides its lines into columns</source>
        <translation>geen spreadsheetbestand: geen komma, puntkomma of tab verdeelt de regels in kolommen</translation>
    </message>
    <message>
        <source>not trivia-archive text: no line begins a question with &quot;#Q&quot;</source>
        <translation>geen tekst van een quizarchief: geen regel begint een vraag met &quot;#Q&quot;</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>%1 says why, as &quot;no such file&quot;.</extracomment>
        <translation>kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>nothing written: %1</source>
        <extracomment>%1 says why, as &quot;no record can be imported&quot;.</extracomment>
        <translation>niets geschreven: %1</translation>
    </message>
    <message>
        <source>the input cannot be imported</source>
        <translation>de invoer kan niet worden geïmporteerd</translation>
    </message>
    <message>
        <source>no record can be imported</source>
        <translation>geen enkel record kan worden geïmporteerd</translation>
    </message>
    <message>
        <source>this record is not written: a question file holds %1 records (--split writes every record)</source>
        <translation>dit record wordt niet geschreven: een vragenbestand bevat %1 records (--split schrijft alle records)</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation>er is geen map %1</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>een map, geen bestand</translation>
    </message>
    <message>
        <source>exists, and is not replaced without --force</source>
        <translation>bestaat al en wordt zonder --force niet vervangen</translation>
    </message>
    <message>
        <source>cannot be written: %1</source>
        <extracomment>%1 says why, as &quot;the disk is full&quot;.</extracomment>
        <translation>kan niet worden geschreven: %1</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>%1 kon niet worden geschreven</translation>
    </message>
    <message>
        <source>of no format the importer reads: not a spreadsheet file (CSV or TSV: no comma, semicolon or tab divides its lines into columns), nor trivia-service JSON, nor trivia-archive, Aiken or GIFT text</source>
        <translation>in geen formaat dat de import leest: geen spreadsheetbestand (CSV of TSV: geen komma, puntkomma of tab verdeelt de regels in kolommen), geen JSON van een quizdienst, geen tekst van een quizarchief en geen Aiken- of GIFT-tekst</translation>
    </message>
    <message>
        <source>its first line goes on past the first %1 KiB, as far as the importer reads to tell the columns of a spreadsheet file: no question or answer is that long</source>
        <translation>de eerste regel gaat verder dan de eerste %1 KiB, zover als de import leest om de kolommen van een spreadsheetbestand te herkennen: geen vraag of antwoord is zo lang</translation>
    </message>
    <message>
        <source>read as %1, though it could also be %2 (--format %3 reads it so)</source>
        <extracomment>%1 is the format chosen, %2 the other one, as &quot;Aiken text&quot; and &quot;a spreadsheet file (CSV or TSV)&quot;; %3 the --format name of the other.</extracomment>
        <translation>gelezen als %1, hoewel het ook %2 zou kunnen zijn (--format %3 leest het zo)</translation>
    </message>
    <message>
        <source>a binary file, not a spreadsheet file (CSV or TSV), trivia-service JSON, or trivia-archive, Aiken or GIFT text</source>
        <translation>een binair bestand, geen spreadsheetbestand (CSV of TSV), geen JSON van een quizdienst, geen tekst van een quizarchief en geen Aiken- of GIFT-tekst</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>het kan niet worden geopend</translation>
    </message>
    <message>
        <source>a read failed</source>
        <translation>het lezen mislukte</translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 inputs cannot be imported</source>
        <translation>
            <numerusform>%n van de %1 invoerbestanden kan niet worden geïmporteerd</numerusform>
            <numerusform>%n van de %1 invoerbestanden kunnen niet worden geïmporteerd</numerusform>
        </translation>
    </message>
    <message>
        <source>a question of several choices needs a question, a correct answer and a wrong answer: %1 is left out</source>
        <extracomment>%1 is the question, quoted.</extracomment>
        <translation>een meerkeuzevraag heeft een vraag, een juist antwoord en een fout antwoord nodig: %1 wordt weggelaten</translation>
    </message>
    <message>
        <source>no record can be exported</source>
        <translation>geen enkel record kan worden geëxporteerd</translation>
    </message>
    <message>
        <source>no questions were fetched</source>
        <translation>er zijn geen vragen opgehaald</translation>
    </message>
    <message>
        <source>%1 has no category %2: --list-categories lists those it has</source>
        <extracomment>%1 is the service&apos;s host name, as opentdb.com, %2 the category asked for, in quotes.</extracomment>
        <translation>%1 heeft geen categorie %2: --list-categories toont de categorieën die er zijn</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n question(s) fetched from %2</source>
        <extracomment>While the questions come, on a terminal: %1 is how many came so far, %n how many were asked for, %2 the service&apos;s host name, as opentdb.com. Keep it under 70 characters.</extracomment>
        <translation>
            <numerusform>%1 van %n vraag opgehaald bij %2</numerusform>
            <numerusform>%1 van %n vragen opgehaald bij %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>this record and the %n after it are not written: a question file holds %1 records (--split writes every record)</source>
        <translation>
            <numerusform>dit record en %n record erna worden niet geschreven: een vragenbestand bevat %1 records (--split schrijft alle records)</numerusform>
            <numerusform>dit record en de %n erna worden niet geschreven: een vragenbestand bevat %1 records (--split schrijft alle records)</numerusform>
        </translation>
    </message>
    <message>
        <source>this record is not written: it would take the question file past the %1 MiB that the game reads (--split writes every record)</source>
        <translation>dit record wordt niet geschreven: het vragenbestand zou er groter door worden dan de %1 MiB die het spel leest (--split schrijft alle records)</translation>
    </message>
    <message numerus="yes">
        <source>this record and the %n after it are not written: they would take the question file past the %1 MiB that the game reads (--split writes every record)</source>
        <translation>
            <numerusform>dit record en %n record erna worden niet geschreven: het vragenbestand zou er groter door worden dan de %1 MiB die het spel leest (--split schrijft alle records)</numerusform>
            <numerusform>dit record en de %n erna worden niet geschreven: het vragenbestand zou er groter door worden dan de %1 MiB die het spel leest (--split schrijft alle records)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n output file(s) in the way</source>
        <translation>
            <numerusform>%n uitvoerbestand staat in de weg</numerusform>
            <numerusform>%n uitvoerbestanden staan in de weg</numerusform>
        </translation>
    </message>
    <message>
        <source>the standard output</source>
        <extracomment>Where -o - writes the question file.</extracomment>
        <translation>de standaarduitvoer</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s), %1 … %2</source>
        <extracomment>The files of a split: how many, the first and the last of them.</extracomment>
        <translation>
            <numerusform>%n bestand, %1 … %2</numerusform>
            <numerusform>%n bestanden, %1 … %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) would be written to %1; nothing was written.</source>
        <translation>
            <numerusform>%n record zou worden geschreven naar %1; er is niets geschreven.</numerusform>
            <numerusform>%n records zouden worden geschreven naar %1; er is niets geschreven.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) written to %1.</source>
        <extracomment>%1 is the file written, or how many files and the first and the last of them (&quot;2 files, a-01.qtn ...&quot;).</extracomment>
        <translation>
            <numerusform>%n record geschreven naar %1.</numerusform>
            <numerusform>%n records geschreven naar %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to report.</source>
        <translation>Niets te melden.</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) left out.</source>
        <translation>
            <numerusform>%n record weggelaten.</numerusform>
            <numerusform>%n records weggelaten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) after the first %1 not written.</source>
        <translation>
            <numerusform>%n record na de eerste %1 niet geschreven.</numerusform>
            <numerusform>%n records na de eerste %1 niet geschreven.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) not written, past the %1 MiB that the game reads.</source>
        <translation>
            <numerusform>%n record niet geschreven, voorbij de %1 MiB die het spel leest.</numerusform>
            <numerusform>%n records niet geschreven, voorbij de %1 MiB die het spel leest.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n finding(s) reported.</source>
        <translation>
            <numerusform>%n melding gegeven.</numerusform>
            <numerusform>%n meldingen gegeven.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) would be written</source>
        <translation>
            <numerusform>%n record zou worden geschreven</numerusform>
            <numerusform>%n records zouden worden geschreven</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be written</source>
        <translation>
            <numerusform>%n bestand kon niet worden geschreven</numerusform>
            <numerusform>%n bestanden konden niet worden geschreven</numerusform>
        </translation>
    </message>
    <message>
        <source>the standard output could not be written to</source>
        <translation>er kon niet naar de standaarduitvoer worden geschreven</translation>
    </message>
</context>
<context>
    <name>ImportRules</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The end of a list of quoted answers: %1 is the ones before, joined by &quot;, &quot;, %2 the last one.</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>no question: this record is left out</source>
        <translation>geen vraag: dit record wordt weggelaten</translation>
    </message>
    <message>
        <source>question shorter than %1 characters, which the game never asks: %2 is left out</source>
        <translation>vraag korter dan %1 tekens, die het spel nooit stelt: %2 wordt weggelaten</translation>
    </message>
    <message>
        <source>no correct answer: %1 is left out</source>
        <translation>geen juist antwoord: %1 wordt weggelaten</translation>
    </message>
    <message>
        <source>wrong answer %1 is the same as the correct answer, so choosing it would count as correct: it is left out</source>
        <translation>fout antwoord %1 is gelijk aan het juiste antwoord, dus wie het kiest, zou het goed hebben: het wordt weggelaten</translation>
    </message>
    <message>
        <source>wrong answer %1 is given twice: it is kept once</source>
        <translation>fout antwoord %1 staat er twee keer: het wordt één keer bewaard</translation>
    </message>
    <message>
        <source>no wrong answer: %1 is left out</source>
        <translation>geen fout antwoord: %1 wordt weggelaten</translation>
    </message>
    <message numerus="yes">
        <source>%1 wrong answers, more than three: the first three are kept, and %n more is left out: %2</source>
        <extracomment>%1 is the number of wrong answers, %2 the quoted ones left out, as &quot;A&quot;, &quot;B&quot; and &quot;C&quot;.</extracomment>
        <translation>
            <numerusform>%1 foute antwoorden, meer dan drie: de eerste drie worden bewaard, en nog %n wordt weggelaten: %2</numerusform>
            <numerusform>%1 foute antwoorden, meer dan drie: de eerste drie worden bewaard, en nog %n worden weggelaten: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>a text of this record is longer than any line the game reads, which reads %1 MiB of a question file: %2 is left out</source>
        <translation>een tekst van dit record is langer dan elke regel die het spel leest (het leest %1 MiB van een vragenbestand): %2 wordt weggelaten</translation>
    </message>
    <message>
        <source>the same question as line %1</source>
        <extracomment>%1 is the line of the first one, in the same file.</extracomment>
        <translation>dezelfde vraag als in regel %1</translation>
    </message>
    <message>
        <source>the same question as %1:%2</source>
        <extracomment>%1 is the other file, %2 the line of the first one in it.</extracomment>
        <translation>dezelfde vraag als in %1:%2</translation>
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
        <translation>Annuleren</translation>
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
        <translation>Gebruik: mirel-check FILE...
Leest elk vragenbestand van Quillimor zoals het spel het leest en meldt per regel waar een speler
op zou stuiten: vragen die nooit worden gesteld, antwoorden die nooit kunnen worden gekozen of
per vergissing als goed tellen, herhaalde vragen, een afgebroken laatste record, records na het
honderdste, regels die als Windows-1252 zijn gelezen en regelopschuivingen die geen regel
beëindigen.
Afsluitstatus: 0 niets gevonden, 1 iets gemeld, 2 een bestand kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>onbekende optie %1</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why, as &quot;no such file&quot;.</extracomment>
        <translation>%1: kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>nothing found</source>
        <translation>niets gevonden</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) checked</source>
        <translation>
            <numerusform>%n bestand gecontroleerd</numerusform>
            <numerusform>%n bestanden gecontroleerd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) loaded</source>
        <translation>
            <numerusform>%n record geladen</numerusform>
            <numerusform>%n records geladen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n finding(s)</source>
        <translation>
            <numerusform>%n melding</numerusform>
            <numerusform>%n meldingen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) not read</source>
        <translation>
            <numerusform>%n bestand niet gelezen</numerusform>
            <numerusform>%n bestanden niet gelezen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MirelImport</name>
    <message>
        <source>%1 needs the name of the file to write</source>
        <translation>%1 heeft de naam nodig van het bestand dat wordt geschreven</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>onbekende optie %1</translation>
    </message>
    <message>
        <source>no output file: give it with -o</source>
        <translation>geen uitvoerbestand: geef het op met -o</translation>
    </message>
    <message>
        <source>no input file</source>
        <translation>geen invoerbestand</translation>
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
        <translation>Gebruik: mirel-import [OPTION]... -o OUTPUT INPUT...
         mirel-import --online [OPTION]... -o OUTPUT
         mirel-import --online --list-categories
         mirel-import --to FORMAT [--force] [--dry-run] -o OUTPUT QUESTIONFILE...
Maakt van vragenverzamelingen een vragenbestand van Quillimor: spreadsheetbestanden (CSV of
TSV; komma, puntkomma of tab), JSON van een quizdienst (otdb), tekst van een quizarchief (otqa)
en de Aiken- en GIFT-tekst van leerplatforms. Zonder --format wordt het formaat van elke invoer
aan de inhoud herkend. Met --online komen de vragen uit de Open Trivia Database
(https://opentdb.com, of het adres dat QUILLIMOR_TRIVIA_URL noemt) in plaats van uit
INPUT-bestanden. Met --to gaat het andersom: van vragenbestanden wordt één spreadsheetbestand
(csv) gemaakt, of de Aiken- of GIFT-tekst die leerplatforms importeren.
  -o, --output FILE    het bestand dat wordt geschreven (een vragenbestand: UTF-8, CR LF, vijf
                       regels per record); - schrijft het naar de standaarduitvoer
  --split              meer dan 100 records: schrijf FILE-01, FILE-02, ... van elk 100 records
                       (zonder deze optie worden alleen de eerste 100 geschreven)
  --split-by category  één bestand per categorie, FILE-CATEGORY, en FILE voor records zonder
                       categorie
  --force              vervang uitvoerbestanden die al bestaan
  -n, --dry-run        zeg wat er zou worden geschreven, en schrijf niets
  --format FORMAT      lees elke invoer als csv, otdb, otqa, aiken of gift
  --to FORMAT          schrijf de vragenbestanden als csv, aiken of gift
  --online             haal de vragen op bij de quizdienst, 50 per verzoek, één verzoek per
                       5 seconden
  --list-categories    met --online: toon de categorieën van de dienst, ID en NAME
  --category ID|NAME   vragen van één categorie (zonder deze optie: van alle)
  --difficulty LEVEL   easy, medium of hard (makkelijk, gemiddeld, moeilijk; zonder: elke)
  --type TYPE          multiple (meerkeuze) of boolean (waar/onwaar) (zonder: beide)
  --amount N           hoeveel vragen: 1 tot en met 1000, zonder deze optie 50; meer dan 100
                       alleen met --split
Records die het spel nooit zou kunnen stellen, worden weggelaten. Meldingen gaan naar stderr als
FILE:LINE: melding.
Afsluitstatus: 0 geschreven, niets te melden; 1 geschreven, iets gemeld; 2 niets geschreven.</translation>
    </message>
    <message>
        <source>%1 does not go with --online: the questions come from the trivia service</source>
        <extracomment>%1 is the option, as --format.</extracomment>
        <translation>%1 past niet bij --online: de vragen komen van de quizdienst</translation>
    </message>
    <message>
        <source>--online reads no input files: the questions come from the trivia service</source>
        <translation>--online leest geen invoerbestanden: de vragen komen van de quizdienst</translation>
    </message>
    <message>
        <source>--list-categories prints the categories to the standard output: not with -o</source>
        <translation>--list-categories schrijft de categorieën naar de standaarduitvoer: niet met -o</translation>
    </message>
    <message>
        <source>--list-categories takes no other option than --online</source>
        <translation>--list-categories accepteert geen andere optie dan --online</translation>
    </message>
    <message>
        <source>--amount %1 is more than the %2 records a question file holds: with --split they are all written, %2 to a file</source>
        <extracomment>%1 is the amount asked for, %2 how many records a question file holds, 100.</extracomment>
        <translation>--amount %1 is meer dan de %2 records die een vragenbestand bevat: met --split worden ze allemaal geschreven, %2 per bestand</translation>
    </message>
    <message>
        <source>-o - writes one file to the standard output: not with --split or --split-by</source>
        <translation>-o - schrijft één bestand naar de standaarduitvoer: niet met --split of --split-by</translation>
    </message>
    <message>
        <source>--split-by takes category</source>
        <translation>--split-by accepteert category</translation>
    </message>
    <message>
        <source>--format needs csv, otdb, otqa, aiken or gift</source>
        <translation>--format heeft csv, otdb, otqa, aiken of gift nodig</translation>
    </message>
    <message>
        <source>unknown format %1: it is csv, otdb, otqa, aiken or gift</source>
        <translation>onbekend formaat %1: het is csv, otdb, otqa, aiken of gift</translation>
    </message>
    <message>
        <source>--to needs csv, aiken or gift</source>
        <translation>--to heeft csv, aiken of gift nodig</translation>
    </message>
    <message>
        <source>unknown format %1 to write: it is csv, aiken or gift</source>
        <translation>onbekend formaat %1 om te schrijven: het is csv, aiken of gift</translation>
    </message>
    <message>
        <source>--category needs the id or the name of a category</source>
        <translation>--category heeft de ID of de naam van een categorie nodig</translation>
    </message>
    <message>
        <source>--difficulty takes easy, medium or hard</source>
        <translation>--difficulty accepteert easy, medium of hard</translation>
    </message>
    <message>
        <source>--type takes multiple or boolean</source>
        <translation>--type accepteert multiple of boolean</translation>
    </message>
    <message>
        <source>--amount takes a number of questions from 1 to %1</source>
        <extracomment>%1 is the most, 1000.</extracomment>
        <translation>--amount accepteert een aantal vragen van 1 tot en met %1</translation>
    </message>
    <message>
        <source>%1 goes with --online, which fetches questions from the trivia service</source>
        <extracomment>%1 is the option, as --category.</extracomment>
        <translation>%1 hoort bij --online, dat vragen ophaalt bij de quizdienst</translation>
    </message>
    <message>
        <source>--format and --to do not go together: with --to the inputs are question files</source>
        <translation>--format en --to gaan niet samen: met --to zijn de invoerbestanden vragenbestanden</translation>
    </message>
    <message>
        <source>--split and --to do not go together: with --to the output is one file</source>
        <translation>--split en --to gaan niet samen: met --to is de uitvoer één bestand</translation>
    </message>
</context>
<context>
    <name>QuestionEditor</name>
    <message>
        <source>Question Editor</source>
        <translation>Vrageneditor</translation>
    </message>
    <message>
        <source>The file is empty: the game loads no questions from it.</source>
        <translation>Het bestand is leeg: het spel laadt er geen vragen uit.</translation>
    </message>
    <message>
        <source>The file has only 1 byte: the game loads no questions from it.</source>
        <translation>Het bestand heeft maar 1 byte: het spel laadt er geen vragen uit.</translation>
    </message>
    <message>
        <source>Line %1 (record %2, %3) holds a line feed without a carriage return, which does not end a line: it stays in the text, shown as ↵.</source>
        <translation>Regel %1 (record %2, %3) bevat een regelopschuiving zonder wagenterugloop, die geen regel beëindigt: ze blijft in de tekst en wordt getoond als ↵.</translation>
    </message>
    <message>
        <source>The file holds NUL bytes: it is binary data, not a question file.</source>
        <translation>Het bestand bevat NUL-bytes: het zijn binaire gegevens, geen vragenbestand.</translation>
    </message>
    <message>
        <source>The file ends with an empty line, which the game counts as one more record (record %1) with an empty question.</source>
        <translation>Het bestand eindigt met een lege regel, die het spel telt als nog een record (record %1) met een lege vraag.</translation>
    </message>
    <message>
        <source>The file ends inside record %1: the answers it does not have are empty.</source>
        <translation>Het bestand eindigt midden in record %1: de antwoorden die het niet heeft, zijn leeg.</translation>
    </message>
    <message>
        <source>The questions in &quot;%1&quot; have changes that are not saved. Save them?</source>
        <translation>De vragen in “%1” hebben wijzigingen die niet zijn opgeslagen. Opslaan?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>Entry of the editor&apos;s File menu; &amp; marks the access key, unique within that menu.
----------
Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>&amp;Niet opslaan</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was read as Windows-1252, but some of its texts now have characters that Windows-1252 does not have. Save it in UTF-8 instead? The game reads both.</source>
        <translation>“%1” is gelezen als Windows-1252, maar sommige teksten hebben nu tekens die Windows-1252 niet heeft. In plaats daarvan in UTF-8 opslaan? Het spel leest allebei.</translation>
    </message>
    <message>
        <source>Save in &amp;UTF-8</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>Opslaan in &amp;UTF-8</translation>
    </message>
    <message>
        <source>%1 Saving replaces &quot;%2&quot; with what the editor holds, and the rest of the file is lost. Save all the same?</source>
        <translation>%1 Bij het opslaan wordt “%2” vervangen door wat de editor bevat, en de rest van het bestand gaat verloren. Toch opslaan?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>&amp;Vervangen</translation>
    </message>
    <message>
        <source>Open Question File</source>
        <translation>Vragenbestand openen</translation>
    </message>
    <message>
        <source>Question files (*.qtn *.dat);;All files (*)</source>
        <translation>Vragenbestanden (*.qtn *.dat);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Save Question File</source>
        <translation>Vragenbestand opslaan</translation>
    </message>
    <message>
        <source>Import Questions</source>
        <translation>Vragen importeren</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>One row a record: the question, the correct answer, three wrong answers and what the checker finds</source>
        <translation>Eén rij per record: de vraag, het juiste antwoord, drie foute antwoorden en wat de controle vindt</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Zoeken:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Volgende</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>V&amp;orige</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>De zoekbalk sluiten</translation>
    </message>
    <message>
        <source>Fin&amp;dings (Enter shows the record):</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Meldingen (Enter toont het record):</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Meldingen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu of the question editor&apos;s menu bar; &amp; marks the access key, unique among the bar&apos;s menus.</extracomment>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <extracomment>Entry of the editor&apos;s File menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Openen...</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <extracomment>Entry of the editor&apos;s File menu; &amp; marks the access key, unique within that menu.
----------
Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>Opslaan &amp;als...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <extracomment>Entry of the editor&apos;s File menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Importeren...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Entry of the editor&apos;s File menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Sl&amp;uiten</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <extracomment>Menu of the question editor&apos;s menu bar; &amp; marks the access key, unique among the bar&apos;s menus.</extracomment>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Entry of the editor&apos;s Edit menu while there is nothing to undo; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>Entry of the editor&apos;s Edit menu: %1 is the step it takes back, as &quot;Edit Record 3&quot;; &amp; marks the access key.</extracomment>
        <translation>&amp;Ongedaan maken: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>Entry of the editor&apos;s Edit menu while there is nothing to redo; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Opnieuw &amp;doen</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>Entry of the editor&apos;s Edit menu: %1 is the step it does again, as &quot;Edit Record 3&quot;; &amp; marks the access key.</extracomment>
        <translation>Opnieuw &amp;doen: %1</translation>
    </message>
    <message>
        <source>Cu&amp;t Records</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Records &amp;knippen</translation>
    </message>
    <message>
        <source>&amp;Copy Records</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Records ko&amp;piëren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Pl&amp;akken</translation>
    </message>
    <message>
        <source>C&amp;lear Cells</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Cellen &amp;leegmaken</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Zoeken...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Volgende zoeken</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Vo&amp;rige zoeken</translation>
    </message>
    <message>
        <source>Next Fin&amp;ding</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Volgende &amp;melding</translation>
    </message>
    <message>
        <source>&amp;Records</source>
        <extracomment>Menu of the question editor&apos;s menu bar; &amp; marks the access key, unique among the bar&apos;s menus.</extracomment>
        <translation>&amp;Records</translation>
    </message>
    <message>
        <source>&amp;Add Record</source>
        <extracomment>Entry of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Record &amp;toevoegen</translation>
    </message>
    <message>
        <source>&amp;Insert Record</source>
        <extracomment>Entry of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Record &amp;invoegen</translation>
    </message>
    <message>
        <source>Du&amp;plicate Records</source>
        <extracomment>Entry of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Records &amp;dupliceren</translation>
    </message>
    <message>
        <source>&amp;Delete Records</source>
        <extracomment>Entry of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Records &amp;verwijderen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <extracomment>Entry of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Naar &amp;boven</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <extracomment>Entry of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Naar &amp;onder</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Naamloos</translation>
    </message>
    <message>
        <source>%1[*] - Question Editor</source>
        <translation>%1[*] - Vrageneditor</translation>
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
        <translation>Opgeslagen in %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not exist yet: saving makes it.</source>
        <translation>“%1” bestaat nog niet: bij het opslaan wordt het gemaakt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened: %2.</source>
        <translation>“%1” kan niet worden geopend: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read to its end.</source>
        <translation>“%1” kon niet tot het einde worden gelezen.</translation>
    </message>
    <message>
        <source>The file goes on past the first %1 MiB, which is all the game reads: the editor holds only that part.</source>
        <translation>Het bestand gaat verder dan de eerste %1 MiB, en meer leest het spel niet: de editor bevat alleen dat deel.</translation>
    </message>
    <message>
        <source>The file holds more than %1 records: the editor holds only the first %1.</source>
        <translation>Het bestand bevat meer dan %1 records: de editor bevat alleen de eerste %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be saved: %2</source>
        <translation>“%1” kon niet worden opgeslagen: %2</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 opgeslagen</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Bestand: %1</translation>
    </message>
    <message>
        <source>Record %1: %2</source>
        <translation>Record %1: %2</translation>
    </message>
    <message>
        <source>No findings</source>
        <translation>Geen meldingen</translation>
    </message>
    <message>
        <source>Add Record</source>
        <translation>Record toevoegen</translation>
    </message>
    <message>
        <source>Insert Record</source>
        <translation>Record invoegen</translation>
    </message>
    <message>
        <source>Duplicate Record %1</source>
        <translation>Record %1 dupliceren</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Niet gevonden</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2</source>
        <translation>“%1” kon niet worden geschreven: %2</translation>
    </message>
    <message numerus="yes">
        <source>The file is in Windows-1252: %n line(s) not valid UTF-8. It is saved in Windows-1252 again as long as every character fits.</source>
        <translation>
            <numerusform>Het bestand is in Windows-1252: %n regel is geen geldige UTF-8. Het wordt weer in Windows-1252 opgeslagen zolang Windows-1252 elk teken heeft.</numerusform>
            <numerusform>Het bestand is in Windows-1252: %n regels zijn geen geldige UTF-8. Het wordt weer in Windows-1252 opgeslagen zolang Windows-1252 elk teken heeft.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved as %n file(s) of at most 100 records: %1 to %2. The editor shows the first.</source>
        <translation>
            <numerusform>Opgeslagen als %n bestand van hooguit 100 records: %1 tot en met %2. De editor toont het eerste.</numerusform>
            <numerusform>Opgeslagen als %n bestanden van hooguit 100 records: %1 tot en met %2. De editor toont het eerste.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2. None of the files was written, and those that were there are as they were.</source>
        <extracomment>%1 is a file&apos;s name, %2 says why, as &quot;the disk is full&quot;.</extracomment>
        <translation>“%1” kon niet worden geschreven: %2. Geen van de bestanden is geschreven, en de bestanden die er al waren, zijn onveranderd.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was removed from the disk: saving makes it again.</source>
        <translation>“%1” is van de schijf verwijderd: bij het opslaan wordt het opnieuw gemaakt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program: saving asks before it replaces that change.</source>
        <translation>“%1” is door een ander programma gewijzigd: bij het opslaan wordt eerst gevraagd of die wijziging mag worden vervangen.</translation>
    </message>
    <message numerus="yes">
        <source>Import %n Record(s)</source>
        <translation>
            <numerusform>%n record importeren</numerusform>
            <numerusform>%n records importeren</numerusform>
        </translation>
    </message>
    <message>
        <source>Mixed Questions</source>
        <extracomment>What questions fetched online of any category are called.</extracomment>
        <translation>Gemengde vragen</translation>
    </message>
    <message numerus="yes">
        <source>Add %n Record(s) from the Trivia Service</source>
        <translation>
            <numerusform>%n record van de quizdienst toevoegen</numerusform>
            <numerusform>%n records van de quizdienst toevoegen</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported Questions</source>
        <extracomment>The name of a question file for imported records of no category.</extracomment>
        <translation>Geïmporteerde vragen</translation>
    </message>
    <message>
        <source>No new file name is left for &quot;%1&quot;. Nothing was written.</source>
        <translation>Er is geen nieuwe bestandsnaam meer vrij voor “%1”. Er is niets geschreven.</translation>
    </message>
    <message numerus="yes">
        <source>%n question file(s) written: %1 to %2.</source>
        <translation>
            <numerusform>%n vragenbestand geschreven: %1 tot en met %2.</numerusform>
            <numerusform>%n vragenbestanden geschreven: %1 tot en met %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was exported: %1 wants a question with a correct answer and a wrong answer, and no record of the quiz has both.</source>
        <extracomment>%1 is the format, as &quot;GIFT text&quot;.</extracomment>
        <translation>Er is niets geëxporteerd: voor %1 is een vraag met een juist antwoord en een fout antwoord nodig, en geen enkel record van de quiz heeft beide.</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) exported to %1.</source>
        <translation>
            <numerusform>%n record geëxporteerd naar %1.</numerusform>
            <numerusform>%n records geëxporteerd naar %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) without a correct answer or a wrong answer (record(s) %2) left out: %1 wants both.</source>
        <extracomment>%n records are left out, %2 lists their numbers, as &quot;3, 7, 9&quot;; %1 is the format, as &quot;GIFT text&quot;.</extracomment>
        <translation>
            <numerusform>%n record zonder juist antwoord of zonder fout antwoord (record %2) is weggelaten: voor %1 zijn beide nodig.</numerusform>
            <numerusform>%n records zonder juist antwoord of zonder fout antwoord (records %2) zijn weggelaten: voor %1 zijn beide nodig.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n match(es)</source>
        <translation>
            <numerusform>%n treffer</numerusform>
            <numerusform>%n treffers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n match(es) replaced</source>
        <translation>
            <numerusform>%n treffer vervangen</numerusform>
            <numerusform>%n treffers vervangen</numerusform>
        </translation>
    </message>
    <message>
        <source>Sort by %1</source>
        <translation>Sorteren op %1</translation>
    </message>
    <message>
        <source>Shuffle Records</source>
        <translation>Records husselen</translation>
    </message>
    <message>
        <source>Move Record %1</source>
        <translation>Record %1 verplaatsen</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <extracomment>Entry of the editor&apos;s File menu: an untitled quiz; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>&amp;Play This Quiz</source>
        <extracomment>Entry of the editor&apos;s File menu: the game plays this file from now on; &amp; marks the access key.</extracomment>
        <translation>Deze quiz s&amp;pelen</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <extracomment>Entry of the editor&apos;s File menu: to a spreadsheet or for a learning platform; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Exporteren...</translation>
    </message>
    <message>
        <source>Get Questions On&amp;line...</source>
        <extracomment>Entry of the editor&apos;s File menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Vragen on&amp;line ophalen...</translation>
    </message>
    <message>
        <source>R&amp;eplace...</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>V&amp;ervangen...</translation>
    </message>
    <message>
        <source>S&amp;huffle Records</source>
        <extracomment>Entry of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Records &amp;husselen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu of the question editor&apos;s menu bar; &amp; marks the access key, unique among the bar&apos;s menus.</extracomment>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Question Editor &amp;Help</source>
        <extracomment>Entry of the editor&apos;s Help menu: the help document&apos;s chapter on the editor; &amp; marks the access key.</extracomment>
        <translation>&amp;Help bij de vrageneditor</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <extracomment>Submenu of the editor&apos;s File menu: the files opened or saved last; &amp; marks the access key.</extracomment>
        <translation>&amp;Recent geopend</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Geen recente bestanden</translation>
    </message>
    <message>
        <source>&amp;Clear the List</source>
        <extracomment>Entry of the editor&apos;s Open Recent menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Lijst leegmaken</translation>
    </message>
    <message>
        <source>&amp;Sort By</source>
        <extracomment>Submenu of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Sorteren op</translation>
    </message>
    <message>
        <source>&amp;Question</source>
        <extracomment>Entry of the editor&apos;s Sort By menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Vraag</translation>
    </message>
    <message>
        <source>&amp;Correct Answer</source>
        <extracomment>Entry of the editor&apos;s Sort By menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Juist antwoord</translation>
    </message>
    <message>
        <source>Wrong Answer &amp;1</source>
        <extracomment>Entry of the editor&apos;s Sort By menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Fout antwoord &amp;1</translation>
    </message>
    <message>
        <source>Wrong Answer &amp;2</source>
        <extracomment>Entry of the editor&apos;s Sort By menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Fout antwoord &amp;2</translation>
    </message>
    <message>
        <source>Wrong Answer &amp;3</source>
        <extracomment>Entry of the editor&apos;s Sort By menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Fout antwoord &amp;3</translation>
    </message>
    <message>
        <source>Show &amp;Only Records with Findings</source>
        <extracomment>Entry of the editor&apos;s Records menu, on or off; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Alleen records met &amp;meldingen tonen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program since it was opened or last saved. Saving now replaces that change with the questions shown here.</source>
        <translation>“%1” is door een ander programma gewijzigd sinds het is geopend of voor het laatst is opgeslagen. Als je nu opslaat, wordt die wijziging vervangen door de vragen die hier staan.</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>&amp;Overschrijven</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program. Read it again? The editor has no unsaved changes.</source>
        <translation>“%1” is door een ander programma gewijzigd. Opnieuw inlezen? De editor heeft geen wijzigingen die niet zijn opgeslagen.</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>&amp;Opnieuw inlezen</translation>
    </message>
    <message numerus="yes">
        <source>The quiz has %n record(s), but the game reads only the first 100 of a file.</source>
        <translation>
            <numerusform>De quiz heeft %n record, maar het spel leest alleen de eerste 100 van een bestand.</numerusform>
            <numerusform>De quiz heeft %n records, maar het spel leest alleen de eerste 100 van een bestand.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Save them as %n file(s) of at most 100 records each, &quot;%1&quot; to &quot;%2&quot;, or as one file?</source>
        <extracomment>%n files, always more than one; %1 and %2 are the first and the last of them.</extracomment>
        <translation>
            <numerusform>Opslaan als %n bestand van hooguit 100 records, “%1” tot en met “%2”, of als één bestand?</numerusform>
            <numerusform>Opslaan als %n bestanden van elk hooguit 100 records, “%1” tot en met “%2”, of als één bestand?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of those files exist(s) and would be replaced.</source>
        <translation>
            <numerusform>%n van die bestanden bestaat al en zou worden vervangen.</numerusform>
            <numerusform>%n van die bestanden bestaan al en zouden worden vervangen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save as &amp;Several Files</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>Opslaan als &amp;meerdere bestanden</translation>
    </message>
    <message>
        <source>Save as &amp;One File</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>Opslaan als één &amp;bestand</translation>
    </message>
    <message>
        <source>The game plays the questions as they are saved. Save &quot;%1&quot; first?</source>
        <translation>Het spel speelt de vragen zoals ze zijn opgeslagen. Eerst “%1” opslaan?</translation>
    </message>
    <message>
        <source>&amp;Save and Play</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>Op&amp;slaan en spelen</translation>
    </message>
    <message>
        <source>Question collections (*.csv *.tsv *.txt *.json *.gift);;All files (*)</source>
        <translation>Vragenverzamelingen (*.csv *.tsv *.txt *.json *.gift);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Spreadsheet files (*.csv)</source>
        <translation>Spreadsheetbestanden (*.csv)</translation>
    </message>
    <message>
        <source>Tab-separated files (*.tsv)</source>
        <translation>Bestanden gescheiden door tabs (*.tsv)</translation>
    </message>
    <message>
        <source>Aiken text, for learning platforms (*.txt)</source>
        <extracomment>A type of file in the export&apos;s file dialog.</extracomment>
        <translation>Aiken-tekst, voor leerplatforms (*.txt)</translation>
    </message>
    <message>
        <source>GIFT text, for learning platforms (*.gift)</source>
        <extracomment>A type of file in the export&apos;s file dialog.</extracomment>
        <translation>GIFT-tekst, voor leerplatforms (*.gift)</translation>
    </message>
    <message>
        <source>Export Questions</source>
        <translation>Vragen exporteren</translation>
    </message>
    <message>
        <source>No questions yet. To begin, type a question, paste rows copied from a spreadsheet (Ctrl+V), import a file (Ctrl+I), or get questions online (File menu).</source>
        <translation>Nog geen vragen. Typ om te beginnen een vraag, plak rijen die je uit een spreadsheet hebt gekopieerd (Ctrl+V), importeer een bestand (Ctrl+I) of haal vragen online op (menu Bestand).</translation>
    </message>
    <message numerus="yes">
        <source>This text has %n character(s), too many to edit: paste another text over it, or empty it with Delete.</source>
        <translation>
            <numerusform>Deze tekst heeft %n teken, te veel om te bewerken: plak er een andere tekst overheen, of maak hem leeg met Delete.</numerusform>
            <numerusform>Deze tekst heeft %n tekens, te veel om te bewerken: plak er een andere tekst overheen, of maak hem leeg met Delete.</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace &amp;with:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>Vervangen &amp;door:</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Vervangen door</translation>
    </message>
    <message>
        <source>Rep&amp;lace</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>V&amp;ervangen</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Alles vervangen</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 record(s)</source>
        <extracomment>%n records of the %1 the game reads from a file; in English the noun goes with %1, always plural.</extracomment>
        <translation>
            <numerusform>%n van %1 records</numerusform>
            <numerusform>%n van %1 records</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 records: the game reads the first %2, %n ignored</source>
        <extracomment>%1 is more than %2, the records the game reads; %n of them are ignored.</extracomment>
        <translation>
            <numerusform>%1 records: het spel leest de eerste %2, %n wordt genegeerd</numerusform>
            <numerusform>%1 records: het spel leest de eerste %2, %n worden genegeerd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n finding(s)</source>
        <translation>
            <numerusform>%n melding</numerusform>
            <numerusform>%n meldingen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) for %1 turns: questions repeat</source>
        <extracomment>%n questions the game can ask, %1 the turns of a game (5, 10 or 15).</extracomment>
        <translation>
            <numerusform>%n vraag voor %1 beurten: vragen komen terug</numerusform>
            <numerusform>%n vragen voor %1 beurten: vragen komen terug</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Duplicate %n Records</source>
        <translation>
            <numerusform>%n record dupliceren</numerusform>
            <numerusform>%n records dupliceren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear %n Cell(s)</source>
        <translation>
            <numerusform>%n cel leegmaken</numerusform>
            <numerusform>%n cellen leegmaken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) copied</source>
        <translation>
            <numerusform>%n record gekopieerd</numerusform>
            <numerusform>%n records gekopieerd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The clipboard holds more records than the quiz has room for: the editor holds at most %n record(s). Nothing was pasted.</source>
        <translation>
            <numerusform>Het klembord bevat meer records dan er in de quiz passen: de editor bevat hooguit %n record. Er is niets geplakt.</numerusform>
            <numerusform>Het klembord bevat meer records dan er in de quiz passen: de editor bevat hooguit %n records. Er is niets geplakt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Paste %n Record(s)</source>
        <translation>
            <numerusform>%n record plakken</numerusform>
            <numerusform>%n records plakken</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuestionFileWrite</name>
    <message>
        <source>record %1 holds a carriage return, which would end its line</source>
        <translation>record %1 bevat een wagenterugloop, die de regel zou beëindigen</translation>
    </message>
    <message>
        <source>record %1 holds a character that Windows-1252 does not have</source>
        <translation>record %1 bevat een teken dat Windows-1252 niet heeft</translation>
    </message>
</context>
<context>
    <name>QuestionFrame</name>
    <message>
        <source>Select the Best Answer</source>
        <extracomment>Title of the frame around the question and its answers; fits 463 px at 8.25 pt.</extracomment>
        <translation>Kies het beste antwoord</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Antwoord %1</translation>
    </message>
    <message>
        <source>Press %1 to choose this answer</source>
        <translation>Druk op %1 om dit antwoord te kiezen</translation>
    </message>
</context>
<context>
    <name>QuestionTableModel</name>
    <message>
        <source>Edit Record %1</source>
        <translation>Record %1 bewerken</translation>
    </message>
    <message>
        <source>Delete Record %1</source>
        <translation>Record %1 verwijderen</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Naar boven</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Naar onder</translation>
    </message>
    <message>
        <source>question</source>
        <translation>vraag</translation>
    </message>
    <message>
        <source>correct answer</source>
        <translation>juist antwoord</translation>
    </message>
    <message>
        <source>wrong answer %1</source>
        <translation>fout antwoord %1</translation>
    </message>
    <message>
        <source>Empty question: this record is never asked</source>
        <translation>Lege vraag: dit record komt in het spel nooit voor</translation>
    </message>
    <message>
        <source>Question shorter than %1 characters: this record is never asked</source>
        <translation>Vraag korter dan %1 tekens: dit record komt in het spel nooit voor</translation>
    </message>
    <message>
        <source>The same question as record %1</source>
        <translation>Dezelfde vraag als in record %1</translation>
    </message>
    <message>
        <source>No correct answer: no button shows it, so the question can never be answered right</source>
        <translation>Geen juist antwoord: geen knop toont het, dus de vraag kan nooit goed worden beantwoord</translation>
    </message>
    <message>
        <source>Wrong answer %1 is the same as the correct answer: choosing it counts as correct</source>
        <translation>Fout antwoord %1 is gelijk aan het juiste antwoord: wie het kiest, heeft het goed</translation>
    </message>
    <message>
        <source>Record %1 is past the %2th: the game never reads it</source>
        <translation>Het spel leest maar %2 records, dus record %1 nooit</translation>
    </message>
    <message>
        <source>Records %1 to %2 are past the %3th: the game never reads them</source>
        <translation>Het spel leest maar %3 records, dus de records %1 tot en met %2 nooit</translation>
    </message>
    <message>
        <source>No records: a game cannot start</source>
        <translation>Geen records: er kan geen spel beginnen</translation>
    </message>
    <message>
        <source>No question among the first %1 records has %2 characters or more: a game cannot start</source>
        <translation>Geen vraag in de eerste %1 records heeft %2 of meer tekens: er kan geen spel beginnen</translation>
    </message>
    <message>
        <source>Past the %1th record: the game never reads it</source>
        <translation>Na het %1e record: het spel leest het nooit</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Juist antwoord</translation>
    </message>
    <message>
        <source>Wrong answer 1</source>
        <translation>Fout antwoord 1</translation>
    </message>
    <message>
        <source>Wrong answer 2</source>
        <translation>Fout antwoord 2</translation>
    </message>
    <message>
        <source>Wrong answer 3</source>
        <translation>Fout antwoord 3</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Meldingen</translation>
    </message>
    <message>
        <source>Record %1, never read by the game</source>
        <translation>Record %1, nooit gelezen door het spel</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Record %1</translation>
    </message>
    <message>
        <source>Replace &quot;%1&quot; with &quot;%2&quot;</source>
        <extracomment>Undo step; %1 is the text that was found, %2 what replaced it.</extracomment>
        <translation>“%1” vervangen door “%2”</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Records</source>
        <extracomment>Undo step; %n is the number of records, always more than one.</extracomment>
        <translation>
            <numerusform>%n record verwijderen</numerusform>
            <numerusform>%n records verwijderen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecordDetail</name>
    <message>
        <source>Q&amp;uestion:</source>
        <extracomment>Label of the record pane&apos;s question field; &amp; marks the access key, unique within the editor&apos;s window.</extracomment>
        <translation>Vraa&amp;g:</translation>
    </message>
    <message>
        <source>C&amp;orrect answer:</source>
        <extracomment>Label of the record pane&apos;s field; &amp; marks the access key, unique within the editor&apos;s window.</extracomment>
        <translation>&amp;Juist antwoord:</translation>
    </message>
    <message>
        <source>Wrong answer &amp;1:</source>
        <extracomment>Label of the record pane&apos;s field; &amp; marks the access key, unique within the editor&apos;s window.</extracomment>
        <translation>Fout antwoord &amp;1:</translation>
    </message>
    <message>
        <source>Wrong answer &amp;2:</source>
        <extracomment>Label of the record pane&apos;s field; &amp; marks the access key, unique within the editor&apos;s window.</extracomment>
        <translation>Fout antwoord &amp;2:</translation>
    </message>
    <message>
        <source>Wrong answer &amp;3:</source>
        <extracomment>Label of the record pane&apos;s field; &amp; marks the access key, unique within the editor&apos;s window.</extracomment>
        <translation>Fout antwoord &amp;3:</translation>
    </message>
    <message>
        <source>As the game shows it (the answers in shuffled order):</source>
        <extracomment>Heading above the preview of the game&apos;s question frame.</extracomment>
        <translation>Zoals het spel het toont (de antwoorden door elkaar):</translation>
    </message>
    <message>
        <source>Preview of the question as the game shows it</source>
        <translation>Voorbeeld van de vraag zoals het spel hem toont</translation>
    </message>
    <message>
        <source>A text here is too long to edit and shows only its start: paste another text over its cell in the table, or empty it with Delete.</source>
        <translation>Een tekst hier is te lang om te bewerken en toont alleen zijn begin: plak in de tabel een andere tekst over zijn cel, of maak hem leeg met Delete.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>no file name</source>
        <translation>geen bestandsnaam</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>het bestand bestaat niet</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>een map, geen bestand</translation>
    </message>
    <message>
        <source>a named pipe (FIFO), not a file</source>
        <translation>een named pipe (FIFO), geen bestand</translation>
    </message>
    <message>
        <source>a device, not a file</source>
        <translation>een apparaat, geen bestand</translation>
    </message>
    <message>
        <source>a socket, not a file</source>
        <translation>een socket, geen bestand</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>geen gewoon bestand</translation>
    </message>
    <message>
        <source>a loop of symbolic links</source>
        <translation>een kringloop van symbolische koppelingen</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>toegang geweigerd</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>te groot</translation>
    </message>
    <message>
        <source>a read failed</source>
        <translation>het lezen mislukte</translation>
    </message>
</context>
<context>
    <name>ScoreTable</name>
    <message>
        <source>the old file could not first be kept as &quot;%1&quot; (%2)</source>
        <translation>het oude bestand kon niet eerst worden bewaard als “%1” (%2)</translation>
    </message>
</context>
<context>
    <name>SharedScoreFile</name>
    <message>
        <source>another game is still saving it (lock file &quot;%1&quot;)</source>
        <extracomment>Follows &quot;could not be written: &quot;; %1 is the lock file&apos;s name, as &quot;mirel.scr.lock&quot;.</extracomment>
        <translation>een ander spel is het nog aan het opslaan (vergrendelingsbestand “%1”)</translation>
    </message>
</context>
<context>
    <name>TriviaArchive</name>
    <message>
        <source>no &quot;^&quot; line gives the correct answer: %1 is left out</source>
        <translation>geen &quot;^&quot;-regel geeft het juiste antwoord: %1 wordt weggelaten</translation>
    </message>
    <message>
        <source>the correct answer %1 is none of the choices: %2 is left out</source>
        <translation>het juiste antwoord %1 is geen van de keuzes: %2 wordt weggelaten</translation>
    </message>
    <message>
        <source>a second &quot;^&quot; line in one record is ignored</source>
        <translation>een tweede &quot;^&quot;-regel in één record wordt genegeerd</translation>
    </message>
    <message>
        <source>neither a choice (&quot;A ...&quot;) nor a new question (&quot;#Q ...&quot;): this line is ignored</source>
        <translation>geen keuze (&quot;A ...&quot;) en geen nieuwe vraag (&quot;#Q ...&quot;): deze regel wordt genegeerd</translation>
    </message>
    <message>
        <source>text before the first &quot;#Q&quot; line is ignored</source>
        <translation>tekst voor de eerste &quot;#Q&quot;-regel wordt genegeerd</translation>
    </message>
</context>
<context>
    <name>TriviaFetch</name>
    <message>
        <source>The trivia service&apos;s address %1 is not an http or https address.</source>
        <extracomment>%1 is the address, as the environment variable QUILLIMOR_TRIVIA_URL gives it.</extracomment>
        <translation>Het adres van de quizdienst, %1, is geen http- of https-adres.</translation>
    </message>
    <message>
        <source>Secure connections cannot be made: Qt&apos;s TLS support (its OpenSSL plugin and library) is not installed.</source>
        <translation>Er kunnen geen beveiligde verbindingen worden gemaakt: de TLS-ondersteuning van Qt (de OpenSSL-plug-in en -bibliotheek) is niet geïnstalleerd.</translation>
    </message>
    <message>
        <source>The trivia service&apos;s answer is larger than 2 MiB, far more than it ever sends.</source>
        <translation>Het antwoord van de quizdienst is groter dan 2 MiB, veel meer dan hij ooit stuurt.</translation>
    </message>
    <message numerus="yes">
        <source>The trivia service did not answer within %n second(s).</source>
        <translation>
            <numerusform>De quizdienst heeft niet binnen %n seconde geantwoord.</numerusform>
            <numerusform>De quizdienst heeft niet binnen %n seconden geantwoord.</numerusform>
        </translation>
    </message>
    <message>
        <source>The trivia service answered with the HTTP status %1 instead of its data.</source>
        <extracomment>%1 is the HTTP status code, as 503.</extracomment>
        <translation>De quizdienst antwoordde met de HTTP-status %1 in plaats van met zijn gegevens.</translation>
    </message>
    <message>
        <source>The trivia service at %1 refused the connection.</source>
        <extracomment>%1 is the service&apos;s host name, as opentdb.com.</extracomment>
        <translation>De quizdienst op %1 heeft de verbinding geweigerd.</translation>
    </message>
    <message>
        <source>The name %1 was not found: the computer may have no network, or no name service answers.</source>
        <extracomment>%1 is the service&apos;s host name, as opentdb.com.</extracomment>
        <translation>De naam %1 is niet gevonden: misschien heeft de computer geen netwerk, of antwoordt er geen naamdienst.</translation>
    </message>
    <message>
        <source>No network can be reached: the computer seems to be offline.</source>
        <translation>Er is geen netwerk bereikbaar: de computer lijkt offline te zijn.</translation>
    </message>
    <message>
        <source>The trivia service at %1 closed the connection before it answered.</source>
        <extracomment>%1 is the service&apos;s host name, as opentdb.com.</extracomment>
        <translation>De quizdienst op %1 heeft de verbinding gesloten voordat hij antwoordde.</translation>
    </message>
    <message>
        <source>The secure connection to %1 failed: %2.</source>
        <extracomment>%1 is the service&apos;s host name, %2 why the connection failed, in Qt&apos;s words.</extracomment>
        <translation>De beveiligde verbinding met %1 is mislukt: %2.</translation>
    </message>
    <message>
        <source>The trivia service sent the request on to an address that is not secure (from https to http), which is not followed.</source>
        <translation>De quizdienst stuurde het verzoek door naar een adres dat niet beveiligd is (van https naar http); die omleiding wordt niet gevolgd.</translation>
    </message>
    <message>
        <source>The trivia service sent the request on from one address to the next too many times.</source>
        <translation>De quizdienst stuurde het verzoek te vaak door van het ene adres naar het volgende.</translation>
    </message>
    <message>
        <source>The network&apos;s proxy could not be used: %1.</source>
        <extracomment>%1 says why, in Qt&apos;s words.</extracomment>
        <translation>De proxy van het netwerk kon niet worden gebruikt: %1.</translation>
    </message>
    <message>
        <source>The request to the trivia service failed: %1.</source>
        <extracomment>%1 says why, in Qt&apos;s words.</extracomment>
        <translation>Het verzoek aan de quizdienst is mislukt: %1.</translation>
    </message>
    <message>
        <source>The trivia service&apos;s answer is not what it sends: %1.</source>
        <extracomment>%1 says what the answer is instead, as &quot;not valid JSON (unterminated string)&quot;.</extracomment>
        <translation>Het antwoord van de quizdienst is niet wat de dienst stuurt: %1.</translation>
    </message>
    <message>
        <source>The trivia service gave no session token (response code %1).</source>
        <extracomment>%1 is the service&apos;s response code.</extracomment>
        <translation>De quizdienst heeft geen sessietoken gegeven (antwoordcode %1).</translation>
    </message>
    <message>
        <source>the count of another category</source>
        <translation>het aantal van een andere categorie</translation>
    </message>
    <message>
        <source>The trivia service did not accept the request: one of its parameters is not valid.</source>
        <translation>De quizdienst heeft het verzoek niet aanvaard: een van de parameters is niet geldig.</translation>
    </message>
    <message>
        <source>The trivia service no longer knows the session token of this fetch.</source>
        <translation>De quizdienst kent het sessietoken van deze ophaalbeurt niet meer.</translation>
    </message>
    <message>
        <source>The trivia service answered with the response code %1, which it does not describe.</source>
        <extracomment>%1 is the service&apos;s response code.</extracomment>
        <translation>De quizdienst antwoordde met de antwoordcode %1, die hij niet beschrijft.</translation>
    </message>
    <message>
        <source>The trivia service turns the requests away as too many in a short time: try again in a minute.</source>
        <translation>De quizdienst weigert de verzoeken omdat het er te veel zijn in korte tijd: probeer het over een minuut opnieuw.</translation>
    </message>
    <message>
        <source>The trivia service has no questions of this choice.</source>
        <translation>De quizdienst heeft geen vragen die bij deze keuze passen.</translation>
    </message>
    <message>
        <source>the same question as number %1</source>
        <extracomment>%1 is the number of the first one in the fetch.</extracomment>
        <translation>dezelfde vraag als nummer %1</translation>
    </message>
    <message numerus="yes">
        <source>None of the %n question(s) fetched can be asked in the game.</source>
        <translation>
            <numerusform>De %n opgehaalde vraag kan in het spel niet worden gesteld.</numerusform>
            <numerusform>Geen van de %n opgehaalde vragen kan in het spel worden gesteld.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The trivia service has no more questions of this choice: %n question(s) were fetched.</source>
        <translation>
            <numerusform>De quizdienst heeft geen vragen meer die bij deze keuze passen: er is %n vraag opgehaald.</numerusform>
            <numerusform>De quizdienst heeft geen vragen meer die bij deze keuze passen: er zijn %n vragen opgehaald.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The trivia service has only %n question(s) of this choice, and all were fetched.</source>
        <translation>
            <numerusform>De quizdienst heeft maar %n vraag die bij deze keuze past, en die is opgehaald.</numerusform>
            <numerusform>De quizdienst heeft maar %n vragen die bij deze keuze passen, en ze zijn allemaal opgehaald.</numerusform>
        </translation>
    </message>
    <message>
        <source>The game&apos;s network part %1 could not be loaded: reinstall the game.</source>
        <extracomment>%1 is the module&apos;s file, as /usr/lib/quillimor/libmirel_network.so.</extracomment>
        <translation>Het netwerkdeel van het spel, %1, kon niet worden geladen: installeer het spel opnieuw.</translation>
    </message>
</context>
<context>
    <name>TriviaJson</name>
    <message>
        <source>the service has not enough questions for the request</source>
        <translation>de dienst heeft niet genoeg vragen voor het verzoek</translation>
    </message>
    <message>
        <source>the request was not valid</source>
        <translation>het verzoek was niet geldig</translation>
    </message>
    <message>
        <source>the session token was not found</source>
        <translation>het sessietoken is niet gevonden</translation>
    </message>
    <message>
        <source>the session has already been given every question</source>
        <translation>de sessie heeft al alle vragen gekregen</translation>
    </message>
    <message>
        <source>too many requests in a short time</source>
        <translation>te veel verzoeken in korte tijd</translation>
    </message>
    <message>
        <source>an answer the service does not describe</source>
        <translation>een antwoord dat de dienst niet beschrijft</translation>
    </message>
    <message>
        <source>not valid JSON: %1 on line %2</source>
        <translation>geen geldige JSON: %1 in regel %2</translation>
    </message>
    <message>
        <source>JSON, but not from a trivia service: it has no &quot;results&quot; list of questions</source>
        <translation>JSON, maar niet van een quizdienst: de lijst met vragen &quot;results&quot; ontbreekt</translation>
    </message>
    <message>
        <source>the trivia service answered with response code %1 (%2)</source>
        <translation>de quizdienst antwoordde met code %1 (%2)</translation>
    </message>
    <message>
        <source>%1: the file holds no questions</source>
        <extracomment>%1 is the service&apos;s answer, as &quot;the trivia service answered with response code 1 (...)&quot;.</extracomment>
        <translation>%1: het bestand bevat geen vragen</translation>
    </message>
    <message>
        <source>result %1 is not a question (not a JSON object): it is left out</source>
        <translation>resultaat %1 is geen vraag (geen JSON-object): het wordt weggelaten</translation>
    </message>
    <message>
        <source>result %1 is of the type %2, neither &quot;multiple&quot; nor &quot;boolean&quot;: it is left out</source>
        <translation>resultaat %1 is van het type %2, niet &quot;multiple&quot; en niet &quot;boolean&quot;: het wordt weggelaten</translation>
    </message>
</context>
<context>
    <name>TriviaService</name>
    <message>
        <source>it is larger than 2 MiB</source>
        <translation>het is groter dan 2 MiB</translation>
    </message>
    <message>
        <source>not valid JSON (%1)</source>
        <extracomment>%1 is what Qt&apos;s JSON parser found, as &quot;unterminated string&quot;.</extracomment>
        <translation>geen geldige JSON (%1)</translation>
    </message>
    <message>
        <source>JSON, but not an object</source>
        <translation>JSON, maar geen object</translation>
    </message>
    <message>
        <source>JSON, but without a response code</source>
        <translation>JSON, maar zonder antwoordcode</translation>
    </message>
    <message>
        <source>JSON, but without a list of categories</source>
        <translation>JSON, maar zonder lijst met categorieën</translation>
    </message>
    <message>
        <source>JSON, but not a count of questions</source>
        <translation>JSON, maar geen aantal vragen</translation>
    </message>
    <message>
        <source>JSON, but without a session token of the service&apos;s kind</source>
        <translation>JSON, maar zonder een sessietoken zoals de dienst die geeft</translation>
    </message>
</context>
<context>
    <name>WriteError</name>
    <message>
        <source>the file is read-only</source>
        <translation>het bestand is alleen-lezen</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>de map is alleen-lezen</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>de map bestaat niet</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>de schijf is alleen-lezen</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>de schijf is vol</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>het schijfquotum is op</translation>
    </message>
    <message>
        <source>the file would be larger than the system allows</source>
        <translation>het bestand zou groter worden dan het systeem toestaat</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>de naam is te lang</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>de schijf meldde een fout</translation>
    </message>
    <message>
        <source>the write failed</source>
        <translation>het schrijven mislukte</translation>
    </message>
    <message>
        <source>something of that name is there already</source>
        <translation>daar bestaat al iets met die naam</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Answer the multiple-choice questions about Kestrow and collect the leprechaun&apos;s pots of gold. But beware: every wrong answer lets the leprechaun escape with all the gold you have won!</source>
        <extracomment>The About window&apos;s description: wrapped in a box of 299 x 54 px at 8.25 pt bold, so at most four lines.</extracomment>
        <translation>Beantwoord de meerkeuzevragen over Kestrow en verzamel de goudpotten van de leprechaun. Maar pas op: bij elk fout antwoord ontsnapt de leprechaun met al het goud dat je hebt gewonnen!</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Window title until the game&apos;s title is put after it.</extracomment>
        <translation>Over</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number, as 1.0.0; fits 150 px at 8.25 pt bold.</extracomment>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Fits an 84 x 23 px button at 8.25 pt bold.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <comment>%1 is the game&apos;s title</comment>
        <translation>Over %1</translation>
    </message>
</context>
<context>
    <name>frmOnline</name>
    <message>
        <source>Get Questions Online</source>
        <extracomment>Window title until the caller puts the game&apos;s title before it.</extracomment>
        <translation>Vragen online ophalen</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Any category</source>
        <extracomment>The first category of the list; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Alle categorieën</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Moeilijkheid</translation>
    </message>
    <message>
        <source>Any difficulty</source>
        <extracomment>A difficulty; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Elke moeilijkheid</translation>
    </message>
    <message>
        <source>Easy</source>
        <extracomment>A difficulty; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Makkelijk</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>A difficulty; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>A difficulty; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Moeilijk</translation>
    </message>
    <message>
        <source>Type of question</source>
        <translation>Soort vraag</translation>
    </message>
    <message>
        <source>Multiple choice and true/false</source>
        <extracomment>A type of question; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Meerkeuze en waar/onwaar</translation>
    </message>
    <message>
        <source>Multiple choice</source>
        <extracomment>A type of question; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Meerkeuze</translation>
    </message>
    <message>
        <source>True/false</source>
        <extracomment>A type of question; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Waar/onwaar</translation>
    </message>
    <message>
        <source>How many questions</source>
        <translation>Aantal vragen</translation>
    </message>
    <message>
        <source>&amp;Category:</source>
        <extracomment>Labels left of the choices, each with its access key, unique in the window; each fits 89 x 17 px at 8.25 pt.</extracomment>
        <translation>&amp;Categorie:</translation>
    </message>
    <message>
        <source>&amp;Difficulty:</source>
        <extracomment>Fits 89 x 17 px at 8.25 pt; &amp; marks the access key, unique in the window.</extracomment>
        <translation>&amp;Moeilijkheid:</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <extracomment>The type of question; fits 89 x 17 px at 8.25 pt; &amp; marks the access key, unique in the window.</extracomment>
        <translation>&amp;Soort:</translation>
    </message>
    <message>
        <source>How &amp;many:</source>
        <extracomment>How many questions; fits 89 x 17 px at 8.25 pt; &amp; marks the access key, unique in the window.</extracomment>
        <translation>&amp;Aantal:</translation>
    </message>
    <message>
        <source>Questions fetched</source>
        <translation>Opgehaalde vragen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Stops a fetch; fits a 78 x 24 px button at 8.25 pt.</extracomment>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Questions from %1, under the licence %2.</source>
        <extracomment>The credit line, wrapped in a box of 358 x 28 px at 8.25 pt, so at most two lines. %1 is the link &quot;the Open Trivia Database&quot;, %2 the link &quot;CC BY-SA 4.0&quot;.</extracomment>
        <translation>Vragen uit %1, onder de licentie %2.</translation>
    </message>
    <message>
        <source>the Open Trivia Database</source>
        <translation>de Open Trivia Database</translation>
    </message>
    <message>
        <source>Questions from the Open Trivia Database, under the licence CC BY-SA 4.0</source>
        <translation>Vragen uit de Open Trivia Database, onder de licentie CC BY-SA 4.0</translation>
    </message>
    <message>
        <source>&amp;Get Questions</source>
        <extracomment>Starts a fetch; fits a 113 x 25 px button at 8.25 pt. &amp; marks the access key, unique in the window.</extracomment>
        <translation>Vragen &amp;ophalen</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the window; fits an 86 x 25 px button at 8.25 pt.</extracomment>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Fetching the list of categories…</source>
        <translation>De lijst met categorieën wordt opgehaald…</translation>
    </message>
    <message>
        <source>%1 Only &quot;Any category&quot; can be chosen.</source>
        <extracomment>%1 says why, in one sentence.</extracomment>
        <translation>%1 Alleen “Alle categorieën” kan worden gekozen.</translation>
    </message>
    <message numerus="yes">
        <source>Asking the Open Trivia Database for %n question(s)…</source>
        <extracomment>While a fetch waits for its first answer; the service takes one request every 5 seconds.</extracomment>
        <translation>
            <numerusform>%n vraag aanvragen bij de Open Trivia Database…</numerusform>
            <numerusform>%n vragen aanvragen bij de Open Trivia Database…</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled: nothing was changed.</source>
        <translation>Geannuleerd: er is niets veranderd.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n question(s) fetched…</source>
        <extracomment>%1 is how many were fetched so far, out of %n.</extracomment>
        <translation>
            <numerusform>%1 van %n vraag opgehaald…</numerusform>
            <numerusform>%1 van %n vragen opgehaald…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) that the game cannot ask were left out.</source>
        <translation>
            <numerusform>%n vraag die het spel niet kan stellen, is weggelaten.</numerusform>
            <numerusform>%n vragen die het spel niet kan stellen, zijn weggelaten.</numerusform>
        </translation>
    </message>
</context>
</TS>
