// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "licencetext.h"

#include <QFile>
#include <QStringList>

// Loads the embedded licence once, on the first call, and keeps the unwrapped text for later
// calls.
QString LicenceText::read()
{
    static const QString text = [] {
        QFile file(QStringLiteral(":/tavorin/licence/GPL-3"));
        if (!file.open(QIODevice::ReadOnly))
            qWarning("The licence's text is missing from the program's resources");
        return unwrap(QString::fromUtf8(file.readAll()));
    }();
    return text;
}

QString LicenceText::unwrap(const QString &text)
{
    QStringList paragraphs;
    QStringList lines;
    qsizetype previousIndent = 0;
    const auto endParagraph = [&] {
        if (!lines.isEmpty())
            paragraphs.append(lines.join(QLatin1Char('\n')));
        lines.clear();
    };
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QString words = line.simplified();
        if (words.isEmpty()) {
            endParagraph();
            continue;
        }
        qsizetype indent = 0;
        while (indent < line.size() && line.at(indent).isSpace())
            ++indent;
        // The comparison is with the line just before, not the paragraph's first. After indents 2
        // and 0, an indent of 3 starts a new line, while a following 3 joins it.
        if (lines.isEmpty() || indent > previousIndent)
            lines.append(words);
        else
            lines.last() += QLatin1Char(' ') + words;
        previousIndent = indent;
    }
    // Text that does not end in a blank line still has its last paragraph waiting in lines.
    endParagraph();
    return paragraphs.join(QLatin1String("\n\n"));
}
