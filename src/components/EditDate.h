#pragma once
// The masked edit of a date, "dd/mm/yyyy" with blanks shown as "_". It is read by character
// position, so an incomplete or impossible date reads as 0 (no date).

#include "components/EditMasque.h"

class TEditDate : public TEditMasque {
    Q_OBJECT
public:
    explicit TEditDate(QWidget *parent = nullptr);

    // 0 shows the empty mask.
    void SetDate(double date);
    double Date() const;
};
