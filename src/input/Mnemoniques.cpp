#include "input/Mnemoniques.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QPointer>
#include <QShortcutEvent>
#include <utility>

namespace {

// For a control that the letter presses, the control whose place in the tab order ranks it: the
// button itself; for a label, the field it leads to. None for any other control.
QWidget *PlaceDuControle(QWidget *controle, const QKeySequence &touche)
{
    if (!controle->isVisible() || !controle->isEnabled())
        return nullptr;
    if (auto *bouton = qobject_cast<QAbstractButton *>(controle); bouton && bouton->shortcut() == touche)
        return bouton;
    if (auto *libelle = qobject_cast<QLabel *>(controle); libelle && QKeySequence::mnemonic(libelle->text()) == touche)
        if (QWidget *champ = libelle->buddy(); champ && champ->isVisible() && champ->isEnabled())
            return champ;
    return nullptr;
}

// The cancel button of the dialogs, whatever the dialog.
bool EstAnnuler(const QWidget *controle)
{
    return controle->objectName() == u"BoutonAnnuler";
}

// The first control of `fenetre` in tab order that the letter presses, none when only menus
// underline it.
QWidget *ControleDeLaLettre(QWidget *fenetre, const QKeySequence &touche)
{
    QHash<QWidget *, int> rangs;
    int rang = 0;
    for (QWidget *w = fenetre->nextInFocusChain(); w && w != fenetre && !rangs.contains(w); w = w->nextInFocusChain())
        rangs.insert(w, rang++);
    QWidget *premier = nullptr;
    // Annuler comes after every other control, whatever its place.
    std::pair<bool, int> placePremier;
    for (QWidget *controle : fenetre->findChildren<QWidget *>()) {
        if (controle->window() != fenetre)
            continue;
        QWidget *placeDuControle = PlaceDuControle(controle, touche);
        if (!placeDuControle)
            continue;
        const std::pair<bool, int> place{EstAnnuler(controle), rangs.value(placeDuControle, rang)};
        if (!premier || place < placePremier) {
            premier = controle;
            placePremier = place;
        }
    }
    return premier;
}

void Presser(QWidget *controle)
{
    QWidget *cible = controle;
    if (auto *libelle = qobject_cast<QLabel *>(controle))
        cible = libelle->buddy();
    if (cible->focusPolicy() != Qt::NoFocus)
        cible->setFocus(Qt::ShortcutFocusReason);
    cible->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    if (auto *bouton = qobject_cast<QAbstractButton *>(cible))
        bouton->click();
}

class TMnemoniques : public QObject {
public:
    explicit TMnemoniques(QApplication *application) : QObject(application) { application->installEventFilter(this); }

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        if (evenement->type() != QEvent::Shortcut)
            return false;
        auto *raccourci = static_cast<QShortcutEvent *>(evenement);
        auto *proprietaire = qobject_cast<QWidget *>(objet);
        const QKeySequence &touche = raccourci->key();
        // Only a letter shared by several controls: Qt presses a letter of one control alone.
        if (!raccourci->isAmbiguous() || !proprietaire || touche.count() != 1 ||
            touche[0].keyboardModifiers() != Qt::AltModifier)
            return false;
        QWidget *controle = ControleDeLaLettre(proprietaire->window(), touche);
        if (!controle)
            return false;
        Presser(controle);
        return true;
    }
};

} // namespace

void ActiverMnemoniques()
{
    static QPointer<QObject> installe;
    auto *application = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (installe || !application)
        return;
    installe = new TMnemoniques(application);
}
