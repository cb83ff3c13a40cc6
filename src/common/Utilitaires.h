#pragma once
// Free routines of the whole program: the message box, date, number and text conversions,
// rectangles and the start-up settings of the decimal separator and of Qt's own texts.

#include "common/ErreurMessage.h"

#include <QCollatorSortKey>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// Message-box options and answers, as the callers combine them.
namespace Mb {
constexpr int Ok = 0x00;
constexpr int YesNoCancel = 0x03;
constexpr int YesNo = 0x04;
constexpr int IconStop = 0x10;
constexpr int IconQuestion = 0x20;
constexpr int IconInformation = 0x40;

constexpr int Erreur = IconStop | Ok; // 16
constexpr int Confirmation = IconQuestion | YesNo; // 36
constexpr int Question = IconQuestion | YesNoCancel; // 35
constexpr int Information = IconInformation | Ok; // 64

constexpr int IdOk = 1;
constexpr int IdCancel = 2;
constexpr int IdYes = 6;
constexpr int IdNo = 7;
}

// Shows the text and caption (each already cut to 255 characters), and the details apart when there are
// any, and answers the button pressed.
using TAfficheurMessages =
    std::function<int(const QString &texte, const QString &titre, int options, const QString &details)>;

// Replaces the way messages are shown: a real box in the programs, a recorder in tests.
// Answers the handler that was in place.
TAfficheurMessages InstallerAfficheurMessages(TAfficheurMessages afficheur);

// `details`: a longer text (a list) that the box shows apart, on demand.
int AfficherMessage(const QString &texte, const QString &titre, int options, const QString &details = {});
// A message of several sentences, each on its own line as the message box shows them.
QString Phrases(const QStringList &phrases);

// Dates: days since 30/12/1899 with the time of day as the fraction; 0 is no date.
QString DateVersTexte(double date);
QString DateHeureVersTexte(double dateHeure);
// The date, or nothing for the absence of a date (0).
QString DateOuVideVersTexte(double date);
double TexteVersDate(const QString &texte);
double EncoderDate(int annee, int mois, int jour); // 0 when the date is not a calendar date
double EncoderDateHeure(int annee, int mois, int jour, int heure, int minute, int seconde, int ms = 0);
bool DecoderDate(double date, int &annee, int &mois, int &jour);
int AnneeDe(double date);

// The conversion error of a text that is not a number; its message is shown to the user.
class EConvertError : public EErreurMessage {
public:
    using EErreurMessage::EErreurMessage;
};

double TexteVersReel(const QString &texte); // throws EConvertError
// A 32-bit decimal integer, signed or not, blanks around it ignored; nothing for any other text.
std::optional<int> TexteVersEntier(const QString &texte);
// Two decimals; past fifteen significant digits the digits are zeros, and a number with more
// than fifteen digits before the point is written in exponent notation ("1.23456789012346E+20").
QString ReelVersTexte(double valeur);
double MinReel(double a, double b);
// A postcode is held as a number, without its leading zeros; 0 is no postcode and shows nothing.
QString CodePostalVersTexte(int codePostal);

QString BooleenVersOuiNon(bool valeur);
// The text without the blanks and control characters (up to the space) at either end.
QString SansBlancs(const QString &texte);
int TexteVersLignes(const QString &texte, QStringList &lignes);

// The order of texts wherever the program sorts them, on screen and on paper: -1, 0 or 1 under
// the user's language (É and Ç among the E and the C, Œ as OE); on a system without a language
// of its own, French, the language of the program. Letter case counts only between texts that
// differ in nothing else (a before A before b), unless it is ignored.
int ComparerTextes(const QString &texte1, const QString &texte2, Qt::CaseSensitivity casse = Qt::CaseSensitive);
// A text's place in that order, made once so that a sort compares keys without building
// anything: two keys compare as ComparerTextes compares their texts.
class TCleTexte {
public:
    explicit TCleTexte(const QString &texte, Qt::CaseSensitivity casse = Qt::CaseSensitive);
    int Comparer(const TCleTexte &autre) const;

private:
    bool FVide;
    QCollatorSortKey FCle;
};

// A rectangle as the drawing routines give it: right and bottom are edges, not last cells, and
// in the drawing units y grows upwards, so a rectangle on a page has bottom < top.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    friend bool operator==(const TRect &, const TRect &) = default;
};
struct TPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint &, const TPoint &) = default;
};

int LargeurRect(const TRect &r);
int HauteurRect(const TRect &r);

// Sets "." as the decimal separator of every number conversion of the process.
void InitialisationUtilitaires();
// Qt's own texts (file and print dialogs, message-box buttons, edit menus) in French like every
// text of the programs, whatever the user's locale; once the application object exists. Answers
// whether the translation is in place.
bool ChargerTraductionQt();
