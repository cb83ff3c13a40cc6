#include "widgets/FicheModale.h"

#include "input/Mnemoniques.h"
#include "input/Onglets.h"
#include "input/SelectionAuClavier.h"
#include "widgets/PositionFenetre.h"

#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>
#include <utility>

TFicheModale::TFicheModale(QWidget *parent, const QString &nom, const QString &titre) : QDialog(parent)
{
    setObjectName(nom);
    setWindowTitle(titre);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    ActiverSelectionAuClavier();
    ActiverMnemoniques();
    OuvrirLesOngletsSurLeurPremierChamp(*this);
}

int TFicheModale::ShowModal()
{
    return exec() == ResultatOk ? ResultatOk : ResultatAnnuler;
}

void TFicheModale::showEvent(QShowEvent *evenement)
{
    QDialog::showEvent(evenement);
    if (evenement->spontaneous())
        return;
    if (!std::exchange(FDejaMontree, true)) {
        // Qt puts a window's frame at pos() by moving its client area by the frame it knows, none
        // before the desktop has framed it once: at the first showing the frame is put there with
        // the owner's frame standing for its own, as Qt puts it at the later showings.
        const bool deplacee = testAttribute(Qt::WA_Moved);
        PlacerCadre(this, pos());
        setAttribute(Qt::WA_Moved, deplacee);
    }
    TenirDansEcran();
}

void TFicheModale::TenirDansEcran()
{
    const QRect zone = ZoneEcran(*this);
    if (zone.isEmpty())
        return;
    const QMargins cadre = CadreFenetre(*this);
    const QSize place = zone.size().shrunkBy(cadre);
    if (width() <= place.width() && height() <= place.height())
        return;
    if (!FLargeurDefilee && (minimumSizeHint().width() > place.width() || minimumSizeHint().height() > place.height()))
        FaireDefiler();
    const QSize taille = size().expandedTo(QSize(FLargeurDefilee.value_or(0), 0)).boundedTo(place);
    if (minimumSize() == maximumSize())
        setFixedSize(taille);
    else
        resize(taille);
    const QRect dedans = RectangleDansEcran(*this, QRect(geometry().topLeft(), taille));
    PlacerCadre(this, QPoint(dedans.left() - cadre.left(), zone.top()));
}

void TFicheModale::FaireDefiler()
{
    QLayout *disposition = layout();
    if (!disposition)
        return;
    // The last row, when it holds the buttons that end the dialog, stays below the part that scrolls.
    QLayoutItem *boutons = nullptr;
    const int dernier = disposition->count() - 1;
    if (dernier > 0) {
        QLayoutItem *ligne = disposition->itemAt(dernier);
        const QWidget *seul = ligne->widget();
        bool aDesBoutons = seul && (qobject_cast<const QPushButton *>(seul) || seul->findChild<QPushButton *>());
        if (const QLayout *sous = ligne->layout())
            for (int i = 0; i < sous->count() && !aDesBoutons; ++i)
                aDesBoutons = qobject_cast<QPushButton *>(sous->itemAt(i)->widget()) != nullptr;
        if (aDesBoutons)
            boutons = disposition->takeAt(dernier);
    }
    const QMargins marges = disposition->contentsMargins();
    // Made inside the dialog, so that its controls keep their order of tabulation.
    auto *contenu = new QWidget(this);
    contenu->setObjectName(QStringLiteral("ContenuDefilant"));
    contenu->setLayout(disposition);
    disposition->setContentsMargins(marges.left(), marges.top(), marges.right(), boutons ? 0 : marges.bottom());
    auto *defilement = new QScrollArea(this);
    defilement->setObjectName(QStringLiteral("Defilement"));
    defilement->setFrameShape(QFrame::NoFrame);
    defilement->setFocusPolicy(Qt::NoFocus);
    defilement->setWidgetResizable(true);
    defilement->setWidget(contenu);
    auto *nouvelle = new QVBoxLayout(this);
    nouvelle->setContentsMargins(0, 0, 0, boutons ? marges.bottom() : 0);
    nouvelle->addWidget(defilement, 1);
    if (boutons) {
        if (QLayout *ligne = boutons->layout()) {
            ligne->setContentsMargins(marges.left(), 0, marges.right(), 0);
            nouvelle->addLayout(ligne);
        } else {
            nouvelle->addItem(boutons);
        }
    }
    nouvelle->activate();
    const int barre = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    FLargeurDefilee = contenu->minimumSizeHint().width() + barre;
}

void TFicheModale::CentrerSurEcran()
{
    const QRect zone = ZoneEcran(*this);
    if (zone.isEmpty())
        return;
    // The frame, title bar included, is what the user sees centred. Higher than the screen's free
    // area, the dialog keeps to the top of it.
    const QPoint coin = zone.center() - QRect(QPoint(), size().grownBy(CadreFenetre(*this))).center();
    PlacerCadre(this, QPoint(qMax(zone.left(), coin.x()), qMax(zone.top(), coin.y())));
}

void TFicheModale::OrdreTabulation(std::initializer_list<QWidget *> controles)
{
    QWidget *precedent = nullptr;
    for (QWidget *controle : controles) {
        if (precedent)
            QWidget::setTabOrder(precedent, controle);
        precedent = controle;
    }
}
