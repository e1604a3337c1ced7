// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "binaryformat.h"
#include "core/coretests.h"
#include "drill.h"

#include <QTest>

// Pins down exact digit strings, place values and letter codes with fixed expectations, then
// checks the whole alphabet against the rule that builds a letter's code.
class TestBinaryFormat : public QObject
{
    Q_OBJECT

private slots:
    void binaryStrings()
    {
        QCOMPARE(binary::padded(0), QStringLiteral("00000000"));
        QCOMPARE(binary::padded(5), QStringLiteral("00000101"));
        QCOMPARE(binary::padded(255), QStringLiteral("11111111"));
        // The width is a minimum: 256 needs nine digits and keeps all of them.
        QCOMPARE(binary::padded(256), QStringLiteral("100000000"));
        QCOMPARE(binary::padded(10, 5), QStringLiteral("01010"));
        QCOMPARE(binary::plain(0), QStringLiteral("0"));
        QCOMPARE(binary::plain(5), QStringLiteral("101"));
        QCOMPARE(binary::plain(255), QStringLiteral("11111111"));
        QCOMPARE(binary::placeValues(3), (QList<int>{4, 2, 1}));
        QCOMPARE(binary::placeValues(1), (QList<int>{1}));
        QCOMPARE(binary::placeValues(8), (QList<int>{128, 64, 32, 16, 8, 4, 2, 1}));
    }

    // Every letter's code is its case prefix followed by its position in the alphabet.
    void letterCodes()
    {
        for (const QChar c : drill::alphabet) {
            const QString code = binary::letterCode(QString(c)).bits;
            QCOMPARE(code.size(), 8);
            QCOMPARE(code.left(3), c.isUpper() ? QStringLiteral("010") : QStringLiteral("011"));
            // The last five digits, read in base 2, give the position: b is 01100010, so 00010 is
            // 2, and 'B' - 'A' + 1 is 2.
            QCOMPARE(code.mid(3).toInt(nullptr, 2), c.toUpper().unicode() - 'A' + 1);
        }
    }
};

TAVORIN_CORE_TEST(TestBinaryFormat)

#include "tst_binaryformat.moc"
