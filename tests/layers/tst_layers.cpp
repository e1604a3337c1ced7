// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

// Tavorin's QML modules use only the layers below them. The C++ libraries are held to that by the
// build (each publishes only its own folder and links only downwards); QML tooling resolves any
// module it can find, so this reads every module's declared dependencies and every QML file's
// imports against the table of layers.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Layers from the bottom. The core (layer 0) and persistence (layer 1) have no QML module. Modules
// of one layer never use each other: the features stand side by side, as do the user-interface
// kit's rendering and screen-reader parts.
const QHash<QString, int> &layers()
{
    static const QHash<QString, int> table{
        {QStringLiteral("Tavorin.Ui.Render"), 2}, {QStringLiteral("Tavorin.Ui.Access"), 2},
        {QStringLiteral("Tavorin.Ui"), 3},        {QStringLiteral("Tavorin.Home"), 4},
        {QStringLiteral("Tavorin.Learning"), 4},  {QStringLiteral("Tavorin.Practice"), 4},
        {QStringLiteral("Tavorin.History"), 4},   {QStringLiteral("Tavorin.Chart"), 4},
        {QStringLiteral("Tavorin.App"), 5},
    };
    return table;
}

QString read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// What one module says it uses: its URI, the Tavorin modules among its declared dependencies,
// and the Tavorin modules each of its QML files imports.
struct Module
{
    QString folder;
    QString uri;
    QStringList dependencies;
    QHash<QString, QStringList> imports; // by file name
};

QList<Module> modulesUnder(const QString &sourceRoot)
{
    static const QRegularExpression declared(
        QStringLiteral(R"(tavorin_add_module\(\s*\w+\s+URI\s+([\w.]+)((?:\s+[^()]*?)?)\))"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tavorinModule(QStringLiteral(R"(\bTavorin(?:\.\w+)+)"));
    static const QRegularExpression importLine(QStringLiteral(R"(^import\s+(Tavorin[\w.]*))"),
                                               QRegularExpression::MultilineOption);
    QList<Module> modules;
    QDirIterator lists(sourceRoot, {QStringLiteral("CMakeLists.txt")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (lists.hasNext()) {
        const QString list = lists.next();
        const QRegularExpressionMatch match = declared.match(read(list));
        if (!match.hasMatch())
            continue;
        Module module{QFileInfo(list).path(), match.captured(1), {}, {}};
        // The dependencies are the Tavorin modules named before the list of QML files.
        const QString options = match.captured(2).section(QStringLiteral("QML_FILES"), 0, 0);
        auto names = tavorinModule.globalMatch(options);
        while (names.hasNext())
            module.dependencies << names.next().captured();
        const QDir folder(module.folder);
        for (const QString &file : folder.entryList({QStringLiteral("*.qml")}, QDir::Files)) {
            auto lines = importLine.globalMatch(read(folder.filePath(file)));
            while (lines.hasNext())
                module.imports[file] << lines.next().captured(1);
        }
        modules << module;
    }
    return modules;
}

// Every use of a module that runs up or across the layers, one line each; empty when the tree
// is in order.
QStringList violations(const QString &sourceRoot)
{
    QStringList found;
    const auto check = [&](const Module &module, const QString &where, const QString &used) {
        if (used == module.uri)
            return;
        if (!layers().contains(used))
            found << QStringLiteral("%1 uses %2, a module outside the layers").arg(where, used);
        else if (layers().value(used) >= layers().value(module.uri))
            found << QStringLiteral("%1 (%2) uses %3, which is not below it")
                         .arg(where, module.uri, used);
    };
    for (const Module &module : modulesUnder(sourceRoot)) {
        if (!layers().contains(module.uri)) {
            found << QStringLiteral("%1 is missing from the table of layers").arg(module.uri);
            continue;
        }
        for (const QString &dependency : module.dependencies)
            check(module, module.folder + QStringLiteral("/CMakeLists.txt"), dependency);
        for (auto file = module.imports.cbegin(); file != module.imports.cend(); ++file) {
            const QString where = module.folder + u'/' + file.key();
            for (const QString &used : file.value()) {
                check(module, where, used);
                // The build files show every module a file imports.
                if (used != module.uri && !module.dependencies.contains(used))
                    found << QStringLiteral("%1 imports %2, which its module does not declare")
                                 .arg(where, used);
            }
        }
    }
    return found;
}

// What a library's CMakeLists.txt links it with, and which Qt headers its sources include.
struct Linked
{
    QStringList libraries;
    QStringList qtModules; // "QtQml" for #include <QtQml/...> or <QQmlEngine>
};

Linked linkedIn(const QString &folder, const QString &target)
{
    static const QRegularExpression include(QStringLiteral(R"(^#include\s*<(Qt\w+/|Q\w+))"),
                                            QRegularExpression::MultilineOption);
    Linked linked;
    const QRegularExpression links(
        QStringLiteral(R"(target_link_libraries\(\s*%1\s+([^)]*)\))").arg(target));
    auto matches = links.globalMatch(read(folder + QStringLiteral("/CMakeLists.txt")));
    while (matches.hasNext()) {
        for (const QString &word : matches.next().captured(1).simplified().split(u' ')) {
            if (word != u"PUBLIC" && word != u"PRIVATE" && word != u"INTERFACE")
                linked.libraries << word;
        }
    }
    for (const QString &file :
         QDir(folder).entryList({QStringLiteral("*.h"), QStringLiteral("*.cpp")})) {
        auto lines = include.globalMatch(read(folder + u'/' + file));
        while (lines.hasNext()) {
            const QString header = lines.next().captured(1);
            if (header.startsWith(u"QQml") || header.startsWith(u"QJS") || header == u"QtQml/")
                linked.qtModules << file + QStringLiteral(": QtQml");
        }
    }
    return linked;
}

void write(const QString &path, const QString &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

} // namespace

class TestLayers : public QObject
{
    Q_OBJECT

private slots:
    void tavorinKeepsItsLayers()
    {
        const QString sources = QStringLiteral(TAVORIN_SOURCE_DIR "/src");
        QCOMPARE(modulesUnder(sources).size(), layers().size());
        const QStringList found = violations(sources);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    // The core and the persistence layer are plain C++: QtCore alone, and no QML header.
    void plainLayersUseQtCoreAlone_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("libraries");
        QTest::newRow("core") << "core"
                              << "tavorin_core" << QStringList{"Qt6::Core"};
        QTest::newRow("persistence")
            << "persistence"
            << "tavorin_persistence" << QStringList{"Qt6::Core", "tavorin_core"};
    }
    void plainLayersUseQtCoreAlone()
    {
        QFETCH(QString, folder);
        QFETCH(QString, target);
        QFETCH(QStringList, libraries);
        const Linked linked = linkedIn(QStringLiteral(TAVORIN_SOURCE_DIR "/src/") + folder, target);
        QCOMPARE(linked.libraries, libraries);
        QVERIFY2(linked.qtModules.isEmpty(), qPrintable(linked.qtModules.join(u'\n')));
    }

    // The check itself, on a small tree of two modules: a feature that imports another feature or
    // the app, or declares such a dependency, is caught; one that imports the kit is not.
    void catchesUpwardAndSidewaysUses_data()
    {
        QTest::addColumn<QString>("dependencies");
        QTest::addColumn<QString>("imports");
        QTest::addColumn<int>("expected");
        QTest::newRow("the kit, declared") << "Tavorin.Ui"
                                           << "import Tavorin.Ui" << 0;
        QTest::newRow("the kit, undeclared") << ""
                                             << "import Tavorin.Ui" << 1;
        QTest::newRow("another feature") << "Tavorin.History"
                                         << "import Tavorin.History" << 2;
        QTest::newRow("the app") << ""
                                 << "import QtQuick\nimport Tavorin.App" << 2;
        QTest::newRow("an unknown module") << "Tavorin.Extra"
                                           << "" << 1;
    }
    void catchesUpwardAndSidewaysUses()
    {
        QFETCH(QString, dependencies);
        QFETCH(QString, imports);
        QFETCH(int, expected);
        QTemporaryDir root;
        write(root.filePath("ui/CMakeLists.txt"),
              "tavorin_add_module(tavorin_ui URI Tavorin.Ui\n    QML_FILES Colors.qml\n)\n");
        write(root.filePath("ui/Colors.qml"), "import QtQuick\nQtObject {}\n");
        write(root.filePath("features/learning/CMakeLists.txt"),
              "tavorin_add_module(tavorin_learning URI Tavorin.Learning\n    DEPENDENCIES " +
                  dependencies + "\n    QML_FILES LearningPage.qml\n)\n");
        write(root.filePath("features/learning/LearningPage.qml"), imports + "\nItem {}\n");
        const QStringList found = violations(root.path());
        QVERIFY2(found.size() == expected, qPrintable(found.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(TestLayers)

#include "tst_layers.moc"
