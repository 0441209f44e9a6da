<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
        <source>none of its 4 answers</source>
        <extracomment>How many answers a record cut short has; follows &quot;it has &quot;.</extracomment>
        <translation>ninguna de sus 4 respuestas</translation>
    </message>
    <message>
        <source>%1 of its 4 answer</source>
        <translation>%1 de sus 4 respuestas</translation>
    </message>
    <message>
        <source>%1 of its 4 answers</source>
        <translation>%1 de sus 4 respuestas</translation>
    </message>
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
        <source>the file ends inside this record: it has %1; a missing answer stays empty, or keeps a text of the question file loaded before</source>
        <translation>el archivo termina dentro de este registro: tiene %1; una respuesta que falta se queda vacía o conserva un texto del archivo de preguntas cargado antes</translation>
    </message>
    <message>
        <source>an empty line after the last record counts as one more record, with an empty question that is never asked</source>
        <translation>una línea vacía después del último registro cuenta como un registro más, con una pregunta vacía que no se hace nunca</translation>
    </message>
    <message>
        <source>NUL bytes, which no text file holds: this is binary data, not a question file (%1 line with NUL bytes)</source>
        <translation>bytes NUL, que ningún archivo de texto contiene: son datos binarios, no un archivo de preguntas (%1 línea con bytes NUL)</translation>
    </message>
    <message>
        <source>NUL bytes, which no text file holds: this is binary data, not a question file (%1 lines with NUL bytes)</source>
        <translation>bytes NUL, que ningún archivo de texto contiene: son datos binarios, no un archivo de preguntas (%1 líneas con bytes NUL)</translation>
    </message>
    <message>
        <source>only the first %1 records are read: everything from here on is ignored</source>
        <translation>solo se leen los %1 primeros registros: todo lo que hay a partir de aquí se ignora</translation>
    </message>
    <message>
        <source>only the first %1 records are read: the %2 from here on (%3) are ignored</source>
        <extracomment>%1 is the most records read, %2 how many lines are ignored (&quot;1 line&quot;, &quot;7 lines&quot;), %3 how many records they make (&quot;1 record&quot;, &quot;2 records&quot;).</extracomment>
        <translation>solo se leen los %1 primeros registros: lo que hay a partir de aquí (%2, %3) se ignora</translation>
    </message>
    <message>
        <source>%1 line</source>
        <translation>%1 línea</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 líneas</translation>
    </message>
    <message>
        <source>%1 record</source>
        <translation>%1 registro</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 registros</translation>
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
        <extracomment>Status bar label; fits 43 px at 9.75 pt bold.</extracomment>
        <translation>Ptos.:</translation>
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
        <extracomment>Button in the status bar: ends the program; fits a 57 x 22 px button at 12 pt bold. &amp; marks the access key, unique in the main window.</extracomment>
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
        <translation>Récords de %1--%2</translation>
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
        <source>Import %1</source>
        <translation>Importar %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>No se puede leer «%1»: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported: it is neither a spreadsheet file (CSV or TSV) nor trivia-service JSON nor trivia-archive text.</source>
        <translation>No se puede importar «%1»: no es ni un archivo de hoja de cálculo (CSV o TSV), ni JSON de un servicio de trivial, ni texto de una recopilación de trivial.</translation>
    </message>
    <message>
        <source>Read as:</source>
        <translation>Se lee como:</translation>
    </message>
    <message>
        <source>&amp;Records to add:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Registros que se añadirán:</translation>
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
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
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
        <source>&amp;First row names the columns</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>La primera fila &amp;nombra las columnas</translation>
    </message>
    <message>
        <source>&amp;Question:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>&amp;Pregunta:</translation>
    </message>
    <message>
        <source>&amp;Correct answer:</source>
        <translation>Respuesta &amp;correcta:</translation>
    </message>
    <message>
        <source>Wrong answer &amp;1:</source>
        <translation>Respuesta incorrecta &amp;1:</translation>
    </message>
    <message>
        <source>Wrong answer &amp;2:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>Respuesta incorrecta &amp;2:</translation>
    </message>
    <message>
        <source>Wrong answer &amp;3:</source>
        <translation>Respuesta incorrecta &amp;3:</translation>
    </message>
    <message>
        <source>Question column</source>
        <translation>Columna de la pregunta</translation>
    </message>
    <message>
        <source>Correct answer column</source>
        <translation>Columna de la respuesta correcta</translation>
    </message>
    <message>
        <source>Wrong answer 1 column</source>
        <translation>Columna de la respuesta incorrecta 1</translation>
    </message>
    <message>
        <source>Wrong answer 2 column</source>
        <translation>Columna de la respuesta incorrecta 2</translation>
    </message>
    <message>
        <source>Wrong answer 3 column</source>
        <translation>Columna de la respuesta incorrecta 3</translation>
    </message>
    <message>
        <source>(none)</source>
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
        <source>1 record can be added.</source>
        <translation>Se puede añadir 1 registro.</translation>
    </message>
    <message>
        <source>%1 records can be added.</source>
        <translation>Se pueden añadir %1 registros.</translation>
    </message>
    <message>
        <source>1 record is left out.</source>
        <translation>Se deja fuera 1 registro.</translation>
    </message>
    <message>
        <source>%1 records are left out.</source>
        <translation>Se dejan fuera %1 registros.</translation>
    </message>
    <message>
        <source>What the import re&amp;ports:</source>
        <extracomment>&amp; marks the access key, unique within the window.</extracomment>
        <translation>A&amp;visos de la importación:</translation>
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
        <source>neither a spreadsheet file (CSV or TSV: no comma, semicolon or tab divides its lines into columns) nor trivia-service JSON nor trivia-archive text</source>
        <translation>no es ni un archivo de hoja de cálculo (CSV o TSV: ninguna coma, punto y coma ni tabulador divide sus líneas en columnas), ni JSON de un servicio de trivial, ni texto de una recopilación de trivial</translation>
    </message>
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
        <source>a binary file, not a spreadsheet file (CSV or TSV), trivia-service JSON or trivia-archive text</source>
        <translation>es un archivo binario, no un archivo de hoja de cálculo (CSV o TSV), JSON de un servicio de trivial ni texto de una recopilación de trivial</translation>
    </message>
    <message>
        <source>the same question as line %1</source>
        <extracomment>%1 is the line of the first one, in the same file.</extracomment>
        <translation>la misma pregunta que en la línea %1</translation>
    </message>
    <message>
        <source>the same question as %1:%2</source>
        <translation>la misma pregunta que en %1:%2</translation>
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
        <source>%1 of %2 inputs cannot be imported</source>
        <translation>no se pueden importar %1 de las %2 entradas</translation>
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
        <source>this record and the %1 after it are not written: a question file holds %2 records (--split writes every record)</source>
        <translation>este registro y los que lo siguen (%1 más) no se escriben: un archivo de preguntas admite %2 registros (--split escribe todos los registros)</translation>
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
        <source>an output file is in the way</source>
        <translation>ya existe un archivo de salida</translation>
    </message>
    <message>
        <source>%1 output files are in the way</source>
        <translation>ya existen %1 archivos de salida</translation>
    </message>
    <message>
        <source>the write failed</source>
        <translation>falló la escritura</translation>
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
    <message>
        <source>no file could be written</source>
        <translation>no se ha podido escribir ningún archivo</translation>
    </message>
    <message>
        <source>%1 of %2 written, %3 could not be written</source>
        <extracomment>%1 is how many were written, %2 how many files there are (&quot;2 files&quot;), %3 how many were not.</extracomment>
        <translation>escritos: %1 de %2; sin escribir: %3</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1 archivo</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 archivos</translation>
    </message>
    <message>
        <source>%1 written to %2</source>
        <extracomment>%1 is how many records (&quot;1 record&quot;, &quot;41 records&quot;), %2 the file written, or the first and the last of them.</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1 record</source>
        <translation>%1 registro escrito</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 registros escritos</translation>
    </message>
    <message>
        <source>%1 … %2 (%3 files)</source>
        <translation>%1 … %2 (%3 archivos)</translation>
    </message>
    <message>
        <source>nothing to report</source>
        <translation>nada que avisar</translation>
    </message>
    <message>
        <source>%1 left out</source>
        <translation>omitidos: %1</translation>
    </message>
    <message>
        <source>%1 past the %2th not written</source>
        <translation>sin escribir tras el n.º %2: %1</translation>
    </message>
    <message>
        <source>%1 finding</source>
        <translation>%1 aviso</translation>
    </message>
    <message>
        <source>%1 findings</source>
        <translation>%1 avisos</translation>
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
        <source>%1 wrong answers, more than three: the first three are kept, %2 is left out</source>
        <extracomment>%1 is the number of wrong answers, %2 the one left out, quoted.</extracomment>
        <translation>%1 respuestas incorrectas, más de tres: se conservan las tres primeras y %2 se deja fuera</translation>
    </message>
    <message>
        <source>%1 wrong answers, more than three: the first three are kept, %2 are left out</source>
        <translation>%1 respuestas incorrectas, más de tres: se conservan las tres primeras y %2 se dejan fuera</translation>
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
        <source>%1 file</source>
        <translation>%1 archivo</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 archivos</translation>
    </message>
    <message>
        <source>%1 checked, %2 loaded, %3</source>
        <extracomment>%1 is how many files (&quot;2 files&quot;), %2 how many records (&quot;1 record&quot;), %3 what was found (&quot;3 findings&quot;, or &quot;nothing found&quot;).</extracomment>
        <translation>comprobados: %1; cargados: %2; %3</translation>
    </message>
    <message>
        <source>%1 record</source>
        <translation>%1 registro</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 registros</translation>
    </message>
    <message>
        <source>nothing found</source>
        <translation>sin avisos</translation>
    </message>
    <message>
        <source>%1 finding</source>
        <translation>%1 aviso</translation>
    </message>
    <message>
        <source>%1 findings</source>
        <translation>%1 avisos</translation>
    </message>
    <message>
        <source>, %1 not read</source>
        <extracomment>Follows the summary: %1 is how many files (&quot;1 file&quot;, &quot;2 files&quot;).</extracomment>
        <translation>; sin leer: %1</translation>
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
        <translation>Uso: mirel-import [--format csv|otdb|otqa] [--split] [--force] -o OUTPUT INPUT...
Convierte colecciones de preguntas en un archivo de preguntas de Quillimor: archivos de hoja de
cálculo (CSV o TSV; coma, punto y coma o tabulador), JSON de un servicio de trivial (otdb) y texto
de una recopilación de trivial (otqa). Sin --format, el formato de cada entrada se reconoce por
su contenido.
  -o, --output FILE  el archivo de preguntas de salida (UTF-8, CR LF, cinco líneas por registro)
  --split            más de 100 registros: escribe FILE-01, FILE-02, ... de 100 registros cada uno
                     (sin esta opción, solo se escriben los 100 primeros)
  --force            sustituye los archivos de salida que ya existen
  --format FORMAT    lee todas las entradas como csv, otdb u otqa
Los registros que el juego no podría hacer nunca se dejan fuera. Los avisos van a stderr como
FILE:LINE: mensaje.
Código de salida: 0 escrito, nada que avisar; 1 escrito, con avisos; 2 no se ha escrito nada.</translation>
    </message>
    <message>
        <source>%1 needs the name of the file to write</source>
        <translation>%1 necesita el nombre del archivo que se va a escribir</translation>
    </message>
    <message>
        <source>--format needs csv, otdb or otqa</source>
        <translation>--format necesita csv, otdb u otqa</translation>
    </message>
    <message>
        <source>unknown format %1: it is csv, otdb or otqa</source>
        <translation>formato desconocido %1: debe ser csv, otdb u otqa</translation>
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
</context>
<context>
    <name>QuestionEditor</name>
    <message>
        <source>Question Editor</source>
        <translation>Editor de preguntas</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>no existe ese archivo</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a file</source>
        <translation>es una tubería con nombre (FIFO), no un archivo</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es un socket, no un archivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>its symbolic links lead round in a loop</source>
        <translation>sus enlaces simbólicos forman un bucle</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>es demasiado grande</translation>
    </message>
    <message>
        <source>reading it failed</source>
        <translation>falló su lectura</translation>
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
        <source>The file is in Windows-1252: 1 line is not valid UTF-8. It is saved in Windows-1252 again as long as every character fits.</source>
        <translation>El archivo está en Windows-1252: 1 línea no es UTF-8 válido. Se vuelve a guardar en Windows-1252 mientras todos sus caracteres existan en esa codificación.</translation>
    </message>
    <message>
        <source>The file is in Windows-1252: %1 lines are not valid UTF-8. It is saved in Windows-1252 again as long as every character fits.</source>
        <translation>El archivo está en Windows-1252: %1 líneas no son UTF-8 válido. Se vuelve a guardar en Windows-1252 mientras todos sus caracteres existan en esa codificación.</translation>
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
        <extracomment>Button of a question box of the editor; &amp; marks the access key, unique within the box.
----------
Entry of the editor&apos;s File menu; &amp; marks the access key, unique within that menu.</extracomment>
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
        <source>Question collections (*.csv *.tsv *.txt *.json);;All files (*)</source>
        <translation>Colecciones de preguntas (*.csv *.tsv *.txt *.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Export as Spreadsheet</source>
        <translation>Exportar como hoja de cálculo</translation>
    </message>
    <message>
        <source>Spreadsheet files (*.csv);;Tab-separated files (*.tsv)</source>
        <translation>Archivos de hoja de cálculo (*.csv);;Archivos separados por tabuladores (*.tsv)</translation>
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
        <extracomment>Entry of the editor&apos;s File menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>Guardar co&amp;mo...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <extracomment>Entry of the editor&apos;s File menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>&amp;Export as Spreadsheet...</source>
        <extracomment>Entry of the editor&apos;s File menu; &amp; marks the access key, unique within that menu.</extracomment>
        <translation>&amp;Exportar como hoja de cálculo...</translation>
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
        <source>%1 of %2 records</source>
        <translation>%1 de %2 registros</translation>
    </message>
    <message>
        <source>%1 records: the game reads the first %2, %3 are ignored</source>
        <translation>%1 registros: el juego lee los %2 primeros; el resto (%3) se ignora</translation>
    </message>
    <message>
        <source>1 finding</source>
        <translation>1 aviso</translation>
    </message>
    <message>
        <source>%1 findings</source>
        <translation>%1 avisos</translation>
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
        <source>Duplicate %1 Records</source>
        <translation>Duplicar %1 registros</translation>
    </message>
    <message>
        <source>Clear Cell</source>
        <translation>Vaciar celda</translation>
    </message>
    <message>
        <source>Clear %1 Cells</source>
        <translation>Vaciar %1 celdas</translation>
    </message>
    <message>
        <source>1 record copied</source>
        <translation>1 registro copiado</translation>
    </message>
    <message>
        <source>%1 records copied</source>
        <translation>%1 registros copiados</translation>
    </message>
    <message>
        <source>Paste Record</source>
        <translation>Pegar registro</translation>
    </message>
    <message>
        <source>Paste %1 Records</source>
        <translation>Pegar %1 registros</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>No encontrado</translation>
    </message>
    <message>
        <source>Import 1 Record</source>
        <translation>Importar 1 registro</translation>
    </message>
    <message>
        <source>Import %1 Records</source>
        <translation>Importar %1 registros</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2</source>
        <translation>No se ha podido escribir «%1»: %2</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exportado a %1</translation>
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
    <message>
        <source>%1 records: the game reads the first %2, 1 is ignored</source>
        <translation>%1 registros: el juego lee los %2 primeros; el último se ignora</translation>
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
        <source>Delete %1 Records</source>
        <translation>Eliminar %1 registros</translation>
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
</TS>
