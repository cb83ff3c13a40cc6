#include "platform/qt/BoiteMessageQt.h"

#include "common/Utilitaires.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

int AfficherBoiteMessage(const QString &texte, const QString &titre, int options)
{
    QMessageBox boite(QApplication::activeWindow());
    boite.setWindowTitle(titre);
    boite.setText(texte);
    boite.setDetailedText(DetailsMessage());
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
