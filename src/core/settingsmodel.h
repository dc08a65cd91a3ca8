#pragma once

#include "cpu_settings.h"
#include "rating_engine.h"

#include <QObject>

#include <functional>

// The one owner of the current settings and of the rating they last gave. Every window that
// shows or changes them holds this model: changes come in through its functions, the rating
// goes out through `changed()`. Nothing climbs back through the window that made a change.
class SettingsModel : public QObject
{
    Q_OBJECT

public:
    explicit SettingsModel(const NumberFormat &format, QObject *parent = nullptr);

    const CpuSettings &settings() const { return m_settings; }
    // The rating the windows show: the one the last UpdateRating gave, which the settings may
    // have moved away from since (a stock model chosen but not yet applied).
    const Rating &rating() const { return m_rating; }
    const NumberFormat &format() const { return m_format; }

    // Changes settings without rating them; what is shown stays until the next UpdateRating.
    void write(const std::function<void(CpuSettings &)> &change);
    // Rates the settings as they are now, writes the socket a valid rating derives, and tells
    // every view.
    void UpdateRating();
    // Changes settings, then rates them.
    void apply(const std::function<void(CpuSettings &)> &change);

    // The settings and what was shown for them, to put back when a window is cancelled.
    struct State
    {
        CpuSettings settings;
        Rating rating;
    };
    State state() const { return {m_settings, m_rating}; }
    void restore(const State &state);

signals:
    // A new rating, or an old one put back.
    void changed();

private:
    NumberFormat m_format;
    CpuSettings m_settings;
    Rating m_rating;
};
