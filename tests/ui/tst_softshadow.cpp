// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "softshadow.h"
#include "startup.h"
#include "support/testenvironment.h"

#include <QGuiApplication>
#include <QPainter>
#include <QQuickWindow>
#include <QTest>
#include <thread>

namespace {

// Checks a SoftShadow item at three levels: the pixels of one rendering, the sharing of cached
// images between shadows, and the picture a real window shows. A Look bundles the settings that
// the data rows vary, and shape() puts it on a shadow together with a size. render() serves as the
// reference: the cached image made on a worker thread and the grabbed window are both compared
// with what it returns. Fields left out of a braced Look keep their defaults, so rows name only
// the leading ones they need.
struct Look
{
    qreal radius = 14;
    qreal blur = 10;
    QColor color = QColor(0, 0, 0, 31);
    bool squareBottom = false;
};

// Sets the whole look, not just what differs from the defaults, so two shadows shaped this way
// differ only where their arguments do. The offset is left alone; the window test sets it itself.
void shape(SoftShadow &shadow, const Look &look, QSizeF size)
{
    shadow.setRadius(look.radius);
    shadow.setBlur(look.blur);
    shadow.setColor(look.color);
    shadow.setSquareBottom(look.squareBottom);
    shadow.setSize(size);
}

// The largest difference in any channel of any pixel.
int largestDifference(const QImage &a, const QImage &b)
{
    // 256 is more than two 8-bit channels can differ by (255), so pictures of unequal size fail
    // whatever the tolerance, and pixel() is never asked for a point outside b.
    if (a.size() != b.size())
        return 256;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            // Red, green and blue are compared, not alpha: the pictures passed in are a window and
            // a shadow painted on opaque white.
            largest = qMax(largest, qAbs(qRed(p) - qRed(q)));
            largest = qMax(largest, qAbs(qGreen(p) - qGreen(q)));
            largest = qMax(largest, qAbs(qBlue(p) - qBlue(q)));
        }
    }
    return largest;
}

} // namespace

// Lets a Look travel through the test table, which stores its cells as QVariant; it has to stand
// at global scope, ahead of the first addColumn<Look>.
Q_DECLARE_METATYPE(Look)

class TestSoftShadow : public QObject
{
    Q_OBJECT

private slots:
    void blursAroundItsShape()
    {
        SoftShadow shadow;
        // Opaque black makes the image's alpha the shadow's strength itself, with no colour alpha
        // scaling it down.
        shape(shadow, {6, 10, Qt::black}, QSizeF(40, 20));
        const QImage image = shadow.render(shadow.size(), 1);
        const int pad = shadow.margin();
        // At a ratio of 1 a unit is a pixel, so the 40 x 20 shape starts at (pad, pad) and its
        // middle is (pad + 20, pad + 10).
        QCOMPARE(image.size(), QSize(40 + 2 * pad, 20 + 2 * pad));
        const auto alphaAt = [&](int x, int y) { return qAlpha(image.pixel(x, y)); };
        QVERIFY(alphaAt(pad + 20, pad + 10) > 200); // solid in the middle
        QVERIFY(alphaAt(pad - 3, pad + 10) > 0);    // soft outside the edge
        QCOMPARE(alphaAt(0, 0), 0);                 // gone by the margin
    }

    // One image per look, whatever the size; a new one for any change of look.
    void cacheKeepsOneImagePerLook_data()
    {
        QTest::addColumn<Look>("other");
        QTest::addColumn<qreal>("otherRatio");
        QTest::addColumn<QSizeF>("otherSize");
        QTest::addColumn<bool>("same");
        // Equal to the Look() that the test gives its first shadow, so each row below changes one
        // thing against it, such as a blur of 12 for 10 or an alpha of 38 for 31.
        const Look card;
        QTest::newRow("same look") << card << 1.0 << QSizeF(300, 120) << true;
        QTest::newRow("same look, other size") << card << 1.0 << QSizeF(900, 500) << true;
        QTest::newRow("radius") << Look{16, card.blur, card.color} << 1.0 << QSizeF(300, 120)
                                << false;
        QTest::newRow("blur") << Look{card.radius, 12, card.color} << 1.0 << QSizeF(300, 120)
                              << false;
        QTest::newRow("colour") << Look{card.radius, card.blur, QColor(0, 0, 0, 38)} << 1.0
                                << QSizeF(300, 120) << false;
        QTest::newRow("square bottom")
            << Look{card.radius, card.blur, card.color, true} << 1.0 << QSizeF(300, 120) << false;
        QTest::newRow("device pixel ratio") << card << 2.0 << QSizeF(300, 120) << false;
    }
    void cacheKeepsOneImagePerLook()
    {
        QFETCH(Look, other);
        QFETCH(qreal, otherRatio);
        QFETCH(QSizeF, otherSize);
        QFETCH(bool, same);
        SoftShadow first;
        shape(first, Look(), QSizeF(300, 120));
        SoftShadow second;
        shape(second, other, otherSize);
        const QImage image = first.cachedImage(1);
        QCOMPARE(first.cachedImage(1).cacheKey(), image.cacheKey());
        // Equal cache keys mean the two QImages share one set of pixels, not merely equal ones.
        QCOMPARE(second.cachedImage(otherRatio).cacheKey() == image.cacheKey(), same);
        // A new key alone would also come from drawing the same picture twice; the contents must
        // differ too.
        if (!same)
            QVERIFY(second.cachedImage(otherRatio) != image);
    }

    // A headline's shadow may be made on a worker thread ahead of the first frame, with a font
    // of its own: made there, it is the same to the pixel.
    void textShadowMadeOnAnotherThreadIsTheSame()
    {
        SoftShadow shadow;
        QFont font(QStringLiteral("Roboto"));
        font.setPixelSize(36);
        font.setBold(true);
        shadow.setFont(font);
        shadow.setText(QStringLiteral("Made Simple"));
        shadow.setColor(Qt::black);
        shadow.setBlur(4);
        shadow.setSize(QSizeF(212, 48));
        QImage elsewhere;
        std::thread worker([&] { elsewhere = shadow.cachedImage(1); });
        // The join comes before any further use of the shadow or of elsewhere, which the worker
        // reaches by reference.
        worker.join();
        // Uses render(), since cachedImage() could hand back the worker's own image and the
        // comparison would prove nothing.
        const QImage here = shadow.render(shadow.size(), 1);
        // Two blank images would compare equal, so some text has to show in the middle.
        QVERIFY(qAlpha(here.pixel(here.width() / 2, here.height() / 2)) > 0);
        QCOMPARE(elsewhere, here);
    }

    // Drawn in a window from the shared image, stretched to size, the shadow looks as it does
    // rendered whole at that size.
    void drawnShadowMatchesAWholeRendering_data()
    {
        QTest::addColumn<Look>("look");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<bool>("stretched");
        QTest::newRow("table card")
            << Look{14, 10, QColor(0, 0, 0, 31)} << QSizeF(400, 260) << QPointF(0, 4) << true;
        QTest::newRow("button") << Look{10, 12, QColor(0, 0, 0, 61)} << QSizeF(180.5, 100)
                                << QPointF(0, 4) << true;
        QTest::newRow("panel, square bottom") << Look{20, 12, QColor(0, 0, 0, 38), true}
                                              << QSizeF(360, 150) << QPointF(0, -4) << true;
        // The radius is half the side (28.8 / 2 = 14.4), which makes a circle with no straight
        // edge to stretch.
        QTest::newRow("small, drawn whole")
            << Look{14.4, 6, QColor(0, 0, 0, 77)} << QSizeF(28.8, 28.8) << QPointF(0, 3) << false;
    }
    void drawnShadowMatchesAWholeRendering()
    {
        QFETCH(Look, look);
        QFETCH(QSizeF, size);
        QFETCH(QPointF, offset);
        QFETCH(bool, stretched);
        const QPointF at(60, 60);
        const QSize windowSize(560, 400);

        QQuickWindow window;
        window.resize(windowSize);
        // Declared after the window, so it is destroyed first; setParentItem() sets the visual
        // parent and does not take ownership.
        SoftShadow shadow;
        shape(shadow, look, size);
        shadow.setOffsetX(offset.x());
        shadow.setOffsetY(offset.y());
        shadow.setPosition(at);
        shadow.setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The expected picture is painted at one pixel per unit, so the window has to use the same
        // scale.
        QCOMPARE(window.effectiveDevicePixelRatio(), 1.0);
        // Makes sure the row takes the path it is meant to test: zero corner pixels stand for a
        // shadow drawn whole.
        QCOMPARE(shadow.cornerPixels(1) > 0, stretched);

        QImage expected(windowSize, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::white);
        {
            // The inner scope ends the painter before the picture is read.
            QPainter painter(&expected);
            const int pad = shadow.margin();
            // The image carries its margin around the shape, so it starts that much further up and
            // left: with an offset of (0, 4) the shape itself lands at (60, 64).
            painter.drawImage(at + offset - QPointF(pad, pad), shadow.render(size, 1));
        }
        const QImage shown =
            window.grabWindow().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const int difference = largestDifference(shown, expected);
        QVERIFY2(difference <= 2, qPrintable(QStringLiteral("differs by %1").arg(difference)));
    }
};

TAVORIN_TEST_MAIN(TestSoftShadow)

#include "tst_softshadow.moc"
