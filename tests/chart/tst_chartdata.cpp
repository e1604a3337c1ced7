// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "chartdata.h"
#include "chartmodels.h"
#include "startup.h"
#include "support/testenvironment.h"

#include <QAbstractItemModelTester>
#include <QGuiApplication>
#include <QSet>
#include <QTest>

using chart::ChartEntry;

// Checks the character chart at two levels: the category data itself, then the item models that
// serve it as rows and roles. The data tests establish that the four tabs together cover the
// printable codes without gaps or repeats, and that each tab is in ascending order. The model test
// then follows one path down, from the Symbols tab to its nested row model and that model's last
// row.
class TestChartData : public QObject
{
    Q_OBJECT

private slots:
    void everyPrintableCodeOnce()
    {
        QList<int> codes;
        for (const chart::ChartCategory &category : chart::categories()) {
            for (const ChartEntry &entry : category.entries)
                codes.append(entry.code);
        }
        // Codes are gathered tab by tab, so they must be sorted before they can match the
        // ascending list. Comparing whole lists catches a missing, repeated or extra code alike.
        std::sort(codes.begin(), codes.end());
        QList<int> printable;
        for (int code = 32; code <= 126; ++code)
            printable.append(code);
        QCOMPARE(codes, printable);
    }

    void tabs_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("firstCode");
        QTest::addColumn<QString>("firstCharacter");
        QTest::addColumn<int>("lastCode");
        QTest::addColumn<QString>("lastCharacter");
        // The row counts add up to the 95 codes from 32 to 126: 26 + 26 + 10 + 33.
        QTest::newRow("capitals") << 0 << "A - Z"
                                  << "font_download" << 26 << 65 << "A" << 90 << "Z";
        QTest::newRow("small letters") << 1 << "a - z"
                                       << "text_fields" << 26 << 97 << "a" << 122 << "z";
        QTest::newRow("digits") << 2 << "0 - 9"
                                << "pin" << 10 << 48 << "0" << 57 << "9";
        // Code 32 is shown as the word "Space", while the entry's own character stays a blank, as
        // the loop in tabs() checks.
        QTest::newRow("symbols") << 3 << "Symbols"
                                 << "tag" << 33 << 32 << "Space" << 126 << "~";
    }
    void tabs()
    {
        QFETCH(int, tab);
        QFETCH(QString, label);
        QFETCH(QString, icon);
        QFETCH(int, rows);
        QFETCH(int, firstCode);
        QFETCH(QString, firstCharacter);
        QFETCH(int, lastCode);
        QFETCH(QString, lastCharacter);

        // A failed QCOMPARE leaves the function, so at(tab) is reached only when tabs 0 to 3
        // exist.
        QCOMPARE(chart::categories().size(), 4);
        const chart::ChartCategory &category = chart::categories().at(tab);
        QCOMPARE(category.label, label);
        QCOMPARE(category.icon, icon);
        QCOMPARE(category.entries.size(), rows);
        QCOMPARE(category.entries.first().code, firstCode);
        QCOMPARE(chart::shownCharacter(category.entries.first()), firstCharacter);
        QCOMPARE(category.entries.last().code, lastCode);
        QCOMPARE(chart::shownCharacter(category.entries.last()), lastCharacter);

        // Rows ascend, each holding the character of its own code.
        for (qsizetype i = 0; i < category.entries.size(); ++i) {
            const ChartEntry &entry = category.entries.at(i);
            // The test for i == 0 comes first so that the row before the first is never read.
            // Strictly greater also rules out repeats.
            QVERIFY(i == 0 || entry.code > category.entries.at(i - 1).code);
            QCOMPARE(entry.character, QString(QChar(entry.code)));
        }
    }

    void symbolsHoldNoDigitOrLetter()
    {
        for (const ChartEntry &entry : chart::categories().at(3).entries)
            QVERIFY2(!QChar(entry.code).isLetterOrNumber(), qPrintable(entry.character));
    }

    // What the screen's lists read: one model per tab, rows with code, character and binary.
    void modelsServeTheRows()
    {
        ChartCategoryModel tabs;
        QAbstractItemModelTester tabsTester(&tabs,
                                            QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(tabs.rowCount(), 4);
        const QModelIndex symbolsTab = tabs.index(3);
        QCOMPARE(tabs.data(symbolsTab, ChartCategoryModel::LabelRole).toString(), "Symbols");
        QCOMPARE(tabs.data(symbolsTab, ChartCategoryModel::IconNameRole).toString(), "tag");
        // value() gives null when the variant holds another type, so the pointer is verified
        // before use.
        auto *rows =
            tabs.data(symbolsTab, ChartCategoryModel::EntriesRole).value<ChartEntryModel *>();
        QVERIFY(rows);
        QAbstractItemModelTester rowsTester(rows,
                                            QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(rows->rowCount(), 33);
        // Index 32 is the last of the 33 rows. Its code 126 is 64 + 32 + 16 + 8 + 4 + 2, seven
        // binary digits, so the expected text has a leading zero to make eight.
        const QModelIndex tilde = rows->index(32);
        QCOMPARE(rows->data(tilde, ChartEntryModel::CodeRole).toInt(), 126);
        QCOMPARE(rows->data(tilde, ChartEntryModel::CharacterRole).toString(), "~");
        QCOMPARE(rows->data(tilde, ChartEntryModel::BinaryRole).toString(), "01111110");
    }
};

TAVORIN_TEST_MAIN(TestChartData)
#include "tst_chartdata.moc"
