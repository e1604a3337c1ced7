// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "chartdata.h"

#include <QCoreApplication>
#include <initializer_list>
#include <utility>

namespace chart {

namespace {

// Rows for each code of the inclusive ranges, each showing the character of its code.
QList<ChartEntry> entriesFor(std::initializer_list<std::pair<int, int>> ranges)
{
    QList<ChartEntry> entries;
    for (const auto &[first, last] : ranges) {
        for (int code = first; code <= last; ++code)
            entries.append({code, QString(QChar(code))});
    }
    return entries;
}

} // namespace

const QList<ChartCategory> &categories()
{
    // Icons are ligature names of the Material Icons font, one distinct icon per tab that reads at
    // tab size: a boxed "A", the two sizes of T, a boxed "123" and the hash sign.
    static const QList<ChartCategory> chart{
        {QStringLiteral("A - Z"), QStringLiteral("font_download"), entriesFor({{65, 90}})},
        {QStringLiteral("a - z"), QStringLiteral("text_fields"), entriesFor({{97, 122}})},
        {QStringLiteral("0 - 9"), QStringLiteral("pin"), entriesFor({{48, 57}})},
        {QStringLiteral(QT_TRANSLATE_NOOP("Chart", "Symbols")), QStringLiteral("tag"),
         entriesFor({{32, 47}, {58, 64}, {91, 96}, {123, 126}})},
    };
    return chart;
}

QString shownCharacter(const ChartEntry &entry)
{
    // A blank cell would read as a missing row, so the space is spelt out.
    return entry.code == 32 ? QCoreApplication::translate("Chart", "Space") : entry.character;
}

} // namespace chart
