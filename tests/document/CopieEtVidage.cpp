// Records are copied and emptied field by field: a field forgotten in either shows in the bytes
// that the record writes. Each kind is filled with every field away from its initial value; its
// copy must write what it writes, and emptied it must write what a new record writes.

#include "common/Utilitaires.h"
#include "document/Exercice.h"
#include "support/Enregistreur.h"
#include "support/Octets.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

void Remplir(TLigneEcriture &l)
{
    l.SetLibelle(QStringLiteral("Licence de Etxe Ane"));
    l.SetDate(EncoderDateHeure(2026, 9, 3, 14, 30, 0));
    l.SetNumeroCheque(QStringLiteral("8812345"));
    l.SetMontant(40.5);
    l.SetTypePaiement(TypePaiement::Virement);
    l.MarquerAutomatique(true);
}

void Remplir(TCompte &c)
{
    c.SetNumero(QStringLiteral("706"));
    c.SetIntitule(QStringLiteral("Licences"));
    c.SetInfos(QStringLiteral("Saison d'été"));
    for (int i = 0; i < 2; ++i) {
        auto l = std::make_unique<TLigneEcriture>(&c);
        Remplir(*l);
        // Different amounts make the two lines write different bytes, so a copy that dropped,
        // doubled or reordered a line would not match.
        l->SetMontant(10 + i);
        c.AjouterEcriture(std::move(l));
    }
}

void Remplir(TComptabilite &c)
{
    // One charge account and one product account, so both lists of accounts are non-empty.
    for (const bool charge : {true, false}) {
        auto compte = std::make_unique<TCompte>(&c);
        Remplir(*compte);
        if (charge)
            c.AjouterCompteCharge(std::move(compte));
        else
            c.AjouterCompteProduit(std::move(compte));
    }
    c.SetTitulaireCompte(QStringLiteral("Les Glisseurs"));
    c.SetNomBanque(QStringLiteral("Banque de la Côte"));
    c.SetCodeBanque(30004);
    c.SetCodeGuichet(1234);
    c.SetNumeroCompte(98765);
    c.SetCleRIB(42);
    c.SetCompteLicenceDefini(true);
    c.SetCompteLicence(QStringLiteral("706"));
    c.SetCompteCautionCombiDefini(true);
    c.SetCompteCautionCombi(QStringLiteral("165"));
    c.SetCompteLocationCombiDefini(true);
    c.SetCompteLocationCombi(QStringLiteral("707"));
    c.SetCompteForfaitLeconDefini(true);
    c.SetCompteForfaitLecon(QStringLiteral("708"));
}

void Remplir(TAdherent &a)
{
    a.SetNom(QStringLiteral("Etxe"));
    a.SetPrenom(QStringLiteral("Ane"));
    a.SetSexe(QStringLiteral("F"));
    a.SetDateNaissance(EncoderDate(2008, 3, 2));
    a.SetLieuNaissance(QStringLiteral("Bayonne"));
    a.SetAdresse(QStringLiteral("2 rue des Vagues\r\nBP 7"));
    a.SetCodePostal(64100);
    a.SetVille(QStringLiteral("Anglet"));
    a.SetTel1(QStringLiteral("05 59 00 00 01"));
    a.SetTel2(QStringLiteral("06 00 00 00 02"));
    a.SetNumeroLicence(QStringLiteral("L-2026-17"));
    a.SetDateDelivrance(EncoderDate(2026, 9, 3));
    a.SetCertificatMedical(true);
    a.SetLicenceCompet(true);
    a.SetClassement(12);
    a.SetLicenceDirigeant(true);
    a.SetMontantLicence(40);
    a.SetLicenceEnregistree(true);
    a.SetCompteLicence(QStringLiteral("706"));
    a.SetCautionCombinaison(150);
    a.SetLocationCombinaison(20);
    a.SetForfaitLecon(90);
    a.SetComplement(QStringLiteral("complément"));
    a.SetCautionCombiEnregistree(true);
    a.SetCompteCautionCombi(QStringLiteral("165"));
    a.SetLocationCombiEnregistree(true);
    a.SetCompteLocationCombi(QStringLiteral("707"));
    a.SetForfaitLeconEnregistre(true);
    a.SetCompteForfaitLecon(QStringLiteral("708"));
    a.SetInformationsComplementaires(QStringLiteral("notes\r\nsur deux lignes"));
}

void Remplir(TAdherents &liste)
{
    auto a = std::make_unique<TAdherent>(&liste);
    Remplir(*a);
    liste.AjouterAdherent(std::move(a));
}

void Remplir(TCorrespondant &c)
{
    c.SetNom(QStringLiteral("Surf Shop"));
    c.SetAdresse(QStringLiteral("1 quai\r\nPort"));
    c.SetCodePostal(29200);
    c.SetVille(QStringLiteral("Brest"));
    c.SetTel1(QStringLiteral("02 98 00 00 01"));
    c.SetTel2(QStringLiteral("02 98 00 00 02"));
    c.SetFax(QStringLiteral("02 98 00 00 03"));
    c.SetEMail(QStringLiteral("contact@surfshop.example"));
    c.SetSiteWeb(QStringLiteral("www.surfshop.example"));
    c.SetInformationsComplementaires(QStringLiteral("ouvert le dimanche"));
    c.SetSpecialite(QStringLiteral("Shaper"));
}

void Remplir(TParticipantCompet &p)
{
    p.SetNom(QStringLiteral("Roux"));
    p.SetPrenom(QStringLiteral("Léo"));
    p.SetClub(QStringLiteral("Les Glisseurs"));
}

void Remplir(TLigneSerie &l)
{
    l.SetPlaceSource(2);
    l.SetSerieSource(1);
    l.SetParticipant(3);
    l.SetClassement(1);
}

void Remplir(TSerieCompet &s)
{
    for (int i = 0; i < 2; ++i) {
        auto l = std::make_unique<TLigneSerie>(&s);
        Remplir(*l);
        l->SetClassement(i + 1);
        s.AjouterLigne(std::move(l));
    }
    s.SetRectGrille(10, 20, 50, 45);
}

void Remplir(TTourCompet &t)
{
    auto s = std::make_unique<TSerieCompet>(&t);
    Remplir(*s);
    t.AjouterSerie(std::move(s));
}

// A bracket of its own shape, as an old file described it.
void Remplir(TTableauCompet &t)
{
    // NouveauTour returns the round it adds; two rounds, each holding one filled heat.
    for (int i = 0; i < 2; ++i)
        Remplir(*t.NouveauTour());
}

void Remplir(TCategorieCompet &c)
{
    for (const QString &nom : {QStringLiteral("Roux"), QStringLiteral("Lafitte")}) {
        auto p = std::make_unique<TParticipantCompet>(&c);
        Remplir(*p);
        p->SetNom(nom);
        c.AjouterParticipant(std::move(p));
    }
    // Type 1 with the first round placed and one result propagated, so the bracket holds
    // participants and results past its empty shape.
    c.SetTypeTableau(1);
    c.Tableau()->PlacerPremierTour();
    c.Tableau()->GetSerie(1)->GetLigne(0)->SetClassement(1);
    c.Tableau()->PropagerResultats();
}

void Remplir(TCompet &c)
{
    c.SetIntitule(QStringLiteral("Trophée des Glisseurs"));
    c.SetDateDebut(EncoderDate(2026, 6, 1));
    c.SetDateFin(EncoderDate(2026, 6, 2));
    c.SetOfficielle(true);
    // Every category of the competition is filled, not only the first.
    for (int i = 0; i < TCompet::NbCategories; ++i)
        Remplir(*c.GetCategorie(i));
}

void Remplir(TCompets &liste)
{
    auto c = std::make_unique<TCompet>(&liste);
    Remplir(*c);
    liste.AjouterCompet(std::move(c));
}

void Remplir(TExercice &e)
{
    e.SetIntitule(QStringLiteral("Saison 2026"));
    e.SetCommentaires(QStringLiteral("Première ligne\r\nDeuxième ligne"));
    e.AjouterSpecialite(QStringLiteral("Shaper"));
    e.SetMotDePasse(TExercice::CoderMotDePasse(QStringLiteral("Houle")));
    e.SetEuro(false);
    Remplir(e.Adherents());
    Remplir(e.Comptabilite());
    Remplir(e.Compets());
    auto c = std::make_unique<TCorrespondant>(&e.Correspondants());
    Remplir(*c);
    e.Correspondants().AjouterCorrespondant(std::move(c));
    auto h = std::make_unique<TLigneAgenda>(&e.Agenda());
    h->SetIntitule(QStringLiteral("Création"));
    h->SetDate(EncoderDateHeure(2026, 9, 1, 8, 0, 0));
    h->SetUtilisateur(QStringLiteral("secretaire"));
    e.Agenda().AjouterLigne(std::move(h));
}

// The two kinds that are copied into a record of their own rather than cloned.
std::unique_ptr<TCategorieCompet> Copie(const TCategorieCompet &source)
{
    // Copier fills a record created without a parent, and is given no parent either.
    auto c = std::make_unique<TCategorieCompet>(nullptr);
    c->Copier(source, nullptr);
    return c;
}

std::unique_ptr<TTableauCompet> Copie(const TTableauCompet &source)
{
    auto t = std::make_unique<TTableauCompet>(nullptr);
    t->Copier(source, nullptr);
    return t;
}

// For the other kinds, Cloner(nullptr) makes the copy; the requires clause leaves kinds without a
// Cloner out, and Genre then skips the copy check for them.
template <typename T> std::unique_ptr<T> Copie(const T &source) requires requires
{
    source.Cloner(nullptr);
}
{
    return source.Cloner(nullptr);
}

// What one kind of record writes: new, filled, its copy and emptied (when the kind has them),
// with the change flags of the last two.
struct TBlocs {
    QByteArray Neuf;
    QByteArray Rempli;
    std::optional<QByteArray> Copie;
    bool CopieModifiee = false;
    std::optional<QByteArray> Vide;
    bool VideModifie = false;
};

struct TGenre {
    const char *Nom;
    std::function<TBlocs()> Blocs;
};

// `ecrire` writes every field: the lines, heats and rounds of a bracket write their whole
// structure only in the old form.
template <typename T> TGenre Genre(const char *nom, void (T::*ecrire)(TWriter &) = &T::Ecrire)
{
    // Each call builds its own new, filled, copied and emptied records, so no record is shared
    // between kinds.
    return {nom, [ecrire] {
                const auto creer = [] {
                    // Kinds that have a default constructor are made with no argument, the others
                    // with a null parent.
                    if constexpr (std::is_default_constructible_v<T>)
                        return std::make_unique<T>();
                    else
                        return std::make_unique<T>(nullptr);
                };
                // Writes through the given member function, so a kind can be checked with the
                // writer that covers every field.
                const auto bloc = [ecrire](T &t) { return Ecrit([&](TWriter &w) { (t.*ecrire)(w); }); };
                TBlocs b;
                b.Neuf = bloc(*creer());
                const std::unique_ptr<T> rempli = creer();
                Remplir(*rempli);
                // Written, so unchanged: its copy must be unchanged too.
                b.Rempli = bloc(*rempli);
                // Only kinds that have a Copie overload get their copy checked.
                if constexpr (requires { Copie(*rempli); }) {
                    const std::unique_ptr<T> copie = Copie(*rempli);
                    // Read before the copy is written, since writing a record marks it unchanged
                    // and would hide a change flag left by the copy.
                    b.CopieModifiee = copie->IsModified();
                    b.Copie = bloc(*copie);
                }
                // Only kinds with Vider are emptied; a filled record is emptied so that Vider has
                // every field to reset.
                if constexpr (requires { rempli->Vider(); }) {
                    const std::unique_ptr<T> vide = creer();
                    Remplir(*vide);
                    vide->Vider();
                    // Also read before writing, for the same reason as for the copy.
                    b.VideModifie = vide->IsModified();
                    b.Vide = bloc(*vide);
                }
                return b;
            }};
}

} // namespace

TEST(Donnees, CopieEtVidageDeChaqueGenre)
{
    // New accounting lines and competitions are dated now.
    THorlogeFixe horloge(EncoderDateHeure(2026, 9, 15, 10, 30, 0));
    // The line, heat and round of a bracket pass EcrireStructure as their writer.
    const TGenre genres[] = {
        Genre<TLigneEcriture>("TLigneEcriture"),
        Genre<TCompte>("TCompte"),
        Genre<TComptabilite>("TComptabilite"),
        Genre<TAdherent>("TAdherent"),
        Genre<TAdherents>("TAdherents"),
        Genre<TCorrespondant>("TCorrespondant"),
        Genre<TParticipantCompet>("TParticipantCompet"),
        Genre<TLigneSerie>("TLigneSerie", &TLigneSerie::EcrireStructure),
        Genre<TSerieCompet>("TSerieCompet", &TSerieCompet::EcrireStructure),
        Genre<TTourCompet>("TTourCompet", &TTourCompet::EcrireStructure),
        Genre<TTableauCompet>("TTableauCompet"),
        Genre<TCategorieCompet>("TCategorieCompet"),
        Genre<TCompet>("TCompet"),
        Genre<TCompets>("TCompets"),
        Genre<TExercice>("TExercice"),
    };
    for (const TGenre &g : genres) {
        SCOPED_TRACE(g.Nom);
        const TBlocs b = g.Blocs();
        // A kind whose filled bytes equal its new bytes would pass the checks below without having
        // set any field.
        EXPECT_NE(b.Rempli, b.Neuf);
        // Each kind must take part in at least one check, copying or emptying.
        EXPECT_TRUE(b.Copie || b.Vide);
        if (b.Copie) {
            EXPECT_EQ(*b.Copie, b.Rempli);
            EXPECT_FALSE(b.CopieModifiee);
        }
        if (b.Vide) {
            EXPECT_EQ(*b.Vide, b.Neuf);
            EXPECT_FALSE(b.VideModifie);
        }
    }
}
