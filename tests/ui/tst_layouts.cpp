// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "language.h"
#include "preferencefile.h"
#include "routetable.h"
#include "savestatus.h"
#include "services.h"
#include "startup.h"
#include "support/testenvironment.h"

#include <QFont>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTest>

using namespace tavorin::test;

namespace {

// Opens the app's screens in a real window at set sizes and measures where their items end up. The
// helpers here flatten an item tree into a list and map boxes to scene coordinates, and the tests
// then compare those boxes with the window, the clipping ancestors and one another. The tests
// share one window and one navigator, opened once before them, so each sets its own window size
// and starts its route over before it reads anything. Geometry is read only after the navigator
// has come to rest, since a box taken during a transition would be a passing one.
QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The part of an item that can be seen: inside every clipping item above it.
QRectF visiblePart(const QQuickItem *item)
{
    // The item's own clip flag plays no part, since it cuts the children and not the item. Once
    // two boxes do not overlap the result is an empty rectangle, and it stays empty through the
    // remaining ancestors.
    QRectF rect = sceneRect(item);
    for (const QQuickItem *above = item->parentItem(); above; above = above->parentItem()) {
        if (above->clip())
            rect &= sceneRect(above);
    }
    return rect;
}

// An item counts as under itself, because the walk starts at the item and not at its parent. The
// cover check relies on this: a cover that is also a control is not reported as lying under
// itself.
bool isUnder(const QQuickItem *item, const QQuickItem *ancestor)
{
    for (; item; item = item->parentItem()) {
        if (item == ancestor)
            return true;
    }
    return false;
}

// Appends the item and then its descendants, parents before children. A hidden or fully
// transparent item ends its whole branch, so nothing inside it is measured. Items outside the
// window are still collected, and callers must sort those out by their boxes.
void collect(QQuickItem *item, QList<QQuickItem *> *items)
{
    if (!item->isVisible() || item->opacity() == 0)
        return;
    items->append(item);
    for (QQuickItem *child : item->childItems())
        collect(child, items);
}

// Two narrow sizes and two wide ones. The tests' limit of 1280 px for a wide window falls between
// them, so both sides of it are covered.
const QList<QSize> kSizes{{400, 680}, {400, 800}, {1280, 720}, {1920, 1080}};

// An empty text has no letters to cover or cut, so it is left out. An empty input field is still
// checked, because isControl accepts it whatever it holds.
bool isText(const QQuickItem *item)
{
    return (item->inherits("QQuickText") || item->inherits("QQuickTextInput")) &&
           !item->property("text").toString().isEmpty();
}

// The types are matched by class name through inherits(), which also accepts types derived from
// them. The digit boxes are told by object name, so renaming them in QML would make the count of
// digits fail.
bool isControl(const QQuickItem *item)
{
    return item->inherits("QQuickAbstractButton") || item->inherits("QQuickTextInput") ||
           item->objectName() == QLatin1String("digitBox");
}

// Where a text's letters are, in the scene; for anything else, its box.
QRectF inkRect(const QQuickItem *item)
{
    if (!item->inherits("QQuickText"))
        return sceneRect(item);
    // A text item can be much larger than its words, so the box is rebuilt from the content size
    // and the alignment. For an item 100 wide with 40 of content, x is 60 when aligned right, 30
    // when centred and 0 otherwise. Content wider than the item gives a box that sticks out of it,
    // which the cut check then sees.
    const qreal width = item->property("contentWidth").toReal();
    const qreal height = item->property("contentHeight").toReal();
    // The effective alignment is the one after any mirroring for right-to-left layouts, so the
    // letters are looked for on the side where they are drawn.
    const int across = item->property("effectiveHorizontalAlignment").toInt();
    const int down = item->property("verticalAlignment").toInt();
    const qreal x = across & Qt::AlignRight     ? item->width() - width
                    : across & Qt::AlignHCenter ? (item->width() - width) / 2
                                                : 0;
    const qreal y = down & Qt::AlignBottom    ? item->height() - height
                    : down & Qt::AlignVCenter ? (item->height() - height) / 2
                                              : 0;
    return item->mapRectToScene(QRectF(x, y, width, height));
}

// Whether the item is in a view that scrolls: there it may be partly out of sight.
bool inScrollingContent(const QQuickItem *item)
{
    for (const QQuickItem *above = item->parentItem(); above; above = above->parentItem()) {
        // A flickable whose content fits does not count, since nothing there can be scrolled into
        // sight. The half pixel keeps rounding in the layout from passing for real overflow.
        if (above->inherits("QQuickFlickable") &&
            above->property("contentHeight").toReal() > above->height() + 0.5)
            return true;
    }
    return false;
}

QString describe(const QQuickItem *item)
{
    const QString text = item->property("text").toString();
    return QStringLiteral("%1 \"%2\" (%3)")
        .arg(QLatin1String(item->metaObject()->className()), item->objectName(), text.left(30));
}

// An answer the drill judges wrong, which brings the fullest verdict, checked.
bool answerWrongly(QObject *drill, const QString &route)
{
    static const QHash<QString, QString> answers{
        {QStringLiteral("practice_binary_to_decimal"), QStringLiteral("1")},
        {QStringLiteral("practice_binary_to_text"), QStringLiteral("a")},
        {QStringLiteral("practice_decimal_to_binary"), QStringLiteral("1011")},
        {QStringLiteral("practice_text_to_binary"), QStringLiteral("01100001")},
    };
    // Each route has one fixed answer, which may happen to be right for the question on show. In
    // that case the drill moves to its next question and the same answer is tried again, ten times
    // at most. On success the drill is left with the wrong answer checked, which is the state the
    // caller measures.
    for (int attempt = 0; attempt < 10; ++attempt) {
        drill->setProperty("answer", answers.value(route));
        if (!QMetaObject::invokeMethod(drill, "checkAnswer"))
            return false;
        if (drill->property("isCorrect").toBool() == false)
            return true;
        QMetaObject::invokeMethod(drill, "nextQuestion");
    }
    return false;
}

// The item of that name on the lesson page on show: the pages beside it are out of the window.
QQuickItem *onShownPage(QQuickItem *lesson, const QString &name)
{
    QList<QQuickItem *> items;
    collect(lesson, &items);
    for (QQuickItem *item : std::as_const(items)) {
        // The box is in scene coordinates but is held against the lesson's width, which works
        // while the lesson starts at the window's left edge. An item that is halfway through a
        // page turn fits neither bound, so callers let the turn finish first.
        const QRectF rect = sceneRect(item);
        if (item->objectName() == name && rect.x() >= 0 && rect.right() <= lesson->width())
            return item;
    }
    return nullptr;
}

} // namespace

// Tavorin's screens at every size: nothing covers a control or the learner's answer, and in a
// big window the cards keep to a centred column.
class TestLayouts : public QObject
{
    Q_OBJECT

    QQmlApplicationEngine *m_engine = nullptr;
    QQuickWindow *m_window = nullptr;
    QQuickItem *m_navigator = nullptr;

private slots:
    // Qt Test runs this once before the tests, and a failure here keeps them from running. That is
    // why the tests use the window and the navigator without checking them for null.
    void initTestCase()
    {
        m_engine = new QQmlApplicationEngine(this);
        const tavorin::test::MainWindow opened = tavorin::test::openMainWindow(*m_engine);
        QVERIFY(opened);
        m_window = opened.window;
        m_navigator = opened.navigator;
    }

    // Fourteen states at four sizes make 56 rows, with names such as "learning menu de 400x680".
    void nothingCoveredOrCut_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        // A screen, what shows on it ("feedback": a wrong answer's verdict; "notice": the save
        // notice), and in which language.
        const QList<std::tuple<const char *, const char *, const char *>> states{
            {"practice_binary_to_decimal", "feedback", "en"},
            {"practice_binary_to_decimal", "feedback notice", "en"},
            {"practice_binary_to_text", "feedback", "en"},
            {"practice_binary_to_text", "feedback notice", "en"},
            {"practice_decimal_to_binary", "feedback", "en"},
            {"practice_decimal_to_binary", "feedback notice", "en"},
            {"practice_text_to_binary", "feedback", "en"},
            {"practice_text_to_binary", "feedback notice", "en"},
            {"learning", "menu", "en"},
            {"learning", "menu", "de"},
            {"learning", "menu notice", "en"},
            {"practice", "menu", "en"},
            {"practice", "menu", "de"},
            {"practice", "menu notice", "en"},
        };
        for (const auto &[route, state, language] : states) {
            for (const QSize &size : kSizes) {
                QTest::newRow(qPrintable(
                    QStringLiteral("%1 %2 %3 %4x%5")
                        .arg(QLatin1String(route), QLatin1String(state), QLatin1String(language))
                        .arg(size.width())
                        .arg(size.height())))
                    << QString::fromLatin1(route) << QString::fromLatin1(state)
                    << QString::fromLatin1(language) << size;
            }
        }
    }
    // Whatever shows, no control or text is under the feedback panel, the save notice or the back
    // arrow, none is cut but where its content scrolls, texts keep 8 px from the window's edges,
    // and what the learner needs is whole: the answer always; without the notice, or with it in a
    // wide window, the streak line, the question, the keypad and every menu entry. The keypad's
    // keys are at least 48 px tall and stand together, backspace over the "1".
    void nothingCoveredOrCut()
    {
        QFETCH(QString, route);
        QFETCH(QString, state);
        QFETCH(QString, language);
        QFETCH(QSize, size);
        // The state is read as words: it starts with "feedback" or "menu", and "notice" may
        // follow. "feedback notice" therefore sets both flags.
        const bool notice = state.contains(QLatin1String("notice"));
        const bool drillState = state.startsWith(QLatin1String("feedback"));
        Language &chosen = tavorin::test::services().language();
        chosen.choose(language);
        // The language and the save status are shared by all rows, and a failed QVERIFY returns
        // from the function at once. The guard puts both back on every way out, so one failing row
        // does not spoil the next.
        auto restore = qScopeGuard([&] {
            chosen.choose(QStringLiteral("en"));
            (&tavorin::test::services().saveStatus())->show(std::nullopt);
        });
        m_window->resize(size);
        QVERIFY(startOver(m_navigator, route));
        auto *screen = m_navigator->property("currentItem").value<QQuickItem *>();
        QString answer;
        if (drillState) {
            QObject *drill = screen->property("drill").value<QObject *>();
            QVERIFY(drill);
            QVERIFY(answerWrongly(drill, route));
            // The answer is read back from the drill rather than from the table, so the digit
            // count below is compared with what the drill really holds.
            answer = drill->property("answer").toString();
        }
        // The notice comes as the verdict's save fails.
        if (notice) {
            (&tavorin::test::services().saveStatus())
                ->show(
                    preferencefile::Failure{preferencefile::Failure::Kind::FolderReadOnly, {}, {}});
        }
        QVERIFY(waitUntilStill(m_navigator));

        // Items that lie over the rest of the screen. The search skips those that are absent or
        // hidden, so the count after it must be exact: 1 for a plain menu, 3 for "feedback
        // notice". Without it, a renamed panel would drop out of the checks unnoticed.
        QList<QQuickItem *> covers;
        for (const char *name : {"feedbackPanel", "saveNotice", "backArrow"}) {
            QQuickItem *cover = findItem(screen, QString::fromLatin1(name));
            if (cover && cover->isVisible())
                covers.append(cover);
        }
        QCOMPARE(covers.size(), 1 + int(drillState) + int(notice));
        const QRectF window(QPointF(0, 0), size);
        QStringList whole{QStringLiteral("digitBoxes")};
        // A narrow window scrolls under the notice and the panel, keeping the answer in sight.
        const bool roomy = !notice || size.width() >= 1280;
        if (roomy) {
            // One list serves drills and menus alike. A name that the current screen lacks matches
            // no item and is not an error here.
            whole << QStringLiteral("streakLine") << QStringLiteral("questionCard")
                  << QStringLiteral("key0") << QStringLiteral("key1")
                  << QStringLiteral("backspaceButton") << QStringLiteral("resetRecordButton")
                  << QStringLiteral("menuHeading");
        }
        QList<QQuickItem *> items;
        collect(screen, &items);
        int digits = 0;
        int wholeFound = 0;
        for (QQuickItem *item : std::as_const(items)) {
            const QString name = describe(item);
            const QRectF ink = inkRect(item);
            const QRectF seen = visiblePart(item) & window;
            const bool text = isText(item);
            // Menu entries are recognised by their parent, the menu column, so they need no
            // listing by name.
            const bool needed =
                whole.contains(item->objectName()) ||
                (roomy && item->inherits("QQuickAbstractButton") && item->parentItem() &&
                 item->parentItem()->objectName() == QLatin1String("menuColumn"));
            if (needed) {
                ++wholeFound;
                // This comes before the checks that skip items, because a required item that is
                // wholly out of sight has an empty visible part and would otherwise be passed
                // over. Half a pixel on each side allows for fractional positions.
                QVERIFY2(seen.adjusted(-0.5, -0.5, 0.5, 0.5).contains(sceneRect(item)),
                         qPrintable(name + QStringLiteral(" is not whole in sight")));
            }
            if (!text && !isControl(item))
                continue;
            // Items scrolled away or on a page beside this one have nothing on show, so they can
            // be neither covered nor cut.
            if (seen.isEmpty())
                continue;
            digits += item->objectName() == QLatin1String("digitBox");
            for (const QQuickItem *cover : std::as_const(covers)) {
                // Being related either way is allowed: the panel's own words lie on the panel, and
                // a container that holds a cover naturally overlaps it.
                if (!isUnder(item, cover) && !isUnder(cover, item)) {
                    QVERIFY2(
                        !seen.intersects(sceneRect(cover)),
                        qPrintable(name + QStringLiteral(" is under the ") + cover->objectName()));
                }
            }
            // The visible part never reaches beyond the item's own box, so letters that overflow
            // it count as cut even when no ancestor clips them. With 120 of content in a box 100
            // wide, 20 are missing. Empty margin that is clipped away does no harm, since only the
            // ink is compared.
            const bool cut = !seen.adjusted(-0.5, -0.5, 0.5, 0.5).contains(ink);
            QVERIFY2(!cut || inScrollingContent(item),
                     qPrintable(name + QStringLiteral(" is cut")));
            // A cut text has got this far only because it scrolls, and it may run up to the edge.
            // The others must keep inside the margin: in a window 400 wide, between 8 and 392.
            if (text && !cut) {
                QVERIFY2(window.adjusted(8, 8, -8, -8).contains(ink),
                         qPrintable(QStringLiteral("%1 at %2, %3 to %4, %5, too near the edge")
                                        .arg(name)
                                        .arg(ink.left())
                                        .arg(ink.top())
                                        .arg(ink.right())
                                        .arg(ink.bottom())));
            }
        }
        if (drillState) {
            // The learner's whole answer is in sight.
            QCOMPARE(digits, answer.size());
            QQuickItem *card = findItem(screen, QStringLiteral("questionCard"));
            QQuickItem *boxes = findItem(screen, QStringLiteral("digitBoxes"));
            QVERIFY(card && boxes);
            if (roomy) {
                QVERIFY2(sceneRect(boxes).top() - sceneRect(card).bottom() >= 8,
                         qPrintable(QStringLiteral("%1 between the question and the answer")
                                        .arg(sceneRect(boxes).top() - sceneRect(card).bottom())));
            }
            // Drills without a keypad have no "1" key and skip this. Where it exists, the "0" and
            // backspace keys are taken to exist too.
            if (QQuickItem *key1 = findItem(screen, QStringLiteral("key1"))) {
                const QRectF zero = sceneRect(findItem(screen, QStringLiteral("key0")));
                const QRectF one = sceneRect(key1);
                const QRectF back = sceneRect(findItem(screen, QStringLiteral("backspaceButton")));
                QVERIFY2(one.height() >= 48 && zero.height() >= 48,
                         qPrintable(QStringLiteral("keys %1 tall").arg(one.height())));
                // Matching right edges, to within a pixel, show that backspace stands in the same
                // column as the "1".
                QVERIFY2(qAbs(back.right() - one.right()) <= 1,
                         qPrintable(QStringLiteral("backspace ends at %1, the 1 at %2")
                                        .arg(back.right())
                                        .arg(one.right())));
                QVERIFY2(one.left() - zero.right() <= 24,
                         qPrintable(
                             QStringLiteral("%1 between the keys").arg(one.left() - zero.right())));
            }
        } else if (roomy) {
            // The heading and the four entries, and on the practice menu Reset.
            QCOMPARE(wholeFound, route == QLatin1String("practice") ? 6 : 5);
        }
    }

    void menusLineUp_data()
    {
        QTest::addColumn<QSize>("size");
        for (const QSize &size : kSizes)
            QTest::newRow(qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())))
                << size;
    }
    // Going from the learning menu to the practice menu, the heading and the entries stay put.
    void menusLineUp()
    {
        QFETCH(QSize, size);
        m_window->resize(size);
        // Filled in the order learning heading, learning entry, practice heading, practice entry,
        // which is what the indexes below depend on.
        QList<QRectF> places;
        for (const QString &route : {QStringLiteral("learning"), QStringLiteral("practice")}) {
            QVERIFY(startOver(m_navigator, route));
            QVERIFY(waitUntilStill(m_navigator));
            auto *screen = m_navigator->property("currentItem").value<QQuickItem *>();
            QQuickItem *heading = findItem(screen, QStringLiteral("menuHeading"));
            QQuickItem *entry = findItem(screen, QStringLiteral("binaryToDecimal"));
            QVERIFY(heading && entry);
            places << sceneRect(heading) << sceneRect(entry);
        }
        // Only the top of the heading is compared, so its width may differ between the menus. The
        // entry must match in position and size.
        QCOMPARE(places[2].top(), places[0].top());
        QCOMPARE(places[3], places[1]);
    }

    // As the window widens past the width where the lesson card leaves the back arrow's row, the
    // card moves up a little with every step, never by a jump.
    void lessonCardMovesSmoothly()
    {
        m_window->resize(700, 720);
        QVERIFY(startOver(m_navigator, QStringLiteral("learning_binary_to_decimal")));
        auto *lesson = m_navigator->property("currentItem").value<QQuickItem *>();
        // A negative value marks the first width, which has no earlier position to compare with.
        qreal last = -1;
        for (int width = 700; width <= 960; width += 4) {
            m_window->resize(width, 720);
            QVERIFY(waitUntilStill(m_navigator));
            // The card is looked up again at each width, because the pages are told apart by where
            // they stand in the resized lesson.
            QQuickItem *card = onShownPage(lesson, QStringLiteral("pageCard"));
            QVERIFY(card);
            const qreal y = sceneRect(card).y();
            // Each step widens the window by 4 px and may move the card by 4 px at most, so a
            // layout that switches at some width shows up as a larger move.
            QVERIFY2(last < 0 || qAbs(y - last) <= 4,
                     qPrintable(QStringLiteral("at %1 wide the card moves from %2 to %3")
                                    .arg(width)
                                    .arg(last)
                                    .arg(y)));
            last = y;
        }
    }

    void lessonPagesFit_data()
    {
        QTest::addColumn<QString>("route");
        for (const QString &route : RouteTable::routeNames()) {
            // The bare "learning" route is the menu; the longer names that start with it are the
            // lessons.
            if (route.startsWith(QLatin1String("learning")) && route != QLatin1String("learning"))
                QTest::newRow(qPrintable(route)) << route;
        }
    }
    // At 1280 x 720 every page of every lesson shows whole, without scrolling.
    void lessonPagesFit()
    {
        QFETCH(QString, route);
        m_window->resize(1280, 720);
        QVERIFY(startOver(m_navigator, route));
        auto *lesson = m_navigator->property("currentItem").value<QQuickItem *>();
        for (int page = 0; page < 5; ++page) {
            QVERIFY(QMetaObject::invokeMethod(lesson, "_goToPage", Q_ARG(int, page)));
            // The turn has to end first. While it runs, no page may stand fully inside the window,
            // and onShownPage would find nothing.
            QTRY_COMPARE(lesson->property("turning").toBool(), false);
            QVERIFY(waitUntilStill(m_navigator));
            QQuickItem *scroller = onShownPage(lesson, QStringLiteral("pageScroller"));
            QVERIFY(scroller);
            const qreal content = scroller->property("contentHeight").toReal();
            // Content no taller than its scroller leaves nothing to scroll to.
            QVERIFY2(content <= scroller->height(),
                     qPrintable(QStringLiteral("page %1: %2 of content in %3")
                                    .arg(page + 1)
                                    .arg(content)
                                    .arg(scroller->height())));
        }
    }

    // A big window is used: from 1600 px wide the lessons' running text is a step larger; at
    // 1920 x 1080 a lesson's content stands in the middle of its card (or fills half of it) and
    // the chart shows at least 26 rows.
    void bigWindowsAreUsed()
    {
        QList<int> readingSizes;
        // The two widths stand on either side of the step, so a limit that moves by even one pixel
        // is noticed.
        for (const int width : {1599, 1600}) {
            m_window->resize(width, 1080);
            QVERIFY(startOver(m_navigator, QStringLiteral("learning_binary_to_decimal")));
            QVERIFY(waitUntilStill(m_navigator));
            QList<QQuickItem *> items;
            collect(m_navigator->property("currentItem").value<QQuickItem *>(), &items);
            for (const QQuickItem *item : std::as_const(items)) {
                // QML adds a generated suffix to the class name of a component, so only its
                // beginning is compared. The first such text stands for the whole lesson.
                if (QByteArray(item->metaObject()->className()).startsWith("BodyText")) {
                    readingSizes << item->property("font").value<QFont>().pixelSize();
                    break;
                }
            }
        }
        // A width at which no such text was found leaves the list short, and the comparison fails
        // for that as well.
        QCOMPARE(readingSizes, (QList<int>{16, 20}));

        m_window->resize(1920, 1080);
        QVERIFY(startOver(m_navigator, QStringLiteral("learning_binary_to_decimal")));
        QVERIFY(waitUntilStill(m_navigator));
        auto *lesson = m_navigator->property("currentItem").value<QQuickItem *>();
        QQuickItem *card = onShownPage(lesson, QStringLiteral("pageCard"));
        QVERIFY(card);
        const QRectF outer = sceneRect(card);
        const QRectF inner = sceneRect(findItem(card, QStringLiteral("pageColumn")));
        const qreal above = inner.top() - outer.top();
        const qreal below = outer.bottom() - inner.bottom();
        // In a card 800 high, a column of 400 passes wherever it stands, while one of 300 needs
        // about 250 above and below, with a difference of 2 at most.
        QVERIFY2(
            inner.height() >= outer.height() / 2 || qAbs(above - below) <= 2,
            qPrintable(QStringLiteral("%1 above the content, %2 below").arg(above).arg(below)));

        QVERIFY(startOver(m_navigator, QStringLiteral("chart")));
        QVERIFY(waitUntilStill(m_navigator));
        QList<QQuickItem *> items;
        collect(m_navigator->property("currentItem").value<QQuickItem *>(), &items);
        int rows = 0;
        for (const QQuickItem *item : std::as_const(items)) {
            // Each comparison adds 1 or 0, and a row that is partly clipped or beyond the window
            // adds 0.
            rows += item->objectName() == QLatin1String("chartRow") &&
                    (visiblePart(item) & QRectF(0, 0, 1920, 1080))
                        .adjusted(-0.5, -0.5, 0.5, 0.5)
                        .contains(sceneRect(item));
        }
        QVERIFY2(rows >= 26, qPrintable(QStringLiteral("%1 rows in sight").arg(rows)));
    }

    void cardsKeepToACentredColumn_data()
    {
        QTest::addColumn<QString>("route");
        for (const QString &route : RouteTable::routeNames())
            QTest::newRow(qPrintable(route)) << route;
    }
    // At 1920 x 1080 every card and every big button is at most 900 px wide and centred.
    void cardsKeepToACentredColumn()
    {
        QFETCH(QString, route);
        m_window->resize(1920, 1080);
        QVERIFY(startOver(m_navigator, route));
        QVERIFY(waitUntilStill(m_navigator));
        auto *screen = m_navigator->property("currentItem").value<QQuickItem *>();
        QList<QQuickItem *> items;
        collect(screen, &items);
        int cards = 0;
        for (const QQuickItem *item : std::as_const(items)) {
            const QString name = item->objectName();
            // Section cards carry a number at the end, as in "sectionCard1", so they are matched
            // by their beginning. Buttons count only when wider than 200 px, which leaves small
            // ones free to stand anywhere, and tab buttons are exempt at any width.
            const bool card = name.endsWith(QLatin1String("Card")) ||
                              name.startsWith(QLatin1String("sectionCard")) ||
                              (item->inherits("QQuickAbstractButton") &&
                               !item->inherits("QQuickTabButton") && item->width() > 200);
            // Pages and tabs beside the one on show are out of the window.
            if (!card || !visiblePart(item).intersects(QRectF(0, 0, 1920, 1080)))
                continue;
            ++cards;
            const QRectF rect = sceneRect(item);
            // The middle of a window 1920 wide is 960, so a card of the full 900 runs from 510 to
            // 1410.
            QVERIFY2(
                rect.width() <= 900 && qAbs(rect.center().x() - 960) <= 1,
                qPrintable(
                    QStringLiteral("%1 at %2, %3 wide").arg(name).arg(rect.x()).arg(rect.width())));
        }
        // Without this, a screen whose cards had been renamed would pass with nothing measured.
        QVERIFY2(cards > 0, "no card found");
    }
};

TAVORIN_TEST_MAIN(TestLayouts)
#include "tst_layouts.moc"
