// The template reader: any text, read as an object or view template with the game's components
// and the shipped styles and includes, builds a tree or is refused, and the tree can be copied.
#include "app/Client.h"
#include "engine/Application.h"
#include "engine/templates/Templates.h"
#include "fuzz/FuzzInput.h"

namespace lodestep {
namespace {

// Headless, for the engine's widgets along with the game's components.
Application& FuzzApplication() {
    static Application application(ApplicationOptions{.headless = true});
    return application;
}

}  // namespace
}  // namespace lodestep

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace lodestep;
    FuzzApplication();
    RegisterGameTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace lodestep;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const Handle<Node> tree = Templates::Parse(text)) {
        // Copied under an inactive node, as the game keeps a view before it opens.
        Node& holder = Node::Create("holder");
        holder.SetActive(false);
        tree->Instantiate(holder);
        holder.DestroyNow();
        tree->DestroyNow();
    }
    FuzzApplication().Step(0);
    return 0;
}
