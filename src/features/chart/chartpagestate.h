// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include "chartmodels.h"

#include <QObject>
#include <QQmlEngine>

// What the reference chart screen keeps while it is shown: the selected tab, which the tab bar
// and the swiped tab view both follow and both change. A new chart starts on the first tab.
class ChartPageState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(ChartCategoryModel *categories READ categories CONSTANT)

public:
    explicit ChartPageState(QObject *parent = nullptr);

    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index);
    ChartCategoryModel *categories() const { return m_categories; }
    // Moves the selection by `delta` tabs, stopping at the first and the last.
    Q_INVOKABLE void step(int delta);

signals:
    void currentIndexChanged();

private:
    ChartCategoryModel *m_categories;
    int m_currentIndex = 0;
};
