// No one-line field of the season's texts cuts a paste: on every page and dialog, a text pasted
// through the clipboard that is longer than the field takes is refused whole, as a character the
// file cannot hold is, and one at the field's length is taken whole.

#include "DialoguesDuProgramme.h"
#include "app/MainFrame.h"
#include "forms/season/Form_Protection.h"
#include "support/Enregistreur.h"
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

} // namespace

TEST(CollageDansLesChamps, UnTexteTropLongEstRefuseEntier)
{
    TReglagesTemporaires reglages;
    TEnregistreurMessages messages;
    TMain main;
    for (const QString &bouton : {u"BoutonPrincipal"_s, u"BoutonBDD"_s, u"BoutonCompta"_s, u"BoutonCompet"_s})
        main.findChild<QToolButton *>(bouton)->click();
    TFenetres f(&main);
    DialoguesDuProgramme(f);
    TFicheProtection protection(&main);
    // The passwords take 20 characters, as the season file's protection does.
    const std::set<QString> motsDePasse = {u"EditMotPasse"_s, u"EditAncienMotPasse"_s, u"EditNouveauMotPasse"_s,
                                           u"EditVerifMotPasse"_s};

    std::set<QString> vus;
    for (QLineEdit *champ : main.findChildren<QLineEdit *>()) {
        // A field of the season's texts takes a letter and refuses what the file cannot hold.
        if (champ->isReadOnly() || !champ->inputMask().isEmpty() || Colle(champ, u"a"_s) != u"a" ||
            !Colle(champ, u"Ω"_s).isEmpty())
            continue;
        const QString nom = champ->window()->objectName() + u'.' + champ->objectName();
        SCOPED_TRACE(nom.toStdString());
        vus.insert(champ->objectName());
        const int longueur = motsDePasse.count(champ->objectName()) ? 20 : LongueurMaxChamp;
        EXPECT_EQ(Colle(champ, QString(longueur + 1, u'a')), QString());
        EXPECT_EQ(Colle(champ, QString(longueur, u'a')).size(), longueur);
        champ->clear();
    }
    // Fields of each kind were found: the main window's pages, the dialogs, the passwords.
    for (const QString &nom : {u"EditIntitule"_s, u"EditNomBanque"_s, u"EditNom"_s, u"EditClub"_s, u"EditVille"_s,
                               u"EditSpecialite"_s, u"EditNumero"_s, u"EditMotPasse"_s, u"EditVerifMotPasse"_s})
        EXPECT_TRUE(vus.count(nom)) << nom.toStdString();
}
