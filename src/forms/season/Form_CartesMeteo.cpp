/*
 * Builds the chart window and turns its two radio choices into a chart address, which a hidden
 * link label opens. The region's index picks a code in CodesRegions and the forecast's index a
 * code in CodesHeures; both tables follow the order of their group's items. The last forecast item
 * picks a page with every hour instead. Both groups start on their first item when built and are
 * never reset on showing, so a choice stays from one opening to the next.
 */
#include "forms/season/Form_CartesMeteo.h"

#include "widgets/RadioGroup.h"
#include "widgets/URLLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <array>

namespace {

// The chart site, without its scheme: the link label puts it in front.
const QString SiteCartes = QStringLiteral("www.cartes-vagues.example/");

// Same order as the items of RadioGroupSituation: index 0 is its first item.
const std::array<const char16_t *, 6> CodesRegions = {u"natl", u"satl", u"indo", u"npac", u"spac", u"glbl"};
// One code for each forecast item except the last, so this table has 13 entries for 14 items.
const std::array<const char16_t *, 13> CodesHeures = {u"000", u"012", u"024", u"036", u"048", u"060", u"072",
                                                      u"084", u"096", u"108", u"120", u"132", u"144"};
// The last forecast item shows every hour on one page.
constexpr int IndexTout = 13;

} // namespace

TFicheCartesMeteo::TFicheCartesMeteo(QWidget *parent)
    : TFicheModale(parent, QStringLiteral("FicheCartesMeteo"), QStringLiteral("Cartes météo sur Internet..."))
{
    LabelIntro = new QLabel(QStringLiteral("Cette fiche permet de récupérer les cartes météo des vagues sur Internet "
                                           "et les afficher  dans votre navigateur par défaut.\n"
                                           "Merci au site de cartes des vagues ") +
                                SiteCartes + QStringLiteral(" qui les met à la disposition de tous."),
                            this);
    LabelIntro->setObjectName(QStringLiteral("LabelIntro"));
    LabelIntro->setWordWrap(true);
    QFont gras = LabelIntro->font();
    gras.setBold(true);
    LabelIntro->setFont(gras);

    RadioGroupSituation = new TRadioGroup(QStringLiteral("Situation géographique "),
                                          {QStringLiteral("Atlantique nord"), QStringLiteral("Atlantique sud"),
                                           QStringLiteral("Océan indien"), QStringLiteral("Pacifique nord"),
                                           QStringLiteral("Pacifique sud"), QStringLiteral("Globale")},
                                          2, this);
    RadioGroupSituation->setObjectName(QStringLiteral("RadioGroupSituation"));
    // A selection is set at once, since AdresseCarte looks up the selected index with at().
    RadioGroupSituation->SetItemIndex(0);
    RadioGroupPrevisions = new TRadioGroup(
        QStringLiteral("Prévisions "),
        {QStringLiteral("Maintenant"), QStringLiteral("à 12 h"), QStringLiteral("à 24 h (1 jour)"),
         QStringLiteral("à 36 h"), QStringLiteral("à 48 h (2 jours)"), QStringLiteral("à 60 h"),
         QStringLiteral("à 72 h (3 jours)"), QStringLiteral("à 84 h"), QStringLiteral("à 96 h (4 jours)"),
         QStringLiteral("à 108 h"), QStringLiteral("à 120 h (5 jours)"), QStringLiteral("à 132 h"),
         QStringLiteral("à 144 h (6 jours)"), QStringLiteral("Tout")},
        2, this);
    RadioGroupPrevisions->setObjectName(QStringLiteral("RadioGroupPrevisions"));
    RadioGroupPrevisions->SetItemIndex(0);

    BoutonRecupererCarte = new QPushButton(QStringLiteral("Récupérer la carte..."), this);
    BoutonRecupererCarte->setObjectName(QStringLiteral("BoutonRecupererCarte"));
    BoutonOk = new QPushButton(QStringLiteral("&Fermer"), this);
    BoutonOk->setObjectName(QStringLiteral("BoutonOk"));
    connect(BoutonRecupererCarte, &QPushButton::clicked, this, &TFicheCartesMeteo::BoutonRecupererCarteClick);
    connect(BoutonOk, &QPushButton::clicked, this, [this] { done(ResultatOk); });

    // Never shown: it only opens the address.
    URLLabel = new TURLLabel(TURLKind::Web, this);
    URLLabel->setObjectName(QStringLiteral("URLLabel"));
    URLLabel->hide();

    auto *groupes = new QHBoxLayout;
    groupes->addWidget(RadioGroupSituation, 0, Qt::AlignTop);
    groupes->addWidget(RadioGroupPrevisions);
    auto *boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(BoutonRecupererCarte);
    boutons->addWidget(BoutonOk);
    auto *page = new QVBoxLayout(this);
    page->addWidget(LabelIntro);
    page->addLayout(groupes);
    page->addLayout(boutons);
    setFixedSize(sizeHint().expandedTo(QSize(480, 0)));
}

QString TFicheCartesMeteo::AdresseSite()
{
    return SiteCartes + QStringLiteral("wam/");
}

QString TFicheCartesMeteo::AdresseCarte() const
{
    // at() throws std::out_of_range for a negative index, so a group with nothing selected stops
    // here.
    const QString region = QString::fromUtf16(CodesRegions.at(std::size_t(RadioGroupSituation->ItemIndex())));
    const int prevision = RadioGroupPrevisions->ItemIndex();
    // Tested before the hour table is read, because that table has no entry at index 13.
    if (prevision == IndexTout)
        return AdresseSite() + QStringLiteral("all_") + region + QStringLiteral(".html");
    const QString heure = QString::fromUtf16(CodesHeures.at(std::size_t(prevision)));
    // Example: the first region with item 2 (24 h) gives the site, then wam/gifs/, the first
    // region code, _swht_, the third hour code and .gif, joined in that order.
    return AdresseSite() + QStringLiteral("gifs/") + region + QStringLiteral("_swht_") + heure + QStringLiteral(".gif");
}

void TFicheCartesMeteo::showEvent(QShowEvent *evenement)
{
    TFicheModale::showEvent(evenement);
    if (!evenement->spontaneous())
        FormShow();
}

// Only the focus is set; the two choices are left as they were.
void TFicheCartesMeteo::FormShow()
{
    RadioGroupSituation->setFocus();
}

void TFicheCartesMeteo::BoutonRecupererCarteClick()
{
    // The label opens whatever text it holds, so the address is set just before Open.
    URLLabel->setText(AdresseCarte());
    URLLabel->Open();
}
