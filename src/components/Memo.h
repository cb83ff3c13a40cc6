#pragma once
// The multi-line edit of a record's text. Records keep CR LF line ends, as the season file
// stores them; the edit shows them as lines and gives them back as CR LF. Characters that the
// season file cannot hold are refused as they are typed, pasted or dropped.

#include <QPlainTextEdit>

class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TMemo(QWidget *parent = nullptr);

    // The text with CR LF line ends. While the edit shows the text it was last given, that text
    // comes back as it was, whatever its line ends.
    QString Texte() const;
    void SetTexte(const QString &texte);

protected:
    void keyPressEvent(QKeyEvent *evenement) override;
    void inputMethodEvent(QInputMethodEvent *evenement) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    QString FTexteDonne;
};
