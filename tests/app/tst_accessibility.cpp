#include "app/routetable.h"
#include "app/startup.h"
#include "support/testenvironment.h"

#include <QAccessible>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace {

bool isInteractive(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::PageTab:
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::MenuItem:
        return true;
    default:
        return false;
    }
}

// Every visible interactive element below `node`, as "role at x,y" for the ones without a name.
void collectUnnamed(QAccessibleInterface *node, QStringList &unnamed, int &interactive)
{
    if (!node || node->state().invisible || node->state().offscreen)
        return;
    if (isInteractive(node->role())) {
        ++interactive;
        if (node->text(QAccessible::Name).trimmed().isEmpty()) {
            const QRect r = node->rect();
            unnamed << QStringLiteral("role %1 at %2,%3 (%4)")
                           .arg(int(node->role()))
                           .arg(r.x())
                           .arg(r.y())
                           .arg(node->object() ? node->object()->metaObject()->className() : "?");
        }
    }
    for (int i = 0; i < node->childCount(); ++i)
        collectUnnamed(node->child(i), unnamed, interactive);
}

} // namespace

// What a screen reader gets from each screen, read through Qt's accessibility interfaces.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QAccessible::setActive(true); }

    void everyControlHasAName_data()
    {
        QTest::addColumn<QString>("route");
        for (const QString &route : RouteTable::routeNames())
            QTest::newRow(qPrintable(route)) << route;
    }
    void everyControlHasAName()
    {
        QFETCH(QString, route);
        QQmlApplicationEngine engine;
        QVERIFY(tavorin::loadMainWindow(engine));
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *navigator = window->findChild<QQuickItem *>(QStringLiteral("navigator"));
        QVERIFY(navigator);
        if (route != QLatin1String("home")) {
            QQmlExpression push(qmlContext(navigator), navigator,
                                QStringLiteral("pushNamed(\"%1\")").arg(route));
            push.evaluate();
            QVERIFY2(!push.hasError(), qPrintable(push.error().toString()));
        }
        QTRY_VERIFY(!navigator->property("busy").toBool());
        auto *screen = navigator->property("currentItem").value<QQuickItem *>();
        QCOMPARE(screen->property("routeName").toString(), route);
        QTest::qWait(300); // screens that load data show it after their first frame

        QStringList unnamed;
        int interactive = 0;
        collectUnnamed(QAccessible::queryAccessibleInterface(window), unnamed, interactive);
        QVERIFY2(interactive > 0, "no interactive element found");
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1String("; "))));
    }
};

TAVORIN_TEST_MAIN(TestAccessibility)

#include "tst_accessibility.moc"
