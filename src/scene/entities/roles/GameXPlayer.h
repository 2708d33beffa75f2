// What the own role and the other players' roles share: the values from the server, relics, and
// the life of the pet.
#pragma once

#include "engine/base/OrderedMap.h"
#include "scene/entities/GameXEntity.h"

#include <optional>
#include <string>

namespace lodestep {

struct CSceneEventUpdateAttr;
struct GameEntity;

class CGameXPlayer : public CGameXEntity {
public:
    static constexpr eEntityKind kKind = eEntityKind::AnyPlayer;

    void OnLeaveScene() override;
    float GetMoveSpeed() const override { return m_fSpeed; }

    // The walk into another room begins, and ends.
    virtual void OnTransmit(const Vector3& vDestPos) = 0;
    virtual void OnTransmitEnd() = 0;

    const std::string& StrName() const { return m_strName; }
    bool IsDead() const { return m_isDead; }
    void SetDead(bool dead) { m_isDead = dead; }
    bool IsOffline() const { return m_isOffline; }
    void SetOffline(bool offline) { m_isOffline = offline; }

    void UpdateSpeed(float fSpeed) { m_fSpeed = fSpeed; }
    void UpdateThrowGravity(float fThrowGravity, float fThrowSpeed);
    float GetThrowGravity() const { return m_fThrowGravity; }
    float GetThrowSpeed() const { return m_fThrowSpeed; }
    // How far the boomerang flies.
    float GetThrowDist() const;

    void OnUpdateAttrEvent(const CSceneEventUpdateAttr& stEvent);
    int GetAttrValue(eSpecialAttrID id) const;
    int GetCommonAtkRange() const { return GetAttrValue(eSpecialAttrID::ComAtkRange); }
    int GetThrowAtkRange() const { return GetAttrValue(eSpecialAttrID::ThrowAtkRange); }
    int GetBombAtkRange() const { return GetAttrValue(eSpecialAttrID::BombAtkRange); }
    int GetThrowSpeedRatio() const { return GetAttrValue(eSpecialAttrID::ThrowSpeedRatio); }
    int GetAtkSpeedRatio() const { return GetAttrValue(eSpecialAttrID::AtkSpeedRatio); }
    int GetGoodsPriceRatio() const { return GetAttrValue(eSpecialAttrID::GoodsPriceRatio); }

    // Curses count as relics.
    void AddRelic(int iRelicID);
    void DeleteRelic(int iRelicID);
    bool HasRelic(eRelicID relic) const;

    // The highest ground under the role's body, were it at `vPos`.
    float GetHeight(const Vector3& vPos) const;

protected:
    static constexpr float kWallHeight = 1.0f;    // ground above this is a wall top: it counts as 0
    static constexpr float kPitMargin = 0.0001f;  // ground further below 0 than this is a pit
    static constexpr float kLongestStun = 5.0f;   // unless the player breaks free first

    explicit CGameXPlayer(eEntityKind kind);

    void ReadRecord(const GameEntity& stRole);
    // Starts the walk into another room that the server granted; a jump or roll ends first. The
    // server grants it once, so a walk that a cast, a stun or a blow refused is begun again.
    void BeginTransmit(const Vector3& vDestPos);
    void ResumeTransmit();
    void ForgetTransmit() { m_pendingTransmit.reset(); }

    std::vector<eRelicID> m_iRelicList;  // in the order they were gained

private:
    std::string m_strName;
    float m_fSpeed = 0.7f;
    float m_fThrowGravity = 0;
    float m_fThrowSpeed = 0;
    bool m_isDead = false;
    bool m_isOffline = false;
    OrderedMap<int, int> m_stAttrDict;
    std::optional<Vector3> m_pendingTransmit;  // granted by the server, not yet begun
};

}  // namespace lodestep
