/*
 * Previews the member query list. RemplirLignes keeps the members that meet the criteria, turns
 * each into a line of the fields whose display flags are set, sorts the lines, and puts the
 * criteria's description on top. The member list then counts the pages for these lines and draws
 * them. The lines are rebuilt at each opening and after the field chooser returns OK.
 */
#include "forms/members/Form_ImpressionAdherents.h"

#include "common/Utilitaires.h"
#include "document/Adherents.h"
#include "forms/members/Form_ChoixChamps.h"
#include "preferences/Preferences.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace {

// Affiche is a reference to a display flag, so each line reads the flag as it stands then, after
// the field chooser changed it; Libelle comes before the text Valeur makes.
struct TChampAffiche {
    const bool &Affiche;
    const char16_t *Libelle;
    std::function<QString(const TAdherent &)> Valeur;
};

// In the order the fields follow the name on a line.
const std::vector<TChampAffiche> &ChampsAffiches()
{
    // Built once at the first call; as Affiche holds references, later changes to the flags are
    // still seen.
    static const std::vector<TChampAffiche> champs = {
        {VisuSexe, u" - Sexe : ", [](const TAdherent &a) { return a.Sexe(); }},
        {VisuDateNaissance, u" - Date naissance : ",
         [](const TAdherent &a) { return DateOuVideVersTexte(a.DateNaissance()); }},
        {VisuLieuNaissance, u" - Lieu naissance : ", [](const TAdherent &a) { return a.LieuNaissance(); }},
        {VisuVille, u" - Ville : ", [](const TAdherent &a) { return a.Ville(); }},
        {VisuTel1, u" - Tél. 1 : ", [](const TAdherent &a) { return a.Tel1(); }},
        {VisuTel2, u" - Tél. 2 : ", [](const TAdherent &a) { return a.Tel2(); }},
        {VisuNumeroLicence, u" - Numéro licence : ", [](const TAdherent &a) { return a.NumeroLicence(); }},
        {VisuDelivrance, u" - Date délivrance licence : ",
         [](const TAdherent &a) { return DateOuVideVersTexte(a.DateDelivrance()); }},
        {VisuCertificatMedical, u" - Certificat médical : ",
         [](const TAdherent &a) { return BooleenVersOuiNon(a.CertificatMedical()); }},
        {VisuLicenceCompet, u" - Licence compétition : ",
         [](const TAdherent &a) { return BooleenVersOuiNon(a.LicenceCompet()); }},
        {VisuClassement, u" - Classement compétition : ",
         [](const TAdherent &a) { return QString::number(a.Classement()); }},
        {VisuLicenceDirigeant, u" - Licence dirigeant : ",
         [](const TAdherent &a) { return BooleenVersOuiNon(a.LicenceDirigeant()); }},
        {VisuMontantLicence, u" - Montant licence : ",
         [](const TAdherent &a) { return ReelVersTexte(a.MontantLicence()); }},
        {VisuCautionCombinaison, u" - Caution combinaison : ",
         [](const TAdherent &a) { return ReelVersTexte(a.CautionCombinaison()); }},
        {VisuLocationCombinaison, u" - Location combinaison : ",
         [](const TAdherent &a) { return ReelVersTexte(a.LocationCombinaison()); }},
        {VisuForfaitLecon, u" - Forfait leçon : ", [](const TAdherent &a) { return ReelVersTexte(a.ForfaitLecon()); }},
    };
    return champs;
}

} // namespace

TFicheImpressionAdherents::TFicheImpressionAdherents(TFenetre<TFichePrintProgress> progression,
                                                     TFenetre<TFicheChoixChamps> choixChamps, QWidget *parent)
    : TApercuImpression(progression, QStringLiteral("FicheImpressionAdherents"),
                        QStringLiteral("Impression d'adhérents..."), TGenrePages::Comptees, parent),
      FChoixChamps(choixChamps)
{
    // Added after the print commands; the chooser is the window handed to the constructor.
    AjouterBouton(QStringLiteral("BoutonChoixChamps"), QStringLiteral("Champs à visualiser"),
                  QStyle::SP_FileDialogListView, [this] { BoutonChoixChampsClick(); });
}

QString TFicheImpressionAdherents::LigneAdherent(const TAdherent &adherent)
{
    // With only the town flag set, a line is the name, a space, the first name, " - Ville : " and
    // the town.
    QString ligne = adherent.Nom() + u' ' + adherent.Prenom();
    for (const TChampAffiche &champ : ChampsAffiches())
        if (champ.Affiche)
            ligne += QString::fromUtf16(champ.Libelle) + champ.Valeur(adherent);
    return ligne;
}

void TFicheImpressionAdherents::RemplirLignes()
{
    FLignes.clear();
    // Without a list or criteria the only line is "Erreur", with no description on top.
    if (!FAdherents || !FCriteres) {
        FLignes.append(QStringLiteral("Erreur"));
        return;
    }
    // In the program's order of texts, as the database page lists them, without regard to case;
    // each line's key is made once for the sort.
    std::vector<std::pair<TCleTexte, QString>> lignes;
    for (int i = 0; i < FAdherents->NbAdherents(); ++i) {
        const TAdherent &adherent = *FAdherents->GetAdherent(i);
        if (adherent.CorrespondA(*FCriteres)) {
            QString ligne = LigneAdherent(adherent);
            // The key is made once per line, not at each comparison of the sort.
            lignes.emplace_back(TCleTexte(ligne, Qt::CaseInsensitive), std::move(ligne));
        }
    }
    // A stable sort keeps the list's order among lines whose keys compare equal, such as two lines
    // differing only by case.
    std::stable_sort(lignes.begin(), lignes.end(),
                     [](const auto &a, const auto &b) { return a.first.Comparer(b.first) < 0; });
    // One more than the members, for the description line.
    FLignes.reserve(qsizetype(lignes.size()) + 1);
    // The description heads the printout and is never sorted among the members.
    FLignes.append(FCriteres->Description);
    for (auto &ligne : lignes)
        FLignes.append(std::move(ligne.second));
}

void TFicheImpressionAdherents::PreparerApercu()
{
    RemplirLignes();
    // The lines come first: the page count depends on them.
    DimensionnerSurface(CompterPages());
}

void TFicheImpressionAdherents::FormShow()
{
    // The base FormShow sizes the surface from CompterPages, so the lines must be rebuilt before
    // it.
    RemplirLignes();
    TApercuImpression::FormShow();
}

int TFicheImpressionAdherents::CompterPages()
{
    // Without a list a single page is shown.
    return FAdherents ? FAdherents->NbPagesRequete(FLignes) : 1;
}

void TFicheImpressionAdherents::Dessiner(TCanevas &canevas, bool impression)
{
    FAdherents->ImprimerRequete(canevas, FLignes, impression);
}

TTextesImpression TFicheImpressionAdherents::TextesImpression() const
{
    return {QStringLiteral("Impression requête adhérents"), QStringLiteral("Impression requête d'adhérents (%1/%2)..."),
            QStringLiteral("Impression requête d'adhérents")};
}

void TFicheImpressionAdherents::BoutonChoixChampsClick()
{
    // Only OK rebuilds: chosen fields may change the lines' length and count, so the surface is
    // resized before it is repainted. Cancel leaves the preview as it was.
    if (FChoixChamps->ShowModal() == TFicheModale::ResultatOk) {
        PreparerApercu();
        Redessiner();
    }
}

TExercice *TFicheImpressionAdherents::Exercice() const
{
    // Null without a list; the print run then writes no history.
    return FAdherents ? FAdherents->Exercice() : nullptr;
}
