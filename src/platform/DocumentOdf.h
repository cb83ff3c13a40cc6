#pragma once
// The text of a flat OpenDocument file (.fodt) as a numbered list of words that can be read and
// rewritten in place, everything else of the file written back as it was read.
//
// A word is a run of letters or digits (with "_" and combining marks), or any single other
// character, followed by its plain blanks; a tab, a line break and an embedded object (a
// picture, a frame) are words of their own. Words never run over the end of a paragraph but
// do run over formatting spans. Every paragraph counts, in the order of the file: the page
// headers and footers, the body, table cells, frames; comments and tracked deletions do not.

#include "platform/TraitementTexte.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamAttributes>
#include <vector>

class TDocumentOdf : public TMotsTexte {
public:
    // Throws EErreurTraitementTexte when the bytes are not a well-formed XML document.
    static TDocumentOdf Lire(const QByteArray &xml);
    QByteArray Ecrire() const;

    int Count() override { return int(FMots.size()); }
    // Item 1 is the first word; an item out of range throws EErreurTraitementTexte.
    QString Text(int item) override;
    // The new text takes the formatting of the word's first character. A line end (CR LF, CR or
    // LF) becomes a line break and a tab a tab; characters that XML cannot hold are dropped.
    void SetText(int item, const QString &texte) override;

private:
    struct TJeton {
        enum TGenre { Debut, Cloture, Texte, Commentaire, Instruction, Dtd, Entite } Genre = Texte;
        QString Nom;
        QXmlStreamAttributes Attributs;
        QString Contenu;
        // Text inside a paragraph, kept as it reads (blanks collapsed) and written back with
        // the blanks that must not collapse spelt out.
        bool Paragraphe = false;
        QString PrefixeTexte;
        int Fin = -1; // for a start: its end
        bool Supprime = false;
    };
    struct TMot {
        std::vector<int> Morceaux; // tokens, each wholly the word's
    };

    int Indice(int item) const; // checked
    QString TexteMorceau(int jeton) const;
    void Supprimer(int jeton);

    std::vector<TJeton> FJetons;
    std::vector<TMot> FMots;

    friend class TLecteurOdf;
};
