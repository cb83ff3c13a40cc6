#include "platform/DocumentOdf.h"

#include "common/Utilitaires.h"

#include <QBuffer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>

namespace {

const QString EspaceTexte = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString EspaceDessin = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:drawing:1.0");
const QString EspaceOffice = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");

constexpr char16_t TexteTab = u'\t';
constexpr char16_t TexteSautLigne = u'\v'; // a manual line break, as word processors read it
constexpr char16_t TexteObjet = u'\uFFFC'; // an embedded object
// The most blanks one text:s stands for, as LibreOffice reads it: a larger count is a broken or
// hostile file, whose every read would otherwise build a text of that many blanks.
constexpr int BlancsMax = 65534;
// The most blanks in a row that one word holds, however many elements spell them: far more than
// any value, and a bound on what a file of many elements makes every read of the word build.
constexpr qsizetype BlancsMotMax = qsizetype(1) << 20;

enum class TClasse { Lettre, Blanc, Autre };

TClasse Classe(char32_t c)
{
    if (c == U' ')
        return TClasse::Blanc;
    if (c == U'_' || QChar::isLetterOrNumber(c) || QChar::isMark(c))
        return TClasse::Lettre;
    return TClasse::Autre;
}

bool BlancXml(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// What an XML 1.0 document can hold.
bool CaractereXml(char32_t c)
{
    if (c < 0x20)
        return c == U'\t' || c == U'\n' || c == U'\r';
    return (c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

bool DebutNomXml(char32_t c)
{
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || c == U'_' || (c >= 0xC0 && c <= 0xD6) ||
           (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) || (c >= 0x370 && c <= 0x37D) ||
           (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F) ||
           (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF) ||
           (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}

bool SuiteNomXml(char32_t c)
{
    return DebutNomXml(c) || c == U'-' || c == U'.' || (c >= U'0' && c <= U'9') || c == 0xB7 ||
           (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

// Text whose every surrogate is one half of a pair: a broken UTF-16 file reads into halves
// alone, which no encoding can write back.
bool TexteEntier(QStringView texte)
{
    for (qsizetype i = 0; i < texte.size(); ++i) {
        if (texte[i].isHighSurrogate() && i + 1 < texte.size() && texte[i + 1].isLowSurrogate())
            ++i;
        else if (texte[i].isSurrogate())
            return false;
    }
    return true;
}

// A name as XML 1.0 with namespaces writes it: a prefix and a colon if any, then a local name.
// The writer puts names back as they were read, so one that is not such a name would give a
// file that no longer parses.
bool NomXml(QStringView nom)
{
    const qsizetype deuxPoints = nom.indexOf(u':');
    if (deuxPoints >= 0)
        return NomXml(nom.left(deuxPoints)) && NomXml(nom.mid(deuxPoints + 1));
    if (nom.isEmpty() || !TexteEntier(nom))
        return false;
    bool premier = true;
    for (const char32_t c : nom.toUcs4()) {
        if (!(premier ? DebutNomXml(c) : SuiteNomXml(c)))
            return false;
        premier = false;
    }
    return true;
}

// The encodings a word processor's flat file is written in; the reader guesses any other one
// from its declaration alone, and may read it as text it never held.
bool EncodageAdmis(QStringView encodage)
{
    return encodage.isEmpty() || encodage.compare(u"UTF-8", Qt::CaseInsensitive) == 0 ||
           encodage.compare(u"UTF-16", Qt::CaseInsensitive) == 0 ||
           encodage.compare(u"UTF-16LE", Qt::CaseInsensitive) == 0 ||
           encodage.compare(u"UTF-16BE", Qt::CaseInsensitive) == 0;
}

[[noreturn]] void Illisible(const QString &raison)
{
    throw EErreurTraitementTexte(QStringLiteral("le document converti est illisible (%1).").arg(raison));
}

// A value as paragraph text: one line end each, nothing XML cannot carry.
QString TexteNettoye(const QString &texte)
{
    QString propre;
    propre.reserve(texte.size());
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte[i];
        if (c == u'\r') {
            propre += u'\n';
            if (i + 1 < texte.size() && texte[i + 1] == u'\n')
                ++i;
        } else if (c.isHighSurrogate() && i + 1 < texte.size() && texte[i + 1].isLowSurrogate()) {
            propre += c;
            propre += texte[++i];
        } else if (!c.isSurrogate() && CaractereXml(c.unicode())) {
            propre += c;
        }
    }
    return propre;
}

// Writes paragraph text so that it reads back the same: a blank that would collapse into the
// one before it, or at the start of the text, is spelt out, as are tabs and line breaks.
void EcrireTexteParagraphe(QXmlStreamWriter &ecrivain, const QString &prefixe, const QString &texte)
{
    const QString element = prefixe.isEmpty() ? QString() : prefixe + u':';
    QString courant;
    bool apresNonBlanc = false;
    const auto vider = [&] {
        if (!courant.isEmpty())
            ecrivain.writeCharacters(courant);
        courant.clear();
    };
    for (qsizetype i = 0; i < texte.size();) {
        const QChar c = texte[i];
        if (c == u' ') {
            qsizetype n = 0;
            while (i < texte.size() && texte[i] == u' ') {
                ++n;
                ++i;
            }
            if (apresNonBlanc) {
                courant += u' ';
                --n;
            }
            // One element stands for at most what a reader takes from it.
            if (n > 0)
                vider();
            for (; n > 0; n -= std::min<qsizetype>(n, BlancsMax)) {
                ecrivain.writeEmptyElement(element + u's');
                if (n > 1)
                    ecrivain.writeAttribute(element + u'c', QString::number(std::min<qsizetype>(n, BlancsMax)));
            }
            apresNonBlanc = false;
            continue;
        }
        if (c == u'\t' || c == u'\n') {
            vider();
            ecrivain.writeEmptyElement(element + (c == u'\t' ? QStringLiteral("tab") : QStringLiteral("line-break")));
            apresNonBlanc = false;
        } else {
            courant += c;
            apresNonBlanc = true;
        }
        ++i;
    }
    vider();
}

} // namespace

// Reads the file's tokens and cuts the paragraphs' text into words as it goes.
class TLecteurOdf {
public:
    explicit TLecteurOdf(TDocumentOdf &document) : D(document) {}

    void Lire(const QByteArray &xml)
    {
        QXmlStreamReader lecteur(xml);
        while (!lecteur.atEnd()) {
            switch (lecteur.readNext()) {
            case QXmlStreamReader::StartDocument:
                if (!EncodageAdmis(lecteur.documentEncoding()))
                    Illisible(QStringLiteral("encodage %1").arg(lecteur.documentEncoding()));
                break;
            case QXmlStreamReader::StartElement:
                Debut(lecteur);
                break;
            case QXmlStreamReader::EndElement:
                Fin();
                break;
            case QXmlStreamReader::Characters:
                Caracteres(lecteur.text().toString());
                break;
            case QXmlStreamReader::Comment:
                Autre(TDocumentOdf::TJeton::Commentaire, {}, lecteur.text().toString());
                break;
            case QXmlStreamReader::ProcessingInstruction:
                Autre(TDocumentOdf::TJeton::Instruction, lecteur.processingInstructionTarget().toString(),
                      lecteur.processingInstructionData().toString());
                break;
            case QXmlStreamReader::DTD:
                Autre(TDocumentOdf::TJeton::Dtd, {}, lecteur.text().toString());
                break;
            case QXmlStreamReader::EntityReference:
                Autre(TDocumentOdf::TJeton::Entite, lecteur.name().toString(), {});
                break;
            default:
                break;
            }
        }
        if (lecteur.hasError())
            Illisible(lecteur.errorString());
    }

private:
    enum class TEtat { Aucun, Lettres, Blancs, Seul };
    struct TParagraphe {
        int Debut; // the paragraph's start token
        QString Prefixe; // of the text elements
        bool ApresBlanc = true;
        TEtat Etat = TEtat::Aucun;
        int Objet = -1; // the start token of the object being read, whose content is no text
    };

    TParagraphe *Paragraphe()
    {
        if (FIgnore > 0 || FParagraphes.empty())
            return nullptr;
        return &FParagraphes.back();
    }

    int Ajouter(TDocumentOdf::TJeton jeton)
    {
        D.FJetons.push_back(std::move(jeton));
        return int(D.FJetons.size()) - 1;
    }

    static void VerifierTexte(QStringView texte)
    {
        if (!TexteEntier(texte))
            Illisible(QStringLiteral("caractères mal encodés"));
    }

    void Autre(TDocumentOdf::TJeton::TGenre genre, const QString &nom, const QString &contenu)
    {
        VerifierTexte(nom);
        VerifierTexte(contenu);
        TDocumentOdf::TJeton jeton;
        jeton.Genre = genre;
        jeton.Nom = nom;
        jeton.Contenu = contenu;
        Ajouter(std::move(jeton));
    }

    // The token joins the paragraph's current word, or starts the next one.
    void Placer(TParagraphe &p, int jeton, TClasse classe)
    {
        const bool suite = (classe == TClasse::Lettre && p.Etat == TEtat::Lettres) ||
                           (classe == TClasse::Blanc && p.Etat != TEtat::Aucun);
        if (!suite)
            D.FMots.emplace_back();
        std::vector<int> &morceaux = D.FMots.back().Morceaux;
        if (morceaux.empty() || morceaux.back() != jeton)
            morceaux.push_back(jeton);
        if (classe == TClasse::Blanc)
            p.Etat = TEtat::Blancs;
        else if (!suite)
            p.Etat = classe == TClasse::Lettre ? TEtat::Lettres : TEtat::Seul;
    }

    void Debut(const QXmlStreamReader &lecteur)
    {
        TDocumentOdf::TJeton jeton;
        jeton.Genre = TDocumentOdf::TJeton::Debut;
        jeton.Nom = lecteur.qualifiedName().toString();
        for (const QXmlStreamNamespaceDeclaration &ns : lecteur.namespaceDeclarations())
            jeton.Attributs.append(ns.prefix().isEmpty() ? QStringLiteral("xmlns")
                                                         : QStringLiteral("xmlns:") + ns.prefix().toString(),
                                   ns.namespaceUri().toString());
        jeton.Attributs += lecteur.attributes();
        if (!NomXml(jeton.Nom))
            Illisible(QStringLiteral("nom d'élément \"%1\"").arg(jeton.Nom));
        for (const QXmlStreamAttribute &attribut : std::as_const(jeton.Attributs)) {
            if (!NomXml(attribut.qualifiedName()))
                Illisible(QStringLiteral("nom d'attribut \"%1\"").arg(attribut.qualifiedName()));
            VerifierTexte(attribut.value());
        }
        // The blanks, tabs and line breaks of a paragraph are written back with its prefix: an
        // element inside it that gives the prefix another namespace would turn them into other
        // elements.
        for (const QXmlStreamNamespaceDeclaration &ns : lecteur.namespaceDeclarations())
            for (const TParagraphe &p : FParagraphes)
                if (ns.prefix() == p.Prefixe && ns.namespaceUri() != EspaceTexte)
                    Illisible(QStringLiteral("préfixe \"%1\" redéfini dans un paragraphe").arg(p.Prefixe));
        const int indice = Ajouter(std::move(jeton));
        FOuverts.push_back(indice);

        const QStringView espace = lecteur.namespaceUri();
        const QStringView nom = lecteur.name();
        if (FIgnore > 0 || (espace == EspaceOffice && nom == u"annotation") ||
            (espace == EspaceTexte && nom == u"tracked-changes")) {
            ++FIgnore;
            FIgnores.push_back(indice);
            return;
        }
        if (espace == EspaceTexte && (nom == u"p" || nom == u"h")) {
            if (TParagraphe *englobant = Paragraphe())
                englobant->Etat = TEtat::Aucun;
            FParagraphes.push_back({indice, lecteur.prefix().toString()});
            return;
        }
        TParagraphe *p = Paragraphe();
        if (!p || p->Objet >= 0)
            return;
        D.FJetons[std::size_t(indice)].PrefixeTexte = p->Prefixe;
        if (espace == EspaceTexte && nom == u"s") {
            Placer(*p, indice, TClasse::Blanc);
            p->ApresBlanc = true;
        } else if (espace == EspaceTexte && (nom == u"tab" || nom == u"line-break")) {
            Placer(*p, indice, TClasse::Autre);
            p->ApresBlanc = true;
        } else if (espace == EspaceDessin) {
            Placer(*p, indice, TClasse::Autre);
            p->ApresBlanc = false;
            p->Objet = indice;
        }
    }

    void Fin()
    {
        TDocumentOdf::TJeton jeton;
        jeton.Genre = TDocumentOdf::TJeton::Cloture;
        const int indice = Ajouter(std::move(jeton));
        const int debut = FOuverts.back();
        FOuverts.pop_back();
        D.FJetons[std::size_t(debut)].Fin = indice;
        if (!FIgnores.empty() && FIgnores.back() == debut) {
            FIgnores.pop_back();
            --FIgnore;
            return;
        }
        if (FIgnore > 0 || FParagraphes.empty())
            return;
        if (FParagraphes.back().Debut == debut) {
            FParagraphes.pop_back();
            if (TParagraphe *englobant = Paragraphe())
                englobant->Etat = TEtat::Aucun;
        } else if (FParagraphes.back().Objet == debut) {
            FParagraphes.back().Objet = -1;
        }
    }

    void Caracteres(const QString &texte)
    {
        VerifierTexte(texte);
        TParagraphe *p = Paragraphe();
        if (!p || p->Objet >= 0) {
            Autre(TDocumentOdf::TJeton::Texte, {}, texte);
            return;
        }
        // One token per piece of a word, so that a word's text can be replaced on its own.
        int jeton = -1;
        const auto morceau = [&](QStringView caracteres, TClasse classe) {
            const bool suite = jeton >= 0 && ((classe == TClasse::Lettre && p->Etat == TEtat::Lettres) ||
                                              (classe == TClasse::Blanc && p->Etat != TEtat::Aucun));
            if (!suite) {
                TDocumentOdf::TJeton nouveau;
                nouveau.Paragraphe = true;
                nouveau.PrefixeTexte = p->Prefixe;
                jeton = Ajouter(std::move(nouveau));
            }
            D.FJetons[std::size_t(jeton)].Contenu += caracteres;
            Placer(*p, jeton, classe);
        };
        for (qsizetype i = 0; i < texte.size(); ++i) {
            const QChar c = texte[i];
            if (BlancXml(c.unicode())) {
                // Blanks collapse into one, and none opens a paragraph.
                if (p->ApresBlanc)
                    continue;
                p->ApresBlanc = true;
                morceau(u" ", TClasse::Blanc);
                continue;
            }
            p->ApresBlanc = false;
            if (c.isHighSurrogate() && i + 1 < texte.size() && texte[i + 1].isLowSurrogate()) {
                morceau(QStringView(texte).mid(i, 2), Classe(QChar::surrogateToUcs4(c, texte[i + 1])));
                ++i;
            } else {
                morceau(QStringView(texte).mid(i, 1), Classe(c.unicode()));
            }
        }
    }

    TDocumentOdf &D;
    std::vector<int> FOuverts;
    std::vector<TParagraphe> FParagraphes;
    int FIgnore = 0;
    std::vector<int> FIgnores;
};

TDocumentOdf TDocumentOdf::Lire(const QByteArray &xml)
{
    TDocumentOdf document;
    TLecteurOdf(document).Lire(xml);
    return document;
}

QByteArray TDocumentOdf::Ecrire() const
{
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    QXmlStreamWriter ecrivain(&tampon);
    ecrivain.setAutoFormatting(false);
    ecrivain.writeStartDocument();
    for (const TJeton &jeton : FJetons) {
        if (jeton.Supprime)
            continue;
        switch (jeton.Genre) {
        case TJeton::Debut:
            ecrivain.writeStartElement(jeton.Nom);
            for (const QXmlStreamAttribute &attribut : jeton.Attributs)
                ecrivain.writeAttribute(attribut.qualifiedName().toString(), attribut.value().toString());
            break;
        case TJeton::Cloture:
            ecrivain.writeEndElement();
            break;
        case TJeton::Texte:
            if (jeton.Paragraphe)
                EcrireTexteParagraphe(ecrivain, jeton.PrefixeTexte, jeton.Contenu);
            else
                ecrivain.writeCharacters(jeton.Contenu);
            break;
        case TJeton::Commentaire:
            ecrivain.writeComment(jeton.Contenu);
            break;
        case TJeton::Instruction:
            ecrivain.writeProcessingInstruction(jeton.Nom, jeton.Contenu);
            break;
        case TJeton::Dtd:
            ecrivain.writeDTD(jeton.Contenu);
            break;
        case TJeton::Entite:
            ecrivain.writeEntityReference(jeton.Nom);
            break;
        }
    }
    ecrivain.writeEndDocument();
    return octets;
}

int TDocumentOdf::Indice(int item) const
{
    if (item < 1 || item > int(FMots.size()))
        throw EErreurTraitementTexte(QStringLiteral("le mot %1 n'existe pas dans le document.").arg(item));
    return item - 1;
}

QString TDocumentOdf::TexteMorceau(int indice) const
{
    const TJeton &jeton = FJetons[std::size_t(indice)];
    if (jeton.Genre == TJeton::Texte)
        return jeton.Contenu;
    const QStringView nom = QStringView(jeton.Nom).mid(jeton.Nom.indexOf(u':') + 1);
    if (nom == u"s") {
        for (const QXmlStreamAttribute &attribut : jeton.Attributs)
            if (attribut.name() == u"c") {
                const std::optional<int> n = TexteVersEntier(attribut.value().toString());
                return QString(n && *n > 0 ? std::min(*n, BlancsMax) : 1, u' ');
            }
        return QStringLiteral(" ");
    }
    if (nom == u"tab")
        return QString(QChar(TexteTab));
    if (nom == u"line-break")
        return QString(QChar(TexteSautLigne));
    return QString(QChar(TexteObjet));
}

QString TDocumentOdf::Text(int item)
{
    QString texte;
    // The blanks that end the word, spelt out or not: the word's text comes first.
    qsizetype blancs = 0;
    for (int morceau : FMots[std::size_t(Indice(item))].Morceaux) {
        QString piece = TexteMorceau(morceau);
        qsizetype fin = 0;
        while (fin < piece.size() && piece[piece.size() - 1 - fin] == u' ')
            ++fin;
        if (fin < piece.size())
            blancs = 0;
        if (blancs + fin > BlancsMotMax)
            piece.chop(blancs + fin - BlancsMotMax);
        blancs = std::min(blancs + fin, BlancsMotMax);
        texte += piece;
    }
    return texte;
}

void TDocumentOdf::Supprimer(int indice)
{
    const TJeton &jeton = FJetons[std::size_t(indice)];
    const int fin = jeton.Genre == TJeton::Debut ? jeton.Fin : indice;
    for (int i = indice; i <= fin; ++i)
        FJetons[std::size_t(i)].Supprime = true;
}

void TDocumentOdf::SetText(int item, const QString &texte)
{
    std::vector<int> &morceaux = FMots[std::size_t(Indice(item))].Morceaux;
    const int premier = morceaux.front();
    for (std::size_t i = 1; i < morceaux.size(); ++i)
        Supprimer(morceaux[i]);
    TJeton &jeton = FJetons[std::size_t(premier)];
    if (jeton.Genre == TJeton::Debut) {
        // A word that begins with an element (a tab, a picture) gives its place to the text.
        Supprimer(premier);
        jeton.Supprime = false;
        jeton.Genre = TJeton::Texte;
        jeton.Paragraphe = true;
    }
    jeton.Contenu = TexteNettoye(texte);
    morceaux.assign(1, premier);
}
