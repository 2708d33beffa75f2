/*
 * Groups the candidate rows into pools by `m_strId`, then gathers whole pools under a fixed set of
 * tags. Both results are built on load, the second from the first, so a lookup by pool or by tag
 * is a plain search.
 */
#include "content/tables/room/RandomDesc.h"

namespace lodestep {

void RandomDesc::Read(const RowReader& row) {
    row("desc", m_desc);
    row("name", m_name);
    row("strId", m_strId);
    row("world", m_world);
    row("tag", m_tag);
    row("templateId", m_templateId);
    row("type", m_type);
    row("weight", m_weight);
}

void RandomDescContainer::Load(const TableSource& source) {
    m_DicRandomDecodeInfo.Replace(GroupBy(LoadRows(source), &RandomDesc::m_strId));
    OrderedMap<std::string, RandomPools> groups;
    // Seeds each tag, so that one without pools gives an empty list and not null.
    for (const char* tag : {"other", "chest", "monster", "sceneObject", "relic"}) {
        groups[tag] = {};
    }
    for (const auto& [strId, pool] : *m_DicRandomDecodeInfo) {
        // The first row decides for the whole pool: rows tagged "chest" and then "monster" all go
        // under "chest". With a tag outside the list, the pool can be found by its id alone.
        if (RandomPools* group = groups.Find(pool.front()->m_tag)) {
            group->push_back(pool);
        }
    }
    DicRandomTypeDecodeInfo.Replace(std::move(groups));
}

const RowList<RandomDesc>* RandomDescContainer::GetRandomInfoByID(std::string_view id) const {
    return m_DicRandomDecodeInfo->Find(id);
}

const RandomPools* RandomDescContainer::GetRandomInfoByTag(std::string_view type) const {
    return DicRandomTypeDecodeInfo->Find(std::string(type));
}

}  // namespace lodestep
