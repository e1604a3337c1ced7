// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "softshadow.h"

#include "imagecache.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// One pass of a running-sum box blur over the alpha bytes, along rows or along columns: each
// byte becomes the rounded mean of the 2 * radius + 1 bytes centred on it, those past the edge
// counting as 0. The rounded means come from a table. Rows are read through a copy padded with
// zeros, and columns are summed a row at a time, all of them together, with a row of zeros
// standing in past the edges: both passes walk the image in memory order, without a branch.
void boxBlur(QImage &image, int radius, bool horizontal)
{
    if (radius <= 0)
        return;
    const int w = image.width();
    const int h = image.height();
    const int window = 2 * radius + 1;
    std::vector<uchar> mean(static_cast<size_t>(255 * window + 1));
    for (size_t sum = 0; sum < mean.size(); ++sum)
        mean[sum] = uchar((int(sum) + window / 2) / window);

    if (horizontal) {
        // line[radius + i] is byte i of the row; the rest stays 0.
        std::vector<uchar> line(static_cast<size_t>(w + window), 0);
        for (int y = 0; y < h; ++y) {
            uchar *row = image.scanLine(y);
            std::copy(row, row + w, line.begin() + radius);
            int sum = 0;
            for (int i = radius; i < window; ++i)
                sum += line[size_t(i)];
            for (int i = 0; i < w; ++i) {
                row[i] = mean[size_t(sum)];
                sum += line[size_t(i + window)] - line[size_t(i)];
            }
        }
        return;
    }

    const QImage source = image.copy();
    const std::vector<uchar> zeros(static_cast<size_t>(w), 0);
    const auto sourceRow = [&](int y) {
        return y >= 0 && y < h ? source.constScanLine(y) : zeros.data();
    };
    std::vector<int> sums(static_cast<size_t>(w), 0);
    for (int y = 0; y <= radius && y < h; ++y) {
        const uchar *add = source.constScanLine(y);
        for (int x = 0; x < w; ++x)
            sums[size_t(x)] += add[x];
    }
    for (int y = 0; y < h; ++y) {
        uchar *row = image.scanLine(y);
        const uchar *leaving = sourceRow(y - radius);
        const uchar *entering = sourceRow(y + radius + 1);
        for (int x = 0; x < w; ++x) {
            row[x] = mean[size_t(sums[size_t(x)])];
            sums[size_t(x)] += entering[x] - leaving[x];
        }
    }
}

// Three box blurs approximate a Gaussian of the given sigma.
std::array<int, 3> boxRadiiForSigma(qreal sigma)
{
    const qreal ideal = std::sqrt(12 * sigma * sigma / 3 + 1);
    int lower = int(std::floor(ideal));
    if (lower % 2 == 0)
        --lower;
    const int upper = lower + 2;
    const qreal m = (12 * sigma * sigma - 3 * lower * lower - 12 * lower - 9) / (-4 * lower - 4);
    const int smallCount = int(std::lround(m));
    std::array<int, 3> radii{};
    for (int i = 0; i < 3; ++i)
        radii[size_t(i)] = ((i < smallCount ? lower : upper) - 1) / 2;
    return radii;
}

// Up to 8 MB of shadows: every look in Tavorin, and the odd sizes of the small ones.
ImageCache &shadowImages()
{
    static ImageCache cache(8 * 1024 * 1024, [](const QImage &image) {
        return qMax<qsizetype>(1, image.sizeInBytes());
    });
    return cache;
}

// The shadow's scene graph nodes: nine pieces of one image (corners, edges, middle), or one
// piece when the image is drawn whole. The pieces share the texture this node owns.
class ShadowNode : public QSGNode
{
public:
    ~ShadowNode() override
    {
        while (QSGNode *piece = firstChild()) {
            removeChildNode(piece);
            delete piece;
        }
    }
    std::unique_ptr<QSGTexture> texture;
    qint64 imageKey = 0;
};

// Everything a shadow image depends on, held by value so that a worker can make it.
struct Look
{
    QColor color;
    qreal radius = 0;
    bool squareBottom = false;
    qreal sigma = 0;
    int margin = 0;
    QString text;
    QFont font;
};

// The coloured shadow of a shape of the given logical size, drawn whole at (margin, margin).
QImage renderLook(const Look &look, QSizeF shapeSize, qreal devicePixelRatio)
{
    const int pad = look.margin;
    const QSize pixels(
        int(std::ceil((std::ceil(shapeSize.width()) + 2 * pad) * devicePixelRatio)),
        int(std::ceil((std::ceil(shapeSize.height()) + 2 * pad) * devicePixelRatio)));
    QImage mask(pixels, QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(devicePixelRatio, devicePixelRatio);
        painter.translate(pad, pad);
        const QRectF shape(QPointF(0, 0), shapeSize);
        if (!look.text.isEmpty()) {
            painter.setFont(look.font);
            painter.setPen(Qt::black);
            painter.drawText(shape, Qt::AlignLeft | Qt::AlignTop, look.text);
        } else {
            QPainterPath path;
            path.setFillRule(Qt::WindingFill);
            path.addRoundedRect(shape, look.radius, look.radius);
            if (look.squareBottom)
                path.addRect(shape.adjusted(0, shape.height() / 2, 0, 0));
            painter.fillPath(path.simplified(), Qt::black);
        }
    }
    for (int radius : boxRadiiForSigma(look.sigma * devicePixelRatio)) {
        boxBlur(mask, radius, true);
        boxBlur(mask, radius, false);
    }

    QImage shadow(mask.size(), QImage::Format_ARGB32_Premultiplied);
    shadow.fill(Qt::transparent);
    QPainter painter(&shadow);
    painter.drawImage(0, 0, mask);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(shadow.rect(), look.color);
    return shadow;
}

} // namespace

SoftShadow::SoftShadow(QQuickItem *parent) : CachedImageItem(parent)
{
    connect(this, &SoftShadow::shapeChanged, this, &SoftShadow::invalidate);
}

template<typename T> void SoftShadow::assign(T &member, const T &value)
{
    if (member == value)
        return;
    member = value;
    emit shapeChanged();
}

void SoftShadow::setColor(const QColor &color)
{
    assign(m_color, color);
}
void SoftShadow::setRadius(qreal radius)
{
    assign(m_radius, radius);
}
void SoftShadow::setSquareBottom(bool square)
{
    assign(m_squareBottom, square);
}
void SoftShadow::setBlur(qreal blur)
{
    assign(m_blur, blur);
}
void SoftShadow::setOffsetX(qreal offset)
{
    assign(m_offsetX, offset);
}
void SoftShadow::setOffsetY(qreal offset)
{
    assign(m_offsetY, offset);
}
void SoftShadow::setText(const QString &text)
{
    assign(m_text, text);
}
void SoftShadow::setFont(const QFont &font)
{
    assign(m_font, font);
}

qreal SoftShadow::sigmaForBlur(qreal blur)
{
    return blur > 0 ? blur * 0.57735 + 0.5 : 0;
}

int SoftShadow::margin() const
{
    return int(std::ceil(3 * sigmaForBlur(m_blur))) + 1;
}

int SoftShadow::cornerPixels(qreal devicePixelRatio) const
{
    if (!stretches(devicePixelRatio))
        return 0;
    // A corner holds the margin outside the shape, the rounding, and the blur's reach inward
    // (at most a margin); past that, every row and column of the shadow is the same.
    return int(std::ceil((2 * margin() + std::ceil(m_radius)) * devicePixelRatio)) + 1;
}

bool SoftShadow::stretches(qreal devicePixelRatio) const
{
    if (!m_text.isEmpty())
        return false;
    const int corner = int(std::ceil((2 * margin() + std::ceil(m_radius)) * devicePixelRatio)) + 1;
    const qreal least = 2 * corner / devicePixelRatio - 2 * margin();
    return width() >= least && height() >= least;
}

QImage SoftShadow::render(QSizeF shapeSize, qreal devicePixelRatio) const
{
    return renderLook(
        {m_color, m_radius, m_squareBottom, sigmaForBlur(m_blur), margin(), m_text, m_font},
        shapeSize, devicePixelRatio);
}

SoftShadow::ImageRequest SoftShadow::imageRequest(qreal devicePixelRatio) const
{
    const int corner = cornerPixels(devicePixelRatio);
    QString key = QStringLiteral("%1 %2 %3 %4 %5")
                      .arg(m_color.name(QColor::HexArgb))
                      .arg(m_radius)
                      .arg(m_blur)
                      .arg(m_squareBottom)
                      .arg(devicePixelRatio);
    Look look{m_color, m_radius, m_squareBottom, sigmaForBlur(m_blur), margin(), m_text, {}};
    QSizeF shapeSize;
    if (corner > 0) {
        // The smallest shape whose corners are whole, one pixel of stretch between them.
        const qreal side = (2 * corner + 1) / devicePixelRatio - 2 * margin();
        shapeSize = QSizeF(side, side);
    } else {
        shapeSize = size();
        key += QStringLiteral(" %1x%2 %3 %4").arg(width()).arg(height()).arg(m_font.key(), m_text);
        // A font of its own, shared with no item: a font caches what it resolved to per thread.
        look.font.fromString(m_font.toString());
    }
    return {key, [look, shapeSize, devicePixelRatio] {
                return renderLook(look, shapeSize, devicePixelRatio);
            }};
}

QImage SoftShadow::cachedImage(qreal devicePixelRatio) const
{
    const ImageRequest request = imageRequest(devicePixelRatio);
    return shadowImages().find(request.key, request.make);
}

std::shared_ptr<ImageCache::Job> SoftShadow::prefetchImage(qreal devicePixelRatio)
{
    if (m_color.alpha() == 0)
        return nullptr;
    ImageRequest request = imageRequest(devicePixelRatio);
    return shadowImages().prefetch(request.key, std::move(request.make));
}

QSGNode *SoftShadow::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    auto *node = static_cast<ShadowNode *>(oldNode);
    if (width() <= 0 || height() <= 0 || m_color.alpha() == 0) {
        delete node;
        return nullptr;
    }
    if (!isVisible())
        return node;
    if (!node)
        node = new ShadowNode;

    const qreal dpr = window()->effectiveDevicePixelRatio();
    const QImage image = cachedImage(dpr);
    const int corner = cornerPixels(dpr);
    const int pieces = corner > 0 ? 9 : 1;
    if (node->childCount() != pieces) {
        while (QSGNode *piece = node->firstChild()) {
            node->removeChildNode(piece);
            delete piece;
        }
        for (int i = 0; i < pieces; ++i) {
            QSGImageNode *piece = window()->createImageNode();
            // No filtering: a stretched piece is one row or column of the image repeated along
            // its length (or one pixel, in the middle), which sampling cannot smooth any further,
            // and the corners are drawn one to one. Smoothing would only cost: the software
            // renderer resamples a smoothed piece pixel by pixel, about twenty times slower than
            // it blends an unfiltered one, and the wide shadows of cards and panels cover a good
            // part of the window.
            piece->setFiltering(QSGTexture::Nearest);
            node->appendChildNode(piece);
        }
        node->imageKey = 0;
    }
    if (node->imageKey != image.cacheKey()) {
        node->texture.reset(window()->createTextureFromImage(image));
        node->imageKey = image.cacheKey();
        for (QSGNode *piece = node->firstChild(); piece; piece = piece->nextSibling())
            static_cast<QSGImageNode *>(piece)->setTexture(node->texture.get());
    }

    const int pad = margin();
    const QRectF area(m_offsetX - pad, m_offsetY - pad, image.width() / dpr, image.height() / dpr);
    if (corner == 0) {
        auto *piece = static_cast<QSGImageNode *>(node->firstChild());
        piece->setRect(area);
        piece->setSourceRect(image.rect());
    } else {
        // Corners one to one, edges stretched along their length, the middle both ways.
        const QRectF target(area.topLeft(), QSizeF(width() + 2 * pad, height() + 2 * pad));
        const qreal k = corner / dpr;
        const std::array<qreal, 4> xs{target.left(), target.left() + k, target.right() - k,
                                      target.right()};
        const std::array<qreal, 4> ys{target.top(), target.top() + k, target.bottom() - k,
                                      target.bottom()};
        const std::array<qreal, 4> source{0, qreal(corner), qreal(corner + 1),
                                          qreal(2 * corner + 1)};
        auto *piece = static_cast<QSGImageNode *>(node->firstChild());
        for (size_t row = 0; row < 3; ++row) {
            for (size_t column = 0; column < 3; ++column) {
                piece->setRect(
                    QRectF(QPointF(xs[column], ys[row]), QPointF(xs[column + 1], ys[row + 1])));
                piece->setSourceRect(QRectF(QPointF(source[column], source[row]),
                                            QPointF(source[column + 1], source[row + 1])));
                piece = static_cast<QSGImageNode *>(piece->nextSibling());
            }
        }
    }
    markDrawn();
    return node;
}
