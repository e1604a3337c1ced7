// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "binarypatternpainter.h"

#include "imagecache.h"

#include <QFont>
#include <QPainter>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QSGImageNode>
#include <QStaticText>
#include <cmath>

namespace {

// Lays random 0 and 1 digits on a jittered grid that grows more opaque towards the bottom, and
// shows them as one textured node. layout() picks the digits, paint() draws them and
// paintedPattern() turns them into an image held in the cache behind patternImages(). The prefetch
// and updatePaintNode() build the same key for the same size, ratio and seed, so a frame finds
// what a worker has made or is still making.
class GeneratorSource final : public BinaryPatternPainter::RandomSource
{
public:
    explicit GeneratorSource(quint32 seed) : m_generator(seed) {}
    int bounded(int bound) override { return m_generator.bounded(bound); }
    double generateDouble() override { return m_generator.generateDouble(); }

private:
    QRandomGenerator m_generator;
};

// The pattern at the window's present size, and at the one before, so that a resize back and
// forth repaints nothing.
ImageCache &patternImages()
{
    // Each image costs 1 whatever its byte size, so the limit of 2 counts images.
    static ImageCache cache(2, [](const QImage &) { return 1; });
    return cache;
}

// The key must name everything paintedPattern() depends on, or two different patterns would share
// an entry: 800 by 600 at ratio 1.5 with seed 42 gives "800x600 1.5 42".
QString patternKey(QSize size, qreal devicePixelRatio, int seed)
{
    return QStringLiteral("%1x%2 %3 %4")
        .arg(size.width())
        .arg(size.height())
        .arg(devicePixelRatio)
        .arg(seed);
}

QImage paintedPattern(QSize size, qreal devicePixelRatio, int seed)
{
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    // Set before the painter opens, so that paint() works in logical units: at ratio 2 a grid step
    // of 30 spans 60 pixels.
    image.setDevicePixelRatio(devicePixelRatio);
    // A new QImage holds uninitialised pixels, and paint() touches only those under the digits.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    BinaryPatternPainter::paint(&painter, size, seed);
    return image;
}

} // namespace

BinaryPatternPainter::BinaryPatternPainter(QQuickItem *parent) : CachedImageItem(parent) {}

void BinaryPatternPainter::setSeed(int seed)
{
    if (seed == m_seed)
        return;
    // Stored before invalidate(), which may prefetch at once and reads m_seed for the key.
    m_seed = seed;
    emit seedChanged();
    invalidate();
}

// Rises from 0 at the top: y 300 of 600 gives 0.5 * 0.3 * 255 = 38.25, so 38. The height must not
// be 0, which layout() rules out beforehand.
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
        // A width of 90 gives columns at 0, 30 and 60; 91 adds one at 90, whose digit is cut off
        // by the image's edge.
        for (int x = 0; x < width; x += kGridStep) {
            const QChar digit = random.bounded(2) == 0 ? QLatin1Char('1') : QLatin1Char('0');
            // A draw of 0.9 shifts the digit by (0.9 - 0.5) * 10 = 4. Swapping this draw with the
            // next would change the pattern of every seed.
            const double dx = (random.generateDouble() - 0.5) * kJitter;
            const double dy = (random.generateDouble() - 0.5) * kJitter;
            glyphs.append({digit, QPointF(x + dx, y + dy), alpha});
        }
    }
    return glyphs;
}

void BinaryPatternPainter::paint(QPainter *painter, QSizeF size, int seed)
{
    GeneratorSource random{quint32(seed)};
    const QList<Glyph> glyphs = layout(size, random);
    if (glyphs.isEmpty())
        return;

    QFont font(QStringLiteral("monospace"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(kFontPixelSize);
    font.setWeight(QFont::Bold);

    QStaticText zero(QStringLiteral("0"));
    QStaticText one(QStringLiteral("1"));
    // Prepared with the font and transform used for drawing, so the text layout is reused for each
    // digit.
    zero.prepare(painter->transform(), font);
    one.prepare(painter->transform(), font);
    painter->setFont(font);

    for (const Glyph &glyph : glyphs) {
        // The top row is always such a row. Its draws were already made in layout(), so skipping
        // it here shifts no later digit.
        if (glyph.alpha == 0)
            continue; // fully transparent: nothing to see
        painter->setPen(QColor(255, 255, 255, glyph.alpha));
        painter->drawStaticText(glyph.topLeft, glyph.digit == QLatin1Char('0') ? zero : one);
    }
}

QImage BinaryPatternPainter::image(QSize size, qreal devicePixelRatio, int seed)
{
    return patternImages().find(patternKey(size, devicePixelRatio, seed),
                                [&] { return paintedPattern(size, devicePixelRatio, seed); });
}

QSize BinaryPatternPainter::area() const
{
    // Rounded up so that a fractional edge is covered: a width of 800.2 gives 801.
    return {int(std::ceil(width())), int(std::ceil(height()))};
}

std::shared_ptr<ImageCache::Job> BinaryPatternPainter::prefetchImage(qreal devicePixelRatio)
{
    return prefetchArea(area(), devicePixelRatio);
}

std::shared_ptr<ImageCache::Job> BinaryPatternPainter::prefetchArea(QSize area,
                                                                    qreal devicePixelRatio)
{
    return patternImages().prefetch(patternKey(area, devicePixelRatio, m_seed),
                                    [area, devicePixelRatio, seed = m_seed] {
                                        return paintedPattern(area, devicePixelRatio, seed);
                                    });
}

void BinaryPatternPainter::itemChange(ItemChange change, const ItemChangeData &value)
{
    CachedImageItem::itemChange(change, value);
    // Not laid out yet: a backdrop covers its window, so the pattern at the window's size is the
    // likeliest to be shown. Asked for now, it is painted while the rest of the screen is built.
    if (change == ItemSceneChange && value.window && area().isEmpty() && isVisible() &&
        !value.window->size().isEmpty()) {
        // The base class prefetches nothing for an item without a size, so this does not ask
        // twice.
        keepJob(prefetchArea(value.window->size(), value.window->effectiveDevicePixelRatio()));
    }
}

QSGNode *BinaryPatternPainter::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    auto *node = static_cast<QSGImageNode *>(oldNode);
    const QSize area = this->area();
    if (area.isEmpty()) {
        delete node;
        return nullptr;
    }
    // Returns before markDrawn(), so the item stays dirty and the base class schedules a frame
    // when it shows.
    if (!isVisible())
        return node;
    const bool fresh = !node;
    if (fresh) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        // Drawn pixel for pixel: no filtering, so the renderer can copy rather than resample.
        node->setFiltering(QSGTexture::Nearest);
    }
    const qreal dpr = window()->effectiveDevicePixelRatio();
    const QImage pattern = image(area, dpr, m_seed);
    // m_imageKey outlives the node: after an empty area dropped it, the same cached image would
    // match the key and leave a new node without a texture.
    if (fresh || pattern.cacheKey() != m_imageKey) {
        node->setTexture(window()->createTextureFromImage(pattern));
        m_imageKey = pattern.cacheKey();
    }
    node->setRect(QRectF(QPointF(0, 0), QSizeF(area)));
    // In image pixels, while the rectangle above is in logical units: 800 units at ratio 1.5 take
    // 1200 pixels.
    node->setSourceRect(QRectF(pattern.rect()));
    markDrawn();
    return node;
}
