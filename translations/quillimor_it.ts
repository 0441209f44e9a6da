<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Aiken</name>
    <message>
        <source>no choices (&quot;A. ...&quot;) follow the question: %1 is left out</source>
        <translation>nessuna scelta (&quot;A. ...&quot;) segue la domanda: %1 viene tralasciata</translation>
    </message>
    <message>
        <source>no &quot;ANSWER:&quot; line gives the letter of the correct choice: %1 is left out</source>
        <translation>nessuna riga &quot;ANSWER:&quot; indica la lettera della scelta corretta: %1 viene tralasciata</translation>
    </message>
    <message>
        <source>the answer %1 is none of the choices: %2 is left out</source>
        <extracomment>%1 is the letter of the answer line.</extracomment>
        <translation>la risposta %1 non è tra le scelte: %2 viene tralasciata</translation>
    </message>
    <message>
        <source>neither a choice (&quot;A. ...&quot;) nor the answer (&quot;ANSWER: A&quot;): this line is ignored</source>
        <translation>né una scelta (&quot;A. ...&quot;) né la risposta (&quot;ANSWER: A&quot;): questa riga viene ignorata</translation>
    </message>
    <message>
        <source>not Aiken text: no record has choices (&quot;A. ...&quot;) or an &quot;ANSWER:&quot; line</source>
        <translation>non è testo Aiken: nessun record ha scelte (&quot;A. ...&quot;) o una riga &quot;ANSWER:&quot;</translation>
    </message>
</context>
<context>
    <name>AnswerButton</name>
    <message>
        <source>Answer %1: </source>
        <translation>Risposta %1: </translation>
    </message>
</context>
<context>
    <name>FileCheck</name>
    <message>
        <source>empty question: this record is never asked (records follow each other without blank lines)</source>
        <translation>domanda vuota: questo record non compare mai nel gioco (i record si susseguono senza righe vuote)</translation>
    </message>
    <message>
        <source>question shorter than %1 characters: %2 is never asked</source>
        <translation>domanda più corta di %1 caratteri: %2 non viene mai posta</translation>
    </message>
    <message>
        <source>the same question as line %1</source>
        <translation>la stessa domanda della riga %1</translation>
    </message>
    <message>
        <source>the correct answer is empty: no button shows it, so the question can never be answered right</source>
        <translation>la risposta corretta è vuota: nessun pulsante la mostra, quindi alla domanda non si può mai rispondere bene</translation>
    </message>
    <message>
        <source>wrong answer %1 is the same as the correct answer: choosing it counts as correct</source>
        <translation>la risposta sbagliata %1 è uguale a quella corretta: sceglierla conta come giusta</translation>
    </message>
    <message>
        <source>not valid UTF-8, read as Windows-1252: %1</source>
        <translation>UTF-8 non valido, letto come Windows-1252: %1</translation>
    </message>
    <message>
        <source>a line feed without a carriage return does not end a line; it stays in the text (lines end with CR LF or CR)</source>
        <translation>un avanzamento riga senza ritorno a capo non termina la riga; resta nel testo (le righe terminano con CR LF o CR)</translation>
    </message>
    <message>
        <source>an empty line after the last record counts as one more record, with an empty question that is never asked</source>
        <translation>una riga vuota dopo l’ultimo record conta come un record in più, con una domanda vuota che non viene mai posta</translation>
    </message>
    <message>
        <source>only the first %1 records are read: everything from here on is ignored</source>
        <translation>vengono letti solo i primi %1 record: tutto ciò che segue viene ignorato</translation>
    </message>
    <message>
        <source>the file goes on past the first %1 MiB, which is all the game reads of a question file: nothing after this point is read</source>
        <translation>il file va oltre i primi %1 MiB, che sono tutto ciò che il gioco legge di un file di domande: nulla dopo questo punto viene letto</translation>
    </message>
    <message>
        <source>the file holds no records: a game cannot start</source>
        <translation>il file non contiene record: una partita non può iniziare</translation>
    </message>
    <message>
        <source>no question has %1 characters or more: a game cannot start</source>
        <translation>nessuna domanda ha %1 o più caratteri: una partita non può iniziare</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>non si può aprire</translation>
    </message>
    <message>
        <source>a read failed after line %1</source>
        <translation>la lettura non è riuscita dopo la riga %1</translation>
    </message>
    <message>
        <source>a read failed</source>
        <translation>la lettura non è riuscita</translation>
    </message>
    <message>
        <source>the file is empty: it loads no questions</source>
        <translation>il file è vuoto: non carica nessuna domanda</translation>
    </message>
    <message>
        <source>the file has only 1 byte: it loads no questions</source>
        <translation>il file ha solo 1 byte: non carica nessuna domanda</translation>
    </message>
    <message>
        <source>the file ends inside this record: it has none of its 4 answers; a missing answer stays empty, or keeps a text of the question file loaded before</source>
        <translation>il file finisce dentro questo record, che non ha nessuna delle sue 4 risposte; una risposta mancante resta vuota, o conserva un testo del file di domande caricato prima</translation>
    </message>
    <message numerus="yes">
        <source>the file ends inside this record: it has only %n of its 4 answers; a missing answer stays empty, or keeps a text of the question file loaded before</source>
        <translation>
            <numerusform>il file finisce dentro questo record, che ha solo %n delle sue 4 risposte; una risposta mancante resta vuota, o conserva un testo del file di domande caricato prima</numerusform>
            <numerusform>il file finisce dentro questo record, che ha solo %n delle sue 4 risposte; una risposta mancante resta vuota, o conserva un testo del file di domande caricato prima</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>NUL bytes, which no text file holds: this is binary data, not a question file (%n line(s) with NUL bytes)</source>
        <translation>
            <numerusform>byte NUL, che nessun file di testo contiene: sono dati binari, non un file di domande (%n riga con byte NUL)</numerusform>
            <numerusform>byte NUL, che nessun file di testo contiene: sono dati binari, non un file di domande (%n righe con byte NUL)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>only the first %1 records are read: the %n line(s) from here on are ignored (%2)</source>
        <extracomment>%1 is the most records read, %2 how many records the ignored lines make (&quot;1 record&quot;, &quot;2 records&quot;).</extracomment>
        <translation>
            <numerusform>vengono letti solo i primi %1 record: %n riga da qui in poi viene ignorata (%2)</numerusform>
            <numerusform>vengono letti solo i primi %1 record: %n righe da qui in poi vengono ignorate (%2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s)</source>
        <translation>
            <numerusform>%n record</numerusform>
            <numerusform>%n record</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Select the best answer.</source>
        <extracomment>Status bar message during a game; fits 200 x 19 px at 12 pt bold, centred.</extracomment>
        <translation>Scegli la risposta giusta.</translation>
    </message>
    <message>
        <source>The meadow</source>
        <translation>Il prato</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>What a status value is read out as once a game has ended and its label is empty.</extracomment>
        <translation>nessun valore</translation>
    </message>
    <message>
        <source>Time left: none</source>
        <translation>Tempo rimasto: nessun valore</translation>
    </message>
    <message>
        <source>Time left: %1 min. %2 sec.</source>
        <translation>Tempo rimasto: %1 min %2 sec</translation>
    </message>
    <message>
        <source>Time left: %1 %2</source>
        <extracomment>%1 is the minutes (&quot;3 minutes&quot;), %2 the seconds (&quot;1 second&quot;).</extracomment>
        <translation>Tempo rimasto: %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>time left, read out</comment>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <comment>time left, read out</comment>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Files</source>
        <extracomment>Menu on the menu bar; &amp; marks the access key, unique among the bar&apos;s entries.</extracomment>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Begin New Game</source>
        <extracomment>Files menu entry; &amp; marks the access key, unique within the Files menu.</extracomment>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;New Questions</source>
        <extracomment>Files menu entry: choose another question file; &amp; marks the access key, unique within the Files menu.</extracomment>
        <translation>Nuove &amp;domande</translation>
    </message>
    <message>
        <source>E&amp;dit Questions</source>
        <extracomment>Files menu entry: opens the question editor; &amp; marks the access key, unique within the Files menu.</extracomment>
        <translation>&amp;Modifica domande</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Files menu entry: ends the program; &amp; marks the access key, unique within the Files menu.</extracomment>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Menu on the menu bar; &amp; marks the access key, unique among the bar&apos;s entries.</extracomment>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Game Length</source>
        <extracomment>Options menu entry: opens the options window; &amp; marks the access key.</extracomment>
        <translation>&amp;Durata della partita</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <extracomment>Command on the menu bar itself; &amp; marks the access key. In English it shares its letter with the Help menu on purpose (Alt+H alternates between the two); a translation may give each its own letter.</extracomment>
        <translation>&amp;Classifica</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu on the menu bar; &amp; marks the access key.</extracomment>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>Help menu entry</comment>
        <extracomment>Help menu entry: opens the help document; &amp; marks the access key, unique within the Help menu.</extracomment>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Help menu entry: opens the About window; &amp; marks the access key, unique within the Help menu.</extracomment>
        <translation>&amp;Informazioni su Quillimor</translation>
    </message>
    <message>
        <source>Turns Left:</source>
        <extracomment>Status bar label; fits 73 px at 9.75 pt bold.</extracomment>
        <translation>Turni:</translation>
    </message>
    <message>
        <source>Time Left:</source>
        <extracomment>Status bar label; fits 71 px at 9.75 pt bold.</extracomment>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>min.</source>
        <extracomment>Status bar: abbreviation of minutes after the number; fits 33 px at 9.75 pt bold.</extracomment>
        <translation>min</translation>
    </message>
    <message>
        <source>sec.</source>
        <extracomment>Status bar: abbreviation of seconds after the number; fits 28 px at 9.75 pt bold.</extracomment>
        <translation>sec</translation>
    </message>
    <message>
        <source>Score:</source>
        <extracomment>Status bar label; fits 43 px at 9.75 pt bold, the width of its label (the score follows 5 px after it). Use a whole word that fits, not an abbreviation.</extracomment>
        <translation>Punti:</translation>
    </message>
    <message>
        <source>Bonus:</source>
        <extracomment>Status bar label: the time bonus; fits 52 px at 9.75 pt bold.</extracomment>
        <translation>Bonus:</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barra di stato</translation>
    </message>
    <message>
        <source>&amp;BEGIN NEW GAME</source>
        <extracomment>Button in the status bar, in capitals; fits a 220 x 23 px button at 12 pt bold. &amp; marks the access key, unique in the main window.</extracomment>
        <translation>&amp;NUOVA PARTITA</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>Exit button</comment>
        <extracomment>Button in the status bar: ends the program; a 57 x 22 px button at 12 pt bold. Leave the caption a margin as the English one has: at most about 30 px of text (&quot;Exit&quot; is 29 px), not the whole button. &amp; marks the access key, unique in the main window.</extracomment>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Pot of gold %1</source>
        <translation>Pentola d’oro %1</translation>
    </message>
    <message>
        <source>Catch him for a pot of gold and 100 points</source>
        <translation>Prendilo per una pentola d’oro e 100 punti</translation>
    </message>
    <message>
        <source>The caught leprechaun dances on the meadow</source>
        <translation>Il leprecauno catturato balla sul prato</translation>
    </message>
    <message>
        <source>Turns left: </source>
        <translation>Turni rimasti: </translation>
    </message>
    <message>
        <source>Score: </source>
        <translation>Punti: </translation>
    </message>
    <message>
        <source>Bonus: </source>
        <translation>Bonus: </translation>
    </message>
    <message>
        <source>The leprechaun peeks out from behind the left tree, on its right side</source>
        <translation>Il leprecauno fa capolino da dietro l’albero di sinistra, sul lato destro</translation>
    </message>
    <message>
        <source>The leprechaun peeks over the left rock; only his hat shows</source>
        <translation>Il leprecauno sbircia da sopra la roccia di sinistra; si vede solo il suo cappello</translation>
    </message>
    <message>
        <source>The leprechaun peeks out from behind the left tree, on its left side</source>
        <translation>Il leprecauno fa capolino da dietro l’albero di sinistra, sul lato sinistro</translation>
    </message>
    <message>
        <source>The leprechaun peeks out from behind the right tree</source>
        <translation>Il leprecauno fa capolino da dietro l’albero di destra</translation>
    </message>
    <message>
        <source>The leprechaun peeks in at the right edge of the meadow</source>
        <translation>Il leprecauno fa capolino dal bordo destro del prato</translation>
    </message>
    <message>
        <source>The leprechaun peeks over a rock in the bottom left corner; only his hat shows</source>
        <translation>Il leprecauno sbircia da sopra una roccia nell’angolo in basso a sinistra; si vede solo il suo cappello</translation>
    </message>
    <message>
        <source>The leprechaun peeks in at the left edge of the meadow</source>
        <translation>Il leprecauno fa capolino dal bordo sinistro del prato</translation>
    </message>
    <message>
        <source>The leprechaun peeks over the right rock; only his hat shows</source>
        <translation>Il leprecauno sbircia da sopra la roccia di destra; si vede solo il suo cappello</translation>
    </message>
    <message>
        <source>The leprechaun peeks over a rock at the bottom, right of the middle; only his hat shows</source>
        <translation>Il leprecauno sbircia da sopra una roccia in basso, a destra del centro; si vede solo il suo cappello</translation>
    </message>
    <message>
        <source>The leprechaun peeks up out of the grass at the bottom, left of the middle</source>
        <translation>Il leprecauno spunta dall’erba in basso, a sinistra del centro</translation>
    </message>
    <message>
        <source>The leprechaun peeks up out of the grass in the bottom left corner</source>
        <translation>Il leprecauno spunta dall’erba nell’angolo in basso a sinistra</translation>
    </message>
    <message>
        <source>The leprechaun peeks up out of the grass at the bottom, in the middle</source>
        <translation>Il leprecauno spunta dall’erba in basso, al centro</translation>
    </message>
    <message>
        <source>The leprechaun peeks out in the bottom right corner</source>
        <translation>Il leprecauno fa capolino nell’angolo in basso a destra</translation>
    </message>
    <message>
        <source>Get Questions &amp;Online...</source>
        <extracomment>Files menu entry: opens the window that fetches questions from the Open Trivia Database; &amp; marks the access key, unique within the Files menu.</extracomment>
        <translation>Domande &amp;online...</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <extracomment>Options menu entry: shows the game over the whole screen, or the window again; &amp; marks the access key, unique within the Options menu.</extracomment>
        <translation>&amp;Schermo intero</translation>
    </message>
    <message>
        <source>Full screen is on</source>
        <extracomment>Read out with the Full Screen menu entry while the game fills the screen.</extracomment>
        <translation>Schermo intero attivo</translation>
    </message>
    <message>
        <source>Full screen is off</source>
        <translation>Schermo intero disattivato</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source> 5 pots of gold</source>
        <extracomment>Option button; the leading blank lines the digit up under &quot;10&quot;. Fits 105 px (with the button&apos;s circle) at 8.25 pt.</extracomment>
        <translation> 5 pentole d’oro</translation>
    </message>
    <message>
        <source>10 pots of gold</source>
        <extracomment>Option button; fits 115 px (with the button&apos;s circle) at 8.25 pt.</extracomment>
        <translation>10 pentole d’oro</translation>
    </message>
    <message>
        <source>15 pots of gold</source>
        <extracomment>Option button; fits 111 px (with the button&apos;s circle) at 8.25 pt.</extracomment>
        <translation>15 pentole d’oro</translation>
    </message>
    <message>
        <source> 1 minute</source>
        <extracomment>Option button; the leading blank lines the digit up under &quot;10&quot;. Fits 105 px (with the button&apos;s circle) at 8.25 pt.</extracomment>
        <translation> 1 minuto</translation>
    </message>
    <message>
        <source> 3 minutes</source>
        <extracomment>Option button; the leading blank lines the digit up under &quot;10&quot;. Fits 97 px (with the button&apos;s circle) at 8.25 pt.</extracomment>
        <translation> 3 minuti</translation>
    </message>
    <message>
        <source> 5 minutes</source>
        <extracomment>Option button; the leading blank lines the digit up under &quot;10&quot;. Fits 105 px (with the button&apos;s circle) at 8.25 pt.</extracomment>
        <translation> 5 minuti</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <extracomment>Option button; fits 97 px (with the button&apos;s circle) at 8.25 pt.</extracomment>
        <translation>10 minuti</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Window title until the game&apos;s title is put before it.</extracomment>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Number of Pots of Gold</source>
        <extracomment>Frame title; fits 137 px at 8.25 pt.</extracomment>
        <translation>Numero di pentole d’oro</translation>
    </message>
    <message>
        <source>Length of Game</source>
        <extracomment>Frame title; fits 129 px at 8.25 pt.</extracomment>
        <translation>Durata della partita</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Fits a 73 x 25 px button at 8.25 pt.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1--Options</source>
        <comment>%1 is the game&apos;s title</comment>
        <translation>%1--Opzioni</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source> filename</source>
        <comment>placeholder until a file is chosen; the leading blank is a margin</comment>
        <translation> nome del file</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Fits a 73 x 25 px button at 8.25 pt.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1--Load Question File</source>
        <comment>%1 is the game&apos;s title</comment>
        <translation>%1--Carica file di domande</translation>
    </message>
</context>
<context>
    <name>Form6</name>
    <message>
        <source>High Scores</source>
        <extracomment>Window title until the game&apos;s title and the score file&apos;s name replace it.</extracomment>
        <translation>Classifica</translation>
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
        <translation>SBAGLIATO!  La risposta corretta è:</translation>
    </message>
    <message>
        <source>%1--Load New Questions</source>
        <comment>%1 is the game&apos;s title</comment>
        <translation>%1--Carica nuove domande</translation>
    </message>
    <message>
        <source>Old Scores Kept</source>
        <extracomment>%1 is the score file&apos;s name, %2 the name of the copy of the old file.</extracomment>
        <translation>Vecchia classifica conservata</translation>
    </message>
    <message>
        <source>Not all of the score file &quot;%1&quot; was in the high-score table, so the old file was kept as &quot;%2&quot;.</source>
        <translation>Non tutto il file dei punteggi «%1» era nella classifica, quindi il vecchio file è stato conservato come «%2».</translation>
    </message>
    <message>
        <source>Scores Not Saved</source>
        <extracomment>%1 is the score file&apos;s name, %2 why it could not be written, as &quot;the disk is full&quot;.</extracomment>
        <translation>Classifica non salvata</translation>
    </message>
    <message>
        <source>The score file &quot;%1&quot; could not be written: %2. The new score stays in the table only until the game is closed.</source>
        <translation>Non è stato possibile scrivere il file dei punteggi «%1»: %2. Il nuovo punteggio resta nella classifica solo finché il gioco non viene chiuso.</translation>
    </message>
    <message>
        <source>Your score of %1 adds your name to the high score list</source>
        <extracomment>%1 is the score with a blank or a minus sign before it.</extracomment>
        <translation>Con il punteggio di %1 il tuo nome entra in classifica</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Scrivi il tuo nome:</translation>
    </message>
    <message>
        <source>High Score</source>
        <translation>Classifica</translation>
    </message>
    <message>
        <source>%1 Scores--%2</source>
        <comment>%1 is the game&apos;s title, %2 the score file&apos;s name</comment>
        <extracomment>The high-score window&apos;s caption after a new entry: the title, a blank, the word for scores, two hyphens and the score file, in that order, as the window&apos;s other caption is the title, two hyphens and the score file.</extracomment>
        <translation>%1 Classifica--%2</translation>
    </message>
    <message>
        <source>High Scores Changed</source>
        <extracomment>%1 is the score file&apos;s name, %2 the score, as a plain number.</extracomment>
        <translation>Classifica cambiata</translation>
    </message>
    <message>
        <source>Another game has saved higher scores in &quot;%1&quot; in the meantime, so the score of %2 no longer makes the high-score list.</source>
        <translation>Nel frattempo un’altra copia del gioco ha salvato punteggi più alti in «%1», quindi il punteggio di %2 non entra più in classifica.</translation>
    </message>
    <message>
        <source>%1--Get Questions Online</source>
        <comment>%1 is the game&apos;s title</comment>
        <translation>%1--Domande online</translation>
    </message>
    <message>
        <source>There are no questions to write.</source>
        <translation>Non ci sono domande da scrivere.</translation>
    </message>
    <message>
        <source>Mixed Questions</source>
        <extracomment>The name of a question file of questions from every category, as it is written before &quot;.qtn&quot;: no dots, no slashes.</extracomment>
        <translation>Domande miste</translation>
    </message>
    <message>
        <source>The game&apos;s folder has no free name left for a question file of these questions.</source>
        <translation>Nella cartella del gioco non resta nessun nome libero per un file di queste domande.</translation>
    </message>
    <message>
        <source>The questions could not be written to &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 why it could not be written, as &quot;the disk is full&quot;.</extracomment>
        <translation>Non è stato possibile scrivere le domande in «%1»: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) written to &quot;%1&quot;, which the game plays from now on.</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>
            <numerusform>%n domanda scritta in «%1», che il gioco usa d’ora in poi.</numerusform>
            <numerusform>%n domande scritte in «%1», che il gioco usa d’ora in poi.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Gift</name>
    <message>
        <source>%1, which the game cannot ask (only multiple choice and true/false): %2 is left out</source>
        <extracomment>%1 is the kind of question, as &quot;a short-answer question&quot;; %2 the question, quoted.</extracomment>
        <translation>%1, che il gioco non può porre (solo scelta multipla e vero/falso): %2 viene tralasciata</translation>
    </message>
    <message>
        <source>a description without answers</source>
        <translation>una descrizione senza risposte</translation>
    </message>
    <message>
        <source>the answers that begin with &quot;{&quot; are never closed by &quot;}&quot;: %1 is left out</source>
        <translation>le risposte che iniziano con &quot;{&quot; non vengono mai chiuse da &quot;}&quot;: %1 viene tralasciata</translation>
    </message>
    <message>
        <source>a missing-word question</source>
        <translation>una domanda a parola mancante</translation>
    </message>
    <message>
        <source>an essay question</source>
        <translation>una domanda a risposta aperta</translation>
    </message>
    <message>
        <source>a numerical question</source>
        <translation>una domanda numerica</translation>
    </message>
    <message>
        <source>True</source>
        <extracomment>The answers of a true/false question, written into the question file.</extracomment>
        <translation>Vero</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Falso</translation>
    </message>
    <message>
        <source>a matching question</source>
        <translation>una domanda di abbinamento</translation>
    </message>
    <message>
        <source>a short-answer question</source>
        <translation>una domanda a risposta breve</translation>
    </message>
    <message numerus="yes">
        <source>several answers are correct: the first, %1, is the correct answer, and %n more is left out: %2</source>
        <extracomment>%1 is the first correct answer, %2 the others, quoted.</extracomment>
        <translation>
            <numerusform>più risposte sono corrette: la prima, %1, è la risposta corretta, e %n altra viene tralasciata: %2</numerusform>
            <numerusform>più risposte sono corrette: la prima, %1, è la risposta corretta, e altre %n vengono tralasciate: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>not GIFT text: no question has answers in braces</source>
        <translation>non è testo GIFT: nessuna domanda ha risposte tra parentesi graffe</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>%1--Help</source>
        <comment>%1 is the game&apos;s title</comment>
        <translation>%1--Guida</translation>
    </message>
    <message>
        <source>The help document &quot;%1&quot; is too large or too deeply nested to be shown.</source>
        <translation>Il documento della guida «%1» è troppo grande o troppo annidato per essere mostrato.</translation>
    </message>
    <message>
        <source>The help document &quot;%1&quot; could not be read.</source>
        <translation>Non è stato possibile leggere il documento della guida «%1».</translation>
    </message>
    <message>
        <source>The help document &quot;%1&quot; could not be found.</source>
        <translation>Il documento della guida «%1» non è stato trovato.</translation>
    </message>
</context>
<context>
    <name>ImportCsv</name>
    <message>
        <source>not enough memory to read a field: the rest of the file is not read</source>
        <translation>memoria insufficiente per leggere un campo: il resto del file non viene letto</translation>
    </message>
    <message>
        <source>a quoted field that begins in this row is never closed: everything up to the end of the file is in it</source>
        <translation>un campo tra virgolette che inizia in questa riga non viene mai chiuso: contiene tutto fino alla fine del file</translation>
    </message>
    <message>
        <source>the header names no column for the correct answer: the columns are read in order, question, correct answer, wrong answers</source>
        <translation>l’intestazione non indica nessuna colonna per la risposta corretta: le colonne vengono lette in ordine, domanda, risposta corretta, risposte sbagliate</translation>
    </message>
    <message numerus="yes">
        <source>the correct answer is given as %1, which names none of the %n answers: %2 is left out</source>
        <extracomment>%1 is what the row gives as its correct answer, %2 the question, both quoted.</extracomment>
        <translation>
            <numerusform>la risposta corretta è indicata come %1, che non indica nessuna risposta (ce n’è %n): %2 viene tralasciata</numerusform>
            <numerusform>la risposta corretta è indicata come %1, che non indica nessuna delle %n risposte: %2 viene tralasciata</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 names several answers as correct: the first, %2, is the correct answer, and %n more is left out: %3</source>
        <extracomment>%1 is what the row gives as its correct answers, %2 the first of them, %3 the others, all quoted.</extracomment>
        <translation>
            <numerusform>%1 indica più risposte come corrette: la prima, %2, è la risposta corretta, e %n altra viene tralasciata: %3</numerusform>
            <numerusform>%1 indica più risposte come corrette: la prima, %2, è la risposta corretta, e altre %n vengono tralasciate: %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>line %1</source>
        <translation>riga %1</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Risposta corretta</translation>
    </message>
    <message>
        <source>Wrong answer %1</source>
        <translation>Risposta sbagliata %1</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>Importa %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>Impossibile leggere «%1»: %2</translation>
    </message>
    <message>
        <source>Read as:</source>
        <translation>Letto come:</translation>
    </message>
    <message>
        <source>Records to add</source>
        <translation>Record da aggiungere</translation>
    </message>
    <message>
        <source>What the import re&amp;ports:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Segnalazioni dell’importazione:</translation>
    </message>
    <message>
        <source>What the import reports</source>
        <translation>Segnalazioni dell’importazione</translation>
    </message>
    <message>
        <source>&amp;Add Records</source>
        <extracomment>&amp; marks the access key, unique within the window.
----------
The import window&apos;s button, when the records go into new files; &amp; marks the access key.</extracomment>
        <translation>&amp;Aggiungi record</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported: %2</source>
        <translation>Impossibile importare «%1»: %2</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Virgola</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Punto e virgola</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulazione</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Separatore</translation>
    </message>
    <message>
        <source>&amp;Delimiter:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>Se&amp;paratore:</translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>The choice of header row when no row names the columns.</extracomment>
        <translation>(nessuna)</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonna %1</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Colonna %1: %2</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Riga %1: %2</translation>
    </message>
    <message>
        <source>UTF-8 with a byte-order mark</source>
        <translation>UTF-8 con BOM</translation>
    </message>
    <message>
        <source>Spreadsheet file (CSV or TSV)</source>
        <extracomment>A format of the import window&apos;s list.</extracomment>
        <translation>File di foglio di calcolo (CSV o TSV)</translation>
    </message>
    <message>
        <source>Trivia-service JSON</source>
        <extracomment>A format of the import window&apos;s list.</extracomment>
        <translation>JSON di un servizio di quiz</translation>
    </message>
    <message>
        <source>Trivia-archive text</source>
        <extracomment>A format of the import window&apos;s list.</extracomment>
        <translation>Testo di un archivio di quiz</translation>
    </message>
    <message>
        <source>Aiken text</source>
        <extracomment>A format of the import window&apos;s list: the plain text of learning platforms.</extracomment>
        <translation>Testo Aiken</translation>
    </message>
    <message>
        <source>GIFT text</source>
        <extracomment>A format of the import window&apos;s list: the plain text of learning platforms.</extracomment>
        <translation>Testo GIFT</translation>
    </message>
    <message>
        <source>Not read</source>
        <extracomment>What a column of a spreadsheet file holds: nothing the import reads.</extracomment>
        <translation>Non letta</translation>
    </message>
    <message>
        <source>Wrong answer</source>
        <extracomment>What a column of a spreadsheet file holds.</extracomment>
        <translation>Risposta sbagliata</translation>
    </message>
    <message>
        <source>Answer to choose from</source>
        <extracomment>What a column of a spreadsheet file holds: one of the answers, the correct one among them.</extracomment>
        <translation>Risposta possibile</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficoltà</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported: it is neither a spreadsheet file (CSV or TSV) nor trivia-service JSON nor trivia-archive, Aiken or GIFT text.</source>
        <translation>Impossibile importare «%1»: non è né un file di foglio di calcolo (CSV o TSV) né JSON di un servizio di quiz né testo di un archivio di quiz, Aiken o GIFT.</translation>
    </message>
    <message>
        <source>Add Questions from the Trivia Service: %1</source>
        <extracomment>Title of the import window for questions fetched online; %1 names them, as &quot;Science &amp; Nature&quot;.</extracomment>
        <translation>Aggiungi domande dal servizio di quiz: %1</translation>
    </message>
    <message>
        <source>questions from the trivia service</source>
        <translation>domande dal servizio di quiz</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Formato:</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codifica</translation>
    </message>
    <message>
        <source>As detected: %1</source>
        <extracomment>The first choice of the encoding list; %1 is the encoding the import found, as &quot;UTF-8&quot;.</extracomment>
        <translation>Come rilevata: %1</translation>
    </message>
    <message>
        <source>&amp;Encoding:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Codifica:</translation>
    </message>
    <message>
        <source>&amp;Records to add (untick those to leave out):</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Record da aggiungere (deseleziona quelli da tralasciare):</translation>
    </message>
    <message>
        <source>Tic&amp;k All</source>
        <extracomment>Button under the import preview; &amp; marks the access key, unique within the window.</extracomment>
        <translation>Seleziona t&amp;utti</translation>
    </message>
    <message>
        <source>U&amp;ntick All</source>
        <extracomment>Button under the import preview; &amp; marks the access key, unique within the window.</extracomment>
        <translation>Deselezio&amp;na tutti</translation>
    </message>
    <message>
        <source>Add them to the qui&amp;z</source>
        <extracomment>Where imported records go; &amp; marks the access key, unique within the window.</extracomment>
        <translation>Aggiungili al qui&amp;z</translation>
    </message>
    <message>
        <source>Write them as ne&amp;w question files of at most 100 records each</source>
        <extracomment>Where imported records go; &amp; marks the access key, unique within the window.</extracomment>
        <translation>Scrivili come nuovi file di do&amp;mande di al massimo 100 record ciascuno</translation>
    </message>
    <message>
        <source>Write a new question file f&amp;or each category, named after it</source>
        <extracomment>Where imported records go; &amp; marks the access key, unique within the window.</extracomment>
        <translation>Scrivi un nuovo file di domande per ogni cate&amp;goria, con il suo nome</translation>
    </message>
    <message>
        <source>Header row</source>
        <translation>Riga di intestazione</translation>
    </message>
    <message>
        <source>&amp;Header row:</source>
        <extracomment>The row of a spreadsheet file that names its columns; &amp; marks the access key, unique within the window.</extracomment>
        <translation>Riga di int&amp;estazione:</translation>
    </message>
    <message>
        <source>What the &amp;columns hold:</source>
        <extracomment>Over a list of the columns of a spreadsheet file; &amp; marks the access key, unique within the window.</extracomment>
        <translation>Contenuto delle co&amp;lonne:</translation>
    </message>
    <message>
        <source>The correct answer is &amp;given as the number or letter of an answer</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>La risposta corretta è &amp;data come numero o lettera di una risposta</translation>
    </message>
    <message>
        <source>Ca&amp;tegory:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>Ca&amp;tegoria:</translation>
    </message>
    <message>
        <source>Difficult&amp;y:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>Diffic&amp;oltà:</translation>
    </message>
    <message>
        <source>(any)</source>
        <extracomment>The first choice of the category and difficulty filters.</extracomment>
        <translation>(tutte)</translation>
    </message>
    <message>
        <source>Read as %1, though it could also be %2: another format can be chosen above.</source>
        <extracomment>%1 is the format the file is read as, %2 another, as &quot;Aiken text&quot; and &quot;a spreadsheet file (CSV or TSV)&quot;.</extracomment>
        <translation>Letto come %1, anche se potrebbe essere anche %2: più in alto si può scegliere un altro formato.</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) can be added.</source>
        <translation>
            <numerusform>Si può aggiungere %n record.</numerusform>
            <numerusform>Si possono aggiungere %n record.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) left out.</source>
        <translation>
            <numerusform>%n record viene tralasciato.</numerusform>
            <numerusform>%n record vengono tralasciati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n repeat(s) a question already asked and start(s) unticked.</source>
        <translation>
            <numerusform>%n ripete una domanda già posta e all’inizio non è selezionato.</numerusform>
            <numerusform>%n ripetono una domanda già posta e all’inizio non sono selezionati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) chosen.</source>
        <translation>
            <numerusform>%n record selezionato.</numerusform>
            <numerusform>%n record selezionati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>With them the quiz has %n record(s), but the game reads only the first 100 of a file: write them as new question files instead, or save the quiz as several files.</source>
        <translation>
            <numerusform>Con questi il quiz ha %n record, ma il gioco legge solo i primi 100 di un file: scrivili piuttosto come nuovi file di domande, o salva il quiz in più file.</numerusform>
            <numerusform>Con questi il quiz ha %n record, ma il gioco legge solo i primi 100 di un file: scrivili piuttosto come nuovi file di domande, o salva il quiz in più file.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>They make %n new question file(s).</source>
        <translation>
            <numerusform>Formano %n nuovo file di domande.</numerusform>
            <numerusform>Formano %n nuovi file di domande.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>They are of %n categor(y/ies), each written to a file of its own.</source>
        <translation>
            <numerusform>Sono di %n categoria, scritta in un file a sé.</numerusform>
            <numerusform>Sono di %n categorie, ciascuna scritta in un file a sé.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wr&amp;ite Files</source>
        <translation>Scr&amp;ivi i file</translation>
    </message>
    <message>
        <source>already in the quiz</source>
        <translation>già nel quiz</translation>
    </message>
    <message>
        <source>repeats line %1</source>
        <translation>ripete la riga %1</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Ripete</translation>
    </message>
</context>
<context>
    <name>ImportFormats</name>
    <message>
        <source>a spreadsheet file (CSV or TSV)</source>
        <translation>un file di foglio di calcolo (CSV o TSV)</translation>
    </message>
    <message>
        <source>trivia-service JSON</source>
        <translation>JSON di un servizio di quiz</translation>
    </message>
    <message>
        <source>trivia-archive text</source>
        <translation>testo di un archivio di quiz</translation>
    </message>
    <message>
        <source>Aiken text</source>
        <translation>testo Aiken</translation>
    </message>
    <message>
        <source>GIFT text</source>
        <translation>testo GIFT</translation>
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
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>larger than %1, far more than any collection of questions: it is not read</source>
        <translation>più grande di %1, molto più di qualsiasi raccolta di domande: non viene letto</translation>
    </message>
</context>
<context>
    <name>ImportReport</name>
    <message>
        <source>the file is empty: there is nothing to import</source>
        <translation>il file è vuoto: non c’è nulla da importare</translation>
    </message>
    <message>
        <source>not a spreadsheet file: no comma, semicolon or tab divides its lines into columns</source>
        <translation>non è un file di foglio di calcolo: nessuna virgola, punto e virgola o tabulazione divide le sue righe in colonne</translation>
    </message>
    <message>
        <source>not trivia-archive text: no line begins a question with &quot;#Q&quot;</source>
        <translation>non è testo di un archivio di quiz: nessuna riga inizia una domanda con &quot;#Q&quot;</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>%1 says why, as &quot;no such file&quot;.</extracomment>
        <translation>non si può leggere: %1</translation>
    </message>
    <message>
        <source>nothing written: %1</source>
        <extracomment>%1 says why, as &quot;no record can be imported&quot;.</extracomment>
        <translation>non è stato scritto nulla: %1</translation>
    </message>
    <message>
        <source>the input cannot be imported</source>
        <translation>il file di input non si può importare</translation>
    </message>
    <message>
        <source>no record can be imported</source>
        <translation>nessun record si può importare</translation>
    </message>
    <message>
        <source>this record is not written: a question file holds %1 records (--split writes every record)</source>
        <translation>questo record non viene scritto: un file di domande contiene %1 record (--split scrive tutti i record)</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation>non esiste la cartella %1</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>una cartella, non un file</translation>
    </message>
    <message>
        <source>exists, and is not replaced without --force</source>
        <translation>esiste già, e non viene sostituito senza --force</translation>
    </message>
    <message>
        <source>cannot be written: %1</source>
        <extracomment>%1 says why, as &quot;the disk is full&quot;.</extracomment>
        <translation>non si può scrivere: %1</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>non è stato possibile scrivere %1</translation>
    </message>
    <message>
        <source>of no format the importer reads: not a spreadsheet file (CSV or TSV: no comma, semicolon or tab divides its lines into columns), nor trivia-service JSON, nor trivia-archive, Aiken or GIFT text</source>
        <translation>di nessun formato che l’importazione legge: non è un file di foglio di calcolo (CSV o TSV: nessuna virgola, punto e virgola o tabulazione divide le sue righe in colonne), né JSON di un servizio di quiz, né testo di un archivio di quiz, Aiken o GIFT</translation>
    </message>
    <message>
        <source>its first line goes on past the first %1 KiB, as far as the importer reads to tell the columns of a spreadsheet file: no question or answer is that long</source>
        <translation>la sua prima riga va oltre i primi %1 KiB, tutto ciò che l’importazione legge per riconoscere le colonne di un file di foglio di calcolo: nessuna domanda o risposta è così lunga</translation>
    </message>
    <message>
        <source>read as %1, though it could also be %2 (--format %3 reads it so)</source>
        <extracomment>%1 is the format chosen, %2 the other one, as &quot;Aiken text&quot; and &quot;a spreadsheet file (CSV or TSV)&quot;; %3 the --format name of the other.</extracomment>
        <translation>letto come %1, anche se potrebbe essere anche %2 (--format %3 lo legge così)</translation>
    </message>
    <message>
        <source>a binary file, not a spreadsheet file (CSV or TSV), trivia-service JSON, or trivia-archive, Aiken or GIFT text</source>
        <translation>un file binario, non un file di foglio di calcolo (CSV o TSV), JSON di un servizio di quiz o testo di un archivio di quiz, Aiken o GIFT</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>non si può aprire</translation>
    </message>
    <message>
        <source>a read failed</source>
        <translation>la lettura non è riuscita</translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 inputs cannot be imported</source>
        <translation>
            <numerusform>%n dei %1 file di input non si può importare</numerusform>
            <numerusform>%n dei %1 file di input non si possono importare</numerusform>
        </translation>
    </message>
    <message>
        <source>a question of several choices needs a question, a correct answer and a wrong answer: %1 is left out</source>
        <extracomment>%1 is the question, quoted.</extracomment>
        <translation>una domanda a scelta multipla richiede una domanda, una risposta corretta e una sbagliata: %1 viene tralasciata</translation>
    </message>
    <message>
        <source>no record can be exported</source>
        <translation>nessun record si può esportare</translation>
    </message>
    <message>
        <source>no questions were fetched</source>
        <translation>non è stata scaricata nessuna domanda</translation>
    </message>
    <message>
        <source>%1 has no category %2: --list-categories lists those it has</source>
        <extracomment>%1 is the service&apos;s host name, as opentdb.com, %2 the category asked for, in quotes.</extracomment>
        <translation>%1 non ha nessuna categoria %2: --list-categories elenca quelle che ha</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n question(s) fetched from %2</source>
        <extracomment>While the questions come, on a terminal: %1 is how many came so far, %n how many were asked for, %2 the service&apos;s host name, as opentdb.com. Keep it under 70 characters.</extracomment>
        <translation>
            <numerusform>%1 su %n domanda scaricata da %2</numerusform>
            <numerusform>%1 su %n domande scaricate da %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>this record and the %n after it are not written: a question file holds %1 records (--split writes every record)</source>
        <translation>
            <numerusform>questo record e %n record successivo non vengono scritti: un file di domande contiene %1 record (--split scrive tutti i record)</numerusform>
            <numerusform>questo record e i %n successivi non vengono scritti: un file di domande contiene %1 record (--split scrive tutti i record)</numerusform>
        </translation>
    </message>
    <message>
        <source>this record is not written: it would take the question file past the %1 MiB that the game reads (--split writes every record)</source>
        <translation>questo record non viene scritto: porterebbe il file di domande oltre i %1 MiB che il gioco legge (--split scrive tutti i record)</translation>
    </message>
    <message numerus="yes">
        <source>this record and the %n after it are not written: they would take the question file past the %1 MiB that the game reads (--split writes every record)</source>
        <translation>
            <numerusform>questo record e %n record successivo non vengono scritti: porterebbero il file di domande oltre i %1 MiB che il gioco legge (--split scrive tutti i record)</numerusform>
            <numerusform>questo record e i %n successivi non vengono scritti: porterebbero il file di domande oltre i %1 MiB che il gioco legge (--split scrive tutti i record)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n output file(s) in the way</source>
        <translation>
            <numerusform>esiste già %n file di output</numerusform>
            <numerusform>esistono già %n file di output</numerusform>
        </translation>
    </message>
    <message>
        <source>the standard output</source>
        <extracomment>Where -o - writes the question file.</extracomment>
        <translation>standard output</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s), %1 … %2</source>
        <extracomment>The files of a split: how many, the first and the last of them.</extracomment>
        <translation>
            <numerusform>%n file, %1 … %2</numerusform>
            <numerusform>%n file, %1 … %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) would be written to %1; nothing was written.</source>
        <translation>
            <numerusform>%n record verrebbe scritto in %1; non è stato scritto nulla.</numerusform>
            <numerusform>%n record verrebbero scritti in %1; non è stato scritto nulla.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) written to %1.</source>
        <extracomment>%1 is the file written, or how many files and the first and the last of them (&quot;2 files, a-01.qtn ...&quot;).</extracomment>
        <translation>
            <numerusform>%n record scritto in %1.</numerusform>
            <numerusform>%n record scritti in %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to report.</source>
        <translation>Nulla da segnalare.</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) left out.</source>
        <translation>
            <numerusform>%n record tralasciato.</numerusform>
            <numerusform>%n record tralasciati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) after the first %1 not written.</source>
        <translation>
            <numerusform>%n record oltre i primi %1 non scritto.</numerusform>
            <numerusform>%n record oltre i primi %1 non scritti.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) not written, past the %1 MiB that the game reads.</source>
        <translation>
            <numerusform>%n record non scritto, oltre i %1 MiB che il gioco legge.</numerusform>
            <numerusform>%n record non scritti, oltre i %1 MiB che il gioco legge.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n finding(s) reported.</source>
        <translation>
            <numerusform>%n segnalazione in tutto.</numerusform>
            <numerusform>%n segnalazioni in tutto.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) would be written</source>
        <translation>
            <numerusform>%n record verrebbe scritto</numerusform>
            <numerusform>%n record verrebbero scritti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be written</source>
        <translation>
            <numerusform>non è stato possibile scrivere %n file</numerusform>
            <numerusform>non è stato possibile scrivere %n file</numerusform>
        </translation>
    </message>
    <message>
        <source>the standard output could not be written to</source>
        <translation>non è stato possibile scrivere nello standard output</translation>
    </message>
</context>
<context>
    <name>ImportRules</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The end of a list of quoted answers: %1 is the ones before, joined by &quot;, &quot;, %2 the last one.</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>no question: this record is left out</source>
        <translation>nessuna domanda: questo record viene tralasciato</translation>
    </message>
    <message>
        <source>question shorter than %1 characters, which the game never asks: %2 is left out</source>
        <translation>domanda più corta di %1 caratteri, che il gioco non pone mai: %2 viene tralasciata</translation>
    </message>
    <message>
        <source>no correct answer: %1 is left out</source>
        <translation>nessuna risposta corretta: %1 viene tralasciata</translation>
    </message>
    <message>
        <source>wrong answer %1 is the same as the correct answer, so choosing it would count as correct: it is left out</source>
        <translation>la risposta sbagliata %1 è uguale a quella corretta, quindi sceglierla conterebbe come giusta: viene tralasciata</translation>
    </message>
    <message>
        <source>wrong answer %1 is given twice: it is kept once</source>
        <translation>la risposta sbagliata %1 compare due volte: viene tenuta una volta sola</translation>
    </message>
    <message>
        <source>no wrong answer: %1 is left out</source>
        <translation>nessuna risposta sbagliata: %1 viene tralasciata</translation>
    </message>
    <message numerus="yes">
        <source>%1 wrong answers, more than three: the first three are kept, and %n more is left out: %2</source>
        <extracomment>%1 is the number of wrong answers, %2 the quoted ones left out, as &quot;A&quot;, &quot;B&quot; and &quot;C&quot;.</extracomment>
        <translation>
            <numerusform>%1 risposte sbagliate, più di tre: vengono tenute le prime tre, e %n altra viene tralasciata: %2</numerusform>
            <numerusform>%1 risposte sbagliate, più di tre: vengono tenute le prime tre, e altre %n vengono tralasciate: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>a text of this record is longer than any line the game reads, which reads %1 MiB of a question file: %2 is left out</source>
        <translation>un testo di questo record è più lungo di qualsiasi riga che il gioco legge, dato che legge %1 MiB di un file di domande: %2 viene tralasciata</translation>
    </message>
    <message>
        <source>the same question as line %1</source>
        <extracomment>%1 is the line of the first one, in the same file.</extracomment>
        <translation>la stessa domanda della riga %1</translation>
    </message>
    <message>
        <source>the same question as %1:%2</source>
        <extracomment>%1 is the other file, %2 the line of the first one in it.</extracomment>
        <translation>la stessa domanda di %1:%2</translation>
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
        <translation>Annulla</translation>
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
        <translation>Uso: mirel-check FILE...
Legge ogni file di domande di Quillimor come fa il gioco e segnala, riga per riga, che cosa
troverebbe un giocatore: domande che non vengono mai poste, risposte che non si possono mai
scegliere o che contano come giuste per errore, domande ripetute, un ultimo record troncato,
record oltre il centesimo, righe lette come Windows-1252 e avanzamenti riga che non terminano
una riga.
Stato di uscita: 0 nulla trovato, 1 qualcosa segnalato, 2 un file non si è potuto leggere.</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why, as &quot;no such file&quot;.</extracomment>
        <translation>%1: impossibile leggere: %2</translation>
    </message>
    <message>
        <source>nothing found</source>
        <translation>nessuna segnalazione</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) checked</source>
        <translation>
            <numerusform>%n file controllato</numerusform>
            <numerusform>%n file controllati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) loaded</source>
        <translation>
            <numerusform>%n record caricato</numerusform>
            <numerusform>%n record caricati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n finding(s)</source>
        <translation>
            <numerusform>%n segnalazione</numerusform>
            <numerusform>%n segnalazioni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) not read</source>
        <translation>
            <numerusform>%n file non letto</numerusform>
            <numerusform>%n file non letti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MirelImport</name>
    <message>
        <source>%1 needs the name of the file to write</source>
        <translation>%1 richiede il nome del file da scrivere</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>no output file: give it with -o</source>
        <translation>nessun file di output: indicalo con -o</translation>
    </message>
    <message>
        <source>no input file</source>
        <translation>nessun file di input</translation>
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
        <translation>Uso: mirel-import [OPTION]... -o OUTPUT INPUT...
     mirel-import --online [OPTION]... -o OUTPUT
     mirel-import --online --list-categories
     mirel-import --to FORMAT [--force] [--dry-run] -o OUTPUT QUESTIONFILE...
Trasforma raccolte di domande in un file di domande di Quillimor: file di fogli di calcolo (CSV
o TSV; virgola, punto e virgola o tabulazione), JSON di un servizio di quiz (otdb), testo di un
archivio di quiz (otqa) e il testo Aiken e GIFT delle piattaforme di apprendimento. Senza
--format il formato di ogni input viene riconosciuto dal contenuto. Con --online le domande
vengono da Open Trivia Database (https://opentdb.com, o dall’indirizzo indicato da
QUILLIMOR_TRIVIA_URL) invece che da file INPUT. Con --to si va nell’altro senso: i file di
domande diventano un file di foglio di calcolo (csv) o il testo Aiken o GIFT che le
piattaforme di apprendimento importano.
  -o, --output FILE    il file da scrivere (un file di domande: UTF-8, CR LF, cinque righe
                       per record); - lo scrive sullo standard output
  --split              più di 100 record: scrive FILE-01, FILE-02, ... di 100 record
                       ciascuno (senza questa opzione vengono scritti solo i primi 100)
  --split-by category  un file per ogni categoria, FILE-CATEGORY, e FILE per i record senza
                       categoria
  --force              sostituisce i file di output esistenti
  -n, --dry-run        dice che cosa verrebbe scritto, e non scrive nulla
  --format FORMAT      legge ogni input come csv, otdb, otqa, aiken o gift
  --to FORMAT          scrive i file di domande come csv, aiken o gift
  --online             scarica le domande dal servizio di quiz, 50 per richiesta, una
                       richiesta ogni 5 secondi
  --list-categories    con --online: stampa le categorie del servizio, ID e NAME
  --category ID|NAME   domande di una sola categoria (senza questa opzione: di tutte)
  --difficulty LEVEL   easy, medium o hard (facile, media, difficile; senza: tutte)
  --type TYPE          multiple (scelta multipla) o boolean (vero/falso) (senza: entrambi)
  --amount N           quante domande: da 1 a 1000, 50 senza questa opzione; oltre 100
                       solo con --split
I record che il gioco non potrebbe mai porre vengono tralasciati. Le segnalazioni vanno su
stderr come FILE:LINE: messaggio.
Stato di uscita: 0 scritto, nulla da segnalare; 1 scritto, qualcosa segnalato; 2 nulla scritto.</translation>
    </message>
    <message>
        <source>%1 does not go with --online: the questions come from the trivia service</source>
        <extracomment>%1 is the option, as --format.</extracomment>
        <translation>%1 non va con --online: le domande vengono dal servizio di quiz</translation>
    </message>
    <message>
        <source>--online reads no input files: the questions come from the trivia service</source>
        <translation>--online non legge file di input: le domande vengono dal servizio di quiz</translation>
    </message>
    <message>
        <source>--list-categories prints the categories to the standard output: not with -o</source>
        <translation>--list-categories scrive le categorie sullo standard output: non con -o</translation>
    </message>
    <message>
        <source>--list-categories takes no other option than --online</source>
        <translation>--list-categories non accetta altre opzioni oltre a --online</translation>
    </message>
    <message>
        <source>--amount %1 is more than the %2 records a question file holds: with --split they are all written, %2 to a file</source>
        <extracomment>%1 is the amount asked for, %2 how many records a question file holds, 100.</extracomment>
        <translation>--amount %1 supera i %2 record che un file di domande contiene: con --split vengono scritti tutti, %2 per file</translation>
    </message>
    <message>
        <source>-o - writes one file to the standard output: not with --split or --split-by</source>
        <translation>-o - scrive un solo file sullo standard output: non con --split o --split-by</translation>
    </message>
    <message>
        <source>--split-by takes category</source>
        <translation>--split-by accetta category</translation>
    </message>
    <message>
        <source>--format needs csv, otdb, otqa, aiken or gift</source>
        <translation>--format richiede csv, otdb, otqa, aiken o gift</translation>
    </message>
    <message>
        <source>unknown format %1: it is csv, otdb, otqa, aiken or gift</source>
        <translation>formato sconosciuto %1: i formati sono csv, otdb, otqa, aiken e gift</translation>
    </message>
    <message>
        <source>--to needs csv, aiken or gift</source>
        <translation>--to richiede csv, aiken o gift</translation>
    </message>
    <message>
        <source>unknown format %1 to write: it is csv, aiken or gift</source>
        <translation>formato di scrittura sconosciuto %1: i formati sono csv, aiken e gift</translation>
    </message>
    <message>
        <source>--category needs the id or the name of a category</source>
        <translation>--category richiede l’ID o il nome di una categoria</translation>
    </message>
    <message>
        <source>--difficulty takes easy, medium or hard</source>
        <translation>--difficulty accetta easy, medium o hard</translation>
    </message>
    <message>
        <source>--type takes multiple or boolean</source>
        <translation>--type accetta multiple o boolean</translation>
    </message>
    <message>
        <source>--amount takes a number of questions from 1 to %1</source>
        <extracomment>%1 is the most, 1000.</extracomment>
        <translation>--amount accetta un numero di domande da 1 a %1</translation>
    </message>
    <message>
        <source>%1 goes with --online, which fetches questions from the trivia service</source>
        <extracomment>%1 is the option, as --category.</extracomment>
        <translation>%1 va usato con --online, che scarica domande dal servizio di quiz</translation>
    </message>
    <message>
        <source>--format and --to do not go together: with --to the inputs are question files</source>
        <translation>--format e --to non vanno insieme: con --to i file di input sono file di domande</translation>
    </message>
    <message>
        <source>--split and --to do not go together: with --to the output is one file</source>
        <translation>--split e --to non vanno insieme: con --to l’output è un solo file</translation>
    </message>
</context>
<context>
    <name>QuestionEditor</name>
    <message>
        <source>Question Editor</source>
        <translation>Editor delle domande</translation>
    </message>
    <message>
        <source>The file is empty: the game loads no questions from it.</source>
        <translation>Il file è vuoto: il gioco non ne carica nessuna domanda.</translation>
    </message>
    <message>
        <source>The file has only 1 byte: the game loads no questions from it.</source>
        <translation>Il file ha solo 1 byte: il gioco non ne carica nessuna domanda.</translation>
    </message>
    <message>
        <source>Line %1 (record %2, %3) holds a line feed without a carriage return, which does not end a line: it stays in the text, shown as ↵.</source>
        <translation>La riga %1 (record %2, %3) contiene un avanzamento riga senza ritorno a capo, che non termina la riga: resta nel testo, mostrato come ↵.</translation>
    </message>
    <message>
        <source>The file holds NUL bytes: it is binary data, not a question file.</source>
        <translation>Il file contiene byte NUL: sono dati binari, non un file di domande.</translation>
    </message>
    <message>
        <source>The file ends with an empty line, which the game counts as one more record (record %1) with an empty question.</source>
        <translation>Il file termina con una riga vuota, che il gioco conta come un record in più (record %1) con una domanda vuota.</translation>
    </message>
    <message>
        <source>The file ends inside record %1: the answers it does not have are empty.</source>
        <translation>Il file finisce dentro il record %1: le risposte che non ha sono vuote.</translation>
    </message>
    <message>
        <source>The questions in &quot;%1&quot; have changes that are not saved. Save them?</source>
        <translation>Le domande in «%1» hanno modifiche non salvate. Salvarle?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>Entry of the editor&apos;s File menu; &amp; marks the access key, unique within that menu.
----------
Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>&amp;Non salvare</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was read as Windows-1252, but some of its texts now have characters that Windows-1252 does not have. Save it in UTF-8 instead? The game reads both.</source>
        <translation>«%1» è stato letto come Windows-1252, ma alcuni suoi testi ora hanno caratteri che Windows-1252 non ha. Salvarlo invece in UTF-8? Il gioco legge entrambi.</translation>
    </message>
    <message>
        <source>Save in &amp;UTF-8</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>Salva in &amp;UTF-8</translation>
    </message>
    <message>
        <source>%1 Saving replaces &quot;%2&quot; with what the editor holds, and the rest of the file is lost. Save all the same?</source>
        <translation>%1 Il salvataggio sostituisce «%2» con il contenuto dell’editor, e il resto del file va perso. Salvare comunque?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>&amp;Sostituisci</translation>
    </message>
    <message>
        <source>Open Question File</source>
        <translation>Apri file di domande</translation>
    </message>
    <message>
        <source>Question files (*.qtn *.dat);;All files (*)</source>
        <translation>File di domande (*.qtn *.dat);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Save Question File</source>
        <translation>Salva file di domande</translation>
    </message>
    <message>
        <source>Import Questions</source>
        <translation>Importa domande</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>One row a record: the question, the correct answer, three wrong answers and what the checker finds</source>
        <translation>Una riga per record: la domanda, la risposta corretta, tre risposte sbagliate e ciò che trova il controllo</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Trova:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Trova</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Successivo</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Precedente</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Chiudi la barra di ricerca</translation>
    </message>
    <message>
        <source>Fin&amp;dings (Enter shows the record):</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>Segnala&amp;zioni (Invio mostra il record):</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Segnalazioni</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu of the question editor&apos;s menu bar; &amp; marks the access key, unique among the bar&apos;s menus.</extracomment>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <extracomment>Entry of the editor&apos;s File menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Apri...</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <extracomment>Entry of the editor&apos;s File menu; &amp; marks the access key, unique within that menu.
----------
Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>Salva &amp;con nome...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <extracomment>Entry of the editor&apos;s File menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Importa...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Entry of the editor&apos;s File menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>C&amp;hiudi</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <extracomment>Menu of the question editor&apos;s menu bar; &amp; marks the access key, unique among the bar&apos;s menus.</extracomment>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Entry of the editor&apos;s Edit menu while there is nothing to undo; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>Entry of the editor&apos;s Edit menu: %1 is the step it takes back, as &quot;Edit Record 3&quot;; &amp; marks the access key.</extracomment>
        <translation>&amp;Annulla: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>Entry of the editor&apos;s Edit menu while there is nothing to redo; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>Entry of the editor&apos;s Edit menu: %1 is the step it does again, as &quot;Edit Record 3&quot;; &amp; marks the access key.</extracomment>
        <translation>&amp;Ripeti: %1</translation>
    </message>
    <message>
        <source>Cu&amp;t Records</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Taglia record</translation>
    </message>
    <message>
        <source>&amp;Copy Records</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Copia record</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>C&amp;lear Cells</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Svuota ce&amp;lle</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Tr&amp;ova...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Trova s&amp;uccessivo</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Trova &amp;precedente</translation>
    </message>
    <message>
        <source>Next Fin&amp;ding</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Segnala&amp;zione successiva</translation>
    </message>
    <message>
        <source>&amp;Records</source>
        <extracomment>Menu of the question editor&apos;s menu bar; &amp; marks the access key, unique among the bar&apos;s menus.</extracomment>
        <translation>&amp;Record</translation>
    </message>
    <message>
        <source>&amp;Add Record</source>
        <extracomment>Entry of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Aggiungi record</translation>
    </message>
    <message>
        <source>&amp;Insert Record</source>
        <extracomment>Entry of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Inserisci record</translation>
    </message>
    <message>
        <source>Du&amp;plicate Records</source>
        <extracomment>Entry of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Duplica record</translation>
    </message>
    <message>
        <source>&amp;Delete Records</source>
        <extracomment>Entry of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Elimina record</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <extracomment>Entry of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Sposta &amp;su</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <extracomment>Entry of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Sposta &amp;giù</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>%1[*] - Question Editor</source>
        <translation>%1[*] - Editor delle domande</translation>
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
        <translation>Salvato in %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not exist yet: saving makes it.</source>
        <translation>«%1» non esiste ancora: il salvataggio lo crea.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened: %2.</source>
        <translation>Impossibile aprire «%1»: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read to its end.</source>
        <translation>Non è stato possibile leggere «%1» fino in fondo.</translation>
    </message>
    <message>
        <source>The file goes on past the first %1 MiB, which is all the game reads: the editor holds only that part.</source>
        <translation>Il file va oltre i primi %1 MiB, che sono tutto ciò che il gioco legge: l’editor contiene solo quella parte.</translation>
    </message>
    <message>
        <source>The file holds more than %1 records: the editor holds only the first %1.</source>
        <translation>Il file contiene più di %1 record: l’editor contiene solo i primi %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be saved: %2</source>
        <translation>Non è stato possibile salvare «%1»: %2</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 salvato</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>Record %1: %2</source>
        <translation>Record %1: %2</translation>
    </message>
    <message>
        <source>No findings</source>
        <translation>Nessuna segnalazione</translation>
    </message>
    <message>
        <source>Add Record</source>
        <translation>Aggiungi record</translation>
    </message>
    <message>
        <source>Insert Record</source>
        <translation>Inserisci record</translation>
    </message>
    <message>
        <source>Duplicate Record %1</source>
        <translation>Duplica record %1</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Non trovato</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2</source>
        <translation>Non è stato possibile scrivere «%1»: %2</translation>
    </message>
    <message numerus="yes">
        <source>The file is in Windows-1252: %n line(s) not valid UTF-8. It is saved in Windows-1252 again as long as every character fits.</source>
        <translation>
            <numerusform>Il file è in Windows-1252: %n riga non è UTF-8 valido. Viene salvato di nuovo in Windows-1252 finché Windows-1252 può rappresentare ogni carattere.</numerusform>
            <numerusform>Il file è in Windows-1252: %n righe non sono UTF-8 valido. Viene salvato di nuovo in Windows-1252 finché Windows-1252 può rappresentare ogni carattere.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved as %n file(s) of at most 100 records: %1 to %2. The editor shows the first.</source>
        <translation>
            <numerusform>Salvato in %n file di al massimo 100 record: da %1 a %2. L’editor mostra il primo.</numerusform>
            <numerusform>Salvato in %n file di al massimo 100 record: da %1 a %2. L’editor mostra il primo.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2. None of the files was written, and those that were there are as they were.</source>
        <extracomment>%1 is a file&apos;s name, %2 says why, as &quot;the disk is full&quot;.</extracomment>
        <translation>Non è stato possibile scrivere «%1»: %2. Nessuno dei file è stato scritto, e quelli che c’erano sono rimasti com’erano.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was removed from the disk: saving makes it again.</source>
        <translation>«%1» è stato rimosso dal disco: il salvataggio lo ricrea.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program: saving asks before it replaces that change.</source>
        <translation>«%1» è stato modificato da un altro programma: prima di sostituire quella modifica, il salvataggio chiede conferma.</translation>
    </message>
    <message numerus="yes">
        <source>Import %n Record(s)</source>
        <translation>
            <numerusform>Importa %n record</numerusform>
            <numerusform>Importa %n record</numerusform>
        </translation>
    </message>
    <message>
        <source>Mixed Questions</source>
        <extracomment>What questions fetched online of any category are called.</extracomment>
        <translation>Domande miste</translation>
    </message>
    <message numerus="yes">
        <source>Add %n Record(s) from the Trivia Service</source>
        <translation>
            <numerusform>Aggiungi %n record dal servizio di quiz</numerusform>
            <numerusform>Aggiungi %n record dal servizio di quiz</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported Questions</source>
        <extracomment>The name of a question file for imported records of no category.</extracomment>
        <translation>Domande importate</translation>
    </message>
    <message>
        <source>No new file name is left for &quot;%1&quot;. Nothing was written.</source>
        <translation>Non resta nessun nuovo nome di file per «%1». Non è stato scritto nulla.</translation>
    </message>
    <message numerus="yes">
        <source>%n question file(s) written: %1 to %2.</source>
        <translation>
            <numerusform>%n file di domande scritto: da %1 a %2.</numerusform>
            <numerusform>%n file di domande scritti: da %1 a %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was exported: %1 wants a question with a correct answer and a wrong answer, and no record of the quiz has both.</source>
        <extracomment>%1 is the format, as &quot;GIFT text&quot;.</extracomment>
        <translation>Non è stato esportato nulla: in %1 ogni domanda deve avere una risposta corretta e una sbagliata, e nessun record del quiz le ha entrambe.</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) exported to %1.</source>
        <translation>
            <numerusform>%n record esportato in %1.</numerusform>
            <numerusform>%n record esportati in %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) without a correct answer or a wrong answer (record(s) %2) left out: %1 wants both.</source>
        <extracomment>%n records are left out, %2 lists their numbers, as &quot;3, 7, 9&quot;; %1 is the format, as &quot;GIFT text&quot;.</extracomment>
        <translation>
            <numerusform>%n record senza risposta corretta o senza risposta sbagliata (record %2) è stato tralasciato: in %1 servono entrambe.</numerusform>
            <numerusform>%n record senza risposta corretta o senza risposta sbagliata (record %2) sono stati tralasciati: in %1 servono entrambe.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n match(es)</source>
        <translation>
            <numerusform>%n occorrenza</numerusform>
            <numerusform>%n occorrenze</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n match(es) replaced</source>
        <translation>
            <numerusform>%n occorrenza sostituita</numerusform>
            <numerusform>%n occorrenze sostituite</numerusform>
        </translation>
    </message>
    <message>
        <source>Sort by %1</source>
        <translation>Ordina per %1</translation>
    </message>
    <message>
        <source>Shuffle Records</source>
        <translation>Mescola record</translation>
    </message>
    <message>
        <source>Move Record %1</source>
        <translation>Sposta record %1</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <extracomment>Entry of the editor&apos;s File menu: an untitled quiz; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>&amp;Play This Quiz</source>
        <extracomment>Entry of the editor&apos;s File menu: the game plays this file from now on; &amp; marks the access key.</extracomment>
        <translation>&amp;Gioca con questo quiz</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <extracomment>Entry of the editor&apos;s File menu: to a spreadsheet or for a learning platform; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Esporta...</translation>
    </message>
    <message>
        <source>Get Questions On&amp;line...</source>
        <extracomment>Entry of the editor&apos;s File menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Domande &amp;online...</translation>
    </message>
    <message>
        <source>R&amp;eplace...</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Sostituisci...</translation>
    </message>
    <message>
        <source>S&amp;huffle Records</source>
        <extracomment>Entry of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Mescola record</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu of the question editor&apos;s menu bar; &amp; marks the access key, unique among the bar&apos;s menus.</extracomment>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Question Editor &amp;Help</source>
        <extracomment>Entry of the editor&apos;s Help menu: the help document&apos;s chapter on the editor; &amp; marks the access key.</extracomment>
        <translation>&amp;Guida dell’editor delle domande</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <extracomment>Submenu of the editor&apos;s File menu: the files opened or saved last; &amp; marks the access key.</extracomment>
        <translation>Apri &amp;recenti</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Nessun file recente</translation>
    </message>
    <message>
        <source>&amp;Clear the List</source>
        <extracomment>Entry of the editor&apos;s Open Recent menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Svuota l’elenco</translation>
    </message>
    <message>
        <source>&amp;Sort By</source>
        <extracomment>Submenu of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Ordina per</translation>
    </message>
    <message>
        <source>&amp;Question</source>
        <extracomment>Entry of the editor&apos;s Sort By menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Domanda</translation>
    </message>
    <message>
        <source>&amp;Correct Answer</source>
        <extracomment>Entry of the editor&apos;s Sort By menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Risposta &amp;corretta</translation>
    </message>
    <message>
        <source>Wrong Answer &amp;1</source>
        <extracomment>Entry of the editor&apos;s Sort By menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Risposta sbagliata &amp;1</translation>
    </message>
    <message>
        <source>Wrong Answer &amp;2</source>
        <extracomment>Entry of the editor&apos;s Sort By menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Risposta sbagliata &amp;2</translation>
    </message>
    <message>
        <source>Wrong Answer &amp;3</source>
        <extracomment>Entry of the editor&apos;s Sort By menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Risposta sbagliata &amp;3</translation>
    </message>
    <message>
        <source>Show &amp;Only Records with Findings</source>
        <extracomment>Entry of the editor&apos;s Records menu, on or off; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Mostra solo record &amp;con segnalazioni</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program since it was opened or last saved. Saving now replaces that change with the questions shown here.</source>
        <translation>«%1» è stato modificato da un altro programma dopo l’apertura o l’ultimo salvataggio. Salvando ora, quella modifica viene sostituita dalle domande mostrate qui.</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>&amp;Sovrascrivi</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program. Read it again? The editor has no unsaved changes.</source>
        <translation>«%1» è stato modificato da un altro programma. Rileggerlo? L’editor non ha modifiche non salvate.</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>&amp;Rileggi</translation>
    </message>
    <message numerus="yes">
        <source>The quiz has %n record(s), but the game reads only the first 100 of a file.</source>
        <translation>
            <numerusform>Il quiz ha %n record, ma il gioco legge solo i primi 100 di un file.</numerusform>
            <numerusform>Il quiz ha %n record, ma il gioco legge solo i primi 100 di un file.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Save them as %n file(s) of at most 100 records each, &quot;%1&quot; to &quot;%2&quot;, or as one file?</source>
        <extracomment>%n files, always more than one; %1 and %2 are the first and the last of them.</extracomment>
        <translation>
            <numerusform>Salvarli in %n file di al massimo 100 record ciascuno, da «%1» a «%2», o in un solo file?</numerusform>
            <numerusform>Salvarli in %n file di al massimo 100 record ciascuno, da «%1» a «%2», o in un solo file?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of those files exist(s) and would be replaced.</source>
        <translation>
            <numerusform>%n di quei file esiste già e verrebbe sostituito.</numerusform>
            <numerusform>%n di quei file esistono già e verrebbero sostituiti.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save as &amp;Several Files</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>Salva in &amp;più file</translation>
    </message>
    <message>
        <source>Save as &amp;One File</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>Salva in &amp;un solo file</translation>
    </message>
    <message>
        <source>The game plays the questions as they are saved. Save &quot;%1&quot; first?</source>
        <translation>Il gioco usa le domande così come sono salvate. Salvare prima «%1»?</translation>
    </message>
    <message>
        <source>&amp;Save and Play</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>&amp;Salva e gioca</translation>
    </message>
    <message>
        <source>Question collections (*.csv *.tsv *.txt *.json *.gift);;All files (*)</source>
        <translation>Raccolte di domande (*.csv *.tsv *.txt *.json *.gift);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Spreadsheet files (*.csv)</source>
        <translation>File di fogli di calcolo (*.csv)</translation>
    </message>
    <message>
        <source>Tab-separated files (*.tsv)</source>
        <translation>File separati da tabulazioni (*.tsv)</translation>
    </message>
    <message>
        <source>Aiken text, for learning platforms (*.txt)</source>
        <extracomment>A type of file in the export&apos;s file dialog.</extracomment>
        <translation>Testo Aiken, per piattaforme di apprendimento (*.txt)</translation>
    </message>
    <message>
        <source>GIFT text, for learning platforms (*.gift)</source>
        <extracomment>A type of file in the export&apos;s file dialog.</extracomment>
        <translation>Testo GIFT, per piattaforme di apprendimento (*.gift)</translation>
    </message>
    <message>
        <source>Export Questions</source>
        <translation>Esporta domande</translation>
    </message>
    <message>
        <source>No questions yet. To begin, type a question, paste rows copied from a spreadsheet (Ctrl+V), import a file (Ctrl+I), or get questions online (File menu).</source>
        <translation>Ancora nessuna domanda. Per cominciare, scrivi una domanda, incolla righe copiate da un foglio di calcolo (Ctrl+V), importa un file (Ctrl+I) o scarica domande online (menu File).</translation>
    </message>
    <message numerus="yes">
        <source>This text has %n character(s), too many to edit: paste another text over it, or empty it with Delete.</source>
        <translation>
            <numerusform>Questo testo ha %n carattere, troppi per modificarlo: incollaci sopra un altro testo, o svuotalo con Canc.</numerusform>
            <numerusform>Questo testo ha %n caratteri, troppi per modificarlo: incollaci sopra un altro testo, o svuotalo con Canc.</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace &amp;with:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>Sostituisci co&amp;n:</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Sostituisci con</translation>
    </message>
    <message>
        <source>Rep&amp;lace</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>Sostitu&amp;isci</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>Sostituisci t&amp;utto</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 record(s)</source>
        <extracomment>%n records of the %1 the game reads from a file; in English the noun goes with %1, always plural.</extracomment>
        <translation>
            <numerusform>%n di %1 record</numerusform>
            <numerusform>%n di %1 record</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 records: the game reads the first %2, %n ignored</source>
        <extracomment>%1 is more than %2, the records the game reads; %n of them are ignored.</extracomment>
        <translation>
            <numerusform>%1 record: il gioco legge i primi %2, %n viene ignorato</numerusform>
            <numerusform>%1 record: il gioco legge i primi %2, %n vengono ignorati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n finding(s)</source>
        <translation>
            <numerusform>%n segnalazione</numerusform>
            <numerusform>%n segnalazioni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) for %1 turns: questions repeat</source>
        <extracomment>%n questions the game can ask, %1 the turns of a game (5, 10 or 15).</extracomment>
        <translation>
            <numerusform>%n domanda per %1 turni: le domande si ripetono</numerusform>
            <numerusform>%n domande per %1 turni: le domande si ripetono</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Duplicate %n Records</source>
        <translation>
            <numerusform>Duplica %n record</numerusform>
            <numerusform>Duplica %n record</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear %n Cell(s)</source>
        <translation>
            <numerusform>Svuota %n cella</numerusform>
            <numerusform>Svuota %n celle</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) copied</source>
        <translation>
            <numerusform>%n record copiato</numerusform>
            <numerusform>%n record copiati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The clipboard holds more records than the quiz has room for: the editor holds at most %n record(s). Nothing was pasted.</source>
        <translation>
            <numerusform>Gli appunti contengono più record di quanti il quiz ne possa accogliere: l’editor contiene al massimo %n record. Non è stato incollato nulla.</numerusform>
            <numerusform>Gli appunti contengono più record di quanti il quiz ne possa accogliere: l’editor contiene al massimo %n record. Non è stato incollato nulla.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Paste %n Record(s)</source>
        <translation>
            <numerusform>Incolla %n record</numerusform>
            <numerusform>Incolla %n record</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuestionFileWrite</name>
    <message>
        <source>record %1 holds a carriage return, which would end its line</source>
        <translation>il record %1 contiene un ritorno a capo, che terminerebbe la sua riga</translation>
    </message>
    <message>
        <source>record %1 holds a character that Windows-1252 does not have</source>
        <translation>il record %1 contiene un carattere che Windows-1252 non ha</translation>
    </message>
</context>
<context>
    <name>QuestionFrame</name>
    <message>
        <source>Select the Best Answer</source>
        <extracomment>Title of the frame around the question and its answers; fits 463 px at 8.25 pt.</extracomment>
        <translation>Scegli la risposta giusta</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Risposta %1</translation>
    </message>
    <message>
        <source>Press %1 to choose this answer</source>
        <translation>Premi %1 per scegliere questa risposta</translation>
    </message>
</context>
<context>
    <name>QuestionTableModel</name>
    <message>
        <source>Edit Record %1</source>
        <translation>Modifica record %1</translation>
    </message>
    <message>
        <source>Delete Record %1</source>
        <translation>Elimina record %1</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>question</source>
        <translation>domanda</translation>
    </message>
    <message>
        <source>correct answer</source>
        <translation>risposta corretta</translation>
    </message>
    <message>
        <source>wrong answer %1</source>
        <translation>risposta sbagliata %1</translation>
    </message>
    <message>
        <source>Empty question: this record is never asked</source>
        <translation>Domanda vuota: questo record non compare mai nel gioco</translation>
    </message>
    <message>
        <source>Question shorter than %1 characters: this record is never asked</source>
        <translation>Domanda più corta di %1 caratteri: questo record non compare mai nel gioco</translation>
    </message>
    <message>
        <source>The same question as record %1</source>
        <translation>La stessa domanda del record %1</translation>
    </message>
    <message>
        <source>No correct answer: no button shows it, so the question can never be answered right</source>
        <translation>Nessuna risposta corretta: nessun pulsante la mostra, quindi alla domanda non si può mai rispondere bene</translation>
    </message>
    <message>
        <source>Wrong answer %1 is the same as the correct answer: choosing it counts as correct</source>
        <translation>La risposta sbagliata %1 è uguale a quella corretta: sceglierla conta come giusta</translation>
    </message>
    <message>
        <source>Record %1 is past the %2th: the game never reads it</source>
        <translation>Il gioco legge solo %2 record, quindi mai il record %1</translation>
    </message>
    <message>
        <source>Records %1 to %2 are past the %3th: the game never reads them</source>
        <translation>Il gioco legge solo %3 record, quindi mai i record da %1 a %2</translation>
    </message>
    <message>
        <source>No records: a game cannot start</source>
        <translation>Nessun record: una partita non può iniziare</translation>
    </message>
    <message>
        <source>No question among the first %1 records has %2 characters or more: a game cannot start</source>
        <translation>Nessuna domanda tra i primi %1 record ha %2 o più caratteri: una partita non può iniziare</translation>
    </message>
    <message>
        <source>Past the %1th record: the game never reads it</source>
        <translation>Oltre i primi %1 record: il gioco non lo legge mai</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Risposta corretta</translation>
    </message>
    <message>
        <source>Wrong answer 1</source>
        <translation>Risposta sbagliata 1</translation>
    </message>
    <message>
        <source>Wrong answer 2</source>
        <translation>Risposta sbagliata 2</translation>
    </message>
    <message>
        <source>Wrong answer 3</source>
        <translation>Risposta sbagliata 3</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Segnalazioni</translation>
    </message>
    <message>
        <source>Record %1, never read by the game</source>
        <translation>Record %1, mai letto dal gioco</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Record %1</translation>
    </message>
    <message>
        <source>Replace &quot;%1&quot; with &quot;%2&quot;</source>
        <extracomment>Undo step; %1 is the text that was found, %2 what replaced it.</extracomment>
        <translation>Sostituisci «%1» con «%2»</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Records</source>
        <extracomment>Undo step; %n is the number of records, always more than one.</extracomment>
        <translation>
            <numerusform>Elimina %n record</numerusform>
            <numerusform>Elimina %n record</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecordDetail</name>
    <message>
        <source>Q&amp;uestion:</source>
        <extracomment>Label of the record pane&apos;s question field; &amp; marks the access key, unique within the editor&apos;s window.</extracomment>
        <translation>&amp;Domanda:</translation>
    </message>
    <message>
        <source>C&amp;orrect answer:</source>
        <extracomment>Label of the record pane&apos;s field; &amp; marks the access key, unique within the editor&apos;s window.</extracomment>
        <translation>Risposta &amp;corretta:</translation>
    </message>
    <message>
        <source>Wrong answer &amp;1:</source>
        <extracomment>Label of the record pane&apos;s field; &amp; marks the access key, unique within the editor&apos;s window.</extracomment>
        <translation>Risposta sbagliata &amp;1:</translation>
    </message>
    <message>
        <source>Wrong answer &amp;2:</source>
        <extracomment>Label of the record pane&apos;s field; &amp; marks the access key, unique within the editor&apos;s window.</extracomment>
        <translation>Risposta sbagliata &amp;2:</translation>
    </message>
    <message>
        <source>Wrong answer &amp;3:</source>
        <extracomment>Label of the record pane&apos;s field; &amp; marks the access key, unique within the editor&apos;s window.</extracomment>
        <translation>Risposta sbagliata &amp;3:</translation>
    </message>
    <message>
        <source>As the game shows it (the answers in shuffled order):</source>
        <extracomment>Heading above the preview of the game&apos;s question frame.</extracomment>
        <translation>Come la mostra il gioco (con le risposte in ordine casuale):</translation>
    </message>
    <message>
        <source>Preview of the question as the game shows it</source>
        <translation>Anteprima della domanda come la mostra il gioco</translation>
    </message>
    <message>
        <source>A text here is too long to edit and shows only its start: paste another text over its cell in the table, or empty it with Delete.</source>
        <translation>Un testo qui è troppo lungo per essere modificato e ne mostra solo l’inizio: incolla un altro testo sopra la sua cella nella tabella, o svuotala con Canc.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>no file name</source>
        <translation>nessun nome di file</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>una cartella, non un file</translation>
    </message>
    <message>
        <source>a named pipe (FIFO), not a file</source>
        <translation>una pipe con nome (FIFO), non un file</translation>
    </message>
    <message>
        <source>a device, not a file</source>
        <translation>un dispositivo, non un file</translation>
    </message>
    <message>
        <source>a socket, not a file</source>
        <translation>un socket, non un file</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non un file regolare</translation>
    </message>
    <message>
        <source>a loop of symbolic links</source>
        <translation>un ciclo di collegamenti simbolici</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permesso negato</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>troppo grande</translation>
    </message>
    <message>
        <source>a read failed</source>
        <translation>la lettura non è riuscita</translation>
    </message>
</context>
<context>
    <name>ScoreTable</name>
    <message>
        <source>the old file could not first be kept as &quot;%1&quot; (%2)</source>
        <translation>non è stato possibile conservare prima il vecchio file come «%1» (%2)</translation>
    </message>
</context>
<context>
    <name>SharedScoreFile</name>
    <message>
        <source>another game is still saving it (lock file &quot;%1&quot;)</source>
        <extracomment>Follows &quot;could not be written: &quot;; %1 is the lock file&apos;s name, as &quot;mirel.scr.lock&quot;.</extracomment>
        <translation>un’altra copia del gioco lo sta ancora salvando (file di blocco «%1»)</translation>
    </message>
</context>
<context>
    <name>TriviaArchive</name>
    <message>
        <source>no &quot;^&quot; line gives the correct answer: %1 is left out</source>
        <translation>nessuna riga &quot;^&quot; indica la risposta corretta: %1 viene tralasciata</translation>
    </message>
    <message>
        <source>the correct answer %1 is none of the choices: %2 is left out</source>
        <translation>la risposta corretta %1 non è tra le scelte: %2 viene tralasciata</translation>
    </message>
    <message>
        <source>a second &quot;^&quot; line in one record is ignored</source>
        <translation>una seconda riga &quot;^&quot; nello stesso record viene ignorata</translation>
    </message>
    <message>
        <source>neither a choice (&quot;A ...&quot;) nor a new question (&quot;#Q ...&quot;): this line is ignored</source>
        <translation>né una scelta (&quot;A ...&quot;) né una nuova domanda (&quot;#Q ...&quot;): questa riga viene ignorata</translation>
    </message>
    <message>
        <source>text before the first &quot;#Q&quot; line is ignored</source>
        <translation>il testo prima della prima riga &quot;#Q&quot; viene ignorato</translation>
    </message>
</context>
<context>
    <name>TriviaFetch</name>
    <message>
        <source>The trivia service&apos;s address %1 is not an http or https address.</source>
        <extracomment>%1 is the address, as the environment variable QUILLIMOR_TRIVIA_URL gives it.</extracomment>
        <translation>L’indirizzo del servizio di quiz, %1, non è un indirizzo http o https.</translation>
    </message>
    <message>
        <source>Secure connections cannot be made: Qt&apos;s TLS support (its OpenSSL plugin and library) is not installed.</source>
        <translation>Non è possibile stabilire connessioni sicure: il supporto TLS di Qt (il suo plugin e la libreria OpenSSL) non è installato.</translation>
    </message>
    <message>
        <source>The trivia service&apos;s answer is larger than 2 MiB, far more than it ever sends.</source>
        <translation>La risposta del servizio di quiz supera i 2 MiB, molto più di quanto invii mai.</translation>
    </message>
    <message numerus="yes">
        <source>The trivia service did not answer within %n second(s).</source>
        <translation>
            <numerusform>Il servizio di quiz non ha risposto entro %n secondo.</numerusform>
            <numerusform>Il servizio di quiz non ha risposto entro %n secondi.</numerusform>
        </translation>
    </message>
    <message>
        <source>The trivia service answered with the HTTP status %1 instead of its data.</source>
        <extracomment>%1 is the HTTP status code, as 503.</extracomment>
        <translation>Il servizio di quiz ha risposto con lo stato HTTP %1 invece che con i suoi dati.</translation>
    </message>
    <message>
        <source>The trivia service at %1 refused the connection.</source>
        <extracomment>%1 is the service&apos;s host name, as opentdb.com.</extracomment>
        <translation>Il servizio di quiz su %1 ha rifiutato la connessione.</translation>
    </message>
    <message>
        <source>The name %1 was not found: the computer may have no network, or no name service answers.</source>
        <extracomment>%1 is the service&apos;s host name, as opentdb.com.</extracomment>
        <translation>Il nome %1 non è stato trovato: forse il computer non ha rete, o nessun servizio dei nomi risponde.</translation>
    </message>
    <message>
        <source>No network can be reached: the computer seems to be offline.</source>
        <translation>Nessuna rete è raggiungibile: il computer sembra non essere connesso.</translation>
    </message>
    <message>
        <source>The trivia service at %1 closed the connection before it answered.</source>
        <extracomment>%1 is the service&apos;s host name, as opentdb.com.</extracomment>
        <translation>Il servizio di quiz su %1 ha chiuso la connessione prima di rispondere.</translation>
    </message>
    <message>
        <source>The secure connection to %1 failed: %2.</source>
        <extracomment>%1 is the service&apos;s host name, %2 why the connection failed, in Qt&apos;s words.</extracomment>
        <translation>La connessione sicura con %1 non è riuscita: %2.</translation>
    </message>
    <message>
        <source>The trivia service sent the request on to an address that is not secure (from https to http), which is not followed.</source>
        <translation>Il servizio di quiz ha reindirizzato la richiesta a un indirizzo non sicuro (da https a http), che non viene seguito.</translation>
    </message>
    <message>
        <source>The trivia service sent the request on from one address to the next too many times.</source>
        <translation>Il servizio di quiz ha reindirizzato la richiesta da un indirizzo all’altro troppe volte.</translation>
    </message>
    <message>
        <source>The network&apos;s proxy could not be used: %1.</source>
        <extracomment>%1 says why, in Qt&apos;s words.</extracomment>
        <translation>Non è stato possibile usare il proxy della rete: %1.</translation>
    </message>
    <message>
        <source>The request to the trivia service failed: %1.</source>
        <extracomment>%1 says why, in Qt&apos;s words.</extracomment>
        <translation>La richiesta al servizio di quiz non è riuscita: %1.</translation>
    </message>
    <message>
        <source>The trivia service&apos;s answer is not what it sends: %1.</source>
        <extracomment>%1 says what the answer is instead, as &quot;not valid JSON (unterminated string)&quot;.</extracomment>
        <translation>La risposta del servizio di quiz non è del tipo che il servizio invia: %1.</translation>
    </message>
    <message>
        <source>The trivia service gave no session token (response code %1).</source>
        <extracomment>%1 is the service&apos;s response code.</extracomment>
        <translation>Il servizio di quiz non ha fornito nessun token di sessione (codice di risposta %1).</translation>
    </message>
    <message>
        <source>the count of another category</source>
        <translation>il conteggio di un’altra categoria</translation>
    </message>
    <message>
        <source>The trivia service did not accept the request: one of its parameters is not valid.</source>
        <translation>Il servizio di quiz non ha accettato la richiesta: uno dei suoi parametri non è valido.</translation>
    </message>
    <message>
        <source>The trivia service no longer knows the session token of this fetch.</source>
        <translation>Il servizio di quiz non riconosce più il token di sessione di questo scaricamento.</translation>
    </message>
    <message>
        <source>The trivia service answered with the response code %1, which it does not describe.</source>
        <extracomment>%1 is the service&apos;s response code.</extracomment>
        <translation>Il servizio di quiz ha risposto con il codice di risposta %1, che non descrive.</translation>
    </message>
    <message>
        <source>The trivia service turns the requests away as too many in a short time: try again in a minute.</source>
        <translation>Il servizio di quiz respinge le richieste perché troppe in poco tempo: riprova tra un minuto.</translation>
    </message>
    <message>
        <source>The trivia service has no questions of this choice.</source>
        <translation>Il servizio di quiz non ha domande per questa scelta.</translation>
    </message>
    <message>
        <source>the same question as number %1</source>
        <extracomment>%1 is the number of the first one in the fetch.</extracomment>
        <translation>la stessa domanda della numero %1</translation>
    </message>
    <message numerus="yes">
        <source>None of the %n question(s) fetched can be asked in the game.</source>
        <translation>
            <numerusform>L’unica domanda scaricata (%n) non può essere posta nel gioco.</numerusform>
            <numerusform>Nessuna delle %n domande scaricate può essere posta nel gioco.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The trivia service has no more questions of this choice: %n question(s) were fetched.</source>
        <translation>
            <numerusform>Il servizio di quiz non ha altre domande per questa scelta: è stata scaricata %n domanda.</numerusform>
            <numerusform>Il servizio di quiz non ha altre domande per questa scelta: sono state scaricate %n domande.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The trivia service has only %n question(s) of this choice, and all were fetched.</source>
        <translation>
            <numerusform>Il servizio di quiz ha solo %n domanda per questa scelta, ed è stata scaricata.</numerusform>
            <numerusform>Il servizio di quiz ha solo %n domande per questa scelta, e sono state scaricate tutte.</numerusform>
        </translation>
    </message>
    <message>
        <source>The game&apos;s network part %1 could not be loaded: reinstall the game.</source>
        <extracomment>%1 is the module&apos;s file, as /usr/lib/quillimor/libmirel_network.so.</extracomment>
        <translation>Non è stato possibile caricare la parte di rete del gioco, %1: reinstalla il gioco.</translation>
    </message>
</context>
<context>
    <name>TriviaJson</name>
    <message>
        <source>the service has not enough questions for the request</source>
        <translation>il servizio non ha abbastanza domande per la richiesta</translation>
    </message>
    <message>
        <source>the request was not valid</source>
        <translation>la richiesta non era valida</translation>
    </message>
    <message>
        <source>the session token was not found</source>
        <translation>il token di sessione non è stato trovato</translation>
    </message>
    <message>
        <source>the session has already been given every question</source>
        <translation>la sessione ha già ricevuto tutte le domande</translation>
    </message>
    <message>
        <source>too many requests in a short time</source>
        <translation>troppe richieste in poco tempo</translation>
    </message>
    <message>
        <source>an answer the service does not describe</source>
        <translation>una risposta che il servizio non descrive</translation>
    </message>
    <message>
        <source>not valid JSON: %1 on line %2</source>
        <translation>JSON non valido: %1 alla riga %2</translation>
    </message>
    <message>
        <source>JSON, but not from a trivia service: it has no &quot;results&quot; list of questions</source>
        <translation>JSON, ma non di un servizio di quiz: manca l’elenco di domande &quot;results&quot;</translation>
    </message>
    <message>
        <source>the trivia service answered with response code %1 (%2)</source>
        <translation>il servizio di quiz ha risposto con il codice %1 (%2)</translation>
    </message>
    <message>
        <source>%1: the file holds no questions</source>
        <extracomment>%1 is the service&apos;s answer, as &quot;the trivia service answered with response code 1 (...)&quot;.</extracomment>
        <translation>%1: il file non contiene domande</translation>
    </message>
    <message>
        <source>result %1 is not a question (not a JSON object): it is left out</source>
        <translation>il risultato %1 non è una domanda (non è un oggetto JSON): viene tralasciato</translation>
    </message>
    <message>
        <source>result %1 is of the type %2, neither &quot;multiple&quot; nor &quot;boolean&quot;: it is left out</source>
        <translation>il risultato %1 è del tipo %2, né &quot;multiple&quot; né &quot;boolean&quot;: viene tralasciato</translation>
    </message>
</context>
<context>
    <name>TriviaService</name>
    <message>
        <source>it is larger than 2 MiB</source>
        <translation>supera i 2 MiB</translation>
    </message>
    <message>
        <source>not valid JSON (%1)</source>
        <extracomment>%1 is what Qt&apos;s JSON parser found, as &quot;unterminated string&quot;.</extracomment>
        <translation>JSON non valido (%1)</translation>
    </message>
    <message>
        <source>JSON, but not an object</source>
        <translation>JSON, ma non un oggetto</translation>
    </message>
    <message>
        <source>JSON, but without a response code</source>
        <translation>JSON, ma senza codice di risposta</translation>
    </message>
    <message>
        <source>JSON, but without a list of categories</source>
        <translation>JSON, ma senza elenco di categorie</translation>
    </message>
    <message>
        <source>JSON, but not a count of questions</source>
        <translation>JSON, ma non un conteggio di domande</translation>
    </message>
    <message>
        <source>JSON, but without a session token of the service&apos;s kind</source>
        <translation>JSON, ma senza un token di sessione del tipo che il servizio fornisce</translation>
    </message>
</context>
<context>
    <name>WriteError</name>
    <message>
        <source>the file is read-only</source>
        <translation>il file è di sola lettura</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>la cartella è di sola lettura</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>la cartella non esiste</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>il disco è di sola lettura</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>la quota del disco è esaurita</translation>
    </message>
    <message>
        <source>the file would be larger than the system allows</source>
        <translation>il file sarebbe più grande di quanto il sistema consenta</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>il nome è troppo lungo</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>il disco ha segnalato un errore</translation>
    </message>
    <message>
        <source>the write failed</source>
        <translation>la scrittura non è riuscita</translation>
    </message>
    <message>
        <source>something of that name is there already</source>
        <translation>esiste già qualcosa con quel nome</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Answer the multiple-choice questions about Kestrow and collect the leprechaun&apos;s pots of gold. But beware: every wrong answer lets the leprechaun escape with all the gold you have won!</source>
        <extracomment>The About window&apos;s description: wrapped in a box of 299 x 54 px at 8.25 pt bold, so at most four lines.</extracomment>
        <translation>Rispondi alle domande a scelta multipla su Kestrow e raccogli le pentole d’oro del leprecauno. Ma attento: a ogni risposta sbagliata il leprecauno scappa con tutto l’oro che hai vinto!</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Window title until the game&apos;s title is put after it.</extracomment>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number, as 1.0.0; fits 150 px at 8.25 pt bold.</extracomment>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Fits an 84 x 23 px button at 8.25 pt bold.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <comment>%1 is the game&apos;s title</comment>
        <translation>Informazioni su %1</translation>
    </message>
</context>
<context>
    <name>frmOnline</name>
    <message>
        <source>Get Questions Online</source>
        <extracomment>Window title until the caller puts the game&apos;s title before it.</extracomment>
        <translation>Domande online</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Any category</source>
        <extracomment>The first category of the list; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Qualsiasi categoria</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficoltà</translation>
    </message>
    <message>
        <source>Any difficulty</source>
        <extracomment>A difficulty; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Qualsiasi difficoltà</translation>
    </message>
    <message>
        <source>Easy</source>
        <extracomment>A difficulty; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>A difficulty; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Media</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>A difficulty; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Type of question</source>
        <translation>Tipo di domanda</translation>
    </message>
    <message>
        <source>Multiple choice and true/false</source>
        <extracomment>A type of question; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Scelta multipla e vero/falso</translation>
    </message>
    <message>
        <source>Multiple choice</source>
        <extracomment>A type of question; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Scelta multipla</translation>
    </message>
    <message>
        <source>True/false</source>
        <extracomment>A type of question; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Vero/falso</translation>
    </message>
    <message>
        <source>How many questions</source>
        <translation>Numero di domande</translation>
    </message>
    <message>
        <source>&amp;Category:</source>
        <extracomment>Labels left of the choices, each with its access key, unique in the window; each fits 89 x 17 px at 8.25 pt.</extracomment>
        <translation>&amp;Categoria:</translation>
    </message>
    <message>
        <source>&amp;Difficulty:</source>
        <extracomment>Fits 89 x 17 px at 8.25 pt; &amp; marks the access key, unique in the window.</extracomment>
        <translation>&amp;Difficoltà:</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <extracomment>The type of question; fits 89 x 17 px at 8.25 pt; &amp; marks the access key, unique in the window.</extracomment>
        <translation>&amp;Tipo:</translation>
    </message>
    <message>
        <source>How &amp;many:</source>
        <extracomment>How many questions; fits 89 x 17 px at 8.25 pt; &amp; marks the access key, unique in the window.</extracomment>
        <translation>&amp;Quante:</translation>
    </message>
    <message>
        <source>Questions fetched</source>
        <translation>Domande scaricate</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Stops a fetch; fits a 78 x 24 px button at 8.25 pt.</extracomment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Questions from %1, under the licence %2.</source>
        <extracomment>The credit line, wrapped in a box of 358 x 28 px at 8.25 pt, so at most two lines. %1 is the link &quot;the Open Trivia Database&quot;, %2 the link &quot;CC BY-SA 4.0&quot;.</extracomment>
        <translation>Domande da %1, con licenza %2.</translation>
    </message>
    <message>
        <source>the Open Trivia Database</source>
        <translation>Open Trivia Database</translation>
    </message>
    <message>
        <source>Questions from the Open Trivia Database, under the licence CC BY-SA 4.0</source>
        <translation>Domande da Open Trivia Database, con licenza CC BY-SA 4.0</translation>
    </message>
    <message>
        <source>&amp;Get Questions</source>
        <extracomment>Starts a fetch; fits a 113 x 25 px button at 8.25 pt. &amp; marks the access key, unique in the window.</extracomment>
        <translation>&amp;Scarica domande</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the window; fits an 86 x 25 px button at 8.25 pt.</extracomment>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Fetching the list of categories…</source>
        <translation>Scaricamento dell’elenco delle categorie…</translation>
    </message>
    <message>
        <source>%1 Only &quot;Any category&quot; can be chosen.</source>
        <extracomment>%1 says why, in one sentence.</extracomment>
        <translation>%1 Si può scegliere solo «Qualsiasi categoria».</translation>
    </message>
    <message numerus="yes">
        <source>Asking the Open Trivia Database for %n question(s)…</source>
        <extracomment>While a fetch waits for its first answer; the service takes one request every 5 seconds.</extracomment>
        <translation>
            <numerusform>Richiesta di %n domanda a Open Trivia Database…</numerusform>
            <numerusform>Richiesta di %n domande a Open Trivia Database…</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled: nothing was changed.</source>
        <translation>Annullato: non è stato cambiato nulla.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n question(s) fetched…</source>
        <extracomment>%1 is how many were fetched so far, out of %n.</extracomment>
        <translation>
            <numerusform>%1 su %n domanda scaricata…</numerusform>
            <numerusform>%1 su %n domande scaricate…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) that the game cannot ask were left out.</source>
        <translation>
            <numerusform>%n domanda che il gioco non può porre è stata tralasciata.</numerusform>
            <numerusform>%n domande che il gioco non può porre sono state tralasciate.</numerusform>
        </translation>
    </message>
</context>
</TS>
