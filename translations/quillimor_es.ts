<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Aiken</name>
    <message>
        <source>no choices (&quot;A. ...&quot;) follow the question: %1 is left out</source>
        <translation>tras la pregunta no vienen opciones («A. ...»): %1 se deja fuera</translation>
    </message>
    <message>
        <source>no &quot;ANSWER:&quot; line gives the letter of the correct choice: %1 is left out</source>
        <translation>ninguna línea «ANSWER:» da la letra de la opción correcta: %1 se deja fuera</translation>
    </message>
    <message>
        <source>the answer %1 is none of the choices: %2 is left out</source>
        <extracomment>%1 is the letter of the answer line.</extracomment>
        <translation>la respuesta %1 no es ninguna de las opciones: %2 se deja fuera</translation>
    </message>
    <message>
        <source>neither a choice (&quot;A. ...&quot;) nor the answer (&quot;ANSWER: A&quot;): this line is ignored</source>
        <translation>ni una opción («A. ...») ni la respuesta («ANSWER: A»): esta línea se pasa por alto</translation>
    </message>
    <message>
        <source>not Aiken text: no record has choices (&quot;A. ...&quot;) or an &quot;ANSWER:&quot; line</source>
        <translation>no es texto Aiken: ningún registro tiene opciones («A. ...») ni una línea «ANSWER:»</translation>
    </message>
</context>
<context>
    <name>AnswerButton</name>
    <message>
        <source>Answer %1: </source>
        <translation>Respuesta %1: </translation>
    </message>
</context>
<context>
    <name>FileCheck</name>
    <message>
        <source>empty question: this record is never asked (records follow each other without blank lines)</source>
        <translation>pregunta vacía: este registro no se hace nunca (los registros van uno tras otro, sin líneas en blanco)</translation>
    </message>
    <message>
        <source>question shorter than %1 characters: %2 is never asked</source>
        <translation>pregunta de menos de %1 caracteres: %2 no se hace nunca</translation>
    </message>
    <message>
        <source>the same question as line %1</source>
        <translation>la misma pregunta que en la línea %1</translation>
    </message>
    <message>
        <source>the correct answer is empty: no button shows it, so the question can never be answered right</source>
        <translation>la respuesta correcta está vacía: ningún botón la muestra, así que la pregunta no se puede acertar nunca</translation>
    </message>
    <message>
        <source>wrong answer %1 is the same as the correct answer: choosing it counts as correct</source>
        <translation>la respuesta incorrecta %1 es igual que la correcta: elegirla cuenta como acierto</translation>
    </message>
    <message>
        <source>not valid UTF-8, read as Windows-1252: %1</source>
        <translation>no es UTF-8 válido, se lee como Windows-1252: %1</translation>
    </message>
    <message>
        <source>a line feed without a carriage return does not end a line; it stays in the text (lines end with CR LF or CR)</source>
        <translation>un salto de línea sin retorno de carro no termina la línea; se queda en el texto (las líneas terminan con CR LF o CR)</translation>
    </message>
    <message>
        <source>an empty line after the last record counts as one more record, with an empty question that is never asked</source>
        <translation>una línea vacía después del último registro cuenta como un registro más, con una pregunta vacía que no se hace nunca</translation>
    </message>
    <message>
        <source>only the first %1 records are read: everything from here on is ignored</source>
        <translation>solo se leen los %1 primeros registros: todo lo que hay a partir de aquí se ignora</translation>
    </message>
    <message>
        <source>the file goes on past the first %1 MiB, which is all the game reads of a question file: nothing after this point is read</source>
        <translation>el archivo sigue más allá de los primeros %1 MiB, que es todo lo que el juego lee de un archivo de preguntas: a partir de este punto no se lee nada</translation>
    </message>
    <message>
        <source>the file holds no records: a game cannot start</source>
        <translation>el archivo no contiene ningún registro: no puede empezar una partida</translation>
    </message>
    <message>
        <source>no question has %1 characters or more: a game cannot start</source>
        <translation>ninguna pregunta tiene %1 caracteres o más: no puede empezar una partida</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>no se puede abrir</translation>
    </message>
    <message>
        <source>a read failed after line %1</source>
        <translation>falló una lectura después de la línea %1</translation>
    </message>
    <message>
        <source>a read failed</source>
        <translation>falló una lectura</translation>
    </message>
    <message>
        <source>the file is empty: it loads no questions</source>
        <translation>el archivo está vacío: no carga ninguna pregunta</translation>
    </message>
    <message>
        <source>the file has only 1 byte: it loads no questions</source>
        <translation>el archivo tiene solo 1 byte: no carga ninguna pregunta</translation>
    </message>
    <message>
        <source>the file ends inside this record: it has none of its 4 answers; a missing answer stays empty, or keeps a text of the question file loaded before</source>
        <translation>el archivo termina dentro de este registro: no tiene ninguna de sus 4 respuestas; una respuesta que falta queda vacía o conserva un texto del archivo de preguntas cargado antes</translation>
    </message>
    <message numerus="yes">
        <source>the file ends inside this record: it has only %n of its 4 answers; a missing answer stays empty, or keeps a text of the question file loaded before</source>
        <translation>
            <numerusform>el archivo termina dentro de este registro: solo tiene %n de sus 4 respuestas; una respuesta que falta queda vacía o conserva un texto del archivo de preguntas cargado antes</numerusform>
            <numerusform>el archivo termina dentro de este registro: solo tiene %n de sus 4 respuestas; una respuesta que falta queda vacía o conserva un texto del archivo de preguntas cargado antes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>NUL bytes, which no text file holds: this is binary data, not a question file (%n line(s) with NUL bytes)</source>
        <translation>
            <numerusform>bytes NUL, que ningún archivo de texto contiene: son datos binarios, no un archivo de preguntas (%n línea con bytes NUL)</numerusform>
            <numerusform>bytes NUL, que ningún archivo de texto contiene: son datos binarios, no un archivo de preguntas (%n líneas con bytes NUL)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>only the first %1 records are read: the %n line(s) from here on are ignored (%2)</source>
        <extracomment>%1 is the most records read, %2 how many records the ignored lines make (&quot;1 record&quot;, &quot;2 records&quot;).</extracomment>
        <translation>
            <numerusform>solo se leen los primeros %1 registros: la %n línea que sigue se pasa por alto (%2)</numerusform>
            <numerusform>solo se leen los primeros %1 registros: las %n líneas que siguen se pasan por alto (%2)</numerusform>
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
        <translation>Elige la mejor respuesta.</translation>
    </message>
    <message>
        <source>The meadow</source>
        <translation>El prado</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>What a status value is read out as once a game has ended and its label is empty.</extracomment>
        <translation>nada</translation>
    </message>
    <message>
        <source>Time left: none</source>
        <translation>Sin tiempo restante</translation>
    </message>
    <message>
        <source>Time left: %1 min. %2 sec.</source>
        <translation>Tiempo restante: %1 min %2 s</translation>
    </message>
    <message>
        <source>&amp;Files</source>
        <extracomment>Menu on the menu bar; &amp; marks the access key, unique among the bar&apos;s entries.</extracomment>
        <translation>&amp;Archivos</translation>
    </message>
    <message>
        <source>&amp;Begin New Game</source>
        <extracomment>Files menu entry; &amp; marks the access key, unique within the Files menu.</extracomment>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;New Questions</source>
        <extracomment>Files menu entry: choose another question file; &amp; marks the access key, unique within the Files menu.</extracomment>
        <translation>&amp;Cargar preguntas</translation>
    </message>
    <message>
        <source>E&amp;dit Questions</source>
        <extracomment>Files menu entry: opens the question editor; &amp; marks the access key, unique within the Files menu.</extracomment>
        <translation>&amp;Editar preguntas</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Files menu entry: ends the program; &amp; marks the access key, unique within the Files menu.</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Menu on the menu bar; &amp; marks the access key, unique among the bar&apos;s entries.</extracomment>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Game Length</source>
        <extracomment>Options menu entry: opens the options window; &amp; marks the access key.</extracomment>
        <translation>&amp;Duración de la partida</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <extracomment>Command on the menu bar itself; &amp; marks the access key. In English it shares its letter with the Help menu on purpose (Alt+H alternates between the two); a translation may give each its own letter.</extracomment>
        <translation>&amp;Récords</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu on the menu bar; &amp; marks the access key.</extracomment>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>Help menu entry</comment>
        <extracomment>Help menu entry: opens the help document; &amp; marks the access key, unique within the Help menu.</extracomment>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Help menu entry: opens the About window; &amp; marks the access key, unique within the Help menu.</extracomment>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Turns Left:</source>
        <extracomment>Status bar label; fits 73 px at 9.75 pt bold.</extracomment>
        <translation>Turnos:</translation>
    </message>
    <message>
        <source>Time Left:</source>
        <extracomment>Status bar label; fits 71 px at 9.75 pt bold.</extracomment>
        <translation>Tiempo:</translation>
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
        <translation>Total:</translation>
    </message>
    <message>
        <source>Bonus:</source>
        <extracomment>Status bar label: the time bonus; fits 52 px at 9.75 pt bold.</extracomment>
        <translation>Extra:</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barra de estado</translation>
    </message>
    <message>
        <source>&amp;BEGIN NEW GAME</source>
        <extracomment>Button in the status bar, in capitals; fits a 220 x 23 px button at 12 pt bold. &amp; marks the access key, unique in the main window.</extracomment>
        <translation>&amp;NUEVA PARTIDA</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>Exit button</comment>
        <extracomment>Button in the status bar: ends the program; a 57 x 22 px button at 12 pt bold. Leave the caption a margin as the English one has: at most about 30 px of text (&quot;Exit&quot; is 29 px), not the whole button. &amp; marks the access key, unique in the main window.</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Pot of gold %1</source>
        <translation>Olla de oro %1</translation>
    </message>
    <message>
        <source>Catch him for a pot of gold and 100 points</source>
        <translation>Atrápalo y gana una olla de oro y 100 puntos</translation>
    </message>
    <message>
        <source>The caught leprechaun dances on the meadow</source>
        <translation>El leprechaun atrapado baila en el prado</translation>
    </message>
    <message>
        <source>Turns left: </source>
        <translation>Turnos restantes: </translation>
    </message>
    <message>
        <source>Score: </source>
        <translation>Puntuación: </translation>
    </message>
    <message>
        <source>Bonus: </source>
        <translation>Bonificación: </translation>
    </message>
    <message>
        <source>The leprechaun peeks out from behind the left tree, on its right side</source>
        <translation>El leprechaun se asoma por detrás del árbol de la izquierda, por su lado derecho</translation>
    </message>
    <message>
        <source>The leprechaun peeks over the left rock; only his hat shows</source>
        <translation>El leprechaun se asoma por encima de la roca de la izquierda; solo se le ve el sombrero</translation>
    </message>
    <message>
        <source>The leprechaun peeks out from behind the left tree, on its left side</source>
        <translation>El leprechaun se asoma por detrás del árbol de la izquierda, por su lado izquierdo</translation>
    </message>
    <message>
        <source>The leprechaun peeks out from behind the right tree</source>
        <translation>El leprechaun se asoma por detrás del árbol de la derecha</translation>
    </message>
    <message>
        <source>The leprechaun peeks in at the right edge of the meadow</source>
        <translation>El leprechaun se asoma por el borde derecho del prado</translation>
    </message>
    <message>
        <source>The leprechaun peeks over a rock in the bottom left corner; only his hat shows</source>
        <translation>El leprechaun se asoma por encima de una roca en la esquina inferior izquierda; solo se le ve el sombrero</translation>
    </message>
    <message>
        <source>The leprechaun peeks in at the left edge of the meadow</source>
        <translation>El leprechaun se asoma por el borde izquierdo del prado</translation>
    </message>
    <message>
        <source>The leprechaun peeks over the right rock; only his hat shows</source>
        <translation>El leprechaun se asoma por encima de la roca de la derecha; solo se le ve el sombrero</translation>
    </message>
    <message>
        <source>The leprechaun peeks over a rock at the bottom, right of the middle; only his hat shows</source>
        <translation>El leprechaun se asoma por encima de una roca abajo, a la derecha del centro; solo se le ve el sombrero</translation>
    </message>
    <message>
        <source>The leprechaun peeks up out of the grass at the bottom, left of the middle</source>
        <translation>El leprechaun asoma entre la hierba, abajo, a la izquierda del centro</translation>
    </message>
    <message>
        <source>The leprechaun peeks up out of the grass in the bottom left corner</source>
        <translation>El leprechaun asoma entre la hierba en la esquina inferior izquierda</translation>
    </message>
    <message>
        <source>The leprechaun peeks up out of the grass at the bottom, in the middle</source>
        <translation>El leprechaun asoma entre la hierba, abajo, en el centro</translation>
    </message>
    <message>
        <source>The leprechaun peeks out in the bottom right corner</source>
        <translation>El leprechaun se asoma en la esquina inferior derecha</translation>
    </message>
    <message>
        <source>Time left: %1 %2</source>
        <extracomment>%1 is the minutes (&quot;3 minutes&quot;), %2 the seconds (&quot;1 second&quot;).</extracomment>
        <translation>Tiempo restante: %1 %2</translation>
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
        <source>&amp;Full Screen</source>
        <extracomment>Options menu entry: shows the game over the whole screen, or the window again; &amp; marks the access key, unique within the Options menu.</extracomment>
        <translation>&amp;Pantalla completa</translation>
    </message>
    <message>
        <source>Full screen is on</source>
        <extracomment>Read out with the Full Screen menu entry while the game fills the screen.</extracomment>
        <translation>La pantalla completa está activada</translation>
    </message>
    <message>
        <source>Full screen is off</source>
        <translation>La pantalla completa está desactivada</translation>
    </message>
    <message>
        <source>Get Questions &amp;Online...</source>
        <extracomment>Files menu entry: opens the window that fetches questions from the Open Trivia Database; &amp; marks the access key, unique within the Files menu.</extracomment>
        <translation>Preguntas en &amp;línea...</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source> 5 pots of gold</source>
        <extracomment>Option button; the leading blank lines the digit up under &quot;10&quot;. Fits 105 px (with the button&apos;s circle) at 8.25 pt.</extracomment>
        <translation> 5 ollas de oro</translation>
    </message>
    <message>
        <source>10 pots of gold</source>
        <extracomment>Option button; fits 115 px (with the button&apos;s circle) at 8.25 pt.</extracomment>
        <translation>10 ollas de oro</translation>
    </message>
    <message>
        <source>15 pots of gold</source>
        <extracomment>Option button; fits 111 px (with the button&apos;s circle) at 8.25 pt.</extracomment>
        <translation>15 ollas de oro</translation>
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
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Number of Pots of Gold</source>
        <extracomment>Frame title; fits 137 px at 8.25 pt.</extracomment>
        <translation>Número de ollas de oro</translation>
    </message>
    <message>
        <source>Length of Game</source>
        <extracomment>Frame title; fits 129 px at 8.25 pt.</extracomment>
        <translation>Duración de la partida</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Fits a 73 x 25 px button at 8.25 pt.</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>%1--Options</source>
        <comment>%1 is the game&apos;s title</comment>
        <translation>%1--Opciones</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source> filename</source>
        <comment>placeholder until a file is chosen; the leading blank is a margin</comment>
        <translation> nombre del archivo</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Fits a 73 x 25 px button at 8.25 pt.</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>%1--Load Question File</source>
        <comment>%1 is the game&apos;s title</comment>
        <translation>%1--Cargar archivo de preguntas</translation>
    </message>
</context>
<context>
    <name>Form6</name>
    <message>
        <source>High Scores</source>
        <extracomment>Window title until the game&apos;s title and the score file&apos;s name replace it.</extracomment>
        <translation>Récords</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Fits a 65 x 25 px button at 8.25 pt.</extracomment>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>WRONG!  The correct answer is:</source>
        <extracomment>Title of the box that shows the correct answer after a wrong one; the box is as wide as its title needs.</extracomment>
        <translation>¡INCORRECTO!  La respuesta correcta es:</translation>
    </message>
    <message>
        <source>%1--Load New Questions</source>
        <comment>%1 is the game&apos;s title</comment>
        <translation>%1--Cargar preguntas</translation>
    </message>
    <message>
        <source>Old Scores Kept</source>
        <extracomment>%1 is the score file&apos;s name, %2 the name of the copy of the old file.</extracomment>
        <translation>Puntuaciones antiguas conservadas</translation>
    </message>
    <message>
        <source>Not all of the score file &quot;%1&quot; was in the high-score table, so the old file was kept as &quot;%2&quot;.</source>
        <translation>No todo el archivo de puntuaciones «%1» estaba en la tabla de récords, así que el archivo antiguo se ha conservado como «%2».</translation>
    </message>
    <message>
        <source>Scores Not Saved</source>
        <extracomment>%1 is the score file&apos;s name, %2 why it could not be written, as &quot;the disk is full&quot;.</extracomment>
        <translation>Puntuaciones no guardadas</translation>
    </message>
    <message>
        <source>The score file &quot;%1&quot; could not be written: %2. The new score stays in the table only until the game is closed.</source>
        <translation>No se ha podido escribir el archivo de puntuaciones «%1»: %2. La nueva puntuación se queda en la tabla solo hasta que se cierre el juego.</translation>
    </message>
    <message>
        <source>Your score of %1 adds your name to the high score list</source>
        <extracomment>%1 is the score with a blank or a minus sign before it.</extracomment>
        <translation>Con tu puntuación de %1 entras en la tabla de récords</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Escribe tu nombre:</translation>
    </message>
    <message>
        <source>High Score</source>
        <translation>Nuevo récord</translation>
    </message>
    <message>
        <source>%1 Scores--%2</source>
        <comment>%1 is the game&apos;s title, %2 the score file&apos;s name</comment>
        <extracomment>The high-score window&apos;s caption after a new entry: the title, a blank, the word for scores, two hyphens and the score file, in that order, as the window&apos;s other caption is the title, two hyphens and the score file.</extracomment>
        <translation>%1 Puntuaciones--%2</translation>
    </message>
    <message>
        <source>%1--Get Questions Online</source>
        <comment>%1 is the game&apos;s title</comment>
        <translation>%1--Preguntas en línea</translation>
    </message>
    <message>
        <source>There are no questions to write.</source>
        <translation>No hay preguntas que escribir.</translation>
    </message>
    <message>
        <source>Mixed Questions</source>
        <extracomment>The name of a question file of questions from every category, as it is written before &quot;.qtn&quot;: no dots, no slashes.</extracomment>
        <translation>Preguntas variadas</translation>
    </message>
    <message>
        <source>The game&apos;s folder has no free name left for a question file of these questions.</source>
        <translation>En la carpeta del juego no queda ningún nombre libre para un archivo de estas preguntas.</translation>
    </message>
    <message>
        <source>The questions could not be written to &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 why it could not be written, as &quot;the disk is full&quot;.</extracomment>
        <translation>No se han podido escribir las preguntas en «%1»: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) written to &quot;%1&quot;, which the game plays from now on.</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>
            <numerusform>%n pregunta escrita en «%1», que el juego usa a partir de ahora.</numerusform>
            <numerusform>%n preguntas escritas en «%1», que el juego usa a partir de ahora.</numerusform>
        </translation>
    </message>
    <message>
        <source>High Scores Changed</source>
        <extracomment>%1 is the score file&apos;s name, %2 the score, as a plain number.</extracomment>
        <translation>Récords cambiados</translation>
    </message>
    <message>
        <source>Another game has saved higher scores in &quot;%1&quot; in the meantime, so the score of %2 no longer makes the high-score list.</source>
        <translation>Otro juego ha guardado entretanto puntuaciones más altas en «%1», así que la puntuación de %2 ya no entra en la tabla de récords.</translation>
    </message>
</context>
<context>
    <name>Gift</name>
    <message>
        <source>%1, which the game cannot ask (only multiple choice and true/false): %2 is left out</source>
        <extracomment>%1 is the kind of question, as &quot;a short-answer question&quot;; %2 the question, quoted.</extracomment>
        <translation>%1, que el juego no puede hacer (solo opción múltiple y verdadero/falso): %2 se deja fuera</translation>
    </message>
    <message>
        <source>a description without answers</source>
        <translation>una descripción sin respuestas</translation>
    </message>
    <message>
        <source>the answers that begin with &quot;{&quot; are never closed by &quot;}&quot;: %1 is left out</source>
        <translation>las respuestas que empiezan con «{» no se cierran nunca con «}»: %1 se deja fuera</translation>
    </message>
    <message>
        <source>a missing-word question</source>
        <translation>una pregunta de palabra que falta</translation>
    </message>
    <message>
        <source>an essay question</source>
        <translation>una pregunta de ensayo</translation>
    </message>
    <message>
        <source>a numerical question</source>
        <translation>una pregunta numérica</translation>
    </message>
    <message>
        <source>True</source>
        <extracomment>The answers of a true/false question, written into the question file.</extracomment>
        <translation>Verdadero</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Falso</translation>
    </message>
    <message>
        <source>a matching question</source>
        <translation>una pregunta de emparejamiento</translation>
    </message>
    <message>
        <source>a short-answer question</source>
        <translation>una pregunta de respuesta corta</translation>
    </message>
    <message numerus="yes">
        <source>several answers are correct: the first, %1, is the correct answer, and %n more is left out: %2</source>
        <extracomment>%1 is the first correct answer, %2 the others, quoted.</extracomment>
        <translation>
            <numerusform>varias respuestas son correctas: la primera, %1, es la respuesta correcta, y %n más se deja fuera: %2</numerusform>
            <numerusform>varias respuestas son correctas: la primera, %1, es la respuesta correcta, y %n más se dejan fuera: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>not GIFT text: no question has answers in braces</source>
        <translation>no es texto GIFT: ninguna pregunta tiene respuestas entre llaves</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>%1--Help</source>
        <comment>%1 is the game&apos;s title</comment>
        <translation>%1--Ayuda</translation>
    </message>
    <message>
        <source>The help document &quot;%1&quot; is too large or too deeply nested to be shown.</source>
        <translation>El documento de ayuda «%1» es demasiado grande o está demasiado anidado para mostrarlo.</translation>
    </message>
    <message>
        <source>The help document &quot;%1&quot; could not be read.</source>
        <translation>No se ha podido leer el documento de ayuda «%1».</translation>
    </message>
    <message>
        <source>The help document &quot;%1&quot; could not be found.</source>
        <translation>No se ha encontrado el documento de ayuda «%1».</translation>
    </message>
</context>
<context>
    <name>ImportCsv</name>
    <message>
        <source>not enough memory to read a field: the rest of the file is not read</source>
        <translation>no hay memoria suficiente para leer un campo: el resto del archivo no se lee</translation>
    </message>
    <message>
        <source>a quoted field that begins in this row is never closed: everything up to the end of the file is in it</source>
        <translation>un campo entre comillas que empieza en esta fila no se cierra nunca: todo lo que hay hasta el final del archivo queda dentro de él</translation>
    </message>
    <message>
        <source>the header names no column for the correct answer: the columns are read in order, question, correct answer, wrong answers</source>
        <translation>la cabecera no nombra ninguna columna para la respuesta correcta: las columnas se leen en orden: pregunta, respuesta correcta, respuestas incorrectas</translation>
    </message>
    <message numerus="yes">
        <source>the correct answer is given as %1, which names none of the %n answers: %2 is left out</source>
        <extracomment>%1 is what the row gives as its correct answer, %2 the question, both quoted.</extracomment>
        <translation>
            <numerusform>la respuesta correcta se da como %1, que no señala ninguna de las %n respuestas: %2 se deja fuera</numerusform>
            <numerusform>la respuesta correcta se da como %1, que no señala ninguna de las %n respuestas: %2 se deja fuera</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 names several answers as correct: the first, %2, is the correct answer, and %n more is left out: %3</source>
        <extracomment>%1 is what the row gives as its correct answers, %2 the first of them, %3 the others, all quoted.</extracomment>
        <translation>
            <numerusform>%1 señala varias respuestas como correctas: la primera, %2, es la respuesta correcta, y %n más se deja fuera: %3</numerusform>
            <numerusform>%1 señala varias respuestas como correctas: la primera, %2, es la respuesta correcta, y %n más se dejan fuera: %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>line %1</source>
        <translation>línea %1</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Respuesta correcta</translation>
    </message>
    <message>
        <source>Wrong answer %1</source>
        <translation>Incorrecta %1</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>Importar %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>No se puede leer «%1»: %2</translation>
    </message>
    <message>
        <source>Read as:</source>
        <translation>Se lee como:</translation>
    </message>
    <message>
        <source>Records to add</source>
        <translation>Registros que se añadirán</translation>
    </message>
    <message>
        <source>What the import reports</source>
        <translation>Avisos de la importación</translation>
    </message>
    <message>
        <source>&amp;Add Records</source>
        <extracomment>&amp; marks the access key, unique within the window.
----------
The import window&apos;s button, when the records go into new files; &amp; marks the access key.</extracomment>
        <translation>&amp;Añadir registros</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported: %2</source>
        <translation>No se puede importar «%1»: %2</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Coma</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Punto y coma</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulador</translation>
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
        <translation>(ninguna)</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Columna %1: %2</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>What the import re&amp;ports:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>A&amp;visos de la importación:</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) can be added.</source>
        <translation>
            <numerusform>Se puede añadir %n registro.</numerusform>
            <numerusform>Se pueden añadir %n registros.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) left out.</source>
        <translation>
            <numerusform>Se deja fuera %n registro.</numerusform>
            <numerusform>Se dejan fuera %n registros.</numerusform>
        </translation>
    </message>
    <message>
        <source>UTF-8 with a byte-order mark</source>
        <translation>UTF-8 con marca de orden de bytes</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codificación</translation>
    </message>
    <message>
        <source>As detected: %1</source>
        <extracomment>The first choice of the encoding list; %1 is the encoding the import found, as &quot;UTF-8&quot;.</extracomment>
        <translation>Según se detectó: %1</translation>
    </message>
    <message>
        <source>&amp;Encoding:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>C&amp;odificación:</translation>
    </message>
    <message>
        <source>&amp;Records to add (untick those to leave out):</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Registros que se añadirán (desmarque los que quiera dejar fuera):</translation>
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
        <translation>Añadirlos al c&amp;uestionario</translation>
    </message>
    <message>
        <source>Write them as ne&amp;w question files of at most 100 records each</source>
        <extracomment>Where imported records go; &amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Escribirlos en archivos de preguntas nuevos de 100 registros como máximo</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificultad</translation>
    </message>
    <message>
        <source>Ca&amp;tegory:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>Ca&amp;tegoría:</translation>
    </message>
    <message>
        <source>Difficult&amp;y:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>Di&amp;ficultad:</translation>
    </message>
    <message>
        <source>(any)</source>
        <extracomment>The first choice of the category and difficulty filters.</extracomment>
        <translation>(todas)</translation>
    </message>
    <message numerus="yes">
        <source>%n repeat(s) a question already asked and start(s) unticked.</source>
        <translation>
            <numerusform>%n repite una pregunta ya hecha y empieza sin marcar.</numerusform>
            <numerusform>%n repiten una pregunta ya hecha y empiezan sin marcar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) chosen.</source>
        <translation>
            <numerusform>%n registro elegido.</numerusform>
            <numerusform>%n registros elegidos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>With them the quiz has %n record(s), but the game reads only the first 100 of a file: write them as new question files instead, or save the quiz as several files.</source>
        <translation>
            <numerusform>Con ellos el cuestionario tiene %n registro, pero el juego solo lee los 100 primeros de un archivo: escríbalos mejor en archivos de preguntas nuevos o guarde el cuestionario en varios archivos.</numerusform>
            <numerusform>Con ellos el cuestionario tiene %n registros, pero el juego solo lee los 100 primeros de un archivo: escríbalos mejor en archivos de preguntas nuevos o guarde el cuestionario en varios archivos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>They make %n new question file(s).</source>
        <translation>
            <numerusform>Forman %n archivo de preguntas nuevo.</numerusform>
            <numerusform>Forman %n archivos de preguntas nuevos.</numerusform>
        </translation>
    </message>
    <message>
        <source>already in the quiz</source>
        <translation>ya está en el cuestionario</translation>
    </message>
    <message>
        <source>repeats line %1</source>
        <translation>repite la línea %1</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Repite</translation>
    </message>
    <message numerus="yes">
        <source>They are of %n categor(y/ies), each written to a file of its own.</source>
        <translation>
            <numerusform>Son de %n categoría, que se escribe en un archivo propio.</numerusform>
            <numerusform>Son de %n categorías, cada una escrita en un archivo propio.</numerusform>
        </translation>
    </message>
    <message>
        <source>Write a new question file f&amp;or each category, named after it</source>
        <extracomment>Where imported records go; &amp; marks the access key, unique within the window.</extracomment>
        <translation>Escribir un archivo de preguntas nuevo por cada cate&amp;goría, con su nombre</translation>
    </message>
    <message>
        <source>Wr&amp;ite Files</source>
        <translation>Escri&amp;bir archivos</translation>
    </message>
    <message>
        <source>Add Questions from the Trivia Service: %1</source>
        <extracomment>Title of the import window for questions fetched online; %1 names them, as &quot;Science &amp; Nature&quot;.</extracomment>
        <translation>Añadir preguntas del servicio de trivial: %1</translation>
    </message>
    <message>
        <source>questions from the trivia service</source>
        <translation>preguntas del servicio de trivial</translation>
    </message>
    <message>
        <source>Spreadsheet file (CSV or TSV)</source>
        <extracomment>A format of the import window&apos;s list.</extracomment>
        <translation>Archivo de hoja de cálculo (CSV o TSV)</translation>
    </message>
    <message>
        <source>Trivia-service JSON</source>
        <extracomment>A format of the import window&apos;s list.</extracomment>
        <translation>JSON de un servicio de trivial</translation>
    </message>
    <message>
        <source>Trivia-archive text</source>
        <extracomment>A format of the import window&apos;s list.</extracomment>
        <translation>Texto de una recopilación de trivial</translation>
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
        <translation>No se lee</translation>
    </message>
    <message>
        <source>Wrong answer</source>
        <extracomment>What a column of a spreadsheet file holds.</extracomment>
        <translation>Respuesta incorrecta</translation>
    </message>
    <message>
        <source>Answer to choose from</source>
        <extracomment>What a column of a spreadsheet file holds: one of the answers, the correct one among them.</extracomment>
        <translation>Opción de respuesta</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported: it is neither a spreadsheet file (CSV or TSV) nor trivia-service JSON nor trivia-archive, Aiken or GIFT text.</source>
        <translation>No se puede importar «%1»: no es ni un archivo de hoja de cálculo (CSV o TSV), ni JSON de un servicio de trivial, ni texto de una recopilación de trivial, ni texto Aiken o GIFT.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Tipo de archivo</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>T&amp;ipo de archivo:</translation>
    </message>
    <message>
        <source>Header row</source>
        <translation>Fila de encabezado</translation>
    </message>
    <message>
        <source>&amp;Header row:</source>
        <extracomment>The row of a spreadsheet file that names its columns; &amp; marks the access key, unique within the window.</extracomment>
        <translation>Fila de encabe&amp;zado:</translation>
    </message>
    <message>
        <source>What the &amp;columns hold:</source>
        <extracomment>Over a list of the columns of a spreadsheet file; &amp; marks the access key, unique within the window.</extracomment>
        <translation>Qué contienen las &amp;columnas:</translation>
    </message>
    <message>
        <source>The correct answer is &amp;given as the number or letter of an answer</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>La respuesta correcta se da con el &amp;número o la letra de una respuesta</translation>
    </message>
    <message>
        <source>Read as %1, though it could also be %2: another format can be chosen above.</source>
        <extracomment>%1 is the format the file is read as, %2 another, as &quot;Aiken text&quot; and &quot;a spreadsheet file (CSV or TSV)&quot;.</extracomment>
        <translation>Se lee como %1, aunque también podría ser %2: arriba se puede elegir otro tipo de archivo.</translation>
    </message>
</context>
<context>
    <name>ImportFormats</name>
    <message>
        <source>a spreadsheet file (CSV or TSV)</source>
        <translation>un archivo de hoja de cálculo (CSV o TSV)</translation>
    </message>
    <message>
        <source>trivia-service JSON</source>
        <translation>JSON de un servicio de trivial</translation>
    </message>
    <message>
        <source>trivia-archive text</source>
        <translation>texto de una recopilación de trivial</translation>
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
        <translation>ocupa más de %1, mucho más que cualquier colección de preguntas: no se lee</translation>
    </message>
</context>
<context>
    <name>ImportReport</name>
    <message>
        <source>the file is empty: there is nothing to import</source>
        <translation>el archivo está vacío: no hay nada que importar</translation>
    </message>
    <message>
        <source>not a spreadsheet file: no comma, semicolon or tab divides its lines into columns</source>
        <translation>no es un archivo de hoja de cálculo: ninguna coma, punto y coma ni tabulador divide sus líneas en columnas</translation>
    </message>
    <message>
        <source>not trivia-archive text: no line begins a question with &quot;#Q&quot;</source>
        <translation>no es texto de una recopilación de trivial: ninguna línea empieza una pregunta con «#Q»</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>%1 says why, as &quot;no such file&quot;.</extracomment>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>nothing written: %1</source>
        <extracomment>%1 says why, as &quot;no record can be imported&quot;.</extracomment>
        <translation>no se ha escrito nada: %1</translation>
    </message>
    <message>
        <source>the input cannot be imported</source>
        <translation>la entrada no se puede importar</translation>
    </message>
    <message>
        <source>no record can be imported</source>
        <translation>no se puede importar ningún registro</translation>
    </message>
    <message>
        <source>this record is not written: a question file holds %1 records (--split writes every record)</source>
        <translation>este registro no se escribe: un archivo de preguntas admite %1 registros (--split escribe todos los registros)</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation>no existe la carpeta %1</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>exists, and is not replaced without --force</source>
        <translation>ya existe, y no se sustituye sin --force</translation>
    </message>
    <message>
        <source>cannot be written: %1</source>
        <extracomment>%1 says why, as &quot;the disk is full&quot;.</extracomment>
        <translation>no se puede escribir: %1</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>no se ha podido escribir %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be written</source>
        <translation>
            <numerusform>%n archivo no se pudo escribir</numerusform>
            <numerusform>%n archivos no se pudieron escribir</numerusform>
        </translation>
    </message>
    <message>
        <source>this record is not written: it would take the question file past the %1 MiB that the game reads (--split writes every record)</source>
        <translation>este registro no se escribe: haría que el archivo de preguntas pasara de los %1 MiB que lee el juego (--split escribe todos los registros)</translation>
    </message>
    <message numerus="yes">
        <source>this record and the %n after it are not written: they would take the question file past the %1 MiB that the game reads (--split writes every record)</source>
        <translation>
            <numerusform>este registro y %n más que le sigue no se escriben: harían que el archivo de preguntas pasara de los %1 MiB que lee el juego (--split escribe todos los registros)</numerusform>
            <numerusform>este registro y los %n que le siguen no se escriben: harían que el archivo de preguntas pasara de los %1 MiB que lee el juego (--split escribe todos los registros)</numerusform>
        </translation>
    </message>
    <message>
        <source>its first line goes on past the first %1 KiB, as far as the importer reads to tell the columns of a spreadsheet file: no question or answer is that long</source>
        <translation>su primera línea pasa de los primeros %1 KiB, lo que lee la importación para distinguir las columnas de una hoja de cálculo: ninguna pregunta ni respuesta es tan larga</translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 inputs cannot be imported</source>
        <translation>
            <numerusform>%n de los %1 archivos de entrada no se puede importar</numerusform>
            <numerusform>%n de los %1 archivos de entrada no se pueden importar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>this record and the %n after it are not written: a question file holds %1 records (--split writes every record)</source>
        <translation>
            <numerusform>este registro y %n más que le sigue no se escriben: un archivo de preguntas admite %1 registros (--split escribe todos los registros)</numerusform>
            <numerusform>este registro y los %n que le siguen no se escriben: un archivo de preguntas admite %1 registros (--split escribe todos los registros)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n output file(s) in the way</source>
        <translation>
            <numerusform>ya existe %n archivo de salida</numerusform>
            <numerusform>ya existen %n archivos de salida</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s), %1 … %2</source>
        <extracomment>The files of a split: how many, the first and the last of them.</extracomment>
        <translation>
            <numerusform>%n archivo, %1 … %2</numerusform>
            <numerusform>%n archivos, %1 … %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) written to %1.</source>
        <extracomment>%1 is the file written, or how many files and the first and the last of them (&quot;2 files, a-01.qtn ...&quot;).</extracomment>
        <translation>
            <numerusform>%n registro escrito en %1.</numerusform>
            <numerusform>%n registros escritos en %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to report.</source>
        <translation>Nada que señalar.</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) left out.</source>
        <translation>
            <numerusform>%n registro se ha dejado fuera.</numerusform>
            <numerusform>%n registros se han dejado fuera.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) after the first %1 not written.</source>
        <translation>
            <numerusform>%n registro después de los primeros %1 no se escribe.</numerusform>
            <numerusform>%n registros después de los primeros %1 no se escriben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) not written, past the %1 MiB that the game reads.</source>
        <translation>
            <numerusform>%n registro no se escribe, pasados los %1 MiB que lee el juego.</numerusform>
            <numerusform>%n registros no se escriben, pasados los %1 MiB que lee el juego.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n finding(s) reported.</source>
        <translation>
            <numerusform>%n aviso señalado.</numerusform>
            <numerusform>%n avisos señalados.</numerusform>
        </translation>
    </message>
    <message>
        <source>of no format the importer reads: not a spreadsheet file (CSV or TSV: no comma, semicolon or tab divides its lines into columns), nor trivia-service JSON, nor trivia-archive, Aiken or GIFT text</source>
        <translation>de ningún formato que lea la importación: no es una hoja de cálculo (CSV o TSV: ninguna coma, punto y coma ni tabulador divide sus líneas en columnas), ni JSON de un servicio de trivial, ni texto de una recopilación de trivial, Aiken o GIFT</translation>
    </message>
    <message>
        <source>read as %1, though it could also be %2 (--format %3 reads it so)</source>
        <extracomment>%1 is the format chosen, %2 the other one, as &quot;Aiken text&quot; and &quot;a spreadsheet file (CSV or TSV)&quot;; %3 the --format name of the other.</extracomment>
        <translation>se lee como %1, aunque también podría ser %2 (--format %3 lo lee así)</translation>
    </message>
    <message>
        <source>a binary file, not a spreadsheet file (CSV or TSV), trivia-service JSON, or trivia-archive, Aiken or GIFT text</source>
        <translation>un archivo binario, no una hoja de cálculo (CSV o TSV), ni JSON de un servicio de trivial, ni texto de una recopilación de trivial, Aiken o GIFT</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>no se puede abrir</translation>
    </message>
    <message>
        <source>a read failed</source>
        <translation>una lectura ha fallado</translation>
    </message>
    <message>
        <source>a question of several choices needs a question, a correct answer and a wrong answer: %1 is left out</source>
        <extracomment>%1 is the question, quoted.</extracomment>
        <translation>una pregunta de opciones necesita una pregunta, una respuesta correcta y una incorrecta: %1 se deja fuera</translation>
    </message>
    <message>
        <source>no record can be exported</source>
        <translation>no se puede exportar ningún registro</translation>
    </message>
    <message>
        <source>the standard output</source>
        <extracomment>Where -o - writes the question file.</extracomment>
        <translation>la salida estándar</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) would be written to %1; nothing was written.</source>
        <translation>
            <numerusform>%n registro se escribiría en %1; no se ha escrito nada.</numerusform>
            <numerusform>%n registros se escribirían en %1; no se ha escrito nada.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) would be written</source>
        <translation>
            <numerusform>%n registro se escribiría</numerusform>
            <numerusform>%n registros se escribirían</numerusform>
        </translation>
    </message>
    <message>
        <source>the standard output could not be written to</source>
        <translation>no se ha podido escribir en la salida estándar</translation>
    </message>
    <message>
        <source>no questions were fetched</source>
        <translation>no se ha descargado ninguna pregunta</translation>
    </message>
    <message>
        <source>%1 has no category %2: --list-categories lists those it has</source>
        <extracomment>%1 is the service&apos;s host name, as opentdb.com, %2 the category asked for, in quotes.</extracomment>
        <translation>%1 no tiene ninguna categoría %2: --list-categories muestra las que tiene</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n question(s) fetched from %2</source>
        <extracomment>While the questions come, on a terminal: %1 is how many came so far, %n how many were asked for, %2 the service&apos;s host name, as opentdb.com. Keep it under 70 characters.</extracomment>
        <translation>
            <numerusform>%1 de %n pregunta descargada de %2</numerusform>
            <numerusform>%1 de %n preguntas descargadas de %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportRules</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The end of a list of quoted answers: %1 is the ones before, joined by &quot;, &quot;, %2 the last one.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>no question: this record is left out</source>
        <translation>sin pregunta: este registro se deja fuera</translation>
    </message>
    <message>
        <source>question shorter than %1 characters, which the game never asks: %2 is left out</source>
        <translation>pregunta de menos de %1 caracteres, que el juego no hace nunca: %2 se deja fuera</translation>
    </message>
    <message>
        <source>no correct answer: %1 is left out</source>
        <translation>sin respuesta correcta: %1 se deja fuera</translation>
    </message>
    <message>
        <source>wrong answer %1 is the same as the correct answer, so choosing it would count as correct: it is left out</source>
        <translation>la respuesta incorrecta %1 es igual que la correcta, así que elegirla contaría como acierto: se deja fuera</translation>
    </message>
    <message>
        <source>wrong answer %1 is given twice: it is kept once</source>
        <translation>la respuesta incorrecta %1 aparece dos veces: se conserva una sola</translation>
    </message>
    <message>
        <source>no wrong answer: %1 is left out</source>
        <translation>sin respuestas incorrectas: %1 se deja fuera</translation>
    </message>
    <message>
        <source>a text of this record is longer than any line the game reads, which reads %1 MiB of a question file: %2 is left out</source>
        <translation>un texto de este registro es más largo que cualquier línea que lea el juego, que lee %1 MiB de un archivo de preguntas: %2 se deja fuera</translation>
    </message>
    <message>
        <source>the same question as line %1</source>
        <extracomment>%1 is the line of the first one, in the same file.</extracomment>
        <translation>la misma pregunta que en la línea %1</translation>
    </message>
    <message>
        <source>the same question as %1:%2</source>
        <extracomment>%1 is the other file, %2 the line of the first one in it.</extracomment>
        <translation>la misma pregunta que en %1:%2</translation>
    </message>
    <message numerus="yes">
        <source>%1 wrong answers, more than three: the first three are kept, and %n more is left out: %2</source>
        <extracomment>%1 is the number of wrong answers, %2 the quoted ones left out, as &quot;A&quot;, &quot;B&quot; and &quot;C&quot;.</extracomment>
        <translation>
            <numerusform>%1 respuestas incorrectas, más de tres: se conservan las tres primeras, y %n más se deja fuera: %2</numerusform>
            <numerusform>%1 respuestas incorrectas, más de tres: se conservan las tres primeras, y %n más se dejan fuera: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InputBox</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
Lee cada archivo de preguntas de Quillimor tal como lo lee el juego y avisa, línea a línea, de lo
que se encontraría un jugador: preguntas que no se hacen nunca, respuestas que no se pueden elegir
nunca o que cuentan como correctas por error, preguntas repetidas, un último registro incompleto,
registros más allá del 100, líneas leídas como Windows-1252 y saltos de línea que no terminan
la línea.
Código de salida: 0 no se ha encontrado nada, 1 hay avisos, 2 no se ha podido leer un archivo.</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why, as &quot;no such file&quot;.</extracomment>
        <translation>%1: no se puede leer: %2</translation>
    </message>
    <message>
        <source>nothing found</source>
        <translation>sin avisos</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) checked</source>
        <translation>
            <numerusform>%n archivo comprobado</numerusform>
            <numerusform>%n archivos comprobados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) loaded</source>
        <translation>
            <numerusform>%n registro cargado</numerusform>
            <numerusform>%n registros cargados</numerusform>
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
            <numerusform>%n archivo sin leer</numerusform>
            <numerusform>%n archivos sin leer</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MirelImport</name>
    <message>
        <source>%1 needs the name of the file to write</source>
        <translation>%1 necesita el nombre del archivo que se va a escribir</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>no output file: give it with -o</source>
        <translation>falta el archivo de salida: indícalo con -o</translation>
    </message>
    <message>
        <source>no input file</source>
        <translation>falta el archivo de entrada</translation>
    </message>
    <message>
        <source>--format needs csv, otdb, otqa, aiken or gift</source>
        <translation>--format necesita csv, otdb, otqa, aiken o gift</translation>
    </message>
    <message>
        <source>unknown format %1: it is csv, otdb, otqa, aiken or gift</source>
        <translation>formato desconocido %1: es csv, otdb, otqa, aiken o gift</translation>
    </message>
    <message>
        <source>--to needs csv, aiken or gift</source>
        <translation>--to necesita csv, aiken o gift</translation>
    </message>
    <message>
        <source>unknown format %1 to write: it is csv, aiken or gift</source>
        <translation>formato de escritura desconocido %1: es csv, aiken o gift</translation>
    </message>
    <message>
        <source>--format and --to do not go together: with --to the inputs are question files</source>
        <translation>--format y --to no van juntos: con --to las entradas son archivos de preguntas</translation>
    </message>
    <message>
        <source>--split and --to do not go together: with --to the output is one file</source>
        <translation>--split y --to no van juntos: con --to la salida es un solo archivo</translation>
    </message>
    <message>
        <source>--split-by takes category</source>
        <translation>--split-by admite category</translation>
    </message>
    <message>
        <source>-o - writes one file to the standard output: not with --split or --split-by</source>
        <translation>-o - escribe un solo archivo en la salida estándar: no con --split ni --split-by</translation>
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
Convierte colecciones de preguntas en un archivo de preguntas de Quillimor: archivos de hoja de
cálculo (CSV o TSV; coma, punto y coma o tabulador), JSON de un servicio de trivial (otdb),
texto de una recopilación de trivial (otqa) y el texto Aiken y GIFT de las plataformas de
aprendizaje. Sin --format, el formato de cada entrada se reconoce por su contenido. Con
--online las preguntas vienen de Open Trivia Database (https://opentdb.com, o de la dirección
que indique QUILLIMOR_TRIVIA_URL) en lugar de archivos INPUT. Con --to va al revés: los
archivos de preguntas se convierten en una hoja de cálculo (csv) o en el texto Aiken o GIFT
que importan las plataformas de aprendizaje.
  -o, --output FILE    el archivo de salida (un archivo de preguntas: UTF-8, CR LF, cinco
                       líneas por registro); - lo escribe en la salida estándar
  --split              más de 100 registros: escribe FILE-01, FILE-02, ... de 100 registros
                       cada uno (sin esta opción, solo se escriben los 100 primeros)
  --split-by category  un archivo por categoría, FILE-CATEGORY, y FILE para los registros sin
                       categoría
  --force              sustituye los archivos de salida que ya existen
  -n, --dry-run        dice lo que se escribiría, y no escribe nada
  --format FORMAT      lee todas las entradas como csv, otdb, otqa, aiken o gift
  --to FORMAT          escribe los archivos de preguntas como csv, aiken o gift
  --online             descarga las preguntas del servicio de trivial, 50 por petición, una
                       petición cada 5 segundos
  --list-categories    con --online: muestra las categorías del servicio, ID y NAME
  --category ID|NAME   preguntas de una categoría (sin esta opción: de cualquiera)
  --difficulty LEVEL   easy, medium o hard (fácil, media, difícil; sin ella: cualquiera)
  --type TYPE          multiple (opción múltiple) o boolean (verdadero/falso) (sin ella: ambos)
  --amount N           cuántas preguntas: de 1 a 1000, 50 sin esta opción; más de 100 solo
                       con --split
Los registros que el juego no podría hacer nunca se dejan fuera. Los avisos van a stderr como
FILE:LINE: mensaje.
Código de salida: 0 escrito, nada que avisar; 1 escrito, con avisos; 2 no se ha escrito nada.</translation>
    </message>
    <message>
        <source>%1 does not go with --online: the questions come from the trivia service</source>
        <extracomment>%1 is the option, as --format.</extracomment>
        <translation>%1 no va con --online: las preguntas vienen del servicio de trivial</translation>
    </message>
    <message>
        <source>--online reads no input files: the questions come from the trivia service</source>
        <translation>--online no lee archivos de entrada: las preguntas vienen del servicio de trivial</translation>
    </message>
    <message>
        <source>--list-categories prints the categories to the standard output: not with -o</source>
        <translation>--list-categories muestra las categorías en la salida estándar: no con -o</translation>
    </message>
    <message>
        <source>--list-categories takes no other option than --online</source>
        <translation>--list-categories no admite más opción que --online</translation>
    </message>
    <message>
        <source>--amount %1 is more than the %2 records a question file holds: with --split they are all written, %2 to a file</source>
        <extracomment>%1 is the amount asked for, %2 how many records a question file holds, 100.</extracomment>
        <translation>--amount %1 es más que los %2 registros que caben en un archivo de preguntas: con --split se escriben todos, %2 por archivo</translation>
    </message>
    <message>
        <source>--category needs the id or the name of a category</source>
        <translation>--category necesita el identificador o el nombre de una categoría</translation>
    </message>
    <message>
        <source>--difficulty takes easy, medium or hard</source>
        <translation>--difficulty admite easy, medium o hard</translation>
    </message>
    <message>
        <source>--type takes multiple or boolean</source>
        <translation>--type admite multiple o boolean</translation>
    </message>
    <message>
        <source>--amount takes a number of questions from 1 to %1</source>
        <extracomment>%1 is the most, 1000.</extracomment>
        <translation>--amount admite un número de preguntas de 1 a %1</translation>
    </message>
    <message>
        <source>%1 goes with --online, which fetches questions from the trivia service</source>
        <extracomment>%1 is the option, as --category.</extracomment>
        <translation>%1 va con --online, que descarga preguntas del servicio de trivial</translation>
    </message>
</context>
<context>
    <name>QuestionEditor</name>
    <message>
        <source>Question Editor</source>
        <translation>Editor de preguntas</translation>
    </message>
    <message>
        <source>The file is empty: the game loads no questions from it.</source>
        <translation>El archivo está vacío: el juego no carga ninguna pregunta de él.</translation>
    </message>
    <message>
        <source>The file has only 1 byte: the game loads no questions from it.</source>
        <translation>El archivo tiene solo 1 byte: el juego no carga ninguna pregunta de él.</translation>
    </message>
    <message>
        <source>Line %1 (record %2, %3) holds a line feed without a carriage return, which does not end a line: it stays in the text, shown as ↵.</source>
        <translation>La línea %1 (registro %2, %3) contiene un salto de línea sin retorno de carro, que no termina la línea: se queda en el texto y se muestra como ↵.</translation>
    </message>
    <message>
        <source>The file holds NUL bytes: it is binary data, not a question file.</source>
        <translation>El archivo contiene bytes NUL: son datos binarios, no un archivo de preguntas.</translation>
    </message>
    <message>
        <source>The file ends with an empty line, which the game counts as one more record (record %1) with an empty question.</source>
        <translation>El archivo termina con una línea vacía, que el juego cuenta como un registro más (el registro %1) con una pregunta vacía.</translation>
    </message>
    <message>
        <source>The file ends inside record %1: the answers it does not have are empty.</source>
        <translation>El archivo termina dentro del registro %1: las respuestas que le faltan quedan vacías.</translation>
    </message>
    <message>
        <source>The questions in &quot;%1&quot; have changes that are not saved. Save them?</source>
        <translation>Las preguntas de «%1» tienen cambios sin guardar. ¿Quieres guardarlos?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>Entry of the editor&apos;s File menu; &amp; marks the access key, unique within that menu.
----------
Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was read as Windows-1252, but some of its texts now have characters that Windows-1252 does not have. Save it in UTF-8 instead? The game reads both.</source>
        <translation>«%1» se leyó como Windows-1252, pero algunos de sus textos tienen ahora caracteres que no existen en Windows-1252. ¿Quieres guardarlo en UTF-8? El juego lee las dos codificaciones.</translation>
    </message>
    <message>
        <source>Save in &amp;UTF-8</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>Guardar en &amp;UTF-8</translation>
    </message>
    <message>
        <source>%1 Saving replaces &quot;%2&quot; with what the editor holds, and the rest of the file is lost. Save all the same?</source>
        <translation>%1 Al guardar, «%2» se sustituye por lo que hay en el editor y se pierde el resto del archivo. ¿Quieres guardar de todos modos?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>&amp;Sustituir</translation>
    </message>
    <message>
        <source>Open Question File</source>
        <translation>Abrir archivo de preguntas</translation>
    </message>
    <message>
        <source>Question files (*.qtn *.dat);;All files (*)</source>
        <translation>Archivos de preguntas (*.qtn *.dat);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Save Question File</source>
        <translation>Guardar archivo de preguntas</translation>
    </message>
    <message>
        <source>Import Questions</source>
        <translation>Importar preguntas</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>One row a record: the question, the correct answer, three wrong answers and what the checker finds</source>
        <translation>Una fila por registro: la pregunta, la respuesta correcta, tres respuestas incorrectas y los avisos de la comprobación</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>A&amp;nterior</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Cerrar la barra de búsqueda</translation>
    </message>
    <message>
        <source>Fin&amp;dings (Enter shows the record):</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>A&amp;visos (Intro muestra el registro):</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu of the question editor&apos;s menu bar; &amp; marks the access key, unique among the bar&apos;s menus.</extracomment>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <extracomment>Entry of the editor&apos;s File menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <extracomment>Entry of the editor&apos;s File menu; &amp; marks the access key, unique within that menu.
----------
Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>Guardar co&amp;mo...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <extracomment>Entry of the editor&apos;s File menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Entry of the editor&apos;s File menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <extracomment>Menu of the question editor&apos;s menu bar; &amp; marks the access key, unique among the bar&apos;s menus.</extracomment>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Entry of the editor&apos;s Edit menu while there is nothing to undo; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>Entry of the editor&apos;s Edit menu while there is nothing to redo; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t Records</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Cor&amp;tar registros</translation>
    </message>
    <message>
        <source>&amp;Copy Records</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Copiar registros</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>C&amp;lear Cells</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Vaciar celdas</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Buscar...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Buscar &amp;siguiente</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Buscar &amp;anterior</translation>
    </message>
    <message>
        <source>Next Fin&amp;ding</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Aviso sig&amp;uiente</translation>
    </message>
    <message>
        <source>&amp;Records</source>
        <extracomment>Menu of the question editor&apos;s menu bar; &amp; marks the access key, unique among the bar&apos;s menus.</extracomment>
        <translation>&amp;Registros</translation>
    </message>
    <message>
        <source>&amp;Add Record</source>
        <extracomment>Entry of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Añadir registro</translation>
    </message>
    <message>
        <source>&amp;Insert Record</source>
        <extracomment>Entry of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Insertar registro</translation>
    </message>
    <message>
        <source>Du&amp;plicate Records</source>
        <extracomment>Entry of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Du&amp;plicar registros</translation>
    </message>
    <message>
        <source>&amp;Delete Records</source>
        <extracomment>Entry of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Eliminar registros</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <extracomment>Entry of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Mover a&amp;rriba</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <extracomment>Entry of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Mover a&amp;bajo</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>%1[*] - Question Editor</source>
        <translation>%1[*] - Editor de preguntas</translation>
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
        <translation>Guardado en %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not exist yet: saving makes it.</source>
        <translation>«%1» aún no existe: se creará al guardar.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened: %2.</source>
        <translation>No se puede abrir «%1»: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read to its end.</source>
        <translation>No se ha podido leer «%1» hasta el final.</translation>
    </message>
    <message>
        <source>The file goes on past the first %1 MiB, which is all the game reads: the editor holds only that part.</source>
        <translation>El archivo sigue más allá de los primeros %1 MiB, que es todo lo que lee el juego: el editor solo contiene esa parte.</translation>
    </message>
    <message>
        <source>The file holds more than %1 records: the editor holds only the first %1.</source>
        <translation>El archivo contiene más de %1 registros: el editor solo contiene los %1 primeros.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be saved: %2</source>
        <translation>No se ha podido guardar «%1»: %2</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Guardado: %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Archivo: %1</translation>
    </message>
    <message>
        <source>Record %1: %2</source>
        <translation>Registro %1: %2</translation>
    </message>
    <message>
        <source>No findings</source>
        <translation>Sin avisos</translation>
    </message>
    <message>
        <source>Add Record</source>
        <translation>Añadir registro</translation>
    </message>
    <message>
        <source>Insert Record</source>
        <translation>Insertar registro</translation>
    </message>
    <message>
        <source>Duplicate Record %1</source>
        <translation>Duplicar registro %1</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>No encontrado</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2</source>
        <translation>No se ha podido escribir «%1»: %2</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>Entry of the editor&apos;s Edit menu: %1 is the step it takes back, as &quot;Edit Record 3&quot;; &amp; marks the access key.</extracomment>
        <translation>&amp;Deshacer: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>Entry of the editor&apos;s Edit menu: %1 is the step it does again, as &quot;Edit Record 3&quot;; &amp; marks the access key.</extracomment>
        <translation>&amp;Rehacer: %1</translation>
    </message>
    <message numerus="yes">
        <source>The file is in Windows-1252: %n line(s) not valid UTF-8. It is saved in Windows-1252 again as long as every character fits.</source>
        <translation>
            <numerusform>El archivo está en Windows-1252: %n línea no es UTF-8 válido. Se vuelve a guardar en Windows-1252 mientras todos sus caracteres existan en esa codificación.</numerusform>
            <numerusform>El archivo está en Windows-1252: %n líneas no son UTF-8 válido. Se vuelve a guardar en Windows-1252 mientras todos sus caracteres existan en esa codificación.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 records: the game reads the first %2, %n ignored</source>
        <extracomment>%1 is more than %2, the records the game reads; %n of them are ignored.</extracomment>
        <translation>
            <numerusform>%1 registros: el juego lee los %2 primeros; %n se ignora</numerusform>
            <numerusform>%1 registros: el juego lee los %2 primeros; %n se ignoran</numerusform>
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
        <source>Duplicate %n Records</source>
        <translation>
            <numerusform>Duplicar %n registro</numerusform>
            <numerusform>Duplicar %n registros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear %n Cell(s)</source>
        <translation>
            <numerusform>Vaciar %n celda</numerusform>
            <numerusform>Vaciar %n celdas</numerusform>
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
        <source>Paste %n Record(s)</source>
        <translation>
            <numerusform>Pegar %n registro</numerusform>
            <numerusform>Pegar %n registros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Import %n Record(s)</source>
        <translation>
            <numerusform>Importar %n registro</numerusform>
            <numerusform>Importar %n registros</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program since it was opened or last saved. Saving now replaces that change with the questions shown here.</source>
        <translation>«%1» ha sido modificado por otro programa desde que se abrió o se guardó por última vez. Guardar ahora sustituye ese cambio por las preguntas que se muestran aquí.</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>&amp;Sobrescribir</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program. Read it again? The editor has no unsaved changes.</source>
        <translation>«%1» ha sido modificado por otro programa. ¿Volver a leerlo? El editor no tiene cambios sin guardar.</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>&amp;Volver a leer</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was removed from the disk: saving makes it again.</source>
        <translation>«%1» se ha eliminado del disco: al guardar se vuelve a crear.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program: saving asks before it replaces that change.</source>
        <translation>«%1» ha sido modificado por otro programa: antes de guardar se preguntará si se sustituye ese cambio.</translation>
    </message>
    <message numerus="yes">
        <source>This text has %n character(s), too many to edit: paste another text over it, or empty it with Delete.</source>
        <translation>
            <numerusform>Este texto tiene %n carácter, demasiados para editarlo: pegue otro texto encima o vacíelo con Supr.</numerusform>
            <numerusform>Este texto tiene %n caracteres, demasiados para editarlo: pegue otro texto encima o vacíelo con Supr.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The clipboard holds more records than the quiz has room for: the editor holds at most %n record(s). Nothing was pasted.</source>
        <translation>
            <numerusform>El portapapeles contiene más registros de los que caben en el cuestionario: el editor admite como máximo %n registro. No se ha pegado nada.</numerusform>
            <numerusform>El portapapeles contiene más registros de los que caben en el cuestionario: el editor admite como máximo %n registros. No se ha pegado nada.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;New</source>
        <extracomment>Entry of the editor&apos;s File menu: an untitled quiz; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <extracomment>Submenu of the editor&apos;s File menu: the files opened or saved last; &amp; marks the access key.</extracomment>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>No hay archivos recientes</translation>
    </message>
    <message>
        <source>&amp;Clear the List</source>
        <extracomment>Entry of the editor&apos;s Open Recent menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Vaciar la lista</translation>
    </message>
    <message>
        <source>The game plays the questions as they are saved. Save &quot;%1&quot; first?</source>
        <translation>El juego usa las preguntas tal como están guardadas. ¿Guardar «%1» primero?</translation>
    </message>
    <message>
        <source>&amp;Save and Play</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>&amp;Guardar y jugar</translation>
    </message>
    <message>
        <source>&amp;Play This Quiz</source>
        <extracomment>Entry of the editor&apos;s File menu: the game plays this file from now on; &amp; marks the access key.</extracomment>
        <translation>&amp;Jugar este cuestionario</translation>
    </message>
    <message numerus="yes">
        <source>%n of those files exist(s) and would be replaced.</source>
        <translation>
            <numerusform>%n de esos archivos ya existe y se sustituiría.</numerusform>
            <numerusform>%n de esos archivos ya existen y se sustituirían.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save as &amp;Several Files</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>Guardar en &amp;varios archivos</translation>
    </message>
    <message>
        <source>Save as &amp;One File</source>
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.</extracomment>
        <translation>Guardar en &amp;un solo archivo</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) for %1 turns: questions repeat</source>
        <extracomment>%n questions the game can ask, %1 the turns of a game (5, 10 or 15).</extracomment>
        <translation>
            <numerusform>%n pregunta para %1 turnos: se repiten preguntas</numerusform>
            <numerusform>%n preguntas para %1 turnos: se repiten preguntas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved as %n file(s) of at most 100 records: %1 to %2. The editor shows the first.</source>
        <translation>
            <numerusform>Guardado en %n archivo de 100 registros como máximo: de %1 a %2. El editor muestra el primero.</numerusform>
            <numerusform>Guardado en %n archivos de 100 registros como máximo: de %1 a %2. El editor muestra el primero.</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace &amp;with:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>Reempla&amp;zar por:</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Reemplazar por</translation>
    </message>
    <message>
        <source>Rep&amp;lace</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>Ree&amp;mplazar</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>Reemplazar &amp;todo</translation>
    </message>
    <message>
        <source>R&amp;eplace...</source>
        <extracomment>Entry of the editor&apos;s Edit menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>R&amp;eemplazar...</translation>
    </message>
    <message>
        <source>S&amp;huffle Records</source>
        <extracomment>Entry of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Mezclar registros</translation>
    </message>
    <message>
        <source>&amp;Sort By</source>
        <extracomment>Submenu of the editor&apos;s Records menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Ordenar por</translation>
    </message>
    <message>
        <source>&amp;Question</source>
        <extracomment>Entry of the editor&apos;s Sort By menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Pregunta</translation>
    </message>
    <message>
        <source>&amp;Correct Answer</source>
        <extracomment>Entry of the editor&apos;s Sort By menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Respuesta &amp;correcta</translation>
    </message>
    <message>
        <source>Wrong Answer &amp;1</source>
        <extracomment>Entry of the editor&apos;s Sort By menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Respuesta incorrecta &amp;1</translation>
    </message>
    <message>
        <source>Wrong Answer &amp;2</source>
        <extracomment>Entry of the editor&apos;s Sort By menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Respuesta incorrecta &amp;2</translation>
    </message>
    <message>
        <source>Wrong Answer &amp;3</source>
        <extracomment>Entry of the editor&apos;s Sort By menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Respuesta incorrecta &amp;3</translation>
    </message>
    <message>
        <source>Show &amp;Only Records with Findings</source>
        <extracomment>Entry of the editor&apos;s Records menu, on or off; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Mostrar solo registros con a&amp;visos</translation>
    </message>
    <message>
        <source>Sort by %1</source>
        <translation>Ordenar por %1</translation>
    </message>
    <message>
        <source>Shuffle Records</source>
        <translation>Mezclar registros</translation>
    </message>
    <message>
        <source>Move Record %1</source>
        <translation>Mover el registro %1</translation>
    </message>
    <message numerus="yes">
        <source>%n match(es)</source>
        <translation>
            <numerusform>%n coincidencia</numerusform>
            <numerusform>%n coincidencias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n match(es) replaced</source>
        <translation>
            <numerusform>%n coincidencia reemplazada</numerusform>
            <numerusform>%n coincidencias reemplazadas</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu of the question editor&apos;s menu bar; &amp; marks the access key, unique among the bar&apos;s menus.</extracomment>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Question Editor &amp;Help</source>
        <extracomment>Entry of the editor&apos;s Help menu: the help document&apos;s chapter on the editor; &amp; marks the access key.</extracomment>
        <translation>Ay&amp;uda del editor de preguntas</translation>
    </message>
    <message numerus="yes">
        <source>%n question file(s) written: %1 to %2.</source>
        <translation>
            <numerusform>%n archivo de preguntas escrito: de %1 a %2.</numerusform>
            <numerusform>%n archivos de preguntas escritos: de %1 a %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported Questions</source>
        <extracomment>The name of a question file for imported records of no category.</extracomment>
        <translation>Preguntas importadas</translation>
    </message>
    <message>
        <source>Get Questions On&amp;line...</source>
        <extracomment>Entry of the editor&apos;s File menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Preguntas en &amp;línea...</translation>
    </message>
    <message>
        <source>Mixed Questions</source>
        <extracomment>What questions fetched online of any category are called.</extracomment>
        <translation>Preguntas variadas</translation>
    </message>
    <message numerus="yes">
        <source>Add %n Record(s) from the Trivia Service</source>
        <translation>
            <numerusform>Añadir %n registro del servicio de trivial</numerusform>
            <numerusform>Añadir %n registros del servicio de trivial</numerusform>
        </translation>
    </message>
    <message>
        <source>No questions yet. To begin, type a question, paste rows copied from a spreadsheet (Ctrl+V), import a file (Ctrl+I), or get questions online (File menu).</source>
        <translation>Aún no hay preguntas. Para empezar, escriba una pregunta, pegue filas copiadas de una hoja de cálculo (Ctrl+V), importe un archivo (Ctrl+I) u obtenga preguntas en línea (menú Archivo).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2. None of the files was written, and those that were there are as they were.</source>
        <extracomment>%1 is a file&apos;s name, %2 says why, as &quot;the disk is full&quot;.</extracomment>
        <translation>No se ha podido escribir «%1»: %2. No se ha escrito ninguno de los archivos, y los que ya había siguen como estaban.</translation>
    </message>
    <message>
        <source>No new file name is left for &quot;%1&quot;. Nothing was written.</source>
        <translation>No queda ningún nombre de archivo nuevo para «%1». No se ha escrito nada.</translation>
    </message>
    <message>
        <source>Nothing was exported: %1 wants a question with a correct answer and a wrong answer, and no record of the quiz has both.</source>
        <extracomment>%1 is the format, as &quot;GIFT text&quot;.</extracomment>
        <translation>No se ha exportado nada: el %1 pide una pregunta con una respuesta correcta y una incorrecta, y ningún registro del cuestionario tiene ambas.</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) exported to %1.</source>
        <translation>
            <numerusform>%n registro exportado a %1.</numerusform>
            <numerusform>%n registros exportados a %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) without a correct answer or a wrong answer (record(s) %2) left out: %1 wants both.</source>
        <extracomment>%n records are left out, %2 lists their numbers, as &quot;3, 7, 9&quot;; %1 is the format, as &quot;GIFT text&quot;.</extracomment>
        <translation>
            <numerusform>%n registro sin respuesta correcta o sin respuesta incorrecta (registro %2) se ha dejado fuera: el %1 pide ambas.</numerusform>
            <numerusform>%n registros sin respuesta correcta o sin respuesta incorrecta (registros %2) se han dejado fuera: el %1 pide ambas.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <extracomment>Entry of the editor&apos;s File menu: to a spreadsheet or for a learning platform; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>Question collections (*.csv *.tsv *.txt *.json *.gift);;All files (*)</source>
        <translation>Colecciones de preguntas (*.csv *.tsv *.txt *.json *.gift);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Spreadsheet files (*.csv)</source>
        <translation>Archivos de hoja de cálculo (*.csv)</translation>
    </message>
    <message>
        <source>Tab-separated files (*.tsv)</source>
        <translation>Archivos separados por tabuladores (*.tsv)</translation>
    </message>
    <message>
        <source>Aiken text, for learning platforms (*.txt)</source>
        <extracomment>A type of file in the export&apos;s file dialog.</extracomment>
        <translation>Texto Aiken, para plataformas de aprendizaje (*.txt)</translation>
    </message>
    <message>
        <source>GIFT text, for learning platforms (*.gift)</source>
        <extracomment>A type of file in the export&apos;s file dialog.</extracomment>
        <translation>Texto GIFT, para plataformas de aprendizaje (*.gift)</translation>
    </message>
    <message>
        <source>Export Questions</source>
        <translation>Exportar preguntas</translation>
    </message>
    <message numerus="yes">
        <source>The quiz has %n record(s), but the game reads only the first 100 of a file.</source>
        <translation>
            <numerusform>El cuestionario tiene %n registro, pero el juego solo lee los 100 primeros de un archivo.</numerusform>
            <numerusform>El cuestionario tiene %n registros, pero el juego solo lee los 100 primeros de un archivo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Save them as %n file(s) of at most 100 records each, &quot;%1&quot; to &quot;%2&quot;, or as one file?</source>
        <extracomment>%n files, always more than one; %1 and %2 are the first and the last of them.</extracomment>
        <translation>
            <numerusform>¿Guardarlos en %n archivo de 100 registros como máximo, de «%1» a «%2», o en un solo archivo?</numerusform>
            <numerusform>¿Guardarlos en %n archivos de 100 registros como máximo, de «%1» a «%2», o en un solo archivo?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 record(s)</source>
        <extracomment>%n records of the %1 the game reads from a file; in English the noun goes with %1, always plural.</extracomment>
        <translation>
            <numerusform>%n registro de %1</numerusform>
            <numerusform>%n registros de %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuestionFileWrite</name>
    <message>
        <source>record %1 holds a carriage return, which would end its line</source>
        <translation>el registro %1 contiene un retorno de carro, que terminaría su línea</translation>
    </message>
    <message>
        <source>record %1 holds a character that Windows-1252 does not have</source>
        <translation>el registro %1 contiene un carácter que no existe en Windows-1252</translation>
    </message>
</context>
<context>
    <name>QuestionFrame</name>
    <message>
        <source>Select the Best Answer</source>
        <extracomment>Title of the frame around the question and its answers; fits 463 px at 8.25 pt.</extracomment>
        <translation>Elige la mejor respuesta</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Respuesta %1</translation>
    </message>
    <message>
        <source>Press %1 to choose this answer</source>
        <translation>Pulsa %1 para elegir esta respuesta</translation>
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
        <translation>Eliminar registro %1</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Mover arriba</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Mover abajo</translation>
    </message>
    <message>
        <source>question</source>
        <translation>pregunta</translation>
    </message>
    <message>
        <source>correct answer</source>
        <translation>respuesta correcta</translation>
    </message>
    <message>
        <source>wrong answer %1</source>
        <translation>respuesta incorrecta %1</translation>
    </message>
    <message>
        <source>Empty question: this record is never asked</source>
        <translation>Pregunta vacía: este registro no se hace nunca</translation>
    </message>
    <message>
        <source>Question shorter than %1 characters: this record is never asked</source>
        <translation>Pregunta de menos de %1 caracteres: este registro no se hace nunca</translation>
    </message>
    <message>
        <source>The same question as record %1</source>
        <translation>La misma pregunta que en el registro %1</translation>
    </message>
    <message>
        <source>No correct answer: no button shows it, so the question can never be answered right</source>
        <translation>Sin respuesta correcta: ningún botón la muestra, así que la pregunta no se puede acertar nunca</translation>
    </message>
    <message>
        <source>Wrong answer %1 is the same as the correct answer: choosing it counts as correct</source>
        <translation>La respuesta incorrecta %1 es igual que la correcta: elegirla cuenta como acierto</translation>
    </message>
    <message>
        <source>Record %1 is past the %2th: the game never reads it</source>
        <translation>El registro %1 va después del número %2: el juego no lo lee nunca</translation>
    </message>
    <message>
        <source>Records %1 to %2 are past the %3th: the game never reads them</source>
        <translation>Los registros %1 a %2 van después del número %3: el juego no los lee nunca</translation>
    </message>
    <message>
        <source>No records: a game cannot start</source>
        <translation>No hay registros: no puede empezar una partida</translation>
    </message>
    <message>
        <source>No question among the first %1 records has %2 characters or more: a game cannot start</source>
        <translation>Ninguna pregunta de los %1 primeros registros tiene %2 caracteres o más: no puede empezar una partida</translation>
    </message>
    <message>
        <source>Past the %1th record: the game never reads it</source>
        <translation>Después del registro número %1: el juego no lo lee nunca</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Respuesta correcta</translation>
    </message>
    <message>
        <source>Wrong answer 1</source>
        <translation>Incorrecta 1</translation>
    </message>
    <message>
        <source>Wrong answer 2</source>
        <translation>Incorrecta 2</translation>
    </message>
    <message>
        <source>Wrong answer 3</source>
        <translation>Incorrecta 3</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>Record %1, never read by the game</source>
        <translation>Registro %1, que el juego no lee nunca</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Registro %1</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Records</source>
        <extracomment>Undo step; %n is the number of records, always more than one.</extracomment>
        <translation>
            <numerusform>Eliminar %n registro</numerusform>
            <numerusform>Eliminar %n registros</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace &quot;%1&quot; with &quot;%2&quot;</source>
        <extracomment>Undo step; %1 is the text that was found, %2 what replaced it.</extracomment>
        <translation>Reemplazar «%1» por «%2»</translation>
    </message>
</context>
<context>
    <name>RecordDetail</name>
    <message>
        <source>Q&amp;uestion:</source>
        <extracomment>Label of the record pane&apos;s question field; &amp; marks the access key, unique within the editor&apos;s window.</extracomment>
        <translation>&amp;Pregunta:</translation>
    </message>
    <message>
        <source>C&amp;orrect answer:</source>
        <extracomment>Label of the record pane&apos;s field; &amp; marks the access key, unique within the editor&apos;s window.</extracomment>
        <translation>Respuesta &amp;correcta:</translation>
    </message>
    <message>
        <source>Wrong answer &amp;1:</source>
        <extracomment>Label of the record pane&apos;s field; &amp; marks the access key, unique within the editor&apos;s window.</extracomment>
        <translation>Respuesta incorrecta &amp;1:</translation>
    </message>
    <message>
        <source>Wrong answer &amp;2:</source>
        <extracomment>Label of the record pane&apos;s field; &amp; marks the access key, unique within the editor&apos;s window.</extracomment>
        <translation>Respuesta incorrecta &amp;2:</translation>
    </message>
    <message>
        <source>Wrong answer &amp;3:</source>
        <extracomment>Label of the record pane&apos;s field; &amp; marks the access key, unique within the editor&apos;s window.</extracomment>
        <translation>Respuesta incorrecta &amp;3:</translation>
    </message>
    <message>
        <source>As the game shows it (the answers in shuffled order):</source>
        <extracomment>Heading above the preview of the game&apos;s question frame.</extracomment>
        <translation>Tal como lo muestra el juego (las respuestas en orden aleatorio):</translation>
    </message>
    <message>
        <source>Preview of the question as the game shows it</source>
        <translation>Vista previa de la pregunta tal como la muestra el juego</translation>
    </message>
    <message>
        <source>A text here is too long to edit and shows only its start: paste another text over its cell in the table, or empty it with Delete.</source>
        <translation>Un texto de aquí es demasiado largo para editarlo y solo muestra su comienzo: pegue otro texto sobre su celda en la tabla o vacíela con Supr.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>no file name</source>
        <translation>falta el nombre del archivo</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>no existe el archivo</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>a named pipe (FIFO), not a file</source>
        <translation>es una tubería con nombre (FIFO), no un archivo</translation>
    </message>
    <message>
        <source>a device, not a file</source>
        <translation>es un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>a socket, not a file</source>
        <translation>es un socket, no un archivo</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>a loop of symbolic links</source>
        <translation>sus enlaces simbólicos forman un bucle</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>es demasiado grande</translation>
    </message>
    <message>
        <source>a read failed</source>
        <translation>falló una lectura</translation>
    </message>
</context>
<context>
    <name>ScoreTable</name>
    <message>
        <source>the old file could not first be kept as &quot;%1&quot; (%2)</source>
        <translation>antes no se ha podido conservar el archivo antiguo como «%1» (%2)</translation>
    </message>
</context>
<context>
    <name>SharedScoreFile</name>
    <message>
        <source>another game is still saving it (lock file &quot;%1&quot;)</source>
        <extracomment>Follows &quot;could not be written: &quot;; %1 is the lock file&apos;s name, as &quot;mirel.scr.lock&quot;.</extracomment>
        <translation>otro juego todavía lo está guardando (archivo de bloqueo «%1»)</translation>
    </message>
</context>
<context>
    <name>TriviaArchive</name>
    <message>
        <source>no &quot;^&quot; line gives the correct answer: %1 is left out</source>
        <translation>ninguna línea «^» da la respuesta correcta: %1 se deja fuera</translation>
    </message>
    <message>
        <source>the correct answer %1 is none of the choices: %2 is left out</source>
        <translation>la respuesta correcta %1 no es ninguna de las opciones: %2 se deja fuera</translation>
    </message>
    <message>
        <source>a second &quot;^&quot; line in one record is ignored</source>
        <translation>una segunda línea «^» en un mismo registro se ignora</translation>
    </message>
    <message>
        <source>neither a choice (&quot;A ...&quot;) nor a new question (&quot;#Q ...&quot;): this line is ignored</source>
        <translation>no es ni una opción («A ...») ni una pregunta nueva («#Q ...»): esta línea se ignora</translation>
    </message>
    <message>
        <source>text before the first &quot;#Q&quot; line is ignored</source>
        <translation>el texto anterior a la primera línea «#Q» se ignora</translation>
    </message>
</context>
<context>
    <name>TriviaFetch</name>
    <message>
        <source>The trivia service&apos;s address %1 is not an http or https address.</source>
        <extracomment>%1 is the address, as the environment variable QUILLIMOR_TRIVIA_URL gives it.</extracomment>
        <translation>La dirección del servicio de trivial, %1, no es una dirección http ni https.</translation>
    </message>
    <message>
        <source>Secure connections cannot be made: Qt&apos;s TLS support (its OpenSSL plugin and library) is not installed.</source>
        <translation>No se pueden hacer conexiones seguras: el soporte TLS de Qt (su complemento y la biblioteca OpenSSL) no está instalado.</translation>
    </message>
    <message>
        <source>The trivia service&apos;s answer is larger than 2 MiB, far more than it ever sends.</source>
        <translation>La respuesta del servicio de trivial ocupa más de 2 MiB, mucho más de lo que envía nunca.</translation>
    </message>
    <message numerus="yes">
        <source>The trivia service did not answer within %n second(s).</source>
        <translation>
            <numerusform>El servicio de trivial no ha respondido en %n segundo.</numerusform>
            <numerusform>El servicio de trivial no ha respondido en %n segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>The trivia service answered with the HTTP status %1 instead of its data.</source>
        <extracomment>%1 is the HTTP status code, as 503.</extracomment>
        <translation>El servicio de trivial ha respondido con el estado HTTP %1 en lugar de sus datos.</translation>
    </message>
    <message>
        <source>The trivia service at %1 refused the connection.</source>
        <extracomment>%1 is the service&apos;s host name, as opentdb.com.</extracomment>
        <translation>El servicio de trivial en %1 ha rechazado la conexión.</translation>
    </message>
    <message>
        <source>The name %1 was not found: the computer may have no network, or no name service answers.</source>
        <extracomment>%1 is the service&apos;s host name, as opentdb.com.</extracomment>
        <translation>No se ha encontrado el nombre %1: puede que el ordenador no tenga red o que no responda ningún servicio de nombres.</translation>
    </message>
    <message>
        <source>No network can be reached: the computer seems to be offline.</source>
        <translation>No se llega a ninguna red: parece que el ordenador no está conectado.</translation>
    </message>
    <message>
        <source>The trivia service at %1 closed the connection before it answered.</source>
        <extracomment>%1 is the service&apos;s host name, as opentdb.com.</extracomment>
        <translation>El servicio de trivial en %1 ha cerrado la conexión antes de responder.</translation>
    </message>
    <message>
        <source>The secure connection to %1 failed: %2.</source>
        <extracomment>%1 is the service&apos;s host name, %2 why the connection failed, in Qt&apos;s words.</extracomment>
        <translation>La conexión segura con %1 ha fallado: %2.</translation>
    </message>
    <message>
        <source>The trivia service sent the request on to an address that is not secure (from https to http), which is not followed.</source>
        <translation>El servicio de trivial ha desviado la solicitud a una dirección que no es segura (de https a http), y no se sigue.</translation>
    </message>
    <message>
        <source>The trivia service sent the request on from one address to the next too many times.</source>
        <translation>El servicio de trivial ha desviado la solicitud de una dirección a otra demasiadas veces.</translation>
    </message>
    <message>
        <source>The network&apos;s proxy could not be used: %1.</source>
        <extracomment>%1 says why, in Qt&apos;s words.</extracomment>
        <translation>No se ha podido usar el proxy de la red: %1.</translation>
    </message>
    <message>
        <source>The request to the trivia service failed: %1.</source>
        <extracomment>%1 says why, in Qt&apos;s words.</extracomment>
        <translation>La solicitud al servicio de trivial ha fallado: %1.</translation>
    </message>
    <message>
        <source>The trivia service&apos;s answer is not what it sends: %1.</source>
        <extracomment>%1 says what the answer is instead, as &quot;not valid JSON (unterminated string)&quot;.</extracomment>
        <translation>La respuesta del servicio de trivial no es lo que envía: %1.</translation>
    </message>
    <message>
        <source>The trivia service gave no session token (response code %1).</source>
        <extracomment>%1 is the service&apos;s response code.</extracomment>
        <translation>El servicio de trivial no ha dado ningún token de sesión (código de respuesta %1).</translation>
    </message>
    <message>
        <source>the count of another category</source>
        <translation>el recuento de otra categoría</translation>
    </message>
    <message>
        <source>The trivia service did not accept the request: one of its parameters is not valid.</source>
        <translation>El servicio de trivial no ha aceptado la solicitud: uno de sus parámetros no es válido.</translation>
    </message>
    <message>
        <source>The trivia service no longer knows the session token of this fetch.</source>
        <translation>El servicio de trivial ya no conoce el token de sesión de esta descarga.</translation>
    </message>
    <message>
        <source>The trivia service answered with the response code %1, which it does not describe.</source>
        <extracomment>%1 is the service&apos;s response code.</extracomment>
        <translation>El servicio de trivial ha respondido con el código %1, que no describe.</translation>
    </message>
    <message>
        <source>The trivia service turns the requests away as too many in a short time: try again in a minute.</source>
        <translation>El servicio de trivial rechaza las solicitudes por ser demasiadas en poco tiempo: vuelve a intentarlo dentro de un minuto.</translation>
    </message>
    <message>
        <source>The trivia service has no questions of this choice.</source>
        <translation>El servicio de trivial no tiene preguntas de esta elección.</translation>
    </message>
    <message>
        <source>the same question as number %1</source>
        <extracomment>%1 is the number of the first one in the fetch.</extracomment>
        <translation>la misma pregunta que la número %1</translation>
    </message>
    <message numerus="yes">
        <source>None of the %n question(s) fetched can be asked in the game.</source>
        <translation>
            <numerusform>La %n pregunta descargada no se puede hacer en el juego.</numerusform>
            <numerusform>Ninguna de las %n preguntas descargadas se puede hacer en el juego.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The trivia service has no more questions of this choice: %n question(s) were fetched.</source>
        <translation>
            <numerusform>El servicio de trivial no tiene más preguntas de esta elección: se ha descargado %n pregunta.</numerusform>
            <numerusform>El servicio de trivial no tiene más preguntas de esta elección: se han descargado %n preguntas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The trivia service has only %n question(s) of this choice, and all were fetched.</source>
        <translation>
            <numerusform>El servicio de trivial solo tiene %n pregunta de esta elección, y se ha descargado.</numerusform>
            <numerusform>El servicio de trivial solo tiene %n preguntas de esta elección, y se han descargado todas.</numerusform>
        </translation>
    </message>
    <message>
        <source>The game&apos;s network part %1 could not be loaded: reinstall the game.</source>
        <extracomment>%1 is the module&apos;s file, as /usr/lib/quillimor/libmirel_network.so.</extracomment>
        <translation>No se pudo cargar la parte de red del juego, %1: vuelve a instalar el juego.</translation>
    </message>
</context>
<context>
    <name>TriviaJson</name>
    <message>
        <source>the service has not enough questions for the request</source>
        <translation>el servicio no tiene suficientes preguntas para la petición</translation>
    </message>
    <message>
        <source>the request was not valid</source>
        <translation>la petición no era válida</translation>
    </message>
    <message>
        <source>the session token was not found</source>
        <translation>no se ha encontrado el token de sesión</translation>
    </message>
    <message>
        <source>the session has already been given every question</source>
        <translation>la sesión ya ha recibido todas las preguntas</translation>
    </message>
    <message>
        <source>too many requests in a short time</source>
        <translation>demasiadas peticiones en poco tiempo</translation>
    </message>
    <message>
        <source>an answer the service does not describe</source>
        <translation>una respuesta que el servicio no describe</translation>
    </message>
    <message>
        <source>not valid JSON: %1 on line %2</source>
        <translation>no es JSON válido: %1 en la línea %2</translation>
    </message>
    <message>
        <source>JSON, but not from a trivia service: it has no &quot;results&quot; list of questions</source>
        <translation>es JSON, pero no de un servicio de trivial: no tiene una lista «results» de preguntas</translation>
    </message>
    <message>
        <source>the trivia service answered with response code %1 (%2)</source>
        <translation>el servicio de trivial respondió con el código %1 (%2)</translation>
    </message>
    <message>
        <source>%1: the file holds no questions</source>
        <extracomment>%1 is the service&apos;s answer, as &quot;the trivia service answered with response code 1 (...)&quot;.</extracomment>
        <translation>%1: el archivo no contiene preguntas</translation>
    </message>
    <message>
        <source>result %1 is not a question (not a JSON object): it is left out</source>
        <translation>el resultado %1 no es una pregunta (no es un objeto JSON): se deja fuera</translation>
    </message>
    <message>
        <source>result %1 is of the type %2, neither &quot;multiple&quot; nor &quot;boolean&quot;: it is left out</source>
        <translation>el resultado %1 es del tipo %2, que no es «multiple» ni «boolean»: se deja fuera</translation>
    </message>
</context>
<context>
    <name>TriviaService</name>
    <message>
        <source>it is larger than 2 MiB</source>
        <translation>ocupa más de 2 MiB</translation>
    </message>
    <message>
        <source>not valid JSON (%1)</source>
        <extracomment>%1 is what Qt&apos;s JSON parser found, as &quot;unterminated string&quot;.</extracomment>
        <translation>no es JSON válido (%1)</translation>
    </message>
    <message>
        <source>JSON, but not an object</source>
        <translation>es JSON, pero no un objeto</translation>
    </message>
    <message>
        <source>JSON, but without a response code</source>
        <translation>es JSON, pero sin código de respuesta</translation>
    </message>
    <message>
        <source>JSON, but without a list of categories</source>
        <translation>es JSON, pero sin lista de categorías</translation>
    </message>
    <message>
        <source>JSON, but not a count of questions</source>
        <translation>es JSON, pero no un recuento de preguntas</translation>
    </message>
    <message>
        <source>JSON, but without a session token of the service&apos;s kind</source>
        <translation>es JSON, pero sin un token de sesión como los que da el servicio</translation>
    </message>
</context>
<context>
    <name>WriteError</name>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>la carpeta es de solo lectura</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>no existe la carpeta</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>se ha agotado la cuota de disco</translation>
    </message>
    <message>
        <source>the file would be larger than the system allows</source>
        <translation>el archivo superaría el tamaño que permite el sistema</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>el nombre es demasiado largo</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>el disco ha informado de un error</translation>
    </message>
    <message>
        <source>the write failed</source>
        <translation>falló la escritura</translation>
    </message>
    <message>
        <source>something of that name is there already</source>
        <translation>ya hay algo con ese nombre</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Answer the multiple-choice questions about Kestrow and collect the leprechaun&apos;s pots of gold. But beware: every wrong answer lets the leprechaun escape with all the gold you have won!</source>
        <extracomment>The About window&apos;s description: wrapped in a box of 299 x 54 px at 8.25 pt bold, so at most four lines.</extracomment>
        <translation>Responde a las preguntas de opción múltiple sobre Kestrow y reúne las ollas de oro del leprechaun. Pero cuidado: ¡con cada fallo, el leprechaun se escapa con todo el oro que hayas ganado!</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number, as 1.0.0; fits 150 px at 8.25 pt bold.</extracomment>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Fits an 84 x 23 px button at 8.25 pt bold.</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>About %1</source>
        <comment>%1 is the game&apos;s title</comment>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Window title until the game&apos;s title is put after it.</extracomment>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>frmOnline</name>
    <message>
        <source>Get Questions Online</source>
        <extracomment>Window title until the caller puts the game&apos;s title before it.</extracomment>
        <translation>Preguntas en línea</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Any category</source>
        <extracomment>The first category of the list; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Cualquier categoría</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificultad</translation>
    </message>
    <message>
        <source>Any difficulty</source>
        <extracomment>A difficulty; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Cualquier dificultad</translation>
    </message>
    <message>
        <source>Easy</source>
        <extracomment>A difficulty; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>A difficulty; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Media</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>A difficulty; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Type of question</source>
        <translation>Tipo de pregunta</translation>
    </message>
    <message>
        <source>Multiple choice and true/false</source>
        <extracomment>A type of question; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Opción múltiple y verdadero/falso</translation>
    </message>
    <message>
        <source>Multiple choice</source>
        <extracomment>A type of question; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Opción múltiple</translation>
    </message>
    <message>
        <source>True/false</source>
        <extracomment>A type of question; fits a combo box of 266 x 22 px at 8.25 pt.</extracomment>
        <translation>Verdadero/falso</translation>
    </message>
    <message>
        <source>How many questions</source>
        <translation>Cuántas preguntas</translation>
    </message>
    <message>
        <source>&amp;Category:</source>
        <extracomment>Labels left of the choices, each with its access key, unique in the window; each fits 89 x 17 px at 8.25 pt.</extracomment>
        <translation>&amp;Categoría:</translation>
    </message>
    <message>
        <source>&amp;Difficulty:</source>
        <extracomment>Fits 89 x 17 px at 8.25 pt; &amp; marks the access key, unique in the window.</extracomment>
        <translation>&amp;Dificultad:</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <extracomment>The type of question; fits 89 x 17 px at 8.25 pt; &amp; marks the access key, unique in the window.</extracomment>
        <translation>&amp;Tipo:</translation>
    </message>
    <message>
        <source>How &amp;many:</source>
        <extracomment>How many questions; fits 89 x 17 px at 8.25 pt; &amp; marks the access key, unique in the window.</extracomment>
        <translation>C&amp;uántas:</translation>
    </message>
    <message>
        <source>Questions fetched</source>
        <translation>Preguntas descargadas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Stops a fetch; fits a 78 x 24 px button at 8.25 pt.</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Questions from %1, under the licence %2.</source>
        <extracomment>The credit line, wrapped in a box of 358 x 28 px at 8.25 pt, so at most two lines. %1 is the link &quot;the Open Trivia Database&quot;, %2 the link &quot;CC BY-SA 4.0&quot;.</extracomment>
        <translation>Preguntas de %1, con la licencia %2.</translation>
    </message>
    <message>
        <source>the Open Trivia Database</source>
        <translation>Open Trivia Database</translation>
    </message>
    <message>
        <source>Questions from the Open Trivia Database, under the licence CC BY-SA 4.0</source>
        <translation>Preguntas de Open Trivia Database, con la licencia CC BY-SA 4.0</translation>
    </message>
    <message>
        <source>&amp;Get Questions</source>
        <extracomment>Starts a fetch; fits a 113 x 25 px button at 8.25 pt. &amp; marks the access key, unique in the window.</extracomment>
        <translation>&amp;Obtener preguntas</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the window; fits an 86 x 25 px button at 8.25 pt.</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Fetching the list of categories…</source>
        <translation>Descargando la lista de categorías…</translation>
    </message>
    <message>
        <source>%1 Only &quot;Any category&quot; can be chosen.</source>
        <extracomment>%1 says why, in one sentence.</extracomment>
        <translation>%1 Solo se puede elegir «Cualquier categoría».</translation>
    </message>
    <message numerus="yes">
        <source>Asking the Open Trivia Database for %n question(s)…</source>
        <extracomment>While a fetch waits for its first answer; the service takes one request every 5 seconds.</extracomment>
        <translation>
            <numerusform>Pidiendo %n pregunta a Open Trivia Database…</numerusform>
            <numerusform>Pidiendo %n preguntas a Open Trivia Database…</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled: nothing was changed.</source>
        <translation>Cancelado: no se ha cambiado nada.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n question(s) fetched…</source>
        <extracomment>%1 is how many were fetched so far, out of %n.</extracomment>
        <translation>
            <numerusform>%1 de %n pregunta descargada…</numerusform>
            <numerusform>%1 de %n preguntas descargadas…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) that the game cannot ask were left out.</source>
        <translation>
            <numerusform>Se ha dejado fuera %n pregunta que el juego no puede hacer.</numerusform>
            <numerusform>Se han dejado fuera %n preguntas que el juego no puede hacer.</numerusform>
        </translation>
    </message>
</context>
</TS>
