// The fixture for skeleton tests: a small figure, written as "figure.json", "figure.atlas" and "figure.png".
#pragma once

#include "support/EngineTest.h"

namespace vellory {

/// The bone "elbow" is 100 right of the root. The red "arm" runs from x = 0 to 200 and bends there. The "badge", 40 by
/// 60, is green, or blue in the skin "night". The "dress" is a blank mesh of two cells from (0, -200) to (200, -100).
class SkeletonTest : public EngineTest {
protected:
    static constexpr Vec2 kPlace{300, 600};
    // The middle of the badge for a figure placed at kPlace: 300 - 60 + 10 = 250 and 600 + 85 + 15
    // = 700, from the bone "pin" and the attachment's own offset.
    static constexpr Vec2 kBadge = {250, 700};

    // The coloured regions sit two pixels inside bands of ten, so smoothed sampling at a region's
    // edge still finds its own colour: green takes x = 12 to 17 of the band from 10 to 19. "cloth"
    // gives a size but no place in the picture.
    static constexpr std::string_view kAtlas = "\nfigure.png\nformat: RGBA8888\n"
                                               "red\n  xy: 2, 2\n  size: 6, 6\n"
                                               "green\n  xy: 12, 2\n  size: 6, 6\n"
                                               "blue\n  xy: 22, 2\n  size: 6, 6\n"
                                               "cloth\n  blank: true\n  size: 20, 10\n";

    // The weights of the arm's middle pair add up to 4, not 1, so an even blend of root and elbow
    // needs them divided by their sum. In "shrug" the pin's scale of 2 by 3 also stretches the
    // badge's offset from (10, 15) to (20, 45), which moves its middle to (260, 730) for a figure
    // at kPlace.
    static constexpr std::string_view kJson = R"({
      "bones": [{"name": "root"}, {"name": "elbow", "parent": "root", "x": 100}, {"name": "pin", "parent": "root", "x": -60, "y": 85}],
      "slots": [{"name": "arm", "bone": "root", "attachment": "arm"}, {"name": "badge", "bone": "pin", "attachment": "badge"},
                {"name": "dress", "bone": "root", "attachment": "cloth"}],
      "skins": ["night"],
      "attachments": [
        {"kind": "mesh", "slot": "arm", "name": "arm", "region": "red",
         "points": [0, -10, 0, 10, 100, -10, 100, 10, 200, -10, 200, 10], "uvs": [0, 1, 0, 0, 0.5, 1, 0.5, 0, 1, 1, 1, 0],
         "triangles": [0, 1, 2, 1, 2, 3, 2, 3, 4, 3, 4, 5],
         "weights": [{"root": 1}, {"root": 1}, {"root": 2, "elbow": 2}, {"root": 2, "elbow": 2}, {"elbow": 1}, {"elbow": 1}]},
        {"kind": "linked", "slot": "arm", "name": "arm", "skin": "night", "region": "blue", "source": "arm"},
        {"kind": "region", "slot": "badge", "name": "badge", "region": "green", "x": 10, "y": 15, "width": 40, "height": 60},
        {"kind": "region", "slot": "badge", "name": "badge", "skin": "night", "region": "blue", "x": 10, "y": 15, "width": 40, "height": 60},
        {"kind": "mesh", "slot": "dress", "name": "cloth",
         "points": [0, -200, 0, -100, 100, -200, 100, -100, 200, -200, 200, -100], "uvs": [0, 1, 0, 0, 0.5, 1, 0.5, 0, 1, 1, 1, 0],
         "triangles": [0, 1, 2, 1, 2, 3, 2, 3, 4, 3, 4, 5]}],
      "animations": [
        {"name": "bend", "duration": 1, "timelines": [
          {"bone": "elbow", "property": "rotation", "keys": [[0, 0], [1, 90]]},
          {"property": "event", "keys": [[0, "yawn"], [0.5, "blink", "shut"], [1, "blink", "open"]]}]},
        {"name": "shrug", "duration": 0.5, "timelines": [
          {"bone": "elbow", "property": "rotation", "keys": [[0, -30]]},
          {"bone": "pin", "property": "scale", "keys": [[0, [2, 3]]]},
          {"slot": "badge", "property": "attachment", "keys": [[0, "badge"], [0.25, null]]},
          {"slot": "arm", "property": "alpha", "keys": [[0, 1], [0.5, 0.5]]},
          {"slot": "arm", "property": "color", "keys": [[0, [0.5, 1, 1]]]}]},
        {"name": "slide", "duration": 3, "timelines": [
          {"bone": "elbow", "property": "offset", "keys": [[0, [0, 0], "hold"], [1, [10, 0], [0.5, 0, 1, 0.5]], [2, [110, 0]], [3, [210, 40]]]}]}]})";

    // The base class has made the resource folder by now, so the files can be written here. The
    // colour bands must match the regions in kAtlas.
    SkeletonTest()
    {
        writePicture("figure.png", 30, 10,
                     [](int x, int) { return x < 10 ? Paint::kRed : (x < 20 ? Paint::kGreen : Paint::kBlue); });
        writeText("figure.atlas", kAtlas);
        writeText("figure.json", kJson);
    }
};

/// Matches a `Vec2` within a twentieth of a point.
MATCHER_P2(IsAt, x, y, "")
{
    *result_listener << "which is at " << arg.x << ", " << arg.y;
    // Errors in both axes add up: off by 0.03 each way is 0.042 and matches, 0.04 each way is
    // 0.057 and does not.
    return glm::distance(arg, Vec2(x, y)) < 0.05f;
}

} // namespace vellory
