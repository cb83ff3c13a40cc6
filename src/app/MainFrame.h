#pragma once
// The main window of Korvanel; it owns the one season document of the process.

#include <QMainWindow>
#include <memory>

class TExercice;

class TMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TMain(QWidget *parent = nullptr);
    ~TMain() override;

    TExercice *Exercice() const { return FExercice.get(); }

private:
    std::unique_ptr<TExercice> FExercice;
};
