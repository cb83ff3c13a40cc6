#include "platform/qt/SuiviTravaux.h"

#include "platform/qt/TravauxImpression.h"

#include <QDir>
#include <QFile>
#include <optional>

namespace {

// How often the print system is read at most, and once it did not answer.
constexpr int IntervalleSuiviMs = 100;
constexpr int IntervalleSansReponseMs = 2000;

QString Refus(const QString &queue, TEnvoiImpression::TRefus refus)
{
    switch (refus) {
    case TEnvoiImpression::RefuseTravaux:
        return QStringLiteral("l'imprimante « %1 » n'accepte pas de travaux.").arg(queue);
    case TEnvoiImpression::QueueAbsente:
        return QStringLiteral("l'imprimante « %1 » n'existe plus.").arg(queue);
    default:
        return QStringLiteral("le système d'impression ne répond pas.");
    }
}

} // namespace

TSuiviTravaux::TSuiviTravaux(const QString &dossierImpression)
    : FDossierImpression(dossierImpression.isEmpty() ? QString() : QDir(dossierImpression).absolutePath())
{
}

QString TSuiviTravaux::Sortie(const QString &titre) const
{
    return QDir(FDossierImpression).filePath(titre + QStringLiteral(".pdf"));
}

QString TSuiviTravaux::Preparer(const QString &titre)
{
    if (!FDossierImpression.isEmpty()) {
        QFile::remove(Sortie(titre));
        if (!QDir().mkpath(FDossierImpression))
            return QStringLiteral("impossible de créer le dossier d'impression.");
        return {};
    }
    // The run prints on the queue it found at its first letter, whatever becomes the default
    // printer meanwhile.
    if (!FQueue.isEmpty())
        return {};
    TFilesImpression &files = FilesImpression();
    const std::optional<QString> queue = files.QueueParDefaut();
    if (!queue)
        return Refus({}, TEnvoiImpression::SansReponse);
    if (queue->isEmpty())
        return QStringLiteral("aucune imprimante par défaut n'est définie.");
    const std::optional<TEtatQueue> etat = files.EtatQueue(*queue);
    if (!etat)
        return Refus(*queue, TEnvoiImpression::SansReponse);
    if (!etat->Existe)
        return Refus(*queue, TEnvoiImpression::QueueAbsente);
    if (!etat->AccepteTravaux)
        return Refus(*queue, TEnvoiImpression::RefuseTravaux);
    FQueue = *queue;
    return {};
}

QString TSuiviTravaux::Remettre(const QString &pdf, const QString &titre)
{
    if (!FDossierImpression.isEmpty()) {
        const QString sortie = Sortie(titre);
        QFile::remove(sortie);
        if (!QFile::rename(pdf, sortie))
            return QStringLiteral("impossible d'écrire la lettre dans le dossier d'impression.");
        ++FImprimees;
        return {};
    }
    const TEnvoiImpression envoi = FilesImpression().Imprimer(FQueue, pdf, titre);
    if (envoi.Refus != TEnvoiImpression::Accepte)
        return Refus(FQueue, envoi.Refus);
    FEnFile.push_back({titre, envoi.Travail});
    return {};
}

// Reads the jobs in the order they were made, up to the first one still waiting in the queue
// (those behind it wait too): a job completed is a letter printed, one cancelled or abandoned a
// letter not printed.
void TSuiviTravaux::Suivre(bool maintenant)
{
    if (FEnFile.empty())
        return;
    // A server that did not answer has held the program for the whole time limit: it is given
    // a while before it is asked again.
    const int intervalle = FMuet ? IntervalleSansReponseMs : IntervalleSuiviMs;
    if (!maintenant && FLecture.isValid() && FLecture.elapsed() < intervalle)
        return;
    TFilesImpression &files = FilesImpression();
    const std::optional<TEtatQueue> etatQueue = files.EtatQueue(FQueue);
    FMuet = !etatQueue;
    if (etatQueue)
        FArretee = etatQueue->Arretee;
    for (auto travail = FEnFile.begin(); !FMuet && travail != FEnFile.end();) {
        const std::optional<TTravailImpression::TEtat> etat = files.EtatTravail(FQueue, travail->Numero);
        FMuet = !etat;
        if (!etat)
            break; // asked again later
        if (*etat == TTravailImpression::Termine)
            ++FImprimees;
        else if (TTravailImpression::Fini(*etat))
            FNonImprimees.append(travail->Titre);
        else if (*etat == TTravailImpression::EnAttente)
            break;
        travail = TTravailImpression::Fini(*etat) ? FEnFile.erase(travail) : travail + 1;
    }
    if (FEnFile.empty())
        FArretee = FMuet = false;
    FLecture.start();
}

TEtatCopies TSuiviTravaux::Etat(int aRemettre) const
{
    return {FImprimees, aRemettre + int(FEnFile.size()), FNonImprimees, FArretee, FMuet};
}

void TSuiviTravaux::Annuler()
{
    std::vector<TTravailAAnnuler> travaux;
    for (const TTravail &travail : FEnFile)
        travaux.push_back({FQueue, travail.Numero});
    FEnFile.clear();
    AnnulerDesQuePossible(AnnulerTravauxEnFile(FilesImpression(), std::move(travaux)));
}
