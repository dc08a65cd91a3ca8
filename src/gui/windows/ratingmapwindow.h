#pragma once

#include "ratingmap.h"
#include "settingsmodel.h"

#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class CopyOffer;
class QLabel;
class QLineEdit;
class QPushButton;
class RatingMapView;

// The rating map of the core now chosen: every dial setting at a glance, the limits of a
// board and a cooler, and the best setting within them. A framed window that follows the
// desktop's palette; it renders the model and asks for dial turns through a signal.
class RatingMapWindow : public QWidget
{
    Q_OBJECT

public:
    explicit RatingMapWindow(SettingsModel &model, QWidget *parent = nullptr);

    // The best setting's line as the main window's copy words a result; empty when none.
    QString bestLine() const;
    // The best valid setting within the limits, as the window says it.
    QString bestText() const;

    // The picture as shown, legend included; PNG at twice the size for print.
    bool savePng(const QString &path) const;
    bool saveSvg(const QString &path) const;
    // Every cell, in the terminal's --map columns.
    bool saveCsv(const QString &path) const;

signals:
    // The dials should go to this setting, as if turned there.
    void settingRequested(int fsb, double multiplier);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showModel();
    void limitsEdited();
    void save(const QString &filter, const QString &suffix);
    RatingMap::Limits readLimits() const;

    SettingsModel &m_model;
    std::shared_ptr<const RatingMap> m_map;
    std::optional<RatingMap::Index> m_best;

    RatingMapView *mapView = nullptr;
    QLineEdit *maxFsb = nullptr;   // "Max FSB" limit, empty for none
    QLineEdit *maxClock = nullptr; // "Max clock" limit, empty for none
    QLabel *bestLabel = nullptr;   // "Best within limits: …"
    QPushButton *savePngButton = nullptr;
    QPushButton *saveSvgButton = nullptr;
    QPushButton *saveCsvButton = nullptr;
    CopyOffer *m_copy = nullptr;
};
