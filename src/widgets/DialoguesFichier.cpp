#include "widgets/DialoguesFichier.h"

#include <QFileDialog>

QString ChoisirFichier(QWidget *parent, const QString &titre, const QStringList &filtres, const QString &suffixe,
                       const QString &nomInitial, bool sauvegarde)
{
    QFileDialog dialogue(parent, titre);
    dialogue.setNameFilters(filtres);
    dialogue.setDefaultSuffix(suffixe);
    if (sauvegarde) {
        // The overwrite question is the dialog's own.
        dialogue.setAcceptMode(QFileDialog::AcceptSave);
        dialogue.setFileMode(QFileDialog::AnyFile);
    } else {
        dialogue.setAcceptMode(QFileDialog::AcceptOpen);
        dialogue.setFileMode(QFileDialog::ExistingFile);
    }
    if (!nomInitial.isEmpty())
        dialogue.selectFile(nomInitial);
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return QString();
    return dialogue.selectedFiles().constFirst();
}

namespace {

QString Choisir(QWidget *parent, const QString &nomInitial, bool sauvegarde, const QString &titre)
{
    return ChoisirFichier(parent, titre,
                          {QStringLiteral("Fichier Korvanel (*.kvl)"), QStringLiteral("Tous les fichiers (*)")},
                          QStringLiteral("kvl"), nomInitial, sauvegarde);
}

} // namespace

TDialoguesFichier DialoguesFichierQt()
{
    return {[](QWidget *parent, const QString &nom) {
                return Choisir(parent, nom, false, QStringLiteral("Ouverture d'un fichier Korvanel..."));
            },
            [](QWidget *parent, const QString &nom) {
                return Choisir(parent, nom, true, QStringLiteral("Sauvegarde d'un fichier Korvanel"));
            }};
}

TChoixFichier DialogueImportQt()
{
    return [](QWidget *parent, const QString &nom) {
        return Choisir(parent, nom, false, QStringLiteral("Importer un fichier Korvanel..."));
    };
}
