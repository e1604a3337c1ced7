#include "startup.h"
#include "support/testenvironment.h"

#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTest>

using namespace tavorin::test;

namespace {

// The smallest rectangle that holds every pixel in which the two pictures differ; empty when
// none does.
QRect changed(const QImage &before, const QImage &after)
{
    QRect area;
    for (int y = 0; y < before.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(before.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(after.constScanLine(y));
        for (int x = 0; x < before.width(); ++x) {
            if (a[x] != b[x])
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

} // namespace

// A control's hover and focus states are drawn on the control itself, in a real window.
class TestStatesInPlace : public QObject
{
    Q_OBJECT

private slots:
    // The offscreen platform says a pointer is not there to hover; a desktop's says it is.
    void initTestCase() { QGuiApplication::styleHints()->setUseHoverEffects(true); }

    void drawnOnTheControl_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("focus"); // else hover
        for (const char *control : {"learningButton", "practiceButton", "historyButton"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 hovered").arg(control)))
                << control << false;
            QTest::newRow(qPrintable(QStringLiteral("%1 focused").arg(control))) << control << true;
        }
    }
    void drawnOnTheControl()
    {
        QFETCH(QString, control);
        QFETCH(bool, focus);
        QQmlApplicationEngine engine;
        QVERIFY(tavorin::loadMainWindow(engine));
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *navigator = window->findChild<QQuickItem *>(QStringLiteral("navigator"));
        QVERIFY(waitUntilStill(navigator));
        QQuickItem *item = findItem(navigator, control);
        QVERIFY(item);
        // The pointer rests in a corner, away from every control.
        QTest::mouseMove(window, QPoint(window->width() / 2, window->height() - 2));
        QVERIFY(waitUntilStill(navigator));
        const QImage before = window->grabWindow();

        if (focus)
            item->forceActiveFocus(Qt::TabFocusReason);
        else
            QTest::mouseMove(window, item->mapToScene(QPointF(item->width() / 2, 8)).toPoint());
        QVERIFY(waitUntilStill(navigator));
        QCOMPARE(item->property(focus ? "visualFocus" : "hovered").toBool(), true);
        const QImage after = window->grabWindow();

        const QRect area = changed(before, after);
        QVERIFY2(!area.isEmpty(), "the state is not drawn");
        // The control, and a ring of a few pixels around it.
        const QRect bounds =
            item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
        QVERIFY2(bounds.adjusted(-4, -4, 4, 4).contains(area),
                 qPrintable(QStringLiteral("changed %1,%2 %3x%4 outside %5,%6 %7x%8")
                                .arg(area.x())
                                .arg(area.y())
                                .arg(area.width())
                                .arg(area.height())
                                .arg(bounds.x())
                                .arg(bounds.y())
                                .arg(bounds.width())
                                .arg(bounds.height())));
    }
};

TAVORIN_TEST_MAIN(TestStatesInPlace)
#include "tst_statesinplace.moc"
