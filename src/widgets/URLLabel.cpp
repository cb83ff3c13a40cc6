/*
 * Shows an address as blue, underlined plain text. Url() builds a web or mail URL from the trimmed
 * text. Releasing the left button inside the label, or calling Open() directly, passes that URL to
 * OuvrirUrl.
 */
#include "widgets/URLLabel.h"

#include "platform/OuvertureUrl.h"

#include <QMouseEvent>

TURLLabel::TURLLabel(TURLKind kind, QWidget *parent) : QLabel(parent), FKind(kind)
{
    setCursor(Qt::PointingHandCursor);
    // The text is shown as it stands, never read as rich text.
    setTextFormat(Qt::PlainText);
    QFont lien = font();
    lien.setUnderline(true);
    setFont(lien);
    QPalette bleu = palette();
    bleu.setColor(QPalette::WindowText, QColor(0, 0, 255));
    setPalette(bleu);
}

QUrl TURLLabel::Url() const
{
    const QString texte = text().trimmed();
    if (texte.isEmpty())
        return {};
    QString adresse;
    if (FKind == TURLKind::Mail) {
        adresse = texte.startsWith(u"mailto:", Qt::CaseInsensitive) ? texte : QStringLiteral("mailto:") + texte;
    } else {
        const bool schema =
            texte.startsWith(u"http://", Qt::CaseInsensitive) || texte.startsWith(u"https://", Qt::CaseInsensitive);
        adresse = schema ? texte : QStringLiteral("http://") + texte;
    }
    const QUrl url(adresse, QUrl::TolerantMode);
    if (!url.isValid())
        return {};
    if (FKind == TURLKind::Mail ? url.path().isEmpty() : url.host().isEmpty())
        return {};
    return url;
}

bool TURLLabel::Open()
{
    const QUrl url = Url();
    return url.isValid() && OuvrirUrl(url);
}

void TURLLabel::mouseReleaseEvent(QMouseEvent *evenement)
{
    if (evenement->button() == Qt::LeftButton && rect().contains(evenement->position().toPoint()))
        Open();
    QLabel::mouseReleaseEvent(evenement);
}
