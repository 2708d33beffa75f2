// The component types that templates can name and that Node::Instantiate copies.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/objects/Node.h"

namespace lodestep {

class ComponentRegistry {
public:
    struct Type {
        Component& (*m_Add)(Node& node);
        Component& (*m_AddCopy)(Node& node, const Component& source);
    };

    // Instances are made with T's copy constructor. Adding a name again is harmless.
    template <typename T>
    static void Add(std::string name) {
        Add(std::move(name), typeid(T),
            {[](Node& node) -> Component& { return node.AddComponent<T>(); },
             [](Node& node, const Component& source) -> Component& {
                 return node.AddComponent<T>(static_cast<const T&>(source));
             }});
    }

    static const Type* Find(std::string_view name);
    static const Type* Find(const Component& component);

private:
    static void Add(std::string name, const std::type_info& id, Type type);
};

}  // namespace lodestep
