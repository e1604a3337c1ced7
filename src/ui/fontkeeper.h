// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include <QFont>
#include <QObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSet>

// Keeps the fonts of the texts Tavorin shows loaded for as long as the QML engine lives. Qt
// shares a loaded face between all the texts that use one font, but lets it go once no text
// holds it and its cache has grown, so each return to a screen would load the screen's fonts
// anew: a sixth of building the chart. Tavorin uses a few dozen fonts, and all of them again
// and again. Each screen hands over the fonts it showed as it leaves, ready for its next visit:
// nothing is added to the work of opening a screen.
class FontKeeper : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    void keep(const QFont &font);
    // Keeps the fonts of every text, text field and control label in the item and below it.
    Q_INVOKABLE void keepFontsOf(QQuickItem *item);

private:
    // Far above the fonts Tavorin uses; a bound, should sizes ever come from the window's.
    static constexpr qsizetype kMaxFonts = 128;

    QSet<QFont> m_fonts;
};
