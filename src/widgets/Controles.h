#pragma once
// Small makers of the controls that the dialogs build in code: each gets its name as its
// object name, as the handlers and the tests find it.

#include <QString>
#include <QStringList>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QWidget;

QLabel *CreerLibelle(const QString &nom, const QString &texte, QWidget *parent);
QPushButton *CreerBouton(const QString &nom, const QString &texte, const QString &bulle, QWidget *parent);
QGroupBox *CreerGroupe(const QString &nom, const QString &titre, QWidget *parent);
// A one-line edit that refuses what the season file cannot hold, and a text longer than
// LongueurMaxChamp whole, never cut.
QLineEdit *CreerEdit(const QString &nom, QWidget *parent);
// A value shown in bold on the button face (a total, a category, a file name): read-only,
// borderless, never reached by Tab.
void FaireAffichageTotal(QLineEdit *edit);

// A list in columns that sorts nothing: one row per record in the record's order, a single
// selection that stays shown when the list loses the focus. `droite` aligns a column right.
// Each column is at least as wide as its title and its usual texts need (LargeurColonne).
QTreeWidget *CreerListeColonnes(const QString &nom, const QStringList &titres, const QList<int> &largeurs, int droite,
                                QWidget *parent, const QList<QStringList> &textesUsuels = {});
// The row selected, -1 without one.
int LigneSelectionnee(const QTreeWidget *liste);
// Removes a row and leaves no row selected: a second Delete must not take the next record.
void SupprimerLigne(QTreeWidget *liste, int index);

// Enter runs `entree` and Delete runs `suppression` on the list; other keys are the list's.
void SurTouchesListe(QTreeWidget *liste, std::function<void()> entree, std::function<void()> suppression);
