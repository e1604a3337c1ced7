// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include <QList>
#include <QString>

// The reference chart's content: every printable ASCII code, grouped into four tabs.
namespace chart {

// One row: an ASCII code and the text shown for its character.
struct ChartEntry
{
    int code = 0;
    QString character;
};

// One tab: its caption, its Material Icons ligature and its rows in display order.
struct ChartCategory
{
    QString label;
    QString icon;
    QList<ChartEntry> entries;
};

// The four tabs, built once and shared by every chart screen.
const QList<ChartCategory> &categories();

// What a row shows of its character: the character itself, but for the space, which is spelt
// out in the learner's language ("Space").
QString shownCharacter(const ChartEntry &entry);

} // namespace chart
