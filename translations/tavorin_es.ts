<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
    <name>DrillState</name>
    <message>
        <source>You got this one wrong before. Now it&apos;s right!</source>
        <translation>Esta la habías fallado antes. ¡Ahora la has acertado!</translation>
    </message>
    <message>
        <source>Streak: %1 · Best: %2</source>
        <translation>Racha: %1 · Mejor: %2</translation>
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
            <numerusform>¡Completa %n sección de aprendizaje más para desbloquear esta sección!

Ve al apartado de Aprendizaje y termina una lección para conseguir tu próximo desbloqueo.</numerusform>
            <numerusform>¡Completa %n secciones de aprendizaje más para desbloquear esta sección!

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
        <translation>Los primeros grandes ordenadores electrónicos se construyeron en la década de 1940. ENIAC, terminado en 1945 en la Universidad de Pensilvania, ocupaba una sala entera y usaba unas 18 000 válvulas de vacío. Era de uso general, es decir, capaz de resolver muchos tipos de problemas, pero por dentro seguía contando en decimal.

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
    <name>Language</name>
    <message>
        <source>System language</source>
        <translation>Idioma del sistema</translation>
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
    <name>PracticeMenuState</name>
    <message>
        <source>%1 answered · %2 % right</source>
        <extracomment>A drill&apos;s record on the practice menu: &quot;12 answered · 75 % right&quot;.</extracomment>
        <translation>%1 respondidas · %2 % correctas</translation>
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
    <message>
        <source>digits %1 and %2 differ</source>
        <extracomment>%1 the differing digits but the last, &quot;1, 4&quot;; %2 the last, &quot;8&quot;.</extracomment>
        <translation>los dígitos %1 y %2 son distintos</translation>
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
</context>
</TS>
