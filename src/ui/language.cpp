// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "language.h"

#include "preferencestore.h"
#include "services.h"
#include "wording.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QQmlEngine>
#include <QTranslator>
#include <chrono>
#include <utility>

namespace {

const QString kLanguageKey = QStringLiteral("language");
// Where the translations are built into Tavorin.
const QString kTranslations = QStringLiteral(":/i18n");

struct Named
{
    const char *code;
    const char *name;
};

// Each in its own name, as a learner looks for it.
constexpr Named kLanguages[] = {
    {"en", "English"},
    {"de", "Deutsch"},
    {"fr", "Français"},
    {"es", "Español"},
    {"pt_BR", "Português (Brasil)"},
    {"it", "Italiano"},
    {"ar", "العربية"},
};

// The code Tavorin has for a UI language as QLocale lists it ("pt-BR", "de"): the exact one,
// else one of the same language ("pt" gives "pt_BR"). Empty when none matches.
QString matching(const QString &uiLanguage)
{
    const QString name = QString(uiLanguage).replace(u'-', u'_');
    const QString language = name.section(u'_', 0, 0);
    QString sameLanguage;
    for (const Named &known : kLanguages) {
        const QString code = QString::fromLatin1(known.code);
        if (code.compare(name, Qt::CaseInsensitive) == 0)
            return code;
        if (sameLanguage.isEmpty() &&
            code.section(u'_', 0, 0).compare(language, Qt::CaseInsensitive) == 0)
            sameLanguage = code;
    }
    return sameLanguage;
}

} // namespace

Language::Language(PreferenceStore &store, QObject *parent) : QObject(parent), m_store(&store) {}

Language *Language::create(QQmlEngine *qml, QJSEngine *)
{
    Language *language = &tavorin::Services::current().language();
    QJSEngine::setObjectOwnership(language, QJSEngine::CppOwnership);
    language->watch(qml);
    return language;
}

QStringList Language::codes()
{
    QStringList result;
    for (const Named &known : kLanguages)
        result << QString::fromLatin1(known.code);
    return result;
}

QString Language::nativeName(const QString &code)
{
    for (const Named &known : kLanguages) {
        if (code == QLatin1String(known.code))
            return QString::fromUtf8(known.name);
    }
    return code;
}

QString Language::systemLanguage(const QStringList &uiLanguages)
{
    for (const QString &uiLanguage : uiLanguages) {
        if (const QString code = matching(uiLanguage); !code.isEmpty())
            return code;
    }
    return QStringLiteral("en");
}

bool Language::rightToLeft() const
{
    return wording::rightToLeft();
}

void Language::start()
{
    use(systemLanguage());
}

void Language::restoreChoice()
{
    if (!m_store)
        return;
    if (m_store->loadWithin(std::chrono::milliseconds(16))) {
        takeStoredChoice();
        return;
    }
    connect(&m_load, &QFutureWatcher<void>::finished, this, &Language::takeStoredChoice,
            Qt::UniqueConnection);
    m_load.setFuture(m_store->load());
}

void Language::takeStoredChoice()
{
    // The store as it is when the load comes in: it may have been replaced meanwhile.
    const QString stored = m_store ? m_store->text(kLanguageKey).value_or(QString()) : QString();
    // A code Tavorin does not know, as an edited file may hold, follows the system.
    const QString chosen = codes().contains(stored) ? stored : QString();
    const bool newChoice = std::exchange(m_chosen, chosen) != chosen;
    if (!use(m_chosen.isEmpty() ? systemLanguage() : m_chosen) && newChoice)
        emit changed();
}

void Language::watch(QQmlEngine *engine)
{
    if (engine && !m_engines.contains(engine))
        m_engines.append(engine);
}

void Language::choose(const QString &code)
{
    if (!code.isEmpty() && !codes().contains(code))
        return;
    if (m_store) {
        if (code.isEmpty())
            m_store->removeText(kLanguageKey);
        else
            m_store->setText(kLanguageKey, code);
        m_store->saveAgain();
    }
    const bool newChoice = std::exchange(m_chosen, code) != code;
    if (!use(code.isEmpty() ? systemLanguage() : code) && newChoice)
        emit changed();
}

bool Language::use(const QString &code)
{
    if (code == m_code && !m_translators.isEmpty())
        return false;
    for (QTranslator *translator : std::as_const(m_translators)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    m_translators.clear();
    // English keeps its source texts but for the plural forms ("1 more section", "2 more
    // sections"), which its own small translation gives. Those installed last are asked first.
    const auto load = [this](const QString &file, const QString &folder) {
        auto *translator = new QTranslator(this);
        if (translator->load(file, folder))
            install(translator);
        else
            delete translator;
    };
    load(QStringLiteral("tavorin_en"), kTranslations);
    if (code != QLatin1String("en")) {
        // Qt's own texts, where the system has them.
        load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        load(QStringLiteral("tavorin_") + code, kTranslations);
    }
    m_code = code;
    // The accessibility bus answers a screen reader's question for the application's language
    // with the default locale. Tavorin's texts format their numbers themselves, so Western
    // digits stay whatever the locale.
    QLocale::setDefault(QLocale(code));
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(rightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    for (const QPointer<QQmlEngine> &engine : std::as_const(m_engines)) {
        if (engine)
            engine->retranslate();
    }
    emit changed();
    return true;
}

void Language::install(QTranslator *translator)
{
    QCoreApplication::installTranslator(translator);
    m_translators.append(translator);
}
