// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "routetable.h"
#include "startup.h"
#include "support/testenvironment.h"

#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegion>
#include <QStyleHints>
#include <QTest>
#include <cmath>

using namespace tavorin::test;

namespace {

// The contrast of two colours, as the accessibility guidelines measure it: 1 to 21.
double contrast(QRgb a, QRgb b)
{
    const auto luminance = [](QRgb c) {
        const auto channel = [](int v) {
            const double s = v / 255.0;
            return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QRect sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
}

// Where a control may draw its states: itself and its ring, 4 px around it.
QRect withRing(const QQuickItem *item)
{
    return sceneRect(item).adjusted(-6, -6, 6, 6);
}

// Where the window's overlay shows tooltips, which come and go on their own timer.
QRegion popups(QQuickWindow *window)
{
    QRegion region;
    for (QQuickItem *child : window->contentItem()->childItems()) {
        if (QByteArray(child->metaObject()->className()) != "QQuickOverlay")
            continue;
        for (QQuickItem *popup : child->childItems()) {
            if (popup->isVisible() && popup->parent() && popup->parent()->inherits("QQuickToolTip"))
                region += sceneRect(popup).adjusted(-24, -24, 24, 24);
        }
    }
    return region;
}

// The pixels in which the two pictures differ, outside `ignored`.
QList<QPoint> changedPixels(const QImage &before, const QImage &after, const QRegion &ignored)
{
    QList<QPoint> pixels;
    for (int y = 0; y < before.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(before.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(after.constScanLine(y));
        for (int x = 0; x < before.width(); ++x) {
            if (a[x] != b[x] && !ignored.contains(QPoint(x, y)))
                pixels.append(QPoint(x, y));
        }
    }
    return pixels;
}

QString describe(const QQuickItem *item)
{
    const QRect r = sceneRect(item);
    return QStringLiteral("%1 \"%2\" at %3,%4 %5x%6")
        .arg(QString::fromLatin1(item->metaObject()->className()), item->objectName())
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

// Every pixel that changed lies in the allowed region; some lie in `mustChange` unless it is
// empty.
bool drawnWithin(const QList<QPoint> &pixels, const QRegion &allowed, const QRect &mustChange,
                 QString *why)
{
    bool seen = false;
    for (const QPoint &p : pixels) {
        if (!allowed.contains(p)) {
            *why = QStringLiteral("pixel %1,%2 changed outside").arg(p.x()).arg(p.y());
            return false;
        }
        seen = seen || mustChange.contains(p);
    }
    if (!seen && !mustChange.isEmpty()) {
        *why = QStringLiteral("nothing drawn on it");
        return false;
    }
    return true;
}

// The focus ring on show for a focus stop: a button's own, or for a scrolling list or page, its
// card's. Null if none shows.
const QQuickItem *visibleRing(const QQuickItem *stop)
{
    for (const QQuickItem *item = stop; item; item = item->parentItem()) {
        const auto rings = item->findChildren<QQuickItem *>(QStringLiteral("focusRing"));
        for (const QQuickItem *ring : rings) {
            if (ring->isVisible())
                return ring;
        }
    }
    return nullptr;
}

} // namespace

// In a real window, every control of every screen draws its hover and its keyboard focus on
// itself, and the focus ring stands out on every ground.
class TestStatesInPlace : public QObject
{
    Q_OBJECT

    QQmlApplicationEngine *m_engine = nullptr;
    QQuickWindow *m_window = nullptr;
    QQuickItem *m_navigator = nullptr;

    QPoint restingPlace() const { return QPoint(2, m_window->height() - 2); }

    // The ring's two bands at the left edge of the control, half-way down, against what lies
    // inside and outside them: one band or the other stands out 3 to 1 against each.
    void checkRing(const QImage &picture, const QQuickItem *ringItem, const QString &stop)
    {
        const QRect r = sceneRect(ringItem).adjusted(4, 4, -4, -4);
        const int y = r.center().y();
        const QRgb inside = picture.pixel(r.left() + 3, y);
        const QRgb ring = picture.pixel(r.left() - 1, y);
        const QRgb halo = picture.pixel(r.left() - 3, y);
        const QRgb outside = picture.pixel(r.left() - 6, y);
        const double againstControl = std::max(contrast(ring, inside), contrast(halo, inside));
        const double againstGround = std::max(contrast(ring, outside), contrast(halo, outside));
        QVERIFY2(againstControl >= 3 && againstGround >= 3,
                 qPrintable(QStringLiteral("%1: ring %2 against the control %3, the ground %4")
                                .arg(stop)
                                .arg(QColor(ring).name())
                                .arg(againstControl, 0, 'f', 2)
                                .arg(againstGround, 0, 'f', 2)));
    }

private slots:
    void initTestCase()
    {
        // The offscreen platform says a pointer is not there to hover; a desktop's says it is.
        QGuiApplication::styleHints()->setUseHoverEffects(true);
        m_engine = new QQmlApplicationEngine(this);
        const tavorin::test::MainWindow opened = tavorin::test::openMainWindow(*m_engine);
        QVERIFY(opened);
        m_window = opened.window;
        m_navigator = opened.navigator;
    }

    void everyControl_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QSize>("size");
        // Run in the screen's scope once it is on show: a state to Tab round.
        QTest::addColumn<QString>("setUp");
        for (const QString &route : RouteTable::routeNames()) {
            QTest::newRow(qPrintable(route + QStringLiteral(" 1280x720")))
                << route << QSize(1280, 720) << QString();
        }
        QTest::newRow("home 400x680") << QStringLiteral("home") << QSize(400, 680) << QString();
        QTest::newRow("practice_text_to_binary 400x680")
            << QStringLiteral("practice_text_to_binary") << QSize(400, 680) << QString();
        QTest::newRow("a verdict")
            << QStringLiteral("practice_decimal_to_binary") << QSize(1280, 720)
            << QStringLiteral("drill.answer = \"1\"; drill.checkAnswer()");
        QTest::newRow("a verdict 400x680")
            << QStringLiteral("practice_binary_to_decimal") << QSize(400, 680)
            << QStringLiteral("drill.answer = \"1\"; drill.checkAnswer()");
        QTest::newRow("a lesson's last page") << QStringLiteral("learning_text_to_binary")
                                              << QSize(1280, 720) << QStringLiteral("_goToPage(4)");
        QTest::newRow("a section read")
            << QStringLiteral("history") << QSize(1280, 720) << QStringLiteral("_openSection(0)");
        QTest::newRow("the locked dialog") << QStringLiteral("history") << QSize(1280, 720)
                                           << QStringLiteral("_showLockedMessage(4)");
    }
    void everyControl()
    {
        QFETCH(QString, route);
        QFETCH(QSize, size);
        QFETCH(QString, setUp);
        m_window->resize(size);
        QVERIFY(startOver(m_navigator, route));
        QTest::mouseMove(m_window, restingPlace());
        QVERIFY(waitUntilStill(m_navigator));
        if (!setUp.isEmpty()) {
            auto *screen = m_navigator->property("currentItem").value<QQuickItem *>();
            QQmlExpression expression(qmlContext(screen), screen, setUp);
            expression.evaluate();
            QVERIFY2(!expression.hasError(), qPrintable(expression.error().toString()));
            QVERIFY(waitUntilStill(m_navigator));
        }

        // Tab round the screen once.
        QList<QQuickItem *> stops;
        // A drill's answer field has the keys from the start.
        QQuickItem *previous = m_window->activeFocusItem();
        QRect previousMark = previous ? withRing(previous) : QRect();
        for (int i = 0; i < 40; ++i) {
            const QImage before = m_window->grabWindow();
            const QRegion popupsBefore = popups(m_window);
            QTest::keyClick(m_window, Qt::Key_Tab);
            QVERIFY(waitUntilStill(m_navigator));
            QQuickItem *stop = m_window->activeFocusItem();
            QVERIFY(stop);
            if (stops.contains(stop))
                break;
            stops.append(stop);
            const QImage after = m_window->grabWindow();
            // A scrolling list or page draws its ring around its card.
            const QQuickItem *ring = visibleRing(stop);
            const QRect marked = ring ? sceneRect(ring) : withRing(stop);
            QRegion allowed = QRegion(withRing(stop)) + marked;
            if (previous)
                allowed += QRegion(withRing(previous)) + previousMark;
            QString why;
            QVERIFY2(drawnWithin(changedPixels(before, after, popupsBefore + popups(m_window)),
                                 allowed, marked, &why),
                     qPrintable(QStringLiteral("Tab to %1: %2").arg(describe(stop), why)));
            // A text field marks its focus with its underline instead, while it is empty.
            if (ring)
                checkRing(after, ring, describe(stop));
            else
                QVERIFY2(stop->inherits("QQuickTextInput"),
                         qPrintable(QStringLiteral("no focus ring on %1").arg(describe(stop))));
            previousMark = marked;
            previous = stop;
        }
        QVERIFY2(stops.size() > 1 || route == QLatin1String("home"), "no Tab round");

        // Hover each control: a button shows it, and nothing changes beyond any control.
        for (QQuickItem *stop : std::as_const(stops)) {
            const bool button = stop->inherits("QQuickAbstractButton") && stop->isEnabled();
            QTest::mouseMove(m_window, restingPlace());
            QVERIFY(waitUntilStill(m_navigator));
            const QImage before = m_window->grabWindow();
            const QRegion popupsBefore = popups(m_window);
            QTest::mouseMove(m_window, sceneRect(stop).center());
            QVERIFY(waitUntilStill(m_navigator));
            QString why;
            QVERIFY2(drawnWithin(changedPixels(before, m_window->grabWindow(),
                                               popupsBefore + popups(m_window)),
                                 QRegion(withRing(stop)), button ? withRing(stop) : QRect(), &why),
                     qPrintable(QStringLiteral("hover on %1: %2").arg(describe(stop), why)));
        }
    }
};

TAVORIN_TEST_MAIN(TestStatesInPlace)
#include "tst_statesinplace.moc"
