// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include "preferencestore.h"

#include <QFutureWatcher>
#include <QList>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;
class QTranslator;

// The language Tavorin speaks. The system's languages choose it (LANGUAGE, LC_ALL, LC_MESSAGES
// and LANG, as Qt reads them), English where none has a translation; a choice made on the home
// screen overrides them for Tavorin alone, is kept as `language=<code>` in the preference file's
// [General] group and takes effect at once: every translated text of the screens on show is
// made again, and the layout turns for a right-to-left language.
class Language : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The code chosen on the home screen, "de"; empty to follow the system.
    Q_PROPERTY(QString chosen READ chosen NOTIFY changed)
    // The code of the language in use: "en" where no translation matches.
    Q_PROPERTY(QString code READ code NOTIFY changed)
    Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY changed)
    // What the language button lists: "" (the system's language), then each code, English first.
    Q_PROPERTY(QStringList choices READ choices CONSTANT)

public:
    // Keeps the learner's choice in the store.
    explicit Language(PreferenceStore &store, QObject *parent = nullptr);
    // Keeps it in another store from now on.
    void setStore(PreferenceStore &store) { m_store = &store; }

    // The language of this run's services (see tavorin::Services), which QML shares; it
    // retranslates the engine's screens on a change.
    static Language *create(QQmlEngine *qml, QJSEngine *engine);

    // The codes Tavorin has translations for, English first.
    static QStringList codes();
    static QStringList choices() { return QStringList{QString()} + codes(); }
    // A language's own name for itself: "Deutsch", "العربية".
    Q_INVOKABLE static QString nativeName(const QString &code);
    // The language of the first of these UI languages (as QLocale lists them: "pt-BR", "de")
    // that Tavorin has, else "en"; the system's own when none are given.
    static QString systemLanguage(const QStringList &uiLanguages = QLocale::system().uiLanguages());

    QString chosen() const { return m_chosen; }
    QString code() const { return m_code; }
    bool rightToLeft() const;

    // Speaks the language the system asks for, before any screen is made.
    void start();
    // Takes the choice kept in the preference file, once it is read.
    void restoreChoice();
    // The engine whose translated bindings are made again on a change.
    void watch(QQmlEngine *engine);

    // Sets and keeps the choice; an empty code follows the system again.
    Q_INVOKABLE void choose(const QString &code);

signals:
    void changed();

private:
    // Speaks the language; false when it already did.
    bool use(const QString &code);
    void takeStoredChoice();
    void install(QTranslator *translator);

    QPointer<PreferenceStore> m_store;
    QString m_chosen;
    QString m_code;
    QList<QTranslator *> m_translators;
    QList<QPointer<QQmlEngine>> m_engines;
    // The store's load, when the choice kept in the file comes later than the first frame.
    QFutureWatcher<void> m_load;
};
