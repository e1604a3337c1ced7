<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Tavorin</source>
        <translation>À propos de Tavorin</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Learn how numbers and letters are written in binary.</source>
        <translation>Découvre comment on écrit les nombres et les lettres en binaire.</translation>
    </message>
    <message>
        <source>Copyright 2026 The Tavorin developers</source>
        <translation>Copyright 2026 les développeurs de Tavorin</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>GNU General Public License, version 3 or later</source>
        <translation>GNU General Public License, version 3 ou ultérieure</translation>
    </message>
    <message>
        <source>Read the licence</source>
        <translation>Lire la licence</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Polices</translation>
    </message>
    <message>
        <source>Material Icons — Apache License 2.0</source>
        <extracomment>The fonts Tavorin uses, each with its licence. The font names stay as they are.</extracomment>
        <translation>Material Icons — licence Apache 2.0</translation>
    </message>
    <message>
        <source>Roboto — Apache License 2.0</source>
        <translation>Roboto — licence Apache 2.0</translation>
    </message>
    <message>
        <source>DejaVu Sans Mono — Bitstream Vera and DejaVu licence</source>
        <translation>DejaVu Sans Mono — licence Bitstream Vera et DejaVu</translation>
    </message>
    <message>
        <source>This is version %1.</source>
        <extracomment>The version line as a screen reader says it: %1 is the version, as &quot;1.2.0&quot;.</extracomment>
        <translation>Ceci est la version %1.</translation>
    </message>
</context>
<context>
    <name>AnswerReview</name>
    <message>
        <source>The %1 place should be %2.</source>
        <translation>La position qui vaut %1 devrait contenir %2.</translation>
    </message>
    <message>
        <source>Your answer: %1</source>
        <extracomment>%1 the learner&apos;s answer, e.g. &quot;4 = 00000100&quot; or &quot;A&quot; = 01000001.</extracomment>
        <translation>Ta réponse&#xa0;: %1</translation>
    </message>
    <message>
        <source>Your answer: %1, %2</source>
        <extracomment>The learner&apos;s answer as a screen reader says it, then which digits differ: %1 &quot;4 = 0 0 0 0 0 1 0 0&quot;, %2 &quot;digit 6 differs&quot;.</extracomment>
        <translation>Ta réponse&#xa0;: %1, %2</translation>
    </message>
    <message>
        <source>You read the digits as a decimal number: each binary place is worth twice the place to its right.</source>
        <translation>Tu as lu les chiffres comme un nombre décimal&#xa0;: en binaire, chaque position vaut le double de celle à sa droite.</translation>
    </message>
    <message>
        <source>8 binary digits can hold at most 255.</source>
        <translation>Avec 8 chiffres binaires, on ne peut pas dépasser 255.</translation>
    </message>
    <message>
        <source>You read the digits from the wrong end: the rightmost digit is worth 1.</source>
        <translation>Tu as lu les chiffres dans le mauvais sens&#xa0;: le chiffre tout à droite vaut 1.</translation>
    </message>
    <message>
        <source>You counted the 1s: add up the place values of the 1s instead.</source>
        <translation>Tu as compté les 1&#xa0;: additionne plutôt les valeurs de position des 1.</translation>
    </message>
    <message>
        <source>Your place values start at 2: the rightmost digit is worth 1.</source>
        <translation>Tes valeurs de position commencent à 2&#xa0;: le chiffre tout à droite vaut 1.</translation>
    </message>
    <message>
        <source>You left out the %1.</source>
        <extracomment>%1 a place value: 128, 64, ..., 1.</extracomment>
        <translation>Tu as oublié le %1.</translation>
    </message>
    <message>
        <source>The %1 place holds 0, so it adds nothing.</source>
        <translation>La position qui vaut %1 contient 0&#xa0;: elle n’ajoute rien.</translation>
    </message>
    <message>
        <source>Your digits are in reverse order: the biggest place value comes first.</source>
        <translation>Tes chiffres sont à l’envers&#xa0;: la plus grande valeur de position vient en premier.</translation>
    </message>
    <message>
        <source>Your answer has an extra digit at the end, which doubles its value.</source>
        <translation>Ta réponse a un chiffre en trop à la fin, et cela double sa valeur.</translation>
    </message>
    <message>
        <source>Your answer is missing its last digit.</source>
        <translation>Il manque le dernier chiffre de ta réponse.</translation>
    </message>
    <message>
        <source>A letter&apos;s code has 8 digits: keep the leading 0.</source>
        <translation>Le code d’une lettre a 8 chiffres&#xa0;: garde le 0 du début.</translation>
    </message>
    <message>
        <source>Right position, wrong case: %1 letters start with %2.</source>
        <extracomment>%1 &quot;uppercase&quot; or &quot;lowercase&quot;; %2 the 3-digit prefix.</extracomment>
        <translation>Bonne position, mais tu as confondu majuscule et minuscule&#xa0;: une lettre %1 commence par %2.</translation>
    </message>
    <message>
        <source>Positions count from 1: %1 is the %2 letter, %3.</source>
        <extracomment>%1 the letter; %2 its place in the alphabet as an ordinal, &quot;13th&quot;; %3 that place in 5 binary digits.</extracomment>
        <translation>Les positions se comptent à partir de 1&#xa0;: %1 est la %2 lettre, %3.</translation>
    </message>
    <message>
        <source>Your digits are in reverse order: the prefix comes first.</source>
        <translation>Tes chiffres sont à l’envers&#xa0;: le préfixe vient en premier.</translation>
    </message>
    <message>
        <source>Answer with a single letter.</source>
        <translation>Réponds avec une seule lettre.</translation>
    </message>
    <message>
        <source>Right letter, wrong case: prefix %1 means %2.</source>
        <extracomment>%1 the 3-digit prefix; %2 &quot;uppercase&quot; or &quot;lowercase&quot;.</extracomment>
        <translation>Bonne lettre, mais tu as confondu majuscule et minuscule&#xa0;: le préfixe %1 indique une %2.</translation>
    </message>
    <message>
        <source>Positions count from 1: %1 is %2, the %3 letter.</source>
        <extracomment>%1 5 binary digits; %2 their value; %3 the same as an ordinal, &quot;13th&quot;.</extracomment>
        <translation>Les positions se comptent à partir de 1&#xa0;: %1 vaut %2, c’est la %3 lettre.</translation>
    </message>
</context>
<context>
    <name>BackArrow</name>
    <message>
        <source>Home</source>
        <extracomment>The home screen, as the back arrow names it: &quot;Back to Home&quot;.</extracomment>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Back to %1</source>
        <extracomment>The back arrow&apos;s name for a screen reader: %1 is the screen it returns to.</extracomment>
        <translation>Retour&#xa0;: %1</translation>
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
        <translation>Espace</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symboles</translation>
    </message>
</context>
<context>
    <name>ChartPage</name>
    <message>
        <source>Decimal</source>
        <extracomment>The chart&apos;s columns, as the line under its title names them.</extracomment>
        <translation>Décimal</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binaire</translation>
    </message>
    <message>
        <source>Reference Chart</source>
        <translation>Tableau des codes</translation>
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
        <translation>%1, onglet %2 sur %3</translation>
    </message>
</context>
<context>
    <name>ChartTable</name>
    <message>
        <source>DEC</source>
        <extracomment>The head of the chart&apos;s column of decimal codes, short for &quot;decimal&quot;.</extracomment>
        <translation>DÉC</translation>
    </message>
    <message>
        <source>BINARY</source>
        <extracomment>The head of the chart&apos;s column of binary codes.</extracomment>
        <translation>BINAIRE</translation>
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
        <translation>Page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>DrillFrame</name>
    <message>
        <source>Check</source>
        <extracomment>The button that checks the learner&apos;s answer.</extracomment>
        <translation>Vérifier</translation>
    </message>
</context>
<context>
    <name>DrillState</name>
    <message>
        <source>You got this one wrong before. Now it&apos;s right!</source>
        <translation>Tu avais raté celle-ci. Cette fois, c’est juste&#xa0;!</translation>
    </message>
    <message>
        <source>Streak: %1 · Best: %2</source>
        <translation>Série&#xa0;: %1 · Record&#xa0;: %2</translation>
    </message>
    <message>
        <source>Streak %1, best %2.</source>
        <extracomment>What a screen reader says of &quot;Streak: %1 · Best: %2&quot;: the current and the best run of right answers, as a sentence of its own.</extracomment>
        <translation>Série %1, record %2.</translation>
    </message>
</context>
<context>
    <name>ExampleHeading</name>
    <message>
        <source>Let&apos;s convert %1 to binary:</source>
        <translation>Convertissons %1 en binaire&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Explanation</name>
    <message>
        <source>uppercase</source>
        <translation>majuscule</translation>
    </message>
    <message>
        <source>lowercase</source>
        <translation>minuscule</translation>
    </message>
    <message>
        <source>The binary was %1.
The ON place values are: %2.
%3 = %4</source>
        <extracomment>%1 the question&apos;s 8 binary digits; %2 the place values of its 1s, as &quot;16, 4, 1&quot;; %3 their sum, as &quot;16 + 4 + 1&quot;; %4 the number.</extracomment>
        <translation>Le nombre binaire était %1.
Les valeurs de position allumées sont&#xa0;: %2.
%3 = %4</translation>
    </message>
    <message>
        <source>%1 fits into %2</source>
        <extracomment>A place value that can be taken from what is left: &quot;16 fits into 21&quot;.</extracomment>
        <translation>%1 tient dans %2</translation>
    </message>
    <message>
        <source>Start with %1 and subtract place values that fit:
%2.
Result: %3</source>
        <extracomment>%1 the number; %2 the place values that fit, as &quot;16 fits into 21, 4 fits into 5&quot;; %3 the answer&apos;s 8 binary digits.</extracomment>
        <translation>Pars de %1 et retire chaque valeur de position qui tient dans ce qui reste&#xa0;:
%2.
Résultat&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 is %2 → prefix %3.
It is the %4 letter → %5 in binary.
Combined: %6</source>
        <extracomment>%1 the letter in quotes; %2 &quot;uppercase&quot; or &quot;lowercase&quot;; %3 the 3-digit prefix; %4 the letter&apos;s place in the alphabet as an ordinal, &quot;13th&quot;; %5 that place in 5 binary digits; %6 all 8 digits.</extracomment>
        <translation>%1 est une %2 → préfixe %3.
C’est la %4 lettre → %5 en binaire.
Mis bout à bout&#xa0;: %6</translation>
    </message>
    <message>
        <source>The binary was %1.
Prefix %2 = %3.
Last 5 digits = %4 = %5 letter of the alphabet = %6</source>
        <extracomment>%1 the question&apos;s 8 binary digits; %2 its 3-digit prefix; %3 &quot;uppercase&quot; or &quot;lowercase&quot;; %4 the letter&apos;s place in the alphabet as a number; %5 the same as an ordinal, &quot;13th&quot;; %6 the letter in quotes.</extracomment>
        <translation>Le nombre binaire était %1.
Préfixe %2 = %3.
5 derniers chiffres = %4 = %5 lettre de l’alphabet = %6</translation>
    </message>
    <message>
        <source>The binary was %1.
No place value is ON, so the number is 0.</source>
        <extracomment>%1 the question&apos;s 8 binary digits, all of them 0.</extracomment>
        <translation>Le nombre binaire était %1.
Aucune valeur de position n’est allumée, donc le nombre est 0.</translation>
    </message>
    <message>
        <source>Start with 0: no place value fits.
Result: %1.</source>
        <extracomment>%1 the answer&apos;s 8 binary digits, all of them 0.</extracomment>
        <translation>Pars de 0&#xa0;: aucune valeur de position ne tient dedans.
Résultat&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>HistoryDetailPage</name>
    <message>
        <source>Section %1 of %2</source>
        <translation>Partie %1 sur %2</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>History of Binary</source>
        <translation>Histoire du binaire</translation>
    </message>
    <message>
        <source>Loading progress</source>
        <translation>Chargement de la progression</translation>
    </message>
</context>
<context>
    <name>HistoryPageState</name>
    <message>
        <source>%1 of %2 sections unlocked</source>
        <translation>Parties débloquées&#xa0;: %1 sur %2</translation>
    </message>
    <message numerus="yes">
        <source>Complete %n more learning section(s) to unlock this section!

Head to the Learning area and finish a lesson to earn your next unlock.</source>
        <translation>
            <numerusform>Termine encore %n leçon pour débloquer cette partie&#xa0;!

Va dans «&#xa0;Apprendre&#xa0;» et termine une leçon pour débloquer la partie suivante.</numerusform>
            <numerusform>Termine encore %n leçons pour débloquer cette partie&#xa0;!

Va dans «&#xa0;Apprendre&#xa0;» et termine une leçon pour débloquer la partie suivante.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistorySection</name>
    <message>
        <source>Ancient Origins</source>
        <translation>Aux origines</translation>
    </message>
    <message>
        <source>Long before computers, people noticed that the world often comes in pairs: day and night, light and dark, yes and no. Many ancient cultures saw life as a balance of two opposites. Hidden in that idea is the trick behind every computer: with just two choices, repeated often enough, you can describe almost anything.

In ancient India, around 300 to 200 BC, a scholar named Pingala wrote the Chandaḥśāstra, a book on the rhythms of Sanskrit poetry. Every syllable of a verse is either short or long, so Pingala listed all the patterns of short and long syllables and gave each its own number, a method much like counting in binary.

In China, the I Ching, or Book of Changes, is even older, going back to about 1000 BC. It is built from hexagrams: stacks of six lines, each broken or unbroken. A broken line stands for yin, an unbroken line for yang. Write yin as 0 and yang as 1, and every hexagram becomes a six-digit binary number: 64 in all.</source>
        <translation>Bien avant les ordinateurs, les êtres humains avaient remarqué que le monde va souvent par paires&#xa0;: le jour et la nuit, la lumière et l’obscurité, le oui et le non. Beaucoup de cultures anciennes voyaient la vie comme un équilibre entre deux contraires. Cette idée cache l’astuce sur laquelle repose chaque ordinateur&#xa0;: avec seulement deux choix, répétés assez souvent, on peut décrire presque tout.

Dans l’Inde ancienne, entre 300 et 200 avant J.-C. environ, un savant nommé Pingala a écrit le Chandaḥśāstra, un livre sur les rythmes de la poésie en sanskrit. Chaque syllabe d’un vers est soit brève, soit longue. Pingala a donc dressé la liste de toutes les combinaisons de syllabes brèves et longues et a donné à chacune son propre numéro, une méthode qui ressemble beaucoup au comptage en binaire.

En Chine, le I Ching, ou Livre des mutations, est encore plus ancien&#xa0;: il remonte à environ 1000 avant J.-C. Il est construit à partir d’hexagrammes, des piles de six traits, chacun brisé ou continu. Un trait brisé représente le yin, un trait continu le yang. Écris le yin 0 et le yang 1&#xa0;: chaque hexagramme devient un nombre binaire à six chiffres. Il y en a 64 en tout.</translation>
    </message>
    <message>
        <source>Leibniz &amp; Modern Binary</source>
        <translation>Leibniz et le binaire moderne</translation>
    </message>
    <message>
        <source>The binary number system we use today was set out by Gottfried Wilhelm Leibniz, a German mathematician and philosopher who also helped to invent calculus. He worked out how to count with only 0 and 1 in 1679. He explained it in letters from 1696 but published it only in 1703.

In 1703 Leibniz published an article in French called &quot;Explication de l&apos;Arithmétique Binaire&quot;, which means &quot;Explanation of Binary Arithmetic&quot;. It showed how every number can be written with just two digits, and it set out the rules for adding, subtracting, multiplying and dividing binary numbers. Leibniz also saw a deeper meaning in his system: 1 stood for something and 0 for nothing, and everything could be built from the two.

Among the people he wrote to was Joachim Bouvet, a French missionary living in China. In 1701 Leibniz sent him his binary arithmetic. Bouvet replied that an old arrangement of the 64 I Ching hexagrams followed the same sequence: read as binary, they counted from 0 to 63.</source>
        <translation>Le système binaire que nous utilisons aujourd’hui a été décrit par Gottfried Wilhelm Leibniz, un mathématicien et philosophe allemand qui a aussi participé à l’invention du calcul infinitésimal. En 1679, il a trouvé comment compter avec seulement 0 et 1. Il l’a expliqué dans des lettres à partir de 1696, mais il ne l’a publié qu’en 1703.

En 1703, Leibniz a publié un article en français intitulé «&#xa0;Explication de l’Arithmétique Binaire&#xa0;», autrement dit une explication du calcul en binaire. Il y montrait comment écrire n’importe quel nombre avec seulement deux chiffres, et il y donnait les règles pour additionner, soustraire, multiplier et diviser des nombres binaires. Leibniz voyait aussi un sens plus profond dans son système&#xa0;: 1 représentait quelque chose et 0 le néant, et tout pouvait être construit à partir des deux.

Parmi les personnes à qui il écrivait se trouvait Joachim Bouvet, un missionnaire français qui vivait en Chine. En 1701, Leibniz lui a envoyé son arithmétique binaire. Bouvet lui a répondu qu’une ancienne disposition des 64 hexagrammes du I Ching suivait la même suite&#xa0;: lus en binaire, ils comptaient de 0 à 63.</translation>
    </message>
    <message>
        <source>Boolean Logic &amp; Early Machines</source>
        <translation>Logique booléenne et premières machines</translation>
    </message>
    <message>
        <source>In 1854 the English mathematician George Boole published a book called &quot;An Investigation of the Laws of Thought&quot;. Boole wanted to write logic as algebra. In his system every statement has one of only two values, TRUE or FALSE, and statements are combined with simple operations that we now call AND, OR and NOT.

For more than 80 years Boolean algebra was mostly a subject for mathematicians. Then, in 1937, Claude Shannon, a student at the Massachusetts Institute of Technology (MIT), wrote a master&apos;s thesis about electrical switching circuits. He showed that a switch that is ON or OFF behaves exactly like a 1 or a 0 in Boole&apos;s algebra, so wired-up switches can carry out any logical operation, and arithmetic too.

This insight became the foundation of digital circuit design: the chips inside a phone or computer are huge collections of tiny switches that follow Boole&apos;s rules. Shannon later founded information theory, the mathematics of sending and storing messages, and he is known as the father of information theory.</source>
        <translation>En 1854, le mathématicien anglais George Boole a publié un livre intitulé «&#xa0;An Investigation of the Laws of Thought&#xa0;» («&#xa0;Une étude des lois de la pensée&#xa0;»). Boole voulait écrire la logique comme de l’algèbre. Dans son système, chaque affirmation n’a que deux valeurs possibles, VRAI ou FAUX, et on combine les affirmations avec des opérations simples que l’on appelle aujourd’hui ET, OU et NON.

Pendant plus de 80 ans, l’algèbre de Boole est restée surtout une affaire de mathématiciens. Puis, en 1937, Claude Shannon, un étudiant du Massachusetts Institute of Technology (MIT), a écrit un mémoire de master sur les circuits électriques à interrupteurs. Il a montré qu’un interrupteur allumé ou éteint se comporte exactement comme un 1 ou un 0 dans l’algèbre de Boole. En reliant des interrupteurs entre eux, on peut donc réaliser n’importe quelle opération logique, et même des calculs.

Cette découverte est devenue la base de la conception des circuits numériques&#xa0;: les puces à l’intérieur d’un téléphone ou d’un ordinateur sont d’immenses ensembles de minuscules interrupteurs qui suivent les règles de Boole. Plus tard, Shannon a fondé la théorie de l’information, les mathématiques qui permettent d’envoyer et de conserver des messages, et on le surnomme le père de la théorie de l’information.</translation>
    </message>
    <message>
        <source>The Computer Revolution</source>
        <translation>La révolution informatique</translation>
    </message>
    <message>
        <source>The first large electronic computers were built in the 1940s. ENIAC, completed in 1945 at the University of Pennsylvania, filled a room and used about 18,000 vacuum tubes. It was general-purpose, able to solve many kinds of problems, but inside it still counted in decimal.

In 1945 the mathematician John von Neumann wrote a report describing a new computer called EDVAC. Its key idea was the stored program: the instructions that tell the computer what to do are kept in the same memory as the data, and both are written in binary. Almost every computer built since then follows this design.

Early computers were huge, hot and often broke down. The transistor, invented in 1947 at Bell Labs, was a small, reliable switch that replaced the vacuum tube. In 1958 Jack Kilby built the first integrated circuit, several parts on one piece of material. From the 1950s to the 1970s computers shrank from whole rooms to desktops, and chips kept improving until they held millions, and now billions, of binary switches.</source>
        <translation>Les premiers grands ordinateurs électroniques ont été construits dans les années 1940. L’ENIAC, terminé en 1945 à l’université de Pennsylvanie, occupait toute une pièce et utilisait environ 18&#xa0;000 tubes à vide. C’était une machine polyvalente, capable de résoudre toutes sortes de problèmes, mais à l’intérieur, elle comptait encore en décimal.

En 1945, le mathématicien John von Neumann a rédigé un rapport qui décrivait un nouvel ordinateur appelé EDVAC. Son idée principale était le programme enregistré&#xa0;: les instructions qui disent à l’ordinateur ce qu’il doit faire sont rangées dans la même mémoire que les données, et les unes comme les autres sont écrites en binaire. Presque tous les ordinateurs construits depuis suivent ce modèle.

Les premiers ordinateurs étaient énormes, chauffaient beaucoup et tombaient souvent en panne. Le transistor, inventé en 1947 aux laboratoires Bell, était un petit interrupteur fiable qui a remplacé le tube à vide. En 1958, Jack Kilby a fabriqué le premier circuit intégré&#xa0;: plusieurs composants réunis sur un seul morceau de matériau. Des années 1950 aux années 1970, les ordinateurs sont passés de la taille d’une pièce entière à celle d’un bureau, et les puces n’ont cessé de s’améliorer jusqu’à contenir des millions, et aujourd’hui des milliards, d’interrupteurs binaires.</translation>
    </message>
    <message>
        <source>Binary in the Modern World</source>
        <translation>Le binaire aujourd’hui</translation>
    </message>
    <message>
        <source>Today binary is everywhere. Every photo you take, every song you play, every message you send and every web page you open is stored and moved as a long sequence of 0s and 1s.

Text becomes binary through codes such as ASCII and Unicode, which give every character a number. The capital letter &quot;A&quot; is 65 in decimal, or 01000001 in binary. Unicode covers well over a hundred thousand characters, from the world&apos;s writing systems to emoji.

Pictures are made of tiny dots called pixels, each storing its amounts of red, green and blue light as binary numbers. Sound is recorded by measuring the sound wave thousands of times a second, each sample a binary number. A video is many pictures shown one after another, with sound.

On the internet, data travels in small packets carrying binary addresses, which routers read to pass each packet on until it arrives. And all of it still rests on the two digits that Leibniz formalised over 300 years ago: 0 and 1.</source>
        <translation>Aujourd’hui, le binaire est partout. Chaque photo que tu prends, chaque chanson que tu écoutes, chaque message que tu envoies et chaque page web que tu ouvres&#xa0;: tout cela est enregistré et transmis sous la forme d’une longue suite de 0 et de 1.

Le texte devient du binaire grâce à des codes comme ASCII et Unicode, qui associent un nombre à chaque caractère. La lettre majuscule «&#xa0;A&#xa0;» vaut 65 en décimal, soit 01000001 en binaire. Unicode compte bien plus de cent mille caractères, des écritures du monde entier jusqu’aux émojis.

Les images sont faites de minuscules points appelés pixels. Chaque pixel enregistre ses quantités de lumière rouge, verte et bleue sous forme de nombres binaires. Le son est enregistré en mesurant l’onde sonore des milliers de fois par seconde, et chaque mesure, appelée échantillon, est un nombre binaire. Une vidéo, c’est une suite d’images montrées l’une après l’autre, avec du son.

Sur Internet, les données voyagent en petits paquets qui portent des adresses binaires. Les routeurs lisent ces adresses pour faire suivre chaque paquet jusqu’à ce qu’il arrive à destination. Et tout cela repose toujours sur les deux chiffres que Leibniz a formalisés il y a plus de 300 ans&#xa0;: 0 et 1.</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>History</source>
        <translation>Histoire</translation>
    </message>
    <message>
        <source>About Tavorin</source>
        <translation>À propos de Tavorin</translation>
    </message>
    <message>
        <source>Reference Chart</source>
        <translation>Tableau des codes</translation>
    </message>
    <message>
        <source>Made Simple</source>
        <extracomment>The home screen&apos;s headline, the line under &quot;Tavorin&quot;.</extracomment>
        <translation>Tout simplement</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Apprendre</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>The home screen&apos;s button into the practice drills.</extracomment>
        <translation>S’entraîner</translation>
    </message>
</context>
<context>
    <name>KeypadDrill</name>
    <message>
        <source>Only 8 digits fit</source>
        <translation>8 chiffres maximum</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What is left of the answer once its last digit is erased.</extracomment>
        <translation>vide</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>LanguageButton</name>
    <message>
        <source>Language</source>
        <extracomment>The home screen&apos;s button that lists the languages Tavorin speaks.</extracomment>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Language menu</source>
        <extracomment>Said by a screen reader as the language menu opens.</extracomment>
        <translation>Menu des langues</translation>
    </message>
</context>
<context>
    <name>LearningPage</name>
    <message>
        <source>Learning</source>
        <translation>Apprendre</translation>
    </message>
    <message>
        <source>Binary to Decimal</source>
        <translation>Binaire en décimal</translation>
    </message>
    <message>
        <source>Binary to Text</source>
        <translation>Binaire en texte</translation>
    </message>
    <message>
        <source>Decimal to Binary</source>
        <translation>Décimal en binaire</translation>
    </message>
    <message>
        <source>Text to Binary</source>
        <translation>Texte en binaire</translation>
    </message>
</context>
<context>
    <name>LessonBinaryToDecimalPage</name>
    <message>
        <source>Binary to Decimal</source>
        <translation>Binaire en décimal</translation>
    </message>
    <message>
        <source>What is Binary?</source>
        <translation>C’est quoi, le binaire&#xa0;?</translation>
    </message>
    <message>
        <source>You count with 10 digits every day:</source>
        <translation>Tous les jours, tu comptes avec 10 chiffres&#xa0;:</translation>
    </message>
    <message>
        <source>This is called Decimal (base 10)</source>
        <translation>C’est le système décimal (base 10)</translation>
    </message>
    <message>
        <source>Computers only use 2 digits:</source>
        <translation>Les ordinateurs n’utilisent que 2 chiffres&#xa0;:</translation>
    </message>
    <message>
        <source>This is called Binary (base 2)</source>
        <translation>C’est le système binaire (base 2)</translation>
    </message>
    <message>
        <source>Every number you know (like 42 or 255) can be written using just 0s and 1s.</source>
        <translation>Tous les nombres que tu connais (comme 42 ou 255) peuvent s’écrire rien qu’avec des 0 et des 1.</translation>
    </message>
    <message>
        <source>Place Values</source>
        <translation>Valeurs de position</translation>
    </message>
    <message>
        <source>In decimal, each position is worth 10× more than the one to its right:</source>
        <translation>En décimal, chaque position vaut 10× plus que celle à sa droite&#xa0;:</translation>
    </message>
    <message>
        <source>In binary, each position is worth 2× more:</source>
        <translation>En binaire, chaque position vaut 2× plus&#xa0;:</translation>
    </message>
    <message>
        <source>Each position doubles from right to left</source>
        <translation>De droite à gauche, chaque position vaut le double</translation>
    </message>
    <message>
        <source>These values come from powers of 2:</source>
        <translation>Ces valeurs sont des puissances de 2&#xa0;:</translation>
    </message>
    <message>
        <source>An 8-digit binary number can represent any value from 0 to 255. Need bigger numbers? Just add more digits! For example, 16 digits gets you up to 65,535.</source>
        <translation>Un nombre binaire de 8 chiffres peut représenter n’importe quelle valeur de 0 à 255. Besoin de plus grands nombres&#xa0;? Il suffit d’ajouter des chiffres&#xa0;! Par exemple, avec 16 chiffres, on peut aller jusqu’à 65&#xa0;535.</translation>
    </message>
    <message>
        <source>Reading Binary</source>
        <translation>Lire le binaire</translation>
    </message>
    <message>
        <source>Each digit in binary is either ON (1) or OFF (0).</source>
        <translation>Chaque chiffre binaire est soit allumé (1), soit éteint (0), comme un interrupteur ON/OFF.</translation>
    </message>
    <message>
        <source>Let&apos;s read the number:</source>
        <translation>Lisons ce nombre&#xa0;:</translation>
    </message>
    <message>
        <source>Only the ON bits matter! Ignore anything that is OFF. Here the 16, 4, and 1 positions are ON.</source>
        <translation>Seuls les bits allumés comptent&#xa0;! Ignore tout ce qui est éteint. Ici, les positions qui valent 16, 4 et 1 sont allumées.</translation>
    </message>
    <message>
        <source>Adding It Up</source>
        <translation>On additionne</translation>
    </message>
    <message>
        <source>From the last page, we found the ON positions. Now just add them together:</source>
        <translation>À la page précédente, on a trouvé les positions allumées. Il suffit maintenant de les additionner&#xa0;:</translation>
    </message>
    <message>
        <source>That&apos;s it! Three steps to convert any binary number:</source>
        <translation>Et voilà&#xa0;! Trois étapes pour convertir n’importe quel nombre binaire&#xa0;:</translation>
    </message>
    <message>
        <source>Write out the place values</source>
        <translation>Écris les valeurs de position</translation>
    </message>
    <message>
        <source>Find which positions are ON</source>
        <translation>Repère les positions allumées</translation>
    </message>
    <message>
        <source>Add the ON values together</source>
        <translation>Additionne les valeurs allumées</translation>
    </message>
    <message>
        <source>%1 in binary = %2 in decimal!</source>
        <translation>%1 en binaire = %2 en décimal&#xa0;!</translation>
    </message>
    <message>
        <source>Use the three steps to convert this binary number. Take your time, then tap below to check!</source>
        <translation>Utilise les trois étapes pour convertir ce nombre binaire. Prends ton temps, puis touche le bouton en dessous pour vérifier&#xa0;!</translation>
    </message>
    <message>
        <source>You&apos;ve learned how to read binary! Head to Practice to test your skills.</source>
        <translation>Tu sais maintenant lire le binaire&#xa0;! Va dans «&#xa0;S’entraîner&#xa0;» pour tester tes compétences.</translation>
    </message>
</context>
<context>
    <name>LessonBinaryToTextPage</name>
    <message>
        <source>Binary to Text</source>
        <translation>Binaire en texte</translation>
    </message>
    <message>
        <source>What is ASCII?</source>
        <translation>C’est quoi, l’ASCII&#xa0;?</translation>
    </message>
    <message>
        <source>Computers only understand numbers. So every letter is assigned a number using a system called ASCII.</source>
        <translation>Les ordinateurs ne comprennent que les nombres. Alors chaque lettre reçoit un nombre, grâce à un système appelé ASCII.</translation>
    </message>
    <message>
        <source>You could convert binary to decimal, then look up the character. But there&apos;s a much faster shortcut!</source>
        <translation>Tu pourrais convertir le binaire en décimal, puis chercher le caractère. Mais il existe une astuce bien plus rapide&#xa0;!</translation>
    </message>
    <message>
        <source>The 3 + 5 Split</source>
        <translation>Le découpage 3 + 5</translation>
    </message>
    <message>
        <source>Every letter in binary is 8 digits. The shortcut is to split it into two parts:</source>
        <translation>En binaire, chaque lettre s’écrit avec 8 chiffres. L’astuce, c’est de les couper en deux morceaux&#xa0;:</translation>
    </message>
    <message>
        <source>Upper or lowercase?</source>
        <translation>Majuscule ou minuscule&#xa0;?</translation>
    </message>
    <message>
        <source>First 3 digits</source>
        <translation>3 premiers chiffres</translation>
    </message>
    <message>
        <source>Position in alphabet</source>
        <translation>Position dans l’alphabet</translation>
    </message>
    <message>
        <source>Last 5 digits</source>
        <translation>5 derniers chiffres</translation>
    </message>
    <message>
        <source>Just two prefixes to remember: %1 for UPPER, %2 for lower.</source>
        <extracomment>%1 and %2 are the binary prefixes of upper- and lowercase letters.</extracomment>
        <translation>Seulement deux préfixes à retenir&#xa0;: %1 pour les MAJUSCULES, %2 pour les minuscules.</translation>
    </message>
    <message>
        <source>The Last 5 Digits</source>
        <translation>Les 5 derniers chiffres</translation>
    </message>
    <message>
        <source>The last 5 digits tell you the position in the alphabet. Convert them to decimal using the place values:</source>
        <translation>Les 5 derniers chiffres donnent la position dans l’alphabet. Convertis-les en décimal avec les valeurs de position&#xa0;:</translation>
    </message>
    <message>
        <source>The last 5 digits give you a number from 1–26, which matches A–Z perfectly!</source>
        <translation>Les 5 derniers chiffres donnent un nombre (1–26) qui correspond parfaitement aux lettres A–Z&#xa0;!</translation>
    </message>
    <message>
        <source>Full Example</source>
        <translation>Exemple complet</translation>
    </message>
    <message>
        <source>Let&apos;s convert this binary to a letter:</source>
        <translation>Transformons ce nombre binaire en lettre&#xa0;:</translation>
    </message>
    <message>
        <source>Prefix</source>
        <extracomment>The first 3 digits of a letter&apos;s code, which give its case.</extracomment>
        <translation>Préfixe</translation>
    </message>
    <message>
        <source>Position</source>
        <extracomment>The last 5 digits of a letter&apos;s code, which give its position in the alphabet.</extracomment>
        <translation>Position</translation>
    </message>
    <message>
        <source>Check the prefix</source>
        <translation>Regarde le préfixe</translation>
    </message>
    <message>
        <source>Uppercase</source>
        <extracomment>The case the prefix 010 stands for.</extracomment>
        <translation>Majuscule</translation>
    </message>
    <message>
        <source>Convert last 5 digits</source>
        <translation>Convertis les 5 derniers chiffres</translation>
    </message>
    <message>
        <source>Find the %1 letter</source>
        <extracomment>%1 is an ordinal number, as &quot;10th&quot;: the letter&apos;s position in the alphabet.</extracomment>
        <translation>Trouve la %1 lettre</translation>
    </message>
    <message>
        <source>%1 letter → %2</source>
        <extracomment>%1 is an ordinal number, as &quot;10th&quot;; %2 the letter in that position.</extracomment>
        <translation>%1 lettre → %2</translation>
    </message>
    <message>
        <source>Use the shortcut to figure out what letter this is:</source>
        <translation>Utilise l’astuce pour trouver de quelle lettre il s’agit&#xa0;:</translation>
    </message>
    <message>
        <source>You&apos;ve learned the shortcut! Head to Practice to test your skills.</source>
        <translation>Tu connais maintenant l’astuce&#xa0;! Va dans «&#xa0;S’entraîner&#xa0;» pour tester tes compétences.</translation>
    </message>
    <message>
        <source>Upper or lower?</source>
        <translation>Majuscule ou minuscule&#xa0;?</translation>
    </message>
    <message>
        <source>Which letter?</source>
        <translation>Quelle lettre&#xa0;?</translation>
    </message>
    <message>
        <source>Prefix: %1 → %2</source>
        <extracomment>%1 is the prefix&apos;s binary digits, %2 the case they stand for. Keep %1 before %2.</extracomment>
        <translation>Préfixe&#xa0;: %1 → %2</translation>
    </message>
    <message>
        <source>Lowercase</source>
        <extracomment>The case the prefix 011 stands for.</extracomment>
        <translation>Minuscule</translation>
    </message>
    <message>
        <source>Position: %1 → %2 letter</source>
        <extracomment>%1 is the position&apos;s binary digits, %2 an ordinal number, as &quot;8th&quot;: the letter&apos;s position in the alphabet. Keep %1 before %2.</extracomment>
        <translation>Position&#xa0;: %1 → %2 lettre</translation>
    </message>
</context>
<context>
    <name>LessonDecimalToBinaryPage</name>
    <message>
        <source>Decimal to Binary</source>
        <translation>Décimal en binaire</translation>
    </message>
    <message>
        <source>Going Backwards</source>
        <translation>Dans l’autre sens</translation>
    </message>
    <message>
        <source>Before, we converted binary to decimal by adding up place values.</source>
        <translation>Jusqu’ici, on a converti du binaire en décimal en additionnant des valeurs de position.</translation>
    </message>
    <message>
        <source>Now we need to go the other way. Given a decimal number, how do we write it in binary?</source>
        <translation>Maintenant, il faut faire le chemin inverse. À partir d’un nombre décimal, comment l’écrire en binaire&#xa0;?</translation>
    </message>
    <message>
        <source>The trick is to use the same place values, but this time we subtract instead of add.</source>
        <translation>Le secret&#xa0;: utiliser les mêmes valeurs de position, mais cette fois, on soustrait au lieu d’additionner.</translation>
    </message>
    <message>
        <source>The Method</source>
        <translation>La méthode</translation>
    </message>
    <message>
        <source>Start with your place values:</source>
        <translation>Commence par écrire tes valeurs de position&#xa0;:</translation>
    </message>
    <message>
        <source>Then go left to right and ask one question for each position:</source>
        <translation>Ensuite, va de gauche à droite et pose-toi une question pour chaque position&#xa0;:</translation>
    </message>
    <message>
        <source>&quot;Does this value fit into what I have left?&quot;</source>
        <translation>«&#xa0;Est-ce que cette valeur tient dans ce qu’il me reste&#xa0;?&#xa0;»</translation>
    </message>
    <message>
        <source>YES → write 1, subtract the value</source>
        <translation>OUI → écris 1, soustrais la valeur</translation>
    </message>
    <message>
        <source>NO → write 0, move on</source>
        <translation>NON → écris 0, passe à la suite</translation>
    </message>
    <message>
        <source>Repeat for every position</source>
        <translation>Recommence pour chaque position</translation>
    </message>
    <message>
        <source>That&apos;s the whole method! Let&apos;s walk through an example.</source>
        <translation>C’est toute la méthode&#xa0;! Voyons un exemple ensemble.</translation>
    </message>
    <message>
        <source>Step by Step</source>
        <translation>Étape par étape</translation>
    </message>
    <message>
        <source>Another Example</source>
        <translation>Un autre exemple</translation>
    </message>
    <message>
        <source>The same method works for any number 0–255. Just work through each place value left to right!</source>
        <translation>La même méthode marche pour n’importe quel nombre (0–255). Il suffit de passer chaque valeur de position, de gauche à droite&#xa0;!</translation>
    </message>
    <message>
        <source>Convert this decimal number to binary. Work through each place value, then tap to check!</source>
        <translation>Convertis ce nombre décimal en binaire. Passe chaque valeur de position en revue, puis touche le bouton pour vérifier&#xa0;!</translation>
    </message>
    <message>
        <source>You&apos;ve learned decimal to binary! Head to Practice to test your skills.</source>
        <translation>Tu sais maintenant passer du décimal au binaire&#xa0;! Va dans «&#xa0;S’entraîner&#xa0;» pour tester tes compétences.</translation>
    </message>
</context>
<context>
    <name>LessonFrame</name>
    <message>
        <source>%1, page %2 of %3: %4</source>
        <extracomment>Said as a lesson opens: the lesson&apos;s name, the page&apos;s number, the number of pages and the page&apos;s title.</extracomment>
        <translation>%1, page %2 sur %3&#xa0;: %4</translation>
    </message>
    <message>
        <source>Page %1 of %2: %3</source>
        <translation>Page %1 sur %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>The button that turns back to the lesson&apos;s previous page.</extracomment>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>On a lesson&apos;s last page, the button that goes on to the lesson&apos;s drill; before it, the button that turns to the next page.</extracomment>
        <translation>S’entraîner</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
</context>
<context>
    <name>LessonMath</name>
    <message>
        <source>skip</source>
        <extracomment>A lesson row: the place value does not fit into what is left, so its digit is 0 and the row goes on to the next place value: &quot;42 &lt; 128 → skip&quot;.</extracomment>
        <translation>on passe</translation>
    </message>
</context>
<context>
    <name>LessonSpeech</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A label and what it labels, as a screen reader says them: a place value and the digit under it, &quot;16: 1&quot;, or a group of a letter&apos;s code and its digits, &quot;Prefix: 0 1 0&quot;.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Digits: %1.</source>
        <extracomment>What a screen reader says of a row of digit tiles: %1 the digits, as &quot;0, 1&quot;.</extracomment>
        <translation>Chiffres&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Powers of 2: %1.</source>
        <extracomment>What a screen reader says of the row of powers over place values: %1 the powers with their values, as &quot;2⁷ = 128, 2⁶ = 64&quot;.</extracomment>
        <translation>Puissances de 2&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Place values and digits: %1.</source>
        <extracomment>What a screen reader says of a row of digits under their place values: %1 the columns, as &quot;128: 0 OFF, 64: 1 ON&quot;.</extracomment>
        <translation>Valeurs de position et chiffres&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Digits and place values: %1.</source>
        <extracomment>What a screen reader says of a row of digits over their place values (a dash where the digit is 0): %1 the columns, as &quot;0: -, 1: 64&quot;.</extracomment>
        <translation>Chiffres et valeurs de position&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Step %1: %2</source>
        <extracomment>A numbered step as a screen reader says it: %1 its number, %2 what it says.</extracomment>
        <translation>Étape %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>A row of the subtraction method as a screen reader says it: %1 the place value, %2 its digit, %3 the comparison, as &quot;32: 1, 42 ≥ 32 ✓ → 42 - 32 = 10&quot;.</extracomment>
        <translation>%1&#xa0;: %2, %3</translation>
    </message>
    <message>
        <source>Binary number: %1.</source>
        <extracomment>The binary number a lesson page asks about, as a screen reader says it: %1 its digits, one by one.</extracomment>
        <translation>Nombre binaire&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Decimal number: %1.</source>
        <extracomment>The decimal number a lesson page asks about, as a screen reader says it.</extracomment>
        <translation>Nombre décimal&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Letter: %1.</source>
        <extracomment>The letter a lesson page asks about, as a screen reader says it: %1 the letter with its case, as &quot;lowercase r&quot;.</extracomment>
        <translation>Lettre&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <extracomment>A row that shows one thing with an arrow to another, as a screen reader says it: &quot;0 1 0 → Uppercase&quot;.</extracomment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <extracomment>A letter and its number in ASCII, as a screen reader says them: %1 the letter with its case, as &quot;capital A&quot;; %2 the number.</extracomment>
        <translation>%1 vaut %2</translation>
    </message>
    <message>
        <source>ASCII codes: %1.</source>
        <extracomment>What a screen reader says of a table of letters and their ASCII numbers: %1 the entries, as &quot;capital A is 65, capital B is 66&quot;.</extracomment>
        <translation>Codes ASCII&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>LessonTextToBinaryPage</name>
    <message>
        <source>Text to Binary</source>
        <translation>Texte en binaire</translation>
    </message>
    <message>
        <source>Going Backwards</source>
        <translation>Dans l’autre sens</translation>
    </message>
    <message>
        <source>Before, we used the 3+5 shortcut to read binary as text:</source>
        <translation>Avant, on a utilisé l’astuce 3+5 pour lire du binaire sous forme de texte&#xa0;:</translation>
    </message>
    <message>
        <source>Now we need to go the other way. Given a letter, how do we write it in binary?</source>
        <translation>Maintenant, il faut faire le chemin inverse. À partir d’une lettre, comment l’écrire en binaire&#xa0;?</translation>
    </message>
    <message>
        <source>The same 3+5 shortcut works in reverse! Just build the prefix and position instead of reading them.</source>
        <translation>La même astuce 3+5 marche à l’envers&#xa0;! Il suffit de construire le préfixe et la position au lieu de les lire.</translation>
    </message>
    <message>
        <source>The Method</source>
        <translation>La méthode</translation>
    </message>
    <message>
        <source>Given any letter, ask two questions:</source>
        <translation>Pour n’importe quelle lettre, pose-toi deux questions&#xa0;:</translation>
    </message>
    <message>
        <source>Is it uppercase or lowercase?</source>
        <translation>Est-ce une majuscule ou une minuscule&#xa0;?</translation>
    </message>
    <message>
        <source>What position is it in the alphabet?</source>
        <translation>Quelle est sa position dans l’alphabet&#xa0;?</translation>
    </message>
    <message>
        <source>Convert that position to 5-digit binary</source>
        <translation>Convertis cette position en binaire sur 5 chiffres</translation>
    </message>
    <message>
        <source>Then just combine the 3-digit prefix with the 5-digit position. Done!</source>
        <translation>Ensuite, mets bout à bout le préfixe de 3 chiffres et la position de 5 chiffres. Terminé&#xa0;!</translation>
    </message>
    <message>
        <source>Converting the Position</source>
        <translation>Convertir la position</translation>
    </message>
    <message>
        <source>The position number needs to become 5 binary digits. Use the same subtraction method from Decimal to Binary, but with only 5 place values:</source>
        <translation>Le numéro de la position doit devenir 5 chiffres binaires. Utilise la même méthode par soustraction que dans «&#xa0;Décimal en binaire&#xa0;», mais avec seulement 5 valeurs de position&#xa0;:</translation>
    </message>
    <message>
        <source>Example: convert position %1 (letter J):</source>
        <extracomment>%1 is a position in the alphabet, 10, which is that of the letter J.</extracomment>
        <translation>Exemple&#xa0;: convertis la position %1 (lettre J)&#xa0;:</translation>
    </message>
    <message>
        <source>Position %1 = %2</source>
        <extracomment>%1 is a position in the alphabet, %2 the same in binary.</extracomment>
        <translation>Position %1 = %2</translation>
    </message>
    <message>
        <source>Full Example</source>
        <translation>Exemple complet</translation>
    </message>
    <message>
        <source>Let&apos;s convert the letter %1 to binary:</source>
        <translation>Transformons la lettre %1 en binaire&#xa0;:</translation>
    </message>
    <message>
        <source>Uppercase or lowercase?</source>
        <translation>Majuscule ou minuscule&#xa0;?</translation>
    </message>
    <message>
        <source>%1 is uppercase</source>
        <translation>%1 est une majuscule</translation>
    </message>
    <message>
        <source>What position in the alphabet?</source>
        <translation>Quelle position dans l’alphabet&#xa0;?</translation>
    </message>
    <message>
        <source>%1 is the %2 letter</source>
        <extracomment>%1 is a letter, %2 an ordinal number, as &quot;13th&quot;: its position in the alphabet.</extracomment>
        <translation>%1 est la %2 lettre</translation>
    </message>
    <message>
        <source>Convert %1 to 5-digit binary</source>
        <translation>Convertis %1 en binaire sur 5 chiffres</translation>
    </message>
    <message>
        <source>Combine prefix + position</source>
        <translation>Assemble préfixe + position</translation>
    </message>
    <message>
        <source>Convert this letter to binary using the shortcut:</source>
        <translation>Convertis cette lettre en binaire avec l’astuce&#xa0;:</translation>
    </message>
    <message>
        <source>You&apos;ve learned text to binary! Head to Practice to test your skills.</source>
        <translation>Tu sais maintenant passer du texte au binaire&#xa0;! Va dans «&#xa0;S’entraîner&#xa0;» pour tester tes compétences.</translation>
    </message>
    <message>
        <source>Hint: Is it upper or lower? What position in the alphabet?</source>
        <translation>Indice&#xa0;: majuscule ou minuscule&#xa0;? Quelle position dans l’alphabet&#xa0;?</translation>
    </message>
    <message>
        <source>Case: %1 → %2</source>
        <extracomment>%1 is the letter&apos;s case, %2 the binary prefix for it. Keep %1 before %2.</extracomment>
        <translation>Lettre %1 → %2</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>The case of the letter r, in the middle of a sentence.</extracomment>
        <translation>minuscule</translation>
    </message>
    <message>
        <source>Position: %1 → %2</source>
        <extracomment>%1 is the letter&apos;s place in the alphabet, %2 its 5 binary digits. Keep %1 before %2.</extracomment>
        <translation>Position&#xa0;: %1 → %2</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <extracomment>%1 is a letter, %2 an ordinal number, as &quot;18th&quot;: the letter&apos;s position in the alphabet.</extracomment>
        <translation>%1 est la %2</translation>
    </message>
</context>
<context>
    <name>LetterLesson</name>
    <message>
        <source>  (%1 letter)</source>
        <extracomment>After a letter on the lesson&apos;s list: its place in the alphabet, &quot;13th&quot;.</extracomment>
        <translation>  (%1 lettre)</translation>
    </message>
</context>
<context>
    <name>LicenceDialog</name>
    <message>
        <source>GNU General Public License, version 3</source>
        <translation>GNU General Public License, version 3</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>LockedSectionDialog</name>
    <message>
        <source>Section Locked</source>
        <translation>Partie verrouillée</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Compris</translation>
    </message>
    <message>
        <source>Go to Learning</source>
        <translation>Aller apprendre</translation>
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
        <translation>%1, terminée</translation>
    </message>
</context>
<context>
    <name>Ordinal</name>
    <message>
        <source>%1st</source>
        <comment>of the first letter</comment>
        <translation>%1re</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>of a letter: 4th to 20th</comment>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1st</source>
        <comment>of a letter: 21st</comment>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1nd</source>
        <comment>of a letter: 2nd, 22nd</comment>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1rd</source>
        <comment>of a letter: 3rd, 23rd</comment>
        <translation>%1e</translation>
    </message>
</context>
<context>
    <name>PracticeBinaryToDecimalPage</name>
    <message>
        <source>Binary to Decimal</source>
        <translation>Binaire en décimal</translation>
    </message>
    <message>
        <source>Answer in Decimal</source>
        <translation>Réponds en décimal</translation>
    </message>
</context>
<context>
    <name>PracticeBinaryToTextPage</name>
    <message>
        <source>Binary to Text</source>
        <translation>Binaire en texte</translation>
    </message>
    <message>
        <source>Answer with a letter</source>
        <translation>Réponds avec une lettre</translation>
    </message>
</context>
<context>
    <name>PracticeDecimalToBinaryPage</name>
    <message>
        <source>Decimal to Binary</source>
        <translation>Décimal en binaire</translation>
    </message>
</context>
<context>
    <name>PracticeFeedbackPanel</name>
    <message>
        <source>Correct!</source>
        <translation>Bravo&#xa0;!</translation>
    </message>
    <message>
        <source>Not quite!</source>
        <translation>Pas tout à fait&#xa0;!</translation>
    </message>
    <message>
        <source>The answer was:</source>
        <translation>La bonne réponse était&#xa0;:</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>The button that goes on to the next question.</extracomment>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>PracticeMenuState</name>
    <message>
        <source>%1 answered · %2 % right</source>
        <extracomment>A drill&apos;s record on the practice menu: &quot;12 answered · 75 % right&quot;.</extracomment>
        <translation>Réponses&#xa0;: %1 · %2&#xa0;% de réussite</translation>
    </message>
</context>
<context>
    <name>PracticePage</name>
    <message>
        <source>Practice</source>
        <extracomment>The title of the screen that lists the drills.</extracomment>
        <translation>S’entraîner</translation>
    </message>
    <message>
        <source>Binary to Decimal</source>
        <translation>Binaire en décimal</translation>
    </message>
    <message>
        <source>Binary to Text</source>
        <translation>Binaire en texte</translation>
    </message>
    <message>
        <source>Decimal to Binary</source>
        <translation>Décimal en binaire</translation>
    </message>
    <message>
        <source>Text to Binary</source>
        <translation>Texte en binaire</translation>
    </message>
    <message>
        <source>Reset practice record</source>
        <translation>Effacer les résultats</translation>
    </message>
    <message>
        <source>Reset practice record?</source>
        <translation>Effacer les résultats&#xa0;?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>This clears the answers, streaks and missed questions of all four drills. Finished lessons stay finished.</source>
        <translation>Cela efface les réponses, les séries et les questions ratées des quatre entraînements. Les leçons terminées restent terminées.</translation>
    </message>
</context>
<context>
    <name>PracticeTextToBinaryPage</name>
    <message>
        <source>Text to Binary</source>
        <translation>Texte en binaire</translation>
    </message>
</context>
<context>
    <name>PrefixPanel</name>
    <message>
        <source>Uppercase</source>
        <translation>Majuscule</translation>
    </message>
    <message>
        <source>Lowercase</source>
        <translation>Minuscule</translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message>
        <source>What is %1 in decimal?</source>
        <translation>Combien vaut %1 en décimal&#xa0;?</translation>
    </message>
    <message>
        <source>What is %1 in binary?</source>
        <translation>Écris %1 en binaire.</translation>
    </message>
    <message>
        <source>Which letter is %1?</source>
        <translation>Quelle lettre est %1&#xa0;?</translation>
    </message>
</context>
<context>
    <name>QuestionCard</name>
    <message>
        <source>Hide place values</source>
        <translation>Masquer les valeurs de position</translation>
    </message>
    <message>
        <source>Show place values</source>
        <translation>Afficher les valeurs de position</translation>
    </message>
</context>
<context>
    <name>RevealArea</name>
    <message>
        <source>Show answer</source>
        <translation>Voir la réponse</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
</context>
<context>
    <name>SaveProblem</name>
    <message>
        <source>no home folder is set</source>
        <translation>aucun dossier personnel n’est défini</translation>
    </message>
    <message>
        <source>its folder cannot be created</source>
        <translation>son dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>le dossier est en lecture seule</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>something else is stored where the progress file belongs</source>
        <translation>autre chose occupe la place du fichier de progression</translation>
    </message>
    <message>
        <source>the file is a link that leads nowhere</source>
        <translation>le fichier est un lien qui ne mène nulle part</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>le fichier n’a pas pu être lu</translation>
    </message>
    <message>
        <source>another program keeps the file locked</source>
        <translation>un autre programme garde le fichier verrouillé</translation>
    </message>
    <message>
        <source>something else is stored where its lock file belongs</source>
        <translation>autre chose occupe la place de son fichier de verrouillage</translation>
    </message>
    <message>
        <source>the progress file has grown too large</source>
        <translation>le fichier de progression est devenu trop gros</translation>
    </message>
    <message>
        <source>the computer reported a problem (%1)</source>
        <extracomment>%1 the system&apos;s own message.</extracomment>
        <translation>l’ordinateur a signalé un problème (%1)</translation>
    </message>
</context>
<context>
    <name>SaveStatus</name>
    <message>
        <source>Tavorin is waiting for another program to release your progress file.</source>
        <translation>Tavorin attend qu’un autre programme libère ton fichier de progression.</translation>
    </message>
    <message>
        <source>Tavorin could not save your progress: %1. It will try again.</source>
        <extracomment>%1 the reason, e.g. &quot;the disk is full&quot;.</extracomment>
        <translation>Tavorin n’a pas pu enregistrer ta progression&#xa0;: %1. Il va réessayer.</translation>
    </message>
    <message>
        <source>Tavorin could not read your progress: %1. It was kept as %2.</source>
        <extracomment>%1 the reason, e.g. &quot;the progress file has grown too large&quot;; %2 the name of the copy.</extracomment>
        <translation>Tavorin n’a pas pu lire ta progression&#xa0;: %1. Le fichier a été conservé sous le nom %2.</translation>
    </message>
    <message>
        <source>Tavorin could not read your progress: %1.</source>
        <extracomment>%1 the reason, e.g. &quot;the file could not be read&quot;.</extracomment>
        <translation>Tavorin n’a pas pu lire ta progression&#xa0;: %1.</translation>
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
        <translation>Partie %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Section %1, locked</source>
        <translation>Partie %1, verrouillée</translation>
    </message>
    <message>
        <source>Section %1</source>
        <translation>Partie %1</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>space</source>
        <extracomment>The space character, as a screen reader says it.</extracomment>
        <translation>espace</translation>
    </message>
    <message>
        <source>capital %1</source>
        <extracomment>An uppercase letter as a screen reader says it: &quot;capital B&quot;.</extracomment>
        <translation>%1 majuscule</translation>
    </message>
    <message>
        <source>lowercase %1</source>
        <extracomment>A lowercase letter as a screen reader says it: &quot;lowercase b&quot;.</extracomment>
        <translation>%1 minuscule</translation>
    </message>
    <message>
        <source>digit %1 differs</source>
        <extracomment>Which digit of an answer differs from the right one, counted from 1 at the left.</extracomment>
        <translation>le chiffre %1 est différent</translation>
    </message>
    <message numerus="yes">
        <source>digits %1 and %2 differ</source>
        <extracomment>%1 the differing digits but the last, &quot;1, 4&quot;; %2 the last, &quot;8&quot;. Counted from 1 at the left. A plural message, for the languages with a form for two: n is how many differ.</extracomment>
        <translation>
            <numerusform>les chiffres %1 et %2 sont différents</numerusform>
            <numerusform>les chiffres %1 et %2 sont différents</numerusform>
        </translation>
    </message>
    <message>
        <source>Place values: %1.</source>
        <extracomment>What a screen reader says of a row of place values: %1 the values, as &quot;16, 8, 4, 2, 1&quot;.</extracomment>
        <translation>Valeurs de position&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>TryItPage</name>
    <message>
        <source>Try It Yourself!</source>
        <translation>À toi de jouer&#xa0;!</translation>
    </message>
</context>
<context>
    <name>UnsavedProgressDialog</name>
    <message>
        <source>Your progress is not saved yet.</source>
        <translation>Ta progression n’est pas encore enregistrée.</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>Quitter quand même</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>a letter in quotes</comment>
        <translation>«&#xa0;%1&#xa0;»</translation>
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
