/*
 * Clears, reads, writes and copies the season's competitions as a tree: the list holds
 * competitions, each competition holds six categories, and each category holds its participants
 * and an optional bracket. Every level writes a version number first, then its own fields, then
 * its children, and reading follows the same order, so the two must change together. IsModified at
 * each level combines its own flag with its children's. Lire ends by clearing the flag, because
 * adding children during the read sets it. Copies pass the new parent down, so each clone points
 * back to its new owner.
 */
#include "competition/Compets.h"

#include "competition/Tableaux.h"
#include "platform/Horloge.h"

namespace {
// Each block starts with its version; only the competition's version is checked on reading, and
// the others are read and dropped.
constexpr int VersionCompets = 1;
constexpr int VersionCompet = 2; // version 1 held only the first five categories
constexpr int VersionCategorie = 1;
constexpr int VersionParticipant = 1;

// A version 1 competition block holds blocks for the first five categories only.
constexpr int NbCategoriesVersion1 = 5;

// Indexed by the category's position, 0 to 5, in a competition.
const std::array<QString, TCompet::NbCategories> NomsCategories = {
    QStringLiteral("Benjamins"), QStringLiteral("Minimes"), QStringLiteral("Cadets"),
    QStringLiteral("Juniors"),   QStringLiteral("Open"),    QStringLiteral("Ondines"),
};
} // namespace

// ---- TParticipantCompet

void TParticipantCompet::Vider()
{
    SetModified(false);
    FNom.clear();
    FPrenom.clear();
    FClub.clear();
}

void TParticipantCompet::Lire(TReader &reader)
{
    // The version is read and not used.
    reader.ReadInteger();
    FNom = reader.ReadString();
    FPrenom = reader.ReadString();
    FClub = reader.ReadString();
    SetModified(false);
}

void TParticipantCompet::Ecrire(TWriter &writer)
{
    // The lambda names the participant with its competition's title, which is empty when the
    // participant has no category or competition.
    const TEcritureDe ecriture(writer, [this]() -> QString {
        const TCompet *compet = FCategorieCompet ? FCategorieCompet->Compet() : nullptr;
        return QStringLiteral("le participant %1 %2 de la compétition \"%3\"")
            .arg(FNom, FPrenom, compet ? compet->Intitule() : QString());
    });
    writer.WriteInteger(VersionParticipant);
    writer.WriteString(FNom, "Nom");
    writer.WriteString(FPrenom, "Prénom");
    writer.WriteString(FClub, "Club");
    FinEcriture(writer);
}

std::unique_ptr<TParticipantCompet> TParticipantCompet::Cloner(TCategorieCompet *categorie) const
{
    auto p = std::make_unique<TParticipantCompet>(categorie);
    p->SetNom(FNom);
    p->SetPrenom(FPrenom);
    p->SetClub(FClub);
    // The flag is copied last, so the clone reports the source's state whatever the setters set.
    p->SetModified(IsModified());
    return p;
}

// ---- TCategorieCompet

TCategorieCompet::TCategorieCompet(TCompet *compet) : FCompet(compet)
{
    Vider();
}

TCategorieCompet::~TCategorieCompet() = default;

bool TCategorieCompet::IsModified() const
{
    // A category counts as modified when its own flag, its participant list or its bracket reports
    // a change.
    return Modified() || FParticipants.IsModified() || (FTableau && FTableau->IsModified());
}

int TCategorieCompet::AjouterParticipant(std::unique_ptr<TParticipantCompet> participant)
{
    SetModified(true);
    return FParticipants.Ajouter(std::move(participant));
}

bool TCategorieCompet::SupprimerParticipant(int index)
{
    // A failed removal leaves the flag as it was.
    if (!FParticipants.Supprimer(index))
        return false;
    SetModified(true);
    return true;
}

int TCategorieCompet::IndiceParticipantParNomPrenom(const QString &nom, const QString &prenom) const
{
    // Linear search in seeding order: it answers the first line whose two names both match by
    // NomsEgaux, or -1.
    for (int i = 0; i < NbParticipants(); ++i)
        if (NomsEgaux(GetParticipant(i)->Nom(), nom) && NomsEgaux(GetParticipant(i)->Prenom(), prenom))
            return i;
    return -1;
}

void TCategorieCompet::DeplacerParticipant(int de, int vers)
{
    // If Deplacer throws, the flag is not set.
    FParticipants.Deplacer(de, vers);
    SetModified(true);
}

void TCategorieCompet::SetTypeTableau(int type)
{
    // Only the low byte counts: when the type is 3, setting 0x103 keeps the bracket and its
    // results.
    const int octet = type & 0xFF;
    if (octet == FTypeTableau)
        return;
    FTypeTableau = octet;
    CreerTableau();
    SetModified(true);
}

void TCategorieCompet::CreerTableau()
{
    // The old bracket goes first, so a type with no layout leaves no bracket rather than the old
    // one.
    FTableau.reset();
    FTableau = CreerTableauDeType(FTypeTableau, this);
}

void TCategorieCompet::Vider()
{
    SetModified(false);
    LibererParticipants();
    FTypeTableau = 0;
    FTableau.reset();
}

void TCategorieCompet::Lire(TReader &reader)
{
    reader.ReadInteger();
    // Each participant is built with this category as owner and goes through AjouterParticipant,
    // which sets the flag; the last line clears it.
    TListeItems<TParticipantCompet>::LireListe(
        reader, [this] { return std::make_unique<TParticipantCompet>(this); },
        [this](std::unique_ptr<TParticipantCompet> p) { AjouterParticipant(std::move(p)); });
    FTypeTableau = reader.ReadInteger() & 0xFF;
    // The layout builds the structure; the block holds its values.
    CreerTableau();
    // A bracket block follows in the stream only when the type yields a bracket, which matches
    // what Ecrire writes.
    if (FTableau)
        FTableau->Lire(reader);
    SetModified(false);
}

void TCategorieCompet::Ecrire(TWriter &writer)
{
    writer.WriteInteger(VersionCategorie);
    FParticipants.EcrireListe(writer);
    // The type is written even without a bracket, because Lire rebuilds the bracket from it to
    // know whether a bracket block follows.
    writer.WriteInteger(FTypeTableau);
    if (FTableau)
        FTableau->Ecrire(writer);
    FinEcriture(writer);
}

void TCategorieCompet::Copier(const TCategorieCompet &source, TCompet *compet)
{
    // The owner is set even when copying onto itself.
    FCompet = compet;
    if (&source == this)
        return;
    LibererParticipants();
    for (int i = 0; i < source.NbParticipants(); ++i)
        AjouterParticipant(source.GetParticipant(i)->Cloner(this));
    // If the type is the same, the existing bracket is kept and then overwritten by the copy
    // below.
    SetTypeTableau(source.TypeTableau());
    if (FTableau && source.Tableau())
        FTableau->Copier(*source.Tableau(), this);
    // This comes last, replacing the flag set by AjouterParticipant and SetTypeTableau.
    SetModified(source.IsModified());
}

// ---- TCompet

TCompet::TCompet(TCompets *compets) : FCompets(compets)
{
    // The six categories are created here and are not replaced in this file, so GetCategorie(0 to
    // 5) finds one.
    for (auto &categorie : FCategories)
        categorie = std::make_unique<TCategorieCompet>(this);
    Vider();
}

TCompet::~TCompet() = default;

bool TCompet::IsModified() const
{
    if (Modified())
        return true;
    for (const auto &categorie : FCategories)
        if (categorie->IsModified())
            return true;
    return false;
}

TCategorieCompet *TCompet::GetCategorie(int index) const
{
    // An index out of range answers null instead of failing.
    return index >= 0 && index < NbCategories ? FCategories[std::size_t(index)].get() : nullptr;
}

QString TCompet::NomCategorie(int index)
{
    return index >= 0 && index < NbCategories ? NomsCategories[std::size_t(index)] : QStringLiteral("Erreur ???");
}

QString TCompet::NomDeCategorie(const TCategorieCompet *categorie) const
{
    // The lookup is by pointer, so a category of another competition gets the error label.
    for (int i = 0; i < NbCategories; ++i)
        if (FCategories[std::size_t(i)].get() == categorie)
            return NomCategorie(i);
    return NomCategorie(-1);
}

void TCompet::Vider()
{
    SetModified(false);
    FIntitule.clear();
    // The dates reset to now, not to 0, so a cleared competition shows today's date in
    // TexteEnTete.
    FDateDebut = Maintenant();
    FDateFin = Maintenant();
    FOfficielle = false;
    for (auto &categorie : FCategories)
        categorie->Vider();
}

void TCompet::Lire(TReader &reader)
{
    const int version = reader.ReadInteger();
    FIntitule = reader.ReadString();
    FDateDebut = reader.ReadFloat();
    FDateFin = reader.ReadFloat();
    FOfficielle = reader.ReadBoolean();
    // A version 1 file reads five category blocks. The sixth category keeps what it had, which is
    // empty for a competition just built.
    const int nbCategories = version >= 2 ? NbCategories : NbCategoriesVersion1;
    for (int i = 0; i < nbCategories; ++i)
        FCategories[std::size_t(i)]->Lire(reader);
    SetModified(false);
}

void TCompet::Ecrire(TWriter &writer)
{
    const TEcritureDe ecriture(writer,
                               [this]() -> QString { return QStringLiteral("la compétition \"%1\"").arg(FIntitule); });
    writer.WriteInteger(VersionCompet);
    writer.WriteString(FIntitule, "Intitulé");
    writer.WriteFloat(FDateDebut);
    writer.WriteFloat(FDateFin);
    writer.WriteBoolean(FOfficielle);
    // All six categories are always written, which is what version 2 means.
    for (auto &categorie : FCategories)
        categorie->Ecrire(writer);
    FinEcriture(writer);
}

std::unique_ptr<TCompet> TCompet::Cloner(TCompets *compets) const
{
    // The constructor gives the clone six empty categories, and each one is then copied from this
    // competition's category with the clone as owner.
    auto c = std::make_unique<TCompet>(compets);
    c->SetIntitule(FIntitule);
    c->SetDateDebut(FDateDebut);
    c->SetDateFin(FDateFin);
    c->SetOfficielle(FOfficielle);
    for (int i = 0; i < NbCategories; ++i)
        c->FCategories[std::size_t(i)]->Copier(*FCategories[std::size_t(i)], c.get());
    // Set last for the same reason as in TParticipantCompet::Cloner.
    c->SetModified(IsModified());
    return c;
}

// ---- TCompets

TCompets::TCompets(TExercice *exercice) : FExercice(exercice)
{
    Vider();
}

TCompets::~TCompets() = default;

int TCompets::AjouterCompet(std::unique_ptr<TCompet> compet)
{
    SetModified(true);
    return FCompets.Ajouter(std::move(compet));
}

bool TCompets::SupprimerCompet(int index)
{
    if (!FCompets.Supprimer(index))
        return false;
    SetModified(true);
    return true;
}

int TCompets::IndiceCompetParIntitule(const QString &intitule) const
{
    // This answers the first competition whose title equals intitule.
    return FCompets.IndicePar(intitule, [](const TCompet &c) { return c.Intitule(); });
}

bool TCompets::ImporterCompet(const TCompet &compet, QStringList &messages)
{
    // A duplicate title only adds a message; the answer is true either way, so callers see the
    // refusal only in messages.
    if (IndiceCompetParIntitule(compet.Intitule()) >= 0)
        messages.append(QStringLiteral("Impossible d'importer la compétition \"%1\" ! Cette compétition existe déjà.")
                            .arg(compet.Intitule()));
    else
        AjouterCompet(compet.Cloner(this));
    return true;
}

void TCompets::Vider()
{
    SetModified(false);
    LibererCompets();
}

void TCompets::Lire(TReader &reader)
{
    reader.ReadInteger();
    TListeItems<TCompet>::LireListe(
        reader, [this] { return std::make_unique<TCompet>(this); },
        [this](std::unique_ptr<TCompet> c) { AjouterCompet(std::move(c)); });
    // This clears the flag that AjouterCompet set for each competition read.
    SetModified(false);
}

void TCompets::Ecrire(TWriter &writer)
{
    writer.WriteInteger(VersionCompets);
    FCompets.EcrireListe(writer);
    FinEcriture(writer);
}
