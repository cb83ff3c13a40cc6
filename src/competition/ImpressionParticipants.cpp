// The participant list of a competition, one category or all six, and its header comment.

#include "competition/ImpressionParticipants.h"

#include "common/Club.h"
#include "common/Dessin.h"
#include "common/Registre.h"
#include "competition/Compets.h"

#include <QStringList>

namespace {

// The registry section and value holding the comment printed under the list's title.
const QString SectionEdition = QStringLiteral("Edition participants");
const QString ValeurCommentaire = QStringLiteral("Commentaire");

// Sizes are in 0.1 mm under MM_LOMETRIC, so the list is 180 mm wide.
constexpr int LargeurListe = 1800;
constexpr int HauteurTitre = 100;
constexpr int EcartApresTitre = 200;
constexpr int EcartAvantCategorie = 100;
constexpr int HauteurNomCategorie = 80;
constexpr int HauteurParticipant = 60;

} // namespace

QString CommentaireParticipants()
{
    // The comment falls back to this text when the registry holds none.
    return LireRegistreChaine(SectionEdition, ValeurCommentaire, QStringLiteral("Liste des participants"));
}

void SetCommentaireParticipants(const QString &commentaire)
{
    EcrireRegistreChaine(SectionEdition, ValeurCommentaire, commentaire);
}

QString TCompet::TexteEnTete() const
{
    // A date of 0 is no date: the dates there are, and no brackets without one.
    QStringList dates;
    if (DateDebut() != 0)
        dates << DateVersTexte(DateDebut());
    // An end date equal to the start is left out, so "Coupe" with both dates the same gives "Coupe
    // (date)", and with both at 0 gives "Coupe".
    if (DateFin() != 0 && DateFin() != DateDebut())
        dates << DateVersTexte(DateFin());
    QString texte = Intitule();
    if (!dates.isEmpty())
        texte += QStringLiteral(" (") + dates.join(QStringLiteral(" - ")) + QStringLiteral(")");
    return AvecNomClub(texte);
}

int TCompet::NbPagesParticipants(int categorie) const
{
    // Counting draws the list with impression set to false, so no header is drawn and the running
    // point is the same as in print.
    TCanevasComptage brouillon;
    return ImprimerParticipants(brouillon, categorie, false);
}

int TCompet::ImprimerParticipants(TCanevas &canevas, int categorie, bool impression) const
{
    TSauvegardeCanevas sauvegarde(canevas);
    canevas.SetModeMapping(MM_LOMETRIC);
    canevas.SetNomPolice(QStringLiteral("Tahoma"));
    TMiseEnPage page(canevas, impression);

    // The header does not move the running point, so a page count, made without it, agrees.
    if (impression) {
        canevas.SetHauteurPolice(40);
        canevas.EcrireTexte(50, 0, TexteEnTete());
    }

    canevas.SetLargeurStylo(5);
    canevas.SetHauteurPolice(60);
    const QString commentaire = CommentaireParticipants();
    // The frame is one title height tall, or two when a comment line goes under the title.
    TRect cadre = page.Bloc(LargeurListe, commentaire.isEmpty() ? HauteurTitre : 2 * HauteurTitre);
    page.Placer(cadre);
    canevas.Rectangle(cadre);
    canevas.SetGras(true);
    DessinerTexte(canevas, Intitule(), page.Bloc(LargeurListe, HauteurTitre), DT_CENTER);
    canevas.SetGras(false);
    if (!commentaire.isEmpty()) {
        page.Descendre(HauteurTitre);
        DessinerTexte(canevas, commentaire, page.Bloc(LargeurListe, HauteurTitre), DT_CENTER);
    }
    // After the frame there is a gap of 100 in both cases: 200 from the frame's top without a
    // comment, and 100 + 200 with one.
    page.Descendre(EcartApresTitre);

    // With -1 all six categories print in order. Any other index outside 0 to 5 prints the title
    // alone.
    if (categorie == -1) {
        for (int i = 0; i < NbCategories; ++i)
            ImprimerCategorie(page, *GetCategorie(i));
    } else if (const TCategorieCompet *c = GetCategorie(categorie)) {
        ImprimerCategorie(page, *c);
    }
    return page.Page;
}

void TCompet::ImprimerCategorie(TMiseEnPage &page, const TCategorieCompet &categorie) const
{
    // An empty category prints nothing, not even its name.
    if (categorie.NbParticipants() == 0)
        return;
    TCanevas &canevas = page.Canevas;
    TSauvegardeCanevas sauvegarde(canevas);
    canevas.SetModeMapping(MM_LOMETRIC);
    canevas.SetNomPolice(QStringLiteral("Tahoma"));

    page.Descendre(EcartAvantCategorie);
    TRect nom = page.Bloc(LargeurListe, HauteurNomCategorie);
    page.Placer(nom);
    canevas.SetHauteurPolice(60);
    canevas.SetGras(true);
    DessinerTexte(canevas, NomDeCategorie(&categorie), nom, DT_LEFT);
    page.Descendre(HauteurNomCategorie);

    canevas.SetHauteurPolice(45);
    canevas.SetGras(false);
    for (int i = 0; i < categorie.NbParticipants(); ++i) {
        const TParticipantCompet &p = *categorie.GetParticipant(i);
        TRect ligne = page.Bloc(LargeurListe, HauteurParticipant);
        page.Placer(ligne);
        QString texte = QString::number(i + 1) + QStringLiteral(" - ") + p.Nom() + QStringLiteral(" ") + p.Prenom() +
                        QStringLiteral(" ");
        if (!p.Club().isEmpty())
            texte += QStringLiteral("(") + p.Club() + QStringLiteral(")");
        DessinerTexte(canevas, texte, ligne, DT_LEFT);
        page.Descendre(HauteurParticipant);
    }
}
