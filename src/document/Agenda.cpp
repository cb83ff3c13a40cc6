#include "document/Agenda.h"

#include "platform/Horloge.h"
#include "records/Codec1252.h"

namespace {
constexpr int VersionLigne = 1;
}

void TLigneAgenda::Lire(TReader &reader)
{
    reader.ReadInteger();
    FIntitule = reader.ReadString();
    FDate = reader.ReadFloat();
    FUtilisateur = reader.ReadString();
    SetModified(false);
}

void TLigneAgenda::Ecrire(TWriter &writer)
{
    const TEcritureDe ecriture(
        writer, [this]() -> QString { return QStringLiteral("la ligne d'historique \"%1\"").arg(FIntitule); });
    writer.WriteInteger(VersionLigne);
    writer.WriteString(FIntitule, "Intitulé");
    writer.WriteFloat(FDate);
    writer.WriteString(FUtilisateur, "Utilisateur");
    FinEcriture(writer);
}

void TAgenda::AjouterHistorique(const QString &texte)
{
    auto ligne = std::make_unique<TLigneAgenda>(this);
    TLigneAgenda *l = ligne.get();
    AjouterLigne(std::move(ligne));
    // Neither the entry, which may name a file of this computer, nor the login name is typed in a
    // field that refuses what the season file cannot carry, and no window changes an entry: both
    // are made representable here, rather than making every later save fail.
    l->SetIntitule(Codec1252::Representable(texte));
    l->SetDate(Maintenant());
    l->SetUtilisateur(Codec1252::Representable(NomUtilisateur()));
    if (FRafraichir)
        FRafraichir();
}
