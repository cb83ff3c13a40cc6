/*
 * Tests TDocumentOdf by reading a flat text document with Lire, listing its words from 1 to Count
 * through Text, rewriting one with SetText, writing it with Ecrire and reading the written bytes
 * again. Document builds the XML around a body and an optional header, and Mots collects every
 * word in order. The cases cover how text splits into words, how spelled blanks are bounded and
 * written back, what Ecrire must leave untouched, and which inputs Lire or an out-of-range word
 * number reject with EErreurTraitementTexte.
 */
#include "platform/DocumentOdf.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A flat text document around `corps` (the body's text), with `entete` as the page header.
QByteArray Document(const QString &corps, const QString &entete = {})
{
    // The prefixes used by the cases' bodies are all declared here, and the style T1 exists so
    // that spans naming it refer to a real style.
    QString xml = uR"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"
 xmlns:xlink="http://www.w3.org/1999/xlink" office:version="1.3"
 office:mimetype="application/vnd.oasis.opendocument.text">
 <office:automatic-styles>
  <style:style style:name="T1" style:family="text"/>
 </office:automatic-styles>
)"_s;
    // With an empty header no master-styles element is written at all, so a document without a
    // header has no header words.
    if (!entete.isEmpty())
        xml += uR"( <office:master-styles>
  <style:master-page style:name="Standard"><style:header>)"_s +
               entete + u"</style:header></style:master-page>\n </office:master-styles>\n"_s;
    // The body follows the styles, and its text sits between fixed newlines and indents that
    // Ecrire is expected to write back unchanged.
    xml += u" <office:body>\n  <office:text>\n   "_s + corps +
           u"\n  </office:text>\n </office:body>\n</office:document>\n"_s;
    // UTF-8 bytes, matching the encoding the declaration names.
    return xml.toUtf8();
}

// Words are numbered from 1, so the loop runs up to Count inclusive; numbers outside that range
// throw, as ErreursDeLecture checks.
QStringList Mots(TDocumentOdf &document)
{
    QStringList mots;
    for (int i = 1; i <= document.Count(); ++i)
        mots.append(document.Text(i));
    return mots;
}

TEST(DocumentOdf, LesMotsDuTexteEtLeurReecriture)
{
    struct TCas {
        const char *Nom;
        QString Corps;
        QString Entete;
        QStringList Mots;
        // With 0, SetText is not called and the reread words are compared with Mots, so Relus is
        // left empty.
        int Mot = 0; // the word rewritten, none at 0
        QString Valeur;
        QStringList Relus; // the words of the written document, read again
        // Left empty, the check on the written text is skipped.
        QString Extrait = {}; // what the written file holds
    };
    // In the blanks case, a bare text:s gives one blank, c="3" gives three, and the file's own "
    // \n   " after B melts into one; rewriting word 2 as "X   " writes one literal blank, then a
    // text:s of c="2" for the rest.
    const TCas cas[] = {
        {"un mot coupé entre deux mises en forme",
         u"<text:p>Cher <text:span text:style-name=\"T1\">Nom</text:span>Adhérent, bonjour</text:p>"_s,
         {},
         {u"Cher "_s, u"NomAdhérent"_s, u", "_s, u"bonjour"_s},
         2,
         u"Dupont"_s,
         {u"Cher "_s, u"Dupont"_s, u", "_s, u"bonjour"_s},
         u"<text:span text:style-name=\"T1\">Dupont</text:span>, bonjour"_s},
        {"un blanc seul entre deux mises en forme sépare deux mots",
         u"<text:p><text:span>NomAdhérent</text:span> <text:span>PrénomAdhérent</text:span></text:p>"_s,
         {},
         {u"NomAdhérent "_s, u"PrénomAdhérent"_s},
         1,
         u"Dupont "_s,
         {u"Dupont "_s, u"PrénomAdhérent"_s}},
        {"des blancs écrits, et des blancs du fichier qui se fondent en un",
         u"<text:p><text:s/>A<text:s text:c=\"3\"/>B  \n   C</text:p>"_s,
         {},
         {u" "_s, u"A   "_s, u"B "_s, u"C"_s},
         2,
         u"X   "_s,
         {u" "_s, u"X   "_s, u"B "_s, u"C"_s},
         u"<text:s/>X <text:s text:c=\"2\"/>B"_s},
        {"tabulation, saut de ligne et espaces insécables sont des mots",
         u"<text:p>A<text:tab/>B<text:line-break/>C\u00A0D\u202FE</text:p>"_s,
         {},
         {u"A"_s, u"\t"_s, u"B"_s, u"\v"_s, u"C"_s, u"\u00A0"_s, u"D"_s, u"\u202F"_s, u"E"_s},
         1,
         u"Nouveau"_s,
         {u"Nouveau"_s, u"\t"_s, u"B"_s, u"\v"_s, u"C"_s, u"\u00A0"_s, u"D"_s, u"\u202F"_s, u"E"_s}},
        {"l'en-tête vient avant le corps",
         u"<text:p>Corps</text:p>"_s,
         u"<text:p>VilleAdhérent</text:p>"_s,
         {u"VilleAdhérent"_s, u"Corps"_s},
         1,
         u"Biarritz"_s,
         {u"Biarritz"_s, u"Corps"_s},
         u"<style:header><text:p>Biarritz</text:p>"_s},
        {"les cellules d'un tableau, une image, un cadre de texte",
         u"<table:table><table:table-row><table:table-cell><text:p>X</text:p></table:table-cell>"
         u"<table:table-cell><text:p>Y</text:p></table:table-cell></table:table-row></table:table>"
         u"<text:p>A<draw:frame><draw:image xlink:href=\"a.png\"/></draw:frame>B"
         u"<draw:frame><draw:text-box><text:p>T</text:p></draw:text-box></draw:frame></text:p>"_s,
         {},
         {u"X"_s, u"Y"_s, u"A"_s, u"\uFFFC"_s, u"B"_s, u"\uFFFC"_s, u"T"_s},
         0,
         {},
         {}},
        {"lettres accentuées, soulignés, chiffres et accents combinés font un mot; les commentaires ne comptent pas",
         u"<text:p>Tel1_Adhe\u0301rent<office:annotation><text:p>note</text:p></office:annotation>,x</text:p>"_s,
         {},
         {u"Tel1_Adhe\u0301rent"_s, u","_s, u"x"_s},
         0,
         {},
         {}},
        {"les caractères spéciaux de XML passent, ceux qu'il ne peut porter sont retirés",
         u"<text:p>NomCorrespondant fin</text:p>"_s,
         {},
         {u"NomCorrespondant "_s, u"fin"_s},
         1,
         u"<A & \"B\"> \u0001\uFFFF "_s,
         {u"<"_s, u"A "_s, u"& "_s, u"\""_s, u"B"_s, u"\""_s, u">  "_s, u"fin"_s},
         u"&lt;A &amp; &quot;B&quot;&gt; <text:s/>"_s},
        {"une adresse sur deux lignes garde ses lignes",
         u"<text:p>AdresseAdhérent</text:p>"_s,
         {},
         {u"AdresseAdhérent"_s},
         1,
         u"1 rue A\r\nBP 2"_s,
         {u"1 "_s, u"rue "_s, u"A"_s, u"\v"_s, u"BP "_s, u"2"_s},
         u"A<text:line-break/>BP"_s},
    };
    for (const TCas &c : cas) {
        SCOPED_TRACE(c.Nom);
        // Each case starts from freshly built bytes, so a rewrite in one case does not carry into
        // the next.
        TDocumentOdf document = TDocumentOdf::Lire(Document(c.Corps, c.Entete));
        EXPECT_EQ(Mots(document), c.Mots);
        if (c.Mot > 0)
            document.SetText(c.Mot, c.Valeur);
        const QByteArray ecrit = document.Ecrire();
        TDocumentOdf relu = TDocumentOdf::Lire(ecrit);
        // The reread words prove the written file parses and holds the same words, or the
        // rewritten ones.
        EXPECT_EQ(Mots(relu), c.Mot > 0 ? c.Relus : c.Mots);
        if (!c.Extrait.isEmpty()) {
            // The written bytes are printed on failure, to show where the expected extract went.
            EXPECT_TRUE(QString::fromUtf8(ecrit).contains(c.Extrait)) << ecrit.toStdString();
        }
    }
}

// LibreOffice reads at most 65,534 blanks from one text:s, and those of several in a row one
// after the other; so does the model, up to a million blanks in one word.
TEST(DocumentOdf, LesBlancsEpelesSontBornes)
{
    struct TCas {
        const char *Nom;
        QString Corps;
        QStringList Mots;
    };
    // A count of the largest int, which the reader must cap rather than expand.
    const QString tres = u"<text:s text:c=\"2147483647\"/>"_s;
    // In the case of 17 counts in a row, 17 × 65,534 = 1,114,078 blanks are spelled, but the word
    // keeps only 1 << 20 = 1,048,576 of them.
    const TCas cas[] = {
        {"un compte au-delà de la borne",
         u"<text:p>A<text:s text:c=\"70000\"/>B</text:p>"_s,
         {u"A"_s + QString(65534, u' '), u"B"_s}},
        {"le plus grand entier", u"<text:p>A"_s + tres + u"B</text:p>"_s, {u"A"_s + QString(65534, u' '), u"B"_s}},
        {"plusieurs à la suite",
         u"<text:p>A"_s + tres + tres + tres + u"</text:p>"_s,
         {u"A"_s + QString(3 * 65534, u' ')}},
        {"plus qu'un mot n'en tient",
         u"<text:p>A"_s + tres.repeated(17) + u"B</text:p>"_s,
         {u"A"_s + QString(1 << 20, u' '), u"B"_s}},
        {"à la borne", u"<text:p>A<text:s text:c=\"65534\"/>B</text:p>"_s, {u"A"_s + QString(65534, u' '), u"B"_s}},
        {"nul ou illisible : un blanc",
         u"<text:p>A<text:s text:c=\"0\"/>B<text:s text:c=\"x\"/>C</text:p>"_s,
         {u"A "_s, u"B "_s, u"C"_s}},
    };
    // Reading only: these cases check what Lire makes of the counts, not how they are written.
    for (const TCas &c : cas) {
        SCOPED_TRACE(c.Nom);
        TDocumentOdf document = TDocumentOdf::Lire(Document(c.Corps));
        EXPECT_EQ(Mots(document), c.Mots);
    }
}

// A value with more blanks in a row than one text:s stands for is written as several, and reads
// back whole.
TEST(DocumentOdf, UneValeurDeBlancsInnombrablesRevientEntiere)
{
    // The word replaced is "NomAdhérent " with its trailing blank, and "fin" follows it.
    TDocumentOdf document = TDocumentOdf::Lire(Document(u"<text:p>NomAdhérent fin</text:p>"_s));
    const QString valeur = u"A"_s + QString(150000, u' ') + u"B "_s;
    document.SetText(1, valeur);
    const QByteArray ecrit = document.Ecrire();
    // After A, one blank is written as is and the other 149,999 as text:s elements: 65,534 +
    // 65,534 + 18,931 = 149,999.
    EXPECT_TRUE(ecrit.contains(R"(A <text:s text:c="65534"/><text:s text:c="65534"/><text:s text:c="18931"/>B)"));
    TDocumentOdf relu = TDocumentOdf::Lire(ecrit);
    // The trailing blank of "B " keeps B apart from "fin" on rereading.
    EXPECT_EQ(Mots(relu), (QStringList{u"A"_s + QString(150000, u' '), u"B "_s, u"fin"_s}));
}

TEST(DocumentOdf, CeQuiNestPasDuTexteResteTelQuel)
{
    // The bookmark is inside a paragraph, yet it is not text and must come back where it was.
    const QByteArray source = Document(u"<text:p>A <text:bookmark text:name=\"m\"/>B</text:p>"_s);
    TDocumentOdf document = TDocumentOdf::Lire(source);
    // Nothing is rewritten, so Ecrire must reproduce what Lire read.
    const QString ecrit = QString::fromUtf8(document.Ecrire());
    // Declarations, styles, attributes and the layout between elements are written back as read.
    for (const QString &extrait :
         {u"xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\""_s,
          u"office:mimetype=\"application/vnd.oasis.opendocument.text\""_s,
          u"<style:style style:name=\"T1\" style:family=\"text\"/>"_s,
          u"<text:p>A <text:bookmark text:name=\"m\"/>B</text:p>"_s, u"\n </office:automatic-styles>"_s})
        EXPECT_TRUE(ecrit.contains(extrait)) << extrait.toStdString();
}

TEST(DocumentOdf, ErreursDeLecture)
{
    // Unclosed elements make the input unreadable.
    EXPECT_THROW(TDocumentOdf::Lire("<office:document><text:p>"), EErreurTraitementTexte);
    // A declared encoding other than UTF-8 or UTF-16 is refused, whatever the bytes (a name read
    // from a broken one would be written back as a name that no longer parses), and so is what
    // the model could not write back as it read it.
    struct TCas {
        const char *Nom;
        QByteArray Octets;
        bool Refuse;
    };
    const QByteArray utf8 = Document(u"<text:p>Été</text:p>"_s);
    // A little-endian byte order mark, followed by the document's UTF-16 code units.
    QByteArray utf16 = QByteArray("\xFF\xFE");
    // The declaration is changed to UTF-16 so that it agrees with the bytes that follow.
    const QString texte16 = QString::fromUtf8(utf8).replace(u"UTF-8"_s, u"UTF-16"_s);
    utf16.append(reinterpret_cast<const char *>(texte16.utf16()), texte16.size() * 2);
    QByteArray utf7 = utf8;
    // The 0xFF byte placed in the style name is lost when the bytes are read as the declared
    // UTF-7.
    utf7.replace("UTF-8", "UTF-7").replace("style:name=\"T1\"", "style:name=\"+AOk-\xFF\"");
    QByteArray latin1 = utf8;
    // The accented letters become single Latin-1 bytes, so the bytes fit their declaration, and
    // the document is still refused.
    latin1.replace("UTF-8", "ISO-8859-1").replace("\xC3\x89t\xC3\xA9", "\xC9t\xE9");
    const TCas cas[] = {
        {"UTF-8", utf8, false},
        {"UTF-16", utf16, false},
        {"UTF-7 aux octets perdus", utf7, true},
        {"ISO-8859-1", latin1, true},
        // The blank inside would be written back as a text:s of the other namespace.
        {"le préfixe du paragraphe redéfini en son sein",
         Document(u"<text:p>A<office:x xmlns:text=\"urn:autre\">  B</office:x></text:p>"_s), true},
    };
    for (const TCas &c : cas) {
        SCOPED_TRACE(c.Nom);
        // A refused input has no words to check, hence the continue.
        if (c.Refuse) {
            EXPECT_THROW(TDocumentOdf::Lire(c.Octets), EErreurTraitementTexte);
            continue;
        }
        // Both accepted encodings must give the same word, with its accents intact.
        TDocumentOdf lu = TDocumentOdf::Lire(c.Octets);
        EXPECT_EQ(Mots(lu), QStringList{u"Été"_s});
    }
    // A document of one word, so only item 1 is valid.
    TDocumentOdf document = TDocumentOdf::Lire(Document(u"<text:p>A</text:p>"_s));
    // 0 lies below the first word and 2 is Count + 1; both Text and SetText throw for them.
    for (int item : {0, 2}) {
        EXPECT_THROW(document.Text(item), EErreurTraitementTexte);
        EXPECT_THROW(document.SetText(item, u"x"_s), EErreurTraitementTexte);
    }
}

} // namespace
