/*
 * Edits the user's preferences in a two-tab dialog and writes them to the shared preference
 * values. Each showing by the program runs FormShow, which returns to the first tab and loads
 * FichierLogo, the five lycra colours and the half-A4 flag into the fields. Fermer runs
 * SauverPreferences, which stores the colours and the flag only. Changer and Effacer write the
 * logo at once, and each then calls AfficherLogo to rebuild the preview. The file dialog is held
 * in OpenDialogLogo and can be replaced.
 */
#include "forms/season/Form_Preferences.h"

#include "common/Utilitaires.h"
#include "preferences/Preferences.h"
#include "widgets/Controles.h"
#include "widgets/DialoguesFichier.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

namespace {

// The preview box, in pixels.
constexpr int TailleApercu = 100;

// Asks for one .bmp file, starting from the current logo name; BoutonChangerLogoClick reads an
// empty answer as a cancel.
QString ChoisirBitmap(QWidget *parent, const QString &nomInitial)
{
    return ChoisirFichier(parent, QStringLiteral("Logo du club"), {QStringLiteral("Fichier bitmap (*.bmp)")},
                          QStringLiteral("bmp"), nomInitial, false);
}

} // namespace

TFichePreferences::TFichePreferences(QWidget *parent)
    : TFicheModale(parent, QStringLiteral("FichePreferences"), QStringLiteral("Préférences")),
      OpenDialogLogo(ChoisirBitmap)
{
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));

    PageCompta = new QWidget;
    PageCompta->setObjectName(QStringLiteral("PageCompta"));
    EditFichierLogo = new QLineEdit(PageCompta);
    EditFichierLogo->setObjectName(QStringLiteral("EditFichierLogo"));
    FaireAffichageTotal(EditFichierLogo);

    // The picture is stretched to the size AfficherLogo gives it, inside the preview box.
    auto *apercu = new QWidget(PageCompta);
    apercu->setFixedSize(TailleApercu, TailleApercu);
    ImageLogo = new QLabel(apercu);
    ImageLogo->setObjectName(QStringLiteral("ImageLogo"));
    ImageLogo->setScaledContents(true);
    // The label starts at the box's full size in its top-left corner; AfficherLogo narrows it to
    // the picture's scaled size.
    ImageLogo->setGeometry(0, 0, TailleApercu, TailleApercu);
    BoutonChangerLogo = new QPushButton(QStringLiteral("&Changer"), PageCompta);
    BoutonChangerLogo->setObjectName(QStringLiteral("BoutonChangerLogo"));
    BoutonEffacerLogo = new QPushButton(QStringLiteral("&Effacer"), PageCompta);
    BoutonEffacerLogo->setObjectName(QStringLiteral("BoutonEffacerLogo"));
    LabelRatio = new QLabel(PageCompta);
    LabelRatio->setObjectName(QStringLiteral("LabelRatio"));

    auto *boutonsLogo = new QVBoxLayout;
    boutonsLogo->addWidget(BoutonChangerLogo);
    boutonsLogo->addWidget(BoutonEffacerLogo);
    boutonsLogo->addStretch();
    boutonsLogo->addWidget(LabelRatio);
    auto *ligneApercu = new QHBoxLayout;
    ligneApercu->addWidget(new QLabel(QStringLiteral("Aperçu :"), PageCompta), 0, Qt::AlignTop);
    ligneApercu->addWidget(apercu);
    ligneApercu->addLayout(boutonsLogo);
    ligneApercu->addStretch();
    auto *compta = new QVBoxLayout(PageCompta);
    compta->addWidget(new QLabel(QStringLiteral("Logo du club pour le bilan comptable :"), PageCompta));
    compta->addWidget(EditFichierLogo);
    compta->addLayout(ligneApercu);
    compta->addStretch();

    PageCompetition = new QWidget;
    PageCompetition->setObjectName(QStringLiteral("PageCompetition"));
    auto *groupe = new QGroupBox(QStringLiteral("Couleurs des lycras"), PageCompetition);
    groupe->setObjectName(QStringLiteral("GroupBoxLycras"));
    auto *couleurs = new QFormLayout(groupe);
    // Five rows, one for each entry of EditCouleurLycra, named and labelled from 1.
    for (int i = 0; i < 5; ++i) {
        auto *edit = new QLineEdit(groupe);
        edit->setObjectName(QStringLiteral("EditCouleurLycra%1").arg(i + 1));
        couleurs->addRow(QStringLiteral("Lycra %1 : ").arg(i + 1), edit);
        EditCouleurLycra[std::size_t(i)] = edit;
    }
    CheckPrintSerieDemiA4 = new QCheckBox(QStringLiteral("Impression des séries en demi A4"), PageCompetition);
    CheckPrintSerieDemiA4->setObjectName(QStringLiteral("CheckPrintSerieDemiA4"));
    auto *competition = new QVBoxLayout(PageCompetition);
    competition->addWidget(groupe);
    competition->addWidget(CheckPrintSerieDemiA4);
    competition->addStretch();

    PageControl->addTab(PageCompta, QStringLiteral("Comptabilité"));
    PageControl->addTab(PageCompetition, QStringLiteral("Compétition"));

    BoutonOk = new QPushButton(QStringLiteral("&Fermer"), this);
    BoutonOk->setObjectName(QStringLiteral("BoutonOk"));
    BoutonOk->setDefault(true);
    connect(BoutonOk, &QPushButton::clicked, this, &TFichePreferences::BoutonOkClick);
    connect(BoutonChangerLogo, &QPushButton::clicked, this, &TFichePreferences::BoutonChangerLogoClick);
    connect(BoutonEffacerLogo, &QPushButton::clicked, this, &TFichePreferences::BoutonEffacerLogoClick);

    auto *boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(BoutonOk);
    auto *page = new QVBoxLayout(this);
    page->addWidget(PageControl);
    page->addLayout(boutons);
    setFixedSize(sizeHint().expandedTo(QSize(400, 300)));
}

void TFichePreferences::showEvent(QShowEvent *evenement)
{
    TFicheModale::showEvent(evenement);
    // A window brought back by the desktop is not a new opening.
    if (!evenement->spontaneous())
        FormShow();
}

void TFichePreferences::FormShow()
{
    PageControl->setCurrentWidget(PageCompta);
    BoutonChangerLogo->setFocus();
    // Loading on each showing drops anything that was typed before the dialog was closed some
    // other way than by Fermer.
    ChargerPreferences();
}

void TFichePreferences::ChargerPreferences()
{
    EditFichierLogo->setText(FichierLogo);
    AfficherLogo();
    for (std::size_t i = 0; i < EditCouleurLycra.size(); ++i)
        EditCouleurLycra[i]->setText(CouleurLycra[i]);
    CheckPrintSerieDemiA4->setChecked(PrintSerieDemiA4);
}

void TFichePreferences::SauverPreferences()
{
    // Only the colours and the flag: the logo name has already been written by its two buttons.
    for (std::size_t i = 0; i < EditCouleurLycra.size(); ++i)
        CouleurLycra[i] = EditCouleurLycra[i]->text();
    PrintSerieDemiA4 = CheckPrintSerieDemiA4->isChecked();
}

void TFichePreferences::BoutonOkClick()
{
    SauverPreferences();
    done(ResultatOk);
}

void TFichePreferences::BoutonChangerLogoClick()
{
    const QString nom = OpenDialogLogo(this, FichierLogo);
    // An empty name, meaning a cancelled dialog, keeps the current logo.
    if (nom.isEmpty())
        return;
    FichierLogo = nom;
    EditFichierLogo->setText(FichierLogo);
    AfficherLogo();
}

void TFichePreferences::BoutonEffacerLogoClick()
{
    FichierLogo.clear();
    EditFichierLogo->clear();
    AfficherLogo();
}

void TFichePreferences::AfficherLogo()
{
    // Hidden and cleared first, so an empty, missing or unreadable file leaves no old picture or
    // ratio on view.
    ImageLogo->hide();
    LabelRatio->hide();
    ImageLogo->clear();
    // A name that is empty or not a file is skipped without a message, unlike a file that holds no
    // readable image.
    if (FichierLogo.isEmpty() || !QFileInfo(FichierLogo).isFile())
        return;
    const QImage logo(FichierLogo);
    if (logo.isNull() || logo.width() <= 0 || logo.height() <= 0) {
        AfficherMessage(QStringLiteral("Le fichier ") + FichierLogo +
                            QStringLiteral(" n'est pas une image bitmap lisible !"),
                        QStringLiteral("Erreur"), Mb::Erreur);
        return;
    }
    // The smaller factor fits both sides in the box. Example: a 200 by 50 logo gives 0.5 and 2, so
    // the ratio is 0.5 and the preview 100 by 25; a 50 by 40 logo gives 2 and 2.5, so it is
    // doubled to 100 by 80.
    const double ratio = MinReel(double(TailleApercu) / logo.width(), double(TailleApercu) / logo.height());
    ImageLogo->setPixmap(QPixmap::fromImage(logo));
    // std::lround rounds each scaled side to the nearest pixel.
    ImageLogo->setFixedSize(int(std::lround(logo.width() * ratio)), int(std::lround(logo.height() * ratio)));
    LabelRatio->setText(QStringLiteral("Ratio : ") + ReelVersTexte(ratio));
    ImageLogo->show();
    LabelRatio->show();
}
