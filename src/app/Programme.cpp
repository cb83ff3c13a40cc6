#include "app/Programme.h"

#include "app/MainFrame.h"
#include "common/Utilitaires.h"
#include "forms/Form_Protection.h"
#include "platform/qt/BoiteMessageQt.h"
#include "preferences/Preferences.h"

#include <QApplication>
#include <exception>

namespace {

// An error that reaches the event loop is shown in an error box, and the program goes on.
class TApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject *destinataire, QEvent *evenement) override
    {
        try {
            return QApplication::notify(destinataire, evenement);
        } catch (const EConvertError &e) {
            AfficherMessage(e.Message(), QStringLiteral("Erreur"), Mb::Erreur);
        } catch (const std::exception &e) {
            AfficherMessage(QString::fromUtf8(e.what()), QStringLiteral("Erreur"), Mb::Erreur);
        }
        return false;
    }
};

} // namespace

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
        InstallerBoiteMessageQt();
        InstallerDemandeMotDePasseQt();

        TMain main(QApplication::arguments().mid(1));
        main.show();
        resultat = application.exec();
    }

    EnregistrerPreferences();
    return resultat;
}
