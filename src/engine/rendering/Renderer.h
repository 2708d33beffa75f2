// Something drawn in the world, in order of sorting layer, sorting order and depth.
#pragma once

#include <string_view>

#include "engine/graphics/Material.h"
#include "engine/rendering/Visual.h"

namespace lodestep {

// From back to front.
enum class SortingLayer { Floor, Wall, Geology, Default, TopTexture, Overlay };

bool ParseField(std::string_view name, SortingLayer& layer);

class Renderer : public Visual {
public:
    SortingLayer GetSortingLayer() const { return m_SortingLayer; }
    void SetSortingLayer(SortingLayer layer) { m_SortingLayer = layer; }
    std::string_view SortingLayerName() const;
    // An unknown name means the default layer.
    void SetSortingLayerName(std::string_view name);
    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

    // The renderer's private copy.
    Material& GetMaterial() { return m_Material; }
    const Material& GetMaterial() const { return m_Material; }
    // Takes a copy of it; null gives the plain material.
    void SetMaterial(const MaterialPtr& material);
    // The one that was copied, if any.
    const MaterialPtr& SharedMaterial() const { return m_SharedMaterial; }
    // That of its own material, or else of the shared one.
    int RenderQueue() const;

    virtual void Draw(Batcher& batcher, const Affine& worldToScreen) = 0;

    void DescribeFields(Fields& fields) override;
    void OnCreate() final;

private:
    SortingLayer m_SortingLayer = SortingLayer::Default;
    int m_SortingOrder = 0;
    MaterialPtr m_SharedMaterial;
    Material m_Material;
};

}  // namespace lodestep
