#include "widgets/FicheModale.h"

#include "shared/SelectionAuClavier.h"

#include <QGuiApplication>
#include <QScreen>

TFicheModale::TFicheModale(QWidget *parent, const QString &nom, const QString &titre) : QDialog(parent)
{
    setObjectName(nom);
    setWindowTitle(titre);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    InstallerSelectionAuClavier();
}

int TFicheModale::ShowModal()
{
    return exec() == 1 ? 1 : 2;
}

void TFicheModale::CentrerSurEcran()
{
    if (const QScreen *ecran = screen() ? screen() : QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - rect().center());
}

void TFicheModale::OrdreTabulation(std::initializer_list<QWidget *> controles)
{
    QWidget *precedent = nullptr;
    for (QWidget *controle : controles) {
        if (precedent)
            QWidget::setTabOrder(precedent, controle);
        precedent = controle;
    }
}
