// One kind of thing that a skill does, played from the list of that kind in the skill's row.
#pragma once

#include "scene/behaviour/skill/SkillCast.h"

#include <span>

namespace lodestep {

// `step` is the frame's skill time. An update answers whether the phase keeps the skill running.
class SkillPhase {
public:
    virtual ~SkillPhase() = default;

    virtual void Start() = 0;
    virtual bool Update(float step) = 0;
    virtual bool ServerUpdate(float /*step*/) { return false; }
};

// Walks its list, waiting for the trigger time of each element in turn.
template <class Element>
class TimedPhase : public SkillPhase {
public:
    TimedPhase(SkillCast& cast, std::span<const Element> list) : m_cast(cast), m_list(list) {}

    void Start() final {
        m_pending = m_list;
        OnStart();
    }

    bool Update(float step) final { return IsDue() ? Play(Current(), step) : IsPending(); }

protected:
    virtual void OnStart() {}
    // Called every frame for as long as the element is both due and current.
    virtual bool Play(const Element& element, float step) = 0;

    bool IsPending() const { return !m_pending.empty(); }
    bool IsDue() const { return IsPending() && Current().m_fTriggerTime <= m_cast.m_fElapsed; }
    const Element& Current() const { return m_pending.front(); }
    void Next() { m_pending = m_pending.subspan(1); }
    void DropRest() { m_pending = {}; }

    SkillCast& m_cast;

private:
    std::span<const Element> m_list;
    std::span<const Element> m_pending;
};

}  // namespace lodestep
