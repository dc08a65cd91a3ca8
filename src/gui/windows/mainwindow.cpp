#include "windows/mainwindow.h"

#include "core_presets.h"
#include "dialmapping.h"
#include "skin/skinstyle.h"
#include "widgets/clicklabel.h"
#include "widgets/copyoffer.h"
#include "widgets/messagebox.h"
#include "widgets/picturebutton.h"
#include "widgets/rotarydial.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QLabel>
#include <QShortcut>
#include <QUrl>

#include <cmath>

using namespace DialMapping;

namespace {

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

} // namespace

MainWindow::MainWindow(SettingsModel &model, QWidget *parent) : QWidget(parent), m_model(model)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Korvalo"));
    // Its icon is the application's, drawn once in main.cpp.
    setFont(Skin::standardFont());
    m_frame = new SkinFrame(this, Skin::size(10290, 7275), QStringLiteral("main-skin"));
    buildControls();
    new CopyOffer(this, {Label3, Label4, Label5}, [this] { return resultLine(); });
}

void MainWindow::buildControls()
{
    buildDials();
    buildButtons();
    buildTexts();
    buildCornerControls();
    connectHandlers();
}

void MainWindow::buildDials()
{
    const QFont arial = Skin::font(QStringLiteral("Arial"), 27.75, true);

    const auto makeDial = [this](const char *name, int left, int maximum, const QString &role) {
        auto *dial = new RotaryDial(this);
        dial->setObjectName(QLatin1String(name));
        dial->setGeometry(Skin::rect(left, 720, 2895, 2655));
        dial->setRange(0, maximum);
        dial->setAccessibleName(role);
        return dial;
    };
    // FSB: room on both sides of 20..300 so the clamp can act. Multiplier: 5x to 24x.
    knob1 = makeDial("knob1", 960, FsbDialMaxPosition, tr("Front side bus clock"));
    knob1->initPosition(CorePresets::StartupFsbPosition);
    knob2 = makeDial("knob2", 6120, MultiplierMaxPosition, tr("Clock multiplier"));
    // Keys and wheel step by 1 MHz and by half a step, never skipping a value.
    knob1->setStepper(&FsbStep);
    knob2->setStepper(&MultiplierStep);
    // A screen reader reads and sets the MHz and the multiplier, not the positions.
    knob1->setScale({MinFsb, MaxFsb, 1,
                     [](qint16 position) {
                         return double(
                             FsbForPosition(qBound(FsbMinPosition, position, FsbMaxPosition)));
                     },
                     [](double fsb) { return FsbPositionFor(int(std::lround(fsb))); }});
    knob2->setScale({MinMultiplier, MaxMultiplier, 0.5,
                     [](qint16 position) {
                         return MultiplierForPosition(
                             qBound(qint16(0), position, MultiplierMaxPosition));
                     },
                     &MultiplierPositionFor});

    Label1 = Skin::makeLabel(this, "Label1", CorePresets::startupFsbText(),
                             Skin::rect(840, 3480, 3135, 1095), Qt::AlignCenter, &arial);
    Label2 = Skin::makeLabel(this, "Label2", CorePresets::startupMultiplierText(),
                             Skin::rect(6000, 3480, 3135, 1095), Qt::AlignCenter, &arial);
    Skin::setOpaque(Label1);
    Skin::setOpaque(Label2);
}

void MainWindow::buildButtons()
{
    // The frames behind the stock chart button come first, so the button stacks above them.
    const QRect chartButton = Skin::rect(4200, 2040, 1575, 615);
    Picture2 = Skin::makeLabel(this, "Picture2", QString(), chartButton);
    Picture3 = Skin::makeLabel(this, "Picture3", QString(), chartButton);
    for (QLabel *frame : {Picture2, Picture3})
        frame->setPixmap(
            Skin::art(QStringLiteral("btn-blank"), chartButton.size(), devicePixelRatioF()));

    const struct
    {
        PictureButton **button;
        const char *name;
        QString caption;
        QString accessibleName;
        int top;
    } buttons[] = {
        {&Command1, "Command1", tr("CPU TYPE"), tr("CPU type"), 1320},
        {&Command2, "Command2", tr("STOCK\nCHART"), tr("Stock chart"), 2040},
        {&Command3, "Command3", tr("STEPPING\nDECODER"), tr("Stepping decoder"), 2760},
        {&Command4, "Command4", tr("ABOUT"), tr("About"), 3480},
    };
    for (const auto &b : buttons) {
        *b.button = new PictureButton(b.caption, b.accessibleName, this);
        (*b.button)->setObjectName(QLatin1String(b.name));
        (*b.button)->setGeometry(Skin::rect(4200, b.top, 1575, 615));
    }
    // Right of the rating, where the white panel has room, balancing the partner logo.
    Command5 = new PictureButton(tr("MAP"), tr("Rating map"), this);
    Command5->setObjectName(QStringLiteral("Command5"));
    Command5->setGeometry(Skin::rect(8400, 5640, 1575, 615));
    Command5->setToolTip(tr("Rating map (Ctrl+M)"));
    auto *mapShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_M), this);
    connect(mapShortcut, &QShortcut::activated, this, &MainWindow::Command5_Click);
}

void MainWindow::buildTexts()
{
    const QFont sansSerif12 = Skin::font(QStringLiteral("MS Sans Serif"), 12);
    const QFont arialItalic36 = Skin::font(QStringLiteral("Arial"), 36, true, true);

    Label5 = Skin::makeLabel(this, "Label5",
                             tr("Select CPU type, then move dials to change FSB and "
                                "multiplier to your choice"),
                             Skin::rect(720, 4920, 8535, 375), Qt::AlignCenter, &sansSerif12);
    Label3 = Skin::makeLabel(this, "Label3", QString(), Skin::rect(2640, 5160, 4815, 1095),
                             Qt::AlignCenter, &arialItalic36);
    Label4 = Skin::makeLabel(this, "Label4", QString(), Skin::rect(3480, 6240, 3015, 375),
                             Qt::AlignCenter, &sansSerif12);
}

void MainWindow::buildCornerControls()
{
    const QFont arialItalic18 = Skin::font(QStringLiteral("Arial"), 18, true, true);
    const QFont narrow18 = Skin::font(QStringLiteral("Arial Narrow"), 18, true, true);

    Picture1 = new ClickLabel(QString(), this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(Skin::rect(240, 5400, 1215, 1265));
    Picture1->setPixmap(
        Skin::art(QStringLiteral("partner-logo"), QSize(82, 84), devicePixelRatioF()));
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture1->setAccessibleName(tr("Partner web site"));
    Picture1->setToolTip(QStringLiteral(KORVALO_PARTNER_URL));
    // The frame's steel blue: plain on the white panel and its shaded edge.
    Picture1->setFocusRingColour(QColor(70, 107, 145));

    Label7 =
        Skin::makeLabel(this, "Label7", QStringLiteral("KORVALO"), Skin::rect(120, 6840, 4095, 375),
                        Qt::AlignLeft | Qt::AlignVCenter, &arialItalic18);
    setTextColour(Label7, QColor(224, 224, 224));

    const auto makeCornerLabel = [&](const char *name, const QString &text, QRect geometry,
                                     const QColor &colour, const QString &description) {
        auto *label = new ClickLabel(text, this);
        label->setObjectName(QLatin1String(name));
        label->setGeometry(geometry);
        label->setFont(narrow18);
        label->setAlignment(Qt::AlignCenter);
        setTextColour(label, colour);
        // The picture buttons' focus colour: plain on the navy plate.
        label->setFocusRingColour(QColor(255, 190, 40));
        label->setAccessibleDescription(description);
        return label;
    };
    Label6 = makeCornerLabel("Label6", tr("QUIT"), Skin::rect(8880, 240, 1335, 375),
                             QColor(255, 128, 0), tr("Ends the program"));
    Label9 = makeCornerLabel("Label9", tr("MINI"), Skin::rect(9120, 720, 855, 375),
                             QColor(255, 0, 0), tr("Opens the compact calculator"));
}

void MainWindow::connectHandlers()
{
    connect(&m_model, &SettingsModel::changed, this, &MainWindow::showRating);
    connect(knob1, &RotaryDial::PositionChanged, this, &MainWindow::knob1_PositionChanged);
    connect(knob2, &RotaryDial::PositionChanged, this, &MainWindow::knob2_PositionChanged);
    connect(Command1, &QAbstractButton::clicked, this, &MainWindow::Command1_Click);
    connect(Command2, &QAbstractButton::clicked, this, &MainWindow::Command2_Click);
    connect(Command3, &QAbstractButton::clicked, this, &MainWindow::Command3_Click);
    connect(Command4, &QAbstractButton::clicked, this, &MainWindow::Command4_Click);
    connect(Command5, &QAbstractButton::clicked, this, &MainWindow::Command5_Click);
    connect(Label6, &ClickLabel::clicked, this, &MainWindow::Label6_Click);
    connect(Label9, &ClickLabel::clicked, this, &MainWindow::Label9_Click);
    connect(Picture1, &ClickLabel::pressed, this, &MainWindow::picture1_MouseDown);

    // Besides the background: the multiplier, rating, clock and title texts, not the FSB text.
    for (QLabel *source : {Label2, Label3, Label4, Label7})
        m_frame->addDragSource(source);

    // Left to right as the window reads: the FSB dial, the buttons between the dials, the
    // multiplier dial, then the corner labels and the partner logo.
    const QList<QWidget *> tabOrder{knob1, Command1, Command2, Command3, Command4,
                                    knob2, Label9,   Label6,   Picture1, Command5};
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    updateDialDescriptions();
}

void MainWindow::Form_Load()
{
    m_model.write(&CorePresets::applyStartupSettings);
    knob1->setColour(StartTint);
    knob2->setColour(StartTint);
    // The dial's own notification gives the first rating display.
    knob2->setPosition(CorePresets::StartupMultiplierPosition);
}

void MainWindow::knob1_PositionChanged()
{
    if (knob1->position() < FsbMinPosition)
        knob1->setPosition(FsbMinPosition);
    if (knob1->position() > FsbMaxPosition)
        knob1->setPosition(FsbMaxPosition);
    knob1->setColour(FsbTint(knob1->position()));
    const int fsb = FsbForPosition(knob1->position());
    Label1->setText(QString::number(fsb) + QStringLiteral("MHz"));
    updateDialDescriptions();
    m_model.apply([fsb](CpuSettings &s) { s.cpufsb = double(fsb); });
}

void MainWindow::knob2_PositionChanged()
{
    knob2->setColour(MultiplierTint(knob2->position()));
    m_model.write([this](CpuSettings &s) { s.multi = MultiplierForPosition(knob2->position()); });
    Label2->setText(m_model.settings().multi.toText(m_model.format()) + u'x');
    updateDialDescriptions();
    m_model.UpdateRating();
}

void MainWindow::applyChosenModelToDials()
{
    const NumberFormat &format = m_model.format();
    if (const auto position = FsbDialPosition(m_model.settings().cpufsb, format))
        knob1->setPosition(*position);
    if (const auto position = MultiplierDialPosition(m_model.settings().multi, format))
        knob2->setPosition(*position);
    m_model.UpdateRating();
}

void MainWindow::showSettings()
{
    const CpuSettings &settings = m_model.settings();
    const NumberFormat &format = m_model.format();
    // A preset's place where the table has one, else the first place that shows the value; a
    // value beyond the dial puts it at that end.
    const qint16 fsbPosition =
        FsbDialPosition(settings.cpufsb, format)
            .value_or(FsbPositionFor(
                int(qBound<double>(MinFsb, settings.cpufsb.toNumber(format).value_or(0), MaxFsb))));
    const qint16 multiplierPosition =
        MultiplierDialPosition(settings.multi, format)
            .value_or(MultiplierPositionFor(settings.multi.toNumber(format).value_or(0)));
    knob1->initPosition(fsbPosition);
    knob2->initPosition(multiplierPosition);
    knob1->setColour(FsbTint(fsbPosition));
    knob2->setColour(MultiplierTint(multiplierPosition));
    // The values themselves, also where the dial stops short of them.
    Label1->setText(settings.cpufsb.toText(format) + QStringLiteral("MHz"));
    Label2->setText(settings.multi.toText(format) + u'x');
    updateDialDescriptions();
    knob1->setAccessibleDescription(tr("%1 MHz").arg(settings.cpufsb.toText(format)));
    showRating();
}

void MainWindow::turnDialsTo(int fsb, double multiplier)
{
    // Each dial's own handler writes its value and rates, as a turn by hand does.
    knob1->setPosition(FsbPositionFor(fsb));
    knob2->setPosition(MultiplierPositionFor(multiplier));
}

QString MainWindow::resultLine() const
{
    // "AMD AthlonXP 3200+, 512KB L2, 400MHz bus, Socket A interface @ 2200MHz (200MHz × 11x)"
    const CpuSettings &settings = m_model.settings();
    const QString setting =
        QStringLiteral("(%1MHz \u00d7 %2x)")
            .arg(settings.cpufsb.toText(m_model.format()), settings.multi.toText(m_model.format()));
    if (!m_model.rating().valid)
        return Label3->text() + QStringLiteral(", ") + Label4->text() + u' ' + setting;
    return Label5->text() + QStringLiteral(" @ ") + Label4->text() + u' ' + setting;
}

void MainWindow::picture1_MouseDown(Qt::MouseButton)
{
    // The browser, never a shell: the address is a build setting, not user input.
    const QString address = QStringLiteral(KORVALO_PARTNER_URL);
    if (!QDesktopServices::openUrl(QUrl(address)))
        showKorvaloMessage(
            this, tr("No web browser could be opened. The partner site is at %1").arg(address));
}

void MainWindow::updateDialDescriptions()
{
    // What the dial is set to, as a screen reader should say it: "133 MHz", "12.5x". The FSB
    // text keeps its design text until the dial first turns, so this reads the position.
    const int fsb = FsbForPosition(qBound(FsbMinPosition, knob1->position(), FsbMaxPosition));
    knob1->setAccessibleDescription(tr("%1 MHz").arg(fsb));
    knob2->setAccessibleDescription(Label2->text());
}

void MainWindow::showRating()
{
    const Rating &rating = m_model.rating();
    QFont f = Label3->font();
    f.setPixelSize(Skin::pixelsForPoints(rating.pointSize));
    Label3->setFont(f);
    Label3->setText(rating.text);
    Label4->setText(rating.valid ? rating.clock : tr("Invalid CPU settings!"));
    Label5->setText(rating.valid ? summaryText(rating.summary) : rating.summaryText());
}

QString MainWindow::summaryText(const RatingSummary &s)
{
    //: The summary line. %1 is the family (AthlonXP), %2 the rating, %3 the L2 cache in KB,
    //: %4 the bus clock in MHz, %5 the socket (Socket A). Keep "AMD" and the units.
    return tr("AMD %1 %2+, %3KB L2, %4MHz bus, %5 interface")
        .arg(s.family, s.rating, s.l2, s.bus, s.socket);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A close request from the window manager ends the program, as QUIT does.
    event->ignore();
    emit quitRequested();
}
