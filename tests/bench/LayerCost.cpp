/*
 * Finds the cost of a layer by drawing the scene with it and without it in turn and subtracting.
 * `measureUnder` makes a `Survey`, which first times the whole scene and then walks down from the
 * root's children. That first timing has to come before the walk, because the walk weighs a layer
 * against it when deciding whether to go deeper. A row is added before the walk descends, which
 * puts parents ahead of their children. A node is shown again after each hidden frame, so the tree
 * ends as visible as it began.
 */
#include "bench/LayerCost.h"

#include "drive/Driver.h"
#include "drive/Inspection.h"
#include "engine/app/Director.h"
#include "engine/app/Window.h"
#include "engine/render/Renderer.h"
#include "shop/model/Model.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <ctime>

namespace vellory {

namespace {

// Depth starts at 0, so the deepest rows are at depth 3: there `3 + 1 < 4` fails and the layer
// stays closed.
constexpr int kDeepest = 4;
constexpr int kMostChildrenOpened = 12;
constexpr double kShareOpened = 0.25;

double processorMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Frame {
    double wallMs = 0;
    double processorMs = 0;
    RenderStats stats;

    // Both clocks stop before the statistics are fetched and the background loads finished, so
    // neither counts in the frame's times.
    static Frame draw()
    {
        Frame frame;
        const auto start = std::chrono::steady_clock::now();
        const double processorStart = processorMilliseconds();
        Director::getInstance().draw();
        Window::finishDrawing();
        frame.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        frame.processorMs = processorMilliseconds() - processorStart;
        frame.stats = Director::getInstance().getRenderer().getStats();
        Driver::finishBackgroundLoads();
        return frame;
    }
};

// Needs at least one sample. An even count gives the upper of the two middle values: 1, 2, 3, 4
// gives 3.
double median(std::vector<double> samples)
{
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

std::string nameOf(const Node& node)
{
    std::string name = classNameOf(node);
    if (const auto* model = dynamic_cast<const Model*>(&node))
        return name + " " + model->getModelName();
    // A path without a slash is kept whole, since `npos + 1` wraps round to 0.
    if (const std::string picture = pictureOf(node); !picture.empty())
        return name + " " + picture.substr(picture.rfind('/') + 1);
    return node.getName().empty() ? name : name + " " + node.getName();
}

class Survey {
public:
    // With three samples, a single slow frame sorts to the end and cannot be the median.
    explicit Survey(int frames) : m_frames(std::max(frames, 3)), m_screen(screenPixels()) {}

    std::vector<LayerCost> under(Node& root)
    {
        std::vector<double> frames;
        for (int i = 0; i < m_frames; ++i)
            frames.push_back(Frame::draw().wallMs);
        m_frameMs = median(frames);
        for (Node* child : root.getChildren())
            visit(*child, 0);
        return std::move(m_costs);
    }

private:
    static double screenPixels()
    {
        const PixelRect screen = Director::getInstance().getView().getRenderTarget().extent;
        return static_cast<double>(screen.width) * screen.height;
    }

    void visit(Node& node, int depth)
    {
        // A hidden node must be left out, because the measurement ends by making its node visible.
        if (!node.isVisible())
            return;
        // Turn about, so that whatever else the machine does weighs on both alike.
        std::vector<double> wallWith, wallWithout, processorWith, processorWithout;
        RenderStats with, without;
        for (int i = 0; i < m_frames; ++i) {
            const Frame shown = Frame::draw();
            node.setVisible(false);
            const Frame hidden = Frame::draw();
            node.setVisible(true);
            wallWith.push_back(shown.wallMs);
            wallWithout.push_back(hidden.wallMs);
            processorWith.push_back(shown.processorMs);
            processorWithout.push_back(hidden.processorMs);
            // Counts are taken from the last pair alone; only the times are medians.
            with = shown.stats;
            without = hidden.stats;
        }
        // A layer that changes neither count gets no row, and its children are not visited either.
        if (with.drawCalls == without.drawCalls && with.vertices == without.vertices)
            return;
        const LayerCost cost{.name = nameOf(node),
                             .depth = depth,
                             .drawCalls = with.drawCalls - without.drawCalls,
                             .blendedScreens = (with.blendedPixels - without.blendedPixels) / m_screen,
                             .opaqueScreens = (with.opaquePixels - without.opaquePixels) / m_screen,
                             .wallMs = median(wallWith) - median(wallWithout),
                             .processorMs = median(processorWith) - median(processorWithout)};
        m_costs.push_back(cost);
        // In a frame of 8 ms a layer must cost 2 ms to be opened. Layers at depth 0 are opened
        // whatever their cost or number of children.
        const bool opens = depth + 1 < kDeepest && node.getChildren().size() <= kMostChildrenOpened &&
                           cost.wallMs >= kShareOpened * m_frameMs;
        if (opens || depth == 0)
            for (Node* child : node.getChildren())
                visit(*child, depth + 1);
    }

    int m_frames;
    double m_screen;
    double m_frameMs = 0;
    std::vector<LayerCost> m_costs;
};

} // namespace

std::vector<LayerCost> LayerCost::measureUnder(Node& root, int frames)
{
    return Survey(frames).under(root);
}

} // namespace vellory
