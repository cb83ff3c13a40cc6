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
    l->SetIntitule(texte);
    l->SetDate(Maintenant());
    // The login name is the system's, not typed here: what the file cannot carry becomes "?",
    // rather than making every save of that user fail.
    l->SetUtilisateur(Codec1252::Representable(NomUtilisateur()));
    if (FRafraichir)
        FRafraichir();
}
