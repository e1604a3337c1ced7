// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "historysection.h"

using namespace Qt::StringLiterals;

HistorySection::HistorySection(QString title, QString icon, QString body)
    : m_title(std::move(title)), m_icon(std::move(icon)), m_body(std::move(body))
{
}

const QList<HistorySection> &HistorySection::all()
{
    static const QList<HistorySection> sections{
        {u"Ancient Origins"_s, u"history_edu"_s,
         u"Long before computers, people noticed that the world often comes in pairs: day and "
         u"night, light and dark, yes and no. Many ancient cultures saw life as a balance of "
         u"two opposites. Hidden in that idea is the trick behind every computer: with just two "
         u"choices, repeated often enough, you can describe almost anything.\n\n"
         u"In ancient India, around 300 to 200 BC, a scholar named Pingala wrote the "
         u"Chandaḥśāstra, a book on the rhythms of Sanskrit poetry. Every syllable of a verse "
         u"is either short or long, so Pingala listed all the patterns of short and long "
         u"syllables and gave each its own number, a method much like counting in binary.\n\n"
         u"In China, the I Ching, or Book of Changes, is even older, going back to about 1000 "
         u"BC. It is built from hexagrams: stacks of six lines, each broken or unbroken. A "
         u"broken line stands for yin, an unbroken line for yang. Write yin as 0 and yang as 1, "
         u"and every hexagram becomes a six-digit binary number: 64 in all."_s},
        {u"Leibniz & Modern Binary"_s, u"auto_stories"_s,
         u"The binary number system we use today was set out by Gottfried Wilhelm Leibniz, a "
         u"German mathematician and philosopher who also helped to invent calculus. He worked "
         u"out how to count with only 0 and 1 in 1679. He explained it in letters from 1696 but "
         u"published it only in 1703.\n\n"
         u"In 1703 Leibniz published an article in French called \"Explication de l'Arithmétique "
         u"Binaire\", which means \"Explanation of Binary Arithmetic\". It showed how every number "
         u"can be written with just two digits, and it set out the rules for adding, "
         u"subtracting, multiplying and dividing binary numbers. Leibniz also saw a deeper "
         u"meaning in his system: 1 stood for something and 0 for nothing, and everything could "
         u"be built from the two.\n\n"
         u"Among the people he wrote to was Joachim Bouvet, a French missionary living in China. "
         u"In 1701 Leibniz sent him his binary arithmetic. Bouvet replied that an old "
         u"arrangement of the 64 I Ching hexagrams followed the same sequence: read as binary, "
         u"they counted from 0 to 63."_s},
        {u"Boolean Logic & Early Machines"_s, u"memory"_s,
         u"In 1854 the English mathematician George Boole published a book called \"An "
         u"Investigation of the Laws of Thought\". Boole wanted to write logic as algebra. In his "
         u"system every statement has one of only two values, TRUE or FALSE, and statements are "
         u"combined with simple operations that we now call AND, OR and NOT.\n\n"
         u"For more than 80 years Boolean algebra was mostly a subject for mathematicians. "
         u"Then, in 1937, Claude Shannon, a student at the Massachusetts Institute of "
         u"Technology (MIT), wrote a master's thesis about electrical switching circuits. He "
         u"showed that a switch that is ON or OFF behaves exactly like a 1 or a 0 in Boole's "
         u"algebra, so wired-up switches can carry out any logical operation, and arithmetic "
         u"too.\n\n"
         u"This insight became the foundation of digital circuit design: the chips inside a "
         u"phone or computer are huge collections of tiny switches that follow Boole's rules. "
         u"Shannon later founded information theory, the mathematics of sending and storing "
         u"messages, and he is known as the father of information theory."_s},
        {u"The Computer Revolution"_s, u"computer"_s,
         u"The first large electronic computers were built in the 1940s. ENIAC, completed in "
         u"1945 at the University of Pennsylvania, filled a room and used about 18,000 vacuum "
         u"tubes. It was general-purpose, able to solve many kinds of problems, but inside it "
         u"still counted in decimal.\n\n"
         u"In 1945 the mathematician John von Neumann wrote a report describing a new computer "
         u"called EDVAC. Its key idea was the stored program: the instructions that tell the "
         u"computer what to do are kept in the same memory as the data, and both are written in "
         u"binary. Almost every computer built since then follows this design.\n\n"
         u"Early computers were huge, hot and often broke down. The transistor, invented in "
         u"1947 at Bell Labs, was a small, reliable switch that replaced the vacuum tube. In "
         u"1958 Jack Kilby built the first integrated circuit, several parts on one piece of "
         u"material. From the 1950s to the 1970s computers shrank from whole rooms to desktops, "
         u"and chips kept improving until they held millions, and now billions, of binary "
         u"switches."_s},
        {u"Binary in the Modern World"_s, u"public"_s,
         u"Today binary is everywhere. Every photo you take, every song you play, every message "
         u"you send and every web page you open is stored and moved as a long sequence of 0s "
         u"and 1s.\n\n"
         u"Text becomes binary through codes such as ASCII and Unicode, which give every "
         u"character a number. The capital letter \"A\" is 65 in decimal, or 01000001 in binary. "
         u"Unicode covers well over a hundred thousand characters, from the world's writing "
         u"systems to emoji.\n\n"
         u"Pictures are made of tiny dots called pixels, each storing its amounts of red, green "
         u"and blue light as binary numbers. Sound is recorded by measuring the sound wave "
         u"thousands of times a second, each sample a binary number. A video is many pictures "
         u"shown one after another, with sound.\n\n"
         u"On the internet, data travels in small packets carrying binary addresses, which "
         u"routers read to pass each packet on until it arrives. And all of it still rests on "
         u"the two digits that Leibniz formalised over 300 years ago: 0 and 1."_s},
    };
    return sections;
}
