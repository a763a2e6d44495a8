// Actions made of other actions. Any step may stop or restart the whole from inside.
#include "engine/actions/Actions.h"

#include <algorithm>
#include <optional>

namespace vellory {
namespace {

// Holds the parts, without the null ones, and two facts that let a subclass notice in the middle
// of a step that a part has acted on the whole: a stopped flag and a count of starts.
class Composite : public Action {
public:
    explicit Composite(const std::vector<Action*>& parts)
    {
        for (Action* part : parts)
            if (part)
                m_parts.emplace_back(part);
    }

    void startWithTarget(Node* target) override
    {
        Action::startWithTarget(target);
        m_stopped = false;
        ++m_starts;
    }

    void stop() override
    {
        // Passed on to the parts, so that composites nested inside stop as well.
        m_stopped = true;
        for (Action* part : m_parts)
            part->stop();
    }

protected:
    const std::vector<RefPtr<Action>>& getParts() const { return m_parts; }
    bool isStopped() const { return m_stopped; }
    // After a stop only instant steps go on, so a call can still follow the removal of the node.
    bool mayStep(const Action& part) const { return !m_stopped || dynamic_cast<const InstantAction*>(&part); }

    /// The time that the part left over; nothing when it started the whole afresh.
    std::optional<float> stepPart(Action& part, float dt)
    {
        // A part may call startWithTarget() on the whole while it steps. The count then differs
        // and the caller has to return at once, or it would advance a position that has just been
        // reset.
        const unsigned starts = m_starts;
        const float leftOver = part.step(dt);
        return starts == m_starts ? std::optional(leftOver) : std::nullopt;
    }

private:
    std::vector<RefPtr<Action>> m_parts;
    unsigned m_starts = 0;
    bool m_stopped = false;
};

class Sequence : public Composite {
public:
    using Composite::Composite;

    void startWithTarget(Node* target) override
    {
        Composite::startWithTarget(target);
        m_index = 0;
        m_stepStarted = false;
    }

    // With 0.5 seconds to spend and 0.3 left of a delay, the next step gets the other 0.2 in the
    // same call. Each step starts only when its turn comes, so it meets the node as the earlier
    // ones left it. Without any steps the whole dt comes back.
    float step(float dt) override
    {
        for (; !isDone(); ++m_index, m_stepStarted = false) {
            Action& current = *getParts()[m_index];
            if (!mayStep(current))
                return 0;
            if (!std::exchange(m_stepStarted, true))
                current.startWithTarget(getTarget());
            const std::optional<float> leftOver = stepPart(current, dt);
            if (!leftOver || !current.isDone())
                return 0;
            dt = *leftOver;
        }
        return dt;
    }

    bool isDone() const override { return m_index == getParts().size(); }

private:
    std::size_t m_index = 0;
    bool m_stepStarted = false;
};

class Spawn : public Composite {
public:
    using Composite::Composite;

    void startWithTarget(Node* target) override
    {
        Composite::startWithTarget(target);
        for (Action* part : getParts())
            part->startWithTarget(target);
    }

    float step(float dt) override
    {
        // The part that ends last decides: parts of 0.2 and 0.6 seconds given 1 second leave 0.8
        // and 0.4, so 0.4 is passed on. Parts that were done before this step are skipped and do
        // not lower it.
        float leastLeftOver = dt;
        for (Action* part : getParts()) {
            if (part->isDone() || !mayStep(*part))
                continue;
            const std::optional<float> leftOver = stepPart(*part, dt);
            if (!leftOver)
                return 0;
            leastLeftOver = std::min(leastLeftOver, *leftOver);
        }
        return leastLeftOver;
    }

    bool isDone() const override { return std::ranges::all_of(getParts(), &Action::isDone); }
};

// Runs one part over and over, carrying time left over into the next round. A null round turns the
// count into zero, so that once started it is done and step() does not reach for the part that is
// not there.
class Repeat : public Composite {
public:
    /// No count repeats for ever.
    Repeat(Action* round, std::optional<int> times) : Composite({round}), m_times(round ? times : 0) {}

    void startWithTarget(Node* target) override
    {
        Composite::startWithTarget(target);
        m_roundsLeft = m_times;
        m_roundStarted = false;
    }

    float step(float dt) override
    {
        while (!isDone()) {
            if (isStopped())
                return 0;
            Action& round = *getParts().front();
            const bool isFresh = !std::exchange(m_roundStarted, true);
            if (isFresh)
                round.startWithTarget(getTarget());
            const std::optional<float> leftOver = stepPart(round, dt);
            if (!leftOver || !round.isDone())
                return 0;

            m_roundStarted = false;
            // Rounds of 0.3 seconds given 1 second end three times, and a fourth gets the last
            // 0.1. An endless repeat has no count to end this loop, so it leaves when no time is
            // left or when a round begun in this pass gave back all it got.
            if (m_roundsLeft)
                --*m_roundsLeft;
            else if (*leftOver <= 0 || (isFresh && *leftOver >= dt))
                return 0; // Endless rounds that take no time run once a frame.
            dt = *leftOver;
        }
        return dt;
    }

    bool isDone() const override { return m_roundsLeft && *m_roundsLeft <= 0; }

private:
    // Kept apart from the running count, so that a restart gets the full number again.
    std::optional<int> m_times;
    std::optional<int> m_roundsLeft;
    bool m_roundStarted = false;
};

} // namespace

Action* sequence(const std::vector<Action*>& steps)
{
    return makeAutoreleased<Sequence>(steps);
}

Action* spawn(const std::vector<Action*>& parts)
{
    return makeAutoreleased<Spawn>(parts);
}

Action* repeat(Action* action, int times)
{
    return makeAutoreleased<Repeat>(action, times);
}

Action* repeatForever(Action* action)
{
    return makeAutoreleased<Repeat>(action, std::nullopt);
}

TimedAction* delay(float seconds)
{
    return makeAutoreleased<DelayAction>(seconds);
}

} // namespace vellory
