// Draws every running renderer as a camera sees it, from back to front.
#pragma once

#include <vector>

#include "engine/rendering/Renderer.h"

namespace lodestep {

class Camera;

class WorldPainter {
public:
    void Draw(const Camera& camera, Batcher& batcher);

private:
    // Earlier members decide first.
    struct SortKey {
        SortingLayer m_Layer;
        int64_t m_Order;
        int m_RenderQueue;
        float m_Nearness;
        size_t m_Age;

        // NOLINTNEXTLINE(modernize-use-nullptr): the 0 is in the comparison the compiler writes.
        auto operator<=>(const SortKey&) const = default;
    };

    struct Entry {
        SortKey m_Key;
        Renderer* m_Renderer;
    };

    void Enqueue(Renderer& renderer);

    std::vector<Entry> m_Queue;
};

}  // namespace lodestep
