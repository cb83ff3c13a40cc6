#include "app/Programme.h"

#include "app/ArretParSignal.h"
#include "app/MainFrame.h"
#include "common/Utilitaires.h"
#include "forms/season/Form_Protection.h"
#include "platform/DemandeMotDePasse.h"
#include "platform/TraitementTexte.h"
#include "platform/qt/BoiteMessageQt.h"
#include "platform/qt/LibreOffice.h"
#include "preferences/Preferences.h"

#include <QApplication>
#include <QDebug>
#include <exception>

namespace {

// Every handler that can fail catches and shows its own error (ConnecterGestionnaire); an error
// that still reaches the event loop is a fault of the program, logged here as a last resort.
class TApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject *destinataire, QEvent *evenement) override
    {
        try {
            return QApplication::notify(destinataire, evenement);
        } catch (const std::exception &e) {
            qCritical().noquote() << QStringLiteral("Erreur non traitée :") << QString::fromUtf8(e.what());
        }
        return false;
    }
};

} // namespace

void InstallerPlateformeKorvanel()
{
    InstallerAfficheurMessages(AfficherBoiteMessage);
    InstallerDemandeMotDePasse(DemanderMotDePasseQt);
    InstallerDemarrageTraitementTexte(DemarrageLibreOffice());
}

int ExecuterKorvanel(int argc, char **argv)
{
    InitialisationUtilitaires();
    ChargerPreferences();

    int resultat = 0;
    {
        TApplication application(argc, argv);
        QApplication::setApplicationName(QStringLiteral("Korvanel"));
        InitialisationUtilitaires(); // the application object resets the process locale
        ChargerTraductionQt();
        InstallerPlateformeKorvanel();
        ArreterSurSignal();
        NettoyerDossiersPublipostage(); // the members' copies of a merge whose program was killed

        TMain main(QApplication::arguments().mid(1));
        main.show();
        resultat = application.exec();
    }

    EnregistrerPreferences();
    return resultat;
}
