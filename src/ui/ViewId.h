// Names a view class without including it, so that any layer can show, hide or query any screen.
#pragma once

#include <string_view>

namespace lodestep {

// The class's name, which is also the name of its template under UI/View.
class ViewId {
public:
    // `name` must outlive the id: a literal, as a rule.
    constexpr explicit ViewId(std::string_view name) : m_name(name) {}

    // Hands out a view of the original characters, not a copy, so it stays valid only as long as
    // they do.
    constexpr std::string_view Name() const { return m_name; }
    // Compares the names by their characters, not by address. An id built elsewhere as
    // ViewId("MailView") therefore equals ViewId::MailView, and != follows from the same line.
    constexpr bool operator==(const ViewId&) const = default;

    // Pop-ups
    static const ViewId DialogPopView;
    // The ids are only declared inside the class, because ViewId is still incomplete here and
    // cannot be constructed yet. Their values follow after the closing brace.
    static const ViewId FloatPopView;
    static const ViewId MaskPopView;
    static const ViewId ModePopView;
    // Registered with the other pop-ups in RegisterUiComponents, although PopUIManager::ShowHold
    // displays nothing.
    static const ViewId HoldPopView;

    // The HUD of the town and the dungeon
    static const ViewId BattleView;

    // Front end
    static const ViewId InitView;
    static const ViewId LoadingView;
    // The whole name counts in a comparison, so LoadingView, LoadingGoView and BattleLoadingView
    // are three unrelated ids.
    static const ViewId LoadingGoView;
    static const ViewId BattleLoadingView;
    static const ViewId LoginView;
    static const ViewId CreateNameView;
    static const ViewId SelectRoleView;
    static const ViewId GuideView;
    static const ViewId SelectWorldView;
    static const ViewId GameOverView;
    static const ViewId PrayView;
    static const ViewId PersonalInfoView;
    static const ViewId CustomButtonView;
    static const ViewId LobbyMapView;
    static const ViewId MainView;

    // Social
    static const ViewId TalkView;
    static const ViewId DailyTaskView;
    static const ViewId MailView;
    static const ViewId WorldChatView;
    static const ViewId TeamView;
    static const ViewId InviteJoinView;
    static const ViewId FriendView;
    static const ViewId PlayerBriefView;

    // Progression
    static const ViewId RelicView;
    static const ViewId UpgradeWareRelicView;
    static const ViewId DecomposeView;
    static const ViewId PackView;
    static const ViewId ShopUpgradeView;
    static const ViewId UpgradeView;
    static const ViewId ComputerView;

    // Tools
    static const ViewId CreatCSView;

    // Every script-backed view
    static const ViewId IViewLua;

private:
    // Does not own its characters, which keeps an id cheap to pass by value and usable in constant
    // expressions.
    std::string_view m_name;
};

// `inline` lets every source file that includes this header share one definition instead of
// clashing at link time. `constexpr` fixes the value at compile time, so static initialisers
// elsewhere can use an id without depending on start-up order. ViewId::DialogPopView is the id;
// DialogPopView alone is the view class.
inline constexpr ViewId ViewId::DialogPopView{"DialogPopView"};
inline constexpr ViewId ViewId::FloatPopView{"FloatPopView"};
inline constexpr ViewId ViewId::MaskPopView{"MaskPopView"};
inline constexpr ViewId ViewId::ModePopView{"ModePopView"};
inline constexpr ViewId ViewId::HoldPopView{"HoldPopView"};
// A new screen needs both a declaration in the class and a definition here. With the declaration
// alone, code that uses the id compiles but does not link.
inline constexpr ViewId ViewId::BattleView{"BattleView"};
inline constexpr ViewId ViewId::InitView{"InitView"};
inline constexpr ViewId ViewId::LoadingView{"LoadingView"};
inline constexpr ViewId ViewId::LoadingGoView{"LoadingGoView"};
inline constexpr ViewId ViewId::BattleLoadingView{"BattleLoadingView"};
inline constexpr ViewId ViewId::LoginView{"LoginView"};
inline constexpr ViewId ViewId::CreateNameView{"CreateNameView"};
inline constexpr ViewId ViewId::SelectRoleView{"SelectRoleView"};
inline constexpr ViewId ViewId::GuideView{"GuideView"};
inline constexpr ViewId ViewId::SelectWorldView{"SelectWorldView"};
inline constexpr ViewId ViewId::GameOverView{"GameOverView"};
inline constexpr ViewId ViewId::PrayView{"PrayView"};
inline constexpr ViewId ViewId::PersonalInfoView{"PersonalInfoView"};
inline constexpr ViewId ViewId::CustomButtonView{"CustomButtonView"};
inline constexpr ViewId ViewId::LobbyMapView{"LobbyMapView"};
inline constexpr ViewId ViewId::MainView{"MainView"};
inline constexpr ViewId ViewId::TalkView{"TalkView"};
inline constexpr ViewId ViewId::DailyTaskView{"DailyTaskView"};
inline constexpr ViewId ViewId::MailView{"MailView"};
inline constexpr ViewId ViewId::WorldChatView{"WorldChatView"};
inline constexpr ViewId ViewId::TeamView{"TeamView"};
inline constexpr ViewId ViewId::InviteJoinView{"InviteJoinView"};
inline constexpr ViewId ViewId::FriendView{"FriendView"};
inline constexpr ViewId ViewId::PlayerBriefView{"PlayerBriefView"};
inline constexpr ViewId ViewId::RelicView{"RelicView"};
inline constexpr ViewId ViewId::UpgradeWareRelicView{"UpgradeWareRelicView"};
inline constexpr ViewId ViewId::DecomposeView{"DecomposeView"};
inline constexpr ViewId ViewId::PackView{"PackView"};
inline constexpr ViewId ViewId::ShopUpgradeView{"ShopUpgradeView"};
inline constexpr ViewId ViewId::UpgradeView{"UpgradeView"};
inline constexpr ViewId ViewId::ComputerView{"ComputerView"};
// The string has to match the class and template name exactly, so this spelling cannot be changed
// here alone.
inline constexpr ViewId ViewId::CreatCSView{"CreatCSView"};
// One id stands for all script-backed views, so comparing ids cannot tell one of them from
// another.
inline constexpr ViewId ViewId::IViewLua{"IViewLua"};

}  // namespace lodestep
