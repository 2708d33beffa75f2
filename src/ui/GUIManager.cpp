/*
 * Builds views from their templates on demand, shows and hides them, and passes keys and events to
 * them. ShowView finds or creates a view and calls its Show, which comes back here through
 * PushOrderStack and PushUI; Hide comes back through PopOrderStack and PopUI, and PopUI uncovers
 * the next screen. m_ViewList owns the views, m_UIStack holds only ids, so an entry may name a
 * view that is not built, and m_OrderViewStack holds handles that can go empty. The key and update
 * loops expect a view to show, hide or destroy views while they run.
 */
#include "ui/GUIManager.h"

#include <algorithm>
#include <optional>

#include "content/ResDef.h"
#include "content/ResourcesManager.h"
#include "core/Debuger.h"
#include "core/GameFlow.h"
#include "engine/assets/Assets.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/graphics/Sprites.h"
#include "engine/input/Input.h"
#include "engine/objects/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/HeldTrees.h"
#include "ui/PopUIManager.h"
#include "ui/script/IViewLua.h"

namespace lodestep {
namespace {

constexpr const char* kCanvasName = "Canvas";

// Show on a view that is already up would run its OnShow and play its sound again.
void ShowUnlessShown(Handle<IView> view) {
    if (view && !view->Enabled()) {
        view->Show();
    }
}

// Passing false keeps the view from pushing itself again: its id is already on the UI stack.
void Uncover(Handle<IView> view) {
    if (view) {
        view->ActiveShow(false);
    }
}

// A view that opens is built and filled with its vector art rasterised on the workers, and is
// kept off the screen until all it draws is ready: a few frames later, rather than in one long
// frame. A view that is shown already changes at once.
class Opening {
public:
    explicit Opening(bool isShown) {
        if (!isShown) {
            m_Deferring.emplace();
        }
    }

    void Hold(Handle<IView> view) const {
        // Checked again here because the view may have hidden itself in OnShow or on the event it
        // was just given.
        if (m_Deferring && view && view->Enabled()) {
            HeldTrees::Hold(view->GetNode());
        }
    }

private:
    // Empty for a view that is already shown. Otherwise it lasts until ShowView returns, so the
    // build, the Show and the event all run under it.
    std::optional<Sprites::Deferring> m_Deferring;
};

}  // namespace

GUIManager& GUIManager::Instance() {
    static Immortal<GUIManager> instance;
    return instance.m_Value;
}

// A canvas that is found is used as it is; only one made here is kept across scenes.
Node& GUIManager::CanvasNode() {
    if (const Handle<Node> existing = World::Current().Find(kCanvasName)) {
        return *existing;
    }
    Node& canvas = Canvas::Create().GetNode();
    canvas.KeepAcrossScenes();
    return canvas;
}

void GUIManager::ShowView(ViewId id) {
    // Must come before GetAndCreateView, so that the deferral covers the build, and must read the
    // enabled state before Show changes it.
    const Opening opening(IsViewEnabled(id));
    const Handle<IView> view = GetAndCreateView(id);
    ShowUnlessShown(view);
    opening.Hold(view);
}

void GUIManager::ShowView(ViewId id, const EventPackage& package) {
    const Opening opening(IsViewEnabled(id));
    const Handle<IView> view = GetAndCreateView(id);
    ShowUnlessShown(view);
    // The event arrives after OnShow has run, and also when the view was already up.
    if (view) {
        view->OnReceiveLogicEvent(package);
    }
    opening.Hold(view);
}

void GUIManager::ShowView(std::string_view viewName) {
    Handle<IView> view = GetLuaView(viewName);
    const Opening opening(view && view->Enabled());
    if (!view) {
        // Scripted views are all given the same id, so they are told apart by name, through
        // GetLuaView.
        view =
            CreateView(std::make_unique<IViewLua>(std::string(viewName)), IViewLua::kId, viewName);
    }
    ShowUnlessShown(view);
    opening.Hold(view);
}

void GUIManager::ReceiveLogicEvent(ViewId id, const EventPackage& package) {
    if (const Handle<IView> view = GetView(id)) {
        view->OnReceiveLogicEvent(package);
    }
}

// A view that a full screen covers is hidden too: it stays down when the one over it closes, rather
// than coming back, as a loading screen would that finished while the team's screen covered it.
void GUIManager::HideView(ViewId id) {
    // Only a shown view goes through Hide. For a covered one Hide would lead to PopUI, which drops
    // the top entry, and that belongs to another view.
    if (IsViewEnabled(id)) {
        GetView(id)->Hide();
    } else if (GetView(id) && !m_UIStack.empty()) {
        // Both ranges stop short of the last entry, so the top screen keeps its place. With [A, B,
        // A, C], hiding A leaves [B, C].
        const auto covered = std::remove(m_UIStack.begin(), m_UIStack.end() - 1, id);
        m_UIStack.erase(covered, m_UIStack.end() - 1);
    }
}

bool GUIManager::IsViewEnabled(ViewId id) const {
    const Handle<IView> view = GetView(id);
    return view && view->Enabled();
}

bool GUIManager::IsViewEnabled(std::string_view className) const {
    return IsViewEnabled(ViewId(className));
}

Handle<IView> GUIManager::GetView(ViewId id) const {
    for (const auto& view : m_ViewList) {
        if (view->Id() == id) {
            return view.get();
        }
    }
    return nullptr;
}

Handle<IView> GUIManager::GetView(std::string_view className) const {
    const Handle<IView> view = GetView(ViewId(className));
    if (!view) {
        Debuger::Log("view : {} is not exit !", className);
    }
    return view;
}

// Silent on a miss, unlike GetView by name, as ShowView uses it to decide whether to build.
Handle<IView> GUIManager::GetLuaView(std::string_view viewName) const {
    for (const auto& view : m_ViewList) {
        const auto* scripted = dynamic_cast<const IViewLua*>(view.get());
        if (scripted != nullptr && scripted->ViewName() == viewName) {
            return view.get();
        }
    }
    return nullptr;
}

Handle<IView> GUIManager::GetAndCreateView(ViewId id) {
    if (const Handle<IView> existing = GetView(id)) {
        return existing;
    }
    auto view = ViewRegistry::Create(id);
    return view ? CreateView(std::move(view), id, id.Name()) : nullptr;
}

// The view is listed before its Init runs, so that whatever Init sets off finds it.
Handle<IView> GUIManager::CreateView(std::unique_ptr<IView> view, ViewId id,
                                     std::string_view templateName) {
    // On a miss the new view is dropped unlisted, so the next request for it tries again.
    const Handle<Node> original = ResourcesManager::Instance().LoadUIPrefab(templateName);
    if (!original) {
        Debuger::LogWarning("UI prefab's name must be equal to view name!");
        const std::string path =
            ResourcesManager::GetAssetName(templateName, RES_DEF::RESPATH_UI_View);
        // The signal is raised only when there is no file at all; a template that exists but
        // failed to load gets just the warning above.
        if (!Assets::FindAny(path, {".xml"})) {
            const std::string fault =
                fmt::format("the view {} has no template {}.xml", templateName, path);
            Log::Warning("{}", fault);
            m_OnTemplateMissing.Invoke(fault);
        }
        return nullptr;
    }
    Node& root = original->Instantiate(CanvasNode());
    root.SetName(std::string(templateName));
    m_Templates.emplace(templateName);
    // The handle points at the view, not at its slot, so it stays good if Init builds other views
    // and the list grows.
    const Handle<IView> created = m_ViewList.emplace_back(std::move(view)).get();
    // The id has to be set before InitContainer: Init may look the view up or show it, and PushUI
    // records Id().
    created->m_id = id;
    created->InitContainer(root);
    return created;
}

void GUIManager::DestroyView(ViewId id) {
    const auto hasId = [id](const auto& view) { return view->Id() == id; };
    const auto found = std::find_if(m_ViewList.begin(), m_ViewList.end(), hasId);
    if (found != m_ViewList.end()) {
        Retire(static_cast<size_t>(found - m_ViewList.begin()));
    }
    // Done whether or not a view was found, as DestroyAllView removes views but leaves their names
    // here. The unload comes before the erase because it reads the name out of the set.
    if (const auto built = m_Templates.find(id.Name()); built != m_Templates.end()) {
        ResourcesManager::Instance().UnloadUIPrefab(*built);
        m_Templates.erase(built);
    }
}

void GUIManager::DestroyAllView() {
    // The size is read afresh each round, so a view built by another's OnDestroy is retired too.
    while (!m_ViewList.empty()) {
        Retire(m_ViewList.size() - 1);
    }
}

// The view's memory lasts to the end of the frame, as it may well be the caller.
void GUIManager::Retire(size_t index) {
    const std::shared_ptr<IView> view = std::move(m_ViewList[index]);
    m_ViewList.erase(m_ViewList.begin() + static_cast<std::ptrdiff_t>(index));
    PopOrderStack(*view);
    view->Destroy();
    World::Current().FreeAtEndOfFrame(view);
}

void GUIManager::Release() {
    // Cleared first, so that a view hiding during its destruction finds no entry beneath it to
    // uncover and thus to rebuild.
    ClearUIStack();
    DestroyAllView();
    for (const std::string& name : m_Templates) {
        ResourcesManager::Instance().UnloadUIPrefab(name);
    }
    m_Templates.clear();
}

// Runs before the view's own Activate, so the covered screen gets its OnHide before the new one
// gets its OnShow. On an empty stack only a FullOnly view is recorded.
void GUIManager::PushUI(IView& view) {
    const StackMode mode = view.CurStatckMode();
    if (mode != StackMode::Overlay) {
        if (m_UIStack.empty()) {
            if (mode == StackMode::FullOnly) {
                m_UIStack.push_back(view.Id());
            }
            return;
        }
        if (m_UIStack.back() == view.Id()) {
            return;
        }
        const Handle<IView> below = GetView(m_UIStack.back());
        // Over a FullOnly screen an OverMain view leaves it visible; a second OverMain view then
        // hides the first. Passing false keeps the hidden view's id on the stack, ready to be
        // uncovered.
        if (below &&
            (mode == StackMode::FullOnly || below->CurStatckMode() == StackMode::OverMain)) {
            below->ActiveHide(false);
        }
        m_UIStack.push_back(view.Id());
    }
    view.GetNode().SetAsLastSibling();
}

// Popping B from [A, B] uncovers A, building it if need be. If B was not on top, nothing is
// uncovered.
void GUIManager::PopUI(const IView& view) {
    if (view.CurStatckMode() == StackMode::Overlay || m_UIStack.empty()) {
        return;
    }
    // The top entry goes even when it is another view's.
    const bool wasOnTop = m_UIStack.back() == view.Id();
    m_UIStack.pop_back();
    if (wasOnTop) {
        ShowStackTopView();
    }
}

void GUIManager::PushOrderStack(IView& view) {
    // A view already listed keeps its place. One that was hidden has left the list, so showing it
    // again puts it on top.
    const Handle<IView> entry = view;
    if (entry && std::count(m_OrderViewStack.begin(), m_OrderViewStack.end(), entry) == 0) {
        m_OrderViewStack.push_back(entry);
    }
}

void GUIManager::PopOrderStack(const IView& view) {
    std::erase_if(m_OrderViewStack, [&](Handle<IView> entry) { return entry.Get() == &view; });
}

bool GUIManager::IsAnyViewOverScene() const {
    return std::any_of(m_OrderViewStack.begin(), m_OrderViewStack.end(), [](const auto& view) {
        return view && view->Enabled() && view->StandsOverScene();
    });
}

// Empty and hidden entries are dropped on the way down. Wait leaves the stack as it is, Hide ends
// the search, and Ignore drops the entry and asks the one beneath.
void GUIManager::EscapeCurView() {
    while (!m_OrderViewStack.empty()) {
        const Handle<IView> view = m_OrderViewStack.back();
        if (!view || !view->Enabled()) {
            m_OrderViewStack.pop_back();
            continue;
        }
        // If the count goes from 1 to 2 during OnEscape, the view was shown again and its entry
        // must stay. The handle is tested again afterwards because OnEscape may destroy the view.
        const unsigned shownBefore = view->m_timesShown;
        const EscapeState answer = view->OnEscape();
        if (answer == EscapeState::Wait) {
            return;
        }
        // A dialog whose cancel callback has opened the next dialog must hear the next key too.
        const bool hasReopened =
            view && answer == EscapeState::Hide && view->m_timesShown != shownBefore;
        if (view && !hasReopened) {
            PopOrderStack(*view);
        }
        if (answer == EscapeState::Hide) {
            return;
        }
    }
}

// When no view takes the key, the press is left in place for other readers of the input.
void GUIManager::OfferKey(Key key, const std::function<bool(IView&)>& takes) {
    // A view that takes the key may show or hide others.
    const std::vector<Handle<IView>> shown(m_OrderViewStack.rbegin(), m_OrderViewStack.rend());
    for (const Handle<IView>& view : shown) {
        if (view && view->Enabled() && takes(*view)) {
            Input::TakeKeyPress(key);
            return;
        }
    }
}

void GUIManager::ConfirmCurView(Key key) {
    OfferKey(key, [key](IView& view) { return view.OnConfirmKey(key); });
}

void GUIManager::StepCurView(Key key, int step, bool isAcross) {
    OfferKey(key, [step, isAcross](IView& view) {
        return isAcross ? view.OnSideStepKey(step) : view.OnStepKey(step);
    });
}

void GUIManager::InitUIStack() {
    if (m_UIStack.empty()) {
        m_UIStack.push_back(ViewId::BattleView);
    }
}

// Only records the id; nothing is built or shown. On an empty stack, caching X gives [BattleView,
// X].
void GUIManager::CacheStackView(ViewId id) {
    InitUIStack();
    m_UIStack.push_back(id);
}

// Inserting B into [BattleView, A] gives [BattleView, B, A]. With a single entry the new id
// becomes the top.
void GUIManager::InsertSubView(ViewId id) {
    if (!m_UIStack.empty()) {
        m_UIStack.insert(m_UIStack.begin() + 1, id);
    }
}

bool GUIManager::IsCachedStackView(ViewId id) const {
    return std::count(m_UIStack.begin(), m_UIStack.end(), id) > 0;
}

void GUIManager::ShowStackTopView() {
    if (!m_UIStack.empty()) {
        Uncover(GetAndCreateView(m_UIStack.back()));
    }
}

// Forgets the screens beneath without hiding them.
void GUIManager::OnSingleViewShow(const IView& view) {
    m_UIStack = {view.Id()};
}
void GUIManager::ClearUIStack() {
    m_UIStack.clear();
}
int GUIManager::GetUIStackCount() const {
    return static_cast<int>(m_UIStack.size());
}

void GUIManager::PopExitGameView() {
    PopUIManager::Instance().ShowDialog("ExitGame", [this] { OnExitGame(); });
}
void GUIManager::OnExitGame() {
    GameFlow::Instance().QuitApplication();
}

void GUIManager::LateUpdate() {
    // Goes by index because Update may build a view and so reallocate the list. The reference
    // outlives a view that destroys itself, since Retire keeps its memory until the end of the
    // frame.
    for (size_t i = 0; i < m_ViewList.size(); ++i) {
        IView& view = *m_ViewList[i];
        if (view.Enabled() && view.NeedUpdate) {
            Guarded(typeid(view), [&] { view.Update(); });
        }
    }
}

}  // namespace lodestep
