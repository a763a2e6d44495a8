// Reads path files of cubic Bezier curves, as points along them or as actions that travel them.
#pragma once

#include "engine/core/Geometry.h"

#include <string>
#include <vector>

namespace vellory {

class Action;

struct PathPoint {
    Vec2 point;
    Vec2 incoming;
    Vec2 outgoing;
};

/// Each reader gives one list for each curve of the file; and none, after a log line, when the file is malformed.
struct BezierPaths {
    static std::vector<std::vector<PathPoint>> preReadBezierPlist(const std::string& file);
    static std::vector<std::vector<Vec2>> readBezierPonitsFromPlist(const std::string& file, int spacing, int samples);
    /// A placement, then a move of `duration` for each segment. When `closed`, the last move goes to the file's first
    /// point instead. The actions are autoreleased.
    static std::vector<std::vector<Action*>> readBezierActionPlist(const std::string& file, float duration,
                                                                   bool closed);

    /// Appends about one point for every `spacing` of length, which is estimated from `samples` steps. The points are
    /// even in the curve's parameter and stop short of p3.
    static void getPointVector(std::vector<Vec2>& out, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, int spacing, int samples);
};

} // namespace vellory
