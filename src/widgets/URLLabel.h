#pragma once
// A label that shows a web address or a mail address and opens it when clicked: its text,
// behind its kind's prefix, becomes a URL for the desktop. The program sets the text and may
// also ask the label to open it.

#include <QLabel>
#include <QUrl>

enum class TURLKind { Web, Mail };

class TURLLabel : public QLabel {
    Q_OBJECT
public:
    explicit TURLLabel(TURLKind kind, QWidget *parent = nullptr);

    TURLKind Kind() const { return FKind; }

    // The address the text leads to: "http://" (web) or "mailto:" (mail) in front of the text,
    // unless the text starts with that scheme already. An invalid URL when the text is no
    // address of that kind.
    QUrl Url() const;
    // Hands the address to the desktop; nothing when there is none. Answers whether it was taken.
    bool Open();

protected:
    void mouseReleaseEvent(QMouseEvent *evenement) override;

private:
    const TURLKind FKind;
};
