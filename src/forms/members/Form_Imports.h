#pragma once
// The import of records from another season file into the open document: the file is loaded
// into a second document of its own, checked against its own password, merged part by part
// as the user chose, and freed. Records whose name exists already are listed, not imported.

#include "widgets/DialoguesFichier.h"
#include "widgets/FicheModale.h"

#include <QStringList>

class QCheckBox;
class QLineEdit;
class QPushButton;
class TExercice;
class TMemo;

class TFicheImports : public TFicheModale {
    Q_OBJECT
public:
    explicit TFicheImports(QWidget *parent = nullptr);

    // The document to import into; set before each showing, never freed here.
    TExercice *Exercice() const { return FExercice; }
    void SetExercice(TExercice *exercice) { FExercice = exercice; }
    // The choice of the source file; the program's own dialog unless replaced.
    void SetOpenDialog(TChoixFichier choix) { OpenDialog = std::move(choix); }
    // Whether an import ran to its end during this showing: the dialog then ends with 1.
    bool ImportFait() const { return FImportFait; }

    void FormShow();
    void Reinitialiser();
    void CheckComptesClick();
    void MettreAJourEcritures();
    void BoutonParcourirClick();
    void BoutonImporterClick();
    void BoutonFermerClick();

    // The close box and Escape end the dialog as "&Fermer" does.
    void reject() override;

protected:
    void showEvent(QShowEvent *evenement) override;

private:
    void Importer(const TExercice &source, QStringList &messages);

    QLineEdit *EditSource = nullptr;
    QPushButton *BoutonParcourir = nullptr;
    QCheckBox *CheckAdherents = nullptr;
    QCheckBox *CheckCorrespondants = nullptr;
    QCheckBox *CheckComptesCharge = nullptr;
    QCheckBox *CheckCompetitions = nullptr;
    QCheckBox *CheckComptesProduit = nullptr;
    QCheckBox *CheckInfosGenerales = nullptr;
    QCheckBox *CheckEcritures = nullptr;
    QPushButton *BoutonImporter = nullptr;
    TMemo *MemoResultat = nullptr;
    QPushButton *BoutonFermer = nullptr;
    TChoixFichier OpenDialog;

    TExercice *FExercice = nullptr;
    bool FImportFait = false;
};
