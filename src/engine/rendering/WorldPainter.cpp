/*
 * Rebuilds a queue of visible renderers for each Draw, sorts it by key and draws in that order.
 * The queue holds plain pointers, which are used only within the call that gathered them.
 */
#include "engine/rendering/WorldPainter.h"

#include <algorithm>

#include "engine/objects/Node.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Roster.h"

namespace lodestep {

void WorldPainter::Draw(const Camera& camera, Batcher& batcher) {
    m_Queue.clear();
    Roster<Renderer>::ForEachRunning([this](Renderer& renderer) { Enqueue(renderer); });
    std::sort(m_Queue.begin(), m_Queue.end(),
              [](const Entry& a, const Entry& b) { return a.m_Key < b.m_Key; });
    const Affine worldToScreen = camera.WorldToScreen();
    for (const Entry& entry : m_Queue) {
        entry.m_Renderer->Draw(batcher, worldToScreen);
    }
}

void WorldPainter::Enqueue(Renderer& renderer) {
    const Pose& pose = renderer.GetPose();
    const float z = renderer.GetNode().Position().z;
    // A NaN depth compares with nothing and would break the ordering that std::sort requires.
    if (!pose.visible || std::isnan(z)) {
        return;
    }
    // Widened first, so that adding two ints can't overflow.
    const int64_t order = int64_t{renderer.SortingOrder()} + pose.order;
    // Larger z is drawn earlier: z 5 gives -5, ahead of -1 for z 1. The queue size makes each key
    // distinct, so ties keep the roster's order.
    m_Queue.push_back(
        {{renderer.GetSortingLayer(), order, renderer.RenderQueue(), -z, m_Queue.size()},
         &renderer});
}

}  // namespace lodestep
