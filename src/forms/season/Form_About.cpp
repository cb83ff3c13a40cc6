/*
 * Builds the About box and turns its pictures over while it is open. Five picture labels share one
 * place in a fixed stack, and only one of them is visible at a time. FormShow runs on each showing
 * by the program: it goes back to the first picture, starts a seven-second timer and reads the
 * club's name. FormHide stops the timer. Each tick counts one more change, and AfficherImage picks
 * the picture from that count modulo five.
 */
#include "forms/season/Form_About.h"

#include "common/Club.h"
#include "widgets/Palette.h"
#include "widgets/URLLabel.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString AdresseMail = QStringLiteral("korvanel@tarnoly.example");
const QString AdresseSite = QStringLiteral("www.tarnoly.example/korvanel/");

QLabel *LabelGras(const QString &texte, QWidget *parent)
{
    auto *label = new QLabel(texte, parent);
    QFont gras = label->font();
    gras.setBold(true);
    label->setFont(gras);
    return label;
}

} // namespace

TAboutForm::TAboutForm(QWidget *parent)
    : TFicheModale(parent, QStringLiteral("AboutForm"), QStringLiteral("A propos de Korvanel..."))
{
    auto *panneau = new QFrame(this);
    panneau->setObjectName(QStringLiteral("Panel1"));
    panneau->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    // The pictures lie on top of each other; only one is visible at a time.
    auto *pile = new QWidget(panneau);
    pile->setFixedSize(48, 48);
    for (std::size_t i = 0; i < FImages.size(); ++i) {
        auto *image = new QLabel(pile);
        image->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        // Each picture sits at 16,16 in the 48-by-48 stack, so all five cover the same spot.
        image->setGeometry(16, 16, 32, 32);
        // The pictures are looked up by the names apropos1 to apropos5, matching the labels Image1
        // to Image5.
        image->setPixmap(ImageAppli(QStringLiteral("apropos%1").arg(i + 1)));
        FImages[i] = image;
    }

    LabelNomClub = LabelGras(QString(), panneau);
    LabelNomClub->setObjectName(QStringLiteral("LabelNomClub"));
    // Plain text, so a club name is never read as markup.
    LabelNomClub->setTextFormat(Qt::PlainText);
    URLLabel = new TURLLabel(TURLKind::Mail, panneau);
    URLLabel->setObjectName(QStringLiteral("URLLabel"));
    URLLabel->setText(AdresseMail);
    URLSiteWeb = new TURLLabel(TURLKind::Web, panneau);
    URLSiteWeb->setObjectName(QStringLiteral("URLSiteWeb"));
    URLSiteWeb->setText(AdresseSite);

    auto *textes = new QGridLayout;
    textes->addWidget(LabelGras(QStringLiteral("Korvanel,  v1.0 pour Linux"), panneau), 0, 0, 1, 2);
    textes->addWidget(LabelGras(QStringLiteral("Club :"), panneau), 1, 0);
    textes->addWidget(LabelNomClub, 1, 1);
    textes->addWidget(new QLabel(QStringLiteral("E-mail :"), panneau), 2, 0);
    textes->addWidget(URLLabel, 2, 1);
    textes->addWidget(new QLabel(QStringLiteral("Site Web :"), panneau), 3, 0);
    textes->addWidget(URLSiteWeb, 3, 1);
    textes->setColumnStretch(1, 1);
    auto *contenu = new QHBoxLayout(panneau);
    contenu->addWidget(pile, 0, Qt::AlignTop);
    contenu->addLayout(textes, 1);

    auto *boutonOk = new QPushButton(QStringLiteral("&Ok"), this);
    boutonOk->setObjectName(QStringLiteral("BoutonOk"));
    boutonOk->setDefault(true);
    connect(boutonOk, &QPushButton::clicked, this, [this] { done(ResultatOk); });

    TimerImages = new QTimer(this);
    TimerImages->setObjectName(QStringLiteral("TimerImages"));
    TimerImages->setInterval(7000);
    connect(TimerImages, &QTimer::timeout, this, &TAboutForm::TimerImagesTimer);

    auto *boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(boutonOk);
    boutons->addStretch();
    auto *page = new QVBoxLayout(this);
    page->addWidget(panneau);
    page->addLayout(boutons);
    // The size is fixed at the layout's size, widened to 360 pixels when the layout asks for less.
    setFixedSize(sizeHint().expandedTo(QSize(360, 0)));
}

void TAboutForm::showEvent(QShowEvent *evenement)
{
    TFicheModale::showEvent(evenement);
    if (!evenement->spontaneous())
        FormShow();
}

// Stopping the timer on a hide the program asked for keeps it from ticking while the box is
// closed.
void TAboutForm::hideEvent(QHideEvent *evenement)
{
    TFicheModale::hideEvent(evenement);
    if (!evenement->spontaneous())
        FormHide();
}

void TAboutForm::FormShow()
{
    FImageCourante = 0;
    AfficherImage();
    // start restarts the interval, so the first change comes seven seconds after each showing.
    TimerImages->start();
    LabelNomClub->setText(NomClub());
}

void TAboutForm::FormHide()
{
    TimerImages->stop();
}

void TAboutForm::TimerImagesTimer()
{
    ++FImageCourante;
    AfficherImage();
}

void TAboutForm::AfficherImage()
{
    // Example: after seven ticks the count is 7, and 7 % 5 = 2 shows the third picture.
    const std::size_t visible = std::size_t(FImageCourante % int(FImages.size()));
    for (std::size_t i = 0; i < FImages.size(); ++i)
        FImages[i]->setVisible(i == visible);
}
