// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "historysection.h"

#include "spokenform.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

// Holds the chapters' English source texts and turns them into the learner's language when they
// are read. all() builds one shared list on first use, and each entry passes through this
// constructor, which keeps its title, icon name and body untranslated. title() and body() then use
// the stored English as the key of a lookup in the HistorySection context. Since no translated
// text is stored, a getter called after the translators change answers in the new language, while
// the record itself stays the same.
HistorySection::HistorySection(QString title, QString icon, QString body)
    : m_title(std::move(title)), m_icon(std::move(icon)), m_body(std::move(body))
{
}

QString HistorySection::title() const
{
    // The stored title is the lookup key, so it must match the source text in the translation
    // files to the letter. Without a matching entry translate() returns the source, and the
    // learner sees the English title. The key goes out as UTF-8, which translate() expects. The
    // byte array from toUtf8() is a temporary that lives until the end of the full expression, so
    // constData() stays valid for the whole call.
    return QCoreApplication::translate("HistorySection", m_title.toUtf8().constData());
}

// Translates first and marks the number afterwards, so the translation files hold plain digits. A
// chapter without the number comes back just as translated.
QString HistorySection::body() const
{
    // The one binary number the sections write, the code of "A", is marked as binary in every
    // language: it is read digit by digit and keeps its order inside a right-to-left sentence.
    static const QString letterA = u"01000001"_s;
    // The number is found by its exact eight digits: a translation that groups them as 0100 0001,
    // or writes them in another script's digits, does not match and stays unmarked. replace()
    // works on the string that translate() returned and not on m_body, so each call starts from
    // the plain source and the marking cannot pile up.
    return QCoreApplication::translate("HistorySection", m_body.toUtf8().constData())
        .replace(letterA, spoken::markedBinary(letterA));
}

// The order of the entries carries meaning: HistoryPageState uses the position as the row, shows
// it plus one as the section number, and opens the positions below the learner's count. With a
// count of 2, the entries at 0 and 1 are open. Moving or inserting an entry therefore changes
// which chapter a given amount of progress opens.
const QList<HistorySection> &HistorySection::all()
{
    // Built on the first call, once, even if several threads arrive together. QT_TRANSLATE_NOOP
    // only marks a text for extraction and leaves the English in place; its context must stay the
    // one that title() and body() look up, or the translations are not found. Editing an English
    // text changes its key, so its translations must be updated with it. Icon names are not
    // marked, as they are not translated.
    static const QList<HistorySection> sections{
        {QT_TRANSLATE_NOOP("HistorySection", "Ancient Origins"), u"history_edu"_s,
         QT_TRANSLATE_NOOP(
             "HistorySection",
             "Long before computers, people noticed that the world often comes in pairs: day and "
             "night, light and dark, yes and no. Many ancient cultures saw life as a balance of "
             "two opposites. Hidden in that idea is the trick behind every computer: with just two "
             "choices, repeated often enough, you can describe almost anything.\n\n"
             "In ancient India, around 300 to 200 BC, a scholar named Pingala wrote the "
             "Chandaḥśāstra, a book on the rhythms of Sanskrit poetry. Every syllable of a verse "
             "is either short or long, so Pingala listed all the patterns of short and long "
             "syllables and gave each its own number, a method much like counting in binary.\n\n"
             "In China, the I Ching, or Book of Changes, is even older, going back to about 1000 "
             "BC. It is built from hexagrams: stacks of six lines, each broken or unbroken. A "
             "broken line stands for yin, an unbroken line for yang. Write yin as 0 and yang as 1, "
             "and every hexagram becomes a six-digit binary number: 64 in all.")},
        {QT_TRANSLATE_NOOP("HistorySection", "Leibniz & Modern Binary"), u"auto_stories"_s,
         QT_TRANSLATE_NOOP(
             "HistorySection",
             "The binary number system we use today was set out by Gottfried Wilhelm Leibniz, a "
             "German mathematician and philosopher who also helped to invent calculus. He worked "
             "out how to count with only 0 and 1 in 1679. He explained it in letters from 1696 but "
             "published it only in 1703.\n\n"
             "In 1703 Leibniz published an article in French called \"Explication de "
             "l'Arithmétique "
             "Binaire\", which means \"Explanation of Binary Arithmetic\". It showed how every "
             "number "
             "can be written with just two digits, and it set out the rules for adding, "
             "subtracting, multiplying and dividing binary numbers. Leibniz also saw a deeper "
             "meaning in his system: 1 stood for something and 0 for nothing, and everything could "
             "be built from the two.\n\n"
             "Among the people he wrote to was Joachim Bouvet, a French missionary living in "
             "China. "
             "In 1701 Leibniz sent him his binary arithmetic. Bouvet replied that an old "
             "arrangement of the 64 I Ching hexagrams followed the same sequence: read as binary, "
             "they counted from 0 to 63.")},
        {QT_TRANSLATE_NOOP("HistorySection", "Boolean Logic & Early Machines"), u"memory"_s,
         QT_TRANSLATE_NOOP(
             "HistorySection",
             "In 1854 the English mathematician George Boole published a book called \"An "
             "Investigation of the Laws of Thought\". Boole wanted to write logic as algebra. In "
             "his "
             "system every statement has one of only two values, TRUE or FALSE, and statements are "
             "combined with simple operations that we now call AND, OR and NOT.\n\n"
             "For more than 80 years Boolean algebra was mostly a subject for mathematicians. "
             "Then, in 1937, Claude Shannon, a student at the Massachusetts Institute of "
             "Technology (MIT), wrote a master's thesis about electrical switching circuits. He "
             "showed that a switch that is ON or OFF behaves exactly like a 1 or a 0 in Boole's "
             "algebra, so wired-up switches can carry out any logical operation, and arithmetic "
             "too.\n\n"
             "This insight became the foundation of digital circuit design: the chips inside a "
             "phone or computer are huge collections of tiny switches that follow Boole's rules. "
             "Shannon later founded information theory, the mathematics of sending and storing "
             "messages, and he is known as the father of information theory.")},
        {QT_TRANSLATE_NOOP("HistorySection", "The Computer Revolution"), u"computer"_s,
         QT_TRANSLATE_NOOP(
             "HistorySection",
             "The first large electronic computers were built in the 1940s. ENIAC, completed in "
             "1945 at the University of Pennsylvania, filled a room and used about 18,000 vacuum "
             "tubes. It was general-purpose, able to solve many kinds of problems, but inside it "
             "still counted in decimal.\n\n"
             "In 1945 the mathematician John von Neumann wrote a report describing a new computer "
             "called EDVAC. Its key idea was the stored program: the instructions that tell the "
             "computer what to do are kept in the same memory as the data, and both are written in "
             "binary. Almost every computer built since then follows this design.\n\n"
             "Early computers were huge, hot and often broke down. The transistor, invented in "
             "1947 at Bell Labs, was a small, reliable switch that replaced the vacuum tube. In "
             "1958 Jack Kilby built the first integrated circuit, several parts on one piece of "
             "material. From the 1950s to the 1970s computers shrank from whole rooms to desktops, "
             "and chips kept improving until they held millions, and now billions, of binary "
             "switches.")},
        {QT_TRANSLATE_NOOP("HistorySection", "Binary in the Modern World"), u"public"_s,
         QT_TRANSLATE_NOOP(
             "HistorySection",
             "Today binary is everywhere. Every photo you take, every song you play, every message "
             "you send and every web page you open is stored and moved as a long sequence of 0s "
             "and 1s.\n\n"
             "Text becomes binary through codes such as ASCII and Unicode, which give every "
             "character a number. The capital letter \"A\" is 65 in decimal, or 01000001 in "
             "binary. "
             "Unicode covers well over a hundred thousand characters, from the world's writing "
             "systems to emoji.\n\n"
             "Pictures are made of tiny dots called pixels, each storing its amounts of red, green "
             "and blue light as binary numbers. Sound is recorded by measuring the sound wave "
             "thousands of times a second, each sample a binary number. A video is many pictures "
             "shown one after another, with sound.\n\n"
             "On the internet, data travels in small packets carrying binary addresses, which "
             "routers read to pass each packet on until it arrives. And all of it still rests on "
             "the two digits that Leibniz formalised over 300 years ago: 0 and 1.")},
    };
    // The reference stays valid until static objects are destroyed at exit. A caller that keeps
    // its own QList, as HistoryPageState does, shares the data implicitly.
    return sections;
}
