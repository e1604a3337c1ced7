#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QSizeF>

class QRandomGenerator;

// The faint field of scattered "0" and "1" digits over the green backdrop. Every paint starts a
// fresh generator from the same seed, so a screen of a given size always shows the same pattern.
class BinaryPatternPainter : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int seed READ seed WRITE setSeed NOTIFY seedChanged)

public:
    static constexpr int kGridStep = 30;
    static constexpr int kDefaultSeed = 42;
    static constexpr double kMaxOpacity = 0.3;
    static constexpr double kJitter = 10.0; // a glyph moves by up to half of this on each axis
    static constexpr int kFontPixelSize = 20;

    // The draws the pattern needs, in the order it makes them. The app uses QRandomGenerator;
    // tests can script the sequence to check the order of the draws.
    class RandomSource
    {
    public:
        virtual ~RandomSource() = default;
        virtual int bounded(int bound) = 0;  // uniform in [0, bound)
        virtual double generateDouble() = 0; // uniform in [0, 1)
    };

    struct Glyph
    {
        QChar digit;
        QPointF topLeft;
        int alpha = 0;
    };

    explicit BinaryPatternPainter(QQuickItem *parent = nullptr);

    int seed() const { return m_seed; }
    void setSeed(int seed);

    // Where each digit of an area of the given size goes: rows top to bottom, columns left to
    // right; per cell one 0/1 draw, then the horizontal and the vertical jitter.
    static QList<Glyph> layout(QSizeF size, RandomSource &random);
    static int rowAlpha(double y, double height);

    void paint(QPainter *painter) override;

signals:
    void seedChanged();

private:
    int m_seed = kDefaultSeed;
};
