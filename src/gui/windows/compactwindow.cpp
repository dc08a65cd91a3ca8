#include "windows/compactwindow.h"

#include "core_presets.h"
#include "skin/skinstyle.h"
#include "widgets/copyoffer.h"
#include "widgets/keypresslineedit.h"
#include "widgets/tooltitlebar.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

QComboBox *makeList(QWidget *parent, const char *name, const QStringList &items, QRect geometry,
                    const QString &accessibleName)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    list->setGeometry(geometry);
    list->addItems(items);
    list->setCurrentIndex(-1);
    list->setAccessibleName(accessibleName);
    return list;
}

// A tool window's frame: its caption and a close box, nothing to minimise or maximise. Where
// the window system's frame would offer more (Wayland), the program draws it.
Qt::WindowFlags frameFlags()
{
    if (ToolTitleBar::wanted())
        return Qt::Tool | Qt::FramelessWindowHint;
    return Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;
}

} // namespace

CompactWindow::CompactWindow(SettingsModel &model, bool commaWindow)
    : QWidget(nullptr, frameFlags()), m_model(model), m_commaWindow(commaWindow)
{
    setObjectName(commaWindow ? QStringLiteral("formminieur") : QStringLiteral("formmini"));
    setWindowTitle(QStringLiteral("Korvalo Mini"));
    setFont(Skin::standardFont());
    const QSize client = Skin::size(4020, 3030);
    QWidget *area = this;
    if (ToolTitleBar::wanted()) {
        setFixedSize(client + QSize(0, ToolTitleBar::Height));
        new ToolTitleBar(this);
        area = new QWidget(this);
        area->setObjectName(QStringLiteral("clientArea"));
        area->setGeometry(QRect(QPoint(0, ToolTitleBar::Height), client));
    } else {
        setFixedSize(client);
    }
    buildControls(area);
}

void CompactWindow::buildControls(QWidget *area)
{
    QStringList cores;
    for (const CorePresets::CoreChoice &choice : CorePresets::compactCoreChoices())
        cores.append(choice.text.toString());

    Label1 = Skin::makeLabel(area, "Label1", tr("CPU core type"), Skin::rect(240, 360, 1095, 255));
    Combo1 = makeList(area, "Combo1", cores, Skin::rect(120, 600, 1335, 315), tr("CPU core type"));
    Label7 = Skin::makeLabel(area, "Label7", tr("Front side bus (non DDR)"),
                             Skin::rect(1680, 120, 2295, 255), Qt::AlignCenter);

    Text3 = new KeyPressLineEdit(CorePresets::compactStartFsbText(), area);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setGeometry(Skin::rect(1920, 360, 615, 285));
    Text3->setMaxLength(3);
    Text3->setAccessibleName(tr("Front side bus"));

    cpumulti =
        Skin::makeLabel(area, "cpumulti", tr("CPU multiplier"), Skin::rect(1920, 720, 1335, 255));
    Combo2 = makeList(area, "Combo2", CorePresets::multiplierItems(m_commaWindow ? u',' : u'.'),
                      Skin::rect(1920, 960, 1335, 315), tr("CPU multiplier"));

    const QFont ratingFont = Skin::font(QStringLiteral("Tahoma"), 36, true);
    // Empty until the engine's first rating reaches it, before the window is first drawn.
    Label3 = Skin::makeLabel(area, "Label3", QString(), Skin::rect(360, 1440, 3255, 855),
                             Qt::AlignCenter, &ratingFont);

    Command1 = new QPushButton(tr("BACK"), area);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(Skin::rect(1320, 2520, 1215, 375));

    // A choice in a list is a user's pick only; filling and resetting the lists is not.
    connect(Combo1, &QComboBox::activated, this, &CompactWindow::Combo1_click);
    connect(Combo2, &QComboBox::activated, this, &CompactWindow::Combo2_click);
    connect(Text3, &KeyPressLineEdit::KeyPress, this, &CompactWindow::Text3_KeyPress);
    connect(Text3, &QLineEdit::textChanged, this, &CompactWindow::Text3_Change);
    connect(Command1, &QPushButton::clicked, this, &CompactWindow::Command1_Click);
    connect(&m_model, &SettingsModel::changed, this, &CompactWindow::showRating);

    // The captions name their controls for assistive technology too.
    Label1->setBuddy(Combo1);
    Label7->setBuddy(Text3);
    cpumulti->setBuddy(Combo2);

    setTabOrder(Command1, Text3);
    setTabOrder(Text3, Combo2);
    setTabOrder(Combo2, Combo1);
    Command1->setFocus();
    // Enter presses BACK as Space does: a push button outside a dialog would ignore it.
    Command1->installEventFilter(this);

    // The FSB box keeps Ctrl+C: its key check looks at every key.
    new CopyOffer(this, {Label3}, [this] { return resultLine(); }, {Text3});
}

QString CompactWindow::resultLine() const
{
    const NumberFormat own = m_commaWindow ? NumberFormat::comma() : NumberFormat::point();
    const QString multiplier =
        Combo2->currentIndex() >= 0 ? Combo2->currentText() : m_model.settings().multi.toText(own);
    return QStringLiteral("%1 (%2, %3MHz \u00d7 %4x)")
        .arg(Label3->text(), Combo1->currentText(),
             m_model.settings().cpufsb.toText(m_model.format()), multiplier);
}

void CompactWindow::Form_Load()
{
    Combo1->setCurrentIndex(CorePresets::CompactStartCoreIndex);
    m_model.apply(&CorePresets::applyCompactStartSettings);
}

void CompactWindow::showRating()
{
    if (m_model.rating().valid && m_model.settings().fmopen.equals(1, m_model.format()))
        Label3->setText(m_model.rating().text);
}

void CompactWindow::Combo1_click()
{
    const auto core = CorePresets::compactCoreChoice(Combo1->currentText());
    m_model.apply([core](CpuSettings &s) {
        if (core)
            CorePresets::applyCorePreset(*core, s);
    });
}

void CompactWindow::Combo2_click(int index)
{
    // Each window reads its items with the separator it wrote them with, so "11,5" means
    // eleven and a half whatever the user's locale.
    const NumberFormat itemFormat = m_commaWindow ? NumberFormat::comma() : NumberFormat::point();
    const auto multiplier = SettingValue::readNumber(Combo2->itemText(index), itemFormat);
    m_model.apply([multiplier](CpuSettings &s) {
        if (multiplier)
            s.multi = *multiplier;
    });
}

void CompactWindow::Text3_KeyPress(int keyAscii)
{
    badchar = (keyAscii < '0' || keyAscii > '9') ? 1.0 : 0.0;
}

void CompactWindow::Text3_Change()
{
    // Any non-digit, Backspace and pasting included, throws the whole text away.
    if (badchar.equals(1, m_model.format()))
        Text3->clear();
    const QString fsb = Text3->text();
    m_model.apply([&fsb](CpuSettings &s) {
        if (!fsb.isEmpty())
            s.cpufsb = fsb;
    });
}

void CompactWindow::Command1_Click()
{
    m_model.UpdateRating();
    close();
}

void CompactWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // BACK holds the focus from the start: it shows it as after a Tab (showing a window
    // forgets that the keyboard moved the focus).
    setAttribute(Qt::WA_KeyboardFocusChange);
}

bool CompactWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Command1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Command1->animateClick();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CompactWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // While this window is open the main window is hidden, so a minimised program could only
    // come back through the task bar, which a tool window stays out of: it goes in there for
    // as long as the window is minimised.
    const bool minimised = windowState().testFlag(Qt::WindowMinimized);
    const bool inTaskBar = !windowFlags().testFlag(Qt::Tool);
    if (minimised != inTaskBar)
        QMetaObject::invokeMethod(
            this, [this, minimised] { showInTaskBar(minimised); }, Qt::QueuedConnection);
}

void CompactWindow::showInTaskBar(bool minimised)
{
    if (windowState().testFlag(Qt::WindowMinimized) != minimised)
        return; // changed again meanwhile
    const QPoint at = pos();
    setWindowFlag(Qt::Tool, !minimised); // takes the window off the screen
    if (minimised) {
        showMinimized();
    } else {
        move(at);
        show();
        activateWindow();
    }
}

void CompactWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit closed();
}
