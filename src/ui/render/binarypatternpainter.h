// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include "cachedimageitem.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QSizeF>

class QPainter;

// The faint field of scattered "0" and "1" digits over the green backdrop. Every paint starts a
// fresh generator from the same seed, so a screen of a given size always shows the same pattern.
// That makes the picture a matter of size, device pixel ratio and seed alone: it is painted once
// for each and shared by every screen that shows it. A hidden pattern paints nothing, not even
// when the window is resized; it catches up when it shows again.
class BinaryPatternPainter : public CachedImageItem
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

    // Paints the pattern of an area of the given logical size from a fresh generator.
    static void paint(QPainter *painter, QSizeF size, int seed);
    // The pattern over a transparent ground, painted at the device pixel ratio, from the cache
    // shared by every screen (painted on first use).
    static QImage image(QSize size, qreal devicePixelRatio, int seed);

signals:
    void seedChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    std::shared_ptr<ImageCache::Job> prefetchImage(qreal devicePixelRatio) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    QSize area() const;
    std::shared_ptr<ImageCache::Job> prefetchArea(QSize area, qreal devicePixelRatio);

    int m_seed = kDefaultSeed;
    qint64 m_imageKey = 0;
};
