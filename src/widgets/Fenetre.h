#pragma once
// How a window reaches a window it opens: handed to it at construction, and asked for at each
// opening, so that the program's windows are built at their first use rather than all with the
// first window that may open them. A caller may also hand a window of its own.

#include <functional>
#include <utility>

template <typename T> class TFenetre {
public:
    explicit TFenetre(std::function<T *()> fournir) : FFournir(std::move(fournir)) {}
    TFenetre(T &fenetre) : FFournir([&fenetre] { return &fenetre; }) {}

    T *get() const { return FFournir(); }
    T *operator->() const { return get(); }
    T &operator*() const { return *get(); }

private:
    std::function<T *()> FFournir;
};
