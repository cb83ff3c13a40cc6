#pragma once
// Checked integer arithmetic: a sum, product or rounding that leaves the 32-bit range raises an
// error instead of wrapping (grid values of an old season file, for one, are read unchecked).

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Arithmetique {

[[noreturn]] inline void Debordement()
{
    throw std::overflow_error("Dépassement de capacité d'un entier");
}

inline int Somme(int a, int b)
{
    int r = 0;
    if (__builtin_add_overflow(a, b, &r))
        Debordement();
    return r;
}

inline int Difference(int a, int b)
{
    int r = 0;
    if (__builtin_sub_overflow(a, b, &r))
        Debordement();
    return r;
}

inline int Produit(int a, int b)
{
    int r = 0;
    if (__builtin_mul_overflow(a, b, &r))
        Debordement();
    return r;
}

inline int Oppose(int a)
{
    return Difference(0, a);
}

// The nearest integer, an exact half going to the even neighbour.
inline int Arrondi(double x)
{
    const double r = std::nearbyint(x);
    if (!(r >= double(std::numeric_limits<int>::min()) && r <= double(std::numeric_limits<int>::max())))
        Debordement();
    return int(r);
}

} // namespace Arithmetique
