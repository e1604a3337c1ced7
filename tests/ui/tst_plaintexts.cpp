// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

// Every text of Tavorin's screens says how a screen reader reads it: a ReadingText is read on its
// own, a QuietText is said by the control or row around it. A plain Text or Label is left out of
// the accessibility tree by Qt Quick, so its words would never be heard; this finds any in the
// screens and the kit. Only a file whose root says how a screen reader takes it (its own
// accessible name, as a row, card or button does, or ignored, as a glyph) makes plain texts:
// they are its own words.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// "file:line" of each plain Text or Label made in a QML file under the folder, but in the two kit
// components that wrap Text and in files whose root names itself or is ignored.
QStringList plainTexts(const QString &folder)
{
    static const QRegularExpression plain(
        QStringLiteral(R"(^\s*(?:[\w.]+\s*:\s*|component\s+\w+\s*:\s*)?(?:Text|Label)\s*\{)"),
        QRegularExpression::MultilineOption);
    // The root's own settings stand one indent in.
    static const QRegularExpression rootSpeaks(
        QStringLiteral(R"(^    Accessible\.(?:name|ignored)\s*:)"),
        QRegularExpression::MultilineOption);
    static const QStringList wrappers{QStringLiteral("ReadingText.qml"),
                                      QStringLiteral("QuietText.qml")};
    QStringList found;
    QDirIterator files(folder, {QStringLiteral("*.qml")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (wrappers.contains(files.fileName()))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        if (rootSpeaks.match(text).hasMatch())
            continue;
        auto matches = plain.globalMatch(text);
        while (matches.hasNext()) {
            const qsizetype at = matches.next().capturedStart();
            found << QStringLiteral("%1:%2").arg(path).arg(text.left(at).count(u'\n') + 1);
        }
    }
    return found;
}

} // namespace

class TestPlainTexts : public QObject
{
    Q_OBJECT

private slots:
    void screensMakeNoPlainText()
    {
        const QStringList found = plainTexts(QStringLiteral(TAVORIN_SOURCE_DIR "/src"));
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    // The check itself, on one file: each way a plain text can be made is found, with its line.
    void findsEachPlainText_data()
    {
        QTest::addColumn<QString>("qml");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("reading and quiet texts") << "ReadingText {}\nQuietText {}\n"
                                                 << QStringList();
        QTest::newRow("a Text") << "Item {\n    Text {\n        text: \"1\"\n    }\n}\n"
                                << QStringList{"2"};
        QTest::newRow("a Label") << "Column {\n    Label { text: \"1\" }\n}\n" << QStringList{"2"};
        QTest::newRow("a control's content") << "Button {\n    contentItem: Text {}\n}\n"
                                             << QStringList{"2"};
        QTest::newRow("an inline component") << "Item {\n    component Caption: Text {}\n}\n"
                                             << QStringList{"2"};
        QTest::newRow("in a row that names itself")
            << "Row {\n    Accessible.name: \"65, A\"\n    Text {}\n}\n"
            << QStringList();
        QTest::newRow("a glyph") << "Text {\n    Accessible.ignored: true\n}\n" << QStringList();
        QTest::newRow("under a named child")
            << "Column {\n    Item {\n        Accessible.name: \"x\"\n    }\n    Text {}\n}\n"
            << QStringList{"5"};
        QTest::newRow("a text's settings") << "Text.AlignHCenter\nhorizontalAlignment: Text.Wrap\n"
                                           << QStringList();
    }
    void findsEachPlainText()
    {
        QFETCH(QString, qml);
        QFETCH(QStringList, lines);
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("Screen.qml")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(qml.toUtf8());
        file.close();
        QStringList expected;
        for (const QString &line : lines)
            expected << file.fileName() + u':' + line;
        QCOMPARE(plainTexts(folder.path()), expected);
    }
};

QTEST_GUILESS_MAIN(TestPlainTexts)

#include "tst_plaintexts.moc"
