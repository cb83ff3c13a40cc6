/*
 * Keeps the club's contacts. Lire and Ecrire read and write them in a versioned stream in the same
 * field order, and Cloner copies one into another list. The list finds a contact by name and
 * imports contacts, skipping any name it already holds.
 */
#include "document/Correspondants.h"

namespace {
// Version 2 added the speciality. Lire skips that read for older files.
constexpr int VersionCorrespondant = 2;
}

void TCorrespondant::Vider()
{
    // The modified flag is cleared first and the fields are then reset directly, so emptying a
    // contact does not mark it as changed.
    SetModified(false);
    FNom.clear();
    FAdresse.clear();
    FCodePostal = 0;
    FVille.clear();
    FTel1.clear();
    FTel2.clear();
    FFax.clear();
    FEMail.clear();
    FSiteWeb.clear();
    FInformationsComplementaires.clear();
    FSpecialite.clear();
}

void TCorrespondant::Lire(TReader &reader)
{
    const int version = reader.ReadInteger();
    FNom = reader.ReadString();
    FAdresse = reader.ReadString();
    FCodePostal = reader.ReadInteger();
    FVille = reader.ReadString();
    FTel1 = reader.ReadString();
    FTel2 = reader.ReadString();
    FFax = reader.ReadString();
    FEMail = reader.ReadString();
    FSiteWeb = reader.ReadString();
    FInformationsComplementaires = reader.ReadString();
    // Older files leave the speciality as it was.
    if (version >= 2)
        FSpecialite = reader.ReadString();
    SetModified(false);
}

void TCorrespondant::Ecrire(TWriter &writer)
{
    const TEcritureDe ecriture(writer, [this]() -> QString { return QStringLiteral("le correspondant ") + FNom; });
    writer.WriteInteger(VersionCorrespondant);
    writer.WriteString(FNom, "Nom");
    writer.WriteString(FAdresse, "Adresse");
    writer.WriteInteger(FCodePostal);
    writer.WriteString(FVille, "Ville");
    writer.WriteString(FTel1, "Tél. 1");
    writer.WriteString(FTel2, "Tél. 2");
    writer.WriteString(FFax, "Fax");
    writer.WriteString(FEMail, "e-mail");
    writer.WriteString(FSiteWeb, "Site Web");
    writer.WriteString(FInformationsComplementaires, "Informations complémentaires");
    writer.WriteString(FSpecialite, "Spécialité");
    FinEcriture(writer);
}

std::unique_ptr<TCorrespondant> TCorrespondant::Cloner(TCorrespondants *correspondants) const
{
    auto c = std::make_unique<TCorrespondant>(correspondants);
    c->SetNom(FNom);
    c->SetAdresse(FAdresse);
    c->SetCodePostal(FCodePostal);
    c->SetVille(FVille);
    c->SetTel1(FTel1);
    c->SetTel2(FTel2);
    c->SetFax(FFax);
    c->SetEMail(FEMail);
    c->SetSiteWeb(FSiteWeb);
    c->SetInformationsComplementaires(FInformationsComplementaires);
    c->SetSpecialite(FSpecialite);
    // The setters may mark the clone as modified, so the source's own state is copied last.
    c->SetModified(IsModified());
    return c;
}

int TCorrespondants::IndiceCorrespondantParNom(const QString &nom) const
{
    return FItems.IndicePar(nom, [](const TCorrespondant &c) { return c.Nom(); });
}

bool TCorrespondants::ImporterCorrespondant(const TCorrespondant &correspondant, QStringList &messages)
{
    // A contact whose name the list already finds is reported in `messages` and left out. The
    // result is true even then.
    if (IndiceCorrespondantParNom(correspondant.Nom()) >= 0)
        messages.append(QStringLiteral("Impossible d'importer le correspondant \"%1\" ! Ce correspondant existe déjà.")
                            .arg(correspondant.Nom()));
    else
        AjouterCorrespondant(correspondant.Cloner(this));
    return true;
}
