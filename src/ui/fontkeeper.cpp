// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "fontkeeper.h"

#include <QFontMetricsF>

void FontKeeper::keep(const QFont &font)
{
    if (m_fonts.size() >= kMaxFonts || m_fonts.contains(font))
        return;
    // Asking for a metric loads the face into this copy, which then holds it.
    QFontMetricsF(font).height();
    m_fonts.insert(font);
}

void FontKeeper::keepFontsOf(QQuickItem *item)
{
    if (!item)
        return;
    if (item->inherits("QQuickText") || item->inherits("QQuickTextInput") ||
        item->inherits("QQuickTextEdit"))
        keep(item->property("font").value<QFont>());
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        keepFontsOf(child);
}
