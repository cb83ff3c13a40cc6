/*
 * Keeps the current document pointer and the history refresh callback in file-level statics that
 * the main window sets; an unset callback makes the refresh do nothing.
 */
#include "platform/LienMain.h"

#include <utility>

namespace {
TExercice *Courant = nullptr;
std::function<void()> &Rafraichir()
{
    static std::function<void()> f;
    return f;
}
} // namespace

TExercice *TLienMain::ExerciceCourant()
{
    return Courant;
}

void TLienMain::RafraichirHistorique()
{
    if (Rafraichir())
        Rafraichir()();
}

void TLienMain::SetExerciceCourant(TExercice *exercice)
{
    Courant = exercice;
}

void TLienMain::SetRafraichirHistorique(std::function<void()> rafraichir)
{
    Rafraichir() = std::move(rafraichir);
}
