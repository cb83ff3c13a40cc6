#pragma once
// The lock that a season holds while it is open in Korvanel, so that a second Korvanel asks before
// it opens the same season. It is the season file's own (a lock of the system on the file, held
// through a descriptor of it), so that every name of the file meets it: a link, a hard link, a
// folder renamed or mounted elsewhere. The system frees it with the program, whatever ends it.

#include <QString>

class TVerrouSaison {
public:
    enum class TResultat {
        // Held, or for a season not yet written, to be held by the save that writes it.
        Pris,
        // Another running Korvanel holds it: Utilisateur and Machine say who.
        TenuParUnAutre,
        // It cannot be taken (no regular file, no lock on this file system): the season goes without one.
        Impossible,
    };

    explicit TVerrouSaison(const QString &saison);
    ~TVerrouSaison();
    TVerrouSaison(const TVerrouSaison &) = delete;
    TVerrouSaison &operator=(const TVerrouSaison &) = delete;

    // On the file that has the season's name now; again after a failure, to take it once the other
    // Korvanel has freed it.
    TResultat Prendre();
    bool Tenu() const { return FDescripteur >= 0; }
    // Whether it holds the file that `saison` names, by whatever name, link or path.
    bool EstLeVerrouDe(const QString &saison) const;
    QString Utilisateur() const { return FUtilisateur; }
    QString Machine() const { return FMachine; }

    // A save writes the season into a new file, open as `descripteur`, which then takes the season's
    // name: the lock is taken on it before (Relayer), and the file it leaves freed once it has
    // (Relaye(true)), so that the season is never without it; a save that fails keeps it where it
    // was (Relaye(false)).
    void Relayer(int descripteur);
    void Relaye(bool remplace);

private:
    // The holder of the lock on the file open as `descripteur`, among this machine's programs.
    void ChercherDetenteur(int descripteur);

    QString FSaison;
    int FDescripteur = -1;
    int FRelais = -1;
    QString FUtilisateur;
    QString FMachine;
};
