#pragma once

#include "settingsmodel.h"
#include "skin/skinframe.h"

#include <QWidget>

class ClickLabel;
class CopyOffer;
class PictureButton;
class QLabel;
class RotaryDial;

// Form1: the dials, the rating texts and the buttons that open every other window. Its dials
// write the settings; it shows every rating the model gives.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MainWindow(SettingsModel &model, QWidget *parent = nullptr);

    // Start-up: settings and dial colours, then the multiplier dial's first notification.
    void Form_Load();
    // After the stock chart's OK: the dials move to the chosen model where the table has it.
    void applyChosenModelToDials();
    // After a compact window: the dials and their texts show the settings it left, as the
    // stock chart's OK turns them; the dials write nothing back.
    void showSettings();
    // The rating map's choice: both dials turn there and write the setting, as if turned.
    void turnDialsTo(int fsb, double multiplier);

    // The result as one line for a forum post: the summary, the clock and the settings.
    QString resultLine() const;

    // The summary line in the user's language.
    static QString summaryText(const RatingSummary &summary);

signals:
    void chooserRequested();
    void stockChartRequested();
    void decoderRequested();
    void aboutRequested();
    void ratingMapRequested();
    void compactRequested();
    void quitRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void knob1_PositionChanged();
    void knob2_PositionChanged();
    void Command1_Click() { emit chooserRequested(); }
    void Command2_Click() { emit stockChartRequested(); }
    void Command3_Click() { emit decoderRequested(); }
    void Command4_Click() { emit aboutRequested(); }
    void Command5_Click() { emit ratingMapRequested(); }
    void Label6_Click() { emit quitRequested(); }
    void Label9_Click() { emit compactRequested(); }
    void picture1_MouseDown(Qt::MouseButton button);

    void buildControls();
    void buildDials();
    void buildButtons();
    void buildTexts();
    void buildCornerControls();
    void connectHandlers();
    void updateDialDescriptions();
    void showRating();

    SettingsModel &m_model;
    SkinFrame *m_frame = nullptr;

    RotaryDial *knob1 = nullptr;    // FSB dial
    RotaryDial *knob2 = nullptr;    // multiplier dial
    QLabel *Label1 = nullptr;       // FSB text
    QLabel *Label2 = nullptr;       // multiplier text
    QLabel *Label3 = nullptr;       // rating text
    QLabel *Label4 = nullptr;       // clock text
    QLabel *Label5 = nullptr;       // summary line
    QLabel *Label7 = nullptr;       // title
    ClickLabel *Label6 = nullptr;   // QUIT
    ClickLabel *Label9 = nullptr;   // MINI
    ClickLabel *Picture1 = nullptr; // partner logo
    QLabel *Picture2 = nullptr;     // frames behind the stock chart button
    QLabel *Picture3 = nullptr;
    PictureButton *Command1 = nullptr; // CPU TYPE
    PictureButton *Command2 = nullptr; // STOCK CHART
    PictureButton *Command3 = nullptr; // STEPPING DECODER
    PictureButton *Command4 = nullptr; // ABOUT
    PictureButton *Command5 = nullptr; // MAP, the rating map
};
