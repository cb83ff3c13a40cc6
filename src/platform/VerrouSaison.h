#pragma once
// The lock that a season holds beside its file while it is open in Korvanel, so that a second
// Korvanel asks before it opens the same season. A lock left by a program that has ended
// (killed, crashed), or left empty by one that ended while it wrote it, is taken over.

#include <QLockFile>
#include <QString>

class TVerrouSaison {
public:
    enum class TResultat {
        Pris,
        // Another running Korvanel holds it: Utilisateur and Machine say who.
        TenuParUnAutre,
        // It cannot be made (a folder that cannot be written): the season goes without one.
        Impossible,
    };

    explicit TVerrouSaison(const QString &saison);
    TVerrouSaison(const TVerrouSaison &) = delete;
    TVerrouSaison &operator=(const TVerrouSaison &) = delete;

    // Again after a failure, to take it once the other Korvanel has freed it.
    TResultat Prendre();
    bool Tenu() const { return FVerrou.isLocked(); }
    // Whether it is the lock of `saison`, by whatever name, link or path, that reaches its file.
    bool EstLeVerrouDe(const QString &saison) const { return NomVerrou(saison) == FVerrou.fileName(); }
    QString Utilisateur() const { return FUtilisateur; }
    QString Machine() const { return FMachine; }

    // The lock's file: hidden, beside the season's own file, links resolved, so that every name of
    // one season leads to one lock.
    static QString NomVerrou(const QString &saison);

private:
    QLockFile FVerrou;
    QString FUtilisateur;
    QString FMachine;
};
