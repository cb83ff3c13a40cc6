#pragma once
// The season file's value stream: each value is a tag byte and its payload, little-endian.

#include <QByteArray>
#include <QString>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

class QIODevice;
class TModifiedClass;

namespace Tag {
constexpr std::uint8_t FinListe = 0;
constexpr std::uint8_t DebutListe = 1;
constexpr std::uint8_t Int8 = 2;
constexpr std::uint8_t Int16 = 3;
constexpr std::uint8_t Int32 = 4;
constexpr std::uint8_t Extended = 5;
constexpr std::uint8_t Chaine = 6;
constexpr std::uint8_t Faux = 8;
constexpr std::uint8_t Vrai = 9;
constexpr std::uint8_t ChaineLongue = 12;
}

class EReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class EWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that the file cannot hold, named as the user knows it.
class ETexteRefuse : public EWriteError {
public:
    explicit ETexteRefuse(QString message)
        : EWriteError("caractère hors de la page de codes"), FMessage(std::move(message))
    {
    }
    // "le compte 60?6, champ Numéro, contient un caractère que le fichier ne peut pas enregistrer":
    // the record and the field, each character the file cannot hold shown as "?".
    const QString &Message() const { return FMessage; }

private:
    QString FMessage;
};

// The 10-byte extended form of a double (exact), and back; false when the extended value is
// not a finite double.
void DoubleVersExtended(double valeur, std::uint8_t sortie[10]);
bool ExtendedVersDouble(const std::uint8_t entree[10], double &valeur);

class TWriter {
public:
    static constexpr int TailleTampon = 4096;

    explicit TWriter(QIODevice &flux, int tailleTampon = TailleTampon);
    TWriter(const TWriter &) = delete;
    TWriter &operator=(const TWriter &) = delete;
    ~TWriter();

    void WriteInteger(std::int32_t valeur)
    {
        // Most integers are small: the tag and the byte go in with one store.
        if (valeur >= -128 && valeur <= 127 && Place(8))
            Poser(Tag::Int8 | (std::uint64_t(std::uint8_t(valeur)) << 8), 2);
        else
            WriteIntegerLarge(valeur);
    }
    void WriteFloat(double valeur)
    {
        // A normal number or zero is put together in place, from its bits.
        std::uint64_t bits;
        std::memcpy(&bits, &valeur, sizeof bits);
        const auto exposant = unsigned(bits >> 52) & 0x7FFu;
        const std::uint64_t fraction = bits & ((std::uint64_t(1) << 52) - 1);
        const bool normal = exposant - 1u < 0x7FEu;
        if (std::endian::native == std::endian::little && (normal || (exposant == 0 && fraction == 0)) && Place(16)) {
            const std::uint64_t mantisse = normal ? (std::uint64_t(1) << 63) | (fraction << 11) : 0;
            const auto haut = std::uint16_t((normal ? exposant - 1023 + 16383 : 0) | ((bits >> 63) << 15));
            char *o = FTampon.get() + FRempli;
            o[0] = char(Tag::Extended);
            std::memcpy(o + 1, &mantisse, 8);
            std::memcpy(o + 9, &haut, 2);
            FRempli += 11;
        } else {
            WriteFloatRare(valeur);
        }
    }
    // `champ` names the field in the message of a text that the file cannot hold, with the record
    // being written (TEcritureDe).
    void WriteString(const QString &valeur, const char *champ = nullptr)
    {
        // A short text is encoded straight after its header; a refused one is taken back out.
        const auto n = std::size_t(valeur.size());
        if (n <= 255 && Place(8 + n)) {
            const int marque = FRempli;
            Poser(Tag::Chaine | (std::uint64_t(n) << 8), 2);
            if (!EncoderTexte(valeur.constData(), n, FTampon.get() + FRempli)) {
                FRempli = marque;
                RefuserTexte(champ);
            }
            FRempli += int(n);
        } else {
            WriteStringLong(valeur, champ);
        }
    }
    void WriteStringBytes(const QByteArray &octets);
    void WriteBoolean(bool valeur) { Octet(valeur ? Tag::Vrai : Tag::Faux); }
    void WriteListBegin() { Octet(Tag::DebutListe); }
    void WriteListEnd() { Octet(Tag::FinListe); }

    // Passes what the buffer holds to the stream; throws EWriteError when the stream refuses.
    void FlushBuffer();

    // The objects whose change flag this writing cleared, with the flag they had.
    void NoterEffacement(TModifiedClass *objet, bool etaitModifie)
    {
        if (etaitModifie)
            FEffaces.emplace_back(objet, etaitModifie);
    }
    // Gives up a failed writing: nothing more reaches the stream, and every change flag that
    // the writing cleared is set again.
    void Abandonner();

    // How the record being written is named: called only when one of its texts is refused.
    struct TDesignation {
        const void *Objet = nullptr;
        QString (*Nommer)(const void *objet) = nullptr;
    };
    TDesignation Designation() const { return FDesignation; }
    void SetDesignation(TDesignation designation) { FDesignation = designation; }

private:
    // More than `n` bytes are free, so a value of up to `n` bytes leaves the buffer not full.
    bool Place(std::size_t n) const { return std::size_t(FTailleTampon - FRempli) > n; }
    // The `n` low bytes of `mot`, little-endian, at the end of the buffer, with one store of all
    // eight; the caller has checked that eight fit.
    void Poser(std::uint64_t mot, int n)
    {
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(FTampon.get() + FRempli, &mot, 8);
        } else {
            for (int i = 0; i < n; ++i)
                FTampon[std::size_t(FRempli + i)] = char(mot >> (8 * i));
        }
        FRempli += n;
    }
    void WriteIntegerLarge(std::int32_t valeur);
    void WriteFloatRare(double valeur);
    void WriteStringLong(const QString &valeur, const char *champ);
    static bool EncoderTexte(const QChar *texte, std::size_t n, char *sortie);
    [[noreturn]] void RefuserTexte(const char *champ) const;
    // The buffer goes to the stream as soon as it is full.
    void Octet(std::uint8_t o)
    {
        FTampon[FRempli++] = char(o);
        if (FRempli == FTailleTampon)
            FlushBuffer();
    }
    void Octets(const void *donnees, std::size_t n)
    {
        if (std::size_t(FTailleTampon - FRempli) > n) {
            std::memcpy(FTampon.get() + FRempli, donnees, n);
            FRempli += int(n);
        } else {
            OctetsParMorceaux(static_cast<const char *>(donnees), n);
        }
    }
    void OctetsParMorceaux(const char *donnees, std::size_t n);
    void EnteteTexte(std::uint32_t longueur);

    QIODevice &FFlux;
    int FTailleTampon;
    std::unique_ptr<char[]> FTampon;
    int FRempli = 0;
    bool FEchec = false;
    std::vector<std::pair<TModifiedClass *, bool>> FEffaces;
    TDesignation FDesignation;
};

// While a record writes its values, names it for the message of a text that the file cannot
// hold; the record written around it is named again afterwards. The name is made only then:
//     const TEcritureDe ecriture(writer, [this]() -> QString { return u"le compte "_s + FNumero; });
template <typename F> class TEcritureDe {
    // A text, not a builder of one that would outlive the lambda's temporaries.
    static_assert(std::is_same_v<std::invoke_result_t<const F &>, QString>, "la désignation est un QString");

public:
    TEcritureDe(TWriter &writer, F nommer) : FWriter(writer), FNommer(std::move(nommer)), FAutour(writer.Designation())
    {
        writer.SetDesignation({&FNommer, [](const void *objet) { return (*static_cast<const F *>(objet))(); }});
    }
    ~TEcritureDe() { FWriter.SetDesignation(FAutour); }
    TEcritureDe(const TEcritureDe &) = delete;
    TEcritureDe &operator=(const TEcritureDe &) = delete;

private:
    TWriter &FWriter;
    F FNommer;
    TWriter::TDesignation FAutour;
};

class TReader {
public:
    // Reads from bytes that the caller keeps alive.
    explicit TReader(const QByteArray &donnees) : FDebut(donnees.constData()), FTaille(donnees.size()) {}

    std::int32_t ReadInteger() { return LireEntierApresTag(LireOctet()); }
    double ReadFloat();
    QString ReadString();
    // The bytes of a text value as they stand in the file.
    QByteArray ReadStringBytes();
    bool ReadBoolean() { return LireOctet() == Tag::Vrai; }
    void ReadListBegin()
    {
        if (const std::uint8_t tag = LireOctet(); tag != Tag::DebutListe)
            Inattendu(tag, "début de liste attendu");
    }
    void ReadListEnd()
    {
        if (const std::uint8_t tag = LireOctet(); tag != Tag::FinListe)
            Inattendu(tag, "fin de liste attendue");
    }
    bool EndOfList() { return ProchainOctet() == Tag::FinListe; }
    // The length of the text value that follows: its tag and length are read, its bytes not.
    qsizetype LireLongueurTexte();

    qsizetype Position() const { return FPosition; }

private:
    std::uint8_t LireOctet()
    {
        if (FPosition >= FTaille)
            Erreur("fin du flux");
        return static_cast<std::uint8_t>(FDebut[FPosition++]);
    }
    std::uint8_t ProchainOctet() const
    {
        if (FPosition >= FTaille)
            Erreur("fin du flux");
        return static_cast<std::uint8_t>(FDebut[FPosition]);
    }
    const char *Prendre(qsizetype n)
    {
        if (n < 0 || n > FTaille - FPosition)
            Erreur("fin du flux");
        const char *p = FDebut + FPosition;
        FPosition += n;
        return p;
    }
    std::int32_t LireEntierApresTag(std::uint8_t tag)
    {
        if (tag == Tag::Int8)
            return std::int8_t(LireOctet());
        return LireEntierLargeApresTag(tag);
    }
    std::int32_t LireEntierLargeApresTag(std::uint8_t tag);
    [[noreturn]] void Erreur(const char *quoi) const;
    // Skips the unexpected value whose tag was just read, then reports it.
    [[noreturn]] void Inattendu(std::uint8_t tag, const char *quoi);
    // Skips the value whose tag was just read, lists included, without recursion.
    void SauterValeur(std::uint8_t tag);

    const char *FDebut = nullptr;
    qsizetype FTaille;
    qsizetype FPosition = 0;
};
