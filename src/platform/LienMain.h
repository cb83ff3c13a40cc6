#pragma once
// What the records ask of the main window: the current document, and the refresh of the
// history list after a new entry. The main window fills it in; without one, there is no
// current document and the refresh does nothing.

#include <functional>

class TExercice;

class TLienMain {
public:
    static TExercice *ExerciceCourant();
    static void RafraichirHistorique();

    static void SetExerciceCourant(TExercice *exercice);
    static void SetRafraichirHistorique(std::function<void()> rafraichir);
};
