<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Tavorin</source>
        <translation>حول Tavorin</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>الإصدار %1</translation>
    </message>
    <message>
        <source>Learn how numbers and letters are written in binary.</source>
        <translation>تعلّم كيف تُكتب الأعداد والحروف بالنظام الثنائي.</translation>
    </message>
    <message>
        <source>Copyright 2026 The Tavorin developers</source>
        <translation>حقوق النشر 2026 لمطوّري Tavorin</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>الترخيص</translation>
    </message>
    <message>
        <source>GNU General Public License, version 3 or later</source>
        <translation>رخصة GNU العمومية العامة، الإصدار 3 أو أي إصدار لاحق</translation>
    </message>
    <message>
        <source>Read the licence</source>
        <translation>اقرأ الترخيص</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>الخطوط</translation>
    </message>
    <message>
        <source>Material Icons — Apache License 2.0</source>
        <extracomment>The fonts Tavorin uses, each with its licence. The font names stay as they are.</extracomment>
        <translation>Material Icons — رخصة Apache 2.0</translation>
    </message>
    <message>
        <source>Roboto — Apache License 2.0</source>
        <translation>Roboto — رخصة Apache 2.0</translation>
    </message>
    <message>
        <source>DejaVu Sans Mono — Bitstream Vera and DejaVu licence</source>
        <translation>DejaVu Sans Mono — رخصة Bitstream Vera وDejaVu</translation>
    </message>
    <message>
        <source>This is version %1.</source>
        <extracomment>The version line as a screen reader says it: %1 is the version, as &quot;1.2.0&quot;.</extracomment>
        <translation>هذا هو الإصدار %1.</translation>
    </message>
</context>
<context>
    <name>AnswerReview</name>
    <message>
        <source>The %1 place should be %2.</source>
        <translation>يجب أن يكون في خانة القيمة %1 الرقم %2.</translation>
    </message>
    <message>
        <source>Your answer: %1</source>
        <extracomment>%1 the learner&apos;s answer, e.g. &quot;4 = 00000100&quot; or &quot;A&quot; = 01000001.</extracomment>
        <translation>إجابتك: %1</translation>
    </message>
    <message>
        <source>Your answer: %1, %2</source>
        <extracomment>The learner&apos;s answer as a screen reader says it, then which digits differ: %1 &quot;4 = 0 0 0 0 0 1 0 0&quot;, %2 &quot;digit 6 differs&quot;.</extracomment>
        <translation>إجابتك: %1، %2</translation>
    </message>
    <message>
        <source>You read the digits as a decimal number: each binary place is worth twice the place to its right.</source>
        <translation>قرأتَ الأرقام كأنها عدد عشري: في النظام الثنائي، قيمة كل خانة ضعف قيمة الخانة التي على يمينها.</translation>
    </message>
    <message>
        <source>8 binary digits can hold at most 255.</source>
        <translation>أكبر عدد يمكن كتابته بـ 8 أرقام ثنائية هو 255.</translation>
    </message>
    <message>
        <source>You read the digits from the wrong end: the rightmost digit is worth 1.</source>
        <translation>قرأتَ الأرقام من الطرف الخطأ: الرقم الذي في أقصى اليمين قيمته 1.</translation>
    </message>
    <message>
        <source>You counted the 1s: add up the place values of the 1s instead.</source>
        <translation>عددتَ كم مرة يظهر الرقم 1: اجمع بدلًا من ذلك القيم المكانية للخانات التي فيها 1.</translation>
    </message>
    <message>
        <source>Your place values start at 2: the rightmost digit is worth 1.</source>
        <translation>بدأتَ القيم المكانية من 2: الرقم الذي في أقصى اليمين قيمته 1.</translation>
    </message>
    <message>
        <source>You left out the %1.</source>
        <extracomment>%1 a place value: 128, 64, ..., 1.</extracomment>
        <translation>نسيتَ أن تضيف القيمة %1.</translation>
    </message>
    <message>
        <source>The %1 place holds 0, so it adds nothing.</source>
        <translation>في خانة القيمة %1 يوجد 0، لذلك لا تضيف شيئًا.</translation>
    </message>
    <message>
        <source>Your digits are in reverse order: the biggest place value comes first.</source>
        <translation>رتّبتَ الأرقام بالعكس: أكبر قيمة مكانية تأتي أولًا، على اليسار.</translation>
    </message>
    <message>
        <source>Your answer has an extra digit at the end, which doubles its value.</source>
        <translation>في آخر إجابتك رقم زائد، وهذا يضاعف قيمتها.</translation>
    </message>
    <message>
        <source>Your answer is missing its last digit.</source>
        <translation>إجابتك ينقصها الرقم الأخير.</translation>
    </message>
    <message>
        <source>A letter&apos;s code has 8 digits: keep the leading 0.</source>
        <translation>رمز الحرف يتكوّن من 8 أرقام: لا تحذف الرقم 0 الذي في أوله.</translation>
    </message>
    <message>
        <source>Right position, wrong case: %1 letters start with %2.</source>
        <extracomment>%1 &quot;uppercase&quot; or &quot;lowercase&quot;; %2 the 3-digit prefix.</extracomment>
        <translation>الترتيب صحيح لكن حالة الحرف خطأ: رمز كل %1 يبدأ بـ %2.</translation>
    </message>
    <message>
        <source>Positions count from 1: %1 is the %2 letter, %3.</source>
        <extracomment>%1 the letter; %2 its place in the alphabet as an ordinal, &quot;13th&quot;; %3 that place in 5 binary digits.</extracomment>
        <translation>الترتيب يبدأ من 1: %1 هو الحرف رقم %2، أي %3.</translation>
    </message>
    <message>
        <source>Your digits are in reverse order: the prefix comes first.</source>
        <translation>رتّبتَ الأرقام بالعكس: البادئة تأتي أولًا، على اليسار.</translation>
    </message>
    <message>
        <source>Answer with a single letter.</source>
        <translation>أجب بحرف واحد فقط.</translation>
    </message>
    <message>
        <source>Right letter, wrong case: prefix %1 means %2.</source>
        <extracomment>%1 the 3-digit prefix; %2 &quot;uppercase&quot; or &quot;lowercase&quot;.</extracomment>
        <translation>الحرف صحيح لكن حالته خطأ: البادئة %1 تدلّ على %2.</translation>
    </message>
    <message>
        <source>Positions count from 1: %1 is %2, the %3 letter.</source>
        <extracomment>%1 5 binary digits; %2 their value; %3 the same as an ordinal, &quot;13th&quot;.</extracomment>
        <translation>الترتيب يبدأ من 1: %1 يساوي %2، أي الحرف رقم %3.</translation>
    </message>
</context>
<context>
    <name>BackArrow</name>
    <message>
        <source>Home</source>
        <extracomment>The home screen, as the back arrow names it: &quot;Back to Home&quot;.</extracomment>
        <translation>الرئيسية</translation>
    </message>
    <message>
        <source>Back to %1</source>
        <extracomment>The back arrow&apos;s name for a screen reader: %1 is the screen it returns to.</extracomment>
        <translation>العودة إلى %1</translation>
    </message>
</context>
<context>
    <name>BitRow</name>
    <message>
        <source>ON</source>
        <extracomment>Under a binary digit: the digit is 1 (ON) or 0 (OFF), so its place value counts or not.</extracomment>
        <translation>مضاء</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>مطفأ</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>Space</source>
        <translation>مسافة</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>علامات</translation>
    </message>
</context>
<context>
    <name>ChartPage</name>
    <message>
        <source>Decimal</source>
        <extracomment>The chart&apos;s columns, as the line under its title names them.</extracomment>
        <translation>عشري</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>ثنائي</translation>
    </message>
    <message>
        <source>Reference Chart</source>
        <translation>جدول الرموز</translation>
    </message>
</context>
<context>
    <name>ChartRow</name>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>A row of the chart as a screen reader reads it: the decimal code, the character and the binary code, each as it is said.</extracomment>
        <translation>%1، %2، %3</translation>
    </message>
</context>
<context>
    <name>ChartTabButton</name>
    <message>
        <source>%1, tab %2 of %3</source>
        <translation>%1، التبويب %2 من %3</translation>
    </message>
</context>
<context>
    <name>ChartTable</name>
    <message>
        <source>DEC</source>
        <extracomment>The head of the chart&apos;s column of decimal codes, short for &quot;decimal&quot;.</extracomment>
        <translation>عشري</translation>
    </message>
    <message>
        <source>BINARY</source>
        <extracomment>The head of the chart&apos;s column of binary codes.</extracomment>
        <translation>ثنائي</translation>
    </message>
    <message>
        <source>%1 codes</source>
        <extracomment>A chart table as a screen reader names it: %1 is its tab&apos;s label, as &quot;A - Z&quot;.</extracomment>
        <translation>رموز %1</translation>
    </message>
</context>
<context>
    <name>DotIndicator</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>الصفحة %1 من %2</translation>
    </message>
</context>
<context>
    <name>DrillFrame</name>
    <message>
        <source>Check</source>
        <extracomment>The button that checks the learner&apos;s answer.</extracomment>
        <translation>تحقّق</translation>
    </message>
</context>
<context>
    <name>DrillState</name>
    <message>
        <source>You got this one wrong before. Now it&apos;s right!</source>
        <translation>أخطأتَ في هذا السؤال من قبل. والآن إجابتك صحيحة!</translation>
    </message>
    <message>
        <source>Streak: %1 · Best: %2</source>
        <translation>السلسلة: %1 · الأفضل: %2</translation>
    </message>
    <message>
        <source>Streak %1, best %2.</source>
        <extracomment>What a screen reader says of &quot;Streak: %1 · Best: %2&quot;: the current and the best run of right answers, as a sentence of its own.</extracomment>
        <translation>السلسلة %1، الأفضل %2.</translation>
    </message>
</context>
<context>
    <name>ExampleHeading</name>
    <message>
        <source>Let&apos;s convert %1 to binary:</source>
        <translation>لنحوّل %1 إلى النظام الثنائي:</translation>
    </message>
</context>
<context>
    <name>Explanation</name>
    <message>
        <source>uppercase</source>
        <translation>حرف كبير</translation>
    </message>
    <message>
        <source>lowercase</source>
        <translation>حرف صغير</translation>
    </message>
    <message>
        <source>The binary was %1.
The ON place values are: %2.
%3 = %4</source>
        <extracomment>%1 the question&apos;s 8 binary digits; %2 the place values of its 1s, as &quot;16, 4, 1&quot;; %3 their sum, as &quot;16 + 4 + 1&quot;; %4 the number.</extracomment>
        <translation>كان العدد الثنائي %1.
القيم المكانية التي فيها 1 هي: %2.
⁦%3 = %4⁩</translation>
    </message>
    <message>
        <source>%1 fits into %2</source>
        <extracomment>A place value that can be taken from what is left: &quot;16 fits into 21&quot;.</extracomment>
        <translation>%1 يدخل في %2</translation>
    </message>
    <message>
        <source>Start with %1 and subtract place values that fit:
%2.
Result: %3</source>
        <extracomment>%1 the number; %2 the place values that fit, as &quot;16 fits into 21, 4 fits into 5&quot;; %3 the answer&apos;s 8 binary digits.</extracomment>
        <translation>ابدأ بـ %1 واطرح القيم المكانية التي تدخل في الباقي:
%2.
النتيجة: %3</translation>
    </message>
    <message>
        <source>%1 is %2 → prefix %3.
It is the %4 letter → %5 in binary.
Combined: %6</source>
        <extracomment>%1 the letter in quotes; %2 &quot;uppercase&quot; or &quot;lowercase&quot;; %3 the 3-digit prefix; %4 the letter&apos;s place in the alphabet as an ordinal, &quot;13th&quot;; %5 that place in 5 binary digits; %6 all 8 digits.</extracomment>
        <translation>%1 هو %2 ← البادئة %3.
وهو الحرف رقم %4 ← %5 بالنظام الثنائي.
الرمز كاملًا: %6</translation>
    </message>
    <message>
        <source>The binary was %1.
Prefix %2 = %3.
Last 5 digits = %4 = %5 letter of the alphabet = %6</source>
        <extracomment>%1 the question&apos;s 8 binary digits; %2 its 3-digit prefix; %3 &quot;uppercase&quot; or &quot;lowercase&quot;; %4 the letter&apos;s place in the alphabet as a number; %5 the same as an ordinal, &quot;13th&quot;; %6 the letter in quotes.</extracomment>
        <translation>كان العدد الثنائي %1.
البادئة %2 = %3.
آخر 5 أرقام = %4 = الحرف رقم %5 في الأبجدية = %6</translation>
    </message>
    <message>
        <source>The binary was %1.
No place value is ON, so the number is 0.</source>
        <extracomment>%1 the question&apos;s 8 binary digits, all of them 0.</extracomment>
        <translation>كان العدد الثنائي %1.
لا توجد قيمة مكانية فيها 1، لذا فالعدد هو 0.</translation>
    </message>
    <message>
        <source>Start with 0: no place value fits.
Result: %1.</source>
        <extracomment>%1 the answer&apos;s 8 binary digits, all of them 0.</extracomment>
        <translation>ابدأ بـ 0: لا تدخل فيه أي قيمة مكانية.
النتيجة: %1.</translation>
    </message>
</context>
<context>
    <name>HistoryDetailPage</name>
    <message>
        <source>Section %1 of %2</source>
        <translation>القسم %1 من %2</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>History of Binary</source>
        <translation>تاريخ النظام الثنائي</translation>
    </message>
    <message>
        <source>Loading progress</source>
        <translation>جارٍ تحميل تقدّمك</translation>
    </message>
</context>
<context>
    <name>HistoryPageState</name>
    <message>
        <source>%1 of %2 sections unlocked</source>
        <translation>الأقسام المفتوحة: %1 من %2</translation>
    </message>
    <message numerus="yes">
        <source>Complete %n more learning section(s) to unlock this section!

Head to the Learning area and finish a lesson to earn your next unlock.</source>
        <translation>
            <numerusform>أكمِل %n درس آخر لفتح هذا القسم!

توجّه إلى صفحة التعلّم وأكمِل درسًا لتفتح القسم التالي.</numerusform>
            <numerusform>أكمِل درسًا آخر لفتح هذا القسم!

توجّه إلى صفحة التعلّم وأكمِل درسًا لتفتح القسم التالي.</numerusform>
            <numerusform>أكمِل درسين آخرين لفتح هذا القسم!

توجّه إلى صفحة التعلّم وأكمِل درسًا لتفتح القسم التالي.</numerusform>
            <numerusform>أكمِل %n دروس أخرى لفتح هذا القسم!

توجّه إلى صفحة التعلّم وأكمِل درسًا لتفتح القسم التالي.</numerusform>
            <numerusform>أكمِل %n درسًا آخر لفتح هذا القسم!

توجّه إلى صفحة التعلّم وأكمِل درسًا لتفتح القسم التالي.</numerusform>
            <numerusform>أكمِل %n درس آخر لفتح هذا القسم!

توجّه إلى صفحة التعلّم وأكمِل درسًا لتفتح القسم التالي.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistorySection</name>
    <message>
        <source>Ancient Origins</source>
        <translation>البدايات القديمة</translation>
    </message>
    <message>
        <source>Long before computers, people noticed that the world often comes in pairs: day and night, light and dark, yes and no. Many ancient cultures saw life as a balance of two opposites. Hidden in that idea is the trick behind every computer: with just two choices, repeated often enough, you can describe almost anything.

In ancient India, around 300 to 200 BC, a scholar named Pingala wrote the Chandaḥśāstra, a book on the rhythms of Sanskrit poetry. Every syllable of a verse is either short or long, so Pingala listed all the patterns of short and long syllables and gave each its own number, a method much like counting in binary.

In China, the I Ching, or Book of Changes, is even older, going back to about 1000 BC. It is built from hexagrams: stacks of six lines, each broken or unbroken. A broken line stands for yin, an unbroken line for yang. Write yin as 0 and yang as 1, and every hexagram becomes a six-digit binary number: 64 in all.</source>
        <translation>قبل اختراع الحواسيب بزمن طويل، لاحظ الناس أن أشياء كثيرة في العالم تأتي أزواجًا: النهار والليل، والنور والظلام، ونعم ولا. ورأت حضارات قديمة كثيرة أن الحياة توازنٌ بين ضدّين. وفي هذه الفكرة تختبئ الحيلة التي يقوم عليها كل حاسوب: باختيارين اثنين فقط، إذا تكرّرا مرات كافية، تستطيع أن تصف أي شيء تقريبًا.

في الهند القديمة، بين عامَي 300 و200 قبل الميلاد تقريبًا، كتب عالم اسمه بينغالا (Pingala) كتاب «تشاندا شاسترا» (Chandaḥśāstra)، وهو كتاب عن إيقاعات الشعر السنسكريتي. فكل مقطع صوتي في بيت الشعر إما قصير وإما طويل، لذلك جمع بينغالا كل الأنماط الممكنة من المقاطع القصيرة والطويلة، وأعطى كل نمط منها رقمًا خاصًا به، وهي طريقة تشبه كثيرًا العدّ بالنظام الثنائي.

وفي الصين كتاب أقدم من ذلك، هو كتاب «إي تشينغ» (I Ching)، أي «كتاب التغيّرات»، ويعود إلى نحو عام 1000 قبل الميلاد. ويتكوّن هذا الكتاب من أشكال تسمّى السداسيّات: في كل منها ستة خطوط بعضها فوق بعض، وكل خط إما مقطوع وإما متصل. الخط المقطوع يرمز إلى «الين»، والخط المتصل يرمز إلى «اليانغ». فإذا كتبتَ «الين» على صورة 0 و«اليانغ» على صورة 1، صارت كل سداسيّة عددًا ثنائيًا من ستة أرقام، ومجموعها 64 سداسيّة.</translation>
    </message>
    <message>
        <source>Leibniz &amp; Modern Binary</source>
        <translation>نظام لايبنتس الثنائي الحديث</translation>
    </message>
    <message>
        <source>The binary number system we use today was set out by Gottfried Wilhelm Leibniz, a German mathematician and philosopher who also helped to invent calculus. He worked out how to count with only 0 and 1 in 1679. He explained it in letters from 1696 but published it only in 1703.

In 1703 Leibniz published an article in French called &quot;Explication de l&apos;Arithmétique Binaire&quot;, which means &quot;Explanation of Binary Arithmetic&quot;. It showed how every number can be written with just two digits, and it set out the rules for adding, subtracting, multiplying and dividing binary numbers. Leibniz also saw a deeper meaning in his system: 1 stood for something and 0 for nothing, and everything could be built from the two.

Among the people he wrote to was Joachim Bouvet, a French missionary living in China. In 1701 Leibniz sent him his binary arithmetic. Bouvet replied that an old arrangement of the 64 I Ching hexagrams followed the same sequence: read as binary, they counted from 0 to 63.</source>
        <translation>أما نظام الأعداد الثنائي الذي نستخدمه اليوم، فقد وضعه غوتفريد فيلهلم لايبنتس (Gottfried Wilhelm Leibniz)، وهو عالم رياضيات وفيلسوف ألماني أسهم أيضًا في اختراع حساب التفاضل والتكامل. ففي عام 1679 توصّل إلى طريقة للعدّ باستخدام 0 و1 فقط. ثم شرحها في رسائل كتبها منذ عام 1696، لكنه لم ينشرها إلا في عام 1703.

في عام 1703 نشر لايبنتس مقالة بالفرنسية عنوانها &quot;Explication de l&apos;Arithmétique Binaire&quot;، ومعناه «شرح الحساب الثنائي». وقد بيّنت المقالة كيف يمكن كتابة كل عدد برقمين اثنين فقط، ووضعت قواعد جمع الأعداد الثنائية وطرحها وضربها وقسمتها. ورأى لايبنتس في نظامه معنى أعمق أيضًا: فالرقم 1 يرمز إلى الشيء، والرقم 0 يرمز إلى العدم، ومن هذين الاثنين يمكن بناء كل شيء.

وكان من بين الذين راسلهم يواكيم بوفيه (Joachim Bouvet)، وهو مبشّر فرنسي كان يعيش في الصين. ففي عام 1701 أرسل إليه لايبنتس حسابه الثنائي. فردّ بوفيه بأن ترتيبًا قديمًا لسداسيّات كتاب «إي تشينغ» (I Ching) الأربع والستين يتبع التسلسل نفسه: فإذا قُرئت على أنها أعداد ثنائية، كانت تعدّ من 0 إلى 63.</translation>
    </message>
    <message>
        <source>Boolean Logic &amp; Early Machines</source>
        <translation>المنطق البولياني والآلات الأولى</translation>
    </message>
    <message>
        <source>In 1854 the English mathematician George Boole published a book called &quot;An Investigation of the Laws of Thought&quot;. Boole wanted to write logic as algebra. In his system every statement has one of only two values, TRUE or FALSE, and statements are combined with simple operations that we now call AND, OR and NOT.

For more than 80 years Boolean algebra was mostly a subject for mathematicians. Then, in 1937, Claude Shannon, a student at the Massachusetts Institute of Technology (MIT), wrote a master&apos;s thesis about electrical switching circuits. He showed that a switch that is ON or OFF behaves exactly like a 1 or a 0 in Boole&apos;s algebra, so wired-up switches can carry out any logical operation, and arithmetic too.

This insight became the foundation of digital circuit design: the chips inside a phone or computer are huge collections of tiny switches that follow Boole&apos;s rules. Shannon later founded information theory, the mathematics of sending and storing messages, and he is known as the father of information theory.</source>
        <translation>في عام 1854 نشر عالم الرياضيات الإنجليزي جورج بول (George Boole) كتابًا عنوانه &quot;An Investigation of the Laws of Thought&quot;، أي «بحث في قوانين الفكر». أراد بول أن يكتب المنطق على صورة جبر. ففي نظامه تأخذ كل عبارة قيمة واحدة من قيمتين فقط: صحيح (TRUE) أو خطأ (FALSE)، وتُربط العبارات بعضها ببعض بعمليات بسيطة نسمّيها اليوم AND (و) وOR (أو) وNOT (ليس).

وظلّ الجبر البولياني أكثر من 80 عامًا موضوعًا يهتمّ به علماء الرياضيات في الغالب. ثم في عام 1937 كتب كلود شانون (Claude Shannon)، وكان طالبًا في معهد ماساتشوستس للتكنولوجيا (MIT)، رسالة ماجستير عن دوائر التبديل الكهربائية. وبيّن فيها أن المفتاح الكهربائي الذي يكون مشغَّلًا (ON) أو مطفَأً (OFF) يتصرّف تمامًا مثل 1 أو 0 في جبر بول، ولذلك تستطيع المفاتيح الموصولة بعضها ببعض أن تنفّذ أي عملية منطقية، والعمليات الحسابية أيضًا.

وأصبحت هذه الفكرة أساس تصميم الدوائر الرقمية: فالرقاقات الموجودة داخل الهاتف أو الحاسوب مجموعات ضخمة من مفاتيح صغيرة جدًا تتبع قواعد بول. وفيما بعد أسّس شانون نظرية المعلومات، وهي الرياضيات التي تدرس إرسال الرسائل وحفظها، ويُعرف بلقب «أبي نظرية المعلومات».</translation>
    </message>
    <message>
        <source>The Computer Revolution</source>
        <translation>ثورة الحواسيب</translation>
    </message>
    <message>
        <source>The first large electronic computers were built in the 1940s. ENIAC, completed in 1945 at the University of Pennsylvania, filled a room and used about 18,000 vacuum tubes. It was general-purpose, able to solve many kinds of problems, but inside it still counted in decimal.

In 1945 the mathematician John von Neumann wrote a report describing a new computer called EDVAC. Its key idea was the stored program: the instructions that tell the computer what to do are kept in the same memory as the data, and both are written in binary. Almost every computer built since then follows this design.

Early computers were huge, hot and often broke down. The transistor, invented in 1947 at Bell Labs, was a small, reliable switch that replaced the vacuum tube. In 1958 Jack Kilby built the first integrated circuit, several parts on one piece of material. From the 1950s to the 1970s computers shrank from whole rooms to desktops, and chips kept improving until they held millions, and now billions, of binary switches.</source>
        <translation>بُنيت أولى الحواسيب الإلكترونية الكبيرة في أربعينيات القرن العشرين. فحاسوب ENIAC، الذي اكتمل عام 1945 في جامعة بنسلفانيا، كان يملأ غرفة كاملة ويستخدم نحو 18,000 صمام مفرَّغ. وكان حاسوبًا متعدد الأغراض يستطيع حلّ أنواع كثيرة من المسائل، لكنه كان لا يزال يعدّ من الداخل بالنظام العشري.

وفي عام 1945 كتب عالم الرياضيات جون فون نيومان (John von Neumann) تقريرًا يصف حاسوبًا جديدًا اسمه EDVAC. وكانت فكرته الأساسية «البرنامج المخزَّن»: فالتعليمات التي تخبر الحاسوب بما عليه أن يفعل تُحفظ في الذاكرة نفسها التي تُحفظ فيها البيانات، وكلاهما مكتوب بالنظام الثنائي. ويكاد كل حاسوب بُني منذ ذلك الحين يتبع هذا التصميم.

كانت الحواسيب الأولى ضخمة وحارّة، وكثيرًا ما كانت تتعطّل. ثم جاء الترانزستور، الذي اختُرع عام 1947 في مختبرات بيل (Bell)، وهو مفتاح صغير يُعتمد عليه حلّ محلّ الصمام المفرَّغ. وفي عام 1958 صنع جاك كيلبي (Jack Kilby) أول دائرة متكاملة، وهي عدة أجزاء على قطعة واحدة من المادة. ومن خمسينيات القرن العشرين إلى سبعينياته صغُرت الحواسيب من أجهزة تملأ غرفًا كاملة إلى أجهزة توضع على المكتب، وظلّت الرقاقات تتحسّن حتى صارت تحمل ملايين المفاتيح الثنائية، واليوم مليارات منها.</translation>
    </message>
    <message>
        <source>Binary in the Modern World</source>
        <translation>النظام الثنائي في عالمنا اليوم</translation>
    </message>
    <message>
        <source>Today binary is everywhere. Every photo you take, every song you play, every message you send and every web page you open is stored and moved as a long sequence of 0s and 1s.

Text becomes binary through codes such as ASCII and Unicode, which give every character a number. The capital letter &quot;A&quot; is 65 in decimal, or 01000001 in binary. Unicode covers well over a hundred thousand characters, from the world&apos;s writing systems to emoji.

Pictures are made of tiny dots called pixels, each storing its amounts of red, green and blue light as binary numbers. Sound is recorded by measuring the sound wave thousands of times a second, each sample a binary number. A video is many pictures shown one after another, with sound.

On the internet, data travels in small packets carrying binary addresses, which routers read to pass each packet on until it arrives. And all of it still rests on the two digits that Leibniz formalised over 300 years ago: 0 and 1.</source>
        <translation>النظام الثنائي اليوم موجود في كل مكان. فكل صورة تلتقطها، وكل أغنية تشغّلها، وكل رسالة ترسلها، وكل صفحة إنترنت تفتحها، تُحفظ وتُنقل على شكل تتابع طويل من الأصفار والآحاد.

ويتحوّل النص إلى النظام الثنائي عن طريق جداول رموز مثل ASCII ويونيكود (Unicode)، تعطي كل حرف وعلامة رقمًا. فالحرف الكبير ⁦&quot;A&quot;⁩ هو 65 بالنظام العشري، أو ⁦01000001⁩ بالنظام الثنائي. ويشمل يونيكود أكثر بكثير من مئة ألف حرف وعلامة، من أنظمة الكتابة في العالم كله إلى الرموز التعبيرية (الإيموجي).

وتتكوّن الصور من نقاط صغيرة جدًا تسمّى البكسلات، وتحفظ كل نقطة منها مقادير الضوء الأحمر والأخضر والأزرق فيها على شكل أعداد ثنائية. ويُسجَّل الصوت بقياس الموجة الصوتية آلاف المرات في الثانية، وكل قياس منها عدد ثنائي. أما الفيديو فهو صور كثيرة تُعرض واحدة بعد الأخرى، مع الصوت.

وعلى الإنترنت تنتقل البيانات في حزم صغيرة تحمل عناوين ثنائية، تقرؤها أجهزة التوجيه لتمرّر كل حزمة إلى الأمام حتى تصل إلى وجهتها. وكل هذا لا يزال قائمًا على الرقمين اللذين وضع لايبنتس قواعدهما قبل أكثر من 300 عام: 0 و1.</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>History</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>About Tavorin</source>
        <translation>حول Tavorin</translation>
    </message>
    <message>
        <source>Reference Chart</source>
        <translation>جدول الرموز</translation>
    </message>
    <message>
        <source>Made Simple</source>
        <extracomment>The home screen&apos;s headline, the line under &quot;Tavorin&quot;.</extracomment>
        <translation>ببساطة</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>التعلّم</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>The home screen&apos;s button into the practice drills.</extracomment>
        <translation>التدريب</translation>
    </message>
</context>
<context>
    <name>KeypadDrill</name>
    <message>
        <source>Only 8 digits fit</source>
        <translation>يتّسع المكان لـ 8 أرقام فقط</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What is left of the answer once its last digit is erased.</extracomment>
        <translation>فارغ</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>LanguageButton</name>
    <message>
        <source>Language</source>
        <extracomment>The home screen&apos;s button that lists the languages Tavorin speaks.</extracomment>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>لغة النظام</translation>
    </message>
    <message>
        <source>Language menu</source>
        <extracomment>Said by a screen reader as the language menu opens.</extracomment>
        <translation>قائمة اللغات</translation>
    </message>
</context>
<context>
    <name>LearningPage</name>
    <message>
        <source>Learning</source>
        <translation>التعلّم</translation>
    </message>
    <message>
        <source>Binary to Decimal</source>
        <translation>من ثنائي إلى عشري</translation>
    </message>
    <message>
        <source>Binary to Text</source>
        <translation>من ثنائي إلى نص</translation>
    </message>
    <message>
        <source>Decimal to Binary</source>
        <translation>من عشري إلى ثنائي</translation>
    </message>
    <message>
        <source>Text to Binary</source>
        <translation>من نص إلى ثنائي</translation>
    </message>
</context>
<context>
    <name>LessonBinaryToDecimalPage</name>
    <message>
        <source>Binary to Decimal</source>
        <translation>من ثنائي إلى عشري</translation>
    </message>
    <message>
        <source>What is Binary?</source>
        <translation>ما النظام الثنائي؟</translation>
    </message>
    <message>
        <source>You count with 10 digits every day:</source>
        <translation>أنت تعدّ كل يوم باستخدام 10 أرقام:</translation>
    </message>
    <message>
        <source>This is called Decimal (base 10)</source>
        <translation>هذا هو النظام العشري (الأساس 10)</translation>
    </message>
    <message>
        <source>Computers only use 2 digits:</source>
        <translation>أما الحواسيب فتستخدم رقمين فقط:</translation>
    </message>
    <message>
        <source>This is called Binary (base 2)</source>
        <translation>هذا هو النظام الثنائي (الأساس 2)</translation>
    </message>
    <message>
        <source>Every number you know (like 42 or 255) can be written using just 0s and 1s.</source>
        <translation>كل عدد تعرفه (مثل 42 أو 255) يمكن كتابته بالرقمين 0 و1 فقط.</translation>
    </message>
    <message>
        <source>Place Values</source>
        <translation>القيم المكانية</translation>
    </message>
    <message>
        <source>In decimal, each position is worth 10× more than the one to its right:</source>
        <translation>في النظام العشري، قيمة كل خانة أكبر بـ ⁦10×⁩ من الخانة التي على يمينها:</translation>
    </message>
    <message>
        <source>In binary, each position is worth 2× more:</source>
        <translation>في النظام الثنائي، قيمة كل خانة أكبر بـ ⁦2×⁩:</translation>
    </message>
    <message>
        <source>Each position doubles from right to left</source>
        <translation>كل خانة ضعف التي على يمينها</translation>
    </message>
    <message>
        <source>These values come from powers of 2:</source>
        <translation>هذه القيم هي قوى العدد 2:</translation>
    </message>
    <message>
        <source>An 8-digit binary number can represent any value from 0 to 255. Need bigger numbers? Just add more digits! For example, 16 digits gets you up to 65,535.</source>
        <translation>العدد الثنائي المكوّن من 8 أرقام يمكنه أن يمثّل أي قيمة من 0 إلى 255. هل تحتاج إلى أعداد أكبر؟ أضف أرقامًا أكثر فقط! مثلًا، بـ 16 رقمًا تصل إلى 65,535.</translation>
    </message>
    <message>
        <source>Reading Binary</source>
        <translation>قراءة العدد الثنائي</translation>
    </message>
    <message>
        <source>Each digit in binary is either ON (1) or OFF (0).</source>
        <translation>كل رقم في العدد الثنائي إما مضاء (1) وإما مطفأ (0).</translation>
    </message>
    <message>
        <source>Let&apos;s read the number:</source>
        <translation>لنقرأ هذا العدد:</translation>
    </message>
    <message>
        <source>Only the ON bits matter! Ignore anything that is OFF. Here the 16, 4, and 1 positions are ON.</source>
        <translation>المهم هو البتات المضاءة فقط! تجاهل كل ما هو مطفأ. هنا الخانات 16 و4 و1 مضاءة.</translation>
    </message>
    <message>
        <source>Adding It Up</source>
        <translation>لنجمعها</translation>
    </message>
    <message>
        <source>From the last page, we found the ON positions. Now just add them together:</source>
        <translation>في الصفحة السابقة وجدنا الخانات المضاءة. والآن لم يبقَ إلا أن نجمع قيمها:</translation>
    </message>
    <message>
        <source>That&apos;s it! Three steps to convert any binary number:</source>
        <translation>هذا كل شيء! ثلاث خطوات لتحويل أي عدد ثنائي:</translation>
    </message>
    <message>
        <source>Write out the place values</source>
        <translation>اكتب القيم المكانية</translation>
    </message>
    <message>
        <source>Find which positions are ON</source>
        <translation>حدّد الخانات المضاءة</translation>
    </message>
    <message>
        <source>Add the ON values together</source>
        <translation>اجمع القيم المضاءة</translation>
    </message>
    <message>
        <source>%1 in binary = %2 in decimal!</source>
        <translation>%1 بالنظام الثنائي = %2 بالنظام العشري!</translation>
    </message>
    <message>
        <source>Use the three steps to convert this binary number. Take your time, then tap below to check!</source>
        <translation>استخدم الخطوات الثلاث لتحوّل هذا العدد الثنائي. خذ وقتك، ثم اضغط في الأسفل لتتحقّق!</translation>
    </message>
    <message>
        <source>You&apos;ve learned how to read binary! Head to Practice to test your skills.</source>
        <translation>لقد تعلّمتَ قراءة الأعداد الثنائية! توجّه إلى التدريب لتختبر مهاراتك.</translation>
    </message>
</context>
<context>
    <name>LessonBinaryToTextPage</name>
    <message>
        <source>Binary to Text</source>
        <translation>من ثنائي إلى نص</translation>
    </message>
    <message>
        <source>What is ASCII?</source>
        <translation>ما هو ASCII؟</translation>
    </message>
    <message>
        <source>Computers only understand numbers. So every letter is assigned a number using a system called ASCII.</source>
        <translation>الحواسيب لا تفهم إلا الأعداد. لذلك يُعطى كل حرف عددًا خاصًا به باستخدام نظام اسمه ASCII.</translation>
    </message>
    <message>
        <source>You could convert binary to decimal, then look up the character. But there&apos;s a much faster shortcut!</source>
        <translation>يمكنك أن تحوّل العدد الثنائي إلى عشري، ثم تبحث عن الحرف في الجدول. لكن هناك طريقة مختصرة أسرع بكثير!</translation>
    </message>
    <message>
        <source>The 3 + 5 Split</source>
        <translation>تقسيم ⁦3 + 5⁩</translation>
    </message>
    <message>
        <source>Every letter in binary is 8 digits. The shortcut is to split it into two parts:</source>
        <translation>كل حرف بالنظام الثنائي يتكوّن من 8 أرقام. والطريقة المختصرة هي أن تقسمه إلى جزأين:</translation>
    </message>
    <message>
        <source>Upper or lowercase?</source>
        <translation>حرف كبير أم صغير؟</translation>
    </message>
    <message>
        <source>First 3 digits</source>
        <translation>أول 3 أرقام</translation>
    </message>
    <message>
        <source>Position in alphabet</source>
        <translation>الترتيب في الأبجدية</translation>
    </message>
    <message>
        <source>Last 5 digits</source>
        <translation>آخر 5 أرقام</translation>
    </message>
    <message>
        <source>Just two prefixes to remember: %1 for UPPER, %2 for lower.</source>
        <extracomment>%1 and %2 are the binary prefixes of upper- and lowercase letters.</extracomment>
        <translation>تذكّر بادئتين فقط: %1 للحروف الكبيرة، و%2 للحروف الصغيرة.</translation>
    </message>
    <message>
        <source>The Last 5 Digits</source>
        <translation>آخر 5 أرقام</translation>
    </message>
    <message>
        <source>The last 5 digits tell you the position in the alphabet. Convert them to decimal using the place values:</source>
        <translation>آخر 5 أرقام تخبرك بترتيب الحرف في الأبجدية. حوّلها إلى النظام العشري باستخدام القيم المكانية:</translation>
    </message>
    <message>
        <source>The last 5 digits give you a number from 1–26, which matches A–Z perfectly!</source>
        <translation>آخر 5 أرقام تعطيك عددًا من ⁦1–26⁩، وهذا يطابق الحروف ⁦A–Z⁩ تمامًا!</translation>
    </message>
    <message>
        <source>Full Example</source>
        <translation>مثال كامل</translation>
    </message>
    <message>
        <source>Let&apos;s convert this binary to a letter:</source>
        <translation>لنحوّل هذا العدد الثنائي إلى حرف:</translation>
    </message>
    <message>
        <source>Prefix</source>
        <extracomment>The first 3 digits of a letter&apos;s code, which give its case.</extracomment>
        <translation>البادئة</translation>
    </message>
    <message>
        <source>Position</source>
        <extracomment>The last 5 digits of a letter&apos;s code, which give its position in the alphabet.</extracomment>
        <translation>الترتيب</translation>
    </message>
    <message>
        <source>Check the prefix</source>
        <translation>انظر إلى البادئة</translation>
    </message>
    <message>
        <source>Uppercase</source>
        <extracomment>The case the prefix 010 stands for.</extracomment>
        <translation>حرف كبير</translation>
    </message>
    <message>
        <source>Convert last 5 digits</source>
        <translation>حوّل آخر 5 أرقام</translation>
    </message>
    <message>
        <source>Find the %1 letter</source>
        <extracomment>%1 is an ordinal number, as &quot;10th&quot;: the letter&apos;s position in the alphabet.</extracomment>
        <translation>ابحث عن الحرف رقم %1</translation>
    </message>
    <message>
        <source>%1 letter → %2</source>
        <extracomment>%1 is an ordinal number, as &quot;10th&quot;; %2 the letter in that position.</extracomment>
        <translation>الحرف رقم %1 ← %2</translation>
    </message>
    <message>
        <source>Use the shortcut to figure out what letter this is:</source>
        <translation>استخدم الطريقة المختصرة لتعرف ما هذا الحرف:</translation>
    </message>
    <message>
        <source>You&apos;ve learned the shortcut! Head to Practice to test your skills.</source>
        <translation>لقد تعلّمتَ الطريقة المختصرة! توجّه إلى التدريب لتختبر مهاراتك.</translation>
    </message>
    <message>
        <source>Upper or lower?</source>
        <translation>كبير أم صغير؟</translation>
    </message>
    <message>
        <source>Which letter?</source>
        <translation>أي حرف؟</translation>
    </message>
    <message>
        <source>Prefix: %1 → %2</source>
        <extracomment>%1 is the prefix&apos;s binary digits, %2 the case they stand for. Keep %1 before %2.</extracomment>
        <translation>البادئة: %1 ← %2</translation>
    </message>
    <message>
        <source>Lowercase</source>
        <extracomment>The case the prefix 011 stands for.</extracomment>
        <translation>حرف صغير</translation>
    </message>
    <message>
        <source>Position: %1 → %2 letter</source>
        <extracomment>%1 is the position&apos;s binary digits, %2 an ordinal number, as &quot;8th&quot;: the letter&apos;s position in the alphabet. Keep %1 before %2.</extracomment>
        <translation>الترتيب: %1 ← %2 في الأبجدية</translation>
    </message>
</context>
<context>
    <name>LessonDecimalToBinaryPage</name>
    <message>
        <source>Decimal to Binary</source>
        <translation>من عشري إلى ثنائي</translation>
    </message>
    <message>
        <source>Going Backwards</source>
        <translation>في الاتجاه المعاكس</translation>
    </message>
    <message>
        <source>Before, we converted binary to decimal by adding up place values.</source>
        <translation>من قبل، حوّلنا الأعداد الثنائية إلى عشرية بجمع القيم المكانية.</translation>
    </message>
    <message>
        <source>Now we need to go the other way. Given a decimal number, how do we write it in binary?</source>
        <translation>والآن سنسير في الاتجاه المعاكس. إذا كان لدينا عدد عشري، فكيف نكتبه بالنظام الثنائي؟</translation>
    </message>
    <message>
        <source>The trick is to use the same place values, but this time we subtract instead of add.</source>
        <translation>الحيلة أن نستخدم القيم المكانية نفسها، لكننا هذه المرة نطرح بدلًا من أن نجمع.</translation>
    </message>
    <message>
        <source>The Method</source>
        <translation>الطريقة</translation>
    </message>
    <message>
        <source>Start with your place values:</source>
        <translation>ابدأ بالقيم المكانية:</translation>
    </message>
    <message>
        <source>Then go left to right and ask one question for each position:</source>
        <translation>ثم انتقل من اليسار إلى اليمين، واسأل عند كل خانة سؤالًا واحدًا:</translation>
    </message>
    <message>
        <source>&quot;Does this value fit into what I have left?&quot;</source>
        <translation>«هل تدخل هذه القيمة فيما بقي معي؟»</translation>
    </message>
    <message>
        <source>YES → write 1, subtract the value</source>
        <translation>نعم ← اكتب 1، واطرح القيمة</translation>
    </message>
    <message>
        <source>NO → write 0, move on</source>
        <translation>لا ← اكتب 0، وانتقل إلى التالية</translation>
    </message>
    <message>
        <source>Repeat for every position</source>
        <translation>كرّر ذلك عند كل خانة</translation>
    </message>
    <message>
        <source>That&apos;s the whole method! Let&apos;s walk through an example.</source>
        <translation>هذه هي الطريقة كلها! لنطبّقها خطوة خطوة على مثال.</translation>
    </message>
    <message>
        <source>Step by Step</source>
        <translation>خطوة خطوة</translation>
    </message>
    <message>
        <source>Another Example</source>
        <translation>مثال آخر</translation>
    </message>
    <message>
        <source>The same method works for any number 0–255. Just work through each place value left to right!</source>
        <translation>الطريقة نفسها تنفع مع أي عدد من 0 إلى 255. مرّ فقط على القيم المكانية واحدة تلو الأخرى من اليسار إلى اليمين!</translation>
    </message>
    <message>
        <source>Convert this decimal number to binary. Work through each place value, then tap to check!</source>
        <translation>حوّل هذا العدد العشري إلى النظام الثنائي. مرّ على كل قيمة مكانية، ثم اضغط لتتحقّق!</translation>
    </message>
    <message>
        <source>You&apos;ve learned decimal to binary! Head to Practice to test your skills.</source>
        <translation>لقد تعلّمتَ التحويل من عشري إلى ثنائي! توجّه إلى التدريب لتختبر مهاراتك.</translation>
    </message>
</context>
<context>
    <name>LessonFrame</name>
    <message>
        <source>%1, page %2 of %3: %4</source>
        <extracomment>Said as a lesson opens: the lesson&apos;s name, the page&apos;s number, the number of pages and the page&apos;s title.</extracomment>
        <translation>%1، الصفحة %2 من %3: %4</translation>
    </message>
    <message>
        <source>Page %1 of %2: %3</source>
        <translation>الصفحة %1 من %2: %3</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>The button that turns back to the lesson&apos;s previous page.</extracomment>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>الصفحة السابقة</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>On a lesson&apos;s last page, the button that goes on to the lesson&apos;s drill; before it, the button that turns to the next page.</extracomment>
        <translation>التدريب</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>الصفحة التالية</translation>
    </message>
</context>
<context>
    <name>LessonMath</name>
    <message>
        <source>skip</source>
        <extracomment>A lesson row: the place value does not fit into what is left, so its digit is 0 and the row goes on to the next place value: &quot;42 &lt; 128 → skip&quot;.</extracomment>
        <translation>تخطَّ</translation>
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
        <translation>الأرقام: %1.</translation>
    </message>
    <message>
        <source>Powers of 2: %1.</source>
        <extracomment>What a screen reader says of the row of powers over place values: %1 the powers with their values, as &quot;2⁷ = 128, 2⁶ = 64&quot;.</extracomment>
        <translation>قوى العدد 2: %1.</translation>
    </message>
    <message>
        <source>Place values and digits: %1.</source>
        <extracomment>What a screen reader says of a row of digits under their place values: %1 the columns, as &quot;128: 0 OFF, 64: 1 ON&quot;.</extracomment>
        <translation>القيم المكانية والأرقام: %1.</translation>
    </message>
    <message>
        <source>Digits and place values: %1.</source>
        <extracomment>What a screen reader says of a row of digits over their place values (a dash where the digit is 0): %1 the columns, as &quot;0: -, 1: 64&quot;.</extracomment>
        <translation>الأرقام والقيم المكانية: %1.</translation>
    </message>
    <message>
        <source>Step %1: %2</source>
        <extracomment>A numbered step as a screen reader says it: %1 its number, %2 what it says.</extracomment>
        <translation>الخطوة %1: %2</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>A row of the subtraction method as a screen reader says it: %1 the place value, %2 its digit, %3 the comparison, as &quot;32: 1, 42 ≥ 32 ✓ → 42 - 32 = 10&quot;.</extracomment>
        <translation>%1: %2، %3</translation>
    </message>
    <message>
        <source>Binary number: %1.</source>
        <extracomment>The binary number a lesson page asks about, as a screen reader says it: %1 its digits, one by one.</extracomment>
        <translation>العدد الثنائي: %1.</translation>
    </message>
    <message>
        <source>Decimal number: %1.</source>
        <extracomment>The decimal number a lesson page asks about, as a screen reader says it.</extracomment>
        <translation>العدد العشري: %1.</translation>
    </message>
    <message>
        <source>Letter: %1.</source>
        <extracomment>The letter a lesson page asks about, as a screen reader says it: %1 the letter with its case, as &quot;lowercase r&quot;.</extracomment>
        <translation>الحرف: %1.</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <extracomment>A row that shows one thing with an arrow to another, as a screen reader says it: &quot;0 1 0 → Uppercase&quot;.</extracomment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <extracomment>A letter and its number in ASCII, as a screen reader says them: %1 the letter with its case, as &quot;capital A&quot;; %2 the number.</extracomment>
        <translation>%1 رمزه %2</translation>
    </message>
    <message>
        <source>ASCII codes: %1.</source>
        <extracomment>What a screen reader says of a table of letters and their ASCII numbers: %1 the entries, as &quot;capital A is 65, capital B is 66&quot;.</extracomment>
        <translation>رموز ASCII: %1.</translation>
    </message>
</context>
<context>
    <name>LessonTextToBinaryPage</name>
    <message>
        <source>Text to Binary</source>
        <translation>من نص إلى ثنائي</translation>
    </message>
    <message>
        <source>Going Backwards</source>
        <translation>في الاتجاه المعاكس</translation>
    </message>
    <message>
        <source>Before, we used the 3+5 shortcut to read binary as text:</source>
        <translation>من قبل، استخدمنا طريقة ⁦3+5⁩ المختصرة لنقرأ الأعداد الثنائية حروفًا:</translation>
    </message>
    <message>
        <source>Now we need to go the other way. Given a letter, how do we write it in binary?</source>
        <translation>والآن سنسير في الاتجاه المعاكس. إذا كان لدينا حرف، فكيف نكتبه بالنظام الثنائي؟</translation>
    </message>
    <message>
        <source>The same 3+5 shortcut works in reverse! Just build the prefix and position instead of reading them.</source>
        <translation>طريقة ⁦3+5⁩ المختصرة نفسها تنفع بالعكس أيضًا! ابنِ البادئة والترتيب بدلًا من أن تقرأهما.</translation>
    </message>
    <message>
        <source>The Method</source>
        <translation>الطريقة</translation>
    </message>
    <message>
        <source>Given any letter, ask two questions:</source>
        <translation>أمام أي حرف، اسأل سؤالين:</translation>
    </message>
    <message>
        <source>Is it uppercase or lowercase?</source>
        <translation>هل هو حرف كبير أم حرف صغير؟</translation>
    </message>
    <message>
        <source>What position is it in the alphabet?</source>
        <translation>ما ترتيبه في الأبجدية؟</translation>
    </message>
    <message>
        <source>Convert that position to 5-digit binary</source>
        <translation>حوّل هذا الترتيب إلى عدد ثنائي من 5 أرقام</translation>
    </message>
    <message>
        <source>Then just combine the 3-digit prefix with the 5-digit position. Done!</source>
        <translation>ثم صِل البادئة المكوّنة من 3 أرقام بالترتيب المكوّن من 5 أرقام. وانتهينا!</translation>
    </message>
    <message>
        <source>Converting the Position</source>
        <translation>تحويل الترتيب</translation>
    </message>
    <message>
        <source>The position number needs to become 5 binary digits. Use the same subtraction method from Decimal to Binary, but with only 5 place values:</source>
        <translation>يجب أن يصبح رقم الترتيب 5 أرقام ثنائية. استخدم طريقة الطرح نفسها التي تعلّمتها في درس «من عشري إلى ثنائي»، ولكن مع 5 قيم مكانية فقط:</translation>
    </message>
    <message>
        <source>Example: convert position %1 (letter J):</source>
        <extracomment>%1 is a position in the alphabet, 10, which is that of the letter J.</extracomment>
        <translation>مثال: حوّل الترتيب %1 (الحرف ⁦J⁩):</translation>
    </message>
    <message>
        <source>Position %1 = %2</source>
        <extracomment>%1 is a position in the alphabet, %2 the same in binary.</extracomment>
        <translation>الترتيب %1 = %2</translation>
    </message>
    <message>
        <source>Full Example</source>
        <translation>مثال كامل</translation>
    </message>
    <message>
        <source>Let&apos;s convert the letter %1 to binary:</source>
        <translation>لنحوّل الحرف %1 إلى النظام الثنائي:</translation>
    </message>
    <message>
        <source>Uppercase or lowercase?</source>
        <translation>حرف كبير أم صغير؟</translation>
    </message>
    <message>
        <source>%1 is uppercase</source>
        <translation>%1 حرف كبير</translation>
    </message>
    <message>
        <source>What position in the alphabet?</source>
        <translation>ما ترتيبه في الأبجدية؟</translation>
    </message>
    <message>
        <source>%1 is the %2 letter</source>
        <extracomment>%1 is a letter, %2 an ordinal number, as &quot;13th&quot;: its position in the alphabet.</extracomment>
        <translation>%1 هو الحرف رقم %2</translation>
    </message>
    <message>
        <source>Convert %1 to 5-digit binary</source>
        <translation>حوّل %1 إلى عدد ثنائي من 5 أرقام</translation>
    </message>
    <message>
        <source>Combine prefix + position</source>
        <translation>صِل البادئة + الترتيب</translation>
    </message>
    <message>
        <source>Convert this letter to binary using the shortcut:</source>
        <translation>حوّل هذا الحرف إلى النظام الثنائي بالطريقة المختصرة:</translation>
    </message>
    <message>
        <source>You&apos;ve learned text to binary! Head to Practice to test your skills.</source>
        <translation>لقد تعلّمتَ التحويل من نص إلى ثنائي! توجّه إلى التدريب لتختبر مهاراتك.</translation>
    </message>
    <message>
        <source>Hint: Is it upper or lower? What position in the alphabet?</source>
        <translation>تلميح: هل هو حرف كبير أم صغير؟ وما ترتيبه في الأبجدية؟</translation>
    </message>
    <message>
        <source>Case: %1 → %2</source>
        <extracomment>%1 is the letter&apos;s case, %2 the binary prefix for it. Keep %1 before %2.</extracomment>
        <translation>الحالة: %1 ← %2</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>The case of the letter r, in the middle of a sentence.</extracomment>
        <translation>حرف صغير</translation>
    </message>
    <message>
        <source>Position: %1 → %2</source>
        <extracomment>%1 is the letter&apos;s place in the alphabet, %2 its 5 binary digits. Keep %1 before %2.</extracomment>
        <translation>الترتيب: %1 ← %2</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <extracomment>%1 is a letter, %2 an ordinal number, as &quot;18th&quot;: the letter&apos;s position in the alphabet.</extracomment>
        <translation>%1 هو الحرف رقم %2</translation>
    </message>
</context>
<context>
    <name>LetterLesson</name>
    <message>
        <source>  (%1 letter)</source>
        <extracomment>After a letter on the lesson&apos;s list: its place in the alphabet, &quot;13th&quot;.</extracomment>
        <translation>  (الحرف رقم %1)</translation>
    </message>
</context>
<context>
    <name>LicenceDialog</name>
    <message>
        <source>GNU General Public License, version 3</source>
        <translation>رخصة GNU العمومية العامة، الإصدار 3</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>LockedSectionDialog</name>
    <message>
        <source>Section Locked</source>
        <translation>القسم مقفل</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Go to Learning</source>
        <translation>اذهب إلى التعلّم</translation>
    </message>
</context>
<context>
    <name>MenuEntry</name>
    <message>
        <source>%1, %2</source>
        <extracomment>A menu entry as a screen reader names it: its label, then the line under it.</extracomment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>%1, finished</source>
        <extracomment>A lesson&apos;s entry on the learning menu once the lesson is finished: %1 is its name, as &quot;Binary to Decimal, finished&quot;.</extracomment>
        <translation>%1، مكتمل</translation>
    </message>
</context>
<context>
    <name>Ordinal</name>
    <message>
        <source>%1st</source>
        <comment>of the first letter</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>of a letter: 4th to 20th</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1st</source>
        <comment>of a letter: 21st</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1nd</source>
        <comment>of a letter: 2nd, 22nd</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1rd</source>
        <comment>of a letter: 3rd, 23rd</comment>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>PracticeBinaryToDecimalPage</name>
    <message>
        <source>Binary to Decimal</source>
        <translation>من ثنائي إلى عشري</translation>
    </message>
    <message>
        <source>Answer in Decimal</source>
        <translation>أجب بالنظام العشري</translation>
    </message>
</context>
<context>
    <name>PracticeBinaryToTextPage</name>
    <message>
        <source>Binary to Text</source>
        <translation>من ثنائي إلى نص</translation>
    </message>
    <message>
        <source>Answer with a letter</source>
        <translation>أجب بحرف</translation>
    </message>
</context>
<context>
    <name>PracticeDecimalToBinaryPage</name>
    <message>
        <source>Decimal to Binary</source>
        <translation>من عشري إلى ثنائي</translation>
    </message>
</context>
<context>
    <name>PracticeFeedbackPanel</name>
    <message>
        <source>Correct!</source>
        <translation>صحيح!</translation>
    </message>
    <message>
        <source>Not quite!</source>
        <translation>ليس تمامًا!</translation>
    </message>
    <message>
        <source>The answer was:</source>
        <translation>الإجابة الصحيحة:</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>The button that goes on to the next question.</extracomment>
        <translation>متابعة</translation>
    </message>
</context>
<context>
    <name>PracticeMenuState</name>
    <message>
        <source>%1 answered · %2 % right</source>
        <extracomment>A drill&apos;s record on the practice menu: &quot;12 answered · 75 % right&quot;.</extracomment>
        <translation>الإجابات: %1 · الصحيحة: %2 %</translation>
    </message>
</context>
<context>
    <name>PracticePage</name>
    <message>
        <source>Practice</source>
        <extracomment>The title of the screen that lists the drills.</extracomment>
        <translation>التدريب</translation>
    </message>
    <message>
        <source>Binary to Decimal</source>
        <translation>من ثنائي إلى عشري</translation>
    </message>
    <message>
        <source>Binary to Text</source>
        <translation>من ثنائي إلى نص</translation>
    </message>
    <message>
        <source>Decimal to Binary</source>
        <translation>من عشري إلى ثنائي</translation>
    </message>
    <message>
        <source>Text to Binary</source>
        <translation>من نص إلى ثنائي</translation>
    </message>
    <message>
        <source>Reset practice record</source>
        <translation>مسح سجلّ التدريب</translation>
    </message>
    <message>
        <source>Reset practice record?</source>
        <translation>هل تريد مسح سجلّ التدريب؟</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>This clears the answers, streaks and missed questions of all four drills. Finished lessons stay finished.</source>
        <translation>سيمسح هذا الإجابات والسلاسل والأسئلة التي أخطأتَ فيها في التمارين الأربعة كلها. أما الدروس التي أكملتها فتبقى مكتملة.</translation>
    </message>
</context>
<context>
    <name>PracticeTextToBinaryPage</name>
    <message>
        <source>Text to Binary</source>
        <translation>من نص إلى ثنائي</translation>
    </message>
</context>
<context>
    <name>PrefixPanel</name>
    <message>
        <source>Uppercase</source>
        <translation>حرف كبير</translation>
    </message>
    <message>
        <source>Lowercase</source>
        <translation>حرف صغير</translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message>
        <source>What is %1 in decimal?</source>
        <translation>ما قيمة %1 بالنظام العشري؟</translation>
    </message>
    <message>
        <source>What is %1 in binary?</source>
        <translation>كيف يُكتب %1 بالنظام الثنائي؟</translation>
    </message>
    <message>
        <source>Which letter is %1?</source>
        <translation>أي حرف هو %1؟</translation>
    </message>
</context>
<context>
    <name>QuestionCard</name>
    <message>
        <source>Hide place values</source>
        <translation>إخفاء القيم المكانية</translation>
    </message>
    <message>
        <source>Show place values</source>
        <translation>إظهار القيم المكانية</translation>
    </message>
</context>
<context>
    <name>RevealArea</name>
    <message>
        <source>Show answer</source>
        <translation>أظهر الإجابة</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>الإجابة</translation>
    </message>
</context>
<context>
    <name>SaveProblem</name>
    <message>
        <source>no home folder is set</source>
        <translation>لم يُحدَّد المجلد الشخصي</translation>
    </message>
    <message>
        <source>its folder cannot be created</source>
        <translation>تعذّر إنشاء المجلد الخاص به</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>المجلد للقراءة فقط</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>الملف للقراءة فقط</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>القرص ممتلئ</translation>
    </message>
    <message>
        <source>something else is stored where the progress file belongs</source>
        <translation>يوجد شيء آخر في المكان المخصّص لملف التقدّم</translation>
    </message>
    <message>
        <source>the file is a link that leads nowhere</source>
        <translation>الملف رابط لا يؤدي إلى أي مكان</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>تعذّرت قراءة الملف</translation>
    </message>
    <message>
        <source>another program keeps the file locked</source>
        <translation>برنامج آخر يُبقي الملف مقفلًا</translation>
    </message>
    <message>
        <source>something else is stored where its lock file belongs</source>
        <translation>يوجد شيء آخر في المكان المخصّص لملف القفل الخاص به</translation>
    </message>
    <message>
        <source>the progress file has grown too large</source>
        <translation>أصبح ملف التقدّم كبيرًا جدًا</translation>
    </message>
    <message>
        <source>the computer reported a problem (%1)</source>
        <extracomment>%1 the system&apos;s own message.</extracomment>
        <translation>أبلغ الحاسوب عن مشكلة (%1)</translation>
    </message>
</context>
<context>
    <name>SaveStatus</name>
    <message>
        <source>Tavorin is waiting for another program to release your progress file.</source>
        <translation>ينتظر Tavorin أن يحرّر برنامج آخر ملف تقدّمك.</translation>
    </message>
    <message>
        <source>Tavorin could not save your progress: %1. It will try again.</source>
        <extracomment>%1 the reason, e.g. &quot;the disk is full&quot;.</extracomment>
        <translation>لم يتمكّن Tavorin من حفظ تقدّمك: %1. سيحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Tavorin could not read your progress: %1. It was kept as %2.</source>
        <extracomment>%1 the reason, e.g. &quot;the progress file has grown too large&quot;; %2 the name of the copy.</extracomment>
        <translation>لم يتمكّن Tavorin من قراءة تقدّمك: %1. حُفظ الملف باسم %2.</translation>
    </message>
    <message>
        <source>Tavorin could not read your progress: %1.</source>
        <extracomment>%1 the reason, e.g. &quot;the file could not be read&quot;.</extracomment>
        <translation>لم يتمكّن Tavorin من قراءة تقدّمك: %1.</translation>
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
        <translation>القسم %1: %2</translation>
    </message>
    <message>
        <source>Section %1, locked</source>
        <translation>القسم %1، مقفل</translation>
    </message>
    <message>
        <source>Section %1</source>
        <translation>القسم %1</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>space</source>
        <extracomment>The space character, as a screen reader says it.</extracomment>
        <translation>مسافة</translation>
    </message>
    <message>
        <source>capital %1</source>
        <extracomment>An uppercase letter as a screen reader says it: &quot;capital B&quot;.</extracomment>
        <translation>حرف كبير %1</translation>
    </message>
    <message>
        <source>lowercase %1</source>
        <extracomment>A lowercase letter as a screen reader says it: &quot;lowercase b&quot;.</extracomment>
        <translation>حرف صغير %1</translation>
    </message>
    <message>
        <source>digit %1 differs</source>
        <extracomment>Which digit of an answer differs from the right one, counted from 1 at the left.</extracomment>
        <translation>الرقم في الخانة %1 من اليسار مختلف</translation>
    </message>
    <message numerus="yes">
        <source>digits %1 and %2 differ</source>
        <extracomment>%1 the differing digits but the last, &quot;1, 4&quot;; %2 the last, &quot;8&quot;. Counted from 1 at the left. A plural message, for the languages with a form for two: n is how many differ.</extracomment>
        <translation>
            <numerusform>الأرقام في الخانات %1 و%2 من اليسار مختلفة</numerusform>
            <numerusform>الأرقام في الخانات %1 و%2 من اليسار مختلفة</numerusform>
            <numerusform>الرقمان في الخانتين %1 و%2 من اليسار مختلفان</numerusform>
            <numerusform>الأرقام في الخانات %1 و%2 من اليسار مختلفة</numerusform>
            <numerusform>الأرقام في الخانات %1 و%2 من اليسار مختلفة</numerusform>
            <numerusform>الأرقام في الخانات %1 و%2 من اليسار مختلفة</numerusform>
        </translation>
    </message>
    <message>
        <source>Place values: %1.</source>
        <extracomment>What a screen reader says of a row of place values: %1 the values, as &quot;16, 8, 4, 2, 1&quot;.</extracomment>
        <translation>القيم المكانية: %1.</translation>
    </message>
</context>
<context>
    <name>TryItPage</name>
    <message>
        <source>Try It Yourself!</source>
        <translation>جرّب بنفسك!</translation>
    </message>
</context>
<context>
    <name>UnsavedProgressDialog</name>
    <message>
        <source>Your progress is not saved yet.</source>
        <translation>لم يُحفظ تقدّمك بعد.</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>الخروج على أي حال</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>حاول مرة أخرى</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>a letter in quotes</comment>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>LTR</source>
        <comment>RTL in a right-to-left language, else LTR</comment>
        <translation>RTL</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list</comment>
        <translation>، </translation>
    </message>
</context>
</TS>
