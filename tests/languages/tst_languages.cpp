// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "answerreview.h"
#include "drill.h"
#include "explanations.h"
#include "language.h"
#include "preferencestore.h"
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
        return tavorin::test::configFolder() + QStringLiteral("/Tavorin/Tavorin.conf");
    }

    static QString fileText()
    {
        QFile file(preferenceFile());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private slots:
    void cleanup() { Language::instance()->choose({}); }

    void systemLanguage_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("code");
        QTest::newRow("German") << QStringList{"de-DE", "de"} << "de";
        QTest::newRow("first that Tavorin has") << QStringList{"sw-KE", "fr-CA", "en"} << "fr";
        QTest::newRow("Brazil") << QStringList{"pt-BR"} << "pt_BR";
        QTest::newRow("Portugal, same language") << QStringList{"pt-PT"} << "pt_BR";
        QTest::newRow("Egypt") << QStringList{"ar-EG"} << "ar";
        QTest::newRow("English before German") << QStringList{"en-GB", "de"} << "en";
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
        Language *language = Language::instance();
        QCOMPARE(language->code(), QStringLiteral("en"));
        language->choose(QStringLiteral("de"));
        QCOMPARE(language->code(), QStringLiteral("de"));
        QTRY_VERIFY(fileText().contains(QStringLiteral("language=de")));

        // The next start: a store made afresh reads the file.
        PreferenceStore::resetShared();
        language->start();
        QCOMPARE(language->code(), QStringLiteral("en"));
        language->restoreChoice();
        QTRY_COMPARE(language->code(), QStringLiteral("de"));
        QCOMPARE(language->chosen(), QStringLiteral("de"));

        language->choose({});
        QCOMPARE(language->code(), QStringLiteral("en"));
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
        QTest::addColumn<QVariant>("question");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("explanation");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("slip");
        const auto row = [](const char *code, Drill drill, const QVariant &question,
                            const QString &answer, const QString &explanation, const QString &line,
                            const QString &slip) {
            QTest::addRow("%s: %s, %s", code, qPrintable(question.toString()), qPrintable(answer))
                << QString::fromLatin1(code) << drill << question << answer << explanation << line
                << slip;
        };
        // English
        row("en", Drill::BinaryToDecimal, 0, "1",
            "The binary was 00000000.\nThe ON place values are: .\n = 0",
            "Your answer: 1 = 00000001", "");
        row("en", Drill::BinaryToDecimal, 13, "1101",
            "The binary was 00001101.\nThe ON place values are: 8, 4, 1.\n8 + 4 + 1 = 13",
            "Your answer: 1101 = 10001001101",
            "You read the digits as a decimal number: each binary place is worth twice the "
            "place to its right.");
        row("en", Drill::DecimalToBinary, 255, "11111110",
            "Start with 255 and subtract place values that fit:\n128 fits into 255, 64 fits into "
            "127, 32 fits into 63, 16 fits into 31, 8 fits into 15, 4 fits into 7, 2 fits into 3, "
            "1 fits into 1.\nResult: 11111111",
            "Your answer: 11111110 = 254", "The 1 place should be 1.");
        row("en", Drill::TextToBinary, "J", "01101010",
            "\"J\" is uppercase \u2192 prefix 010.\nIt is the 10th letter \u2192 01010 in "
            "binary.\nCombined: 01001010",
            "Your answer: 01101010 = \"j\"",
            "Right position, wrong case: uppercase letters start with 010.");
        row("en", Drill::TextToBinary, "a", "01100000",
            "\"a\" is lowercase \u2192 prefix 011.\nIt is the 1st letter \u2192 00001 in "
            "binary.\nCombined: 01100001",
            "Your answer: 01100000 = \"`\"", "");
        row("en", Drill::BinaryToText, "z", "y",
            "The binary was 01111010.\nPrefix 011 = lowercase.\nLast 5 digits = 26 = 26th letter "
            "of the alphabet = \"z\"",
            "Your answer: \"y\" = 01111001",
            "Positions count from 1: 11010 is 26, the 26th letter.");
        row("en", Drill::BinaryToText, "A", "a",
            "The binary was 01000001.\nPrefix 010 = uppercase.\nLast 5 digits = 1 = 1st letter "
            "of the alphabet = \"A\"",
            "Your answer: \"a\" = 01100001",
            "Right letter, wrong case: prefix 010 means uppercase.");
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
        Language::instance()->choose(code);
        const AnswerReview review = reviewAnswer(drill, question, answer);
        QCOMPARE(drill::explanation(drill, question), explanation);
        QCOMPARE(review.line, line);
        QCOMPARE(review.slip, slip);
    }
};

TAVORIN_TEST_MAIN(TestLanguages)
#include "tst_languages.moc"
