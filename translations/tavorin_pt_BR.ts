<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Tavorin</source>
        <translation>Sobre o Tavorin</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Learn how numbers and letters are written in binary.</source>
        <translation>Aprenda como os números e as letras são escritos em binário.</translation>
    </message>
    <message>
        <source>Copyright 2026 The Tavorin developers</source>
        <translation>Copyright 2026 Os desenvolvedores do Tavorin</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licença</translation>
    </message>
    <message>
        <source>GNU General Public License, version 3 or later</source>
        <translation>Licença Pública Geral GNU, versão 3 ou posterior</translation>
    </message>
    <message>
        <source>Read the licence</source>
        <translation>Ler a licença</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Fontes</translation>
    </message>
    <message>
        <source>Material Icons — Apache License 2.0</source>
        <extracomment>The fonts Tavorin uses, each with its licence. The font names stay as they are.</extracomment>
        <translation>Material Icons — Licença Apache 2.0</translation>
    </message>
    <message>
        <source>Roboto — Apache License 2.0</source>
        <translation>Roboto — Licença Apache 2.0</translation>
    </message>
    <message>
        <source>DejaVu Sans Mono — Bitstream Vera and DejaVu licence</source>
        <translation>DejaVu Sans Mono — licença Bitstream Vera e DejaVu</translation>
    </message>
    <message>
        <source>This is version %1.</source>
        <extracomment>The version line as a screen reader says it: %1 is the version, as &quot;1.2.0&quot;.</extracomment>
        <translation>Esta é a versão %1.</translation>
    </message>
</context>
<context>
    <name>AnswerReview</name>
    <message>
        <source>The %1 place should be %2.</source>
        <translation>A casa do %1 deveria ser %2.</translation>
    </message>
    <message>
        <source>Your answer: %1</source>
        <extracomment>%1 the learner&apos;s answer, e.g. &quot;4 = 00000100&quot; or &quot;A&quot; = 01000001.</extracomment>
        <translation>Sua resposta: %1</translation>
    </message>
    <message>
        <source>Your answer: %1, %2</source>
        <extracomment>The learner&apos;s answer as a screen reader says it, then which digits differ: %1 &quot;4 = 0 0 0 0 0 1 0 0&quot;, %2 &quot;digit 6 differs&quot;.</extracomment>
        <translation>Sua resposta: %1, %2</translation>
    </message>
    <message>
        <source>You read the digits as a decimal number: each binary place is worth twice the place to its right.</source>
        <translation>Você leu os dígitos como um número decimal: em binário, cada casa vale o dobro da casa à sua direita.</translation>
    </message>
    <message>
        <source>8 binary digits can hold at most 255.</source>
        <translation>8 dígitos binários guardam no máximo 255.</translation>
    </message>
    <message>
        <source>You read the digits from the wrong end: the rightmost digit is worth 1.</source>
        <translation>Você leu os dígitos pelo lado errado: o dígito mais à direita vale 1.</translation>
    </message>
    <message>
        <source>You counted the 1s: add up the place values of the 1s instead.</source>
        <translation>Você contou quantos 1 existem: em vez disso, some os valores posicionais de cada 1.</translation>
    </message>
    <message>
        <source>Your place values start at 2: the rightmost digit is worth 1.</source>
        <translation>Seus valores posicionais começam em 2: o dígito mais à direita vale 1.</translation>
    </message>
    <message>
        <source>You left out the %1.</source>
        <extracomment>%1 a place value: 128, 64, ..., 1.</extracomment>
        <translation>Você esqueceu o %1.</translation>
    </message>
    <message>
        <source>The %1 place holds 0, so it adds nothing.</source>
        <translation>A casa do %1 tem 0, então não soma nada.</translation>
    </message>
    <message>
        <source>Your digits are in reverse order: the biggest place value comes first.</source>
        <translation>Seus dígitos estão na ordem inversa: o maior valor posicional vem primeiro.</translation>
    </message>
    <message>
        <source>Your answer has an extra digit at the end, which doubles its value.</source>
        <translation>Sua resposta tem um dígito a mais no final, e isso dobra o valor dela.</translation>
    </message>
    <message>
        <source>Your answer is missing its last digit.</source>
        <translation>Falta o último dígito na sua resposta.</translation>
    </message>
    <message>
        <source>A letter&apos;s code has 8 digits: keep the leading 0.</source>
        <translation>O código de uma letra tem 8 dígitos: não esqueça o 0 do começo.</translation>
    </message>
    <message>
        <source>Right position, wrong case: %1 letters start with %2.</source>
        <extracomment>%1 &quot;uppercase&quot; or &quot;lowercase&quot;; %2 the 3-digit prefix.</extracomment>
        <translation>Posição certa, mas você trocou maiúscula e minúscula: toda letra %1 começa com %2.</translation>
    </message>
    <message>
        <source>Positions count from 1: %1 is the %2 letter, %3.</source>
        <extracomment>%1 the letter; %2 its place in the alphabet as an ordinal, &quot;13th&quot;; %3 that place in 5 binary digits.</extracomment>
        <translation>As posições começam a contar do 1: %1 é a %2 letra, %3.</translation>
    </message>
    <message>
        <source>Your digits are in reverse order: the prefix comes first.</source>
        <translation>Seus dígitos estão na ordem inversa: o prefixo vem primeiro.</translation>
    </message>
    <message>
        <source>Answer with a single letter.</source>
        <translation>Responda com uma letra só.</translation>
    </message>
    <message>
        <source>Right letter, wrong case: prefix %1 means %2.</source>
        <extracomment>%1 the 3-digit prefix; %2 &quot;uppercase&quot; or &quot;lowercase&quot;.</extracomment>
        <translation>Letra certa, mas você trocou maiúscula e minúscula: o prefixo %1 indica letra %2.</translation>
    </message>
    <message>
        <source>Positions count from 1: %1 is %2, the %3 letter.</source>
        <extracomment>%1 5 binary digits; %2 their value; %3 the same as an ordinal, &quot;13th&quot;.</extracomment>
        <translation>As posições começam a contar do 1: %1 é %2, a %3 letra.</translation>
    </message>
</context>
<context>
    <name>BackArrow</name>
    <message>
        <source>Home</source>
        <extracomment>The home screen, as the back arrow names it: &quot;Back to Home&quot;.</extracomment>
        <translation>Início</translation>
    </message>
    <message>
        <source>Back to %1</source>
        <extracomment>The back arrow&apos;s name for a screen reader: %1 is the screen it returns to.</extracomment>
        <translation>Voltar para %1</translation>
    </message>
</context>
<context>
    <name>BitRow</name>
    <message>
        <source>ON</source>
        <extracomment>Under a binary digit: the digit is 1 (ON) or 0 (OFF), so its place value counts or not.</extracomment>
        <translation>LIG</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>DESL</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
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
        <translation>Binário</translation>
    </message>
    <message>
        <source>Reference Chart</source>
        <translation>Tabela de consulta</translation>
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
        <translation>%1, aba %2 de %3</translation>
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
        <translation>BINÁRIO</translation>
    </message>
    <message>
        <source>%1 codes</source>
        <extracomment>A chart table as a screen reader names it: %1 is its tab&apos;s label, as &quot;A - Z&quot;.</extracomment>
        <translation>Códigos de %1</translation>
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
        <translation>Checar</translation>
    </message>
</context>
<context>
    <name>DrillState</name>
    <message>
        <source>You got this one wrong before. Now it&apos;s right!</source>
        <translation>Você tinha errado esta antes. Agora acertou!</translation>
    </message>
    <message>
        <source>Streak: %1 · Best: %2</source>
        <translation>Sequência: %1 · Recorde: %2</translation>
    </message>
    <message>
        <source>Streak %1, best %2.</source>
        <extracomment>What a screen reader says of &quot;Streak: %1 · Best: %2&quot;: the current and the best run of right answers, as a sentence of its own.</extracomment>
        <translation>Sequência %1, recorde %2.</translation>
    </message>
</context>
<context>
    <name>ExampleHeading</name>
    <message>
        <source>Let&apos;s convert %1 to binary:</source>
        <translation>Vamos converter %1 para binário:</translation>
    </message>
</context>
<context>
    <name>Explanation</name>
    <message>
        <source>uppercase</source>
        <translation>maiúscula</translation>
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
        <translation>O número binário era %1.
Os valores posicionais LIGADOS são: %2.
%3 = %4</translation>
    </message>
    <message>
        <source>%1 fits into %2</source>
        <extracomment>A place value that can be taken from what is left: &quot;16 fits into 21&quot;.</extracomment>
        <translation>%1 cabe em %2</translation>
    </message>
    <message>
        <source>Start with %1 and subtract place values that fit:
%2.
Result: %3</source>
        <extracomment>%1 the number; %2 the place values that fit, as &quot;16 fits into 21, 4 fits into 5&quot;; %3 the answer&apos;s 8 binary digits.</extracomment>
        <translation>Comece com %1 e subtraia os valores posicionais que cabem:
%2.
Resultado: %3</translation>
    </message>
    <message>
        <source>%1 is %2 → prefix %3.
It is the %4 letter → %5 in binary.
Combined: %6</source>
        <extracomment>%1 the letter in quotes; %2 &quot;uppercase&quot; or &quot;lowercase&quot;; %3 the 3-digit prefix; %4 the letter&apos;s place in the alphabet as an ordinal, &quot;13th&quot;; %5 that place in 5 binary digits; %6 all 8 digits.</extracomment>
        <translation>%1 é %2 → prefixo %3.
É a %4 letra → %5 em binário.
Juntando tudo: %6</translation>
    </message>
    <message>
        <source>The binary was %1.
Prefix %2 = %3.
Last 5 digits = %4 = %5 letter of the alphabet = %6</source>
        <extracomment>%1 the question&apos;s 8 binary digits; %2 its 3-digit prefix; %3 &quot;uppercase&quot; or &quot;lowercase&quot;; %4 the letter&apos;s place in the alphabet as a number; %5 the same as an ordinal, &quot;13th&quot;; %6 the letter in quotes.</extracomment>
        <translation>O número binário era %1.
Prefixo %2 = %3.
Últimos 5 dígitos = %4 = %5 letra do alfabeto = %6</translation>
    </message>
    <message>
        <source>The binary was %1.
No place value is ON, so the number is 0.</source>
        <extracomment>%1 the question&apos;s 8 binary digits, all of them 0.</extracomment>
        <translation>O número binário era %1.
Nenhum valor posicional está LIGADO, então o número é 0.</translation>
    </message>
    <message>
        <source>Start with 0: no place value fits.
Result: %1.</source>
        <extracomment>%1 the answer&apos;s 8 binary digits, all of them 0.</extracomment>
        <translation>Comece com 0: nenhum valor posicional cabe.
Resultado: %1.</translation>
    </message>
</context>
<context>
    <name>HistoryDetailPage</name>
    <message>
        <source>Section %1 of %2</source>
        <translation>Seção %1 de %2</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>History of Binary</source>
        <translation>História do binário</translation>
    </message>
    <message>
        <source>Loading progress</source>
        <translation>Carregando o progresso</translation>
    </message>
</context>
<context>
    <name>HistoryPageState</name>
    <message>
        <source>%1 of %2 sections unlocked</source>
        <translation>%1 de %2 seções desbloqueadas</translation>
    </message>
    <message numerus="yes">
        <source>Complete %n more learning section(s) to unlock this section!

Head to the Learning area and finish a lesson to earn your next unlock.</source>
        <translation>
            <numerusform>Conclua mais %n lição para desbloquear esta seção!

Vá até a área de Aprendizado e termine uma lição para ganhar o seu próximo desbloqueio.</numerusform>
            <numerusform>Conclua mais %n lições para desbloquear esta seção!

Vá até a área de Aprendizado e termine uma lição para ganhar o seu próximo desbloqueio.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistorySection</name>
    <message>
        <source>Ancient Origins</source>
        <translation>Origens antigas</translation>
    </message>
    <message>
        <source>Long before computers, people noticed that the world often comes in pairs: day and night, light and dark, yes and no. Many ancient cultures saw life as a balance of two opposites. Hidden in that idea is the trick behind every computer: with just two choices, repeated often enough, you can describe almost anything.

In ancient India, around 300 to 200 BC, a scholar named Pingala wrote the Chandaḥśāstra, a book on the rhythms of Sanskrit poetry. Every syllable of a verse is either short or long, so Pingala listed all the patterns of short and long syllables and gave each its own number, a method much like counting in binary.

In China, the I Ching, or Book of Changes, is even older, going back to about 1000 BC. It is built from hexagrams: stacks of six lines, each broken or unbroken. A broken line stands for yin, an unbroken line for yang. Write yin as 0 and yang as 1, and every hexagram becomes a six-digit binary number: 64 in all.</source>
        <translation>Muito antes dos computadores, as pessoas já tinham percebido que o mundo muitas vezes vem em pares: dia e noite, luz e escuridão, sim e não. Muitas culturas antigas viam a vida como um equilíbrio entre dois opostos. Escondido nessa ideia está o truque por trás de todo computador: com apenas duas opções, repetidas vezes suficientes, é possível descrever quase tudo.

Na Índia antiga, por volta de 300 a 200 a.C., um estudioso chamado Pingala escreveu o Chandaḥśāstra, um livro sobre os ritmos da poesia em sânscrito. Cada sílaba de um verso é curta ou longa, então Pingala listou todos os padrões de sílabas curtas e longas e deu a cada um deles um número próprio, um método muito parecido com contar em binário.

Na China, o I Ching, ou Livro das Mutações, é ainda mais antigo: remonta a cerca de 1000 a.C. Ele é formado por hexagramas, que são pilhas de seis linhas, cada uma partida ou inteira. Uma linha partida representa o yin, e uma linha inteira, o yang. Escreva o yin como 0 e o yang como 1, e cada hexagrama vira um número binário de seis dígitos: são 64 ao todo.</translation>
    </message>
    <message>
        <source>Leibniz &amp; Modern Binary</source>
        <translation>Leibniz e o binário moderno</translation>
    </message>
    <message>
        <source>The binary number system we use today was set out by Gottfried Wilhelm Leibniz, a German mathematician and philosopher who also helped to invent calculus. He worked out how to count with only 0 and 1 in 1679. He explained it in letters from 1696 but published it only in 1703.

In 1703 Leibniz published an article in French called &quot;Explication de l&apos;Arithmétique Binaire&quot;, which means &quot;Explanation of Binary Arithmetic&quot;. It showed how every number can be written with just two digits, and it set out the rules for adding, subtracting, multiplying and dividing binary numbers. Leibniz also saw a deeper meaning in his system: 1 stood for something and 0 for nothing, and everything could be built from the two.

Among the people he wrote to was Joachim Bouvet, a French missionary living in China. In 1701 Leibniz sent him his binary arithmetic. Bouvet replied that an old arrangement of the 64 I Ching hexagrams followed the same sequence: read as binary, they counted from 0 to 63.</source>
        <translation>O sistema de numeração binário que usamos hoje foi apresentado por Gottfried Wilhelm Leibniz, um matemático e filósofo alemão que também ajudou a inventar o cálculo. Em 1679, ele descobriu como contar usando apenas 0 e 1. Explicou a ideia em cartas a partir de 1696, mas só a publicou em 1703.

Em 1703, Leibniz publicou um artigo em francês chamado “Explication de l&apos;Arithmétique Binaire”, que quer dizer “Explicação da Aritmética Binária”. O artigo mostrava como qualquer número pode ser escrito com apenas dois dígitos e apresentava as regras para somar, subtrair, multiplicar e dividir números binários. Leibniz também via um significado mais profundo no seu sistema: o 1 representava algo e o 0, o nada, e tudo podia ser construído a partir dos dois.

Entre as pessoas com quem ele trocava cartas estava Joachim Bouvet, um missionário francês que vivia na China. Em 1701, Leibniz enviou a ele a sua aritmética binária. Bouvet respondeu que uma antiga disposição dos 64 hexagramas do I Ching seguia a mesma sequência: lidos como números binários, eles contavam de 0 a 63.</translation>
    </message>
    <message>
        <source>Boolean Logic &amp; Early Machines</source>
        <translation>Lógica booleana e primeiras máquinas</translation>
    </message>
    <message>
        <source>In 1854 the English mathematician George Boole published a book called &quot;An Investigation of the Laws of Thought&quot;. Boole wanted to write logic as algebra. In his system every statement has one of only two values, TRUE or FALSE, and statements are combined with simple operations that we now call AND, OR and NOT.

For more than 80 years Boolean algebra was mostly a subject for mathematicians. Then, in 1937, Claude Shannon, a student at the Massachusetts Institute of Technology (MIT), wrote a master&apos;s thesis about electrical switching circuits. He showed that a switch that is ON or OFF behaves exactly like a 1 or a 0 in Boole&apos;s algebra, so wired-up switches can carry out any logical operation, and arithmetic too.

This insight became the foundation of digital circuit design: the chips inside a phone or computer are huge collections of tiny switches that follow Boole&apos;s rules. Shannon later founded information theory, the mathematics of sending and storing messages, and he is known as the father of information theory.</source>
        <translation>Em 1854, o matemático inglês George Boole publicou um livro chamado “An Investigation of the Laws of Thought” (“Uma investigação sobre as leis do pensamento”). Boole queria escrever a lógica na forma de álgebra. No sistema dele, toda afirmação tem apenas um de dois valores, VERDADEIRO ou FALSO, e as afirmações são combinadas por meio de operações simples que hoje chamamos de E, OU e NÃO (em inglês, AND, OR e NOT).

Por mais de 80 anos, a álgebra booleana foi principalmente um assunto de matemáticos. Então, em 1937, Claude Shannon, um estudante do Instituto de Tecnologia de Massachusetts (MIT), escreveu uma dissertação de mestrado sobre circuitos elétricos de comutação. Ele mostrou que um interruptor LIGADO ou DESLIGADO se comporta exatamente como um 1 ou um 0 na álgebra de Boole. Por isso, interruptores ligados entre si podem realizar qualquer operação lógica, e também contas de aritmética.

Essa descoberta se tornou a base do projeto de circuitos digitais: os chips dentro de um celular ou de um computador são enormes conjuntos de interruptores minúsculos que seguem as regras de Boole. Mais tarde, Shannon fundou a teoria da informação, a matemática de enviar e guardar mensagens, e ficou conhecido como o pai da teoria da informação.</translation>
    </message>
    <message>
        <source>The Computer Revolution</source>
        <translation>A revolução dos computadores</translation>
    </message>
    <message>
        <source>The first large electronic computers were built in the 1940s. ENIAC, completed in 1945 at the University of Pennsylvania, filled a room and used about 18,000 vacuum tubes. It was general-purpose, able to solve many kinds of problems, but inside it still counted in decimal.

In 1945 the mathematician John von Neumann wrote a report describing a new computer called EDVAC. Its key idea was the stored program: the instructions that tell the computer what to do are kept in the same memory as the data, and both are written in binary. Almost every computer built since then follows this design.

Early computers were huge, hot and often broke down. The transistor, invented in 1947 at Bell Labs, was a small, reliable switch that replaced the vacuum tube. In 1958 Jack Kilby built the first integrated circuit, several parts on one piece of material. From the 1950s to the 1970s computers shrank from whole rooms to desktops, and chips kept improving until they held millions, and now billions, of binary switches.</source>
        <translation>Os primeiros grandes computadores eletrônicos foram construídos na década de 1940. O ENIAC, concluído em 1945 na Universidade da Pensilvânia, ocupava uma sala inteira e usava cerca de 18 mil válvulas. Era um computador de uso geral, capaz de resolver muitos tipos de problemas, mas por dentro ainda contava em decimal.

Em 1945, o matemático John von Neumann escreveu um relatório descrevendo um novo computador chamado EDVAC. A ideia principal era o programa armazenado: as instruções que dizem ao computador o que fazer ficam guardadas na mesma memória que os dados, e tanto umas quanto os outros são escritos em binário. Quase todos os computadores construídos desde então seguem esse modelo.

Os primeiros computadores eram enormes, esquentavam muito e quebravam com frequência. O transistor, inventado em 1947 nos Laboratórios Bell, era um interruptor pequeno e confiável que substituiu a válvula. Em 1958, Jack Kilby construiu o primeiro circuito integrado, com várias peças num único pedaço de material. Dos anos 1950 aos anos 1970, os computadores encolheram do tamanho de salas inteiras até caberem em cima de uma mesa, e os chips não pararam de melhorar até terem milhões, e hoje bilhões, de interruptores binários.</translation>
    </message>
    <message>
        <source>Binary in the Modern World</source>
        <translation>O binário no mundo moderno</translation>
    </message>
    <message>
        <source>Today binary is everywhere. Every photo you take, every song you play, every message you send and every web page you open is stored and moved as a long sequence of 0s and 1s.

Text becomes binary through codes such as ASCII and Unicode, which give every character a number. The capital letter &quot;A&quot; is 65 in decimal, or 01000001 in binary. Unicode covers well over a hundred thousand characters, from the world&apos;s writing systems to emoji.

Pictures are made of tiny dots called pixels, each storing its amounts of red, green and blue light as binary numbers. Sound is recorded by measuring the sound wave thousands of times a second, each sample a binary number. A video is many pictures shown one after another, with sound.

On the internet, data travels in small packets carrying binary addresses, which routers read to pass each packet on until it arrives. And all of it still rests on the two digits that Leibniz formalised over 300 years ago: 0 and 1.</source>
        <translation>Hoje o binário está em toda parte. Cada foto que você tira, cada música que você ouve, cada mensagem que você envia e cada página da internet que você abre é guardada e transmitida como uma longa sequência de zeros e uns.

Um texto vira binário por meio de códigos como o ASCII e o Unicode, que dão um número a cada caractere. A letra maiúscula “A” é 65 em decimal, ou 01000001 em binário. O Unicode abrange bem mais de cem mil caracteres, dos sistemas de escrita do mundo inteiro até os emojis.

As imagens são feitas de pontinhos chamados pixels, e cada um guarda as suas quantidades de luz vermelha, verde e azul como números binários. O som é gravado medindo a onda sonora milhares de vezes por segundo, e cada uma dessas amostras é um número binário. Um vídeo é uma série de imagens mostradas uma depois da outra, com som.

Na internet, os dados viajam em pequenos pacotes que levam endereços binários; os roteadores leem esses endereços para passar cada pacote adiante até que ele chegue ao destino. E tudo isso ainda se apoia nos dois dígitos que Leibniz formalizou há mais de 300 anos: 0 e 1.</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>History</source>
        <translation>História</translation>
    </message>
    <message>
        <source>About Tavorin</source>
        <translation>Sobre o Tavorin</translation>
    </message>
    <message>
        <source>Reference Chart</source>
        <translation>Tabela de consulta</translation>
    </message>
    <message>
        <source>Made Simple</source>
        <extracomment>The home screen&apos;s headline, the line under &quot;Tavorin&quot;.</extracomment>
        <translation>Descomplicado</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Aprendizado</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>The home screen&apos;s button into the practice drills.</extracomment>
        <translation>Prática</translation>
    </message>
</context>
<context>
    <name>KeypadDrill</name>
    <message>
        <source>Only 8 digits fit</source>
        <translation>Só cabem 8 dígitos</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What is left of the answer once its last digit is erased.</extracomment>
        <translation>vazio</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Apagar</translation>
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
        <translation>Idioma do sistema</translation>
    </message>
    <message>
        <source>Language menu</source>
        <extracomment>Said by a screen reader as the language menu opens.</extracomment>
        <translation>Menu de idiomas</translation>
    </message>
</context>
<context>
    <name>LearningPage</name>
    <message>
        <source>Learning</source>
        <translation>Aprendizado</translation>
    </message>
    <message>
        <source>Binary to Decimal</source>
        <translation>Binário para decimal</translation>
    </message>
    <message>
        <source>Binary to Text</source>
        <translation>Binário para texto</translation>
    </message>
    <message>
        <source>Decimal to Binary</source>
        <translation>Decimal para binário</translation>
    </message>
    <message>
        <source>Text to Binary</source>
        <translation>Texto para binário</translation>
    </message>
</context>
<context>
    <name>LessonBinaryToDecimalPage</name>
    <message>
        <source>Binary to Decimal</source>
        <translation>Binário para decimal</translation>
    </message>
    <message>
        <source>What is Binary?</source>
        <translation>O que é binário?</translation>
    </message>
    <message>
        <source>You count with 10 digits every day:</source>
        <translation>Todo dia você conta usando 10 dígitos:</translation>
    </message>
    <message>
        <source>This is called Decimal (base 10)</source>
        <translation>Isso se chama sistema decimal (base 10)</translation>
    </message>
    <message>
        <source>Computers only use 2 digits:</source>
        <translation>Os computadores usam só 2 dígitos:</translation>
    </message>
    <message>
        <source>This is called Binary (base 2)</source>
        <translation>Isso se chama sistema binário (base 2)</translation>
    </message>
    <message>
        <source>Every number you know (like 42 or 255) can be written using just 0s and 1s.</source>
        <translation>Qualquer número que você conhece (como 42 ou 255) pode ser escrito usando só zeros e uns.</translation>
    </message>
    <message>
        <source>Place Values</source>
        <translation>Valores posicionais</translation>
    </message>
    <message>
        <source>In decimal, each position is worth 10× more than the one to its right:</source>
        <translation>No sistema decimal, cada casa vale 10× mais do que a casa à sua direita:</translation>
    </message>
    <message>
        <source>In binary, each position is worth 2× more:</source>
        <translation>No binário, cada casa vale 2× mais:</translation>
    </message>
    <message>
        <source>Each position doubles from right to left</source>
        <translation>Cada casa dobra de valor, da direita para a esquerda</translation>
    </message>
    <message>
        <source>These values come from powers of 2:</source>
        <translation>Esses valores vêm das potências de 2:</translation>
    </message>
    <message>
        <source>An 8-digit binary number can represent any value from 0 to 255. Need bigger numbers? Just add more digits! For example, 16 digits gets you up to 65,535.</source>
        <translation>Um número binário de 8 dígitos pode representar qualquer valor de 0 a 255. Precisa de números maiores? É só acrescentar mais dígitos! Por exemplo, com 16 dígitos você chega até 65.535.</translation>
    </message>
    <message>
        <source>Reading Binary</source>
        <translation>Como ler binário</translation>
    </message>
    <message>
        <source>Each digit in binary is either ON (1) or OFF (0).</source>
        <translation>Cada dígito em binário está LIGADO (1) ou DESLIGADO (0).</translation>
    </message>
    <message>
        <source>Let&apos;s read the number:</source>
        <translation>Vamos ler o número:</translation>
    </message>
    <message>
        <source>Only the ON bits matter! Ignore anything that is OFF. Here the 16, 4, and 1 positions are ON.</source>
        <translation>Só os bits LIGADOS contam! Ignore tudo o que estiver DESLIGADO. Aqui, as casas do 16, do 4 e do 1 estão LIGADAS.</translation>
    </message>
    <message>
        <source>Adding It Up</source>
        <translation>Somando tudo</translation>
    </message>
    <message>
        <source>From the last page, we found the ON positions. Now just add them together:</source>
        <translation>Na página anterior, encontramos as casas LIGADAS. Agora é só somar os valores delas:</translation>
    </message>
    <message>
        <source>That&apos;s it! Three steps to convert any binary number:</source>
        <translation>Pronto! São três passos para converter qualquer número binário:</translation>
    </message>
    <message>
        <source>Write out the place values</source>
        <translation>Escreva os valores posicionais</translation>
    </message>
    <message>
        <source>Find which positions are ON</source>
        <translation>Descubra quais casas estão LIGADAS</translation>
    </message>
    <message>
        <source>Add the ON values together</source>
        <translation>Some os valores LIGADOS</translation>
    </message>
    <message>
        <source>%1 in binary = %2 in decimal!</source>
        <translation>%1 em binário = %2 em decimal!</translation>
    </message>
    <message>
        <source>Use the three steps to convert this binary number. Take your time, then tap below to check!</source>
        <translation>Use os três passos para converter este número binário. Sem pressa! Depois, toque abaixo para conferir.</translation>
    </message>
    <message>
        <source>You&apos;ve learned how to read binary! Head to Practice to test your skills.</source>
        <translation>Você aprendeu a ler em binário! Vá para a Prática e teste o que você sabe.</translation>
    </message>
</context>
<context>
    <name>LessonBinaryToTextPage</name>
    <message>
        <source>Binary to Text</source>
        <translation>Binário para texto</translation>
    </message>
    <message>
        <source>What is ASCII?</source>
        <translation>O que é ASCII?</translation>
    </message>
    <message>
        <source>Computers only understand numbers. So every letter is assigned a number using a system called ASCII.</source>
        <translation>Os computadores só entendem números. Por isso, cada letra recebe um número, usando um sistema chamado ASCII.</translation>
    </message>
    <message>
        <source>You could convert binary to decimal, then look up the character. But there&apos;s a much faster shortcut!</source>
        <translation>Você poderia converter o binário para decimal e depois procurar o caractere. Mas existe um atalho muito mais rápido!</translation>
    </message>
    <message>
        <source>The 3 + 5 Split</source>
        <translation>A divisão 3 + 5</translation>
    </message>
    <message>
        <source>Every letter in binary is 8 digits. The shortcut is to split it into two parts:</source>
        <translation>Em binário, toda letra tem 8 dígitos. O atalho é dividir esses dígitos em duas partes:</translation>
    </message>
    <message>
        <source>Upper or lowercase?</source>
        <translation>Maiúscula ou minúscula?</translation>
    </message>
    <message>
        <source>First 3 digits</source>
        <translation>Primeiros 3 dígitos</translation>
    </message>
    <message>
        <source>Position in alphabet</source>
        <translation>Posição no alfabeto</translation>
    </message>
    <message>
        <source>Last 5 digits</source>
        <translation>Últimos 5 dígitos</translation>
    </message>
    <message>
        <source>Just two prefixes to remember: %1 for UPPER, %2 for lower.</source>
        <extracomment>%1 and %2 are the binary prefixes of upper- and lowercase letters.</extracomment>
        <translation>Só dois prefixos para lembrar: %1 para MAIÚSCULAS, %2 para minúsculas.</translation>
    </message>
    <message>
        <source>The Last 5 Digits</source>
        <translation>Os últimos 5 dígitos</translation>
    </message>
    <message>
        <source>The last 5 digits tell you the position in the alphabet. Convert them to decimal using the place values:</source>
        <translation>Os últimos 5 dígitos dizem a posição da letra no alfabeto. Converta esses dígitos para decimal usando os valores posicionais:</translation>
    </message>
    <message>
        <source>The last 5 digits give you a number from 1–26, which matches A–Z perfectly!</source>
        <translation>Os últimos 5 dígitos dão um número de 1–26, que combina direitinho com A–Z!</translation>
    </message>
    <message>
        <source>Full Example</source>
        <translation>Exemplo completo</translation>
    </message>
    <message>
        <source>Let&apos;s convert this binary to a letter:</source>
        <translation>Vamos converter este binário em uma letra:</translation>
    </message>
    <message>
        <source>Prefix</source>
        <extracomment>The first 3 digits of a letter&apos;s code, which give its case.</extracomment>
        <translation>Prefixo</translation>
    </message>
    <message>
        <source>Position</source>
        <extracomment>The last 5 digits of a letter&apos;s code, which give its position in the alphabet.</extracomment>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Check the prefix</source>
        <translation>Confira o prefixo</translation>
    </message>
    <message>
        <source>Uppercase</source>
        <extracomment>The case the prefix 010 stands for.</extracomment>
        <translation>Maiúscula</translation>
    </message>
    <message>
        <source>Convert last 5 digits</source>
        <translation>Converta os últimos 5 dígitos</translation>
    </message>
    <message>
        <source>Find the %1 letter</source>
        <extracomment>%1 is an ordinal number, as &quot;10th&quot;: the letter&apos;s position in the alphabet.</extracomment>
        <translation>Encontre a %1 letra</translation>
    </message>
    <message>
        <source>%1 letter → %2</source>
        <extracomment>%1 is an ordinal number, as &quot;10th&quot;; %2 the letter in that position.</extracomment>
        <translation>%1 letra → %2</translation>
    </message>
    <message>
        <source>Use the shortcut to figure out what letter this is:</source>
        <translation>Use o atalho para descobrir que letra é esta:</translation>
    </message>
    <message>
        <source>You&apos;ve learned the shortcut! Head to Practice to test your skills.</source>
        <translation>Você aprendeu o atalho! Vá para a Prática e teste o que você sabe.</translation>
    </message>
    <message>
        <source>Upper or lower?</source>
        <translation>Maiúscula ou minúscula?</translation>
    </message>
    <message>
        <source>Which letter?</source>
        <translation>Qual letra?</translation>
    </message>
    <message>
        <source>Prefix: %1 → %2</source>
        <extracomment>%1 is the prefix&apos;s binary digits, %2 the case they stand for. Keep %1 before %2.</extracomment>
        <translation>Prefixo: %1 → %2</translation>
    </message>
    <message>
        <source>Lowercase</source>
        <extracomment>The case the prefix 011 stands for.</extracomment>
        <translation>Minúscula</translation>
    </message>
    <message>
        <source>Position: %1 → %2 letter</source>
        <extracomment>%1 is the position&apos;s binary digits, %2 an ordinal number, as &quot;8th&quot;: the letter&apos;s position in the alphabet. Keep %1 before %2.</extracomment>
        <translation>Posição: %1 → %2 letra</translation>
    </message>
</context>
<context>
    <name>LessonDecimalToBinaryPage</name>
    <message>
        <source>Decimal to Binary</source>
        <translation>Decimal para binário</translation>
    </message>
    <message>
        <source>Going Backwards</source>
        <translation>O caminho de volta</translation>
    </message>
    <message>
        <source>Before, we converted binary to decimal by adding up place values.</source>
        <translation>Antes, convertemos binário para decimal somando valores posicionais.</translation>
    </message>
    <message>
        <source>Now we need to go the other way. Given a decimal number, how do we write it in binary?</source>
        <translation>Agora precisamos fazer o caminho contrário. Dado um número decimal, como escrevemos esse número em binário?</translation>
    </message>
    <message>
        <source>The trick is to use the same place values, but this time we subtract instead of add.</source>
        <translation>O truque é usar os mesmos valores posicionais, mas desta vez subtraindo em vez de somar.</translation>
    </message>
    <message>
        <source>The Method</source>
        <translation>O método</translation>
    </message>
    <message>
        <source>Start with your place values:</source>
        <translation>Comece com os valores posicionais:</translation>
    </message>
    <message>
        <source>Then go left to right and ask one question for each position:</source>
        <translation>Depois, vá da esquerda para a direita e faça uma pergunta para cada casa:</translation>
    </message>
    <message>
        <source>&quot;Does this value fit into what I have left?&quot;</source>
        <translation>“Este valor cabe no que ainda me sobra?”</translation>
    </message>
    <message>
        <source>YES → write 1, subtract the value</source>
        <translation>SIM → escreva 1 e subtraia o valor</translation>
    </message>
    <message>
        <source>NO → write 0, move on</source>
        <translation>NÃO → escreva 0 e siga em frente</translation>
    </message>
    <message>
        <source>Repeat for every position</source>
        <translation>Repita para cada casa</translation>
    </message>
    <message>
        <source>That&apos;s the whole method! Let&apos;s walk through an example.</source>
        <translation>Esse é o método todo! Vamos ver um exemplo passo a passo.</translation>
    </message>
    <message>
        <source>Step by Step</source>
        <translation>Passo a passo</translation>
    </message>
    <message>
        <source>Another Example</source>
        <translation>Outro exemplo</translation>
    </message>
    <message>
        <source>The same method works for any number 0–255. Just work through each place value left to right!</source>
        <translation>O mesmo método funciona para qualquer número de 0–255. É só passar por cada valor posicional, da esquerda para a direita!</translation>
    </message>
    <message>
        <source>Convert this decimal number to binary. Work through each place value, then tap to check!</source>
        <translation>Converta este número decimal para binário. Passe por cada valor posicional e depois toque para conferir!</translation>
    </message>
    <message>
        <source>You&apos;ve learned decimal to binary! Head to Practice to test your skills.</source>
        <translation>Você aprendeu a passar de decimal para binário! Vá para a Prática e teste o que você sabe.</translation>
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
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>On a lesson&apos;s last page, the button that goes on to the lesson&apos;s drill; before it, the button that turns to the next page.</extracomment>
        <translation>Praticar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Próxima página</translation>
    </message>
</context>
<context>
    <name>LessonMath</name>
    <message>
        <source>skip</source>
        <extracomment>A lesson row: the place value does not fit into what is left, so its digit is 0 and the row goes on to the next place value: &quot;42 &lt; 128 → skip&quot;.</extracomment>
        <translation>pula</translation>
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
        <translation>Potências de 2: %1.</translation>
    </message>
    <message>
        <source>Place values and digits: %1.</source>
        <extracomment>What a screen reader says of a row of digits under their place values: %1 the columns, as &quot;128: 0 OFF, 64: 1 ON&quot;.</extracomment>
        <translation>Valores posicionais e dígitos: %1.</translation>
    </message>
    <message>
        <source>Digits and place values: %1.</source>
        <extracomment>What a screen reader says of a row of digits over their place values (a dash where the digit is 0): %1 the columns, as &quot;0: -, 1: 64&quot;.</extracomment>
        <translation>Dígitos e valores posicionais: %1.</translation>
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
        <translation>Número binário: %1.</translation>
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
        <translation>%1 é %2</translation>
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
        <translation>Texto para binário</translation>
    </message>
    <message>
        <source>Going Backwards</source>
        <translation>O caminho de volta</translation>
    </message>
    <message>
        <source>Before, we used the 3+5 shortcut to read binary as text:</source>
        <translation>Antes, usamos o atalho 3+5 para ler binário como texto:</translation>
    </message>
    <message>
        <source>Now we need to go the other way. Given a letter, how do we write it in binary?</source>
        <translation>Agora precisamos fazer o caminho contrário. Dada uma letra, como escrevemos essa letra em binário?</translation>
    </message>
    <message>
        <source>The same 3+5 shortcut works in reverse! Just build the prefix and position instead of reading them.</source>
        <translation>O mesmo atalho 3+5 funciona ao contrário! É só montar o prefixo e a posição em vez de lê-los.</translation>
    </message>
    <message>
        <source>The Method</source>
        <translation>O método</translation>
    </message>
    <message>
        <source>Given any letter, ask two questions:</source>
        <translation>Para qualquer letra, faça duas perguntas:</translation>
    </message>
    <message>
        <source>Is it uppercase or lowercase?</source>
        <translation>Ela é maiúscula ou minúscula?</translation>
    </message>
    <message>
        <source>What position is it in the alphabet?</source>
        <translation>Em que posição ela está no alfabeto?</translation>
    </message>
    <message>
        <source>Convert that position to 5-digit binary</source>
        <translation>Converta essa posição para binário com 5 dígitos</translation>
    </message>
    <message>
        <source>Then just combine the 3-digit prefix with the 5-digit position. Done!</source>
        <translation>Depois, é só juntar o prefixo de 3 dígitos com a posição de 5 dígitos. Pronto!</translation>
    </message>
    <message>
        <source>Converting the Position</source>
        <translation>Convertendo a posição</translation>
    </message>
    <message>
        <source>The position number needs to become 5 binary digits. Use the same subtraction method from Decimal to Binary, but with only 5 place values:</source>
        <translation>O número da posição precisa virar 5 dígitos binários. Use o mesmo método de subtração da lição Decimal para binário, mas com só 5 valores posicionais:</translation>
    </message>
    <message>
        <source>Example: convert position %1 (letter J):</source>
        <extracomment>%1 is a position in the alphabet, 10, which is that of the letter J.</extracomment>
        <translation>Exemplo: converter a posição %1 (letra J):</translation>
    </message>
    <message>
        <source>Position %1 = %2</source>
        <extracomment>%1 is a position in the alphabet, %2 the same in binary.</extracomment>
        <translation>Posição %1 = %2</translation>
    </message>
    <message>
        <source>Full Example</source>
        <translation>Exemplo completo</translation>
    </message>
    <message>
        <source>Let&apos;s convert the letter %1 to binary:</source>
        <translation>Vamos converter a letra %1 para binário:</translation>
    </message>
    <message>
        <source>Uppercase or lowercase?</source>
        <translation>Maiúscula ou minúscula?</translation>
    </message>
    <message>
        <source>%1 is uppercase</source>
        <translation>%1 é maiúscula</translation>
    </message>
    <message>
        <source>What position in the alphabet?</source>
        <translation>Qual é a posição no alfabeto?</translation>
    </message>
    <message>
        <source>%1 is the %2 letter</source>
        <extracomment>%1 is a letter, %2 an ordinal number, as &quot;13th&quot;: its position in the alphabet.</extracomment>
        <translation>%1 é a %2 letra</translation>
    </message>
    <message>
        <source>Convert %1 to 5-digit binary</source>
        <translation>Converta %1 para binário com 5 dígitos</translation>
    </message>
    <message>
        <source>Combine prefix + position</source>
        <translation>Junte prefixo + posição</translation>
    </message>
    <message>
        <source>Convert this letter to binary using the shortcut:</source>
        <translation>Converta esta letra para binário usando o atalho:</translation>
    </message>
    <message>
        <source>You&apos;ve learned text to binary! Head to Practice to test your skills.</source>
        <translation>Você aprendeu a passar de texto para binário! Vá para a Prática e teste o que você sabe.</translation>
    </message>
    <message>
        <source>Hint: Is it upper or lower? What position in the alphabet?</source>
        <translation>Dica: é maiúscula ou minúscula? Qual é a posição no alfabeto?</translation>
    </message>
    <message>
        <source>Case: %1 → %2</source>
        <extracomment>%1 is the letter&apos;s case, %2 the binary prefix for it. Keep %1 before %2.</extracomment>
        <translation>Letra: %1 → %2</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>The case of the letter r, in the middle of a sentence.</extracomment>
        <translation>minúscula</translation>
    </message>
    <message>
        <source>Position: %1 → %2</source>
        <extracomment>%1 is the letter&apos;s place in the alphabet, %2 its 5 binary digits. Keep %1 before %2.</extracomment>
        <translation>Posição: %1 → %2</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <extracomment>%1 is a letter, %2 an ordinal number, as &quot;18th&quot;: the letter&apos;s position in the alphabet.</extracomment>
        <translation>%1 é a %2</translation>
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
        <translation>Licença Pública Geral GNU, versão 3</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>LockedSectionDialog</name>
    <message>
        <source>Section Locked</source>
        <translation>Seção bloqueada</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Entendi</translation>
    </message>
    <message>
        <source>Go to Learning</source>
        <translation>Ir para o Aprendizado</translation>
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
        <translation>%1, concluída</translation>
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
        <translation>Binário para decimal</translation>
    </message>
    <message>
        <source>Answer in Decimal</source>
        <translation>Responda em decimal</translation>
    </message>
</context>
<context>
    <name>PracticeBinaryToTextPage</name>
    <message>
        <source>Binary to Text</source>
        <translation>Binário para texto</translation>
    </message>
    <message>
        <source>Answer with a letter</source>
        <translation>Responda com uma letra</translation>
    </message>
</context>
<context>
    <name>PracticeDecimalToBinaryPage</name>
    <message>
        <source>Decimal to Binary</source>
        <translation>Decimal para binário</translation>
    </message>
</context>
<context>
    <name>PracticeFeedbackPanel</name>
    <message>
        <source>Correct!</source>
        <translation>Acertou!</translation>
    </message>
    <message>
        <source>Not quite!</source>
        <translation>Não foi dessa vez!</translation>
    </message>
    <message>
        <source>The answer was:</source>
        <translation>A resposta era:</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>The button that goes on to the next question.</extracomment>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>PracticeMenuState</name>
    <message>
        <source>%1 answered · %2 % right</source>
        <extracomment>A drill&apos;s record on the practice menu: &quot;12 answered · 75 % right&quot;.</extracomment>
        <translation>Respostas: %1 · %2% de acertos</translation>
    </message>
</context>
<context>
    <name>PracticePage</name>
    <message>
        <source>Practice</source>
        <extracomment>The title of the screen that lists the drills.</extracomment>
        <translation>Prática</translation>
    </message>
    <message>
        <source>Binary to Decimal</source>
        <translation>Binário para decimal</translation>
    </message>
    <message>
        <source>Binary to Text</source>
        <translation>Binário para texto</translation>
    </message>
    <message>
        <source>Decimal to Binary</source>
        <translation>Decimal para binário</translation>
    </message>
    <message>
        <source>Text to Binary</source>
        <translation>Texto para binário</translation>
    </message>
    <message>
        <source>Reset practice record</source>
        <translation>Zerar os resultados da prática</translation>
    </message>
    <message>
        <source>Reset practice record?</source>
        <translation>Zerar os resultados da prática?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zerar</translation>
    </message>
    <message>
        <source>This clears the answers, streaks and missed questions of all four drills. Finished lessons stay finished.</source>
        <translation>Isso apaga as respostas, as sequências e as perguntas erradas dos quatro exercícios. As lições concluídas continuam concluídas.</translation>
    </message>
</context>
<context>
    <name>PracticeTextToBinaryPage</name>
    <message>
        <source>Text to Binary</source>
        <translation>Texto para binário</translation>
    </message>
</context>
<context>
    <name>PrefixPanel</name>
    <message>
        <source>Uppercase</source>
        <translation>Maiúscula</translation>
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
        <translation>Quanto é %1 em decimal?</translation>
    </message>
    <message>
        <source>What is %1 in binary?</source>
        <translation>Quanto é %1 em binário?</translation>
    </message>
    <message>
        <source>Which letter is %1?</source>
        <translation>Que letra é %1?</translation>
    </message>
</context>
<context>
    <name>QuestionCard</name>
    <message>
        <source>Hide place values</source>
        <translation>Ocultar valores posicionais</translation>
    </message>
    <message>
        <source>Show place values</source>
        <translation>Mostrar valores posicionais</translation>
    </message>
</context>
<context>
    <name>RevealArea</name>
    <message>
        <source>Show answer</source>
        <translation>Ver resposta</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Resposta</translation>
    </message>
</context>
<context>
    <name>SaveProblem</name>
    <message>
        <source>no home folder is set</source>
        <translation>não há pasta pessoal definida</translation>
    </message>
    <message>
        <source>its folder cannot be created</source>
        <translation>não é possível criar a pasta dele</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>a pasta é somente leitura</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>o arquivo é somente leitura</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>something else is stored where the progress file belongs</source>
        <translation>há outra coisa guardada no lugar do arquivo de progresso</translation>
    </message>
    <message>
        <source>the file is a link that leads nowhere</source>
        <translation>o arquivo é um link que não leva a lugar nenhum</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>não foi possível ler o arquivo</translation>
    </message>
    <message>
        <source>another program keeps the file locked</source>
        <translation>outro programa está bloqueando o arquivo</translation>
    </message>
    <message>
        <source>something else is stored where its lock file belongs</source>
        <translation>há outra coisa guardada no lugar do arquivo de bloqueio dele</translation>
    </message>
    <message>
        <source>the progress file has grown too large</source>
        <translation>o arquivo de progresso ficou grande demais</translation>
    </message>
    <message>
        <source>the computer reported a problem (%1)</source>
        <extracomment>%1 the system&apos;s own message.</extracomment>
        <translation>o computador informou um problema (%1)</translation>
    </message>
</context>
<context>
    <name>SaveStatus</name>
    <message>
        <source>Tavorin is waiting for another program to release your progress file.</source>
        <translation>O Tavorin está esperando outro programa liberar o seu arquivo de progresso.</translation>
    </message>
    <message>
        <source>Tavorin could not save your progress: %1. It will try again.</source>
        <extracomment>%1 the reason, e.g. &quot;the disk is full&quot;.</extracomment>
        <translation>O Tavorin não conseguiu salvar o seu progresso: %1. Ele vai tentar de novo.</translation>
    </message>
    <message>
        <source>Tavorin could not read your progress: %1. It was kept as %2.</source>
        <extracomment>%1 the reason, e.g. &quot;the progress file has grown too large&quot;; %2 the name of the copy.</extracomment>
        <translation>O Tavorin não conseguiu ler o seu progresso: %1. O arquivo foi guardado como %2.</translation>
    </message>
    <message>
        <source>Tavorin could not read your progress: %1.</source>
        <extracomment>%1 the reason, e.g. &quot;the file could not be read&quot;.</extracomment>
        <translation>O Tavorin não conseguiu ler o seu progresso: %1.</translation>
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
        <translation>Seção %1: %2</translation>
    </message>
    <message>
        <source>Section %1, locked</source>
        <translation>Seção %1, bloqueada</translation>
    </message>
    <message>
        <source>Section %1</source>
        <translation>Seção %1</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>space</source>
        <extracomment>The space character, as a screen reader says it.</extracomment>
        <translation>espaço</translation>
    </message>
    <message>
        <source>capital %1</source>
        <extracomment>An uppercase letter as a screen reader says it: &quot;capital B&quot;.</extracomment>
        <translation>%1 maiúsculo</translation>
    </message>
    <message>
        <source>lowercase %1</source>
        <extracomment>A lowercase letter as a screen reader says it: &quot;lowercase b&quot;.</extracomment>
        <translation>%1 minúsculo</translation>
    </message>
    <message>
        <source>digit %1 differs</source>
        <extracomment>Which digit of an answer differs from the right one, counted from 1 at the left.</extracomment>
        <translation>o dígito %1 difere</translation>
    </message>
    <message numerus="yes">
        <source>digits %1 and %2 differ</source>
        <extracomment>%1 the differing digits but the last, &quot;1, 4&quot;; %2 the last, &quot;8&quot;. Counted from 1 at the left. A plural message, for the languages with a form for two: n is how many differ.</extracomment>
        <translation>
            <numerusform>os dígitos %1 e %2 diferem</numerusform>
            <numerusform>os dígitos %1 e %2 diferem</numerusform>
        </translation>
    </message>
    <message>
        <source>Place values: %1.</source>
        <extracomment>What a screen reader says of a row of place values: %1 the values, as &quot;16, 8, 4, 2, 1&quot;.</extracomment>
        <translation>Valores posicionais: %1.</translation>
    </message>
</context>
<context>
    <name>TryItPage</name>
    <message>
        <source>Try It Yourself!</source>
        <translation>Agora é sua vez!</translation>
    </message>
</context>
<context>
    <name>UnsavedProgressDialog</name>
    <message>
        <source>Your progress is not saved yet.</source>
        <translation>Seu progresso ainda não foi salvo.</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>Sair mesmo assim</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar de novo</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>a letter in quotes</comment>
        <translation>“%1”</translation>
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
