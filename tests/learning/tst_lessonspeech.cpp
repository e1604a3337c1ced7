// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "screenreadersupport.h"
#include "startup.h"
#include "support/testenvironment.h"

#include <QAccessible>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QTest>
#include <algorithm>

namespace {

// Opens lesson pages in the main window and compares what Qt's accessibility tree offers a screen
// reader with what the page shows. One walk follows the visual items to find the shown texts,
// another follows the accessible interfaces, and the readings of the second are sorted by place on
// the screen. The accessibility switch and the navigator are set up once, before the rows run. The
// roles picked out here only group other elements, so they neither count as speaking for a text
// nor give a short text inside them any context.
bool isContainer(QAccessible::Role role)
{
    return role == QAccessible::Pane || role == QAccessible::Section;
}

// The texts a screen reader reads of a page as it reads the page: every static text and heading
// under the page's reading element, in the order of their place on the screen, top to bottom and
// then left to right, as it sorts them.
struct Reading
{
    // Qt's accessibility cache owns the interface, so a reading is only good while the page it
    // came from exists.
    QAccessibleInterface *node;
    // Copied when the reading is collected, in screen coordinates; it does not follow later
    // movement, which is why openPage waits for the page to come to rest.
    QRect rect;
};

void collectReadings(QAccessibleInterface *node, QList<Reading> &readings)
{
    // An invisible node ends the walk for its whole branch. A null root, from an item without an
    // accessible interface, leaves the list empty.
    if (!node || node->state().invisible)
        return;
    const QAccessible::Role role = node->role();
    if ((role == QAccessible::StaticText || role == QAccessible::Heading) &&
        !node->text(QAccessible::Name).isEmpty())
        readings.append({node, node->rect()});
    // Children are visited whatever the role or name of the node, so texts below an unnamed
    // element or below another text are found too.
    for (int i = 0; i < node->childCount(); ++i)
        collectReadings(node->child(i), readings);
}

QList<Reading> readingsOf(QQuickItem *pageReading)
{
    QList<Reading> readings;
    collectReadings(QAccessible::queryAccessibleInterface(pageReading), readings);
    // The stable sort leaves readings with the same corner in tree order. Rows are compared by
    // exact y, so a text at y 100, x 500 comes before one at y 101, x 20.
    std::stable_sort(readings.begin(), readings.end(), [](const Reading &a, const Reading &b) {
        return a.rect.y() != b.rect.y() ? a.rect.y() < b.rect.y() : a.rect.x() < b.rect.x();
    });
    return readings;
}

// Every text a sighted learner sees under the item: visible, not faded out, with words in it.
void collectShownTexts(QQuickItem *item, QList<QQuickItem *> &texts)
{
    // An item's opacity is its own and does not include its parents', so stopping here is what
    // leaves out the children of a faded item. Partly transparent items still count as shown.
    if (!item->isVisible() || qFuzzyIsNull(item->opacity()))
        return;
    // An icon is a glyph of the icon font, named by its ligature: no words.
    const bool icon = QByteArray(item->metaObject()->className()).startsWith("MaterialIcon");
    // Types are told apart by class name. One defined in QML has a generated suffix on its name,
    // so the icon is matched by its beginning, while inherits() also accepts types derived from
    // the text element.
    if (item->inherits("QQuickText") && !icon && !SpokenText::shownBy(item).isEmpty())
        texts << item;
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        collectShownTexts(child, texts);
}

} // namespace

// What a screen reader reads of each lesson page, through Qt's accessibility interfaces: a reader
// that reads a page passes over a text of fewer than three words standing alone in it, so rows
// of tiles, tables and worked lines are read as sentences of their own.
class TestLessonSpeech : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Switched on before the window is opened, so the pages are built with accessibility
        // already active, as with a screen reader running.
        QAccessible::setActive(true);
        const tavorin::test::MainWindow opened =
            tavorin::test::openMainWindow(m_engine, QSize(1280, 720));
        // A failure in initTestCase keeps Qt Test from running the other slots, so openPage is not
        // reached without a navigator.
        QVERIFY(opened);
        m_navigator = opened.navigator;
    }

    void everyTextIsHeard_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("answer");
        for (const char *route : {"learning_binary_to_decimal", "learning_decimal_to_binary",
                                  "learning_text_to_binary", "learning_binary_to_text"}) {
            for (int page = 0; page < 5; ++page)
                QTest::addRow("%s, page %d", route, page + 1)
                    << QString::fromLatin1(route) << page << false;
            // The answer row uses the same page as the "page 5" row, index 4, this time with the
            // answer revealed. That makes six rows for each route, 24 in all.
            QTest::addRow("%s, answer", route) << QString::fromLatin1(route) << 4 << true;
        }
    }
    void everyTextIsHeard()
    {
        QFETCH(QString, route);
        QFETCH(int, page);
        QFETCH(bool, answer);
        QQuickItem *reading = openPage(route, page, answer);
        QVERIFY(reading);

        // Faults are gathered and reported together, so one run names every silent or lonely text
        // of the page.
        QStringList faults;
        // Each shown text reaches the reader: in the tree with words of its own, or said by the
        // nearest element around it that is in the tree, which is no mere container.
        QList<QQuickItem *> texts;
        collectShownTexts(reading, texts);
        // Without this a page that showed no text at all would pass, having nothing to find fault
        // with.
        QVERIFY(!texts.isEmpty());
        for (QQuickItem *text : std::as_const(texts)) {
            QQuickItem *around = text;
            QAccessibleInterface *node = nullptr;
            // The climb starts at the text itself. An item can have an interface and still be left
            // out of the tree, so the parent must also list the node among its children.
            for (; around; around = around->parentItem()) {
                node = QAccessible::queryAccessibleInterface(around);
                if (node && !node->state().invisible && node->parent() &&
                    node->parent()->indexOfChild(node) >= 0)
                    break;
                // Cleared so that a climb past the topmost item ends with null and not with the
                // last rejected node.
                node = nullptr;
            }
            // Only the nearest element in the tree is judged. If it is a container or has no name,
            // the text is a fault even when something further out has a name.
            if (!node || isContainer(node->role()) || node->text(QAccessible::Name).isEmpty())
                faults << QStringLiteral("\"%1\" is read by no element").arg(SpokenText::of(text));
        }
        // None of what is read is a text of one or two words alone in a panel.
        for (const Reading &read : readingsOf(reading)) {
            const QString name = read.node->text(QAccessible::Name);
            // Headings are exempt, and so are texts whose parent is not a container. Words are
            // split at spaces, so "8 + 2 = 10" counts as five and passes, while "77" alone would
            // be a fault.
            if (read.node->role() == QAccessible::StaticText && read.node->parent() &&
                isContainer(read.node->parent()->role()) &&
                name.split(u' ', Qt::SkipEmptyParts).size() < 3)
                faults << QStringLiteral("\"%1\" stands alone").arg(name);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
    }

    // The sentences a page is read in, each exactly, in the order they come among the page's
    // readings.
    void sentences_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QStringList>("sentences");
        const QString b2d = QStringLiteral("learning_binary_to_decimal");
        const QString d2b = QStringLiteral("learning_decimal_to_binary");
        const QString t2b = QStringLiteral("learning_text_to_binary");
        const QString b2t = QStringLiteral("learning_binary_to_text");
        QTest::newRow("digits") << b2d << 0 << false
                                << QStringList{"Digits: 0, 1, 2, 3, 4, 5, 6, 7, 8, 9.",
                                               "Digits: 0, 1."};
        QTest::newRow("place values and powers")
            << b2d << 1 << false
            << QStringList{"Place values: 1000, 100, 10, 1.",
                           "Place values: 128, 64, 32, 16, 8, 4, 2, 1.",
                           "Powers of 2: 2⁷ = 128, 2⁶ = 64, 2⁵ = 32, 2⁴ = 16, 2³ = 8, 2² = 4, "
                           "2¹ = 2, 2⁰ = 1."};
        QTest::newRow("ON and OFF")
            << b2d << 2 << false
            << QStringList{"Binary number: 0 0 0 1 0 1 0 1.",
                           "Place values and digits: 128: 0 OFF, 64: 0 OFF, 32: 0 OFF, 16: 1 ON, "
                           "8: 0 OFF, 4: 1 ON, 2: 0 OFF, 1: 1 ON."};
        QTest::newRow("steps") << b2d << 3 << false
                               << QStringList{"Digits and place values: 0: -, 0: -, 0: -, 1: 16, "
                                              "0: -, 1: 4, 0: -, 1: 1.",
                                              "16 + 4 + 1 = 21.",
                                              "Step 1: Write out the place values.",
                                              "Step 2: Find which positions are ON.",
                                              "Step 3: Add the ON values together."};
        // Only three of the eight step lines are listed, since a row may leave out readings
        // between its sentences: one skip, one fit, and the last step with nothing left.
        QTest::newRow("worked example")
            << d2b << 2 << false
            << QStringList{"Let's convert 42 to binary:", "128: 0, 42 < 128 → skip.",
                           "32: 1, 42 ≥ 32 ✓ → 42 - 32 = 10.", "1: 0, 0 < 1 → skip.",
                           "42 = 0 0 1 0 1 0 1 0."};
        QTest::newRow("decimal question and answer")
            << d2b << 4 << true
            << QStringList{"Decimal number: 77.",
                           "Place values and digits: 128: 0, 64: 1, 32: 0, 16: 0, 8: 1, 4: 1, "
                           "2: 0, 1: 1.",
                           "77 = 0 1 0 0 1 1 0 1."};
        QTest::newRow("prefixes with their cases")
            << t2b << 1 << false
            << QStringList{"Step 1: Is it uppercase or lowercase?", "0 1 0, Uppercase.",
                           "0 1 1, Lowercase.", "Step 2: What position is it in the alphabet?",
                           "A = 1, B = 2, C = 3, ..."};
        // 13 is 8 + 4 + 1, hence 0 1 1 0 1. Put after the uppercase prefix 0 1 0, it gives the
        // byte 0 1 0 0 1 1 0 1, which is 77, the ASCII code of M.
        QTest::newRow("each question before its answer")
            << t2b << 3 << false
            << QStringList{"Letter: capital M.",      "Step 1: Uppercase or lowercase?",
                           "M is uppercase → 0 1 0.", "Step 2: What position in the alphabet?",
                           "M is the 13th letter",    "Step 3: Convert 13 to 5-digit binary.",
                           "13 → 0 1 1 0 1",          "Step 4: Combine prefix + position.",
                           "0 1 0, 0 1 1 0 1.",       "M = 0 1 0 0 1 1 0 1."};
        QTest::newRow("letter question and answer")
            << t2b << 4 << true
            << QStringList{"Letter: lowercase r.", "Case: lowercase → 0 1 1.",
                           "Position: r is 18th → 1 0 0 1 0.", "0 1 1, 1 0 0 1 0."};
        QTest::newRow("ASCII table")
            << b2t << 0 << false
            << QStringList{"ASCII codes: capital A is 65, capital B is 66, capital C is 67, ..., "
                           "capital Z is 90."};
        QTest::newRow("split and positions")
            << b2t << 2 << false
            << QStringList{"Place values: 16, 8, 4, 2, 1.",
                           "0 0 0 0 1 → 1 → capital A (1st letter).",
                           "0 0 1 1 0 → 6 → capital F (6th letter).",
                           "1 1 0 1 0 → 26 → capital Z (26th letter)."};
        // The last five digits are 8 + 2 = 10, which is the letter number asked for in step 3.
        QTest::newRow("full example") << b2t << 3 << false
                                      << QStringList{"Prefix: 0 1 0. Position: 0 1 0 1 0.",
                                                     "Step 1: Check the prefix.",
                                                     "0 1 0 → Uppercase.",
                                                     "Step 2: Convert last 5 digits.",
                                                     "0 1 0 1 0.",
                                                     "8 + 2 = 10",
                                                     "Step 3: Find the 10th letter."};
        QTest::newRow("byte question and answer")
            << b2t << 4 << true
            << QStringList{"Prefix: 0 1 1, Upper or lower? Position: 0 1 0 0 0, Which letter?",
                           "Prefix: 0 1 1 → Lowercase.", "Position: 0 1 0 0 0 → 8th letter.",
                           "0 1 1 0 1 0 0 0 = h."};
    }
    void sentences()
    {
        QFETCH(QString, route);
        QFETCH(int, page);
        QFETCH(bool, answer);
        QFETCH(QStringList, sentences);
        QQuickItem *reading = openPage(route, page, answer);
        QVERIFY(reading);
        QStringList read;
        for (const Reading &r : readingsOf(reading))
            read << r.node->text(QAccessible::Name);
        qsizetype from = 0;
        for (const QString &sentence : std::as_const(sentences)) {
            // The whole reading must equal the sentence, and the search starts after the previous
            // match. Order therefore counts, other readings may lie between, and a sentence listed
            // twice has to be read twice.
            const qsizetype at = read.indexOf(sentence, from);
            // When something was matched before, from - 1 is the index of that reading, which the
            // message names to show where the order broke.
            QVERIFY2(at >= 0, qPrintable(QStringLiteral("\"%1\" not read after \"%2\" in:\n%3")
                                             .arg(sentence, from > 0 ? read.at(from - 1) : "",
                                                  read.join(u'\n'))));
            from = at + 1;
        }
    }

private:
    // The reading element of the lesson's page, on show, with its answer shown if asked for.
    QQuickItem *openPage(const QString &route, int page, bool answer)
    {
        QQuickItem *lesson = tavorin::test::openScreen(m_navigator, route);
        // A null return is how each failed step is reported; the callers turn it into a test
        // failure.
        if (!lesson || !tavorin::test::waitUntilStill(m_navigator))
            return nullptr;
        QObject *state = lesson->property("lessonState").value<QObject *>();
        QMetaObject::invokeMethod(state, "turnTo", Q_ARG(int, page));
        // The first wait confirms that the turn has happened. The second lets movement end,
        // because readings are sorted by where they are on the screen.
        if (!QTest::qWaitFor([&] { return state->property("currentPage").toInt() == page; }) ||
            !tavorin::test::waitUntilStill(m_navigator))
            return nullptr;
        // Revealed only once the requested page is current and at rest. The layout may change
        // again, so there is another wait before the item is handed out.
        if (answer) {
            QMetaObject::invokeMethod(state, "revealAnswer");
            if (!tavorin::test::waitUntilStill(m_navigator))
                return nullptr;
        }
        // Evaluated as an expression on the lesson, because the item is reached through a QML
        // function call. A result that is not an item becomes null.
        return tavorin::test::evaluate(lesson, QStringLiteral("_currentPage().readingItem"))
            .value<QQuickItem *>();
    }

    // A member, so the window stays open from initTestCase through all the rows, and each row
    // opens its route in that same window.
    QQmlApplicationEngine m_engine;
    QQuickItem *m_navigator = nullptr;
};

TAVORIN_TEST_MAIN(TestLessonSpeech)

#include "tst_lessonspeech.moc"
