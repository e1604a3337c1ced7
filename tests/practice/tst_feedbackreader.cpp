// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "drillstate.h"
#include "startup.h"
#include "support/testenvironment.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace {

bool isWithin(QObject *object, const QObject *ancestor)
{
    // Climbs the visual parents, beginning with the object itself, so an item lies within itself.
    // An object that is null or no QQuickItem makes the cast null and gives false.
    auto *item = qobject_cast<QQuickItem *>(object);
    for (; item; item = item->parentItem()) {
        if (item == ancestor)
            return true;
    }
    return false;
}

// The names of the visible static texts below `node` that lie on `area`, in reading order, as a
// screen reader finds them.
void collectStaticTexts(QAccessibleInterface *node, const QQuickItem *area, QStringList &names)
{
    // An invisible node ends the search for everything below it as well.
    if (!node || node->state().invisible)
        return;
    if (node->role() == QAccessible::StaticText && isWithin(node->object(), area))
        names << node->text(QAccessible::Name);
    // Goes on below nodes that lie outside the area, because the walk starts at the window and the
    // area is somewhere deep inside it.
    for (int i = 0; i < node->childCount(); ++i)
        collectStaticTexts(node->child(i), area, names);
}

} // namespace

// What a screen reader gets from the feedback panel about the learner's own answer, read through
// Qt's accessibility interfaces on the real drill screens.
class TestFeedbackReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Switched on by hand, as no screen reader is running to ask for it, and before the window
        // is there.
        QAccessible::setActive(true);
        const tavorin::test::MainWindow opened = tavorin::test::openMainWindow(m_engine);
        QVERIFY(opened);
        m_window = opened.window;
        m_navigator = opened.navigator;
    }

    void bothLinesAreRead_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QVariant>("question");
        QTest::addColumn<QString>("answer");
        // The spoken form of the line: digits are set apart by spaces, and the marks become
        // positions counted from 1 at the left. 5 is 00000101 and 13 is 00001101, so digit 5
        // differs.
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("slip");
        QTest::newRow("binary to decimal") << "practice_binary_to_decimal" << QVariant(13) << "5"
                                           << "Your answer: 5 = 0 0 0 0 0 1 0 1, digit 5 differs"
                                           << "You left out the 8.";
        QTest::newRow("decimal to binary") << "practice_decimal_to_binary" << QVariant(13) << "1001"
                                           << "Your answer: 1 0 0 1 = 9, digit 2 differs"
                                           << "The 4 place should be 1.";
        QTest::newRow("text to binary")
            << "practice_text_to_binary" << QVariant("J") << "01001001"
            << "Your answer: 0 1 0 0 1 0 0 1 = capital I, digits 7 and 8 differ"
            << "Positions count from 1: capital J is the 10th letter, "
               "0 1 0 1 0.";
        QTest::newRow("binary to text, no slip")
            << "practice_binary_to_text" << QVariant("J") << "q"
            << "Your answer: lowercase q = 0 1 1 1 0 0 0 1, digits 3, 4, 5, 7 and 8 differ"
            << QString();
    }
    void bothLinesAreRead()
    {
        QFETCH(QString, route);
        QFETCH(QVariant, question);
        QFETCH(QString, answer);
        QFETCH(QString, line);
        QFETCH(QString, slip);
        auto *drill = openDrill(route);
        QVERIFY(drill);
        // The type of the question tells the drills apart: the number drills hold an int and the
        // letter drills a string, each under its own property.
        const char *asked = question.typeId() == QMetaType::Int ? "currentNumber" : "currentLetter";
        // setProperty() returns false for a name the class doesn't declare, so this also catches a
        // wrong property name.
        QVERIFY(drill->setProperty(asked, question));

        drill->setAnswer(answer);
        drill->checkAnswer();
        QStringList expected{line};
        if (!slip.isEmpty())
            expected << slip;
        // Retried, because the panel may take a few turns of the event loop to show the review.
        QTRY_COMPARE(readReview(), expected);

        // Continue takes both away; a right answer brings neither.
        drill->nextQuestion();
        QTRY_COMPARE(readReview(), QStringList());
        // nextQuestion() has replaced the question, so the same one is asked again.
        drill->setProperty(asked, question);
        // A letter's correct answer comes in quotes, which can't be part of what is typed.
        drill->setAnswer(drill->correctAnswer().remove(u'"'));
        drill->checkAnswer();
        QCOMPARE(drill->isCorrect(), std::optional<bool>(true));
        // The list is already empty at this point, so a retried comparison would pass at once. The
        // wait gives a wrongly shown line time to appear.
        QTest::qWait(50);
        QCOMPARE(readReview(), QStringList());
    }

private:
    DrillState *openDrill(const QString &route)
    {
        QQuickItem *screen = tavorin::test::openScreen(m_navigator, route);
        // Null if the screen didn't open or holds no drill, which the caller checks.
        return screen ? screen->property("drill").value<DrillState *>() : nullptr;
    }

    // What the panel's answer box reads out from the "Your answer" line on.
    QStringList readReview() const
    {
        auto *screen = m_navigator->property("currentItem").value<QQuickItem *>();
        auto *box = screen->findChild<QQuickItem *>(QStringLiteral("answerBox"));
        QStringList names;
        collectStaticTexts(QAccessible::queryAccessibleInterface(m_window), box, names);
        // Texts before the learner's line belong to the verdict and are dropped. Without such a
        // line the loop empties the list, which is how a cleared or right answer reads.
        while (!names.isEmpty() && !names.constFirst().startsWith(QLatin1String("Your answer: ")))
            names.removeFirst();
        return names;
    }

    // Kept for the whole test class, since every row uses the window that initTestCase() opened
    // with it.
    QQmlApplicationEngine m_engine;
    QQuickWindow *m_window = nullptr;
    QQuickItem *m_navigator = nullptr;
};

TAVORIN_TEST_MAIN(TestFeedbackReader)

#include "tst_feedbackreader.moc"
