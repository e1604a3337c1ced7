// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "pattern.h"

#include <QPainter>
#include <QRandomGenerator>

// Restarts the same random sequence on every call, so repaints at one size show identical digits
// and offsets; a new width can change the number of columns and so reshuffle the rows below the
// first.
void Pattern::paint(QPainter *painter)
{
    QRandomGenerator random(42);
    QFont font(QStringLiteral("monospace"), -1);
    font.setPixelSize(20);
    font.setBold(true);
    painter->setFont(font);
    const double w = width();
    const double h = height();
    for (double y = 0; y < h; y += 30) {
        // Alpha rises from 0 in the top row to at most 76: with h = 600, y = 300 gives 38.
        painter->setPen(QColor(255, 255, 255, qRound(y / h * 0.3 * 255)));
        for (double x = 0; x < w; x += 30) {
            const bool one = random.bounded(2) == 0;
            const double dx = random.generateDouble() - 0.5;
            const double dy = random.generateDouble() - 0.5;
            painter->drawText(QPointF(x + dx * 10, y + dy * 10 + 20),
                              one ? QStringLiteral("1") : QStringLiteral("0"));
        }
    }
}
