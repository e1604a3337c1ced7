// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "binarypatternpainter.h"
#include "startup.h"
#include "support/testenvironment.h"

#include <QGuiApplication>
#include <QPainter>
#include <QQuickPaintedItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QTest>
#include <thread>

namespace {

// Hands out a scripted sequence and records which kind of draw was asked for, in order.
class ScriptedSource final : public BinaryPatternPainter::RandomSource
{
public:
    int bounded(int bound) override
    {
        calls += QLatin1Char('i');
        return int(m_next++ % quint32(bound));
    }
    double generateDouble() override
    {
        calls += QLatin1Char('d');
        return double(m_next++ % 10) / 10.0;
    }
    QString calls;

private:
    quint32 m_next = 0;
};

class SeededSource final : public BinaryPatternPainter::RandomSource
{
public:
    explicit SeededSource(quint32 seed) : m_generator(seed) {}
    int bounded(int bound) override { return m_generator.bounded(bound); }
    double generateDouble() override { return m_generator.generateDouble(); }

private:
    QRandomGenerator m_generator;
};

// Paints the pattern afresh on every paint into an image of its own, as each screen once did.
class FreshPattern final : public QQuickPaintedItem
{
public:
    FreshPattern() { setAntialiasing(true); }
    void paint(QPainter *painter) override
    {
        BinaryPatternPainter::paint(painter, size(), BinaryPatternPainter::kDefaultSeed);
    }
};

// The window's pixels with the item filling it, over the backdrop's deep green (the digits are
// white).
QImage shown(QQuickItem *item, QSize size)
{
    QQuickWindow window;
    window.setColor(QColor(0x06, 0x84, 0x0e));
    window.resize(size);
    item->setParentItem(window.contentItem());
    item->setSize(size);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return {};
    QImage pixels = window.grabWindow();
    item->setParentItem(nullptr);
    return pixels;
}

int differingPixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return -1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    }
    return count;
}

} // namespace

class TestBinaryPattern : public QObject
{
    Q_OBJECT

private slots:
    void drawsOneDigitAndTwoJittersPerCellInOrder()
    {
        ScriptedSource source;
        const auto glyphs = BinaryPatternPainter::layout(QSizeF(60, 60), source);
        QCOMPARE(glyphs.size(), 4);
        QCOMPARE(source.calls, QStringLiteral("idd").repeated(4));

        // Cell (0, 0): digit draw 0 gives "1", jitters 0.1 and 0.2 give -4 and -3.
        QCOMPARE(glyphs[0].digit, QLatin1Char('1'));
        QCOMPARE(glyphs[0].topLeft, QPointF(-4, -3));
        // Cell (30, 0): digit draw 3 % 2 = 1 gives "0", jitters 0.4 and 0.5 give -1 and 0.
        QCOMPARE(glyphs[1].digit, QLatin1Char('0'));
        QCOMPARE(glyphs[1].topLeft, QPointF(29, 0));
        // Row two starts at y = 30, left to right: jitters 0.7 and 0.8, then 0.0 and 0.1.
        QCOMPARE(glyphs[2].topLeft, QPointF(2, 33));
        QCOMPARE(glyphs[3].topLeft, QPointF(25, 26));
    }

    void gridCount_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<int>("glyphs");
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
        SeededSource source(42);
        QCOMPARE(BinaryPatternPainter::layout(size, source).size(), glyphs);
    }

    void rowAlphaFadesInFromTheTop()
    {
        QCOMPARE(BinaryPatternPainter::rowAlpha(0, 720), 0);
        QCOMPARE(BinaryPatternPainter::rowAlpha(360, 720), 38); // 38.25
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
            const QPointF cell((i % 10) * 30, (i / 10) * 30);
            const QPointF offset = glyphs[i].topLeft - cell;
            QVERIFY(offset.x() >= -5 && offset.x() < 5);
            QVERIFY(offset.y() >= -5 && offset.y() < 5);
        }
    }

    // Screens have the pattern painted on a worker thread ahead of their first frame: painted
    // there, it is the same to the pixel.
    void patternPaintedOnAnotherThreadIsTheSame()
    {
        const QSize size(640, 360);
        QImage elsewhere;
        std::thread worker([&] { elsewhere = BinaryPatternPainter::image(size, 1, 7); });
        worker.join();
        QImage here(size, QImage::Format_ARGB32_Premultiplied);
        here.fill(Qt::transparent);
        QPainter painter(&here);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                               QPainter::SmoothPixmapTransform);
        BinaryPatternPainter::paint(&painter, size, 7);
        painter.end();
        QImage blank(size, here.format());
        blank.fill(Qt::transparent);
        QVERIFY(differingPixels(here, blank) > 5000); // the digits are there
        QCOMPARE(differingPixels(elsewhere, here), 0);
    }

    // Screens share one painted pattern per size; what they show must be what a fresh paint of
    // their own would show, to the pixel.
    void sharedPatternMatchesAFreshPaint()
    {
        const QSize size(1280, 720);
        const QImage first = BinaryPatternPainter::image(size, 1, 42);
        QCOMPARE(BinaryPatternPainter::image(size, 1, 42).cacheKey(), first.cacheKey());

        BinaryPatternPainter firstScreen;
        BinaryPatternPainter secondScreen;
        FreshPattern fresh;
        QQuickItem nothing;
        const QImage expected = shown(&fresh, size);
        QVERIFY(!expected.isNull());
        QVERIFY(differingPixels(expected, shown(&nothing, size)) > 10000); // the digits are there
        QCOMPARE(differingPixels(shown(&firstScreen, size), expected), 0);
        QCOMPARE(differingPixels(shown(&secondScreen, size), expected), 0);
        QCOMPARE(BinaryPatternPainter::image(size, 1, 42).cacheKey(), first.cacheKey());
    }
};

TAVORIN_TEST_MAIN(TestBinaryPattern)

#include "tst_binarypattern.moc"
