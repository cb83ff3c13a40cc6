#include "document/Agenda.h"

#include "records/Codec1252.h"
#include "document/Exercice.h"
#include "platform/Horloge.h"
#include "platform/LienMain.h"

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
    writer.WriteInteger(VersionLigne);
    writer.WriteString(FIntitule);
    writer.WriteFloat(FDate);
    writer.WriteString(FUtilisateur);
    FinEcriture(writer);
}

void AjouterHistorique(const QString &texte)
{
    TExercice *exercice = TLienMain::ExerciceCourant();
    if (!exercice)
        return;
    TAgenda &agenda = exercice->Agenda();
    auto ligne = std::make_unique<TLigneAgenda>(&agenda);
    TLigneAgenda *l = ligne.get();
    agenda.AjouterLigne(std::move(ligne));
    l->SetIntitule(texte);
    l->SetDate(Maintenant());
    // The login name is the system's, not typed here: what the file cannot carry becomes "?",
    // rather than making every save of that user fail.
    l->SetUtilisateur(Codec1252::Representable(NomUtilisateur()));
    TLienMain::RafraichirHistorique();
}
