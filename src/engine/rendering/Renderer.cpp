/*
 * Keeps what renderers share: their sorting layer and order, their material and their place in the
 * roster that WorldPainter walks. The material is a private copy, with the shared one kept beside
 * it for its render queue.
 */
#include "engine/rendering/Renderer.h"

#include <algorithm>

#include "engine/graphics/GraphicsFields.h"
#include "engine/rendering/Roster.h"
#include "engine/templates/Fields.h"

namespace lodestep {
namespace {

// Indexed by SortingLayer.
constexpr std::array<std::string_view, 6> kLayerNames = {"Floor",   "Wall",       "Geology",
                                                         "Default", "TopTexture", "Overlay"};

}  // namespace

bool ParseField(std::string_view name, SortingLayer& layer) {
    const auto found = std::find(kLayerNames.begin(), kLayerNames.end(), name);
    const bool isKnown = found != kLayerNames.end();
    // An unknown name still writes Default, which SetSortingLayerName relies on as it ignores the
    // answer. The position is the enum value, so "Geology" gives 2 and the names must keep the
    // enum's order.
    layer =
        isKnown ? static_cast<SortingLayer>(found - kLayerNames.begin()) : SortingLayer::Default;
    return isKnown;
}

std::string_view Renderer::SortingLayerName() const {
    return kLayerNames[static_cast<size_t>(m_SortingLayer)];
}

void Renderer::SetSortingLayerName(std::string_view name) {
    ParseField(name, m_SortingLayer);
}

void Renderer::SetMaterial(const MaterialPtr& material) {
    m_SharedMaterial = material;
    m_Material = material ? material->Instance() : Material();
}

int Renderer::RenderQueue() const {
    const int own = m_Material.RenderQueue();
    // A queue set on the copy wins. While the copy has the default one, the shared material is
    // asked at each call.
    const bool defers = own == Material::kDefaultRenderQueue && m_SharedMaterial;
    return defers ? m_SharedMaterial->RenderQueue() : own;
}

void Renderer::DescribeFields(Fields& fields) {
    fields("sortingLayer", m_SortingLayer);
    fields("sortingOrder", m_SortingOrder);
    // The material comes before the blend, since SetMaterial replaces the whole copy and would
    // undo a blend read earlier.
    if (MaterialPtr material; fields("material", material)) {
        SetMaterial(material);
    }
    fields("blend", m_Material.GetLook().blend);
}

void Renderer::OnCreate() {
    Roster<Renderer>::Add(*this);
}

}  // namespace lodestep
