#include "windows/cputypewindow.h"

#include "core_presets.h"
#include "skin/optionspacingstyle.h"
#include "skin/skinstyle.h"
#include "widgets/focusradiobutton.h"
#include "widgets/picturebutton.h"

#include <QButtonGroup>
#include <QTimer>

CpuTypeWindow::CpuTypeWindow(QWidget *owner, SettingsModel &model)
    : SkinWindow(owner, tr("CHANGE CPU TYPE"), Skin::size(5610, 4785)), m_model(model)
{
    setObjectName(QStringLiteral("Form2"));

    auto *group = new QButtonGroup(this);
    // A narrower gap after the indicator, so "Palomino/Thoroughbred" fits its box.
    auto *spacing = new OptionSpacingStyle(3, this);
    const struct
    {
        FocusRadioButton **option;
        const char *name;
        CoreType core;
        int top;
    } options[] = {
        {&Option1, "Option1", CoreType::Morgan, 960},
        {&Option2, "Option2", CoreType::PalominoThoroughbred, 1440},
        {&Option3, "Option3", CoreType::Barton, 1920},
        {&Option5, "Option5", CoreType::Amd64, 2400},
    };
    for (size_t i = 0; i < std::size(options); ++i) {
        const auto &o = options[i];
        auto *option =
            new FocusRadioButton(CorePresets::corePreset(o.core).caption.toString(), this);
        option->setObjectName(QLatin1String(o.name));
        option->setGeometry(Skin::rect(840, o.top, 2055, 375));
        Skin::setOpaque(option);
        option->setStyle(spacing);
        // The indicator is filled with the panel grey of its box, not white.
        QPalette panel = option->palette();
        panel.setColor(QPalette::Base, panel.color(QPalette::Window));
        option->setPalette(panel);
        group->addButton(option);
        *o.option = option;
        m_options[i] = {option, o.core};
    }

    setTabOrder(Option1, Option2);
    setTabOrder(Option2, Option3);
    setTabOrder(Option3, Option5);
    setTabOrder(Option5, Command1);
    // The first in the tab order holds the focus when the window comes up, so "Morgan" is
    // selected until the preselection moves the focus.
    Option1->setFocus();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(10);

    connect(Timer1, &QTimer::timeout, this, &CpuTypeWindow::Timer1_Timer);
    connect(Command1, &QAbstractButton::clicked, this, &CpuTypeWindow::Command1_Click);

    Form_Load();
}

void CpuTypeWindow::Form_Load()
{
    Timer1->start();
}

void CpuTypeWindow::Timer1_Timer()
{
    // Moving the focus is what selects: the options select themselves on focus.
    for (const auto &[option, core] : m_options) {
        if (core == m_model.settings().cputype)
            option->setFocus();
    }
    Timer1->stop();
}

void CpuTypeWindow::Command1_Click()
{
    m_model.apply([this](CpuSettings &settings) {
        for (const auto &[option, core] : m_options) {
            if (option->isChecked())
                CorePresets::applyCorePreset(core, settings);
        }
    });
    leaveFromOk();
}
