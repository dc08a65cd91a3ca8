/*
 * Builds and runs the main calculator window. It has an FSB dial and a multiplier dial, four
 * picture buttons, rating labels, QUIT and MINI labels, and a partner logo. Turning a dial clamps
 * and maps its position, writes the value into `settings`, refreshes the dial's text and
 * accessible description, and calls the engine's UpdateRating. The engine then writes its results
 * back through the set*Text and setRatingPointSize methods. The compact text is passed on only to
 * a sink that has been installed. Window dragging is limited to the background and to labels 2, 3,
 * 4 and 7, all registered with the SkinFrame.
 */
#include "windows/mainwindow.h"

#include "dials/dialmapping.h"
#include "dials/rotarydial.h"
#include "model/core_presets.h"
#include "windows/clicklabel.h"
#include "windows/picturebutton.h"
#include "windows/skinstyle.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QLabel>
#include <QUrl>

using namespace DialMapping;

namespace {

// Unlike Skin::makeLabel, this local helper always sets a font and centres the text by default.
QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, QRect geometry,
                  const QFont &font, Qt::Alignment alignment = Qt::AlignCenter)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(alignment);
    return label;
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    // The palette is copied, changed and set back, so only the text colour differs from the
    // inherited palette.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// A top-level plain widget reads as a bare filler to assistive technology; this one is the
// program's window, titled "Korvalo".
QAccessibleInterface *mainWindowAccessible(const QString &key, QObject *object)
{
    // For any other object this returns nullptr, which leaves it to Qt's other factories and the
    // default interfaces.
    if (key == QLatin1String("MainWindow") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

MainWindow::MainWindow(const NumberFormat &format, QWidget *parent)
    : QWidget(parent), m_format(format)
{
    // A function-local static runs the lambda only once, so the factory is installed once per
    // process, however many main windows are built.
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(&mainWindowAccessible);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Korvalo"));
    // Its icon is the application's, drawn once in main.cpp.
    setFont(Skin::standardFont());
    m_frame = new SkinFrame(this, Skin::size(10290, 7275), QStringLiteral("main-skin"));
    buildControls();
}

void MainWindow::buildControls()
{
    const QFont arial = Skin::font(QStringLiteral("Arial"), 27.75, true);
    const QFont sansSerif12 = Skin::font(QStringLiteral("MS Sans Serif"), 12);
    const QFont narrow18 = Skin::font(QStringLiteral("Arial Narrow"), 18, true, true);

    knob1 = new RotaryDial(this);
    knob1->setObjectName(QStringLiteral("knob1"));
    knob1->setGeometry(Skin::rect(960, 720, 2895, 2655));
    knob1->setRange(0, 320); // room on both sides of 20..300 so the clamp can act
    // Sets the startup FSB position; the FSB label keeps its design text "133MHz" until the dial's
    // handler first runs.
    knob1->initPosition(CorePresets::StartupFsbPosition);
    knob1->setAccessibleName(tr("Front side bus clock"));

    knob2 = new RotaryDial(this);
    knob2->setObjectName(QStringLiteral("knob2"));
    knob2->setGeometry(Skin::rect(6120, 720, 2895, 2655));
    knob2->setRange(0, 360); // 5x to 24x
    knob2->setAccessibleName(tr("Clock multiplier"));

    Label1 = makeLabel(this, "Label1", QStringLiteral("133MHz"), Skin::rect(840, 3480, 3135, 1095),
                       arial);
    Label2 = makeLabel(this, "Label2", QStringLiteral("12.5x"), Skin::rect(6000, 3480, 3135, 1095),
                       arial);
    // These two labels paint their own Window-role background, so the skin picture does not show
    // through behind the dial readouts.
    for (QLabel *opaque : {Label1, Label2}) {
        opaque->setAutoFillBackground(true);
        opaque->setBackgroundRole(QPalette::Window);
        opaque->setForegroundRole(QPalette::WindowText);
    }

    // The frames behind the stock chart button come first, so the button stacks above them.
    const QSize buttonSize = Skin::size(1575, 615);
    // Picture2 and Picture3 share Command2's rectangle at top 2040. Because they are created
    // before it, the stock chart button is drawn on top of them.
    Picture2 = makeLabel(this, "Picture2", QString(), Skin::rect(4200, 2040, 1575, 615), font());
    Picture3 = makeLabel(this, "Picture3", QString(), Skin::rect(4200, 2040, 1575, 615), font());
    for (QLabel *frame : {Picture2, Picture3})
        frame->setPixmap(Skin::art(QStringLiteral("btn-blank"), buttonSize, devicePixelRatioF()));

    const struct
    {
        PictureButton **button;
        const char *name;
        const char *art;
        QString accessibleName;
        int top;
    } buttons[] = {
        {&Command1, "Command1", "btn-cpu-type", tr("CPU type"), 1320},
        {&Command2, "Command2", "btn-stock-chart", tr("Stock chart"), 2040},
        {&Command3, "Command3", "btn-stepping-decoder", tr("Stepping decoder"), 2760},
        {&Command4, "Command4", "btn-about", tr("About"), 3480},
    };
    // All four buttons share the left edge 4200 and size 1575 by 615, and are stacked by their
    // `top` values.
    for (const auto &b : buttons) {
        *b.button = new PictureButton(QLatin1String(b.art), b.accessibleName, this);
        (*b.button)->setObjectName(QLatin1String(b.name));
        (*b.button)->setGeometry(Skin::rect(4200, b.top, 1575, 615));
    }

    Label5 = makeLabel(this, "Label5",
                       QStringLiteral("Select CPU type, then move dials to change FSB and "
                                      "multiplier to your choice"),
                       Skin::rect(720, 4920, 8535, 375), sansSerif12);
    Label3 = makeLabel(this, "Label3", QString(), Skin::rect(2640, 5160, 4815, 1095),
                       Skin::font(QStringLiteral("Arial"), 36, true, true));
    Label4 = makeLabel(this, "Label4", QString(), Skin::rect(3480, 6240, 3015, 375), sansSerif12);

    Picture1 = new ClickLabel(QString(), this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(Skin::rect(240, 5400, 1215, 1265));
    Picture1->setPixmap(
        Skin::art(QStringLiteral("partner-logo"), QSize(82, 84), devicePixelRatioF()));
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture1->setAccessibleName(tr("Partner web site"));
    // The tooltip and the link opened by the logo are the same build-time address.
    Picture1->setToolTip(QStringLiteral(KORVALO_PARTNER_URL));

    Label7 = makeLabel(this, "Label7", QStringLiteral("KORVALO"), Skin::rect(120, 6840, 4095, 375),
                       Skin::font(QStringLiteral("Arial"), 18, true, true),
                       Qt::AlignLeft | Qt::AlignVCenter);
    setTextColour(Label7, QColor(224, 224, 224));

    Label6 = new ClickLabel(QStringLiteral("QUIT"), this);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setGeometry(Skin::rect(8880, 240, 1335, 375));
    Label6->setFont(narrow18);
    Label6->setAlignment(Qt::AlignCenter);
    setTextColour(Label6, QColor(255, 128, 0));
    Label6->setAccessibleDescription(tr("Ends the program"));

    Label9 = new ClickLabel(QStringLiteral("MINI"), this);
    Label9->setObjectName(QStringLiteral("Label9"));
    Label9->setGeometry(Skin::rect(9120, 720, 855, 375));
    Label9->setFont(narrow18);
    Label9->setAlignment(Qt::AlignCenter);
    setTextColour(Label9, QColor(255, 0, 0));
    Label9->setAccessibleDescription(tr("Opens the compact calculator"));

    connect(knob1, &RotaryDial::PositionChanged, this, &MainWindow::knob1_PositionChanged);
    connect(knob2, &RotaryDial::PositionChanged, this, &MainWindow::knob2_PositionChanged);
    connect(Command1, &QAbstractButton::clicked, this, &MainWindow::Command1_Click);
    connect(Command2, &QAbstractButton::clicked, this, &MainWindow::Command2_Click);
    connect(Command3, &QAbstractButton::clicked, this, &MainWindow::Command3_Click);
    connect(Command4, &QAbstractButton::clicked, this, &MainWindow::Command4_Click);
    connect(Label6, &ClickLabel::clicked, this, &MainWindow::Label6_Click);
    connect(Label9, &ClickLabel::clicked, this, &MainWindow::Label9_Click);
    // Connected to `pressed`, not `clicked`, so the link opens on a press of any mouse button and
    // also on keyboard activation, which reports Qt::NoButton.
    connect(Picture1, &ClickLabel::pressed, this, &MainWindow::picture1_MouseDown);

    // Only the registered sources start a drag: the window background and labels 2, 3, 4 and 7.
    // Dials, buttons and ClickLabels accept their own presses.
    m_frame->addDragSource(
        this, [this](const SkinMouse &m) { Form_MouseDown(m); },
        [this](const SkinMouse &m) { Form_MouseMove(m); });
    m_frame->addDragSource(
        Label2, [this](const SkinMouse &m) { Label2_MouseDown(m); },
        [this](const SkinMouse &m) { label2_MouseMove(m); });
    m_frame->addDragSource(
        Label3, [this](const SkinMouse &m) { Label3_MouseDown(m); },
        [this](const SkinMouse &m) { label3_MouseMove(m); });
    m_frame->addDragSource(
        Label4, [this](const SkinMouse &m) { Label4_MouseDown(m); },
        [this](const SkinMouse &m) { label4_MouseMove(m); });
    m_frame->addDragSource(
        Label7, [this](const SkinMouse &m) { Label7_MouseDown(m); },
        [this](const SkinMouse &m) { label7_MouseMove(m); });

    // Left to right as the window reads: the FSB dial, the buttons between the dials, the
    // multiplier dial, then the corner labels and the partner logo.
    const QList<QWidget *> tabOrder{knob1, Command1, Command2, Command3, Command4,
                                    knob2, Label9,   Label6,   Picture1};
    // Chains each widget to the next, so Tab moves through the list in order, starting with knob1.
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    // Gives the dials their accessible descriptions before either dial has turned.
    updateDialDescriptions();
}

void MainWindow::UpdateRating()
{
    // The engine reads `settings` and writes its output back into this window through the set*Text
    // methods.
    Module1::UpdateRating(settings, *this, m_format);
}

QString MainWindow::ratingText() const
{
    return Label3->text();
}

// Passing an empty function removes the sink; after that, the compact rating text is dropped.
void MainWindow::setCompactRatingSink(std::function<void(const QString &)> sink)
{
    m_compactSink = std::move(sink);
}

// The settings are filled before the multiplier dial moves, so the rating started by that move
// sees the startup model.
void MainWindow::Form_Load()
{
    CorePresets::applyStartupSettings(settings);
    knob1->setColour(StartTint);
    knob2->setColour(StartTint);
    // The dial's own notification gives the first rating display.
    knob2->setPosition(CorePresets::StartupMultiplierPosition);
}

// Each check reads position() again, so after a clamp the tint, the label and the setting all use
// the bounded position.
void MainWindow::knob1_PositionChanged(int)
{
    if (knob1->position() < FsbMinPosition)
        knob1->setPosition(FsbMinPosition);
    if (knob1->position() > FsbMaxPosition)
        knob1->setPosition(FsbMaxPosition);
    knob1->setColour(FsbTint(knob1->position()));
    const int fsb = FsbForPosition(knob1->position());
    Label1->setText(QString::number(fsb) + QStringLiteral("MHz"));
    // The new FSB is stored before UpdateRating, so the engine rates with it.
    settings.cpufsb = double(fsb);
    updateDialDescriptions();
    UpdateRating();
}

void MainWindow::knob2_PositionChanged(int)
{
    knob2->setColour(MultiplierTint(knob2->position()));
    // The multiplier label is built from the stored value in the user's number format, not from
    // the raw dial position.
    settings.multi = MultiplierForPosition(knob2->position());
    Label2->setText(settings.multi.toText(m_format) + u'x');
    updateDialDescriptions();
    UpdateRating();
}

// Moves both dials to match the model already stored in `settings`, then rates again.
void MainWindow::applyChosenModelToDials()
{
    // If the stored FSB has no dial position, knob1 stays where it is.
    if (const auto position = FsbDialPosition(settings.cpufsb, m_format))
        knob1->setPosition(*position);
    // Read afresh for every row: a dial write changes `multi` on the way.
    for (const PresetPosition &row : MultiplierPresets) {
        if (settings.multi.equals(row.value, m_format))
            knob2->setPosition(row.position);
    }
    // Called even if neither dial moved, so the display always follows the chosen model.
    UpdateRating();
}

void MainWindow::picture1_MouseDown(Qt::MouseButton)
{
    // The browser, never a shell: the address is a build setting, not user input.
    QDesktopServices::openUrl(QUrl(QStringLiteral(KORVALO_PARTNER_URL)));
}

void MainWindow::updateDialDescriptions()
{
    // What the dial is set to, as a screen reader should say it: "133 MHz", "12.5x". The FSB
    // text keeps its design text until the dial first turns, so this reads the position.
    const int fsb = FsbForPosition(qBound(FsbMinPosition, knob1->position(), FsbMaxPosition));
    knob1->setAccessibleDescription(tr("%1 MHz").arg(fsb));
    // The multiplier description is the readout text, so it matches what is on screen exactly.
    knob2->setAccessibleDescription(Label2->text());
}

void MainWindow::setRatingPointSize(int points)
{
    QFont f = Label3->font();
    // The size is set in pixels: for example, 36 points becomes 48 pixels through pixelsForPoints.
    f.setPixelSize(Skin::pixelsForPoints(points));
    Label3->setFont(f);
}

void MainWindow::setRatingText(const QString &text)
{
    Label3->setText(text);
}

void MainWindow::setClockText(const QString &text)
{
    Label4->setText(text);
}

void MainWindow::setSummaryText(const QString &text)
{
    Label5->setText(text);
}

void MainWindow::setCompactRatingText(const QString &text)
{
    // With no sink installed, the compact text is dropped silently.
    if (m_compactSink)
        m_compactSink(text);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A close request from the window manager ends the program, as QUIT does.
    event->ignore();
    emit quitRequested();
}
