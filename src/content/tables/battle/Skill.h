// The skill file in its earlier shape, with melee hits only. The game reads `SkillDesc`.
#pragma once

#include <string>
#include <vector>

#include "content/tables/reading/TableRow.h"

namespace lodestep {

struct Skill : TableRow<Skill> {
    static constexpr TableFormat kFormat{"SkillConfig", "SkillDesc", MissingRoot::NoRows};

    struct Hit {
        float m_triggerTime = 0.0f;
        float m_hitPointDis = 0.0f;
        int m_hitShape = 0;
        std::string m_hitPointSize;
        std::string m_hitSpeed;

        void Read(const RowReader& row);
    };

    int m_id = 0;
    std::string m_name;
    std::string m_res;
    float m_timeDuration = 0.0f;
    float m_attackedR = 0.0f;
    float m_cdTime = 0.0f;
    float m_initCDTime = 0.0f;
    std::string m_audio;
    std::string m_desc;
    std::vector<Hit> m_HitList;

    void Read(const RowReader& row);
};

}  // namespace lodestep
