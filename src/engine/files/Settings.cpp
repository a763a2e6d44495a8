/*
 * Keeps key-value settings in memory and stores them in a property list inside the writable
 * folder. Changes only mark the values as changed until a flush writes the whole map.
 */
#include "engine/files/Settings.h"

#include "engine/core/Immortal.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Plist.h"

namespace vellory {

Settings& Settings::getInstance()
{
    Settings& settings = immortal<Settings>();
    // Checked on each call, so a new writable path loads that folder's settings. Flush before
    // changing it: opening replaces the values in memory.
    if (std::string path = FileUtils::getWritablePath() + "settings.plist"; path != settings.m_path)
        settings.open(std::move(path));
    return settings;
}

bool Settings::getBool(std::string_view key, bool fallback) const
{
    return has(key) ? valueAt(m_values, key).asBool() : fallback;
}

int Settings::getInt(std::string_view key, int fallback) const
{
    return has(key) ? valueAt(m_values, key).asInt() : fallback;
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const
{
    return has(key) ? valueAt(m_values, key).asString() : std::string(fallback);
}

void Settings::set(std::string_view key, Value value)
{
    Value& entry = m_values[std::string(key)];
    // Compared before the move below. `|=` keeps an earlier unsaved change pending.
    m_changed |= entry != value;
    entry = std::move(value);
}

void Settings::save(std::string_view key, Value value)
{
    set(key, std::move(value));
    flush();
}

void Settings::flush()
{
    // A failed write leaves the mark set, so the next flush tries again.
    if (m_changed)
        m_changed = !Plist::write(m_path, m_values);
}

void Settings::open(std::string path)
{
    m_path = std::move(path);
    m_changed = false;
    // Checking first keeps a first run, with no file yet, from logging an error.
    m_values = FileUtils::fileExists(m_path) ? Plist::read(m_path).value_or(ValueMap()) : ValueMap();
}

} // namespace vellory
