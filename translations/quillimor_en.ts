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
