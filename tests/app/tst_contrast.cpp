// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "startup.h"
#include "support/testenvironment.h"

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QStyleHints>
#include <QTest>
#include <algorithm>
#include <cmath>

namespace {

// Relative luminance of an opaque colour, as the usual contrast formula defines it.
double luminance(QRgb rgb)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// `ink` at `alpha` drawn over the opaque `ground`.
QRgb over(QRgb ink, double alpha, QRgb ground)
{
    const auto mix = [alpha](int i, int g) {
        return int(std::lround(alpha * i + (1 - alpha) * g));
    };
    return qRgb(mix(qRed(ink), qRed(ground)), mix(qGreen(ink), qGreen(ground)),
                mix(qBlue(ink), qBlue(ground)));
}

// One colour a text is set in, with the size and weight that decide its minimum. An icon of the
// icon font is a symbol, not words: it needs 3:1 at any size.
struct Ink
{
    QColor color;
    double pixelSize;
    bool bold;
    bool symbol = false;

    double minimum() const
    {
        return symbol || pixelSize >= 24 || (bold && pixelSize >= 18.66) ? 3.0 : 4.5;
    }
};

struct ShownText
{
    QQuickItem *item;
    QString text;
    double opacity;
    QList<Ink> inks;
};

double effectiveOpacity(const QQuickItem *item)
{
    double opacity = 1;
    for (; item; item = item->parentItem())
        opacity *= item->opacity();
    return opacity;
}

// The item's own colour, and for rich text every coloured run with its own size and weight.
QList<Ink> inksOf(const QQuickItem *item)
{
    const QFont font = item->property("font").value<QFont>();
    QList<Ink> inks{{item->property("color").value<QColor>(),
                     font.pixelSize() > 0 ? double(font.pixelSize()) : font.pointSizeF() * 4 / 3,
                     font.weight() >= QFont::Bold,
                     font.family() == QLatin1String("Material Icons")}};
    static const QRegularExpression style(QStringLiteral("style=\"([^\"]*)\""));
    static const QRegularExpression color(QStringLiteral("color:\\s*(#[0-9a-fA-F]{6,8})"));
    static const QRegularExpression size(QStringLiteral("font-size:\\s*([0-9.]+)px"));
    static const QRegularExpression weight(QStringLiteral("font-weight:\\s*(bold|[6-9]00)"));
    for (const auto &run : style.globalMatch(item->property("text").toString())) {
        const QString css = run.captured(1);
        const auto c = color.match(css);
        if (!c.hasMatch())
            continue;
        const auto s = size.match(css);
        inks.append({QColor(c.captured(1)),
                     s.hasMatch() ? s.captured(1).toDouble() : inks[0].pixelSize,
                     weight.match(css).hasMatch() || inks[0].bold});
    }
    return inks;
}

// Every text item that could be seen: texts, fields and the hints inside them, and the icons
// drawn with the icon font (the back arrow among them).
void collectTexts(QQuickItem *item, QList<ShownText> &texts)
{
    if (!item->isVisible() || effectiveOpacity(item) < 0.01)
        return;
    if (item->inherits("QQuickText") || item->inherits("QQuickTextInput") ||
        item->inherits("QQuickTextEdit")) {
        const QString text = item->property("text").toString();
        if (!text.trimmed().isEmpty())
            texts.append({item, text, effectiveOpacity(item), inksOf(item)});
    }
    for (QQuickItem *child : item->childItems())
        collectTexts(child, texts);
}

struct Measure
{
    QString text;
    QRgb ink;
    QRgb ground;
    double ratio;
    double minimum;
};

// Compares each ink of a text with what is drawn right around its glyphs. `shown` is the
// window as drawn, `bare` the same window with every text hidden (their shadows kept), and
// `without` the window without this text only (or `bare` for a first look). A glyph pixel is
// one where the text changed the picture; each is put down to the ink that explains it best. The
// ground is every bare pixel within two of that ink's glyphs; the ratio is the one that nine in
// ten of those pixels reach, so a stray pixel of a neighbouring edge does not decide it.
QList<Measure> measure(const ShownText &text, const QImage &shown, const QImage &bare,
                       const QImage &without)
{
    const QRect area = text.item->mapRectToScene(text.item->boundingRect())
                           .toAlignedRect()
                           .adjusted(-3, -3, 3, 3)
                           .intersected(shown.rect());
    QList<Measure> measures;
    if (area.isEmpty())
        return measures;
    const int w = area.width();
    const int h = area.height();
    QList<int> owner(w * h, -1);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const QRgb a = shown.pixel(area.x() + x, area.y() + y);
            const QRgb b = without.pixel(area.x() + x, area.y() + y);
            const int diff = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                       std::abs(qBlue(a) - qBlue(b))});
            if (diff < 12)
                continue;
            double best = 1e9;
            for (int i = 0; i < text.inks.size(); ++i) {
                const QRgb ink = text.inks[i].color.rgb();
                const double dr = qRed(ink) - qRed(b), dg = qGreen(ink) - qGreen(b),
                             db = qBlue(ink) - qBlue(b);
                const double norm = dr * dr + dg * dg + db * db;
                if (norm < 1)
                    continue;
                const double coverage =
                    std::clamp(((qRed(a) - qRed(b)) * dr + (qGreen(a) - qGreen(b)) * dg +
                                (qBlue(a) - qBlue(b)) * db) /
                                   norm,
                               0.0, 1.0);
                const QRgb model = over(ink, coverage, b);
                const double miss = std::abs(qRed(model) - qRed(a)) +
                                    std::abs(qGreen(model) - qGreen(a)) +
                                    std::abs(qBlue(model) - qBlue(a));
                if (coverage >= 0.3 && miss <= 90 && miss < best) {
                    best = miss;
                    owner[y * w + x] = i;
                }
            }
        }
    }
    for (int i = 0; i < text.inks.size(); ++i) {
        QList<double> ratios;
        QList<QRgb> grounds;
        const Ink &ink = text.inks[i];
        const double alpha = ink.color.alphaF() * text.opacity;
        int glyphPixels = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                bool near = false;
                for (int dy = -2; dy <= 2 && !near; ++dy)
                    for (int dx = -2; dx <= 2 && !near; ++dx)
                        near = x + dx >= 0 && x + dx < w && y + dy >= 0 && y + dy < h &&
                               owner[(y + dy) * w + x + dx] == i;
                if (!near)
                    continue;
                glyphPixels += owner[y * w + x] == i;
                const QRgb ground = bare.pixel(area.x() + x, area.y() + y);
                ratios.append(contrast(over(ink.color.rgb(), alpha, ground), ground));
                grounds.append(ground);
            }
        }
        // Fewer than a handful of changed pixels: the text is clipped away or covered.
        if (glyphPixels < 6)
            continue;
        std::vector<size_t> order(ratios.size());
        for (size_t k = 0; k < order.size(); ++k)
            order[k] = k;
        std::sort(order.begin(), order.end(),
                  [&](size_t l, size_t r) { return ratios[l] < ratios[r]; });
        const size_t tenth = order[order.size() / 10];
        measures.append(
            {text.text.left(40), ink.color.rgb(), grounds[tenth], ratios[tenth], ink.minimum()});
    }
    return measures;
}

} // namespace

// Every text Tavorin shows can be read: its colour against the pixels actually drawn around its
// glyphs reaches 4.5:1, or 3:1 for large text (24 px, or 18.67 px bold) and for an icon. Hovering
// a control changes its ground visibly.
class TestContrast : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // As on a desktop with a mouse; the offscreen platform turns hover off.
        QGuiApplication::styleHints()->setUseHoverEffects(true);
        const tavorin::test::MainWindow opened =
            tavorin::test::openMainWindow(m_engine, {1280, 720});
        QVERIFY(opened);
        m_window = opened.window;
        m_navigator = opened.navigator;
    }

    void textsAreReadable_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("script");

        const QSize wide(1280, 720);
        const QSize portrait(400, 800);
        // Lesson pages in a window tall enough to show the whole card.
        const QSize tall(1000, 2200);
        for (const char *route : {"home", "learning", "practice", "history", "chart"}) {
            QTest::addRow("%s", route) << route << wide << QString();
            QTest::addRow("%s portrait", route) << route << portrait << QString();
        }
        QTest::newRow("history locked dialog") << "history" << wide << "_showLockedMessage(4)";
        QTest::newRow("history reading") << "history" << portrait << "_openSection(1)";
        for (int tab = 1; tab < 4; ++tab)
            QTest::addRow("chart tab %d", tab + 1)
                << "chart" << wide << QStringLiteral("pageState.currentIndex = %1").arg(tab);

        for (const char *lesson :
             {"binary_to_decimal", "binary_to_text", "decimal_to_binary", "text_to_binary"}) {
            const QString route = QStringLiteral("learning_") + QLatin1String(lesson);
            for (int page = 0; page < 5; ++page)
                QTest::addRow("%s page %d", lesson, page + 1)
                    << route << tall << QStringLiteral("_goToPage(%1)").arg(page);
            QTest::addRow("%s answer", lesson)
                << route << tall << QStringLiteral("_goToPage(4); lessonState.revealAnswer()");
        }

        const QString number = QStringLiteral("drill.currentNumber = 5; ");
        const QString letter = QStringLiteral("drill.currentLetter = \"A\"; ");
        const QString hint = QStringLiteral("drill.showPlaceValues = true; ");
        const QString check = QStringLiteral("drill.checkAnswer()");
        const struct
        {
            const char *drill;
            QString question;
            const char *wrong;
            const char *right;
        } drills[] = {{"binary_to_decimal", number + hint, "4", "5"},
                      {"binary_to_text", letter + hint, "B", "A"},
                      {"decimal_to_binary", number, "100", "101"},
                      {"text_to_binary", letter, "0", "01000001"}};
        for (const auto &d : drills) {
            const QString route = QStringLiteral("practice_") + QLatin1String(d.drill);
            QTest::addRow("%s question", d.drill) << route << wide << d.question;
            QTest::addRow("%s portrait", d.drill) << route << portrait << d.question;
            QTest::addRow("%s wrong", d.drill)
                << route << wide
                << d.question + QStringLiteral("drill.answer = \"%1\"; ").arg(d.wrong) + check;
            QTest::addRow("%s right", d.drill)
                << route << wide
                << d.question + QStringLiteral("drill.answer = \"%1\"; ").arg(d.right) + check;
        }
    }

    void textsAreReadable()
    {
        QFETCH(QString, route);
        QFETCH(QSize, size);
        QFETCH(QString, script);

        // Rows share one window: resized to the row's size, it starts over on a fresh home
        // screen, as a window opened at that size does, with the route's screen pushed on it.
        QQuickWindow *window = m_window;
        window->resize(size);
        QTRY_COMPARE(window->contentItem()->size(), QSizeF(size));
        QVERIFY(tavorin::test::startOver(m_navigator, route));
        QVERIFY(tavorin::test::waitUntilStill(m_navigator));
        if (!script.isEmpty())
            tavorin::test::evaluate(screen(), script);
        // Page turns, the answer's cross-fade, the loading of the history and the bars settle.
        QVERIFY(tavorin::test::waitUntilStill(m_navigator));

        // While a dialog is open, the screen behind its dim is out of use: only the dialog counts.
        QQuickItem *top = window->contentItem();
        for (QQuickItem *layer : window->contentItem()->childItems()) {
            if (layer->inherits("QQuickOverlay") && layer->isVisible() &&
                !layer->childItems().isEmpty())
                top = layer;
        }
        QList<ShownText> texts;
        collectTexts(top, texts);
        QVERIFY(!texts.isEmpty());
        QList<QColor> colors;
        for (const ShownText &text : texts)
            colors << text.item->property("color").value<QColor>();
        const auto hide = [&](qsizetype i, bool hidden) {
            texts[i].item->setProperty("color", hidden ? QColor(Qt::transparent) : colors[i]);
        };
        const QImage shown = window->grabWindow().convertToFormat(QImage::Format_RGB32);
        for (qsizetype i = 0; i < texts.size(); ++i)
            hide(i, true);
        const QImage bare = window->grabWindow().convertToFormat(QImage::Format_RGB32);
        for (qsizetype i = 0; i < texts.size(); ++i)
            hide(i, false);

        QStringList failures;
        int measured = 0;
        for (qsizetype i = 0; i < texts.size(); ++i) {
            QList<Measure> measures = measure(texts[i], shown, bare, bare);
            // A text that seems to fail is looked at once more on its own, so that the glyphs of
            // a text drawn over it are not taken for its own.
            if (std::any_of(measures.cbegin(), measures.cend(),
                            [](const Measure &m) { return m.ratio < m.minimum; })) {
                hide(i, true);
                const QImage without = window->grabWindow().convertToFormat(QImage::Format_RGB32);
                hide(i, false);
                measures = measure(texts[i], shown, bare, without);
            }
            for (const Measure &m : measures) {
                ++measured;
                const QString line = QStringLiteral("\"%1\" %2 on %3: %4 (needs %5)")
                                         .arg(m.text, QColor(m.ink).name(), QColor(m.ground).name())
                                         .arg(m.ratio, 0, 'f', 2)
                                         .arg(m.minimum, 0, 'f', 1);
                if (qEnvironmentVariableIsSet("TAVORIN_CONTRAST_REPORT"))
                    qInfo("%s", qPrintable(line));
                if (m.ratio < m.minimum)
                    failures << line;
            }
        }
        QVERIFY2(measured > 0, "no text was found drawn");
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1String("\n"))));
    }

    // The ground of a control, hovered, against its ground at rest: at least 1.2:1. The ground is
    // the colour most of the control's pixels have, around its label or icon.
    void hoverIsSeen_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("control");

        QTest::newRow("white card") << "home"
                                    << "learningButton";
        QTest::newRow("menu entry") << "practice"
                                    << "binaryToDecimal";
        QTest::newRow("round button") << "home"
                                      << "historyButton";
        QTest::newRow("back arrow") << "learning"
                                    << "backArrow";
        QTest::newRow("lesson's next") << "learning_binary_to_decimal"
                                       << "nextButton";
    }
    void hoverIsSeen()
    {
        QFETCH(QString, route);
        QFETCH(QString, control);

        QQuickWindow *window = m_window;
        window->resize(1280, 720);
        QTRY_COMPARE(window->contentItem()->size(), QSizeF(1280, 720));
        QVERIFY(tavorin::test::startOver(m_navigator, route));
        QVERIFY(tavorin::test::waitUntilStill(m_navigator));
        // By name, or the screen's own back arrow.
        QQuickItem *item = screen()->findChild<QQuickItem *>(control);
        if (!item)
            item = screen()->property(qPrintable(control)).value<QQuickItem *>();
        QVERIFY(item);
        const QRect area = item->mapRectToScene(item->boundingRect()).toAlignedRect();

        QTest::mouseMove(window, QPoint(window->width() / 2, window->height() - 2));
        QTRY_VERIFY(!item->property("hovered").toBool());
        QVERIFY(tavorin::test::waitUntilStill(m_navigator));
        const QRgb rest = tavorin::test::groundOf(window->grabWindow(), area, 4);
        QTest::mouseMove(window, area.center());
        QTRY_VERIFY(item->property("hovered").toBool());
        QVERIFY(tavorin::test::waitUntilStill(m_navigator));
        const QRgb hovered = tavorin::test::groundOf(window->grabWindow(), area, 4);
        const double ratio = contrast(rest, hovered);
        QVERIFY2(ratio >= 1.2, qPrintable(QStringLiteral("%1 at rest, %2 hovered: %3")
                                              .arg(QColor(rest).name(), QColor(hovered).name())
                                              .arg(ratio, 0, 'f', 3)));
        QTest::mouseMove(window, QPoint(window->width() / 2, window->height() - 2));
    }

private:
    QQuickItem *screen() const
    {
        return m_navigator->property("currentItem").value<QQuickItem *>();
    }

    QQmlApplicationEngine m_engine;
    QQuickWindow *m_window = nullptr;
    QQuickItem *m_navigator = nullptr;
};

TAVORIN_TEST_MAIN(TestContrast)

#include "tst_contrast.moc"
