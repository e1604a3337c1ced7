// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "licencetext.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

// The licence's text as About Tavorin shows it: every word of the repository's LICENSE, in lines
// that wrap at the width of the card.
class TestLicenceText : public QObject
{
    Q_OBJECT

    static QStringList wordsOf(const QString &text)
    {
        return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    }

private slots:
    void holdsEveryWordOfTheLicence()
    {
        QFile file(QStringLiteral(TAVORIN_LICENCE_FILE));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString original = QString::fromUtf8(file.readAll());
        const QString shown = LicenceText::read();
        QCOMPARE(wordsOf(shown), wordsOf(original));
        QVERIFY(shown.startsWith(QLatin1String("GNU GENERAL PUBLIC LICENSE\nVersion 3, 29 June "
                                               "2007\n\nCopyright (C) 2007 Free Software")));
    }

    // A paragraph's lines are one; a further indented line (a list item's first, a centred
    // heading) starts a line of its own; a blank line ends the paragraph.
    void joinsTheLinesOfAParagraph_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("unwrapped");
        QTest::newRow("paragraph") << "  The licenses for most software\nare designed to take\n"
                                   << "The licenses for most software are designed to take";
        QTest::newRow("list item") << "    a) The work must carry\n    it, and giving a date.\n"
                                   << "a) The work must carry it, and giving a date.";
        QTest::newRow("heading") << "              GNU GENERAL\n                 Version 3\n"
                                 << "GNU GENERAL\nVersion 3";
        QTest::newRow("paragraphs") << "  One\nline.\n\n  Two\n  lines.\n\n\n  Three.\n"
                                    << "One line.\n\nTwo lines.\n\nThree.";
        QTest::newRow("spaces") << "  works.  By contrast,\n"
                                << "works. By contrast,";
    }
    void joinsTheLinesOfAParagraph()
    {
        QFETCH(QString, text);
        QFETCH(QString, unwrapped);
        QCOMPARE(LicenceText::unwrap(text), unwrapped);
    }
};

QTEST_GUILESS_MAIN(TestLicenceText)
#include "tst_licencetext.moc"
