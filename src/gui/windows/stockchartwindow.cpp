/*
 * Shows the stock chart: five column headings, one radio option per stock model, and a percentage
 * and verdict that a 100 ms timer refreshes. Form_Load rates the settings and starts the timer.
 * Choosing an option writes that model's figures into the shared SettingsModel. Each tick compares
 * the chosen speed with the model's rating through UpdateComparison, and OK stops the timer before
 * leaving.
 */
#include "windows/stockchartwindow.h"

#include "skin/skinstyle.h"
#include "stockmodel.h"
#include "widgets/arrowradiobutton.h"
#include "widgets/messagebox.h"
#include "widgets/picturebutton.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>

StockChartWindow::StockChartWindow(QWidget *owner, SettingsModel &model)
    : SkinWindow(owner, tr("STOCK CHART"), Skin::size(5610, 4800)), m_model(model)
{
    setObjectName(QStringLiteral("Form3"));

    const QFont heading = Skin::font(QStringLiteral("MS Sans Serif"), 8.25, true);
    // One heading per column of the stock table, in its order.
    const struct
    {
        QLabel **label;
        const char *name;
        QRect geometry;
    } headings[] = {
        {&Label2, "Label2", Skin::rect(360, 360, 855, 495)},
        {&Label3, "Label3", Skin::rect(1440, 360, 855, 495)},
        {&Label4, "Label4", Skin::rect(1440, 1680, 855, 615)},
        {&Label5, "Label5", Skin::rect(2520, 360, 855, 615)},
        {&Label6, "Label6", Skin::rect(3600, 360, 855, 375)},
    };
    const QStringList columns = stockColumns();
    // The headings take stockColumns() in order, and the assertion ties its count to these five
    // labels; in a build without assertions, value() gives an empty text if there are ever fewer
    // columns.
    Q_ASSERT(columns.size() == qsizetype(std::size(headings)));
    const Qt::Alignment topLeft = Qt::AlignLeft | Qt::AlignTop;
    for (size_t i = 0; i < std::size(headings); ++i) {
        const auto &h = headings[i];
        *h.label = Skin::makeLabel(this, h.name, columns.value(qsizetype(i)), h.geometry, topLeft,
                                   &heading);
        (*h.label)->setWordWrap(true);
    }

    const QFont percentage = Skin::font(QStringLiteral("Arial"), 24, true);
    // 0% and the faster verdict stay until the first tick that UpdateComparison answers, and a
    // tick with no answer leaves both texts as they are.
    Label7 = Skin::makeLabel(this, "Label7", QStringLiteral("0%"),
                             Skin::rect(2880, 2520, 1575, 495), topLeft, &percentage);
    Label8 =
        Skin::makeLabel(this, "Label8", QCoreApplication::translate("Comparison", FasterVerdict),
                        Skin::rect(2880, 3120, 2055, 255), topLeft);

    buildOptions();

    // Created stopped: only Form_Load starts it, so no comparison runs before the settings have
    // been rated.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);

    connect(Timer1, &QTimer::timeout, this, &StockChartWindow::Timer1_Timer);
    connect(Command1, &QAbstractButton::clicked, this, &StockChartWindow::Command1_Click);
}

void StockChartWindow::buildOptions()
{
    const struct
    {
        QRadioButton **option;
        const char *name;
        int left;
        int top;
        int width;
    } places[] = {
        {&Option3, "Option3", 360, 960, 855},     {&Option4, "Option4", 360, 1320, 855},
        {&Option5, "Option5", 360, 1680, 855},    {&Option6, "Option6", 360, 2040, 855},
        {&Option7, "Option7", 360, 2400, 855},    {&Option15, "Option15", 360, 2760, 855},
        {&Option2, "Option2", 360, 3120, 855},    {&Option16, "Option16", 360, 3480, 855},
        {&Option1, "Option1", 360, 3840, 855},    {&Option9, "Option9", 1440, 960, 855},
        {&Option8, "Option8", 1440, 1320, 855},   {&Option10, "Option10", 1440, 2400, 975},
        {&Option22, "Option22", 1440, 2760, 975}, {&Option11, "Option11", 1440, 3120, 855},
        {&Option21, "Option21", 1440, 3480, 855}, {&Option12, "Option12", 1440, 3840, 855},
        {&Option13, "Option13", 2520, 1080, 855}, {&Option14, "Option14", 2520, 1440, 855},
        {&Option18, "Option18", 3600, 960, 855},  {&Option17, "Option17", 3600, 1320, 855},
        {&Option19, "Option19", 3600, 1680, 855},
    };

    // None may be chosen just because it holds the focus at opening; the arrow keys choose.
    auto *group = new QButtonGroup(this);
    // Tab order follows the places array, which runs column by column, the left column from
    // Option3 at 960 down to Option1 at 3840; after the loop the last option is chained to
    // Command1.
    QWidget *previous = nullptr;
    for (const auto &p : places) {
        const QString name = QLatin1String(p.name);
        const StockModel *model = stockModelByOption(name);
        // Each name in places must match a row of the stock table, because an unknown name gives
        // nullptr.
        Q_ASSERT(model);
        auto *option = new ArrowRadioButton(model->caption, this);
        option->setObjectName(name);
        option->setGeometry(Skin::rect(p.left, p.top, p.width, 255));
        Skin::setOpaque(option);
        option->setAccessibleDescription(model->column);
        group->addButton(option);
        // toggled, not clicked: a choice by keyboard or accessibility counts as well.
        connect(option, &QAbstractButton::toggled, this, [this, model](bool checked) {
            // Exclusive switching toggles the old option off and the new one on, so only the newly
            // checked option writes the settings.
            if (checked)
                Option_Click(*model);
        });
        // Column by column, each top to bottom, then OK.
        if (previous)
            setTabOrder(previous, option);
        previous = option;
        *p.option = option;
    }
    setTabOrder(previous, Command1);
}

void StockChartWindow::Form_Load()
{
    // The rating is refreshed before the validity test reads it, and the timer starts on both
    // paths, so an invalid start still ticks.
    m_model.UpdateRating();
    Timer1->start();
    if (m_model.rating().valid) {
        m_model.write(&startComparison);
        return;
    }
    // Shown over the main window: the chart itself is not on the screen yet.
    showKorvaloMessage(parentWidget(), tr("BAD+ has been detected! Please report this to %1")
                                           .arg(QStringLiteral(KORVALO_CONTACT_EMAIL)));
}

void StockChartWindow::Option_Click(const StockModel &model)
{
    // model is a row of the static stock table, so the captured reference outlives this call;
    // chooseStockModel sets chosen speed, L2, core, family, FSB and multiplier in one write.
    m_model.write([&model](CpuSettings &settings) { chooseStockModel(model, settings); });
}

void StockChartWindow::Timer1_Timer()
{
    const std::optional<ComparisonTexts> texts =
        UpdateComparison(m_model.rating(), m_model.settings().chosenspeed, m_model.format());
    if (!texts)
        return;
    Label7->setText(texts->percentage);
    // The verdict is an untranslated source string, and it is looked up in the Comparison context
    // on each tick.
    Label8->setText(QCoreApplication::translate("Comparison", texts->verdict.toUtf8()));
}

void StockChartWindow::Command1_Click()
{
    // ApplyChosenModel: the chart leaves here; the main window turns its dials to the chosen
    // model once the chart has closed.
    Timer1->stop();
    // The timer stops first so that no tick touches the labels while the window leaves.
    leaveFromOk();
}
