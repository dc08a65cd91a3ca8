#pragma once

#include "ratingmap.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <memory>
#include <optional>

class QPainter;

// The picture of a rating map: a cell per setting coloured by its rating, a legend, lines of
// equal clock, the stock models of the core, the limits' shade and the crosshair. Points and
// keys pick settings; the view only reports them.
class RatingMapView : public QWidget
{
    Q_OBJECT

public:
    explicit RatingMapView(QWidget *parent = nullptr);

    void setMap(std::shared_ptr<const RatingMap> map);
    const RatingMap *map() const { return m_map.get(); }

    // The setting the dials are at; the crosshair goes there. None off the map's steps.
    void setCurrent(std::optional<RatingMap::Index> current);
    // Where the crosshair is: the current setting, or where the keys have moved it since.
    std::optional<RatingMap::Index> crosshair() const { return m_crosshair; }
    void setLimits(const RatingMap::Limits &limits, std::optional<RatingMap::Index> best);

    // A setting as the main window words it: "210MHz × 11.5x = 2415MHz → 3700+".
    QString cellText(RatingMap::Index index) const;
    // The cell under a point of the view; none outside the plot.
    std::optional<RatingMap::Index> cellAt(QPointF point) const;
    // The centre of a cell, in the view's pixels.
    QPointF cellCentre(RatingMap::Index index) const;

    // The whole picture, legend included, as on screen; for the screen, PNG and SVG alike.
    void render(QPainter &painter, QSize size) const;

    QSize sizeHint() const override { return {640, 420}; }
    QSize minimumSizeHint() const override { return {360, 240}; }

    // Viridis, from its published anchors: 0 the lowest rating, 1 the highest.
    static QColor scaleColour(double t);

signals:
    // A click, a drag or Enter: the dials should go to this setting.
    void settingChosen(int fsb, double multiplier);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Geometry
    {
        QRectF plot;
        QRectF legend;
    };
    Geometry geometryFor(QSize size) const;
    int legendWidth() const;
    QPointF centreIn(const QRectF &plot, double fsb, double multiplier) const;
    QRectF cellRectIn(const QRectF &plot, RatingMap::Index index) const;
    void rebuildImage();
    void moveCrosshair(std::optional<RatingMap::Index> to);
    // The strips a crosshair and its outline cover, to repaint only those.
    QRegion crosshairRegion(std::optional<RatingMap::Index> at) const;
    void choose(RatingMap::Index index);

    void drawCells(QPainter &p, const QRectF &plot) const;
    void drawClockLines(QPainter &p, const QRectF &plot) const;
    void drawLimits(QPainter &p, const QRectF &plot) const;
    void drawStockModels(QPainter &p, const QRectF &plot) const;
    void drawAxes(QPainter &p, const QRectF &plot) const;
    void drawLegend(QPainter &p, const QRectF &legend) const;
    void drawCrosshair(QPainter &p, const QRectF &plot) const;
    // Everything but the crosshair and the hover outline.
    void renderStill(QPainter &p, QSize size) const;

    std::shared_ptr<const RatingMap> m_map;
    QImage m_image; // one pixel per cell, the highest multiplier on top
    // The still picture at the view's size; a moving crosshair draws over a copy of it.
    QPixmap m_still;
    int m_lowest = 0;
    int m_highest = 0;
    std::optional<RatingMap::Index> m_crosshair;
    std::optional<RatingMap::Index> m_hover;
    std::optional<RatingMap::Index> m_best;
    RatingMap::Limits m_limits;
};
