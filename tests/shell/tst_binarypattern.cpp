/*
 * Checks where the background's binary digits are placed, how they fade in by row, and how a soft
 * shadow spreads around its shape. The layout takes its chance from a RandomSource passed in, so
 * the tests decide what is drawn: ScriptedSource counts upwards and logs the kind of each draw,
 * for exact positions, while SeededSource repeats a real random sequence, for counts and bounds. A
 * source moves on with each draw, so a test that compares two layouts gives each its own.
 */
#include "app/startup.h"
#include "shell/binarypatternpainter.h"
#include "shell/softshadow.h"
#include "support/testenvironment.h"

#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTest>

namespace {

// Hands out a scripted sequence and records which kind of draw was asked for, in order.
class ScriptedSource final : public BinaryPatternPainter::RandomSource
{
public:
    // Both kinds of draw advance the same counter, so a draw added, dropped or moved changes the
    // values after it as well as the log. The bound must not be 0, as it is the divisor.
    int bounded(int bound) override
    {
        calls += QLatin1Char('i');
        return int(m_next++ % quint32(bound));
    }
    double generateDouble() override
    {
        calls += QLatin1Char('d');
        // Runs through 0.0 to 0.9 and starts again, staying below 1 as a real generator does.
        return double(m_next++ % 10) / 10.0;
    }
    QString calls;

private:
    quint32 m_next = 0;
};

// The same seed gives the same draws, so a failure can be repeated.
class SeededSource final : public BinaryPatternPainter::RandomSource
{
public:
    explicit SeededSource(quint32 seed) : m_generator(seed) {}
    int bounded(int bound) override { return m_generator.bounded(bound); }
    double generateDouble() override { return m_generator.generateDouble(); }

private:
    QRandomGenerator m_generator;
};

} // namespace

class TestBinaryPattern : public QObject
{
    Q_OBJECT

private slots:
    void drawsOneDigitAndTwoJittersPerCellInOrder()
    {
        ScriptedSource source;
        // 60 by 60 holds two columns and two rows of 30 pixels.
        const auto glyphs = BinaryPatternPainter::layout(QSizeF(60, 60), source);
        QCOMPARE(glyphs.size(), 4);
        // Three draws a cell, so the four cells start at counter values 0, 3, 6 and 9.
        QCOMPARE(source.calls, QStringLiteral("idd").repeated(4));

        // Cell (0, 0): digit draw 0 gives "1", jitters 0.1 and 0.2 give -4 and -3.
        QCOMPARE(glyphs[0].digit, QLatin1Char('1'));
        // A jitter draw d moves the digit by 10 * d - 5 pixels: 0.1 gives -4 and 0.2 gives -3.
        QCOMPARE(glyphs[0].topLeft, QPointF(-4, -3));
        // Cell (30, 0): digit draw 3 % 2 = 1 gives "0", jitters 0.4 and 0.5 give -1 and 0.
        QCOMPARE(glyphs[1].digit, QLatin1Char('0'));
        QCOMPARE(glyphs[1].topLeft, QPointF(29, 0));
        // Row two starts at y = 30, left to right: jitters 0.7 and 0.8, then 0.0 and 0.1.
        QCOMPARE(glyphs[2].topLeft, QPointF(2, 33));
        // The counter has reached 10 and 11 here, which wrap to 0.0 and 0.1: 30 - 5 = 25 and 30 -
        // 4 = 26.
        QCOMPARE(glyphs[3].topLeft, QPointF(25, 26));
    }

    void gridCount_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<int>("glyphs");
        // A part of a cell counts as a whole one: 1280 / 30 is 42.67 and gives 43 columns, while
        // 720 / 30 is exactly 24 rows.
        QTest::newRow("1280 x 720") << QSizeF(1280, 720) << 43 * 24;
        QTest::newRow("width 25: one column") << QSizeF(25, 30) << 1;
        QTest::newRow("width 31: two columns") << QSizeF(31, 30) << 2;
        QTest::newRow("zero width") << QSizeF(0, 720) << 0;
        QTest::newRow("zero height") << QSizeF(1280, 0) << 0;
    }
    void gridCount()
    {
        QFETCH(QSizeF, size);
        QFETCH(int, glyphs);
        // The seed does not matter here, as the count depends on the size alone.
        SeededSource source(42);
        QCOMPARE(BinaryPatternPainter::layout(size, source).size(), glyphs);
    }

    void rowAlphaFadesInFromTheTop()
    {
        QCOMPARE(BinaryPatternPainter::rowAlpha(0, 720), 0);
        QCOMPARE(BinaryPatternPainter::rowAlpha(360, 720), 38); // 38.25
        // The last row of a 720 pixel height: 690 / 720 * 76.5 = 73.3, so even this row stays
        // below the full value.
        QCOMPARE(BinaryPatternPainter::rowAlpha(690, 720), 73);
        for (int y = 0; y < 720; y += 30)
            QVERIFY(BinaryPatternPainter::rowAlpha(y, 720) <= 76);
        // Halves round away from zero: 0.5 / 76.5 * 76.5 = 0.5 -> 1.
        QCOMPARE(BinaryPatternPainter::rowAlpha(0.5, 76.5), 1);
    }

    void sameSeedGivesTheSamePattern()
    {
        SeededSource first(42);
        SeededSource second(42);
        const auto a = BinaryPatternPainter::layout(QSizeF(800, 600), first);
        const auto b = BinaryPatternPainter::layout(QSizeF(800, 600), second);
        // Compared first, because the loop indexes both lists by the length of one.
        QCOMPARE(a.size(), b.size());
        for (qsizetype i = 0; i < a.size(); ++i) {
            QCOMPARE(a[i].digit, b[i].digit);
            QCOMPARE(a[i].topLeft, b[i].topLeft);
        }
    }

    void jitterStaysWithinFivePixels()
    {
        SeededSource source(7);
        const auto glyphs = BinaryPatternPainter::layout(QSizeF(300, 300), source);
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            // 300 pixels make ten columns and the glyphs come row by row, so glyph 37 belongs to
            // column 7 of row 3, at (210, 90).
            const QPointF cell((i % 10) * 30, (i / 10) * 30);
            const QPointF offset = glyphs[i].topLeft - cell;
            // The upper bound is excluded because a draw is always less than 1.
            QVERIFY(offset.x() >= -5 && offset.x() < 5);
            QVERIFY(offset.y() >= -5 && offset.y() < 5);
        }
    }

    void shadowBlursAroundItsShape()
    {
        SoftShadow shadow;
        shadow.setSize(QSizeF(40, 20));
        shadow.setBlur(10);
        shadow.setRadius(6);
        const QImage mask = shadow.renderMask(1);
        const int pad = shadow.margin();
        // The margin is added on each side, so the shape's own corner lies at (pad, pad) in the
        // mask and its middle at (pad + 20, pad + 10).
        QCOMPARE(mask.size(), QSize(40 + 2 * pad, 20 + 2 * pad));
        const auto alphaAt = [&](int x, int y) { return qAlpha(mask.pixel(x, y)); };
        QVERIFY(alphaAt(pad + 20, pad + 10) > 200); // solid in the middle
        QVERIFY(alphaAt(pad - 3, pad + 10) > 0);    // soft outside the edge
        QCOMPARE(alphaAt(0, 0), 0);                 // gone by the margin
    }
};

TAVORIN_TEST_MAIN(TestBinaryPattern)

#include "tst_binarypattern.moc"
