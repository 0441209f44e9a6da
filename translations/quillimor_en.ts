<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Form1</name>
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
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message numerus="yes">
        <source>%n question(s) written to &quot;%1&quot;, which the game plays from now on.</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>
            <numerusform>%n question written to &quot;%1&quot;, which the game plays from now on.</numerusform>
            <numerusform>%n questions written to &quot;%1&quot;, which the game plays from now on.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message numerus="yes">
        <source>%n record(s) can be added.</source>
        <translation>
            <numerusform>%n record can be added.</numerusform>
            <numerusform>%n records can be added.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) left out.</source>
        <translation>
            <numerusform>%n record is left out.</numerusform>
            <numerusform>%n records are left out.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n repeat(s) a question already asked and start(s) unticked.</source>
        <translation>
            <numerusform>%n repeats a question already asked and starts unticked.</numerusform>
            <numerusform>%n repeat a question already asked and start unticked.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) chosen.</source>
        <translation>
            <numerusform>%n record chosen.</numerusform>
            <numerusform>%n records chosen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>With them the quiz has %n record(s), but the game reads only the first 100 of a file: write them as new question files instead, or save the quiz as several files.</source>
        <translation>
            <numerusform>With them the quiz has %n record, but the game reads only the first 100 of a file: write them as new question files instead, or save the quiz as several files.</numerusform>
            <numerusform>With them the quiz has %n records, but the game reads only the first 100 of a file: write them as new question files instead, or save the quiz as several files.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>They make %n new question file(s).</source>
        <translation>
            <numerusform>They make %n new question file.</numerusform>
            <numerusform>They make %n new question files.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>They are of %n categor(y/ies), each written to a file of its own.</source>
        <translation>
            <numerusform>They are of %n category, written to a file of its own.</numerusform>
            <numerusform>They are of %n categories, each written to a file of its own.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuestionEditor</name>
    <message numerus="yes">
        <source>The file is in Windows-1252: %n line(s) not valid UTF-8. It is saved in Windows-1252 again as long as every character fits.</source>
        <translation>
            <numerusform>The file is in Windows-1252: %n line is not valid UTF-8. It is saved in Windows-1252 again as long as every character fits.</numerusform>
            <numerusform>The file is in Windows-1252: %n lines are not valid UTF-8. It is saved in Windows-1252 again as long as every character fits.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 records: the game reads the first %2, %n ignored</source>
        <extracomment>%1 is more than %2, the records the game reads; %n of them are ignored.</extracomment>
        <translation>
            <numerusform>%1 records: the game reads the first %2, %n is ignored</numerusform>
            <numerusform>%1 records: the game reads the first %2, %n are ignored</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n finding(s)</source>
        <translation>
            <numerusform>%n finding</numerusform>
            <numerusform>%n findings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Duplicate %n Records</source>
        <translation>
            <numerusform>Duplicate %n Record</numerusform>
            <numerusform>Duplicate %n Records</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear %n Cell(s)</source>
        <translation>
            <numerusform>Clear %n Cell</numerusform>
            <numerusform>Clear %n Cells</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) copied</source>
        <translation>
            <numerusform>%n record copied</numerusform>
            <numerusform>%n records copied</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Paste %n Record(s)</source>
        <translation>
            <numerusform>Paste %n Record</numerusform>
            <numerusform>Paste %n Records</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Import %n Record(s)</source>
        <translation>
            <numerusform>Import %n Record</numerusform>
            <numerusform>Import %n Records</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This text has %n character(s), too many to edit: paste another text over it, or empty it with Delete.</source>
        <translation>
            <numerusform>This text has %n character, too many to edit: paste another text over it, or empty it with Delete.</numerusform>
            <numerusform>This text has %n characters, too many to edit: paste another text over it, or empty it with Delete.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The clipboard holds more records than the quiz has room for: the editor holds at most %n record(s). Nothing was pasted.</source>
        <translation>
            <numerusform>The clipboard holds more records than the quiz has room for: the editor holds at most %n record. Nothing was pasted.</numerusform>
            <numerusform>The clipboard holds more records than the quiz has room for: the editor holds at most %n records. Nothing was pasted.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The quiz has %n record(s), but the game reads only the first 100 of a file. Save them as %1 files of at most 100 records each, &quot;%2&quot; to &quot;%3&quot;, or as one file?</source>
        <translation>
            <numerusform>The quiz has %n record, but the game reads only the first 100 of a file. Save them as %1 files of at most 100 records each, &quot;%2&quot; to &quot;%3&quot;, or as one file?</numerusform>
            <numerusform>The quiz has %n records, but the game reads only the first 100 of a file. Save them as %1 files of at most 100 records each, &quot;%2&quot; to &quot;%3&quot;, or as one file?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of those files exist(s) and would be replaced.</source>
        <translation>
            <numerusform>%n of those files exists and would be replaced.</numerusform>
            <numerusform>%n of those files exist and would be replaced.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) for %1 turns: questions repeat</source>
        <extracomment>%n questions the game can ask, %1 the turns of a game (5, 10 or 15).</extracomment>
        <translation>
            <numerusform>%n question for %1 turns: questions repeat</numerusform>
            <numerusform>%n questions for %1 turns: questions repeat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved as %n file(s) of at most 100 records: %1 to %2. The editor shows the first.</source>
        <translation>
            <numerusform>Saved as %n file of at most 100 records: %1 to %2. The editor shows the first.</numerusform>
            <numerusform>Saved as %n files of at most 100 records: %1 to %2. The editor shows the first.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n match(es)</source>
        <translation>
            <numerusform>%n match</numerusform>
            <numerusform>%n matches</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n match(es) replaced</source>
        <translation>
            <numerusform>%n match replaced</numerusform>
            <numerusform>%n matches replaced</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question file(s) written: %1 to %2.</source>
        <translation>
            <numerusform>%n question file written: %1 to %2.</numerusform>
            <numerusform>%n question files written: %1 to %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add %n Record(s) from the Trivia Service</source>
        <translation>
            <numerusform>Add %n Record from the Trivia Service</numerusform>
            <numerusform>Add %n Records from the Trivia Service</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuestionTableModel</name>
    <message numerus="yes">
        <source>Delete %n Records</source>
        <translation>
            <numerusform>Delete %n Record</numerusform>
            <numerusform>Delete %n Records</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TriviaFetch</name>
    <message numerus="yes">
        <source>The trivia service did not answer within %n second(s).</source>
        <translation>
            <numerusform>The trivia service did not answer within %n second.</numerusform>
            <numerusform>The trivia service did not answer within %n seconds.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>None of the %n question(s) fetched can be asked in the game.</source>
        <translation>
            <numerusform>The %n question fetched cannot be asked in the game.</numerusform>
            <numerusform>None of the %n questions fetched can be asked in the game.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The trivia service has no more questions of this choice: %n question(s) were fetched.</source>
        <translation>
            <numerusform>The trivia service has no more questions of this choice: %n question was fetched.</numerusform>
            <numerusform>The trivia service has no more questions of this choice: %n questions were fetched.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The trivia service has only %n question(s) of this choice, and all were fetched.</source>
        <translation>
            <numerusform>The trivia service has only %n question of this choice, and it was fetched.</numerusform>
            <numerusform>The trivia service has only %n questions of this choice, and all were fetched.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmOnline</name>
    <message numerus="yes">
        <source>Asking the Open Trivia Database for %n question(s)…</source>
        <extracomment>While a fetch waits for its first answer; the service takes one request every 5 seconds.</extracomment>
        <translation>
            <numerusform>Asking the Open Trivia Database for %n question…</numerusform>
            <numerusform>Asking the Open Trivia Database for %n questions…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n question(s) fetched…</source>
        <extracomment>%1 is how many were fetched so far, out of %n.</extracomment>
        <translation>
            <numerusform>%1 of %n question fetched…</numerusform>
            <numerusform>%1 of %n questions fetched…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) that the game cannot ask were left out.</source>
        <translation>
            <numerusform>%n question that the game cannot ask was left out.</numerusform>
            <numerusform>%n questions that the game cannot ask were left out.</numerusform>
        </translation>
    </message>
</context>
</TS>
