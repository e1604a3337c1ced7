<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Tavorin</source>
        <translation>Über Tavorin</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Learn how numbers and letters are written in binary.</source>
        <translation>Lerne, wie man Zahlen und Buchstaben binär schreibt.</translation>
    </message>
    <message>
        <source>Copyright 2026 The Tavorin developers</source>
        <translation>Copyright 2026 Die Tavorin-Entwickler</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>GNU General Public License, version 3 or later</source>
        <translation>GNU General Public License, Version 3 oder neuer</translation>
    </message>
    <message>
        <source>Read the licence</source>
        <translation>Lizenz lesen</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Schriftarten</translation>
    </message>
    <message>
        <source>Material Icons — Apache License 2.0</source>
        <extracomment>The fonts Tavorin uses, each with its licence. The font names stay as they are.</extracomment>
        <translation>Material Icons — Apache License 2.0</translation>
    </message>
    <message>
        <source>Roboto — Apache License 2.0</source>
        <translation>Roboto — Apache License 2.0</translation>
    </message>
    <message>
        <source>DejaVu Sans Mono — Bitstream Vera and DejaVu licence</source>
        <translation>DejaVu Sans Mono — Bitstream-Vera- und DejaVu-Lizenz</translation>
    </message>
    <message>
        <source>This is version %1.</source>
        <extracomment>The version line as a screen reader says it: %1 is the version, as &quot;1.2.0&quot;.</extracomment>
        <translation>Dies ist Version %1.</translation>
    </message>
</context>
<context>
    <name>AnswerReview</name>
    <message>
        <source>The %1 place should be %2.</source>
        <translation>Die %1er-Stelle müsste %2 sein.</translation>
    </message>
    <message>
        <source>Your answer: %1</source>
        <extracomment>%1 the learner&apos;s answer, e.g. &quot;4 = 00000100&quot; or &quot;A&quot; = 01000001.</extracomment>
        <translation>Deine Antwort: %1</translation>
    </message>
    <message>
        <source>Your answer: %1, %2</source>
        <extracomment>The learner&apos;s answer as a screen reader says it, then which digits differ: %1 &quot;4 = 0 0 0 0 0 1 0 0&quot;, %2 &quot;digit 6 differs&quot;.</extracomment>
        <translation>Deine Antwort: %1, %2</translation>
    </message>
    <message>
        <source>You read the digits as a decimal number: each binary place is worth twice the place to its right.</source>
        <translation>Du hast die Ziffern wie eine Dezimalzahl gelesen: Im Binärsystem ist jede Stelle doppelt so viel wert wie die Stelle rechts daneben.</translation>
    </message>
    <message>
        <source>8 binary digits can hold at most 255.</source>
        <translation>Mit 8 Binärziffern kommst du höchstens bis 255.</translation>
    </message>
    <message>
        <source>You read the digits from the wrong end: the rightmost digit is worth 1.</source>
        <translation>Du hast die Ziffern vom falschen Ende her gelesen: Die Ziffer ganz rechts ist 1 wert.</translation>
    </message>
    <message>
        <source>You counted the 1s: add up the place values of the 1s instead.</source>
        <translation>Du hast die Einsen gezählt: Addiere stattdessen die Stellenwerte der Einsen.</translation>
    </message>
    <message>
        <source>Your place values start at 2: the rightmost digit is worth 1.</source>
        <translation>Deine Stellenwerte beginnen bei 2: Die Ziffer ganz rechts ist aber 1 wert.</translation>
    </message>
    <message>
        <source>You left out the %1.</source>
        <extracomment>%1 a place value: 128, 64, ..., 1.</extracomment>
        <translation>Du hast die %1 vergessen.</translation>
    </message>
    <message>
        <source>The %1 place holds 0, so it adds nothing.</source>
        <translation>An der %1er-Stelle steht eine 0, dort kommt also nichts dazu.</translation>
    </message>
    <message>
        <source>Your digits are in reverse order: the biggest place value comes first.</source>
        <translation>Deine Ziffern stehen in umgekehrter Reihenfolge: Der größte Stellenwert kommt zuerst.</translation>
    </message>
    <message>
        <source>Your answer has an extra digit at the end, which doubles its value.</source>
        <translation>Deine Antwort hat am Ende eine Ziffer zu viel – dadurch verdoppelt sich ihr Wert.</translation>
    </message>
    <message>
        <source>Your answer is missing its last digit.</source>
        <translation>In deiner Antwort fehlt die letzte Ziffer.</translation>
    </message>
    <message>
        <source>A letter&apos;s code has 8 digits: keep the leading 0.</source>
        <translation>Der Code eines Buchstabens hat 8 Ziffern: Lass die 0 vorne stehen.</translation>
    </message>
    <message>
        <source>Right position, wrong case: %1 letters start with %2.</source>
        <extracomment>%1 &quot;uppercase&quot; or &quot;lowercase&quot;; %2 the 3-digit prefix.</extracomment>
        <translation>Richtige Position, aber Groß und Klein vertauscht: Jeder %1 beginnt mit %2.</translation>
    </message>
    <message>
        <source>Positions count from 1: %1 is the %2 letter, %3.</source>
        <extracomment>%1 the letter; %2 its place in the alphabet as an ordinal, &quot;13th&quot;; %3 that place in 5 binary digits.</extracomment>
        <translation>Die Positionen beginnen bei 1: %1 ist der %2 Buchstabe, also %3.</translation>
    </message>
    <message>
        <source>Your digits are in reverse order: the prefix comes first.</source>
        <translation>Deine Ziffern stehen in umgekehrter Reihenfolge: Das Präfix kommt zuerst.</translation>
    </message>
    <message>
        <source>Answer with a single letter.</source>
        <translation>Antworte mit einem einzigen Buchstaben.</translation>
    </message>
    <message>
        <source>Right letter, wrong case: prefix %1 means %2.</source>
        <extracomment>%1 the 3-digit prefix; %2 &quot;uppercase&quot; or &quot;lowercase&quot;.</extracomment>
        <translation>Richtiger Buchstabe, aber Groß und Klein vertauscht: Präfix %1 bedeutet %2.</translation>
    </message>
    <message>
        <source>Positions count from 1: %1 is %2, the %3 letter.</source>
        <extracomment>%1 5 binary digits; %2 their value; %3 the same as an ordinal, &quot;13th&quot;.</extracomment>
        <translation>Die Positionen beginnen bei 1: %1 ist %2, also der %3 Buchstabe.</translation>
    </message>
</context>
<context>
    <name>BackArrow</name>
    <message>
        <source>Home</source>
        <extracomment>The home screen, as the back arrow names it: &quot;Back to Home&quot;.</extracomment>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Back to %1</source>
        <extracomment>The back arrow&apos;s name for a screen reader: %1 is the screen it returns to.</extracomment>
        <translation>Zurück: %1</translation>
    </message>
</context>
<context>
    <name>BitRow</name>
    <message>
        <source>ON</source>
        <extracomment>Under a binary digit: the digit is 1 (ON) or 0 (OFF), so its place value counts or not.</extracomment>
        <translation>AN</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>Space</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symbole</translation>
    </message>
</context>
<context>
    <name>ChartPage</name>
    <message>
        <source>Decimal</source>
        <extracomment>The chart&apos;s columns, as the line under its title names them.</extracomment>
        <translation>Dezimal</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binär</translation>
    </message>
    <message>
        <source>Reference Chart</source>
        <translation>ASCII-Tabelle</translation>
    </message>
</context>
<context>
    <name>ChartRow</name>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>A row of the chart as a screen reader reads it: the decimal code, the character and the binary code, each as it is said.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
</context>
<context>
    <name>ChartTabButton</name>
    <message>
        <source>%1, tab %2 of %3</source>
        <translation>%1, Tab %2 von %3</translation>
    </message>
</context>
<context>
    <name>ChartTable</name>
    <message>
        <source>DEC</source>
        <extracomment>The head of the chart&apos;s column of decimal codes, short for &quot;decimal&quot;.</extracomment>
        <translation>DEZ</translation>
    </message>
    <message>
        <source>BINARY</source>
        <extracomment>The head of the chart&apos;s column of binary codes.</extracomment>
        <translation>BINÄR</translation>
    </message>
    <message>
        <source>%1 codes</source>
        <extracomment>A chart table as a screen reader names it: %1 is its tab&apos;s label, as &quot;A - Z&quot;.</extracomment>
        <translation>Codes %1</translation>
    </message>
</context>
<context>
    <name>DotIndicator</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>DrillFrame</name>
    <message>
        <source>Check</source>
        <extracomment>The button that checks the learner&apos;s answer.</extracomment>
        <translation>Prüfen</translation>
    </message>
</context>
<context>
    <name>DrillState</name>
    <message>
        <source>You got this one wrong before. Now it&apos;s right!</source>
        <translation>Das hattest du vorhin falsch. Jetzt stimmt es!</translation>
    </message>
    <message>
        <source>Streak: %1 · Best: %2</source>
        <translation>Serie: %1 · Rekord: %2</translation>
    </message>
    <message>
        <source>Streak %1, best %2.</source>
        <extracomment>What a screen reader says of &quot;Streak: %1 · Best: %2&quot;: the current and the best run of right answers, as a sentence of its own.</extracomment>
        <translation>Serie %1, Rekord %2.</translation>
    </message>
</context>
<context>
    <name>ExampleHeading</name>
    <message>
        <source>Let&apos;s convert %1 to binary:</source>
        <translation>Wir rechnen %1 ins Binärsystem um:</translation>
    </message>
</context>
<context>
    <name>Explanation</name>
    <message>
        <source>uppercase</source>
        <translation>Großbuchstabe</translation>
    </message>
    <message>
        <source>lowercase</source>
        <translation>Kleinbuchstabe</translation>
    </message>
    <message>
        <source>The binary was %1.
The ON place values are: %2.
%3 = %4</source>
        <extracomment>%1 the question&apos;s 8 binary digits; %2 the place values of its 1s, as &quot;16, 4, 1&quot;; %3 their sum, as &quot;16 + 4 + 1&quot;; %4 the number.</extracomment>
        <translation>Die Binärzahl war %1.
Diese Stellenwerte sind AN: %2.
%3 = %4</translation>
    </message>
    <message>
        <source>%1 fits into %2</source>
        <extracomment>A place value that can be taken from what is left: &quot;16 fits into 21&quot;.</extracomment>
        <translation>%1 passt in %2</translation>
    </message>
    <message>
        <source>Start with %1 and subtract place values that fit:
%2.
Result: %3</source>
        <extracomment>%1 the number; %2 the place values that fit, as &quot;16 fits into 21, 4 fits into 5&quot;; %3 the answer&apos;s 8 binary digits.</extracomment>
        <translation>Beginne mit %1 und ziehe die Stellenwerte ab, die hineinpassen:
%2.
Ergebnis: %3</translation>
    </message>
    <message>
        <source>%1 is %2 → prefix %3.
It is the %4 letter → %5 in binary.
Combined: %6</source>
        <extracomment>%1 the letter in quotes; %2 &quot;uppercase&quot; or &quot;lowercase&quot;; %3 the 3-digit prefix; %4 the letter&apos;s place in the alphabet as an ordinal, &quot;13th&quot;; %5 that place in 5 binary digits; %6 all 8 digits.</extracomment>
        <translation>%1 ist ein %2 → Präfix %3.
Es ist der %4 Buchstabe → binär %5.
Zusammen: %6</translation>
    </message>
    <message>
        <source>The binary was %1.
Prefix %2 = %3.
Last 5 digits = %4 = %5 letter of the alphabet = %6</source>
        <extracomment>%1 the question&apos;s 8 binary digits; %2 its 3-digit prefix; %3 &quot;uppercase&quot; or &quot;lowercase&quot;; %4 the letter&apos;s place in the alphabet as a number; %5 the same as an ordinal, &quot;13th&quot;; %6 the letter in quotes.</extracomment>
        <translation>Die Binärzahl war %1.
Präfix %2 = %3.
Letzte 5 Ziffern = %4 = %5 Buchstabe des Alphabets = %6</translation>
    </message>
    <message>
        <source>The binary was %1.
No place value is ON, so the number is 0.</source>
        <extracomment>%1 the question&apos;s 8 binary digits, all of them 0.</extracomment>
        <translation>Die Binärzahl war %1.
Kein Stellenwert ist AN, also ist die Zahl 0.</translation>
    </message>
    <message>
        <source>Start with 0: no place value fits.
Result: %1.</source>
        <extracomment>%1 the answer&apos;s 8 binary digits, all of them 0.</extracomment>
        <translation>Beginne mit 0: Kein Stellenwert passt hinein.
Ergebnis: %1.</translation>
    </message>
</context>
<context>
    <name>HistoryDetailPage</name>
    <message>
        <source>Section %1 of %2</source>
        <translation>Abschnitt %1 von %2</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>History of Binary</source>
        <translation>Geschichte des Binärsystems</translation>
    </message>
    <message>
        <source>Loading progress</source>
        <translation>Fortschritt wird geladen</translation>
    </message>
</context>
<context>
    <name>HistoryPageState</name>
    <message>
        <source>%1 of %2 sections unlocked</source>
        <translation>%1 von %2 Abschnitten freigeschaltet</translation>
    </message>
    <message numerus="yes">
        <source>Complete %n more learning section(s) to unlock this section!

Head to the Learning area and finish a lesson to earn your next unlock.</source>
        <translation>
            <numerusform>Schließe noch %n Lektion ab, um diesen Abschnitt freizuschalten!

Geh in den Bereich Lernen und beende eine Lektion, damit du den nächsten Abschnitt freischaltest.</numerusform>
            <numerusform>Schließe noch %n Lektionen ab, um diesen Abschnitt freizuschalten!

Geh in den Bereich Lernen und beende eine Lektion, damit du den nächsten Abschnitt freischaltest.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistorySection</name>
    <message>
        <source>Ancient Origins</source>
        <translation>Uralte Wurzeln</translation>
    </message>
    <message>
        <source>Long before computers, people noticed that the world often comes in pairs: day and night, light and dark, yes and no. Many ancient cultures saw life as a balance of two opposites. Hidden in that idea is the trick behind every computer: with just two choices, repeated often enough, you can describe almost anything.

In ancient India, around 300 to 200 BC, a scholar named Pingala wrote the Chandaḥśāstra, a book on the rhythms of Sanskrit poetry. Every syllable of a verse is either short or long, so Pingala listed all the patterns of short and long syllables and gave each its own number, a method much like counting in binary.

In China, the I Ching, or Book of Changes, is even older, going back to about 1000 BC. It is built from hexagrams: stacks of six lines, each broken or unbroken. A broken line stands for yin, an unbroken line for yang. Write yin as 0 and yang as 1, and every hexagram becomes a six-digit binary number: 64 in all.</source>
        <translation>Lange bevor es Computer gab, fiel den Menschen auf, dass die Welt oft in Paaren daherkommt: Tag und Nacht, hell und dunkel, ja und nein. Viele alte Kulturen sahen das Leben als ein Gleichgewicht aus zwei Gegensätzen. In diesem Gedanken steckt der Trick, auf dem jeder Computer beruht: Mit nur zwei Möglichkeiten, oft genug wiederholt, kann man fast alles beschreiben.

Im alten Indien, etwa zwischen 300 und 200 v. Chr., schrieb ein Gelehrter namens Pingala das Chandaḥśāstra, ein Buch über die Rhythmen der Sanskrit-Dichtung. Jede Silbe eines Verses ist entweder kurz oder lang. Deshalb listete Pingala alle Muster aus kurzen und langen Silben auf und gab jedem Muster eine eigene Nummer – eine Methode, die dem Zählen im Binärsystem sehr ähnlich ist.

In China ist das I Ching, das „Buch der Wandlungen“, sogar noch älter: Es reicht bis etwa 1000 v. Chr. zurück. Es ist aus Hexagrammen aufgebaut, also aus Stapeln von sechs Linien, von denen jede entweder unterbrochen oder durchgehend ist. Eine unterbrochene Linie steht für Yin, eine durchgehende für Yang. Schreibt man Yin als 0 und Yang als 1, wird jedes Hexagramm zu einer sechsstelligen Binärzahl: insgesamt 64.</translation>
    </message>
    <message>
        <source>Leibniz &amp; Modern Binary</source>
        <translation>Leibniz &amp; das Binärsystem</translation>
    </message>
    <message>
        <source>The binary number system we use today was set out by Gottfried Wilhelm Leibniz, a German mathematician and philosopher who also helped to invent calculus. He worked out how to count with only 0 and 1 in 1679. He explained it in letters from 1696 but published it only in 1703.

In 1703 Leibniz published an article in French called &quot;Explication de l&apos;Arithmétique Binaire&quot;, which means &quot;Explanation of Binary Arithmetic&quot;. It showed how every number can be written with just two digits, and it set out the rules for adding, subtracting, multiplying and dividing binary numbers. Leibniz also saw a deeper meaning in his system: 1 stood for something and 0 for nothing, and everything could be built from the two.

Among the people he wrote to was Joachim Bouvet, a French missionary living in China. In 1701 Leibniz sent him his binary arithmetic. Bouvet replied that an old arrangement of the 64 I Ching hexagrams followed the same sequence: read as binary, they counted from 0 to 63.</source>
        <translation>Das Binärsystem, das wir heute verwenden, wurde von Gottfried Wilhelm Leibniz beschrieben. Er war ein deutscher Mathematiker und Philosoph und hat auch die Infinitesimalrechnung miterfunden. Schon 1679 fand er heraus, wie man nur mit 0 und 1 zählen kann. Ab 1696 erklärte er es in Briefen, veröffentlichte es aber erst 1703.

1703 veröffentlichte Leibniz einen Artikel auf Französisch mit dem Titel „Explication de l&apos;Arithmétique Binaire“, das heißt „Erklärung der binären Arithmetik“. Darin zeigte er, wie man jede Zahl mit nur zwei Ziffern schreiben kann, und stellte die Regeln für das Addieren, Subtrahieren, Multiplizieren und Dividieren von Binärzahlen auf. Leibniz sah in seinem System auch eine tiefere Bedeutung: Die 1 stand für etwas und die 0 für nichts, und aus beiden ließ sich alles aufbauen.

Zu den Menschen, mit denen er sich Briefe schrieb, gehörte Joachim Bouvet, ein französischer Missionar, der in China lebte. 1701 schickte Leibniz ihm seine binäre Arithmetik. Bouvet antwortete, dass eine alte Anordnung der 64 Hexagramme des I Ching genau dieselbe Reihenfolge hatte: Als Binärzahlen gelesen, zählten sie von 0 bis 63.</translation>
    </message>
    <message>
        <source>Boolean Logic &amp; Early Machines</source>
        <translation>Boolesche Logik &amp; erste Maschinen</translation>
    </message>
    <message>
        <source>In 1854 the English mathematician George Boole published a book called &quot;An Investigation of the Laws of Thought&quot;. Boole wanted to write logic as algebra. In his system every statement has one of only two values, TRUE or FALSE, and statements are combined with simple operations that we now call AND, OR and NOT.

For more than 80 years Boolean algebra was mostly a subject for mathematicians. Then, in 1937, Claude Shannon, a student at the Massachusetts Institute of Technology (MIT), wrote a master&apos;s thesis about electrical switching circuits. He showed that a switch that is ON or OFF behaves exactly like a 1 or a 0 in Boole&apos;s algebra, so wired-up switches can carry out any logical operation, and arithmetic too.

This insight became the foundation of digital circuit design: the chips inside a phone or computer are huge collections of tiny switches that follow Boole&apos;s rules. Shannon later founded information theory, the mathematics of sending and storing messages, and he is known as the father of information theory.</source>
        <translation>1854 veröffentlichte der englische Mathematiker George Boole ein Buch mit dem Titel „An Investigation of the Laws of Thought“ („Eine Untersuchung der Gesetze des Denkens“). Boole wollte Logik wie Algebra aufschreiben. In seinem System hat jede Aussage nur einen von zwei Werten, WAHR oder FALSCH, und Aussagen werden mit einfachen Verknüpfungen kombiniert, die wir heute UND, ODER und NICHT nennen.

Mehr als 80 Jahre lang beschäftigten sich vor allem Mathematiker mit der booleschen Algebra. Dann, im Jahr 1937, schrieb Claude Shannon, ein Student am Massachusetts Institute of Technology (MIT), seine Masterarbeit über elektrische Schaltkreise. Er zeigte, dass sich ein Schalter, der AN oder AUS ist, genau wie eine 1 oder eine 0 in Booles Algebra verhält. Miteinander verdrahtete Schalter können also jede logische Verknüpfung ausführen – und auch rechnen.

Diese Erkenntnis wurde zur Grundlage für den Bau digitaler Schaltungen: Die Chips in einem Handy oder Computer sind riesige Ansammlungen winziger Schalter, die Booles Regeln folgen. Später begründete Shannon die Informationstheorie, die Mathematik des Sendens und Speicherns von Nachrichten. Deshalb nennt man ihn den Vater der Informationstheorie.</translation>
    </message>
    <message>
        <source>The Computer Revolution</source>
        <translation>Die Computer-Revolution</translation>
    </message>
    <message>
        <source>The first large electronic computers were built in the 1940s. ENIAC, completed in 1945 at the University of Pennsylvania, filled a room and used about 18,000 vacuum tubes. It was general-purpose, able to solve many kinds of problems, but inside it still counted in decimal.

In 1945 the mathematician John von Neumann wrote a report describing a new computer called EDVAC. Its key idea was the stored program: the instructions that tell the computer what to do are kept in the same memory as the data, and both are written in binary. Almost every computer built since then follows this design.

Early computers were huge, hot and often broke down. The transistor, invented in 1947 at Bell Labs, was a small, reliable switch that replaced the vacuum tube. In 1958 Jack Kilby built the first integrated circuit, several parts on one piece of material. From the 1950s to the 1970s computers shrank from whole rooms to desktops, and chips kept improving until they held millions, and now billions, of binary switches.</source>
        <translation>Die ersten großen elektronischen Computer wurden in den 1940er-Jahren gebaut. ENIAC wurde 1945 an der University of Pennsylvania fertiggestellt, füllte einen ganzen Raum und hatte etwa 18.000 Elektronenröhren. Er war ein Universalrechner, der viele verschiedene Arten von Aufgaben lösen konnte, doch im Inneren rechnete er noch im Dezimalsystem.

1945 schrieb der Mathematiker John von Neumann einen Bericht über einen neuen Computer namens EDVAC. Dessen wichtigste Idee war das gespeicherte Programm: Die Befehle, die dem Computer sagen, was er tun soll, liegen im selben Speicher wie die Daten, und beide sind binär geschrieben. Fast jeder Computer, der seitdem gebaut wurde, folgt diesem Bauplan.

Die frühen Computer waren riesig und heiß und gingen oft kaputt. Der Transistor, 1947 in den Bell Labs erfunden, war ein kleiner, zuverlässiger Schalter, der die Elektronenröhre ersetzte. 1958 baute Jack Kilby den ersten integrierten Schaltkreis: mehrere Bauteile auf einem einzigen Stück Material. Von den 1950er- bis zu den 1970er-Jahren schrumpften Computer von der Größe ganzer Räume auf die Größe eines Schreibtischgeräts, und die Chips wurden immer besser, bis sie Millionen und heute sogar Milliarden binärer Schalter enthielten.</translation>
    </message>
    <message>
        <source>Binary in the Modern World</source>
        <translation>Das Binärsystem heute</translation>
    </message>
    <message>
        <source>Today binary is everywhere. Every photo you take, every song you play, every message you send and every web page you open is stored and moved as a long sequence of 0s and 1s.

Text becomes binary through codes such as ASCII and Unicode, which give every character a number. The capital letter &quot;A&quot; is 65 in decimal, or 01000001 in binary. Unicode covers well over a hundred thousand characters, from the world&apos;s writing systems to emoji.

Pictures are made of tiny dots called pixels, each storing its amounts of red, green and blue light as binary numbers. Sound is recorded by measuring the sound wave thousands of times a second, each sample a binary number. A video is many pictures shown one after another, with sound.

On the internet, data travels in small packets carrying binary addresses, which routers read to pass each packet on until it arrives. And all of it still rests on the two digits that Leibniz formalised over 300 years ago: 0 and 1.</source>
        <translation>Heute steckt das Binärsystem überall drin. Jedes Foto, das du machst, jedes Lied, das du abspielst, jede Nachricht, die du verschickst, und jede Webseite, die du öffnest, wird als lange Folge von Nullen und Einsen gespeichert und übertragen.

Text wird durch Codes wie ASCII und Unicode zu Binärzahlen: Sie geben jedem Zeichen eine Nummer. Der Großbuchstabe „A“ ist dezimal 65, binär 01000001. Unicode umfasst weit über hunderttausend Zeichen, von den Schriften der ganzen Welt bis zu Emojis.

Bilder bestehen aus winzigen Punkten, den Pixeln. Jedes Pixel speichert als Binärzahlen, wie viel rotes, grünes und blaues Licht es hat. Töne werden aufgenommen, indem man die Schallwelle tausende Male pro Sekunde misst; jeder dieser Messwerte ist eine Binärzahl. Ein Video besteht aus vielen Bildern, die nacheinander gezeigt werden, zusammen mit Ton.

Im Internet reisen Daten in kleinen Paketen, die binäre Adressen tragen. Router lesen diese Adressen und reichen jedes Paket weiter, bis es ankommt. Und all das beruht noch immer auf den zwei Ziffern, die Leibniz vor über 300 Jahren mathematisch genau beschrieben hat: 0 und 1.</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>History</source>
        <translation>Geschichte</translation>
    </message>
    <message>
        <source>About Tavorin</source>
        <translation>Über Tavorin</translation>
    </message>
    <message>
        <source>Reference Chart</source>
        <translation>ASCII-Tabelle</translation>
    </message>
    <message>
        <source>Made Simple</source>
        <extracomment>The home screen&apos;s headline, the line under &quot;Tavorin&quot;.</extracomment>
        <translation>Ganz einfach</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Lernen</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>The home screen&apos;s button into the practice drills.</extracomment>
        <translation>Üben</translation>
    </message>
</context>
<context>
    <name>KeypadDrill</name>
    <message>
        <source>Only 8 digits fit</source>
        <translation>Es passen nur 8 Ziffern hinein</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What is left of the answer once its last digit is erased.</extracomment>
        <translation>leer</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
</context>
<context>
    <name>LanguageButton</name>
    <message>
        <source>Language</source>
        <extracomment>The home screen&apos;s button that lists the languages Tavorin speaks.</extracomment>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>Language menu</source>
        <extracomment>Said by a screen reader as the language menu opens.</extracomment>
        <translation>Sprachmenü</translation>
    </message>
</context>
<context>
    <name>LearningPage</name>
    <message>
        <source>Learning</source>
        <translation>Lernen</translation>
    </message>
    <message>
        <source>Binary to Decimal</source>
        <translation>Binär in Dezimal</translation>
    </message>
    <message>
        <source>Binary to Text</source>
        <translation>Binär in Text</translation>
    </message>
    <message>
        <source>Decimal to Binary</source>
        <translation>Dezimal in Binär</translation>
    </message>
    <message>
        <source>Text to Binary</source>
        <translation>Text in Binär</translation>
    </message>
</context>
<context>
    <name>LessonBinaryToDecimalPage</name>
    <message>
        <source>Binary to Decimal</source>
        <translation>Binär in Dezimal</translation>
    </message>
    <message>
        <source>What is Binary?</source>
        <translation>Was ist binär?</translation>
    </message>
    <message>
        <source>You count with 10 digits every day:</source>
        <translation>Jeden Tag zählst du mit 10 Ziffern:</translation>
    </message>
    <message>
        <source>This is called Decimal (base 10)</source>
        <translation>Das nennt man Dezimalsystem (Basis 10)</translation>
    </message>
    <message>
        <source>Computers only use 2 digits:</source>
        <translation>Computer benutzen nur 2 Ziffern:</translation>
    </message>
    <message>
        <source>This is called Binary (base 2)</source>
        <translation>Das nennt man Binärsystem (Basis 2)</translation>
    </message>
    <message>
        <source>Every number you know (like 42 or 255) can be written using just 0s and 1s.</source>
        <translation>Jede Zahl, die du kennst (zum Beispiel 42 oder 255), kann man nur mit Nullen und Einsen schreiben.</translation>
    </message>
    <message>
        <source>Place Values</source>
        <translation>Stellenwerte</translation>
    </message>
    <message>
        <source>In decimal, each position is worth 10× more than the one to its right:</source>
        <translation>Im Dezimalsystem ist jede Stelle 10× so viel wert wie die Stelle rechts daneben:</translation>
    </message>
    <message>
        <source>In binary, each position is worth 2× more:</source>
        <translation>Im Binärsystem ist jede Stelle 2× so viel wert:</translation>
    </message>
    <message>
        <source>Each position doubles from right to left</source>
        <translation>Von rechts nach links verdoppelt sich jede Stelle</translation>
    </message>
    <message>
        <source>These values come from powers of 2:</source>
        <translation>Diese Werte sind Zweierpotenzen:</translation>
    </message>
    <message>
        <source>An 8-digit binary number can represent any value from 0 to 255. Need bigger numbers? Just add more digits! For example, 16 digits gets you up to 65,535.</source>
        <translation>Mit einer 8-stelligen Binärzahl kannst du jeden Wert von 0 bis 255 darstellen. Du brauchst größere Zahlen? Dann nimm einfach mehr Ziffern! Mit 16 Ziffern kommst du zum Beispiel bis 65.535.</translation>
    </message>
    <message>
        <source>Reading Binary</source>
        <translation>Binärzahlen lesen</translation>
    </message>
    <message>
        <source>Each digit in binary is either ON (1) or OFF (0).</source>
        <translation>Jede Binärziffer ist entweder AN (1) oder AUS (0).</translation>
    </message>
    <message>
        <source>Let&apos;s read the number:</source>
        <translation>Lesen wir diese Zahl:</translation>
    </message>
    <message>
        <source>Only the ON bits matter! Ignore anything that is OFF. Here the 16, 4, and 1 positions are ON.</source>
        <translation>Nur die Bits, die AN sind, zählen! Alles, was AUS ist, lässt du weg. Hier sind die Stellen 16, 4 und 1 AN.</translation>
    </message>
    <message>
        <source>Adding It Up</source>
        <translation>Zusammenzählen</translation>
    </message>
    <message>
        <source>From the last page, we found the ON positions. Now just add them together:</source>
        <translation>Auf der letzten Seite haben wir die Stellen gefunden, die AN sind. Jetzt zählst du sie einfach zusammen:</translation>
    </message>
    <message>
        <source>That&apos;s it! Three steps to convert any binary number:</source>
        <translation>Das war’s schon! Mit drei Schritten rechnest du jede Binärzahl um:</translation>
    </message>
    <message>
        <source>Write out the place values</source>
        <translation>Schreib die Stellenwerte auf</translation>
    </message>
    <message>
        <source>Find which positions are ON</source>
        <translation>Finde die Stellen, die AN sind</translation>
    </message>
    <message>
        <source>Add the ON values together</source>
        <translation>Zähl die Werte, die AN sind, zusammen</translation>
    </message>
    <message>
        <source>%1 in binary = %2 in decimal!</source>
        <translation>%1 binär = %2 dezimal!</translation>
    </message>
    <message>
        <source>Use the three steps to convert this binary number. Take your time, then tap below to check!</source>
        <translation>Rechne diese Binärzahl mit den drei Schritten um. Lass dir Zeit und tippe dann unten, um nachzusehen!</translation>
    </message>
    <message>
        <source>You&apos;ve learned how to read binary! Head to Practice to test your skills.</source>
        <translation>Jetzt kannst du Binärzahlen lesen! Zeig unter „Üben“, was du kannst.</translation>
    </message>
</context>
<context>
    <name>LessonBinaryToTextPage</name>
    <message>
        <source>Binary to Text</source>
        <translation>Binär in Text</translation>
    </message>
    <message>
        <source>What is ASCII?</source>
        <translation>Was ist ASCII?</translation>
    </message>
    <message>
        <source>Computers only understand numbers. So every letter is assigned a number using a system called ASCII.</source>
        <translation>Computer verstehen nur Zahlen. Deshalb bekommt jeder Buchstabe eine Nummer – nach einem System, das ASCII heißt.</translation>
    </message>
    <message>
        <source>You could convert binary to decimal, then look up the character. But there&apos;s a much faster shortcut!</source>
        <translation>Du könntest die Binärzahl in eine Dezimalzahl umrechnen und dann das Zeichen nachschlagen. Aber es gibt einen viel schnelleren Trick!</translation>
    </message>
    <message>
        <source>The 3 + 5 Split</source>
        <translation>Die Aufteilung 3 + 5</translation>
    </message>
    <message>
        <source>Every letter in binary is 8 digits. The shortcut is to split it into two parts:</source>
        <translation>Jeder Buchstabe hat binär 8 Ziffern. Der Trick: Zerlege sie in zwei Teile:</translation>
    </message>
    <message>
        <source>Upper or lowercase?</source>
        <translation>Groß oder klein?</translation>
    </message>
    <message>
        <source>First 3 digits</source>
        <translation>Erste 3 Ziffern</translation>
    </message>
    <message>
        <source>Position in alphabet</source>
        <translation>Position im Alphabet</translation>
    </message>
    <message>
        <source>Last 5 digits</source>
        <translation>Letzte 5 Ziffern</translation>
    </message>
    <message>
        <source>Just two prefixes to remember: %1 for UPPER, %2 for lower.</source>
        <extracomment>%1 and %2 are the binary prefixes of upper- and lowercase letters.</extracomment>
        <translation>Du musst dir nur zwei Präfixe merken: %1 für GROSS, %2 für klein.</translation>
    </message>
    <message>
        <source>The Last 5 Digits</source>
        <translation>Die letzten 5 Ziffern</translation>
    </message>
    <message>
        <source>The last 5 digits tell you the position in the alphabet. Convert them to decimal using the place values:</source>
        <translation>Die letzten 5 Ziffern verraten dir die Position im Alphabet. Rechne sie mit den Stellenwerten in eine Dezimalzahl um:</translation>
    </message>
    <message>
        <source>The last 5 digits give you a number from 1–26, which matches A–Z perfectly!</source>
        <translation>Die letzten 5 Ziffern ergeben eine Zahl von 1–26 – das passt genau zu A–Z!</translation>
    </message>
    <message>
        <source>Full Example</source>
        <translation>Ein ganzes Beispiel</translation>
    </message>
    <message>
        <source>Let&apos;s convert this binary to a letter:</source>
        <translation>Wir machen aus dieser Binärzahl einen Buchstaben:</translation>
    </message>
    <message>
        <source>Prefix</source>
        <extracomment>The first 3 digits of a letter&apos;s code, which give its case.</extracomment>
        <translation>Präfix</translation>
    </message>
    <message>
        <source>Position</source>
        <extracomment>The last 5 digits of a letter&apos;s code, which give its position in the alphabet.</extracomment>
        <translation>Position</translation>
    </message>
    <message>
        <source>Check the prefix</source>
        <translation>Schau dir das Präfix an</translation>
    </message>
    <message>
        <source>Uppercase</source>
        <extracomment>The case the prefix 010 stands for.</extracomment>
        <translation>Großbuchstabe</translation>
    </message>
    <message>
        <source>Convert last 5 digits</source>
        <translation>Rechne die letzten 5 Ziffern um</translation>
    </message>
    <message>
        <source>Find the %1 letter</source>
        <extracomment>%1 is an ordinal number, as &quot;10th&quot;: the letter&apos;s position in the alphabet.</extracomment>
        <translation>Finde den %1 Buchstaben</translation>
    </message>
    <message>
        <source>%1 letter → %2</source>
        <extracomment>%1 is an ordinal number, as &quot;10th&quot;; %2 the letter in that position.</extracomment>
        <translation>%1 Buchstabe → %2</translation>
    </message>
    <message>
        <source>Use the shortcut to figure out what letter this is:</source>
        <translation>Finde mit dem Trick heraus, welcher Buchstabe das ist:</translation>
    </message>
    <message>
        <source>You&apos;ve learned the shortcut! Head to Practice to test your skills.</source>
        <translation>Jetzt kennst du den Trick! Zeig unter „Üben“, was du kannst.</translation>
    </message>
    <message>
        <source>Upper or lower?</source>
        <translation>Groß oder klein?</translation>
    </message>
    <message>
        <source>Which letter?</source>
        <translation>Welcher Buchstabe?</translation>
    </message>
    <message>
        <source>Prefix: %1 → %2</source>
        <extracomment>%1 is the prefix&apos;s binary digits, %2 the case they stand for. Keep %1 before %2.</extracomment>
        <translation>Präfix: %1 → %2</translation>
    </message>
    <message>
        <source>Lowercase</source>
        <extracomment>The case the prefix 011 stands for.</extracomment>
        <translation>Kleinbuchstabe</translation>
    </message>
    <message>
        <source>Position: %1 → %2 letter</source>
        <extracomment>%1 is the position&apos;s binary digits, %2 an ordinal number, as &quot;8th&quot;: the letter&apos;s position in the alphabet. Keep %1 before %2.</extracomment>
        <translation>Position: %1 → %2 Buchstabe</translation>
    </message>
</context>
<context>
    <name>LessonDecimalToBinaryPage</name>
    <message>
        <source>Decimal to Binary</source>
        <translation>Dezimal in Binär</translation>
    </message>
    <message>
        <source>Going Backwards</source>
        <translation>Andersherum</translation>
    </message>
    <message>
        <source>Before, we converted binary to decimal by adding up place values.</source>
        <translation>Bisher haben wir Binärzahlen in Dezimalzahlen umgerechnet, indem wir Stellenwerte zusammengezählt haben.</translation>
    </message>
    <message>
        <source>Now we need to go the other way. Given a decimal number, how do we write it in binary?</source>
        <translation>Jetzt geht es andersherum: Wie schreiben wir eine Dezimalzahl binär?</translation>
    </message>
    <message>
        <source>The trick is to use the same place values, but this time we subtract instead of add.</source>
        <translation>Der Trick: Wir nehmen dieselben Stellenwerte, aber diesmal ziehen wir ab, statt zu addieren.</translation>
    </message>
    <message>
        <source>The Method</source>
        <translation>So geht’s</translation>
    </message>
    <message>
        <source>Start with your place values:</source>
        <translation>Beginne mit deinen Stellenwerten:</translation>
    </message>
    <message>
        <source>Then go left to right and ask one question for each position:</source>
        <translation>Geh dann von links nach rechts und stell dir bei jeder Stelle eine Frage:</translation>
    </message>
    <message>
        <source>&quot;Does this value fit into what I have left?&quot;</source>
        <translation>„Passt dieser Wert in das, was noch übrig ist?“</translation>
    </message>
    <message>
        <source>YES → write 1, subtract the value</source>
        <translation>JA → schreib 1 und zieh den Wert ab</translation>
    </message>
    <message>
        <source>NO → write 0, move on</source>
        <translation>NEIN → schreib 0 und mach weiter</translation>
    </message>
    <message>
        <source>Repeat for every position</source>
        <translation>Wiederhole das für jede Stelle</translation>
    </message>
    <message>
        <source>That&apos;s the whole method! Let&apos;s walk through an example.</source>
        <translation>Das ist schon alles! Gehen wir ein Beispiel gemeinsam durch.</translation>
    </message>
    <message>
        <source>Step by Step</source>
        <translation>Schritt für Schritt</translation>
    </message>
    <message>
        <source>Another Example</source>
        <translation>Noch ein Beispiel</translation>
    </message>
    <message>
        <source>The same method works for any number 0–255. Just work through each place value left to right!</source>
        <translation>So klappt es mit jeder Zahl von 0–255. Geh einfach alle Stellenwerte von links nach rechts durch!</translation>
    </message>
    <message>
        <source>Convert this decimal number to binary. Work through each place value, then tap to check!</source>
        <translation>Rechne diese Dezimalzahl ins Binärsystem um. Geh alle Stellenwerte durch und tippe dann, um nachzusehen!</translation>
    </message>
    <message>
        <source>You&apos;ve learned decimal to binary! Head to Practice to test your skills.</source>
        <translation>Jetzt kannst du Dezimalzahlen binär schreiben! Zeig unter „Üben“, was du kannst.</translation>
    </message>
</context>
<context>
    <name>LessonFrame</name>
    <message>
        <source>%1, page %2 of %3: %4</source>
        <extracomment>Said as a lesson opens: the lesson&apos;s name, the page&apos;s number, the number of pages and the page&apos;s title.</extracomment>
        <translation>%1, Seite %2 von %3: %4</translation>
    </message>
    <message>
        <source>Page %1 of %2: %3</source>
        <translation>Seite %1 von %2: %3</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>The button that turns back to the lesson&apos;s previous page.</extracomment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorige Seite</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>On a lesson&apos;s last page, the button that goes on to the lesson&apos;s drill; before it, the button that turns to the next page.</extracomment>
        <translation>Üben</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
</context>
<context>
    <name>LessonMath</name>
    <message>
        <source>skip</source>
        <extracomment>A lesson row: the place value does not fit into what is left, so its digit is 0 and the row goes on to the next place value: &quot;42 &lt; 128 → skip&quot;.</extracomment>
        <translation>überspringen</translation>
    </message>
</context>
<context>
    <name>LessonSpeech</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A label and what it labels, as a screen reader says them: a place value and the digit under it, &quot;16: 1&quot;, or a group of a letter&apos;s code and its digits, &quot;Prefix: 0 1 0&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Digits: %1.</source>
        <extracomment>What a screen reader says of a row of digit tiles: %1 the digits, as &quot;0, 1&quot;.</extracomment>
        <translation>Ziffern: %1.</translation>
    </message>
    <message>
        <source>Powers of 2: %1.</source>
        <extracomment>What a screen reader says of the row of powers over place values: %1 the powers with their values, as &quot;2⁷ = 128, 2⁶ = 64&quot;.</extracomment>
        <translation>Zweierpotenzen: %1.</translation>
    </message>
    <message>
        <source>Place values and digits: %1.</source>
        <extracomment>What a screen reader says of a row of digits under their place values: %1 the columns, as &quot;128: 0 OFF, 64: 1 ON&quot;.</extracomment>
        <translation>Stellenwerte und Ziffern: %1.</translation>
    </message>
    <message>
        <source>Digits and place values: %1.</source>
        <extracomment>What a screen reader says of a row of digits over their place values (a dash where the digit is 0): %1 the columns, as &quot;0: -, 1: 64&quot;.</extracomment>
        <translation>Ziffern und Stellenwerte: %1.</translation>
    </message>
    <message>
        <source>Step %1: %2</source>
        <extracomment>A numbered step as a screen reader says it: %1 its number, %2 what it says.</extracomment>
        <translation>Schritt %1: %2</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>A row of the subtraction method as a screen reader says it: %1 the place value, %2 its digit, %3 the comparison, as &quot;32: 1, 42 ≥ 32 ✓ → 42 - 32 = 10&quot;.</extracomment>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>Binary number: %1.</source>
        <extracomment>The binary number a lesson page asks about, as a screen reader says it: %1 its digits, one by one.</extracomment>
        <translation>Binärzahl: %1.</translation>
    </message>
    <message>
        <source>Decimal number: %1.</source>
        <extracomment>The decimal number a lesson page asks about, as a screen reader says it.</extracomment>
        <translation>Dezimalzahl: %1.</translation>
    </message>
    <message>
        <source>Letter: %1.</source>
        <extracomment>The letter a lesson page asks about, as a screen reader says it: %1 the letter with its case, as &quot;lowercase r&quot;.</extracomment>
        <translation>Buchstabe: %1.</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <extracomment>A row that shows one thing with an arrow to another, as a screen reader says it: &quot;0 1 0 → Uppercase&quot;.</extracomment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <extracomment>A letter and its number in ASCII, as a screen reader says them: %1 the letter with its case, as &quot;capital A&quot;; %2 the number.</extracomment>
        <translation>%1 ist %2</translation>
    </message>
    <message>
        <source>ASCII codes: %1.</source>
        <extracomment>What a screen reader says of a table of letters and their ASCII numbers: %1 the entries, as &quot;capital A is 65, capital B is 66&quot;.</extracomment>
        <translation>ASCII-Codes: %1.</translation>
    </message>
</context>
<context>
    <name>LessonTextToBinaryPage</name>
    <message>
        <source>Text to Binary</source>
        <translation>Text in Binär</translation>
    </message>
    <message>
        <source>Going Backwards</source>
        <translation>Andersherum</translation>
    </message>
    <message>
        <source>Before, we used the 3+5 shortcut to read binary as text:</source>
        <translation>Bisher haben wir mit dem 3+5-Trick Binärzahlen als Text gelesen:</translation>
    </message>
    <message>
        <source>Now we need to go the other way. Given a letter, how do we write it in binary?</source>
        <translation>Jetzt geht es andersherum: Wie schreiben wir einen Buchstaben binär?</translation>
    </message>
    <message>
        <source>The same 3+5 shortcut works in reverse! Just build the prefix and position instead of reading them.</source>
        <translation>Der 3+5-Trick funktioniert auch rückwärts! Du baust Präfix und Position einfach zusammen, statt sie abzulesen.</translation>
    </message>
    <message>
        <source>The Method</source>
        <translation>So geht’s</translation>
    </message>
    <message>
        <source>Given any letter, ask two questions:</source>
        <translation>Stell dir bei jedem Buchstaben zwei Fragen:</translation>
    </message>
    <message>
        <source>Is it uppercase or lowercase?</source>
        <translation>Ist er groß oder klein?</translation>
    </message>
    <message>
        <source>What position is it in the alphabet?</source>
        <translation>An welcher Position im Alphabet steht er?</translation>
    </message>
    <message>
        <source>Convert that position to 5-digit binary</source>
        <translation>Schreib diese Position als 5-stellige Binärzahl</translation>
    </message>
    <message>
        <source>Then just combine the 3-digit prefix with the 5-digit position. Done!</source>
        <translation>Dann setzt du einfach das 3-stellige Präfix und die 5-stellige Position zusammen. Fertig!</translation>
    </message>
    <message>
        <source>Converting the Position</source>
        <translation>Die Position umrechnen</translation>
    </message>
    <message>
        <source>The position number needs to become 5 binary digits. Use the same subtraction method from Decimal to Binary, but with only 5 place values:</source>
        <translation>Aus der Positionszahl müssen 5 Binärziffern werden. Nimm dieselbe Abziehmethode wie bei „Dezimal in Binär“, aber nur mit 5 Stellenwerten:</translation>
    </message>
    <message>
        <source>Example: convert position %1 (letter J):</source>
        <extracomment>%1 is a position in the alphabet, 10, which is that of the letter J.</extracomment>
        <translation>Beispiel: Rechne Position %1 um (Buchstabe J):</translation>
    </message>
    <message>
        <source>Position %1 = %2</source>
        <extracomment>%1 is a position in the alphabet, %2 the same in binary.</extracomment>
        <translation>Position %1 = %2</translation>
    </message>
    <message>
        <source>Full Example</source>
        <translation>Ein ganzes Beispiel</translation>
    </message>
    <message>
        <source>Let&apos;s convert the letter %1 to binary:</source>
        <translation>Wir schreiben den Buchstaben %1 binär:</translation>
    </message>
    <message>
        <source>Uppercase or lowercase?</source>
        <translation>Groß oder klein?</translation>
    </message>
    <message>
        <source>%1 is uppercase</source>
        <translation>%1 ist ein Großbuchstabe</translation>
    </message>
    <message>
        <source>What position in the alphabet?</source>
        <translation>Welche Position im Alphabet?</translation>
    </message>
    <message>
        <source>%1 is the %2 letter</source>
        <extracomment>%1 is a letter, %2 an ordinal number, as &quot;13th&quot;: its position in the alphabet.</extracomment>
        <translation>%1 ist der %2 Buchstabe</translation>
    </message>
    <message>
        <source>Convert %1 to 5-digit binary</source>
        <translation>Schreib %1 als 5-stellige Binärzahl</translation>
    </message>
    <message>
        <source>Combine prefix + position</source>
        <translation>Präfix + Position zusammensetzen</translation>
    </message>
    <message>
        <source>Convert this letter to binary using the shortcut:</source>
        <translation>Schreib diesen Buchstaben mit dem Trick binär:</translation>
    </message>
    <message>
        <source>You&apos;ve learned text to binary! Head to Practice to test your skills.</source>
        <translation>Jetzt kannst du Text binär schreiben! Zeig unter „Üben“, was du kannst.</translation>
    </message>
    <message>
        <source>Hint: Is it upper or lower? What position in the alphabet?</source>
        <translation>Tipp: Groß oder klein? Welche Position im Alphabet?</translation>
    </message>
    <message>
        <source>Case: %1 → %2</source>
        <extracomment>%1 is the letter&apos;s case, %2 the binary prefix for it. Keep %1 before %2.</extracomment>
        <translation>Schreibweise: %1 → %2</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>The case of the letter r, in the middle of a sentence.</extracomment>
        <translation>Kleinbuchstabe</translation>
    </message>
    <message>
        <source>Position: %1 → %2</source>
        <extracomment>%1 is the letter&apos;s place in the alphabet, %2 its 5 binary digits. Keep %1 before %2.</extracomment>
        <translation>Position: %1 → %2</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <extracomment>%1 is a letter, %2 an ordinal number, as &quot;18th&quot;: the letter&apos;s position in the alphabet.</extracomment>
        <translation>%1 ist der %2</translation>
    </message>
</context>
<context>
    <name>LetterLesson</name>
    <message>
        <source>  (%1 letter)</source>
        <extracomment>After a letter on the lesson&apos;s list: its place in the alphabet, &quot;13th&quot;.</extracomment>
        <translation>  (%1 Buchstabe)</translation>
    </message>
</context>
<context>
    <name>LicenceDialog</name>
    <message>
        <source>GNU General Public License, version 3</source>
        <translation>GNU General Public License, Version 3</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>LockedSectionDialog</name>
    <message>
        <source>Section Locked</source>
        <translation>Abschnitt gesperrt</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Alles klar</translation>
    </message>
    <message>
        <source>Go to Learning</source>
        <translation>Zum Lernen</translation>
    </message>
</context>
<context>
    <name>MenuEntry</name>
    <message>
        <source>%1, %2</source>
        <extracomment>A menu entry as a screen reader names it: its label, then the line under it.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, finished</source>
        <extracomment>A lesson&apos;s entry on the learning menu once the lesson is finished: %1 is its name, as &quot;Binary to Decimal, finished&quot;.</extracomment>
        <translation>%1, abgeschlossen</translation>
    </message>
</context>
<context>
    <name>Ordinal</name>
    <message>
        <source>%1st</source>
        <comment>of the first letter</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>of a letter: 4th to 20th</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1st</source>
        <comment>of a letter: 21st</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1nd</source>
        <comment>of a letter: 2nd, 22nd</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1rd</source>
        <comment>of a letter: 3rd, 23rd</comment>
        <translation>%1.</translation>
    </message>
</context>
<context>
    <name>PracticeBinaryToDecimalPage</name>
    <message>
        <source>Binary to Decimal</source>
        <translation>Binär in Dezimal</translation>
    </message>
    <message>
        <source>Answer in Decimal</source>
        <translation>Antwort als Dezimalzahl</translation>
    </message>
</context>
<context>
    <name>PracticeBinaryToTextPage</name>
    <message>
        <source>Binary to Text</source>
        <translation>Binär in Text</translation>
    </message>
    <message>
        <source>Answer with a letter</source>
        <translation>Antwort als Buchstabe</translation>
    </message>
</context>
<context>
    <name>PracticeDecimalToBinaryPage</name>
    <message>
        <source>Decimal to Binary</source>
        <translation>Dezimal in Binär</translation>
    </message>
</context>
<context>
    <name>PracticeFeedbackPanel</name>
    <message>
        <source>Correct!</source>
        <translation>Richtig!</translation>
    </message>
    <message>
        <source>Not quite!</source>
        <translation>Nicht ganz!</translation>
    </message>
    <message>
        <source>The answer was:</source>
        <translation>Die Antwort war:</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>The button that goes on to the next question.</extracomment>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>PracticeMenuState</name>
    <message>
        <source>%1 answered · %2 % right</source>
        <extracomment>A drill&apos;s record on the practice menu: &quot;12 answered · 75 % right&quot;.</extracomment>
        <translation>%1 beantwortet · %2 % richtig</translation>
    </message>
</context>
<context>
    <name>PracticePage</name>
    <message>
        <source>Practice</source>
        <extracomment>The title of the screen that lists the drills.</extracomment>
        <translation>Üben</translation>
    </message>
    <message>
        <source>Binary to Decimal</source>
        <translation>Binär in Dezimal</translation>
    </message>
    <message>
        <source>Binary to Text</source>
        <translation>Binär in Text</translation>
    </message>
    <message>
        <source>Decimal to Binary</source>
        <translation>Dezimal in Binär</translation>
    </message>
    <message>
        <source>Text to Binary</source>
        <translation>Text in Binär</translation>
    </message>
    <message>
        <source>Reset practice record</source>
        <translation>Übungsstand zurücksetzen</translation>
    </message>
    <message>
        <source>Reset practice record?</source>
        <translation>Übungsstand zurücksetzen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>This clears the answers, streaks and missed questions of all four drills. Finished lessons stay finished.</source>
        <translation>Dadurch werden die Antworten, Serien und falsch beantworteten Fragen aller vier Übungen gelöscht. Abgeschlossene Lektionen bleiben abgeschlossen.</translation>
    </message>
</context>
<context>
    <name>PracticeTextToBinaryPage</name>
    <message>
        <source>Text to Binary</source>
        <translation>Text in Binär</translation>
    </message>
</context>
<context>
    <name>PrefixPanel</name>
    <message>
        <source>Uppercase</source>
        <translation>Großbuchstabe</translation>
    </message>
    <message>
        <source>Lowercase</source>
        <translation>Kleinbuchstabe</translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message>
        <source>What is %1 in decimal?</source>
        <translation>Welche Dezimalzahl ist %1?</translation>
    </message>
    <message>
        <source>What is %1 in binary?</source>
        <translation>Wie schreibt man %1 binär?</translation>
    </message>
    <message>
        <source>Which letter is %1?</source>
        <translation>Welcher Buchstabe ist %1?</translation>
    </message>
</context>
<context>
    <name>QuestionCard</name>
    <message>
        <source>Hide place values</source>
        <translation>Stellenwerte ausblenden</translation>
    </message>
    <message>
        <source>Show place values</source>
        <translation>Stellenwerte einblenden</translation>
    </message>
</context>
<context>
    <name>RevealArea</name>
    <message>
        <source>Show answer</source>
        <translation>Lösung zeigen</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Lösung</translation>
    </message>
</context>
<context>
    <name>SaveProblem</name>
    <message>
        <source>no home folder is set</source>
        <translation>es ist kein Benutzerordner festgelegt</translation>
    </message>
    <message>
        <source>its folder cannot be created</source>
        <translation>der Ordner dafür kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>der Ordner ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Speicherplatz ist voll</translation>
    </message>
    <message>
        <source>something else is stored where the progress file belongs</source>
        <translation>dort, wo die Fortschrittsdatei hingehört, liegt etwas anderes</translation>
    </message>
    <message>
        <source>the file is a link that leads nowhere</source>
        <translation>die Datei ist eine Verknüpfung, die ins Leere führt</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>die Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>another program keeps the file locked</source>
        <translation>ein anderes Programm hält die Datei gesperrt</translation>
    </message>
    <message>
        <source>something else is stored where its lock file belongs</source>
        <translation>dort, wo ihre Sperrdatei hingehört, liegt etwas anderes</translation>
    </message>
    <message>
        <source>the progress file has grown too large</source>
        <translation>die Fortschrittsdatei ist zu groß geworden</translation>
    </message>
    <message>
        <source>the computer reported a problem (%1)</source>
        <extracomment>%1 the system&apos;s own message.</extracomment>
        <translation>der Computer hat ein Problem gemeldet (%1)</translation>
    </message>
</context>
<context>
    <name>SaveStatus</name>
    <message>
        <source>Tavorin is waiting for another program to release your progress file.</source>
        <translation>Tavorin wartet, bis ein anderes Programm deine Fortschrittsdatei freigibt.</translation>
    </message>
    <message>
        <source>Tavorin could not save your progress: %1. It will try again.</source>
        <extracomment>%1 the reason, e.g. &quot;the disk is full&quot;.</extracomment>
        <translation>Tavorin konnte deinen Fortschritt nicht speichern: %1. Tavorin versucht es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Tavorin could not read your progress: %1. It was kept as %2.</source>
        <extracomment>%1 the reason, e.g. &quot;the progress file has grown too large&quot;; %2 the name of the copy.</extracomment>
        <translation>Tavorin konnte deinen Fortschritt nicht lesen: %1. Die Datei wurde als %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>Tavorin could not read your progress: %1.</source>
        <extracomment>%1 the reason, e.g. &quot;the file could not be read&quot;.</extracomment>
        <translation>Tavorin konnte deinen Fortschritt nicht lesen: %1.</translation>
    </message>
</context>
<context>
    <name>ScreenNavigator</name>
    <message>
        <source>%1 – Tavorin</source>
        <extracomment>The window&apos;s title on every screen but home: the screen&apos;s name, then the app&apos;s.</extracomment>
        <translation>%1 – Tavorin</translation>
    </message>
</context>
<context>
    <name>SectionCard</name>
    <message>
        <source>Section %1: %2</source>
        <translation>Abschnitt %1: %2</translation>
    </message>
    <message>
        <source>Section %1, locked</source>
        <translation>Abschnitt %1, gesperrt</translation>
    </message>
    <message>
        <source>Section %1</source>
        <translation>Abschnitt %1</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>space</source>
        <extracomment>The space character, as a screen reader says it.</extracomment>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>capital %1</source>
        <extracomment>An uppercase letter as a screen reader says it: &quot;capital B&quot;.</extracomment>
        <translation>großes %1</translation>
    </message>
    <message>
        <source>lowercase %1</source>
        <extracomment>A lowercase letter as a screen reader says it: &quot;lowercase b&quot;.</extracomment>
        <translation>kleines %1</translation>
    </message>
    <message>
        <source>digit %1 differs</source>
        <extracomment>Which digit of an answer differs from the right one, counted from 1 at the left.</extracomment>
        <translation>Ziffer %1 weicht ab</translation>
    </message>
    <message numerus="yes">
        <source>digits %1 and %2 differ</source>
        <extracomment>%1 the differing digits but the last, &quot;1, 4&quot;; %2 the last, &quot;8&quot;. Counted from 1 at the left. A plural message, for the languages with a form for two: n is how many differ.</extracomment>
        <translation>
            <numerusform>Ziffern %1 und %2 weichen ab</numerusform>
            <numerusform>Ziffern %1 und %2 weichen ab</numerusform>
        </translation>
    </message>
    <message>
        <source>Place values: %1.</source>
        <extracomment>What a screen reader says of a row of place values: %1 the values, as &quot;16, 8, 4, 2, 1&quot;.</extracomment>
        <translation>Stellenwerte: %1.</translation>
    </message>
</context>
<context>
    <name>TryItPage</name>
    <message>
        <source>Try It Yourself!</source>
        <translation>Probier es selbst!</translation>
    </message>
</context>
<context>
    <name>UnsavedProgressDialog</name>
    <message>
        <source>Your progress is not saved yet.</source>
        <translation>Dein Fortschritt ist noch nicht gespeichert.</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>Trotzdem beenden</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Noch mal versuchen</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>a letter in quotes</comment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>LTR</source>
        <comment>RTL in a right-to-left language, else LTR</comment>
        <translation>LTR</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list</comment>
        <translation>, </translation>
    </message>
</context>
</TS>
