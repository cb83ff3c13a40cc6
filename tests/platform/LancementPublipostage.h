#pragma once
// The mail merge run as the user runs it from its dialog: the letter typed in, every record of
// one list selected, the merge started.

#include "forms/mailmerge/Form_Publipostage.h"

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
