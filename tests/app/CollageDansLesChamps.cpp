// No one-line field of the season's texts cuts a paste or takes what the file cannot hold: on
// every page and dialog, a text pasted through the clipboard that is longer than the field takes
// is refused whole, as a character the file cannot hold is, and one at the field's length is taken
// whole. Every editable field is such a field, but for amounts, masked fields and those named. A
// masked field takes the digits 0 to 9 and nothing else.

#include "DialoguesDuProgramme.h"
#include "app/MainFrame.h"
#include "forms/season/Form_Protection.h"
#include "input/EditMonetaire.h"
#include "support/Enregistreur.h"
#include "support/Frappe.h"
#include "widgets/Saisie1252.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QToolButton>
#include <gtest/gtest.h>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// What `champ` holds once `texte` is pasted into it, empty.
QString Colle(QLineEdit *champ, const QString &texte)
{
    champ->clear();
    QApplication::clipboard()->setText(texte);
    champ->paste();
    return champ->text();
}

// Every page of the main window shown and every dialog of the program built, on settings and
// messages of their own.
struct TToutesLesFenetres {
    TToutesLesFenetres()
    {
        for (const QString &bouton : {u"BoutonPrincipal"_s, u"BoutonBDD"_s, u"BoutonCompta"_s, u"BoutonCompet"_s})
            main.findChild<QToolButton *>(bouton)->click();
        DialoguesDuProgramme(f);
    }

    TReglagesTemporaires reglages;
    TEnregistreurMessages messages;
    TMain main;
    TFenetres f{&main};
};

} // namespace

TEST(CollageDansLesChamps, UnTexteTropLongEstRefuseEntier)
{
    TToutesLesFenetres toutes;
    TMain &main = toutes.main;
    TFicheProtection protection(&main);
    // The passwords take 20 characters, as the season file's protection does.
    const std::set<QString> motsDePasse = {u"EditMotPasse"_s, u"EditAncienMotPasse"_s, u"EditNouveauMotPasse"_s,
                                           u"EditVerifMotPasse"_s};

    // The fields that take no free text of the season file, named here so that any other field
    // that takes what the file cannot hold fails. The paths filled by a browse button (the
    // import's source, the logo) are read-only.
    const std::set<QString> horsSaison = {
        // The letter of the mail merge, a path on this computer.
        u"FichePublipostage.EditFichierWord"_s,
        // The participant list's comment and the lycra colours, settings of this computer.
        u"FicheSaisieCommentaire.EditCommentaire"_s,
        u"FichePreferences.EditCouleurLycra1"_s,
        u"FichePreferences.EditCouleurLycra2"_s,
        u"FichePreferences.EditCouleurLycra3"_s,
        u"FichePreferences.EditCouleurLycra4"_s,
        u"FichePreferences.EditCouleurLycra5"_s,
        // One letter, M or F.
        u"FicheAdherent.EditSexe"_s,
        // A place in the list, a number.
        u"FichePlaceParticipant.EditPlace"_s,
    };
    // An account's number is a text of the season, typed in an amount edit for its keys.
    const QString numeroDeCompte = u"FicheCompte.EditNumero"_s;

    std::set<QString> vus;
    std::set<QString> horsSaisonVus;
    for (QLineEdit *champ : main.findChildren<QLineEdit *>()) {
        const QString nom = champ->window()->objectName() + u'.' + champ->objectName();
        // Amounts are read as numbers, dates and codes through their masks.
        if (champ->isReadOnly() || !champ->inputMask().isEmpty() ||
            (qobject_cast<TEditMonetaire *>(champ) && nom != numeroDeCompte))
            continue;
        if (horsSaison.count(nom)) {
            horsSaisonVus.insert(nom);
            continue;
        }
        SCOPED_TRACE(nom.toStdString());
        vus.insert(champ->objectName());
        // A field of the season's texts takes a letter and refuses what the file cannot hold.
        EXPECT_EQ(Colle(champ, u"a"_s), u"a"_s);
        EXPECT_EQ(Colle(champ, u"Ω"_s), QString());
        const int longueur = motsDePasse.count(champ->objectName()) ? 20 : LongueurMaxChamp;
        EXPECT_EQ(Colle(champ, QString(longueur + 1, u'a')), QString());
        EXPECT_EQ(Colle(champ, QString(longueur, u'a')).size(), longueur);
        // Letters and their accents apart, as a PDF or another system's file name gives them, are the
        // letters the file holds, each counted once.
        EXPECT_EQ(Colle(champ, u"Ce\u0301line Lefe\u0300vre"_s), u"Céline Lefèvre"_s);
        if (longueur < LongueurMaxChamp)
            EXPECT_EQ(Colle(champ, u"e\u0301"_s.repeated(longueur)), QString(longueur, u'é'));
        if (nom != numeroDeCompte) {
            champ->clear();
            Frapper(champ, u"Ce\u0301line"_s);
            EXPECT_EQ(champ->text(), u"Céline"_s);
        }
        champ->clear();
    }
    // Fields of each kind were found: the main window's pages, the dialogs, the passwords.
    for (const QString &nom : {u"EditIntitule"_s, u"EditNomBanque"_s, u"EditNom"_s, u"EditClub"_s, u"EditVille"_s,
                               u"EditSpecialite"_s, u"EditNumero"_s, u"EditMotPasse"_s, u"EditVerifMotPasse"_s})
        EXPECT_TRUE(vus.count(nom)) << nom.toStdString();
    // Each field let off is still there under its name, so that none is let off by mistake.
    EXPECT_EQ(horsSaisonVus, horsSaison);
}

// Every amount and code field of every window takes a number copied from a French text (its
// thousands apart, a comma for the point) as it would have been typed.
TEST(CollageDansLesChamps, UnMontantCopieALaFrancaiseEstLu)
{
    TToutesLesFenetres toutes;
    TMain &main = toutes.main;
    std::set<QString> vus;
    for (auto *champ : main.findChildren<TEditMonetaire *>()) {
        if (champ->isReadOnly())
            continue;
        SCOPED_TRACE(champ->objectName().toStdString());
        vus.insert(champ->objectName());
        champ->clear();
        CollerParLeMenu(champ, u"1\u202F250,00"_s);
        EXPECT_EQ(champ->text(), u"1250.00"_s);
        champ->clear();
    }
    // Amounts of the member sheet and the entry sheet, the account's number, the bank's codes.
    for (const QString &nom : {u"EditMontantLicence"_s, u"EditMontant"_s, u"EditNumero"_s, u"EditCodeBanque"_s})
        EXPECT_TRUE(vus.count(nom)) << nom.toStdString();
}

// The masked fields (telephones, postcodes, dates) of every page and dialog take the digits 0 to 9
// pasted through the clipboard, and refuse whole a text of other digits, keeping what they showed.
TEST(CollageDansLesChamps, UnChampMasqueNePrendQueLesChiffresDe0A9)
{
    TToutesLesFenetres toutes;
    TMain &main = toutes.main;

    // The digits 0 to 9 written in another script, as a text from elsewhere brings them.
    const struct {
        const char *Nom;
        char16_t Zero;
    } ecritures[] = {{"pleine chasse", u'０'}, {"arabe", u'٠'}};
    std::set<QString> fenetres;
    for (QLineEdit *champ : main.findChildren<QLineEdit *>()) {
        const QString masque = champ->inputMask().section(u';', 0, 0);
        if (masque.isEmpty())
            continue;
        const QString nom = champ->window()->objectName() + u'.' + champ->objectName();
        SCOPED_TRACE(nom.toStdString());
        fenetres.insert(champ->window()->objectName());
        // A "1" for each place; the field shows it with its separators.
        QString chiffres;
        for (QChar m : masque)
            if (m == u'9')
                chiffres += u'1';
        champ->clear();
        QApplication::clipboard()->setText(chiffres);
        champ->paste();
        const QString vu = QString(masque).replace(u'9', u'1');
        EXPECT_EQ(champ->displayText(), vu);
        for (const auto &e : ecritures) {
            SCOPED_TRACE(e.Nom);
            QString autres = chiffres;
            autres.replace(u'1', QChar(char16_t(e.Zero + 2)));
            champ->selectAll();
            QApplication::clipboard()->setText(autres);
            champ->paste();
            EXPECT_EQ(champ->displayText(), vu);
        }
        champ->clear();
    }
    // Every window that has masked fields was seen.
    EXPECT_EQ(fenetres, (std::set<QString>{u"FicheAdherent"_s, u"FicheCompet"_s, u"FicheCorrespondant"_s,
                                           u"FicheDepotsBancaires"_s, u"FicheEcriture"_s, u"FicheMouvementsCompta"_s}));
}
