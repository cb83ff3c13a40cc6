#include "app/Programme.h"

#include "app/MainFrame.h"
#include "common/Utilitaires.h"
#include "forms/Form_Protection.h"
#include "platform/qt/BoiteMessageQt.h"
#include "preferences/Preferences.h"

#include <QApplication>

int ExecuterKorvanel(int argc, char **argv)
{
    InitialisationUtilitaires();
    ChargerPreferences();

    int resultat = 0;
    {
        QApplication application(argc, argv);
        QApplication::setApplicationName(QStringLiteral("Korvanel"));
        InitialisationUtilitaires(); // the application object resets the process locale
        InstallerBoiteMessageQt();
        InstallerDemandeMotDePasseQt();

        TMain main;
        main.show();
        resultat = application.exec();
    }

    EnregistrerPreferences();
    return resultat;
}
