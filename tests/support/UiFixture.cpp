/*
 * Builds a small scene of drivers and a camera, then lets a test find nodes on the canvas and act
 * on them through injected input. Gestures aim at a node's centre, post events and run frames
 * between them. Problems gather in m_log until TakeProblems hands them over, and the destructor
 * fails the test on those left.
 */
#include "support/UiFixture.h"

#include <cstdlib>

#include "content/ResourcesManager.h"
#include "core/CommonDefine.h"
#include "core/CommonHelper.h"
#include "core/GamePlayer.h"
#include "core/components/TimerDriver.h"
#include "engine/platform/UserData.h"
#include "engine/rendering/Camera.h"
#include "engine/widgets/pointer/HitTest.h"
#include "engine/widgets/text/Text.h"
#include "support/InjectedInput.h"
#include "ui/UiDriver.h"

namespace lodestep {

UiFixture::UiFixture() {
    UserData::Reset();
    Node& entry = Node::Create("Entry");
    entry.KeepAcrossScenes();
    entry.AddComponent<TimerDriver>();
    entry.AddComponent<UiDriver>();
    Node::Create("Main Camera").AddComponent<Camera>();
}

UiFixture::~UiFixture() {
    Views().Release();
    // Comes after the views are released, so warnings from closing them count too.
    EXPECT_EQ(TakeProblems(), "");
    ViewRegistry::Clear();
    LogicEventDispatcher::Instance().Dispose();
    ResourcesManager::Instance().UnloadAllAssets();
    CommonHelper::ResetTimestamp();
    CommonDefine::Reset();
    GamePlayer::Reset();
}

Node& UiFixture::At(std::string_view path) {
    const Handle<Node> node = GUIManager::CanvasNode().Find(path);
    if (!node) {
        // The result is a reference and cannot be empty, so a wrong path ends the test here. Use
        // IsVisible where a node may be absent.
        throw std::runtime_error("nothing on the canvas at " + std::string(path));
    }
    return *node;
}

bool UiFixture::IsVisible(std::string_view path) {
    const Handle<Node> node = GUIManager::CanvasNode().Find(path);
    return node && node->ActiveInScene();
}

std::string UiFixture::TextAt(std::string_view path) {
    return At<Text>(path).GetText();
}

// Runs a frame first, so that the layout is what a player would see.
Vector2 UiFixture::Aim(const Node& node) {
    const Handle<const Node> target = node;
    Step();
    const Vector2 centre = target->LocalToWorld().Point(target->LocalRect().Center());
    // Whatever is topmost at the centre must belong to the target, so a popup lying over a button
    // fails the test. The press still goes ahead, as EXPECT does not stop it.
    const Handle<Graphic> hit = TopGraphicAt(centre);
    EXPECT_TRUE(hit && hit->GetNode().IsWithin(*target))
        << "a press on " << target->Path() << " hits " << (hit ? hit->GetNode().Path() : "nothing");
    return centre;
}

void UiFixture::Tap(const Node& node) {
    TapAt(Aim(node));
}

void UiFixture::TapAt(Vector2 point) {
    PostPress(point);
    // Press and release get a frame each, so the press is not over within the frame that first
    // sees it.
    Step();
    PostRelease(point);
    Step();
}

void UiFixture::Hold(std::string_view path, double seconds) {
    const Vector2 point = Aim(At(path));
    PostPress(point);
    // The point stays fixed while frames run, even if the node moves away from under it.
    Wait(seconds);
    PostRelease(point);
    Step();
}

void UiFixture::PressKey(Key key) {
    PostKeyStroke(key);
    Step();
}

void UiFixture::Screenshot(const std::string& name) {
    Step();
    // Without LODESTEP_SHOTS the call only runs a frame.
    if (const char* folder = std::getenv("LODESTEP_SHOTS")) {
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(m_app.SavePng(std::filesystem::path(folder) / (name + ".png")));
    }
}

std::string UiFixture::TakeProblems() {
    std::string problems = m_log->Problems();
    // A fresh capture starts empty, so each problem is reported once. The text was copied out
    // before the old one goes.
    m_log.emplace();
    return problems;
}

}  // namespace lodestep
