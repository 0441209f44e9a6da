<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Aiken</name>
    <message>
        <source>no choices (&quot;A. ...&quot;) follow the question: %1 is left out</source>
        <translation>po pytaniu nie ma odpowiedzi do wyboru (&quot;A. ...&quot;): %1 zostaje pominięte</translation>
    </message>
    <message>
        <source>no &quot;ANSWER:&quot; line gives the letter of the correct choice: %1 is left out</source>
        <translation>żaden wiersz &quot;ANSWER:&quot; nie podaje litery poprawnej odpowiedzi: %1 zostaje pominięte</translation>
    </message>
    <message>
        <source>the answer %1 is none of the choices: %2 is left out</source>
        <extracomment>%1 is the letter of the answer line.</extracomment>
        <translation>litera odpowiedzi %1 nie wskazuje żadnej z odpowiedzi do wyboru: %2 zostaje pominięte</translation>
    </message>
    <message>
        <source>neither a choice (&quot;A. ...&quot;) nor the answer (&quot;ANSWER: A&quot;): this line is ignored</source>
        <translation>ani odpowiedź do wyboru (&quot;A. ...&quot;), ani wskazanie poprawnej (&quot;ANSWER: A&quot;): ten wiersz jest pomijany</translation>
    </message>
    <message>
        <source>not Aiken text: no record has choices (&quot;A. ...&quot;) or an &quot;ANSWER:&quot; line</source>
        <translation>to nie jest tekst Aiken: żaden rekord nie ma odpowiedzi do wyboru (&quot;A. ...&quot;) ani wiersza &quot;ANSWER:&quot;</translation>
    </message>
</context>
<context>
    <name>AnswerButton</name>
    <message>
        <source>Answer %1: </source>
        <translation>Odpowiedź %1: </translation>
    </message>
</context>
<context>
    <name>FileCheck</name>
    <message>
        <source>empty question: this record is never asked (records follow each other without blank lines)</source>
        <translation>puste pytanie: ten rekord nigdy nie pojawia się w grze (rekordy następują po sobie bez pustych wierszy)</translation>
    </message>
    <message>
        <source>question shorter than %1 characters: %2 is never asked</source>
        <translation>pytanie krótsze niż %1 znaków: %2 nigdy nie pada</translation>
    </message>
    <message>
        <source>the same question as line %1</source>
        <translation>to samo pytanie co w wierszu %1</translation>
    </message>
    <message>
        <source>the correct answer is empty: no button shows it, so the question can never be answered right</source>
        <translation>poprawna odpowiedź jest pusta: żaden przycisk jej nie pokazuje, więc na pytanie nigdy nie da się odpowiedzieć dobrze</translation>
    </message>
    <message>
        <source>wrong answer %1 is the same as the correct answer: choosing it counts as correct</source>
        <translation>błędna odpowiedź %1 jest taka sama jak poprawna: jej wybranie liczy się jako trafienie</translation>
    </message>
    <message>
        <source>not valid UTF-8, read as Windows-1252: %1</source>
        <translation>niepoprawne UTF-8, odczytane jako Windows-1252: %1</translation>
    </message>
    <message>
        <source>a line feed without a carriage return does not end a line; it stays in the text (lines end with CR LF or CR)</source>
        <translation>znak nowego wiersza bez powrotu karetki nie kończy wiersza; zostaje w tekście (wiersze kończą się na CR LF lub CR)</translation>
    </message>
    <message>
        <source>an empty line after the last record counts as one more record, with an empty question that is never asked</source>
        <translation>pusty wiersz po ostatnim rekordzie liczy się jako kolejny rekord, z pustym pytaniem, które nigdy nie pada</translation>
    </message>
    <message>
        <source>only the first %1 records are read: everything from here on is ignored</source>
        <translation>czytanych jest tylko pierwszych %1 rekordów: wszystko od tego miejsca jest pomijane</translation>
    </message>
    <message>
        <source>the file goes on past the first %1 MiB, which is all the game reads of a question file: nothing after this point is read</source>
        <translation>plik wykracza poza pierwsze %1 MiB, a tyle tylko gra czyta z pliku pytań: nic za tym miejscem nie jest czytane</translation>
    </message>
    <message>
        <source>the file holds no records: a game cannot start</source>
        <translation>plik nie zawiera rekordów: gra nie może się zacząć</translation>
    </message>
    <message>
        <source>no question has %1 characters or more: a game cannot start</source>
        <translation>żadne pytanie nie ma %1 lub więcej znaków: gra nie może się zacząć</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>nie można otworzyć</translation>
    </message>
    <message>
        <source>a read failed after line %1</source>
        <translation>odczyt nie powiódł się po wierszu %1</translation>
    </message>
    <message>
        <source>a read failed</source>
        <translation>odczyt nie powiódł się</translation>
    </message>
    <message>
        <source>the file is empty: it loads no questions</source>
        <translation>plik jest pusty: nie wczytuje żadnych pytań</translation>
    </message>
    <message>
        <source>the file has only 1 byte: it loads no questions</source>
        <translation>plik ma tylko 1 bajt: nie wczytuje żadnych pytań</translation>
    </message>
    <message>
        <source>the file ends inside this record: it has none of its 4 answers; a missing answer stays empty, or keeps a text of the question file loaded before</source>
        <translation>plik kończy się w środku tego rekordu: nie ma on żadnej ze swoich 4 odpowiedzi; brakująca odpowiedź pozostaje pusta albo zachowuje tekst z wcześniej wczytanego pliku pytań</translation>
    </message>
    <message numerus="yes">
        <source>the file ends inside this record: it has only %n of its 4 answers; a missing answer stays empty, or keeps a text of the question file loaded before</source>
        <translation>
            <numerusform>plik kończy się w środku tego rekordu: ma on tylko %n z 4 odpowiedzi; brakująca odpowiedź pozostaje pusta albo zachowuje tekst z wcześniej wczytanego pliku pytań</numerusform>
            <numerusform>plik kończy się w środku tego rekordu: ma on tylko %n z 4 odpowiedzi; brakująca odpowiedź pozostaje pusta albo zachowuje tekst z wcześniej wczytanego pliku pytań</numerusform>
            <numerusform>plik kończy się w środku tego rekordu: ma on tylko %n z 4 odpowiedzi; brakująca odpowiedź pozostaje pusta albo zachowuje tekst z wcześniej wczytanego pliku pytań</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>NUL bytes, which no text file holds: this is binary data, not a question file (%n line(s) with NUL bytes)</source>
        <translation>
            <numerusform>bajty NUL, których nie zawiera żaden plik tekstowy: to dane binarne, a nie plik pytań (%n wiersz z bajtami NUL)</numerusform>
            <numerusform>bajty NUL, których nie zawiera żaden plik tekstowy: to dane binarne, a nie plik pytań (%n wiersze z bajtami NUL)</numerusform>
            <numerusform>bajty NUL, których nie zawiera żaden plik tekstowy: to dane binarne, a nie plik pytań (%n wierszy z bajtami NUL)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>only the first %1 records are read: the %n line(s) from here on are ignored (%2)</source>
        <extracomment>%1 is the most records read, %2 how many records the ignored lines make (&quot;1 record&quot;, &quot;2 records&quot;).</extracomment>
        <translation>
            <numerusform>czytanych jest tylko pierwszych %1 rekordów: %n wiersz od tego miejsca jest pomijany (%2)</numerusform>
            <numerusform>czytanych jest tylko pierwszych %1 rekordów: %n wiersze od tego miejsca są pomijane (%2)</numerusform>
            <numerusform>czytanych jest tylko pierwszych %1 rekordów: %n wierszy od tego miejsca jest pomijanych (%2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s)</source>
        <translation>
            <numerusform>%n rekord</numerusform>
            <numerusform>%n rekordy</numerusform>
            <numerusform>%n rekordów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Select the best answer.</source>
        <extracomment>Status bar message during a game; fits 200 x 19 px at 12 pt bold, centred.</extracomment>
        <translation>Wskaż dobrą odpowiedź.</translation>
    </message>
    <message>
        <source>The meadow</source>
        <translation>Łąka</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>What a status value is read out as once a game has ended and its label is empty.</extracomment>
        <translation>brak</translation>
    </message>
    <message>
        <source>Time left: none</source>
        <translation>Pozostały czas: brak</translation>
    </message>
    <message>
        <source>Time left: %1 min. %2 sec.</source>
        <translation>Pozostały czas: %1 min %2 s</translation>
    </message>
    <message>
        <source>Time left: %1 %2</source>
        <extracomment>%1 is the minutes (&quot;3 minutes&quot;), %2 the seconds (&quot;1 second&quot;).</extracomment>
        <translation>Pozostały czas: %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>time left, read out</comment>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <comment>time left, read out</comment>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Files</source>
        <extracomment>Menu on the menu bar; &amp; marks the access key, unique among the bar&apos;s entries.</extracomment>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Begin New Game</source>
        <extracomment>Files menu entry; &amp; marks the access key, unique within the Files menu.</extracomment>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>&amp;New Questions</source>
        <extracomment>Files menu entry: choose another question file; &amp; marks the access key, unique within the Files menu.</extracomment>
        <translation>Nowe &amp;pytania</translation>
    </message>
    <message>
        <source>E&amp;dit Questions</source>
        <extracomment>Files menu entry: opens the question editor; &amp; marks the access key, unique within the Files menu.</extracomment>
        <translation>&amp;Edytuj pytania</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Files menu entry: ends the program; &amp; marks the access key, unique within the Files menu.</extracomment>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Menu on the menu bar; &amp; marks the access key, unique among the bar&apos;s entries.</extracomment>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>&amp;Game Length</source>
        <extracomment>Options menu entry: opens the options window; &amp; marks the access key.</extracomment>
        <translation>&amp;Czas gry</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <extracomment>Command on the menu bar itself; &amp; marks the access key. In English it shares its letter with the Help menu on purpose (Alt+H alternates between the two); a translation may give each its own letter.</extracomment>
        <translation>Naj&amp;lepsze wyniki</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu on the menu bar; &amp; marks the access key.</extracomment>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>Help menu entry</comment>
        <extracomment>Help menu entry: opens the help document; &amp; marks the access key, unique within the Help menu.</extracomment>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Help menu entry: opens the About window; &amp; marks the access key, unique within the Help menu.</extracomment>
        <translation>&amp;O programie Quillimor</translation>
    </message>
    <message>
        <source>Turns Left:</source>
        <extracomment>Status bar label; fits 73 px at 9.75 pt bold.</extracomment>
        <translation>Tury:</translation>
    </message>
    <message>
        <source>Time Left:</source>
        <extracomment>Status bar label; fits 71 px at 9.75 pt bold.</extracomment>
        <translation>Czas:</translation>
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
        <translation>Wynik:</translation>
    </message>
    <message>
        <source>Bonus:</source>
        <extracomment>Status bar label: the time bonus; fits 52 px at 9.75 pt bold.</extracomment>
        <translation>Premia:</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Pasek stanu</translation>
    </message>
    <message>
        <source>&amp;BEGIN NEW GAME</source>
        <extracomment>Button in the status bar, in capitals; fits a 220 x 23 px button at 12 pt bold. &amp; marks the access key, unique in the main window.</extracomment>
        <translation>&amp;NOWA GRA</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>Exit button</comment>
        <extracomment>Button in the status bar: ends the program; a 57 x 22 px button at 12 pt bold. Leave the caption a margin as the English one has: at most about 30 px of text (&quot;Exit&quot; is 29 px), not the whole button. &amp; marks the access key, unique in the main window.</extracomment>
        <translation>&amp;Wyjdź</translation>
    </message>
    <message>
        <source>Pot of gold %1</source>
        <translation>Garniec złota %1</translation>
    </message>
    <message>
        <source>Catch him for a pot of gold and 100 points</source>
        <translation>Złap go, a dostaniesz garniec złota i 100 punktów</translation>
    </message>
    <message>
        <source>The caught leprechaun dances on the meadow</source>
        <translation>Złapany leprechaun tańczy na łące</translation>
    </message>
    <message>
        <source>Turns left: </source>
        <translation>Pozostałe tury: </translation>
    </message>
    <message>
        <source>Score: </source>
        <translation>Wynik: </translation>
    </message>
    <message>
        <source>Bonus: </source>
        <translation>Premia: </translation>
    </message>
    <message>
        <source>The leprechaun peeks out from behind the left tree, on its right side</source>
        <translation>Leprechaun wygląda zza lewego drzewa, z jego prawej strony</translation>
    </message>
    <message>
        <source>The leprechaun peeks over the left rock; only his hat shows</source>
        <translation>Leprechaun wygląda zza lewej skały; widać tylko jego kapelusz</translation>
    </message>
    <message>
        <source>The leprechaun peeks out from behind the left tree, on its left side</source>
        <translation>Leprechaun wygląda zza lewego drzewa, z jego lewej strony</translation>
    </message>
    <message>
        <source>The leprechaun peeks out from behind the right tree</source>
        <translation>Leprechaun wygląda zza prawego drzewa</translation>
    </message>
    <message>
        <source>The leprechaun peeks in at the right edge of the meadow</source>
        <translation>Leprechaun zagląda przy prawym skraju łąki</translation>
    </message>
    <message>
        <source>The leprechaun peeks over a rock in the bottom left corner; only his hat shows</source>
        <translation>Leprechaun wygląda zza skały w lewym dolnym rogu; widać tylko jego kapelusz</translation>
    </message>
    <message>
        <source>The leprechaun peeks in at the left edge of the meadow</source>
        <translation>Leprechaun zagląda przy lewym skraju łąki</translation>
    </message>
    <message>
        <source>The leprechaun peeks over the right rock; only his hat shows</source>
        <translation>Leprechaun wygląda zza prawej skały; widać tylko jego kapelusz</translation>
    </message>
    <message>
        <source>The leprechaun peeks over a rock at the bottom, right of the middle; only his hat shows</source>
        <translation>Leprechaun wygląda zza skały na dole, na prawo od środka; widać tylko jego kapelusz</translation>
    </message>
    <message>
        <source>The leprechaun peeks up out of the grass at the bottom, left of the middle</source>
        <translation>Leprechaun wygląda z trawy na dole, na lewo od środka</translation>
    </message>
    <message>
        <source>The leprechaun peeks up out of the grass in the bottom left corner</source>
        <translation>Leprechaun wygląda z trawy w lewym dolnym rogu</translation>
    </message>
    <message>
        <source>The leprechaun peeks up out of the grass at the bottom, in the middle</source>
        <translation>Leprechaun wygląda z trawy na dole, pośrodku</translation>
    </message>
    <message>
        <source>The leprechaun peeks out in the bottom right corner</source>
        <translation>Leprechaun wygląda w prawym dolnym rogu</translation>
    </message>
    <message>
        <source>Get Questions &amp;Online...</source>
        <extracomment>Files menu entry: opens the window that fetches questions from the Open Trivia Database; &amp; marks the access key, unique within the Files menu.</extracomment>
        <translation>Pobierz pytania z &amp;internetu...</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <extracomment>Options menu entry: shows the game over the whole screen, or the window again; &amp; marks the access key, unique within the Options menu.</extracomment>
        <translation>&amp;Pełny ekran</translation>
    </message>
    <message>
        <source>Full screen is on</source>
        <extracomment>Read out with the Full Screen menu entry while the game fills the screen.</extracomment>
        <translation>Pełny ekran jest włączony</translation>
    </message>
    <message>
        <source>Full screen is off</source>
        <translation>Pełny ekran jest wyłączony</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source> 5 pots of gold</source>
        <extracomment>Option button; the leading blank lines the digit up under &quot;10&quot;. Fits 105 px (with the button&apos;s circle) at 8.25 pt.</extracomment>
        <translation> 5 garnców złota</translation>
    </message>
    <message>
        <source>10 pots of gold</source>
        <extracomment>Option button; fits 115 px (with the button&apos;s circle) at 8.25 pt.</extracomment>
        <translation>10 garnców złota</translation>
    </message>
    <message>
        <source>15 pots of gold</source>
        <extracomment>Option button; fits 111 px (with the button&apos;s circle) at 8.25 pt.</extracomment>
        <translation>15 garnców złota</translation>
    </message>
    <message>
        <source> 1 minute</source>
        <extracomment>Option button; the leading blank lines the digit up under &quot;10&quot;. Fits 105 px (with the button&apos;s circle) at 8.25 pt.</extracomment>
        <translation> 1 minuta</translation>
    </message>
    <message>
        <source> 3 minutes</source>
        <extracomment>Option button; the leading blank lines the digit up under &quot;10&quot;. Fits 97 px (with the button&apos;s circle) at 8.25 pt.</extracomment>
        <translation> 3 minuty</translation>
    </message>
    <message>
        <source> 5 minutes</source>
        <extracomment>Option button; the leading blank lines the digit up under &quot;10&quot;. Fits 105 px (with the button&apos;s circle) at 8.25 pt.</extracomment>
        <translation> 5 minut</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <extracomment>Option button; fits 97 px (with the button&apos;s circle) at 8.25 pt.</extracomment>
        <translation>10 minut</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Window title until the game&apos;s title is put before it.</extracomment>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Number of Pots of Gold</source>
        <extracomment>Frame title; fits 137 px at 8.25 pt.</extracomment>
        <translation>Liczba garnców złota</translation>
    </message>
    <message>
        <source>Length of Game</source>
        <extracomment>Frame title; fits 129 px at 8.25 pt.</extracomment>
        <translation>Czas gry</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Fits a 73 x 25 px button at 8.25 pt.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1--Options</source>
        <comment>%1 is the game&apos;s title</comment>
        <translation>%1--Opcje</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source> filename</source>
        <comment>placeholder until a file is chosen; the leading blank is a margin</comment>
        <translation> nazwa pliku</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Fits a 73 x 25 px button at 8.25 pt.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1--Load Question File</source>
        <comment>%1 is the game&apos;s title</comment>
        <translation>%1--Wczytaj plik pytań</translation>
    </message>
</context>
<context>
    <name>Form6</name>
    <message>
        <source>High Scores</source>
        <extracomment>Window title until the game&apos;s title and the score file&apos;s name replace it.</extracomment>
        <translation>Najlepsze wyniki</translation>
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
        <translation>ŹLE!  Poprawna odpowiedź to:</translation>
    </message>
    <message>
        <source>%1--Load New Questions</source>
        <comment>%1 is the game&apos;s title</comment>
        <translation>%1--Wczytaj nowe pytania</translation>
    </message>
    <message>
        <source>Old Scores Kept</source>
        <extracomment>%1 is the score file&apos;s name, %2 the name of the copy of the old file.</extracomment>
        <translation>Zachowano stare wyniki</translation>
    </message>
    <message>
        <source>Not all of the score file &quot;%1&quot; was in the high-score table, so the old file was kept as &quot;%2&quot;.</source>
        <translation>Nie cała zawartość pliku wyników „%1” trafiła do tabeli najlepszych wyników, dlatego stary plik zachowano jako „%2”.</translation>
    </message>
    <message>
        <source>Scores Not Saved</source>
        <extracomment>%1 is the score file&apos;s name, %2 why it could not be written, as &quot;the disk is full&quot;.</extracomment>
        <translation>Nie zapisano wyników</translation>
    </message>
    <message>
        <source>The score file &quot;%1&quot; could not be written: %2. The new score stays in the table only until the game is closed.</source>
        <translation>Nie udało się zapisać pliku wyników „%1”: %2. Nowy wynik pozostaje w tabeli tylko do zamknięcia gry.</translation>
    </message>
    <message>
        <source>Your score of %1 adds your name to the high score list</source>
        <extracomment>%1 is the score with a blank or a minus sign before it.</extracomment>
        <translation>Twój wynik %1 wpisuje cię do tabeli najlepszych wyników</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Wpisz swoje imię:</translation>
    </message>
    <message>
        <source>High Score</source>
        <translation>Najlepszy wynik</translation>
    </message>
    <message>
        <source>%1 Scores--%2</source>
        <comment>%1 is the game&apos;s title, %2 the score file&apos;s name</comment>
        <extracomment>The high-score window&apos;s caption after a new entry: the title, a blank, the word for scores, two hyphens and the score file, in that order, as the window&apos;s other caption is the title, two hyphens and the score file.</extracomment>
        <translation>%1 Najlepsze wyniki--%2</translation>
    </message>
    <message>
        <source>High Scores Changed</source>
        <extracomment>%1 is the score file&apos;s name, %2 the score, as a plain number.</extracomment>
        <translation>Zmieniono najlepsze wyniki</translation>
    </message>
    <message>
        <source>Another game has saved higher scores in &quot;%1&quot; in the meantime, so the score of %2 no longer makes the high-score list.</source>
        <translation>W międzyczasie inna gra zapisała wyższe wyniki w „%1”, dlatego wynik %2 nie mieści się już w tabeli najlepszych wyników.</translation>
    </message>
    <message>
        <source>%1--Get Questions Online</source>
        <comment>%1 is the game&apos;s title</comment>
        <translation>%1--Pobierz pytania z internetu</translation>
    </message>
    <message>
        <source>There are no questions to write.</source>
        <translation>Nie ma pytań do zapisania.</translation>
    </message>
    <message>
        <source>Mixed Questions</source>
        <extracomment>The name of a question file of questions from every category, as it is written before &quot;.qtn&quot;: no dots, no slashes.</extracomment>
        <translation>Pytania mieszane</translation>
    </message>
    <message>
        <source>The game&apos;s folder has no free name left for a question file of these questions.</source>
        <translation>W folderze gry nie ma już wolnej nazwy dla pliku z tymi pytaniami.</translation>
    </message>
    <message>
        <source>The questions could not be written to &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 why it could not be written, as &quot;the disk is full&quot;.</extracomment>
        <translation>Nie udało się zapisać pytań w „%1”: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) written to &quot;%1&quot;, which the game plays from now on.</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>
            <numerusform>Zapisano %n pytanie w „%1”: od teraz gra zadaje pytania z tego pliku.</numerusform>
            <numerusform>Zapisano %n pytania w „%1”: od teraz gra zadaje pytania z tego pliku.</numerusform>
            <numerusform>Zapisano %n pytań w „%1”: od teraz gra zadaje pytania z tego pliku.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Gift</name>
    <message>
        <source>%1, which the game cannot ask (only multiple choice and true/false): %2 is left out</source>
        <extracomment>%1 is the kind of question, as &quot;a short-answer question&quot;; %2 the question, quoted.</extracomment>
        <translation>%1, którego gra nie może zadać (zadaje tylko pytania wielokrotnego wyboru i prawda/fałsz): %2 zostaje pominięte</translation>
    </message>
    <message>
        <source>a description without answers</source>
        <translation>opis bez odpowiedzi</translation>
    </message>
    <message>
        <source>the answers that begin with &quot;{&quot; are never closed by &quot;}&quot;: %1 is left out</source>
        <translation>odpowiedzi, które zaczynają się od &quot;{&quot;, nigdzie nie są zamknięte przez &quot;}&quot;: %1 zostaje pominięte</translation>
    </message>
    <message>
        <source>a missing-word question</source>
        <translation>pytanie z luką</translation>
    </message>
    <message>
        <source>an essay question</source>
        <translation>pytanie opisowe</translation>
    </message>
    <message>
        <source>a numerical question</source>
        <translation>pytanie numeryczne</translation>
    </message>
    <message>
        <source>True</source>
        <extracomment>The answers of a true/false question, written into the question file.</extracomment>
        <translation>Prawda</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Fałsz</translation>
    </message>
    <message>
        <source>a matching question</source>
        <translation>pytanie na dopasowanie</translation>
    </message>
    <message>
        <source>a short-answer question</source>
        <translation>pytanie z krótką odpowiedzią</translation>
    </message>
    <message numerus="yes">
        <source>several answers are correct: the first, %1, is the correct answer, and %n more is left out: %2</source>
        <extracomment>%1 is the first correct answer, %2 the others, quoted.</extracomment>
        <translation>
            <numerusform>kilka odpowiedzi jest poprawnych: pierwsza, %1, jest poprawną odpowiedzią, a %n kolejna zostaje pominięta: %2</numerusform>
            <numerusform>kilka odpowiedzi jest poprawnych: pierwsza, %1, jest poprawną odpowiedzią, a %n kolejne zostają pominięte: %2</numerusform>
            <numerusform>kilka odpowiedzi jest poprawnych: pierwsza, %1, jest poprawną odpowiedzią, a %n kolejnych zostaje pominiętych: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>not GIFT text: no question has answers in braces</source>
        <translation>to nie jest tekst GIFT: żadne pytanie nie ma odpowiedzi w nawiasach klamrowych</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>%1--Help</source>
        <comment>%1 is the game&apos;s title</comment>
        <translation>%1--Pomoc</translation>
    </message>
    <message>
        <source>The help document &quot;%1&quot; is too large or too deeply nested to be shown.</source>
        <translation>Dokument pomocy „%1” jest za duży lub zbyt głęboko zagnieżdżony, by go pokazać.</translation>
    </message>
    <message>
        <source>The help document &quot;%1&quot; could not be read.</source>
        <translation>Nie udało się odczytać dokumentu pomocy „%1”.</translation>
    </message>
    <message>
        <source>The help document &quot;%1&quot; could not be found.</source>
        <translation>Nie znaleziono dokumentu pomocy „%1”.</translation>
    </message>
</context>
<context>
    <name>ImportCsv</name>
    <message>
        <source>not enough memory to read a field: the rest of the file is not read</source>
        <translation>za mało pamięci, by odczytać pole: reszta pliku nie jest czytana</translation>
    </message>
    <message>
        <source>a quoted field that begins in this row is never closed: everything up to the end of the file is in it</source>
        <translation>pole w cudzysłowie, które zaczyna się w tym wierszu, nigdy się nie kończy: należy do niego wszystko do końca pliku</translation>
    </message>
    <message>
        <source>the header names no column for the correct answer: the columns are read in order, question, correct answer, wrong answers</source>
        <translation>nagłówek nie wskazuje kolumny z poprawną odpowiedzią: kolumny są czytane po kolei, pytanie, poprawna odpowiedź, błędne odpowiedzi</translation>
    </message>
    <message numerus="yes">
        <source>the correct answer is given as %1, which names none of the %n answers: %2 is left out</source>
        <extracomment>%1 is what the row gives as its correct answer, %2 the question, both quoted.</extracomment>
        <translation>
            <numerusform>poprawna odpowiedź jest podana jako %1, co nie wskazuje żadnej z %n odpowiedzi: %2 zostaje pominięte</numerusform>
            <numerusform>poprawna odpowiedź jest podana jako %1, co nie wskazuje żadnej z %n odpowiedzi: %2 zostaje pominięte</numerusform>
            <numerusform>poprawna odpowiedź jest podana jako %1, co nie wskazuje żadnej z %n odpowiedzi: %2 zostaje pominięte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 names several answers as correct: the first, %2, is the correct answer, and %n more is left out: %3</source>
        <extracomment>%1 is what the row gives as its correct answers, %2 the first of them, %3 the others, all quoted.</extracomment>
        <translation>
            <numerusform>%1 wskazuje kilka poprawnych odpowiedzi: pierwsza, %2, jest poprawną odpowiedzią, a %n kolejna zostaje pominięta: %3</numerusform>
            <numerusform>%1 wskazuje kilka poprawnych odpowiedzi: pierwsza, %2, jest poprawną odpowiedzią, a %n kolejne zostają pominięte: %3</numerusform>
            <numerusform>%1 wskazuje kilka poprawnych odpowiedzi: pierwsza, %2, jest poprawną odpowiedzią, a %n kolejnych zostaje pominiętych: %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>line %1</source>
        <translation>wiersz %1</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Poprawna</translation>
    </message>
    <message>
        <source>Wrong answer %1</source>
        <translation>Błędna %1</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>Import: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>Nie można odczytać „%1”: %2</translation>
    </message>
    <message>
        <source>Read as:</source>
        <translation>Odczytano jako:</translation>
    </message>
    <message>
        <source>Records to add</source>
        <translation>Rekordy do dodania</translation>
    </message>
    <message>
        <source>What the import re&amp;ports:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Uwagi z importu:</translation>
    </message>
    <message>
        <source>What the import reports</source>
        <translation>Uwagi z importu</translation>
    </message>
    <message>
        <source>&amp;Add Records</source>
        <extracomment>&amp; marks the access key, unique within the window.
----------
The import window&apos;s button, when the records go into new files; &amp; marks the access key.</extracomment>
        <translation>&amp;Dodaj rekordy</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported: %2</source>
        <translation>Nie można zaimportować „%1”: %2</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Przecinek</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Średnik</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>&amp;Delimiter:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Separator:</translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>The choice of header row when no row names the columns.</extracomment>
        <translation>(brak)</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Kolumna %1</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Kolumna %1: %2</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Wiersz %1: %2</translation>
    </message>
    <message>
        <source>UTF-8 with a byte-order mark</source>
        <translation>UTF-8 ze znacznikiem BOM</translation>
    </message>
    <message>
        <source>Spreadsheet file (CSV or TSV)</source>
        <extracomment>A format of the import window&apos;s list.</extracomment>
        <translation>Plik arkusza kalkulacyjnego (CSV lub TSV)</translation>
    </message>
    <message>
        <source>Trivia-service JSON</source>
        <extracomment>A format of the import window&apos;s list.</extracomment>
        <translation>JSON serwisu z quizami</translation>
    </message>
    <message>
        <source>Trivia-archive text</source>
        <extracomment>A format of the import window&apos;s list.</extracomment>
        <translation>Tekst archiwum quizów</translation>
    </message>
    <message>
        <source>Aiken text</source>
        <extracomment>A format of the import window&apos;s list: the plain text of learning platforms.</extracomment>
        <translation>Tekst Aiken</translation>
    </message>
    <message>
        <source>GIFT text</source>
        <extracomment>A format of the import window&apos;s list: the plain text of learning platforms.</extracomment>
        <translation>Tekst GIFT</translation>
    </message>
    <message>
        <source>Not read</source>
        <extracomment>What a column of a spreadsheet file holds: nothing the import reads.</extracomment>
        <translation>Pomijana</translation>
    </message>
    <message>
        <source>Wrong answer</source>
        <extracomment>What a column of a spreadsheet file holds.</extracomment>
        <translation>Błędna</translation>
    </message>
    <message>
        <source>Answer to choose from</source>
        <extracomment>What a column of a spreadsheet file holds: one of the answers, the correct one among them.</extracomment>
        <translation>Odpowiedź do wyboru</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Trudność</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported: it is neither a spreadsheet file (CSV or TSV) nor trivia-service JSON nor trivia-archive, Aiken or GIFT text.</source>
        <translation>Nie można zaimportować „%1”: to nie jest ani plik arkusza kalkulacyjnego (CSV lub TSV), ani JSON serwisu z quizami, ani tekst archiwum quizów, Aiken lub GIFT.</translation>
    </message>
    <message>
        <source>Add Questions from the Trivia Service: %1</source>
        <extracomment>Title of the import window for questions fetched online; %1 names them, as &quot;Science &amp; Nature&quot;.</extracomment>
        <translation>Dodaj pytania z serwisu z quizami: %1</translation>
    </message>
    <message>
        <source>questions from the trivia service</source>
        <translation>pytania z serwisu z quizami</translation>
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
        <source>Encoding</source>
        <translation>Kodowanie</translation>
    </message>
    <message>
        <source>As detected: %1</source>
        <extracomment>The first choice of the encoding list; %1 is the encoding the import found, as &quot;UTF-8&quot;.</extracomment>
        <translation>Wykryte: %1</translation>
    </message>
    <message>
        <source>&amp;Encoding:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Kodowanie:</translation>
    </message>
    <message>
        <source>&amp;Records to add (untick those to leave out):</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Rekordy do dodania (odznacz te do pominięcia):</translation>
    </message>
    <message>
        <source>Tic&amp;k All</source>
        <extracomment>Button under the import preview; &amp; marks the access key, unique within the window.</extracomment>
        <translation>Zaznacz &amp;wszystkie</translation>
    </message>
    <message>
        <source>U&amp;ntick All</source>
        <extracomment>Button under the import preview; &amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Odznacz wszystkie</translation>
    </message>
    <message>
        <source>Add them to the qui&amp;z</source>
        <extracomment>Where imported records go; &amp; marks the access key, unique within the window.</extracomment>
        <translation>Dodaj je do &amp;quizu</translation>
    </message>
    <message>
        <source>Write them as ne&amp;w question files of at most 100 records each</source>
        <extracomment>Where imported records go; &amp; marks the access key, unique within the window.</extracomment>
        <translation>Zapisz je jako &amp;nowe pliki pytań, po najwyżej 100 rekordów w każdym</translation>
    </message>
    <message>
        <source>Write a new question file f&amp;or each category, named after it</source>
        <extracomment>Where imported records go; &amp; marks the access key, unique within the window.</extracomment>
        <translation>Zapisz osobny &amp;plik pytań dla każdej kategorii, nazwany jak ona</translation>
    </message>
    <message>
        <source>Header row</source>
        <translation>Wiersz nagłówka</translation>
    </message>
    <message>
        <source>&amp;Header row:</source>
        <extracomment>The row of a spreadsheet file that names its columns; &amp; marks the access key, unique within the window.</extracomment>
        <translation>Wiersz nagłówk&amp;a:</translation>
    </message>
    <message>
        <source>What the &amp;columns hold:</source>
        <extracomment>Over a list of the columns of a spreadsheet file; &amp; marks the access key, unique within the window.</extracomment>
        <translation>Zawartość kolu&amp;mn:</translation>
    </message>
    <message>
        <source>The correct answer is &amp;given as the number or letter of an answer</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>Poprawna odpowiedź jest podana jako numer lub litera &amp;jednej z odpowiedzi</translation>
    </message>
    <message>
        <source>Ca&amp;tegory:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>Kat&amp;egoria:</translation>
    </message>
    <message>
        <source>Difficult&amp;y:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Trudność:</translation>
    </message>
    <message>
        <source>(any)</source>
        <extracomment>The first choice of the category and difficulty filters.</extracomment>
        <translation>(wszystkie)</translation>
    </message>
    <message>
        <source>Read as %1, though it could also be %2: another format can be chosen above.</source>
        <extracomment>%1 is the format the file is read as, %2 another, as &quot;Aiken text&quot; and &quot;a spreadsheet file (CSV or TSV)&quot;.</extracomment>
        <translation>Odczytano jako %1, choć może to być też %2: powyżej można wybrać inny format.</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) can be added.</source>
        <translation>
            <numerusform>Można dodać %n rekord.</numerusform>
            <numerusform>Można dodać %n rekordy.</numerusform>
            <numerusform>Można dodać %n rekordów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) left out.</source>
        <translation>
            <numerusform>Pominięto %n rekord.</numerusform>
            <numerusform>Pominięto %n rekordy.</numerusform>
            <numerusform>Pominięto %n rekordów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n repeat(s) a question already asked and start(s) unticked.</source>
        <translation>
            <numerusform>%n rekord powtarza wcześniejsze pytanie i na początku jest odznaczony.</numerusform>
            <numerusform>%n rekordy powtarzają wcześniejsze pytania i na początku są odznaczone.</numerusform>
            <numerusform>%n rekordów powtarza wcześniejsze pytania i na początku jest odznaczonych.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) chosen.</source>
        <translation>
            <numerusform>Wybrano %n rekord.</numerusform>
            <numerusform>Wybrano %n rekordy.</numerusform>
            <numerusform>Wybrano %n rekordów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>With them the quiz has %n record(s), but the game reads only the first 100 of a file: write them as new question files instead, or save the quiz as several files.</source>
        <translation>
            <numerusform>Z nimi quiz ma %n rekord, ale gra czyta tylko pierwsze 100 rekordów pliku: zapisz je zamiast tego jako nowe pliki pytań albo zapisz quiz jako kilka plików.</numerusform>
            <numerusform>Z nimi quiz ma %n rekordy, ale gra czyta tylko pierwsze 100 rekordów pliku: zapisz je zamiast tego jako nowe pliki pytań albo zapisz quiz jako kilka plików.</numerusform>
            <numerusform>Z nimi quiz ma %n rekordów, ale gra czyta tylko pierwsze 100 rekordów pliku: zapisz je zamiast tego jako nowe pliki pytań albo zapisz quiz jako kilka plików.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>They make %n new question file(s).</source>
        <translation>
            <numerusform>Tworzą %n nowy plik pytań.</numerusform>
            <numerusform>Tworzą %n nowe pliki pytań.</numerusform>
            <numerusform>Tworzą %n nowych plików pytań.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>They are of %n categor(y/ies), each written to a file of its own.</source>
        <translation>
            <numerusform>Należą do %n kategorii, która trafia do osobnego pliku.</numerusform>
            <numerusform>Należą do %n kategorii, a każda trafia do osobnego pliku.</numerusform>
            <numerusform>Należą do %n kategorii, a każda trafia do osobnego pliku.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wr&amp;ite Files</source>
        <translation>&amp;Zapisz pliki</translation>
    </message>
    <message>
        <source>already in the quiz</source>
        <translation>już jest w quizie</translation>
    </message>
    <message>
        <source>repeats line %1</source>
        <translation>powtarza wiersz %1</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Powtarza</translation>
    </message>
</context>
<context>
    <name>ImportFormats</name>
    <message>
        <source>a spreadsheet file (CSV or TSV)</source>
        <translation>plik arkusza kalkulacyjnego (CSV lub TSV)</translation>
    </message>
    <message>
        <source>trivia-service JSON</source>
        <translation>JSON serwisu z quizami</translation>
    </message>
    <message>
        <source>trivia-archive text</source>
        <translation>tekst archiwum quizów</translation>
    </message>
    <message>
        <source>Aiken text</source>
        <translation>tekst Aiken</translation>
    </message>
    <message>
        <source>GIFT text</source>
        <translation>tekst GIFT</translation>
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
        <translation>%1 B</translation>
    </message>
    <message>
        <source>larger than %1, far more than any collection of questions: it is not read</source>
        <translation>większy niż %1, o wiele więcej niż jakikolwiek zbiór pytań: nie jest czytany</translation>
    </message>
</context>
<context>
    <name>ImportReport</name>
    <message>
        <source>the file is empty: there is nothing to import</source>
        <translation>plik jest pusty: nie ma czego importować</translation>
    </message>
    <message>
        <source>not a spreadsheet file: no comma, semicolon or tab divides its lines into columns</source>
        <translation>to nie jest plik arkusza kalkulacyjnego: żaden przecinek, średnik ani tabulator nie dzieli jego wierszy na kolumny</translation>
    </message>
    <message>
        <source>not trivia-archive text: no line begins a question with &quot;#Q&quot;</source>
        <translation>to nie jest tekst archiwum quizów: żaden wiersz nie zaczyna pytania od &quot;#Q&quot;</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>%1 says why, as &quot;no such file&quot;.</extracomment>
        <translation>nie można odczytać: %1</translation>
    </message>
    <message>
        <source>nothing written: %1</source>
        <extracomment>%1 says why, as &quot;no record can be imported&quot;.</extracomment>
        <translation>nic nie zapisano: %1</translation>
    </message>
    <message>
        <source>the input cannot be imported</source>
        <translation>nie można zaimportować danych wejściowych</translation>
    </message>
    <message>
        <source>no record can be imported</source>
        <translation>nie można zaimportować żadnego rekordu</translation>
    </message>
    <message>
        <source>this record is not written: a question file holds %1 records (--split writes every record)</source>
        <translation>ten rekord nie jest zapisywany: plik pytań mieści %1 rekordów (--split zapisuje wszystkie rekordy)</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation>nie ma folderu %1</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>folder, a nie plik</translation>
    </message>
    <message>
        <source>exists, and is not replaced without --force</source>
        <translation>już istnieje i bez --force nie jest zastępowany</translation>
    </message>
    <message>
        <source>cannot be written: %1</source>
        <extracomment>%1 says why, as &quot;the disk is full&quot;.</extracomment>
        <translation>nie można zapisać: %1</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>nie udało się zapisać %1</translation>
    </message>
    <message>
        <source>of no format the importer reads: not a spreadsheet file (CSV or TSV: no comma, semicolon or tab divides its lines into columns), nor trivia-service JSON, nor trivia-archive, Aiken or GIFT text</source>
        <translation>to żaden z formatów, które czyta importer: ani plik arkusza kalkulacyjnego (CSV lub TSV: żaden przecinek, średnik ani tabulator nie dzieli jego wierszy na kolumny), ani JSON serwisu z quizami, ani tekst archiwum quizów, Aiken lub GIFT</translation>
    </message>
    <message>
        <source>its first line goes on past the first %1 KiB, as far as the importer reads to tell the columns of a spreadsheet file: no question or answer is that long</source>
        <translation>jego pierwszy wiersz wykracza poza pierwsze %1 KiB, które importer czyta, by rozpoznać kolumny pliku arkusza kalkulacyjnego: żadne pytanie ani żadna odpowiedź nie są tak długie</translation>
    </message>
    <message>
        <source>read as %1, though it could also be %2 (--format %3 reads it so)</source>
        <extracomment>%1 is the format chosen, %2 the other one, as &quot;Aiken text&quot; and &quot;a spreadsheet file (CSV or TSV)&quot;; %3 the --format name of the other.</extracomment>
        <translation>odczytano jako %1, choć może to być też %2 (tak czyta go --format %3)</translation>
    </message>
    <message>
        <source>a binary file, not a spreadsheet file (CSV or TSV), trivia-service JSON, or trivia-archive, Aiken or GIFT text</source>
        <translation>plik binarny, a nie plik arkusza kalkulacyjnego (CSV lub TSV), JSON serwisu z quizami ani tekst archiwum quizów, Aiken lub GIFT</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>nie można go otworzyć</translation>
    </message>
    <message>
        <source>a read failed</source>
        <translation>odczyt nie powiódł się</translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 inputs cannot be imported</source>
        <translation>
            <numerusform>nie można zaimportować %n z %1 plików wejściowych</numerusform>
            <numerusform>nie można zaimportować %n z %1 plików wejściowych</numerusform>
            <numerusform>nie można zaimportować %n z %1 plików wejściowych</numerusform>
        </translation>
    </message>
    <message>
        <source>a question of several choices needs a question, a correct answer and a wrong answer: %1 is left out</source>
        <extracomment>%1 is the question, quoted.</extracomment>
        <translation>pytanie z wyborem odpowiedzi wymaga pytania, poprawnej odpowiedzi i błędnej odpowiedzi: %1 zostaje pominięte</translation>
    </message>
    <message>
        <source>no record can be exported</source>
        <translation>nie można wyeksportować żadnego rekordu</translation>
    </message>
    <message>
        <source>no questions were fetched</source>
        <translation>nie pobrano żadnych pytań</translation>
    </message>
    <message>
        <source>%1 has no category %2: --list-categories lists those it has</source>
        <extracomment>%1 is the service&apos;s host name, as opentdb.com, %2 the category asked for, in quotes.</extracomment>
        <translation>%1 nie ma kategorii %2: --list-categories wypisuje te, które ma</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n question(s) fetched from %2</source>
        <extracomment>While the questions come, on a terminal: %1 is how many came so far, %n how many were asked for, %2 the service&apos;s host name, as opentdb.com. Keep it under 70 characters.</extracomment>
        <translation>
            <numerusform>pobrano %1 z %n pytania z serwisu %2</numerusform>
            <numerusform>pobrano %1 z %n pytań z serwisu %2</numerusform>
            <numerusform>pobrano %1 z %n pytań z serwisu %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>this record and the %n after it are not written: a question file holds %1 records (--split writes every record)</source>
        <translation>
            <numerusform>ten rekord i %n następny nie są zapisywane: plik pytań mieści %1 rekordów (--split zapisuje wszystkie rekordy)</numerusform>
            <numerusform>ten rekord i %n następne nie są zapisywane: plik pytań mieści %1 rekordów (--split zapisuje wszystkie rekordy)</numerusform>
            <numerusform>ten rekord i %n następnych nie są zapisywane: plik pytań mieści %1 rekordów (--split zapisuje wszystkie rekordy)</numerusform>
        </translation>
    </message>
    <message>
        <source>this record is not written: it would take the question file past the %1 MiB that the game reads (--split writes every record)</source>
        <translation>ten rekord nie jest zapisywany: plik pytań przekroczyłby z nim %1 MiB, które czyta gra (--split zapisuje wszystkie rekordy)</translation>
    </message>
    <message numerus="yes">
        <source>this record and the %n after it are not written: they would take the question file past the %1 MiB that the game reads (--split writes every record)</source>
        <translation>
            <numerusform>ten rekord i %n następny nie są zapisywane: plik pytań przekroczyłby z nimi %1 MiB, które czyta gra (--split zapisuje wszystkie rekordy)</numerusform>
            <numerusform>ten rekord i %n następne nie są zapisywane: plik pytań przekroczyłby z nimi %1 MiB, które czyta gra (--split zapisuje wszystkie rekordy)</numerusform>
            <numerusform>ten rekord i %n następnych nie są zapisywane: plik pytań przekroczyłby z nimi %1 MiB, które czyta gra (--split zapisuje wszystkie rekordy)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n output file(s) in the way</source>
        <translation>
            <numerusform>na przeszkodzie stoi %n plik wyjściowy</numerusform>
            <numerusform>na przeszkodzie stoją %n pliki wyjściowe</numerusform>
            <numerusform>na przeszkodzie stoi %n plików wyjściowych</numerusform>
        </translation>
    </message>
    <message>
        <source>the standard output</source>
        <extracomment>Where -o - writes the question file.</extracomment>
        <translation>standardowe wyjście</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s), %1 … %2</source>
        <extracomment>The files of a split: how many, the first and the last of them.</extracomment>
        <translation>
            <numerusform>%n plik, %1 … %2</numerusform>
            <numerusform>%n pliki, %1 … %2</numerusform>
            <numerusform>%n plików, %1 … %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) would be written to %1; nothing was written.</source>
        <translation>
            <numerusform>Zostałby zapisany %n rekord (%1); nic nie zapisano.</numerusform>
            <numerusform>Zostałyby zapisane %n rekordy (%1); nic nie zapisano.</numerusform>
            <numerusform>Zostałoby zapisanych %n rekordów (%1); nic nie zapisano.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) written to %1.</source>
        <extracomment>%1 is the file written, or how many files and the first and the last of them (&quot;2 files, a-01.qtn ...&quot;).</extracomment>
        <translation>
            <numerusform>Zapisano %n rekord (%1).</numerusform>
            <numerusform>Zapisano %n rekordy (%1).</numerusform>
            <numerusform>Zapisano %n rekordów (%1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to report.</source>
        <translation>Brak uwag.</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) left out.</source>
        <translation>
            <numerusform>Pominięto %n rekord.</numerusform>
            <numerusform>Pominięto %n rekordy.</numerusform>
            <numerusform>Pominięto %n rekordów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) after the first %1 not written.</source>
        <translation>
            <numerusform>Nie zapisano %n rekordu po pierwszych %1.</numerusform>
            <numerusform>Nie zapisano %n rekordów po pierwszych %1.</numerusform>
            <numerusform>Nie zapisano %n rekordów po pierwszych %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) not written, past the %1 MiB that the game reads.</source>
        <translation>
            <numerusform>Nie zapisano %n rekordu, który wykracza poza %1 MiB czytane przez grę.</numerusform>
            <numerusform>Nie zapisano %n rekordów, które wykraczają poza %1 MiB czytane przez grę.</numerusform>
            <numerusform>Nie zapisano %n rekordów, które wykraczają poza %1 MiB czytane przez grę.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n finding(s) reported.</source>
        <translation>
            <numerusform>Zgłoszono %n uwagę.</numerusform>
            <numerusform>Zgłoszono %n uwagi.</numerusform>
            <numerusform>Zgłoszono %n uwag.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) would be written</source>
        <translation>
            <numerusform>zostałby zapisany %n rekord</numerusform>
            <numerusform>zostałyby zapisane %n rekordy</numerusform>
            <numerusform>zostałoby zapisanych %n rekordów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be written</source>
        <translation>
            <numerusform>nie udało się zapisać %n pliku</numerusform>
            <numerusform>nie udało się zapisać %n plików</numerusform>
            <numerusform>nie udało się zapisać %n plików</numerusform>
        </translation>
    </message>
    <message>
        <source>the standard output could not be written to</source>
        <translation>nie udało się zapisać na standardowe wyjście</translation>
    </message>
</context>
<context>
    <name>ImportRules</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The end of a list of quoted answers: %1 is the ones before, joined by &quot;, &quot;, %2 the last one.</extracomment>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>no question: this record is left out</source>
        <translation>brak pytania: ten rekord zostaje pominięty</translation>
    </message>
    <message>
        <source>question shorter than %1 characters, which the game never asks: %2 is left out</source>
        <translation>pytanie krótsze niż %1 znaków (takich gra nigdy nie zadaje): %2 zostaje pominięte</translation>
    </message>
    <message>
        <source>no correct answer: %1 is left out</source>
        <translation>brak poprawnej odpowiedzi: pytanie %1 zostaje pominięte</translation>
    </message>
    <message>
        <source>wrong answer %1 is the same as the correct answer, so choosing it would count as correct: it is left out</source>
        <translation>błędna odpowiedź %1 jest taka sama jak poprawna, więc jej wybranie liczyłoby się jako trafienie: zostaje pominięta</translation>
    </message>
    <message>
        <source>wrong answer %1 is given twice: it is kept once</source>
        <translation>błędna odpowiedź %1 występuje dwa razy: zostaje zachowana raz</translation>
    </message>
    <message>
        <source>no wrong answer: %1 is left out</source>
        <translation>brak błędnej odpowiedzi: pytanie %1 zostaje pominięte</translation>
    </message>
    <message numerus="yes">
        <source>%1 wrong answers, more than three: the first three are kept, and %n more is left out: %2</source>
        <extracomment>%1 is the number of wrong answers, %2 the quoted ones left out, as &quot;A&quot;, &quot;B&quot; and &quot;C&quot;.</extracomment>
        <translation>
            <numerusform>błędnych odpowiedzi: %1, więcej niż trzy: zostają pierwsze trzy, a %n kolejna zostaje pominięta: %2</numerusform>
            <numerusform>błędnych odpowiedzi: %1, więcej niż trzy: zostają pierwsze trzy, a %n kolejne zostają pominięte: %2</numerusform>
            <numerusform>błędnych odpowiedzi: %1, więcej niż trzy: zostają pierwsze trzy, a %n kolejnych zostaje pominiętych: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>a text of this record is longer than any line the game reads, which reads %1 MiB of a question file: %2 is left out</source>
        <translation>tekst tego rekordu jest dłuższy niż jakikolwiek wiersz, jaki czyta gra (czyta ona %1 MiB pliku pytań): %2 zostaje pominięte</translation>
    </message>
    <message>
        <source>the same question as line %1</source>
        <extracomment>%1 is the line of the first one, in the same file.</extracomment>
        <translation>to samo pytanie co w wierszu %1</translation>
    </message>
    <message>
        <source>the same question as %1:%2</source>
        <extracomment>%1 is the other file, %2 the line of the first one in it.</extracomment>
        <translation>to samo pytanie co w %1:%2</translation>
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
        <translation>Anuluj</translation>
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
        <translation>Użycie: mirel-check FILE...
Czyta każdy plik pytań Quillimora tak jak gra i wiersz po wierszu zgłasza, na co trafiłby gracz:
pytania, które nigdy nie padają, odpowiedzi, których nie da się wybrać albo które przez pomyłkę
liczą się jako poprawne, powtórzone pytania, urwany ostatni rekord, rekordy po setnym, wiersze
odczytane jako Windows-1252 i znaki nowego wiersza, które nie kończą wiersza.
Kod wyjścia: 0 nic nie znaleziono, 1 coś zgłoszono, 2 nie udało się odczytać pliku.</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>nieznana opcja %1</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why, as &quot;no such file&quot;.</extracomment>
        <translation>%1: nie można odczytać: %2</translation>
    </message>
    <message>
        <source>nothing found</source>
        <translation>brak uwag</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) checked</source>
        <translation>
            <numerusform>sprawdzono %n plik</numerusform>
            <numerusform>sprawdzono %n pliki</numerusform>
            <numerusform>sprawdzono %n plików</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) loaded</source>
        <translation>
            <numerusform>wczytano %n rekord</numerusform>
            <numerusform>wczytano %n rekordy</numerusform>
            <numerusform>wczytano %n rekordów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n finding(s)</source>
        <translation>
            <numerusform>zgłoszono %n uwagę</numerusform>
            <numerusform>zgłoszono %n uwagi</numerusform>
            <numerusform>zgłoszono %n uwag</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) not read</source>
        <translation>
            <numerusform>nie odczytano %n pliku</numerusform>
            <numerusform>nie odczytano %n plików</numerusform>
            <numerusform>nie odczytano %n plików</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MirelImport</name>
    <message>
        <source>%1 needs the name of the file to write</source>
        <translation>%1 wymaga nazwy pliku do zapisania</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>nieznana opcja %1</translation>
    </message>
    <message>
        <source>no output file: give it with -o</source>
        <translation>brak pliku wyjściowego: podaj go przez -o</translation>
    </message>
    <message>
        <source>no input file</source>
        <translation>brak pliku wejściowego</translation>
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
        <translation>Użycie: mirel-import [OPTION]... -o OUTPUT INPUT...
        mirel-import --online [OPTION]... -o OUTPUT
        mirel-import --online --list-categories
        mirel-import --to FORMAT [--force] [--dry-run] -o OUTPUT QUESTIONFILE...
Zamienia zbiory pytań w plik pytań Quillimora: pliki arkuszy kalkulacyjnych (CSV lub TSV;
przecinek, średnik lub tabulator), JSON serwisu z quizami (otdb), tekst archiwum quizów (otqa)
oraz tekst Aiken i GIFT z platform edukacyjnych. Bez --format format każdego wejścia jest
rozpoznawany po jego treści. Z --online pytania pochodzą z Open Trivia Database
(https://opentdb.com albo adres podany w QUILLIMOR_TRIVIA_URL) zamiast z plików INPUT.
Z --to działa w drugą stronę: pliki pytań stają się jednym plikiem arkusza kalkulacyjnego (csv)
albo tekstem Aiken lub GIFT, który importują platformy edukacyjne.
  -o, --output FILE    plik do zapisania (plik pytań: UTF-8, CR LF, pięć wierszy na rekord);
                       - zapisuje go na standardowe wyjście
  --split              ponad 100 rekordów: zapisz FILE-01, FILE-02, ... po 100 rekordów każdy
                       (bez tej opcji zapisywanych jest tylko pierwszych 100)
  --split-by category  osobny plik dla każdej kategorii, FILE-CATEGORY, i FILE dla rekordów
                       bez kategorii
  --force              zastąp istniejące pliki wyjściowe
  -n, --dry-run        powiedz, co zostałoby zapisane, i nic nie zapisuj
  --format FORMAT      czytaj każde wejście jako csv, otdb, otqa, aiken lub gift
  --to FORMAT          zapisz pliki pytań jako csv, aiken lub gift
  --online             pobierz pytania z serwisu z quizami, po 50 na zapytanie, jedno
                       zapytanie co 5 sekund
  --list-categories    z --online: wypisz kategorie serwisu, ID i NAME
  --category ID|NAME   pytania z jednej kategorii (bez tej opcji: z dowolnej)
  --difficulty LEVEL   easy, medium lub hard (łatwe, średnie, trudne; bez tej opcji: dowolne)
  --type TYPE          multiple (wielokrotnego wyboru) lub boolean (prawda/fałsz) (bez tej
                       opcji: oba)
  --amount N           ile pytań: od 1 do 1000, bez tej opcji 50; ponad 100 wymaga --split
Rekordy, których gra nigdy nie mogłaby zadać, są pomijane. Uwagi trafiają na stderr jako
FILE:LINE: komunikat.
Kod wyjścia: 0 zapisano, brak uwag; 1 zapisano, coś zgłoszono; 2 nic nie zapisano.</translation>
    </message>
    <message>
        <source>%1 does not go with --online: the questions come from the trivia service</source>
        <extracomment>%1 is the option, as --format.</extracomment>
        <translation>%1 nie pasuje do --online: pytania pochodzą z serwisu z quizami</translation>
    </message>
    <message>
        <source>--online reads no input files: the questions come from the trivia service</source>
        <translation>--online nie czyta plików wejściowych: pytania pochodzą z serwisu z quizami</translation>
    </message>
    <message>
        <source>--list-categories prints the categories to the standard output: not with -o</source>
        <translation>--list-categories wypisuje kategorie na standardowe wyjście: nie z -o</translation>
    </message>
    <message>
        <source>--list-categories takes no other option than --online</source>
        <translation>--list-categories nie przyjmuje innych opcji niż --online</translation>
    </message>
    <message>
        <source>--amount %1 is more than the %2 records a question file holds: with --split they are all written, %2 to a file</source>
        <extracomment>%1 is the amount asked for, %2 how many records a question file holds, 100.</extracomment>
        <translation>--amount %1 to więcej niż %2 rekordów, które mieści plik pytań: z --split zapisywane są wszystkie, po %2 w pliku</translation>
    </message>
    <message>
        <source>-o - writes one file to the standard output: not with --split or --split-by</source>
        <translation>-o - zapisuje jeden plik na standardowe wyjście: nie z --split ani --split-by</translation>
    </message>
    <message>
        <source>--split-by takes category</source>
        <translation>--split-by przyjmuje category</translation>
    </message>
    <message>
        <source>--format needs csv, otdb, otqa, aiken or gift</source>
        <translation>--format wymaga csv, otdb, otqa, aiken lub gift</translation>
    </message>
    <message>
        <source>unknown format %1: it is csv, otdb, otqa, aiken or gift</source>
        <translation>nieznany format %1: możliwe są csv, otdb, otqa, aiken i gift</translation>
    </message>
    <message>
        <source>--to needs csv, aiken or gift</source>
        <translation>--to wymaga csv, aiken lub gift</translation>
    </message>
    <message>
        <source>unknown format %1 to write: it is csv, aiken or gift</source>
        <translation>nieznany format zapisu %1: możliwe są csv, aiken i gift</translation>
    </message>
    <message>
        <source>--category needs the id or the name of a category</source>
        <translation>--category wymaga identyfikatora lub nazwy kategorii</translation>
    </message>
    <message>
        <source>--difficulty takes easy, medium or hard</source>
        <translation>--difficulty przyjmuje easy, medium lub hard</translation>
    </message>
    <message>
        <source>--type takes multiple or boolean</source>
        <translation>--type przyjmuje multiple lub boolean</translation>
    </message>
    <message>
        <source>--amount takes a number of questions from 1 to %1</source>
        <extracomment>%1 is the most, 1000.</extracomment>
        <translation>--amount przyjmuje liczbę pytań od 1 do %1</translation>
    </message>
    <message>
        <source>%1 goes with --online, which fetches questions from the trivia service</source>
        <extracomment>%1 is the option, as --category.</extracomment>
        <translation>%1 działa razem z --online, które pobiera pytania z serwisu z quizami</translation>
    </message>
    <message>
        <source>--format and --to do not go together: with --to the inputs are question files</source>
        <translation>--format i --to nie idą w parze: z --to wejściem są pliki pytań</translation>
    </message>
    <message>
        <source>--split and --to do not go together: with --to the output is one file</source>
        <translation>--split i --to nie idą w parze: z --to wyjściem jest jeden plik</translation>
    </message>
</context>
<context>
    <name>QuestionEditor</name>
    <message>
        <source>Question Editor</source>
        <translation>Edytor pytań</translation>
    </message>
    <message>
        <source>The file is empty: the game loads no questions from it.</source>
        <translation>Plik jest pusty: gra nie wczytuje z niego żadnych pytań.</translation>
    </message>
    <message>
        <source>The file has only 1 byte: the game loads no questions from it.</source>
        <translation>Plik ma tylko 1 bajt: gra nie wczytuje z niego żadnych pytań.</translation>
    </message>
    <message>
        <source>Line %1 (record %2, %3) holds a line feed without a carriage return, which does not end a line: it stays in the text, shown as ↵.</source>
        <translation>Wiersz %1 (rekord %2, %3) zawiera znak nowego wiersza bez powrotu karetki, który nie kończy wiersza: zostaje w tekście, pokazany jako ↵.</translation>
    </message>
    <message>
        <source>The file holds NUL bytes: it is binary data, not a question file.</source>
        <translation>Plik zawiera bajty NUL: to dane binarne, a nie plik pytań.</translation>
    </message>
    <message>
        <source>The file ends with an empty line, which the game counts as one more record (record %1) with an empty question.</source>
        <translation>Plik kończy się pustym wierszem, który gra liczy jako kolejny rekord (rekord %1) z pustym pytaniem.</translation>
    </message>
    <message>
        <source>The file ends inside record %1: the answers it does not have are empty.</source>
        <translation>Plik kończy się w środku rekordu %1: brakujące odpowiedzi są puste.</translation>
    </message>
    <message>
        <source>The questions in &quot;%1&quot; have changes that are not saved. Save them?</source>
        <translation>Pytania w „%1” mają niezapisane zmiany. Zapisać je?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>Entry of the editor&apos;s File menu; &amp; marks the access key, unique within that menu.
----------
Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>&amp;Odrzuć</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was read as Windows-1252, but some of its texts now have characters that Windows-1252 does not have. Save it in UTF-8 instead? The game reads both.</source>
        <translation>„%1” odczytano jako Windows-1252, ale niektóre teksty mają teraz znaki, których Windows-1252 nie ma. Zapisać plik w UTF-8? Gra czyta oba kodowania.</translation>
    </message>
    <message>
        <source>Save in &amp;UTF-8</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>Zapisz w &amp;UTF-8</translation>
    </message>
    <message>
        <source>%1 Saving replaces &quot;%2&quot; with what the editor holds, and the rest of the file is lost. Save all the same?</source>
        <translation>%1 Zapisanie zastąpi „%2” zawartością edytora, a reszta pliku przepadnie. Zapisać mimo to?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>Za&amp;stąp</translation>
    </message>
    <message>
        <source>Open Question File</source>
        <translation>Otwórz plik pytań</translation>
    </message>
    <message>
        <source>Question files (*.qtn *.dat);;All files (*)</source>
        <translation>Pliki pytań (*.qtn *.dat);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Save Question File</source>
        <translation>Zapisz plik pytań</translation>
    </message>
    <message>
        <source>Import Questions</source>
        <translation>Importuj pytania</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Rekordy</translation>
    </message>
    <message>
        <source>One row a record: the question, the correct answer, three wrong answers and what the checker finds</source>
        <translation>Jeden wiersz na rekord: pytanie, poprawna odpowiedź, trzy błędne odpowiedzi i to, co znajduje sprawdzanie</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Znajdź:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Znajdź</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Następny</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>P&amp;oprzedni</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Zamknij pasek wyszukiwania</translation>
    </message>
    <message>
        <source>Fin&amp;dings (Enter shows the record):</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Uwagi (Enter pokazuje rekord):</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Uwagi</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu of the question editor&apos;s menu bar; &amp; marks the access key, unique among the bar&apos;s menus.</extracomment>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <extracomment>Entry of the editor&apos;s File menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Otwórz...</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <extracomment>Entry of the editor&apos;s File menu; &amp; marks the access key, unique within that menu.
----------
Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>Zapisz &amp;jako...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <extracomment>Entry of the editor&apos;s File menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Importuj...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Entry of the editor&apos;s File menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Za&amp;mknij</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <extracomment>Menu of the question editor&apos;s menu bar; &amp; marks the access key, unique among the bar&apos;s menus.</extracomment>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Entry of the editor&apos;s Edit menu while there is nothing to undo; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>Entry of the editor&apos;s Edit menu: %1 is the step it takes back, as &quot;Edit Record 3&quot;; &amp; marks the access key.</extracomment>
        <translation>&amp;Cofnij: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>Entry of the editor&apos;s Edit menu while there is nothing to redo; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>Entry of the editor&apos;s Edit menu: %1 is the step it does again, as &quot;Edit Record 3&quot;; &amp; marks the access key.</extracomment>
        <translation>&amp;Ponów: %1</translation>
    </message>
    <message>
        <source>Cu&amp;t Records</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Wytnij rekordy</translation>
    </message>
    <message>
        <source>&amp;Copy Records</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Kopiuj rekordy</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Wk&amp;lej</translation>
    </message>
    <message>
        <source>C&amp;lear Cells</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Wyczyść ko&amp;mórki</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Znajdź...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Znajdź &amp;następny</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Znajdź p&amp;oprzedni</translation>
    </message>
    <message>
        <source>Next Fin&amp;ding</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Następna &amp;uwaga</translation>
    </message>
    <message>
        <source>&amp;Records</source>
        <extracomment>Menu of the question editor&apos;s menu bar; &amp; marks the access key, unique among the bar&apos;s menus.</extracomment>
        <translation>&amp;Rekordy</translation>
    </message>
    <message>
        <source>&amp;Add Record</source>
        <extracomment>Entry of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Dodaj rekord</translation>
    </message>
    <message>
        <source>&amp;Insert Record</source>
        <extracomment>Entry of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Wstaw rekord</translation>
    </message>
    <message>
        <source>Du&amp;plicate Records</source>
        <extracomment>Entry of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Du&amp;plikuj rekordy</translation>
    </message>
    <message>
        <source>&amp;Delete Records</source>
        <extracomment>Entry of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Usuń rekordy</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <extracomment>Entry of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Przesuń w &amp;górę</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <extracomment>Entry of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>P&amp;rzesuń w dół</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Bez nazwy</translation>
    </message>
    <message>
        <source>%1[*] - Question Editor</source>
        <translation>%1[*] - Edytor pytań</translation>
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
        <translation>Zapisano w %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not exist yet: saving makes it.</source>
        <translation>„%1” jeszcze nie istnieje: zapisanie go utworzy.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened: %2.</source>
        <translation>Nie można otworzyć „%1”: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read to its end.</source>
        <translation>Nie udało się odczytać „%1” do końca.</translation>
    </message>
    <message>
        <source>The file goes on past the first %1 MiB, which is all the game reads: the editor holds only that part.</source>
        <translation>Plik wykracza poza pierwsze %1 MiB, a tyle tylko gra czyta: edytor zawiera tylko tę część.</translation>
    </message>
    <message>
        <source>The file holds more than %1 records: the editor holds only the first %1.</source>
        <translation>Plik zawiera ponad %1 rekordów: edytor zawiera tylko pierwsze %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be saved: %2</source>
        <translation>Nie udało się zapisać „%1”: %2</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Zapisano %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Plik: %1</translation>
    </message>
    <message>
        <source>Record %1: %2</source>
        <translation>Rekord %1: %2</translation>
    </message>
    <message>
        <source>No findings</source>
        <translation>Brak uwag</translation>
    </message>
    <message>
        <source>Add Record</source>
        <translation>Dodaj rekord</translation>
    </message>
    <message>
        <source>Insert Record</source>
        <translation>Wstaw rekord</translation>
    </message>
    <message>
        <source>Duplicate Record %1</source>
        <translation>Duplikuj rekord %1</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nie znaleziono</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2</source>
        <translation>Nie udało się zapisać „%1”: %2</translation>
    </message>
    <message numerus="yes">
        <source>The file is in Windows-1252: %n line(s) not valid UTF-8. It is saved in Windows-1252 again as long as every character fits.</source>
        <translation>
            <numerusform>Plik jest w kodowaniu Windows-1252: %n wiersz nie jest poprawnym UTF-8. Jest znów zapisywany w Windows-1252, dopóki Windows-1252 ma każdy znak.</numerusform>
            <numerusform>Plik jest w kodowaniu Windows-1252: %n wiersze nie są poprawnym UTF-8. Jest znów zapisywany w Windows-1252, dopóki Windows-1252 ma każdy znak.</numerusform>
            <numerusform>Plik jest w kodowaniu Windows-1252: %n wierszy nie jest poprawnym UTF-8. Jest znów zapisywany w Windows-1252, dopóki Windows-1252 ma każdy znak.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved as %n file(s) of at most 100 records: %1 to %2. The editor shows the first.</source>
        <translation>
            <numerusform>Zapisano jako %n plik po najwyżej 100 rekordów: od %1 do %2. Edytor pokazuje pierwszy z nich.</numerusform>
            <numerusform>Zapisano jako %n pliki po najwyżej 100 rekordów: od %1 do %2. Edytor pokazuje pierwszy z nich.</numerusform>
            <numerusform>Zapisano jako %n plików po najwyżej 100 rekordów: od %1 do %2. Edytor pokazuje pierwszy z nich.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2. None of the files was written, and those that were there are as they were.</source>
        <extracomment>%1 is a file&apos;s name, %2 says why, as &quot;the disk is full&quot;.</extracomment>
        <translation>Nie udało się zapisać „%1”: %2. Nie zapisano żadnego z plików, a te, które już były, pozostały bez zmian.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was removed from the disk: saving makes it again.</source>
        <translation>„%1” usunięto z dysku: zapisanie utworzy go na nowo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program: saving asks before it replaces that change.</source>
        <translation>„%1” zmienił inny program: przed zapisaniem edytor zapyta, czy zastąpić tę zmianę.</translation>
    </message>
    <message numerus="yes">
        <source>Import %n Record(s)</source>
        <translation>
            <numerusform>Importuj %n rekord</numerusform>
            <numerusform>Importuj %n rekordy</numerusform>
            <numerusform>Importuj %n rekordów</numerusform>
        </translation>
    </message>
    <message>
        <source>Mixed Questions</source>
        <extracomment>What questions fetched online of any category are called.</extracomment>
        <translation>Pytania mieszane</translation>
    </message>
    <message numerus="yes">
        <source>Add %n Record(s) from the Trivia Service</source>
        <translation>
            <numerusform>Dodaj %n rekord z serwisu z quizami</numerusform>
            <numerusform>Dodaj %n rekordy z serwisu z quizami</numerusform>
            <numerusform>Dodaj %n rekordów z serwisu z quizami</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported Questions</source>
        <extracomment>The name of a question file for imported records of no category.</extracomment>
        <translation>Zaimportowane pytania</translation>
    </message>
    <message>
        <source>No new file name is left for &quot;%1&quot;. Nothing was written.</source>
        <translation>Nie ma już wolnej nowej nazwy pliku dla „%1”. Nic nie zapisano.</translation>
    </message>
    <message numerus="yes">
        <source>%n question file(s) written: %1 to %2.</source>
        <translation>
            <numerusform>Zapisano %n plik pytań: od %1 do %2.</numerusform>
            <numerusform>Zapisano %n pliki pytań: od %1 do %2.</numerusform>
            <numerusform>Zapisano %n plików pytań: od %1 do %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was exported: %1 wants a question with a correct answer and a wrong answer, and no record of the quiz has both.</source>
        <extracomment>%1 is the format, as &quot;GIFT text&quot;.</extracomment>
        <translation>Nic nie wyeksportowano: %1 wymaga pytania z poprawną i błędną odpowiedzią, a żaden rekord quizu nie ma obu.</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) exported to %1.</source>
        <translation>
            <numerusform>Wyeksportowano %n rekord do %1.</numerusform>
            <numerusform>Wyeksportowano %n rekordy do %1.</numerusform>
            <numerusform>Wyeksportowano %n rekordów do %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) without a correct answer or a wrong answer (record(s) %2) left out: %1 wants both.</source>
        <extracomment>%n records are left out, %2 lists their numbers, as &quot;3, 7, 9&quot;; %1 is the format, as &quot;GIFT text&quot;.</extracomment>
        <translation>
            <numerusform>Pominięto %n rekord bez poprawnej albo bez błędnej odpowiedzi (rekord %2): %1 wymaga obu.</numerusform>
            <numerusform>Pominięto %n rekordy bez poprawnej albo bez błędnej odpowiedzi (rekordy %2): %1 wymaga obu.</numerusform>
            <numerusform>Pominięto %n rekordów bez poprawnej albo bez błędnej odpowiedzi (rekordy %2): %1 wymaga obu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n match(es)</source>
        <translation>
            <numerusform>%n wystąpienie</numerusform>
            <numerusform>%n wystąpienia</numerusform>
            <numerusform>%n wystąpień</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n match(es) replaced</source>
        <translation>
            <numerusform>Zamieniono %n wystąpienie</numerusform>
            <numerusform>Zamieniono %n wystąpienia</numerusform>
            <numerusform>Zamieniono %n wystąpień</numerusform>
        </translation>
    </message>
    <message>
        <source>Sort by %1</source>
        <translation>Sortuj (%1)</translation>
    </message>
    <message>
        <source>Shuffle Records</source>
        <translation>Wymieszaj rekordy</translation>
    </message>
    <message>
        <source>Move Record %1</source>
        <translation>Przenieś rekord %1</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <extracomment>Entry of the editor&apos;s File menu: an untitled quiz; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Nowy</translation>
    </message>
    <message>
        <source>&amp;Play This Quiz</source>
        <extracomment>Entry of the editor&apos;s File menu: the game plays this file from now on; &amp; marks the access key.</extracomment>
        <translation>Za&amp;graj w ten quiz</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <extracomment>Entry of the editor&apos;s File menu: to a spreadsheet or for a learning platform; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Eksportuj...</translation>
    </message>
    <message>
        <source>Get Questions On&amp;line...</source>
        <extracomment>Entry of the editor&apos;s File menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Pobierz pytania z internetu...</translation>
    </message>
    <message>
        <source>R&amp;eplace...</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Z&amp;amień...</translation>
    </message>
    <message>
        <source>S&amp;huffle Records</source>
        <extracomment>Entry of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Wy&amp;mieszaj rekordy</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu of the question editor&apos;s menu bar; &amp; marks the access key, unique among the bar&apos;s menus.</extracomment>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Question Editor &amp;Help</source>
        <extracomment>Entry of the editor&apos;s Help menu: the help document&apos;s chapter on the editor; &amp; marks the access key.</extracomment>
        <translation>&amp;Pomoc edytora pytań</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <extracomment>Submenu of the editor&apos;s File menu: the files opened or saved last; &amp; marks the access key.</extracomment>
        <translation>Ostatnio otwie&amp;rane</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Brak ostatnio otwieranych plików</translation>
    </message>
    <message>
        <source>&amp;Clear the List</source>
        <extracomment>Entry of the editor&apos;s Open Recent menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Wyczyść listę</translation>
    </message>
    <message>
        <source>&amp;Sort By</source>
        <extracomment>Submenu of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Sortuj według</translation>
    </message>
    <message>
        <source>&amp;Question</source>
        <extracomment>Entry of the editor&apos;s Sort By menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Pytanie</translation>
    </message>
    <message>
        <source>&amp;Correct Answer</source>
        <extracomment>Entry of the editor&apos;s Sort By menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>P&amp;oprawna odpowiedź</translation>
    </message>
    <message>
        <source>Wrong Answer &amp;1</source>
        <extracomment>Entry of the editor&apos;s Sort By menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Błędna odpowiedź &amp;1</translation>
    </message>
    <message>
        <source>Wrong Answer &amp;2</source>
        <extracomment>Entry of the editor&apos;s Sort By menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Błędna odpowiedź &amp;2</translation>
    </message>
    <message>
        <source>Wrong Answer &amp;3</source>
        <extracomment>Entry of the editor&apos;s Sort By menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Błędna odpowiedź &amp;3</translation>
    </message>
    <message>
        <source>Show &amp;Only Records with Findings</source>
        <extracomment>Entry of the editor&apos;s Records menu, on or off; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Pokaż &amp;tylko rekordy z uwagami</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program since it was opened or last saved. Saving now replaces that change with the questions shown here.</source>
        <translation>„%1” zmienił inny program, odkąd plik otwarto lub ostatnio zapisano. Zapisanie teraz zastąpi tę zmianę pytaniami widocznymi tutaj.</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>&amp;Nadpisz</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program. Read it again? The editor has no unsaved changes.</source>
        <translation>„%1” zmienił inny program. Wczytać plik ponownie? Edytor nie ma niezapisanych zmian.</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>&amp;Wczytaj ponownie</translation>
    </message>
    <message numerus="yes">
        <source>The quiz has %n record(s), but the game reads only the first 100 of a file.</source>
        <translation>
            <numerusform>Quiz ma %n rekord, ale gra czyta tylko pierwsze 100 rekordów pliku.</numerusform>
            <numerusform>Quiz ma %n rekordy, ale gra czyta tylko pierwsze 100 rekordów pliku.</numerusform>
            <numerusform>Quiz ma %n rekordów, ale gra czyta tylko pierwsze 100 rekordów pliku.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Save them as %n file(s) of at most 100 records each, &quot;%1&quot; to &quot;%2&quot;, or as one file?</source>
        <extracomment>%n files, always more than one; %1 and %2 are the first and the last of them.</extracomment>
        <translation>
            <numerusform>Zapisać je jako %n plik po najwyżej 100 rekordów, od „%1” do „%2”, czy jako jeden plik?</numerusform>
            <numerusform>Zapisać je jako %n pliki po najwyżej 100 rekordów, od „%1” do „%2”, czy jako jeden plik?</numerusform>
            <numerusform>Zapisać je jako %n plików po najwyżej 100 rekordów, od „%1” do „%2”, czy jako jeden plik?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of those files exist(s) and would be replaced.</source>
        <translation>
            <numerusform>%n z tych plików już istnieje i zostałby zastąpiony.</numerusform>
            <numerusform>%n z tych plików już istnieją i zostałyby zastąpione.</numerusform>
            <numerusform>%n z tych plików już istnieje i zostałoby zastąpionych.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save as &amp;Several Files</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>Zapisz jako &amp;kilka plików</translation>
    </message>
    <message>
        <source>Save as &amp;One File</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>Zapisz jako &amp;jeden plik</translation>
    </message>
    <message>
        <source>The game plays the questions as they are saved. Save &quot;%1&quot; first?</source>
        <translation>Gra zadaje pytania w takiej postaci, w jakiej są zapisane. Najpierw zapisać „%1”?</translation>
    </message>
    <message>
        <source>&amp;Save and Play</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>&amp;Zapisz i zagraj</translation>
    </message>
    <message>
        <source>Question collections (*.csv *.tsv *.txt *.json *.gift);;All files (*)</source>
        <translation>Zbiory pytań (*.csv *.tsv *.txt *.json *.gift);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Spreadsheet files (*.csv)</source>
        <translation>Pliki arkuszy kalkulacyjnych (*.csv)</translation>
    </message>
    <message>
        <source>Tab-separated files (*.tsv)</source>
        <translation>Pliki rozdzielane tabulatorami (*.tsv)</translation>
    </message>
    <message>
        <source>Aiken text, for learning platforms (*.txt)</source>
        <extracomment>A type of file in the export&apos;s file dialog.</extracomment>
        <translation>Tekst Aiken dla platform edukacyjnych (*.txt)</translation>
    </message>
    <message>
        <source>GIFT text, for learning platforms (*.gift)</source>
        <extracomment>A type of file in the export&apos;s file dialog.</extracomment>
        <translation>Tekst GIFT dla platform edukacyjnych (*.gift)</translation>
    </message>
    <message>
        <source>Export Questions</source>
        <translation>Eksportuj pytania</translation>
    </message>
    <message>
        <source>No questions yet. To begin, type a question, paste rows copied from a spreadsheet (Ctrl+V), import a file (Ctrl+I), or get questions online (File menu).</source>
        <translation>Nie ma jeszcze pytań. Na początek wpisz pytanie, wklej wiersze skopiowane z arkusza kalkulacyjnego (Ctrl+V), zaimportuj plik (Ctrl+I) albo pobierz pytania z internetu (menu Plik).</translation>
    </message>
    <message numerus="yes">
        <source>This text has %n character(s), too many to edit: paste another text over it, or empty it with Delete.</source>
        <translation>
            <numerusform>Ten tekst ma %n znak, za dużo, by go edytować: wklej na niego inny tekst albo opróżnij go klawiszem Delete.</numerusform>
            <numerusform>Ten tekst ma %n znaki, za dużo, by go edytować: wklej na niego inny tekst albo opróżnij go klawiszem Delete.</numerusform>
            <numerusform>Ten tekst ma %n znaków, za dużo, by go edytować: wklej na niego inny tekst albo opróżnij go klawiszem Delete.</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace &amp;with:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>Zamień n&amp;a:</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Zamień na</translation>
    </message>
    <message>
        <source>Rep&amp;lace</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>Za&amp;mień</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>Zamień &amp;wszystkie</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 record(s)</source>
        <extracomment>%n records of the %1 the game reads from a file; in English the noun goes with %1, always plural.</extracomment>
        <translation>
            <numerusform>%n z %1 rekordów</numerusform>
            <numerusform>%n z %1 rekordów</numerusform>
            <numerusform>%n z %1 rekordów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 records: the game reads the first %2, %n ignored</source>
        <extracomment>%1 is more than %2, the records the game reads; %n of them are ignored.</extracomment>
        <translation>
            <numerusform>rekordy: %1; gra czyta pierwsze %2, pozostałe (%n) pomija</numerusform>
            <numerusform>rekordy: %1; gra czyta pierwsze %2, pozostałe (%n) pomija</numerusform>
            <numerusform>rekordy: %1; gra czyta pierwsze %2, pozostałe (%n) pomija</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n finding(s)</source>
        <translation>
            <numerusform>%n uwaga</numerusform>
            <numerusform>%n uwagi</numerusform>
            <numerusform>%n uwag</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) for %1 turns: questions repeat</source>
        <extracomment>%n questions the game can ask, %1 the turns of a game (5, 10 or 15).</extracomment>
        <translation>
            <numerusform>%n pytanie na %1 tur: pytania się powtarzają</numerusform>
            <numerusform>%n pytania na %1 tur: pytania się powtarzają</numerusform>
            <numerusform>%n pytań na %1 tur: pytania się powtarzają</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Duplicate %n Records</source>
        <translation>
            <numerusform>Duplikuj %n rekord</numerusform>
            <numerusform>Duplikuj %n rekordy</numerusform>
            <numerusform>Duplikuj %n rekordów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear %n Cell(s)</source>
        <translation>
            <numerusform>Wyczyść %n komórkę</numerusform>
            <numerusform>Wyczyść %n komórki</numerusform>
            <numerusform>Wyczyść %n komórek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) copied</source>
        <translation>
            <numerusform>Skopiowano %n rekord</numerusform>
            <numerusform>Skopiowano %n rekordy</numerusform>
            <numerusform>Skopiowano %n rekordów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The clipboard holds more records than the quiz has room for: the editor holds at most %n record(s). Nothing was pasted.</source>
        <translation>
            <numerusform>Schowek zawiera więcej rekordów, niż zmieści quiz: edytor mieści najwyżej %n rekord. Nic nie wklejono.</numerusform>
            <numerusform>Schowek zawiera więcej rekordów, niż zmieści quiz: edytor mieści najwyżej %n rekordy. Nic nie wklejono.</numerusform>
            <numerusform>Schowek zawiera więcej rekordów, niż zmieści quiz: edytor mieści najwyżej %n rekordów. Nic nie wklejono.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Paste %n Record(s)</source>
        <translation>
            <numerusform>Wklej %n rekord</numerusform>
            <numerusform>Wklej %n rekordy</numerusform>
            <numerusform>Wklej %n rekordów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuestionFileWrite</name>
    <message>
        <source>record %1 holds a carriage return, which would end its line</source>
        <translation>rekord %1 zawiera znak powrotu karetki, który zakończyłby jego wiersz</translation>
    </message>
    <message>
        <source>record %1 holds a character that Windows-1252 does not have</source>
        <translation>rekord %1 zawiera znak, którego nie ma w Windows-1252</translation>
    </message>
</context>
<context>
    <name>QuestionFrame</name>
    <message>
        <source>Select the Best Answer</source>
        <extracomment>Title of the frame around the question and its answers; fits 463 px at 8.25 pt.</extracomment>
        <translation>Wskaż dobrą odpowiedź</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Odpowiedź %1</translation>
    </message>
    <message>
        <source>Press %1 to choose this answer</source>
        <translation>Naciśnij %1, by wybrać tę odpowiedź</translation>
    </message>
</context>
<context>
    <name>QuestionTableModel</name>
    <message>
        <source>Edit Record %1</source>
        <translation>Edytuj rekord %1</translation>
    </message>
    <message>
        <source>Delete Record %1</source>
        <translation>Usuń rekord %1</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Przesuń w górę</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Przesuń w dół</translation>
    </message>
    <message>
        <source>question</source>
        <translation>pytanie</translation>
    </message>
    <message>
        <source>correct answer</source>
        <translation>poprawna odpowiedź</translation>
    </message>
    <message>
        <source>wrong answer %1</source>
        <translation>błędna odpowiedź %1</translation>
    </message>
    <message>
        <source>Empty question: this record is never asked</source>
        <translation>Puste pytanie: ten rekord nigdy nie pojawia się w grze</translation>
    </message>
    <message>
        <source>Question shorter than %1 characters: this record is never asked</source>
        <translation>Pytanie krótsze niż %1 znaków: ten rekord nigdy nie pojawia się w grze</translation>
    </message>
    <message>
        <source>The same question as record %1</source>
        <translation>To samo pytanie co w rekordzie %1</translation>
    </message>
    <message>
        <source>No correct answer: no button shows it, so the question can never be answered right</source>
        <translation>Brak poprawnej odpowiedzi: żaden przycisk jej nie pokazuje, więc na pytanie nigdy nie da się odpowiedzieć dobrze</translation>
    </message>
    <message>
        <source>Wrong answer %1 is the same as the correct answer: choosing it counts as correct</source>
        <translation>Błędna odpowiedź %1 jest taka sama jak poprawna: jej wybranie liczy się jako trafienie</translation>
    </message>
    <message>
        <source>Record %1 is past the %2th: the game never reads it</source>
        <translation>Gra czyta tylko %2 rekordów, więc nigdy rekordu %1</translation>
    </message>
    <message>
        <source>Records %1 to %2 are past the %3th: the game never reads them</source>
        <translation>Gra czyta tylko %3 rekordów, więc nigdy rekordów od %1 do %2</translation>
    </message>
    <message>
        <source>No records: a game cannot start</source>
        <translation>Brak rekordów: gra nie może się zacząć</translation>
    </message>
    <message>
        <source>No question among the first %1 records has %2 characters or more: a game cannot start</source>
        <translation>Żadne pytanie wśród pierwszych %1 rekordów nie ma %2 lub więcej znaków: gra nie może się zacząć</translation>
    </message>
    <message>
        <source>Past the %1th record: the game never reads it</source>
        <translation>Po pierwszych %1 rekordach: gra nigdy go nie czyta</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Poprawna</translation>
    </message>
    <message>
        <source>Wrong answer 1</source>
        <translation>Błędna 1</translation>
    </message>
    <message>
        <source>Wrong answer 2</source>
        <translation>Błędna 2</translation>
    </message>
    <message>
        <source>Wrong answer 3</source>
        <translation>Błędna 3</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Uwagi</translation>
    </message>
    <message>
        <source>Record %1, never read by the game</source>
        <translation>Rekord %1, którego gra nigdy nie czyta</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Rekord %1</translation>
    </message>
    <message>
        <source>Replace &quot;%1&quot; with &quot;%2&quot;</source>
        <extracomment>Undo step; %1 is the text that was found, %2 what replaced it.</extracomment>
        <translation>Zamień „%1” na „%2”</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Records</source>
        <extracomment>Undo step; %n is the number of records, always more than one.</extracomment>
        <translation>
            <numerusform>Usuń %n rekord</numerusform>
            <numerusform>Usuń %n rekordy</numerusform>
            <numerusform>Usuń %n rekordów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecordDetail</name>
    <message>
        <source>Q&amp;uestion:</source>
        <extracomment>Label of the record pane&apos;s question field; &amp; marks the access key, unique within the editor&apos;s window.</extracomment>
        <translation>Py&amp;tanie:</translation>
    </message>
    <message>
        <source>C&amp;orrect answer:</source>
        <extracomment>Label of the record pane&apos;s field; &amp; marks the access key, unique within the editor&apos;s window.</extracomment>
        <translation>Poprawna o&amp;dpowiedź:</translation>
    </message>
    <message>
        <source>Wrong answer &amp;1:</source>
        <extracomment>Label of the record pane&apos;s field; &amp; marks the access key, unique within the editor&apos;s window.</extracomment>
        <translation>Błędna odpowiedź &amp;1:</translation>
    </message>
    <message>
        <source>Wrong answer &amp;2:</source>
        <extracomment>Label of the record pane&apos;s field; &amp; marks the access key, unique within the editor&apos;s window.</extracomment>
        <translation>Błędna odpowiedź &amp;2:</translation>
    </message>
    <message>
        <source>Wrong answer &amp;3:</source>
        <extracomment>Label of the record pane&apos;s field; &amp; marks the access key, unique within the editor&apos;s window.</extracomment>
        <translation>Błędna odpowiedź &amp;3:</translation>
    </message>
    <message>
        <source>As the game shows it (the answers in shuffled order):</source>
        <extracomment>Heading above the preview of the game&apos;s question frame.</extracomment>
        <translation>Tak pokaże to gra (odpowiedzi w losowej kolejności):</translation>
    </message>
    <message>
        <source>Preview of the question as the game shows it</source>
        <translation>Podgląd pytania w takiej postaci, w jakiej pokazuje je gra</translation>
    </message>
    <message>
        <source>A text here is too long to edit and shows only its start: paste another text over its cell in the table, or empty it with Delete.</source>
        <translation>Tekst w tym miejscu jest za długi do edycji i widać tylko jego początek: wklej inny tekst na jego komórkę w tabeli albo opróżnij ją klawiszem Delete.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>no file name</source>
        <translation>brak nazwy pliku</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>nie ma takiego pliku</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>folder, a nie plik</translation>
    </message>
    <message>
        <source>a named pipe (FIFO), not a file</source>
        <translation>nazwany potok (FIFO), a nie plik</translation>
    </message>
    <message>
        <source>a device, not a file</source>
        <translation>urządzenie, a nie plik</translation>
    </message>
    <message>
        <source>a socket, not a file</source>
        <translation>gniazdo, a nie plik</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>nie jest to zwykły plik</translation>
    </message>
    <message>
        <source>a loop of symbolic links</source>
        <translation>pętla dowiązań symbolicznych</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>brak dostępu</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>za duży</translation>
    </message>
    <message>
        <source>a read failed</source>
        <translation>odczyt nie powiódł się</translation>
    </message>
</context>
<context>
    <name>ScoreTable</name>
    <message>
        <source>the old file could not first be kept as &quot;%1&quot; (%2)</source>
        <translation>nie udało się najpierw zachować starego pliku jako „%1” (%2)</translation>
    </message>
</context>
<context>
    <name>SharedScoreFile</name>
    <message>
        <source>another game is still saving it (lock file &quot;%1&quot;)</source>
        <extracomment>Follows &quot;could not be written: &quot;; %1 is the lock file&apos;s name, as &quot;mirel.scr.lock&quot;.</extracomment>
        <translation>inna gra wciąż go zapisuje (plik blokady „%1”)</translation>
    </message>
</context>
<context>
    <name>TriviaArchive</name>
    <message>
        <source>no &quot;^&quot; line gives the correct answer: %1 is left out</source>
        <translation>żaden wiersz &quot;^&quot; nie podaje poprawnej odpowiedzi: pytanie %1 zostaje pominięte</translation>
    </message>
    <message>
        <source>the correct answer %1 is none of the choices: %2 is left out</source>
        <translation>poprawnej odpowiedzi %1 nie ma wśród wyborów: pytanie %2 zostaje pominięte</translation>
    </message>
    <message>
        <source>a second &quot;^&quot; line in one record is ignored</source>
        <translation>drugi wiersz &quot;^&quot; w jednym rekordzie jest pomijany</translation>
    </message>
    <message>
        <source>neither a choice (&quot;A ...&quot;) nor a new question (&quot;#Q ...&quot;): this line is ignored</source>
        <translation>ani wybór (&quot;A ...&quot;), ani nowe pytanie (&quot;#Q ...&quot;): ten wiersz jest pomijany</translation>
    </message>
    <message>
        <source>text before the first &quot;#Q&quot; line is ignored</source>
        <translation>tekst przed pierwszym wierszem &quot;#Q&quot; jest pomijany</translation>
    </message>
</context>
<context>
    <name>TriviaFetch</name>
    <message>
        <source>The trivia service&apos;s address %1 is not an http or https address.</source>
        <extracomment>%1 is the address, as the environment variable QUILLIMOR_TRIVIA_URL gives it.</extracomment>
        <translation>Adres serwisu z quizami %1 nie jest adresem http ani https.</translation>
    </message>
    <message>
        <source>Secure connections cannot be made: Qt&apos;s TLS support (its OpenSSL plugin and library) is not installed.</source>
        <translation>Nie można nawiązywać bezpiecznych połączeń: obsługa TLS w Qt (jej wtyczka OpenSSL i biblioteka) nie jest zainstalowana.</translation>
    </message>
    <message>
        <source>The trivia service&apos;s answer is larger than 2 MiB, far more than it ever sends.</source>
        <translation>Odpowiedź serwisu z quizami jest większa niż 2 MiB, znacznie większa niż cokolwiek, co ten serwis wysyła.</translation>
    </message>
    <message numerus="yes">
        <source>The trivia service did not answer within %n second(s).</source>
        <translation>
            <numerusform>Serwis z quizami nie odpowiedział w ciągu %n sekundy.</numerusform>
            <numerusform>Serwis z quizami nie odpowiedział w ciągu %n sekund.</numerusform>
            <numerusform>Serwis z quizami nie odpowiedział w ciągu %n sekund.</numerusform>
        </translation>
    </message>
    <message>
        <source>The trivia service answered with the HTTP status %1 instead of its data.</source>
        <extracomment>%1 is the HTTP status code, as 503.</extracomment>
        <translation>Serwis z quizami odpowiedział kodem stanu HTTP %1 zamiast swoimi danymi.</translation>
    </message>
    <message>
        <source>The trivia service at %1 refused the connection.</source>
        <extracomment>%1 is the service&apos;s host name, as opentdb.com.</extracomment>
        <translation>Serwis z quizami pod adresem %1 odrzucił połączenie.</translation>
    </message>
    <message>
        <source>The name %1 was not found: the computer may have no network, or no name service answers.</source>
        <extracomment>%1 is the service&apos;s host name, as opentdb.com.</extracomment>
        <translation>Nie znaleziono nazwy %1: komputer może nie mieć sieci albo nie odpowiada żaden serwer nazw.</translation>
    </message>
    <message>
        <source>No network can be reached: the computer seems to be offline.</source>
        <translation>Żadna sieć nie jest dostępna: komputer jest chyba offline.</translation>
    </message>
    <message>
        <source>The trivia service at %1 closed the connection before it answered.</source>
        <extracomment>%1 is the service&apos;s host name, as opentdb.com.</extracomment>
        <translation>Serwis z quizami pod adresem %1 zamknął połączenie, zanim odpowiedział.</translation>
    </message>
    <message>
        <source>The secure connection to %1 failed: %2.</source>
        <extracomment>%1 is the service&apos;s host name, %2 why the connection failed, in Qt&apos;s words.</extracomment>
        <translation>Bezpieczne połączenie z %1 nie powiodło się: %2.</translation>
    </message>
    <message>
        <source>The trivia service sent the request on to an address that is not secure (from https to http), which is not followed.</source>
        <translation>Serwis z quizami przekierował zapytanie pod adres, który nie jest bezpieczny (z https na http), a takie przekierowanie nie jest wykonywane.</translation>
    </message>
    <message>
        <source>The trivia service sent the request on from one address to the next too many times.</source>
        <translation>Serwis z quizami zbyt wiele razy przekierował zapytanie z jednego adresu pod następny.</translation>
    </message>
    <message>
        <source>The network&apos;s proxy could not be used: %1.</source>
        <extracomment>%1 says why, in Qt&apos;s words.</extracomment>
        <translation>Nie można użyć serwera proxy sieci: %1.</translation>
    </message>
    <message>
        <source>The request to the trivia service failed: %1.</source>
        <extracomment>%1 says why, in Qt&apos;s words.</extracomment>
        <translation>Zapytanie do serwisu z quizami nie powiodło się: %1.</translation>
    </message>
    <message>
        <source>The trivia service&apos;s answer is not what it sends: %1.</source>
        <extracomment>%1 says what the answer is instead, as &quot;not valid JSON (unterminated string)&quot;.</extracomment>
        <translation>Odpowiedź serwisu z quizami nie jest taka, jaką ten serwis wysyła: %1.</translation>
    </message>
    <message>
        <source>The trivia service gave no session token (response code %1).</source>
        <extracomment>%1 is the service&apos;s response code.</extracomment>
        <translation>Serwis z quizami nie podał tokenu sesji (kod odpowiedzi %1).</translation>
    </message>
    <message>
        <source>the count of another category</source>
        <translation>liczba pytań innej kategorii</translation>
    </message>
    <message>
        <source>The trivia service did not accept the request: one of its parameters is not valid.</source>
        <translation>Serwis z quizami nie przyjął zapytania: jeden z jego parametrów jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>The trivia service no longer knows the session token of this fetch.</source>
        <translation>Serwis z quizami nie zna już tokenu sesji tego pobierania.</translation>
    </message>
    <message>
        <source>The trivia service answered with the response code %1, which it does not describe.</source>
        <extracomment>%1 is the service&apos;s response code.</extracomment>
        <translation>Serwis z quizami odpowiedział kodem odpowiedzi %1, którego nie opisuje.</translation>
    </message>
    <message>
        <source>The trivia service turns the requests away as too many in a short time: try again in a minute.</source>
        <translation>Serwis z quizami odrzuca zapytania, bo było ich za dużo w krótkim czasie: spróbuj ponownie za minutę.</translation>
    </message>
    <message>
        <source>The trivia service has no questions of this choice.</source>
        <translation>Serwis z quizami nie ma pytań pasujących do tego wyboru.</translation>
    </message>
    <message>
        <source>the same question as number %1</source>
        <extracomment>%1 is the number of the first one in the fetch.</extracomment>
        <translation>to samo pytanie co pytanie nr %1</translation>
    </message>
    <message numerus="yes">
        <source>None of the %n question(s) fetched can be asked in the game.</source>
        <translation>
            <numerusform>Pobranego %n pytania nie da się zadać w grze.</numerusform>
            <numerusform>Żadnego z %n pobranych pytań nie da się zadać w grze.</numerusform>
            <numerusform>Żadnego z %n pobranych pytań nie da się zadać w grze.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The trivia service has no more questions of this choice: %n question(s) were fetched.</source>
        <translation>
            <numerusform>Serwis z quizami nie ma więcej pytań pasujących do tego wyboru: pobrano %n pytanie.</numerusform>
            <numerusform>Serwis z quizami nie ma więcej pytań pasujących do tego wyboru: pobrano %n pytania.</numerusform>
            <numerusform>Serwis z quizami nie ma więcej pytań pasujących do tego wyboru: pobrano %n pytań.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The trivia service has only %n question(s) of this choice, and all were fetched.</source>
        <translation>
            <numerusform>Serwis z quizami ma tylko %n pytanie pasujące do tego wyboru i zostało ono pobrane.</numerusform>
            <numerusform>Serwis z quizami ma tylko %n pytania pasujące do tego wyboru i wszystkie zostały pobrane.</numerusform>
            <numerusform>Serwis z quizami ma tylko %n pytań pasujących do tego wyboru i wszystkie zostały pobrane.</numerusform>
        </translation>
    </message>
    <message>
        <source>The game&apos;s network part %1 could not be loaded: reinstall the game.</source>
        <extracomment>%1 is the module&apos;s file, as /usr/lib/quillimor/libmirel_network.so.</extracomment>
        <translation>Nie udało się wczytać sieciowej części gry, %1: zainstaluj grę ponownie.</translation>
    </message>
</context>
<context>
    <name>TriviaJson</name>
    <message>
        <source>the service has not enough questions for the request</source>
        <translation>serwis nie ma dość pytań dla tego zapytania</translation>
    </message>
    <message>
        <source>the request was not valid</source>
        <translation>zapytanie było niepoprawne</translation>
    </message>
    <message>
        <source>the session token was not found</source>
        <translation>nie znaleziono tokenu sesji</translation>
    </message>
    <message>
        <source>the session has already been given every question</source>
        <translation>sesja dostała już wszystkie pytania</translation>
    </message>
    <message>
        <source>too many requests in a short time</source>
        <translation>za dużo zapytań w krótkim czasie</translation>
    </message>
    <message>
        <source>an answer the service does not describe</source>
        <translation>odpowiedź, której serwis nie opisuje</translation>
    </message>
    <message>
        <source>not valid JSON: %1 on line %2</source>
        <translation>niepoprawny JSON: %1 w wierszu %2</translation>
    </message>
    <message>
        <source>JSON, but not from a trivia service: it has no &quot;results&quot; list of questions</source>
        <translation>JSON, ale nie z serwisu z quizami: brak listy pytań &quot;results&quot;</translation>
    </message>
    <message>
        <source>the trivia service answered with response code %1 (%2)</source>
        <translation>serwis z quizami odpowiedział kodem %1 (%2)</translation>
    </message>
    <message>
        <source>%1: the file holds no questions</source>
        <extracomment>%1 is the service&apos;s answer, as &quot;the trivia service answered with response code 1 (...)&quot;.</extracomment>
        <translation>%1: plik nie zawiera pytań</translation>
    </message>
    <message>
        <source>result %1 is not a question (not a JSON object): it is left out</source>
        <translation>wynik %1 nie jest pytaniem (nie jest obiektem JSON): zostaje pominięty</translation>
    </message>
    <message>
        <source>result %1 is of the type %2, neither &quot;multiple&quot; nor &quot;boolean&quot;: it is left out</source>
        <translation>wynik %1 jest typu %2, ani &quot;multiple&quot;, ani &quot;boolean&quot;: zostaje pominięty</translation>
    </message>
</context>
<context>
    <name>TriviaService</name>
    <message>
        <source>it is larger than 2 MiB</source>
        <translation>jest większa niż 2 MiB</translation>
    </message>
    <message>
        <source>not valid JSON (%1)</source>
        <extracomment>%1 is what Qt&apos;s JSON parser found, as &quot;unterminated string&quot;.</extracomment>
        <translation>niepoprawny JSON (%1)</translation>
    </message>
    <message>
        <source>JSON, but not an object</source>
        <translation>JSON, ale nie obiekt</translation>
    </message>
    <message>
        <source>JSON, but without a response code</source>
        <translation>JSON, ale bez kodu odpowiedzi</translation>
    </message>
    <message>
        <source>JSON, but without a list of categories</source>
        <translation>JSON, ale bez listy kategorii</translation>
    </message>
    <message>
        <source>JSON, but not a count of questions</source>
        <translation>JSON, ale nie liczba pytań</translation>
    </message>
    <message>
        <source>JSON, but without a session token of the service&apos;s kind</source>
        <translation>JSON, ale bez tokenu sesji takiego, jaki podaje serwis</translation>
    </message>
</context>
<context>
    <name>WriteError</name>
    <message>
        <source>the file is read-only</source>
        <translation>plik jest tylko do odczytu</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>folder jest tylko do odczytu</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>nie ma takiego folderu</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>dysk jest tylko do odczytu</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>dysk jest pełny</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>przydział miejsca na dysku się wyczerpał</translation>
    </message>
    <message>
        <source>the file would be larger than the system allows</source>
        <translation>plik byłby większy, niż pozwala system</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>nazwa jest za długa</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>dysk zgłosił błąd</translation>
    </message>
    <message>
        <source>the write failed</source>
        <translation>zapis nie powiódł się</translation>
    </message>
    <message>
        <source>something of that name is there already</source>
        <translation>coś o tej nazwie już tam jest</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Answer the multiple-choice questions about Kestrow and collect the leprechaun&apos;s pots of gold. But beware: every wrong answer lets the leprechaun escape with all the gold you have won!</source>
        <extracomment>The About window&apos;s description: wrapped in a box of 299 x 54 px at 8.25 pt bold, so at most four lines.</extracomment>
        <translation>Odpowiadaj na pytania wielokrotnego wyboru o Kestrow i zbieraj garnce złota leprechauna. Ale uważaj: przy każdej błędnej odpowiedzi leprechaun ucieka z całym wygranym złotem!</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Window title until the game&apos;s title is put after it.</extracomment>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number, as 1.0.0; fits 150 px at 8.25 pt bold.</extracomment>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Fits an 84 x 23 px button at 8.25 pt bold.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <comment>%1 is the game&apos;s title</comment>
        <translation>O programie %1</translation>
    </message>
</context>
<context>
    <name>frmOnline</name>
    <message>
        <source>Get Questions Online</source>
        <extracomment>Window title until the caller puts the game&apos;s title before it.</extracomment>
        <translation>Pobierz pytania z internetu</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>Any category</source>
        <extracomment>The first category of the list; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Dowolna kategoria</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Trudność</translation>
    </message>
    <message>
        <source>Any difficulty</source>
        <extracomment>A difficulty; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Dowolny poziom trudności</translation>
    </message>
    <message>
        <source>Easy</source>
        <extracomment>A difficulty; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Łatwy</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>A difficulty; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Średni</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>A difficulty; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Trudny</translation>
    </message>
    <message>
        <source>Type of question</source>
        <translation>Rodzaj pytań</translation>
    </message>
    <message>
        <source>Multiple choice and true/false</source>
        <extracomment>A type of question; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Wielokrotnego wyboru i prawda/fałsz</translation>
    </message>
    <message>
        <source>Multiple choice</source>
        <extracomment>A type of question; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Wielokrotnego wyboru</translation>
    </message>
    <message>
        <source>True/false</source>
        <extracomment>A type of question; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Prawda/fałsz</translation>
    </message>
    <message>
        <source>How many questions</source>
        <translation>Liczba pytań</translation>
    </message>
    <message>
        <source>&amp;Category:</source>
        <extracomment>Labels left of the choices, each with its access key, unique in the window; each fits 89 x 17 px at 8.25 pt.</extracomment>
        <translation>&amp;Kategoria:</translation>
    </message>
    <message>
        <source>&amp;Difficulty:</source>
        <extracomment>Fits 89 x 17 px at 8.25 pt; &amp; marks the access key, unique in the window.</extracomment>
        <translation>&amp;Trudność:</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <extracomment>The type of question; fits 89 x 17 px at 8.25 pt; &amp; marks the access key, unique in the window.</extracomment>
        <translation>&amp;Rodzaj:</translation>
    </message>
    <message>
        <source>How &amp;many:</source>
        <extracomment>How many questions; fits 89 x 17 px at 8.25 pt; &amp; marks the access key, unique in the window.</extracomment>
        <translation>&amp;Ile pytań:</translation>
    </message>
    <message>
        <source>Questions fetched</source>
        <translation>Pobrane pytania</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Stops a fetch; fits a 78 x 24 px button at 8.25 pt.</extracomment>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Questions from %1, under the licence %2.</source>
        <extracomment>The credit line, wrapped in a box of 358 x 28 px at 8.25 pt, so at most two lines. %1 is the link &quot;the Open Trivia Database&quot;, %2 the link &quot;CC BY-SA 4.0&quot;.</extracomment>
        <translation>Pytania z %1, na licencji %2.</translation>
    </message>
    <message>
        <source>the Open Trivia Database</source>
        <translation>Open Trivia Database</translation>
    </message>
    <message>
        <source>Questions from the Open Trivia Database, under the licence CC BY-SA 4.0</source>
        <translation>Pytania z Open Trivia Database, na licencji CC BY-SA 4.0</translation>
    </message>
    <message>
        <source>&amp;Get Questions</source>
        <extracomment>Starts a fetch; fits a 113 x 25 px button at 8.25 pt. &amp; marks the access key, unique in the window.</extracomment>
        <translation>&amp;Pobierz pytania</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the window; fits an 86 x 25 px button at 8.25 pt.</extracomment>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Fetching the list of categories…</source>
        <translation>Pobieranie listy kategorii…</translation>
    </message>
    <message>
        <source>%1 Only &quot;Any category&quot; can be chosen.</source>
        <extracomment>%1 says why, in one sentence.</extracomment>
        <translation>%1 Można wybrać tylko „Dowolna kategoria”.</translation>
    </message>
    <message numerus="yes">
        <source>Asking the Open Trivia Database for %n question(s)…</source>
        <extracomment>While a fetch waits for its first answer; the service takes one request every 5 seconds.</extracomment>
        <translation>
            <numerusform>Wysyłanie do Open Trivia Database prośby o %n pytanie…</numerusform>
            <numerusform>Wysyłanie do Open Trivia Database prośby o %n pytania…</numerusform>
            <numerusform>Wysyłanie do Open Trivia Database prośby o %n pytań…</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled: nothing was changed.</source>
        <translation>Anulowano: nic nie zostało zmienione.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n question(s) fetched…</source>
        <extracomment>%1 is how many were fetched so far, out of %n.</extracomment>
        <translation>
            <numerusform>Pobrano %1 z %n pytania…</numerusform>
            <numerusform>Pobrano %1 z %n pytań…</numerusform>
            <numerusform>Pobrano %1 z %n pytań…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) that the game cannot ask were left out.</source>
        <translation>
            <numerusform>Pominięto %n pytanie, którego gra nie może zadać.</numerusform>
            <numerusform>Pominięto %n pytania, których gra nie może zadać.</numerusform>
            <numerusform>Pominięto %n pytań, których gra nie może zadać.</numerusform>
        </translation>
    </message>
</context>
</TS>
