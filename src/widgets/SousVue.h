#pragma once
// The base of the main window's four pages: the document it shows, and the two hooks by which
// the main window has it show the document and write its pending edits back.

#include <QWidget>

class TExercice;

class TSousVue : public QWidget {
    Q_OBJECT
public:
    explicit TSousVue(QWidget *parent = nullptr);

    // Set once by the main window; the page never replaces or frees it.
    TExercice *Exercice() const { return FExercice; }
    void SetExercice(TExercice *exercice) { FExercice = exercice; }

    // Rebuilds every control from the document.
    virtual void RafraichirVue() {}
    // Writes every field that differs from the document: before a save, a saving question and
    // any command that replaces or reads the document.
    virtual void ValiderVue() {}

private:
    TExercice *FExercice = nullptr;
};
