#pragma once

#include "markingdecoder.h"
#include "skin/skinwindow.h"

#include <array>

class PasteLineEdit;
class QTimer;

// Form4, the stepping decoder. Created once and kept, with its texts, for the whole run.
class DecoderWindow : public SkinWindow
{
    Q_OBJECT

public:
    explicit DecoderWindow(QWidget *owner);

    // One decoding step, as every tick of the timer runs it.
    void Timer1_Timer();

    // The three code lines, then the thirteen texts, one per line.
    QString resultText() const;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    std::array<QLabel *, MarkingFields::Count> fieldLabels() const;
    void showFields();
    // A field's text in the user's language: its label, and the packaging kind, translated;
    // what was copied from the code lines stays as typed.
    static QString translated(MarkingField field, const std::optional<QString> &value);
    bool pasteLines(const QString &pasted);
    void Command1_Click() { leaveFromOk(); }

    // What the lines in the boxes decoded to at the last tick.
    MarkingFields m_fields = MarkingFields::initialTexts();

    PasteLineEdit *Text1 = nullptr; // model code line
    PasteLineEdit *Text2 = nullptr; // batch and downgrade line
    PasteLineEdit *Text3 = nullptr; // stepping and date line
    QLabel *Label2 = nullptr;       // core type
    QLabel *Label3 = nullptr;       // rated speed
    QLabel *Label4 = nullptr;       // packaging
    QLabel *Label5 = nullptr;       // voltage
    QLabel *Label6 = nullptr;       // maximum temperature
    QLabel *Label7 = nullptr;       // L2 cache
    QLabel *Label8 = nullptr;       // system bus
    QLabel *Label13 = nullptr;      // batch number
    QLabel *Label12 = nullptr;      // stepping
    QLabel *Label11 = nullptr;      // year
    QLabel *Label10 = nullptr;      // week
    QLabel *Label9 = nullptr;       // batch code
    QLabel *Label14 = nullptr;      // downgraded from
    QTimer *Timer1 = nullptr;       // re-decodes the boxes
};
