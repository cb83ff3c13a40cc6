#pragma once
// Every replaceable operation of the programs (the message box, the clock, the printers, the word processor...)
// has one shape: a value (a function, a set of functions, an interface pointer) installed by a free function
// `T Installer...(T)` declared beside it, which answers the value that was in place; what an empty value stands
// for is said beside each. TRemplacement installs one for its lifetime and then puts back the one it replaced, so
// that a test leaves the program as it found it.

#include <type_traits>
#include <utility>

template <typename T> class TRemplacement {
public:
    using TInstallateur = T (*)(T);

    TRemplacement(TInstallateur installer, std::type_identity_t<T> valeur)
        : FInstaller(installer), FAvant(installer(std::move(valeur)))
    {
    }
    ~TRemplacement() { FInstaller(std::move(FAvant)); }
    TRemplacement(const TRemplacement &) = delete;
    TRemplacement &operator=(const TRemplacement &) = delete;

private:
    TInstallateur FInstaller;
    T FAvant;
};
