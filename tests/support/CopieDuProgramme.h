#pragma once
// A second copy of the running test program, run on one of its tests: the other process that a
// test needs (a second Korvanel on the same season, a program ended mid-run, another screen).

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

// Starts `processus` on the test `test` (a disabled one too), after Qt's own `options`; its
// environment and channels are the caller's to set before.
inline void DemarrerCopieDuProgramme(QProcess &processus, const QString &test, const QStringList &options = {})
{
    processus.start(QCoreApplication::applicationFilePath(),
                    options + QStringList{QStringLiteral("--gtest_also_run_disabled_tests"),
                                          QStringLiteral("--gtest_filter=") + test});
}
