<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Aiken</name>
    <message>
        <source>no choices (&quot;A. ...&quot;) follow the question: %1 is left out</source>
        <translation>auf die Frage folgt keine Auswahl („A. ...“): %1 wird weggelassen</translation>
    </message>
    <message>
        <source>no &quot;ANSWER:&quot; line gives the letter of the correct choice: %1 is left out</source>
        <translation>keine „ANSWER:“-Zeile gibt den Buchstaben der richtigen Auswahl an: %1 wird weggelassen</translation>
    </message>
    <message>
        <source>the answer %1 is none of the choices: %2 is left out</source>
        <extracomment>%1 is the letter of the answer line.</extracomment>
        <translation>die Antwort %1 ist keine der Auswahlen: %2 wird weggelassen</translation>
    </message>
    <message>
        <source>neither a choice (&quot;A. ...&quot;) nor the answer (&quot;ANSWER: A&quot;): this line is ignored</source>
        <translation>weder eine Auswahl („A. ...“) noch die Antwort („ANSWER: A“): diese Zeile wird übergangen</translation>
    </message>
    <message>
        <source>not Aiken text: no record has choices (&quot;A. ...&quot;) or an &quot;ANSWER:&quot; line</source>
        <translation>kein Aiken-Text: kein Datensatz hat eine Auswahl („A. ...“) oder eine „ANSWER:“-Zeile</translation>
    </message>
</context>
<context>
    <name>AnswerButton</name>
    <message>
        <source>Answer %1: </source>
        <translation>Antwort %1: </translation>
    </message>
</context>
<context>
    <name>FileCheck</name>
    <message>
        <source>empty question: this record is never asked (records follow each other without blank lines)</source>
        <translation>leere Frage: dieser Datensatz kommt im Spiel nie vor (Datensätze folgen ohne Leerzeilen aufeinander)</translation>
    </message>
    <message>
        <source>question shorter than %1 characters: %2 is never asked</source>
        <translation>Frage kürzer als %1 Zeichen: %2 wird nie gestellt</translation>
    </message>
    <message>
        <source>the same question as line %1</source>
        <translation>dieselbe Frage wie in Zeile %1</translation>
    </message>
    <message>
        <source>the correct answer is empty: no button shows it, so the question can never be answered right</source>
        <translation>die richtige Antwort ist leer: kein Knopf zeigt sie, also kann die Frage nie richtig beantwortet werden</translation>
    </message>
    <message>
        <source>wrong answer %1 is the same as the correct answer: choosing it counts as correct</source>
        <translation>falsche Antwort %1 ist dieselbe wie die richtige Antwort: sie zu wählen zählt als richtig</translation>
    </message>
    <message>
        <source>not valid UTF-8, read as Windows-1252: %1</source>
        <translation>kein gültiges UTF-8, als Windows-1252 gelesen: %1</translation>
    </message>
    <message>
        <source>a line feed without a carriage return does not end a line; it stays in the text (lines end with CR LF or CR)</source>
        <translation>ein Zeilenvorschub ohne Wagenrücklauf beendet keine Zeile; er bleibt im Text (Zeilen enden mit CR LF oder CR)</translation>
    </message>
    <message>
        <source>an empty line after the last record counts as one more record, with an empty question that is never asked</source>
        <translation>eine leere Zeile nach dem letzten Datensatz zählt als weiterer Datensatz, mit einer leeren Frage, die nie gestellt wird</translation>
    </message>
    <message>
        <source>only the first %1 records are read: everything from here on is ignored</source>
        <translation>nur die ersten %1 Datensätze werden gelesen: alles ab hier wird ignoriert</translation>
    </message>
    <message>
        <source>the file goes on past the first %1 MiB, which is all the game reads of a question file: nothing after this point is read</source>
        <translation>die Datei geht über die ersten %1 MiB hinaus, mehr liest das Spiel von einer Fragendatei nicht: nichts nach dieser Stelle wird gelesen</translation>
    </message>
    <message>
        <source>the file holds no records: a game cannot start</source>
        <translation>die Datei enthält keine Datensätze: kein Spiel kann beginnen</translation>
    </message>
    <message>
        <source>no question has %1 characters or more: a game cannot start</source>
        <translation>keine Frage hat %1 oder mehr Zeichen: kein Spiel kann beginnen</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>a read failed after line %1</source>
        <translation>das Lesen schlug nach Zeile %1 fehl</translation>
    </message>
    <message>
        <source>a read failed</source>
        <translation>das Lesen schlug fehl</translation>
    </message>
    <message>
        <source>the file is empty: it loads no questions</source>
        <translation>die Datei ist leer: sie liefert keine Fragen</translation>
    </message>
    <message>
        <source>the file has only 1 byte: it loads no questions</source>
        <translation>die Datei hat nur 1 Byte: sie liefert keine Fragen</translation>
    </message>
    <message>
        <source>the file ends inside this record: it has none of its 4 answers; a missing answer stays empty, or keeps a text of the question file loaded before</source>
        <translation>die Datei endet mitten in diesem Datensatz: er hat keine seiner 4 Antworten; eine fehlende Antwort bleibt leer oder behält einen Text der zuvor geladenen Fragendatei</translation>
    </message>
    <message numerus="yes">
        <source>the file ends inside this record: it has only %n of its 4 answers; a missing answer stays empty, or keeps a text of the question file loaded before</source>
        <translation>
            <numerusform>die Datei endet mitten in diesem Datensatz: er hat nur %n seiner 4 Antworten; eine fehlende Antwort bleibt leer oder behält einen Text der zuvor geladenen Fragendatei</numerusform>
            <numerusform>die Datei endet mitten in diesem Datensatz: er hat nur %n seiner 4 Antworten; eine fehlende Antwort bleibt leer oder behält einen Text der zuvor geladenen Fragendatei</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>NUL bytes, which no text file holds: this is binary data, not a question file (%n line(s) with NUL bytes)</source>
        <translation>
            <numerusform>NUL-Bytes, die keine Textdatei enthält: das sind Binärdaten, keine Fragendatei (%n Zeile mit NUL-Bytes)</numerusform>
            <numerusform>NUL-Bytes, die keine Textdatei enthält: das sind Binärdaten, keine Fragendatei (%n Zeilen mit NUL-Bytes)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>only the first %1 records are read: the %n line(s) from here on are ignored (%2)</source>
        <extracomment>%1 is the most records read, %2 how many records the ignored lines make (&quot;1 record&quot;, &quot;2 records&quot;).</extracomment>
        <translation>
            <numerusform>nur die ersten %1 Datensätze werden gelesen: die %n Zeile von hier an wird übergangen (%2)</numerusform>
            <numerusform>nur die ersten %1 Datensätze werden gelesen: die %n Zeilen von hier an werden übergangen (%2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s)</source>
        <translation>
            <numerusform>%n Datensatz</numerusform>
            <numerusform>%n Datensätze</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Select the best answer.</source>
        <extracomment>Status bar message during a game; fits 200 x 19 px at 12 pt bold, centred.</extracomment>
        <translation>Wähle die beste Antwort.</translation>
    </message>
    <message>
        <source>The meadow</source>
        <translation>Die Wiese</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>What a status value is read out as once a game has ended and its label is empty.</extracomment>
        <translation>keine Angabe</translation>
    </message>
    <message>
        <source>Time left: none</source>
        <translation>Restzeit: keine Angabe</translation>
    </message>
    <message>
        <source>Time left: %1 min. %2 sec.</source>
        <translation>Restzeit: %1 Min. %2 Sek.</translation>
    </message>
    <message>
        <source>&amp;Files</source>
        <extracomment>Menu on the menu bar; &amp; marks the access key, unique among the bar&apos;s entries.</extracomment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Begin New Game</source>
        <extracomment>Files menu entry; &amp; marks the access key, unique within the Files menu.</extracomment>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;New Questions</source>
        <extracomment>Files menu entry: choose another question file; &amp; marks the access key, unique within the Files menu.</extracomment>
        <translation>Neue &amp;Fragen</translation>
    </message>
    <message>
        <source>E&amp;dit Questions</source>
        <extracomment>Files menu entry: opens the question editor; &amp; marks the access key, unique within the Files menu.</extracomment>
        <translation>Fragen b&amp;earbeiten</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Files menu entry: ends the program; &amp; marks the access key, unique within the Files menu.</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Menu on the menu bar; &amp; marks the access key, unique among the bar&apos;s entries.</extracomment>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Game Length</source>
        <extracomment>Options menu entry: opens the options window; &amp; marks the access key.</extracomment>
        <translation>&amp;Spiellänge</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <extracomment>Command on the menu bar itself; &amp; marks the access key. In English it shares its letter with the Help menu on purpose (Alt+H alternates between the two); a translation may give each its own letter.</extracomment>
        <translation>&amp;Bestenliste</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu on the menu bar; &amp; marks the access key.</extracomment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>Help menu entry</comment>
        <extracomment>Help menu entry: opens the help document; &amp; marks the access key, unique within the Help menu.</extracomment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Help menu entry: opens the About window; &amp; marks the access key, unique within the Help menu.</extracomment>
        <translation>Ü&amp;ber Quillimor</translation>
    </message>
    <message>
        <source>Turns Left:</source>
        <extracomment>Status bar label; fits 73 px at 9.75 pt bold.</extracomment>
        <translation>Runden:</translation>
    </message>
    <message>
        <source>Time Left:</source>
        <extracomment>Status bar label; fits 71 px at 9.75 pt bold.</extracomment>
        <translation>Restzeit:</translation>
    </message>
    <message>
        <source>min.</source>
        <extracomment>Status bar: abbreviation of minutes after the number; fits 33 px at 9.75 pt bold.</extracomment>
        <translation>Min.</translation>
    </message>
    <message>
        <source>sec.</source>
        <extracomment>Status bar: abbreviation of seconds after the number; fits 28 px at 9.75 pt bold.</extracomment>
        <translation>Sek.</translation>
    </message>
    <message>
        <source>Score:</source>
        <extracomment>Status bar label; fits 43 px at 9.75 pt bold, the width of its label (the score follows 5 px after it). Use a whole word that fits, not an abbreviation.</extracomment>
        <translation>Stand:</translation>
    </message>
    <message>
        <source>Bonus:</source>
        <extracomment>Status bar label: the time bonus; fits 52 px at 9.75 pt bold.</extracomment>
        <translation>Bonus:</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>&amp;BEGIN NEW GAME</source>
        <extracomment>Button in the status bar, in capitals; fits a 220 x 23 px button at 12 pt bold. &amp; marks the access key, unique in the main window.</extracomment>
        <translation>&amp;NEUES SPIEL</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>Exit button</comment>
        <extracomment>Button in the status bar: ends the program; a 57 x 22 px button at 12 pt bold. Leave the caption a margin as the English one has: at most about 30 px of text (&quot;Exit&quot; is 29 px), not the whole button. &amp; marks the access key, unique in the main window.</extracomment>
        <translation>&amp;Ende</translation>
    </message>
    <message>
        <source>Pot of gold %1</source>
        <translation>Goldtopf %1</translation>
    </message>
    <message>
        <source>Catch him for a pot of gold and 100 points</source>
        <translation>Fang ihn für einen Goldtopf und 100 Punkte</translation>
    </message>
    <message>
        <source>The caught leprechaun dances on the meadow</source>
        <translation>Der gefangene Leprechaun tanzt auf der Wiese</translation>
    </message>
    <message>
        <source>Turns left: </source>
        <translation>Runden übrig: </translation>
    </message>
    <message>
        <source>Score: </source>
        <translation>Punkte: </translation>
    </message>
    <message>
        <source>Bonus: </source>
        <translation>Bonus: </translation>
    </message>
    <message>
        <source>The leprechaun peeks out from behind the left tree, on its right side</source>
        <translation>Der Leprechaun lugt rechts hinter dem linken Baum hervor</translation>
    </message>
    <message>
        <source>The leprechaun peeks over the left rock; only his hat shows</source>
        <translation>Der Leprechaun lugt über den linken Felsen; nur sein Hut ist zu sehen</translation>
    </message>
    <message>
        <source>The leprechaun peeks out from behind the left tree, on its left side</source>
        <translation>Der Leprechaun lugt links hinter dem linken Baum hervor</translation>
    </message>
    <message>
        <source>The leprechaun peeks out from behind the right tree</source>
        <translation>Der Leprechaun lugt hinter dem rechten Baum hervor</translation>
    </message>
    <message>
        <source>The leprechaun peeks in at the right edge of the meadow</source>
        <translation>Der Leprechaun lugt am rechten Rand der Wiese herein</translation>
    </message>
    <message>
        <source>The leprechaun peeks over a rock in the bottom left corner; only his hat shows</source>
        <translation>Der Leprechaun lugt in der Ecke unten links über einen Felsen; nur sein Hut ist zu sehen</translation>
    </message>
    <message>
        <source>The leprechaun peeks in at the left edge of the meadow</source>
        <translation>Der Leprechaun lugt am linken Rand der Wiese herein</translation>
    </message>
    <message>
        <source>The leprechaun peeks over the right rock; only his hat shows</source>
        <translation>Der Leprechaun lugt über den rechten Felsen; nur sein Hut ist zu sehen</translation>
    </message>
    <message>
        <source>The leprechaun peeks over a rock at the bottom, right of the middle; only his hat shows</source>
        <translation>Der Leprechaun lugt unten, rechts der Mitte, über einen Felsen; nur sein Hut ist zu sehen</translation>
    </message>
    <message>
        <source>The leprechaun peeks up out of the grass at the bottom, left of the middle</source>
        <translation>Der Leprechaun lugt unten, links der Mitte, aus dem Gras</translation>
    </message>
    <message>
        <source>The leprechaun peeks up out of the grass in the bottom left corner</source>
        <translation>Der Leprechaun lugt in der Ecke unten links aus dem Gras</translation>
    </message>
    <message>
        <source>The leprechaun peeks up out of the grass at the bottom, in the middle</source>
        <translation>Der Leprechaun lugt unten in der Mitte aus dem Gras</translation>
    </message>
    <message>
        <source>The leprechaun peeks out in the bottom right corner</source>
        <translation>Der Leprechaun lugt in der Ecke unten rechts hervor</translation>
    </message>
    <message>
        <source>Time left: %1 %2</source>
        <extracomment>%1 is the minutes (&quot;3 minutes&quot;), %2 the seconds (&quot;1 second&quot;).</extracomment>
        <translation>Restzeit: %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>time left, read out</comment>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <comment>time left, read out</comment>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <extracomment>Options menu entry: shows the game over the whole screen, or the window again; &amp; marks the access key, unique within the Options menu.</extracomment>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>Full screen is on</source>
        <extracomment>Read out with the Full Screen menu entry while the game fills the screen.</extracomment>
        <translation>Vollbild ist an</translation>
    </message>
    <message>
        <source>Full screen is off</source>
        <translation>Vollbild ist aus</translation>
    </message>
    <message>
        <source>Get Questions &amp;Online...</source>
        <extracomment>Files menu entry: opens the window that fetches questions from the Open Trivia Database; &amp; marks the access key, unique within the Files menu.</extracomment>
        <translation>Fragen &amp;online holen...</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source> 5 pots of gold</source>
        <extracomment>Option button; the leading blank lines the digit up under &quot;10&quot;. Fits 105 px (with the button&apos;s circle) at 8.25 pt.</extracomment>
        <translation> 5 Goldtöpfe</translation>
    </message>
    <message>
        <source>10 pots of gold</source>
        <extracomment>Option button; fits 115 px (with the button&apos;s circle) at 8.25 pt.</extracomment>
        <translation>10 Goldtöpfe</translation>
    </message>
    <message>
        <source>15 pots of gold</source>
        <extracomment>Option button; fits 111 px (with the button&apos;s circle) at 8.25 pt.</extracomment>
        <translation>15 Goldtöpfe</translation>
    </message>
    <message>
        <source> 1 minute</source>
        <extracomment>Option button; the leading blank lines the digit up under &quot;10&quot;. Fits 105 px (with the button&apos;s circle) at 8.25 pt.</extracomment>
        <translation> 1 Minute</translation>
    </message>
    <message>
        <source> 3 minutes</source>
        <extracomment>Option button; the leading blank lines the digit up under &quot;10&quot;. Fits 97 px (with the button&apos;s circle) at 8.25 pt.</extracomment>
        <translation> 3 Minuten</translation>
    </message>
    <message>
        <source> 5 minutes</source>
        <extracomment>Option button; the leading blank lines the digit up under &quot;10&quot;. Fits 105 px (with the button&apos;s circle) at 8.25 pt.</extracomment>
        <translation> 5 Minuten</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <extracomment>Option button; fits 97 px (with the button&apos;s circle) at 8.25 pt.</extracomment>
        <translation>10 Minuten</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Window title until the game&apos;s title is put before it.</extracomment>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Number of Pots of Gold</source>
        <extracomment>Frame title; fits 137 px at 8.25 pt.</extracomment>
        <translation>Anzahl der Goldtöpfe</translation>
    </message>
    <message>
        <source>Length of Game</source>
        <extracomment>Frame title; fits 129 px at 8.25 pt.</extracomment>
        <translation>Spieldauer</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Fits a 73 x 25 px button at 8.25 pt.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1--Options</source>
        <comment>%1 is the game&apos;s title</comment>
        <translation>%1--Optionen</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source> filename</source>
        <comment>placeholder until a file is chosen; the leading blank is a margin</comment>
        <translation> Dateiname</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Fits a 73 x 25 px button at 8.25 pt.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1--Load Question File</source>
        <comment>%1 is the game&apos;s title</comment>
        <translation>%1--Fragendatei laden</translation>
    </message>
</context>
<context>
    <name>Form6</name>
    <message>
        <source>High Scores</source>
        <extracomment>Window title until the game&apos;s title and the score file&apos;s name replace it.</extracomment>
        <translation>Bestenliste</translation>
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
        <translation>FALSCH!  Die richtige Antwort ist:</translation>
    </message>
    <message>
        <source>%1--Load New Questions</source>
        <comment>%1 is the game&apos;s title</comment>
        <translation>%1--Neue Fragen laden</translation>
    </message>
    <message>
        <source>Old Scores Kept</source>
        <extracomment>%1 is the score file&apos;s name, %2 the name of the copy of the old file.</extracomment>
        <translation>Alte Bestenliste gesichert</translation>
    </message>
    <message>
        <source>Not all of the score file &quot;%1&quot; was in the high-score table, so the old file was kept as &quot;%2&quot;.</source>
        <translation>Nicht alles aus der Punktedatei „%1“ stand in der Bestenliste, deshalb wurde die alte Datei als „%2“ aufbewahrt.</translation>
    </message>
    <message>
        <source>Scores Not Saved</source>
        <extracomment>%1 is the score file&apos;s name, %2 why it could not be written, as &quot;the disk is full&quot;.</extracomment>
        <translation>Bestenliste nicht gespeichert</translation>
    </message>
    <message>
        <source>The score file &quot;%1&quot; could not be written: %2. The new score stays in the table only until the game is closed.</source>
        <translation>Die Punktedatei „%1“ ließ sich nicht schreiben: %2. Das neue Ergebnis bleibt nur so lange in der Bestenliste, bis das Spiel geschlossen wird.</translation>
    </message>
    <message>
        <source>Your score of %1 adds your name to the high score list</source>
        <extracomment>%1 is the score with a blank or a minus sign before it.</extracomment>
        <translation>Dein Ergebnis von %1 bringt dich in die Bestenliste</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Gib deinen Namen ein:</translation>
    </message>
    <message>
        <source>High Score</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>%1 Scores--%2</source>
        <comment>%1 is the game&apos;s title, %2 the score file&apos;s name</comment>
        <extracomment>The high-score window&apos;s caption after a new entry: the title, a blank, the word for scores, two hyphens and the score file, in that order, as the window&apos;s other caption is the title, two hyphens and the score file.</extracomment>
        <translation>%1 Bestenliste--%2</translation>
    </message>
    <message>
        <source>%1--Get Questions Online</source>
        <comment>%1 is the game&apos;s title</comment>
        <translation>%1--Fragen online holen</translation>
    </message>
    <message>
        <source>There are no questions to write.</source>
        <translation>Es gibt keine Fragen zum Speichern.</translation>
    </message>
    <message>
        <source>Mixed Questions</source>
        <extracomment>The name of a question file of questions from every category, as it is written before &quot;.qtn&quot;: no dots, no slashes.</extracomment>
        <translation>Gemischte Fragen</translation>
    </message>
    <message>
        <source>The game&apos;s folder has no free name left for a question file of these questions.</source>
        <translation>Im Ordner des Spiels ist kein Name für eine Fragendatei dieser Fragen mehr frei.</translation>
    </message>
    <message>
        <source>The questions could not be written to &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 why it could not be written, as &quot;the disk is full&quot;.</extracomment>
        <translation>Die Fragen ließen sich nicht in „%1“ schreiben: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) written to &quot;%1&quot;, which the game plays from now on.</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>
            <numerusform>%n Frage in „%1“ geschrieben; das Spiel spielt von nun an diese Datei.</numerusform>
            <numerusform>%n Fragen in „%1“ geschrieben; das Spiel spielt von nun an diese Datei.</numerusform>
        </translation>
    </message>
    <message>
        <source>High Scores Changed</source>
        <extracomment>%1 is the score file&apos;s name, %2 the score, as a plain number.</extracomment>
        <translation>Bestenliste geändert</translation>
    </message>
    <message>
        <source>Another game has saved higher scores in &quot;%1&quot; in the meantime, so the score of %2 no longer makes the high-score list.</source>
        <translation>Ein anderes Spiel hat inzwischen höhere Punktestände in „%1“ gespeichert, deshalb kommt der Punktestand %2 nicht mehr in die Bestenliste.</translation>
    </message>
</context>
<context>
    <name>Gift</name>
    <message>
        <source>%1, which the game cannot ask (only multiple choice and true/false): %2 is left out</source>
        <extracomment>%1 is the kind of question, as &quot;a short-answer question&quot;; %2 the question, quoted.</extracomment>
        <translation>%1, die das Spiel nicht stellen kann (nur Multiple Choice und Wahr/Falsch): %2 wird weggelassen</translation>
    </message>
    <message>
        <source>a description without answers</source>
        <translation>eine Beschreibung ohne Antworten</translation>
    </message>
    <message>
        <source>the answers that begin with &quot;{&quot; are never closed by &quot;}&quot;: %1 is left out</source>
        <translation>die Antworten, die mit „{“ beginnen, werden nie mit „}“ geschlossen: %1 wird weggelassen</translation>
    </message>
    <message>
        <source>a missing-word question</source>
        <translation>eine Lückentextfrage</translation>
    </message>
    <message>
        <source>an essay question</source>
        <translation>eine Freitextfrage</translation>
    </message>
    <message>
        <source>a numerical question</source>
        <translation>eine numerische Frage</translation>
    </message>
    <message>
        <source>True</source>
        <extracomment>The answers of a true/false question, written into the question file.</extracomment>
        <translation>Wahr</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>a matching question</source>
        <translation>eine Zuordnungsfrage</translation>
    </message>
    <message>
        <source>a short-answer question</source>
        <translation>eine Kurzantwortfrage</translation>
    </message>
    <message numerus="yes">
        <source>several answers are correct: the first, %1, is the correct answer, and %n more is left out: %2</source>
        <extracomment>%1 is the first correct answer, %2 the others, quoted.</extracomment>
        <translation>
            <numerusform>mehrere Antworten sind richtig: die erste, %1, ist die richtige Antwort, %n weitere wird weggelassen: %2</numerusform>
            <numerusform>mehrere Antworten sind richtig: die erste, %1, ist die richtige Antwort, %n weitere werden weggelassen: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>not GIFT text: no question has answers in braces</source>
        <translation>kein GIFT-Text: keine Frage hat Antworten in geschweiften Klammern</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>%1--Help</source>
        <comment>%1 is the game&apos;s title</comment>
        <translation>%1--Hilfe</translation>
    </message>
    <message>
        <source>The help document &quot;%1&quot; is too large or too deeply nested to be shown.</source>
        <translation>Das Hilfedokument „%1“ ist zu groß oder zu tief verschachtelt, um angezeigt zu werden.</translation>
    </message>
    <message>
        <source>The help document &quot;%1&quot; could not be read.</source>
        <translation>Das Hilfedokument „%1“ ließ sich nicht lesen.</translation>
    </message>
    <message>
        <source>The help document &quot;%1&quot; could not be found.</source>
        <translation>Das Hilfedokument „%1“ wurde nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>ImportCsv</name>
    <message>
        <source>not enough memory to read a field: the rest of the file is not read</source>
        <translation>nicht genug Speicher, um ein Feld zu lesen: der Rest der Datei wird nicht gelesen</translation>
    </message>
    <message>
        <source>a quoted field that begins in this row is never closed: everything up to the end of the file is in it</source>
        <translation>ein Feld in Anführungszeichen, das in dieser Zeile beginnt, wird nie geschlossen: alles bis zum Ende der Datei gehört dazu</translation>
    </message>
    <message>
        <source>the header names no column for the correct answer: the columns are read in order, question, correct answer, wrong answers</source>
        <translation>die Kopfzeile nennt keine Spalte für die richtige Antwort: die Spalten werden der Reihe nach gelesen, Frage, richtige Antwort, falsche Antworten</translation>
    </message>
    <message numerus="yes">
        <source>the correct answer is given as %1, which names none of the %n answers: %2 is left out</source>
        <extracomment>%1 is what the row gives as its correct answer, %2 the question, both quoted.</extracomment>
        <translation>
            <numerusform>die richtige Antwort ist als %1 angegeben, was keine der %n Antworten bezeichnet: %2 wird weggelassen</numerusform>
            <numerusform>die richtige Antwort ist als %1 angegeben, was keine der %n Antworten bezeichnet: %2 wird weggelassen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 names several answers as correct: the first, %2, is the correct answer, and %n more is left out: %3</source>
        <extracomment>%1 is what the row gives as its correct answers, %2 the first of them, %3 the others, all quoted.</extracomment>
        <translation>
            <numerusform>%1 nennt mehrere Antworten als richtig: die erste, %2, ist die richtige Antwort, %n weitere wird weggelassen: %3</numerusform>
            <numerusform>%1 nennt mehrere Antworten als richtig: die erste, %2, ist die richtige Antwort, %n weitere werden weggelassen: %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Richtige Antwort</translation>
    </message>
    <message>
        <source>Wrong answer %1</source>
        <translation>Falsche Antwort %1</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>%1 importieren</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>„%1“ lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>Read as:</source>
        <translation>Gelesen als:</translation>
    </message>
    <message>
        <source>Records to add</source>
        <translation>Neue Datensätze</translation>
    </message>
    <message>
        <source>What the import reports</source>
        <translation>Was der Import meldet</translation>
    </message>
    <message>
        <source>&amp;Add Records</source>
        <extracomment>&amp; marks the access key, unique within the window.
----------
The import window&apos;s button, when the records go into new files; &amp; marks the access key.</extracomment>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported: %2</source>
        <translation>„%1“ lässt sich nicht importieren: %2</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Trennzeichen</translation>
    </message>
    <message>
        <source>&amp;Delimiter:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Trennzeichen:</translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>The choice of header row when no row names the columns.</extracomment>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Spalte %1: %2</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>What the import re&amp;ports:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>Was der Import &amp;meldet:</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) can be added.</source>
        <translation>
            <numerusform>%n Datensatz kann hinzugefügt werden.</numerusform>
            <numerusform>%n Datensätze können hinzugefügt werden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) left out.</source>
        <translation>
            <numerusform>%n Datensatz wird weggelassen.</numerusform>
            <numerusform>%n Datensätze werden weggelassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>UTF-8 with a byte-order mark</source>
        <translation>UTF-8 mit Byte-Order-Mark</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Kodierung</translation>
    </message>
    <message>
        <source>As detected: %1</source>
        <extracomment>The first choice of the encoding list; %1 is the encoding the import found, as &quot;UTF-8&quot;.</extracomment>
        <translation>Wie erkannt: %1</translation>
    </message>
    <message>
        <source>&amp;Encoding:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Kodierung:</translation>
    </message>
    <message>
        <source>&amp;Records to add (untick those to leave out):</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>Neue &amp;Datensätze (ohne Haken bleiben sie weg):</translation>
    </message>
    <message>
        <source>Tic&amp;k All</source>
        <extracomment>Button under the import preview; &amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Alle ankreuzen</translation>
    </message>
    <message>
        <source>U&amp;ntick All</source>
        <extracomment>Button under the import preview; &amp; marks the access key, unique within the window.</extracomment>
        <translation>Alle a&amp;bwählen</translation>
    </message>
    <message>
        <source>Add them to the qui&amp;z</source>
        <extracomment>Where imported records go; &amp; marks the access key, unique within the window.</extracomment>
        <translation>Zum &amp;Quiz hinzufügen</translation>
    </message>
    <message>
        <source>Write them as ne&amp;w question files of at most 100 records each</source>
        <extracomment>Where imported records go; &amp; marks the access key, unique within the window.</extracomment>
        <translation>Als neue Fragendateien mit höchstens 100 Datensätzen &amp;speichern</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <source>Ca&amp;tegory:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>Kate&amp;gorie:</translation>
    </message>
    <message>
        <source>Difficult&amp;y:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>Sch&amp;wierigkeit:</translation>
    </message>
    <message>
        <source>(any)</source>
        <extracomment>The first choice of the category and difficulty filters.</extracomment>
        <translation>(alle)</translation>
    </message>
    <message numerus="yes">
        <source>%n repeat(s) a question already asked and start(s) unticked.</source>
        <translation>
            <numerusform>%n wiederholt eine schon gestellte Frage und ist zunächst nicht angekreuzt.</numerusform>
            <numerusform>%n wiederholen eine schon gestellte Frage und sind zunächst nicht angekreuzt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) chosen.</source>
        <translation>
            <numerusform>%n Datensatz gewählt.</numerusform>
            <numerusform>%n Datensätze gewählt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>With them the quiz has %n record(s), but the game reads only the first 100 of a file: write them as new question files instead, or save the quiz as several files.</source>
        <translation>
            <numerusform>Mit ihnen hat das Quiz %n Datensatz, aber das Spiel liest nur die ersten 100 einer Datei: Schreiben Sie sie stattdessen als neue Fragendateien oder speichern Sie das Quiz als mehrere Dateien.</numerusform>
            <numerusform>Mit ihnen hat das Quiz %n Datensätze, aber das Spiel liest nur die ersten 100 einer Datei: Schreiben Sie sie stattdessen als neue Fragendateien oder speichern Sie das Quiz als mehrere Dateien.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>They make %n new question file(s).</source>
        <translation>
            <numerusform>Sie ergeben %n neue Fragendatei.</numerusform>
            <numerusform>Sie ergeben %n neue Fragendateien.</numerusform>
        </translation>
    </message>
    <message>
        <source>already in the quiz</source>
        <translation>schon im Quiz</translation>
    </message>
    <message>
        <source>repeats line %1</source>
        <translation>wiederholt Zeile %1</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Wiederholt</translation>
    </message>
    <message numerus="yes">
        <source>They are of %n categor(y/ies), each written to a file of its own.</source>
        <translation>
            <numerusform>Sie gehören zu %n Kategorie, die in eine eigene Datei geschrieben wird.</numerusform>
            <numerusform>Sie gehören zu %n Kategorien, jede wird in eine eigene Datei geschrieben.</numerusform>
        </translation>
    </message>
    <message>
        <source>Write a new question file f&amp;or each category, named after it</source>
        <extracomment>Where imported records go; &amp; marks the access key, unique within the window.</extracomment>
        <translation>Für jede Kategorie eine eigene Fragendatei anlegen, nach ihr be&amp;nannt</translation>
    </message>
    <message>
        <source>Wr&amp;ite Files</source>
        <translation>Dateien sc&amp;hreiben</translation>
    </message>
    <message>
        <source>Add Questions from the Trivia Service: %1</source>
        <extracomment>Title of the import window for questions fetched online; %1 names them, as &quot;Science &amp; Nature&quot;.</extracomment>
        <translation>Fragen vom Quizdienst hinzufügen: %1</translation>
    </message>
    <message>
        <source>questions from the trivia service</source>
        <translation>Fragen vom Quizdienst</translation>
    </message>
    <message>
        <source>Spreadsheet file (CSV or TSV)</source>
        <extracomment>A format of the import window&apos;s list.</extracomment>
        <translation>Tabellendatei (CSV oder TSV)</translation>
    </message>
    <message>
        <source>Trivia-service JSON</source>
        <extracomment>A format of the import window&apos;s list.</extracomment>
        <translation>JSON eines Quizdienstes</translation>
    </message>
    <message>
        <source>Trivia-archive text</source>
        <extracomment>A format of the import window&apos;s list.</extracomment>
        <translation>Text eines Quizarchivs</translation>
    </message>
    <message>
        <source>Aiken text</source>
        <extracomment>A format of the import window&apos;s list: the plain text of learning platforms.</extracomment>
        <translation>Aiken-Text</translation>
    </message>
    <message>
        <source>GIFT text</source>
        <extracomment>A format of the import window&apos;s list: the plain text of learning platforms.</extracomment>
        <translation>GIFT-Text</translation>
    </message>
    <message>
        <source>Not read</source>
        <extracomment>What a column of a spreadsheet file holds: nothing the import reads.</extracomment>
        <translation>Nicht gelesen</translation>
    </message>
    <message>
        <source>Wrong answer</source>
        <extracomment>What a column of a spreadsheet file holds.</extracomment>
        <translation>Falsche Antwort</translation>
    </message>
    <message>
        <source>Answer to choose from</source>
        <extracomment>What a column of a spreadsheet file holds: one of the answers, the correct one among them.</extracomment>
        <translation>Antwort zur Auswahl</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported: it is neither a spreadsheet file (CSV or TSV) nor trivia-service JSON nor trivia-archive, Aiken or GIFT text.</source>
        <translation>„%1“ lässt sich nicht importieren: Die Datei ist weder eine Tabellendatei (CSV oder TSV) noch JSON eines Quizdienstes noch Text eines Quizarchivs, Aiken- oder GIFT-Text.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>Header row</source>
        <translation>Kopfzeile</translation>
    </message>
    <message>
        <source>&amp;Header row:</source>
        <extracomment>The row of a spreadsheet file that names its columns; &amp; marks the access key, unique within the window.</extracomment>
        <translation>Kopf&amp;zeile:</translation>
    </message>
    <message>
        <source>What the &amp;columns hold:</source>
        <extracomment>Over a list of the columns of a spreadsheet file; &amp; marks the access key, unique within the window.</extracomment>
        <translation>Was die Spa&amp;lten enthalten:</translation>
    </message>
    <message>
        <source>The correct answer is &amp;given as the number or letter of an answer</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>Die richtige Antwort ist als Zahl oder Buchstabe e&amp;iner Antwort angegeben</translation>
    </message>
    <message>
        <source>Read as %1, though it could also be %2: another format can be chosen above.</source>
        <extracomment>%1 is the format the file is read as, %2 another, as &quot;Aiken text&quot; and &quot;a spreadsheet file (CSV or TSV)&quot;.</extracomment>
        <translation>Gelesen als %1, obwohl die Datei auch %2 sein könnte: Oben lässt sich ein anderes Format wählen.</translation>
    </message>
</context>
<context>
    <name>ImportFormats</name>
    <message>
        <source>a spreadsheet file (CSV or TSV)</source>
        <translation>eine Tabellendatei (CSV oder TSV)</translation>
    </message>
    <message>
        <source>trivia-service JSON</source>
        <translation>JSON eines Quizdienstes</translation>
    </message>
    <message>
        <source>trivia-archive text</source>
        <translation>Text eines Quizarchivs</translation>
    </message>
    <message>
        <source>Aiken text</source>
        <translation>Aiken-Text</translation>
    </message>
    <message>
        <source>GIFT text</source>
        <translation>GIFT-Text</translation>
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
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>larger than %1, far more than any collection of questions: it is not read</source>
        <translation>größer als %1, weit mehr als jede Fragensammlung: die Datei wird nicht gelesen</translation>
    </message>
</context>
<context>
    <name>ImportReport</name>
    <message>
        <source>the file is empty: there is nothing to import</source>
        <translation>die Datei ist leer: es gibt nichts zu importieren</translation>
    </message>
    <message>
        <source>not a spreadsheet file: no comma, semicolon or tab divides its lines into columns</source>
        <translation>keine Tabellendatei: kein Komma, Semikolon oder Tabulator teilt ihre Zeilen in Spalten</translation>
    </message>
    <message>
        <source>not trivia-archive text: no line begins a question with &quot;#Q&quot;</source>
        <translation>kein Text eines Quizarchivs: keine Zeile beginnt eine Frage mit &quot;#Q&quot;</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>%1 says why, as &quot;no such file&quot;.</extracomment>
        <translation>lässt sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>nothing written: %1</source>
        <extracomment>%1 says why, as &quot;no record can be imported&quot;.</extracomment>
        <translation>nichts geschrieben: %1</translation>
    </message>
    <message>
        <source>the input cannot be imported</source>
        <translation>die Eingabe lässt sich nicht importieren</translation>
    </message>
    <message>
        <source>no record can be imported</source>
        <translation>kein Datensatz lässt sich importieren</translation>
    </message>
    <message>
        <source>this record is not written: a question file holds %1 records (--split writes every record)</source>
        <translation>dieser Datensatz wird nicht geschrieben: eine Fragendatei fasst %1 Datensätze (--split schreibt alle Datensätze)</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation>es gibt keinen Ordner %1</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>exists, and is not replaced without --force</source>
        <translation>existiert bereits und wird ohne --force nicht ersetzt</translation>
    </message>
    <message>
        <source>cannot be written: %1</source>
        <extracomment>%1 says why, as &quot;the disk is full&quot;.</extracomment>
        <translation>lässt sich nicht schreiben: %1</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>%1 ließ sich nicht schreiben</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be written</source>
        <translation>
            <numerusform>%n Datei konnte nicht geschrieben werden</numerusform>
            <numerusform>%n Dateien konnten nicht geschrieben werden</numerusform>
        </translation>
    </message>
    <message>
        <source>this record is not written: it would take the question file past the %1 MiB that the game reads (--split writes every record)</source>
        <translation>dieser Datensatz wird nicht geschrieben: mit ihm ginge die Fragendatei über die %1 MiB hinaus, die das Spiel liest (--split schreibt alle Datensätze)</translation>
    </message>
    <message numerus="yes">
        <source>this record and the %n after it are not written: they would take the question file past the %1 MiB that the game reads (--split writes every record)</source>
        <translation>
            <numerusform>dieser Datensatz und %n weiterer danach werden nicht geschrieben: mit ihnen ginge die Fragendatei über die %1 MiB hinaus, die das Spiel liest (--split schreibt alle Datensätze)</numerusform>
            <numerusform>dieser Datensatz und die %n danach werden nicht geschrieben: mit ihnen ginge die Fragendatei über die %1 MiB hinaus, die das Spiel liest (--split schreibt alle Datensätze)</numerusform>
        </translation>
    </message>
    <message>
        <source>its first line goes on past the first %1 KiB, as far as the importer reads to tell the columns of a spreadsheet file: no question or answer is that long</source>
        <translation>seine erste Zeile geht über die ersten %1 KiB hinaus, so weit, wie der Import liest, um die Spalten einer Tabellendatei zu erkennen: so lang ist keine Frage und keine Antwort</translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 inputs cannot be imported</source>
        <translation>
            <numerusform>%n der %1 Eingabedateien lässt sich nicht importieren</numerusform>
            <numerusform>%n der %1 Eingabedateien lassen sich nicht importieren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>this record and the %n after it are not written: a question file holds %1 records (--split writes every record)</source>
        <translation>
            <numerusform>dieser Datensatz und %n weiterer danach werden nicht geschrieben: eine Fragendatei fasst %1 Datensätze (--split schreibt alle Datensätze)</numerusform>
            <numerusform>dieser Datensatz und die %n danach werden nicht geschrieben: eine Fragendatei fasst %1 Datensätze (--split schreibt alle Datensätze)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n output file(s) in the way</source>
        <translation>
            <numerusform>%n Ausgabedatei steht im Weg</numerusform>
            <numerusform>%n Ausgabedateien stehen im Weg</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s), %1 … %2</source>
        <extracomment>The files of a split: how many, the first and the last of them.</extracomment>
        <translation>
            <numerusform>%n Datei, %1 … %2</numerusform>
            <numerusform>%n Dateien, %1 … %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) written to %1.</source>
        <extracomment>%1 is the file written, or how many files and the first and the last of them (&quot;2 files, a-01.qtn ...&quot;).</extracomment>
        <translation>
            <numerusform>%n Datensatz in %1 geschrieben.</numerusform>
            <numerusform>%n Datensätze in %1 geschrieben.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to report.</source>
        <translation>Nichts zu melden.</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) left out.</source>
        <translation>
            <numerusform>%n Datensatz weggelassen.</numerusform>
            <numerusform>%n Datensätze weggelassen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) after the first %1 not written.</source>
        <translation>
            <numerusform>%n Datensatz nach den ersten %1 nicht geschrieben.</numerusform>
            <numerusform>%n Datensätze nach den ersten %1 nicht geschrieben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) not written, past the %1 MiB that the game reads.</source>
        <translation>
            <numerusform>%n Datensatz nicht geschrieben, jenseits der %1 MiB, die das Spiel liest.</numerusform>
            <numerusform>%n Datensätze nicht geschrieben, jenseits der %1 MiB, die das Spiel liest.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n finding(s) reported.</source>
        <translation>
            <numerusform>%n Hinweis gemeldet.</numerusform>
            <numerusform>%n Hinweise gemeldet.</numerusform>
        </translation>
    </message>
    <message>
        <source>of no format the importer reads: not a spreadsheet file (CSV or TSV: no comma, semicolon or tab divides its lines into columns), nor trivia-service JSON, nor trivia-archive, Aiken or GIFT text</source>
        <translation>in keinem Format, das der Import liest: keine Tabellendatei (CSV oder TSV: kein Komma, Semikolon oder Tabulator teilt ihre Zeilen in Spalten), kein JSON eines Quizdienstes und kein Text eines Quizarchivs, in Aiken oder GIFT</translation>
    </message>
    <message>
        <source>read as %1, though it could also be %2 (--format %3 reads it so)</source>
        <extracomment>%1 is the format chosen, %2 the other one, as &quot;Aiken text&quot; and &quot;a spreadsheet file (CSV or TSV)&quot;; %3 the --format name of the other.</extracomment>
        <translation>gelesen als %1, obwohl es auch %2 sein könnte (--format %3 liest es so)</translation>
    </message>
    <message>
        <source>a binary file, not a spreadsheet file (CSV or TSV), trivia-service JSON, or trivia-archive, Aiken or GIFT text</source>
        <translation>eine Binärdatei, keine Tabellendatei (CSV oder TSV), kein JSON eines Quizdienstes und kein Text eines Quizarchivs, in Aiken oder GIFT</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>sie lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>a read failed</source>
        <translation>ein Lesevorgang schlug fehl</translation>
    </message>
    <message>
        <source>a question of several choices needs a question, a correct answer and a wrong answer: %1 is left out</source>
        <extracomment>%1 is the question, quoted.</extracomment>
        <translation>eine Frage mit Auswahl braucht eine Frage, eine richtige und eine falsche Antwort: %1 wird weggelassen</translation>
    </message>
    <message>
        <source>no record can be exported</source>
        <translation>kein Datensatz lässt sich exportieren</translation>
    </message>
    <message>
        <source>the standard output</source>
        <extracomment>Where -o - writes the question file.</extracomment>
        <translation>die Standardausgabe</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) would be written to %1; nothing was written.</source>
        <translation>
            <numerusform>%n Datensatz würde in %1 geschrieben; nichts wurde geschrieben.</numerusform>
            <numerusform>%n Datensätze würden in %1 geschrieben; nichts wurde geschrieben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) would be written</source>
        <translation>
            <numerusform>%n Datensatz würde geschrieben</numerusform>
            <numerusform>%n Datensätze würden geschrieben</numerusform>
        </translation>
    </message>
    <message>
        <source>the standard output could not be written to</source>
        <translation>in die Standardausgabe ließ sich nicht schreiben</translation>
    </message>
    <message>
        <source>no questions were fetched</source>
        <translation>es wurden keine Fragen abgerufen</translation>
    </message>
    <message>
        <source>%1 has no category %2: --list-categories lists those it has</source>
        <extracomment>%1 is the service&apos;s host name, as opentdb.com, %2 the category asked for, in quotes.</extracomment>
        <translation>%1 hat keine Kategorie %2: --list-categories listet die vorhandenen auf</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n question(s) fetched from %2</source>
        <extracomment>While the questions come, on a terminal: %1 is how many came so far, %n how many were asked for, %2 the service&apos;s host name, as opentdb.com. Keep it under 70 characters.</extracomment>
        <translation>
            <numerusform>%1 von %n Frage bei %2 abgerufen</numerusform>
            <numerusform>%1 von %n Fragen bei %2 abgerufen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportRules</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The end of a list of quoted answers: %1 is the ones before, joined by &quot;, &quot;, %2 the last one.</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>no question: this record is left out</source>
        <translation>keine Frage: dieser Datensatz wird weggelassen</translation>
    </message>
    <message>
        <source>question shorter than %1 characters, which the game never asks: %2 is left out</source>
        <translation>Frage kürzer als %1 Zeichen (solche stellt das Spiel nie): %2 wird weggelassen</translation>
    </message>
    <message>
        <source>no correct answer: %1 is left out</source>
        <translation>keine richtige Antwort: %1 wird weggelassen</translation>
    </message>
    <message>
        <source>wrong answer %1 is the same as the correct answer, so choosing it would count as correct: it is left out</source>
        <translation>falsche Antwort %1 ist dieselbe wie die richtige Antwort, sie zu wählen würde also als richtig zählen: sie wird weggelassen</translation>
    </message>
    <message>
        <source>wrong answer %1 is given twice: it is kept once</source>
        <translation>falsche Antwort %1 steht zweimal da: sie wird einmal behalten</translation>
    </message>
    <message>
        <source>no wrong answer: %1 is left out</source>
        <translation>keine falsche Antwort: %1 wird weggelassen</translation>
    </message>
    <message>
        <source>a text of this record is longer than any line the game reads, which reads %1 MiB of a question file: %2 is left out</source>
        <translation>ein Text dieses Datensatzes ist länger als jede Zeile, die das Spiel liest (es liest %1 MiB einer Fragendatei): %2 wird weggelassen</translation>
    </message>
    <message>
        <source>the same question as line %1</source>
        <extracomment>%1 is the line of the first one, in the same file.</extracomment>
        <translation>dieselbe Frage wie in Zeile %1</translation>
    </message>
    <message>
        <source>the same question as %1:%2</source>
        <extracomment>%1 is the other file, %2 the line of the first one in it.</extracomment>
        <translation>dieselbe Frage wie in %1:%2</translation>
    </message>
    <message numerus="yes">
        <source>%1 wrong answers, more than three: the first three are kept, and %n more is left out: %2</source>
        <extracomment>%1 is the number of wrong answers, %2 the quoted ones left out, as &quot;A&quot;, &quot;B&quot; and &quot;C&quot;.</extracomment>
        <translation>
            <numerusform>%1 falsche Antworten, mehr als drei: die ersten drei bleiben, %n weitere wird weggelassen: %2</numerusform>
            <numerusform>%1 falsche Antworten, mehr als drei: die ersten drei bleiben, %n weitere werden weggelassen: %2</numerusform>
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
        <translation>Abbrechen</translation>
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
        <translation>Aufruf: mirel-check FILE...
Liest jede Quillimor-Fragendatei so, wie das Spiel sie liest, und meldet Zeile für Zeile, worauf
ein Spieler stoßen würde: Fragen, die nie gestellt werden, Antworten, die sich nie wählen lassen
oder versehentlich als richtig zählen, doppelte Fragen, einen abgeschnittenen letzten Datensatz,
Datensätze nach dem 100., als Windows-1252 gelesene Zeilen und Zeilenvorschübe, die keine Zeile
beenden.
Exit-Status: 0 nichts gefunden, 1 etwas gemeldet, 2 eine Datei ließ sich nicht lesen.</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why, as &quot;no such file&quot;.</extracomment>
        <translation>%1: lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>nothing found</source>
        <translation>nichts gefunden</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) checked</source>
        <translation>
            <numerusform>%n Datei geprüft</numerusform>
            <numerusform>%n Dateien geprüft</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) loaded</source>
        <translation>
            <numerusform>%n Datensatz geladen</numerusform>
            <numerusform>%n Datensätze geladen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n finding(s)</source>
        <translation>
            <numerusform>%n Hinweis</numerusform>
            <numerusform>%n Hinweise</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) not read</source>
        <translation>
            <numerusform>%n Datei nicht gelesen</numerusform>
            <numerusform>%n Dateien nicht gelesen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MirelImport</name>
    <message>
        <source>%1 needs the name of the file to write</source>
        <translation>%1 braucht den Namen der zu schreibenden Datei</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>no output file: give it with -o</source>
        <translation>keine Ausgabedatei: gib sie mit -o an</translation>
    </message>
    <message>
        <source>no input file</source>
        <translation>keine Eingabedatei</translation>
    </message>
    <message>
        <source>--format needs csv, otdb, otqa, aiken or gift</source>
        <translation>--format braucht csv, otdb, otqa, aiken oder gift</translation>
    </message>
    <message>
        <source>unknown format %1: it is csv, otdb, otqa, aiken or gift</source>
        <translation>unbekanntes Format %1: es heißt csv, otdb, otqa, aiken oder gift</translation>
    </message>
    <message>
        <source>--to needs csv, aiken or gift</source>
        <translation>--to braucht csv, aiken oder gift</translation>
    </message>
    <message>
        <source>unknown format %1 to write: it is csv, aiken or gift</source>
        <translation>unbekanntes Format %1 zum Schreiben: es heißt csv, aiken oder gift</translation>
    </message>
    <message>
        <source>--format and --to do not go together: with --to the inputs are question files</source>
        <translation>--format und --to passen nicht zusammen: mit --to sind die Eingaben Fragendateien</translation>
    </message>
    <message>
        <source>--split and --to do not go together: with --to the output is one file</source>
        <translation>--split und --to passen nicht zusammen: mit --to ist die Ausgabe eine einzige Datei</translation>
    </message>
    <message>
        <source>--split-by takes category</source>
        <translation>--split-by nimmt category</translation>
    </message>
    <message>
        <source>-o - writes one file to the standard output: not with --split or --split-by</source>
        <translation>-o - schreibt eine einzige Datei in die Standardausgabe: nicht mit --split oder --split-by</translation>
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
        <translation>Aufruf: mirel-import [OPTION]... -o OUTPUT INPUT...
        mirel-import --online [OPTION]... -o OUTPUT
        mirel-import --online --list-categories
        mirel-import --to FORMAT [--force] [--dry-run] -o OUTPUT QUESTIONFILE...
Macht aus Fragensammlungen eine Quillimor-Fragendatei: Tabellendateien (CSV oder TSV; Komma,
Semikolon oder Tabulator), JSON eines Quizdienstes (otdb), Text eines Quizarchivs (otqa) und
Aiken- und GIFT-Text von Lernplattformen. Ohne --format wird das Format jeder Eingabe an ihrem
Inhalt erkannt. Mit --online kommen die Fragen statt aus INPUT-Dateien aus der Open Trivia
Database (https://opentdb.com, oder von der Adresse, die QUILLIMOR_TRIVIA_URL nennt).
Mit --to geht es umgekehrt: aus Fragendateien wird eine Tabellendatei (csv) oder der Aiken-
oder GIFT-Text, den Lernplattformen importieren.
  -o, --output FILE    die zu schreibende Datei (eine Fragendatei: UTF-8, CR LF, fünf Zeilen
                       je Datensatz); - schreibt sie in die Standardausgabe
  --split              mehr als 100 Datensätze: FILE-01, FILE-02, ... mit je 100 Datensätzen
                       schreiben (ohne diese Option werden nur die ersten 100 geschrieben)
  --split-by category  eine Datei je Kategorie, FILE-CATEGORY, und FILE für Datensätze ohne
                       Kategorie
  --force              vorhandene Ausgabedateien ersetzen
  -n, --dry-run        sagen, was geschrieben würde, und nichts schreiben
  --format FORMAT      jede Eingabe als csv, otdb, otqa, aiken oder gift lesen
  --to FORMAT          die Fragendateien als csv, aiken oder gift schreiben
  --online             die Fragen beim Quizdienst abrufen, 50 je Anfrage, eine Anfrage alle
                       5 Sekunden
  --list-categories    mit --online: die Kategorien des Dienstes ausgeben, ID und NAME
  --category ID|NAME   Fragen einer Kategorie (ohne diese Option: aus allen)
  --difficulty LEVEL   easy, medium oder hard (leicht, mittel, schwer; ohne: jede)
  --type TYPE          multiple (Auswahl) oder boolean (wahr/falsch) (ohne: beide)
  --amount N           wie viele Fragen: 1 bis 1000, ohne diese Option 50; über 100 nur
                       mit --split
Datensätze, die das Spiel nie stellen könnte, werden weggelassen. Hinweise gehen als
FILE:LINE: Meldung nach stderr.
Exit-Status: 0 geschrieben, nichts zu melden; 1 geschrieben, etwas gemeldet; 2 nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1 does not go with --online: the questions come from the trivia service</source>
        <extracomment>%1 is the option, as --format.</extracomment>
        <translation>%1 passt nicht zu --online: die Fragen kommen vom Quizdienst</translation>
    </message>
    <message>
        <source>--online reads no input files: the questions come from the trivia service</source>
        <translation>--online liest keine Eingabedateien: die Fragen kommen vom Quizdienst</translation>
    </message>
    <message>
        <source>--list-categories prints the categories to the standard output: not with -o</source>
        <translation>--list-categories gibt die Kategorien in die Standardausgabe aus: nicht mit -o</translation>
    </message>
    <message>
        <source>--list-categories takes no other option than --online</source>
        <translation>--list-categories nimmt keine andere Option als --online</translation>
    </message>
    <message>
        <source>--amount %1 is more than the %2 records a question file holds: with --split they are all written, %2 to a file</source>
        <extracomment>%1 is the amount asked for, %2 how many records a question file holds, 100.</extracomment>
        <translation>--amount %1 ist mehr als die %2 Datensätze, die eine Fragendatei fasst: mit --split werden alle geschrieben, %2 je Datei</translation>
    </message>
    <message>
        <source>--category needs the id or the name of a category</source>
        <translation>--category braucht die ID oder den Namen einer Kategorie</translation>
    </message>
    <message>
        <source>--difficulty takes easy, medium or hard</source>
        <translation>--difficulty nimmt easy, medium oder hard</translation>
    </message>
    <message>
        <source>--type takes multiple or boolean</source>
        <translation>--type nimmt multiple oder boolean</translation>
    </message>
    <message>
        <source>--amount takes a number of questions from 1 to %1</source>
        <extracomment>%1 is the most, 1000.</extracomment>
        <translation>--amount nimmt eine Anzahl Fragen von 1 bis %1</translation>
    </message>
    <message>
        <source>%1 goes with --online, which fetches questions from the trivia service</source>
        <extracomment>%1 is the option, as --category.</extracomment>
        <translation>%1 gehört zu --online, das Fragen beim Quizdienst abruft</translation>
    </message>
</context>
<context>
    <name>QuestionEditor</name>
    <message>
        <source>Question Editor</source>
        <translation>Frageneditor</translation>
    </message>
    <message>
        <source>The file is empty: the game loads no questions from it.</source>
        <translation>Die Datei ist leer: Das Spiel lädt daraus keine Fragen.</translation>
    </message>
    <message>
        <source>The file has only 1 byte: the game loads no questions from it.</source>
        <translation>Die Datei hat nur 1 Byte: Das Spiel lädt daraus keine Fragen.</translation>
    </message>
    <message>
        <source>Line %1 (record %2, %3) holds a line feed without a carriage return, which does not end a line: it stays in the text, shown as ↵.</source>
        <translation>Zeile %1 (Datensatz %2, %3) enthält einen Zeilenvorschub ohne Wagenrücklauf, der keine Zeile beendet: Er bleibt im Text und wird als ↵ angezeigt.</translation>
    </message>
    <message>
        <source>The file holds NUL bytes: it is binary data, not a question file.</source>
        <translation>Die Datei enthält NUL-Bytes: Das sind Binärdaten, keine Fragendatei.</translation>
    </message>
    <message>
        <source>The file ends with an empty line, which the game counts as one more record (record %1) with an empty question.</source>
        <translation>Die Datei endet mit einer leeren Zeile, die das Spiel als weiteren Datensatz (Datensatz %1) mit leerer Frage zählt.</translation>
    </message>
    <message>
        <source>The file ends inside record %1: the answers it does not have are empty.</source>
        <translation>Die Datei endet mitten in Datensatz %1: Die fehlenden Antworten sind leer.</translation>
    </message>
    <message>
        <source>The questions in &quot;%1&quot; have changes that are not saved. Save them?</source>
        <translation>Die Fragen in „%1“ haben Änderungen, die nicht gespeichert sind. Jetzt speichern?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>Entry of the editor&apos;s File menu; &amp; marks the access key, unique within that menu.
----------
Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was read as Windows-1252, but some of its texts now have characters that Windows-1252 does not have. Save it in UTF-8 instead? The game reads both.</source>
        <translation>„%1“ wurde als Windows-1252 gelesen, aber einige Texte enthalten jetzt Zeichen, die es in Windows-1252 nicht gibt. Stattdessen in UTF-8 speichern? Das Spiel liest beides.</translation>
    </message>
    <message>
        <source>Save in &amp;UTF-8</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>In &amp;UTF-8 speichern</translation>
    </message>
    <message>
        <source>%1 Saving replaces &quot;%2&quot; with what the editor holds, and the rest of the file is lost. Save all the same?</source>
        <translation>%1 Beim Speichern wird „%2“ durch den Inhalt des Editors ersetzt, und der Rest der Datei geht verloren. Trotzdem speichern?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Open Question File</source>
        <translation>Fragendatei öffnen</translation>
    </message>
    <message>
        <source>Question files (*.qtn *.dat);;All files (*)</source>
        <translation>Fragendateien (*.qtn *.dat);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save Question File</source>
        <translation>Fragendatei speichern</translation>
    </message>
    <message>
        <source>Import Questions</source>
        <translation>Fragen importieren</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Datensätze</translation>
    </message>
    <message>
        <source>One row a record: the question, the correct answer, three wrong answers and what the checker finds</source>
        <translation>Eine Zeile je Datensatz: die Frage, die richtige Antwort, drei falsche Antworten und was die Prüfung findet</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>S&amp;uchen:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>Zu&amp;rück</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Suchleiste schließen</translation>
    </message>
    <message>
        <source>Fin&amp;dings (Enter shows the record):</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Hinweise (die Eingabetaste zeigt den Datensatz):</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu of the question editor&apos;s menu bar; &amp; marks the access key, unique among the bar&apos;s menus.</extracomment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <extracomment>Entry of the editor&apos;s File menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <extracomment>Entry of the editor&apos;s File menu; &amp; marks the access key, unique within that menu.
----------
Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <extracomment>Entry of the editor&apos;s File menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Entry of the editor&apos;s File menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <extracomment>Menu of the question editor&apos;s menu bar; &amp; marks the access key, unique among the bar&apos;s menus.</extracomment>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Entry of the editor&apos;s Edit menu while there is nothing to undo; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>Entry of the editor&apos;s Edit menu while there is nothing to redo; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t Records</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Datensätze &amp;ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy Records</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Datensätze &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>C&amp;lear Cells</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Zellen &amp;leeren</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Rückwärts s&amp;uchen</translation>
    </message>
    <message>
        <source>Next Fin&amp;ding</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Nächster Hinweis</translation>
    </message>
    <message>
        <source>&amp;Records</source>
        <extracomment>Menu of the question editor&apos;s menu bar; &amp; marks the access key, unique among the bar&apos;s menus.</extracomment>
        <translation>Daten&amp;sätze</translation>
    </message>
    <message>
        <source>&amp;Add Record</source>
        <extracomment>Entry of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Datensatz &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Insert Record</source>
        <extracomment>Entry of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Datensatz &amp;einfügen</translation>
    </message>
    <message>
        <source>Du&amp;plicate Records</source>
        <extracomment>Entry of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Datensätze &amp;duplizieren</translation>
    </message>
    <message>
        <source>&amp;Delete Records</source>
        <extracomment>Entry of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Datensätze &amp;löschen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <extracomment>Entry of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Nach &amp;oben verschieben</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <extracomment>Entry of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Nach &amp;unten verschieben</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>%1[*] - Question Editor</source>
        <translation>%1[*] - Frageneditor</translation>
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
        <translation>Gespeichert als %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not exist yet: saving makes it.</source>
        <translation>„%1“ gibt es noch nicht: Beim Speichern wird die Datei angelegt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened: %2.</source>
        <translation>„%1“ lässt sich nicht öffnen: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read to its end.</source>
        <translation>„%1“ ließ sich nicht bis zum Ende lesen.</translation>
    </message>
    <message>
        <source>The file goes on past the first %1 MiB, which is all the game reads: the editor holds only that part.</source>
        <translation>Die Datei ist länger als %1 MiB, und mehr liest das Spiel nicht: Der Editor enthält nur diesen Teil.</translation>
    </message>
    <message>
        <source>The file holds more than %1 records: the editor holds only the first %1.</source>
        <translation>Die Datei enthält mehr als %1 Datensätze: Der Editor enthält nur die ersten %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be saved: %2</source>
        <translation>„%1“ ließ sich nicht speichern: %2</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>Record %1: %2</source>
        <translation>Datensatz %1: %2</translation>
    </message>
    <message>
        <source>No findings</source>
        <translation>Keine Hinweise</translation>
    </message>
    <message>
        <source>Add Record</source>
        <translation>Datensatz hinzufügen</translation>
    </message>
    <message>
        <source>Insert Record</source>
        <translation>Datensatz einfügen</translation>
    </message>
    <message>
        <source>Duplicate Record %1</source>
        <translation>Datensatz %1 duplizieren</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2</source>
        <translation>„%1“ ließ sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>Entry of the editor&apos;s Edit menu: %1 is the step it takes back, as &quot;Edit Record 3&quot;; &amp; marks the access key.</extracomment>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>Entry of the editor&apos;s Edit menu: %1 is the step it does again, as &quot;Edit Record 3&quot;; &amp; marks the access key.</extracomment>
        <translation>Wieder&amp;herstellen: %1</translation>
    </message>
    <message numerus="yes">
        <source>The file is in Windows-1252: %n line(s) not valid UTF-8. It is saved in Windows-1252 again as long as every character fits.</source>
        <translation>
            <numerusform>Die Datei ist in Windows-1252: %n Zeile ist kein gültiges UTF-8. Sie wird wieder in Windows-1252 gespeichert, solange Windows-1252 jedes Zeichen darstellen kann.</numerusform>
            <numerusform>Die Datei ist in Windows-1252: %n Zeilen sind kein gültiges UTF-8. Sie wird wieder in Windows-1252 gespeichert, solange Windows-1252 jedes Zeichen darstellen kann.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 records: the game reads the first %2, %n ignored</source>
        <extracomment>%1 is more than %2, the records the game reads; %n of them are ignored.</extracomment>
        <translation>
            <numerusform>%1 Datensätze: Das Spiel liest nur die ersten %2, den Rest (%n) nicht</numerusform>
            <numerusform>%1 Datensätze: Das Spiel liest nur die ersten %2, den Rest (%n) nicht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n finding(s)</source>
        <translation>
            <numerusform>%n Hinweis</numerusform>
            <numerusform>%n Hinweise</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Duplicate %n Records</source>
        <translation>
            <numerusform>%n Datensatz duplizieren</numerusform>
            <numerusform>%n Datensätze duplizieren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear %n Cell(s)</source>
        <translation>
            <numerusform>%n Zelle leeren</numerusform>
            <numerusform>%n Zellen leeren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) copied</source>
        <translation>
            <numerusform>%n Datensatz kopiert</numerusform>
            <numerusform>%n Datensätze kopiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Paste %n Record(s)</source>
        <translation>
            <numerusform>%n Datensatz aus der Zwischenablage einfügen</numerusform>
            <numerusform>%n Datensätze aus der Zwischenablage einfügen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Import %n Record(s)</source>
        <translation>
            <numerusform>%n Datensatz importieren</numerusform>
            <numerusform>%n Datensätze importieren</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program since it was opened or last saved. Saving now replaces that change with the questions shown here.</source>
        <translation>„%1“ wurde von einem anderen Programm geändert, seit es geöffnet oder zuletzt gespeichert wurde. Speichern ersetzt diese Änderung jetzt durch die Fragen, die hier stehen.</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>&amp;Überschreiben</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program. Read it again? The editor has no unsaved changes.</source>
        <translation>„%1“ wurde von einem anderen Programm geändert. Neu einlesen? Im Editor ist nichts ungespeichert.</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>&amp;Neu einlesen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was removed from the disk: saving makes it again.</source>
        <translation>„%1“ wurde von der Festplatte gelöscht: Beim Speichern wird die Datei wieder angelegt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program: saving asks before it replaces that change.</source>
        <translation>„%1“ wurde von einem anderen Programm geändert: Vor dem Speichern fragt der Editor, ob diese Änderung ersetzt werden soll.</translation>
    </message>
    <message numerus="yes">
        <source>This text has %n character(s), too many to edit: paste another text over it, or empty it with Delete.</source>
        <translation>
            <numerusform>Dieser Text hat %n Zeichen, zu viele zum Bearbeiten: Fügen Sie einen anderen Text darüber ein oder leeren Sie ihn mit Entf.</numerusform>
            <numerusform>Dieser Text hat %n Zeichen, zu viele zum Bearbeiten: Fügen Sie einen anderen Text darüber ein oder leeren Sie ihn mit Entf.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The clipboard holds more records than the quiz has room for: the editor holds at most %n record(s). Nothing was pasted.</source>
        <translation>
            <numerusform>Die Zwischenablage enthält mehr Datensätze, als das Quiz aufnehmen kann: Der Editor fasst höchstens %n Datensatz. Es wurde nichts eingefügt.</numerusform>
            <numerusform>Die Zwischenablage enthält mehr Datensätze, als das Quiz aufnehmen kann: Der Editor fasst höchstens %n Datensätze. Es wurde nichts eingefügt.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;New</source>
        <extracomment>Entry of the editor&apos;s File menu: an untitled quiz; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <extracomment>Submenu of the editor&apos;s File menu: the files opened or saved last; &amp; marks the access key.</extracomment>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Keine zuletzt geöffneten Dateien</translation>
    </message>
    <message>
        <source>&amp;Clear the List</source>
        <extracomment>Entry of the editor&apos;s Open Recent menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Liste &amp;leeren</translation>
    </message>
    <message>
        <source>The game plays the questions as they are saved. Save &quot;%1&quot; first?</source>
        <translation>Das Spiel spielt die Fragen so, wie sie gespeichert sind. „%1“ zuerst speichern?</translation>
    </message>
    <message>
        <source>&amp;Save and Play</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>&amp;Speichern und spielen</translation>
    </message>
    <message>
        <source>&amp;Play This Quiz</source>
        <extracomment>Entry of the editor&apos;s File menu: the game plays this file from now on; &amp; marks the access key.</extracomment>
        <translation>Dieses Quiz s&amp;pielen</translation>
    </message>
    <message numerus="yes">
        <source>%n of those files exist(s) and would be replaced.</source>
        <translation>
            <numerusform>%n dieser Dateien gibt es schon; sie würde ersetzt.</numerusform>
            <numerusform>%n dieser Dateien gibt es schon; sie würden ersetzt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save as &amp;Several Files</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>Als &amp;mehrere Dateien speichern</translation>
    </message>
    <message>
        <source>Save as &amp;One File</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>Als &amp;eine Datei speichern</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) for %1 turns: questions repeat</source>
        <extracomment>%n questions the game can ask, %1 the turns of a game (5, 10 or 15).</extracomment>
        <translation>
            <numerusform>%n Frage für %1 Runden: Fragen wiederholen sich</numerusform>
            <numerusform>%n Fragen für %1 Runden: Fragen wiederholen sich</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved as %n file(s) of at most 100 records: %1 to %2. The editor shows the first.</source>
        <translation>
            <numerusform>Als %n Datei mit höchstens 100 Datensätzen gespeichert: %1 bis %2. Der Editor zeigt die erste.</numerusform>
            <numerusform>Als %n Dateien mit höchstens 100 Datensätzen gespeichert: %1 bis %2. Der Editor zeigt die erste.</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace &amp;with:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Ersetzen durch:</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Ersetzen durch</translation>
    </message>
    <message>
        <source>Rep&amp;lace</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>Erse&amp;tzen</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>A&amp;lle ersetzen</translation>
    </message>
    <message>
        <source>R&amp;eplace...</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Erse&amp;tzen...</translation>
    </message>
    <message>
        <source>S&amp;huffle Records</source>
        <extracomment>Entry of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Datensätze &amp;mischen</translation>
    </message>
    <message>
        <source>&amp;Sort By</source>
        <extracomment>Submenu of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Sortieren nach</translation>
    </message>
    <message>
        <source>&amp;Question</source>
        <extracomment>Entry of the editor&apos;s Sort By menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Frage</translation>
    </message>
    <message>
        <source>&amp;Correct Answer</source>
        <extracomment>Entry of the editor&apos;s Sort By menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Richtige Antwort</translation>
    </message>
    <message>
        <source>Wrong Answer &amp;1</source>
        <extracomment>Entry of the editor&apos;s Sort By menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Falsche Antwort &amp;1</translation>
    </message>
    <message>
        <source>Wrong Answer &amp;2</source>
        <extracomment>Entry of the editor&apos;s Sort By menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Falsche Antwort &amp;2</translation>
    </message>
    <message>
        <source>Wrong Answer &amp;3</source>
        <extracomment>Entry of the editor&apos;s Sort By menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Falsche Antwort &amp;3</translation>
    </message>
    <message>
        <source>Show &amp;Only Records with Findings</source>
        <extracomment>Entry of the editor&apos;s Records menu, on or off; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Nur Datensätze mit Hinweisen</translation>
    </message>
    <message>
        <source>Sort by %1</source>
        <translation>Nach %1 sortieren</translation>
    </message>
    <message>
        <source>Shuffle Records</source>
        <translation>Datensätze mischen</translation>
    </message>
    <message>
        <source>Move Record %1</source>
        <translation>Datensatz %1 verschieben</translation>
    </message>
    <message numerus="yes">
        <source>%n match(es)</source>
        <translation>
            <numerusform>%n Treffer</numerusform>
            <numerusform>%n Treffer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n match(es) replaced</source>
        <translation>
            <numerusform>%n Treffer ersetzt</numerusform>
            <numerusform>%n Treffer ersetzt</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu of the question editor&apos;s menu bar; &amp; marks the access key, unique among the bar&apos;s menus.</extracomment>
        <translation>H&amp;ilfe</translation>
    </message>
    <message>
        <source>Question Editor &amp;Help</source>
        <extracomment>Entry of the editor&apos;s Help menu: the help document&apos;s chapter on the editor; &amp; marks the access key.</extracomment>
        <translation>&amp;Hilfe zum Frageneditor</translation>
    </message>
    <message numerus="yes">
        <source>%n question file(s) written: %1 to %2.</source>
        <translation>
            <numerusform>%n Fragendatei geschrieben: %1 bis %2.</numerusform>
            <numerusform>%n Fragendateien geschrieben: %1 bis %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported Questions</source>
        <extracomment>The name of a question file for imported records of no category.</extracomment>
        <translation>Importierte Fragen</translation>
    </message>
    <message>
        <source>Get Questions On&amp;line...</source>
        <extracomment>Entry of the editor&apos;s File menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Fragen &amp;online holen...</translation>
    </message>
    <message>
        <source>Mixed Questions</source>
        <extracomment>What questions fetched online of any category are called.</extracomment>
        <translation>Gemischte Fragen</translation>
    </message>
    <message numerus="yes">
        <source>Add %n Record(s) from the Trivia Service</source>
        <translation>
            <numerusform>%n Datensatz vom Quizdienst hinzufügen</numerusform>
            <numerusform>%n Datensätze vom Quizdienst hinzufügen</numerusform>
        </translation>
    </message>
    <message>
        <source>No questions yet. To begin, type a question, paste rows copied from a spreadsheet (Ctrl+V), import a file (Ctrl+I), or get questions online (File menu).</source>
        <translation>Noch keine Fragen. Tippen Sie zum Anfangen eine Frage ein, fügen Sie aus einer Tabellenkalkulation kopierte Zeilen ein (Strg+V), importieren Sie eine Datei (Strg+I) oder holen Sie Fragen online (Menü Datei).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2. None of the files was written, and those that were there are as they were.</source>
        <extracomment>%1 is a file&apos;s name, %2 says why, as &quot;the disk is full&quot;.</extracomment>
        <translation>„%1“ ließ sich nicht schreiben: %2. Keine der Dateien wurde geschrieben, und die schon vorhandenen sind unverändert.</translation>
    </message>
    <message>
        <source>No new file name is left for &quot;%1&quot;. Nothing was written.</source>
        <translation>Für „%1“ ist kein neuer Dateiname mehr frei. Nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>Nothing was exported: %1 wants a question with a correct answer and a wrong answer, and no record of the quiz has both.</source>
        <extracomment>%1 is the format, as &quot;GIFT text&quot;.</extracomment>
        <translation>Nichts wurde exportiert: %1 verlangt eine Frage mit einer richtigen und einer falschen Antwort, und kein Datensatz des Quiz hat beide.</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) exported to %1.</source>
        <translation>
            <numerusform>%n Datensatz nach %1 exportiert.</numerusform>
            <numerusform>%n Datensätze nach %1 exportiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) without a correct answer or a wrong answer (record(s) %2) left out: %1 wants both.</source>
        <extracomment>%n records are left out, %2 lists their numbers, as &quot;3, 7, 9&quot;; %1 is the format, as &quot;GIFT text&quot;.</extracomment>
        <translation>
            <numerusform>%n Datensatz ohne richtige oder ohne falsche Antwort (Datensatz %2) ist ausgelassen: %1 verlangt beide.</numerusform>
            <numerusform>%n Datensätze ohne richtige oder ohne falsche Antwort (Datensätze %2) sind ausgelassen: %1 verlangt beide.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <extracomment>Entry of the editor&apos;s File menu: to a spreadsheet or for a learning platform; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>Question collections (*.csv *.tsv *.txt *.json *.gift);;All files (*)</source>
        <translation>Fragensammlungen (*.csv *.tsv *.txt *.json *.gift);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Spreadsheet files (*.csv)</source>
        <translation>Tabellendateien (*.csv)</translation>
    </message>
    <message>
        <source>Tab-separated files (*.tsv)</source>
        <translation>Tabulatorgetrennte Dateien (*.tsv)</translation>
    </message>
    <message>
        <source>Aiken text, for learning platforms (*.txt)</source>
        <extracomment>A type of file in the export&apos;s file dialog.</extracomment>
        <translation>Aiken-Text für Lernplattformen (*.txt)</translation>
    </message>
    <message>
        <source>GIFT text, for learning platforms (*.gift)</source>
        <extracomment>A type of file in the export&apos;s file dialog.</extracomment>
        <translation>GIFT-Text für Lernplattformen (*.gift)</translation>
    </message>
    <message>
        <source>Export Questions</source>
        <translation>Fragen exportieren</translation>
    </message>
    <message numerus="yes">
        <source>The quiz has %n record(s), but the game reads only the first 100 of a file.</source>
        <translation>
            <numerusform>Das Quiz hat %n Datensatz, aber das Spiel liest nur die ersten 100 einer Datei.</numerusform>
            <numerusform>Das Quiz hat %n Datensätze, aber das Spiel liest nur die ersten 100 einer Datei.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Save them as %n file(s) of at most 100 records each, &quot;%1&quot; to &quot;%2&quot;, or as one file?</source>
        <extracomment>%n files, always more than one; %1 and %2 are the first and the last of them.</extracomment>
        <translation>
            <numerusform>Als %n Datei mit höchstens 100 Datensätzen speichern, „%1“ bis „%2“, oder als eine Datei?</numerusform>
            <numerusform>Als %n Dateien mit höchstens 100 Datensätzen speichern, „%1“ bis „%2“, oder als eine Datei?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 record(s)</source>
        <extracomment>%n records of the %1 the game reads from a file; in English the noun goes with %1, always plural.</extracomment>
        <translation>
            <numerusform>%n von %1 Datensätzen</numerusform>
            <numerusform>%n von %1 Datensätzen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuestionFileWrite</name>
    <message>
        <source>record %1 holds a carriage return, which would end its line</source>
        <translation>Datensatz %1 enthält einen Wagenrücklauf, der seine Zeile beenden würde</translation>
    </message>
    <message>
        <source>record %1 holds a character that Windows-1252 does not have</source>
        <translation>Datensatz %1 enthält ein Zeichen, das es in Windows-1252 nicht gibt</translation>
    </message>
</context>
<context>
    <name>QuestionFrame</name>
    <message>
        <source>Select the Best Answer</source>
        <extracomment>Title of the frame around the question and its answers; fits 463 px at 8.25 pt.</extracomment>
        <translation>Wähle die beste Antwort</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Antwort %1</translation>
    </message>
    <message>
        <source>Press %1 to choose this answer</source>
        <translation>Drücke %1, um diese Antwort zu wählen</translation>
    </message>
</context>
<context>
    <name>QuestionTableModel</name>
    <message>
        <source>Edit Record %1</source>
        <translation>Datensatz %1 bearbeiten</translation>
    </message>
    <message>
        <source>Delete Record %1</source>
        <translation>Datensatz %1 löschen</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben verschieben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten verschieben</translation>
    </message>
    <message>
        <source>question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>correct answer</source>
        <translation>richtige Antwort</translation>
    </message>
    <message>
        <source>wrong answer %1</source>
        <translation>falsche Antwort %1</translation>
    </message>
    <message>
        <source>Empty question: this record is never asked</source>
        <translation>Leere Frage: Dieser Datensatz kommt im Spiel nie vor</translation>
    </message>
    <message>
        <source>Question shorter than %1 characters: this record is never asked</source>
        <translation>Frage kürzer als %1 Zeichen: Dieser Datensatz kommt im Spiel nie vor</translation>
    </message>
    <message>
        <source>The same question as record %1</source>
        <translation>Dieselbe Frage wie in Datensatz %1</translation>
    </message>
    <message>
        <source>No correct answer: no button shows it, so the question can never be answered right</source>
        <translation>Keine richtige Antwort: Kein Knopf zeigt sie, also kann die Frage nie richtig beantwortet werden</translation>
    </message>
    <message>
        <source>Wrong answer %1 is the same as the correct answer: choosing it counts as correct</source>
        <translation>Falsche Antwort %1 ist dieselbe wie die richtige Antwort: Sie zu wählen zählt als richtig</translation>
    </message>
    <message>
        <source>Record %1 is past the %2th: the game never reads it</source>
        <translation>Das Spiel liest nur %2 Datensätze, Datensatz %1 also nie</translation>
    </message>
    <message>
        <source>Records %1 to %2 are past the %3th: the game never reads them</source>
        <translation>Das Spiel liest nur %3 Datensätze, die Datensätze %1 bis %2 also nie</translation>
    </message>
    <message>
        <source>No records: a game cannot start</source>
        <translation>Keine Datensätze: Kein Spiel kann beginnen</translation>
    </message>
    <message>
        <source>No question among the first %1 records has %2 characters or more: a game cannot start</source>
        <translation>Keine Frage unter den ersten %1 Datensätzen hat %2 oder mehr Zeichen: Kein Spiel kann beginnen</translation>
    </message>
    <message>
        <source>Past the %1th record: the game never reads it</source>
        <translation>Nach dem %1. Datensatz: Das Spiel liest ihn nie</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Richtige Antwort</translation>
    </message>
    <message>
        <source>Wrong answer 1</source>
        <translation>Falsche Antwort 1</translation>
    </message>
    <message>
        <source>Wrong answer 2</source>
        <translation>Falsche Antwort 2</translation>
    </message>
    <message>
        <source>Wrong answer 3</source>
        <translation>Falsche Antwort 3</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Record %1, never read by the game</source>
        <translation>Datensatz %1, vom Spiel nie gelesen</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Datensatz %1</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Records</source>
        <extracomment>Undo step; %n is the number of records, always more than one.</extracomment>
        <translation>
            <numerusform>%n Datensatz löschen</numerusform>
            <numerusform>%n Datensätze löschen</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace &quot;%1&quot; with &quot;%2&quot;</source>
        <extracomment>Undo step; %1 is the text that was found, %2 what replaced it.</extracomment>
        <translation>„%1“ durch „%2“ ersetzen</translation>
    </message>
</context>
<context>
    <name>RecordDetail</name>
    <message>
        <source>Q&amp;uestion:</source>
        <extracomment>Label of the record pane&apos;s question field; &amp; marks the access key, unique within the editor&apos;s window.</extracomment>
        <translation>&amp;Frage:</translation>
    </message>
    <message>
        <source>C&amp;orrect answer:</source>
        <extracomment>Label of the record pane&apos;s field; &amp; marks the access key, unique within the editor&apos;s window.</extracomment>
        <translation>Richtige &amp;Antwort:</translation>
    </message>
    <message>
        <source>Wrong answer &amp;1:</source>
        <extracomment>Label of the record pane&apos;s field; &amp; marks the access key, unique within the editor&apos;s window.</extracomment>
        <translation>Falsche Antwort &amp;1:</translation>
    </message>
    <message>
        <source>Wrong answer &amp;2:</source>
        <extracomment>Label of the record pane&apos;s field; &amp; marks the access key, unique within the editor&apos;s window.</extracomment>
        <translation>Falsche Antwort &amp;2:</translation>
    </message>
    <message>
        <source>Wrong answer &amp;3:</source>
        <extracomment>Label of the record pane&apos;s field; &amp; marks the access key, unique within the editor&apos;s window.</extracomment>
        <translation>Falsche Antwort &amp;3:</translation>
    </message>
    <message>
        <source>As the game shows it (the answers in shuffled order):</source>
        <extracomment>Heading above the preview of the game&apos;s question frame.</extracomment>
        <translation>So zeigt es das Spiel (die Antworten in gemischter Reihenfolge):</translation>
    </message>
    <message>
        <source>Preview of the question as the game shows it</source>
        <translation>Vorschau der Frage, wie das Spiel sie zeigt</translation>
    </message>
    <message>
        <source>A text here is too long to edit and shows only its start: paste another text over its cell in the table, or empty it with Delete.</source>
        <translation>Ein Text hier ist zu lang zum Bearbeiten und zeigt nur seinen Anfang: Fügen Sie in der Tabelle einen anderen Text über seine Zelle ein oder leeren Sie sie mit Entf.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>no file name</source>
        <translation>kein Dateiname</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>die Datei gibt es nicht</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>a named pipe (FIFO), not a file</source>
        <translation>eine benannte Pipe (FIFO), keine Datei</translation>
    </message>
    <message>
        <source>a device, not a file</source>
        <translation>ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>a socket, not a file</source>
        <translation>ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>a loop of symbolic links</source>
        <translation>eine Schleife symbolischer Links</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>zu groß</translation>
    </message>
    <message>
        <source>a read failed</source>
        <translation>das Lesen schlug fehl</translation>
    </message>
</context>
<context>
    <name>ScoreTable</name>
    <message>
        <source>the old file could not first be kept as &quot;%1&quot; (%2)</source>
        <translation>die alte Datei ließ sich nicht vorher als „%1“ aufbewahren (%2)</translation>
    </message>
</context>
<context>
    <name>SharedScoreFile</name>
    <message>
        <source>another game is still saving it (lock file &quot;%1&quot;)</source>
        <extracomment>Follows &quot;could not be written: &quot;; %1 is the lock file&apos;s name, as &quot;mirel.scr.lock&quot;.</extracomment>
        <translation>ein anderes Spiel speichert sie gerade (Sperrdatei „%1“)</translation>
    </message>
</context>
<context>
    <name>TriviaArchive</name>
    <message>
        <source>no &quot;^&quot; line gives the correct answer: %1 is left out</source>
        <translation>keine &quot;^&quot;-Zeile nennt die richtige Antwort: %1 wird weggelassen</translation>
    </message>
    <message>
        <source>the correct answer %1 is none of the choices: %2 is left out</source>
        <translation>die richtige Antwort %1 ist keine der Auswahlmöglichkeiten: %2 wird weggelassen</translation>
    </message>
    <message>
        <source>a second &quot;^&quot; line in one record is ignored</source>
        <translation>eine zweite &quot;^&quot;-Zeile in einem Datensatz wird ignoriert</translation>
    </message>
    <message>
        <source>neither a choice (&quot;A ...&quot;) nor a new question (&quot;#Q ...&quot;): this line is ignored</source>
        <translation>weder eine Auswahlmöglichkeit (&quot;A ...&quot;) noch eine neue Frage (&quot;#Q ...&quot;): diese Zeile wird ignoriert</translation>
    </message>
    <message>
        <source>text before the first &quot;#Q&quot; line is ignored</source>
        <translation>Text vor der ersten &quot;#Q&quot;-Zeile wird ignoriert</translation>
    </message>
</context>
<context>
    <name>TriviaFetch</name>
    <message>
        <source>The trivia service&apos;s address %1 is not an http or https address.</source>
        <extracomment>%1 is the address, as the environment variable QUILLIMOR_TRIVIA_URL gives it.</extracomment>
        <translation>Die Adresse des Quizdienstes, %1, ist keine http- oder https-Adresse.</translation>
    </message>
    <message>
        <source>Secure connections cannot be made: Qt&apos;s TLS support (its OpenSSL plugin and library) is not installed.</source>
        <translation>Sichere Verbindungen sind nicht möglich: Die TLS-Unterstützung von Qt (ihr OpenSSL-Plugin und die Bibliothek) ist nicht installiert.</translation>
    </message>
    <message>
        <source>The trivia service&apos;s answer is larger than 2 MiB, far more than it ever sends.</source>
        <translation>Die Antwort des Quizdienstes ist größer als 2 MiB, weit mehr, als er je sendet.</translation>
    </message>
    <message numerus="yes">
        <source>The trivia service did not answer within %n second(s).</source>
        <translation>
            <numerusform>Der Quizdienst hat nicht innerhalb von %n Sekunde geantwortet.</numerusform>
            <numerusform>Der Quizdienst hat nicht innerhalb von %n Sekunden geantwortet.</numerusform>
        </translation>
    </message>
    <message>
        <source>The trivia service answered with the HTTP status %1 instead of its data.</source>
        <extracomment>%1 is the HTTP status code, as 503.</extracomment>
        <translation>Der Quizdienst antwortete mit dem HTTP-Status %1 statt mit seinen Daten.</translation>
    </message>
    <message>
        <source>The trivia service at %1 refused the connection.</source>
        <extracomment>%1 is the service&apos;s host name, as opentdb.com.</extracomment>
        <translation>Der Quizdienst unter %1 hat die Verbindung abgelehnt.</translation>
    </message>
    <message>
        <source>The name %1 was not found: the computer may have no network, or no name service answers.</source>
        <extracomment>%1 is the service&apos;s host name, as opentdb.com.</extracomment>
        <translation>Der Name %1 wurde nicht gefunden: Vielleicht hat der Computer kein Netz, oder kein Namensdienst antwortet.</translation>
    </message>
    <message>
        <source>No network can be reached: the computer seems to be offline.</source>
        <translation>Kein Netz ist erreichbar: Der Computer scheint offline zu sein.</translation>
    </message>
    <message>
        <source>The trivia service at %1 closed the connection before it answered.</source>
        <extracomment>%1 is the service&apos;s host name, as opentdb.com.</extracomment>
        <translation>Der Quizdienst unter %1 hat die Verbindung geschlossen, bevor er antwortete.</translation>
    </message>
    <message>
        <source>The secure connection to %1 failed: %2.</source>
        <extracomment>%1 is the service&apos;s host name, %2 why the connection failed, in Qt&apos;s words.</extracomment>
        <translation>Die sichere Verbindung zu %1 ist fehlgeschlagen: %2.</translation>
    </message>
    <message>
        <source>The trivia service sent the request on to an address that is not secure (from https to http), which is not followed.</source>
        <translation>Der Quizdienst hat die Anfrage an eine Adresse weitergeleitet, die nicht sicher ist (von https nach http); dem wird nicht gefolgt.</translation>
    </message>
    <message>
        <source>The trivia service sent the request on from one address to the next too many times.</source>
        <translation>Der Quizdienst hat die Anfrage zu oft von einer Adresse zur nächsten weitergeleitet.</translation>
    </message>
    <message>
        <source>The network&apos;s proxy could not be used: %1.</source>
        <extracomment>%1 says why, in Qt&apos;s words.</extracomment>
        <translation>Der Proxy des Netzes ließ sich nicht verwenden: %1.</translation>
    </message>
    <message>
        <source>The request to the trivia service failed: %1.</source>
        <extracomment>%1 says why, in Qt&apos;s words.</extracomment>
        <translation>Die Anfrage an den Quizdienst ist fehlgeschlagen: %1.</translation>
    </message>
    <message>
        <source>The trivia service&apos;s answer is not what it sends: %1.</source>
        <extracomment>%1 says what the answer is instead, as &quot;not valid JSON (unterminated string)&quot;.</extracomment>
        <translation>Die Antwort des Quizdienstes ist nicht, was er sendet: %1.</translation>
    </message>
    <message>
        <source>The trivia service gave no session token (response code %1).</source>
        <extracomment>%1 is the service&apos;s response code.</extracomment>
        <translation>Der Quizdienst hat kein Sitzungstoken gegeben (Antwortcode %1).</translation>
    </message>
    <message>
        <source>the count of another category</source>
        <translation>die Anzahl einer anderen Kategorie</translation>
    </message>
    <message>
        <source>The trivia service did not accept the request: one of its parameters is not valid.</source>
        <translation>Der Quizdienst hat die Anfrage nicht angenommen: Einer ihrer Parameter ist ungültig.</translation>
    </message>
    <message>
        <source>The trivia service no longer knows the session token of this fetch.</source>
        <translation>Der Quizdienst kennt das Sitzungstoken dieses Abrufs nicht mehr.</translation>
    </message>
    <message>
        <source>The trivia service answered with the response code %1, which it does not describe.</source>
        <extracomment>%1 is the service&apos;s response code.</extracomment>
        <translation>Der Quizdienst antwortete mit dem Antwortcode %1, den er nicht beschreibt.</translation>
    </message>
    <message>
        <source>The trivia service turns the requests away as too many in a short time: try again in a minute.</source>
        <translation>Der Quizdienst weist die Anfragen als zu viele in kurzer Zeit ab: Versuche es in einer Minute noch einmal.</translation>
    </message>
    <message>
        <source>The trivia service has no questions of this choice.</source>
        <translation>Der Quizdienst hat keine Fragen dieser Auswahl.</translation>
    </message>
    <message>
        <source>the same question as number %1</source>
        <extracomment>%1 is the number of the first one in the fetch.</extracomment>
        <translation>dieselbe Frage wie Nummer %1</translation>
    </message>
    <message numerus="yes">
        <source>None of the %n question(s) fetched can be asked in the game.</source>
        <translation>
            <numerusform>Die %n abgerufene Frage kann im Spiel nicht gestellt werden.</numerusform>
            <numerusform>Keine der %n abgerufenen Fragen kann im Spiel gestellt werden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The trivia service has no more questions of this choice: %n question(s) were fetched.</source>
        <translation>
            <numerusform>Der Quizdienst hat keine weiteren Fragen dieser Auswahl: %n Frage wurde abgerufen.</numerusform>
            <numerusform>Der Quizdienst hat keine weiteren Fragen dieser Auswahl: %n Fragen wurden abgerufen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The trivia service has only %n question(s) of this choice, and all were fetched.</source>
        <translation>
            <numerusform>Der Quizdienst hat nur %n Frage dieser Auswahl, und sie wurde abgerufen.</numerusform>
            <numerusform>Der Quizdienst hat nur %n Fragen dieser Auswahl, und alle wurden abgerufen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The game&apos;s network part %1 could not be loaded: reinstall the game.</source>
        <extracomment>%1 is the module&apos;s file, as /usr/lib/quillimor/libmirel_network.so.</extracomment>
        <translation>Der Netzwerkteil des Spiels, %1, ließ sich nicht laden: Installiere das Spiel neu.</translation>
    </message>
</context>
<context>
    <name>TriviaJson</name>
    <message>
        <source>the service has not enough questions for the request</source>
        <translation>der Dienst hat nicht genug Fragen für die Anfrage</translation>
    </message>
    <message>
        <source>the request was not valid</source>
        <translation>die Anfrage war ungültig</translation>
    </message>
    <message>
        <source>the session token was not found</source>
        <translation>das Sitzungstoken wurde nicht gefunden</translation>
    </message>
    <message>
        <source>the session has already been given every question</source>
        <translation>die Sitzung hat bereits alle Fragen bekommen</translation>
    </message>
    <message>
        <source>too many requests in a short time</source>
        <translation>zu viele Anfragen in kurzer Zeit</translation>
    </message>
    <message>
        <source>an answer the service does not describe</source>
        <translation>eine Antwort, die der Dienst nicht beschreibt</translation>
    </message>
    <message>
        <source>not valid JSON: %1 on line %2</source>
        <translation>kein gültiges JSON: %1 in Zeile %2</translation>
    </message>
    <message>
        <source>JSON, but not from a trivia service: it has no &quot;results&quot; list of questions</source>
        <translation>JSON, aber nicht von einem Quizdienst: die Fragenliste &quot;results&quot; fehlt</translation>
    </message>
    <message>
        <source>the trivia service answered with response code %1 (%2)</source>
        <translation>der Quizdienst antwortete mit dem Code %1 (%2)</translation>
    </message>
    <message>
        <source>%1: the file holds no questions</source>
        <extracomment>%1 is the service&apos;s answer, as &quot;the trivia service answered with response code 1 (...)&quot;.</extracomment>
        <translation>%1: die Datei enthält keine Fragen</translation>
    </message>
    <message>
        <source>result %1 is not a question (not a JSON object): it is left out</source>
        <translation>Ergebnis %1 ist keine Frage (kein JSON-Objekt): es wird weggelassen</translation>
    </message>
    <message>
        <source>result %1 is of the type %2, neither &quot;multiple&quot; nor &quot;boolean&quot;: it is left out</source>
        <translation>Ergebnis %1 hat den Typ %2, weder &quot;multiple&quot; noch &quot;boolean&quot;: es wird weggelassen</translation>
    </message>
</context>
<context>
    <name>TriviaService</name>
    <message>
        <source>it is larger than 2 MiB</source>
        <translation>sie ist größer als 2 MiB</translation>
    </message>
    <message>
        <source>not valid JSON (%1)</source>
        <extracomment>%1 is what Qt&apos;s JSON parser found, as &quot;unterminated string&quot;.</extracomment>
        <translation>kein gültiges JSON (%1)</translation>
    </message>
    <message>
        <source>JSON, but not an object</source>
        <translation>JSON, aber kein Objekt</translation>
    </message>
    <message>
        <source>JSON, but without a response code</source>
        <translation>JSON, aber ohne Antwortcode</translation>
    </message>
    <message>
        <source>JSON, but without a list of categories</source>
        <translation>JSON, aber ohne Liste der Kategorien</translation>
    </message>
    <message>
        <source>JSON, but not a count of questions</source>
        <translation>JSON, aber keine Anzahl von Fragen</translation>
    </message>
    <message>
        <source>JSON, but without a session token of the service&apos;s kind</source>
        <translation>JSON, aber ohne ein Sitzungstoken, wie der Dienst sie gibt</translation>
    </message>
</context>
<context>
    <name>WriteError</name>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>der Ordner ist schreibgeschützt</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>den Ordner gibt es nicht</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>das Speicherkontingent ist aufgebraucht</translation>
    </message>
    <message>
        <source>the file would be larger than the system allows</source>
        <translation>die Datei wäre größer, als das System erlaubt</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>der Name ist zu lang</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>der Datenträger meldete einen Fehler</translation>
    </message>
    <message>
        <source>the write failed</source>
        <translation>das Schreiben schlug fehl</translation>
    </message>
    <message>
        <source>something of that name is there already</source>
        <translation>dort gibt es schon etwas mit diesem Namen</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Answer the multiple-choice questions about Kestrow and collect the leprechaun&apos;s pots of gold. But beware: every wrong answer lets the leprechaun escape with all the gold you have won!</source>
        <extracomment>The About window&apos;s description: wrapped in a box of 299 x 54 px at 8.25 pt bold, so at most four lines.</extracomment>
        <translation>Beantworte die Quizfragen über Kestrow und sammle die Goldtöpfe des Leprechauns. Aber Vorsicht: Bei jeder falschen Antwort entwischt der Leprechaun mit all dem Gold, das du gewonnen hast!</translation>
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
        <translation>Über %1</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Window title until the game&apos;s title is put after it.</extracomment>
        <translation>Über</translation>
    </message>
</context>
<context>
    <name>frmOnline</name>
    <message>
        <source>Get Questions Online</source>
        <extracomment>Window title until the caller puts the game&apos;s title before it.</extracomment>
        <translation>Fragen online holen</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Any category</source>
        <extracomment>The first category of the list; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Alle Kategorien</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <source>Any difficulty</source>
        <extracomment>A difficulty; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Jede Schwierigkeit</translation>
    </message>
    <message>
        <source>Easy</source>
        <extracomment>A difficulty; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>A difficulty; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>A difficulty; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Type of question</source>
        <translation>Art der Frage</translation>
    </message>
    <message>
        <source>Multiple choice and true/false</source>
        <extracomment>A type of question; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Multiple Choice und Wahr/Falsch</translation>
    </message>
    <message>
        <source>Multiple choice</source>
        <extracomment>A type of question; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Multiple Choice</translation>
    </message>
    <message>
        <source>True/false</source>
        <extracomment>A type of question; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Wahr/Falsch</translation>
    </message>
    <message>
        <source>How many questions</source>
        <translation>Wie viele Fragen</translation>
    </message>
    <message>
        <source>&amp;Category:</source>
        <extracomment>Labels left of the choices, each with its access key, unique in the window; each fits 89 x 17 px at 8.25 pt.</extracomment>
        <translation>&amp;Kategorie:</translation>
    </message>
    <message>
        <source>&amp;Difficulty:</source>
        <extracomment>Fits 89 x 17 px at 8.25 pt; &amp; marks the access key, unique in the window.</extracomment>
        <translation>&amp;Schwierigkeit:</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <extracomment>The type of question; fits 89 x 17 px at 8.25 pt; &amp; marks the access key, unique in the window.</extracomment>
        <translation>&amp;Art:</translation>
    </message>
    <message>
        <source>How &amp;many:</source>
        <extracomment>How many questions; fits 89 x 17 px at 8.25 pt; &amp; marks the access key, unique in the window.</extracomment>
        <translation>&amp;Wie viele:</translation>
    </message>
    <message>
        <source>Questions fetched</source>
        <translation>Abgerufene Fragen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Stops a fetch; fits a 78 x 24 px button at 8.25 pt.</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Questions from %1, under the licence %2.</source>
        <extracomment>The credit line, wrapped in a box of 358 x 28 px at 8.25 pt, so at most two lines. %1 is the link &quot;the Open Trivia Database&quot;, %2 the link &quot;CC BY-SA 4.0&quot;.</extracomment>
        <translation>Fragen aus %1, unter der Lizenz %2.</translation>
    </message>
    <message>
        <source>the Open Trivia Database</source>
        <translation>der Open Trivia Database</translation>
    </message>
    <message>
        <source>Questions from the Open Trivia Database, under the licence CC BY-SA 4.0</source>
        <translation>Fragen aus der Open Trivia Database, unter der Lizenz CC BY-SA 4.0</translation>
    </message>
    <message>
        <source>&amp;Get Questions</source>
        <extracomment>Starts a fetch; fits a 113 x 25 px button at 8.25 pt. &amp; marks the access key, unique in the window.</extracomment>
        <translation>Fragen &amp;holen</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the window; fits an 86 x 25 px button at 8.25 pt.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Fetching the list of categories…</source>
        <translation>Die Liste der Kategorien wird abgerufen…</translation>
    </message>
    <message>
        <source>%1 Only &quot;Any category&quot; can be chosen.</source>
        <extracomment>%1 says why, in one sentence.</extracomment>
        <translation>%1 Nur „Alle Kategorien“ kann gewählt werden.</translation>
    </message>
    <message numerus="yes">
        <source>Asking the Open Trivia Database for %n question(s)…</source>
        <extracomment>While a fetch waits for its first answer; the service takes one request every 5 seconds.</extracomment>
        <translation>
            <numerusform>Die Open Trivia Database wird um %n Frage gebeten…</numerusform>
            <numerusform>Die Open Trivia Database wird um %n Fragen gebeten…</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled: nothing was changed.</source>
        <translation>Abgebrochen: Nichts wurde geändert.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n question(s) fetched…</source>
        <extracomment>%1 is how many were fetched so far, out of %n.</extracomment>
        <translation>
            <numerusform>%1 von %n Frage abgerufen…</numerusform>
            <numerusform>%1 von %n Fragen abgerufen…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) that the game cannot ask were left out.</source>
        <translation>
            <numerusform>%n Frage, die das Spiel nicht stellen kann, wurde weggelassen.</numerusform>
            <numerusform>%n Fragen, die das Spiel nicht stellen kann, wurden weggelassen.</numerusform>
        </translation>
    </message>
</context>
</TS>
