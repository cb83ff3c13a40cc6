#pragma once
// The mail merge: one printed copy of a letter per selected member or per selected contact,
// with the keywords typed in the letter replaced by the record's values. The letter is read
// and printed by the word processor; the merge finds the keywords itself, word by word, once
// per run, and rewrites the words it found in each copy.

#include "platform/TraitementTexte.h"
#include "widgets/DialoguesFichier.h"
#include "widgets/Fenetre.h"
#include "widgets/FicheModale.h"

#include <QIcon>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class TAdherent;
class TCorrespondant;
class TExercice;
class TFicheCriteresRequete;
class TFichePrintProgress;
class TListViewTriable;
class TMapPtrToPtr;

// Tells the user of the letters of cancelled runs that the print system has not answered for since:
// they may still print. Nothing when there are none.
void AvertirLettresNonAnnulees();

class TFichePublipostage : public TFicheModale {
    Q_OBJECT
public:
    TFichePublipostage(TFenetre<TFichePrintProgress> progression, TFenetre<TFicheCriteresRequete> criteres,
                       QWidget *parent = nullptr);

    // Set by the caller before each showing.
    void SetExercice(TExercice *exercice) { FExercice = exercice; }
    TExercice *Exercice() const { return FExercice; }

    // The open dialog of the browse button (a recorder in tests).
    void SetChoixFichier(TChoixFichier choix) { FChoixFichier = std::move(choix); }

    // The field code of a keyword, 0 for any other word.
    static int CodeMotCle(const QString &mot);
    static bool OuvrirWord(std::unique_ptr<TApplicationTexte> &application, bool rattacher);
    // Notes which word holds which keyword; `annule` is asked at every word and stops the scan.
    static void AnalyserDocument(TDocumentTexte &document, TMapPtrToPtr &map, const std::function<bool()> &annule);
    // The word takes the value, followed by as many blanks as it had.
    static void RemplacerMot(TMotsTexte &mots, int position, const QString &valeur);
    static void RemplirAdherent(TDocumentTexte &document, const TMapPtrToPtr &map, const TAdherent &adherent);
    static void RemplirCorrespondant(TDocumentTexte &document, const TMapPtrToPtr &map,
                                     const TCorrespondant &correspondant);
    static QString ValeurAdherent(const TAdherent &adherent, int code);
    static QString ValeurCorrespondant(const TCorrespondant &correspondant, int code);
    static void Attendre(int ms);
    static void AfficherErreurWord(const QString &detail);

    void AjouterItemAdherent(const TAdherent &adherent);
    void AjouterItemCorrespondant(const TCorrespondant &correspondant);
    // The word processor's button needs the file; a run, the file and records of one list
    // only; the criteria, the file and members only.
    void MettreAJourCommandes();
    void AfficherCriteres();
    bool RespecteCriteres(const TAdherent &adherent) const;

    void ListViewAdherentsColumnClick(int colonne);
    void ListViewCorrespondantsColumnClick(int colonne);
    void BoutonParcourirClick();
    void BoutonWordClick();
    void BoutonCriteresClick();
    void BoutonLancerPublipostageClick();

    // True while a run prints: the dialog takes nothing from the user then.
    bool EnCours() const { return FEnCours; }

    void done(int resultat) override;

protected:
    void showEvent(QShowEvent *evenement) override;
    void closeEvent(QCloseEvent *evenement) override;
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    void FormShow();
    void FormClose();
    bool FichierExiste() const;
    QString Fichier() const;
    // The run itself, on the records taken when it started.
    void Publier(const std::vector<const TAdherent *> &adherents,
                 const std::vector<const TCorrespondant *> &correspondants, bool &annule);

    TFenetre<TFichePrintProgress> FProgression;
    TFenetre<TFicheCriteresRequete> FCriteres;
    TExercice *FExercice = nullptr;
    TChoixFichier FChoixFichier;
    QIcon FImage; // of every row of both lists
    bool FEnCours = false;

    QLabel *Label1 = nullptr;
    TListViewTriable *ListViewAdherents = nullptr;
    QLabel *Label2 = nullptr;
    TListViewTriable *ListViewCorrespondants = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *EditFichierWord = nullptr;
    QPushButton *BoutonParcourir = nullptr;
    QPushButton *BoutonWord = nullptr;
    QPushButton *BoutonCriteres = nullptr;
    QLabel *LabelCriteres = nullptr;
    QLabel *Label4 = nullptr;
    QPushButton *BoutonLancerPublipostage = nullptr;
    QPushButton *BoutonFermer = nullptr;
};
