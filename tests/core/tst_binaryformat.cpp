// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "binaryformat.h"
#include "startup.h"
#include "support/testenvironment.h"

#include <QGuiApplication>
#include <QTest>

class TestBinaryFormat : public QObject
{
    Q_OBJECT

private slots:
    void ordinalSuffix_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("suffix");
        const QList<std::pair<int, const char *>> cases{
            {1, "st"},  {2, "nd"},  {3, "rd"},  {4, "th"},  {10, "th"}, {11, "th"},
            {12, "th"}, {13, "th"}, {14, "th"}, {20, "th"}, {21, "st"}, {22, "nd"},
            {23, "rd"}, {24, "th"}, {26, "th"}, {101, "st"}};
        for (const auto &[n, suffix] : cases)
            QTest::addRow("%d", n) << n << QString::fromLatin1(suffix);
    }
    void ordinalSuffix()
    {
        QFETCH(int, n);
        QFETCH(QString, suffix);
        QCOMPARE(binary::ordinalSuffix(n), suffix);
    }

    void binaryStrings()
    {
        QCOMPARE(binary::padded(0), QStringLiteral("00000000"));
        QCOMPARE(binary::padded(5), QStringLiteral("00000101"));
        QCOMPARE(binary::padded(255), QStringLiteral("11111111"));
        QCOMPARE(binary::padded(256), QStringLiteral("100000000"));
        QCOMPARE(binary::padded(10, 5), QStringLiteral("01010"));
        QCOMPARE(binary::plain(0), QStringLiteral("0"));
        QCOMPARE(binary::plain(5), QStringLiteral("101"));
        QCOMPARE(binary::plain(255), QStringLiteral("11111111"));
        QCOMPARE(binary::placeValues(3), (QList<int>{4, 2, 1}));
        QCOMPARE(binary::placeValues(1), (QList<int>{1}));
        QCOMPARE(binary::placeValues(8), (QList<int>{128, 64, 32, 16, 8, 4, 2, 1}));
    }
};

TAVORIN_TEST_MAIN(TestBinaryFormat)

#include "tst_binaryformat.moc"
