#include "components/EditCompet.h"

#include "common/Dessin.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QScrollBar>
#include <QValidator>
#include <algorithm>

namespace {

// Pasted or dropped text follows the rule of typed text: empty, or one digit from 1 to Max.
class TValidateurPlace : public QValidator {
public:
    explicit TValidateurPlace(TEditCompet *edit) : QValidator(edit), FEdit(*edit) {}

    State validate(QString &texte, int &) const override
    {
        if (texte.isEmpty() || (texte.size() == 1 && TEditCompet::CaractereAdmis(texte[0], FEdit.Max)))
            return Acceptable;
        return Invalid;
    }

private:
    const TEditCompet &FEdit;
};

// Scrolls one way as the shell's scroll boxes do: a rectangle beyond the start is brought to
// the start, one beyond the end to the end, unless it is larger than the view.
int DecalagePourVoir(int debut, int fin, int taille)
{
    if (debut < 0)
        return debut;
    if (fin > taille)
        return fin - debut > taille ? debut : fin - taille;
    return 0;
}

} // namespace

TEditCompet::TEditCompet(QWidget *parent) : QLineEdit(parent)
{
    setObjectName(QStringLiteral("EditSaisie"));
    // One character at most, held by the validator: a place read from a file is shown whole.
    setValidator(new TValidateurPlace(this));
}

bool TEditCompet::CaractereAdmis(QChar c, int max)
{
    return c >= u'1' && c <= u'9' && c.unicode() - u'0' <= max;
}

void TEditCompet::Placer(const TRect &pixels)
{
    setGeometry(pixels.Left, pixels.Top, pixels.Right - pixels.Left, pixels.Bottom - pixels.Top);
}

void TEditCompet::keyPressEvent(QKeyEvent *event)
{
    const QString texte = event->text();
    const bool sansCaractere = texte.isEmpty() || event->key() == Qt::Key_Delete;
    if (sansCaractere || event->key() == Qt::Key_Backspace || (texte.size() == 1 && CaractereAdmis(texte[0], Max))) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Dropped here; the window around may still act on the key.
    event->ignore();
}

TParentSaisieQt::TParentSaisieQt(QAbstractScrollArea &vue, TConversion versPixels)
    : QObject(&vue), FVue(vue), FVersPixels(std::move(versPixels)), FDefilement(Defilement())
{
    connect(vue.horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { SuivreDefilement(); });
    connect(vue.verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { SuivreDefilement(); });
}

TParentSaisieQt::TParentSaisieQt(QAbstractScrollArea &vue)
    : TParentSaisieQt(vue, [](const TRect &logique) {
          TRect pixels = logique;
          ::RectLogiqueVersPixels(pixels);
          return pixels;
      })
{
}

TEditeurResultat *TParentSaisieQt::CreerEditeur()
{
    auto *edit = new TEditCompet(FVue.viewport());
    edit->hide();
    std::erase_if(FEditeurs, [](const QPointer<TEditCompet> &e) { return e.isNull(); });
    FEditeurs.emplace_back(edit);
    return edit;
}

void TParentSaisieQt::LibererEditeur(TEditeurResultat *editeur)
{
    const auto trouve = std::find_if(FEditeurs.begin(), FEditeurs.end(), [editeur](const QPointer<TEditCompet> &e) {
        return static_cast<TEditeurResultat *>(e.data()) == editeur;
    });
    if (trouve == FEditeurs.end())
        return;
    delete trouve->data();
    FEditeurs.erase(trouve);
}

TPoint TParentSaisieQt::Defilement() const
{
    return {FVue.horizontalScrollBar()->value(), FVue.verticalScrollBar()->value()};
}

void TParentSaisieQt::MontrerRect(const TRect &pixels)
{
    const QSize taille = FVue.viewport()->size();
    QScrollBar *h = FVue.horizontalScrollBar();
    QScrollBar *v = FVue.verticalScrollBar();
    h->setValue(h->value() + DecalagePourVoir(pixels.Left, pixels.Right, taille.width()));
    v->setValue(v->value() + DecalagePourVoir(pixels.Top, pixels.Bottom, taille.height()));
}

void TParentSaisieQt::Invalider()
{
    FVue.viewport()->update();
}

void TParentSaisieQt::SuivreDefilement()
{
    // The drawing moved under the editors: they move with it.
    const TPoint d = Defilement();
    const QPoint ecart(d.X - FDefilement.X, d.Y - FDefilement.Y);
    FDefilement = d;
    for (const QPointer<TEditCompet> &e : FEditeurs)
        if (e)
            e->move(e->pos() - ecart);
}
