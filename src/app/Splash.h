#pragma once
// The splash window shown while the program starts: title, picture and club name on a pale
// panel. A click anywhere but on the club name hides it; the main window frees it.

#include <QWidget>

class QFrame;
class QLabel;

class TSplashForm : public QWidget {
    Q_OBJECT
public:
    explicit TSplashForm(QWidget *owner);

    void PanelReliefClick();

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    QFrame *PanelRelief = nullptr;
    QLabel *LabelTitre = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *LabelNomClub = nullptr;
};
