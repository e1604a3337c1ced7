/*
 * Paints a jittered grid of binary digits that grow more opaque towards the bottom. layout()
 * computes the glyphs from a size and a random source without touching a painter, and paint()
 * feeds it a seeded generator and draws the result. A new seed only schedules a repaint; no layout
 * is stored between paints.
 */
#include "binarypatternpainter.h"

#include <QFont>
#include <QPainter>
#include <QRandomGenerator>
#include <QStaticText>
#include <cmath>

namespace {

// Adapts QRandomGenerator to the interface that layout() draws from.
class GeneratorSource final : public BinaryPatternPainter::RandomSource
{
public:
    explicit GeneratorSource(quint32 seed) : m_generator(seed) {}
    int bounded(int bound) override { return m_generator.bounded(bound); }
    double generateDouble() override { return m_generator.generateDouble(); }

private:
    QRandomGenerator m_generator;
};

} // namespace

BinaryPatternPainter::BinaryPatternPainter(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void BinaryPatternPainter::setSeed(int seed)
{
    if (seed == m_seed)
        return;
    m_seed = seed;
    emit seedChanged();
    update();
}

// Grows in proportion to y: halfway down, 0.5 * 0.3 * 255 = 38.25 gives 38. The height must not be
// zero, which layout() rules out beforehand.
int BinaryPatternPainter::rowAlpha(double y, double height)
{
    // std::lround rounds halves away from zero.
    return int(std::lround(y / height * kMaxOpacity * 255.0));
}

QList<BinaryPatternPainter::Glyph> BinaryPatternPainter::layout(QSizeF size, RandomSource &random)
{
    QList<Glyph> glyphs;
    const double width = size.width();
    const double height = size.height();
    if (width <= 0 || height <= 0)
        return glyphs;

    for (int y = 0; y < height; y += kGridStep) {
        const int alpha = rowAlpha(y, height);
        for (int x = 0; x < width; x += kGridStep) {
            const QChar digit = random.bounded(2) == 0 ? QLatin1Char('1') : QLatin1Char('0');
            // Centres the draw on zero: 0.75 becomes 2.5 pixels, and the range runs from -5 to
            // just under 5.
            const double dx = (random.generateDouble() - 0.5) * kJitter;
            const double dy = (random.generateDouble() - 0.5) * kJitter;
            glyphs.append({digit, QPointF(x + dx, y + dy), alpha});
        }
    }
    return glyphs;
}

void BinaryPatternPainter::paint(QPainter *painter)
{
    // A negative seed wraps to a large unsigned one, which is still the same on each paint.
    GeneratorSource random{quint32(m_seed)};
    const QList<Glyph> glyphs = layout(size(), random);
    if (glyphs.isEmpty())
        return;

    QFont font(QStringLiteral("monospace"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(kFontPixelSize);
    font.setWeight(QFont::Bold);

    QStaticText zero(QStringLiteral("0"));
    QStaticText one(QStringLiteral("1"));
    // Both digits are laid out once here, so the loop only has to place them.
    zero.prepare(painter->transform(), font);
    one.prepare(painter->transform(), font);
    painter->setFont(font);

    for (const Glyph &glyph : glyphs) {
        // The top row has y = 0 and so is skipped, yet layout() has made its draws, which the rows
        // below depend on.
        if (glyph.alpha == 0)
            continue; // fully transparent: nothing to see
        painter->setPen(QColor(255, 255, 255, glyph.alpha));
        painter->drawStaticText(glyph.topLeft, glyph.digit == QLatin1Char('0') ? zero : one);
    }
}
