<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Aiken</name>
    <message>
        <source>no choices (&quot;A. ...&quot;) follow the question: %1 is left out</source>
        <translation>nenhuma opção (&quot;A. ...&quot;) vem depois da pergunta: %1 fica de fora</translation>
    </message>
    <message>
        <source>no &quot;ANSWER:&quot; line gives the letter of the correct choice: %1 is left out</source>
        <translation>nenhuma linha &quot;ANSWER:&quot; dá a letra da opção correta: %1 fica de fora</translation>
    </message>
    <message>
        <source>the answer %1 is none of the choices: %2 is left out</source>
        <extracomment>%1 is the letter of the answer line.</extracomment>
        <translation>a resposta %1 não está entre as opções: %2 fica de fora</translation>
    </message>
    <message>
        <source>neither a choice (&quot;A. ...&quot;) nor the answer (&quot;ANSWER: A&quot;): this line is ignored</source>
        <translation>nem uma opção (&quot;A. ...&quot;) nem a resposta (&quot;ANSWER: A&quot;): esta linha é ignorada</translation>
    </message>
    <message>
        <source>not Aiken text: no record has choices (&quot;A. ...&quot;) or an &quot;ANSWER:&quot; line</source>
        <translation>não é texto Aiken: nenhum registro tem opções (&quot;A. ...&quot;) ou uma linha &quot;ANSWER:&quot;</translation>
    </message>
</context>
<context>
    <name>AnswerButton</name>
    <message>
        <source>Answer %1: </source>
        <translation>Resposta %1: </translation>
    </message>
</context>
<context>
    <name>FileCheck</name>
    <message>
        <source>empty question: this record is never asked (records follow each other without blank lines)</source>
        <translation>pergunta vazia: este registro nunca aparece no jogo (os registros vêm um após o outro, sem linhas em branco)</translation>
    </message>
    <message>
        <source>question shorter than %1 characters: %2 is never asked</source>
        <translation>pergunta com menos de %1 caracteres: %2 nunca é feita</translation>
    </message>
    <message>
        <source>the same question as line %1</source>
        <translation>a mesma pergunta da linha %1</translation>
    </message>
    <message>
        <source>the correct answer is empty: no button shows it, so the question can never be answered right</source>
        <translation>a resposta correta está vazia: nenhum botão a mostra, então a pergunta nunca pode ser respondida certo</translation>
    </message>
    <message>
        <source>wrong answer %1 is the same as the correct answer: choosing it counts as correct</source>
        <translation>a resposta errada %1 é igual à resposta correta: escolhê-la conta como acerto</translation>
    </message>
    <message>
        <source>not valid UTF-8, read as Windows-1252: %1</source>
        <translation>UTF-8 inválido, lido como Windows-1252: %1</translation>
    </message>
    <message>
        <source>a line feed without a carriage return does not end a line; it stays in the text (lines end with CR LF or CR)</source>
        <translation>um avanço de linha sem retorno de carro não termina a linha; ele fica no texto (as linhas terminam com CR LF ou CR)</translation>
    </message>
    <message>
        <source>an empty line after the last record counts as one more record, with an empty question that is never asked</source>
        <translation>uma linha vazia depois do último registro conta como mais um registro, com uma pergunta vazia que nunca é feita</translation>
    </message>
    <message>
        <source>only the first %1 records are read: everything from here on is ignored</source>
        <translation>somente os primeiros %1 registros são lidos: tudo daqui em diante é ignorado</translation>
    </message>
    <message>
        <source>the file goes on past the first %1 MiB, which is all the game reads of a question file: nothing after this point is read</source>
        <translation>o arquivo vai além dos primeiros %1 MiB, que é tudo o que o jogo lê de um arquivo de perguntas: nada depois deste ponto é lido</translation>
    </message>
    <message>
        <source>the file holds no records: a game cannot start</source>
        <translation>o arquivo não contém registros: uma partida não pode começar</translation>
    </message>
    <message>
        <source>no question has %1 characters or more: a game cannot start</source>
        <translation>nenhuma pergunta tem %1 caracteres ou mais: uma partida não pode começar</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>não pode ser aberto</translation>
    </message>
    <message>
        <source>a read failed after line %1</source>
        <translation>uma leitura falhou depois da linha %1</translation>
    </message>
    <message>
        <source>a read failed</source>
        <translation>uma leitura falhou</translation>
    </message>
    <message>
        <source>the file is empty: it loads no questions</source>
        <translation>o arquivo está vazio: não carrega nenhuma pergunta</translation>
    </message>
    <message>
        <source>the file has only 1 byte: it loads no questions</source>
        <translation>o arquivo tem só 1 byte: não carrega nenhuma pergunta</translation>
    </message>
    <message>
        <source>the file ends inside this record: it has none of its 4 answers; a missing answer stays empty, or keeps a text of the question file loaded before</source>
        <translation>o arquivo termina no meio deste registro, que não tem nenhuma de suas 4 respostas; uma resposta que falta fica vazia, ou mantém um texto do arquivo de perguntas carregado antes</translation>
    </message>
    <message numerus="yes">
        <source>the file ends inside this record: it has only %n of its 4 answers; a missing answer stays empty, or keeps a text of the question file loaded before</source>
        <translation>
            <numerusform>o arquivo termina no meio deste registro, que tem só %n de suas 4 respostas; uma resposta que falta fica vazia, ou mantém um texto do arquivo de perguntas carregado antes</numerusform>
            <numerusform>o arquivo termina no meio deste registro, que tem só %n de suas 4 respostas; uma resposta que falta fica vazia, ou mantém um texto do arquivo de perguntas carregado antes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>NUL bytes, which no text file holds: this is binary data, not a question file (%n line(s) with NUL bytes)</source>
        <translation>
            <numerusform>bytes NUL, que nenhum arquivo de texto contém: são dados binários, não um arquivo de perguntas (%n linha com bytes NUL)</numerusform>
            <numerusform>bytes NUL, que nenhum arquivo de texto contém: são dados binários, não um arquivo de perguntas (%n linhas com bytes NUL)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>only the first %1 records are read: the %n line(s) from here on are ignored (%2)</source>
        <extracomment>%1 is the most records read, %2 how many records the ignored lines make (&quot;1 record&quot;, &quot;2 records&quot;).</extracomment>
        <translation>
            <numerusform>somente os primeiros %1 registros são lidos: daqui em diante, %n linha é ignorada (%2)</numerusform>
            <numerusform>somente os primeiros %1 registros são lidos: daqui em diante, %n linhas são ignoradas (%2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s)</source>
        <translation>
            <numerusform>%n registro</numerusform>
            <numerusform>%n registros</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Select the best answer.</source>
        <extracomment>Status bar message during a game; fits 200 x 19 px at 12 pt bold, centred.</extracomment>
        <translation>Escolha a resposta certa.</translation>
    </message>
    <message>
        <source>The meadow</source>
        <translation>O prado</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>What a status value is read out as once a game has ended and its label is empty.</extracomment>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>Time left: none</source>
        <translation>Tempo restante: nenhum</translation>
    </message>
    <message>
        <source>Time left: %1 min. %2 sec.</source>
        <translation>Tempo restante: %1 min %2 s</translation>
    </message>
    <message>
        <source>Time left: %1 %2</source>
        <extracomment>%1 is the minutes (&quot;3 minutes&quot;), %2 the seconds (&quot;1 second&quot;).</extracomment>
        <translation>Tempo restante: %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>time left, read out</comment>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <comment>time left, read out</comment>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Files</source>
        <extracomment>Menu on the menu bar; &amp; marks the access key, unique among the bar&apos;s entries.</extracomment>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Begin New Game</source>
        <extracomment>Files menu entry; &amp; marks the access key, unique within the Files menu.</extracomment>
        <translation>&amp;Nova partida</translation>
    </message>
    <message>
        <source>&amp;New Questions</source>
        <extracomment>Files menu entry: choose another question file; &amp; marks the access key, unique within the Files menu.</extracomment>
        <translation>Novas &amp;perguntas</translation>
    </message>
    <message>
        <source>E&amp;dit Questions</source>
        <extracomment>Files menu entry: opens the question editor; &amp; marks the access key, unique within the Files menu.</extracomment>
        <translation>&amp;Editar perguntas</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Files menu entry: ends the program; &amp; marks the access key, unique within the Files menu.</extracomment>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Menu on the menu bar; &amp; marks the access key, unique among the bar&apos;s entries.</extracomment>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Game Length</source>
        <extracomment>Options menu entry: opens the options window; &amp; marks the access key.</extracomment>
        <translation>&amp;Duração da partida</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <extracomment>Command on the menu bar itself; &amp; marks the access key. In English it shares its letter with the Help menu on purpose (Alt+H alternates between the two); a translation may give each its own letter.</extracomment>
        <translation>&amp;Recordes</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu on the menu bar; &amp; marks the access key.</extracomment>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>Help menu entry</comment>
        <extracomment>Help menu entry: opens the help document; &amp; marks the access key, unique within the Help menu.</extracomment>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Help menu entry: opens the About window; &amp; marks the access key, unique within the Help menu.</extracomment>
        <translation>&amp;Sobre o Quillimor</translation>
    </message>
    <message>
        <source>Turns Left:</source>
        <extracomment>Status bar label; fits 73 px at 9.75 pt bold.</extracomment>
        <translation>Rodadas:</translation>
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
        <translation>s</translation>
    </message>
    <message>
        <source>Score:</source>
        <extracomment>Status bar label; fits 43 px at 9.75 pt bold, the width of its label (the score follows 5 px after it). Use a whole word that fits, not an abbreviation.</extracomment>
        <translation>Placar:</translation>
    </message>
    <message>
        <source>Bonus:</source>
        <extracomment>Status bar label: the time bonus; fits 52 px at 9.75 pt bold.</extracomment>
        <translation>Bônus:</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barra de status</translation>
    </message>
    <message>
        <source>&amp;BEGIN NEW GAME</source>
        <extracomment>Button in the status bar, in capitals; fits a 220 x 23 px button at 12 pt bold. &amp; marks the access key, unique in the main window.</extracomment>
        <translation>&amp;NOVA PARTIDA</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>Exit button</comment>
        <extracomment>Button in the status bar: ends the program; a 57 x 22 px button at 12 pt bold. Leave the caption a margin as the English one has: at most about 30 px of text (&quot;Exit&quot; is 29 px), not the whole button. &amp; marks the access key, unique in the main window.</extracomment>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Pot of gold %1</source>
        <translation>Pote de ouro %1</translation>
    </message>
    <message>
        <source>Catch him for a pot of gold and 100 points</source>
        <translation>Pegue-o e ganhe um pote de ouro e 100 pontos</translation>
    </message>
    <message>
        <source>The caught leprechaun dances on the meadow</source>
        <translation>O leprechaun pego dança no prado</translation>
    </message>
    <message>
        <source>Turns left: </source>
        <translation>Rodadas restantes: </translation>
    </message>
    <message>
        <source>Score: </source>
        <translation>Placar: </translation>
    </message>
    <message>
        <source>Bonus: </source>
        <translation>Bônus: </translation>
    </message>
    <message>
        <source>The leprechaun peeks out from behind the left tree, on its right side</source>
        <translation>O leprechaun espia por trás da árvore da esquerda, pelo lado direito dela</translation>
    </message>
    <message>
        <source>The leprechaun peeks over the left rock; only his hat shows</source>
        <translation>O leprechaun espia por cima da pedra da esquerda; só o chapéu dele aparece</translation>
    </message>
    <message>
        <source>The leprechaun peeks out from behind the left tree, on its left side</source>
        <translation>O leprechaun espia por trás da árvore da esquerda, pelo lado esquerdo dela</translation>
    </message>
    <message>
        <source>The leprechaun peeks out from behind the right tree</source>
        <translation>O leprechaun espia por trás da árvore da direita</translation>
    </message>
    <message>
        <source>The leprechaun peeks in at the right edge of the meadow</source>
        <translation>O leprechaun espia pela borda direita do prado</translation>
    </message>
    <message>
        <source>The leprechaun peeks over a rock in the bottom left corner; only his hat shows</source>
        <translation>O leprechaun espia por cima de uma pedra no canto inferior esquerdo; só o chapéu dele aparece</translation>
    </message>
    <message>
        <source>The leprechaun peeks in at the left edge of the meadow</source>
        <translation>O leprechaun espia pela borda esquerda do prado</translation>
    </message>
    <message>
        <source>The leprechaun peeks over the right rock; only his hat shows</source>
        <translation>O leprechaun espia por cima da pedra da direita; só o chapéu dele aparece</translation>
    </message>
    <message>
        <source>The leprechaun peeks over a rock at the bottom, right of the middle; only his hat shows</source>
        <translation>O leprechaun espia por cima de uma pedra embaixo, à direita do meio; só o chapéu dele aparece</translation>
    </message>
    <message>
        <source>The leprechaun peeks up out of the grass at the bottom, left of the middle</source>
        <translation>O leprechaun espia do meio da grama, embaixo, à esquerda do meio</translation>
    </message>
    <message>
        <source>The leprechaun peeks up out of the grass in the bottom left corner</source>
        <translation>O leprechaun espia do meio da grama, no canto inferior esquerdo</translation>
    </message>
    <message>
        <source>The leprechaun peeks up out of the grass at the bottom, in the middle</source>
        <translation>O leprechaun espia do meio da grama, embaixo, no meio</translation>
    </message>
    <message>
        <source>The leprechaun peeks out in the bottom right corner</source>
        <translation>O leprechaun espia no canto inferior direito</translation>
    </message>
    <message>
        <source>Get Questions &amp;Online...</source>
        <extracomment>Files menu entry: opens the window that fetches questions from the Open Trivia Database; &amp; marks the access key, unique within the Files menu.</extracomment>
        <translation>Obter perguntas &amp;online...</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <extracomment>Options menu entry: shows the game over the whole screen, or the window again; &amp; marks the access key, unique within the Options menu.</extracomment>
        <translation>&amp;Tela cheia</translation>
    </message>
    <message>
        <source>Full screen is on</source>
        <extracomment>Read out with the Full Screen menu entry while the game fills the screen.</extracomment>
        <translation>Tela cheia ativada</translation>
    </message>
    <message>
        <source>Full screen is off</source>
        <translation>Tela cheia desativada</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source> 5 pots of gold</source>
        <extracomment>Option button; the leading blank lines the digit up under &quot;10&quot;. Fits 105 px (with the button&apos;s circle) at 8.25 pt.</extracomment>
        <translation> 5 potes de ouro</translation>
    </message>
    <message>
        <source>10 pots of gold</source>
        <extracomment>Option button; fits 115 px (with the button&apos;s circle) at 8.25 pt.</extracomment>
        <translation>10 potes de ouro</translation>
    </message>
    <message>
        <source>15 pots of gold</source>
        <extracomment>Option button; fits 111 px (with the button&apos;s circle) at 8.25 pt.</extracomment>
        <translation>15 potes de ouro</translation>
    </message>
    <message>
        <source> 1 minute</source>
        <extracomment>Option button; the leading blank lines the digit up under &quot;10&quot;. Fits 105 px (with the button&apos;s circle) at 8.25 pt.</extracomment>
        <translation> 1 minuto</translation>
    </message>
    <message>
        <source> 3 minutes</source>
        <extracomment>Option button; the leading blank lines the digit up under &quot;10&quot;. Fits 97 px (with the button&apos;s circle) at 8.25 pt.</extracomment>
        <translation> 3 minutos</translation>
    </message>
    <message>
        <source> 5 minutes</source>
        <extracomment>Option button; the leading blank lines the digit up under &quot;10&quot;. Fits 105 px (with the button&apos;s circle) at 8.25 pt.</extracomment>
        <translation> 5 minutos</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <extracomment>Option button; fits 97 px (with the button&apos;s circle) at 8.25 pt.</extracomment>
        <translation>10 minutos</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Window title until the game&apos;s title is put before it.</extracomment>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Number of Pots of Gold</source>
        <extracomment>Frame title; fits 137 px at 8.25 pt.</extracomment>
        <translation>Número de potes de ouro</translation>
    </message>
    <message>
        <source>Length of Game</source>
        <extracomment>Frame title; fits 129 px at 8.25 pt.</extracomment>
        <translation>Duração da partida</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Fits a 73 x 25 px button at 8.25 pt.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1--Options</source>
        <comment>%1 is the game&apos;s title</comment>
        <translation>%1--Opções</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source> filename</source>
        <comment>placeholder until a file is chosen; the leading blank is a margin</comment>
        <translation> nome do arquivo</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Fits a 73 x 25 px button at 8.25 pt.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1--Load Question File</source>
        <comment>%1 is the game&apos;s title</comment>
        <translation>%1--Carregar arquivo de perguntas</translation>
    </message>
</context>
<context>
    <name>Form6</name>
    <message>
        <source>High Scores</source>
        <extracomment>Window title until the game&apos;s title and the score file&apos;s name replace it.</extracomment>
        <translation>Recordes</translation>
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
        <translation>ERRADO!  A resposta correta é:</translation>
    </message>
    <message>
        <source>%1--Load New Questions</source>
        <comment>%1 is the game&apos;s title</comment>
        <translation>%1--Carregar novas perguntas</translation>
    </message>
    <message>
        <source>Old Scores Kept</source>
        <extracomment>%1 is the score file&apos;s name, %2 the name of the copy of the old file.</extracomment>
        <translation>Recordes antigos guardados</translation>
    </message>
    <message>
        <source>Not all of the score file &quot;%1&quot; was in the high-score table, so the old file was kept as &quot;%2&quot;.</source>
        <translation>Nem tudo do arquivo de pontuações “%1” estava na tabela de recordes, por isso o arquivo antigo foi guardado como “%2”.</translation>
    </message>
    <message>
        <source>Scores Not Saved</source>
        <extracomment>%1 is the score file&apos;s name, %2 why it could not be written, as &quot;the disk is full&quot;.</extracomment>
        <translation>Recordes não salvos</translation>
    </message>
    <message>
        <source>The score file &quot;%1&quot; could not be written: %2. The new score stays in the table only until the game is closed.</source>
        <translation>Não foi possível gravar o arquivo de pontuações “%1”: %2. A nova pontuação fica na tabela só até o jogo ser fechado.</translation>
    </message>
    <message>
        <source>Your score of %1 adds your name to the high score list</source>
        <extracomment>%1 is the score with a blank or a minus sign before it.</extracomment>
        <translation>Sua pontuação de %1 põe seu nome na tabela de recordes</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Digite seu nome:</translation>
    </message>
    <message>
        <source>High Score</source>
        <translation>Novo recorde</translation>
    </message>
    <message>
        <source>%1 Scores--%2</source>
        <comment>%1 is the game&apos;s title, %2 the score file&apos;s name</comment>
        <extracomment>The high-score window&apos;s caption after a new entry: the title, a blank, the word for scores, two hyphens and the score file, in that order, as the window&apos;s other caption is the title, two hyphens and the score file.</extracomment>
        <translation>%1 Recordes--%2</translation>
    </message>
    <message>
        <source>High Scores Changed</source>
        <extracomment>%1 is the score file&apos;s name, %2 the score, as a plain number.</extracomment>
        <translation>Recordes alterados</translation>
    </message>
    <message>
        <source>Another game has saved higher scores in &quot;%1&quot; in the meantime, so the score of %2 no longer makes the high-score list.</source>
        <translation>Enquanto isso, outro jogo salvou pontuações mais altas em “%1”, por isso a pontuação de %2 não entra mais na tabela de recordes.</translation>
    </message>
    <message>
        <source>%1--Get Questions Online</source>
        <comment>%1 is the game&apos;s title</comment>
        <translation>%1--Obter perguntas online</translation>
    </message>
    <message>
        <source>There are no questions to write.</source>
        <translation>Não há perguntas para gravar.</translation>
    </message>
    <message>
        <source>Mixed Questions</source>
        <extracomment>The name of a question file of questions from every category, as it is written before &quot;.qtn&quot;: no dots, no slashes.</extracomment>
        <translation>Perguntas variadas</translation>
    </message>
    <message>
        <source>The game&apos;s folder has no free name left for a question file of these questions.</source>
        <translation>A pasta do jogo não tem mais nenhum nome livre para um arquivo com estas perguntas.</translation>
    </message>
    <message>
        <source>The questions could not be written to &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 why it could not be written, as &quot;the disk is full&quot;.</extracomment>
        <translation>Não foi possível gravar as perguntas em “%1”: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) written to &quot;%1&quot;, which the game plays from now on.</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>
            <numerusform>%n pergunta gravada em “%1”, que o jogo usa a partir de agora.</numerusform>
            <numerusform>%n perguntas gravadas em “%1”, que o jogo usa a partir de agora.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Gift</name>
    <message>
        <source>%1, which the game cannot ask (only multiple choice and true/false): %2 is left out</source>
        <extracomment>%1 is the kind of question, as &quot;a short-answer question&quot;; %2 the question, quoted.</extracomment>
        <translation>%1, que o jogo não pode fazer (só múltipla escolha e verdadeiro/falso): %2 fica de fora</translation>
    </message>
    <message>
        <source>a description without answers</source>
        <translation>uma descrição sem respostas</translation>
    </message>
    <message>
        <source>the answers that begin with &quot;{&quot; are never closed by &quot;}&quot;: %1 is left out</source>
        <translation>as respostas que começam com &quot;{&quot; nunca são fechadas com &quot;}&quot;: %1 fica de fora</translation>
    </message>
    <message>
        <source>a missing-word question</source>
        <translation>uma pergunta de lacuna</translation>
    </message>
    <message>
        <source>an essay question</source>
        <translation>uma pergunta dissertativa</translation>
    </message>
    <message>
        <source>a numerical question</source>
        <translation>uma pergunta numérica</translation>
    </message>
    <message>
        <source>True</source>
        <extracomment>The answers of a true/false question, written into the question file.</extracomment>
        <translation>Verdadeiro</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Falso</translation>
    </message>
    <message>
        <source>a matching question</source>
        <translation>uma pergunta de associação</translation>
    </message>
    <message>
        <source>a short-answer question</source>
        <translation>uma pergunta de resposta curta</translation>
    </message>
    <message numerus="yes">
        <source>several answers are correct: the first, %1, is the correct answer, and %n more is left out: %2</source>
        <extracomment>%1 is the first correct answer, %2 the others, quoted.</extracomment>
        <translation>
            <numerusform>várias respostas são corretas: a primeira, %1, é a resposta correta, e mais %n fica de fora: %2</numerusform>
            <numerusform>várias respostas são corretas: a primeira, %1, é a resposta correta, e mais %n ficam de fora: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>not GIFT text: no question has answers in braces</source>
        <translation>não é texto GIFT: nenhuma pergunta tem respostas entre chaves</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>%1--Help</source>
        <comment>%1 is the game&apos;s title</comment>
        <translation>%1--Ajuda</translation>
    </message>
    <message>
        <source>The help document &quot;%1&quot; is too large or too deeply nested to be shown.</source>
        <translation>O documento de ajuda “%1” é grande demais ou aninhado demais para ser mostrado.</translation>
    </message>
    <message>
        <source>The help document &quot;%1&quot; could not be read.</source>
        <translation>Não foi possível ler o documento de ajuda “%1”.</translation>
    </message>
    <message>
        <source>The help document &quot;%1&quot; could not be found.</source>
        <translation>O documento de ajuda “%1” não foi encontrado.</translation>
    </message>
</context>
<context>
    <name>ImportCsv</name>
    <message>
        <source>not enough memory to read a field: the rest of the file is not read</source>
        <translation>memória insuficiente para ler um campo: o resto do arquivo não é lido</translation>
    </message>
    <message>
        <source>a quoted field that begins in this row is never closed: everything up to the end of the file is in it</source>
        <translation>um campo entre aspas que começa nesta linha nunca é fechado: tudo até o fim do arquivo faz parte dele</translation>
    </message>
    <message>
        <source>the header names no column for the correct answer: the columns are read in order, question, correct answer, wrong answers</source>
        <translation>o cabeçalho não indica nenhuma coluna para a resposta correta: as colunas são lidas na ordem, pergunta, resposta correta, respostas erradas</translation>
    </message>
    <message numerus="yes">
        <source>the correct answer is given as %1, which names none of the %n answers: %2 is left out</source>
        <extracomment>%1 is what the row gives as its correct answer, %2 the question, both quoted.</extracomment>
        <translation>
            <numerusform>a resposta correta é dada como %1, que não indica nenhuma das %n respostas: %2 fica de fora</numerusform>
            <numerusform>a resposta correta é dada como %1, que não indica nenhuma das %n respostas: %2 fica de fora</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 names several answers as correct: the first, %2, is the correct answer, and %n more is left out: %3</source>
        <extracomment>%1 is what the row gives as its correct answers, %2 the first of them, %3 the others, all quoted.</extracomment>
        <translation>
            <numerusform>%1 indica várias respostas como corretas: a primeira, %2, é a resposta correta, e mais %n fica de fora: %3</numerusform>
            <numerusform>%1 indica várias respostas como corretas: a primeira, %2, é a resposta correta, e mais %n ficam de fora: %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>line %1</source>
        <translation>linha %1</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Resposta correta</translation>
    </message>
    <message>
        <source>Wrong answer %1</source>
        <translation>Resposta errada %1</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>Importar %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>Não é possível ler “%1”: %2</translation>
    </message>
    <message>
        <source>Read as:</source>
        <translation>Lido como:</translation>
    </message>
    <message>
        <source>Records to add</source>
        <translation>Registros a adicionar</translation>
    </message>
    <message>
        <source>What the import re&amp;ports:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>A&amp;visos da importação:</translation>
    </message>
    <message>
        <source>What the import reports</source>
        <translation>Avisos da importação</translation>
    </message>
    <message>
        <source>&amp;Add Records</source>
        <extracomment>&amp; marks the access key, unique within the window.
----------
The import window&apos;s button, when the records go into new files; &amp; marks the access key.</extracomment>
        <translation>&amp;Adicionar registros</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported: %2</source>
        <translation>Não é possível importar “%1”: %2</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Vírgula</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Ponto e vírgula</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulação</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>&amp;Delimiter:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Separador:</translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>The choice of header row when no row names the columns.</extracomment>
        <translation>(nenhuma)</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Coluna %1</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Coluna %1: %2</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Linha %1: %2</translation>
    </message>
    <message>
        <source>UTF-8 with a byte-order mark</source>
        <translation>UTF-8 com marca de ordem de bytes</translation>
    </message>
    <message>
        <source>Spreadsheet file (CSV or TSV)</source>
        <extracomment>A format of the import window&apos;s list.</extracomment>
        <translation>Arquivo de planilha (CSV ou TSV)</translation>
    </message>
    <message>
        <source>Trivia-service JSON</source>
        <extracomment>A format of the import window&apos;s list.</extracomment>
        <translation>JSON de um serviço de quiz</translation>
    </message>
    <message>
        <source>Trivia-archive text</source>
        <extracomment>A format of the import window&apos;s list.</extracomment>
        <translation>Texto de um acervo de quiz</translation>
    </message>
    <message>
        <source>Aiken text</source>
        <extracomment>A format of the import window&apos;s list: the plain text of learning platforms.</extracomment>
        <translation>Texto Aiken</translation>
    </message>
    <message>
        <source>GIFT text</source>
        <extracomment>A format of the import window&apos;s list: the plain text of learning platforms.</extracomment>
        <translation>Texto GIFT</translation>
    </message>
    <message>
        <source>Not read</source>
        <extracomment>What a column of a spreadsheet file holds: nothing the import reads.</extracomment>
        <translation>Não lida</translation>
    </message>
    <message>
        <source>Wrong answer</source>
        <extracomment>What a column of a spreadsheet file holds.</extracomment>
        <translation>Resposta errada</translation>
    </message>
    <message>
        <source>Answer to choose from</source>
        <extracomment>What a column of a spreadsheet file holds: one of the answers, the correct one among them.</extracomment>
        <translation>Opção de resposta</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificuldade</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported: it is neither a spreadsheet file (CSV or TSV) nor trivia-service JSON nor trivia-archive, Aiken or GIFT text.</source>
        <translation>Não é possível importar “%1”: não é um arquivo de planilha (CSV ou TSV), nem JSON de um serviço de quiz, nem texto de um acervo de quiz, Aiken ou GIFT.</translation>
    </message>
    <message>
        <source>Add Questions from the Trivia Service: %1</source>
        <extracomment>Title of the import window for questions fetched online; %1 names them, as &quot;Science &amp; Nature&quot;.</extracomment>
        <translation>Adicionar perguntas do serviço de quiz: %1</translation>
    </message>
    <message>
        <source>questions from the trivia service</source>
        <translation>perguntas do serviço de quiz</translation>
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
        <translation>Codificação</translation>
    </message>
    <message>
        <source>As detected: %1</source>
        <extracomment>The first choice of the encoding list; %1 is the encoding the import found, as &quot;UTF-8&quot;.</extracomment>
        <translation>Como detectada: %1</translation>
    </message>
    <message>
        <source>&amp;Encoding:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Codificação:</translation>
    </message>
    <message>
        <source>&amp;Records to add (untick those to leave out):</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Registros a adicionar (desmarque os que ficam de fora):</translation>
    </message>
    <message>
        <source>Tic&amp;k All</source>
        <extracomment>Button under the import preview; &amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Marcar todos</translation>
    </message>
    <message>
        <source>U&amp;ntick All</source>
        <extracomment>Button under the import preview; &amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Desmarcar todos</translation>
    </message>
    <message>
        <source>Add them to the qui&amp;z</source>
        <extracomment>Where imported records go; &amp; marks the access key, unique within the window.</extracomment>
        <translation>Adicioná-los ao &amp;quiz</translation>
    </message>
    <message>
        <source>Write them as ne&amp;w question files of at most 100 records each</source>
        <extracomment>Where imported records go; &amp; marks the access key, unique within the window.</extracomment>
        <translation>Gravá-los em &amp;novos arquivos de perguntas de até 100 registros cada</translation>
    </message>
    <message>
        <source>Write a new question file f&amp;or each category, named after it</source>
        <extracomment>Where imported records go; &amp; marks the access key, unique within the window.</extracomment>
        <translation>Gravar um novo arquivo de perguntas &amp;por categoria, com o nome dela</translation>
    </message>
    <message>
        <source>Header row</source>
        <translation>Linha de cabeçalho</translation>
    </message>
    <message>
        <source>&amp;Header row:</source>
        <extracomment>The row of a spreadsheet file that names its columns; &amp; marks the access key, unique within the window.</extracomment>
        <translation>Linha de ca&amp;beçalho:</translation>
    </message>
    <message>
        <source>What the &amp;columns hold:</source>
        <extracomment>Over a list of the columns of a spreadsheet file; &amp; marks the access key, unique within the window.</extracomment>
        <translation>O que as c&amp;olunas contêm:</translation>
    </message>
    <message>
        <source>The correct answer is &amp;given as the number or letter of an answer</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>A resposta correta é dada pelo número ou pela l&amp;etra de uma resposta</translation>
    </message>
    <message>
        <source>Ca&amp;tegory:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>Ca&amp;tegoria:</translation>
    </message>
    <message>
        <source>Difficult&amp;y:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>Dific&amp;uldade:</translation>
    </message>
    <message>
        <source>(any)</source>
        <extracomment>The first choice of the category and difficulty filters.</extracomment>
        <translation>(todas)</translation>
    </message>
    <message>
        <source>Read as %1, though it could also be %2: another format can be chosen above.</source>
        <extracomment>%1 is the format the file is read as, %2 another, as &quot;Aiken text&quot; and &quot;a spreadsheet file (CSV or TSV)&quot;.</extracomment>
        <translation>Lido como %1, embora também pudesse ser %2: outro formato pode ser escolhido acima.</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) can be added.</source>
        <translation>
            <numerusform>%n registro pode ser adicionado.</numerusform>
            <numerusform>%n registros podem ser adicionados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) left out.</source>
        <translation>
            <numerusform>%n registro fica de fora.</numerusform>
            <numerusform>%n registros ficam de fora.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n repeat(s) a question already asked and start(s) unticked.</source>
        <translation>
            <numerusform>%n repete uma pergunta já feita e começa desmarcado.</numerusform>
            <numerusform>%n repetem uma pergunta já feita e começam desmarcados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) chosen.</source>
        <translation>
            <numerusform>%n registro escolhido.</numerusform>
            <numerusform>%n registros escolhidos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>With them the quiz has %n record(s), but the game reads only the first 100 of a file: write them as new question files instead, or save the quiz as several files.</source>
        <translation>
            <numerusform>Com eles, o quiz fica com %n registro, mas o jogo lê só os 100 primeiros de um arquivo: grave-os em novos arquivos de perguntas, ou salve o quiz como vários arquivos.</numerusform>
            <numerusform>Com eles, o quiz fica com %n registros, mas o jogo lê só os 100 primeiros de um arquivo: grave-os em novos arquivos de perguntas, ou salve o quiz como vários arquivos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>They make %n new question file(s).</source>
        <translation>
            <numerusform>Eles formam %n novo arquivo de perguntas.</numerusform>
            <numerusform>Eles formam %n novos arquivos de perguntas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>They are of %n categor(y/ies), each written to a file of its own.</source>
        <translation>
            <numerusform>Eles são de %n categoria, gravada em um arquivo próprio.</numerusform>
            <numerusform>Eles são de %n categorias, cada uma gravada em um arquivo próprio.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wr&amp;ite Files</source>
        <translation>&amp;Gravar arquivos</translation>
    </message>
    <message>
        <source>already in the quiz</source>
        <translation>já está no quiz</translation>
    </message>
    <message>
        <source>repeats line %1</source>
        <translation>repete a linha %1</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Repete</translation>
    </message>
</context>
<context>
    <name>ImportFormats</name>
    <message>
        <source>a spreadsheet file (CSV or TSV)</source>
        <translation>um arquivo de planilha (CSV ou TSV)</translation>
    </message>
    <message>
        <source>trivia-service JSON</source>
        <translation>JSON de um serviço de quiz</translation>
    </message>
    <message>
        <source>trivia-archive text</source>
        <translation>texto de um acervo de quiz</translation>
    </message>
    <message>
        <source>Aiken text</source>
        <translation>texto Aiken</translation>
    </message>
    <message>
        <source>GIFT text</source>
        <translation>texto GIFT</translation>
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
        <translation>maior que %1, muito mais do que qualquer coleção de perguntas: não é lido</translation>
    </message>
</context>
<context>
    <name>ImportReport</name>
    <message>
        <source>the file is empty: there is nothing to import</source>
        <translation>o arquivo está vazio: não há nada para importar</translation>
    </message>
    <message>
        <source>not a spreadsheet file: no comma, semicolon or tab divides its lines into columns</source>
        <translation>não é um arquivo de planilha: nenhuma vírgula, ponto e vírgula ou tabulação divide suas linhas em colunas</translation>
    </message>
    <message>
        <source>not trivia-archive text: no line begins a question with &quot;#Q&quot;</source>
        <translation>não é texto de um acervo de quiz: nenhuma linha começa uma pergunta com &quot;#Q&quot;</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>%1 says why, as &quot;no such file&quot;.</extracomment>
        <translation>não pode ser lido: %1</translation>
    </message>
    <message>
        <source>nothing written: %1</source>
        <extracomment>%1 says why, as &quot;no record can be imported&quot;.</extracomment>
        <translation>nada gravado: %1</translation>
    </message>
    <message>
        <source>the input cannot be imported</source>
        <translation>a entrada não pode ser importada</translation>
    </message>
    <message>
        <source>no record can be imported</source>
        <translation>nenhum registro pode ser importado</translation>
    </message>
    <message>
        <source>this record is not written: a question file holds %1 records (--split writes every record)</source>
        <translation>este registro não é gravado: um arquivo de perguntas comporta %1 registros (--split grava todos os registros)</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation>não existe a pasta %1</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>exists, and is not replaced without --force</source>
        <translation>já existe, e não é substituído sem --force</translation>
    </message>
    <message>
        <source>cannot be written: %1</source>
        <extracomment>%1 says why, as &quot;the disk is full&quot;.</extracomment>
        <translation>não pode ser gravado: %1</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>não foi possível gravar %1</translation>
    </message>
    <message>
        <source>of no format the importer reads: not a spreadsheet file (CSV or TSV: no comma, semicolon or tab divides its lines into columns), nor trivia-service JSON, nor trivia-archive, Aiken or GIFT text</source>
        <translation>não está em nenhum formato que a importação lê: não é um arquivo de planilha (CSV ou TSV: nenhuma vírgula, ponto e vírgula ou tabulação divide suas linhas em colunas), nem JSON de um serviço de quiz, nem texto de um acervo de quiz, Aiken ou GIFT</translation>
    </message>
    <message>
        <source>its first line goes on past the first %1 KiB, as far as the importer reads to tell the columns of a spreadsheet file: no question or answer is that long</source>
        <translation>sua primeira linha vai além dos primeiros %1 KiB, até onde a importação lê para reconhecer as colunas de um arquivo de planilha: nenhuma pergunta ou resposta é tão longa</translation>
    </message>
    <message>
        <source>read as %1, though it could also be %2 (--format %3 reads it so)</source>
        <extracomment>%1 is the format chosen, %2 the other one, as &quot;Aiken text&quot; and &quot;a spreadsheet file (CSV or TSV)&quot;; %3 the --format name of the other.</extracomment>
        <translation>lido como %1, embora também pudesse ser %2 (--format %3 o lê assim)</translation>
    </message>
    <message>
        <source>a binary file, not a spreadsheet file (CSV or TSV), trivia-service JSON, or trivia-archive, Aiken or GIFT text</source>
        <translation>um arquivo binário, não um arquivo de planilha (CSV ou TSV), JSON de um serviço de quiz ou texto de um acervo de quiz, Aiken ou GIFT</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>não pode ser aberto</translation>
    </message>
    <message>
        <source>a read failed</source>
        <translation>uma leitura falhou</translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 inputs cannot be imported</source>
        <translation>
            <numerusform>%n das %1 entradas não pode ser importada</numerusform>
            <numerusform>%n das %1 entradas não podem ser importadas</numerusform>
        </translation>
    </message>
    <message>
        <source>a question of several choices needs a question, a correct answer and a wrong answer: %1 is left out</source>
        <extracomment>%1 is the question, quoted.</extracomment>
        <translation>uma pergunta de múltipla escolha precisa de uma pergunta, uma resposta correta e uma resposta errada: %1 fica de fora</translation>
    </message>
    <message>
        <source>no record can be exported</source>
        <translation>nenhum registro pode ser exportado</translation>
    </message>
    <message>
        <source>no questions were fetched</source>
        <translation>nenhuma pergunta foi obtida</translation>
    </message>
    <message>
        <source>%1 has no category %2: --list-categories lists those it has</source>
        <extracomment>%1 is the service&apos;s host name, as opentdb.com, %2 the category asked for, in quotes.</extracomment>
        <translation>%1 não tem a categoria %2: --list-categories lista as que ele tem</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n question(s) fetched from %2</source>
        <extracomment>While the questions come, on a terminal: %1 is how many came so far, %n how many were asked for, %2 the service&apos;s host name, as opentdb.com. Keep it under 70 characters.</extracomment>
        <translation>
            <numerusform>%1 de %n pergunta obtida de %2</numerusform>
            <numerusform>%1 de %n perguntas obtidas de %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>this record and the %n after it are not written: a question file holds %1 records (--split writes every record)</source>
        <translation>
            <numerusform>este registro e mais %n depois dele não são gravados: um arquivo de perguntas comporta %1 registros (--split grava todos os registros)</numerusform>
            <numerusform>este registro e os %n depois dele não são gravados: um arquivo de perguntas comporta %1 registros (--split grava todos os registros)</numerusform>
        </translation>
    </message>
    <message>
        <source>this record is not written: it would take the question file past the %1 MiB that the game reads (--split writes every record)</source>
        <translation>este registro não é gravado: com ele, o arquivo de perguntas passaria dos %1 MiB que o jogo lê (--split grava todos os registros)</translation>
    </message>
    <message numerus="yes">
        <source>this record and the %n after it are not written: they would take the question file past the %1 MiB that the game reads (--split writes every record)</source>
        <translation>
            <numerusform>este registro e mais %n depois dele não são gravados: com eles, o arquivo de perguntas passaria dos %1 MiB que o jogo lê (--split grava todos os registros)</numerusform>
            <numerusform>este registro e os %n depois dele não são gravados: com eles, o arquivo de perguntas passaria dos %1 MiB que o jogo lê (--split grava todos os registros)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n output file(s) in the way</source>
        <translation>
            <numerusform>%n arquivo de saída está no caminho</numerusform>
            <numerusform>%n arquivos de saída estão no caminho</numerusform>
        </translation>
    </message>
    <message>
        <source>the standard output</source>
        <extracomment>Where -o - writes the question file.</extracomment>
        <translation>a saída padrão</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s), %1 … %2</source>
        <extracomment>The files of a split: how many, the first and the last of them.</extracomment>
        <translation>
            <numerusform>%n arquivo, %1 … %2</numerusform>
            <numerusform>%n arquivos, %1 … %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) would be written to %1; nothing was written.</source>
        <translation>
            <numerusform>%n registro seria gravado em %1; nada foi gravado.</numerusform>
            <numerusform>%n registros seriam gravados em %1; nada foi gravado.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) written to %1.</source>
        <extracomment>%1 is the file written, or how many files and the first and the last of them (&quot;2 files, a-01.qtn ...&quot;).</extracomment>
        <translation>
            <numerusform>%n registro gravado em %1.</numerusform>
            <numerusform>%n registros gravados em %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to report.</source>
        <translation>Nada a informar.</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) left out.</source>
        <translation>
            <numerusform>%n registro ficou de fora.</numerusform>
            <numerusform>%n registros ficaram de fora.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) after the first %1 not written.</source>
        <translation>
            <numerusform>%n registro depois dos primeiros %1 não foi gravado.</numerusform>
            <numerusform>%n registros depois dos primeiros %1 não foram gravados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) not written, past the %1 MiB that the game reads.</source>
        <translation>
            <numerusform>%n registro não foi gravado, além dos %1 MiB que o jogo lê.</numerusform>
            <numerusform>%n registros não foram gravados, além dos %1 MiB que o jogo lê.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n finding(s) reported.</source>
        <translation>
            <numerusform>%n aviso informado.</numerusform>
            <numerusform>%n avisos informados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) would be written</source>
        <translation>
            <numerusform>%n registro seria gravado</numerusform>
            <numerusform>%n registros seriam gravados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be written</source>
        <translation>
            <numerusform>não foi possível gravar %n arquivo</numerusform>
            <numerusform>não foi possível gravar %n arquivos</numerusform>
        </translation>
    </message>
    <message>
        <source>the standard output could not be written to</source>
        <translation>não foi possível gravar na saída padrão</translation>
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
        <translation>nenhuma pergunta: este registro fica de fora</translation>
    </message>
    <message>
        <source>question shorter than %1 characters, which the game never asks: %2 is left out</source>
        <translation>pergunta com menos de %1 caracteres, que o jogo nunca faz: %2 fica de fora</translation>
    </message>
    <message>
        <source>no correct answer: %1 is left out</source>
        <translation>nenhuma resposta correta: %1 fica de fora</translation>
    </message>
    <message>
        <source>wrong answer %1 is the same as the correct answer, so choosing it would count as correct: it is left out</source>
        <translation>a resposta errada %1 é igual à resposta correta, então escolhê-la contaria como acerto: ela fica de fora</translation>
    </message>
    <message>
        <source>wrong answer %1 is given twice: it is kept once</source>
        <translation>a resposta errada %1 aparece duas vezes: fica uma só</translation>
    </message>
    <message>
        <source>no wrong answer: %1 is left out</source>
        <translation>nenhuma resposta errada: %1 fica de fora</translation>
    </message>
    <message numerus="yes">
        <source>%1 wrong answers, more than three: the first three are kept, and %n more is left out: %2</source>
        <extracomment>%1 is the number of wrong answers, %2 the quoted ones left out, as &quot;A&quot;, &quot;B&quot; and &quot;C&quot;.</extracomment>
        <translation>
            <numerusform>%1 respostas erradas, mais de três: as três primeiras são mantidas, e mais %n fica de fora: %2</numerusform>
            <numerusform>%1 respostas erradas, mais de três: as três primeiras são mantidas, e mais %n ficam de fora: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>a text of this record is longer than any line the game reads, which reads %1 MiB of a question file: %2 is left out</source>
        <translation>um texto deste registro é mais longo do que qualquer linha que o jogo lê (ele lê %1 MiB de um arquivo de perguntas): %2 fica de fora</translation>
    </message>
    <message>
        <source>the same question as line %1</source>
        <extracomment>%1 is the line of the first one, in the same file.</extracomment>
        <translation>a mesma pergunta da linha %1</translation>
    </message>
    <message>
        <source>the same question as %1:%2</source>
        <extracomment>%1 is the other file, %2 the line of the first one in it.</extracomment>
        <translation>a mesma pergunta de %1:%2</translation>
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
        <translation>Cancelar</translation>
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
Lê cada arquivo de perguntas do Quillimor do jeito que o jogo lê e informa, linha por linha, o que
um jogador encontraria: perguntas que nunca são feitas, respostas que nunca podem ser escolhidas
ou que contam como acerto por engano, perguntas repetidas, um último registro incompleto,
registros depois do centésimo, linhas lidas como Windows-1252 e avanços de linha que não terminam
uma linha.
Status de saída: 0 nada encontrado, 1 algo informado, 2 não foi possível ler um arquivo.</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why, as &quot;no such file&quot;.</extracomment>
        <translation>%1: não pode ser lido: %2</translation>
    </message>
    <message>
        <source>nothing found</source>
        <translation>nenhum aviso</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) checked</source>
        <translation>
            <numerusform>%n arquivo verificado</numerusform>
            <numerusform>%n arquivos verificados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) loaded</source>
        <translation>
            <numerusform>%n registro carregado</numerusform>
            <numerusform>%n registros carregados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n finding(s)</source>
        <translation>
            <numerusform>%n aviso</numerusform>
            <numerusform>%n avisos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) not read</source>
        <translation>
            <numerusform>%n arquivo não lido</numerusform>
            <numerusform>%n arquivos não lidos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MirelImport</name>
    <message>
        <source>%1 needs the name of the file to write</source>
        <translation>%1 precisa do nome do arquivo a gravar</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>no output file: give it with -o</source>
        <translation>nenhum arquivo de saída: indique-o com -o</translation>
    </message>
    <message>
        <source>no input file</source>
        <translation>nenhum arquivo de entrada</translation>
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
Transforma coleções de perguntas em um arquivo de perguntas do Quillimor: arquivos de planilha
(CSV ou TSV; vírgula, ponto e vírgula ou tabulação), JSON de um serviço de quiz (otdb), texto
de um acervo de quiz (otqa) e os textos Aiken e GIFT das plataformas de aprendizagem. Sem
--format, o formato de cada entrada é reconhecido pelo conteúdo. Com --online, as perguntas vêm
do Open Trivia Database (https://opentdb.com, ou do endereço que QUILLIMOR_TRIVIA_URL indica)
em vez de arquivos INPUT. Com --to, o caminho é o inverso: arquivos de perguntas viram um
arquivo de planilha (csv) ou o texto Aiken ou GIFT que as plataformas de aprendizagem importam.
  -o, --output FILE    o arquivo a gravar (um arquivo de perguntas: UTF-8, CR LF, cinco linhas
                       por registro); - grava o arquivo na saída padrão
  --split              mais de 100 registros: grava FILE-01, FILE-02, ... de 100 registros
                       cada (sem esta opção, só os 100 primeiros são gravados)
  --split-by category  um arquivo por categoria, FILE-CATEGORY, e FILE para os registros sem
                       categoria
  --force              substitui arquivos de saída que já existem
  -n, --dry-run        diz o que seria gravado, e não grava nada
  --format FORMAT      lê todas as entradas como csv, otdb, otqa, aiken ou gift
  --to FORMAT          grava os arquivos de perguntas como csv, aiken ou gift
  --online             obtém as perguntas do serviço de quiz, 50 por pedido, um pedido a cada
                       5 segundos
  --list-categories    com --online: mostra as categorias do serviço, ID e NAME
  --category ID|NAME   perguntas de uma categoria (sem esta opção: de qualquer uma)
  --difficulty LEVEL   easy, medium ou hard (fácil, média, difícil; sem ela: qualquer uma)
  --type TYPE          multiple (múltipla escolha) ou boolean (verdadeiro/falso) (sem ela: ambos)
  --amount N           quantas perguntas: de 1 a 1000, 50 sem esta opção; mais de 100 só
                       com --split
Registros que o jogo nunca poderia fazer ficam de fora. Os avisos vão para stderr como
FILE:LINE: mensagem.
Status de saída: 0 gravado, nada a informar; 1 gravado, algo informado; 2 nada gravado.</translation>
    </message>
    <message>
        <source>%1 does not go with --online: the questions come from the trivia service</source>
        <extracomment>%1 is the option, as --format.</extracomment>
        <translation>%1 não combina com --online: as perguntas vêm do serviço de quiz</translation>
    </message>
    <message>
        <source>--online reads no input files: the questions come from the trivia service</source>
        <translation>--online não lê arquivos de entrada: as perguntas vêm do serviço de quiz</translation>
    </message>
    <message>
        <source>--list-categories prints the categories to the standard output: not with -o</source>
        <translation>--list-categories mostra as categorias na saída padrão: não com -o</translation>
    </message>
    <message>
        <source>--list-categories takes no other option than --online</source>
        <translation>--list-categories não aceita outra opção além de --online</translation>
    </message>
    <message>
        <source>--amount %1 is more than the %2 records a question file holds: with --split they are all written, %2 to a file</source>
        <extracomment>%1 is the amount asked for, %2 how many records a question file holds, 100.</extracomment>
        <translation>--amount %1 é mais do que os %2 registros que um arquivo de perguntas comporta: com --split todos são gravados, %2 por arquivo</translation>
    </message>
    <message>
        <source>-o - writes one file to the standard output: not with --split or --split-by</source>
        <translation>-o - grava um só arquivo na saída padrão: não com --split nem --split-by</translation>
    </message>
    <message>
        <source>--split-by takes category</source>
        <translation>--split-by aceita category</translation>
    </message>
    <message>
        <source>--format needs csv, otdb, otqa, aiken or gift</source>
        <translation>--format precisa de csv, otdb, otqa, aiken ou gift</translation>
    </message>
    <message>
        <source>unknown format %1: it is csv, otdb, otqa, aiken or gift</source>
        <translation>formato desconhecido %1: os formatos são csv, otdb, otqa, aiken e gift</translation>
    </message>
    <message>
        <source>--to needs csv, aiken or gift</source>
        <translation>--to precisa de csv, aiken ou gift</translation>
    </message>
    <message>
        <source>unknown format %1 to write: it is csv, aiken or gift</source>
        <translation>formato de gravação desconhecido %1: os formatos são csv, aiken e gift</translation>
    </message>
    <message>
        <source>--category needs the id or the name of a category</source>
        <translation>--category precisa do ID ou do nome de uma categoria</translation>
    </message>
    <message>
        <source>--difficulty takes easy, medium or hard</source>
        <translation>--difficulty aceita easy, medium ou hard</translation>
    </message>
    <message>
        <source>--type takes multiple or boolean</source>
        <translation>--type aceita multiple ou boolean</translation>
    </message>
    <message>
        <source>--amount takes a number of questions from 1 to %1</source>
        <extracomment>%1 is the most, 1000.</extracomment>
        <translation>--amount aceita um número de perguntas de 1 a %1</translation>
    </message>
    <message>
        <source>%1 goes with --online, which fetches questions from the trivia service</source>
        <extracomment>%1 is the option, as --category.</extracomment>
        <translation>%1 só vale com --online, que obtém perguntas do serviço de quiz</translation>
    </message>
    <message>
        <source>--format and --to do not go together: with --to the inputs are question files</source>
        <translation>--format e --to não combinam: com --to, as entradas são arquivos de perguntas</translation>
    </message>
    <message>
        <source>--split and --to do not go together: with --to the output is one file</source>
        <translation>--split e --to não combinam: com --to, a saída é um só arquivo</translation>
    </message>
</context>
<context>
    <name>QuestionEditor</name>
    <message>
        <source>Question Editor</source>
        <translation>Editor de perguntas</translation>
    </message>
    <message>
        <source>The file is empty: the game loads no questions from it.</source>
        <translation>O arquivo está vazio: o jogo não carrega nenhuma pergunta dele.</translation>
    </message>
    <message>
        <source>The file has only 1 byte: the game loads no questions from it.</source>
        <translation>O arquivo tem só 1 byte: o jogo não carrega nenhuma pergunta dele.</translation>
    </message>
    <message>
        <source>Line %1 (record %2, %3) holds a line feed without a carriage return, which does not end a line: it stays in the text, shown as ↵.</source>
        <translation>A linha %1 (registro %2, %3) contém um avanço de linha sem retorno de carro, que não termina a linha: ele fica no texto, mostrado como ↵.</translation>
    </message>
    <message>
        <source>The file holds NUL bytes: it is binary data, not a question file.</source>
        <translation>O arquivo contém bytes NUL: são dados binários, não um arquivo de perguntas.</translation>
    </message>
    <message>
        <source>The file ends with an empty line, which the game counts as one more record (record %1) with an empty question.</source>
        <translation>O arquivo termina com uma linha vazia, que o jogo conta como mais um registro (registro %1) com uma pergunta vazia.</translation>
    </message>
    <message>
        <source>The file ends inside record %1: the answers it does not have are empty.</source>
        <translation>O arquivo termina no meio do registro %1: as respostas que ele não tem ficam vazias.</translation>
    </message>
    <message>
        <source>The questions in &quot;%1&quot; have changes that are not saved. Save them?</source>
        <translation>As perguntas em “%1” têm alterações que não foram salvas. Salvá-las?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>Entry of the editor&apos;s File menu; &amp; marks the access key, unique within that menu.
----------
Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was read as Windows-1252, but some of its texts now have characters that Windows-1252 does not have. Save it in UTF-8 instead? The game reads both.</source>
        <translation>“%1” foi lido como Windows-1252, mas alguns de seus textos agora têm caracteres que o Windows-1252 não tem. Salvar em UTF-8? O jogo lê os dois.</translation>
    </message>
    <message>
        <source>Save in &amp;UTF-8</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>Salvar em &amp;UTF-8</translation>
    </message>
    <message>
        <source>%1 Saving replaces &quot;%2&quot; with what the editor holds, and the rest of the file is lost. Save all the same?</source>
        <translation>%1 Salvar substitui “%2” pelo que está no editor, e o resto do arquivo se perde. Salvar mesmo assim?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>&amp;Substituir</translation>
    </message>
    <message>
        <source>Open Question File</source>
        <translation>Abrir arquivo de perguntas</translation>
    </message>
    <message>
        <source>Question files (*.qtn *.dat);;All files (*)</source>
        <translation>Arquivos de perguntas (*.qtn *.dat);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Save Question File</source>
        <translation>Salvar arquivo de perguntas</translation>
    </message>
    <message>
        <source>Import Questions</source>
        <translation>Importar perguntas</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>One row a record: the question, the correct answer, three wrong answers and what the checker finds</source>
        <translation>Uma linha por registro: a pergunta, a resposta correta, três respostas erradas e o que a verificação encontra</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Localizar:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Próximo</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>A&amp;nterior</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Fechar a barra de busca</translation>
    </message>
    <message>
        <source>Fin&amp;dings (Enter shows the record):</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>A&amp;visos (Enter mostra o registro):</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu of the question editor&apos;s menu bar; &amp; marks the access key, unique among the bar&apos;s menus.</extracomment>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <extracomment>Entry of the editor&apos;s File menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>A&amp;brir...</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <extracomment>Entry of the editor&apos;s File menu; &amp; marks the access key, unique within that menu.
----------
Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>Salvar &amp;como...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <extracomment>Entry of the editor&apos;s File menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Entry of the editor&apos;s File menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <extracomment>Menu of the question editor&apos;s menu bar; &amp; marks the access key, unique among the bar&apos;s menus.</extracomment>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Entry of the editor&apos;s Edit menu while there is nothing to undo; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>Entry of the editor&apos;s Edit menu: %1 is the step it takes back, as &quot;Edit Record 3&quot;; &amp; marks the access key.</extracomment>
        <translation>&amp;Desfazer: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>Entry of the editor&apos;s Edit menu while there is nothing to redo; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>Entry of the editor&apos;s Edit menu: %1 is the step it does again, as &quot;Edit Record 3&quot;; &amp; marks the access key.</extracomment>
        <translation>&amp;Refazer: %1</translation>
    </message>
    <message>
        <source>Cu&amp;t Records</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Recor&amp;tar registros</translation>
    </message>
    <message>
        <source>&amp;Copy Records</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Copiar registros</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>C&amp;lear Cells</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Limpar células</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Locali&amp;zar...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Localizar pró&amp;ximo</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Localizar a&amp;nterior</translation>
    </message>
    <message>
        <source>Next Fin&amp;ding</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Próximo a&amp;viso</translation>
    </message>
    <message>
        <source>&amp;Records</source>
        <extracomment>Menu of the question editor&apos;s menu bar; &amp; marks the access key, unique among the bar&apos;s menus.</extracomment>
        <translation>&amp;Registros</translation>
    </message>
    <message>
        <source>&amp;Add Record</source>
        <extracomment>Entry of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Adicionar registro</translation>
    </message>
    <message>
        <source>&amp;Insert Record</source>
        <extracomment>Entry of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Inserir registro</translation>
    </message>
    <message>
        <source>Du&amp;plicate Records</source>
        <extracomment>Entry of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>D&amp;uplicar registros</translation>
    </message>
    <message>
        <source>&amp;Delete Records</source>
        <extracomment>Entry of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Excluir registros</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <extracomment>Entry of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Mover para &amp;cima</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <extracomment>Entry of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Mover para &amp;baixo</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
    <message>
        <source>%1[*] - Question Editor</source>
        <translation>%1[*] - Editor de perguntas</translation>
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
        <translation>Salvo em %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not exist yet: saving makes it.</source>
        <translation>“%1” ainda não existe: salvar o cria.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened: %2.</source>
        <translation>Não é possível abrir “%1”: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read to its end.</source>
        <translation>Não foi possível ler “%1” até o fim.</translation>
    </message>
    <message>
        <source>The file goes on past the first %1 MiB, which is all the game reads: the editor holds only that part.</source>
        <translation>O arquivo vai além dos primeiros %1 MiB, que é tudo o que o jogo lê: o editor contém só essa parte.</translation>
    </message>
    <message>
        <source>The file holds more than %1 records: the editor holds only the first %1.</source>
        <translation>O arquivo contém mais de %1 registros: o editor contém só os primeiros %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be saved: %2</source>
        <translation>Não foi possível salvar “%1”: %2</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 salvo</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Arquivo: %1</translation>
    </message>
    <message>
        <source>Record %1: %2</source>
        <translation>Registro %1: %2</translation>
    </message>
    <message>
        <source>No findings</source>
        <translation>Nenhum aviso</translation>
    </message>
    <message>
        <source>Add Record</source>
        <translation>Adicionar registro</translation>
    </message>
    <message>
        <source>Insert Record</source>
        <translation>Inserir registro</translation>
    </message>
    <message>
        <source>Duplicate Record %1</source>
        <translation>Duplicar registro %1</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Não encontrado</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2</source>
        <translation>Não foi possível gravar “%1”: %2</translation>
    </message>
    <message numerus="yes">
        <source>The file is in Windows-1252: %n line(s) not valid UTF-8. It is saved in Windows-1252 again as long as every character fits.</source>
        <translation>
            <numerusform>O arquivo está em Windows-1252: %n linha não é UTF-8 válido. Ele é salvo de novo em Windows-1252 enquanto o Windows-1252 tiver todos os caracteres.</numerusform>
            <numerusform>O arquivo está em Windows-1252: %n linhas não são UTF-8 válido. Ele é salvo de novo em Windows-1252 enquanto o Windows-1252 tiver todos os caracteres.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved as %n file(s) of at most 100 records: %1 to %2. The editor shows the first.</source>
        <translation>
            <numerusform>Salvo como %n arquivo de até 100 registros: de %1 a %2. O editor mostra o primeiro.</numerusform>
            <numerusform>Salvo como %n arquivos de até 100 registros: de %1 a %2. O editor mostra o primeiro.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2. None of the files was written, and those that were there are as they were.</source>
        <extracomment>%1 is a file&apos;s name, %2 says why, as &quot;the disk is full&quot;.</extracomment>
        <translation>Não foi possível gravar “%1”: %2. Nenhum dos arquivos foi gravado, e os que já existiam continuam como estavam.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was removed from the disk: saving makes it again.</source>
        <translation>“%1” foi removido do disco: salvar o cria de novo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program: saving asks before it replaces that change.</source>
        <translation>“%1” foi alterado por outro programa: ao salvar, o editor pergunta antes de substituir essa alteração.</translation>
    </message>
    <message numerus="yes">
        <source>Import %n Record(s)</source>
        <translation>
            <numerusform>Importar %n registro</numerusform>
            <numerusform>Importar %n registros</numerusform>
        </translation>
    </message>
    <message>
        <source>Mixed Questions</source>
        <extracomment>What questions fetched online of any category are called.</extracomment>
        <translation>Perguntas variadas</translation>
    </message>
    <message numerus="yes">
        <source>Add %n Record(s) from the Trivia Service</source>
        <translation>
            <numerusform>Adicionar %n registro do serviço de quiz</numerusform>
            <numerusform>Adicionar %n registros do serviço de quiz</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported Questions</source>
        <extracomment>The name of a question file for imported records of no category.</extracomment>
        <translation>Perguntas importadas</translation>
    </message>
    <message>
        <source>No new file name is left for &quot;%1&quot;. Nothing was written.</source>
        <translation>Não resta nenhum nome de arquivo novo para “%1”. Nada foi gravado.</translation>
    </message>
    <message numerus="yes">
        <source>%n question file(s) written: %1 to %2.</source>
        <translation>
            <numerusform>%n arquivo de perguntas gravado: de %1 a %2.</numerusform>
            <numerusform>%n arquivos de perguntas gravados: de %1 a %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was exported: %1 wants a question with a correct answer and a wrong answer, and no record of the quiz has both.</source>
        <extracomment>%1 is the format, as &quot;GIFT text&quot;.</extracomment>
        <translation>Nada foi exportado: em %1, uma pergunta precisa de uma resposta correta e de uma errada, e nenhum registro do quiz tem as duas.</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) exported to %1.</source>
        <translation>
            <numerusform>%n registro exportado para %1.</numerusform>
            <numerusform>%n registros exportados para %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) without a correct answer or a wrong answer (record(s) %2) left out: %1 wants both.</source>
        <extracomment>%n records are left out, %2 lists their numbers, as &quot;3, 7, 9&quot;; %1 is the format, as &quot;GIFT text&quot;.</extracomment>
        <translation>
            <numerusform>%n registro sem resposta correta ou sem resposta errada (registro %2) ficou de fora: em %1, são necessárias as duas.</numerusform>
            <numerusform>%n registros sem resposta correta ou sem resposta errada (registros %2) ficaram de fora: em %1, são necessárias as duas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n match(es)</source>
        <translation>
            <numerusform>%n ocorrência</numerusform>
            <numerusform>%n ocorrências</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n match(es) replaced</source>
        <translation>
            <numerusform>%n ocorrência substituída</numerusform>
            <numerusform>%n ocorrências substituídas</numerusform>
        </translation>
    </message>
    <message>
        <source>Sort by %1</source>
        <translation>Ordenar por %1</translation>
    </message>
    <message>
        <source>Shuffle Records</source>
        <translation>Embaralhar registros</translation>
    </message>
    <message>
        <source>Move Record %1</source>
        <translation>Mover registro %1</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <extracomment>Entry of the editor&apos;s File menu: an untitled quiz; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>&amp;Play This Quiz</source>
        <extracomment>Entry of the editor&apos;s File menu: the game plays this file from now on; &amp; marks the access key.</extracomment>
        <translation>&amp;Jogar este quiz</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <extracomment>Entry of the editor&apos;s File menu: to a spreadsheet or for a learning platform; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>E&amp;xportar...</translation>
    </message>
    <message>
        <source>Get Questions On&amp;line...</source>
        <extracomment>Entry of the editor&apos;s File menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Obter perguntas on&amp;line...</translation>
    </message>
    <message>
        <source>R&amp;eplace...</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Substituir...</translation>
    </message>
    <message>
        <source>S&amp;huffle Records</source>
        <extracomment>Entry of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>E&amp;mbaralhar registros</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu of the question editor&apos;s menu bar; &amp; marks the access key, unique among the bar&apos;s menus.</extracomment>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>Question Editor &amp;Help</source>
        <extracomment>Entry of the editor&apos;s Help menu: the help document&apos;s chapter on the editor; &amp; marks the access key.</extracomment>
        <translation>Ajuda do &amp;editor de perguntas</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <extracomment>Submenu of the editor&apos;s File menu: the files opened or saved last; &amp; marks the access key.</extracomment>
        <translation>Abrir &amp;recente</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Nenhum arquivo recente</translation>
    </message>
    <message>
        <source>&amp;Clear the List</source>
        <extracomment>Entry of the editor&apos;s Open Recent menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Limpar a lista</translation>
    </message>
    <message>
        <source>&amp;Sort By</source>
        <extracomment>Submenu of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Ordenar por</translation>
    </message>
    <message>
        <source>&amp;Question</source>
        <extracomment>Entry of the editor&apos;s Sort By menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Pergunta</translation>
    </message>
    <message>
        <source>&amp;Correct Answer</source>
        <extracomment>Entry of the editor&apos;s Sort By menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Resposta &amp;correta</translation>
    </message>
    <message>
        <source>Wrong Answer &amp;1</source>
        <extracomment>Entry of the editor&apos;s Sort By menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Resposta errada &amp;1</translation>
    </message>
    <message>
        <source>Wrong Answer &amp;2</source>
        <extracomment>Entry of the editor&apos;s Sort By menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Resposta errada &amp;2</translation>
    </message>
    <message>
        <source>Wrong Answer &amp;3</source>
        <extracomment>Entry of the editor&apos;s Sort By menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Resposta errada &amp;3</translation>
    </message>
    <message>
        <source>Show &amp;Only Records with Findings</source>
        <extracomment>Entry of the editor&apos;s Records menu, on or off; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Mostrar &amp;só registros com avisos</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program since it was opened or last saved. Saving now replaces that change with the questions shown here.</source>
        <translation>“%1” foi alterado por outro programa desde que foi aberto ou salvo pela última vez. Salvar agora substitui essa alteração pelas perguntas mostradas aqui.</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>&amp;Sobrescrever</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program. Read it again? The editor has no unsaved changes.</source>
        <translation>“%1” foi alterado por outro programa. Ler o arquivo de novo? O editor não tem alterações não salvas.</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>&amp;Recarregar</translation>
    </message>
    <message numerus="yes">
        <source>The quiz has %n record(s), but the game reads only the first 100 of a file.</source>
        <translation>
            <numerusform>O quiz tem %n registro, mas o jogo lê só os 100 primeiros de um arquivo.</numerusform>
            <numerusform>O quiz tem %n registros, mas o jogo lê só os 100 primeiros de um arquivo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Save them as %n file(s) of at most 100 records each, &quot;%1&quot; to &quot;%2&quot;, or as one file?</source>
        <extracomment>%n files, always more than one; %1 and %2 are the first and the last of them.</extracomment>
        <translation>
            <numerusform>Salvá-los como %n arquivo de até 100 registros cada, de “%1” a “%2”, ou como um só arquivo?</numerusform>
            <numerusform>Salvá-los como %n arquivos de até 100 registros cada, de “%1” a “%2”, ou como um só arquivo?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of those files exist(s) and would be replaced.</source>
        <translation>
            <numerusform>%n desses arquivos já existe e seria substituído.</numerusform>
            <numerusform>%n desses arquivos já existem e seriam substituídos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save as &amp;Several Files</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>Salvar como &amp;vários arquivos</translation>
    </message>
    <message>
        <source>Save as &amp;One File</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>Salvar como &amp;um só arquivo</translation>
    </message>
    <message>
        <source>The game plays the questions as they are saved. Save &quot;%1&quot; first?</source>
        <translation>O jogo usa as perguntas como elas estão salvas. Salvar “%1” primeiro?</translation>
    </message>
    <message>
        <source>&amp;Save and Play</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>&amp;Salvar e jogar</translation>
    </message>
    <message>
        <source>Question collections (*.csv *.tsv *.txt *.json *.gift);;All files (*)</source>
        <translation>Coleções de perguntas (*.csv *.tsv *.txt *.json *.gift);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Spreadsheet files (*.csv)</source>
        <translation>Arquivos de planilha (*.csv)</translation>
    </message>
    <message>
        <source>Tab-separated files (*.tsv)</source>
        <translation>Arquivos separados por tabulação (*.tsv)</translation>
    </message>
    <message>
        <source>Aiken text, for learning platforms (*.txt)</source>
        <extracomment>A type of file in the export&apos;s file dialog.</extracomment>
        <translation>Texto Aiken, para plataformas de aprendizagem (*.txt)</translation>
    </message>
    <message>
        <source>GIFT text, for learning platforms (*.gift)</source>
        <extracomment>A type of file in the export&apos;s file dialog.</extracomment>
        <translation>Texto GIFT, para plataformas de aprendizagem (*.gift)</translation>
    </message>
    <message>
        <source>Export Questions</source>
        <translation>Exportar perguntas</translation>
    </message>
    <message>
        <source>No questions yet. To begin, type a question, paste rows copied from a spreadsheet (Ctrl+V), import a file (Ctrl+I), or get questions online (File menu).</source>
        <translation>Ainda não há perguntas. Para começar, digite uma pergunta, cole linhas copiadas de uma planilha (Ctrl+V), importe um arquivo (Ctrl+I) ou obtenha perguntas online (menu Arquivo).</translation>
    </message>
    <message numerus="yes">
        <source>This text has %n character(s), too many to edit: paste another text over it, or empty it with Delete.</source>
        <translation>
            <numerusform>Este texto tem %n caractere, demais para editar: cole outro texto por cima dele, ou esvazie-o com Delete.</numerusform>
            <numerusform>Este texto tem %n caracteres, demais para editar: cole outro texto por cima dele, ou esvazie-o com Delete.</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace &amp;with:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>Substituir p&amp;or:</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Substituir por</translation>
    </message>
    <message>
        <source>Rep&amp;lace</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Substituir</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>Substituir &amp;tudo</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 record(s)</source>
        <extracomment>%n records of the %1 the game reads from a file; in English the noun goes with %1, always plural.</extracomment>
        <translation>
            <numerusform>%n de %1 registros</numerusform>
            <numerusform>%n de %1 registros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 records: the game reads the first %2, %n ignored</source>
        <extracomment>%1 is more than %2, the records the game reads; %n of them are ignored.</extracomment>
        <translation>
            <numerusform>%1 registros: o jogo lê os primeiros %2, %n é ignorado</numerusform>
            <numerusform>%1 registros: o jogo lê os primeiros %2, %n são ignorados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n finding(s)</source>
        <translation>
            <numerusform>%n aviso</numerusform>
            <numerusform>%n avisos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) for %1 turns: questions repeat</source>
        <extracomment>%n questions the game can ask, %1 the turns of a game (5, 10 or 15).</extracomment>
        <translation>
            <numerusform>%n pergunta para %1 rodadas: perguntas se repetem</numerusform>
            <numerusform>%n perguntas para %1 rodadas: perguntas se repetem</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Duplicate %n Records</source>
        <translation>
            <numerusform>Duplicar %n registro</numerusform>
            <numerusform>Duplicar %n registros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear %n Cell(s)</source>
        <translation>
            <numerusform>Limpar %n célula</numerusform>
            <numerusform>Limpar %n células</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) copied</source>
        <translation>
            <numerusform>%n registro copiado</numerusform>
            <numerusform>%n registros copiados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The clipboard holds more records than the quiz has room for: the editor holds at most %n record(s). Nothing was pasted.</source>
        <translation>
            <numerusform>A área de transferência contém mais registros do que cabem no quiz: o editor comporta no máximo %n registro. Nada foi colado.</numerusform>
            <numerusform>A área de transferência contém mais registros do que cabem no quiz: o editor comporta no máximo %n registros. Nada foi colado.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Paste %n Record(s)</source>
        <translation>
            <numerusform>Colar %n registro</numerusform>
            <numerusform>Colar %n registros</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuestionFileWrite</name>
    <message>
        <source>record %1 holds a carriage return, which would end its line</source>
        <translation>o registro %1 contém um retorno de carro, que terminaria sua linha</translation>
    </message>
    <message>
        <source>record %1 holds a character that Windows-1252 does not have</source>
        <translation>o registro %1 contém um caractere que o Windows-1252 não tem</translation>
    </message>
</context>
<context>
    <name>QuestionFrame</name>
    <message>
        <source>Select the Best Answer</source>
        <extracomment>Title of the frame around the question and its answers; fits 463 px at 8.25 pt.</extracomment>
        <translation>Escolha a resposta certa</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Resposta %1</translation>
    </message>
    <message>
        <source>Press %1 to choose this answer</source>
        <translation>Pressione %1 para escolher esta resposta</translation>
    </message>
</context>
<context>
    <name>QuestionTableModel</name>
    <message>
        <source>Edit Record %1</source>
        <translation>Editar registro %1</translation>
    </message>
    <message>
        <source>Delete Record %1</source>
        <translation>Excluir registro %1</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>question</source>
        <translation>pergunta</translation>
    </message>
    <message>
        <source>correct answer</source>
        <translation>resposta correta</translation>
    </message>
    <message>
        <source>wrong answer %1</source>
        <translation>resposta errada %1</translation>
    </message>
    <message>
        <source>Empty question: this record is never asked</source>
        <translation>Pergunta vazia: este registro nunca aparece no jogo</translation>
    </message>
    <message>
        <source>Question shorter than %1 characters: this record is never asked</source>
        <translation>Pergunta com menos de %1 caracteres: este registro nunca aparece no jogo</translation>
    </message>
    <message>
        <source>The same question as record %1</source>
        <translation>A mesma pergunta do registro %1</translation>
    </message>
    <message>
        <source>No correct answer: no button shows it, so the question can never be answered right</source>
        <translation>Nenhuma resposta correta: nenhum botão a mostra, então a pergunta nunca pode ser respondida certo</translation>
    </message>
    <message>
        <source>Wrong answer %1 is the same as the correct answer: choosing it counts as correct</source>
        <translation>A resposta errada %1 é igual à resposta correta: escolhê-la conta como acerto</translation>
    </message>
    <message>
        <source>Record %1 is past the %2th: the game never reads it</source>
        <translation>O jogo lê só %2 registros, então nunca o registro %1</translation>
    </message>
    <message>
        <source>Records %1 to %2 are past the %3th: the game never reads them</source>
        <translation>O jogo lê só %3 registros, então nunca os registros %1 a %2</translation>
    </message>
    <message>
        <source>No records: a game cannot start</source>
        <translation>Nenhum registro: uma partida não pode começar</translation>
    </message>
    <message>
        <source>No question among the first %1 records has %2 characters or more: a game cannot start</source>
        <translation>Nenhuma pergunta entre os primeiros %1 registros tem %2 caracteres ou mais: uma partida não pode começar</translation>
    </message>
    <message>
        <source>Past the %1th record: the game never reads it</source>
        <translation>Depois dos primeiros %1 registros: o jogo nunca o lê</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Resposta correta</translation>
    </message>
    <message>
        <source>Wrong answer 1</source>
        <translation>Resposta errada 1</translation>
    </message>
    <message>
        <source>Wrong answer 2</source>
        <translation>Resposta errada 2</translation>
    </message>
    <message>
        <source>Wrong answer 3</source>
        <translation>Resposta errada 3</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>Record %1, never read by the game</source>
        <translation>Registro %1, nunca lido pelo jogo</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Registro %1</translation>
    </message>
    <message>
        <source>Replace &quot;%1&quot; with &quot;%2&quot;</source>
        <extracomment>Undo step; %1 is the text that was found, %2 what replaced it.</extracomment>
        <translation>Substituir “%1” por “%2”</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Records</source>
        <extracomment>Undo step; %n is the number of records, always more than one.</extracomment>
        <translation>
            <numerusform>Excluir %n registro</numerusform>
            <numerusform>Excluir %n registros</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecordDetail</name>
    <message>
        <source>Q&amp;uestion:</source>
        <extracomment>Label of the record pane&apos;s question field; &amp; marks the access key, unique within the editor&apos;s window.</extracomment>
        <translation>Perg&amp;unta:</translation>
    </message>
    <message>
        <source>C&amp;orrect answer:</source>
        <extracomment>Label of the record pane&apos;s field; &amp; marks the access key, unique within the editor&apos;s window.</extracomment>
        <translation>Resposta &amp;correta:</translation>
    </message>
    <message>
        <source>Wrong answer &amp;1:</source>
        <extracomment>Label of the record pane&apos;s field; &amp; marks the access key, unique within the editor&apos;s window.</extracomment>
        <translation>Resposta errada &amp;1:</translation>
    </message>
    <message>
        <source>Wrong answer &amp;2:</source>
        <extracomment>Label of the record pane&apos;s field; &amp; marks the access key, unique within the editor&apos;s window.</extracomment>
        <translation>Resposta errada &amp;2:</translation>
    </message>
    <message>
        <source>Wrong answer &amp;3:</source>
        <extracomment>Label of the record pane&apos;s field; &amp; marks the access key, unique within the editor&apos;s window.</extracomment>
        <translation>Resposta errada &amp;3:</translation>
    </message>
    <message>
        <source>As the game shows it (the answers in shuffled order):</source>
        <extracomment>Heading above the preview of the game&apos;s question frame.</extracomment>
        <translation>Como o jogo a mostra (as respostas em ordem embaralhada):</translation>
    </message>
    <message>
        <source>Preview of the question as the game shows it</source>
        <translation>Prévia da pergunta como o jogo a mostra</translation>
    </message>
    <message>
        <source>A text here is too long to edit and shows only its start: paste another text over its cell in the table, or empty it with Delete.</source>
        <translation>Um texto aqui é longo demais para editar e mostra só o começo: cole outro texto sobre a célula dele na tabela, ou esvazie-a com Delete.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>no file name</source>
        <translation>nenhum nome de arquivo</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>a named pipe (FIFO), not a file</source>
        <translation>um pipe nomeado (FIFO), não um arquivo</translation>
    </message>
    <message>
        <source>a device, not a file</source>
        <translation>um dispositivo, não um arquivo</translation>
    </message>
    <message>
        <source>a socket, not a file</source>
        <translation>um socket, não um arquivo</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>a loop of symbolic links</source>
        <translation>um ciclo de links simbólicos</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permissão negada</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>grande demais</translation>
    </message>
    <message>
        <source>a read failed</source>
        <translation>uma leitura falhou</translation>
    </message>
</context>
<context>
    <name>ScoreTable</name>
    <message>
        <source>the old file could not first be kept as &quot;%1&quot; (%2)</source>
        <translation>não foi possível guardar antes o arquivo antigo como “%1” (%2)</translation>
    </message>
</context>
<context>
    <name>SharedScoreFile</name>
    <message>
        <source>another game is still saving it (lock file &quot;%1&quot;)</source>
        <extracomment>Follows &quot;could not be written: &quot;; %1 is the lock file&apos;s name, as &quot;mirel.scr.lock&quot;.</extracomment>
        <translation>outro jogo ainda está gravando o arquivo (arquivo de bloqueio “%1”)</translation>
    </message>
</context>
<context>
    <name>TriviaArchive</name>
    <message>
        <source>no &quot;^&quot; line gives the correct answer: %1 is left out</source>
        <translation>nenhuma linha &quot;^&quot; dá a resposta correta: %1 fica de fora</translation>
    </message>
    <message>
        <source>the correct answer %1 is none of the choices: %2 is left out</source>
        <translation>a resposta correta %1 não está entre as opções: %2 fica de fora</translation>
    </message>
    <message>
        <source>a second &quot;^&quot; line in one record is ignored</source>
        <translation>uma segunda linha &quot;^&quot; no mesmo registro é ignorada</translation>
    </message>
    <message>
        <source>neither a choice (&quot;A ...&quot;) nor a new question (&quot;#Q ...&quot;): this line is ignored</source>
        <translation>nem uma opção (&quot;A ...&quot;) nem uma nova pergunta (&quot;#Q ...&quot;): esta linha é ignorada</translation>
    </message>
    <message>
        <source>text before the first &quot;#Q&quot; line is ignored</source>
        <translation>o texto antes da primeira linha &quot;#Q&quot; é ignorado</translation>
    </message>
</context>
<context>
    <name>TriviaFetch</name>
    <message>
        <source>The trivia service&apos;s address %1 is not an http or https address.</source>
        <extracomment>%1 is the address, as the environment variable QUILLIMOR_TRIVIA_URL gives it.</extracomment>
        <translation>O endereço do serviço de quiz, %1, não é um endereço http ou https.</translation>
    </message>
    <message>
        <source>Secure connections cannot be made: Qt&apos;s TLS support (its OpenSSL plugin and library) is not installed.</source>
        <translation>Não é possível fazer conexões seguras: o suporte a TLS do Qt (o plugin e a biblioteca OpenSSL) não está instalado.</translation>
    </message>
    <message>
        <source>The trivia service&apos;s answer is larger than 2 MiB, far more than it ever sends.</source>
        <translation>A resposta do serviço de quiz é maior que 2 MiB, muito mais do que ele jamais envia.</translation>
    </message>
    <message numerus="yes">
        <source>The trivia service did not answer within %n second(s).</source>
        <translation>
            <numerusform>O serviço de quiz não respondeu em %n segundo.</numerusform>
            <numerusform>O serviço de quiz não respondeu em %n segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>The trivia service answered with the HTTP status %1 instead of its data.</source>
        <extracomment>%1 is the HTTP status code, as 503.</extracomment>
        <translation>O serviço de quiz respondeu com o status HTTP %1 em vez dos dados.</translation>
    </message>
    <message>
        <source>The trivia service at %1 refused the connection.</source>
        <extracomment>%1 is the service&apos;s host name, as opentdb.com.</extracomment>
        <translation>O serviço de quiz em %1 recusou a conexão.</translation>
    </message>
    <message>
        <source>The name %1 was not found: the computer may have no network, or no name service answers.</source>
        <extracomment>%1 is the service&apos;s host name, as opentdb.com.</extracomment>
        <translation>O nome %1 não foi encontrado: talvez o computador esteja sem rede, ou nenhum serviço de nomes responde.</translation>
    </message>
    <message>
        <source>No network can be reached: the computer seems to be offline.</source>
        <translation>Nenhuma rede está ao alcance: o computador parece estar offline.</translation>
    </message>
    <message>
        <source>The trivia service at %1 closed the connection before it answered.</source>
        <extracomment>%1 is the service&apos;s host name, as opentdb.com.</extracomment>
        <translation>O serviço de quiz em %1 fechou a conexão antes de responder.</translation>
    </message>
    <message>
        <source>The secure connection to %1 failed: %2.</source>
        <extracomment>%1 is the service&apos;s host name, %2 why the connection failed, in Qt&apos;s words.</extracomment>
        <translation>A conexão segura com %1 falhou: %2.</translation>
    </message>
    <message>
        <source>The trivia service sent the request on to an address that is not secure (from https to http), which is not followed.</source>
        <translation>O serviço de quiz redirecionou o pedido para um endereço que não é seguro (de https para http), e esse redirecionamento não é seguido.</translation>
    </message>
    <message>
        <source>The trivia service sent the request on from one address to the next too many times.</source>
        <translation>O serviço de quiz redirecionou o pedido de um endereço para outro vezes demais.</translation>
    </message>
    <message>
        <source>The network&apos;s proxy could not be used: %1.</source>
        <extracomment>%1 says why, in Qt&apos;s words.</extracomment>
        <translation>Não foi possível usar o proxy da rede: %1.</translation>
    </message>
    <message>
        <source>The request to the trivia service failed: %1.</source>
        <extracomment>%1 says why, in Qt&apos;s words.</extracomment>
        <translation>O pedido ao serviço de quiz falhou: %1.</translation>
    </message>
    <message>
        <source>The trivia service&apos;s answer is not what it sends: %1.</source>
        <extracomment>%1 says what the answer is instead, as &quot;not valid JSON (unterminated string)&quot;.</extracomment>
        <translation>A resposta do serviço de quiz não é o que ele envia: %1.</translation>
    </message>
    <message>
        <source>The trivia service gave no session token (response code %1).</source>
        <extracomment>%1 is the service&apos;s response code.</extracomment>
        <translation>O serviço de quiz não deu nenhum token de sessão (código de resposta %1).</translation>
    </message>
    <message>
        <source>the count of another category</source>
        <translation>a contagem de outra categoria</translation>
    </message>
    <message>
        <source>The trivia service did not accept the request: one of its parameters is not valid.</source>
        <translation>O serviço de quiz não aceitou o pedido: um dos parâmetros dele não é válido.</translation>
    </message>
    <message>
        <source>The trivia service no longer knows the session token of this fetch.</source>
        <translation>O serviço de quiz não conhece mais o token de sessão desta busca.</translation>
    </message>
    <message>
        <source>The trivia service answered with the response code %1, which it does not describe.</source>
        <extracomment>%1 is the service&apos;s response code.</extracomment>
        <translation>O serviço de quiz respondeu com o código de resposta %1, que ele não descreve.</translation>
    </message>
    <message>
        <source>The trivia service turns the requests away as too many in a short time: try again in a minute.</source>
        <translation>O serviço de quiz recusa os pedidos por serem muitos em pouco tempo: tente de novo daqui a um minuto.</translation>
    </message>
    <message>
        <source>The trivia service has no questions of this choice.</source>
        <translation>O serviço de quiz não tem perguntas com esta escolha.</translation>
    </message>
    <message>
        <source>the same question as number %1</source>
        <extracomment>%1 is the number of the first one in the fetch.</extracomment>
        <translation>a mesma pergunta que a de número %1</translation>
    </message>
    <message numerus="yes">
        <source>None of the %n question(s) fetched can be asked in the game.</source>
        <translation>
            <numerusform>A única pergunta obtida (%n) não pode ser feita no jogo.</numerusform>
            <numerusform>Nenhuma das %n perguntas obtidas pode ser feita no jogo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The trivia service has no more questions of this choice: %n question(s) were fetched.</source>
        <translation>
            <numerusform>O serviço de quiz não tem mais perguntas com esta escolha: %n pergunta foi obtida.</numerusform>
            <numerusform>O serviço de quiz não tem mais perguntas com esta escolha: %n perguntas foram obtidas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The trivia service has only %n question(s) of this choice, and all were fetched.</source>
        <translation>
            <numerusform>O serviço de quiz tem só %n pergunta com esta escolha, e ela foi obtida.</numerusform>
            <numerusform>O serviço de quiz tem só %n perguntas com esta escolha, e todas foram obtidas.</numerusform>
        </translation>
    </message>
    <message>
        <source>The game&apos;s network part %1 could not be loaded: reinstall the game.</source>
        <extracomment>%1 is the module&apos;s file, as /usr/lib/quillimor/libmirel_network.so.</extracomment>
        <translation>Não foi possível carregar a parte de rede do jogo, %1: reinstale o jogo.</translation>
    </message>
</context>
<context>
    <name>TriviaJson</name>
    <message>
        <source>the service has not enough questions for the request</source>
        <translation>o serviço não tem perguntas suficientes para o pedido</translation>
    </message>
    <message>
        <source>the request was not valid</source>
        <translation>o pedido não era válido</translation>
    </message>
    <message>
        <source>the session token was not found</source>
        <translation>o token da sessão não foi encontrado</translation>
    </message>
    <message>
        <source>the session has already been given every question</source>
        <translation>a sessão já recebeu todas as perguntas</translation>
    </message>
    <message>
        <source>too many requests in a short time</source>
        <translation>pedidos demais em pouco tempo</translation>
    </message>
    <message>
        <source>an answer the service does not describe</source>
        <translation>uma resposta que o serviço não descreve</translation>
    </message>
    <message>
        <source>not valid JSON: %1 on line %2</source>
        <translation>JSON inválido: %1 na linha %2</translation>
    </message>
    <message>
        <source>JSON, but not from a trivia service: it has no &quot;results&quot; list of questions</source>
        <translation>JSON, mas não de um serviço de quiz: não tem a lista de perguntas &quot;results&quot;</translation>
    </message>
    <message>
        <source>the trivia service answered with response code %1 (%2)</source>
        <translation>o serviço de quiz respondeu com o código %1 (%2)</translation>
    </message>
    <message>
        <source>%1: the file holds no questions</source>
        <extracomment>%1 is the service&apos;s answer, as &quot;the trivia service answered with response code 1 (...)&quot;.</extracomment>
        <translation>%1: o arquivo não contém perguntas</translation>
    </message>
    <message>
        <source>result %1 is not a question (not a JSON object): it is left out</source>
        <translation>o resultado %1 não é uma pergunta (não é um objeto JSON): fica de fora</translation>
    </message>
    <message>
        <source>result %1 is of the type %2, neither &quot;multiple&quot; nor &quot;boolean&quot;: it is left out</source>
        <translation>o resultado %1 é do tipo %2, nem &quot;multiple&quot; nem &quot;boolean&quot;: fica de fora</translation>
    </message>
</context>
<context>
    <name>TriviaService</name>
    <message>
        <source>it is larger than 2 MiB</source>
        <translation>é maior que 2 MiB</translation>
    </message>
    <message>
        <source>not valid JSON (%1)</source>
        <extracomment>%1 is what Qt&apos;s JSON parser found, as &quot;unterminated string&quot;.</extracomment>
        <translation>JSON inválido (%1)</translation>
    </message>
    <message>
        <source>JSON, but not an object</source>
        <translation>JSON, mas não um objeto</translation>
    </message>
    <message>
        <source>JSON, but without a response code</source>
        <translation>JSON, mas sem código de resposta</translation>
    </message>
    <message>
        <source>JSON, but without a list of categories</source>
        <translation>JSON, mas sem lista de categorias</translation>
    </message>
    <message>
        <source>JSON, but not a count of questions</source>
        <translation>JSON, mas não uma contagem de perguntas</translation>
    </message>
    <message>
        <source>JSON, but without a session token of the service&apos;s kind</source>
        <translation>JSON, mas sem um token de sessão do tipo que o serviço dá</translation>
    </message>
</context>
<context>
    <name>WriteError</name>
    <message>
        <source>the file is read-only</source>
        <translation>o arquivo é somente leitura</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>a pasta é somente leitura</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>a pasta não existe</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>o disco é somente leitura</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>a cota de disco acabou</translation>
    </message>
    <message>
        <source>the file would be larger than the system allows</source>
        <translation>o arquivo ficaria maior do que o sistema permite</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>o nome é longo demais</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>o disco informou um erro</translation>
    </message>
    <message>
        <source>the write failed</source>
        <translation>a gravação falhou</translation>
    </message>
    <message>
        <source>something of that name is there already</source>
        <translation>já existe algo com esse nome</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Answer the multiple-choice questions about Kestrow and collect the leprechaun&apos;s pots of gold. But beware: every wrong answer lets the leprechaun escape with all the gold you have won!</source>
        <extracomment>The About window&apos;s description: wrapped in a box of 299 x 54 px at 8.25 pt bold, so at most four lines.</extracomment>
        <translation>Responda às perguntas de múltipla escolha sobre Kestrow e junte os potes de ouro do leprechaun. Mas cuidado: a cada resposta errada o leprechaun foge com todo o ouro que você ganhou!</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Window title until the game&apos;s title is put after it.</extracomment>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number, as 1.0.0; fits 150 px at 8.25 pt bold.</extracomment>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Fits an 84 x 23 px button at 8.25 pt bold.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <comment>%1 is the game&apos;s title</comment>
        <translation>Sobre o %1</translation>
    </message>
</context>
<context>
    <name>frmOnline</name>
    <message>
        <source>Get Questions Online</source>
        <extracomment>Window title until the caller puts the game&apos;s title before it.</extracomment>
        <translation>Obter perguntas online</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Any category</source>
        <extracomment>The first category of the list; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Qualquer categoria</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificuldade</translation>
    </message>
    <message>
        <source>Any difficulty</source>
        <extracomment>A difficulty; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Qualquer dificuldade</translation>
    </message>
    <message>
        <source>Easy</source>
        <extracomment>A difficulty; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>A difficulty; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Média</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>A difficulty; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Type of question</source>
        <translation>Tipo de pergunta</translation>
    </message>
    <message>
        <source>Multiple choice and true/false</source>
        <extracomment>A type of question; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Múltipla escolha e verdadeiro/falso</translation>
    </message>
    <message>
        <source>Multiple choice</source>
        <extracomment>A type of question; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Múltipla escolha</translation>
    </message>
    <message>
        <source>True/false</source>
        <extracomment>A type of question; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Verdadeiro/falso</translation>
    </message>
    <message>
        <source>How many questions</source>
        <translation>Quantas perguntas</translation>
    </message>
    <message>
        <source>&amp;Category:</source>
        <extracomment>Labels left of the choices, each with its access key, unique in the window; each fits 89 x 17 px at 8.25 pt.</extracomment>
        <translation>&amp;Categoria:</translation>
    </message>
    <message>
        <source>&amp;Difficulty:</source>
        <extracomment>Fits 89 x 17 px at 8.25 pt; &amp; marks the access key, unique in the window.</extracomment>
        <translation>&amp;Dificuldade:</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <extracomment>The type of question; fits 89 x 17 px at 8.25 pt; &amp; marks the access key, unique in the window.</extracomment>
        <translation>&amp;Tipo:</translation>
    </message>
    <message>
        <source>How &amp;many:</source>
        <extracomment>How many questions; fits 89 x 17 px at 8.25 pt; &amp; marks the access key, unique in the window.</extracomment>
        <translation>&amp;Quantas:</translation>
    </message>
    <message>
        <source>Questions fetched</source>
        <translation>Perguntas obtidas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Stops a fetch; fits a 78 x 24 px button at 8.25 pt.</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Questions from %1, under the licence %2.</source>
        <extracomment>The credit line, wrapped in a box of 358 x 28 px at 8.25 pt, so at most two lines. %1 is the link &quot;the Open Trivia Database&quot;, %2 the link &quot;CC BY-SA 4.0&quot;.</extracomment>
        <translation>Perguntas do %1, sob a licença %2.</translation>
    </message>
    <message>
        <source>the Open Trivia Database</source>
        <translation>Open Trivia Database</translation>
    </message>
    <message>
        <source>Questions from the Open Trivia Database, under the licence CC BY-SA 4.0</source>
        <translation>Perguntas do Open Trivia Database, sob a licença CC BY-SA 4.0</translation>
    </message>
    <message>
        <source>&amp;Get Questions</source>
        <extracomment>Starts a fetch; fits a 113 x 25 px button at 8.25 pt. &amp; marks the access key, unique in the window.</extracomment>
        <translation>&amp;Obter perguntas</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the window; fits an 86 x 25 px button at 8.25 pt.</extracomment>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Fetching the list of categories…</source>
        <translation>Obtendo a lista de categorias…</translation>
    </message>
    <message>
        <source>%1 Only &quot;Any category&quot; can be chosen.</source>
        <extracomment>%1 says why, in one sentence.</extracomment>
        <translation>%1 Só é possível escolher “Qualquer categoria”.</translation>
    </message>
    <message numerus="yes">
        <source>Asking the Open Trivia Database for %n question(s)…</source>
        <extracomment>While a fetch waits for its first answer; the service takes one request every 5 seconds.</extracomment>
        <translation>
            <numerusform>Pedindo %n pergunta ao Open Trivia Database…</numerusform>
            <numerusform>Pedindo %n perguntas ao Open Trivia Database…</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled: nothing was changed.</source>
        <translation>Cancelado: nada foi alterado.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n question(s) fetched…</source>
        <extracomment>%1 is how many were fetched so far, out of %n.</extracomment>
        <translation>
            <numerusform>%1 de %n pergunta obtida…</numerusform>
            <numerusform>%1 de %n perguntas obtidas…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) that the game cannot ask were left out.</source>
        <translation>
            <numerusform>%n pergunta que o jogo não pode fazer ficou de fora.</numerusform>
            <numerusform>%n perguntas que o jogo não pode fazer ficaram de fora.</numerusform>
        </translation>
    </message>
</context>
</TS>
