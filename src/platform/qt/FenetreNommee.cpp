#include "platform/qt/FenetreNommee.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QWidget>
#include <algorithm>
#include <unistd.h>

namespace {

constexpr int AttenteMs = 500;
// What a request to come forward writes; a bare connection only asks whether the window is there.
constexpr char Demande = 'P';

QString NomServeur(const QString &classe)
{
    return classe + QStringLiteral("-") + QString::number(getuid());
}

} // namespace

TFenetreNommee::TFenetreNommee(const QString &classe, QWidget *fenetre)
    : QObject(fenetre), FNom(NomServeur(classe)), FFenetre(fenetre), FServeur(new QLocalServer(this))
{
    FServeur->setSocketOptions(QLocalServer::UserAccessOption);
    connect(FServeur, &QLocalServer::newConnection, this, &TFenetreNommee::Servir);
    PrendreLeNom();
}

void TFenetreNommee::PrendreLeNom()
{
    if (FVeille) {
        FVeille->deleteLater();
        FVeille = nullptr;
    }
    if (FServeur->isListening())
        return;
    // Copies that saw the same window go take the name one after the other, so that one of
    // them listens and the others watch it.
    QLockFile verrou(QDir(QDir::tempPath()).filePath(FNom + QStringLiteral(".lock")));
    verrou.tryLock(4 * AttenteMs);

    auto *veille = new QLocalSocket(this);
    veille->connectToServer(FNom);
    if (veille->waitForConnected(AttenteMs)) {
        FVeille = veille;
        // The watched window is gone when its end of the connection closes.
        connect(
            veille, &QLocalSocket::disconnected, this,
            [this, veille] {
                if (FVeille == veille)
                    PrendreLeNom();
            },
            Qt::QueuedConnection);
        return;
    }
    delete veille;
    // Nobody answers: a name left behind by a program that ended abruptly is taken back.
    QLocalServer::removeServer(FNom);
    FServeur->listen(FNom);
}

void TFenetreNommee::Servir()
{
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
}

bool TFenetreNommee::EstTrouvable() const
{
    return FServeur->isListening();
}

bool TFenetreNommee::EstVeillee() const
{
    // The server owns the connections it has taken in.
    const auto clients = FServeur->findChildren<QLocalSocket *>(Qt::FindDirectChildrenOnly);
    return std::any_of(clients.cbegin(), clients.cend(),
                       [](const QLocalSocket *client) { return client->state() == QLocalSocket::ConnectedState; });
}

bool AmenerAuPremierPlan(const QString &classe)
{
    QLocalSocket socket;
    socket.connectToServer(NomServeur(classe));
    if (!socket.waitForConnected(AttenteMs))
        return false;
    socket.write(&Demande, 1);
    socket.waitForBytesWritten(AttenteMs);
    socket.disconnectFromServer();
    return true;
}
