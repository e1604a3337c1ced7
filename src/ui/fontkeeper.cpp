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
