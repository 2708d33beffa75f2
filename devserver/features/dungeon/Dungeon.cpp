/*
 * Runs dungeon stages on the server, from the challenge to the saved result. A challenge is
 * checked, its rooms are laid out and Launch takes the player out of the town; the client then
 * reports that it has loaded, and its requests go to the run. After a request Flush sends what the
 * run has to tell, and Balance or a team's settling ends in Award, which writes to the account.
 * The outcome stays in memory until the player leaves or starts another run, so that a lost result
 * can be sent again. Requests that teams share look for a team run first.
 */
#include "devserver/features/dungeon/Dungeon.h"

#include "content/tables/Tables.h"
#include "content/tables/progress/MapDropDesc.h"
#include "devserver/accounts/Wallet.h"
#include "devserver/features/Town.h"
#include "devserver/features/dungeon/StageProgress.h"
#include "devserver/features/dungeon/TutorialRun.h"
#include "engine/base/Log.h"

namespace lodestep::devserver {
namespace {

// Object ids of a run start above every player id, so that none can meet the role's.
constexpr int kFirstRunId = 3000;
// Money entries and props count together towards this limit.
constexpr size_t kMostAwards = 6;
constexpr const char* kNotInRun = "不在关卡中";
constexpr const char* kCannotLayOut = "关卡的房间布置不出来，暂时无法进入";
constexpr const char* kGoodsAreBought = "商品不能直接拾取，请点右下角的购买按钮";

NetMessageID BalanceIdOf(eSceneType kind) {
    switch (kind) {
        case eSceneType::Elite:
            return NetMessageID::MSG_SCENE_ELITE_BALANCE;
        case eSceneType::Chieftain:
            return NetMessageID::MSG_SCENE_CHIEFTAIN_BALANCE;
        default:
            return NetMessageID::MSG_SCENE_GAME_BALANCE;
    }
}

Deed::Kind DeedOf(eSceneType kind) {
    switch (kind) {
        case eSceneType::Elite:
            return Deed::Kind::ClearEliteStage;
        case eSceneType::Chieftain:
            return Deed::Kind::ClearChieftainStage;
        default:
            return Deed::Kind::ClearStage;
    }
}

}  // namespace

Dungeon::Dungeon(Realm& realm)
    : m_Realm(realm), m_Plans(StagePlans::Load(realm.Options().m_StagesFile)) {
    // Where the request type is shared by several messages, or is the bare CommonProto, the
    // message id has to be given as well.
    realm.On(this, &Dungeon::ChallengeCommon);
    realm.On(this, &Dungeon::ChallengeElite);
    realm.On(this, &Dungeon::ChallengeTutorial, NetMessageID::MSG_SCENE_GAME_GUIDE);
    realm.On(this, &Dungeon::Loaded);
    realm.On(this, &Dungeon::Act);
    realm.On(this, &Dungeon::PickUp);
    realm.On(this, &Dungeon::OpenChest, NetMessageID::MSG_SCENE_OPEN_CHEST);
    realm.On(this, &Dungeon::OpenDoor, NetMessageID::MSG_SCENE_OPEN_DOOR);
    realm.On(this, &Dungeon::OpenIronWall, NetMessageID::MSG_SCENE_OPEN_IRON_WALL);
    realm.On(this, &Dungeon::UsePotion);
    realm.On(this, &Dungeon::Buy);
    realm.On(this, &Dungeon::Pray);
    realm.On(this, &Dungeon::UsePortal, NetMessageID::MSG_SCENE_USE_PORTAL);
    realm.On(this, &Dungeon::Quit, NetMessageID::MSG_SCENE_REQUEST_BALANCE);
    realm.On(this, &Dungeon::Leave, NetMessageID::MSG_LEAVE_SCENE);
    realm.On(this, &Dungeon::Revive);
    realm.On(this, &Dungeon::Interact);
    realm.On(this, &Dungeon::Move);
    realm.On(this, &Dungeon::Roll);
    realm.On(this, &Dungeon::ActInTeam);
    realm.Events().m_Console.Listen(
        [this](Player& player, ConsoleCommand& command) { Obey(player, command); });
    // A client that comes back with its run's scene id carries on, and hears again how a run
    // that ended while it was away ended; any other arrival ends the run.
    realm.Events().m_Connected.Listen([this](Player& player, Arrival arrival) {
        // A resuming client without a team run falls through to Remind, which sends nothing while
        // its solo run still goes on, as no outcome is stored yet.
        TeamRun* team = TeamRunOf(player);
        if (arrival == Arrival::ResumingRun && team) {
            Reconnected(player, *team);
        } else if (arrival == Arrival::Fresh && (RunOf(player) || team)) {
            End(player);
        } else if (arrival == Arrival::ResumingRun) {
            Remind(player);
        }
    });
    realm.Events().m_Disconnected.Listen([this](Player& player) {
        // Only team runs react to a lost link. A solo run stays in the map and goes on ticking
        // until its player returns or ends it.
        if (TeamRun* team = TeamRunOf(player)) {
            EnterIfBegun(*team, team->GoOffline(player.Uin()));
        }
    });
    // The value passed in is left alone for a player outside a run, and for one whose solo run is
    // over.
    realm.Events().m_CurrentHp.Listen([this](const Player& player, int& hp) {
        if (const SoloRun* run = RunOf(player); run && !run->IsOver()) {
            hp = run->Hp();
        }
        if (TeamRun* team = TeamRunOf(player)) {
            if (const TeamRun::Member* member = team->MemberOf(player.Uin())) {
                hp = member->m_Hp;
            }
        }
    });
    realm.Events().m_Tick.Listen([this](float seconds) {
        // Flush removes no run, so this map can be walked directly.
        for (auto& [uin, run] : m_Runs) {
            run->Tick(seconds);
            if (Player* player = m_Realm.FindPlayer(uin)) {
                Flush(*player, *run);
            }
        }
        // The pointers are gathered first because FlushTeam may settle a run and erase it from the
        // map, which would break a loop over the map itself.
        std::vector<TeamRun*> teams;
        for (auto& [id, run] : m_TeamRuns) {
            teams.push_back(run.get());
        }
        for (TeamRun* run : teams) {
            run->Tick(seconds);
            FlushTeam(*run);
        }
    });
}

SoloRun* Dungeon::RunOf(const Player& player) {
    const auto found = m_Runs.find(player.Uin());
    return found == m_Runs.end() ? nullptr : found->second.get();
}

// For handlers that can simply be refused: it throws the refusal itself, so the caller may use the
// reference at once.
SoloRun& Dungeon::LiveRun(Player& player) {
    SoloRun* run = RunOf(player);
    Require(run && !run->IsOver(), kNotInRun);
    return *run;
}

CResponseCommonChallenge Dungeon::ChallengeCommon(Player& player,
                                                  const CRequestCommonChallenge& request) {
    const Stage stage{eSceneType::Common, request.m_iChapterID, request.m_iMapIndex};
    Start(player, stage);
    return {.m_iChapterID = stage.m_Chapter, .m_iMapIndex = stage.m_Index};
}

CResponseEliteChallenge Dungeon::ChallengeElite(Player& player,
                                                const CRequestEliteChallenge& request) {
    // The request names only the map, so the chapter comes from the table, and an unknown map is
    // refused before its row is read.
    const EliteMapDropDesc* row =
        m_Realm.GetTables().EliteMapDropContianer().GetMapDropDescInfo(request.m_iMapIndex);
    Require(row != nullptr, "没有这个关卡");
    Start(player, {eSceneType::Elite, row->m_chapterId, request.m_iMapIndex});
    // Counted after Start, so a refused challenge does not use up one of the day's tries.
    ++player.Edit().m_Elite.m_UsedToday;
    return {.m_iMapIndex = request.m_iMapIndex};
}

// The run plays with this copy of the account's gold, bombs and keys. Award later puts the run's
// final counts in place of the account's.
Runner Dungeon::RunnerOf(const Player& player) const {
    const Account& account = player.Data();
    return {.m_Id = player.Id(),
            .m_Uin = player.Uin(),
            .m_Name = account.m_RoleName,
            .m_TemplateId = account.m_TemplateId,
            .m_PetTemplateId = Town::PetOf(account),
            .m_Attributes = AttributesOf(account, m_Realm.GetTables()),
            .m_Gold = account.Money(MoneyType::Gold),
            .m_Bombs = account.Money(MoneyType::Bomb),
            .m_Keys = account.Money(MoneyType::Key)};
}

Dice Dungeon::Roller() const {
    // Captures the realm and not this method's locals, as the run keeps the dice long after the
    // call. The realm must outlive the run.
    return [&realm = m_Realm](int low, int high) { return realm.Roll(low, high); };
}

// Which line of the stages file the run came from, and what its rooms lacked, go to the log.
std::vector<LaidRoom> Dungeon::LayOut(const Stage& stage, int& nextId) {
    // Numbering starts afresh for each run. If the rooms take 40 ids, they are 3000 to 3039, and
    // nextId is left at 3040 for objects that appear later.
    nextId = kFirstRunId;
    std::string missing;
    auto rooms = LayOutRun(
        m_Realm.GetTables(), m_Plans.Of(stage.m_Kind, stage.m_Chapter, stage.m_Index),
        stage.m_Chapter, Roller(), [&] { return nextId++; }, &missing);
    // Logged before the refusal below, which leaves the method and tells the player only a general
    // reason.
    if (!rooms) {
        Log::Warning("{}: cannot lay out the stage {}: {}",
                     m_Plans.File().empty() ? "no stages file" : m_Plans.File(),
                     m_Plans.Describe(stage.m_Kind, stage.m_Chapter, stage.m_Index), missing);
    }
    Require(rooms.has_value(), kCannotLayOut);
    return std::move(*rooms);
}

void Dungeon::Start(Player& player, const Stage& stage) {
    const Tables& tables = m_Realm.GetTables();
    // All that can refuse comes before Launch, so a refused player stays in the town with any
    // earlier run and outcome untouched.
    Require(!TeamRunOf(player), "您正在组队关卡中");
    StageProgress::RequireOpen(player.Data(), tables, stage);
    int nextId = 0;
    // Laid out in a statement of its own: the run also takes nextId, and the order in which
    // arguments are evaluated is not fixed, so nesting the call could pass the old value.
    std::vector<LaidRoom> rooms = LayOut(stage, nextId);
    Launch(player, std::make_unique<SoloRun>(tables, Roller(), ++m_LastSceneId, stage,
                                             RunnerOf(player), std::move(rooms), nextId));
}

// Anyone may walk the tutorial again; it gives nothing to keep.
void Dungeon::ChallengeTutorial(Player& player, const CommonProto&) {
    Require(!TeamRunOf(player), "您正在组队关卡中");
    const Tables& tables = m_Realm.GetTables();
    // Uses the same range of ids as a normal stage. The layout must be finished before nextId is
    // handed to the run.
    int nextId = kFirstRunId;
    auto rooms = LayOutTutorial(tables, [&] { return nextId++; });
    Require(rooms.has_value(), "新手教程暂时无法进入");
    Launch(player, std::make_unique<TutorialRun>(tables, Roller(), ++m_LastSceneId,
                                                 RunnerOf(player), std::move(*rooms), nextId));
}

// Any solo run the player still had is replaced here without a balance, so nothing of it reaches
// the account.
void Dungeon::Launch(Player& player, std::unique_ptr<SoloRun> run) {
    m_Realm.Get<Town>().Leave(player);
    player.m_SceneId = run->SceneId();
    // The scene id and the load message are taken while the pointer still owns the run; the move
    // on the next line empties it.
    player.Send(run->StartLoad());
    m_Runs[player.Uin()] = std::move(run);
    // Otherwise Remind could send the previous run's result during this one.
    m_Outcomes.erase(player.Uin());
}

ResponseSceneLoadedProgress Dungeon::Loaded(Player& player, const RequestSceneLoadedProgress&) {
    if (TeamRun* team = TeamRunOf(player)) {
        LoadedInTeam(player, *team);
        return {.m_iUin = player.Uin(), .m_iTemplateID = player.Data().m_TemplateId};
    }
    SoloRun& run = LiveRun(player);
    // A second report would enter the run again, so it is refused.
    Require(!run.IsLoaded(), "已经进入关卡");
    // The entry goes out ahead of Flush, so the client has the scene before events and counts that
    // refer to it.
    player.Send(run.Enter());
    Flush(player, run);
    return {.m_iUin = player.Uin(), .m_iTemplateID = player.Data().m_TemplateId};
}

void Dungeon::Act(Player& player, const CRequestSoloAction& report) {
    SoloRun* run = RunOf(player);
    // Reports may still arrive after a run has ended. They are dropped quietly rather than
    // refused.
    if (!run || run->IsOver()) {
        return;
    }
    for (const CSoloSceneAction& action : report.m_astAction) {
        run->Apply(action);
        // The client's report of the end is believed only if the run itself holds the role to be
        // dead. The run is then balanced as lost and the rest of the batch is ignored. A run
        // without a balance, such as the tutorial, just carries on with the next action.
        if (std::holds_alternative<CSoloSceneGameBalance>(action) && run->IsRoleDead() &&
            run->HasBalance()) {
            Flush(player, *run);
            Balance(player, *run, false);
            return;
        }
    }
    Flush(player, *run);
}

CResponsePickUpItem Dungeon::PickUp(Player& player, const CRequestPickUpItem& request) {
    if (TeamRun* team = TeamRunOf(player)) {
        CResponsePickUpItem reply{.m_aiEntityID = team->PickUp(player.Uin(), request.m_aiEntityID)};
        FlushTeam(*team);
        return reply;
    }
    SoloRun& run = LiveRun(player);
    // The reply lists what was picked up. Asking for one item of goods gives an empty list and the
    // hint to buy; asking for goods together with an item that is picked up gives that item and no
    // refusal.
    CResponsePickUpItem reply{.m_aiEntityID = run.PickUp(request.m_aiEntityID)};
    // The E key asks for goods as for any item: the refusal tells the player how to buy them.
    Require(!reply.m_aiEntityID.empty() ||
                std::ranges::none_of(request.m_aiEntityID, [&](int id) { return run.IsGoods(id); }),
            kGoodsAreBought);
    Flush(player, run);
    return reply;
}

ResponseCommonToClint Dungeon::Answer(Player& player, int entityId,
                                      const std::optional<std::string>& failure) {
    // Flushed after a failure too, and before the reply is built, so whatever the request caused
    // is sent first. The code is 1 with a reason and 0 without.
    if (SoloRun* run = RunOf(player)) {
        Flush(player, *run);
    }
    return {static_cast<int16_t>(failure ? 1 : 0), entityId, failure.value_or("")};
}

ResponseCommonToClint Dungeon::Ask(Player& player, int entityId,
                                   std::optional<std::string> (SoloRun::*request)(int)) {
    SoloRun* run = RunOf(player);
    // The run's method is called while the arguments are evaluated, so its events already exist
    // when Answer flushes. With no live run the constant text becomes the failure.
    return Answer(player, entityId, run && !run->IsOver() ? (run->*request)(entityId) : kNotInRun);
}

// These replies carry the entity before the reason, so they refuse on their own.
ResponseCommonToClint Dungeon::OpenChest(Player& player, const CRequestUseKey& request) {
    return Ask(player, request.m_iEntityID, &SoloRun::OpenChest);
}

ResponseCommonToClint Dungeon::OpenDoor(Player& player, const CRequestUseKey& request) {
    return Ask(player, request.m_iEntityID, &SoloRun::OpenDoor);
}

void Dungeon::OpenIronWall(Player& player, const CRequestUseKey& request) {
    SoloRun& run = LiveRun(player);
    // This request has no reply, so the reason for a failure goes to the log only.
    if (const auto failure = run.OpenIronWall(request.m_iEntityID)) {
        Log::Info("Player {} cannot open iron wall {}: {}", player.Uin(), request.m_iEntityID,
                  *failure);
    }
    Flush(player, run);
}

ResponseCommonToClint Dungeon::UsePotion(Player& player, const CRequestUsePotion& request) {
    return Ask(player, request.m_iPotionID, &SoloRun::UsePotion);
}

ResponseCommonToClint Dungeon::Buy(Player& player, const CRequestBuyGoods& request) {
    return Ask(player, request.m_iEntityID, &SoloRun::Buy);
}

// Always answered: the altar waits for it.
ResponseAltarPray Dungeon::Pray(Player& player, const RequestAltarPray& request) {
    SoloRun* run = RunOf(player);
    // Filled in by the run; it stays 0 in the reply when there is no live run to pray in.
    int curse = 0;
    const std::optional<std::string> failure =
        run && !run->IsOver() ? run->Pray(request.m_iPrayType, curse) : kNotInRun;
    if (run) {
        Flush(player, *run);
    }
    return {static_cast<int16_t>(failure ? 1 : 0), request.m_iPrayType, curse,
            failure.value_or("")};
}

ResponseCommonToClint Dungeon::UsePortal(Player& player, const CommonProto&) {
    SoloRun* run = RunOf(player);
    // No failure implies that there is a run, which is what allows the pointer to be used below.
    const std::optional<std::string> failure = run ? run->UsePortal() : kNotInRun;
    // Answer flushes the run's last events before Balance sends the result. The request names no
    // entity, so the reply carries 0.
    ResponseCommonToClint reply = Answer(player, 0, failure);
    if (!failure) {
        Balance(player, *run, true);
    }
    return reply;
}

// Asked again for a run that is over, as the result was lost with the link, it tells the result.
void Dungeon::Quit(Player& player, const CommonProto&) {
    // Must come before LiveRun, which looks at solo runs only and would refuse a team member.
    if (TeamRun* team = TeamRunOf(player)) {
        QuitTeamRun(player, *team);
        return;
    }
    if (const SoloRun* run = RunOf(player); run && run->IsOver()) {
        Remind(player);
        return;
    }
    SoloRun& run = LiveRun(player);
    // The tutorial has no result to give, so it can only be left through Leave.
    Require(run.HasBalance(), "新手教程不能放弃");
    // What is still pending goes out before the result, and giving up counts as a loss.
    Flush(player, run);
    Balance(player, run, false);
}

// A run has no second life: the loss follows the death, or the team's.
CResponseSceneRevive Dungeon::Revive(Player& player, const CRequestSceneRevive&) {
    throw Refusal(TeamRunOf(player) ? "组队关卡不能复活" : "单人关卡不能复活");
}

void Dungeon::Interact(Player& player, const CRequestSceneInteract& request) {
    SoloRun& run = LiveRun(player);
    run.Interact(request.m_iEntity);
    Flush(player, run);
}

ResponseLeaveScene Dungeon::Leave(Player& player, const CommonProto&) {
    // Leaving is not giving up: a run that is still going ends without a balance, and its counts
    // and kills are dropped.
    End(player);
    return {.m_iUin = player.Uin()};
}

void Dungeon::Remind(Player& player) {
    // The outcome is kept after sending, so it can be asked for repeatedly. Without one, nothing
    // is sent.
    if (const auto found = m_Outcomes.find(player.Uin()); found != m_Outcomes.end()) {
        player.Send(found->second.m_Notice, found->second.m_Id);
    }
}

// Works for a player in a solo run, in a team run or in none, since each step does nothing when
// there is nothing to remove. Leaving a team run may also start or settle it for those who remain.
void Dungeon::End(Player& player) {
    m_Runs.erase(player.Uin());
    LeaveTeamRun(player);
    m_Outcomes.erase(player.Uin());
    player.m_SceneId = kNoScene;
}

void Dungeon::Flush(Player& player, SoloRun& run) {
    std::vector<CSceneEvent> events = run.TakeEvents();
    // This runs on each tick, so a run with nothing new must not cost a message.
    if (!events.empty()) {
        player.Send(CNotifySceneEvent{std::move(events)});
    }
    if (run.TakeCountsChanged()) {
        player.Send(run.RoleData());
    }
}

void Dungeon::Balance(Player& player, SoloRun& run, bool won) {
    // Finish closes the run and yields its result. Team runs skip this method and call Award with
    // each member's own result.
    Award(player, run.GetStage(), run.Finish(won));
}

// The run's counts go back to the account, and a win adds the stage's awards, all in this one
// transaction: the run is over from here on, so nothing can be granted twice.
void Dungeon::Award(Player& player, const Stage& stage, const RunResult& result) {
    const Tables& tables = m_Realm.GetTables();
    const bool won = result.m_Won;
    const int stars = StageProgress::EarnedStars(tables, stage, result);
    Account& account = player.Edit();
    // These replace the account's counts, since the run began with a copy of them: starting at 100
    // gold and ending at 120 sets 120, not 220. This happens on a loss too, and before the awards
    // are granted, which would otherwise be overwritten.
    account.m_Money[MoneyType::Gold] = result.m_Gold;
    account.m_Money[MoneyType::Bomb] = result.m_Bombs;
    account.m_Money[MoneyType::Key] = result.m_Keys;

    NotifyGameBalance balance{.m_iChapterID = stage.m_Chapter,
                              .m_iMapIndex = stage.m_Index,
                              .m_iGameResult = won ? 1 : 2,
                              .m_iGameTime = result.m_Seconds,
                              .m_iStarMask = stars,
                              .m_iMapType = stage.m_Kind};
    // A stage may have no awards. A win is then neither recorded nor raised as a stage deed,
    // though the balance is still sent.
    const std::optional<StageAwards> awards = StageProgress::AwardsOf(tables, stage);
    if (won && awards) {
        for (const auto& [type, amount] : {std::pair{MoneyType::Gold, awards->m_Gold},
                                           std::pair{MoneyType::Exp, awards->m_Exp}}) {
            // An amount of zero or less is neither granted nor listed, and so leaves its place to
            // a prop.
            if (amount > 0) {
                Grant(account, tables, type, amount);
                balance.m_listMoney.push_back({static_cast<int>(type), amount});
            }
        }
        for (const auto& [id, count] : awards->m_Props) {
            // With both gold and experience listed, four props fit. Those beyond the limit are not
            // granted either, so the balance shows just what the account received.
            if (balance.m_listMoney.size() + balance.m_listProp.size() >= kMostAwards) {
                break;
            }
            GrantProp(account, id, count);
            balance.m_listProp.push_back({id, count});
        }
        // Recorded before the deed is raised, so whoever listens finds the win already in the
        // account.
        StageProgress::RecordWin(account, stage, stars);
        m_Realm.Events().m_Deed.Raise(player,
                                      {DeedOf(stage.m_Kind), 1, stage.m_Chapter, stage.m_Index});
    }
    // Outside the win's branch: kills count in a lost run as well.
    if (result.m_Kills > 0) {
        m_Realm.Events().m_Deed.Raise(player, {Deed::Kind::KillMonster, result.m_Kills});
    }
    player.Send(balance, BalanceIdOf(stage.m_Kind));
    // Stored under the same message id, so that Remind can repeat it exactly if the client missed
    // it.
    m_Outcomes[player.Uin()] = {balance, BalanceIdOf(stage.m_Kind)};
    // The stars are a bit mask, printed as three binary digits: a mask of 5 appears as 101.
    Log::Info("Player {} {} stage {}-{} in {} s with stars {:03b}", player.Uin(),
              won ? "won" : "lost", stage.m_Chapter, stage.m_Index, result.m_Seconds, stars);
}

void Dungeon::Obey(Player& player, ConsoleCommand& command) {
    // Belonging to a team run is not enough to refuse: a member who is already back in the town
    // may use the console.
    Require(!TeamRunOf(player) || m_Realm.Get<Town>().Contains(player), "组队关卡里不能用控制台");
    SoloRun* run = RunOf(player);
    // A live run has the first say. Only a word that it does not take goes on to the account's
    // money below.
    if (run && !run->IsOver() && run->Obey(command.m_Word, command.m_Amount)) {
        Flush(player, *run);
        command.m_Obeyed = true;
        return;
    }
    // The town's console answers in the town, also once a run is over.
    if (!run || run->IsOver()) {
        return;
    }
    const std::pair<std::string_view, MoneyType> kMoney[] = {{"gold", MoneyType::Gold},
                                                             {"crystal", MoneyType::Diamonds},
                                                             {"bomb", MoneyType::Bomb},
                                                             {"key", MoneyType::Key}};
    // A word that matches none of these leaves m_Obeyed as it was.
    for (const auto& [word, type] : kMoney) {
        if (command.m_Word == word) {
            Grant(player.Edit(), m_Realm.GetTables(), type, command.m_Amount);
            command.m_Obeyed = true;
        }
    }
}

}  // namespace lodestep::devserver
