// The skills of roles, monsters and pets, each a set of timed phases.
#pragma once

#include <string>
#include <vector>

#include "content/tables/reading/DescContianer.h"
#include "content/tables/room/Footprint.h"

namespace lodestep {

// Times are seconds; those of a phase count from the start of the cast.
struct SkillDesc : TableRow<SkillDesc> {
    static constexpr TableFormat kFormat{"SkillConfig", "SkillDesc", MissingRoot::NoRows};

    enum class ePosRef {
        Common = 0,
        RolePos = 1,
        RoomPos = 2,
    };

    // No value: on the caster. One: that far along the fire direction. Two: an x (mirrored with the
    // fire direction) and a z offset.
    struct CSkillHitPoint {
        std::vector<float> m_aHitPointPos;

        void Read(const RowReader& row);
    };

    // A sector has a radius and a degree, a circle a radius, and either box an x and a z.
    struct CSkillHitSize {
        eGameShape m_iHitShape{};
        float m_fRadius = 0.0f;
        float m_fDegree = 0.0f;
        float m_fHitX = 0.0f;
        float m_fHitZ = 0.0f;

        void Read(const RowReader& row);
    };

    // The key of the reaction that a struck entity plays.
    struct CSkillBeHit {
        int m_iBeHitType = 0;
        int m_iBeHitLevel = 0;

        void Read(const RowReader& row);
    };

    struct Hit {
        float m_fTriggerTime = 0.0f;
        float m_fShake = 0.0f;
        int m_iEffectID = 0;
        float m_fEffectScale = 1.0f;
        CSkillHitPoint m_stHitPoint;
        CSkillHitSize m_stHitSize;
        CSkillBeHit m_stBeHit;

        void Read(const RowReader& row);
    };

    struct Bullet {
        float m_fTriggerTime = 0.0f;
        int m_iBulletID = 0;
        float m_fHeight = 0.0f;
        std::vector<float> m_afDisplacement;  // one value or two, as in `CSkillHitPoint`
        std::vector<float> m_afDegree;
        ePosRef m_iPosRef{};

        void Read(const RowReader& row);
        // The launch angle, drawn anew at each call where `m_afDegree` is a range.
        float GetDegree() const;
    };

    struct Summon {
        float m_fTriggerTime = 0.0f;
        int m_iMonsterID = 0;
        float m_fHorizontalDis = 0.0f;  // along the fire direction
        float m_fVerticalDis = 0.0f;    // above the caster

        void Read(const RowReader& row);
    };

    struct JumpHit {
        float m_fTriggerTime = 0.0f;
        float m_fJumpSpeed = 0.0f;
        float m_fGravityRate = 0.0f;
        float m_fShake = 0.0f;
        int m_iEffectID = 0;
        float m_fEffectScale = 1.0f;
        CSkillHitSize m_stHitSize;
        CSkillBeHit m_stBeHit;

        void Read(const RowReader& row);
    };

    struct DashHit {
        float m_fTriggerTime = 0.0f;
        float m_fDashSpeed = 0.0f;
        CSkillHitSize m_stHitSize;  // always a circle
        CSkillBeHit m_stBeHit;

        void Read(const RowReader& row);
    };

    struct BombHit {
        float m_fTriggerTime = 0.0f;
        float m_fShake = 0.0f;
        int m_iEffectID = 0;
        float m_fEffectScale = 1.0f;
        CSkillHitSize m_stHitSize;
        CSkillBeHit m_stBeHit;

        void Read(const RowReader& row);
    };

    struct Invisible {
        float m_fTriggerTime = 0.0f;

        void Read(const RowReader& row);
    };

    struct StabHit {
        float m_fTriggerTime = 0.0f;
        float m_fEndTime = 0.0f;
        float m_fMoveSpeed = 0.0f;
        CSkillHitSize m_stHitSize;
        CSkillBeHit m_stBeHit;

        void Read(const RowReader& row);
    };

    struct PickUp {
        float m_fTriggerTime = 0.0f;
        float m_fMoveSpeed = 0.0f;
        float m_fRestTime = 0.0f;

        void Read(const RowReader& row);
    };

    struct Treat {
        float m_fTriggerTime = 0.0f;
        float m_fHPRatio = 0.0f;

        void Read(const RowReader& row);
    };

    int m_id = 0;
    std::string m_name;
    float m_timeDuration = 0.0f;
    float m_attackedR = 0.0f;  // the distance within which the AI casts it
    float m_percentAttack = 0.0f;
    float m_extraAttack = 0.0f;
    float m_cdTime = 0.0f;
    float m_initCDTime = 0.0f;  // before the first cast
    std::string m_audio;
    std::string m_desc;
    int m_fixedDirect = 0;
    std::vector<Hit> m_HitList;
    std::vector<Bullet> m_BulletList;
    std::vector<Summon> m_SummonList;
    std::vector<JumpHit> m_JumpHitList;
    std::vector<DashHit> m_DashHitList;
    std::vector<BombHit> m_BombHitList;
    std::vector<Invisible> m_InvisibleList;
    std::vector<StabHit> m_StabHitList;
    std::vector<PickUp> m_PickUpList;
    std::vector<Treat> m_TreatList;

    void Read(const RowReader& row);
};

class SkillDescContainer : public DescTable<SkillDesc> {
public:
    void Load(const TableSource& source) override;

    const SkillDesc* GetSkillDescInfoByID(int id) const;
    const RowIndex<int, SkillDesc>& DicSkillDecodeInfo() const { return *m_DicSkillDecodeInfo; }

private:
    Reloadable<RowIndex<int, SkillDesc>> m_DicSkillDecodeInfo;
};

}  // namespace lodestep
