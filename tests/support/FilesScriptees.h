#pragma once
// A print system of the test's own, in place of the system's for the lifetime of the object: its
// queues and their jobs in memory, numbered from 1 across the queues as a print server numbers
// them. Its printer prints at once, in order, the jobs of a queue that is not stopped, up to
// `Permis` of them; the next one stays being printed and the others wait behind it. A queue
// removed from `Queues` goes with its jobs, printed or not, as on a print server: it no longer
// knows them. The test changes any queue or job between two calls of the program, or when a job
// is made.

#include "common/Remplacement.h"
#include "platform/FilesImpression.h"

#include <QFile>
#include <QString>
#include <climits>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class TFilesScriptees : public TFilesImpression {
public:
    struct TTravail {
        int Id = 0;
        QString Queue;
        QString Titre;
        TTravailImpression::TEtat Etat = TTravailImpression::EnAttente;
        QByteArray Contenu; // the file printed, as it was when handed over
    };

    QString Defaut = QStringLiteral("Bureau");
    // The defaults that the user chooses next, one at each time the program reads the default.
    std::vector<QString> DefautsSuivants;
    std::map<QString, TEtatQueue> Queues{{QStringLiteral("Bureau"), {}}, {QStringLiteral("Atelier"), {}}};
    // False: the print system answers nothing.
    bool Repond = true;
    // The jobs the printer prints on each queue before it holds one in printing.
    int Permis = INT_MAX;
    std::vector<TTravail> Travaux;
    // Called once job n (from 1) is made.
    std::function<void(int)> ApresDepot;
    // The jobs' numbers that the program has cancelled.
    std::vector<int> Annulations;

    int Compter(const QString &queue, TTravailImpression::TEtat etat) const
    {
        int n = 0;
        for (const TTravail &t : Travaux)
            n += t.Queue == queue && t.Etat == etat;
        return n;
    }

    std::optional<QString> QueueParDefaut() override
    {
        if (!Repond)
            return std::nullopt;
        const QString defaut = Defaut;
        if (!DefautsSuivants.empty()) {
            Defaut = DefautsSuivants.front();
            DefautsSuivants.erase(DefautsSuivants.begin());
        }
        return defaut;
    }

    std::optional<TEtatQueue> EtatQueue(const QString &queue) override
    {
        const auto q = Queues.find(queue);
        if (!Repond)
            return std::nullopt;
        if (q == Queues.end())
            return TEtatQueue{false};
        return q->second;
    }

    TEnvoiImpression Imprimer(const QString &queue, const QString &fichier, const QString &titre) override
    {
        const auto q = Queues.find(queue);
        if (!Repond)
            return {0, TEnvoiImpression::SansReponse};
        if (q == Queues.end())
            return {0, TEnvoiImpression::QueueAbsente};
        if (!q->second.AccepteTravaux)
            return {0, TEnvoiImpression::RefuseTravaux};
        QFile f(fichier);
        f.open(QIODevice::ReadOnly);
        Travaux.push_back({int(Travaux.size()) + 1, queue, titre, TTravailImpression::EnAttente, f.readAll()});
        if (ApresDepot)
            ApresDepot(int(Travaux.size()));
        return {int(Travaux.size()), TEnvoiImpression::Accepte};
    }

    std::optional<TTravailImpression::TEtat> EtatTravail(const QString &queue, int travail) override
    {
        if (!Repond)
            return std::nullopt;
        if (travail < 1 || travail > int(Travaux.size()) || Travaux[travail - 1].Queue != queue ||
            !Queues.contains(queue))
            return TTravailImpression::Inconnu;
        Avancer(queue);
        return Travaux[travail - 1].Etat;
    }

    bool Annuler(const QString &queue, int travail) override
    {
        if (!Repond || travail < 1 || travail > int(Travaux.size()) || Travaux[travail - 1].Queue != queue ||
            !Queues.contains(queue) || TTravailImpression::Fini(Travaux[travail - 1].Etat))
            return false;
        Annulations.push_back(travail);
        Travaux[travail - 1].Etat = TTravailImpression::Annule;
        return true;
    }

private:
    void Avancer(const QString &queue)
    {
        if (const auto q = Queues.find(queue); q == Queues.end() || q->second.Arretee)
            return;
        for (TTravail &t : Travaux) {
            if (t.Queue != queue || (t.Etat != TTravailImpression::EnAttente && t.Etat != TTravailImpression::EnCours))
                continue;
            if (Compter(queue, TTravailImpression::Termine) < Permis) {
                t.Etat = TTravailImpression::Termine;
                continue;
            }
            t.Etat = TTravailImpression::EnCours;
            return;
        }
    }

    TRemplacement<TFilesImpression *> FInstallation{InstallerFilesImpression, this};
};
