/*
 * Draws the blurred silhouette of a rounded rectangle or a text as a scene graph image node. A
 * changed property emits shapeChanged(), which marks the texture stale and asks for an update;
 * updatePaintNode() then renders an alpha mask, blurs it, tints it and uploads it. The mask
 * reaches beyond the item by margin() on each side, and the node's rectangle must use that same
 * margin to line up with it.
 */
#include "softshadow.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <array>
#include <cmath>

namespace {

// One pass of a running-sum box blur over the alpha bytes, along rows or along columns.
void boxBlur(QImage &image, int radius, bool horizontal)
{
    if (radius <= 0)
        return;
    const int w = image.width();
    const int h = image.height();
    const int lines = horizontal ? h : w;
    const int length = horizontal ? w : h;
    const qsizetype stride = image.bytesPerLine();
    uchar *bits = image.bits();
    // Holds the unblurred line, because the results overwrite the image while the running sum
    // still needs the old values.
    std::vector<uchar> line(size_t(length), 0);
    const int window = 2 * radius + 1;

    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> uchar & {
            return horizontal ? bits[l * stride + i] : bits[i * stride + l];
        };
        for (int i = 0; i < length; ++i)
            line[size_t(i)] = at(i);
        int sum = 0;
        // The sum starts as the window centred on the first pixel; positions outside the line
        // count as transparent.
        for (int i = -radius; i <= radius; ++i)
            sum += (i >= 0 && i < length) ? line[size_t(i)] : 0;
        for (int i = 0; i < length; ++i) {
            // Adding half the window rounds to nearest: with radius 1, a sum of 5 gives (5 + 1) /
            // 3 = 2. The divisor stays the full window at the edges too, so the shadow fades out
            // there.
            at(i) = uchar((sum + window / 2) / window);
            const int out = i - radius;
            const int in = i + radius + 1;
            // Slides the window one pixel on, so the cost per pixel does not grow with the radius.
            sum -= (out >= 0) ? line[size_t(out)] : 0;
            sum += (in < length) ? line[size_t(in)] : 0;
        }
    }
}

// Three box blurs approximate a Gaussian of the given sigma.
std::array<int, 3> boxRadiiForSigma(qreal sigma)
{
    // The ideal box width is seldom an odd integer, so the passes mix the odd widths on either
    // side of it. For sigma 2 the ideal is about 4.12, giving widths 3 and 5; m is 1.5, rounded to
    // 2, so the widths are 3, 3, 5 and the radii 1, 1, 2. Sigma 0 gives three zero radii, which
    // boxBlur() skips.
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

} // namespace

SoftShadow::SoftShadow(QQuickItem *parent) : QQuickItem(parent)
{
    // Without this flag the scene graph never calls updatePaintNode().
    setFlag(ItemHasContents, true);
    connect(this, &SoftShadow::shapeChanged, this, [this] {
        m_dirty = true;
        update();
    });
}

// Shared by all the setters; an equal value returns early and so avoids a costly new blur.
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
    // A blur of 10 gives a sigma of about 6.27; zero or less means a sharp edge.
    return blur > 0 ? blur * 0.57735 + 0.5 : 0;
}

int SoftShadow::margin() const
{
    // Three sigmas hold nearly all of a Gaussian, and the extra pixel leaves a clear border. A
    // blur of 10 gives 19 + 1 = 20.
    return int(std::ceil(3 * sigmaForBlur(m_blur))) + 1;
}

qreal SoftShadow::maskScale(qreal devicePixelRatio) const
{
    // A wide blur has no fine detail: render it at reduced resolution (the texture is scaled up
    // with linear filtering) and keep about two pixels per sigma, which is indistinguishable
    // and far cheaper for large cards.
    const qreal sigma = sigmaForBlur(m_blur) * devicePixelRatio;
    // A sigma of 6.27 device pixels gives a factor of about 0.48; beyond 12 the floor of 0.25
    // applies.
    const qreal reduction = sigma > 3 ? qMax(0.25, 3 / sigma) : 1.0;
    return devicePixelRatio * reduction;
}

QImage SoftShadow::renderMask(qreal scale) const
{
    const int pad = margin();
    const QSize logical(int(std::ceil(width())) + 2 * pad, int(std::ceil(height())) + 2 * pad);
    QImage mask(logical * scale, QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        // Moves the shape inwards by the margin, so that the blur has room to spread on every
        // side.
        painter.translate(pad, pad);
        const QRectF shape(0, 0, width(), height());
        if (!m_text.isEmpty()) {
            painter.setFont(m_font);
            painter.setPen(Qt::black);
            painter.drawText(shape, Qt::AlignLeft | Qt::AlignTop, m_text);
        } else {
            QPainterPath path;
            // Winding fill keeps the overlap of the two shapes solid; the default odd-even rule
            // would cut it out.
            path.setFillRule(Qt::WindingFill);
            path.addRoundedRect(shape, m_radius, m_radius);
            // A plain rectangle over the lower half covers the two rounded bottom corners and
            // leaves the top ones round.
            if (m_squareBottom)
                path.addRect(shape.adjusted(0, shape.height() / 2, 0, 0));
            painter.fillPath(path.simplified(), Qt::black);
        }
    }
    // The painter above has ended by now, so the bytes can be changed directly. Sigma is scaled
    // because the blur counts mask pixels, not logical ones.
    for (int radius : boxRadiiForSigma(sigmaForBlur(m_blur) * scale)) {
        boxBlur(mask, radius, true);
        boxBlur(mask, radius, false);
    }
    return mask;
}

void SoftShadow::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A mere move keeps the texture, as the mask depends on the size alone.
    if (newGeometry.size() != oldGeometry.size()) {
        m_dirty = true;
        update();
    }
}

QSGNode *SoftShadow::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    auto *node = static_cast<QSGImageNode *>(oldNode);
    // Nothing would be visible, so the node goes and returning null tells the scene graph so.
    if (width() <= 0 || height() <= 0 || m_color.alpha() == 0) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        // The node deletes its old texture when a new one is set, and the last one along with
        // itself.
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        // A new node has no texture, even if the flag was cleared for an earlier node.
        m_dirty = true;
    }
    if (m_dirty) {
        const qreal dpr = window()->effectiveDevicePixelRatio();
        const QImage mask = renderMask(maskScale(dpr));
        QImage shadow(mask.size(), QImage::Format_ARGB32_Premultiplied);
        shadow.fill(Qt::transparent);
        {
            QPainter painter(&shadow);
            painter.drawImage(0, 0, mask);
            // SourceIn keeps the colour only where the mask has alpha, and scales it by that
            // alpha.
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(shadow.rect(), m_color);
        }
        node->setTexture(window()->createTextureFromImage(shadow));
        m_dirty = false;
    }
    const int pad = margin();
    // Given in logical units, so a mask rendered at reduced scale is stretched back to full size.
    // The offsets enter only here.
    node->setRect(QRectF(m_offsetX - pad, m_offsetY - pad, std::ceil(width()) + 2 * pad,
                         std::ceil(height()) + 2 * pad));
    return node;
}
