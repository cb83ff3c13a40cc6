// Test entry: an offscreen application, "." as the decimal separator, settings in a folder
// of the test's own, and messages recorded instead of shown.

#include "common/Utilitaires.h"
#include "support/Enregistreur.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir reglages;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, reglages.path());
    QApplication application(argc, argv);
    InitialisationUtilitaires();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new TEnvironnementMessages);
    return RUN_ALL_TESTS();
}
