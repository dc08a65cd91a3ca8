/*
 * Holds the settings and the rating last shown for them. write changes settings unrated, apply
 * changes them and then calls UpdateRating, and restore puts a saved pair back unrated;
 * UpdateRating and restore both emit changed.
 */
#include "settingsmodel.h"

SettingsModel::SettingsModel(const NumberFormat &format, QObject *parent)
    : QObject(parent), m_format(format)
{
}

void SettingsModel::write(const std::function<void(CpuSettings &)> &change)
{
    change(m_settings);
}

void SettingsModel::UpdateRating()
{
    m_rating = Module1::rate(m_settings, m_format);
    if (m_rating.valid)
        m_settings.interface = m_rating.interface;
    emit changed();
}

void SettingsModel::apply(const std::function<void(CpuSettings &)> &change)
{
    change(m_settings);
    UpdateRating();
}

void SettingsModel::restore(const State &state)
{
    m_settings = state.settings;
    m_rating = state.rating;
    emit changed();
}
