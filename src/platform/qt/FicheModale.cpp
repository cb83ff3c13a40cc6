/*
 * A modal dialog, named and titled by its caller, with only a title bar and close button.
 */
#include "platform/qt/FicheModale.h"

TFicheModale::TFicheModale(QWidget *parent, const QString &nom, const QString &titre) : QDialog(parent)
{
    setObjectName(nom);
    setWindowTitle(titre);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
}

int TFicheModale::ShowModal()
{
    // An accepted dialog answers 1; one rejected or closed by its button answers 2.
    return exec() == 1 ? 1 : 2;
}
