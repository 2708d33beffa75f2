// Creates the views, keeps them for the length of a game state, and runs their two stacks: the UI
// stack decides which screen comes back when one closes, the order stack who answers Escape.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/LogicEventDispatcher.h"
#include "engine/base/Signal.h"
#include "ui/IView.h"
#include "ui/ViewRegistry.h"

namespace lodestep {

// A view is named by its id, or by its class T (which has `static constexpr ViewId kId`).
class GUIManager {
public:
    static GUIManager& Instance();

    // The node "Canvas" that views lie under. One that outlasts scenes is made if there is none.
    static Node& CanvasNode();

    // Creates the view if need be and shows it unless it is shown.
    void ShowView(ViewId id);
    // The same, and then hands it the event.
    void ShowView(ViewId id, const EventPackage& package);
    // Shows the script-backed view of that name.
    void ShowView(std::string_view viewName);
    // Hands the event to the view if it exists, shown or not.
    void ReceiveLogicEvent(ViewId id, const EventPackage& package);
    void HideView(ViewId id);
    // The view goes, and its template is read again when next built.
    void DestroyView(ViewId id);
    bool IsViewEnabled(ViewId id) const;
    bool IsViewEnabled(std::string_view className) const;

    Handle<IView> GetView(ViewId id) const;
    // Logs when there is none.
    Handle<IView> GetView(std::string_view className) const;
    Handle<IView> GetLuaView(std::string_view viewName) const;
    // Empty, and logged, when the class or its template is missing.
    Handle<IView> GetAndCreateView(ViewId id);
    // A view that was to be built and whose template is not there, with the complaint that names
    // the file. (One that is there and cannot be read is told by Templates::OnUnreadable.)
    Signal<const std::string&>& OnTemplateMissing() { return m_OnTemplateMissing; }

    template <class T>
    void ShowView() {
        ShowView(Known<T>());
    }
    template <class T>
    void ShowView(const EventPackage& package) {
        ShowView(Known<T>(), package);
    }
    template <class T>
    void ReceiveLogicEvent(const EventPackage& package) {
        ReceiveLogicEvent(T::kId, package);
    }
    template <class T>
    void HideView() {
        HideView(T::kId);
    }
    template <class T>
    void DestroyView() {
        DestroyView(T::kId);
    }
    template <class T>
    bool IsViewEnabled() const {
        return IsViewEnabled(T::kId);
    }
    template <class T>
    Handle<T> GetView() const {
        return GetView(T::kId).template As<T>();
    }

    // The stacks, as views show and hide.
    void PushUI(IView& view);
    void PopUI(const IView& view);
    void PushOrderStack(IView& view);
    void PopOrderStack(const IView& view);
    // Whether a shown view stands over the scene (IView::StandsOverScene).
    bool IsAnyViewOverScene() const;
    // Asks the shown views, latest first, until one takes the key. It hides none of them.
    void EscapeCurView();
    // Offers a pressed Return or F to the shown views, latest first, until one takes it; the press
    // then reaches nothing else this frame.
    void ConfirmCurView(Key key);
    // The same for a step key, W, S, A, D or an arrow: -1 back, 1 on, down the view (W, S, up and
    // down) or across it.
    void StepCurView(Key key, int step, bool isAcross = false);

    // Arranging the UI stack ahead of time; an empty one is started with the HUD.
    void InitUIStack();
    void CacheStackView(ViewId id);
    // Directly above the bottom entry, if there is one.
    void InsertSubView(ViewId id);
    bool IsCachedStackView(ViewId id) const;
    void ShowStackTopView();
    void OnSingleViewShow(const IView& view);
    void ClearUIStack();
    int GetUIStackCount() const;

    // Destroys every view and empties both stacks. The views' templates are read again when next
    // built, so that what only they held (the art of the screens of a place left) can go.
    void Release();
    void DestroyAllView();

    void PopExitGameView();
    void OnExitGame();

    // Called by the UiDriver after the frame's updates.
    void LateUpdate();

private:
    // Offers a pressed key to the shown views, latest first, until one takes it.
    void OfferKey(Key key, const std::function<bool(IView&)>& takes);

    template <class T>
    static ViewId Known() {
        if (!ViewRegistry::Find(T::kId.Name())) {
            ViewRegistry::Register<T>();
        }
        return T::kId;
    }

    Handle<IView> CreateView(std::unique_ptr<IView> view, ViewId id, std::string_view templateName);
    void Retire(size_t index);

    std::vector<std::unique_ptr<IView>> m_ViewList;
    // Of the views built since the last Release.
    std::set<std::string, std::less<>> m_Templates;
    std::vector<ViewId> m_UIStack;
    std::vector<Handle<IView>> m_OrderViewStack;
    Signal<const std::string&> m_OnTemplateMissing;
};

// Delivers an event to one view, not to the bus's listeners, opening that view first if need be.
inline void SendLogicEventForce(ViewId id, LogicEventType eventType, Args args = {}) {
    GUIManager::Instance().ShowView(id, {eventType, std::move(args)});
}

template <class T>
void SendLogicEventForce(LogicEventType eventType, Args args = {}) {
    GUIManager::Instance().ShowView<T>({eventType, std::move(args)});
}

}  // namespace lodestep
