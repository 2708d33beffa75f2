// The HUD of the town and the dungeon. It is a frame for its parts, each of which binds its own
// widgets and answers its own events; see docs/hud.md.
#pragma once

#include <map>
#include <memory>

#include "ui/IView.h"

namespace lodestep {

class BattleView final : public IView {
public:
    static constexpr ViewId kId = ViewId::BattleView;

    BattleView();
    ~BattleView() override;

    // Whether this is the town's HUD. Each scene gets a new one.
    bool IsGameMenu() const { return m_bIsGameMenu; }

    // Hands the event's arguments to `handler`, whether it is broadcast or forced onto the HUD.
    void On(LogicEventType eventType, CommonObjectDelegate handler);

    // Where all that floats over the world is drawn: under the player's banner and the panels.
    void PlaceBeforeBanner(Node& node) const;

    void OnReceiveLogicEvent(const EventPackage& package) override;
    void Update() override;
    EscapeState OnEscape() override { return EscapeState::Ignore; }
    bool StandsOverScene() const override { return false; }

private:
    struct Parts;

    void Init() override;
    void OnShow() override;
    void KeepToSafeArea();

    bool m_bIsGameMenu = false;
    Handle<Node> m_banner;
    std::multimap<LogicEventType, CommonObjectDelegate> m_handlers;
    std::unique_ptr<Parts> m_parts;
};

}  // namespace lodestep
