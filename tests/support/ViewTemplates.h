// Checks that a shipped object template has what its view relies on. They need a `World`.
#pragma once

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/objects/Node.h"
#include "engine/templates/Templates.h"

namespace lodestep {

inline void ExpectChildren(const std::string& path, std::vector<std::string> children) {
    const Handle<Node> root = Templates::Load(path);
    ASSERT_TRUE(root) << path;
    children.emplace_back("Body");
    for (const std::string& child : children) {
        EXPECT_TRUE(root->Find(child)) << path << " lacks " << child;
    }
}

// A view is removed only when the animator of this part reports the end of "Death".
inline void ExpectDeathEnds(const std::string& path, std::string_view part = "Body") {
    const Handle<Node> root = Templates::Load(path);
    ASSERT_TRUE(root && root->Find(part)) << path;
    Node& instance = root->Instantiate();
    instance.SetActive(true);
    const Handle<Animator> animator = instance.Find(part)->GetComponent<Animator>();
    ASSERT_TRUE(animator) << path;
    std::string ended;
    Object listener;
    Animator::OnStateExit().AddListener(
        listener, [&](Animator&, const std::string& state) { ended = state; });
    animator->SetTrigger("Death");
    for (int step = 0; step < 20; ++step) {
        animator->Advance(0.1f);
    }
    EXPECT_EQ(ended, "Death") << path;
}

}  // namespace lodestep
