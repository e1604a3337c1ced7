#pragma once

#include <QFont>
#include <QObject>
#include <QQmlEngine>
#include <QSet>

// Keeps the fonts of the texts Tavorin shows loaded for as long as the QML engine lives. Qt
// shares a loaded face between all the texts that use one font, but lets it go once no text
// holds it and its cache has grown, so each return to a screen would load the screen's fonts
// anew: a sixth of building the chart. Tavorin uses a few dozen fonts, and all of them again
// and again. The kit's text components hand their fonts over as they are made.
class FontKeeper : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE void keep(const QFont &font);

private:
    // Far above the fonts Tavorin uses; a bound, should sizes ever come from the window's.
    static constexpr qsizetype kMaxFonts = 128;

    QSet<QFont> m_fonts;
};
