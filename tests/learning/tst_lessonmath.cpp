// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "binaryformat.h"
#include "lessoncontent.h"
#include "lessonmath.h"
#include "startup.h"
#include "support/testenvironment.h"

#include <QGuiApplication>
#include <QTest>

// Checks the text-building functions of the lesson namespace against exact strings, then checks
// the data stored in LessonContent against the arithmetic it illustrates. Where a slot has a
// partner ending in _data, Qt Test runs it once for each row the partner adds, and QFETCH reads
// the columns by name. The last two tests reach LessonContent through property names, so a renamed
// property reads as an empty list and fails a comparison.
class TestLessonMath : public QObject
{
    Q_OBJECT

private slots:
    void sumLine_data()
    {
        QTest::addColumn<QList<int>>("digits");
        QTest::addColumn<QString>("line");
        QTest::newRow("21") << QList<int>{0, 0, 0, 1, 0, 1, 0, 1}
                            << QStringLiteral("16 + 4 + 1 = 21");
        QTest::newRow("42") << QList<int>{0, 0, 1, 0, 1, 0, 1, 0}
                            << QStringLiteral("32 + 8 + 2 = 42");
        // A single term still gets its total, so the line is "128 = 128" and not a bare number.
        QTest::newRow("one bit") << QList<int>{1, 0, 0, 0, 0, 0, 0, 0}
                                 << QStringLiteral("128 = 128");
        QTest::newRow("255") << QList<int>{1, 1, 1, 1, 1, 1, 1, 1}
                             << QStringLiteral("128 + 64 + 32 + 16 + 8 + 4 + 2 + 1 = 255");
        // Place values are counted from the last digit, so five digits start at 16: 0 1 0 1 0
        // gives 8 + 2.
        QTest::newRow("five digits") << QList<int>{0, 1, 0, 1, 0} << QStringLiteral("8 + 2 = 10");
        // With no digit on there are no terms to join, and the expected line is "0" without an
        // equals sign.
        QTest::newRow("nothing on") << QList<int>{0, 0, 0, 0, 0, 0, 0, 0} << QStringLiteral("0");
    }
    void sumLine()
    {
        QFETCH(QList<int>, digits);
        QFETCH(QString, line);
        QCOMPARE(lesson::sumLine(digits), line);
    }

    void comparison_data()
    {
        QTest::addColumn<int>("remainder");
        QTest::addColumn<int>("placeValue");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("text");
        QTest::newRow("skip") << 42 << 128 << false << QStringLiteral("42 < 128  →  skip");
        QTest::newRow("fits") << 42 << 32 << true << QStringLiteral("42 ≥ 32 ✓  →  42 - 32 = 10");
        // An equal place value counts as fitting. With a strict comparison the final 1 of an odd
        // number would never be placed.
        QTest::newRow("fits exactly") << 1 << 1 << true << QStringLiteral("1 ≥ 1 ✓  →  1 - 1 = 0");
        QTest::newRow("nothing left") << 0 << 1 << false << QStringLiteral("0 < 1  →  skip");
    }
    void comparison()
    {
        QFETCH(int, remainder);
        QFETCH(int, placeValue);
        QFETCH(bool, on);
        QFETCH(QString, text);
        QCOMPARE(lesson::comparison(remainder, placeValue, on), text);
    }

    void superscript_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << QStringLiteral("\u2070");
        // Unicode keeps superscript 1, 2 and 3 apart from the others, at U+00B9, U+00B2 and
        // U+00B3, so adding the digit to U+2070 is wrong for these three.
        QTest::newRow("1") << 1 << QStringLiteral("\u00B9");
        QTest::newRow("7") << 7 << QStringLiteral("\u2077");
        QTest::newRow("10") << 10 << QStringLiteral("\u00B9\u2070");
        QTest::newRow("all digits") << 1234567890 << QStringLiteral("¹²³⁴⁵⁶⁷⁸⁹⁰");
        QTest::newRow("sign kept") << -3 << QStringLiteral("-\u00B3");
    }
    void superscript()
    {
        QFETCH(int, n);
        QFETCH(QString, text);
        QCOMPARE(lesson::superscript(n), text);
    }

    void bitString()
    {
        QCOMPARE(lesson::bitString({0, 0, 0, 1, 0, 1, 0, 1}), QStringLiteral("00010101"));
        QCOMPARE(lesson::bitString({}), QString());
    }

    // The stored worked examples must follow the method they teach, or a page would show a
    // wrong step.
    void workedExamplesFollowTheMethod_data()
    {
        // A property that does not exist gives an empty list here; the size checks in the test
        // then fail the row.
        const LessonContent content;
        QTest::addColumn<int>("number");
        QTest::addColumn<QList<bool>>("onFlags");
        QTest::addColumn<QList<int>>("remainders");
        QTest::addColumn<QString>("binary");
        QTest::newRow("42") << 42 << content.property("example42OnFlags").value<QList<bool>>()
                            << content.property("example42Remainders").value<QList<int>>()
                            << QStringLiteral("00101010");
        QTest::newRow("13") << 13 << content.property("example13OnFlags").value<QList<bool>>()
                            << content.property("example13Remainders").value<QList<int>>()
                            << QStringLiteral("00001101");
    }
    void workedExamplesFollowTheMethod()
    {
        QFETCH(int, number);
        QFETCH(QList<bool>, onFlags);
        QFETCH(QList<int>, remainders);
        QFETCH(QString, binary);
        const QList<int> values = LessonContent().property("placeValues").value<QList<int>>();
        // A failed QCOMPARE leaves the slot, so these two checks also keep the loop from indexing
        // past the end of a shorter list.
        QCOMPARE(onFlags.size(), values.size());
        QCOMPARE(remainders.size(), values.size());
        int left = number;
        QString digits;
        for (qsizetype i = 0; i < values.size(); ++i) {
            // A stored remainder is what is left before its step, not after it. For 42 the list is
            // 42, 42, 42, 10, 10, 2, 2, 0: 32 is taken at the third step, 8 at the fifth and 2 at
            // the seventh.
            QCOMPARE(remainders[i], left);
            QCOMPARE(onFlags[i], left >= values[i]);
            if (onFlags[i])
                left -= values[i];
            digits += onFlags[i] ? QLatin1Char('1') : QLatin1Char('0');
        }
        // Anything left over would mean the place values cannot make up the number.
        QCOMPARE(left, 0);
        QCOMPARE(digits, binary);
    }

    // The digit lists are the numbers the pages name: 21, 42 and 77.
    void storedNumbers()
    {
        const LessonContent content;
        const auto digits = [&](const char *name) {
            return lesson::bitString(content.property(name).value<QList<int>>());
        };
        QCOMPARE(digits("readingExample"), binary::padded(21));
        QCOMPARE(digits("readingQuestion"), binary::padded(42));
        QCOMPARE(digits("subtractionQuestion"), binary::padded(77));
    }
};

TAVORIN_TEST_MAIN(TestLessonMath)

#include "tst_lessonmath.moc"
