#include "platform/qt/TravauxImpression.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <chrono>
#include <cups/cups.h>
#include <future>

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

// A connection of the program's own to the print server, whose requests give up once the server
// has been silent for DelaiReponseCupsMs: on libcups's shared connection, a server that still
// accepts connections but does not answer (stopped, stuck) holds the program for minutes.
class TConnexion {
public:
    TConnexion()
        : FHttp(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, DelaiReponseCupsMs,
                             nullptr))
    {
        if (FHttp)
            httpSetTimeout(FHttp, DelaiReponseCupsMs / 1000.0, &TConnexion::Expirer, this);
    }
    ~TConnexion() { httpClose(FHttp); }
    TConnexion(const TConnexion &) = delete;
    TConnexion &operator=(const TConnexion &) = delete;

    http_t *Http() const { return FHttp; }
    // Whether the server has failed to answer within the limit, or could not be reached.
    bool Muette() const { return !FHttp || FExpiree; }

    // The server's answer to the request (deleted with it), nothing when it gave none. The
    // answer's status says whether it was a success. A file goes with the request.
    ipp_t *Demander(ipp_t *demande, const char *ressource, const QString &fichier = {})
    {
        if (!FHttp) {
            ippDelete(demande);
            return nullptr;
        }
        const QByteArray chemin = QFile::encodeName(fichier);
        return cupsDoFileRequest(FHttp, demande, ressource, fichier.isEmpty() ? nullptr : chemin.constData());
    }

private:
    static int Expirer(http_t *, void *connexion)
    {
        static_cast<TConnexion *>(connexion)->FExpiree = true;
        return 0; // stop waiting
    }

    http_t *FHttp;
    bool FExpiree = false;
};

QByteArray UriQueue(const QString &queue)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                     queue.toUtf8().constData());
    return uri;
}

ipp_t *Demande(ipp_op_t operation)
{
    ipp_t *demande = ippNewRequest(operation);
    ippAddString(demande, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    return demande;
}

// The size of a PDF file's first page, in points, as its first page box gives it; empty when
// none is found. Its name for the print system asks the printer for that paper, which a queue's
// default (Letter, often) would otherwise replace, shrinking the page onto it.
QString PapierPdf(const QString &fichier)
{
    QFile f(fichier);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression boite(
        QStringLiteral(R"(/MediaBox\s*\[\s*([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s*\])"));
    const QRegularExpressionMatch m = boite.match(QString::fromLatin1(f.readAll()));
    if (!m.hasMatch())
        return {};
    const double largeur = m.captured(3).toDouble() - m.captured(1).toDouble();
    const double hauteur = m.captured(4).toDouble() - m.captured(2).toDouble();
    if (largeur <= 0 || hauteur <= 0)
        return {};
    // In hundredths of a millimetre.
    const pwg_media_t *papier = pwgMediaForSize(int(largeur * 2540 / 72 + 0.5), int(hauteur * 2540 / 72 + 0.5));
    return papier && papier->pwg ? QString::fromLatin1(papier->pwg) : QString();
}

class TFilesCups : public TFilesImpression {
public:
    std::optional<QString> QueueParDefaut() override { return DestinationParDefaut(); }

    std::optional<TEtatQueue> EtatQueue(const QString &queue) override { return ::EtatQueue(queue); }

    // The job is made first, then given its file: a request that the server takes once the
    // program has given up on it makes at most a job without a file, which never prints, and a
    // job whose file did not get through is cancelled as soon as the server answers again.
    TEnvoiImpression Imprimer(const QString &queue, const QString &fichier, const QString &titre) override
    {
        TConnexion connexion;
        const QByteArray uri = UriQueue(queue);
        const QByteArray ressource = "/printers/" + queue.toUtf8();
        ipp_t *creation = Demande(IPP_OP_CREATE_JOB);
        ippAddString(creation, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
        ippAddString(creation, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, titre.toUtf8().constData());
        if (const QString papier = PapierPdf(fichier); !papier.isEmpty())
            ippAddString(creation, IPP_TAG_JOB, IPP_TAG_KEYWORD, "media", nullptr, papier.toLatin1().constData());
        ipp_t *reponse = connexion.Demander(creation, ressource.constData());
        const ipp_status_t statut = reponse ? ippGetStatusCode(reponse) : IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
        ipp_attribute_t *numero = reponse ? ippFindAttribute(reponse, "job-id", IPP_TAG_INTEGER) : nullptr;
        const int travail = numero && statut < IPP_STATUS_REDIRECTION_OTHER_SITE ? ippGetInteger(numero, 0) : 0;
        ippDelete(reponse);
        if (travail <= 0) {
            switch (statut) {
            case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
                return {0, TEnvoiImpression::RefuseTravaux};
            case IPP_STATUS_ERROR_NOT_FOUND:
                return {0, TEnvoiImpression::QueueAbsente};
            default:
                return {0, TEnvoiImpression::SansReponse};
            }
        }
        ipp_t *envoi = Demande(IPP_OP_SEND_DOCUMENT);
        ippAddString(envoi, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
        ippAddInteger(envoi, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", travail);
        ippAddString(envoi, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, "application/pdf");
        ippAddBoolean(envoi, IPP_TAG_OPERATION, "last-document", 1);
        reponse = connexion.Demander(envoi, ressource.constData(), fichier);
        const bool envoye = reponse && ippGetStatusCode(reponse) < IPP_STATUS_REDIRECTION_OTHER_SITE;
        ippDelete(reponse);
        if (envoye)
            return {travail, TEnvoiImpression::Accepte};
        AnnulerDesQuePossible({{queue, travail}});
        return {0, TEnvoiImpression::SansReponse};
    }

    // Asked of the job itself: the list of a queue's jobs stops at the server's limit, the
    // oldest first.
    std::optional<TTravailImpression::TEtat> EtatTravail(const QString &, int travail) override
    {
        TConnexion connexion;
        ipp_t *demande = Demande(IPP_OP_GET_JOB_ATTRIBUTES);
        char uri[HTTP_MAX_URI];
        httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/jobs/%d",
                         travail);
        ippAddString(demande, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
        ippAddString(demande, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "job-state");
        ipp_t *reponse = connexion.Demander(demande, "/jobs/");
        std::optional<TTravailImpression::TEtat> resultat;
        if (ipp_attribute_t *etat = reponse ? ippFindAttribute(reponse, "job-state", IPP_TAG_ENUM) : nullptr)
            resultat = Etat(ippGetInteger(etat, 0));
        else if (reponse && ippGetStatusCode(reponse) == IPP_STATUS_ERROR_NOT_FOUND)
            resultat = TTravailImpression::Inconnu;
        ippDelete(reponse);
        return resultat;
    }

    bool Annuler(const QString &queue, int travail) override
    {
        TConnexion connexion;
        return connexion.Http() &&
               cupsCancelJob2(connexion.Http(), queue.toUtf8().constData(), travail, 0) == IPP_STATUS_OK;
    }
};

TFilesImpression &FilesCups()
{
    static TFilesCups cups;
    return cups;
}

} // namespace

std::optional<TEtatQueue> EtatQueue(const QString &queue)
{
    TConnexion connexion;
    ipp_t *demande = Demande(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(demande, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, UriQueue(queue).constData());
    static const char *const attributs[] = {"printer-is-accepting-jobs", "printer-state"};
    ippAddStrings(demande, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", int(std::size(attributs)),
                  nullptr, attributs);
    ipp_t *reponse = connexion.Demander(demande, "/");
    if (!reponse)
        return std::nullopt;
    TEtatQueue etat;
    const ipp_status_t statut = ippGetStatusCode(reponse);
    if (statut == IPP_STATUS_ERROR_NOT_FOUND) {
        etat.Existe = false;
    } else if (statut < IPP_STATUS_REDIRECTION_OTHER_SITE) {
        if (ipp_attribute_t *accepte = ippFindAttribute(reponse, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN))
            etat.AccepteTravaux = ippGetBoolean(accepte, 0);
        if (ipp_attribute_t *etatImprimante = ippFindAttribute(reponse, "printer-state", IPP_TAG_ENUM))
            etat.Arretee = ippGetInteger(etatImprimante, 0) == IPP_PSTATE_STOPPED;
    } else {
        ippDelete(reponse);
        return std::nullopt;
    }
    ippDelete(reponse);
    return etat;
}

std::optional<QString> DestinationParDefaut()
{
    // No print server at all is a machine without printers.
    TConnexion connexion;
    if (!connexion.Http())
        return QString();
    cups_dest_t *destination = cupsGetNamedDest(connexion.Http(), nullptr, nullptr);
    if (!destination)
        return connexion.Muette() ? std::nullopt : std::optional<QString>(QString());
    const QString nom = QString::fromUtf8(destination->name);
    cupsFreeDests(1, destination);
    return nom;
}

TFilesImpression &FilesImpression()
{
    TFilesImpression *installees = FilesImpressionInstallees();
    return installees ? *installees : FilesCups();
}

std::vector<TTravailAAnnuler> AnnulerTravauxEnFile(TFilesImpression &files, std::vector<TTravailAAnnuler> travaux)
{
    const auto aAnnuler = [&files](const TTravailAAnnuler &t) -> std::optional<bool> {
        const std::optional<TTravailImpression::TEtat> etat = files.EtatTravail(t.Queue, t.Travail);
        if (!etat)
            return std::nullopt;
        return !TTravailImpression::Fini(*etat) && *etat != TTravailImpression::EnCours;
    };
    for (auto t = travaux.begin(); t != travaux.end(); ++t) {
        const std::optional<bool> annuler = aAnnuler(*t);
        // A refusal may be a job that ended meanwhile: its state says.
        if (!annuler || (*annuler && !files.Annuler(t->Queue, t->Travail) && aAnnuler(*t) != false))
            return {t, travaux.end()};
    }
    return {};
}

namespace {

// The jobs of AnnulerDesQuePossible, tried again every while; those being tried are out of the
// list meanwhile, and come back to it if the print system still does not answer.
class TAnnulationsDifferees : public QObject {
public:
    explicit TAnnulationsDifferees(QObject *parent) : QObject(parent)
    {
        FEssai.setInterval(2000);
        QObject::connect(&FEssai, &QTimer::timeout, this, [this] { Essayer(); });
    }
    ~TAnnulationsDifferees() override
    {
        if (FEssaiEnCours.valid())
            FEssaiEnCours.wait();
    }

    void Ajouter(std::vector<TTravailAAnnuler> travaux)
    {
        FTravaux.insert(FTravaux.end(), std::make_move_iterator(travaux.begin()),
                        std::make_move_iterator(travaux.end()));
        if (!FTravaux.empty())
            FEssai.start();
    }

    int Nombre() const { return int(FTravaux.size() + FEssayes); }

private:
    void Essayer()
    {
        if (FEssaiEnCours.valid()) {
            if (FEssaiEnCours.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
                return;
            FEssayes = 0;
            Ajouter(FEssaiEnCours.get());
        }
        if (FTravaux.empty()) {
            FEssai.stop();
            return;
        }
        std::vector<TTravailAAnnuler> travaux = std::exchange(FTravaux, {});
        if (TFilesImpression *installees = FilesImpressionInstallees()) {
            Ajouter(AnnulerTravauxEnFile(*installees, std::move(travaux)));
            return;
        }
        FEssayes = int(travaux.size());
        FEssaiEnCours = std::async(std::launch::async, [travaux = std::move(travaux)]() mutable {
            return AnnulerTravauxEnFile(FilesCups(), std::move(travaux));
        });
    }

    std::vector<TTravailAAnnuler> FTravaux;
    std::future<std::vector<TTravailAAnnuler>> FEssaiEnCours;
    int FEssayes = 0;
    QTimer FEssai;
};

TAnnulationsDifferees *AnnulationsDifferees(bool creer)
{
    static QPointer<TAnnulationsDifferees> annulations;
    if (!annulations && creer && QCoreApplication::instance())
        annulations = new TAnnulationsDifferees(QCoreApplication::instance());
    return annulations;
}

} // namespace

void AnnulerDesQuePossible(std::vector<TTravailAAnnuler> travaux)
{
    if (travaux.empty())
        return;
    if (TAnnulationsDifferees *annulations = AnnulationsDifferees(true))
        annulations->Ajouter(std::move(travaux));
}

int TravauxNonAnnules()
{
    const TAnnulationsDifferees *annulations = AnnulationsDifferees(false);
    return annulations ? annulations->Nombre() : 0;
}
