// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "persistence/progresstesting.h"
#include "preferencestore.h"
#include "progresstracker.h"
#include "services.h"
#include "startup.h"
#include "support/testenvironment.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace tavorin::test;

namespace {

// The item's own rectangle starts at 0, 0 in its own coordinates. Mapping it to the scene lets
// items with different parents be compared.
QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// Walks the item tree depth first and appends to the caller's list. The class is matched by name,
// which also takes in types derived from QQuickText, and isVisible() is false as well for a text
// inside a hidden parent.
void collectTexts(QQuickItem *item, QList<QQuickItem *> &texts)
{
    if (item->inherits("QQuickText") && item->isVisible())
        texts.append(item);
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        collectTexts(child, texts);
}

} // namespace

// The reading screen's scroll bar is slim and runs beside the text, never over it.
class TestHistoryScrollBar : public QObject
{
    Q_OBJECT

private slots:
    // Opens each section's reading page in a small window and compares the bar's place with that
    // of each visible text on the page.
    void keepsClearOfTheText()
    {
        // All lessons are completed first so that no section is locked when its turn comes. Each
        // save has to finish before the next lesson is recorded.
        for (const QString &lesson : ProgressTracker::lessonKeys())
            QVERIFY(finishes(tavorin::test::services().progress().completeLesson(lesson)));
        QQmlApplicationEngine engine;
        const tavorin::test::MainWindow opened = tavorin::test::openMainWindow(engine, {400, 800});
        QVERIFY(opened);
        QQuickItem *navigator = opened.navigator;
        for (int section = 0; section < 5; ++section) {
            // Each turn starts again from the history list, so the depth awaited below is the same
            // for each section.
            QVERIFY(startOver(navigator, QStringLiteral("history")));
            auto *list = navigator->property("currentItem").value<QQuickItem *>();
            // A section is opened only after the list has stopped loading its progress.
            QTRY_VERIFY(!list->findChild<QObject *>(QStringLiteral("pageState"))
                             ->property("loading")
                             .toBool());
            // _openSection is a function of the QML list, so it is called by an expression
            // evaluated in the list's own context. Its argument is the zero-based section, 0 to 4.
            QQmlExpression(qmlContext(list), list, QStringLiteral("_openSection(%1)").arg(section))
                .evaluate();
            QTRY_COMPARE(navigator->property("depth").toInt(), 3);
            // While the page still moves, the mapped rectangles would be those of a passing
            // moment.
            QVERIFY(waitUntilStill(navigator));
            auto *page = navigator->property("currentItem").value<QQuickItem *>();
            QQuickItem *bar = findItem(page, QStringLiteral("scrollBar"));
            QVERIFY(bar);
            if (!bar->isVisible())
                continue; // nothing to scroll at this size
            QList<QQuickItem *> texts;
            collectTexts(findItem(page, QStringLiteral("reading")), texts);
            // Without this an empty list would skip the loop below and the test would pass without
            // comparing anything.
            QVERIFY(!texts.isEmpty());
            for (const QQuickItem *text : std::as_const(texts)) {
                // QRectF::intersects() is false for rectangles that merely touch, so a bar ending
                // exactly where the text begins passes. On failure the message shows the first 40
                // characters of the text concerned.
                QVERIFY2(!sceneRect(bar).intersects(sceneRect(text)),
                         qPrintable(text->property("text").toString().left(40)));
            }
            // A slim handle.
            QCOMPARE_LE(bar->property("contentItem").value<QQuickItem *>()->width(), 8.0);
        }
    }
};

TAVORIN_TEST_MAIN(TestHistoryScrollBar)
#include "tst_historyscrollbar.moc"
