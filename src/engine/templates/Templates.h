// Loads object, view and scene templates. docs/templates.md describes their XML.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Signal.h"
#include "engine/objects/Node.h"
#include "engine/objects/Routine.h"

namespace lodestep {

class Templates {
public:
    // The inert tree of a resource path, to inspect or Instantiate; read once for each World.
    // Empty when the file is missing (silently) or malformed (logged, and told by OnUnreadable;
    // it is not read again until it is forgotten).
    static Handle<Node> Load(std::string_view path);
    // A template, style sheet or include that is there but cannot be read, or a template that
    // names a style or include that is not there, with the logged complaint: "file:line: what".
    static Signal<const std::string&>& OnUnreadable();
    // Lets go of what Load read from `path`: it is read again when next asked for, and its
    // copies stay as they are.
    static void Forget(std::string_view path);
    // The same from text, and never cached.
    static Handle<Node> Parse(std::string_view xml, std::string_view name = "template");

    // Replaces the scene by the children of the template "Scenes/<name>". When that cannot be
    // loaded, logs an error and leaves the scene as it is.
    static bool LoadScene(const std::string& name);
};

// A scene load that takes effect in a later frame, once activation is allowed. Dropping it before
// then cancels it.
class SceneLoad : public Object {
public:
    // Where the progress holds until activation is allowed.
    static constexpr float kReadyProgress = 0.9f;

    explicit SceneLoad(std::string name, bool allowActivation = true);

    void AllowActivation() { m_MayActivate = true; }
    float Progress() const { return m_Progress; }
    bool IsDone() const { return m_Progress == 1.0f; }
    bool HasFailed() const { return m_Failed; }

private:
    Routine Run(std::string name);

    bool m_MayActivate;
    bool m_Failed = false;
    float m_Progress = 0.0f;
};

}  // namespace lodestep
