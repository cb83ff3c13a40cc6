#pragma once
// A scripted word processor: every call is written to a journal, the document is a list of
// words, each printed copy is kept as its text, and any call can be made to fail.

#include "common/Remplacement.h"
#include "platform/TraitementTexte.h"

#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class TTraitementScripte {
public:
    struct TCopie {
        QString Titre;
        QString Texte;
    };

    QStringList Mots; // the document on disk, word by word
    QStringList Journal; // every call, in order
    std::vector<TCopie> Imprimees;
    std::map<QString, int> Echecs; // a call's name and the occurrence (1 = first) that fails
    std::function<void(const QString &appel)> PendantAppel; // runs at every call, before it answers
    int ImpressionsEnCours = 0; // BackgroundPrintingStatus answers it, one less at each call

    int Nombre(const QString &appel) const
    {
        int n = 0;
        for (const QString &ligne : Journal)
            if (ligne == appel || ligne.startsWith(appel + u'('))
                ++n;
        return n;
    }

private:
    void Appel(const QString &nom, const QString &arguments = {})
    {
        Journal.append(arguments.isEmpty() ? nom : nom + u'(' + arguments + u')');
        if (PendantAppel)
            PendantAppel(nom);
        if (auto echec = Echecs.find(nom); echec != Echecs.end() && Nombre(nom) == echec->second)
            throw EErreurTraitementTexte(QStringLiteral("échec de ") + nom + u'.');
    }

    class TDocument : public TDocumentTexte, public TMotsTexte {
    public:
        TDocument(TTraitementScripte &t, QStringList mots) : T(t), FMots(std::move(mots)) {}
        TMotsTexte &Words() override
        {
            T.Appel(QStringLiteral("Words"));
            return *this;
        }
        int Count() override
        {
            T.Appel(QStringLiteral("Count"));
            return int(FMots.size());
        }
        QString Text(int item) override
        {
            T.Appel(QStringLiteral("Text"), QString::number(item));
            return FMots.at(item - 1);
        }
        void SetText(int item, const QString &texte) override
        {
            T.Appel(QStringLiteral("SetText"), QString::number(item) + QStringLiteral(",\"") + texte + u'"');
            FMots[item - 1] = texte;
        }
        void PrintOut(const QString &titre) override
        {
            T.Appel(QStringLiteral("PrintOut"), titre);
            T.Imprimees.push_back({titre, FMots.join(QString())});
        }
        void Close() override { T.Appel(QStringLiteral("Close")); }

    private:
        TTraitementScripte &T;
        QStringList FMots;
    };

    class TApplication : public TApplicationTexte {
    public:
        explicit TApplication(TTraitementScripte &t) : T(t) {}
        void SetVisible(bool visible) override
        {
            T.Appel(QStringLiteral("Visible"), visible ? QStringLiteral("True") : QStringLiteral("False"));
        }
        TDocumentTexte &Open(const QString &fichier) override
        {
            T.Appel(QStringLiteral("Open"), fichier);
            FDocuments.push_back(std::make_unique<TDocument>(T, T.Mots));
            return *FDocuments.back();
        }
        int BackgroundPrintingStatus() override
        {
            T.Appel(QStringLiteral("BackgroundPrintingStatus"));
            return T.ImpressionsEnCours > 0 ? T.ImpressionsEnCours-- : 0;
        }
        // What it hands over is printed at once.
        TEtatCopies EtatCopies() override
        {
            TEtatCopies etat;
            etat.Imprimees = int(T.Imprimees.size());
            return etat;
        }
        void Quit() override { T.Journal.append(QStringLiteral("Quit")); }

    private:
        TTraitementScripte &T;
        std::vector<std::unique_ptr<TDocument>> FDocuments;
    };

    TRemplacement<TDemarrageTraitementTexte> FDemarrage{
        InstallerDemarrageTraitementTexte, [this](bool rattacher) -> std::unique_ptr<TApplicationTexte> {
            Appel(QStringLiteral("Demarrer"), rattacher ? QStringLiteral("rattacher") : QStringLiteral("seul"));
            return std::make_unique<TApplication>(*this);
        }};
};
