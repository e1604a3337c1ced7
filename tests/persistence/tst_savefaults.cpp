// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "inidocument.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QByteArray kStart = "[General]\nlanguage=en\n\n[Practice]\nbinary_to_decimal_answered=10\n"
                          "binary_to_decimal_right=7\nbinary_to_decimal_streak=3\n"
                          "binary_to_decimal_best=5\n\n[Window]\nsize=800x600\n";
const QString kAnswered = QStringLiteral("Practice/binary_to_decimal_answered");

// One practiser's answer saved with one call failing, and what became of it.
struct Run
{
    int counted = -1;   // calls of the save on the folder
    QString failedCall; // "function:name" of the one that failed
    bool landed = false;
    QString output;
    QString quitting; // the output from the store's last save on
    QByteArray file;
    QStringList folder;

    // For a failure message: what the practiser said, the file and what the folder holds.
    QByteArray story() const
    {
        return (output + u'\n' + QString::fromUtf8(file) + u'\n' + folder.join(u' ')).toUtf8();
    }
};

} // namespace

// A save with a system call failing, each call of it in turn, as a failing disk would make it:
// the answer it carries is counted exactly once. A save that failed before its new file had
// the file's name gives its changes to the save on quitting; one that failed after, at the
// folder's sync, has landed and must say so, or quitting would count the answer again.
class TestSaveFaults : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_folder;
    QString m_path;

    // One right answer of binary to decimal, with the nth call of its save failing; the store's
    // last save, on quitting, runs without a fault.
    Run answerWithFault(int n)
    {
        Run run;
        QDir folder(m_folder);
        if (!folder.removeRecursively() || !QDir().mkpath(m_folder))
            return run;
        QFile start(m_path);
        if (!start.open(QIODevice::WriteOnly) || start.write(kStart) != kStart.size())
            return run;
        start.close();

        QProcess practiser;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(TAVORIN_FAULTSHIM));
        practiser.setProcessEnvironment(environment);
        practiser.setProcessChannelMode(QProcess::MergedChannels);
        practiser.start(QStringLiteral(TAVORIN_PRACTISER),
                        {m_path, QStringLiteral("fault"), QString::number(n),
                         QStringLiteral("answer"), QStringLiteral("binary_to_decimal"),
                         QStringLiteral("1"), QStringLiteral("R")});
        const bool finished = practiser.waitForFinished(10000);
        run.output = QString::fromUtf8(practiser.readAll());
        if (!finished || practiser.exitStatus() != QProcess::NormalExit ||
            practiser.exitCode() != 0)
            return run;

        static const QRegularExpression calls(QStringLiteral("^calls (\\d+) (.*)$"),
                                              QRegularExpression::MultilineOption);
        const QRegularExpressionMatch found = calls.match(run.output);
        if (!found.hasMatch())
            return run;
        run.counted = found.captured(1).toInt();
        for (const QString &call : found.captured(2).split(u' ')) {
            if (call.endsWith(u'!'))
                run.failedCall = call.chopped(1);
        }
        // The new file's random name, for a steady message.
        static const QRegularExpression random(QStringLiteral("\\.new-[0-9a-f]{8}"));
        run.failedCall.replace(random, QStringLiteral(".new-*"));
        run.landed = run.output.contains(QStringLiteral("\nsave landed\n"));
        run.quitting = run.output.mid(run.output.indexOf(QStringLiteral("\nquitting\n")));
        QFile file(m_path);
        run.file = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        run.folder = folder.entryList(QDir::Files | QDir::Hidden);
        return run;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_folder = m_dir.filePath(QStringLiteral("Tavorin"));
        m_path = m_folder + QStringLiteral("/Tavorin.conf");
    }

    void countsTheAnswerOnceWhicheverCallFails()
    {
        QStringList failedCalls;
        bool landedDespiteTheFolderSync = false;
        // Until the save makes fewer calls than the one to fail: then every call has failed once.
        for (int n = 1;; ++n) {
            const Run run = answerWithFault(n);
            QVERIFY2(run.counted >= 0, qPrintable(run.output));
            if (run.counted < n)
                break;
            QVERIFY2(n < 100, "the save never ends");
            failedCalls << QStringLiteral("%1 %2%3").arg(n).arg(
                run.failedCall, run.landed ? QString() : QStringLiteral(" *"));
            const QByteArray story =
                QStringLiteral("call %1 failed, %2:\n").arg(n).arg(run.failedCall).toUtf8() +
                run.story();

            const preferencefile::IniDocument file = preferencefile::IniDocument::parse(run.file);
            QVERIFY2(!file.isDamaged() && file.value(QStringLiteral("Window/size")) == "800x600",
                     story.constData());
            QVERIFY2(!run.folder.join(u' ').contains(QStringLiteral(".new-")), story.constData());
            // Never 12: a save that landed but was told as failed, then saved again on quitting.
            // 10 only when the save on quitting failed too, and said so.
            const QString answered = file.value(kAnswered).value_or(QString());
            const bool lostAndTold =
                answered == u"10" &&
                run.quitting.contains(QStringLiteral("Could not save the progress"));
            QVERIFY2(answered == u"11" || (lostAndTold && !run.landed), story.constData());
            if (answered == u"11")
                QVERIFY2(file.value(QStringLiteral("Practice/binary_to_decimal_right")) == "8",
                         story.constData());
            if (run.failedCall == u"fsync:.")
                landedDespiteTheFolderSync = run.landed;
        }
        // The case that once counted twice: the rename done, then the folder's sync failed.
        QVERIFY2(landedDespiteTheFolderSync,
                 qPrintable(QStringLiteral("calls failed in turn (* told as failed):\n") +
                            failedCalls.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(TestSaveFaults)
#include "tst_savefaults.moc"
