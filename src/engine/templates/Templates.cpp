#include "engine/templates/Templates.h"

#include <set>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/objects/World.h"
#include "engine/templates/NodeBuilder.h"
#include "engine/templates/Styles.h"

namespace lodestep {
namespace {

// What has been read so far. It sits on the World's shelf, and so ends with the World.
class TemplateCache : public Component {
public:
    TemplateCache() {
        Assets::OnFolderChanged().AddListener(*this, [this] { DestroyNow(); });
    }

    static TemplateCache& Current() {
        return World::Current().Shelf().GetOrAddComponent<TemplateCache>();
    }

    Handle<Node> Load(std::string_view path) {
        if (m_Unreadable.contains(path)) {
            return nullptr;
        }
        Handle<Node>& loaded = m_Loaded[std::string(path)];
        if (!loaded) {
            loaded = Build(XmlElement::Load(path), path.substr(path.rfind('/') + 1));
            if (!loaded && Assets::FindAny(path, {".xml"})) {
                m_Unreadable.emplace(path);
            }
        }
        return loaded;
    }

    void Forget(std::string_view path) {
        if (const auto unreadable = m_Unreadable.find(path); unreadable != m_Unreadable.end()) {
            m_Unreadable.erase(unreadable);
        }
        if (const auto found = m_Loaded.find(path); found != m_Loaded.end()) {
            if (found->second) {
                found->second->DestroyNow();
            }
            m_Loaded.erase(found);
        }
    }

    Handle<Node> Build(std::optional<XmlElement> root, std::string_view defaultName) {
        if (!root) {
            return nullptr;
        }
        if (!root->Find("name")) {
            root->Set({"name", std::string(defaultName), root->m_Source});
        }
        std::optional<XmlElement> expanded = m_Styles.Expand(std::move(*root));
        if (!expanded) {
            return nullptr;
        }
        return BuildNodes(std::move(*expanded), GetNode());
    }

private:
    Styles m_Styles;
    std::map<std::string, Handle<Node>, std::less<>> m_Loaded;
    // Not read again, so that what asks every frame does not fill the log.
    std::set<std::string, std::less<>> m_Unreadable;
};

}  // namespace

Handle<Node> Templates::Load(std::string_view path) {
    return TemplateCache::Current().Load(path);
}

Signal<const std::string&>& Templates::OnUnreadable() {
    return XmlElement::OnUnreadable();
}

void Templates::Forget(std::string_view path) {
    TemplateCache::Current().Forget(path);
}

Handle<Node> Templates::Parse(std::string_view xml, std::string_view name) {
    return TemplateCache::Current().Build(XmlElement::Parse(xml, name), name);
}

bool Templates::LoadScene(const std::string& name) {
    const Handle<Node> scene = Load("Scenes/" + name);
    if (!scene) {
        Log::Error("Cannot load the scene Scenes/{}.xml", name);
        return false;
    }
    World& world = World::Current();
    world.BeginScene(name);
    // Copied as one tree, so that references between its roots hold.
    Node& copy = scene->Instantiate(world.Shelf());
    while (copy.ChildCount() > 0) {
        copy.Child(0).SetParent(nullptr, Keep::Local);
    }
    copy.DestroyNow();
    return true;
}

SceneLoad::SceneLoad(std::string name, bool allowActivation) : m_MayActivate(allowActivation) {
    StartRoutine(*this, Run(std::move(name)));
}

// A scene is a template read from a file in a moment, so it is ready to activate at once; the
// switch itself still comes in a later frame, once activation is allowed.
Routine SceneLoad::Run(std::string name) {
    m_Progress = kReadyProgress;
    do {
        co_await NextFrame();
    } while (!m_MayActivate);
    // The old scene's callbacks may drop this load.
    const Handle<SceneLoad> self = this;
    const bool loaded = Templates::LoadScene(name);
    if (self) {
        m_Failed = !loaded;
        m_Progress = 1.0f;
    }
}

}  // namespace lodestep
