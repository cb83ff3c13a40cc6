#include "input/SelectionAuClavier.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <vector>

namespace {

class TSelectionAuClavier : public QObject {
public:
    explicit TSelectionAuClavier(QApplication *application) : QObject(application)
    {
        application->installEventFilter(this);
        connect(application, &QApplication::focusChanged, this, &TSelectionAuClavier::FocusChange);
    }

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        switch (evenement->type()) {
        case QEvent::Show:
            if (auto *fenetre = qobject_cast<QWidget *>(objet);
                fenetre && fenetre->isWindow() && !evenement->spontaneous())
                FFenetresMontrees.emplace_back(fenetre);
            break;
        case QEvent::Hide:
        case QEvent::WindowDeactivate:
            OublierFenetre(qobject_cast<QWidget *>(objet));
            break;
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            FQuitteeSansLUtilisateur = nullptr;
            break;
        case QEvent::FocusOut:
            // A command that writes the field being typed in takes the focus from it and gives it
            // back, without the user doing anything in between.
            if (static_cast<QFocusEvent *>(evenement)->reason() == Qt::OtherFocusReason)
                if (auto *edit = qobject_cast<QLineEdit *>(objet))
                    FQuitteeSansLUtilisateur = edit;
            break;
        case QEvent::FocusIn:
            // The edit acts on the focus first: the selection is made once it is done, when the
            // application tells that the focus changed. The style is told too, after the widget.
            if (auto *entree = qobject_cast<QWidget *>(objet)) {
                FEntree = entree;
                FRaison = static_cast<QFocusEvent *>(evenement)->reason();
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    void FocusChange(QWidget *, QWidget *entree)
    {
        if (!entree || entree != FEntree)
            return;
        FEntree = nullptr;
        const bool premierFocus = OublierFenetre(entree->window());
        auto *edit = qobject_cast<QLineEdit *>(entree);
        if (!edit)
            return;
        bool selectionner = false;
        switch (FRaison) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
            selectionner = true;
            break;
        case Qt::OtherFocusReason:
            // A tab page brought forward, a window that puts the focus on its field.
            selectionner = edit != FQuitteeSansLUtilisateur;
            break;
        case Qt::ActiveWindowFocusReason:
            // A window coming back from behind another keeps each field as the user left it.
            selectionner = premierFocus;
            break;
        default:
            // A click places the caret; a menu or a list that closes leaves the field as it was.
            break;
        }
        FQuitteeSansLUtilisateur = nullptr;
        if (selectionner)
            edit->selectAll();
    }

    // Answers whether the window was waiting for its first focus since it was shown.
    bool OublierFenetre(QWidget *fenetre)
    {
        bool attendait = false;
        std::erase_if(FFenetresMontrees, [fenetre, &attendait](const QPointer<QWidget> &montree) {
            if (fenetre && montree == fenetre)
                attendait = true;
            return !montree || montree == fenetre;
        });
        return attendait;
    }

    std::vector<QPointer<QWidget>> FFenetresMontrees;
    QPointer<QWidget> FEntree;
    Qt::FocusReason FRaison = Qt::OtherFocusReason;
    QPointer<QLineEdit> FQuitteeSansLUtilisateur;
};

} // namespace

void ActiverSelectionAuClavier()
{
    static QPointer<QObject> installee;
    auto *application = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (installee || !application)
        return;
    installee = new TSelectionAuClavier(application);
}
