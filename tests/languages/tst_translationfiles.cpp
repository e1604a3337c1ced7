// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

// Tavorin's translation files against its sources: every text the sources mark for translation
// has a finished translation in every language, with the placeholders of its source; and the
// desktop entry and the software-centre page speak every language too.
namespace {

const QStringList kLanguages{QStringLiteral("de"),    QStringLiteral("fr"), QStringLiteral("es"),
                             QStringLiteral("pt_BR"), QStringLiteral("it"), QStringLiteral("ar")};

// The plural forms, by index, that stand for one number alone and may word it without "%n":
// Arabic's forms for 0, 1 and 2 ("درسًا آخر", one more lesson; "درسين آخرين", two more lessons).
const QMap<QString, QList<int>> kFormsForOneNumber{{QStringLiteral("ar"), {0, 1, 2}}};

struct Message
{
    QString source;
    QString comment;
    bool plural = false;
    bool finished = false;
    QStringList translations; // one per plural form
};

// Messages by "context / source / comment".
using Messages = QMap<QString, Message>;

Messages readTs(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("Cannot read %s", qPrintable(path));
    Messages messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            if (xml.isEndElement() && xml.name() == u"message")
                messages.insert(context + QStringLiteral(" / ") + message.source +
                                    QStringLiteral(" / ") + message.comment,
                                message);
            continue;
        }
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            message = Message{};
            message.plural = xml.attributes().value(QLatin1String("numerus")) == u"yes";
        } else if (xml.name() == u"source") {
            message.source = xml.readElementText();
        } else if (xml.name() == u"comment") {
            message.comment = xml.readElementText();
        } else if (xml.name() == u"translation") {
            message.finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            if (!message.plural)
                message.translations << xml.readElementText();
        } else if (xml.name() == u"numerusform") {
            message.translations << xml.readElementText();
        }
    }
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

// The placeholders of a text, sorted: "%1", "%2", "%n".
QStringList placeholders(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%(?:n|[1-9])"));
    QStringList found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

QString fileText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("Cannot read %s", qPrintable(path));
    return QString::fromUtf8(file.readAll());
}

} // namespace

class TestTranslationFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // What the sources mark for translation today, as lupdate reads them.
        QVERIFY(m_dir.isValid());
        const QString current = m_dir.filePath(QStringLiteral("current.ts"));
        QProcess lupdate;
        lupdate.start(QStringLiteral(TAVORIN_LUPDATE),
                      {QStringLiteral("-silent"), QStringLiteral("-locations"),
                       QStringLiteral("none"), QStringLiteral(TAVORIN_SOURCE_DIR "/src"),
                       QStringLiteral("-ts"), current});
        QVERIFY(lupdate.waitForFinished(60000));
        QCOMPARE(lupdate.exitCode(), 0);
        m_current = readTs(current);
        QVERIFY(m_current.size() > 100);
    }

    void everyTextTranslated_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : kLanguages)
            QTest::newRow(qPrintable(language)) << language;
    }
    void everyTextTranslated()
    {
        QFETCH(QString, language);
        const Messages translated =
            readTs(QStringLiteral(TAVORIN_SOURCE_DIR "/translations/tavorin_%1.ts").arg(language));
        QStringList faults;
        for (auto it = m_current.cbegin(); it != m_current.cend(); ++it) {
            const Message found = translated.value(it.key());
            if (!found.finished || found.translations.isEmpty() ||
                found.translations.contains(QString())) {
                faults << QStringLiteral("not translated: ") + it.key();
                continue;
            }
            for (qsizetype form = 0; form < found.translations.size(); ++form) {
                const QString &translation = found.translations.at(form);
                QStringList expected = placeholders(it->source);
                if (it->plural && kFormsForOneNumber.value(language).contains(form) &&
                    !translation.contains(QLatin1String("%n")))
                    expected.removeAll(QStringLiteral("%n"));
                if (placeholders(translation) != expected)
                    faults << QStringLiteral("placeholders differ: %1 -> %2")
                                  .arg(it->source, translation);
            }
        }
        // A text the sources no longer have is left over from an old source text.
        for (auto it = translated.cbegin(); it != translated.cend(); ++it) {
            if (!m_current.contains(it.key()))
                faults << QStringLiteral("no longer in the sources: ") + it.key();
        }
        if (!faults.isEmpty())
            QFAIL(qPrintable(faults.join(u'\n')));
    }

    // English keeps its source texts; its file holds exactly the plural forms, each finished.
    void englishPluralsOnly()
    {
        const Messages english =
            readTs(QStringLiteral(TAVORIN_SOURCE_DIR "/translations/tavorin_en.ts"));
        QStringList plurals;
        for (auto it = m_current.cbegin(); it != m_current.cend(); ++it) {
            if (it->plural)
                plurals << it.key();
        }
        QCOMPARE(english.keys(), plurals);
        for (const Message &message : english) {
            QVERIFY(message.finished);
            QCOMPARE(message.translations.size(), 2);
            QVERIFY(!message.translations.at(0).contains(u"(s)"));
        }
    }

    // The desktop entry and the software-centre page carry each language, item for item.
    void desktopFilesTranslated_data() { everyTextTranslated_data(); }
    void desktopFilesTranslated()
    {
        QFETCH(QString, language);
        const QString desktop =
            fileText(QStringLiteral(TAVORIN_SOURCE_DIR "/packaging/io.tavorin.Tavorin.desktop"));
        for (const QString &key : {QStringLiteral("GenericName"), QStringLiteral("Comment")}) {
            QVERIFY2(QRegularExpression(QStringLiteral("^%1\\[%2\\]=\\S").arg(key, language),
                                        QRegularExpression::MultilineOption)
                         .match(desktop)
                         .hasMatch(),
                     qPrintable(key));
        }
        const QString metainfo = fileText(
            QStringLiteral(TAVORIN_SOURCE_DIR "/packaging/io.tavorin.Tavorin.metainfo.xml"));
        for (const QString &element :
             {QStringLiteral("summary"), QStringLiteral("p"), QStringLiteral("li")}) {
            const auto count = [&](const QString &attribute) {
                return metainfo.count(
                    QRegularExpression(QStringLiteral("<%1%2>").arg(element, attribute)));
            };
            QCOMPARE(count(QStringLiteral(" xml:lang=\"%1\"").arg(language)), count(QString()));
        }
    }

    // One short glossary per language keeps its words the same throughout.
    void glossaries_data() { everyTextTranslated_data(); }
    void glossaries()
    {
        QFETCH(QString, language);
        const QString glossary = fileText(
            QStringLiteral(TAVORIN_SOURCE_DIR "/translations/glossary/%1.md").arg(language));
        for (const char *term :
             {"binary", "digit", "bit", "place value", "code", "letter", "lesson"})
            QVERIFY2(glossary.contains(QLatin1String(term), Qt::CaseInsensitive), term);
    }

private:
    QTemporaryDir m_dir;
    Messages m_current;
};

QTEST_GUILESS_MAIN(TestTranslationFiles)
#include "tst_translationfiles.moc"
