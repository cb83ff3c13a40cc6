#pragma once
// A window that another program of the user can find by its class name and bring forward, in
// place of a search among the desktop's windows: the window listens on a local socket named
// after its class and the user, and a connection to it is the request to come forward.

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;
class QWidget;

class TFenetreNommee : public QObject {
    Q_OBJECT
public:
    // A window of that class already listening keeps the name: a second copy of a program can
    // run, and the first one stays the one that is found. The second copy watches the first
    // and takes the name over when the first one goes, so that a window of the class stays
    // findable as long as one is open.
    TFenetreNommee(const QString &classe, QWidget *fenetre);
    bool EstTrouvable() const;
    // Whether a copy of the class watches this window to take the name over: its connection is
    // the one that stays open, a request closing once written.
    bool EstVeillee() const;

signals:
    void AmeneeAuPremierPlan();

private:
    // Listens under the class's name unless a window of the class answers there; then watches
    // that one.
    void PrendreLeNom();
    void Servir();

    QString FNom;
    QWidget *FFenetre = nullptr;
    QLocalServer *FServeur = nullptr;
    QLocalSocket *FVeille = nullptr;
};

// Brings forward the window of that class if one is open; answers whether there was one.
bool AmenerAuPremierPlan(const QString &classe);
