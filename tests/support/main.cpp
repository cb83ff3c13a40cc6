// Test entry: an offscreen application (on a real display when KORVANEL_TESTS_ECRAN is set), "."
// as the decimal separator, settings and desktop files in folders of the test's own, printers on
// the test's own print server, and messages recorded instead of shown.

#include "common/Utilitaires.h"
#include "support/Enregistreur.h"
#include "support/ServeurCups.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // Offscreen, unless a script runs the tests on a real display with a window manager.
    if (qEnvironmentVariableIsEmpty("KORVANEL_TESTS_ECRAN"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir reglages;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, reglages.path());
    // The desktop's files (the file association) go to the same folder, never to the user's.
    QTemporaryDir bureau;
    qputenv("XDG_DATA_HOME", QDir(bureau.path()).filePath(QStringLiteral("share")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", QDir(bureau.path()).filePath(QStringLiteral("config")).toLocal8Bit());
    // Printers are those of the test's own print server, never the machine's.
    TServeurCups::ReserverAdresse();
    QApplication application(argc, argv);
    InitialisationUtilitaires();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new TEnvironnementMessages);
    return RUN_ALL_TESTS();
}
