// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "core/coretests.h"
#include "spokenform.h"

#include <QTest>

// What a screen reader is given to say for texts it would otherwise mishear.
class TestSpokenForm : public QObject
{
    Q_OBJECT

private slots:
    // Each row names a kind, and the kind alone decides which function of spoken the row is run
    // through in spokenForms().
    void spokenForms_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("spoken");
        const auto row = [](const char *kind, const QString &shown, const QString &spoken) {
            // The tag becomes "kind: shown", such as "letter: B". It labels the row and also
            // carries the kind to spokenForms(), so a kind must not contain a colon itself.
            QTest::addRow("%s: %s", kind, qPrintable(shown)) << shown << spoken;
        };
        row("binary", "01001001", "0 1 0 0 1 0 0 1");
        row("binary", "11010010", "1 1 0 1 0 0 1 0");
        row("binary", "0", "0");
        // One character that is not a binary digit leaves the whole text as it was; the digits
        // before it are not spaced out.
        row("binary, not a number", "0101x", "0101x");
        row("binary, empty", "", "");
        row("letter", "B", "capital B");
        row("letter", "b", "lowercase b");
        row("letter", "Z", "capital Z");
        row("letter", "a", "lowercase a");
        row("letter", " ", "space");
        row("letter", "!", "!");
        // Only a text of exactly one character is named by its case.
        row("letter, two", "Ab", "Ab");
        // The quotes go when they hold a single letter, as the word "capital" or "lowercase" takes
        // their place. Around a word or a digit they stay.
        row("quoted", "The answer was: \"A\"", "The answer was: capital A");
        row("quoted", "\"b\" and \"C\".", "lowercase b and capital C.");
        row("quoted, a word", "\"AB\" stays", "\"AB\" stays");
        row("quoted, a digit", "\"1\" stays", "\"1\" stays");
        // Binary is said digit by digit where a text marks it, and nowhere else.
        const auto marked = [](const char *bits) {
            return spoken::markedBinary(QLatin1String(bits));
        };
        row("sentence", "Position 10 = " + marked("01010"), "Position 10 = 0 1 0 1 0");
        row("sentence", "\"J\" is " + marked("01001010") + ".", "capital J is 0 1 0 0 1 0 1 0.");
        // The same digits, 101 and 1101, appear both marked and plain in one sentence, so spacing
        // them out by looks alone would fail here.
        row("sentence", marked("101") + " and " + marked("1101") + ", 101 and 1101",
            "1 0 1 and 1 1 0 1, 101 and 1101");
        row("sentence, unmarked stays", "11010010 and 010, 1000 BCE, 10× more",
            "11010010 and 010, 1000 BCE, 10× more");
        // U+2066 and U+2069 are the invisible characters that open and close a left-to-right
        // isolate. Here they are dropped and the numbers between them stay whole.
        row("sentence, other isolates", QStringLiteral("\u20661 + 2 = 3\u2069"), "1 + 2 = 3");
    }
    void spokenForms()
    {
        QFETCH(QString, shown);
        QFETCH(QString, spoken);
        // Only the part before the first colon counts, so a colon in the shown text, as in "The
        // answer was: ...", does no harm.
        const QString kind = QString::fromLatin1(QTest::currentDataTag()).section(u':', 0, 0);
        // Prefixes are compared so that "binary, empty" runs the same function as "binary". A kind
        // that matches none of the three prefixes falls through to sentence().
        if (kind.startsWith(u"binary"))
            QCOMPARE(spoken::binary(shown), spoken);
        else if (kind.startsWith(u"letter"))
            QCOMPARE(spoken::letter(shown), spoken);
        else if (kind.startsWith(u"quoted"))
            QCOMPARE(spoken::quotedLetters(shown), spoken);
        else
            QCOMPARE(spoken::sentence(shown), spoken);
    }

    void differingDigits_data()
    {
        QTest::addColumn<QList<int>>("positions");
        QTest::addColumn<QString>("spoken");
        // With no differing position there is nothing to say, so the result is empty and not a
        // sentence about zero digits.
        QTest::newRow("none") << QList<int>{} << "";
        QTest::newRow("one") << QList<int>{3} << "digit 3 differs";
        QTest::newRow("two") << QList<int>{2, 5} << "digits 2 and 5 differ";
        QTest::newRow("three") << QList<int>{1, 4, 8} << "digits 1, 4 and 8 differ";
        // Commas part the positions except before the last, which takes "and" without a comma: 1,
        // 2, 3 and 4.
        QTest::newRow("four") << QList<int>{1, 2, 3, 4} << "digits 1, 2, 3 and 4 differ";
    }
    void differingDigits()
    {
        QFETCH(QList<int>, positions);
        QFETCH(QString, spoken);
        QCOMPARE(spoken::differingDigits(positions), spoken);
    }
};

// The .moc include has to follow the class, because a class with Q_OBJECT declared in a .cpp file
// needs its generated code in the same file.
TAVORIN_CORE_TEST(TestSpokenForm)
#include "tst_spokenform.moc"
