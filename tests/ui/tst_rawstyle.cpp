// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

// Tavorin's screens and components take their colours, font sizes and corner radii from the kit
// (Colors, Type, Sizes), so that each colour keeps one meaning and the screens share a few sizes.
// This names every raw one left in a QML file: a colour literal ("#1976D2", "white",
// Qt.rgba(...)), a font size or a corner radius given as a number. Margins and layout arithmetic
// stay numbers; 0, "transparent" and the colour of a soft shadow (the render module's) are
// allowed.
#include <QDirIterator>
#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QTest>

namespace {

// The files that define the tokens.
const QStringList tokenFiles{QStringLiteral("Colors.qml"), QStringLiteral("Type.qml"),
                             QStringLiteral("Sizes.qml")};

// "line: what" of each raw colour, font size or radius in one QML text.
QStringList rawValues(const QString &text)
{
    // The type of an object a line opens: "Rectangle {", "background: SoftShadow {".
    static const QRegularExpression opens(QStringLiteral(R"(([A-Z][\w.]*)\s*\{\s*$)"));
    static const QRegularExpression colourLiteral(
        QStringLiteral("Qt\\.(?:rgba|rgb|hsla|hsva|hsl|hsv|alpha|lighter|darker|tint)\\s*\\(|"
                       "\"#[0-9A-Fa-f]{3,8}\"|\"(?!transparent\")[A-Za-z]+\""));
    static const QRegularExpression namedColour(
        QStringLiteral(R"(^\s*(?:property\s+color\s+)?[\w.]*(?:[cC]olor|[fF]ill|[eE]dge|[iI]nk|)"
                       R"([tT]int|accent|foreground|background)\s*:)"));
    static const QRegularExpression numberedSize(
        QStringLiteral(R"(^\s*(?:property\s+\w+\s+)?[\w.]*(?:pixelSize|pointSize|labelSize|)"
                       R"(fontSize|radius)\s*:\s*(\d+(?:\.\d+)?)\s*(?:$|//|;))"));
    QStringList found;
    QList<QString> open; // the types of the objects around a line, innermost last
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        const bool inShadow = !open.isEmpty() && open.last() == u"SoftShadow";
        const auto colour = colourLiteral.match(line);
        // A quoted word counts only on a colour's property, where it names a colour.
        if (colour.hasMatch() && !inShadow &&
            (colour.captured().startsWith(u"Qt.") || colour.captured().contains(u'#') ||
             namedColour.match(line).hasMatch()))
            found << QStringLiteral("%1: raw colour %2").arg(i + 1).arg(line.trimmed());
        const auto size = numberedSize.match(line);
        if (size.hasMatch() && size.captured(1).toDouble() != 0)
            found << QStringLiteral("%1: raw size %2").arg(i + 1).arg(line.trimmed());

        const auto type = opens.match(line);
        for (const QChar c : line) {
            if (c == u'{')
                open.append(type.hasMatch() ? type.captured(1) : QString());
            else if (c == u'}' && !open.isEmpty())
                open.removeLast();
        }
    }
    return found;
}

} // namespace

class TestRawStyle : public QObject
{
    Q_OBJECT

private slots:
    void screensUseTheKitsTokens()
    {
        QStringList found;
        QDirIterator files(QStringLiteral(TAVORIN_SOURCE_DIR "/src"), {QStringLiteral("*.qml")},
                           QDir::Files, QDirIterator::Subdirectories);
        int read = 0;
        while (files.hasNext()) {
            const QString path = files.next();
            if (tokenFiles.contains(files.fileName()) && path.contains(u"/src/ui/"))
                continue;
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            ++read;
            for (const QString &value : rawValues(QString::fromUtf8(file.readAll())))
                found << path.mid(qstrlen(TAVORIN_SOURCE_DIR) + 1) + u':' + value;
        }
        QVERIFY(read > 50);
        // Each on a line of its own: a failure message is cut short.
        for (const QString &value : std::as_const(found))
            qInfo("%s", qPrintable(value));
        QVERIFY2(found.isEmpty(),
                 qPrintable(QStringLiteral("%1 raw values, listed above").arg(found.size())));
    }

    // The check itself, on one file: each raw value is named by its line, the allowed ones not.
    void findsEachRawValue_data()
    {
        QTest::addColumn<QString>("qml");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("tokens") << "Rectangle {\n    color: Colors.surface\n    radius: "
                                   "Sizes.cornerLarge\n    Text { font.pixelSize: Type.body }\n}"
                                << QStringList();
        QTest::newRow("hex colour")
            << "Rectangle {\n    border.color: \"#E57373\" // red 300\n}" << QStringList{"2"};
        QTest::newRow("named colour") << "Item {\n    MaterialIcon {\n        color: \"white\"\n"
                                         "    }\n    property color ink: \"black\"\n}"
                                      << QStringList{"3", "5"};
        QTest::newRow("colour function")
            << "Rectangle {\n    color: Qt.rgba(1, 1, 1, 0.9)\n    border.color: "
               "Qt.alpha(Colors.action, 0.1)\n}"
            << QStringList{"2", "3"};
        QTest::newRow("in a binding")
            << "Rectangle {\n    color: root.on ? \"white\" : Colors.sunken\n}" << QStringList{"2"};
        QTest::newRow("font size and radius")
            << "Rectangle {\n    radius: 12\n    property real labelSize: 14\n    Text {\n"
               "        font.pixelSize: 18\n    }\n}"
            << QStringList{"2", "3", "5"};
        QTest::newRow("allowed: zero, transparent, arithmetic, words")
            << "Rectangle {\n    radius: 0\n    color: \"transparent\"\n    radius2: width / 2\n"
               "    text: \"Binary\"\n    objectName: \"colorBox\"\n}"
            << QStringList();
        QTest::newRow("allowed: a soft shadow's colour")
            << "Item {\n    SoftShadow {\n        color: Qt.rgba(0, 0, 0, 0.3)\n    }\n"
               "    Rectangle {\n        color: Qt.rgba(0, 0, 0, 0.3)\n    }\n}"
            << QStringList{"6"};
    }
    void findsEachRawValue()
    {
        QFETCH(QString, qml);
        QFETCH(QStringList, lines);
        QStringList foundLines;
        for (const QString &value : rawValues(qml))
            foundLines << value.section(u':', 0, 0);
        QCOMPARE(foundLines, lines);
    }
};

QTEST_APPLESS_MAIN(TestRawStyle)
#include "tst_rawstyle.moc"
