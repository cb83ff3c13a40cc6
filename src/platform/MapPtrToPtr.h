#pragma once
// An ordered set of pairs of pointer-sized values, keys unique: the mail merge keeps in it
// which word of the document holds which field. A walk from the start position visits the
// pairs from the last added to the first.

#include <cstdint>
#include <vector>

class TMapPtrToPtr {
public:
    using TValeur = std::intptr_t;

    int IndexOf(TValeur cle) const;
    // Adds the pair when the key is new; a known key keeps its first value.
    bool SetAt(TValeur cle, TValeur valeur);
    void RemoveAll();
    int Count() const { return int(Keys.size()); }

    // The position of the last pair, -1 for an empty map.
    int GetStartPosition() const { return int(Keys.size()) - 1; }
    // The pair at `position`, which then moves to the pair before; false once it is below 0.
    bool GetNextAssoc(int &position, TValeur &cle, TValeur &valeur) const;

    std::vector<TValeur> Keys;
    std::vector<TValeur> Values;
};
