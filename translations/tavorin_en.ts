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
</TS>
