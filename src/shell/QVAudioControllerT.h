// Plays sound effects by their table key, with the row's choice of file, delay, time limit and exclusions.
#pragma once

#include "content/tables/ConfigDataTemplate.h"
#include "engine/core/Scheduler.h"
#include "framework/utils/Audio.h"
#include "framework/utils/Random.h"
#include "framework/utils/Strings.h"

#include <algorithm>
#include <map>

namespace vellory {

/// The play state of one key.
struct ConParam {
    // `Delayed` waits to start and `Timed` sounds until its duration runs out. `Done` has no
    // countdown left, though the effect may still be sounding. `PlayNow` marks an entry that was
    // preloaded but not played, and `tick` passes it by.
    enum class State { PlayNow, Delayed, Timed, Done };

    // `QVAudioControllerT::play` fills the fields by position, so their order here must match its
    // list.
    int effectId = kInvalidAudioId;
    float duration = 0;
    float delay = 0;
    std::string effectKey = "none";
    bool paused = false;
    bool loop = true;
    State state = State::PlayNow;
    float volume = 1;

    void start();
    void tick(float dt);
    void finish();
    bool isSounding() const;
};

// Keeps one `ConParam` for each key and moves them all on from a single scheduled tick. The
// entries are made when a key is preloaded, which `play` does by itself if nobody did it earlier.
template <class Row>
class QVAudioControllerT {
public:
    QVAudioControllerT() = default;
    QVAudioControllerT(const QVAudioControllerT&) = delete;
    // The scheduled tick holds `this`, and would run on a dead object if it were left in place.
    ~QVAudioControllerT() { Scheduler::getInstance().unscheduleAll(this); }

    /// The effect's id, or -1 when nothing plays.
    int play(const std::string& key)
    {
        const Row* row = Table::Tem(key);
        return row ? play(key, row->duration, row->delay, row->loop, row, row->volume) : kInvalidAudioId;
    }

    /// A null row is looked up. A delayed play answers with the id of the key's previous one.
    int play(const std::string& key, float duration, float delay, bool loop, const Row* row, float volume)
    {
        // The tick starts delayed plays and ends timed ones. The first call also seeds the random
        // numbers, so it comes before a file is chosen.
        startTicking();
        row = row ? row : Table::Tem(key);
        if (!row || isExcluded(*row))
            return kInvalidAudioId;

        preloadOne(key);
        ConParam& param = getFreeConParam(key);
        const std::string effectKey = Audio::getEffectKeyByFileName(getSoundFilePath(key, row));
        // The old effect id is kept until `start` replaces it. A delay of 0.25 runs out on the
        // third tick of 0.1 s: 0.15, 0.05, -0.05.
        param = {param.effectId, duration, delay, effectKey, false, loop, ConParam::State::Delayed, volume};
        if (delay <= 0)
            param.start();
        return param.effectId;
    }

    // A delayed play that has not started does not count; the answer then depends on the key's
    // previous effect.
    bool isPlaying(const std::string& key) const
    {
        const auto found = m_params.find(key);
        return found != m_params.end() && found->second.isSounding();
    }

    void stop(const std::string& key)
    {
        if (const auto found = m_params.find(key); found != m_params.end()) {
            // This also cancels a delayed play, which would otherwise still start at a later tick.
            found->second.finish();
            Audio::stopEffect(found->second.effectId);
        }
    }

    /// Spares the music.
    void stopAll()
    {
        for (auto& [key, param] : m_params)
            param.finish();
        Audio::stopAllEffect();
    }

    /// Stops and forgets everything, as between two scenes.
    void releaseAll()
    {
        stopAll();
        // The entries must go together with the loaded files: `preloadOne` skips a key that has an
        // entry, so one left behind would keep its files from being loaded again.
        m_params.clear();
        Audio::clearAllEffect();
        m_fileReferences.clear();
        m_lastChoices.clear();
    }

    void preload(const std::string& group)
    {
        for (const Row* row : Table::Lis(group))
            preloadOne(row->key);
    }

    // The entry in `m_params` marks the key as done, so a repeated call changes nothing. Files are
    // counted across keys, and one that two keys share is loaded for the first of them.
    void preloadOne(const std::string& key)
    {
        const Row* row = Table::Tem(key);
        if (!row || !m_params.try_emplace(key).second)
            return;
        for (const std::string& file : filesOf(*row))
            if (m_fileReferences[file]++ == 0)
                Audio::addEffect(file);
    }

    /// One of the row's files, by its play mode; empty for a key without a row.
    std::string getSoundFilePath(const std::string& key, const Row* row = nullptr)
    {
        row = row ? row : Table::Tem(key);
        if (!row)
            return {};
        const std::vector<std::string> files = filesOf(*row);
        return files[choose(key, row->playMode, static_cast<int>(files.size()))];
    }

    ConParam& getFreeConParam(const std::string& key) { return m_params[key]; }

    /// Appends the pieces between separators, empty ones included.
    static void split(const std::string& text, const std::string& separator, std::vector<std::string>& out)
    {
        std::ranges::move(Strings::fields(text, separator), std::back_inserter(out));
    }

    void tick(float dt)
    {
        for (auto& [key, param] : m_params)
            param.tick(dt);
    }

private:
    using Table = ConfigDataTemplate<Row>;

    static std::vector<std::string> filesOf(const Row& row) { return Strings::fields(row.files, ":"); }

    void startTicking()
    {
        constexpr float kTickSeconds = 0.1f;
        Scheduler& scheduler = Scheduler::getInstance();
        if (scheduler.isScheduled(this, "tick"))
            return;
        Random::randomize();
        scheduler.schedule(this, "tick", [this](float dt) { tick(dt); }, {kTickSeconds});
    }

    // A row that lists its own key cannot be started again while it sounds.
    bool isExcluded(const Row& row) const
    {
        return std::ranges::any_of(Strings::fields(row.exclusiveKeys, ","),
                                   [this](const std::string& key) { return isPlaying(key); });
    }

    // Returns an index below `count`. "Order" begins at 0 and wraps round after the last file,
    // "NoRepetitionRandom" avoids the file played last, and another mode is a plain draw that
    // leaves no memory.
    int choose(const std::string& key, const std::string& mode, int count)
    {
        const int drawn = Random::randomInt(count);
        const bool inOrder = mode == "Order";
        if (!inOrder && mode != "NoRepetitionRandom")
            return drawn;

        const auto [entry, isFirst] = m_lastChoices.try_emplace(key, inOrder ? 0 : drawn);
        int& last = entry->second;
        if (isFirst || count < 2)
            return last = std::min(last, count - 1);
        if (inOrder)
            return last = (last + 1) % count;
        // Draws among the other files by stepping over the last one: of 3 files with 1 played
        // last, a draw of 0 stays 0 and a draw of 1 becomes 2.
        const int other = Random::randomInt(count - 1);
        return last = other < last ? other : other + 1;
    }

    std::map<std::string, ConParam> m_params;
    std::map<std::string, int> m_fileReferences;
    std::map<std::string, int> m_lastChoices;
};

} // namespace vellory
