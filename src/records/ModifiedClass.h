#pragma once
// Base of every object of the season document: one change flag, and the question whether
// the object or anything it owns has changed since it was created, emptied, read or written.

class TWriter;

// A record field: the member F<Nom>, its getter and its setter, which raises the change flag
// only when the value differs.
#define KORVANEL_CHAMP(Type, Nom)                                                                                      \
    Type Nom() const                                                                                                   \
    {                                                                                                                  \
        return F##Nom;                                                                                                 \
    }                                                                                                                  \
    void Set##Nom(const Type &v)                                                                                       \
    {                                                                                                                  \
        Affecter(F##Nom, v);                                                                                           \
    }

class TModifiedClass {
public:
    TModifiedClass() = default;
    TModifiedClass(const TModifiedClass &) = delete;
    TModifiedClass &operator=(const TModifiedClass &) = delete;
    virtual ~TModifiedClass() = default;

    virtual bool IsModified() const { return FModified; }

    bool Modified() const { return FModified; }
    void SetModified(bool modified) { FModified = modified; }

protected:
    // Clears the flag once the object's block is written, noting it with the writer so that
    // a save that fails can set it again.
    void FinEcriture(TWriter &writer)
    {
        if (FModified)
            NoterEffacement(writer);
    }

    // Assigns and raises the flag only when the value differs.
    template <typename T, typename U> void Affecter(T &champ, const U &valeur)
    {
        if (!(champ == valeur)) {
            champ = valeur;
            FModified = true;
        }
    }

private:
    void NoterEffacement(TWriter &writer);

    bool FModified = false;
};
