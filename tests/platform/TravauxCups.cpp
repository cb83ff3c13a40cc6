// The print system's queues and jobs through libcups on a real print server: a job handed over,
// followed by its number and cancelled, on the paper of its own pages; a server that hangs or
// is gone answers nothing within the time limit, and a queue removed takes its jobs with it.

#include "platform/qt/TravauxImpression.h"
#include "support/ImpressionPdf.h"
#include "support/ServeurCups.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A one-page letter on A4, as LibreOffice makes them.
QString LettreA4(const QTemporaryDir &dossier)
{
    const QString fichier = dossier.filePath(u"lettre.pdf"_s);
    QPdfWriter pdf(fichier);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    QPainter peintre(&pdf);
    peintre.drawText(QPointF(500, 500), u"Bonjour"_s);
    peintre.end();
    return fichier;
}

// The job's state once it is `attendu`, or as it stands 20 s later.
std::optional<TTravailImpression::TEtat> EtatDevenu(const QString &queue, int travail,
                                                    TTravailImpression::TEtat attendu)
{
    QDeadlineTimer limite(20000);
    std::optional<TTravailImpression::TEtat> lu;
    while ((lu = FilesImpression().EtatTravail(queue, travail)) != attendu && !limite.hasExpired())
        QThread::msleep(50);
    return lu;
}

} // namespace

// A job handed to the default queue, which defaults to Letter: the job asks for the A4 of its
// page and comes out on it; the next one, waiting, is cancelled; a queue that refuses or is
// gone refuses the job; a removed queue's jobs are no longer known.
TEST(TravauxCups, UnTravailRemisSuiviAnnule)
{
    TServeurCups serveur;
    ASSERT_TRUE(serveur.Demarre());
    const QTemporaryDir dossier;
    const QString lettre = LettreA4(dossier);
    TFilesImpression &files = FilesImpression();
    EXPECT_EQ(files.QueueParDefaut(), std::optional<QString>(TServeurCups::QueuePdf));

    serveur.Retenir(1);
    const TEnvoiImpression premier = files.Imprimer(TServeurCups::QueuePdf, lettre, u"Dupont Éloïse"_s);
    const TEnvoiImpression second = files.Imprimer(TServeurCups::QueuePdf, lettre, u"Martin Jean"_s);
    ASSERT_EQ(premier.Refus, TEnvoiImpression::Accepte);
    ASSERT_EQ(second.Refus, TEnvoiImpression::Accepte);
    EXPECT_EQ(EtatDevenu(TServeurCups::QueuePdf, premier.Travail, TTravailImpression::Termine),
              TTravailImpression::Termine);
    EXPECT_EQ(EtatDevenu(TServeurCups::QueuePdf, second.Travail, TTravailImpression::EnCours),
              TTravailImpression::EnCours);
    const TEnvoiImpression troisieme = files.Imprimer(TServeurCups::QueuePdf, lettre, u"Surf Shop"_s);
    EXPECT_EQ(files.EtatTravail(TServeurCups::QueuePdf, troisieme.Travail), TTravailImpression::EnAttente);
    EXPECT_TRUE(files.Annuler(TServeurCups::QueuePdf, troisieme.Travail));
    EXPECT_EQ(files.EtatTravail(TServeurCups::QueuePdf, troisieme.Travail), TTravailImpression::Annule);
    serveur.Retenir(-1);
    EXPECT_EQ(EtatDevenu(TServeurCups::QueuePdf, second.Travail, TTravailImpression::Termine),
              TTravailImpression::Termine);

    const std::vector<TServeurCups::TTravail> travaux = serveur.Travaux();
    ASSERT_EQ(travaux.size(), 3u);
    for (const TServeurCups::TTravail &travail : {travaux[0], travaux[1]}) {
        SCOPED_TRACE(travail.Titre.toStdString());
        EXPECT_EQ(travail.Papier, u"iso_a4_210x297mm"_s);
        const TPagePdf page = TImpressionPdf::LirePage(travail.Fichier, 1);
        EXPECT_NEAR(page.Largeur, 2100, 5);
        EXPECT_NEAR(page.Hauteur, 2970, 5);
    }
    EXPECT_EQ(travaux[0].Titre, u"Dupont Éloïse"_s);
    EXPECT_EQ(travaux[2].Etat, u"canceled"_s);

    // What the queues say of themselves, and the jobs they refuse.
    serveur.Administrer(u"cupsreject"_s, {TServeurCups::QueueLettre});
    serveur.Administrer(u"cupsdisable"_s, {TServeurCups::QueueJet});
    struct TCas {
        QString Queue;
        bool Existe, Accepte, Arretee;
        TEnvoiImpression::TRefus Refus;
    };
    const TCas cas[] = {
        {TServeurCups::QueuePdf, true, true, false, TEnvoiImpression::Accepte},
        {TServeurCups::QueueLettre, true, false, false, TEnvoiImpression::RefuseTravaux},
        {TServeurCups::QueueJet, true, true, true, TEnvoiImpression::Accepte},
        {u"Absente"_s, false, true, false, TEnvoiImpression::QueueAbsente},
    };
    int retenu = 0; // on the stopped queue
    for (const TCas &c : cas) {
        SCOPED_TRACE(c.Queue.toStdString());
        const std::optional<TEtatQueue> etat = files.EtatQueue(c.Queue);
        ASSERT_TRUE(etat);
        EXPECT_EQ(etat->Existe, c.Existe);
        EXPECT_EQ(etat->AccepteTravaux, c.Accepte);
        EXPECT_EQ(etat->Arretee, c.Arretee);
        const TEnvoiImpression envoi = files.Imprimer(c.Queue, lettre, u"Refus"_s);
        EXPECT_EQ(envoi.Refus, c.Refus);
        if (c.Arretee)
            retenu = envoi.Travail;
    }

    // The stopped queue's job, not printed, goes with its queue.
    EXPECT_EQ(files.EtatTravail(TServeurCups::QueueJet, retenu), TTravailImpression::EnAttente);
    serveur.SupprimerQueue(TServeurCups::QueueJet);
    EXPECT_EQ(files.EtatTravail(TServeurCups::QueueJet, retenu), TTravailImpression::Inconnu);
    EXPECT_FALSE(files.Annuler(TServeurCups::QueueJet, retenu));
}

// A server that hangs (it takes connections and answers nothing) and a server gone: every request
// answers nothing, within the time limit, and the cancels of many jobs stop at the first. Once the
// hung server goes on, the job it was handed meanwhile does not print.
TEST(TravauxCups, UnServeurQuiNeRepondPasNeRetientPas)
{
    const QTemporaryDir dossier;
    const QString lettre = LettreA4(dossier);
    struct TRequete {
        const char *Nom;
        std::function<bool(TFilesImpression &)> SansReponse;
    };
    const QString queue = TServeurCups::QueuePdf;
    bool suspendu = true;
    const TRequete requetes[] = {
        // No server at all is a machine without printers.
        {"destination par défaut",
         [&](TFilesImpression &f) { return suspendu ? !f.QueueParDefaut() : f.QueueParDefaut() == QString(); }},
        {"état de la queue", [&](TFilesImpression &f) { return !f.EtatQueue(queue); }},
        {"travail",
         [&](TFilesImpression &f) { return f.Imprimer(queue, lettre, u"x"_s).Refus == TEnvoiImpression::SansReponse; }},
        {"état du travail", [&](TFilesImpression &f) { return !f.EtatTravail(queue, 1); }},
        {"annulation", [&](TFilesImpression &f) { return !f.Annuler(queue, 99); }},
        {"annulations",
         [&](TFilesImpression &f) {
             return AnnulerTravauxEnFile(f, {{queue, 97}, {queue, 98}, {queue, 99}}).size() == 3;
         }},
    };
    for (const bool cas : {true, false}) {
        suspendu = cas;
        SCOPED_TRACE(suspendu ? "suspendu" : "arrêté");
        TServeurCups serveur;
        ASSERT_TRUE(serveur.Demarre());
        serveur.Retenir(0);
        ASSERT_EQ(FilesImpression().Imprimer(queue, lettre, u"Avant"_s).Travail, 1);
        if (suspendu)
            serveur.Suspendre();
        else
            serveur.Arreter();
        for (const TRequete &r : requetes) {
            SCOPED_TRACE(r.Nom);
            QElapsedTimer chrono;
            chrono.start();
            EXPECT_TRUE(r.SansReponse(FilesImpression()));
            EXPECT_LT(chrono.elapsed(), suspendu ? DelaiReponseCupsMs + 2000 : 1000);
        }
        if (suspendu) {
            serveur.Reprendre();
            EXPECT_EQ(FilesImpression().EtatTravail(queue, 1), TTravailImpression::EnCours);
            serveur.Retenir(-1);
            QDeadlineTimer limite(20000);
            while (TravauxNonAnnules() > 0 && !limite.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            const std::vector<TServeurCups::TTravail> travaux = serveur.Travaux();
            for (const TServeurCups::TTravail &t : travaux)
                EXPECT_EQ(t.Etat == u"completed"_s, t.Titre == u"Avant"_s) << t.Id << " " << t.Etat.toStdString();
        }
    }
}
