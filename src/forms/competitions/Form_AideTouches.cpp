/*
 * Builds a fixed help dialog: each line of the key list becomes its own label, stacked in a
 * vertical layout, with a Fermer button centred below them that closes it.
 */
#include "forms/competitions/Form_AideTouches.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFicheAideTouches::TFicheAideTouches(QWidget *parent)
    : TFicheModale(parent, QStringLiteral("FicheAideTouches"),
                   QStringLiteral("Aide pour remplir le tableau de compétition"))
{
    auto *disposition = new QVBoxLayout(this);
    const QString lignes[] = {
        QStringLiteral("Touches pour remplir les places dans le tableau de compétition :"),
        QStringLiteral("- F2 pour lancer l'édition"),
        QStringLiteral("- Esc. pour arrêter l'édition"),
        QStringLiteral("- Tab pour passer à la place suivante"),
        QStringLiteral("- Shift+Tab pour revenir à la place précédente"),
        QStringLiteral("- Double clic pour éditer la place sur laquelle le double clic a été fait"),
        QStringLiteral("- Clic pour arrêter l'édition"),
    };
    // Labels are named Label1 to Label7 in the order of the lines above.
    int numero = 1;
    for (const QString &texte : lignes) {
        auto *label = new QLabel(texte, this);
        label->setObjectName(QStringLiteral("Label%1").arg(numero++));
        disposition->addWidget(label);
    }
    auto *boutonFermer = new QPushButton(QStringLiteral("&Fermer"), this);
    boutonFermer->setObjectName(QStringLiteral("BoutonFermer"));
    // As the default button, Enter anywhere in the dialog closes it.
    boutonFermer->setDefault(true);
    // The dialog changes nothing, yet it always ends with ResultatOk.
    connect(boutonFermer, &QPushButton::clicked, this, [this] { done(ResultatOk); });
    auto *ligne = new QHBoxLayout;
    // The stretches on both sides keep the button centred at any width.
    ligne->addStretch();
    ligne->addWidget(boutonFermer);
    ligne->addStretch();
    disposition->addLayout(ligne);
}
