#include "widgets/DialoguesFichier.h"

#include "common/Registre.h"
#include "components/ListViewTriable.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLocale>
#include <QScopeGuard>
#include <QScreen>
#include <QTreeView>

namespace {

const QString SectionDialogues = QStringLiteral("Dialogues fichier");

// Qt sizes the columns of its detailed list for English texts and opens the dialog narrower than
// them: once the folder is read, the columns take what their French texts need and, at the
// dialog's first opening, the dialog widens until the list shows them all. After that it opens
// at the size the user gave it last.
void Dimensionner(QFileDialog &dialogue)
{
    const QSize gardee(LireRegistreEntier(SectionDialogues, QStringLiteral("Largeur"), 0),
                       LireRegistreEntier(SectionDialogues, QStringLiteral("Hauteur"), 0));
    const QScreen *ecran = QGuiApplication::primaryScreen();
    const QSize place = ecran ? ecran->availableGeometry().size() : QSize(1024, 768);
    if (!gardee.isEmpty())
        dialogue.resize(gardee.boundedTo(place));
    auto *liste = dialogue.findChild<QTreeView *>(QStringLiteral("treeView"));
    auto *modele = dialogue.findChild<QFileSystemModel *>();
    if (!liste || !modele)
        return;
    QObject::connect(modele, &QFileSystemModel::directoryLoaded, &dialogue,
                     [&dialogue, liste, place, elargir = gardee.isEmpty()] {
                         for (int colonne = 1; colonne < liste->header()->count(); ++colonne)
                             liste->resizeColumnToContents(colonne);
                         const int manque = LargeurColonnes(*liste) - liste->width();
                         if (elargir && manque > 0)
                             dialogue.resize(qMin(dialogue.width() + manque, place.width()), dialogue.height());
                     });
}

} // namespace

QString ChoisirFichier(QWidget *parent, const QString &titre, const QStringList &filtres, const QString &suffixe,
                       const QString &nomInitial, bool sauvegarde)
{
    // Qt names the file types in the default locale, which the program keeps at C for its numbers: while
    // the dialog lists a folder, from its construction on, the default is French as the program's texts are.
    const QLocale programme;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const auto retour = qScopeGuard([programme] { QLocale::setDefault(programme); });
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
    Dimensionner(dialogue);
    const bool choisi = dialogue.exec() == QDialog::Accepted;
    EcrireRegistreEntier(SectionDialogues, QStringLiteral("Largeur"), dialogue.width());
    EcrireRegistreEntier(SectionDialogues, QStringLiteral("Hauteur"), dialogue.height());
    if (!choisi || dialogue.selectedFiles().isEmpty())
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
