// The settings store: small values by key, kept in the writable folder between runs. Main thread only.
#pragma once

#include "engine/core/Value.h"

namespace vellory {

class Settings {
public:
    /// The store of the current writable folder, read on first use.
    static Settings& getInstance();

    bool has(std::string_view key) const { return m_values.contains(key); }
    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    /// Changes a value in memory; it reaches the disk at the next flush.
    void set(std::string_view key, Value value);
    /// Changes a value and flushes at once.
    void save(std::string_view key, Value value);
    /// Writes the store if anything changed.
    void flush();

private:
    void open(std::string path);

    std::string m_path;
    ValueMap m_values;
    bool m_changed = false;
};

} // namespace vellory
