#pragma once
// The season document: title, comments, contact specialities, password, currency flag, and
// the members, accounting, competitions, contacts and journal, loaded from and saved to one
// season file.

#include "accounting/Comptabilite.h"
#include "competition/Compets.h"
#include "document/Adherents.h"
#include "document/Agenda.h"
#include "document/Correspondants.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>

class TVerrouSaison;

class TExercice : public TModifiedClass {
public:
    TExercice();
    ~TExercice() override;

    bool IsModified() const override;
    void Vider();

    bool Charger(const QString &fileName);
    // Asks first when the file changed on disk since this document read or wrote it; No writes
    // nothing and answers false. A `verrou` held goes to the file written.
    bool Enregistrer(const QString &fileName, TVerrouSaison *verrou = nullptr);
    void Lire(TReader &reader);
    void Ecrire(TWriter &writer);

    // The password's coding is only the obfuscation that the file format stores; it protects nothing.
    static QByteArray CoderMotDePasse(const QString &clair);
    static QString DecoderMotDePasse(const QByteArray &code);
    bool VerifierMotDePasse() const;

    QString Intitule() const { return FIntitule; }
    QString Commentaires() const { return FCommentaires; }
    QByteArray MotDePasse() const { return FMotDePasse; }
    bool Euro() const { return FEuro; }
    void SetIntitule(const QString &v) { Affecter(FIntitule, v); }
    void SetCommentaires(const QString &v) { Affecter(FCommentaires, v); }
    void SetMotDePasse(const QByteArray &v) { Affecter(FMotDePasse, v); }
    void SetEuro(bool v) { Affecter(FEuro, v); }

    int NbSpecialites() const { return int(FSpecialites.size()); }
    QString GetSpecialite(int index) const;
    bool SpecialiteExiste(const QString &nom) const;
    bool RenommerSpecialite(int index, const QString &nom);
    int AjouterSpecialite(const QString &nom);
    bool SupprimerSpecialite(int index);

    bool Importer(const TExercice &source, QStringList &messages);

    TAdherents &Adherents() { return FAdherents; }
    TComptabilite &Comptabilite() { return FComptabilite; }
    TCompets &Compets() { return FCompets; }
    TCorrespondants &Correspondants() { return FCorrespondants; }
    TAgenda &Agenda() { return FAgenda; }
    const TAdherents &Adherents() const { return FAdherents; }
    const TComptabilite &Comptabilite() const { return FComptabilite; }
    const TCompets &Compets() const { return FCompets; }
    const TCorrespondants &Correspondants() const { return FCorrespondants; }
    const TAgenda &Agenda() const { return FAgenda; }

private:
    // The season file as this document last read or wrote it: its name, the file system's
    // identity and time of the file, which say without reading it that it is the same, and the
    // size and hash of its content, taken from the bytes as they were read or written.
    struct TEmpreinteFichier {
        QString Nom;
        qint64 Taille = -1;
        quint64 Peripherique = 0;
        quint64 Noeud = 0;
        qint64 ModificationNs = -1;
        qint64 ChangementNs = -1;
        std::array<quint64, 2> Hachage{};
    };
    // Of the file open as `descripteur`, holding `taille` bytes that hash to `hachage`.
    static TEmpreinteFichier Empreinte(const QString &nom, int descripteur, qint64 taille,
                                       const std::array<quint64, 2> &hachage);
    // Whether `fileName` is the file this document last read or wrote, and another program
    // changed it since.
    bool FichierChange(const QString &fileName) const;

    QString FIntitule;
    QString FCommentaires;
    QStringList FSpecialites;
    TAdherents FAdherents;
    TComptabilite FComptabilite;
    TCompets FCompets;
    TCorrespondants FCorrespondants;
    QByteArray FMotDePasse;
    bool FEuro = true;
    TAgenda FAgenda;
    TEmpreinteFichier FEmpreinte;
};
