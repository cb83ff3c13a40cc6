#include "platform/qt/BoiteMessageQt.h"

#include "common/Utilitaires.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWindow>
#include <vector>

namespace {

// The program's windows in the order they were last activated, the latest last.
std::vector<QPointer<QWindow>> &Activees()
{
    static std::vector<QPointer<QWindow>> fenetres;
    return fenetres;
}

void SuivreActivations()
{
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, [](QWindow *fenetre) {
        if (!fenetre)
            return;
        std::vector<QPointer<QWindow>> &activees = Activees();
        std::erase_if(activees, [fenetre](const QPointer<QWindow> &f) { return !f || f == fenetre; });
        activees.push_back(fenetre);
    });
}
Q_COREAPP_STARTUP_FUNCTION(SuivreActivations)

// The window the user works in, which the box belongs to: the active one. Right after a window
// closes (a print run's progress, the choice of what to print), none is active until the desktop
// gives the activation back: the one activated last of those still shown is then the window that
// started what the box tells of.
QWidget *FenetreDeTravail()
{
    if (QWidget *active = QApplication::activeWindow(); active && active->isVisible())
        return active;
    const std::vector<QPointer<QWindow>> &activees = Activees();
    for (auto f = activees.rbegin(); f != activees.rend(); ++f)
        if (*f && (*f)->isVisible())
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->windowHandle() == *f && w->isVisible())
                    return w;
    return nullptr;
}

} // namespace

int AfficherBoiteMessage(const QString &texte, const QString &titre, int options, const QString &details)
{
    QMessageBox boite(FenetreDeTravail());
    boite.setWindowTitle(titre);
    boite.setText(texte);
    boite.setDetailedText(details);
    boite.setWindowModality(Qt::ApplicationModal);
    switch (options & 0xF0) {
    case Mb::IconStop:
        boite.setIcon(QMessageBox::Critical);
        break;
    case Mb::IconQuestion:
        boite.setIcon(QMessageBox::Question);
        break;
    case 0x30:
        boite.setIcon(QMessageBox::Warning);
        break;
    case Mb::IconInformation:
        boite.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }

    struct TBouton {
        QMessageBox::StandardButton Bouton;
        int Reponse;
    };
    std::vector<TBouton> boutons;
    switch (options & 0x0F) {
    case 1:
        boutons = {{QMessageBox::Ok, Mb::IdOk}, {QMessageBox::Cancel, Mb::IdCancel}};
        break;
    case Mb::YesNoCancel:
        boutons = {{QMessageBox::Yes, Mb::IdYes}, {QMessageBox::No, Mb::IdNo}, {QMessageBox::Cancel, Mb::IdCancel}};
        break;
    case Mb::YesNo:
        boutons = {{QMessageBox::Yes, Mb::IdYes}, {QMessageBox::No, Mb::IdNo}};
        break;
    default:
        boutons = {{QMessageBox::Ok, Mb::IdOk}};
        break;
    }
    QMessageBox::StandardButtons ensemble;
    for (const TBouton &b : boutons)
        ensemble |= b.Bouton;
    boite.setStandardButtons(ensemble);
    boite.setDefaultButton(boutons.front().Bouton);
    // French captions, whatever the desktop's language.
    const auto traduire = [&boite](QMessageBox::StandardButton b, const QString &libelle) {
        if (QAbstractButton *bouton = boite.button(b))
            bouton->setText(libelle);
    };
    traduire(QMessageBox::Yes, QStringLiteral("&Oui"));
    traduire(QMessageBox::No, QStringLiteral("&Non"));
    traduire(QMessageBox::Cancel, QStringLiteral("Annuler"));
    traduire(QMessageBox::Ok, QStringLiteral("OK"));

    const int choisi = boite.exec();
    for (const TBouton &b : boutons)
        if (choisi == b.Bouton)
            return b.Reponse;
    // Closing the box is its cancel button, or its only button.
    return (options & 0x0F) == Mb::YesNo ? Mb::IdNo : (boutons.size() > 1 ? Mb::IdCancel : Mb::IdOk);
}
