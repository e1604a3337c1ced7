<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>HistoryPageState</name>
    <message numerus="yes">
        <source>Complete %n more learning section(s) to unlock this section!

Head to the Learning area and finish a lesson to earn your next unlock.</source>
        <translation>
            <numerusform>Complete %n more learning section to unlock this section!

Head to the Learning area and finish a lesson to earn your next unlock.</numerusform>
            <numerusform>Complete %n more learning sections to unlock this section!

Head to the Learning area and finish a lesson to earn your next unlock.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message numerus="yes">
        <source>digits %1 and %2 differ</source>
        <extracomment>%1 the differing digits but the last, &quot;1, 4&quot;; %2 the last, &quot;8&quot;. Counted from 1 at the left. A plural message, for the languages with a form for two: n is how many differ.</extracomment>
        <translation>
            <numerusform>digits %1 and %2 differ</numerusform>
            <numerusform>digits %1 and %2 differ</numerusform>
        </translation>
    </message>
</context>
</TS>
