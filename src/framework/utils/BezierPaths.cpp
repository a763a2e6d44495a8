/*
 * Reads path files, in which curves list shared points by index, and turns them into points,
 * sampled positions or bezier actions. A file is parsed as a whole, and a missing or malformed one
 * gives an empty path, so the readers then loop over nothing. Sampling works on the resolved
 * points, while the action reader needs the indexes themselves and goes back to the parsed file.
 */
#include "framework/utils/BezierPaths.h"

#include "engine/actions/Actions.h"
#include "engine/actions/Interpolation.h"
#include "engine/core/Numbers.h"
#include "engine/files/Plist.h"
#include "framework/utils/DebugLog.h"
#include "framework/utils/Strings.h"

#include <algorithm>

namespace vellory {

namespace {

struct PathFile {
    std::vector<PathPoint> points;
    std::vector<std::vector<int>> curves; // of valid indexes
};

Vec2 parsePosition(std::string_view text)
{
    Vec2 position;
    Strings::parsePositionCString(text, position.x, position.y);
    return position;
}

std::optional<PathFile> parse(const ValueMap& keys)
{
    PathFile path;
    for (const Value& entry : valueAt(keys, "points").asVector()) {
        const auto positions = Strings::split(entry.asString(), "|");
        // One entry with fewer than three positions refuses the whole file; further positions are
        // ignored.
        if (positions.size() < 3)
            return {};
        path.points.push_back({parsePosition(positions[0]), parsePosition(positions[1]), parsePosition(positions[2])});
    }
    for (const Value& entry : valueAt(keys, "curves").asVector()) {
        std::vector<int>& curve = path.curves.emplace_back();
        Strings::parseIntString(entry.asString(), curve);
        // The points are read first, so the indexes can be checked against them: with 4 points, 0
        // to 3 are valid. Later lookups rely on this and check nothing.
        if (std::ranges::any_of(curve, [&](int index) { return index < 0 || index >= std::ssize(path.points); }))
            return {};
    }
    if (path.points.empty() || path.curves.empty())
        return {};
    return path;
}

void reportMalformed(const std::string& file)
{
    debugLog("malformed path file", file);
}

PathFile read(const std::string& file)
{
    const auto keys = Plist::read(file);
    const auto path = keys ? parse(*keys) : std::nullopt;
    // Only a file that was read but could not be parsed is reported here.
    if (keys && !path)
        reportMalformed(file);
    return path.value_or(PathFile());
}

} // namespace

std::vector<std::vector<PathPoint>> BezierPaths::preReadBezierPlist(const std::string& file)
{
    const PathFile path = read(file);
    std::vector<std::vector<PathPoint>> curves;
    for (const std::vector<int>& indexes : path.curves) {
        auto& curve = curves.emplace_back();
        for (const int index : indexes)
            curve.push_back(path.points[index]);
    }
    return curves;
}

std::vector<std::vector<Vec2>> BezierPaths::readBezierPonitsFromPlist(const std::string& file, int spacing, int samples)
{
    std::vector<std::vector<Vec2>> lists;
    for (const std::vector<PathPoint>& curve : preReadBezierPlist(file)) {
        auto& list = lists.emplace_back();
        for (std::size_t i = 1; i < curve.size(); ++i)
            getPointVector(list, curve[i - 1].point, curve[i - 1].outgoing, curve[i].incoming, curve[i].point, spacing,
                           samples);
        // Each segment leaves out its own end, where the next one begins, so joints appear once
        // and only the last point is added here. A curve of one point gives an empty list, which
        // keeps the lists in step with the curves.
        if (curve.size() > 1)
            list.push_back(curve.back().point);
    }
    return lists;
}

std::vector<std::vector<Action*>> BezierPaths::readBezierActionPlist(const std::string& file, float duration,
                                                                     bool closed)
{
    const auto [points, curves] = read(file);
    std::vector<std::vector<Action*>> lists;
    for (const std::vector<int>& curve : curves) {
        auto& actions = lists.emplace_back();
        // The node is put on the first point before it moves along the segments.
        if (!curve.empty())
            actions.push_back(place(points[curve.front()].point));

        for (std::size_t i = 1; i < curve.size(); ++i) {
            // A segment leaves from the point before its end in the file, whichever came before it in the curve.
            const bool closes = closed && i + 1 == curve.size();
            // Index 0 has no point before it to leave from. The closing segment is exempt, as it
            // does not use the index. On failure the lists already built are dropped too.
            if (!closes && curve[i] == 0) {
                reportMalformed(file);
                return {};
            }
            // With four points and a closed curve 0 1 2 3 0, the last segment runs from point 3 to
            // point 0.
            const PathPoint& from = closes ? points.back() : points[curve[i] - 1];
            const PathPoint& to = closes ? points.front() : points[curve[i]];
            // The duration is that of one segment, so four segments of 2 seconds take 8 when run
            // in order.
            actions.push_back(bezierTo(duration, {to.point, from.outgoing, to.incoming}));
        }
    }
    return lists;
}

void BezierPaths::getPointVector(std::vector<Vec2>& out, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, int spacing, int samples)
{
    const auto at = [&](int step, int steps) {
        return bezierPoint(p0, p1, p2, p3, static_cast<float>(step) / static_cast<float>(steps));
    };

    // With fewer than two samples the loop below would not run, and a length of 0 would give no
    // points.
    samples = std::max(samples, 2);
    float length = 0;
    for (int step = 1; step < samples; ++step)
        length += glm::distance(at(step - 1, samples), at(step, samples));

    // A length of 95 with a spacing of 10 gives 9 points, at 0, 1/9 and so on up to 8/9. They are
    // even in the curve's parameter and not in distance, so their gaps can differ. A length below
    // the spacing gives none.
    const int count = truncateToInt(length / static_cast<float>(std::max(spacing, 1)));
    for (int step = 0; step < count; ++step)
        out.push_back(at(step, count));
}

} // namespace vellory
