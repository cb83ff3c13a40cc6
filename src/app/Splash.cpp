/*
 * Builds the splash window as a fixed 557×250 frameless, always-on-top widget that never takes
 * focus, with a raised pale panel filling it and a title, a picture and the club name at fixed
 * pixel positions, then centres it on the primary screen's available area. The widget filters the
 * mouse presses and releases of its four parts itself: a left-button release on any part but the
 * club name hides the window through PanelReliefClick, and every press and release is consumed.
 */
#include "app/Splash.h"

#include "common/Club.h"
#include "common/MetriquesTexte.h"
#include "widgets/Palette.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

TSplashForm::TSplashForm(QWidget *owner)
    : QWidget(owner,
              Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("SplashForm"));
    // Never the active window: the message boxes of the start-up must not belong to a window
    // that its timer frees while they are open.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(557, 250);

    PanelRelief = new QFrame(this);
    PanelRelief->setObjectName(QStringLiteral("PanelRelief"));
    PanelRelief->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // The panel covers the whole fixed-size window, so rect() here is already the 557×250 set just
    // above.
    PanelRelief->setGeometry(rect());
    PanelRelief->setAutoFillBackground(true);
    QPalette fond = PanelRelief->palette();
    fond.setColor(QPalette::Window, QColor(255, 255, 228));
    PanelRelief->setPalette(fond);

    LabelTitre = new QLabel(QStringLiteral("Korvanel 1.0"), PanelRelief);
    LabelTitre->setObjectName(QStringLiteral("LabelTitre"));
    LabelTitre->setGeometry(8, 4, 541, 29);
    LabelTitre->setAlignment(Qt::AlignCenter);
    QFont titre(TMetriquesTexte::Famille(QStringLiteral("Tahoma")));
    titre.setStyleHint(QFont::SansSerif);
    titre.setPixelSize(24);
    titre.setBold(true);
    titre.setItalic(true);
    LabelTitre->setFont(titre);
    QPalette bleu = LabelTitre->palette();
    bleu.setColor(QPalette::WindowText, QColor(0, 0, 255));
    LabelTitre->setPalette(bleu);

    Image1 = new QLabel(PanelRelief);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(12, 40, 533, 161);
    Image1->setPixmap(ImageAppli(QStringLiteral("splash")));

    LabelNomClub = new QLabel(NomClub(), PanelRelief);
    LabelNomClub->setObjectName(QStringLiteral("LabelNomClub"));
    LabelNomClub->setGeometry(200, 212, 345, 13);
    QFont gras = LabelNomClub->font();
    gras.setPointSize(8);
    gras.setBold(true);
    LabelNomClub->setFont(gras);
    QPalette noir = LabelNomClub->palette();
    noir.setColor(QPalette::WindowText, Qt::black);
    LabelNomClub->setPalette(noir);

    // Filtering every part, not only the panel, lets a click be seen whichever part lies under the
    // cursor.
    for (QWidget *w : {static_cast<QWidget *>(PanelRelief), static_cast<QWidget *>(LabelTitre),
                       static_cast<QWidget *>(Image1), static_cast<QWidget *>(LabelNomClub)})
        w->installEventFilter(this);

    // When there is no primary screen the window stays at its default position.
    if (const QScreen *ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - rect().center());
}

void TSplashForm::PanelReliefClick()
{
    hide();
}

bool TSplashForm::eventFilter(QObject *objet, QEvent *evenement)
{
    const QEvent::Type type = evenement->type();
    // Any other event goes on to the default handling, so painting and the rest are unaffected.
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
        return QWidget::eventFilter(objet, evenement);
    // The club name takes its clicks, so that they do not reach the panel beneath.
    if (objet != LabelNomClub && type == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(evenement)->button() == Qt::LeftButton)
        PanelReliefClick();
    // Every press and release is consumed, the press before a release and the clicks of other
    // buttons included, so no part handles a click itself; a right click, for one, does nothing.
    return true;
}
