#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QQuickItem>

// A soft, blurred shadow cast by a rounded rectangle or by a line of text. It takes the geometry
// of the shape that casts it (anchor it to that shape) and draws around it, outside its own
// bounds. Drawn from an image, so it looks the same with or without a GPU.
class SoftShadow : public QQuickItem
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
    // The shadow's alpha mask: the shape at (margin, margin), blurred, drawn at `scale` image
    // pixels per logical pixel. Exposed for tests.
    QImage renderMask(qreal scale) const;
    // The scale the mask is drawn at on a screen with the given device pixel ratio.
    qreal maskScale(qreal devicePixelRatio) const;
    int margin() const;

signals:
    void shapeChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    template<typename T> void assign(T &member, const T &value);

    QColor m_color = QColor(0, 0, 0, 40);
    qreal m_radius = 0;
    bool m_squareBottom = false;
    qreal m_blur = 8;
    qreal m_offsetX = 0;
    qreal m_offsetY = 0;
    QString m_text;
    QFont m_font;
    bool m_dirty = true;
};
