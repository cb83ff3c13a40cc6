#pragma once
// Enabled and read-only fields take the system's window colour, disabled and read-only ones
// the button-face colour, so the user sees at once which fields can be typed in.

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

void ActiverEdit(QWidget *edit, bool actif);
void ActiverComboBox(QComboBox *comboBox, bool actif);
void SetLectureSeule(QLineEdit *edit, bool lectureSeule);
void SetLectureSeule(QPlainTextEdit *memo, bool lectureSeule);
