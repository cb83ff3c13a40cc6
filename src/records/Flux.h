#pragma once
// The season file's value stream: each value is a tag byte and its payload, little-endian.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <stdexcept>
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

    void WriteInteger(std::int32_t valeur);
    void WriteFloat(double valeur);
    void WriteString(const QString &valeur);
    void WriteStringBytes(const QByteArray &octets);
    void WriteBoolean(bool valeur);
    void WriteListBegin();
    void WriteListEnd();

    // Passes what the buffer holds to the stream; throws EWriteError when the stream refuses.
    void FlushBuffer();

    // The objects whose change flag this writing cleared, with the flag they had.
    void NoterEffacement(TModifiedClass *objet, bool etaitModifie);
    // Gives up a failed writing: nothing more reaches the stream, and every change flag that
    // the writing cleared is set again.
    void Abandonner();

private:
    void Octet(std::uint8_t o);
    void Octets(const void *donnees, std::size_t n);

    QIODevice &FFlux;
    QByteArray FTampon;
    int FTailleTampon;
    bool FEchec = false;
    std::vector<std::pair<TModifiedClass *, bool>> FEffaces;
};

class TReader {
public:
    // Reads from bytes that the caller keeps alive.
    explicit TReader(const QByteArray &donnees);

    std::int32_t ReadInteger();
    double ReadFloat();
    QString ReadString();
    // The bytes of a text value as they stand in the file.
    QByteArray ReadStringBytes();
    bool ReadBoolean();
    void ReadListBegin();
    void ReadListEnd();
    bool EndOfList();

    qsizetype Position() const { return FPosition; }

private:
    std::uint8_t LireOctet();
    std::uint8_t ProchainOctet() const;
    const char *Prendre(qsizetype n);
    std::int32_t LireEntierApresTag(std::uint8_t tag);
    qsizetype LireLongueurTexte();
    [[noreturn]] void Erreur(const char *quoi) const;
    // Skips the value whose tag was just read, lists included, without recursion.
    void SauterValeur(std::uint8_t tag);

    const QByteArray &FDonnees;
    qsizetype FPosition = 0;
};
