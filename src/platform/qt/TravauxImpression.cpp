#include "platform/qt/TravauxImpression.h"

#include <cups/cups.h>

namespace {

TTravailImpression::TEtat Etat(int etat)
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

class TFilesCups : public TFilesImpression {
public:
    QString QueueParDefaut() override
    {
        cups_dest_t *destination = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
        if (!destination)
            return {};
        const QString nom = QString::fromUtf8(destination->name);
        cupsFreeDests(1, destination);
        return nom;
    }

    std::optional<TEtatQueue> EtatQueue(const QString &queue) override { return ::EtatQueue(queue); }

    TEnvoiImpression Imprimer(const QString &queue, const QString &fichier, const QString &titre) override
    {
        const int travail = cupsPrintFile2(CUPS_HTTP_DEFAULT, queue.toUtf8().constData(),
                                           fichier.toLocal8Bit().constData(), titre.toUtf8().constData(), 0, nullptr);
        if (travail > 0)
            return {travail, TEnvoiImpression::Accepte};
        switch (cupsLastError()) {
        case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
            return {0, TEnvoiImpression::RefuseTravaux};
        case IPP_STATUS_ERROR_NOT_FOUND:
            return {0, TEnvoiImpression::QueueAbsente};
        default:
            return {0, TEnvoiImpression::SansReponse};
        }
    }

    // Asked of the job itself: the list of a queue's jobs stops at the server's limit, the
    // oldest first.
    std::optional<TTravailImpression::TEtat> EtatTravail(const QString &, int travail) override
    {
        ipp_t *demande = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
        char uri[HTTP_MAX_URI];
        httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/jobs/%d",
                         travail);
        ippAddString(demande, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
        ippAddString(demande, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
        ippAddString(demande, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "job-state");
        ipp_t *reponse = cupsDoRequest(CUPS_HTTP_DEFAULT, demande, "/jobs/");
        const ipp_status_t statut = cupsLastError();
        ipp_attribute_t *etat = reponse ? ippFindAttribute(reponse, "job-state", IPP_TAG_ENUM) : nullptr;
        std::optional<TTravailImpression::TEtat> resultat;
        if (etat)
            resultat = Etat(ippGetInteger(etat, 0));
        else if (statut == IPP_STATUS_ERROR_NOT_FOUND)
            resultat = TTravailImpression::Termine;
        ippDelete(reponse);
        return resultat;
    }

    bool Annuler(const QString &queue, int travail) override
    {
        return cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.toUtf8().constData(), travail, 0) == IPP_STATUS_OK;
    }
};

} // namespace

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

TFilesImpression &FilesImpression()
{
    static TFilesCups cups;
    TFilesImpression *installees = FilesImpressionInstallees();
    return installees ? *installees : cups;
}
