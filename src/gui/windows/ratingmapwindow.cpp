/*
 * Shows a grid of FSB and multiplier settings for the current core type as a rating map, with
 * limit boxes for maximum FSB and maximum clock, the best setting within those limits, and buttons
 * that save the map as PNG, SVG or CSV. The settings model drives it through showModel, but only
 * while the window is visible. A change of core builds a new RatingMap and then runs limitsEdited,
 * which recomputes the best cell from the limit texts and passes it to both the view and the
 * label. The window never writes the model itself: a cell chosen in the view is passed on as
 * settingRequested. The copy offer on the best label copies bestLine, which rates that best cell
 * afresh.
 */
#include "windows/ratingmapwindow.h"

#include "core_presets.h"
#include "widgets/copyoffer.h"
#include "widgets/messagebox.h"
#include "widgets/ratingmapview.h"
#include "windows/mainwindow.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QTextStream>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Digits with at most one point or comma, as the terminal's numbers.
std::optional<double> limitValue(const QString &text)
{
    // Blank text means no limit, which matches the "none" placeholder; commas become points, so
    // "7200,5" reads as 7200.5.
    QString pointed = text.trimmed();
    if (pointed.isEmpty())
        return std::nullopt;
    pointed.replace(u',', u'.');
    // The validator accepts a lone "." or ",", which does not parse, so it also counts as no
    // limit.
    bool ok = false;
    const double value = pointed.toDouble(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

} // namespace

RatingMapWindow::RatingMapWindow(SettingsModel &model, QWidget *parent)
    : QWidget(parent, Qt::Window), m_model(model)
{
    setObjectName(QStringLiteral("FormMap"));
    mapView = new RatingMapView(this);

    // Allows up to five digits with an optional point or comma and up to two decimals, so "133,33"
    // passes and "123456" is refused.
    const auto *numbers = new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\d{0,5}([.,]\\d{0,2})?")), this);
    const auto makeLimit = [&](const char *name, const QString &accessible) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setValidator(numbers);
        edit->setClearButtonEnabled(true);
        edit->setPlaceholderText(tr("none"));
        edit->setAccessibleName(accessible);
        // Room for "7200.5" beside the clear button.
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 30);
        // Each keystroke in either box recomputes the best cell and redraws the limits.
        connect(edit, &QLineEdit::textChanged, this, &RatingMapWindow::limitsEdited);
        return edit;
    };
    maxFsb = makeLimit("maxFsb", tr("Max FSB in MHz"));
    maxClock = makeLimit("maxClock", tr("Max clock in MHz"));
    auto *maxFsbLabel = new QLabel(tr("Max FSB"), this);
    maxFsbLabel->setBuddy(maxFsb);
    auto *maxClockLabel = new QLabel(tr("Max clock"), this);
    maxClockLabel->setBuddy(maxClock);
    bestLabel = new QLabel(this);
    bestLabel->setObjectName(QStringLiteral("bestLabel"));
    bestLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    const auto makeButton = [&](const char *name, const QString &text) {
        auto *button = new QPushButton(text, this);
        button->setObjectName(QLatin1String(name));
        button->setAutoDefault(false);
        return button;
    };
    savePngButton = makeButton("savePng", tr("Save PNG…"));
    saveSvgButton = makeButton("saveSvg", tr("Save SVG…"));
    saveCsvButton = makeButton("saveCsv", tr("Save CSV…"));
    connect(savePngButton, &QPushButton::clicked, this,
            [this] { save(tr("PNG image (*.png)"), QStringLiteral("png")); });
    connect(saveSvgButton, &QPushButton::clicked, this,
            [this] { save(tr("SVG image (*.svg)"), QStringLiteral("svg")); });
    connect(saveCsvButton, &QPushButton::clicked, this,
            [this] { save(tr("CSV table (*.csv)"), QStringLiteral("csv")); });

    auto *limits = new QHBoxLayout;
    limits->addWidget(maxFsbLabel);
    limits->addWidget(maxFsb);
    limits->addSpacing(12);
    limits->addWidget(maxClockLabel);
    limits->addWidget(maxClock);
    limits->addSpacing(12);
    limits->addWidget(bestLabel, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(savePngButton);
    buttons->addWidget(saveSvgButton);
    buttons->addWidget(saveCsvButton);
    buttons->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mapView, 1);
    layout->addLayout(limits);
    layout->addLayout(buttons);

    // With no best cell, bestLine returns an empty string.
    m_copy = new CopyOffer(this, {bestLabel}, [this] { return bestLine(); });
    // Forwarded unchanged, so whoever listens decides how the dials move.
    connect(mapView, &RatingMapView::settingChosen, this, &RatingMapWindow::settingRequested);
    // A closed map follows nothing; it catches up as it is shown again.
    connect(&m_model, &SettingsModel::changed, this, [this] {
        if (isVisible())
            showModel();
    });
    resize(760, 560);
    // Builds the first map now, so the view and the best label have content before the window
    // first shows.
    showModel();
}

void RatingMapWindow::showModel()
{
    const CpuSettings &settings = m_model.settings();
    const CoreType core = settings.cputype;
    // A core outside Morgan..Amd64 leaves whatever map was shown before, or none at all.
    if (core < CoreType::Morgan || core > CoreType::Amd64)
        return;
    // Only the shown core's map is kept: another is made anew in well under a millisecond.
    if (!m_map || m_map->core() != core) {
        m_map = std::make_shared<RatingMap>(core);
        mapView->setMap(m_map);
        setWindowTitle(tr("Rating map: %1").arg(CorePresets::corePreset(core).caption));
        // Applies the current limit texts to the new core's map, so the best cell and the shading
        // are recomputed for it.
        limitsEdited();
    }
    const NumberFormat &format = m_model.format();
    const auto fsb = settings.cpufsb.toNumber(format);
    const auto multiplier = settings.multi.toNumber(format);
    // The current cell is marked only when both values parse; otherwise the view's mark is
    // cleared.
    mapView->setCurrent(fsb && multiplier ? RatingMap::indexOf(*fsb, *multiplier) : std::nullopt);
}

void RatingMapWindow::showEvent(QShowEvent *event)
{
    // Runs before the base handler, so changes that were skipped while the window was hidden are
    // shown at once.
    showModel();
    QWidget::showEvent(event);
}

RatingMap::Limits RatingMapWindow::readLimits() const
{
    return RatingMap::Limits{limitValue(maxFsb->text()), limitValue(maxClock->text())};
}

void RatingMapWindow::limitsEdited()
{
    // Before the first map exists there is nothing to rate; showModel calls this again once it has
    // made one.
    if (!m_map)
        return;
    const RatingMap::Limits limits = readLimits();
    // Kept in a member so the label, the shading and the copied line all name the same cell.
    m_best = m_map->best(limits);
    mapView->setLimits(limits, m_best);
    bestLabel->setText(bestText());
}

QString RatingMapWindow::bestText() const
{
    if (!m_map || !m_best)
        return tr("No valid setting within the limits");
    const RatingMap::Cell &cell = m_map->cell(*m_best);
    //: %1 the rating (3400+), %2 the FSB, %3 the multiplier. Keep the units and the sign.
    return tr("Best within limits: %1 at %2MHz × %3x")
        .arg(QString::number(cell.rating) + u'+', QString::number(cell.fsb),
             SettingValue::numberText(cell.multiplier, m_model.format()));
}

QString RatingMapWindow::bestLine() const
{
    if (!m_map || !m_best)
        return {};
    const RatingMap::Cell &cell = m_map->cell(*m_best);
    CpuSettings settings = RatingMap::settingsAt(m_map->core(), cell.fsb, cell.multiplier);
    // Rates the best cell itself, not the current settings, to get its summary and clock.
    const Rating rating = Module1::rate(settings, m_model.format());
    // As the main window's copy: "AMD AthlonXP 3200+, … @ 2200MHz (200MHz × 11x)".
    return MainWindow::summaryText(rating.summary) + QStringLiteral(" @ ") + rating.clock +
           QStringLiteral(" (%1MHz \u00d7 %2x)")
               .arg(QString::number(cell.fsb),
                    SettingValue::numberText(cell.multiplier, m_model.format()));
}

bool RatingMapWindow::savePng(const QString &path) const
{
    const QSize size = mapView->size();
    // Renders at twice the view's size with a pixel ratio of 2, so the view draws at its usual
    // size but more sharply: a 700×500 view gives a 1400×1000 PNG.
    QImage image(size * 2, QImage::Format_RGB32);
    image.setDevicePixelRatio(2);
    QPainter painter(&image);
    mapView->render(painter, size);
    painter.end();
    return image.save(path, "PNG");
}

bool RatingMapWindow::saveSvg(const QString &path) const
{
    QSvgGenerator generator;
    generator.setFileName(path);
    generator.setSize(mapView->size());
    // A view box equal to the size makes one SVG unit match one pixel of the view.
    generator.setViewBox(QRect(QPoint(), mapView->size()));
    generator.setTitle(windowTitle());
    QPainter painter;
    // If the painter cannot begin, the result is false, so save reports the failure.
    if (!painter.begin(&generator))
        return false;
    mapView->render(painter, mapView->size());
    return painter.end();
}

bool RatingMapWindow::saveCsv(const QString &path) const
{
    if (!m_map)
        return false;
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any existing file untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out << "fsb,multiplier,rating,clock\n";
    // Rows are written column by column, so every multiplier of the first FSB column comes before
    // the next column.
    for (int column = 0; column < RatingMap::Columns; ++column) {
        for (int row = 0; row < RatingMap::Rows; ++row) {
            const RatingMap::Cell &cell = m_map->cell(column, row);
            const Rating rating = RatingMap::rate(m_map->core(), cell.fsb, cell.multiplier);
            out << cell.fsb << ','
                << SettingValue::numberText(cell.multiplier, NumberFormat::point()) << ','
                << rating.text << ',' << rating.clock << '\n';
        }
    }
    out.flush();
    return file.commit();
}

void RatingMapWindow::save(const QString &filter, const QString &suffix)
{
    QFileDialog dialog(this, tr("Save the rating map"));
    dialog.setObjectName(QStringLiteral("saveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(suffix);
    // Suggests korvalo-map with the chosen suffix; setDefaultSuffix adds the suffix to a typed
    // name that lacks one.
    dialog.selectFile(QStringLiteral("korvalo-map.") + suffix);
    // Cancelling, or having no file selected, saves nothing and shows nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    // Any suffix other than png or svg goes to the CSV writer.
    const bool saved = suffix == u"png"   ? savePng(path)
                       : suffix == u"svg" ? saveSvg(path)
                                          : saveCsv(path);
    if (!saved)
        showKorvaloMessage(this, tr("The map could not be saved as %1").arg(path));
}
