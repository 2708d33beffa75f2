/*
 * Checks how MapConfig text is decoded into a room, how a door's look is toggled and how the
 * editor's shadow follows its target. The decoding tests share Config, which wraps door flags and
 * pieces in one fixed root, so a case spells out only what it is about. The door and shadow tests
 * each build bare nodes in a World of their own.
 */
#include "tools/editor/export/CommonHelper.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/objects/World.h"

namespace lodestep::editor {
namespace {

// The pieces go in as raw XML, without escaping, which also lets a case put something other than
// an element there.
std::string Config(std::string_view doors, std::string_view pieces = "") {
    return fmt::format(
        R"(<MapConfig width="3" height="2" MapID="10105" roomType="2" doorRotate="{}">{}</MapConfig>)",
        doors, pieces);
}

TEST(CommonHelperTest, ARoomIsReadWithItsDoorsAndPieces) {
    // Piece b has neither a path nor a height, and leaves no trace in the background list or in
    // the heights.
    const MapDecodeInfo room = CommonHelper::DecodeMapText(Config("1:0:0:1", R"(
        <a x="0.2" y="0" rotate="1" path="F" type="Background" high="100"/>
        <b x="0.4" y="0" rotate="1" path="" type="Background" high="0"/>
        <c x="0" y="0.2" rotate="2" path="T" scale="-1" type="BreakItem"/>
        <d x="0.2" y="0.2" rotate="1" path="D" scale="" type="Decorate"/>
        <e x="0" y="0" rotate="1" path="X" type="Other"/>)"));

    EXPECT_EQ(room.m_iWidth, 3);
    EXPECT_EQ(room.m_ID, 10105);
    EXPECT_EQ(room.m_Type, 2);
    EXPECT_EQ(room.m_arrDoorDirection, (std::array<bool, 4>{true, false, false, true}));
    ASSERT_EQ(room.m_BackGroundList.size(), 1u);
    EXPECT_EQ(room.m_dicHigh.size(), 1u);
    // Heights are keyed by position and not by cell: x 0.2 is column 1 at 0.2 a cell.
    EXPECT_EQ(*room.m_dicHigh.Find({0.2f, 0.0f}), 100);
    ASSERT_EQ(room.m_MapTextureList.size(), 1u);
    EXPECT_EQ(room.m_MapTextureList[0].m_iScale, -1);
    ASSERT_EQ(room.m_DecorateList.size(), 1u);
    // An empty scale is read as 0 and is no error, while the texture above keeps its -1.
    EXPECT_EQ(room.m_DecorateList[0].m_iScale, 0);
    // The grid keeps its walls: only the heights by position are read.
    EXPECT_EQ(room.Height(0, 1), MapDecodeInfo::kWallHeight);

    // Fewer than four flags are allowed, and the doors not named stay closed.
    EXPECT_EQ(CommonHelper::DecodeMapText(Config("1:0")).m_arrDoorDirection,
              (std::array<bool, 4>{true, false, false, false}));
    EXPECT_FALSE(CommonHelper::DecodeMapXML(""));
}

TEST(CommonHelperTest, WhatCannotBeReadIsAnError) {
    // Each text breaks one rule: a fifth door flag, a foreign root, XML that is cut off, a
    // negative and a huge width, coordinates that are not finite, a note among the pieces, and two
    // backgrounds on one position. 1e39 is a valid number, but lies past the largest float, about
    // 3.4e38.
    const std::string broken[] = {
        Config("1:0:0:1:1"),
        "<Other/>",
        "<MapConfig width=",
        R"(<MapConfig width="-3" height="2" MapID="1" roomType="0" doorRotate=""/>)",
        R"(<MapConfig width="99999999" height="2" MapID="1" roomType="0" doorRotate=""/>)",
        Config("", R"(<a x="nan" y="0" rotate="1" path="F" type="Decorate"/>)"),
        Config("", R"(<a x="1e39" y="0" rotate="1" path="F" type="Decorate"/>)"),
        Config("", "<!-- a note -->"),
        Config("", R"(<a x="0" y="0" rotate="1" path="F" type="Background" high="0"/>
                      <b x="0" y="0" rotate="1" path="G" type="Background" high="0"/>)"),
    };
    for (const std::string& text : broken) {
        EXPECT_THROW(CommonHelper::DecodeMapText(text), MapConfigError) << text;
    }
}

TEST(CommonHelperTest, ADoorChangesLookAndBack) {
    World world;
    Node& door = Node::Create("Door");
    Node& hide = Node::Create("Hide", door);
    // The look lives in the child named "Hide", which starts active; each call flips it.
    CommonHelper::ChangeDoorState(door);
    EXPECT_FALSE(hide.Active());
    CommonHelper::ChangeDoorState(door);
    EXPECT_TRUE(hide.Active());
}

}  // namespace
}  // namespace lodestep::editor

#include "engine/rendering/SpriteRenderer.h"
#include "tools/editor/scene/Shadow.h"

namespace lodestep::editor {
namespace {

TEST(ShadowTest, TheShadowPointsAtItsTargetAndShrinksWithDistance) {
    World world;
    Node& parent = Node::Create("Parent");
    Node& shadow = Node::Create("Shadow", parent);
    SpriteRenderer& sprite = shadow.AddComponent<SpriteRenderer>();
    Shadow& component = shadow.AddComponent<Shadow>();
    // Nothing hands this node to the component: the name is the only link between the two.
    Node& target = Node::Create(Shadow::kTargetName);
    // Straight up is rotation 0 and to the right is -90, so angles grow anticlockwise. From
    // distance 1 to distance 5 each side of the sprite loses 0.4.
    const std::pair<Vector3, std::pair<float, Vector2>> cases[] = {
        {{0.0f, 1.0f, 0.0f}, {0.0f, {0.7f, 0.9f}}},
        {{5.0f, 0.0f, 0.0f}, {-90.0f, {0.3f, 0.5f}}},
    };
    world.Step(0.0);
    for (const auto& [at, expected] : cases) {
        target.SetPosition(at);
        component.Update();
        EXPECT_NEAR(shadow.LocalRotation(), expected.first, 1e-4f);
        EXPECT_NEAR(sprite.Size().x, expected.second.x, 1e-6f);
        EXPECT_NEAR(sprite.Size().y, expected.second.y, 1e-6f);
    }
}

}  // namespace
}  // namespace lodestep::editor
