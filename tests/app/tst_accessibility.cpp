// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "preferencestore.h"
#include "progresstracker.h"
#include "routetable.h"
#include "screenreadersupport.h"
#include "services.h"
#include "spokenform.h"
#include "startup.h"
#include "support/testenvironment.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <algorithm>
#include <memory>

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

// Every node a screen reader reaches from `node`, by the object it stands for.
void collectTree(QAccessibleInterface *node, QHash<QObject *, QAccessibleInterface *> &tree,
                 QList<QObject *> *order = nullptr)
{
    if (!node)
        return;
    if (node->object()) {
        tree.insert(node->object(), node);
        if (order)
            order->append(node->object());
    }
    for (int i = 0; i < node->childCount(); ++i)
        collectTree(node->child(i), tree, order);
}

QHash<QObject *, QAccessibleInterface *> treeOf(QQuickWindow *window)
{
    QHash<QObject *, QAccessibleInterface *> tree;
    collectTree(QAccessible::queryAccessibleInterface(window), tree);
    return tree;
}

bool shown(const QAccessibleInterface *node)
{
    return !node->state().invisible;
}

// Whether the item's own QML Accessible settings leave it out of the tree (a decorative glyph).
bool markedDecorative(const QQuickItem *item)
{
    const QList<QObject *> children = item->children();
    return std::any_of(children.cbegin(), children.cend(), [](const QObject *child) {
        return child->inherits("QQuickAccessibleAttached") && child->property("ignored").toBool();
    });
}

// Every text a sighted learner sees: visible, not faded out, with words in it.
void collectShownTexts(QQuickItem *item, QList<QQuickItem *> &texts)
{
    if (!item->isVisible() || qFuzzyIsNull(item->opacity()))
        return;
    if (item->inherits("QQuickText") && !SpokenText::of(item).isEmpty())
        texts << item;
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        collectShownTexts(child, texts);
}

QString describe(const QQuickItem *item)
{
    QStringList path;
    for (const QQuickItem *i = item; i; i = i->parentItem()) {
        if (!i->objectName().isEmpty())
            path.prepend(i->objectName());
    }
    return QStringLiteral("\"%1\" (%2 in %3)")
        .arg(SpokenText::of(item), QLatin1String(item->metaObject()->className()),
             path.join(QLatin1Char('/')));
}

// Texts the screen reader reaches in an order that goes back up the screen: of two texts in the
// window, one after the other in the tree and sharing a column, the second starting above the
// first. Only texts of the screen on top count: a dialog is read after the screen beneath it.
QStringList readingOrderFaults(QQuickWindow *window, const QList<QQuickItem *> &shownTexts)
{
    QHash<QObject *, QAccessibleInterface *> tree;
    QList<QObject *> order;
    collectTree(QAccessible::queryAccessibleInterface(window), tree, &order);
    auto *navigator = window->findChild<QQuickItem *>(QStringLiteral("navigator"));
    auto *screen = navigator->property("currentItem").value<QQuickItem *>();
    const QRectF inWindow(QPointF(0, 0), window->size());
    QStringList faults;
    const QQuickItem *previous = nullptr;
    QRectF previousRect;
    for (QObject *object : std::as_const(order)) {
        auto *text = qobject_cast<QQuickItem *>(object);
        if (!text || !text->inherits("QQuickText") || !shownTexts.contains(text) ||
            !screen->isAncestorOf(text))
            continue;
        const QRectF rect = text->mapRectToScene(QRectF(0, 0, text->width(), text->height()));
        if (!inWindow.contains(rect))
            continue;
        const bool sameColumn =
            rect.left() < previousRect.right() && previousRect.left() < rect.right();
        if (previous && sameColumn && rect.bottom() <= previousRect.top())
            faults << describe(text) + QStringLiteral(" is read after ") + describe(previous);
        previous = text;
        previousRect = rect;
    }
    return faults;
}

// Text between the words, as a pattern: the words as written, with any spaces and punctuation
// between them as the screen reader is told them or otherwise ("Streak: 2 · Best: 2" is said
// "Streak 2, best 2.").
QString loosePattern(const QString &text)
{
    static const QRegularExpression word(QStringLiteral(R"(\w)"));
    // A text of punctuation alone ("???", "...") is said as it is.
    if (!text.contains(word))
        return QRegularExpression::escape(text);
    static const QRegularExpression between(QStringLiteral(R"([\s\p{P}]+)"));
    static const QString anyBetween = QStringLiteral(R"([\s\p{P}]*)");
    QStringList words;
    for (const QString &word : text.split(between))
        words << QRegularExpression::escape(word);
    return words.join(anyBetween);
}

// The shown words as a screen reader may say them: each letter, quoted or alone, as it is written
// or with its case (spokenform.h); each binary number that the text marks as binary, or that is
// too long to be one of the lessons' decimals (five digits or more), digit by digit; a short
// unmarked run of 0s and 1s (the decimal 10, 100, 1000) as it is written or digit by digit.
QRegularExpression spokenPattern(const QString &words)
{
    static const QRegularExpression token(
        QStringLiteral(R"("[A-Za-z]"|\x{2066}[01]+\x{2069}|\b[01]+\b|\b[A-Za-z]\b)"));
    static const QRegularExpression isolates(QStringLiteral("[\\x{2066}-\\x{2069}]"));
    const auto between = [&](qsizetype from, qsizetype to) {
        return loosePattern(words.mid(from, to - from).remove(isolates));
    };
    QString pattern;
    qsizetype from = 0;
    for (auto it = token.globalMatch(words); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString shown = match.captured();
        pattern += between(from, match.capturedStart());
        from = match.capturedEnd();
        if (shown.startsWith(QChar(0x2066)) || (shown.size() >= 5 && !shown.contains(u'"'))) {
            const QString bits = QString(shown).remove(isolates);
            pattern += QRegularExpression::escape(spoken::binary(bits));
            continue;
        }
        const QString said = shown.startsWith(u'"') ? spoken::quotedLetters(shown)
                                                    : spoken::binary(spoken::letter(shown));
        pattern += QStringLiteral("(?:%1|%2)")
                       .arg(QRegularExpression::escape(shown), QRegularExpression::escape(said));
    }
    return QRegularExpression(pattern + between(from, words.size()),
                              QRegularExpression::CaseInsensitiveOption);
}

// Whether a node's name says the shown words, and no more; a text of a word or two, which a
// screen reader passes over as a label, may be said inside a sentence of its own.
bool says(const QAccessibleInterface *node, const QString &words)
{
    const QString name = node->text(QAccessible::Name);
    const QString punctuation = QStringLiteral(R"([\s\p{P}]*)");
    if (words.split(u' ', Qt::SkipEmptyParts).size() <= 2 &&
        name.split(u' ', Qt::SkipEmptyParts).size() >= 3 &&
        spokenPattern(words).match(name).hasMatch())
        return true;
    return name == words ||
           QRegularExpression(QRegularExpression::anchoredPattern(
                                  punctuation + spokenPattern(words).pattern() + punctuation),
                              QRegularExpression::CaseInsensitiveOption)
               .match(name)
               .hasMatch();
}

// Whether what a node says, its name and its description, holds the shown words.
bool saysAmongOthers(const QAccessibleInterface *node, const QString &words)
{
    return spokenPattern(words)
        .match(node->text(QAccessible::Name) + u'\n' + node->text(QAccessible::Description))
        .hasMatch();
}

// What a screen reader gets wrong about the words on the screen: each shown text that it cannot
// reach (neither in the tree under its own words, nor said by the nearest element around it that
// is in the tree, as a button's label or a row), that it reads twice (in the tree as well as said
// by that element), and each hidden text that it would still read.
QStringList readingFaults(QQuickWindow *window)
{
    const auto tree = treeOf(window);
    QList<QQuickItem *> texts;
    collectShownTexts(window->contentItem(), texts);
    QStringList faults;
    for (QQuickItem *text : std::as_const(texts)) {
        if (markedDecorative(text))
            continue;
        // As shown: each binary number may be said as written or digit by digit.
        const QString words = SpokenText::shownBy(text);
        const QQuickItem *around = text->parentItem();
        while (around && !tree.contains(const_cast<QQuickItem *>(around)))
            around = around->parentItem();
        const QAccessibleInterface *aroundNode =
            around ? tree.value(const_cast<QQuickItem *>(around)) : nullptr;
        // A dialog's name is its title, which a text in it repeats only by being the same. A
        // screen or a lesson page is named by its title: a container's name, not a reading.
        const bool saidAround = aroundNode && aroundNode->role() != QAccessible::Section &&
                                aroundNode->role() != QAccessible::Pane &&
                                (aroundNode->role() == QAccessible::Dialog
                                     ? aroundNode->text(QAccessible::Name) == words
                                     : saysAmongOthers(aroundNode, words));
        if (const QAccessibleInterface *node = tree.value(text)) {
            if (!says(node, words))
                faults << describe(text) + QStringLiteral(" is read as \"%1\"")
                                               .arg(node->text(QAccessible::Name));
            else if (saidAround && shown(node))
                faults << describe(text) + QStringLiteral(" is read twice");
        } else if (!saidAround) {
            faults << describe(text) + QStringLiteral(" is not in the tree");
        }
    }
    for (auto node = tree.cbegin(); node != tree.cend(); ++node) {
        auto *text = qobject_cast<QQuickItem *>(node.key());
        if (text && text->inherits("QQuickText") && shown(node.value()) &&
            !node.value()->text(QAccessible::Name).isEmpty() && !texts.contains(text))
            faults << describe(text) + QStringLiteral(" is hidden but read");
    }
    faults << readingOrderFaults(window, texts);
    return faults;
}

// The real window of Tavorin, opened on a route.
class App
{
public:
    // Opens the window as a learner who has finished the given lessons and nothing else.
    bool open(const QString &route, const QStringList &finishedLessons = {})
    {
        QSettings settings;
        settings.clear();
        for (const QString &lesson : finishedLessons)
            settings.setValue(ProgressTracker::flagKey(lesson), true);
        settings.sync();
        tavorin::test::restartStore();
        const tavorin::test::MainWindow opened = tavorin::test::openMainWindow(m_engine);
        if (!opened)
            return false;
        m_window = opened.window;
        m_navigator = opened.navigator;
        m_route = route;
        m_finishedLessons = finishedLessons;
        return reopen();
    }

    // Whether the window was opened on the route with that progress.
    bool isOn(const QString &route, const QStringList &finishedLessons) const
    {
        return m_route == route && m_finishedLessons == finishedLessons;
    }

    // Starts over on a fresh home screen with the route's screen on it, as opening the window
    // on the route does; the screens of before are gone.
    bool reopen() const
    {
        return tavorin::test::startOver(m_navigator, m_route) &&
               tavorin::test::waitUntilStill(m_navigator);
    }

    QQuickWindow *window() const { return m_window; }
    QQuickItem *screen() const
    {
        return m_navigator->property("currentItem").value<QQuickItem *>();
    }

    // A QML expression, with the navigator in scope; or with the screen on top with `onScreen`.
    QVariant evaluate(const QString &expression, bool onScreen = false) const
    {
        QObject *scope = onScreen ? screen() : m_navigator;
        QQmlExpression e(qmlContext(scope), scope, expression);
        const QVariant value = e.evaluate();
        if (e.hasError()) {
            qWarning() << e.error().toString();
            return {};
        }
        return value.isValid() ? value : QVariant(true);
    }

    // Lets transitions, fades, page turns and a pending pop of a back arrow finish.
    void settle() const { QVERIFY(tavorin::test::waitUntilStill(m_navigator)); }

    // The shown dialog a screen reader finds by its title.
    QAccessibleInterface *dialog(const QString &title) const
    {
        return tavorin::test::findNode(QAccessible::queryAccessibleInterface(m_window),
                                       QAccessible::Dialog, title);
    }

    // The shown element a screen reader finds by its name, or by its object name.
    QAccessibleInterface *find(const QString &name) const
    {
        const auto tree = treeOf(m_window);
        for (QAccessibleInterface *node : tree) {
            if (shown(node) &&
                (node->text(QAccessible::Name) == name || node->object()->objectName() == name))
                return node;
        }
        return nullptr;
    }

    // Presses the control through its accessible action, as assistive technology does.
    bool press(const QString &name) const
    {
        // A control that is still on its way in, as a dialog, is waited for.
        const bool there = QTest::qWaitFor([&] { return find(name) != nullptr; }, 3000);
        QAccessibleInterface *node = there ? find(name) : nullptr;
        if (!node || !node->actionInterface()) {
            qWarning() << "no control to press:" << name;
            return false;
        }
        node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        return true;
    }

    // One step of a walk: "=expression" runs on the screen on top, "type:expression" types what
    // the expression gives into the focused field; anything else is pressed.
    bool step(const QString &step) const
    {
        bool done = false;
        if (step.startsWith(QLatin1Char('='))) {
            done = evaluate(step.mid(1), true).isValid();
        } else if (step.startsWith(QLatin1String("type:"))) {
            const QString keys = evaluate(step.mid(5), true).toString();
            for (const QChar key : keys)
                QTest::keyClick(m_window, key.toLatin1());
            done = !keys.isEmpty();
        } else {
            done = press(step);
        }
        settle();
        return done;
    }

private:
    QQmlApplicationEngine m_engine;
    QQuickWindow *m_window = nullptr;
    QQuickItem *m_navigator = nullptr;
    QString m_route;
    QStringList m_finishedLessons;
};

// Gives an answer the drill judges wrong, or the right one: typed into the field on the drills
// with one, set as the keypad would on the others.
const QString rightTyped = QStringLiteral("type:drill.correctAnswer.replace(/\"/g, '')");
const QString wrongTyped = QStringLiteral(
    "type:drill.correctAnswer === '7' || drill.correctAnswer === '\"a\"' ? 'b8' : 'a7'");
const QString rightKeyed = QStringLiteral("=drill.answer = drill.correctAnswer");
const QString wrongKeyed =
    QStringLiteral("=drill.answer = drill.correctAnswer === '11111111' ? '0' : '11111111'");

const QString kLicenceTitle = QStringLiteral("GNU General Public License, version 3");
// A history section's back arrow.
const QString kBackToHistory = QStringLiteral("Back to History of Binary");

const QStringList lessonRoutes = {
    QStringLiteral("learning_binary_to_decimal"), QStringLiteral("learning_decimal_to_binary"),
    QStringLiteral("learning_text_to_binary"), QStringLiteral("learning_binary_to_text")};
const QStringList typedDrills = {QStringLiteral("practice_binary_to_decimal"),
                                 QStringLiteral("practice_binary_to_text")};
const QStringList keypadDrills = {QStringLiteral("practice_decimal_to_binary"),
                                  QStringLiteral("practice_text_to_binary")};

// Keeps what a screen reader would be told: the kind of event, and the element's role and name.
struct SeenEvent
{
    QAccessible::Event type;
    QAccessible::Role role;
    QString name;
};
QList<SeenEvent> heard;

void hear(QAccessibleEvent *event)
{
    if (QAccessibleInterface *node = event->accessibleInterface())
        heard.append({event->type(), node->role(), node->text(QAccessible::Name)});
}

// Listens in place of the platform's screen-reader bridge while it lives.
struct Listening
{
    Listening() : previous(QAccessible::installUpdateHandler(hear)) { heard.clear(); }
    ~Listening() { QAccessible::installUpdateHandler(previous); }
    QAccessible::UpdateHandler previous;
};

// The last announcement heard that holds the words, if any.
QString announcement(const QString &words)
{
    for (auto e = heard.crbegin(); e != heard.crend(); ++e) {
        if (e->type == QAccessible::ObjectShow && e->role == QAccessible::Notification &&
            e->name.contains(words))
            return e->name;
    }
    return {};
}

} // namespace

// What a screen reader gets from each screen, read through Qt's accessibility interfaces.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    // Without a screen reader listening, Qt drops accessibility events before they reach an
    // update handler; the platform's accessibility is switched on here as a screen reader would.
    void initTestCase()
    {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QVERIFY(QAccessible::isActive());
    }

    void cleanupTestCase() { m_app.reset(); }

    void everyControlHasAName_data()
    {
        QTest::addColumn<QString>("route");
        for (const QString &route : RouteTable::routeNames())
            QTest::newRow(qPrintable(route)) << route;
    }
    void everyControlHasAName()
    {
        QFETCH(QString, route);
        App *opened = appOn(route);
        QVERIFY(opened);
        App &app = *opened;

        QStringList unnamed;
        int interactive = 0;
        collectUnnamed(QAccessible::queryAccessibleInterface(app.window()), unnamed, interactive);
        QVERIFY2(interactive > 0, "no interactive element found");
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1String("; "))));
    }

    // "Press" through the accessibility interface has the effect of a click. `effect` is a QML
    // expression on the navigator that turns true; "+name" / "-name": an element with that name
    // appears in the tree or goes from it; "+dialog:title" / "-dialog:title": a dialog with that
    // title does; "checked:name": that element becomes the selected one.
    void pressDoesWhatAClickDoes_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QStringList>("setup");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("effect");
        const auto row = [](const QString &name, const QString &route, const QStringList &setup,
                            const QString &control, const QString &effect) {
            QTest::newRow(qPrintable(route + ": " + name)) << route << setup << control << effect;
        };
        const auto opens = [](const QString &route) {
            return QStringLiteral("currentItem.routeName === \"%1\"").arg(route);
        };
        const QString back = QStringLiteral("depth === 1");

        row("Learning", "home", {}, "learningButton", opens("learning"));
        row("Practice", "home", {}, "practiceButton", opens("practice"));
        row("History", "home", {}, "historyButton", opens("history"));
        row("Help", "home", {}, "helpButton", opens("chart"));
        row("About", "home", {}, "aboutButton", "+dialog:About Tavorin");
        row("Read the licence", "home", {"aboutButton"}, "licenceButton",
            "+dialog:" + kLicenceTitle);
        row("Close the licence", "home", {"aboutButton", "licenceButton"}, "closeLicenceButton",
            "-dialog:" + kLicenceTitle);
        row("Close About", "home", {"aboutButton"}, "closeAboutButton", "-dialog:About Tavorin");
        for (const QString &area : {QStringLiteral("learning"), QStringLiteral("practice")}) {
            for (const auto &[entry, topic] : {std::pair{"binaryToDecimal", "_binary_to_decimal"},
                                               std::pair{"decimalToBinary", "_decimal_to_binary"},
                                               std::pair{"textToBinary", "_text_to_binary"},
                                               std::pair{"binaryToText", "_binary_to_text"}})
                row(entry, area, {}, entry, opens(area + QLatin1String(topic)));
            row("back arrow", area, {}, "Back to Home", back);
        }
        row("open section", "history", {}, "sectionCard1", "depth === 3");
        row("locked section", "history", {}, "sectionCard3", "+Section Locked");
        row("Got it", "history", {"sectionCard3"}, "gotItButton", "-Section Locked");
        row("Go to Learning", "history", {"sectionCard3"}, "goToLearningButton", opens("learning"));
        row("back arrow", "history", {}, "Back to Home", back);
        row("back arrow of a section", "history", {"sectionCard1"}, kBackToHistory, "depth === 2");
        row("tab", "chart", {}, "a - z, tab 2 of 4", "checked:a - z, tab 2 of 4");
        row("first tab again", "chart", {"Symbols, tab 4 of 4"}, "A - Z, tab 1 of 4",
            "checked:A - Z, tab 1 of 4");
        row("back arrow", "chart", {}, "Back to Home", back);
        for (const QString &lesson : lessonRoutes) {
            const QStringList lastPage{"nextButton", "nextButton", "nextButton", "nextButton"};
            row("Next", lesson, {}, "nextButton", "+Page 2 of 5");
            row("Back", lesson, {"nextButton"}, "backButton", "+Page 1 of 5");
            row("Show answer", lesson, lastPage, "showAnswerButton", "-Show answer");
            row("Practice", lesson, lastPage, "nextButton",
                opens(QString(lesson).replace("learning", "practice")));
            row("back arrow", lesson, {}, "backArrow", back);
        }
        const QString feedback = QStringLiteral("currentItem.drill.showFeedback");
        for (const QString &drill : typedDrills + keypadDrills) {
            const QString wrong = typedDrills.contains(drill) ? wrongTyped : wrongKeyed;
            row("Check", drill, {wrong}, "checkButton", feedback);
            row("Continue", drill, {wrong, "checkButton"}, "continueButton", "!" + feedback);
            row("back arrow", drill, {}, "Back to Home", back);
        }
        for (const QString &drill : typedDrills)
            row("question card", drill, {}, "cardButton", "currentItem.drill.showPlaceValues");
        for (const QString &drill : keypadDrills) {
            const QString answer = QStringLiteral("currentItem.drill.answer === \"%1\"");
            row("key 0", drill, {}, "key0", answer.arg("0"));
            row("key 1", drill, {"key0"}, "key1", answer.arg("01"));
            row("backspace", drill, {"key0", "key1"}, "backspaceButton", answer.arg("0"));
        }
    }
    void pressDoesWhatAClickDoes()
    {
        QFETCH(QString, route);
        QFETCH(QStringList, setup);
        QFETCH(QString, control);
        QFETCH(QString, effect);
        App *opened = appOn(route);
        QVERIFY(opened);
        App &app = *opened;
        for (const QString &step : std::as_const(setup))
            QVERIFY2(app.step(step), qPrintable(step));

        const auto happened = [&] {
            const bool appears = effect.startsWith(QLatin1Char('+'));
            if (effect.mid(1).startsWith(QLatin1String("dialog:")))
                return (app.dialog(effect.mid(8)) != nullptr) == appears;
            if (appears || effect.startsWith(QLatin1Char('-')))
                return (app.find(effect.mid(1)) != nullptr) == appears;
            if (effect.startsWith(QLatin1String("checked:"))) {
                const QAccessibleInterface *tab = app.find(effect.mid(8));
                return tab && tab->state().checked;
            }
            return app.evaluate(effect).toBool();
        };
        QVERIFY2(!happened(), "the effect is there before the press");
        QVERIFY(app.press(control));
        QTRY_VERIFY_WITH_TIMEOUT(happened(), 3000);
    }

    // A walk through a screen the way a learner goes; after the screen opens and after every
    // step, each word on the screen must reach the screen reader.
    void everyShownWordIsInTheTree_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("lessonsDone");
        for (const char *route : {"home", "learning", "practice"})
            QTest::newRow(route) << QString::fromLatin1(route) << QStringList() << false;
        QTest::newRow("home: About, then the licence")
            << "home" << QStringList{"aboutButton", "licenceButton"} << false;
        QTest::newRow("history: a section, then a locked one")
            << "history"
            << QStringList{"sectionCard1", kBackToHistory, "sectionCard3", "gotItButton"} << false;
        QTest::newRow("chart: every tab") << "chart"
                                          << QStringList{"a - z, tab 2 of 4", "0 - 9, tab 3 of 4",
                                                         "Symbols, tab 4 of 4", "A - Z, tab 1 of 4"}
                                          << false;
        for (const QString &route : lessonRoutes)
            QTest::newRow(qPrintable(route + ": every page, then the answer"))
                << route
                << QStringList{"nextButton", "nextButton", "nextButton", "nextButton",
                               "showAnswerButton"}
                << false;
        for (const QString &route : typedDrills)
            QTest::newRow(qPrintable(route + ": hint, wrong, right"))
                << route << QStringList{"cardButton",     wrongTyped, "checkButton",
                                        "continueButton", rightTyped, "checkButton"}
                << false;
        for (const QString &route : keypadDrills)
            QTest::newRow(qPrintable(route + ": keys, wrong, right"))
                << route << QStringList{"key1",           "key0",     wrongKeyed,   "checkButton",
                                        "continueButton", rightKeyed, "checkButton"}
                << false;
        QTest::newRow("history: every section open")
            << "history"
            << QStringList{"sectionCard2", kBackToHistory, "sectionCard3", kBackToHistory,
                           "sectionCard4", kBackToHistory, "sectionCard5"}
            << true;
    }
    void everyShownWordIsInTheTree()
    {
        QFETCH(QString, route);
        QFETCH(QStringList, steps);
        QFETCH(bool, lessonsDone);
        App *opened = appOn(route, lessonsDone ? ProgressTracker::lessonKeys() : QStringList());
        QVERIFY(opened);
        App &app = *opened;
        QString where = QStringLiteral("opened");
        for (int i = 0; i <= steps.size(); ++i) {
            if (i > 0) {
                where = QStringLiteral("after ") + steps.mid(0, i).join(QLatin1String(", "));
                QVERIFY2(app.step(steps.at(i - 1)), qPrintable(where));
            }
            const QStringList faults = readingFaults(app.window());
            QVERIFY2(faults.isEmpty(),
                     qPrintable(where + QLatin1String(": ") + faults.join(QLatin1String("; "))));
        }
    }

    // "SetFocus" through the accessibility interface gives the control the keyboard focus.
    void setFocusFocuses_data()
    {
        QTest::addColumn<QString>("route");
        for (const char *route :
             {"home", "learning", "history", "chart", "learning_binary_to_decimal",
              "practice_binary_to_decimal", "practice_decimal_to_binary"})
            QTest::newRow(route) << QString::fromLatin1(route);
    }
    void setFocusFocuses()
    {
        QFETCH(QString, route);
        App *opened = appOn(route);
        QVERIFY(opened);
        App &app = *opened;
        int focusable = 0;
        const auto tree = treeOf(app.window());
        for (QAccessibleInterface *node : tree) {
            auto *item = qobject_cast<QQuickItem *>(node->object());
            if (!shown(node) || !isInteractive(node->role()) || !item->isEnabled() ||
                !(item->activeFocusOnTab() || item->property("focusPolicy").toInt() != 0))
                continue;
            ++focusable;
            QAccessibleActionInterface *actions = node->actionInterface();
            QVERIFY2(actions && actions->actionNames().contains(
                                    QAccessibleActionInterface::setFocusAction()),
                     qPrintable(node->text(QAccessible::Name)));
            actions->doAction(QAccessibleActionInterface::setFocusAction());
            QVERIFY2(item->hasActiveFocus(), qPrintable(node->text(QAccessible::Name)));
        }
        QVERIFY(focusable > 0);
    }

    // About Tavorin, as a screen reader finds it: the dialog by its title, and in it every text,
    // the version of this build among them; the licence's dialog over it, with the full text.
    void aboutTavorinIsReadInFull()
    {
        App *opened = appOn(QStringLiteral("home"));
        QVERIFY(opened);
        App &app = *opened;
        QVERIFY(app.step(QStringLiteral("aboutButton")));
        QAccessibleInterface *about = app.dialog(QStringLiteral("About Tavorin"));
        QVERIFY(about);
        const QList<QPair<QAccessible::Role, QString>> texts = {
            {QAccessible::StaticText, "Tavorin"},
            {QAccessible::StaticText, "This is version " TAVORIN_PROJECT_VERSION "."},
            {QAccessible::StaticText, "Learn how numbers and letters are written in binary."},
            {QAccessible::StaticText, "Copyright 2026 The Tavorin developers"},
            {QAccessible::Heading, "Licence"},
            {QAccessible::StaticText, "GNU General Public License, version 3 or later"},
            {QAccessible::Button, "Read the licence"},
            {QAccessible::Heading, "Fonts"},
            {QAccessible::StaticText, "Material Icons — Apache License 2.0"},
            {QAccessible::StaticText, "Roboto — Apache License 2.0"},
            {QAccessible::StaticText, "DejaVu Sans Mono — Bitstream Vera and DejaVu licence"},
            {QAccessible::Button, "Close"},
        };
        for (const auto &[role, text] : texts)
            QVERIFY2(tavorin::test::findNode(about, role, text), qPrintable(text));

        QVERIFY(app.step(QStringLiteral("licenceButton")));
        QAccessibleInterface *licence = app.dialog(kLicenceTitle);
        QVERIFY(licence);
        // A read-only text named by the dialog, whose words a screen reader reads line by line
        // through its text interface.
        QAccessibleInterface *fullText =
            tavorin::test::findNode(licence, QAccessible::EditableText, kLicenceTitle);
        QVERIFY(fullText);
        QVERIFY(fullText->state().readOnly);
        QAccessibleTextInterface *text = fullText->textInterface();
        QVERIFY(text);
        const QString words = text->text(0, text->characterCount());
        QVERIFY2(words.startsWith(QLatin1String("GNU GENERAL PUBLIC LICENSE")) &&
                     words.contains(QLatin1String("END OF TERMS AND CONDITIONS")),
                 qPrintable(words.left(200)));
        int start = -1;
        int end = -1;
        QCOMPARE(text->textAtOffset(30, QAccessible::LineBoundary, &start, &end).trimmed(),
                 QStringLiteral("Version 3, 29 June 2007"));
    }

    // A finished lesson's entry on the learning menu says so; the others are named as shown.
    void finishedLessonsAreSaidSo()
    {
        App *opened = appOn(QStringLiteral("learning"), {QStringLiteral("decimal_to_binary")});
        QVERIFY(opened);
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(opened->window());
        QVERIFY(tavorin::test::findNode(window, QAccessible::Button,
                                        QStringLiteral("Decimal to Binary, finished")));
        for (const char *name : {"Binary to Decimal", "Binary to Text", "Text to Binary"})
            QVERIFY2(tavorin::test::findNode(window, QAccessible::Button, QLatin1String(name)),
                     name);
    }

    // The verdict, and for a wrong answer the right one with its explanation, reach the screen
    // reader as the panel appears, without the learner moving there; so does the next question.
    void verdictAndNextQuestionAreAnnounced_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("right");
        for (const QString &drill : typedDrills + keypadDrills) {
            QTest::newRow(qPrintable(drill + ": wrong")) << drill << false;
            QTest::newRow(qPrintable(drill + ": right")) << drill << true;
        }
    }
    void verdictAndNextQuestionAreAnnounced()
    {
        QFETCH(QString, route);
        QFETCH(bool, right);
        App *opened = appOn(route);
        QVERIFY(opened);
        App &app = *opened;
        const QString answer = app.evaluate("currentItem.drill.spokenCorrectAnswer").toString();
        const QString explanation = app.evaluate("currentItem.drill.spokenExplanation").toString();
        const bool typed = typedDrills.contains(route);
        QVERIFY(app.step(right ? (typed ? rightTyped : rightKeyed)
                               : (typed ? wrongTyped : wrongKeyed)));

        Listening listening;
        QVERIFY(app.press(QStringLiteral("checkButton")));
        const QString verdict = right ? QStringLiteral("Correct!") : QStringLiteral("Not quite!");
        QTRY_VERIFY(!announcement(verdict).isEmpty());
        const QString said = announcement(verdict);
        if (right) {
            QVERIFY2(!said.contains(explanation), qPrintable(said));
        } else {
            QVERIFY2(said.contains(QLatin1String("The answer was:\n") + answer), qPrintable(said));
            QVERIFY2(said.contains(explanation), qPrintable(said));
        }

        heard.clear();
        QVERIFY(app.press(QStringLiteral("continueButton")));
        const QString question = app.evaluate("currentItem.drill.spokenQuestion").toString();
        QTRY_VERIFY(!announcement(question).isEmpty());
    }

private:
    // The window for a row, on a fresh screen of its route: the rows that start on the same
    // route with the same progress share one window; one that does not start over is opened anew.
    // Null if it does not open.
    App *appOn(const QString &route, const QStringList &finishedLessons = {})
    {
        if (m_app && m_app->isOn(route, finishedLessons) && m_app->reopen())
            return m_app.get();
        m_app.reset();
        m_app = std::make_unique<App>();
        return m_app->open(route, finishedLessons) ? m_app.get() : nullptr;
    }

    std::unique_ptr<App> m_app;
};

TAVORIN_TEST_MAIN(TestAccessibility)

#include "tst_accessibility.moc"
