// Angles, rectangles, and where nodes stand in the world.
#pragma once

#include "engine/core/Geometry.h"

#include <initializer_list>
#include <vector>

namespace vellory {

class Node;

struct Geometry {
    static float radianToDegree(float radians) { return radians * 57.29578f; }
    static float degreeToRadian(float degrees) { return degrees * 0.017453292f; }
    /// The slope of the line through both points, from -pi/2 to pi/2.
    static float twoPointRadian(Vec2 p1, Vec2 p2);
    /// The direction from `p2` to `p1`, counter-clockwise, from 0 up to a full turn.
    static float twoPointRadianNormal(Vec2 p1, Vec2 p2);
    static float twoPointDegreeNormal(Vec2 p1, Vec2 p2) { return radianToDegree(twoPointRadianNormal(p1, p2)); }
    /// The smaller angle between two directions.
    static float subDegree(float a, float b);

    /// Scales a rectangle about its centre.
    static void zoomRect(Rect& rect, float factor);
    static Rect calculateAABBInWorld(const Node* node);
    static Rect combineAABBInWorld(const Rect& rect, const Node* node);
    /// The nodes up to the first null one.
    static Rect combineAABBInWorld(std::initializer_list<const Node*> nodes);

    static std::vector<Vec2> cloneCcpArray(const std::vector<Vec2>& points) { return points; }
    static void clearCcpArray(std::vector<Vec2>& points) { points.clear(); }
    static void releaseCcpArray(std::vector<Vec2>& points) { std::vector<Vec2>().swap(points); }

    /// Products and sums over the node and its ancestors.
    static Vec2 getNodeToWorldScale(const Node* node);
    static float getNodeToWorldRotation(const Node* node) { return getNodeToWorldRotationXY(node).x; }
    static Vec2 getNodeToWorldRotationXY(const Node* node);

    /// Changes the anchor so that an unrotated node stays where it is.
    static void setNodeAnchorPoint(Node* node, Vec2 anchor);
    /// Changes the anchor so that any node stays where it is.
    static void setNodeAnchorPoint2(Node* node, Vec2 anchor);
};

} // namespace vellory
