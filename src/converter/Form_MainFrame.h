#pragma once
// The converter's one window: an amount in francs and in euros, each converted into the other
// as it is typed, at the fixed rate of the euro's introduction.

#include <QDialog>

class QKeyEvent;
class QLabel;
class QPushButton;
class TEditMonetaire;

// Francs for one euro.
constexpr double TauxEuro = 6.55957;

class TValutorbexMainFrame : public QDialog {
    Q_OBJECT
public:
    explicit TValutorbexMainFrame(QWidget *parent = nullptr);

    void EditFrancsChange();
    void EditEurosChange();
    void BoutonFermerClick();

protected:
    // Escape leaves the converter open: only Fermer, the close box and Alt+F4 end it.
    void keyPressEvent(QKeyEvent *evenement) override;

private:
    // Writes into `cible` the amount of `source` converted; nothing unless the user is typing in
    // `source`, so that the two fields do not feed each other.
    void Convertir(TEditMonetaire *source, TEditMonetaire *cible, double (*conversion)(double));

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    TEditMonetaire *EditFrancs = nullptr;
    TEditMonetaire *EditEuros = nullptr;
    QPushButton *BoutonFermer = nullptr;
};

int ExecuterValutorbex(int argc, char **argv);
