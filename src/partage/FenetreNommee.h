#pragma once
// A window that another program of the user can find by its class name and bring forward, in
// place of a search among the desktop's windows: the window listens on a local socket named
// after its class and the user, and a connection to it is the request to come forward.

#include <QObject>
#include <QString>

class QLocalServer;
class QWidget;

class TFenetreNommee : public QObject {
    Q_OBJECT
public:
    // A window of that class already listening keeps the name: a second copy of a program can
    // run, and the first one stays the one that is found.
    TFenetreNommee(const QString &classe, QWidget *fenetre);
    bool EstTrouvable() const;

signals:
    void AmeneeAuPremierPlan();

private:
    QWidget *FFenetre;
    QLocalServer *FServeur;
};

// Brings forward the window of that class if one is open; answers whether there was one.
bool AmenerAuPremierPlan(const QString &classe);
