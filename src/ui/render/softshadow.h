// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include "cachedimageitem.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <functional>

// A soft, blurred shadow cast by a rounded rectangle or by a line of text. It takes the geometry
// of the shape that casts it (anchor it to that shape) and draws around it, outside its own
// bounds. Drawn from an image, so it looks the same with or without a GPU.
//
// A shape's shadow image is made once per look (colour, corner radius, blur, square bottom,
// device pixel ratio) and shared by every shadow of that look on every screen: its corners are
// drawn as they are and its edges and middle stretched to the item's size. Shapes too small for
// that, and texts, get an image of their own size, cached the same way. A hidden shadow makes no
// image at all.
class SoftShadow : public CachedImageItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY shapeChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY shapeChanged)
    // Square lower corners, for panels pinned to the bottom edge.
    Q_PROPERTY(bool squareBottom READ squareBottom WRITE setSquareBottom NOTIFY shapeChanged)
    Q_PROPERTY(qreal blur READ blur WRITE setBlur NOTIFY shapeChanged)
    Q_PROPERTY(qreal offsetX READ offsetX WRITE setOffsetX NOTIFY shapeChanged)
    Q_PROPERTY(qreal offsetY READ offsetY WRITE setOffsetY NOTIFY shapeChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY shapeChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY shapeChanged)

public:
    explicit SoftShadow(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    bool squareBottom() const { return m_squareBottom; }
    void setSquareBottom(bool square);
    qreal blur() const { return m_blur; }
    void setBlur(qreal blur);
    qreal offsetX() const { return m_offsetX; }
    void setOffsetX(qreal offset);
    qreal offsetY() const { return m_offsetY; }
    void setOffsetY(qreal offset);
    QString text() const { return m_text; }
    void setText(const QString &text);
    QFont font() const { return m_font; }
    void setFont(const QFont &font);

    // The blur's standard deviation for a blur radius, as Material design tools define it.
    static qreal sigmaForBlur(qreal blur);
    // How far the shadow reaches beyond the shape, in logical pixels.
    int margin() const;

    // The coloured shadow of a shape of the given logical size, drawn whole at (margin, margin)
    // at the device pixel ratio: what the item shows at that size.
    QImage render(QSizeF shapeSize, qreal devicePixelRatio) const;

    // The image the item draws from at a device pixel ratio, from the shared cache, and the
    // width in image pixels of its fixed corners (0 when the image is drawn whole, unstretched).
    QImage cachedImage(qreal devicePixelRatio) const;
    int cornerPixels(qreal devicePixelRatio) const;

signals:
    void shapeChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    std::shared_ptr<ImageCache::Job> prefetchImage(qreal devicePixelRatio) override;

private:
    // The cache key of the image the item shows, and how to make it from copies of the look.
    struct ImageRequest
    {
        QString key;
        std::function<QImage()> make;
    };

    template<typename T> void assign(T &member, const T &value);
    bool stretches(qreal devicePixelRatio) const;
    ImageRequest imageRequest(qreal devicePixelRatio) const;

    QColor m_color = QColor(0, 0, 0, 40);
    qreal m_radius = 0;
    bool m_squareBottom = false;
    qreal m_blur = 8;
    qreal m_offsetX = 0;
    qreal m_offsetY = 0;
    QString m_text;
    QFont m_font;
};
