// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

// The floor's backdrop: random 0s and 1s on a 30-pixel grid, fading in from the top, painted
// afresh with QPainter (no cache), as a plain Qt Quick program would.
#pragma once

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class Pattern : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    using QQuickPaintedItem::QQuickPaintedItem;
    void paint(QPainter *painter) override;
};
