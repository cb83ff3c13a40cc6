#include "converter/Form_MainFrame.h"

#include "common/Utilitaires.h"

#include <QApplication>

TValutorbexMainFrame::TValutorbexMainFrame(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ValutorbexMainFrame"));
    setWindowTitle(QStringLiteral("Convertisseur Francs <--> Euros"));
    setFixedSize(222, 111);
}

int ExecuterValutorbex(int argc, char **argv)
{
    InitialisationUtilitaires();
    QApplication application(argc, argv);
    InitialisationUtilitaires();
    QApplication::setApplicationName(QStringLiteral("Valutorbex"));
    TValutorbexMainFrame fenetre;
    fenetre.show();
    return application.exec();
}
