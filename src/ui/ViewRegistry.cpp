/*
 * Keeps one map from view class name to factory function, which registration fills and both
 * lookups read.
 */
#include "ui/ViewRegistry.h"

#include <map>

#include "core/Debuger.h"
#include "ui/IView.h"

namespace lodestep {
namespace {

std::map<std::string_view, ViewRegistry::Factory>& Factories() {
    static std::map<std::string_view, ViewRegistry::Factory> factories;
    return factories;
}

}  // namespace

void ViewRegistry::Register(ViewId id, Factory factory) {
    // The key is only a view of the id's characters, so they must outlive the entry. Registering a
    // name again replaces its factory.
    Factories()[id.Name()] = factory;
}

std::optional<ViewId> ViewRegistry::Find(std::string_view className) {
    const auto found = Factories().find(className);
    // Built from the stored key, so the id does not lean on the caller's buffer.
    return found != Factories().end() ? std::optional(ViewId(found->first)) : std::nullopt;
}

std::unique_ptr<IView> ViewRegistry::Create(ViewId id) {
    const auto found = Factories().find(id.Name());
    if (found == Factories().end()) {
        Debuger::LogError("No view class is registered for {}", id.Name());
        return nullptr;
    }
    return found->second();
}

void ViewRegistry::Clear() {
    Factories().clear();
}

}  // namespace lodestep
