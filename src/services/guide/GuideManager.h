// Where the player is in the tutorial, which is a walk through the guide table by row id. The
// presentation reports what the player does, and only while `CommonDefine::IsGuideMode` is set.
#pragma once

#include <string_view>

namespace lodestep {

struct GuideDesc;

// The terrain ids of the tutorial rooms that have rules of their own.
namespace GuideRoom {
inline constexpr int kFirst = 19901;
inline constexpr int kBomb = 19904;
inline constexpr int kGold = 19905;
inline constexpr int kRelic = 19906;
inline constexpr int kLast = 19907;
}  // namespace GuideRoom

// The scene object templates that the tutorial points at.
namespace GuideObject {
inline constexpr int kWall = 2002;
inline constexpr int kBombBox = 2009;
inline constexpr int kBehindWall = 2010;
inline constexpr int kGoldVein = 2011;
}  // namespace GuideObject

// The rows that the guide table is laid out around.
namespace GuideRow {
inline constexpr int kFirst = 1;
inline constexpr int kTownArrival = 43;
inline constexpr int kFirstTownStretch = 44;
inline constexpr int kSecondTownStretch = 54;
// Townspeople open their screens from this row on; before it, one with nothing to say is still.
inline constexpr int kServicesOpen = 56;
}  // namespace GuideRow

class GuideManager {
public:
    static GuideManager& Instance();
    // For tests: the game keeps this state for the whole run.
    void Reset() { *this = {}; }

    // The current row. The first row of a town stretch saves the progress; a missing row ends the
    // tutorial and gives null.
    const GuideDesc* GetCurrentGuide();
    // The row that many ids on or back, or null, with none of those effects.
    const GuideDesc* PeekGuide(int offset) const;
    // Steps on and shows the row, unless it waits for the player to talk to an NPC.
    void ShowNextGuide();
    // Ends the tutorial where it stands, as running out of rows does: guide mode off, progress
    // saved as finished, the scene going again, and `GuideEnd` raised for the screens.
    void EndGuide();

    // Notes that the player has entered another room, and reports the one left.
    void SetCurrentGuide();
    void SendGuidLog(bool isLast);
    bool GetIsFinish() const { return m_bCurrentFinish; }
    // The steps of the bomb room so far.
    bool IsBoxBroken() const { return m_bIsBreakBox; }
    bool IsWallBroken() const { return m_bIsUseBomb; }

    // The player presses a button, which starts the step if the current row asks for it.
    void MoveAndJump();
    void AttackComm();
    void AttackBoomrang();
    void AttackBomb();

    // Things that may end a step.
    void JumpEnd();
    void AttackEnd();
    void BreakBox();
    void DropBomb();
    void BreakWall();
    void DropGold();
    void PickupGold();
    void PickupRelic();
    void OpenDoor();

    // Shared with the tutorial screen, the HUD and the town screens.
    int m_iGuideId = GuideRow::kFirst;
    const GuideDesc* m_desc = nullptr;  // the row shown last
    int m_iLastTterrainId = 0;          // the room left last
    float m_fEnterRoomTime = 0;         // real time
    int m_iInteractCount = 0;           // these two count since the last room report
    int m_iReviveCount = 0;

private:
    bool IsCurrentAction(std::string_view action);
    bool StartAttackStep(std::string_view action);
    void FinishStep();
    void FinishBombPickupIfDone();

    bool m_bIsSkillGuide = false;  // the player has pressed the button that a row asked for
    bool m_bCurrentFinish = false;
    float m_fJumpEnd = 0;                       // the x that the jump has to pass
    int m_iInitTterrainId = GuideRoom::kFirst;  // the room entered last
    int m_iEnterRoomHP = 0;

    // What counts only once.
    bool m_bIsBreakBox = false;
    bool m_bIsDropBomb = false;
    bool m_bIsUseBomb = false;
    bool m_bIsDropGold = false;
    bool m_bIsGetGold = false;
    bool m_bIsGetRelic = false;
};

}  // namespace lodestep
