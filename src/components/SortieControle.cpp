/*
 * Runs a handler each time a control loses the focus, except when the focus goes to a pop-up,
 * through an event filter that the control owns, so the filter and handler end with it.
 */
#include "components/SortieControle.h"

#include <QEvent>
#include <QFocusEvent>

namespace {

class TFiltreSortie : public QObject {
public:
    TFiltreSortie(QWidget *controle, std::function<void()> gestionnaire)
        : QObject(controle), FGestionnaire(std::move(gestionnaire))
    {
        controle->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *evenement) override
    {
        if (evenement->type() == QEvent::FocusOut &&
            static_cast<QFocusEvent *>(evenement)->reason() != Qt::PopupFocusReason)
            FGestionnaire();
        // The event still reaches the control.
        return false;
    }

private:
    std::function<void()> FGestionnaire;
};

} // namespace

void SurSortie(QWidget *controle, std::function<void()> gestionnaire)
{
    new TFiltreSortie(controle, std::move(gestionnaire));
}
