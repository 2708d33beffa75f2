// Node::Instantiate, which lives here because copying goes by the component registry.
#include "engine/objects/World.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Fields.h"

namespace lodestep {

// Copies in two steps: Copy clones the tree and notes in m_Copies which new node or component
// stands for which old one, then CopyInto passes the fields of the copied components through a
// Fields made from that map.
class NodeCopier {
public:
    // The copy is whole, references included, before any of its callbacks runs.
    Node& CopyInto(Node& parent, const Node& source) {
        std::unique_ptr<Node> copy = Copy(source);
        Fields remapper(m_Copies);
        copy->Walk([&](Node& node) {
            node.ForEachComponent<Component>([&](Component& c) { c.DescribeFields(remapper); });
        });
        return parent.Adopt(std::move(copy));
    }

private:
    std::unique_ptr<Node> Copy(const Node& source) {
        auto copy = std::make_unique<Node>(Node::Key{}, source.m_Name);
        // Noted by address, so the source must stay in place until the copy is done.
        m_Copies[&source] = copy.get();
        copy->m_Anchored = source.m_Anchored;
        copy->m_Rotation = source.m_Rotation;
        copy->m_Scale = source.m_Scale;
        copy->m_RectTransform = source.m_RectTransform;
        copy->m_Layer = source.m_Layer;
        copy->m_Active = source.m_Active;
        for (const auto& component : source.m_Components) {
            // A component whose type is not registered is left out of the copy.
            if (const ComponentRegistry::Type* type = ComponentRegistry::Find(*component)) {
                m_Copies[component.get()] = &type->m_AddCopy(*copy, *component);
            }
        }
        for (const auto& child : source.m_Children) {
            copy->Adopt(Copy(*child));
        }
        return copy;
    }

    Fields::Copies m_Copies;
};

// An empty handle puts the copy under the World's root.
Node& Node::Instantiate(Handle<Node> parent) const {
    return NodeCopier().CopyInto(parent ? *parent : World::Current().Root(), *this);
}

}  // namespace lodestep
