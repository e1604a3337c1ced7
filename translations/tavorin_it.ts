<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Tavorin</source>
        <translation>Informazioni su Tavorin</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Learn how numbers and letters are written in binary.</source>
        <translation>Scopri come si scrivono i numeri e le lettere in binario.</translation>
    </message>
    <message>
        <source>Copyright 2026 The Tavorin developers</source>
        <translation>Copyright 2026 gli sviluppatori di Tavorin</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licenza</translation>
    </message>
    <message>
        <source>GNU General Public License, version 3 or later</source>
        <translation>GNU General Public License, versione 3 o successiva</translation>
    </message>
    <message>
        <source>Read the licence</source>
        <translation>Leggi la licenza</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Caratteri</translation>
    </message>
    <message>
        <source>Material Icons — Apache License 2.0</source>
        <extracomment>The fonts Tavorin uses, each with its licence. The font names stay as they are.</extracomment>
        <translation>Material Icons — licenza Apache 2.0</translation>
    </message>
    <message>
        <source>Roboto — Apache License 2.0</source>
        <translation>Roboto — licenza Apache 2.0</translation>
    </message>
    <message>
        <source>DejaVu Sans Mono — Bitstream Vera and DejaVu licence</source>
        <translation>DejaVu Sans Mono — licenza Bitstream Vera e DejaVu</translation>
    </message>
    <message>
        <source>This is version %1.</source>
        <extracomment>The version line as a screen reader says it: %1 is the version, as &quot;1.2.0&quot;.</extracomment>
        <translation>Questa è la versione %1.</translation>
    </message>
</context>
<context>
    <name>AnswerReview</name>
    <message>
        <source>The %1 place should be %2.</source>
        <translation>Nella posizione che vale %1 ci va %2.</translation>
    </message>
    <message>
        <source>Your answer: %1</source>
        <extracomment>%1 the learner&apos;s answer, e.g. &quot;4 = 00000100&quot; or &quot;A&quot; = 01000001.</extracomment>
        <translation>La tua risposta: %1</translation>
    </message>
    <message>
        <source>Your answer: %1, %2</source>
        <extracomment>The learner&apos;s answer as a screen reader says it, then which digits differ: %1 &quot;4 = 0 0 0 0 0 1 0 0&quot;, %2 &quot;digit 6 differs&quot;.</extracomment>
        <translation>La tua risposta: %1, %2</translation>
    </message>
    <message>
        <source>You read the digits as a decimal number: each binary place is worth twice the place to its right.</source>
        <translation>Hai letto le cifre come un numero decimale: in binario ogni posizione vale il doppio di quella alla sua destra.</translation>
    </message>
    <message>
        <source>8 binary digits can hold at most 255.</source>
        <translation>Con 8 cifre binarie si arriva al massimo a 255.</translation>
    </message>
    <message>
        <source>You read the digits from the wrong end: the rightmost digit is worth 1.</source>
        <translation>Hai letto le cifre dalla parte sbagliata: la cifra più a destra vale 1.</translation>
    </message>
    <message>
        <source>You counted the 1s: add up the place values of the 1s instead.</source>
        <translation>Hai contato gli 1: invece devi sommare i valori posizionali degli 1.</translation>
    </message>
    <message>
        <source>Your place values start at 2: the rightmost digit is worth 1.</source>
        <translation>I tuoi valori posizionali partono da 2: la cifra più a destra vale 1.</translation>
    </message>
    <message>
        <source>You left out the %1.</source>
        <extracomment>%1 a place value: 128, 64, ..., 1.</extracomment>
        <translation>Hai dimenticato il valore %1.</translation>
    </message>
    <message>
        <source>The %1 place holds 0, so it adds nothing.</source>
        <translation>Nella posizione che vale %1 c&apos;è 0, quindi non aggiunge niente.</translation>
    </message>
    <message>
        <source>Your digits are in reverse order: the biggest place value comes first.</source>
        <translation>Hai scritto le cifre al contrario: il valore posizionale più grande viene per primo.</translation>
    </message>
    <message>
        <source>Your answer has an extra digit at the end, which doubles its value.</source>
        <translation>La tua risposta ha una cifra in più alla fine, che ne raddoppia il valore.</translation>
    </message>
    <message>
        <source>Your answer is missing its last digit.</source>
        <translation>Alla tua risposta manca l&apos;ultima cifra.</translation>
    </message>
    <message>
        <source>A letter&apos;s code has 8 digits: keep the leading 0.</source>
        <translation>Il codice di una lettera ha 8 cifre: non togliere lo 0 iniziale.</translation>
    </message>
    <message>
        <source>Right position, wrong case: %1 letters start with %2.</source>
        <extracomment>%1 &quot;uppercase&quot; or &quot;lowercase&quot;; %2 the 3-digit prefix.</extracomment>
        <translation>Posizione giusta, ma hai confuso maiuscola e minuscola: una lettera %1 inizia con %2.</translation>
    </message>
    <message>
        <source>Positions count from 1: %1 is the %2 letter, %3.</source>
        <extracomment>%1 the letter; %2 its place in the alphabet as an ordinal, &quot;13th&quot;; %3 that place in 5 binary digits.</extracomment>
        <translation>Le posizioni si contano da 1: %1 è la %2 lettera, cioè %3.</translation>
    </message>
    <message>
        <source>Your digits are in reverse order: the prefix comes first.</source>
        <translation>Hai scritto le cifre al contrario: il prefisso viene per primo.</translation>
    </message>
    <message>
        <source>Answer with a single letter.</source>
        <translation>Rispondi con una sola lettera.</translation>
    </message>
    <message>
        <source>Right letter, wrong case: prefix %1 means %2.</source>
        <extracomment>%1 the 3-digit prefix; %2 &quot;uppercase&quot; or &quot;lowercase&quot;.</extracomment>
        <translation>Lettera giusta, ma hai confuso maiuscola e minuscola: il prefisso %1 indica una lettera %2.</translation>
    </message>
    <message>
        <source>Positions count from 1: %1 is %2, the %3 letter.</source>
        <extracomment>%1 5 binary digits; %2 their value; %3 the same as an ordinal, &quot;13th&quot;.</extracomment>
        <translation>Le posizioni si contano da 1: %1 vale %2, cioè la %3 lettera.</translation>
    </message>
</context>
<context>
    <name>BackArrow</name>
    <message>
        <source>Home</source>
        <extracomment>The home screen, as the back arrow names it: &quot;Back to Home&quot;.</extracomment>
        <translation>Home</translation>
    </message>
    <message>
        <source>Back to %1</source>
        <extracomment>The back arrow&apos;s name for a screen reader: %1 is the screen it returns to.</extracomment>
        <translation>Torna a: %1</translation>
    </message>
</context>
<context>
    <name>BitRow</name>
    <message>
        <source>ON</source>
        <extracomment>Under a binary digit: the digit is 1 (ON) or 0 (OFF), so its place value counts or not.</extracomment>
        <translation>ON</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Simboli</translation>
    </message>
</context>
<context>
    <name>ChartPage</name>
    <message>
        <source>Decimal</source>
        <extracomment>The chart&apos;s columns, as the line under its title names them.</extracomment>
        <translation>Decimale</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binario</translation>
    </message>
    <message>
        <source>Reference Chart</source>
        <translation>Tabella dei codici</translation>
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
        <translation>%1, scheda %2 di %3</translation>
    </message>
</context>
<context>
    <name>ChartTable</name>
    <message>
        <source>DEC</source>
        <extracomment>The head of the chart&apos;s column of decimal codes, short for &quot;decimal&quot;.</extracomment>
        <translation>DEC</translation>
    </message>
    <message>
        <source>BINARY</source>
        <extracomment>The head of the chart&apos;s column of binary codes.</extracomment>
        <translation>BINARIO</translation>
    </message>
    <message>
        <source>%1 codes</source>
        <extracomment>A chart table as a screen reader names it: %1 is its tab&apos;s label, as &quot;A - Z&quot;.</extracomment>
        <translation>Codici %1</translation>
    </message>
</context>
<context>
    <name>DotIndicator</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
</context>
<context>
    <name>DrillFrame</name>
    <message>
        <source>Check</source>
        <extracomment>The button that checks the learner&apos;s answer.</extracomment>
        <translation>Verifica</translation>
    </message>
</context>
<context>
    <name>DrillState</name>
    <message>
        <source>You got this one wrong before. Now it&apos;s right!</source>
        <translation>Prima avevi sbagliato questa domanda. Stavolta hai risposto bene!</translation>
    </message>
    <message>
        <source>Streak: %1 · Best: %2</source>
        <translation>Serie: %1 · Record: %2</translation>
    </message>
    <message>
        <source>Streak %1, best %2.</source>
        <extracomment>What a screen reader says of &quot;Streak: %1 · Best: %2&quot;: the current and the best run of right answers, as a sentence of its own.</extracomment>
        <translation>Serie %1, record %2.</translation>
    </message>
</context>
<context>
    <name>ExampleHeading</name>
    <message>
        <source>Let&apos;s convert %1 to binary:</source>
        <translation>Convertiamo %1 in binario:</translation>
    </message>
</context>
<context>
    <name>Explanation</name>
    <message>
        <source>uppercase</source>
        <translation>maiuscola</translation>
    </message>
    <message>
        <source>lowercase</source>
        <translation>minuscola</translation>
    </message>
    <message>
        <source>The binary was %1.
The ON place values are: %2.
%3 = %4</source>
        <extracomment>%1 the question&apos;s 8 binary digits; %2 the place values of its 1s, as &quot;16, 4, 1&quot;; %3 their sum, as &quot;16 + 4 + 1&quot;; %4 the number.</extracomment>
        <translation>Il numero binario era %1.
I valori posizionali accesi sono: %2.
%3 = %4</translation>
    </message>
    <message>
        <source>%1 fits into %2</source>
        <extracomment>A place value that can be taken from what is left: &quot;16 fits into 21&quot;.</extracomment>
        <translation>%1 ci sta in %2</translation>
    </message>
    <message>
        <source>Start with %1 and subtract place values that fit:
%2.
Result: %3</source>
        <extracomment>%1 the number; %2 the place values that fit, as &quot;16 fits into 21, 4 fits into 5&quot;; %3 the answer&apos;s 8 binary digits.</extracomment>
        <translation>Parti da %1 e togli i valori posizionali che ci stanno:
%2.
Risultato: %3</translation>
    </message>
    <message>
        <source>%1 is %2 → prefix %3.
It is the %4 letter → %5 in binary.
Combined: %6</source>
        <extracomment>%1 the letter in quotes; %2 &quot;uppercase&quot; or &quot;lowercase&quot;; %3 the 3-digit prefix; %4 the letter&apos;s place in the alphabet as an ordinal, &quot;13th&quot;; %5 that place in 5 binary digits; %6 all 8 digits.</extracomment>
        <translation>%1 è %2 → prefisso %3.
È la %4 lettera → %5 in binario.
Tutto insieme: %6</translation>
    </message>
    <message>
        <source>The binary was %1.
Prefix %2 = %3.
Last 5 digits = %4 = %5 letter of the alphabet = %6</source>
        <extracomment>%1 the question&apos;s 8 binary digits; %2 its 3-digit prefix; %3 &quot;uppercase&quot; or &quot;lowercase&quot;; %4 the letter&apos;s place in the alphabet as a number; %5 the same as an ordinal, &quot;13th&quot;; %6 the letter in quotes.</extracomment>
        <translation>Il numero binario era %1.
Prefisso %2 = %3.
Ultime 5 cifre = %4 = %5 lettera dell&apos;alfabeto = %6</translation>
    </message>
    <message>
        <source>The binary was %1.
No place value is ON, so the number is 0.</source>
        <extracomment>%1 the question&apos;s 8 binary digits, all of them 0.</extracomment>
        <translation>Il numero binario era %1.
Nessun valore posizionale è acceso, quindi il numero è 0.</translation>
    </message>
    <message>
        <source>Start with 0: no place value fits.
Result: %1.</source>
        <extracomment>%1 the answer&apos;s 8 binary digits, all of them 0.</extracomment>
        <translation>Parti da 0: nessun valore posizionale ci sta.
Risultato: %1.</translation>
    </message>
</context>
<context>
    <name>HistoryDetailPage</name>
    <message>
        <source>Section %1 of %2</source>
        <translation>Sezione %1 di %2</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>History of Binary</source>
        <translation>Storia del binario</translation>
    </message>
    <message>
        <source>Loading progress</source>
        <translation>Caricamento dei progressi</translation>
    </message>
</context>
<context>
    <name>HistoryPageState</name>
    <message>
        <source>%1 of %2 sections unlocked</source>
        <translation>Sezioni sbloccate: %1 su %2</translation>
    </message>
    <message numerus="yes">
        <source>Complete %n more learning section(s) to unlock this section!

Head to the Learning area and finish a lesson to earn your next unlock.</source>
        <translation>
            <numerusform>Completa ancora %n lezione per sbloccare questa sezione!

Vai nell&apos;area Impara e finisci una lezione per ottenere il prossimo sblocco.</numerusform>
            <numerusform>Completa ancora %n lezioni per sbloccare questa sezione!

Vai nell&apos;area Impara e finisci una lezione per ottenere il prossimo sblocco.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistorySection</name>
    <message>
        <source>Ancient Origins</source>
        <translation>Origini antiche</translation>
    </message>
    <message>
        <source>Long before computers, people noticed that the world often comes in pairs: day and night, light and dark, yes and no. Many ancient cultures saw life as a balance of two opposites. Hidden in that idea is the trick behind every computer: with just two choices, repeated often enough, you can describe almost anything.

In ancient India, around 300 to 200 BC, a scholar named Pingala wrote the Chandaḥśāstra, a book on the rhythms of Sanskrit poetry. Every syllable of a verse is either short or long, so Pingala listed all the patterns of short and long syllables and gave each its own number, a method much like counting in binary.

In China, the I Ching, or Book of Changes, is even older, going back to about 1000 BC. It is built from hexagrams: stacks of six lines, each broken or unbroken. A broken line stands for yin, an unbroken line for yang. Write yin as 0 and yang as 1, and every hexagram becomes a six-digit binary number: 64 in all.</source>
        <translation>Molto prima dei computer, le persone si accorsero che il mondo è fatto spesso di coppie: giorno e notte, luce e buio, sì e no. Molte culture antiche vedevano la vita come un equilibrio tra due opposti. In questa idea si nasconde il trucco su cui si basa ogni computer: con due sole scelte, ripetute abbastanza volte, si può descrivere quasi tutto.

Nell&apos;antica India, intorno al 300-200 a.C., uno studioso di nome Pingala scrisse il Chandaḥśāstra, un libro sui ritmi della poesia in sanscrito. Ogni sillaba di un verso è breve oppure lunga, così Pingala elencò tutte le combinazioni di sillabe brevi e lunghe e diede a ciascuna il suo numero: un metodo molto simile al contare in binario.

In Cina, l&apos;I Ching, o Libro dei mutamenti, è ancora più antico: risale al 1000 a.C. circa. È formato da esagrammi, cioè gruppi di sei linee messe una sopra l&apos;altra, ciascuna spezzata o intera. Una linea spezzata rappresenta lo yin, una linea intera lo yang. Se scrivi lo yin come 0 e lo yang come 1, ogni esagramma diventa un numero binario di sei cifre: 64 in tutto.</translation>
    </message>
    <message>
        <source>Leibniz &amp; Modern Binary</source>
        <translation>Leibniz e il binario moderno</translation>
    </message>
    <message>
        <source>The binary number system we use today was set out by Gottfried Wilhelm Leibniz, a German mathematician and philosopher who also helped to invent calculus. He worked out how to count with only 0 and 1 in 1679. He explained it in letters from 1696 but published it only in 1703.

In 1703 Leibniz published an article in French called &quot;Explication de l&apos;Arithmétique Binaire&quot;, which means &quot;Explanation of Binary Arithmetic&quot;. It showed how every number can be written with just two digits, and it set out the rules for adding, subtracting, multiplying and dividing binary numbers. Leibniz also saw a deeper meaning in his system: 1 stood for something and 0 for nothing, and everything could be built from the two.

Among the people he wrote to was Joachim Bouvet, a French missionary living in China. In 1701 Leibniz sent him his binary arithmetic. Bouvet replied that an old arrangement of the 64 I Ching hexagrams followed the same sequence: read as binary, they counted from 0 to 63.</source>
        <translation>Il sistema di numerazione binario che usiamo oggi fu descritto da Gottfried Wilhelm Leibniz, un matematico e filosofo tedesco che contribuì anche a inventare il calcolo infinitesimale. Nel 1679 capì come contare usando soltanto 0 e 1. Lo spiegò in alcune lettere a partire dal 1696, ma lo pubblicò solo nel 1703.

Nel 1703 Leibniz pubblicò un articolo in francese intitolato «Explication de l&apos;Arithmétique Binaire», che significa «Spiegazione dell&apos;aritmetica binaria». L&apos;articolo mostrava come ogni numero si possa scrivere con due sole cifre e fissava le regole per addizionare, sottrarre, moltiplicare e dividere i numeri binari. Leibniz vedeva nel suo sistema anche un significato più profondo: l&apos;1 rappresentava qualcosa e lo 0 il nulla, e tutto si poteva costruire partendo da questi due.

Tra le persone con cui era in corrispondenza c&apos;era Joachim Bouvet, un missionario francese che viveva in Cina. Nel 1701 Leibniz gli inviò la sua aritmetica binaria. Bouvet rispose che un&apos;antica disposizione dei 64 esagrammi dell&apos;I Ching seguiva la stessa sequenza: letti come numeri binari, contavano da 0 a 63.</translation>
    </message>
    <message>
        <source>Boolean Logic &amp; Early Machines</source>
        <translation>Logica booleana e prime macchine</translation>
    </message>
    <message>
        <source>In 1854 the English mathematician George Boole published a book called &quot;An Investigation of the Laws of Thought&quot;. Boole wanted to write logic as algebra. In his system every statement has one of only two values, TRUE or FALSE, and statements are combined with simple operations that we now call AND, OR and NOT.

For more than 80 years Boolean algebra was mostly a subject for mathematicians. Then, in 1937, Claude Shannon, a student at the Massachusetts Institute of Technology (MIT), wrote a master&apos;s thesis about electrical switching circuits. He showed that a switch that is ON or OFF behaves exactly like a 1 or a 0 in Boole&apos;s algebra, so wired-up switches can carry out any logical operation, and arithmetic too.

This insight became the foundation of digital circuit design: the chips inside a phone or computer are huge collections of tiny switches that follow Boole&apos;s rules. Shannon later founded information theory, the mathematics of sending and storing messages, and he is known as the father of information theory.</source>
        <translation>Nel 1854 il matematico inglese George Boole pubblicò un libro intitolato «An Investigation of the Laws of Thought» («Un&apos;indagine sulle leggi del pensiero»). Boole voleva scrivere la logica come si scrive l&apos;algebra. Nel suo sistema ogni affermazione può avere soltanto uno tra due valori, VERO o FALSO, e le affermazioni si combinano con semplici operazioni che oggi chiamiamo AND, OR e NOT.

Per più di 80 anni l&apos;algebra booleana rimase soprattutto una materia da matematici. Poi, nel 1937, Claude Shannon, uno studente del Massachusetts Institute of Technology (MIT), scrisse una tesi di laurea sui circuiti elettrici a interruttori. Dimostrò che un interruttore ACCESO o SPENTO si comporta esattamente come un 1 o uno 0 nell&apos;algebra di Boole: per questo, collegando tra loro degli interruttori, si può eseguire qualsiasi operazione logica, e anche calcoli aritmetici.

Questa intuizione diventò la base della progettazione dei circuiti digitali: i chip dentro un telefono o un computer sono enormi raccolte di minuscoli interruttori che seguono le regole di Boole. In seguito Shannon fondò la teoria dell&apos;informazione, la matematica che studia come inviare e conservare i messaggi, ed è conosciuto come il padre della teoria dell&apos;informazione.</translation>
    </message>
    <message>
        <source>The Computer Revolution</source>
        <translation>La rivoluzione dei computer</translation>
    </message>
    <message>
        <source>The first large electronic computers were built in the 1940s. ENIAC, completed in 1945 at the University of Pennsylvania, filled a room and used about 18,000 vacuum tubes. It was general-purpose, able to solve many kinds of problems, but inside it still counted in decimal.

In 1945 the mathematician John von Neumann wrote a report describing a new computer called EDVAC. Its key idea was the stored program: the instructions that tell the computer what to do are kept in the same memory as the data, and both are written in binary. Almost every computer built since then follows this design.

Early computers were huge, hot and often broke down. The transistor, invented in 1947 at Bell Labs, was a small, reliable switch that replaced the vacuum tube. In 1958 Jack Kilby built the first integrated circuit, several parts on one piece of material. From the 1950s to the 1970s computers shrank from whole rooms to desktops, and chips kept improving until they held millions, and now billions, of binary switches.</source>
        <translation>I primi grandi computer elettronici furono costruiti negli anni &apos;40 del Novecento. L&apos;ENIAC, completato nel 1945 all&apos;Università della Pennsylvania, occupava un&apos;intera stanza e usava circa 18.000 valvole termoioniche. Era un computer per uso generale, capace di risolvere molti tipi di problemi, ma al suo interno contava ancora in decimale.

Nel 1945 il matematico John von Neumann scrisse un rapporto che descriveva un nuovo computer chiamato EDVAC. La sua idea principale era il programma memorizzato: le istruzioni che dicono al computer che cosa fare sono conservate nella stessa memoria dei dati, e sia le une sia gli altri sono scritti in binario. Quasi tutti i computer costruiti da allora seguono questo schema.

I primi computer erano enormi, diventavano molto caldi e si guastavano spesso. Il transistor, inventato nel 1947 ai Bell Labs, era un interruttore piccolo e affidabile che prese il posto della valvola termoionica. Nel 1958 Jack Kilby costruì il primo circuito integrato, cioè diversi componenti su un unico pezzo di materiale. Dagli anni &apos;50 agli anni &apos;70 i computer si rimpicciolirono, passando da intere stanze a macchine da scrivania, e i chip continuarono a migliorare fino a contenere milioni, e oggi miliardi, di interruttori binari.</translation>
    </message>
    <message>
        <source>Binary in the Modern World</source>
        <translation>Il binario nel mondo di oggi</translation>
    </message>
    <message>
        <source>Today binary is everywhere. Every photo you take, every song you play, every message you send and every web page you open is stored and moved as a long sequence of 0s and 1s.

Text becomes binary through codes such as ASCII and Unicode, which give every character a number. The capital letter &quot;A&quot; is 65 in decimal, or 01000001 in binary. Unicode covers well over a hundred thousand characters, from the world&apos;s writing systems to emoji.

Pictures are made of tiny dots called pixels, each storing its amounts of red, green and blue light as binary numbers. Sound is recorded by measuring the sound wave thousands of times a second, each sample a binary number. A video is many pictures shown one after another, with sound.

On the internet, data travels in small packets carrying binary addresses, which routers read to pass each packet on until it arrives. And all of it still rests on the two digits that Leibniz formalised over 300 years ago: 0 and 1.</source>
        <translation>Oggi il binario è dappertutto. Ogni foto che scatti, ogni canzone che ascolti, ogni messaggio che mandi e ogni pagina web che apri viene conservato e trasmesso come una lunga sequenza di 0 e di 1.

Il testo diventa binario grazie a codici come ASCII e Unicode, che assegnano un numero a ogni carattere. La lettera maiuscola «A» è 65 in decimale, cioè 01000001 in binario. Unicode comprende ben più di centomila caratteri, dai sistemi di scrittura di tutto il mondo alle emoji.

Le immagini sono fatte di minuscoli puntini chiamati pixel, e ognuno memorizza le sue quantità di luce rossa, verde e blu come numeri binari. Il suono si registra misurando l&apos;onda sonora migliaia di volte al secondo, e ogni misura, detta campione, è un numero binario. Un video è formato da tante immagini mostrate una dopo l&apos;altra, insieme al suono.

Su internet i dati viaggiano in piccoli pacchetti che portano indirizzi binari: i router li leggono per passare ogni pacchetto avanti, finché non arriva a destinazione. E tutto questo si basa ancora sulle due cifre che Leibniz descrisse con rigore più di 300 anni fa: 0 e 1.</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>History</source>
        <translation>Storia</translation>
    </message>
    <message>
        <source>About Tavorin</source>
        <translation>Informazioni su Tavorin</translation>
    </message>
    <message>
        <source>Reference Chart</source>
        <translation>Tabella dei codici</translation>
    </message>
    <message>
        <source>Made Simple</source>
        <extracomment>The home screen&apos;s headline, the line under &quot;Tavorin&quot;.</extracomment>
        <translation>Binario facile</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Impara</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>The home screen&apos;s button into the practice drills.</extracomment>
        <translation>Esercizi</translation>
    </message>
</context>
<context>
    <name>KeypadDrill</name>
    <message>
        <source>Only 8 digits fit</source>
        <translation>Ci stanno solo 8 cifre</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What is left of the answer once its last digit is erased.</extracomment>
        <translation>risposta vuota</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Cancella</translation>
    </message>
</context>
<context>
    <name>LanguageButton</name>
    <message>
        <source>Language</source>
        <extracomment>The home screen&apos;s button that lists the languages Tavorin speaks.</extracomment>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Lingua del sistema</translation>
    </message>
    <message>
        <source>Language menu</source>
        <extracomment>Said by a screen reader as the language menu opens.</extracomment>
        <translation>Menu delle lingue</translation>
    </message>
</context>
<context>
    <name>LearningPage</name>
    <message>
        <source>Learning</source>
        <translation>Impara</translation>
    </message>
    <message>
        <source>Binary to Decimal</source>
        <translation>Da binario a decimale</translation>
    </message>
    <message>
        <source>Binary to Text</source>
        <translation>Da binario a testo</translation>
    </message>
    <message>
        <source>Decimal to Binary</source>
        <translation>Da decimale a binario</translation>
    </message>
    <message>
        <source>Text to Binary</source>
        <translation>Da testo a binario</translation>
    </message>
</context>
<context>
    <name>LessonBinaryToDecimalPage</name>
    <message>
        <source>Binary to Decimal</source>
        <translation>Da binario a decimale</translation>
    </message>
    <message>
        <source>What is Binary?</source>
        <translation>Che cos&apos;è il binario?</translation>
    </message>
    <message>
        <source>You count with 10 digits every day:</source>
        <translation>Ogni giorno conti usando 10 cifre:</translation>
    </message>
    <message>
        <source>This is called Decimal (base 10)</source>
        <translation>Questo si chiama sistema decimale (base 10)</translation>
    </message>
    <message>
        <source>Computers only use 2 digits:</source>
        <translation>I computer usano solo 2 cifre:</translation>
    </message>
    <message>
        <source>This is called Binary (base 2)</source>
        <translation>Questo si chiama sistema binario (base 2)</translation>
    </message>
    <message>
        <source>Every number you know (like 42 or 255) can be written using just 0s and 1s.</source>
        <translation>Ogni numero che conosci (come 42 o 255) si può scrivere usando solo 0 e 1.</translation>
    </message>
    <message>
        <source>Place Values</source>
        <translation>Valori posizionali</translation>
    </message>
    <message>
        <source>In decimal, each position is worth 10× more than the one to its right:</source>
        <translation>In decimale, ogni posizione vale 10× quella alla sua destra:</translation>
    </message>
    <message>
        <source>In binary, each position is worth 2× more:</source>
        <translation>In binario, ogni posizione vale 2× quella alla sua destra:</translation>
    </message>
    <message>
        <source>Each position doubles from right to left</source>
        <translation>Da destra a sinistra, ogni posizione vale il doppio</translation>
    </message>
    <message>
        <source>These values come from powers of 2:</source>
        <translation>Questi valori sono le potenze di 2:</translation>
    </message>
    <message>
        <source>An 8-digit binary number can represent any value from 0 to 255. Need bigger numbers? Just add more digits! For example, 16 digits gets you up to 65,535.</source>
        <translation>Un numero binario di 8 cifre può rappresentare qualsiasi valore da 0 a 255. Ti servono numeri più grandi? Basta aggiungere altre cifre! Per esempio, con 16 cifre arrivi fino a 65.535.</translation>
    </message>
    <message>
        <source>Reading Binary</source>
        <translation>Leggere il binario</translation>
    </message>
    <message>
        <source>Each digit in binary is either ON (1) or OFF (0).</source>
        <translation>In binario ogni cifra è ON (1), cioè accesa, oppure OFF (0), cioè spenta.</translation>
    </message>
    <message>
        <source>Let&apos;s read the number:</source>
        <translation>Leggiamo il numero:</translation>
    </message>
    <message>
        <source>Only the ON bits matter! Ignore anything that is OFF. Here the 16, 4, and 1 positions are ON.</source>
        <translation>Contano solo i bit ON! Ignora tutto quello che è OFF. Qui sono ON le posizioni che valgono 16, 4 e 1.</translation>
    </message>
    <message>
        <source>Adding It Up</source>
        <translation>Facciamo la somma</translation>
    </message>
    <message>
        <source>From the last page, we found the ON positions. Now just add them together:</source>
        <translation>Nella pagina precedente abbiamo trovato le posizioni ON. Ora basta sommarle:</translation>
    </message>
    <message>
        <source>That&apos;s it! Three steps to convert any binary number:</source>
        <translation>Ecco fatto! Bastano tre passi per convertire qualsiasi numero binario:</translation>
    </message>
    <message>
        <source>Write out the place values</source>
        <translation>Scrivi i valori posizionali</translation>
    </message>
    <message>
        <source>Find which positions are ON</source>
        <translation>Trova le posizioni ON</translation>
    </message>
    <message>
        <source>Add the ON values together</source>
        <translation>Somma i valori ON</translation>
    </message>
    <message>
        <source>%1 in binary = %2 in decimal!</source>
        <translation>%1 in binario = %2 in decimale!</translation>
    </message>
    <message>
        <source>Use the three steps to convert this binary number. Take your time, then tap below to check!</source>
        <translation>Usa i tre passi per convertire questo numero binario. Prenditi tutto il tempo che ti serve, poi tocca qui sotto per controllare!</translation>
    </message>
    <message>
        <source>You&apos;ve learned how to read binary! Head to Practice to test your skills.</source>
        <translation>Hai imparato a leggere il binario! Vai su Esercizi per metterti alla prova.</translation>
    </message>
</context>
<context>
    <name>LessonBinaryToTextPage</name>
    <message>
        <source>Binary to Text</source>
        <translation>Da binario a testo</translation>
    </message>
    <message>
        <source>What is ASCII?</source>
        <translation>Che cos&apos;è ASCII?</translation>
    </message>
    <message>
        <source>Computers only understand numbers. So every letter is assigned a number using a system called ASCII.</source>
        <translation>I computer capiscono solo i numeri. Per questo a ogni lettera viene assegnato un numero, con un sistema chiamato ASCII.</translation>
    </message>
    <message>
        <source>You could convert binary to decimal, then look up the character. But there&apos;s a much faster shortcut!</source>
        <translation>Potresti convertire il binario in decimale e poi cercare il carattere. Ma c&apos;è una scorciatoia molto più veloce!</translation>
    </message>
    <message>
        <source>The 3 + 5 Split</source>
        <translation>La scorciatoia 3 + 5</translation>
    </message>
    <message>
        <source>Every letter in binary is 8 digits. The shortcut is to split it into two parts:</source>
        <translation>In binario ogni lettera ha 8 cifre. La scorciatoia è dividerle in due parti:</translation>
    </message>
    <message>
        <source>Upper or lowercase?</source>
        <translation>Maiuscola o minuscola?</translation>
    </message>
    <message>
        <source>First 3 digits</source>
        <translation>Prime 3 cifre</translation>
    </message>
    <message>
        <source>Position in alphabet</source>
        <translation>Posizione nell&apos;alfabeto</translation>
    </message>
    <message>
        <source>Last 5 digits</source>
        <translation>Ultime 5 cifre</translation>
    </message>
    <message>
        <source>Just two prefixes to remember: %1 for UPPER, %2 for lower.</source>
        <extracomment>%1 and %2 are the binary prefixes of upper- and lowercase letters.</extracomment>
        <translation>Devi ricordare solo due prefissi: %1 per le MAIUSCOLE, %2 per le minuscole.</translation>
    </message>
    <message>
        <source>The Last 5 Digits</source>
        <translation>Le ultime 5 cifre</translation>
    </message>
    <message>
        <source>The last 5 digits tell you the position in the alphabet. Convert them to decimal using the place values:</source>
        <translation>Le ultime 5 cifre ti dicono la posizione nell&apos;alfabeto. Convertile in decimale usando i valori posizionali:</translation>
    </message>
    <message>
        <source>The last 5 digits give you a number from 1–26, which matches A–Z perfectly!</source>
        <translation>Le ultime 5 cifre danno un numero nell&apos;intervallo 1–26, che corrisponde perfettamente ad A–Z!</translation>
    </message>
    <message>
        <source>Full Example</source>
        <translation>Esempio completo</translation>
    </message>
    <message>
        <source>Let&apos;s convert this binary to a letter:</source>
        <translation>Convertiamo questo numero binario in una lettera:</translation>
    </message>
    <message>
        <source>Prefix</source>
        <extracomment>The first 3 digits of a letter&apos;s code, which give its case.</extracomment>
        <translation>Prefisso</translation>
    </message>
    <message>
        <source>Position</source>
        <extracomment>The last 5 digits of a letter&apos;s code, which give its position in the alphabet.</extracomment>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Check the prefix</source>
        <translation>Controlla il prefisso</translation>
    </message>
    <message>
        <source>Uppercase</source>
        <extracomment>The case the prefix 010 stands for.</extracomment>
        <translation>Maiuscola</translation>
    </message>
    <message>
        <source>Convert last 5 digits</source>
        <translation>Converti le ultime 5 cifre</translation>
    </message>
    <message>
        <source>Find the %1 letter</source>
        <extracomment>%1 is an ordinal number, as &quot;10th&quot;: the letter&apos;s position in the alphabet.</extracomment>
        <translation>Trova la %1 lettera</translation>
    </message>
    <message>
        <source>%1 letter → %2</source>
        <extracomment>%1 is an ordinal number, as &quot;10th&quot;; %2 the letter in that position.</extracomment>
        <translation>%1 lettera → %2</translation>
    </message>
    <message>
        <source>Use the shortcut to figure out what letter this is:</source>
        <translation>Usa la scorciatoia per scoprire che lettera è questa:</translation>
    </message>
    <message>
        <source>You&apos;ve learned the shortcut! Head to Practice to test your skills.</source>
        <translation>Hai imparato la scorciatoia! Vai su Esercizi per metterti alla prova.</translation>
    </message>
    <message>
        <source>Upper or lower?</source>
        <translation>Maiuscola o minuscola?</translation>
    </message>
    <message>
        <source>Which letter?</source>
        <translation>Quale lettera?</translation>
    </message>
    <message>
        <source>Prefix: %1 → %2</source>
        <extracomment>%1 is the prefix&apos;s binary digits, %2 the case they stand for. Keep %1 before %2.</extracomment>
        <translation>Prefisso: %1 → %2</translation>
    </message>
    <message>
        <source>Lowercase</source>
        <extracomment>The case the prefix 011 stands for.</extracomment>
        <translation>Minuscola</translation>
    </message>
    <message>
        <source>Position: %1 → %2 letter</source>
        <extracomment>%1 is the position&apos;s binary digits, %2 an ordinal number, as &quot;8th&quot;: the letter&apos;s position in the alphabet. Keep %1 before %2.</extracomment>
        <translation>Posizione: %1 → %2 lettera</translation>
    </message>
</context>
<context>
    <name>LessonDecimalToBinaryPage</name>
    <message>
        <source>Decimal to Binary</source>
        <translation>Da decimale a binario</translation>
    </message>
    <message>
        <source>Going Backwards</source>
        <translation>Al contrario</translation>
    </message>
    <message>
        <source>Before, we converted binary to decimal by adding up place values.</source>
        <translation>Prima abbiamo convertito dal binario al decimale sommando i valori posizionali.</translation>
    </message>
    <message>
        <source>Now we need to go the other way. Given a decimal number, how do we write it in binary?</source>
        <translation>Ora dobbiamo fare il percorso inverso. Dato un numero decimale, come lo scriviamo in binario?</translation>
    </message>
    <message>
        <source>The trick is to use the same place values, but this time we subtract instead of add.</source>
        <translation>Il trucco è usare gli stessi valori posizionali, ma questa volta sottraendo invece di sommare.</translation>
    </message>
    <message>
        <source>The Method</source>
        <translation>Il metodo</translation>
    </message>
    <message>
        <source>Start with your place values:</source>
        <translation>Parti dai valori posizionali:</translation>
    </message>
    <message>
        <source>Then go left to right and ask one question for each position:</source>
        <translation>Poi vai da sinistra a destra e, per ogni posizione, fatti una domanda:</translation>
    </message>
    <message>
        <source>&quot;Does this value fit into what I have left?&quot;</source>
        <translation>«Questo valore ci sta in quello che mi è rimasto?»</translation>
    </message>
    <message>
        <source>YES → write 1, subtract the value</source>
        <translation>SÌ → scrivi 1 e togli il valore</translation>
    </message>
    <message>
        <source>NO → write 0, move on</source>
        <translation>NO → scrivi 0 e vai avanti</translation>
    </message>
    <message>
        <source>Repeat for every position</source>
        <translation>Ripeti per ogni posizione</translation>
    </message>
    <message>
        <source>That&apos;s the whole method! Let&apos;s walk through an example.</source>
        <translation>Ecco tutto il metodo! Ora proviamolo insieme con un esempio.</translation>
    </message>
    <message>
        <source>Step by Step</source>
        <translation>Passo dopo passo</translation>
    </message>
    <message>
        <source>Another Example</source>
        <translation>Un altro esempio</translation>
    </message>
    <message>
        <source>The same method works for any number 0–255. Just work through each place value left to right!</source>
        <translation>Lo stesso metodo funziona con qualsiasi numero nell&apos;intervallo 0–255. Basta controllare ogni valore posizionale, da sinistra a destra!</translation>
    </message>
    <message>
        <source>Convert this decimal number to binary. Work through each place value, then tap to check!</source>
        <translation>Converti questo numero decimale in binario. Controlla ogni valore posizionale, poi tocca per verificare!</translation>
    </message>
    <message>
        <source>You&apos;ve learned decimal to binary! Head to Practice to test your skills.</source>
        <translation>Hai imparato a passare dal decimale al binario! Vai su Esercizi per metterti alla prova.</translation>
    </message>
</context>
<context>
    <name>LessonFrame</name>
    <message>
        <source>%1, page %2 of %3: %4</source>
        <extracomment>Said as a lesson opens: the lesson&apos;s name, the page&apos;s number, the number of pages and the page&apos;s title.</extracomment>
        <translation>%1, pagina %2 di %3: %4</translation>
    </message>
    <message>
        <source>Page %1 of %2: %3</source>
        <translation>Pagina %1 di %2: %3</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>The button that turns back to the lesson&apos;s previous page.</extracomment>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Pagina precedente</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>On a lesson&apos;s last page, the button that goes on to the lesson&apos;s drill; before it, the button that turns to the next page.</extracomment>
        <translation>Esercizi</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Pagina successiva</translation>
    </message>
</context>
<context>
    <name>LessonMath</name>
    <message>
        <source>skip</source>
        <extracomment>A lesson row: the place value does not fit into what is left, so its digit is 0 and the row goes on to the next place value: &quot;42 &lt; 128 → skip&quot;.</extracomment>
        <translation>si salta</translation>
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
        <translation>Cifre: %1.</translation>
    </message>
    <message>
        <source>Powers of 2: %1.</source>
        <extracomment>What a screen reader says of the row of powers over place values: %1 the powers with their values, as &quot;2⁷ = 128, 2⁶ = 64&quot;.</extracomment>
        <translation>Potenze di 2: %1.</translation>
    </message>
    <message>
        <source>Place values and digits: %1.</source>
        <extracomment>What a screen reader says of a row of digits under their place values: %1 the columns, as &quot;128: 0 OFF, 64: 1 ON&quot;.</extracomment>
        <translation>Valori posizionali e cifre: %1.</translation>
    </message>
    <message>
        <source>Digits and place values: %1.</source>
        <extracomment>What a screen reader says of a row of digits over their place values (a dash where the digit is 0): %1 the columns, as &quot;0: -, 1: 64&quot;.</extracomment>
        <translation>Cifre e valori posizionali: %1.</translation>
    </message>
    <message>
        <source>Step %1: %2</source>
        <extracomment>A numbered step as a screen reader says it: %1 its number, %2 what it says.</extracomment>
        <translation>Passo %1: %2</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>A row of the subtraction method as a screen reader says it: %1 the place value, %2 its digit, %3 the comparison, as &quot;32: 1, 42 ≥ 32 ✓ → 42 - 32 = 10&quot;.</extracomment>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>Binary number: %1.</source>
        <extracomment>The binary number a lesson page asks about, as a screen reader says it: %1 its digits, one by one.</extracomment>
        <translation>Numero binario: %1.</translation>
    </message>
    <message>
        <source>Decimal number: %1.</source>
        <extracomment>The decimal number a lesson page asks about, as a screen reader says it.</extracomment>
        <translation>Numero decimale: %1.</translation>
    </message>
    <message>
        <source>Letter: %1.</source>
        <extracomment>The letter a lesson page asks about, as a screen reader says it: %1 the letter with its case, as &quot;lowercase r&quot;.</extracomment>
        <translation>Lettera: %1.</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <extracomment>A row that shows one thing with an arrow to another, as a screen reader says it: &quot;0 1 0 → Uppercase&quot;.</extracomment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <extracomment>A letter and its number in ASCII, as a screen reader says them: %1 the letter with its case, as &quot;capital A&quot;; %2 the number.</extracomment>
        <translation>%1 è %2</translation>
    </message>
    <message>
        <source>ASCII codes: %1.</source>
        <extracomment>What a screen reader says of a table of letters and their ASCII numbers: %1 the entries, as &quot;capital A is 65, capital B is 66&quot;.</extracomment>
        <translation>Codici ASCII: %1.</translation>
    </message>
</context>
<context>
    <name>LessonTextToBinaryPage</name>
    <message>
        <source>Text to Binary</source>
        <translation>Da testo a binario</translation>
    </message>
    <message>
        <source>Going Backwards</source>
        <translation>Al contrario</translation>
    </message>
    <message>
        <source>Before, we used the 3+5 shortcut to read binary as text:</source>
        <translation>Prima abbiamo usato la scorciatoia 3+5 per leggere il binario come testo:</translation>
    </message>
    <message>
        <source>Now we need to go the other way. Given a letter, how do we write it in binary?</source>
        <translation>Ora dobbiamo fare il percorso inverso. Data una lettera, come la scriviamo in binario?</translation>
    </message>
    <message>
        <source>The same 3+5 shortcut works in reverse! Just build the prefix and position instead of reading them.</source>
        <translation>La stessa scorciatoia 3+5 funziona anche al contrario! Basta costruire il prefisso e la posizione invece di leggerli.</translation>
    </message>
    <message>
        <source>The Method</source>
        <translation>Il metodo</translation>
    </message>
    <message>
        <source>Given any letter, ask two questions:</source>
        <translation>Per qualsiasi lettera, fatti due domande:</translation>
    </message>
    <message>
        <source>Is it uppercase or lowercase?</source>
        <translation>È maiuscola o minuscola?</translation>
    </message>
    <message>
        <source>What position is it in the alphabet?</source>
        <translation>In che posizione si trova nell&apos;alfabeto?</translation>
    </message>
    <message>
        <source>Convert that position to 5-digit binary</source>
        <translation>Converti quella posizione in binario a 5 cifre</translation>
    </message>
    <message>
        <source>Then just combine the 3-digit prefix with the 5-digit position. Done!</source>
        <translation>Poi unisci il prefisso di 3 cifre alla posizione di 5 cifre. Fatto!</translation>
    </message>
    <message>
        <source>Converting the Position</source>
        <translation>Convertire la posizione</translation>
    </message>
    <message>
        <source>The position number needs to become 5 binary digits. Use the same subtraction method from Decimal to Binary, but with only 5 place values:</source>
        <translation>Il numero della posizione deve diventare un numero di 5 cifre binarie. Usa lo stesso metodo delle sottrazioni della lezione «Da decimale a binario», ma con soli 5 valori posizionali:</translation>
    </message>
    <message>
        <source>Example: convert position %1 (letter J):</source>
        <extracomment>%1 is a position in the alphabet, 10, which is that of the letter J.</extracomment>
        <translation>Esempio: convertiamo la posizione %1 (lettera J):</translation>
    </message>
    <message>
        <source>Position %1 = %2</source>
        <extracomment>%1 is a position in the alphabet, %2 the same in binary.</extracomment>
        <translation>Posizione %1 = %2</translation>
    </message>
    <message>
        <source>Full Example</source>
        <translation>Esempio completo</translation>
    </message>
    <message>
        <source>Let&apos;s convert the letter %1 to binary:</source>
        <translation>Convertiamo in binario la lettera %1:</translation>
    </message>
    <message>
        <source>Uppercase or lowercase?</source>
        <translation>Maiuscola o minuscola?</translation>
    </message>
    <message>
        <source>%1 is uppercase</source>
        <translation>%1 è maiuscola</translation>
    </message>
    <message>
        <source>What position in the alphabet?</source>
        <translation>Che posizione ha nell&apos;alfabeto?</translation>
    </message>
    <message>
        <source>%1 is the %2 letter</source>
        <extracomment>%1 is a letter, %2 an ordinal number, as &quot;13th&quot;: its position in the alphabet.</extracomment>
        <translation>%1 è la %2 lettera</translation>
    </message>
    <message>
        <source>Convert %1 to 5-digit binary</source>
        <translation>Converti %1 in binario a 5 cifre</translation>
    </message>
    <message>
        <source>Combine prefix + position</source>
        <translation>Unisci prefisso + posizione</translation>
    </message>
    <message>
        <source>Convert this letter to binary using the shortcut:</source>
        <translation>Converti questa lettera in binario usando la scorciatoia:</translation>
    </message>
    <message>
        <source>You&apos;ve learned text to binary! Head to Practice to test your skills.</source>
        <translation>Hai imparato a passare dal testo al binario! Vai su Esercizi per metterti alla prova.</translation>
    </message>
    <message>
        <source>Hint: Is it upper or lower? What position in the alphabet?</source>
        <translation>Suggerimento: è maiuscola o minuscola? Che posizione ha nell&apos;alfabeto?</translation>
    </message>
    <message>
        <source>Case: %1 → %2</source>
        <extracomment>%1 is the letter&apos;s case, %2 the binary prefix for it. Keep %1 before %2.</extracomment>
        <translation>Lettera: %1 → %2</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>The case of the letter r, in the middle of a sentence.</extracomment>
        <translation>minuscola</translation>
    </message>
    <message>
        <source>Position: %1 → %2</source>
        <extracomment>%1 is the letter&apos;s place in the alphabet, %2 its 5 binary digits. Keep %1 before %2.</extracomment>
        <translation>Posizione: %1 → %2</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <extracomment>%1 is a letter, %2 an ordinal number, as &quot;18th&quot;: the letter&apos;s position in the alphabet.</extracomment>
        <translation>%1 è la %2</translation>
    </message>
</context>
<context>
    <name>LetterLesson</name>
    <message>
        <source>  (%1 letter)</source>
        <extracomment>After a letter on the lesson&apos;s list: its place in the alphabet, &quot;13th&quot;.</extracomment>
        <translation>  (%1 lettera)</translation>
    </message>
</context>
<context>
    <name>LicenceDialog</name>
    <message>
        <source>GNU General Public License, version 3</source>
        <translation>GNU General Public License, versione 3</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>LockedSectionDialog</name>
    <message>
        <source>Section Locked</source>
        <translation>Sezione bloccata</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Ho capito</translation>
    </message>
    <message>
        <source>Go to Learning</source>
        <translation>Vai su Impara</translation>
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
        <translation>%1, completata</translation>
    </message>
</context>
<context>
    <name>Ordinal</name>
    <message>
        <source>%1st</source>
        <comment>of the first letter</comment>
        <translation>%1ª</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>of a letter: 4th to 20th</comment>
        <translation>%1ª</translation>
    </message>
    <message>
        <source>%1st</source>
        <comment>of a letter: 21st</comment>
        <translation>%1ª</translation>
    </message>
    <message>
        <source>%1nd</source>
        <comment>of a letter: 2nd, 22nd</comment>
        <translation>%1ª</translation>
    </message>
    <message>
        <source>%1rd</source>
        <comment>of a letter: 3rd, 23rd</comment>
        <translation>%1ª</translation>
    </message>
</context>
<context>
    <name>PracticeBinaryToDecimalPage</name>
    <message>
        <source>Binary to Decimal</source>
        <translation>Da binario a decimale</translation>
    </message>
    <message>
        <source>Answer in Decimal</source>
        <translation>Rispondi in decimale</translation>
    </message>
</context>
<context>
    <name>PracticeBinaryToTextPage</name>
    <message>
        <source>Binary to Text</source>
        <translation>Da binario a testo</translation>
    </message>
    <message>
        <source>Answer with a letter</source>
        <translation>Rispondi con una lettera</translation>
    </message>
</context>
<context>
    <name>PracticeDecimalToBinaryPage</name>
    <message>
        <source>Decimal to Binary</source>
        <translation>Da decimale a binario</translation>
    </message>
</context>
<context>
    <name>PracticeFeedbackPanel</name>
    <message>
        <source>Correct!</source>
        <translation>Giusto!</translation>
    </message>
    <message>
        <source>Not quite!</source>
        <translation>Non proprio!</translation>
    </message>
    <message>
        <source>The answer was:</source>
        <translation>La risposta giusta era:</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>The button that goes on to the next question.</extracomment>
        <translation>Continua</translation>
    </message>
</context>
<context>
    <name>PracticeMenuState</name>
    <message>
        <source>%1 answered · %2 % right</source>
        <extracomment>A drill&apos;s record on the practice menu: &quot;12 answered · 75 % right&quot;.</extracomment>
        <translation>Risposte: %1 · Giuste: %2 %</translation>
    </message>
</context>
<context>
    <name>PracticePage</name>
    <message>
        <source>Practice</source>
        <extracomment>The title of the screen that lists the drills.</extracomment>
        <translation>Esercizi</translation>
    </message>
    <message>
        <source>Binary to Decimal</source>
        <translation>Da binario a decimale</translation>
    </message>
    <message>
        <source>Binary to Text</source>
        <translation>Da binario a testo</translation>
    </message>
    <message>
        <source>Decimal to Binary</source>
        <translation>Da decimale a binario</translation>
    </message>
    <message>
        <source>Text to Binary</source>
        <translation>Da testo a binario</translation>
    </message>
    <message>
        <source>Reset practice record</source>
        <translation>Azzera i risultati</translation>
    </message>
    <message>
        <source>Reset practice record?</source>
        <translation>Azzerare i risultati?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>This clears the answers, streaks and missed questions of all four drills. Finished lessons stay finished.</source>
        <translation>Verranno cancellate le risposte, le serie e le domande sbagliate di tutti e quattro gli esercizi. Le lezioni completate restano completate.</translation>
    </message>
</context>
<context>
    <name>PracticeTextToBinaryPage</name>
    <message>
        <source>Text to Binary</source>
        <translation>Da testo a binario</translation>
    </message>
</context>
<context>
    <name>PrefixPanel</name>
    <message>
        <source>Uppercase</source>
        <translation>Maiuscola</translation>
    </message>
    <message>
        <source>Lowercase</source>
        <translation>Minuscola</translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message>
        <source>What is %1 in decimal?</source>
        <translation>Quanto vale %1 in decimale?</translation>
    </message>
    <message>
        <source>What is %1 in binary?</source>
        <translation>Come si scrive %1 in binario?</translation>
    </message>
    <message>
        <source>Which letter is %1?</source>
        <translation>Quale lettera è %1?</translation>
    </message>
</context>
<context>
    <name>QuestionCard</name>
    <message>
        <source>Hide place values</source>
        <translation>Nascondi i valori posizionali</translation>
    </message>
    <message>
        <source>Show place values</source>
        <translation>Mostra i valori posizionali</translation>
    </message>
</context>
<context>
    <name>RevealArea</name>
    <message>
        <source>Show answer</source>
        <translation>Vedi risposta</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Risposta</translation>
    </message>
</context>
<context>
    <name>SaveProblem</name>
    <message>
        <source>no home folder is set</source>
        <translation>non è stata impostata una cartella home</translation>
    </message>
    <message>
        <source>its folder cannot be created</source>
        <translation>non è possibile creare la cartella dei progressi</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>la cartella è di sola lettura</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>il file è di sola lettura</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>something else is stored where the progress file belongs</source>
        <translation>al posto del file dei progressi c&apos;è qualcos&apos;altro</translation>
    </message>
    <message>
        <source>the file is a link that leads nowhere</source>
        <translation>il file è un collegamento che non porta da nessuna parte</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>non è stato possibile leggere il file</translation>
    </message>
    <message>
        <source>another program keeps the file locked</source>
        <translation>un altro programma tiene bloccato il file</translation>
    </message>
    <message>
        <source>something else is stored where its lock file belongs</source>
        <translation>al posto del file di blocco dei progressi c&apos;è qualcos&apos;altro</translation>
    </message>
    <message>
        <source>the progress file has grown too large</source>
        <translation>il file dei progressi è diventato troppo grande</translation>
    </message>
    <message>
        <source>the computer reported a problem (%1)</source>
        <extracomment>%1 the system&apos;s own message.</extracomment>
        <translation>il computer ha segnalato un problema (%1)</translation>
    </message>
</context>
<context>
    <name>SaveStatus</name>
    <message>
        <source>Tavorin is waiting for another program to release your progress file.</source>
        <translation>Tavorin sta aspettando che un altro programma liberi il file dei tuoi progressi.</translation>
    </message>
    <message>
        <source>Tavorin could not save your progress: %1. It will try again.</source>
        <extracomment>%1 the reason, e.g. &quot;the disk is full&quot;.</extracomment>
        <translation>Tavorin non è riuscito a salvare i tuoi progressi: %1. Ci riproverà.</translation>
    </message>
    <message>
        <source>Tavorin could not read your progress: %1. It was kept as %2.</source>
        <extracomment>%1 the reason, e.g. &quot;the progress file has grown too large&quot;; %2 the name of the copy.</extracomment>
        <translation>Tavorin non è riuscito a leggere i tuoi progressi: %1. Il file è stato conservato come %2.</translation>
    </message>
    <message>
        <source>Tavorin could not read your progress: %1.</source>
        <extracomment>%1 the reason, e.g. &quot;the file could not be read&quot;.</extracomment>
        <translation>Tavorin non è riuscito a leggere i tuoi progressi: %1.</translation>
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
        <translation>Sezione %1: %2</translation>
    </message>
    <message>
        <source>Section %1, locked</source>
        <translation>Sezione %1, bloccata</translation>
    </message>
    <message>
        <source>Section %1</source>
        <translation>Sezione %1</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>space</source>
        <extracomment>The space character, as a screen reader says it.</extracomment>
        <translation>spazio</translation>
    </message>
    <message>
        <source>capital %1</source>
        <extracomment>An uppercase letter as a screen reader says it: &quot;capital B&quot;.</extracomment>
        <translation>%1 maiuscola</translation>
    </message>
    <message>
        <source>lowercase %1</source>
        <extracomment>A lowercase letter as a screen reader says it: &quot;lowercase b&quot;.</extracomment>
        <translation>%1 minuscola</translation>
    </message>
    <message>
        <source>digit %1 differs</source>
        <extracomment>Which digit of an answer differs from the right one, counted from 1 at the left.</extracomment>
        <translation>la cifra %1 è diversa</translation>
    </message>
    <message numerus="yes">
        <source>digits %1 and %2 differ</source>
        <extracomment>%1 the differing digits but the last, &quot;1, 4&quot;; %2 the last, &quot;8&quot;. Counted from 1 at the left. A plural message, for the languages with a form for two: n is how many differ.</extracomment>
        <translation>
            <numerusform>le cifre %1 e %2 sono diverse</numerusform>
            <numerusform>le cifre %1 e %2 sono diverse</numerusform>
        </translation>
    </message>
    <message>
        <source>Place values: %1.</source>
        <extracomment>What a screen reader says of a row of place values: %1 the values, as &quot;16, 8, 4, 2, 1&quot;.</extracomment>
        <translation>Valori posizionali: %1.</translation>
    </message>
</context>
<context>
    <name>TryItPage</name>
    <message>
        <source>Try It Yourself!</source>
        <translation>Prova tu!</translation>
    </message>
</context>
<context>
    <name>UnsavedProgressDialog</name>
    <message>
        <source>Your progress is not saved yet.</source>
        <translation>I tuoi progressi non sono ancora stati salvati.</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>Esci comunque</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>a letter in quotes</comment>
        <translation>«%1»</translation>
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
