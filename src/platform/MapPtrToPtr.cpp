/*
 * Pairs are kept in two parallel vectors, a key and its value sharing one index.
 */
#include "platform/MapPtrToPtr.h"

#include <algorithm>

int TMapPtrToPtr::IndexOf(TValeur cle) const
{
    const auto trouve = std::find(Keys.begin(), Keys.end(), cle);
    // A linear search: -1 when absent, else the key's index, which is also its value's index in
    // Values.
    return trouve == Keys.end() ? -1 : int(trouve - Keys.begin());
}

bool TMapPtrToPtr::SetAt(TValeur cle, TValeur valeur)
{
    if (IndexOf(cle) >= 0)
        return false;
    Keys.push_back(cle);
    Values.push_back(valeur);
    return true;
}

void TMapPtrToPtr::RemoveAll()
{
    Keys.clear();
    Values.clear();
}

bool TMapPtrToPtr::GetNextAssoc(int &position, TValeur &cle, TValeur &valeur) const
{
    if (position < 0 || position >= int(Keys.size()))
        return false;
    cle = Keys[std::size_t(position)];
    valeur = Values[std::size_t(position)];
    // Moving down walks from the last added pair to the first: from 2, it gives pair 2, then 1,
    // then 0, then false.
    --position;
    return true;
}
