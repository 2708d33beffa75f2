// Which class stands behind each view id. The application fills it; using a view class by its type
// registers it too.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "ui/ViewId.h"

namespace lodestep {

class IView;

class ViewRegistry {
public:
    using Factory = std::unique_ptr<IView> (*)();

    template <class... Views>
    static void Register() {
        (Register(Views::kId, []() -> std::unique_ptr<IView> { return std::make_unique<Views>(); }),
         ...);
    }
    static void Register(ViewId id, Factory factory);

    // The registered id of that class name.
    static std::optional<ViewId> Find(std::string_view className);
    // Null, and logged, for an id that nobody registered.
    static std::unique_ptr<IView> Create(ViewId id);

    static void Clear();
};

}  // namespace lodestep
