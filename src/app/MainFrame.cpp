#include "app/MainFrame.h"

#include "document/Exercice.h"
#include "platform/LienMain.h"

TMain::TMain(QWidget *parent) : QMainWindow(parent), FExercice(std::make_unique<TExercice>())
{
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(QStringLiteral("Korvanel"));
    resize(800, 600);
    TLienMain::SetExerciceCourant(FExercice.get());
}

TMain::~TMain()
{
    TLienMain::SetExerciceCourant(nullptr);
    TLienMain::SetRafraichirHistorique({});
}
