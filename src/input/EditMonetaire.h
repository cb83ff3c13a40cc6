#pragma once
// The one-line edit of amounts and numeric codes: typing lets only the characters of a decimal
// number through (see CaractereMonetaireAdmis), a comma typed as the point. A paste, from the
// edit's menu or Maj+Inser, writes a number copied as French texts write it as the edit types it
// (TexteMonetaireColle) and is not filtered otherwise.

#include <QClipboard>
#include <QLineEdit>
#include <optional>

class TEditMonetaire : public QLineEdit {
    Q_OBJECT
public:
    // The converter's fields take no minus sign.
    explicit TEditMonetaire(QWidget *parent = nullptr, bool moinsAdmis = true);

    // A field of an integer shows 0 as nothing. Read back, an empty field is 0, and a text that
    // is no 32-bit decimal integer has no value: the record keeps the one it had.
    void SetEntier(int valeur);
    std::optional<int> Entier() const;

    // Input methods (dead keys, the compose key) are told the edit takes none of their text.
    QVariant inputMethodQuery(Qt::InputMethodQuery requete) const override;

protected:
    void keyPressEvent(QKeyEvent *evenement) override;
    void contextMenuEvent(QContextMenuEvent *evenement) override;
    // A click into a field that shows only its zero selects it, so that the amount typed replaces
    // the zero rather than following it; elsewhere the click places the caret. Done as the button
    // is released, whatever the hand moved while it was down. A middle click pastes the desktop's
    // selection as the menu pastes the clipboard.
    void mouseReleaseEvent(QMouseEvent *evenement) override;

private:
    // The clipboard, or the desktop's selection, pasted as a number written the French way.
    void Coller(QClipboard::Mode mode = QClipboard::Clipboard);

    bool FMoinsAdmis;
};
