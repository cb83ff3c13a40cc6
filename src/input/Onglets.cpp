#include "input/Onglets.h"

#include <QEvent>
#include <QPointer>
#include <QTabWidget>

namespace {

class TOngletsSurLeurPremierChamp : public QObject {
public:
    explicit TOngletsSurLeurPremierChamp(QWidget &fenetre) : QObject(&fenetre), FFenetre(fenetre)
    {
        fenetre.installEventFilter(this);
    }

protected:
    // Seen before the window's own handlers, so before its FormShow gives the focus.
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        if (objet != &FFenetre || evenement->spontaneous())
            return false;
        if (evenement->type() == QEvent::Hide)
            FLaisse = FFenetre.window()->focusWidget();
        else if (evenement->type() == QEvent::Show)
            OublierLeFocusDesPages();
        return false;
    }

private:
    // Qt gives a page brought forward the focus that it remembers; a page that remembers none
    // gives it to its first control that Tab reaches.
    void OublierLeFocusDesPages()
    {
        QWidget *donne = FFenetre.window()->focusWidget();
        if (donne == FLaisse)
            donne = nullptr;
        for (const QTabWidget *onglets : FFenetre.findChildren<QTabWidget *>())
            for (int i = 0; i < onglets->count(); ++i)
                if (QWidget *retenu = onglets->widget(i)->focusWidget();
                    retenu && retenu != donne && !retenu->hasFocus())
                    retenu->clearFocus();
    }

    QWidget &FFenetre;
    // The window's focus when it was last hidden: what the last user left.
    QPointer<QWidget> FLaisse;
};

} // namespace

void OuvrirLesOngletsSurLeurPremierChamp(QWidget &fenetre)
{
    new TOngletsSurLeurPremierChamp(fenetre);
}
