/*
 * Builds and runs the franc-euro converter. The dialog lays out two amount fields, and a change to
 * either one's text goes through Convertir, which writes the converted amount into the other field
 * only while the changed field has the focus. ExecuterValutorbex sets up the utilities both before
 * and after the application object exists, and shows every message as an error box. It then names
 * the window and runs the event loop until the window closes.
 */
#include "converter/Form_MainFrame.h"

#include "common/Icones.h"
#include "common/Utilitaires.h"
#include "input/EditMonetaire.h"
#include "input/SelectionAuClavier.h"
#include "platform/qt/FenetreNommee.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace {
const QString TitreApplication = QStringLiteral("Convertisseur Francs/Euros");
}

TValutorbexMainFrame::TValutorbexMainFrame(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ValutorbexMainFrame"));
    setWindowTitle(QStringLiteral("Convertisseur Francs <--> Euros"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowIcon(IconeProgramme(TIcone::Valutorbex));
    ActiverSelectionAuClavier();

    Label1 = new QLabel(QStringLiteral("Taux au 1ier Janvier 1999 : 6.55957"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont gras = Label1->font();
    gras.setBold(true);
    Label1->setFont(gras);
    Label2 = new QLabel(QStringLiteral("Francs :"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(QStringLiteral("Euros :"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    EditFrancs = new TEditMonetaire(this, false);
    EditFrancs->setObjectName(QStringLiteral("EditFrancs"));
    EditEuros = new TEditMonetaire(this, false);
    EditEuros->setObjectName(QStringLiteral("EditEuros"));
    BoutonFermer = new QPushButton(QStringLiteral("&Fermer"), this);
    BoutonFermer->setObjectName(QStringLiteral("BoutonFermer"));
    // Not auto-default, so Enter in an amount field does not press Fermer and close the converter.
    BoutonFermer->setAutoDefault(false);

    auto *grille = new QGridLayout(this);
    grille->addWidget(Label1, 0, 0, 1, 2);
    grille->addWidget(Label2, 1, 0);
    grille->addWidget(EditFrancs, 1, 1);
    grille->addWidget(Label3, 2, 0);
    grille->addWidget(EditEuros, 2, 1);
    grille->addWidget(BoutonFermer, 3, 0, 1, 2, Qt::AlignHCenter);
    setTabOrder(EditFrancs, EditEuros);
    setTabOrder(EditEuros, BoutonFermer);

    connect(EditFrancs, &QLineEdit::textChanged, this, &TValutorbexMainFrame::EditFrancsChange);
    connect(EditEuros, &QLineEdit::textChanged, this, &TValutorbexMainFrame::EditEurosChange);
    connect(BoutonFermer, &QPushButton::clicked, this, &TValutorbexMainFrame::BoutonFermerClick);

    // The layout's natural size, but at least 222 by 111, is fixed so the window cannot be
    // resized.
    setFixedSize(sizeHint().expandedTo(QSize(222, 111)));
    EditFrancs->setFocus();
}

void TValutorbexMainFrame::Convertir(TEditMonetaire *source, TEditMonetaire *cible, double (*conversion)(double))
{
    // When code sets the other field's text, that field's textChanged lands here while it lacks
    // the focus, and the call stops.
    if (focusWidget() != source)
        return;
    // A blank amount clears the other field without converting, so emptying a field raises no
    // error.
    if (source->text().isEmpty()) {
        cible->clear();
        return;
    }
    try {
        // For example, 100 francs gives 100 / 6.55957, about 15.2449 euros, written back as text
        // by ReelVersTexte.
        cible->setText(ReelVersTexte(conversion(TexteVersReel(source->text()))));
    } catch (const EConvertError &e) {
        // The other field keeps what it showed.
        AfficherMessage(e.Message(), TitreApplication, Mb::Erreur);
    }
}

void TValutorbexMainFrame::EditFrancsChange()
{
    Convertir(EditFrancs, EditEuros, [](double francs) { return francs / TauxEuro; });
}

void TValutorbexMainFrame::EditEurosChange()
{
    Convertir(EditEuros, EditFrancs, [](double euros) { return euros * TauxEuro; });
}

void TValutorbexMainFrame::keyPressEvent(QKeyEvent *evenement)
{
    // Without this, QDialog's own handling of Escape would reject the dialog and close the
    // converter.
    if (evenement->matches(QKeySequence::Cancel))
        return;
    QDialog::keyPressEvent(evenement);
}

void TValutorbexMainFrame::BoutonFermerClick()
{
    close();
}

int ExecuterValutorbex(int argc, char **argv)
{
    InitialisationUtilitaires();
    QApplication application(argc, argv);
    InitialisationUtilitaires(); // the application object resets the process locale
    ChargerTraductionQt();
    QApplication::setApplicationName(TitreApplication);
    // Every message shows as a critical box over the active window and answers OK, whatever
    // buttons or kind were asked for.
    InstallerAfficheurMessages([](const QString &texte, const QString &titre, int, const QString &) {
        QMessageBox::critical(QApplication::activeWindow(), titre, texte);
        return Mb::IdOk;
    });
    TValutorbexMainFrame fenetre;
    new TFenetreNommee(QStringLiteral("TValutorbexMainFrame"), &fenetre);
    fenetre.show();
    return application.exec();
}
