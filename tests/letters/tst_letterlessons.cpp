// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "binaryformat.h"
#include "lettercontent.h"
#include "startup.h"
#include "support/testenvironment.h"

#include <QGuiApplication>
#include <QTest>

namespace {

// Checks the alphabet lesson's stored content against the arithmetic it illustrates: the notes on
// positions, the five-digit examples and the worked conversion of position 10. This helper reads
// digits from the highest place down, doubling the total before adding each one, so 0, 0, 1, 1, 0
// runs through 0, 0, 1, 3 and ends at 6.
int valueOf(const QList<int> &bits)
{
    int value = 0;
    for (int bit : bits)
        value = value * 2 + bit;
    return value;
}

} // namespace

class TestLetterLessons : public QObject
{
    Q_OBJECT

private slots:
    void positionNote_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("note");
        // The note begins with two spaces, which belong to the expected text. The row for 12 keeps
        // "th" although it ends in 2, while 22 takes "nd".
        QTest::newRow("1") << 1 << QStringLiteral("  (1st letter)");
        QTest::newRow("2") << 2 << QStringLiteral("  (2nd letter)");
        QTest::newRow("3") << 3 << QStringLiteral("  (3rd letter)");
        QTest::newRow("6") << 6 << QStringLiteral("  (6th letter)");
        QTest::newRow("12") << 12 << QStringLiteral("  (12th letter)");
        QTest::newRow("22") << 22 << QStringLiteral("  (22nd letter)");
        QTest::newRow("26") << 26 << QStringLiteral("  (26th letter)");
    }
    void positionNote()
    {
        QFETCH(int, position);
        QFETCH(QString, note);
        QCOMPARE(letters::positionNote(position), note);
    }

    // Each row's five digits make its position, and the position names its letter.
    void examplesAgreeWithTheAlphabet()
    {
        const QList<LetterExample> examples = LetterLessonContent::examples();
        QStringList letters;
        for (const LetterExample &example : examples) {
            letters << example.letter;
            QCOMPARE(example.bits.size(), 5);
            for (int bit : example.bits)
                QVERIFY(bit == 0 || bit == 1);
            QCOMPARE(valueOf(example.bits), example.pos);
            // Positions count from 1, hence the minus one: position 6 is five letters after A,
            // which is F.
            QCOMPARE(example.letter, QString(QChar(u'A' + example.pos - 1)));
            QCOMPARE(example.note(), letters::positionNote(example.pos));
        }
        QCOMPARE(letters, (QStringList{"A", "F", "Z"}));
    }

    // The stored conversion of position 10 follows the subtraction method row by row.
    void workedPositionFollowsTheMethod()
    {
        const QList<int> places = LetterLessonContent::positionPlaceValues();
        const QList<bool> on = LetterLessonContent::workedOnFlags();
        const QList<int> remainders = LetterLessonContent::workedRemainders();
        // The sizes are compared first, as the loop below indexes all three lists by the places.
        QCOMPARE(on.size(), places.size());
        QCOMPARE(remainders.size(), places.size());
        QCOMPARE(remainders.first(), 10);

        QString digits;
        int left = remainders.first();
        for (qsizetype i = 0; i < places.size(); ++i) {
            // A stored remainder is what is left before its place is taken off. With places 16, 8,
            // 4, 2, 1 they run 10, 10, 2, 2, 0, giving the digits 01010.
            QCOMPARE(remainders[i], left);
            QCOMPARE(on[i], remainders[i] >= places[i]);
            digits += on[i] ? u'1' : u'0';
            if (on[i])
                left -= places[i];
        }
        QCOMPARE(left, 0);
        QCOMPARE(digits, binary::padded(10, 5));
    }
};

TAVORIN_TEST_MAIN(TestLetterLessons)

#include "tst_letterlessons.moc"
