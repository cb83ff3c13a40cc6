#include "platform/qt/TravauxImpression.h"

#include <algorithm>
#include <cups/cups.h>

namespace {

TTravailImpression::TEtat Etat(ipp_jstate_t etat)
{
    switch (etat) {
    case IPP_JSTATE_PENDING:
        return TTravailImpression::EnAttente;
    case IPP_JSTATE_HELD:
        return TTravailImpression::Retenu;
    case IPP_JSTATE_PROCESSING:
        return TTravailImpression::EnCours;
    case IPP_JSTATE_STOPPED:
        return TTravailImpression::Arrete;
    case IPP_JSTATE_CANCELED:
        return TTravailImpression::Annule;
    case IPP_JSTATE_ABORTED:
        return TTravailImpression::Abandonne;
    case IPP_JSTATE_COMPLETED:
        return TTravailImpression::Termine;
    }
    return TTravailImpression::EnAttente;
}

// False when the print system did not answer.
template <class Action> bool ParcourirTravaux(const QString &queue, bool miens, Action action)
{
    cups_job_t *travaux = nullptr;
    const int nombre =
        cupsGetJobs2(CUPS_HTTP_DEFAULT, &travaux, queue.toUtf8().constData(), miens ? 1 : 0, CUPS_WHICHJOBS_ALL);
    for (int i = 0; i < nombre; ++i)
        action(travaux[i]);
    cupsFreeJobs(nombre, travaux);
    return nombre >= 0;
}

} // namespace

QString QueueParDefaut()
{
    cups_dest_t *destination = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (!destination)
        return {};
    const QString nom = QString::fromUtf8(destination->name);
    cupsFreeDests(1, destination);
    return nom;
}

std::optional<int> DernierTravail(const QString &queue)
{
    int dernier = 0;
    if (!ParcourirTravaux(queue, false,
                          [&dernier](const cups_job_t &travail) { dernier = std::max(dernier, travail.id); }))
        return std::nullopt;
    return dernier;
}

std::optional<std::vector<TTravailImpression>> TravauxUtilisateur(const QString &queue)
{
    std::vector<TTravailImpression> travaux;
    if (!ParcourirTravaux(queue, true, [&travaux](const cups_job_t &travail) {
            travaux.push_back({travail.id, QString::fromUtf8(travail.title ? travail.title : ""), Etat(travail.state)});
        }))
        return std::nullopt;
    std::sort(travaux.begin(), travaux.end(),
              [](const TTravailImpression &a, const TTravailImpression &b) { return a.Id < b.Id; });
    return travaux;
}

std::optional<TEtatQueue> EtatQueue(const QString &queue)
{
    cups_dest_t *destination = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.toUtf8().constData(), nullptr);
    if (!destination)
        return std::nullopt;
    const auto option = [destination](const char *nom) {
        return cupsGetOption(nom, destination->num_options, destination->options);
    };
    const char *accepte = option("printer-is-accepting-jobs");
    const char *etat = option("printer-state");
    const TEtatQueue etatQueue{!(accepte && qstrcmp(accepte, "false") == 0),
                               etat && qstrcmp(etat, "5") == 0}; // IPP_PSTATE_STOPPED
    cupsFreeDests(1, destination);
    return etatQueue;
}

bool AnnulerTravail(const QString &queue, int id)
{
    return cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.toUtf8().constData(), id, 0) == IPP_STATUS_OK;
}
