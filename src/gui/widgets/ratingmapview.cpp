/*
 * Draws a rating map as a grid of cells coloured on a Viridis scale, with overlays, and turns
 * mouse and key input into a crosshair and chosen settings. setMap rebuilds m_image, one pixel per
 * cell, coloured between the lowest and highest valid rating. renderStill paints cells, limit
 * shade, clock lines, stock models, axes and legend into m_still, which paintEvent keeps until the
 * size, palette, font, language, map or limits change. The crosshair and hover outline are drawn
 * over that pixmap on every paint, and moveCrosshair repaints only the strips they cover. Painting
 * and hit-testing both take their layout from geometryFor; clicks, drags and Enter emit
 * settingChosen, while arrow keys only move the crosshair.
 */
#include "widgets/ratingmapview.h"

#include "stockmodel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Viridis sampled at tenths; between them the scale is interpolated, which keeps it
// perceptually even within a fraction of a step.
constexpr std::array<QRgb, 11> ViridisAnchors{
    0x440154, 0x482475, 0x414487, 0x355f8d, 0x2a788e, 0x21918c,
    0x22a884, 0x44bf70, 0x7ad151, 0xbddf26, 0xfde725,
};

// The grey of settings that cannot be rated, the same in both palettes; its hatch makes it
// readable without colour.
const QColor InvalidGrey(150, 150, 150);

constexpr int ClockLineStep = 200; // MHz between two lines of equal clock
constexpr int Margin = 8;

// Returns the smallest listed step that fits the range into at most 8 whole steps, using integer
// division. For example, a range of 1800 gives 18 at 100, 9 at 200 and 3 at 500, so the result is
// 500. Ranges over 80000 fall through to 10000.
int roundStep(int range)
{
    for (const int step : {100, 200, 500, 1000, 2000, 5000}) {
        if (range / step <= 8)
            return step;
    }
    return 10000;
}

// A text on a patch of the background, readable over any cell colour.
void drawHaloText(QPainter &p, const QRectF &box, int flags, const QString &text,
                  const QPalette &palette)
{
    // The patch is 2 px wider on each side than the text. Its alpha of 200 lets the cell colour
    // show faintly through. It is filled before the text is drawn so the text lands on top.
    const QRectF bounds = p.boundingRect(box, flags, text).adjusted(-2, 0, 2, 0);
    QColor back = palette.color(QPalette::Base);
    back.setAlpha(200);
    p.fillRect(bounds, back);
    p.setPen(palette.color(QPalette::Text));
    p.drawText(box, flags, text);
}

} // namespace

// StrongFocus lets keyPressEvent receive keys. Mouse tracking delivers mouseMoveEvent without a
// button held, which the hover outline and tooltips need. WA_OpaquePaintEvent holds because
// paintEvent covers the whole widget with m_still, whose renderStill fills every pixel with Base.
RatingMapView::RatingMapView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("mapView"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleDescription(tr("Rating of every setting. Arrow keys move the crosshair, "
                                "Enter sets the dials there."));
}

QColor RatingMapView::scaleColour(double t)
{
    // t is scaled onto the anchor indices 0 to 10. i is capped at the second-to-last anchor, so t
    // = 1 gives i = 9 and f = 1, the last anchor, and never reads past the table. For example, t =
    // 0.37 becomes 3.7, which is 70% of the way from anchor 3 to anchor 4.
    t = std::clamp(t, 0.0, 1.0) * (ViridisAnchors.size() - 1);
    const size_t i = std::min(size_t(t), ViridisAnchors.size() - 2);
    const double f = t - double(i);
    const QColor a(ViridisAnchors[i]);
    const QColor b(ViridisAnchors[i + 1]);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * f),
                            float(a.greenF() + (b.greenF() - a.greenF()) * f),
                            float(a.blueF() + (b.blueF() - a.blueF()) * f));
}

void RatingMapView::setMap(std::shared_ptr<const RatingMap> map)
{
    // The crosshair index is kept as it is, and the still picture is dropped so the next paint
    // redraws it with the new colours.
    m_map = std::move(map);
    rebuildImage();
    m_still = QPixmap();
    update();
    // The same cell of another core rates differently.
    setAccessibleName(m_crosshair ? cellText(*m_crosshair) : tr("Rating map"));
}

void RatingMapView::rebuildImage()
{
    // The image is sized before the null check. Without a map it stays unfilled, and drawCells is
    // only reached when a map is set.
    m_image = QImage(RatingMap::Columns, RatingMap::Rows, QImage::Format_RGB32);
    if (!m_map)
        return;
    // The first pass finds the rating range over valid cells only, so invalid cells never stretch
    // the scale.
    m_lowest = std::numeric_limits<int>::max();
    m_highest = 0;
    for (int row = 0; row < RatingMap::Rows; ++row) {
        for (int column = 0; column < RatingMap::Columns; ++column) {
            const RatingMap::Cell &c = m_map->cell(column, row);
            if (c.valid) {
                m_lowest = std::min(m_lowest, c.rating);
                m_highest = std::max(m_highest, c.rating);
            }
        }
    }
    // No valid cell leaves lowest at the int maximum, above highest, so both fall back to 0.
    if (m_lowest > m_highest)
        m_lowest = m_highest = 0;
    // A table of the scale, so a map of 7,839 cells interpolates 256 times.
    std::array<QRgb, 256> table;
    for (size_t i = 0; i < table.size(); ++i)
        table[i] = scaleColour(double(i) / (table.size() - 1)).rgb();
    // span is at least 1, so a map with a single rating does not divide by zero. For example, with
    // lowest 2000, highest 3000 and rating 2500, the index is round(0.5 × 255) = 128.
    const double span = std::max(1, m_highest - m_lowest);
    for (int row = 0; row < RatingMap::Rows; ++row) {
        // Image rows are filled in reverse so row 0 of the map is the bottom line of the image,
        // matching cellRectIn.
        auto *line = reinterpret_cast<QRgb *>(m_image.scanLine(RatingMap::Rows - 1 - row));
        for (int column = 0; column < RatingMap::Columns; ++column) {
            const RatingMap::Cell &c = m_map->cell(column, row);
            line[column] = c.valid ? table[size_t(std::lround((c.rating - m_lowest) / span * 255))]
                                   : InvalidGrey.rgb();
        }
    }
}

void RatingMapView::setCurrent(std::optional<RatingMap::Index> current)
{
    // Going through moveCrosshair means an unchanged index repaints nothing. No settingChosen is
    // emitted here.
    moveCrosshair(current);
}

void RatingMapView::setLimits(const RatingMap::Limits &limits, std::optional<RatingMap::Index> best)
{
    // The limit shade and the Best mark belong to the still picture, so it is dropped.
    m_limits = limits;
    m_best = best;
    m_still = QPixmap();
    update();
}

QString RatingMapView::cellText(RatingMap::Index index) const
{
    // Without a map the text is empty; setMap and moveCrosshair use it as the accessible name.
    if (!m_map)
        return {};
    const RatingMap::Cell &c = m_map->cell(index);
    // The clock is floored below, so 2415.6 MHz reads "2415MHz".
    const QString rating =
        c.valid ? QString::number(c.rating) + u'+' : Module1::InvalidRatingText.toString();
    //: A setting of the map: FSB, multiplier, clock and rating, as "210MHz × 11.5x = 2415MHz
    //: → 3700+". Keep the units and the signs.
    return tr("%1MHz × %2x = %3MHz → %4")
        .arg(QString::number(c.fsb), QString::number(c.multiplier),
             QString::number(std::floor(c.clock)), rating);
}

RatingMapView::Geometry RatingMapView::geometryFor(QSize size) const
{
    const QFontMetrics metrics(font());
    // The left margin holds the rotated axis title (one line height) and the widest multiplier
    // label, measured as "24x".
    const int left =
        Margin + metrics.height() + metrics.horizontalAdvance(QStringLiteral("24x")) + Margin;
    // The bottom holds the FSB tick labels and the axis title beneath them; the top leaves half a
    // line so the topmost tick label is not cut off.
    const int bottom = Margin + 2 * metrics.height() + Margin;
    const int top = Margin + metrics.height() / 2;
    // Both sides are at least 10 px, so a very small widget never yields a negative plot
    // rectangle.
    const QRectF plot(left, top, std::max(10, size.width() - left - legendWidth() - 3 * Margin),
                      std::max(10, size.height() - top - bottom));
    const QRectF legend(plot.right() + 2 * Margin, plot.top(), legendWidth(), plot.height());
    return {plot, legend};
}

QPointF RatingMapView::centreIn(const QRectF &plot, double fsb, double multiplier) const
{
    // Takes real values rather than an index, so clock lines can pass between cells. The + 0.5
    // puts a whole setting at its cell's centre; for example, fsb = MinFsb gives x = 0.5 /
    // Columns, the middle of column 0. One column spans one MHz.
    const double x = (fsb - RatingMap::MinFsb + 0.5) / RatingMap::Columns;
    const double y = ((multiplier - RatingMap::MinMultiplier) / RatingMap::MultiplierStep + 0.5) /
                     RatingMap::Rows;
    return {plot.left() + x * plot.width(), plot.bottom() - y * plot.height()};
}

QRectF RatingMapView::cellRectIn(const QRectF &plot, RatingMap::Index index) const
{
    const double w = plot.width() / RatingMap::Columns;
    const double h = plot.height() / RatingMap::Rows;
    // Row 0 is at the bottom of the plot, so the rectangle's top is (row + 1) cell heights above
    // plot.bottom().
    return {plot.left() + index.column * w, plot.bottom() - (index.row + 1) * h, w, h};
}

QPointF RatingMapView::cellCentre(RatingMap::Index index) const
{
    // Uses the widget's current size, so the result is only valid for the layout on screen.
    return cellRectIn(geometryFor(size()).plot, index).center();
}

std::optional<RatingMap::Index> RatingMapView::cellAt(QPointF point) const
{
    const QRectF plot = geometryFor(size()).plot;
    if (!plot.contains(point))
        return std::nullopt;
    // A point on the plot's right or bottom edge would truncate to Columns or Rows, so the index
    // is clamped into range.
    const int column =
        std::clamp(int((point.x() - plot.left()) / plot.width() * RatingMap::Columns), 0,
                   RatingMap::Columns - 1);
    const int row = std::clamp(int((plot.bottom() - point.y()) / plot.height() * RatingMap::Rows),
                               0, RatingMap::Rows - 1);
    return RatingMap::Index{column, row};
}

void RatingMapView::render(QPainter &p, QSize size) const
{
    // Draws the same layers as the screen, including the crosshair and any hover outline, into any
    // painter at any size.
    renderStill(p, size);
    if (m_map)
        drawCrosshair(p, geometryFor(size).plot);
}

void RatingMapView::renderStill(QPainter &p, QSize size) const
{
    const Geometry g = geometryFor(size);
    // The background is filled even without a map, so the pixmap is never left uninitialised.
    p.fillRect(QRect(QPoint(), size), palette().color(QPalette::Base));
    if (!m_map)
        return;
    p.setFont(font());
    // The order is the stacking: cells, then the shade over them, then lines and marks over the
    // shade, then the frame and labels.
    drawCells(p, g.plot);
    drawLimits(p, g.plot);
    drawClockLines(p, g.plot);
    drawStockModels(p, g.plot);
    drawAxes(p, g.plot);
    drawLegend(p, g.legend);
}

void RatingMapView::drawCells(QPainter &p, const QRectF &plot) const
{
    // One pixel per cell, scaled without smoothing: crisp cells at any size and scale.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // The grey of invalid cells is already in m_image; the loop below hatches them on top.
    p.drawImage(plot, m_image);
    const QBrush hatch(palette().color(QPalette::Text), Qt::BDiagPattern);
    for (int row = 0; row < RatingMap::Rows; ++row) {
        for (int column = 0; column < RatingMap::Columns; ++column) {
            if (!m_map->cell(column, row).valid)
                p.fillRect(cellRectIn(plot, {column, row}), hatch);
        }
    }
}

void RatingMapView::drawLimits(QPainter &p, const QRectF &plot) const
{
    // With neither limit set the function returns here, so the Best mark is drawn only when a
    // limit exists.
    if (!m_limits.maxFsb && !m_limits.maxClock)
        return;
    // Clocks rise with the multiplier, so what lies beyond is a strip at the top of a column.
    QPainterPath beyond;
    // Neighbouring strips overlap by a fraction of a pixel; even-odd filling would cut them out.
    beyond.setFillRule(Qt::WindingFill);
    for (int column = 0; column < RatingMap::Columns; ++column) {
        // Scans each column from the bottom up to its first setting the limits reject; everything
        // from that cell to the plot's top is shaded. A column the limits fully admit adds
        // nothing.
        int row = 0;
        while (row < RatingMap::Rows && m_limits.admits(m_map->cell(column, row)))
            ++row;
        if (row == RatingMap::Rows)
            continue;
        const QRectF low = cellRectIn(plot, {column, row});
        beyond.addRect(QRectF(low.left(), plot.top(), low.width(), low.bottom() - plot.top()));
    }
    QColor shade = palette().color(QPalette::Base);
    shade.setAlpha(170);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawPath(beyond);
    p.restore();

    if (!m_best)
        return;
    const QPointF at = cellRectIn(plot, *m_best).center();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(255, 80, 40));
    QPolygonF diamond{
        {at.x(), at.y() - 7}, {at.x() + 7, at.y()}, {at.x(), at.y() + 7}, {at.x() - 7, at.y()}};
    p.drawPolygon(diamond);
    p.restore();
    // Beside the mark, inside the plot even in its corners.
    const QFontMetricsF metrics(font());
    const QString text = tr("Best");
    // The label sits 9 px up and right of the diamond. Near the right edge it flips to the left of
    // the mark, and near the top it moves below, so in the top-right corner it ends up down-left.
    QRectF box(at.x() + 9, at.y() - 9 - metrics.height(), metrics.horizontalAdvance(text) + 4,
               metrics.height());
    if (box.right() > plot.right())
        box.moveRight(at.x() - 9);
    if (box.top() < plot.top())
        box.moveTop(at.y() + 9);
    drawHaloText(p, box, Qt::AlignCenter, text, palette());
}

void RatingMapView::drawClockLines(QPainter &p, const QRectF &plot) const
{
    p.save();
    p.setClipRect(plot);
    p.setRenderHint(QPainter::Antialiasing);
    QColor line = palette().color(QPalette::Base);
    line.setAlpha(150);
    p.setPen(QPen(line, 1));
    QFont small = font();
    // Labels use a font at 85% of the widget's size.
    small.setPointSizeF(font().pointSizeF() * 0.85);
    p.setFont(small);
    QList<QRectF> labels;
    const double lowest = RatingMap::MinFsb * RatingMap::MinMultiplier;
    const double highest = RatingMap::MaxFsb * RatingMap::MaxMultiplier;
    // Covers each multiple of ClockLineStep between the lowest and highest clock the map can
    // reach.
    for (int clock = int(std::ceil(lowest / ClockLineStep)) * ClockLineStep; clock <= highest;
         clock += ClockLineStep) {
        // FSB = clock / multiplier: a hyperbola, drawn from where it enters to where it leaves.
        const double from = std::max(RatingMap::MinMultiplier, clock / double(RatingMap::MaxFsb));
        const double to = std::min(RatingMap::MaxMultiplier, clock / double(RatingMap::MinFsb));
        if (from > to)
            continue;
        QPainterPath path;
        constexpr int Steps = 48;
        // The curve is approximated by 48 straight segments, ending at the multiplier "to", which
        // is the top or left edge.
        for (int i = 0; i <= Steps; ++i) {
            const double m = from + (to - from) * i / Steps;
            const QPointF point = centreIn(plot, clock / m, m);
            if (i == 0)
                path.moveTo(point);
            else
                path.lineTo(point);
        }
        p.setPen(QPen(line, 1));
        p.drawPath(path);
        // Labelled where it leaves the plot, at the top or the left edge, where there is room.
        const QPointF end = path.currentPosition();
        const QString text = QString::number(clock);
        const QFontMetricsF metrics(small);
        // The label starts just right of and below the line's end, then is pushed inside the
        // plot's left and top edges.
        QRectF box(end.x() + 2, end.y() + 1, metrics.horizontalAdvance(text) + 4, metrics.height());
        box.moveLeft(std::max(box.left(), plot.left() + 2));
        box.moveTop(std::max(box.top(), plot.top() + 1));
        // A label that would cross the right edge, or that comes within 3 px across or 1 px
        // vertically of an earlier label, is dropped; its line is still drawn.
        if (box.right() > plot.right())
            continue;
        if (std::any_of(labels.cbegin(), labels.cend(),
                        [&](const QRectF &r) { return r.adjusted(-3, -1, 3, 1).intersects(box); }))
            continue;
        labels.append(box);
        drawHaloText(p, box, Qt::AlignCenter, text, palette());
    }
    p.restore();
}

void RatingMapView::drawStockModels(QPainter &p, const QRectF &plot) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF metrics(font());
    QList<QRectF> labels;
    for (const StockModel &model : stockModels()) {
        // Only models of the map's core are marked.
        if (model.core != m_map->core())
            continue;
        const QPointF at = centreIn(plot, model.fsb, model.multi);
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(Qt::white);
        p.drawEllipse(at, 4, 4);
        // Models half a step apart: the caption goes right, else left, else only the mark.
        const double width = metrics.horizontalAdvance(model.caption) + 4;
        const QRectF right(at.x() + 6, at.y() - metrics.height() / 2, width, metrics.height());
        // The left box mirrors the right one, so its right edge sits 6 px left of the mark.
        const QRectF left = right.translated(-width - 12, 0);
        // labels holds every caption placed so far; a caption overlapping any of them tries the
        // other side, and if both sides clash only the mark is drawn.
        for (const QRectF &box : {right, left}) {
            if (std::any_of(labels.cbegin(), labels.cend(),
                            [&](const QRectF &r) { return r.intersects(box); }))
                continue;
            labels.append(box);
            drawHaloText(p, box, Qt::AlignCenter, model.caption, palette());
            break;
        }
    }
    p.restore();
}

void RatingMapView::drawAxes(QPainter &p, const QRectF &plot) const
{
    const QFontMetrics metrics(font());
    p.setPen(palette().color(QPalette::Text));
    // The frame is offset by half a pixel so its 1 px line lies just outside the cells.
    p.drawRect(plot.adjusted(-0.5, -0.5, 0.5, 0.5));
    // FSB ticks fall every 20 MHz from MinFsb, centred under their columns.
    for (int fsb = RatingMap::MinFsb; fsb <= RatingMap::MaxFsb; fsb += 20) {
        const double x = centreIn(plot, fsb, RatingMap::MinMultiplier).x();
        p.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 4));
        p.drawText(QRectF(x - 30, plot.bottom() + 4, 60, metrics.height()), Qt::AlignCenter,
                   QString::number(fsb));
    }
    p.drawText(
        QRectF(plot.left(), plot.bottom() + 4 + metrics.height(), plot.width(), metrics.height()),
        Qt::AlignCenter, tr("Front side bus clock (MHz)"));
    for (int m = int(RatingMap::MinMultiplier); m <= int(RatingMap::MaxMultiplier); ++m) {
        const double y = centreIn(plot, RatingMap::MinFsb, m).y();
        p.drawLine(QPointF(plot.left() - 4, y), QPointF(plot.left(), y));
        // Every whole multiplier gets a tick, but only even ones and 5 get a label; for example,
        // 5, 6 and 8 are labelled while 7 and 9 are not.
        if (m % 2 == 1 && m != 5)
            continue;
        p.drawText(QRectF(plot.left() - 60, y - metrics.height() / 2.0, 54, metrics.height()),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(m) + u'x');
    }
    p.save();
    // The title is drawn rotated a quarter turn anticlockwise about a point Margin from the left
    // edge, at the plot's vertical centre.
    p.translate(Margin, plot.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-plot.height() / 2, 0, plot.height(), metrics.height()), Qt::AlignCenter,
               tr("Multiplier"));
    p.restore();
}

void RatingMapView::drawLegend(QPainter &p, const QRectF &legend) const
{
    const QFontMetrics metrics(font());
    // The bar starts 1.5 lines below the legend's top, under the title, and ends early enough to
    // leave room for the swatch below.
    const QRectF bar(legend.left(), legend.top() + metrics.height() * 1.5, 14,
                     legend.height() - metrics.height() * 4);
    p.setPen(palette().color(QPalette::Text));
    p.drawText(QRectF(legend.left(), legend.top(), legend.width(), metrics.height()),
               Qt::AlignLeft | Qt::AlignVCenter, tr("Rating"));
    // The gradient runs from the bar's bottom (0, lowest) to its top (1, highest), through the
    // same anchors scaleColour interpolates.
    QLinearGradient gradient(bar.bottomLeft(), bar.topLeft());
    for (size_t i = 0; i < ViridisAnchors.size(); ++i)
        gradient.setColorAt(double(i) / (ViridisAnchors.size() - 1), QColor(ViridisAnchors[i]));
    p.fillRect(bar, gradient);
    p.drawRect(bar);
    const int span = std::max(1, m_highest - m_lowest);
    const int step = roundStep(span);
    // Ticks fall on multiples of step from the first one at or above m_lowest. For example, lowest
    // 2130 and highest 3670 give span 1540 and step 200, so ticks run from 2200 to 3600.
    for (int value = (m_lowest + step - 1) / step * step; value <= m_highest; value += step) {
        const double y = bar.bottom() - double(value - m_lowest) / span * bar.height();
        p.drawLine(QPointF(bar.right(), y), QPointF(bar.right() + 4, y));
        p.drawText(
            QRectF(bar.right() + 6, y - metrics.height() / 2.0, legend.width(), metrics.height()),
            Qt::AlignLeft | Qt::AlignVCenter, QString::number(value) + u'+');
    }
    // The swatch of the settings that cannot be rated.
    const QRectF swatch(bar.left(), bar.bottom() + metrics.height() / 2.0, 14, metrics.height());
    p.fillRect(swatch, InvalidGrey);
    p.fillRect(swatch, QBrush(palette().color(QPalette::Text), Qt::BDiagPattern));
    p.drawRect(swatch);
    p.drawText(QRectF(swatch.right() + 6, swatch.top(), legend.width(), swatch.height()),
               Qt::AlignLeft | Qt::AlignVCenter, Module1::InvalidRatingText.toString());
}

void RatingMapView::drawCrosshair(QPainter &p, const QRectF &plot) const
{
    // A black pen 2 px wider under a white one, so the outline shows on both dark and light cells.
    const auto outline = [&](RatingMap::Index at, int width) {
        const QRectF cell = cellRectIn(plot, at);
        p.setPen(QPen(Qt::black, width + 2));
        p.drawRect(cell);
        p.setPen(QPen(Qt::white, width));
        p.drawRect(cell);
    };
    p.save();
    p.setBrush(Qt::NoBrush);
    // The hover outline is skipped on the crosshair's own cell, which gets the wider outline
    // below.
    if (m_hover && m_hover != m_crosshair)
        outline(*m_hover, 1);
    if (m_crosshair) {
        const QPointF at = cellRectIn(plot, *m_crosshair).center();
        // Each line is drawn twice: translucent black 3 px, then white 1 px on top.
        for (const auto &[colour, width] : {std::pair{QColor(0, 0, 0, 160), 3}, {Qt::white, 1}}) {
            p.setPen(QPen(colour, width));
            p.drawLine(QPointF(plot.left(), at.y()), QPointF(plot.right(), at.y()));
            p.drawLine(QPointF(at.x(), plot.top()), QPointF(at.x(), plot.bottom()));
        }
        outline(*m_crosshair, 2);
    }
    p.restore();
}

void RatingMapView::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    // The cache is rebuilt when missing or when size × ratio has changed, for example after moving
    // to a screen with another scale. Because the pixmap carries the ratio, renderStill paints in
    // logical pixels.
    if (m_still.isNull() || m_still.size() != size() * ratio) {
        m_still = QPixmap(size() * ratio);
        m_still.setDevicePixelRatio(ratio);
        QPainter still(&m_still);
        renderStill(still, size());
    }
    QPainter p(this);
    p.drawPixmap(0, 0, m_still);
    // The crosshair and hover outline are drawn fresh on every paint, over the cached picture.
    if (m_map)
        drawCrosshair(p, geometryFor(size()).plot);
}

void RatingMapView::resizeEvent(QResizeEvent *event)
{
    // The layout depends on size, so the cache is dropped and rebuilt at the next paint.
    m_still = QPixmap();
    QWidget::resizeEvent(event);
}

void RatingMapView::changeEvent(QEvent *event)
{
    // The palette sets the colours, the font sets the layout and labels, and the language sets the
    // tr() texts, so each of these invalidates the cache.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange ||
        event->type() == QEvent::LanguageChange)
        m_still = QPixmap();
    QWidget::changeEvent(event);
}

int RatingMapView::legendWidth() const
{
    // Bar width 14, plus 10 for the tick and gap before labels, plus the widest tick label
    // measured as "00000+", plus Margin.
    return 14 + 10 + QFontMetrics(font()).horizontalAdvance(QStringLiteral("00000+")) + Margin;
}

QRegion RatingMapView::crosshairRegion(std::optional<RatingMap::Index> at) const
{
    if (!at)
        return {};
    const QRectF plot = geometryFor(size()).plot;
    const QRectF cell = cellRectIn(plot, *at);
    // The cell grown by 4 px covers the 4 px black outline pen. The 7 px strips cover the 3 px
    // lines across the plot, with a pixel to spare at each end.
    QRegion region(cell.toAlignedRect().adjusted(-4, -4, 4, 4));
    region += QRect(int(plot.left()) - 1, int(cell.center().y()) - 3, int(plot.width()) + 3, 7);
    region += QRect(int(cell.center().x()) - 3, int(plot.top()) - 1, 7, int(plot.height()) + 3);
    return region;
}

void RatingMapView::moveCrosshair(std::optional<RatingMap::Index> to)
{
    if (to == m_crosshair)
        return;
    // Only the two crosshairs' strips are drawn again, not the map.
    update(crosshairRegion(m_crosshair) + crosshairRegion(to));
    m_crosshair = to;
    setAccessibleName(to ? cellText(*to) : tr("Rating map"));
}

void RatingMapView::choose(RatingMap::Index index)
{
    emit settingChosen(RatingMap::fsbAt(index.column), RatingMap::multiplierAt(index.row));
}

void RatingMapView::mousePressEvent(QMouseEvent *event)
{
    // Other buttons go to QWidget; a left press outside the plot does nothing.
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    if (const auto at = cellAt(event->position())) {
        moveCrosshair(at);
        choose(*at);
    }
}

void RatingMapView::mouseMoveEvent(QMouseEvent *event)
{
    const auto at = cellAt(event->position());
    // Both the old and the new hover outline are repainted.
    if (at != m_hover) {
        update(crosshairRegion(m_hover) + crosshairRegion(at));
        m_hover = at;
    }
    if (!at) {
        QToolTip::hideText();
        return;
    }
    QToolTip::showText(event->globalPosition().toPoint(), cellText(*at), this);
    // Dragging with the left button chooses a setting only when the cell changes, so settingChosen
    // fires once per cell passed.
    if ((event->buttons() & Qt::LeftButton) && at != m_crosshair) {
        moveCrosshair(at);
        choose(*at);
    }
}

void RatingMapView::leaveEvent(QEvent *event)
{
    // Repaints the strip of the last hovered cell so its outline disappears.
    update(crosshairRegion(m_hover));
    m_hover.reset();
    QWidget::leaveEvent(event);
}

void RatingMapView::keyPressEvent(QKeyEvent *event)
{
    if (!m_map)
        return QWidget::keyPressEvent(event);
    // Without a crosshair, movement starts from a default Index. Shift or Ctrl turns Left/Right
    // and Page keys into 10 MHz jumps.
    RatingMap::Index at = m_crosshair.value_or(RatingMap::Index{});
    const bool across = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    // A page goes to the next 10 MHz or whole multiplier, as on the dials.
    const auto pageFsb = [&](int direction) {
        const int fsb = RatingMap::fsbAt(at.column);
        // For example, 213 MHz goes up to 220 and down to 210, while 210 goes down to 200. The
        // column is derived from the MHz value, one column per MHz.
        const int next = direction > 0 ? (fsb / 10 + 1) * 10 : (fsb - 1) / 10 * 10;
        at.column = next - RatingMap::MinFsb;
    };
    const auto pageMultiplier = [&](int direction) {
        // Rows are counted in half multipliers. For example, 11.5x is 23 halves and goes up to 24
        // (12x) or down to 22 (11x); 11x goes down to 20 (10x).
        const int halves = at.row + int(RatingMap::MinMultiplier * 2);
        const int next = direction > 0 ? (halves / 2 + 1) * 2 : (halves - 1) / 2 * 2;
        at.row = next - int(RatingMap::MinMultiplier * 2);
    };
    switch (event->key()) {
    case Qt::Key_Left:
        across ? pageFsb(-1) : void(--at.column);
        break;
    case Qt::Key_Right:
        across ? pageFsb(1) : void(++at.column);
        break;
    case Qt::Key_Up:
        ++at.row;
        break;
    case Qt::Key_Down:
        --at.row;
        break;
    case Qt::Key_PageUp:
        across ? pageFsb(1) : pageMultiplier(1);
        break;
    case Qt::Key_PageDown:
        across ? pageFsb(-1) : pageMultiplier(-1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter chooses the crosshair's setting without moving it, and returns before the clamp.
        if (m_crosshair)
            choose(*m_crosshair);
        return;
    default:
        return QWidget::keyPressEvent(event);
    }
    // Clamping last means a move or page past either edge stops at the edge.
    at.column = std::clamp(at.column, 0, RatingMap::Columns - 1);
    at.row = std::clamp(at.row, 0, RatingMap::Rows - 1);
    moveCrosshair(at);
}
