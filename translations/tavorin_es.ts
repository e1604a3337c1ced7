<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Tavorin</source>
        <translation>Acerca de Tavorin</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Learn how numbers and letters are written in binary.</source>
        <translation>Aprende cómo se escriben los números y las letras en binario.</translation>
    </message>
    <message>
        <source>Copyright 2026 The Tavorin developers</source>
        <translation>Copyright 2026 Los desarrolladores de Tavorin</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licencia</translation>
    </message>
    <message>
        <source>GNU General Public License, version 3 or later</source>
        <translation>Licencia Pública General de GNU, versión 3 o posterior</translation>
    </message>
    <message>
        <source>Read the licence</source>
        <translation>Leer la licencia</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Fuentes</translation>
    </message>
    <message>
        <source>Material Icons — Apache License 2.0</source>
        <extracomment>The fonts Tavorin uses, each with its licence. The font names stay as they are.</extracomment>
        <translation>Material Icons — Licencia Apache 2.0</translation>
    </message>
    <message>
        <source>Roboto — Apache License 2.0</source>
        <translation>Roboto — Licencia Apache 2.0</translation>
    </message>
    <message>
        <source>DejaVu Sans Mono — Bitstream Vera and DejaVu licence</source>
        <translation>DejaVu Sans Mono — Licencia de Bitstream Vera y DejaVu</translation>
    </message>
    <message>
        <source>This is version %1.</source>
        <extracomment>The version line as a screen reader says it: %1 is the version, as &quot;1.2.0&quot;.</extracomment>
        <translation>Esta es la versión %1.</translation>
    </message>
</context>
<context>
    <name>AnswerReview</name>
    <message>
        <source>The %1 place should be %2.</source>
        <translation>En el lugar del %1 debería ir un %2.</translation>
    </message>
    <message>
        <source>Your answer: %1</source>
        <extracomment>%1 the learner&apos;s answer, e.g. &quot;4 = 00000100&quot; or &quot;A&quot; = 01000001.</extracomment>
        <translation>Tu respuesta: %1</translation>
    </message>
    <message>
        <source>Your answer: %1, %2</source>
        <extracomment>The learner&apos;s answer as a screen reader says it, then which digits differ: %1 &quot;4 = 0 0 0 0 0 1 0 0&quot;, %2 &quot;digit 6 differs&quot;.</extracomment>
        <translation>Tu respuesta: %1, %2</translation>
    </message>
    <message>
        <source>You read the digits as a decimal number: each binary place is worth twice the place to its right.</source>
        <translation>Has leído los dígitos como un número decimal: en binario, cada lugar vale el doble que el que tiene a su derecha.</translation>
    </message>
    <message>
        <source>8 binary digits can hold at most 255.</source>
        <translation>Con 8 dígitos binarios se puede llegar como máximo a 255.</translation>
    </message>
    <message>
        <source>You read the digits from the wrong end: the rightmost digit is worth 1.</source>
        <translation>Has leído los dígitos empezando por el lado equivocado: el dígito de más a la derecha vale 1.</translation>
    </message>
    <message>
        <source>You counted the 1s: add up the place values of the 1s instead.</source>
        <translation>Has contado cuántos 1 hay: en lugar de eso, suma los valores posicionales de los 1.</translation>
    </message>
    <message>
        <source>Your place values start at 2: the rightmost digit is worth 1.</source>
        <translation>Tus valores posicionales empiezan en 2: el dígito de más a la derecha vale 1.</translation>
    </message>
    <message>
        <source>You left out the %1.</source>
        <extracomment>%1 a place value: 128, 64, ..., 1.</extracomment>
        <translation>Te has olvidado del %1.</translation>
    </message>
    <message>
        <source>The %1 place holds 0, so it adds nothing.</source>
        <translation>En el lugar del %1 hay un 0, así que no suma nada.</translation>
    </message>
    <message>
        <source>Your digits are in reverse order: the biggest place value comes first.</source>
        <translation>Tus dígitos están al revés: el valor posicional más grande va primero.</translation>
    </message>
    <message>
        <source>Your answer has an extra digit at the end, which doubles its value.</source>
        <translation>Tu respuesta tiene un dígito de más al final, y eso duplica su valor.</translation>
    </message>
    <message>
        <source>Your answer is missing its last digit.</source>
        <translation>A tu respuesta le falta el último dígito.</translation>
    </message>
    <message>
        <source>A letter&apos;s code has 8 digits: keep the leading 0.</source>
        <translation>El código de una letra tiene 8 dígitos: no quites el 0 del principio.</translation>
    </message>
    <message>
        <source>Right position, wrong case: %1 letters start with %2.</source>
        <extracomment>%1 &quot;uppercase&quot; or &quot;lowercase&quot;; %2 the 3-digit prefix.</extracomment>
        <translation>La posición está bien, pero no si es mayúscula o minúscula: las letras en %1 empiezan por %2.</translation>
    </message>
    <message>
        <source>Positions count from 1: %1 is the %2 letter, %3.</source>
        <extracomment>%1 the letter; %2 its place in the alphabet as an ordinal, &quot;13th&quot;; %3 that place in 5 binary digits.</extracomment>
        <translation>Las posiciones se cuentan desde 1: %1 es la %2 letra, que en binario es %3.</translation>
    </message>
    <message>
        <source>Your digits are in reverse order: the prefix comes first.</source>
        <translation>Tus dígitos están al revés: el prefijo va primero.</translation>
    </message>
    <message>
        <source>Answer with a single letter.</source>
        <translation>Responde con una sola letra.</translation>
    </message>
    <message>
        <source>Right letter, wrong case: prefix %1 means %2.</source>
        <extracomment>%1 the 3-digit prefix; %2 &quot;uppercase&quot; or &quot;lowercase&quot;.</extracomment>
        <translation>La letra está bien, pero no si es mayúscula o minúscula: el prefijo %1 significa %2.</translation>
    </message>
    <message>
        <source>Positions count from 1: %1 is %2, the %3 letter.</source>
        <extracomment>%1 5 binary digits; %2 their value; %3 the same as an ordinal, &quot;13th&quot;.</extracomment>
        <translation>Las posiciones se cuentan desde 1: %1 es %2, la %3 letra.</translation>
    </message>
</context>
<context>
    <name>BackArrow</name>
    <message>
        <source>Home</source>
        <extracomment>The home screen, as the back arrow names it: &quot;Back to Home&quot;.</extracomment>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Back to %1</source>
        <extracomment>The back arrow&apos;s name for a screen reader: %1 is the screen it returns to.</extracomment>
        <translation>Volver a %1</translation>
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
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Símbolos</translation>
    </message>
</context>
<context>
    <name>ChartPage</name>
    <message>
        <source>Decimal</source>
        <extracomment>The chart&apos;s columns, as the line under its title names them.</extracomment>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binario</translation>
    </message>
    <message>
        <source>Reference Chart</source>
        <translation>Tabla de referencia</translation>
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
        <translation>%1, pestaña %2 de %3</translation>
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
        <translation>Códigos %1</translation>
    </message>
</context>
<context>
    <name>DotIndicator</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>DrillFrame</name>
    <message>
        <source>Check</source>
        <extracomment>The button that checks the learner&apos;s answer.</extracomment>
        <translation>Comprobar</translation>
    </message>
</context>
<context>
    <name>DrillState</name>
    <message>
        <source>You got this one wrong before. Now it&apos;s right!</source>
        <translation>Esta la habías fallado antes. ¡Ahora la has acertado!</translation>
    </message>
    <message>
        <source>Streak: %1 · Best: %2</source>
        <translation>Racha: %1 · Mejor: %2</translation>
    </message>
    <message>
        <source>Streak %1, best %2.</source>
        <extracomment>What a screen reader says of &quot;Streak: %1 · Best: %2&quot;: the current and the best run of right answers, as a sentence of its own.</extracomment>
        <translation>Racha %1, mejor %2.</translation>
    </message>
</context>
<context>
    <name>ExampleHeading</name>
    <message>
        <source>Let&apos;s convert %1 to binary:</source>
        <translation>Vamos a pasar %1 a binario:</translation>
    </message>
</context>
<context>
    <name>Explanation</name>
    <message>
        <source>uppercase</source>
        <translation>mayúscula</translation>
    </message>
    <message>
        <source>lowercase</source>
        <translation>minúscula</translation>
    </message>
    <message>
        <source>The binary was %1.
The ON place values are: %2.
%3 = %4</source>
        <extracomment>%1 the question&apos;s 8 binary digits; %2 the place values of its 1s, as &quot;16, 4, 1&quot;; %3 their sum, as &quot;16 + 4 + 1&quot;; %4 the number.</extracomment>
        <translation>El número binario era %1.
Los valores posicionales encendidos (ON) son: %2.
%3 = %4</translation>
    </message>
    <message>
        <source>%1 fits into %2</source>
        <extracomment>A place value that can be taken from what is left: &quot;16 fits into 21&quot;.</extracomment>
        <translation>%1 cabe en %2</translation>
    </message>
    <message>
        <source>Start with %1 and subtract place values that fit:
%2.
Result: %3</source>
        <extracomment>%1 the number; %2 the place values that fit, as &quot;16 fits into 21, 4 fits into 5&quot;; %3 the answer&apos;s 8 binary digits.</extracomment>
        <translation>Empieza por %1 y resta los valores posicionales que quepan:
%2.
Resultado: %3</translation>
    </message>
    <message>
        <source>%1 is %2 → prefix %3.
It is the %4 letter → %5 in binary.
Combined: %6</source>
        <extracomment>%1 the letter in quotes; %2 &quot;uppercase&quot; or &quot;lowercase&quot;; %3 the 3-digit prefix; %4 the letter&apos;s place in the alphabet as an ordinal, &quot;13th&quot;; %5 that place in 5 binary digits; %6 all 8 digits.</extracomment>
        <translation>%1 es %2 → prefijo %3.
Es la %4 letra → %5 en binario.
Todo junto: %6</translation>
    </message>
    <message>
        <source>The binary was %1.
Prefix %2 = %3.
Last 5 digits = %4 = %5 letter of the alphabet = %6</source>
        <extracomment>%1 the question&apos;s 8 binary digits; %2 its 3-digit prefix; %3 &quot;uppercase&quot; or &quot;lowercase&quot;; %4 the letter&apos;s place in the alphabet as a number; %5 the same as an ordinal, &quot;13th&quot;; %6 the letter in quotes.</extracomment>
        <translation>El número binario era %1.
Prefijo %2 = %3.
Últimos 5 dígitos = %4 = %5 letra del abecedario = %6</translation>
    </message>
    <message>
        <source>The binary was %1.
No place value is ON, so the number is 0.</source>
        <extracomment>%1 the question&apos;s 8 binary digits, all of them 0.</extracomment>
        <translation>El número binario era %1.
Ningún valor posicional está encendido (ON), así que el número es 0.</translation>
    </message>
    <message>
        <source>Start with 0: no place value fits.
Result: %1.</source>
        <extracomment>%1 the answer&apos;s 8 binary digits, all of them 0.</extracomment>
        <translation>Empieza por 0: no cabe ningún valor posicional.
Resultado: %1.</translation>
    </message>
</context>
<context>
    <name>HistoryDetailPage</name>
    <message>
        <source>Section %1 of %2</source>
        <translation>Sección %1 de %2</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>History of Binary</source>
        <translation>Historia del binario</translation>
    </message>
    <message>
        <source>Loading progress</source>
        <translation>Cargando el progreso</translation>
    </message>
</context>
<context>
    <name>HistoryPageState</name>
    <message>
        <source>%1 of %2 sections unlocked</source>
        <translation>%1 de %2 secciones desbloqueadas</translation>
    </message>
    <message numerus="yes">
        <source>Complete %n more learning section(s) to unlock this section!

Head to the Learning area and finish a lesson to earn your next unlock.</source>
        <translation>
            <numerusform>¡Completa %n lección más para desbloquear esta sección!

Ve al apartado de Aprendizaje y termina una lección para conseguir tu próximo desbloqueo.</numerusform>
            <numerusform>¡Completa %n lecciones más para desbloquear esta sección!

Ve al apartado de Aprendizaje y termina una lección para conseguir tu próximo desbloqueo.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistorySection</name>
    <message>
        <source>Ancient Origins</source>
        <translation>Orígenes antiguos</translation>
    </message>
    <message>
        <source>Long before computers, people noticed that the world often comes in pairs: day and night, light and dark, yes and no. Many ancient cultures saw life as a balance of two opposites. Hidden in that idea is the trick behind every computer: with just two choices, repeated often enough, you can describe almost anything.

In ancient India, around 300 to 200 BC, a scholar named Pingala wrote the Chandaḥśāstra, a book on the rhythms of Sanskrit poetry. Every syllable of a verse is either short or long, so Pingala listed all the patterns of short and long syllables and gave each its own number, a method much like counting in binary.

In China, the I Ching, or Book of Changes, is even older, going back to about 1000 BC. It is built from hexagrams: stacks of six lines, each broken or unbroken. A broken line stands for yin, an unbroken line for yang. Write yin as 0 and yang as 1, and every hexagram becomes a six-digit binary number: 64 in all.</source>
        <translation>Mucho antes de que existieran los ordenadores, la gente se dio cuenta de que el mundo suele presentarse en parejas: el día y la noche, la luz y la oscuridad, el sí y el no. Muchas culturas antiguas veían la vida como un equilibrio entre dos opuestos. En esa idea se esconde el truco en el que se basa todo ordenador: con solo dos opciones, repetidas las veces suficientes, se puede describir casi cualquier cosa.

En la antigua India, hacia los años 300 a 200 a. C., un sabio llamado Pingala escribió el Chandaḥśāstra, un libro sobre los ritmos de la poesía en sánscrito. Cada sílaba de un verso es breve o larga, así que Pingala hizo una lista de todas las combinaciones de sílabas breves y largas y le dio a cada una su propio número, un método muy parecido a contar en binario.

En China, el I Ching, o Libro de los Cambios, es todavía más antiguo: se remonta a alrededor del año 1000 a. C. Está formado por hexagramas: grupos de seis líneas, una encima de otra, cada una partida o entera. Una línea partida representa el yin, y una línea entera, el yang. Si escribes el yin como 0 y el yang como 1, cada hexagrama se convierte en un número binario de seis dígitos: 64 en total.</translation>
    </message>
    <message>
        <source>Leibniz &amp; Modern Binary</source>
        <translation>Leibniz y el binario moderno</translation>
    </message>
    <message>
        <source>The binary number system we use today was set out by Gottfried Wilhelm Leibniz, a German mathematician and philosopher who also helped to invent calculus. He worked out how to count with only 0 and 1 in 1679. He explained it in letters from 1696 but published it only in 1703.

In 1703 Leibniz published an article in French called &quot;Explication de l&apos;Arithmétique Binaire&quot;, which means &quot;Explanation of Binary Arithmetic&quot;. It showed how every number can be written with just two digits, and it set out the rules for adding, subtracting, multiplying and dividing binary numbers. Leibniz also saw a deeper meaning in his system: 1 stood for something and 0 for nothing, and everything could be built from the two.

Among the people he wrote to was Joachim Bouvet, a French missionary living in China. In 1701 Leibniz sent him his binary arithmetic. Bouvet replied that an old arrangement of the 64 I Ching hexagrams followed the same sequence: read as binary, they counted from 0 to 63.</source>
        <translation>El sistema de numeración binario que usamos hoy lo describió Gottfried Wilhelm Leibniz, un matemático y filósofo alemán que también ayudó a inventar el cálculo. En 1679 averiguó cómo contar usando solo el 0 y el 1. Lo explicó en cartas a partir de 1696, pero no lo publicó hasta 1703.

En 1703, Leibniz publicó un artículo en francés titulado «Explication de l&apos;Arithmétique Binaire», que significa «Explicación de la aritmética binaria». En él mostraba cómo cualquier número se puede escribir con solo dos dígitos, y explicaba las reglas para sumar, restar, multiplicar y dividir números binarios. Leibniz también veía en su sistema un significado más profundo: el 1 representaba algo y el 0, la nada, y a partir de los dos se podía construir todo.

Entre las personas con las que se escribía estaba Joachim Bouvet, un misionero francés que vivía en China. En 1701, Leibniz le envió su aritmética binaria. Bouvet le respondió que una antigua ordenación de los 64 hexagramas del I Ching seguía la misma secuencia: leídos como números binarios, contaban del 0 al 63.</translation>
    </message>
    <message>
        <source>Boolean Logic &amp; Early Machines</source>
        <translation>Lógica booleana y primeras máquinas</translation>
    </message>
    <message>
        <source>In 1854 the English mathematician George Boole published a book called &quot;An Investigation of the Laws of Thought&quot;. Boole wanted to write logic as algebra. In his system every statement has one of only two values, TRUE or FALSE, and statements are combined with simple operations that we now call AND, OR and NOT.

For more than 80 years Boolean algebra was mostly a subject for mathematicians. Then, in 1937, Claude Shannon, a student at the Massachusetts Institute of Technology (MIT), wrote a master&apos;s thesis about electrical switching circuits. He showed that a switch that is ON or OFF behaves exactly like a 1 or a 0 in Boole&apos;s algebra, so wired-up switches can carry out any logical operation, and arithmetic too.

This insight became the foundation of digital circuit design: the chips inside a phone or computer are huge collections of tiny switches that follow Boole&apos;s rules. Shannon later founded information theory, the mathematics of sending and storing messages, and he is known as the father of information theory.</source>
        <translation>En 1854, el matemático inglés George Boole publicó un libro titulado «An Investigation of the Laws of Thought» («Una investigación sobre las leyes del pensamiento»). Boole quería escribir la lógica como si fuera álgebra. En su sistema, cada afirmación solo puede tener uno de dos valores, VERDADERO o FALSO, y las afirmaciones se combinan con operaciones sencillas que hoy llamamos Y, O y NO (en inglés, AND, OR y NOT).

Durante más de 80 años, el álgebra de Boole fue sobre todo un tema para matemáticos. Entonces, en 1937, Claude Shannon, un estudiante del Instituto Tecnológico de Massachusetts (MIT), escribió una tesis de máster sobre los circuitos eléctricos de conmutación. Demostró que un interruptor, que puede estar ENCENDIDO o APAGADO, se comporta exactamente como un 1 o un 0 en el álgebra de Boole, así que, conectando interruptores entre sí, se puede realizar cualquier operación lógica, y también cálculos aritméticos.

Esta idea se convirtió en la base del diseño de circuitos digitales: los chips que hay dentro de un teléfono o de un ordenador son enormes conjuntos de diminutos interruptores que siguen las reglas de Boole. Más adelante, Shannon fundó la teoría de la información, las matemáticas que estudian cómo enviar y guardar mensajes, y por eso se le conoce como el padre de la teoría de la información.</translation>
    </message>
    <message>
        <source>The Computer Revolution</source>
        <translation>La revolución informática</translation>
    </message>
    <message>
        <source>The first large electronic computers were built in the 1940s. ENIAC, completed in 1945 at the University of Pennsylvania, filled a room and used about 18,000 vacuum tubes. It was general-purpose, able to solve many kinds of problems, but inside it still counted in decimal.

In 1945 the mathematician John von Neumann wrote a report describing a new computer called EDVAC. Its key idea was the stored program: the instructions that tell the computer what to do are kept in the same memory as the data, and both are written in binary. Almost every computer built since then follows this design.

Early computers were huge, hot and often broke down. The transistor, invented in 1947 at Bell Labs, was a small, reliable switch that replaced the vacuum tube. In 1958 Jack Kilby built the first integrated circuit, several parts on one piece of material. From the 1950s to the 1970s computers shrank from whole rooms to desktops, and chips kept improving until they held millions, and now billions, of binary switches.</source>
        <translation>Los primeros grandes ordenadores electrónicos se construyeron en la década de 1940. ENIAC, terminado en 1945 en la Universidad de Pensilvania, ocupaba una sala entera y usaba unas 18&#xa0;000 válvulas de vacío. Era de uso general, es decir, capaz de resolver muchos tipos de problemas, pero por dentro seguía contando en decimal.

En 1945, el matemático John von Neumann escribió un informe en el que describía un nuevo ordenador llamado EDVAC. Su idea clave era el programa almacenado: las instrucciones que le dicen al ordenador lo que tiene que hacer se guardan en la misma memoria que los datos, y ambos se escriben en binario. Casi todos los ordenadores construidos desde entonces siguen este diseño.

Los primeros ordenadores eran enormes, se calentaban mucho y se estropeaban a menudo. El transistor, inventado en 1947 en los Laboratorios Bell, era un interruptor pequeño y fiable que sustituyó a la válvula de vacío. En 1958, Jack Kilby construyó el primer circuito integrado: varias piezas sobre un solo trozo de material. Entre las décadas de 1950 y 1970, los ordenadores pasaron de ocupar salas enteras a caber encima de una mesa, y los chips siguieron mejorando hasta contener millones, y hoy miles de millones, de interruptores binarios.</translation>
    </message>
    <message>
        <source>Binary in the Modern World</source>
        <translation>El binario en el mundo actual</translation>
    </message>
    <message>
        <source>Today binary is everywhere. Every photo you take, every song you play, every message you send and every web page you open is stored and moved as a long sequence of 0s and 1s.

Text becomes binary through codes such as ASCII and Unicode, which give every character a number. The capital letter &quot;A&quot; is 65 in decimal, or 01000001 in binary. Unicode covers well over a hundred thousand characters, from the world&apos;s writing systems to emoji.

Pictures are made of tiny dots called pixels, each storing its amounts of red, green and blue light as binary numbers. Sound is recorded by measuring the sound wave thousands of times a second, each sample a binary number. A video is many pictures shown one after another, with sound.

On the internet, data travels in small packets carrying binary addresses, which routers read to pass each packet on until it arrives. And all of it still rests on the two digits that Leibniz formalised over 300 years ago: 0 and 1.</source>
        <translation>Hoy el binario está en todas partes. Cada foto que haces, cada canción que escuchas, cada mensaje que envías y cada página web que abres se guarda y se transmite como una larga secuencia de 0 y 1.

El texto se convierte en binario gracias a códigos como ASCII y Unicode, que asignan un número a cada carácter. La letra mayúscula «A» es 65 en decimal, o 01000001 en binario. Unicode abarca mucho más de cien mil caracteres, desde los sistemas de escritura de todo el mundo hasta los emojis.

Las imágenes están formadas por puntos diminutos llamados píxeles, y cada uno guarda sus cantidades de luz roja, verde y azul como números binarios. El sonido se graba midiendo la onda sonora miles de veces por segundo, y cada una de esas muestras es un número binario. Un vídeo está formado por muchas imágenes que se muestran una detrás de otra, con sonido.

En internet, los datos viajan en pequeños paquetes que llevan direcciones binarias; los routers las leen para ir pasando cada paquete de uno a otro hasta que llega a su destino. Y todo esto sigue basándose en los dos dígitos que Leibniz formalizó hace más de 300 años: el 0 y el 1.</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>About Tavorin</source>
        <translation>Acerca de Tavorin</translation>
    </message>
    <message>
        <source>Reference Chart</source>
        <translation>Tabla de referencia</translation>
    </message>
    <message>
        <source>Made Simple</source>
        <extracomment>The home screen&apos;s headline, the line under &quot;Tavorin&quot;.</extracomment>
        <translation>Binario fácil</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Aprendizaje</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>The home screen&apos;s button into the practice drills.</extracomment>
        <translation>Práctica</translation>
    </message>
</context>
<context>
    <name>KeypadDrill</name>
    <message>
        <source>Only 8 digits fit</source>
        <translation>Solo caben 8 dígitos</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What is left of the answer once its last digit is erased.</extracomment>
        <translation>vacía</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>LanguageButton</name>
    <message>
        <source>Language</source>
        <extracomment>The home screen&apos;s button that lists the languages Tavorin speaks.</extracomment>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>Language menu</source>
        <extracomment>Said by a screen reader as the language menu opens.</extracomment>
        <translation>Menú de idiomas</translation>
    </message>
</context>
<context>
    <name>LearningPage</name>
    <message>
        <source>Learning</source>
        <translation>Aprendizaje</translation>
    </message>
    <message>
        <source>Binary to Decimal</source>
        <translation>De binario a decimal</translation>
    </message>
    <message>
        <source>Binary to Text</source>
        <translation>De binario a texto</translation>
    </message>
    <message>
        <source>Decimal to Binary</source>
        <translation>De decimal a binario</translation>
    </message>
    <message>
        <source>Text to Binary</source>
        <translation>De texto a binario</translation>
    </message>
</context>
<context>
    <name>LessonBinaryToDecimalPage</name>
    <message>
        <source>Binary to Decimal</source>
        <translation>De binario a decimal</translation>
    </message>
    <message>
        <source>What is Binary?</source>
        <translation>¿Qué es el binario?</translation>
    </message>
    <message>
        <source>You count with 10 digits every day:</source>
        <translation>Todos los días cuentas con 10 dígitos:</translation>
    </message>
    <message>
        <source>This is called Decimal (base 10)</source>
        <translation>Esto se llama sistema decimal (base 10)</translation>
    </message>
    <message>
        <source>Computers only use 2 digits:</source>
        <translation>Los ordenadores solo usan 2 dígitos:</translation>
    </message>
    <message>
        <source>This is called Binary (base 2)</source>
        <translation>Esto se llama sistema binario (base 2)</translation>
    </message>
    <message>
        <source>Every number you know (like 42 or 255) can be written using just 0s and 1s.</source>
        <translation>Cualquier número que conozcas (como 42 o 255) se puede escribir solo con ceros y unos.</translation>
    </message>
    <message>
        <source>Place Values</source>
        <translation>Valores posicionales</translation>
    </message>
    <message>
        <source>In decimal, each position is worth 10× more than the one to its right:</source>
        <translation>En decimal, cada posición vale 10× más que la que tiene a su derecha:</translation>
    </message>
    <message>
        <source>In binary, each position is worth 2× more:</source>
        <translation>En binario, cada posición vale 2× más:</translation>
    </message>
    <message>
        <source>Each position doubles from right to left</source>
        <translation>De derecha a izquierda, cada posición vale el doble</translation>
    </message>
    <message>
        <source>These values come from powers of 2:</source>
        <translation>Estos valores son potencias de 2:</translation>
    </message>
    <message>
        <source>An 8-digit binary number can represent any value from 0 to 255. Need bigger numbers? Just add more digits! For example, 16 digits gets you up to 65,535.</source>
        <translation>Un número binario de 8 dígitos puede representar cualquier valor del 0 al 255. ¿Necesitas números más grandes? ¡Solo tienes que añadir más dígitos! Por ejemplo, con 16 dígitos llegas hasta 65 535.</translation>
    </message>
    <message>
        <source>Reading Binary</source>
        <translation>Cómo leer en binario</translation>
    </message>
    <message>
        <source>Each digit in binary is either ON (1) or OFF (0).</source>
        <translation>Cada dígito en binario está encendido, ON (1), o apagado, OFF (0).</translation>
    </message>
    <message>
        <source>Let&apos;s read the number:</source>
        <translation>Vamos a leer este número:</translation>
    </message>
    <message>
        <source>Only the ON bits matter! Ignore anything that is OFF. Here the 16, 4, and 1 positions are ON.</source>
        <translation>¡Solo cuentan los bits encendidos (ON)! No hagas caso de los que están apagados (OFF). Aquí están encendidas las posiciones del 16, el 4 y el 1.</translation>
    </message>
    <message>
        <source>Adding It Up</source>
        <translation>A sumar</translation>
    </message>
    <message>
        <source>From the last page, we found the ON positions. Now just add them together:</source>
        <translation>En la página anterior encontramos las posiciones encendidas (ON). Ahora solo tienes que sumarlas:</translation>
    </message>
    <message>
        <source>That&apos;s it! Three steps to convert any binary number:</source>
        <translation>¡Y ya está! Tres pasos para pasar a decimal cualquier número binario:</translation>
    </message>
    <message>
        <source>Write out the place values</source>
        <translation>Escribe los valores posicionales</translation>
    </message>
    <message>
        <source>Find which positions are ON</source>
        <translation>Busca qué posiciones están encendidas (ON)</translation>
    </message>
    <message>
        <source>Add the ON values together</source>
        <translation>Suma los valores encendidos (ON)</translation>
    </message>
    <message>
        <source>%1 in binary = %2 in decimal!</source>
        <translation>¡%1 en binario = %2 en decimal!</translation>
    </message>
    <message>
        <source>Use the three steps to convert this binary number. Take your time, then tap below to check!</source>
        <translation>Usa los tres pasos para pasar este número binario a decimal. Tómate tu tiempo y luego pulsa abajo para comprobarlo.</translation>
    </message>
    <message>
        <source>You&apos;ve learned how to read binary! Head to Practice to test your skills.</source>
        <translation>¡Ya sabes leer en binario! Ve a Práctica para poner a prueba lo que sabes.</translation>
    </message>
</context>
<context>
    <name>LessonBinaryToTextPage</name>
    <message>
        <source>Binary to Text</source>
        <translation>De binario a texto</translation>
    </message>
    <message>
        <source>What is ASCII?</source>
        <translation>¿Qué es ASCII?</translation>
    </message>
    <message>
        <source>Computers only understand numbers. So every letter is assigned a number using a system called ASCII.</source>
        <translation>Los ordenadores solo entienden números. Por eso, a cada letra se le asigna un número con un sistema llamado ASCII.</translation>
    </message>
    <message>
        <source>You could convert binary to decimal, then look up the character. But there&apos;s a much faster shortcut!</source>
        <translation>Podrías pasar el binario a decimal y luego buscar el carácter. ¡Pero hay un atajo mucho más rápido!</translation>
    </message>
    <message>
        <source>The 3 + 5 Split</source>
        <translation>La división 3 + 5</translation>
    </message>
    <message>
        <source>Every letter in binary is 8 digits. The shortcut is to split it into two parts:</source>
        <translation>En binario, cada letra tiene 8 dígitos. El atajo consiste en dividirla en dos partes:</translation>
    </message>
    <message>
        <source>Upper or lowercase?</source>
        <translation>¿Mayúscula o minúscula?</translation>
    </message>
    <message>
        <source>First 3 digits</source>
        <translation>Primeros 3 dígitos</translation>
    </message>
    <message>
        <source>Position in alphabet</source>
        <translation>Posición en el abecedario</translation>
    </message>
    <message>
        <source>Last 5 digits</source>
        <translation>Últimos 5 dígitos</translation>
    </message>
    <message>
        <source>Just two prefixes to remember: %1 for UPPER, %2 for lower.</source>
        <extracomment>%1 and %2 are the binary prefixes of upper- and lowercase letters.</extracomment>
        <translation>Solo tienes que recordar dos prefijos: %1 para MAYÚSCULAS y %2 para minúsculas.</translation>
    </message>
    <message>
        <source>The Last 5 Digits</source>
        <translation>Los últimos 5 dígitos</translation>
    </message>
    <message>
        <source>The last 5 digits tell you the position in the alphabet. Convert them to decimal using the place values:</source>
        <translation>Los últimos 5 dígitos te dicen la posición en el abecedario. Pásalos a decimal con los valores posicionales:</translation>
    </message>
    <message>
        <source>The last 5 digits give you a number from 1–26, which matches A–Z perfectly!</source>
        <translation>Los últimos 5 dígitos te dan un número del 1 al 26, ¡que encaja perfectamente con las letras A–Z!</translation>
    </message>
    <message>
        <source>Full Example</source>
        <translation>Ejemplo completo</translation>
    </message>
    <message>
        <source>Let&apos;s convert this binary to a letter:</source>
        <translation>Vamos a pasar este número binario a una letra:</translation>
    </message>
    <message>
        <source>Prefix</source>
        <extracomment>The first 3 digits of a letter&apos;s code, which give its case.</extracomment>
        <translation>Prefijo</translation>
    </message>
    <message>
        <source>Position</source>
        <extracomment>The last 5 digits of a letter&apos;s code, which give its position in the alphabet.</extracomment>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Check the prefix</source>
        <translation>Mira el prefijo</translation>
    </message>
    <message>
        <source>Uppercase</source>
        <extracomment>The case the prefix 010 stands for.</extracomment>
        <translation>Mayúscula</translation>
    </message>
    <message>
        <source>Convert last 5 digits</source>
        <translation>Pasa a decimal los últimos 5 dígitos</translation>
    </message>
    <message>
        <source>Find the %1 letter</source>
        <extracomment>%1 is an ordinal number, as &quot;10th&quot;: the letter&apos;s position in the alphabet.</extracomment>
        <translation>Busca la %1 letra</translation>
    </message>
    <message>
        <source>%1 letter → %2</source>
        <extracomment>%1 is an ordinal number, as &quot;10th&quot;; %2 the letter in that position.</extracomment>
        <translation>%1 letra → %2</translation>
    </message>
    <message>
        <source>Use the shortcut to figure out what letter this is:</source>
        <translation>Usa el atajo para averiguar qué letra es:</translation>
    </message>
    <message>
        <source>You&apos;ve learned the shortcut! Head to Practice to test your skills.</source>
        <translation>¡Ya sabes usar el atajo! Ve a Práctica para poner a prueba lo que sabes.</translation>
    </message>
    <message>
        <source>Upper or lower?</source>
        <translation>¿Mayúscula o minúscula?</translation>
    </message>
    <message>
        <source>Which letter?</source>
        <translation>¿Qué letra?</translation>
    </message>
    <message>
        <source>Prefix: %1 → %2</source>
        <extracomment>%1 is the prefix&apos;s binary digits, %2 the case they stand for. Keep %1 before %2.</extracomment>
        <translation>Prefijo: %1 → %2</translation>
    </message>
    <message>
        <source>Lowercase</source>
        <extracomment>The case the prefix 011 stands for.</extracomment>
        <translation>Minúscula</translation>
    </message>
    <message>
        <source>Position: %1 → %2 letter</source>
        <extracomment>%1 is the position&apos;s binary digits, %2 an ordinal number, as &quot;8th&quot;: the letter&apos;s position in the alphabet. Keep %1 before %2.</extracomment>
        <translation>Posición: %1 → %2 letra</translation>
    </message>
</context>
<context>
    <name>LessonDecimalToBinaryPage</name>
    <message>
        <source>Decimal to Binary</source>
        <translation>De decimal a binario</translation>
    </message>
    <message>
        <source>Going Backwards</source>
        <translation>Al revés</translation>
    </message>
    <message>
        <source>Before, we converted binary to decimal by adding up place values.</source>
        <translation>Antes pasamos de binario a decimal sumando valores posicionales.</translation>
    </message>
    <message>
        <source>Now we need to go the other way. Given a decimal number, how do we write it in binary?</source>
        <translation>Ahora tenemos que hacerlo al revés. Si tenemos un número decimal, ¿cómo lo escribimos en binario?</translation>
    </message>
    <message>
        <source>The trick is to use the same place values, but this time we subtract instead of add.</source>
        <translation>El truco es usar los mismos valores posicionales, pero esta vez restamos en lugar de sumar.</translation>
    </message>
    <message>
        <source>The Method</source>
        <translation>El método</translation>
    </message>
    <message>
        <source>Start with your place values:</source>
        <translation>Empieza con tus valores posicionales:</translation>
    </message>
    <message>
        <source>Then go left to right and ask one question for each position:</source>
        <translation>Después, ve de izquierda a derecha y hazte una pregunta en cada posición:</translation>
    </message>
    <message>
        <source>&quot;Does this value fit into what I have left?&quot;</source>
        <translation>«¿Cabe este valor en lo que me queda?»</translation>
    </message>
    <message>
        <source>YES → write 1, subtract the value</source>
        <translation>SÍ → escribe 1 y resta el valor</translation>
    </message>
    <message>
        <source>NO → write 0, move on</source>
        <translation>NO → escribe 0 y sigue</translation>
    </message>
    <message>
        <source>Repeat for every position</source>
        <translation>Repítelo en todas las posiciones</translation>
    </message>
    <message>
        <source>That&apos;s the whole method! Let&apos;s walk through an example.</source>
        <translation>¡Ese es todo el método! Vamos a verlo con un ejemplo.</translation>
    </message>
    <message>
        <source>Step by Step</source>
        <translation>Paso a paso</translation>
    </message>
    <message>
        <source>Another Example</source>
        <translation>Otro ejemplo</translation>
    </message>
    <message>
        <source>The same method works for any number 0–255. Just work through each place value left to right!</source>
        <translation>El mismo método sirve para cualquier número del 0 al 255. ¡Solo tienes que recorrer cada valor posicional de izquierda a derecha!</translation>
    </message>
    <message>
        <source>Convert this decimal number to binary. Work through each place value, then tap to check!</source>
        <translation>Pasa este número decimal a binario. Recorre cada valor posicional y luego pulsa para comprobarlo.</translation>
    </message>
    <message>
        <source>You&apos;ve learned decimal to binary! Head to Practice to test your skills.</source>
        <translation>¡Ya sabes pasar de decimal a binario! Ve a Práctica para poner a prueba lo que sabes.</translation>
    </message>
</context>
<context>
    <name>LessonFrame</name>
    <message>
        <source>%1, page %2 of %3: %4</source>
        <extracomment>Said as a lesson opens: the lesson&apos;s name, the page&apos;s number, the number of pages and the page&apos;s title.</extracomment>
        <translation>%1, página %2 de %3: %4</translation>
    </message>
    <message>
        <source>Page %1 of %2: %3</source>
        <translation>Página %1 de %2: %3</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>The button that turns back to the lesson&apos;s previous page.</extracomment>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>On a lesson&apos;s last page, the button that goes on to the lesson&apos;s drill; before it, the button that turns to the next page.</extracomment>
        <translation>Práctica</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Página siguiente</translation>
    </message>
</context>
<context>
    <name>LessonMath</name>
    <message>
        <source>skip</source>
        <extracomment>A lesson row: the place value does not fit into what is left, so its digit is 0 and the row goes on to the next place value: &quot;42 &lt; 128 → skip&quot;.</extracomment>
        <translation>se salta</translation>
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
        <translation>Dígitos: %1.</translation>
    </message>
    <message>
        <source>Powers of 2: %1.</source>
        <extracomment>What a screen reader says of the row of powers over place values: %1 the powers with their values, as &quot;2⁷ = 128, 2⁶ = 64&quot;.</extracomment>
        <translation>Potencias de 2: %1.</translation>
    </message>
    <message>
        <source>Place values and digits: %1.</source>
        <extracomment>What a screen reader says of a row of digits under their place values: %1 the columns, as &quot;128: 0 OFF, 64: 1 ON&quot;.</extracomment>
        <translation>Valores posicionales y dígitos: %1.</translation>
    </message>
    <message>
        <source>Digits and place values: %1.</source>
        <extracomment>What a screen reader says of a row of digits over their place values (a dash where the digit is 0): %1 the columns, as &quot;0: -, 1: 64&quot;.</extracomment>
        <translation>Dígitos y valores posicionales: %1.</translation>
    </message>
    <message>
        <source>Step %1: %2</source>
        <extracomment>A numbered step as a screen reader says it: %1 its number, %2 what it says.</extracomment>
        <translation>Paso %1: %2</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>A row of the subtraction method as a screen reader says it: %1 the place value, %2 its digit, %3 the comparison, as &quot;32: 1, 42 ≥ 32 ✓ → 42 - 32 = 10&quot;.</extracomment>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>Binary number: %1.</source>
        <extracomment>The binary number a lesson page asks about, as a screen reader says it: %1 its digits, one by one.</extracomment>
        <translation>Número binario: %1.</translation>
    </message>
    <message>
        <source>Decimal number: %1.</source>
        <extracomment>The decimal number a lesson page asks about, as a screen reader says it.</extracomment>
        <translation>Número decimal: %1.</translation>
    </message>
    <message>
        <source>Letter: %1.</source>
        <extracomment>The letter a lesson page asks about, as a screen reader says it: %1 the letter with its case, as &quot;lowercase r&quot;.</extracomment>
        <translation>Letra: %1.</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <extracomment>A row that shows one thing with an arrow to another, as a screen reader says it: &quot;0 1 0 → Uppercase&quot;.</extracomment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <extracomment>A letter and its number in ASCII, as a screen reader says them: %1 the letter with its case, as &quot;capital A&quot;; %2 the number.</extracomment>
        <translation>%1 es %2</translation>
    </message>
    <message>
        <source>ASCII codes: %1.</source>
        <extracomment>What a screen reader says of a table of letters and their ASCII numbers: %1 the entries, as &quot;capital A is 65, capital B is 66&quot;.</extracomment>
        <translation>Códigos ASCII: %1.</translation>
    </message>
</context>
<context>
    <name>LessonTextToBinaryPage</name>
    <message>
        <source>Text to Binary</source>
        <translation>De texto a binario</translation>
    </message>
    <message>
        <source>Going Backwards</source>
        <translation>Al revés</translation>
    </message>
    <message>
        <source>Before, we used the 3+5 shortcut to read binary as text:</source>
        <translation>Antes usamos el atajo 3+5 para leer el binario como texto:</translation>
    </message>
    <message>
        <source>Now we need to go the other way. Given a letter, how do we write it in binary?</source>
        <translation>Ahora tenemos que hacerlo al revés. Si tenemos una letra, ¿cómo la escribimos en binario?</translation>
    </message>
    <message>
        <source>The same 3+5 shortcut works in reverse! Just build the prefix and position instead of reading them.</source>
        <translation>¡El mismo atajo 3+5 funciona al revés! Solo tienes que construir el prefijo y la posición en lugar de leerlos.</translation>
    </message>
    <message>
        <source>The Method</source>
        <translation>El método</translation>
    </message>
    <message>
        <source>Given any letter, ask two questions:</source>
        <translation>Para cualquier letra, hazte dos preguntas:</translation>
    </message>
    <message>
        <source>Is it uppercase or lowercase?</source>
        <translation>¿Es mayúscula o minúscula?</translation>
    </message>
    <message>
        <source>What position is it in the alphabet?</source>
        <translation>¿En qué posición del abecedario está?</translation>
    </message>
    <message>
        <source>Convert that position to 5-digit binary</source>
        <translation>Pasa esa posición a binario con 5 dígitos</translation>
    </message>
    <message>
        <source>Then just combine the 3-digit prefix with the 5-digit position. Done!</source>
        <translation>Después, junta el prefijo de 3 dígitos con la posición de 5 dígitos. ¡Listo!</translation>
    </message>
    <message>
        <source>Converting the Position</source>
        <translation>Cómo pasar la posición</translation>
    </message>
    <message>
        <source>The position number needs to become 5 binary digits. Use the same subtraction method from Decimal to Binary, but with only 5 place values:</source>
        <translation>El número de la posición tiene que convertirse en 5 dígitos binarios. Usa el mismo método de restar de «De decimal a binario», pero solo con 5 valores posicionales:</translation>
    </message>
    <message>
        <source>Example: convert position %1 (letter J):</source>
        <extracomment>%1 is a position in the alphabet, 10, which is that of the letter J.</extracomment>
        <translation>Ejemplo: pasa a binario la posición %1 (la letra J):</translation>
    </message>
    <message>
        <source>Position %1 = %2</source>
        <extracomment>%1 is a position in the alphabet, %2 the same in binary.</extracomment>
        <translation>Posición %1 = %2</translation>
    </message>
    <message>
        <source>Full Example</source>
        <translation>Ejemplo completo</translation>
    </message>
    <message>
        <source>Let&apos;s convert the letter %1 to binary:</source>
        <translation>Vamos a pasar la letra %1 a binario:</translation>
    </message>
    <message>
        <source>Uppercase or lowercase?</source>
        <translation>¿Mayúscula o minúscula?</translation>
    </message>
    <message>
        <source>%1 is uppercase</source>
        <translation>%1 es mayúscula</translation>
    </message>
    <message>
        <source>What position in the alphabet?</source>
        <translation>¿Qué posición en el abecedario?</translation>
    </message>
    <message>
        <source>%1 is the %2 letter</source>
        <extracomment>%1 is a letter, %2 an ordinal number, as &quot;13th&quot;: its position in the alphabet.</extracomment>
        <translation>%1 es la %2 letra</translation>
    </message>
    <message>
        <source>Convert %1 to 5-digit binary</source>
        <translation>Pasa %1 a binario con 5 dígitos</translation>
    </message>
    <message>
        <source>Combine prefix + position</source>
        <translation>Junta prefijo + posición</translation>
    </message>
    <message>
        <source>Convert this letter to binary using the shortcut:</source>
        <translation>Pasa esta letra a binario con el atajo:</translation>
    </message>
    <message>
        <source>You&apos;ve learned text to binary! Head to Practice to test your skills.</source>
        <translation>¡Ya sabes pasar de texto a binario! Ve a Práctica para poner a prueba lo que sabes.</translation>
    </message>
    <message>
        <source>Hint: Is it upper or lower? What position in the alphabet?</source>
        <translation>Pista: ¿es mayúscula o minúscula? ¿En qué posición del abecedario está?</translation>
    </message>
    <message>
        <source>Case: %1 → %2</source>
        <extracomment>%1 is the letter&apos;s case, %2 the binary prefix for it. Keep %1 before %2.</extracomment>
        <translation>Tipo: %1 → %2</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>The case of the letter r, in the middle of a sentence.</extracomment>
        <translation>minúscula</translation>
    </message>
    <message>
        <source>Position: %1 → %2</source>
        <extracomment>%1 is the letter&apos;s place in the alphabet, %2 its 5 binary digits. Keep %1 before %2.</extracomment>
        <translation>Posición: %1 → %2</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <extracomment>%1 is a letter, %2 an ordinal number, as &quot;18th&quot;: the letter&apos;s position in the alphabet.</extracomment>
        <translation>%1 es la %2</translation>
    </message>
</context>
<context>
    <name>LetterLesson</name>
    <message>
        <source>  (%1 letter)</source>
        <extracomment>After a letter on the lesson&apos;s list: its place in the alphabet, &quot;13th&quot;.</extracomment>
        <translation>  (%1 letra)</translation>
    </message>
</context>
<context>
    <name>LicenceDialog</name>
    <message>
        <source>GNU General Public License, version 3</source>
        <translation>Licencia Pública General de GNU, versión 3</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>LockedSectionDialog</name>
    <message>
        <source>Section Locked</source>
        <translation>Sección bloqueada</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Entendido</translation>
    </message>
    <message>
        <source>Go to Learning</source>
        <translation>Ir a Aprendizaje</translation>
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
        <translation>%1, terminada</translation>
    </message>
</context>
<context>
    <name>Ordinal</name>
    <message>
        <source>%1st</source>
        <comment>of the first letter</comment>
        <translation>%1.ª</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>of a letter: 4th to 20th</comment>
        <translation>%1.ª</translation>
    </message>
    <message>
        <source>%1st</source>
        <comment>of a letter: 21st</comment>
        <translation>%1.ª</translation>
    </message>
    <message>
        <source>%1nd</source>
        <comment>of a letter: 2nd, 22nd</comment>
        <translation>%1.ª</translation>
    </message>
    <message>
        <source>%1rd</source>
        <comment>of a letter: 3rd, 23rd</comment>
        <translation>%1.ª</translation>
    </message>
</context>
<context>
    <name>PracticeBinaryToDecimalPage</name>
    <message>
        <source>Binary to Decimal</source>
        <translation>De binario a decimal</translation>
    </message>
    <message>
        <source>Answer in Decimal</source>
        <translation>Responde en decimal</translation>
    </message>
</context>
<context>
    <name>PracticeBinaryToTextPage</name>
    <message>
        <source>Binary to Text</source>
        <translation>De binario a texto</translation>
    </message>
    <message>
        <source>Answer with a letter</source>
        <translation>Responde con una letra</translation>
    </message>
</context>
<context>
    <name>PracticeDecimalToBinaryPage</name>
    <message>
        <source>Decimal to Binary</source>
        <translation>De decimal a binario</translation>
    </message>
</context>
<context>
    <name>PracticeFeedbackPanel</name>
    <message>
        <source>Correct!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>Not quite!</source>
        <translation>¡No del todo!</translation>
    </message>
    <message>
        <source>The answer was:</source>
        <translation>La respuesta era:</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>The button that goes on to the next question.</extracomment>
        <translation>Seguir</translation>
    </message>
</context>
<context>
    <name>PracticeMenuState</name>
    <message>
        <source>%1 answered · %2 % right</source>
        <extracomment>A drill&apos;s record on the practice menu: &quot;12 answered · 75 % right&quot;.</extracomment>
        <translation>Respuestas: %1 · aciertos: %2 %</translation>
    </message>
</context>
<context>
    <name>PracticePage</name>
    <message>
        <source>Practice</source>
        <extracomment>The title of the screen that lists the drills.</extracomment>
        <translation>Práctica</translation>
    </message>
    <message>
        <source>Binary to Decimal</source>
        <translation>De binario a decimal</translation>
    </message>
    <message>
        <source>Binary to Text</source>
        <translation>De binario a texto</translation>
    </message>
    <message>
        <source>Decimal to Binary</source>
        <translation>De decimal a binario</translation>
    </message>
    <message>
        <source>Text to Binary</source>
        <translation>De texto a binario</translation>
    </message>
    <message>
        <source>Reset practice record</source>
        <translation>Borrar el registro de práctica</translation>
    </message>
    <message>
        <source>Reset practice record?</source>
        <translation>¿Borrar el registro de práctica?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>This clears the answers, streaks and missed questions of all four drills. Finished lessons stay finished.</source>
        <translation>Esto borra las respuestas, las rachas y las preguntas falladas de los cuatro ejercicios. Las lecciones terminadas seguirán terminadas.</translation>
    </message>
</context>
<context>
    <name>PracticeTextToBinaryPage</name>
    <message>
        <source>Text to Binary</source>
        <translation>De texto a binario</translation>
    </message>
</context>
<context>
    <name>PrefixPanel</name>
    <message>
        <source>Uppercase</source>
        <translation>Mayúscula</translation>
    </message>
    <message>
        <source>Lowercase</source>
        <translation>Minúscula</translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message>
        <source>What is %1 in decimal?</source>
        <translation>¿Cuánto es %1 en decimal?</translation>
    </message>
    <message>
        <source>What is %1 in binary?</source>
        <translation>¿Cuánto es %1 en binario?</translation>
    </message>
    <message>
        <source>Which letter is %1?</source>
        <translation>¿Qué letra es %1?</translation>
    </message>
</context>
<context>
    <name>QuestionCard</name>
    <message>
        <source>Hide place values</source>
        <translation>Ocultar valores posicionales</translation>
    </message>
    <message>
        <source>Show place values</source>
        <translation>Mostrar valores posicionales</translation>
    </message>
</context>
<context>
    <name>RevealArea</name>
    <message>
        <source>Show answer</source>
        <translation>Ver respuesta</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
</context>
<context>
    <name>SaveProblem</name>
    <message>
        <source>no home folder is set</source>
        <translation>no hay ninguna carpeta personal configurada</translation>
    </message>
    <message>
        <source>its folder cannot be created</source>
        <translation>no se puede crear su carpeta</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>la carpeta es de solo lectura</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>something else is stored where the progress file belongs</source>
        <translation>hay otra cosa guardada donde debería estar el archivo de progreso</translation>
    </message>
    <message>
        <source>the file is a link that leads nowhere</source>
        <translation>el archivo es un enlace que no lleva a ninguna parte</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>no se ha podido leer el archivo</translation>
    </message>
    <message>
        <source>another program keeps the file locked</source>
        <translation>otro programa tiene el archivo bloqueado</translation>
    </message>
    <message>
        <source>something else is stored where its lock file belongs</source>
        <translation>hay otra cosa guardada donde debería estar su archivo de bloqueo</translation>
    </message>
    <message>
        <source>the progress file has grown too large</source>
        <translation>el archivo de progreso se ha hecho demasiado grande</translation>
    </message>
    <message>
        <source>the computer reported a problem (%1)</source>
        <extracomment>%1 the system&apos;s own message.</extracomment>
        <translation>el ordenador ha informado de un problema (%1)</translation>
    </message>
</context>
<context>
    <name>SaveStatus</name>
    <message>
        <source>Tavorin is waiting for another program to release your progress file.</source>
        <translation>Tavorin está esperando a que otro programa libere tu archivo de progreso.</translation>
    </message>
    <message>
        <source>Tavorin could not save your progress: %1. It will try again.</source>
        <extracomment>%1 the reason, e.g. &quot;the disk is full&quot;.</extracomment>
        <translation>Tavorin no ha podido guardar tu progreso: %1. Lo volverá a intentar.</translation>
    </message>
    <message>
        <source>Tavorin could not read your progress: %1. It was kept as %2.</source>
        <extracomment>%1 the reason, e.g. &quot;the progress file has grown too large&quot;; %2 the name of the copy.</extracomment>
        <translation>Tavorin no ha podido leer tu progreso: %1. El archivo se ha guardado como %2.</translation>
    </message>
    <message>
        <source>Tavorin could not read your progress: %1.</source>
        <extracomment>%1 the reason, e.g. &quot;the file could not be read&quot;.</extracomment>
        <translation>Tavorin no ha podido leer tu progreso: %1.</translation>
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
        <translation>Sección %1: %2</translation>
    </message>
    <message>
        <source>Section %1, locked</source>
        <translation>Sección %1, bloqueada</translation>
    </message>
    <message>
        <source>Section %1</source>
        <translation>Sección %1</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>space</source>
        <extracomment>The space character, as a screen reader says it.</extracomment>
        <translation>espacio</translation>
    </message>
    <message>
        <source>capital %1</source>
        <extracomment>An uppercase letter as a screen reader says it: &quot;capital B&quot;.</extracomment>
        <translation>%1 mayúscula</translation>
    </message>
    <message>
        <source>lowercase %1</source>
        <extracomment>A lowercase letter as a screen reader says it: &quot;lowercase b&quot;.</extracomment>
        <translation>%1 minúscula</translation>
    </message>
    <message>
        <source>digit %1 differs</source>
        <extracomment>Which digit of an answer differs from the right one, counted from 1 at the left.</extracomment>
        <translation>el dígito %1 es distinto</translation>
    </message>
    <message numerus="yes">
        <source>digits %1 and %2 differ</source>
        <extracomment>%1 the differing digits but the last, &quot;1, 4&quot;; %2 the last, &quot;8&quot;. Counted from 1 at the left. A plural message, for the languages with a form for two: n is how many differ.</extracomment>
        <translation>
            <numerusform>los dígitos %1 y %2 son distintos</numerusform>
            <numerusform>los dígitos %1 y %2 son distintos</numerusform>
        </translation>
    </message>
    <message>
        <source>Place values: %1.</source>
        <extracomment>What a screen reader says of a row of place values: %1 the values, as &quot;16, 8, 4, 2, 1&quot;.</extracomment>
        <translation>Valores posicionales: %1.</translation>
    </message>
</context>
<context>
    <name>TryItPage</name>
    <message>
        <source>Try It Yourself!</source>
        <translation>¡Ahora te toca a ti!</translation>
    </message>
</context>
<context>
    <name>UnsavedProgressDialog</name>
    <message>
        <source>Your progress is not saved yet.</source>
        <translation>Tu progreso todavía no está guardado.</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>Salir de todos modos</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Volver a intentarlo</translation>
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
