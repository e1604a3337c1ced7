// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "chartpagestate.h"

// Holds the selected tab and signals only real changes, so views that both follow and set it do
// not keep notifying each other.
ChartPageState::ChartPageState(QObject *parent)
    : QObject(parent), m_categories(new ChartCategoryModel(this))
{
}

void ChartPageState::setCurrentIndex(int index)
{
    if (index == m_currentIndex)
        return;
    m_currentIndex = index;
    emit currentIndexChanged();
}

void ChartPageState::step(int delta)
{
    const int last = m_categories->rowCount() - 1;
    // From tab 3 of 0 to 3, step(1) stays at 3 and emits nothing.
    setCurrentIndex(qBound(0, m_currentIndex + delta, last));
}
