#pragma once
// The mail merge run as the user runs it from its dialog: the letter typed in, every record of
// one list selected, the merge started.

#include "document/Exercice.h"
#include "forms/mailmerge/Form_Publipostage.h"
#include "forms/members/Form_CriteresRequete.h"
#include "forms/printing/Form_PrintProgress.h"
#include "support/Enregistreur.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

inline void LancerPublipostage(TFichePublipostage &fiche, const QString &lettre,
                               const QString &liste = QStringLiteral("ListViewAdherents"))
{
    fiche.show();
    fiche.findChild<QLineEdit *>(QStringLiteral("EditFichierWord"))->setText(lettre);
    fiche.findChild<QTreeWidget *>(liste)->selectAll();
    fiche.findChild<QPushButton *>(QStringLiteral("BoutonLancerPublipostage"))->click();
    fiche.hide();
}

// The mail merge's dialog on a season of its own, with its progress and criteria windows, the
// messages recorded and the settings in a folder of their own.
struct TBancPublipostage {
    TBancPublipostage() { Fiche.SetExercice(&Exercice); }

    TReglagesTemporaires Reglages;
    TEnregistreurMessages Messages;
    TExercice Exercice;
    TFichePrintProgress Progression;
    TFicheCriteresRequete Criteres;
    TFichePublipostage Fiche{Progression, Criteres};
};

// Members named M001, M002…, in that order.
inline void Membres(TExercice &exercice, int n)
{
    for (int i = 1; i <= n; ++i) {
        auto adherent = std::make_unique<TAdherent>(&exercice.Adherents());
        adherent->SetNom(QStringLiteral("M%1").arg(i, 3, 10, QChar(u'0')));
        exercice.Adherents().AjouterAdherent(std::move(adherent));
    }
}

// What a folder holds, hidden files included: a run leaves no copy behind.
inline QStringList Contenu(const QString &dossier)
{
    return QDir(dossier).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}
