/*
 * Lets the user choose the CPU core type from four exclusive radio options in a skinned dialog.
 * Ten milliseconds after construction, a single timer tick moves the focus to the option for the
 * current `cputype`, and that selects it. OK copies the checked option's preset into the shared
 * settings, asks the session for a new rating, and then closes the window. All reads and writes go
 * through the RatingSession; the window never touches the main window directly.
 */
#include "windows/cputypewindow.h"

#include "windows/focusradiobutton.h"
#include "windows/picturebutton.h"
#include "windows/skinstyle.h"

#include <QButtonGroup>
#include <QTimer>

namespace {

// What OK writes for each core; `interface` is rewritten by the engine from the family anyway.
struct CorePreset
{
    CoreType core;
    double l2;
    const char16_t *interface;
    CpuFamily family;
};

constexpr CorePreset MorganPreset{CoreType::Morgan, 64, u"Socket A", CpuFamily::Duron};
constexpr CorePreset PalominoPreset{CoreType::PalominoThoroughbred, 256, u"Socket A",
                                    CpuFamily::AthlonXP};
constexpr CorePreset BartonPreset{CoreType::Barton, 512, u"Socket A", CpuFamily::AthlonXP};
constexpr CorePreset Amd64Preset{CoreType::Amd64, 1024, u"Socket 754", CpuFamily::Athlon64};

// Overwrites four fields together, so core, L2 size, interface and family always come from one
// preset.
void writePreset(const CorePreset &preset, CpuSettings &settings)
{
    settings.cputype = preset.core;
    settings.l2 = preset.l2;
    settings.interface = preset.interface;
    // The family is stored as its enum's integer value, converted to double, in the `amd64` field.
    settings.amd64 = double(static_cast<int>(preset.family));
}

} // namespace

CpuTypeWindow::CpuTypeWindow(QWidget *owner, RatingSession session)
    : SkinWindow(owner, QStringLiteral("CHANGE CPU TYPE"), Skin::size(5610, 4785)),
      m_session(std::move(session))
{
    setObjectName(QStringLiteral("Form2"));

    // QButtonGroup is exclusive by default, so at most one of the four options is checked at any
    // time.
    auto *group = new QButtonGroup(this);
    const struct
    {
        FocusRadioButton **option;
        const char *name;
        QString caption;
        int top;
    } options[] = {
        {&Option1, "Option1", QStringLiteral("Morgan"), 960},
        {&Option2, "Option2", QStringLiteral("Palomino/Thoroughbred"), 1440},
        {&Option3, "Option3", QStringLiteral("Barton"), 1920},
        {&Option5, "Option5", QStringLiteral("AMD64"), 2400},
    };
    // Each pass creates one option and stores it in its member pointer through `o.option`. The
    // tab-order calls below need all four to exist first.
    for (const auto &o : options) {
        auto *option = new FocusRadioButton(o.caption, this);
        option->setObjectName(QLatin1String(o.name));
        option->setGeometry(Skin::rect(840, o.top, 2055, 375));
        option->setAutoFillBackground(true);
        option->setBackgroundRole(QPalette::Window);
        option->setForegroundRole(QPalette::WindowText);
        // A narrower gap after the indicator, so "Palomino/Thoroughbred" fits its box.
        option->setStyleSheet(
            QStringLiteral("QRadioButton { spacing: 3px; background: palette(window); }"));
        group->addButton(option);
        *o.option = option;
    }

    setTabOrder(Option1, Option2);
    setTabOrder(Option2, Option3);
    setTabOrder(Option3, Option5);
    // Command1, the OK picture button, comes from SkinWindow and ends the Tab chain after the
    // options.
    setTabOrder(Option5, Command1);
    // The first in the tab order holds the focus when the window comes up, so "Morgan" is
    // selected until the preselection moves the focus.
    Option1->setFocus();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Ten milliseconds lets the window show before the preselection runs; the timer is started in
    // Form_Load.
    Timer1->setInterval(10);

    connect(Timer1, &QTimer::timeout, this, &CpuTypeWindow::Timer1_Timer);
    connect(Command1, &QAbstractButton::clicked, this, &CpuTypeWindow::Command1_Click);

    Form_Load();
}

void CpuTypeWindow::Form_Load()
{
    Timer1->start();
}

// Runs once, because the timer stops itself at the end. If `cputype` matches none of the four
// cases, the focus stays on Option1, so Morgan remains selected.
void CpuTypeWindow::Timer1_Timer()
{
    // Moving the focus is what selects: the options select themselves on focus.
    const CoreType type = m_session.settings.cputype;
    if (type == CoreType::Morgan)
        Option1->setFocus();
    if (type == CoreType::Barton)
        Option3->setFocus();
    if (type == CoreType::PalominoThoroughbred)
        Option2->setFocus();
    if (type == CoreType::Amd64)
        Option5->setFocus();
    Timer1->stop();
}

// Because the group is exclusive, at most one preset is written. If no option is checked, the
// settings stay unchanged, but the rating is still recomputed.
void CpuTypeWindow::Command1_Click()
{
    CpuSettings &settings = m_session.settings;
    if (Option1->isChecked())
        writePreset(MorganPreset, settings);
    if (Option2->isChecked())
        writePreset(PalominoPreset, settings);
    if (Option3->isChecked())
        writePreset(BartonPreset, settings);
    if (Option5->isChecked())
        writePreset(Amd64Preset, settings);
    // The rating is updated before the window closes, so the main window already shows the new
    // value when this one goes.
    m_session.UpdateRating();
    closeFromOk();
}
