// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "language.h"
#include "preferencestore.h"
#include "services.h"
#include "startup.h"
#include "support/testenvironment.h"

#include <QFont>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRawFont>
#include <QRegularExpression>
#include <QTest>
#include <QTextLayout>
#include <QTranslator>

// Every screen, every lesson page and a drill's feedback in one language (the program's
// TAVORIN_LANGUAGE; CTest runs it once per language), at the smallest window and a common one:
// no text is cut short, spills out of its box or runs into another, as measured from the items'
// geometry. TAVORIN_LANGUAGE=pseudo runs it in the pseudo-language below, where every word on
// show must also have come through the translation system.
namespace {

const QString kPseudo = QStringLiteral("pseudo");
constexpr QChar kOpen = u'\u27E6';
constexpr QChar kClose = u'\u27E7';

// A language for this test alone, never offered to a learner: each text as English has it,
// between the marks ⟦ ⟧ and a third longer, as a wordier language would make it. A word on
// show outside the marks was never translated; a text too long for its box is cut.
class PseudoTranslator : public QTranslator
{
public:
    // English's own file gives the plural forms.
    bool loadEnglish() { return load(QStringLiteral("tavorin_en"), QStringLiteral(":/i18n")); }
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        QString text = QTranslator::translate(context, sourceText, disambiguation, n);
        if (text.isEmpty())
            text = QString::fromUtf8(sourceText);
        // Short words, so the longer text still wraps where a real one would.
        const qsizetype extra = (text.size() + 2) / 3;
        for (qsizetype i = 0; i < extra; ++i)
            text += i % 6 == 0 ? u' ' : u'~';
        return kOpen + text + kClose;
    }
};

struct Shown
{
    QQuickItem *text;
    QRectF rect; // what it draws, in the window, within the boxes that clip it
};

bool effectivelyShown(const QQuickItem *item)
{
    for (; item; item = item->parentItem()) {
        if (!item->isVisible() || item->opacity() <= 0.01)
            return false;
    }
    return true;
}

// The part of the window a text draws in: its lines as laid out, cut by the items that clip.
QRectF drawnRect(QQuickItem *text)
{
    const qreal width = qMin(text->width(), text->property("contentWidth").toReal());
    const qreal height = qMin(text->height(), text->property("contentHeight").toReal());
    const int align = text->property("effectiveHorizontalAlignment").toInt();
    qreal x = 0;
    if (align & Qt::AlignHCenter)
        x = (text->width() - width) / 2;
    else if (align & Qt::AlignRight)
        x = text->width() - width;
    QRectF rect = text->mapRectToScene(QRectF(x, 0, width, height));
    for (const QQuickItem *box = text->parentItem(); box; box = box->parentItem()) {
        if (box->clip())
            rect &= box->mapRectToScene(QRectF(0, 0, box->width(), box->height()));
    }
    return rect;
}

void collect(QQuickItem *item, QList<Shown> &texts)
{
    if (!item->isVisible() || item->opacity() <= 0.01)
        return;
    if (item->inherits("QQuickText") && !item->property("text").toString().trimmed().isEmpty() &&
        effectivelyShown(item)) {
        const QRectF rect = drawnRect(item);
        if (!rect.isEmpty())
            texts.append({item, rect});
    }
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        collect(child, texts);
}

QString describe(const QQuickItem *text)
{
    return QStringLiteral("\"%1\" (%2)")
        .arg(text->property("text").toString().left(50),
             text->parentItem() ? text->parentItem()->objectName() : QString());
}

// What is wrong with the texts on show: each cut short, spilling out of its own box, cut by the
// window's side, or drawn over another text.
QStringList faults(QQuickWindow *window)
{
    QList<Shown> texts;
    collect(window->contentItem(), texts);
    QStringList found;
    for (const Shown &shown : std::as_const(texts)) {
        QQuickItem *text = shown.text;
        if (shown.rect.left() < -1 || shown.rect.right() > window->width() + 1)
            found << QStringLiteral("cut by the window's side: %1, from x %2 to %3")
                         .arg(describe(text))
                         .arg(shown.rect.left())
                         .arg(shown.rect.right());
        else if (text->property("truncated").toBool())
            found << QStringLiteral("cut short: ") + describe(text);
        // Up to 3 px of a line's descent past its box is rounding in the layout, not a cut.
        else if (text->property("contentWidth").toReal() > text->width() + 3 ||
                 text->property("contentHeight").toReal() > text->height() + 3)
            found << QStringLiteral("spills out of its box: %1, %2 x %3 in %4 x %5")
                         .arg(describe(text))
                         .arg(text->property("contentWidth").toReal())
                         .arg(text->property("contentHeight").toReal())
                         .arg(text->width())
                         .arg(text->height());
    }
    for (qsizetype i = 0; i < texts.size(); ++i) {
        for (qsizetype j = i + 1; j < texts.size(); ++j) {
            const QRectF both = texts[i].rect & texts[j].rect;
            // A title's shadow is the same words drawn again just under them.
            const bool sameWords =
                texts[i].text->property("text") == texts[j].text->property("text");
            if (!sameWords && both.width() > 2 && both.height() > 2)
                found << QStringLiteral("overlap: %1 and %2")
                             .arg(describe(texts[i].text), describe(texts[j].text));
        }
    }
    return found;
}

// The words of a shown text that stand outside the pseudo-language's marks. What is not words
// is let be: icons, numbers, single letters, the languages' own names, Tavorin's name and its
// version, and ASCII, the code's name in every language.
QStringList unmarkedWords(const QQuickItem *text)
{
    QString shown = text->property("text").toString();
    if (text->property("font").value<QFont>().family() == QLatin1String("Material Icons"))
        return {};
    QStringList exempt{QStringLiteral("Tavorin"), QStringLiteral("ASCII"),
                       QCoreApplication::applicationVersion()};
    for (const QString &code : Language::codes())
        exempt << Language::nativeName(code);
    if (exempt.contains(shown.trimmed()))
        return {};
    static const QRegularExpression markup(QStringLiteral("</?[A-Za-z][^>]*>|&[a-z]+;"));
    if (text->property("textFormat").toInt() != Qt::PlainText)
        shown.remove(markup);
    QString outside;
    int depth = 0;
    for (const QChar c : std::as_const(shown)) {
        if (c == kOpen)
            ++depth;
        else if (c == kClose && depth == 0)
            outside.clear(); // a piece of a marked text the screen cut around its number
        else if (c == kClose)
            --depth;
        else if (depth == 0)
            outside += c;
    }
    static const QRegularExpression word(QStringLiteral("\\p{L}{2,}"));
    QStringList words;
    for (auto it = word.globalMatch(outside); it.hasNext();) {
        const QString found = it.next().captured();
        if (!exempt.contains(found))
            words << found;
    }
    return words;
}

QStringList untranslated(QQuickWindow *window)
{
    QList<Shown> texts;
    collect(window->contentItem(), texts);
    QStringList found;
    for (const Shown &shown : std::as_const(texts)) {
        if (const QStringList words = unmarkedWords(shown.text); !words.isEmpty())
            found << QStringLiteral("not translated: %1 in %2")
                         .arg(words.join(u' '), describe(shown.text));
    }
    return found;
}

} // namespace

class TestTextFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString language = qEnvironmentVariable("TAVORIN_LANGUAGE", QStringLiteral("en"));
        m_pseudo = language == kPseudo;
        const QString code = m_pseudo ? QStringLiteral("en") : language;
        (&tavorin::test::services().language())->choose(code);
        QCOMPARE((&tavorin::test::services().language())->code(), code);
        const tavorin::test::MainWindow opened =
            tavorin::test::openMainWindow(m_engine, {1280, 720});
        QVERIFY(opened);
        m_window = opened.window;
        m_navigator = opened.navigator;
        if (m_pseudo) {
            // Installed last, it is asked first, by the screens' qsTr as by the C++ texts.
            QVERIFY(m_translator.loadEnglish());
            QCoreApplication::installTranslator(&m_translator);
            m_engine.retranslate();
        }
    }

    void textsFit_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("script");
        const QStringList lessons{"learning_binary_to_decimal", "learning_decimal_to_binary",
                                  "learning_binary_to_text", "learning_text_to_binary"};
        const QStringList drills{"practice_binary_to_decimal", "practice_decimal_to_binary",
                                 "practice_binary_to_text", "practice_text_to_binary"};
        for (const QSize size : {QSize(400, 680), QSize(1280, 720)}) {
            const auto row = [size](const QString &route, const QString &script,
                                    const QString &what) {
                QTest::addRow("%dx%d %s %s", size.width(), size.height(), qPrintable(route),
                              qPrintable(what))
                    << size << route << script;
            };
            for (const char *route : {"home", "learning", "practice", "history", "chart"})
                row(QString::fromLatin1(route), {}, QStringLiteral("opened"));
            for (const QString &lesson : lessons) {
                for (int page = 1; page < 5; ++page)
                    row(lesson, QStringLiteral("_goToPage(%1)").arg(page),
                        QStringLiteral("page %1").arg(page + 1));
                row(lesson, QStringLiteral("_goToPage(4); lessonState.revealAnswer()"),
                    QStringLiteral("answer"));
            }
            for (const QString &drill : drills) {
                row(drill, {}, QStringLiteral("question"));
                // A wrong answer: the feedback with its explanation and the learner's own line.
                row(drill,
                    QStringLiteral("drill.answer = drill.correctAnswer === 'A' ? 'B' : "
                                   "(drill.correctAnswer.length > 1 ? '1' : 'A'); "
                                   "drill.checkAnswer()"),
                    QStringLiteral("feedback"));
            }
        }
    }
    void textsFit()
    {
        QFETCH(QSize, size);
        QFETCH(QString, route);
        QFETCH(QString, script);
        m_window->resize(size);
        QVERIFY(tavorin::test::startOver(m_navigator, route));
        QVERIFY(tavorin::test::waitUntilStill(m_navigator));
        if (!script.isEmpty()) {
            auto *screen = m_navigator->property("currentItem").value<QQuickItem *>();
            QVERIFY(tavorin::test::evaluate(screen, script + QStringLiteral("; true")).toBool());
            QVERIFY(tavorin::test::waitUntilStill(m_navigator));
        }
        QStringList found = faults(m_window);
        if (m_pseudo)
            found << untranslated(m_window);
        if (!found.isEmpty())
            QFAIL(qPrintable(found.join(u'\n')));
    }

    // In Arabic the screens turn around, while numbers keep their order: the back arrow stands
    // at the right, the next page comes in from the left, and a place-value row still reads
    // 128 ... 1 from left to right.
    void rightToLeft()
    {
        if ((&tavorin::test::services().language())->code() != QLatin1String("ar"))
            QSKIP("Arabic only");
        m_window->resize(1280, 720);
        QVERIFY(
            tavorin::test::startOver(m_navigator, QStringLiteral("learning_binary_to_decimal")));
        QVERIFY(tavorin::test::waitUntilStill(m_navigator));
        auto *lesson = m_navigator->property("currentItem").value<QQuickItem *>();
        const auto sceneX = [](const QQuickItem *item) { return item->mapToScene({0, 0}).x(); };
        auto *back = lesson->property("backArrow").value<QQuickItem *>();
        QVERIFY(back);
        QVERIFY(sceneX(back) > m_window->width() / 2);
        QQuickItem *next = tavorin::test::findItem(lesson, QStringLiteral("nextButton"));
        QVERIFY(next && sceneX(next) < m_window->width() / 2);

        // The left arrow key brings the next page, from the left.
        QTest::keyClick(m_window, Qt::Key_Left);
        QVERIFY(tavorin::test::waitUntilStill(m_navigator));
        QCOMPARE(lessonPage(lesson), 1);
        auto *pageView = tavorin::test::findItem(lesson, QStringLiteral("pageView"));
        const auto page = [&](int index) {
            QQuickItem *item = nullptr;
            QMetaObject::invokeMethod(pageView, "itemAt", Q_RETURN_ARG(QQuickItem *, item),
                                      Q_ARG(int, index));
            return item;
        };
        // The first page has gone off to the right; the second is on show.
        QVERIFY(sceneX(page(0)) >= m_window->width() - 1);
        QCOMPARE(qRound(sceneX(page(1))), 0);

        QList<Shown> texts;
        collect(page(1), texts);
        const auto placeX = [&](const QString &value) {
            for (const Shown &shown : std::as_const(texts)) {
                if (shown.text->property("text").toString() == value)
                    return shown.rect.x();
            }
            return qreal(-1);
        };
        QVERIFY(placeX(QStringLiteral("128")) >= 0);
        QVERIFY(placeX(QStringLiteral("128")) < placeX(QStringLiteral("64")));
        QVERIFY(placeX(QStringLiteral("2")) < placeX(QStringLiteral("1")));

        QTest::keyClick(m_window, Qt::Key_Right);
        QVERIFY(tavorin::test::waitUntilStill(m_navigator));
        QCOMPARE(lessonPage(lesson), 0);

        // About, which hangs outside the screens, turns too: its texts from the right, the icon
        // right of the title, Close at the left.
        QVERIFY(tavorin::test::startOver(m_navigator, QStringLiteral("home")));
        QVERIFY(tavorin::test::waitUntilStill(m_navigator));
        auto *home = m_navigator->property("currentItem").value<QQuickItem *>();
        QVERIFY(tavorin::test::evaluate(home, QStringLiteral("_openAbout(); true")).toBool());
        QVERIFY(tavorin::test::waitUntilStill(m_navigator));
        QQuickItem *title =
            tavorin::test::findItem(m_window->contentItem(), QStringLiteral("dialogTitle"));
        QQuickItem *name =
            tavorin::test::findItem(m_window->contentItem(), QStringLiteral("aboutName"));
        QQuickItem *close =
            tavorin::test::findItem(m_window->contentItem(), QStringLiteral("closeAboutButton"));
        QVERIFY(title && name && close);
        QQuickItem *icon = title->parentItem()->childItems().constFirst();
        QVERIFY(sceneX(icon) > drawnRect(title).right());
        QVERIFY(drawnRect(name).right() > drawnRect(title).right());
        QVERIFY(drawnRect(name).left() > m_window->width() / 2);
        QVERIFY(sceneX(close) < drawnRect(title).left());
        QTest::keyClick(m_window, Qt::Key_Escape);
        QVERIFY(tavorin::test::waitUntilStill(m_navigator));

        // The chart's tabs run from the right; the left arrow key goes on to the next one.
        QVERIFY(tavorin::test::startOver(m_navigator, QStringLiteral("chart")));
        QVERIFY(tavorin::test::waitUntilStill(m_navigator));
        QObject *tabs = m_window->findChild<QObject *>(QStringLiteral("chartTabBar"));
        QVERIFY(tabs);
        QTest::keyClick(m_window, Qt::Key_Left);
        QTRY_COMPARE(tabs->property("currentIndex").toInt(), 1);
        QTest::keyClick(m_window, Qt::Key_Right);
        QTRY_COMPARE(tabs->property("currentIndex").toInt(), 0);
    }

    // In Arabic every binary number a lesson writes, and every worked row, keeps its order: laid
    // out as the Text item lays out its line, the digits read from left to right spell the number,
    // and a row's "42 < 128" still has 42 at the left.
    void lessonBinaryKeepsItsOrder()
    {
        if ((&tavorin::test::services().language())->code() != QLatin1String("ar"))
            QSKIP("Arabic only");
        static const QRegularExpression marked(QStringLiteral("\\x{2066}([01]+)\\x{2069}"));
        static const QRegularExpression comparison(QStringLiteral("^(\\d+) [<≥] (\\d+)"));
        static const QRegularExpression isolates(QStringLiteral("[\\x{2066}-\\x{2069}]"));
        m_window->resize(1280, 720);
        QStringList checked;
        for (const char *lesson : {"learning_binary_to_decimal", "learning_decimal_to_binary",
                                   "learning_binary_to_text", "learning_text_to_binary"}) {
            QVERIFY(tavorin::test::startOver(m_navigator, QString::fromLatin1(lesson)));
            auto *screen = m_navigator->property("currentItem").value<QQuickItem *>();
            for (int page = 0; page < 5; ++page) {
                QVERIFY(
                    tavorin::test::evaluate(
                        screen,
                        QStringLiteral("_goToPage(%1); lessonState.revealAnswer(); true").arg(page))
                        .toBool());
                QVERIFY(tavorin::test::waitUntilStill(m_navigator));
                QList<Shown> texts;
                collect(screen, texts);
                for (const Shown &shown : std::as_const(texts)) {
                    const QString text = shown.text->property("text").toString();
                    const QString digits = digitsDrawn(text, shown.text);
                    QStringList numbers;
                    for (auto it = marked.globalMatch(text); it.hasNext();)
                        numbers << it.next().captured(1);
                    // A worked row, "42 < 128  →  skip", reads as an equation does.
                    const auto row = comparison.match(QString(text).remove(isolates));
                    if (row.hasMatch())
                        numbers << row.captured(1) + row.captured(2);
                    for (const QString &number : std::as_const(numbers)) {
                        QVERIFY2(digits.contains(number),
                                 qPrintable(QStringLiteral("%1: the digits are drawn as %2")
                                                .arg(text, digits)));
                        checked << number;
                    }
                }
            }
        }
        QVERIFY2(checked.contains(QStringLiteral("00010101")), qPrintable(checked.join(u',')));
        QVERIFY2(checked.contains(QStringLiteral("00101010")), qPrintable(checked.join(u',')));
        QVERIFY2(checked.contains(QStringLiteral("42128")), qPrintable(checked.join(u',')));
    }

    // In Arabic a wrong answer's line still shows the answer's digits in their order, the
    // differing ones marked: read from left to right as drawn, the pieces spell the answer.
    void answerDigitsKeepTheirOrder_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("drawn");
        QTest::newRow("binary to decimal") << "practice_binary_to_decimal"
                                           << "currentNumber = 13"
                                           << "11"
                                           << "11 = 00001011";
        QTest::newRow("decimal to binary") << "practice_decimal_to_binary"
                                           << "currentNumber = 13"
                                           << "1011"
                                           << "1011 = 11";
        QTest::newRow("text to binary") << "practice_text_to_binary"
                                        << "currentLetter = 'a'"
                                        << "01100010"
                                        << "01100010 = \"b\"";
        QTest::newRow("binary to text") << "practice_binary_to_text"
                                        << "currentLetter = 'a'"
                                        << "b"
                                        << "\"b\" = 01100010";
    }
    void answerDigitsKeepTheirOrder()
    {
        QFETCH(QString, route);
        QFETCH(QString, question);
        QFETCH(QString, answer);
        QFETCH(QString, drawn);
        if ((&tavorin::test::services().language())->code() != QLatin1String("ar"))
            QSKIP("Arabic only");
        m_window->resize(1280, 720);
        QVERIFY(tavorin::test::startOver(m_navigator, route));
        QVERIFY(tavorin::test::waitUntilStill(m_navigator));
        auto *screen = m_navigator->property("currentItem").value<QQuickItem *>();
        QVERIFY(
            tavorin::test::evaluate(
                screen, QStringLiteral("drill.%1; drill.answer = '%2'; drill.checkAnswer(); true")
                            .arg(question, answer))
                .toBool());
        QVERIFY(tavorin::test::waitUntilStill(m_navigator));
        QList<Shown> runs;
        collect(screen, runs);
        runs.removeIf([](const Shown &run) {
            return run.text->objectName() != QLatin1String("yourAnswerRun");
        });
        std::sort(runs.begin(), runs.end(),
                  [](const Shown &a, const Shown &b) { return a.rect.x() < b.rect.x(); });
        static const QRegularExpression isolates(QStringLiteral("[\\x{2066}-\\x{2069}]"));
        QString read;
        for (const Shown &run : std::as_const(runs))
            read += run.text->property("text").toString().remove(isolates);
        // The letter's quotes are the language's own.
        read.replace(QRegularExpression(QStringLiteral("[^01-9= a-z]")), QStringLiteral("\""));
        QCOMPARE(read, drawn);
        QVERIFY2(runs.size() > 1, "no digit marked");
    }

private:
    // The digits of a one-line text as drawn, from left to right: its glyphs laid out as the Text
    // item lays out its line (its direction from its first strong character), each glyph of a
    // digit read back through the font it was drawn with.
    static QString digitsDrawn(const QString &text, const QQuickItem *item)
    {
        QTextLayout layout(text, item->property("font").value<QFont>());
        QTextOption option;
        option.setTextDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(1e6);
        layout.endLayout();
        QList<std::pair<qreal, QChar>> placed;
        const QString digits = QStringLiteral("0123456789");
        for (const QGlyphRun &run : layout.glyphRuns()) {
            const QList<quint32> digitGlyphs = run.rawFont().glyphIndexesForString(digits);
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype i = 0; i < glyphs.size(); ++i) {
                const qsizetype digit = digitGlyphs.indexOf(glyphs.at(i));
                if (digit >= 0)
                    placed.append({positions.at(i).x(), digits.at(digit)});
            }
        }
        std::sort(placed.begin(), placed.end(),
                  [](const auto &a, const auto &b) { return a.first < b.first; });
        QString drawn;
        for (const auto &[x, c] : std::as_const(placed))
            drawn += c;
        return drawn;
    }

    static int lessonPage(const QQuickItem *lesson)
    {
        return lesson->property("lessonState").value<QObject *>()->property("currentPage").toInt();
    }

    PseudoTranslator m_translator;
    bool m_pseudo = false;
    QQmlApplicationEngine m_engine;
    QQuickWindow *m_window = nullptr;
    QQuickItem *m_navigator = nullptr;
};

TAVORIN_TEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
