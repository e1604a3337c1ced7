// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "answerreview.h"
#include "drill.h"
#include "explanations.h"
#include "historypagestate.h"
#include "language.h"
#include "preferencestore.h"
#include "services.h"
#include "spokenform.h"
#include "startup.h"
#include "support/testenvironment.h"

#include <QFile>
#include <QGuiApplication>
#include <QTest>

// Tavorin in the learner's language: which language the system's languages choose, the
// learner's own choice kept and taken back at the next start, and the drills' sentences, which
// are made from translated pieces, in languages of different word order and direction.
class TestLanguages : public QObject
{
    Q_OBJECT

    static QString preferenceFile()
    {
        // Built from the test's config folder, so what is read here is the file this test run
        // writes.
        return tavorin::test::configFolder() + QStringLiteral("/Tavorin/Tavorin.conf");
    }

    // A file that is missing or cannot be opened gives an empty text, the same as an empty file. A
    // check that something is absent therefore also passes when there is no file.
    static QString fileText()
    {
        QFile file(preferenceFile());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private slots:
    // Qt Test runs this after each test function and after each row of a table. Dropping the
    // choice keeps an Arabic or German row from setting the language for what runs next.
    void cleanup() { (&tavorin::test::services().language())->choose({}); }

    // The list is in the user's order of preference, and the expected code is that of a
    // translation, which need not name the same region as the request.
    void systemLanguage_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("code");
        QTest::newRow("German") << QStringList{"de-DE", "de"} << "de";
        // sw-KE has no match and is passed over. fr-CA then matches by its language alone, before
        // the later "en" gets a turn.
        QTest::newRow("first that Tavorin has") << QStringList{"sw-KE", "fr-CA", "en"} << "fr";
        QTest::newRow("Brazil") << QStringList{"pt-BR"} << "pt_BR";
        // The match on the language goes both ways: a region is dropped for fr-CA, and here pt-PT
        // is served by the translation for another region.
        QTest::newRow("Portugal, same language") << QStringList{"pt-PT"} << "pt_BR";
        QTest::newRow("Egypt") << QStringList{"ar-EG"} << "ar";
        // English counts as a match in its own place in the order, not just as the last resort;
        // otherwise "de" would win here.
        QTest::newRow("English before German") << QStringList{"en-GB", "de"} << "en";
        // English is the fallback both for a list without a match and for an empty list.
        QTest::newRow("none that Tavorin has") << QStringList{"sw", "ja-JP"} << "en";
        QTest::newRow("none at all") << QStringList{} << "en";
    }
    void systemLanguage()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, code);
        QCOMPARE(Language::systemLanguage(uiLanguages), code);
    }

    // A choice is kept as language=<code> in [General] and taken back at the next start;
    // "System language" removes the key.
    void choiceKeptAcrossStarts()
    {
        Language *language = (&tavorin::test::services().language());
        // Relies on no choice being in force and on the test system's own language leading to
        // English.
        QCOMPARE(language->code(), QStringLiteral("en"));
        language->choose(QStringLiteral("de"));
        QCOMPARE(language->code(), QStringLiteral("de"));
        // What the accessibility bus tells a screen reader the application speaks.
        QCOMPARE(QLocale().language(), QLocale::German);
        // The text of the file is polled because the save reaches the disk some time after
        // choose() has returned.
        QTRY_VERIFY(fileText().contains(QStringLiteral("language=de")));

        // The next start: a store made afresh reads the file.
        tavorin::test::restartStore();
        // start() alone gives the system's language even though the file already says "de". The
        // kept choice comes in only with restoreChoice(), and the check waits for it because the
        // language does not have to change within that call.
        language->start();
        QCOMPARE(language->code(), QStringLiteral("en"));
        language->restoreChoice();
        QTRY_COMPARE(language->code(), QStringLiteral("de"));
        // code() is the language in use and chosen() the learner's own pick. They differ when no
        // choice is made: code() still names a language then.
        QCOMPARE(language->chosen(), QStringLiteral("de"));

        // An empty code stands for "System language". The language changes back at once, while the
        // key leaves the file only with a later save, hence the polling below.
        language->choose({});
        QCOMPARE(language->code(), QStringLiteral("en"));
        // A default-constructed QLocale is the application's default locale, so this shows that
        // choose() sets that as well as the translation.
        QCOMPARE(QLocale().language(), QLocale::English);
        QTRY_VERIFY(!fileText().contains(QStringLiteral("language=")));
        QVERIFY(fileText().isEmpty() || fileText().contains(QStringLiteral("[General]")) ||
                !fileText().contains(QStringLiteral("language")));
    }

    // The feedback's sentences for a table of questions, each in English, in German (another word
    // order) and in Arabic (right to left, numbers kept left to right).
    void feedbackSentences_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<Drill>("drill");
        // A QVariant because the drills ask different things: a number for the two decimal drills,
        // a letter for the two text drills.
        QTest::addColumn<QVariant>("question");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("explanation");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("slip");
        // The tag joins language, question and answer. That keeps rows apart that share a
        // question, such as the three with 13, one for each language.
        const auto row = [](const char *code, Drill drill, const QVariant &question,
                            const QString &answer, const QString &explanation, const QString &line,
                            const QString &slip) {
            QTest::addRow("%s: %s, %s", code, qPrintable(question.toString()), qPrintable(answer))
                << QString::fromLatin1(code) << drill << question << answer << explanation << line
                << slip;
        };
        // 0 is 00000000 and the answer 1 is 00000001. They part only in the last digit, so the
        // slip names the 1 place. The line adds the answer's eight-digit form to compare with.
        row("en", Drill::BinaryToDecimal, 0, "1",
            "The binary was 00000000.\nNo place value is ON, so the number is 0.",
            "Your answer: 1 = 00000001", "The 1 place holds 0, so it adds nothing.");
        // 1101 is 13 in binary, typed where a decimal number was asked for. Read as decimal it is
        // far above 255, the most that eight digits hold, and the line gives no binary form for
        // it.
        row("en", Drill::BinaryToDecimal, 13, "1101",
            "The binary was 00001101.\nThe ON place values are: 8, 4, 1.\n8 + 4 + 1 = 13",
            "Your answer: 1101",
            "You read the digits as a decimal number: each binary place is worth twice the place "
            "to its right.");
        // The steps take the biggest place value that fits each time: 255 - 128 leaves 127, 127 -
        // 64 leaves 63, and so on down to 1. The answer is 254, short by just the 1 place.
        row("en", Drill::DecimalToBinary, 255, "11111110",
            "Start with 255 and subtract place values that fit:\n128 fits into 255, 64 fits into "
            "127, 32 fits into 63, 16 fits into 31, 8 fits into 15, 4 fits into 7, 2 fits into 3, "
            "1 fits into 1.\nResult: 11111111",
            "Your answer: 11111110 = 254", "The 1 place should be 1.");
        // Turned round, the answer 10 is 01, which is 1, the number asked for. The line keeps the
        // answer as typed, without leading zeros, and gives its value, 2.
        row("en", Drill::DecimalToBinary, 1, "10",
            "Start with 1 and subtract place values that fit:\n1 fits into 1.\nResult: 00000001",
            "Your answer: 10 = 2",
            "Your digits are in reverse order: the biggest place value comes first.");
        // J is 010 followed by 01010, its position 10. The answer has the same last five digits
        // but prefix 011, which makes it "j", so the case is the slip and not the position.
        row("en", Drill::TextToBinary, QStringLiteral("J"), "01101010",
            "\"J\" is uppercase → prefix 010.\nIt is the 10th letter → 01010 in binary.\nCombined: "
            "01001010",
            "Your answer: 01101010 = \"j\"",
            "Right position, wrong case: uppercase letters start with 010.");
        // The last five digits are 00000, a position of 0, one less than the 1 that belongs to a.
        // As 96 is not the code of a letter, the line shows the number where the row above shows
        // "j".
        row("en", Drill::TextToBinary, QStringLiteral("a"), "01100000",
            "\"a\" is lowercase → prefix 011.\nIt is the 1st letter → 00001 in binary.\nCombined: "
            "01100001",
            "Your answer: 01100000 = 96", "Positions count from 1: a is the 1st letter, 00001.");
        // y is 25, 11001, one short of z at 26, 11010. A neighbouring letter is taken as counting
        // from the wrong start.
        row("en", Drill::BinaryToText, QStringLiteral("z"), "y",
            "The binary was 01111010.\nPrefix 011 = lowercase.\nLast 5 digits = 26 = 26th letter "
            "of the alphabet = \"z\"",
            "Your answer: \"y\" = 01111001",
            "Positions count from 1: 11010 is 26, the 26th letter.");
        // Both letters end in 00001 and only the prefix differs, 010 against 011, so the slip
        // speaks of the case alone.
        row("en", Drill::BinaryToText, QStringLiteral("A"), "a",
            "The binary was 01000001.\nPrefix 010 = uppercase.\nLast 5 digits = 1 = 1st letter of "
            "the alphabet = \"A\"",
            "Your answer: \"a\" = 01100001",
            "Right letter, wrong case: prefix 010 means uppercase.");
        // The German rows repeat the eight English questions and answers in the same order. A slip
        // that differs in kind between the two languages would therefore point to the choice of
        // slip, not to the wording.
        row("de", Drill::BinaryToDecimal, 0, "1",
            "Die Binärzahl war 00000000.\nKein Stellenwert ist AN, also ist die Zahl 0.",
            "Deine Antwort: 1 = 00000001",
            "An der 1er-Stelle steht eine 0, dort kommt also nichts dazu.");
        row("de", Drill::BinaryToDecimal, 13, "1101",
            "Die Binärzahl war 00001101.\nDiese Stellenwerte sind AN: 8, 4, 1.\n8 + 4 + 1 = 13",
            "Deine Antwort: 1101",
            "Du hast die Ziffern wie eine Dezimalzahl gelesen: Im Binärsystem ist jede Stelle "
            "doppelt so viel wert wie die Stelle rechts daneben.");
        row("de", Drill::DecimalToBinary, 255, "11111110",
            "Beginne mit 255 und ziehe die Stellenwerte ab, die hineinpassen:\n128 passt in 255, "
            "64 passt in 127, 32 passt in 63, 16 passt in 31, 8 passt in 15, 4 passt in 7, 2 passt "
            "in 3, 1 passt in 1.\nErgebnis: 11111111",
            "Deine Antwort: 11111110 = 254", "Die 1er-Stelle müsste 1 sein.");
        row("de", Drill::DecimalToBinary, 1, "10",
            "Beginne mit 1 und ziehe die Stellenwerte ab, die hineinpassen:\n1 passt in "
            "1.\nErgebnis: 00000001",
            "Deine Antwort: 10 = 2",
            "Deine Ziffern stehen in umgekehrter Reihenfolge: Der größte Stellenwert kommt "
            "zuerst.");
        // German brings its own quotation marks and writes the ordinal as "10.", so neither can be
        // fixed in the code that puts the sentence together.
        row("de", Drill::TextToBinary, QStringLiteral("J"), "01101010",
            "„J“ ist ein Großbuchstabe → Präfix 010.\nEs ist der 10. Buchstabe → binär "
            "01010.\nZusammen: 01001010",
            "Deine Antwort: 01101010 = „j“",
            "Richtige Position, aber Groß und Klein vertauscht: Jeder Großbuchstabe beginnt mit "
            "010.");
        row("de", Drill::TextToBinary, QStringLiteral("a"), "01100000",
            "„a“ ist ein Kleinbuchstabe → Präfix 011.\nEs ist der 1. Buchstabe → binär "
            "00001.\nZusammen: 01100001",
            "Deine Antwort: 01100000 = 96",
            "Die Positionen beginnen bei 1: a ist der 1. Buchstabe, also 00001.");
        row("de", Drill::BinaryToText, QStringLiteral("z"), "y",
            "Die Binärzahl war 01111010.\nPräfix 011 = Kleinbuchstabe.\nLetzte 5 Ziffern = 26 = "
            "26. Buchstabe des Alphabets = „z“",
            "Deine Antwort: „y“ = 01111001",
            "Die Positionen beginnen bei 1: 11010 ist 26, also der 26. Buchstabe.");
        row("de", Drill::BinaryToText, QStringLiteral("A"), "a",
            "Die Binärzahl war 01000001.\nPräfix 010 = Großbuchstabe.\nLetzte 5 Ziffern = 1 = 1. "
            "Buchstabe des Alphabets = „A“",
            "Deine Antwort: „a“ = 01100001",
            "Richtiger Buchstabe, aber Groß und Klein vertauscht: Präfix 010 bedeutet "
            "Großbuchstabe.");
        row("ar", Drill::BinaryToDecimal, 0, "1",
            "كان العدد الثنائي \u206600000000\u2069.\nلا توجد قيمة مكانية فيها 1، لذا فالعدد هو 0.",
            "إجابتك: \u20661 = 00000001\u2069", "في خانة القيمة 1 يوجد 0، لذلك لا تضيف شيئًا.");
        // The sum is isolated by itself and again as part of the whole equation, which gives two
        // opening marks at the start and two closing ones, one after the sum and one after 13.
        // Losing one of the four would upset the pairing.
        row("ar", Drill::BinaryToDecimal, 13, "1101",
            "كان العدد الثنائي \u206600001101\u2069.\nالقيم المكانية التي فيها 1 هي: \u20668, 4, "
            "1\u2069.\n\u2066\u20668 + 4 + 1\u2069 = 13\u2069",
            "إجابتك: \u20661101\u2069",
            "قرأتَ الأرقام كأنها عدد عشري: في النظام الثنائي، قيمة كل خانة ضعف قيمة الخانة التي على "
            "يمينها.");
        row("ar", Drill::DecimalToBinary, 255, "11111110",
            "ابدأ بـ 255 واطرح القيم المكانية التي تدخل في الباقي:\n128 يدخل في 255، 64 يدخل في "
            "127، 32 يدخل في 63، 16 يدخل في 31، 8 يدخل في 15، 4 يدخل في 7، 2 يدخل في 3، 1 يدخل في "
            "1.\nالنتيجة: \u206611111111\u2069",
            "إجابتك: \u206611111110 = 254\u2069", "يجب أن يكون في خانة القيمة 1 الرقم 1.");
        // The Arabic slip adds that the biggest place is on the left, since the digits run from
        // left to right even inside a right-to-left sentence.
        row("ar", Drill::DecimalToBinary, 1, "10",
            "ابدأ بـ 1 واطرح القيم المكانية التي تدخل في الباقي:\n1 يدخل في 1.\nالنتيجة: "
            "\u206600000001\u2069",
            "إجابتك: \u206610 = 2\u2069",
            "رتّبتَ الأرقام بالعكس: أكبر قيمة مكانية تأتي أولًا، على اليسار.");
        // The arrow points left, the way the sentence is read. In the answer line the quoted
        // letter has an isolate of its own inside the one around the equation, so the line ends in
        // two closing marks.
        row("ar", Drill::TextToBinary, QStringLiteral("J"), "01101010",
            "\u2066\"J\"\u2069 هو حرف كبير ← البادئة \u2066010\u2069.\nوهو الحرف رقم 10 ← "
            "\u206601010\u2069 بالنظام الثنائي.\nالرمز كاملًا: \u206601001010\u2069",
            "إجابتك: \u206601101010 = \u2066\"j\"\u2069\u2069",
            "الترتيب صحيح لكن حالة الحرف خطأ: رمز كل حرف كبير يبدأ بـ \u2066010\u2069.");
        row("ar", Drill::TextToBinary, QStringLiteral("a"), "01100000",
            "\u2066\"a\"\u2069 هو حرف صغير ← البادئة \u2066011\u2069.\nوهو الحرف رقم 1 ← "
            "\u206600001\u2069 بالنظام الثنائي.\nالرمز كاملًا: \u206601100001\u2069",
            "إجابتك: \u206601100000 = 96\u2069",
            "الترتيب يبدأ من 1: a هو الحرف رقم 1، أي \u206600001\u2069.");
        // Here the letter comes first in the answer line, so the two opening marks stand together
        // at its start and the closing ones apart.
        row("ar", Drill::BinaryToText, QStringLiteral("z"), "y",
            "كان العدد الثنائي \u206601111010\u2069.\nالبادئة \u2066011\u2069 = حرف صغير.\nآخر 5 "
            "أرقام = 26 = الحرف رقم 26 في الأبجدية = \u2066\"z\"\u2069",
            "إجابتك: \u2066\u2066\"y\"\u2069 = 01111001\u2069",
            "الترتيب يبدأ من 1: \u206611010\u2069 يساوي 26، أي الحرف رقم 26.");
        row("ar", Drill::BinaryToText, QStringLiteral("A"), "a",
            "كان العدد الثنائي \u206601000001\u2069.\nالبادئة \u2066010\u2069 = حرف كبير.\nآخر 5 "
            "أرقام = 1 = الحرف رقم 1 في الأبجدية = \u2066\"A\"\u2069",
            "إجابتك: \u2066\u2066\"a\"\u2069 = 01100001\u2069",
            "الحرف صحيح لكن حالته خطأ: البادئة \u2066010\u2069 تدلّ على حرف كبير.");
    }
    void feedbackSentences()
    {
        QFETCH(QString, code);
        QFETCH(Drill, drill);
        QFETCH(QVariant, question);
        QFETCH(QString, answer);
        QFETCH(QString, explanation);
        QFETCH(QString, line);
        QFETCH(QString, slip);
        (&tavorin::test::services().language())->choose(code);
        // The positions in review.marked count from the start of review.line, not from the start
        // of the answer. They therefore move with the length of the words that a language puts
        // before the digits.
        const AnswerReview review = reviewAnswer(drill, question, answer);
        QCOMPARE(drill::explanation(drill, question), explanation);
        QCOMPARE(review.line, line);
        QCOMPARE(review.slip, slip);
        // The marking lands on the answer's digits wherever the language puts the sentence.
        for (const int at : review.marked)
            QVERIFY(review.line.at(at) == u'0' || review.line.at(at) == u'1');
    }

    // Sentences that count: a locked history section's lessons to go (a learner meets 1, 2 and
    // 3) and the differing digits a screen reader names. Arabic words one and two without the
    // number, two in the dual, and counts the digits from the left.
    void countedSentences_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("kind");
        // A "locked" row uses only the first number, the lessons still to go. A "differing" row
        // uses the whole list as digit positions.
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QString>("sentence");
        // The second paragraph, the same for each number of lessons, so only the first sentence
        // varies between the three Arabic rows. It starts with the blank line that parts the two.
        const QString arabicWay =
            QStringLiteral("\n\nتوجّه إلى صفحة التعلّم وأكمِل درسًا لتفتح القسم التالي.");
        QTest::newRow("en: 1 lesson to go")
            << "en"
            << "locked" << QList<int>{1}
            << "Complete 1 more learning section to unlock this section!\n\nHead to the Learning "
               "area and finish a lesson to earn your next unlock.";
        QTest::newRow("ar: 1 lesson to go")
            << "ar"
            << "locked" << QList<int>{1} << "أكمِل درسًا آخر لفتح هذا القسم!" + arabicWay;
        QTest::newRow("ar: 2 lessons to go")
            << "ar"
            << "locked" << QList<int>{2} << "أكمِل درسين آخرين لفتح هذا القسم!" + arabicWay;
        // From three on the number is written as a digit, with the noun in the plural. The rows
        // for 1, 2 and 3 thus take three different forms in Arabic.
        QTest::newRow("ar: 3 lessons to go")
            << "ar"
            << "locked" << QList<int>{3} << "أكمِل 3 دروس أخرى لفتح هذا القسم!" + arabicWay;
        QTest::newRow("en: two digits differ")
            << "en"
            << "differing" << QList<int>{2, 5} << "digits 2 and 5 differ";
        QTest::newRow("ar: one digit differs")
            << "ar"
            << "differing" << QList<int>{3} << "الرقم في الخانة 3 من اليسار مختلف";
        // The word for "and" is joined to the number after it without a space, so the expected
        // text has "و5" and not two separate words.
        QTest::newRow("ar: two digits differ")
            << "ar"
            << "differing" << QList<int>{2, 5} << "الرقمان في الخانتين 2 و5 من اليسار مختلفان";
        // Three positions bring in the Arabic comma as well: it parts the first two, and the
        // joined "and" comes before the last.
        QTest::newRow("ar: three digits differ")
            << "ar"
            << "differing" << QList<int>{1, 4, 8} << "الأرقام في الخانات 1، 4 و8 من اليسار مختلفة";
    }
    void countedSentences()
    {
        QFETCH(QString, code);
        QFETCH(QString, kind);
        QFETCH(QList<int>, numbers);
        QFETCH(QString, sentence);
        (&tavorin::test::services().language())->choose(code);
        if (kind == QLatin1String("locked")) {
            // The first section is open from the start: section k + 1 needs k more lessons.
            const HistoryPageState history;
            // The argument is a zero-based section index, while the row gives lessons to go. The
            // two are equal as long as no lesson counts as completed: index 2, the third section,
            // needs 2. The state is created after the language is set, and no progress is loaded
            // into it.
            QCOMPARE(history.lockedMessage(numbers.front()), sentence);
        } else {
            QCOMPARE(spoken::differingDigits(numbers), sentence);
        }
    }
};

TAVORIN_TEST_MAIN(TestLanguages)
#include "tst_languages.moc"
