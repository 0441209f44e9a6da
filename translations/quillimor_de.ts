<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <source>none of its 4 answers</source>
        <extracomment>How many answers a record cut short has; follows &quot;it has &quot;.</extracomment>
        <translation>keine seiner 4 Antworten</translation>
    </message>
    <message>
        <source>%1 of its 4 answer</source>
        <translation>nur %1 seiner 4 Antworten</translation>
    </message>
    <message>
        <source>%1 of its 4 answers</source>
        <translation>nur %1 seiner 4 Antworten</translation>
    </message>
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
        <source>the file ends inside this record: it has %1; a missing answer stays empty, or keeps a text of the question file loaded before</source>
        <translation>die Datei endet mitten in diesem Datensatz: er hat %1; eine fehlende Antwort bleibt leer oder behält einen Text der zuvor geladenen Fragendatei</translation>
    </message>
    <message>
        <source>an empty line after the last record counts as one more record, with an empty question that is never asked</source>
        <translation>eine leere Zeile nach dem letzten Datensatz zählt als weiterer Datensatz, mit einer leeren Frage, die nie gestellt wird</translation>
    </message>
    <message>
        <source>NUL bytes, which no text file holds: this is binary data, not a question file (%1 line with NUL bytes)</source>
        <translation>NUL-Bytes, die keine Textdatei enthält: das sind Binärdaten, keine Fragendatei (%1 Zeile mit NUL-Bytes)</translation>
    </message>
    <message>
        <source>NUL bytes, which no text file holds: this is binary data, not a question file (%1 lines with NUL bytes)</source>
        <translation>NUL-Bytes, die keine Textdatei enthält: das sind Binärdaten, keine Fragendatei (%1 Zeilen mit NUL-Bytes)</translation>
    </message>
    <message>
        <source>only the first %1 records are read: everything from here on is ignored</source>
        <translation>nur die ersten %1 Datensätze werden gelesen: alles ab hier wird ignoriert</translation>
    </message>
    <message>
        <source>only the first %1 records are read: the %2 from here on (%3) are ignored</source>
        <extracomment>%1 is the most records read, %2 how many lines are ignored (&quot;1 line&quot;, &quot;7 lines&quot;), %3 how many records they make (&quot;1 record&quot;, &quot;2 records&quot;).</extracomment>
        <translation>nur die ersten %1 Datensätze werden gelesen: alles ab hier wird ignoriert, %2 (%3)</translation>
    </message>
    <message>
        <source>%1 line</source>
        <translation>%1 Zeile</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 Zeilen</translation>
    </message>
    <message>
        <source>%1 record</source>
        <translation>%1 Datensatz</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 Datensätze</translation>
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
        <extracomment>Status bar label; fits 43 px at 9.75 pt bold.</extracomment>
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
        <extracomment>Button in the status bar: ends the program; fits a 57 x 22 px button at 12 pt bold. &amp; marks the access key, unique in the main window.</extracomment>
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
        <translation>%1 Bestenliste--%2</translation>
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
        <source>Import %1</source>
        <translation>%1 importieren</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>„%1“ lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported: it is neither a spreadsheet file (CSV or TSV) nor trivia-service JSON nor trivia-archive text.</source>
        <translation>„%1“ lässt sich nicht importieren: Die Datei ist weder eine Tabellendatei (CSV oder TSV) noch JSON eines Quizdienstes noch Text eines Quizarchivs.</translation>
    </message>
    <message>
        <source>Read as:</source>
        <translation>Gelesen als:</translation>
    </message>
    <message>
        <source>&amp;Records to add:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>Neue &amp;Datensätze:</translation>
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
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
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
        <source>&amp;First row names the columns</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>Die &amp;erste Zeile benennt die Spalten</translation>
    </message>
    <message>
        <source>&amp;Question:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Frage:</translation>
    </message>
    <message>
        <source>&amp;Correct answer:</source>
        <translation>&amp;Richtige Antwort:</translation>
    </message>
    <message>
        <source>Wrong answer &amp;1:</source>
        <translation>Falsche Antwort &amp;1:</translation>
    </message>
    <message>
        <source>Wrong answer &amp;2:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>Falsche Antwort &amp;2:</translation>
    </message>
    <message>
        <source>Wrong answer &amp;3:</source>
        <translation>Falsche Antwort &amp;3:</translation>
    </message>
    <message>
        <source>Question column</source>
        <translation>Spalte der Frage</translation>
    </message>
    <message>
        <source>Correct answer column</source>
        <translation>Spalte der richtigen Antwort</translation>
    </message>
    <message>
        <source>Wrong answer 1 column</source>
        <translation>Spalte der falschen Antwort 1</translation>
    </message>
    <message>
        <source>Wrong answer 2 column</source>
        <translation>Spalte der falschen Antwort 2</translation>
    </message>
    <message>
        <source>Wrong answer 3 column</source>
        <translation>Spalte der falschen Antwort 3</translation>
    </message>
    <message>
        <source>(none)</source>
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
        <source>1 record can be added.</source>
        <translation>1 Datensatz kann hinzugefügt werden.</translation>
    </message>
    <message>
        <source>%1 records can be added.</source>
        <translation>%1 Datensätze können hinzugefügt werden.</translation>
    </message>
    <message>
        <source>1 record is left out.</source>
        <translation>1 Datensatz wird weggelassen.</translation>
    </message>
    <message>
        <source>%1 records are left out.</source>
        <translation>%1 Datensätze werden weggelassen.</translation>
    </message>
    <message>
        <source>What the import re&amp;ports:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>Was der Import &amp;meldet:</translation>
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
        <source>neither a spreadsheet file (CSV or TSV: no comma, semicolon or tab divides its lines into columns) nor trivia-service JSON nor trivia-archive text</source>
        <translation>weder eine Tabellendatei (CSV oder TSV: kein Komma, Semikolon oder Tabulator teilt ihre Zeilen in Spalten) noch JSON eines Quizdienstes noch Text eines Quizarchivs</translation>
    </message>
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
        <source>a binary file, not a spreadsheet file (CSV or TSV), trivia-service JSON or trivia-archive text</source>
        <translation>eine Binärdatei, weder eine Tabellendatei (CSV oder TSV) noch JSON eines Quizdienstes noch Text eines Quizarchivs</translation>
    </message>
    <message>
        <source>the same question as line %1</source>
        <extracomment>%1 is the line of the first one, in the same file.</extracomment>
        <translation>dieselbe Frage wie in Zeile %1</translation>
    </message>
    <message>
        <source>the same question as %1:%2</source>
        <translation>dieselbe Frage wie in %1:%2</translation>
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
        <source>%1 of %2 inputs cannot be imported</source>
        <translation>%1 von %2 Eingaben lassen sich nicht importieren</translation>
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
        <source>this record and the %1 after it are not written: a question file holds %2 records (--split writes every record)</source>
        <translation>dieser Datensatz und die %1 danach werden nicht geschrieben: eine Fragendatei fasst %2 Datensätze (--split schreibt alle Datensätze)</translation>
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
        <source>an output file is in the way</source>
        <translation>eine Ausgabedatei steht im Weg</translation>
    </message>
    <message>
        <source>%1 output files are in the way</source>
        <translation>%1 Ausgabedateien stehen im Weg</translation>
    </message>
    <message>
        <source>the write failed</source>
        <translation>das Schreiben schlug fehl</translation>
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
    <message>
        <source>no file could be written</source>
        <translation>keine Datei ließ sich schreiben</translation>
    </message>
    <message>
        <source>%1 of %2 written, %3 could not be written</source>
        <extracomment>%1 is how many were written, %2 how many files there are (&quot;2 files&quot;), %3 how many were not.</extracomment>
        <translation>%1 von %2 geschrieben, bei %3 schlug das Schreiben fehl</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1 Datei</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 Dateien</translation>
    </message>
    <message>
        <source>%1 written to %2</source>
        <extracomment>%1 is how many records (&quot;1 record&quot;, &quot;41 records&quot;), %2 the file written, or the first and the last of them.</extracomment>
        <translation>%1 in %2 geschrieben</translation>
    </message>
    <message>
        <source>%1 record</source>
        <translation>%1 Datensatz</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 Datensätze</translation>
    </message>
    <message>
        <source>%1 … %2 (%3 files)</source>
        <translation>%1 … %2 (%3 Dateien)</translation>
    </message>
    <message>
        <source>nothing to report</source>
        <translation>nichts zu melden</translation>
    </message>
    <message>
        <source>%1 left out</source>
        <translation>%1 weggelassen</translation>
    </message>
    <message>
        <source>%1 past the %2th not written</source>
        <translation>%1 nach dem %2. nicht geschrieben</translation>
    </message>
    <message>
        <source>%1 finding</source>
        <translation>%1 Hinweis</translation>
    </message>
    <message>
        <source>%1 findings</source>
        <translation>%1 Hinweise</translation>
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
        <source>%1 wrong answers, more than three: the first three are kept, %2 is left out</source>
        <extracomment>%1 is the number of wrong answers, %2 the one left out, quoted.</extracomment>
        <translation>%1 falsche Antworten, mehr als drei: die ersten drei werden behalten, %2 wird weggelassen</translation>
    </message>
    <message>
        <source>%1 wrong answers, more than three: the first three are kept, %2 are left out</source>
        <translation>%1 falsche Antworten, mehr als drei: die ersten drei werden behalten, %2 werden weggelassen</translation>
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
        <source>%1 file</source>
        <translation>%1 Datei</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 Dateien</translation>
    </message>
    <message>
        <source>%1 checked, %2 loaded, %3</source>
        <extracomment>%1 is how many files (&quot;2 files&quot;), %2 how many records (&quot;1 record&quot;), %3 what was found (&quot;3 findings&quot;, or &quot;nothing found&quot;).</extracomment>
        <translation>%1 geprüft, %2 geladen, %3</translation>
    </message>
    <message>
        <source>%1 record</source>
        <translation>%1 Datensatz</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 Datensätze</translation>
    </message>
    <message>
        <source>nothing found</source>
        <translation>nichts gefunden</translation>
    </message>
    <message>
        <source>%1 finding</source>
        <translation>%1 Hinweis</translation>
    </message>
    <message>
        <source>%1 findings</source>
        <translation>%1 Hinweise</translation>
    </message>
    <message>
        <source>, %1 not read</source>
        <extracomment>Follows the summary: %1 is how many files (&quot;1 file&quot;, &quot;2 files&quot;).</extracomment>
        <translation>, %1 nicht gelesen</translation>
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
        <translation>Aufruf: mirel-import [--format csv|otdb|otqa] [--split] [--force] -o OUTPUT INPUT...
Macht aus Fragensammlungen eine Quillimor-Fragendatei: Tabellendateien (CSV oder TSV; Komma,
Semikolon oder Tabulator), JSON eines Quizdienstes (otdb) und Text eines Quizarchivs (otqa).
Ohne --format wird das Format jeder Eingabe an ihrem Inhalt erkannt.
  -o, --output FILE  die zu schreibende Fragendatei (UTF-8, CR LF, fünf Zeilen je Datensatz)
  --split            mehr als 100 Datensätze: FILE-01, FILE-02, ... mit je 100 Datensätzen
                     schreiben (ohne diese Option werden nur die ersten 100 geschrieben)
  --force            vorhandene Ausgabedateien ersetzen
  --format FORMAT    jede Eingabe als csv, otdb oder otqa lesen
Datensätze, die das Spiel nie stellen könnte, werden weggelassen. Hinweise gehen als
FILE:LINE: Meldung nach stderr.
Exit-Status: 0 geschrieben, nichts zu melden; 1 geschrieben, etwas gemeldet; 2 nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1 needs the name of the file to write</source>
        <translation>%1 braucht den Namen der zu schreibenden Datei</translation>
    </message>
    <message>
        <source>--format needs csv, otdb or otqa</source>
        <translation>--format braucht csv, otdb oder otqa</translation>
    </message>
    <message>
        <source>unknown format %1: it is csv, otdb or otqa</source>
        <translation>unbekanntes Format %1: möglich sind csv, otdb und otqa</translation>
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
</context>
<context>
    <name>QuestionEditor</name>
    <message>
        <source>Question Editor</source>
        <translation>Frageneditor</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>die Datei gibt es nicht</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a file</source>
        <translation>es ist eine benannte Pipe (FIFO), keine Datei</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es ist ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>its symbolic links lead round in a loop</source>
        <translation>ihre symbolischen Links führen im Kreis</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>der Zugriff wurde verweigert</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>sie ist zu groß</translation>
    </message>
    <message>
        <source>reading it failed</source>
        <translation>das Lesen schlug fehl</translation>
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
        <source>The file is in Windows-1252: 1 line is not valid UTF-8. It is saved in Windows-1252 again as long as every character fits.</source>
        <translation>Die Datei ist in Windows-1252: 1 Zeile ist kein gültiges UTF-8. Sie wird wieder in Windows-1252 gespeichert, solange Windows-1252 jedes Zeichen darstellen kann.</translation>
    </message>
    <message>
        <source>The file is in Windows-1252: %1 lines are not valid UTF-8. It is saved in Windows-1252 again as long as every character fits.</source>
        <translation>Die Datei ist in Windows-1252: %1 Zeilen sind kein gültiges UTF-8. Sie wird wieder in Windows-1252 gespeichert, solange Windows-1252 jedes Zeichen darstellen kann.</translation>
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
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.
----------
Entry of the editor&apos;s File menu; &amp; marks the access key, unique within that menu.</extracomment>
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
        <source>Question collections (*.csv *.tsv *.txt *.json);;All files (*)</source>
        <translation>Fragensammlungen (*.csv *.tsv *.txt *.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export as Spreadsheet</source>
        <translation>Als Tabelle exportieren</translation>
    </message>
    <message>
        <source>Spreadsheet files (*.csv);;Tab-separated files (*.tsv)</source>
        <translation>Tabellendateien (*.csv);;Tabulatorgetrennte Dateien (*.tsv)</translation>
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
        <extracomment>Entry of the editor&apos;s File menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <extracomment>Entry of the editor&apos;s File menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>&amp;Export as Spreadsheet...</source>
        <extracomment>Entry of the editor&apos;s File menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Als &amp;Tabelle exportieren...</translation>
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
        <source>%1 of %2 records</source>
        <translation>%1 von %2 Datensätzen</translation>
    </message>
    <message>
        <source>%1 records: the game reads the first %2, %3 are ignored</source>
        <translation>%1 Datensätze: Das Spiel liest nur die ersten %2, den Rest (%3) nicht</translation>
    </message>
    <message>
        <source>1 finding</source>
        <translation>1 Hinweis</translation>
    </message>
    <message>
        <source>%1 findings</source>
        <translation>%1 Hinweise</translation>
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
        <source>Duplicate %1 Records</source>
        <translation>%1 Datensätze duplizieren</translation>
    </message>
    <message>
        <source>Clear Cell</source>
        <translation>Zelle leeren</translation>
    </message>
    <message>
        <source>Clear %1 Cells</source>
        <translation>%1 Zellen leeren</translation>
    </message>
    <message>
        <source>1 record copied</source>
        <translation>1 Datensatz kopiert</translation>
    </message>
    <message>
        <source>%1 records copied</source>
        <translation>%1 Datensätze kopiert</translation>
    </message>
    <message>
        <source>Paste Record</source>
        <translation>Datensatz aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>Paste %1 Records</source>
        <translation>%1 Datensätze aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Import 1 Record</source>
        <translation>1 Datensatz importieren</translation>
    </message>
    <message>
        <source>Import %1 Records</source>
        <translation>%1 Datensätze importieren</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2</source>
        <translation>„%1“ ließ sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exportiert nach %1</translation>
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
    <message>
        <source>%1 records: the game reads the first %2, 1 is ignored</source>
        <translation>%1 Datensätze: Das Spiel liest nur die ersten %2, den letzten nicht</translation>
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
        <source>Delete %1 Records</source>
        <translation>%1 Datensätze löschen</translation>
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
</TS>
