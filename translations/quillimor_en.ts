<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>FileCheck</name>
    <message numerus="yes">
        <source>the file ends inside this record: it has only %n of its 4 answers; a missing answer stays empty, or keeps a text of the question file loaded before</source>
        <translation>
            <numerusform>the file ends inside this record: it has only %n of its 4 answers; a missing answer stays empty, or keeps a text of the question file loaded before</numerusform>
            <numerusform>the file ends inside this record: it has only %n of its 4 answers; a missing answer stays empty, or keeps a text of the question file loaded before</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>NUL bytes, which no text file holds: this is binary data, not a question file (%n line(s) with NUL bytes)</source>
        <translation>
            <numerusform>NUL bytes, which no text file holds: this is binary data, not a question file (%n line with NUL bytes)</numerusform>
            <numerusform>NUL bytes, which no text file holds: this is binary data, not a question file (%n lines with NUL bytes)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>only the first %1 records are read: the %n line(s) from here on are ignored (%2)</source>
        <extracomment>%1 is the most records read, %2 how many records the ignored lines make (&quot;1 record&quot;, &quot;2 records&quot;).</extracomment>
        <translation>
            <numerusform>only the first %1 records are read: the %n line from here on is ignored (%2)</numerusform>
            <numerusform>only the first %1 records are read: the %n lines from here on are ignored (%2)</numerusform>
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
    <name>Gift</name>
    <message numerus="yes">
        <source>several answers are correct: the first, %1, is the correct answer, and %n more is left out: %2</source>
        <extracomment>%1 is the first correct answer, %2 the others, quoted.</extracomment>
        <translation>
            <numerusform>several answers are correct: the first, %1, is the correct answer, and %n more is left out: %2</numerusform>
            <numerusform>several answers are correct: the first, %1, is the correct answer, and %n more are left out: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportCsv</name>
    <message numerus="yes">
        <source>the correct answer is given as %1, which names none of the %n answers: %2 is left out</source>
        <extracomment>%1 is what the row gives as its correct answer, %2 the question, both quoted.</extracomment>
        <translation>
            <numerusform>the correct answer is given as %1, which names none of the %n answers: %2 is left out</numerusform>
            <numerusform>the correct answer is given as %1, which names none of the %n answers: %2 is left out</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 names several answers as correct: the first, %2, is the correct answer, and %n more is left out: %3</source>
        <extracomment>%1 is what the row gives as its correct answers, %2 the first of them, %3 the others, all quoted.</extracomment>
        <translation>
            <numerusform>%1 names several answers as correct: the first, %2, is the correct answer, and %n more is left out: %3</numerusform>
            <numerusform>%1 names several answers as correct: the first, %2, is the correct answer, and %n more are left out: %3</numerusform>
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
    <name>ImportReport</name>
    <message numerus="yes">
        <source>%n file(s) could not be written</source>
        <translation>
            <numerusform>%n file could not be written</numerusform>
            <numerusform>%n files could not be written</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>this record and the %n after it are not written: they would take the question file past the %1 MiB that the game reads (--split writes every record)</source>
        <translation>
            <numerusform>this record and the %n after it are not written: they would take the question file past the %1 MiB that the game reads (--split writes every record)</numerusform>
            <numerusform>this record and the %n after it are not written: they would take the question file past the %1 MiB that the game reads (--split writes every record)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 inputs cannot be imported</source>
        <translation>
            <numerusform>%n of the %1 inputs cannot be imported</numerusform>
            <numerusform>%n of the %1 inputs cannot be imported</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>this record and the %n after it are not written: a question file holds %1 records (--split writes every record)</source>
        <translation>
            <numerusform>this record and the %n after it are not written: a question file holds %1 records (--split writes every record)</numerusform>
            <numerusform>this record and the %n after it are not written: a question file holds %1 records (--split writes every record)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n output file(s) in the way</source>
        <translation>
            <numerusform>%n output file is in the way</numerusform>
            <numerusform>%n output files are in the way</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s), %1 … %2</source>
        <extracomment>The files of a split: how many, the first and the last of them.</extracomment>
        <translation>
            <numerusform>%n file, %1 … %2</numerusform>
            <numerusform>%n files, %1 … %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) written to %1.</source>
        <extracomment>%1 is the file written, or how many files and the first and the last of them (&quot;2 files, a-01.qtn ...&quot;).</extracomment>
        <translation>
            <numerusform>%n record written to %1.</numerusform>
            <numerusform>%n records written to %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) left out.</source>
        <translation>
            <numerusform>%n record left out.</numerusform>
            <numerusform>%n records left out.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) after the first %1 not written.</source>
        <translation>
            <numerusform>%n record after the first %1 not written.</numerusform>
            <numerusform>%n records after the first %1 not written.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) not written, past the %1 MiB that the game reads.</source>
        <translation>
            <numerusform>%n record not written, past the %1 MiB that the game reads.</numerusform>
            <numerusform>%n records not written, past the %1 MiB that the game reads.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n finding(s) reported.</source>
        <translation>
            <numerusform>%n finding reported.</numerusform>
            <numerusform>%n findings reported.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) would be written to %1; nothing was written.</source>
        <translation>
            <numerusform>%n record would be written to %1; nothing was written.</numerusform>
            <numerusform>%n records would be written to %1; nothing was written.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) would be written</source>
        <translation>
            <numerusform>%n record would be written</numerusform>
            <numerusform>%n records would be written</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n question(s) fetched from %2</source>
        <extracomment>While the questions come, on a terminal: %1 is how many came so far, %n how many were asked for, %2 the service&apos;s host name, as opentdb.com. Keep it under 70 characters.</extracomment>
        <translation>
            <numerusform>%1 of %n question fetched from %2</numerusform>
            <numerusform>%1 of %n questions fetched from %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportRules</name>
    <message numerus="yes">
        <source>%1 wrong answers, more than three: the first three are kept, and %n more is left out: %2</source>
        <extracomment>%1 is the number of wrong answers, %2 the quoted ones left out, as &quot;A&quot;, &quot;B&quot; and &quot;C&quot;.</extracomment>
        <translation>
            <numerusform>%1 wrong answers, more than three: the first three are kept, and %n more is left out: %2</numerusform>
            <numerusform>%1 wrong answers, more than three: the first three are kept, and %n more are left out: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MirelCheck</name>
    <message numerus="yes">
        <source>%n file(s) checked</source>
        <translation>
            <numerusform>%n file checked</numerusform>
            <numerusform>%n files checked</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) loaded</source>
        <translation>
            <numerusform>%n record loaded</numerusform>
            <numerusform>%n records loaded</numerusform>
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
        <source>%n file(s) not read</source>
        <translation>
            <numerusform>%n file not read</numerusform>
            <numerusform>%n files not read</numerusform>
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
    <message numerus="yes">
        <source>%n record(s) exported to %1.</source>
        <translation>
            <numerusform>%n record exported to %1.</numerusform>
            <numerusform>%n records exported to %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) without a correct answer or a wrong answer (record(s) %2) left out: %1 wants both.</source>
        <extracomment>%n records are left out, %2 lists their numbers, as &quot;3, 7, 9&quot;; %1 is the format, as &quot;GIFT text&quot;.</extracomment>
        <translation>
            <numerusform>%n record without a correct answer or a wrong answer (record %2) is left out: %1 wants both.</numerusform>
            <numerusform>%n records without a correct answer or a wrong answer (records %2) are left out: %1 wants both.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The quiz has %n record(s), but the game reads only the first 100 of a file.</source>
        <translation>
            <numerusform>The quiz has %n record, but the game reads only the first 100 of a file.</numerusform>
            <numerusform>The quiz has %n records, but the game reads only the first 100 of a file.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Save them as %n file(s) of at most 100 records each, &quot;%1&quot; to &quot;%2&quot;, or as one file?</source>
        <extracomment>%n files, always more than one; %1 and %2 are the first and the last of them.</extracomment>
        <translation>
            <numerusform>Save them as %n file of at most 100 records each, &quot;%1&quot; to &quot;%2&quot;, or as one file?</numerusform>
            <numerusform>Save them as %n files of at most 100 records each, &quot;%1&quot; to &quot;%2&quot;, or as one file?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 record(s)</source>
        <extracomment>%n records of the %1 the game reads from a file; in English the noun goes with %1, always plural.</extracomment>
        <translation>
            <numerusform>%n of %1 records</numerusform>
            <numerusform>%n of %1 records</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuestionTableModel</name>
    <message numerus="yes">
        <source>Delete %n Records</source>
        <extracomment>Undo step; %n is the number of records, always more than one.</extracomment>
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
