#pragma once
// A dialog of the program: fixed dialog border, centred on its owner, shown modally and
// answering ResultatOk or ResultatAnnuler. Escape and the close box answer ResultatAnnuler.

#include <QDialog>
#include <initializer_list>
#include <optional>

class TFicheModale : public QDialog {
    Q_OBJECT
public:
    TFicheModale(QWidget *parent, const QString &nom, const QString &titre);

    // What ShowModal answers, and what done() is given to end the dialog.
    static constexpr int ResultatOk = 1;
    static constexpr int ResultatAnnuler = 2;

    int ShowModal();

protected:
    // Each showing opens where the first one did, its frame where it was moved or where Qt puts it
    // over the owner. A dialog higher or wider than the screen's free area opens at its top, inside
    // it: its content shrinks, or scrolls where it cannot shrink enough, so that the buttons that
    // end it show.
    void showEvent(QShowEvent *evenement) override;
    // For the dialogs placed in the middle of the screen rather than over their owner.
    void CentrerSurEcran();
    // Tab goes through the controls in this order.
    static void OrdreTabulation(std::initializer_list<QWidget *> controles);

private:
    void TenirDansEcran();
    void FaireDefiler();

    // Once the content scrolls: as wide as it, beside the scroll bar.
    std::optional<int> FLargeurDefilee;
    bool FDejaMontree = false;
};
