#include "partage/FenetreNommee.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>
#include <unistd.h>

namespace {

constexpr int AttenteMs = 500;
// What a request to come forward writes; a bare connection only asks whether the window is there.
constexpr char Demande = 'P';

QString NomServeur(const QString &classe)
{
    return classe + QStringLiteral("-") + QString::number(getuid());
}

bool Joindre(const QString &classe, bool amenerAuPremierPlan)
{
    QLocalSocket socket;
    socket.connectToServer(NomServeur(classe));
    if (!socket.waitForConnected(AttenteMs))
        return false;
    if (amenerAuPremierPlan) {
        socket.write(&Demande, 1);
        socket.waitForBytesWritten(AttenteMs);
    }
    socket.disconnectFromServer();
    return true;
}

} // namespace

TFenetreNommee::TFenetreNommee(const QString &classe, QWidget *fenetre)
    : QObject(fenetre), FFenetre(fenetre), FServeur(new QLocalServer(this))
{
    const QString nom = NomServeur(classe);
    if (Joindre(classe, false))
        return;
    // Nobody answers: a name left behind by a program that ended abruptly is taken back.
    QLocalServer::removeServer(nom);
    FServeur->setSocketOptions(QLocalServer::UserAccessOption);
    FServeur->listen(nom);
    connect(FServeur, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *client = FServeur->nextPendingConnection()) {
            connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
            const auto lire = [this, client] {
                if (client->readAll().contains(Demande)) {
                    FFenetre->showNormal();
                    FFenetre->raise();
                    FFenetre->activateWindow();
                    emit AmeneeAuPremierPlan();
                }
            };
            connect(client, &QLocalSocket::readyRead, this, lire);
            lire(); // what came with the connection
        }
    });
}

bool TFenetreNommee::EstTrouvable() const
{
    return FServeur->isListening();
}

bool AmenerAuPremierPlan(const QString &classe)
{
    return Joindre(classe, true);
}
