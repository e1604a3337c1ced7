// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "explanations.h"
#include "startup.h"
#include "support/testenvironment.h"

#include <QGuiApplication>
#include <QTest>

class TestExplanations : public QObject
{
    Q_OBJECT

private slots:
    void texts_data()
    {
        QTest::addColumn<QString>("built");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char *name, const QString &built, const char *expected) {
            QTest::newRow(name) << built << QString::fromUtf8(expected);
        };
        row("binary to decimal 0", binaryToDecimalExplanation(0),
            "The binary was 00000000.\nThe ON place values are: .\n = 0");
        row("binary to decimal 1", binaryToDecimalExplanation(1),
            "The binary was 00000001.\nThe ON place values are: 1.\n1 = 1");
        row("binary to decimal 5", binaryToDecimalExplanation(5),
            "The binary was 00000101.\nThe ON place values are: 4, 1.\n4 + 1 = 5");
        row("binary to decimal 200", binaryToDecimalExplanation(200),
            "The binary was 11001000.\nThe ON place values are: 128, 64, 8.\n"
            "128 + 64 + 8 = 200");
        row("binary to decimal 255", binaryToDecimalExplanation(255),
            "The binary was 11111111.\nThe ON place values are: 128, 64, 32, 16, 8, 4, 2, 1.\n"
            "128 + 64 + 32 + 16 + 8 + 4 + 2 + 1 = 255");
        row("decimal to binary 0", decimalToBinaryExplanation(0),
            "Start with 0 and subtract place values that fit:\n.\nResult: 00000000");
        row("decimal to binary 5", decimalToBinaryExplanation(5),
            "Start with 5 and subtract place values that fit:\n4 fits into 5, 1 fits into 1.\n"
            "Result: 00000101");
        row("decimal to binary 200", decimalToBinaryExplanation(200),
            "Start with 200 and subtract place values that fit:\n128 fits into 200, 64 fits into "
            "72, 8 fits into 8.\nResult: 11001000");
        row("decimal to binary 255", decimalToBinaryExplanation(255),
            "Start with 255 and subtract place values that fit:\n128 fits into 255, 64 fits into "
            "127, 32 fits into 63, 16 fits into 31, 8 fits into 15, 4 fits into 7, 2 fits into 3, "
            "1 fits into 1.\nResult: 11111111");
        row("text to binary A", textToBinaryExplanation(QStringLiteral("A")),
            "\"A\" is uppercase → prefix 010.\nIt is the 1st letter → 00001 in binary.\n"
            "Combined: 01000001");
        row("text to binary l", textToBinaryExplanation(QStringLiteral("l")),
            "\"l\" is lowercase → prefix 011.\nIt is the 12th letter → 01100 in binary.\n"
            "Combined: 01101100");
        row("text to binary Z", textToBinaryExplanation(QStringLiteral("Z")),
            "\"Z\" is uppercase → prefix 010.\nIt is the 26th letter → 11010 in binary.\n"
            "Combined: 01011010");
        row("binary to text W", binaryToTextExplanation(QStringLiteral("W")),
            "The binary was 01010111.\nPrefix 010 = uppercase.\nLast 5 digits = 23 = 23rd letter "
            "of the alphabet = \"W\"");
        row("binary to text b", binaryToTextExplanation(QStringLiteral("b")),
            "The binary was 01100010.\nPrefix 011 = lowercase.\nLast 5 digits = 2 = 2nd letter "
            "of the alphabet = \"b\"");
    }
    void texts()
    {
        QFETCH(QString, built);
        QFETCH(QString, expected);
        QCOMPARE(built, expected);
    }

    // Both cases of a letter have the same position in the alphabet, so the same ordinal.
    void letterPositions_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("ordinal");
        const QList<std::pair<const char *, const char *>> cases{
            {"k", "11th"}, {"u", "21st"}, {"v", "22nd"}, {"w", "23rd"}, {"z", "26th"}};
        for (const auto &[letter, ordinal] : cases) {
            const QString lower = QString::fromLatin1(letter);
            QTest::newRow(letter) << lower << QString::fromLatin1(ordinal);
            QTest::addRow("%s", qPrintable(lower.toUpper()))
                << lower.toUpper() << QString::fromLatin1(ordinal);
        }
    }
    void letterPositions()
    {
        QFETCH(QString, letter);
        QFETCH(QString, ordinal);
        QVERIFY2(textToBinaryExplanation(letter).contains(
                     QStringLiteral("It is the %1 letter").arg(ordinal)),
                 qPrintable(textToBinaryExplanation(letter)));
        const QString number = ordinal.chopped(2);
        QVERIFY2(binaryToTextExplanation(letter).contains(
                     QStringLiteral("Last 5 digits = %1 = %2 letter").arg(number, ordinal)),
                 qPrintable(binaryToTextExplanation(letter)));
    }
};

TAVORIN_TEST_MAIN(TestExplanations)

#include "tst_explanations.moc"
