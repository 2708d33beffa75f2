// Walks the shipped content from what the rooms and the stages name down to the last row,
// template, sprite, sound and animator parameter that they lead to, and gathers what is missing.
#pragma once

#include <deque>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/tables/Tables.h"
#include "engine/base/Strings.h"

namespace lodestep {

// What a reference names. The walk reaches each (kind, key) once.
enum class Kind {
    Room,
    Terrain,
    Template,
    Monster,
    Skill,
    Bullet,
    Effect,
    Sound,
    Item,
    Prop,
    Chest,
    Object,
    Hazard,
    Door,
    Npc,
    RandomPool,
    RewardPool,
    Pet
};

struct Reference {
    Kind m_kind;
    std::string m_key;
    std::string m_trail;  // how the walk came here, for the message

    int Id() const { return ParseInt(m_key).value_or(0); }
};

// The walk's findings: what is missing, and which kinds of thing the rooms hold.
class ContentWalk {
public:
    explicit ContentWalk(const Tables& data) : m_data(data) {}

    void Add(Kind kind, std::string key, const std::string& from) {
        if (m_seen.insert({kind, key}).second) {
            m_queue.push_back({kind, key, from.empty() ? key : from + " > " + key});
        }
    }
    void Add(Kind kind, int id, const std::string& from) { Add(kind, std::to_string(id), from); }

    void Run() {
        while (!m_queue.empty()) {
            const Reference next = std::move(m_queue.front());
            m_queue.pop_front();
            Visit(next);
        }
    }

    std::vector<std::string> m_missing;
    std::set<int> m_aiTemplates, m_bulletTypes, m_hazardTypes, m_objectTypes, m_itemTypes;
    std::set<int> m_thornKinds, m_shooterKinds;
    std::set<std::string> m_phases;

private:
    void Miss(const Reference& at, std::string_view what);
    void Visit(const Reference& at);
    void VisitRoom(const Reference& at);
    void AddPool(const std::string& pool, const std::string& trail);
    void VisitTerrain(const Reference& at);
    void VisitTemplate(const Reference& at);
    void VisitMonster(const Reference& at);
    template <class Phase>
    void NotePhase(const std::vector<Phase>& phases, std::string_view name);
    void VisitSkill(const Reference& at);
    void AddEffect(int id, const std::string& trail);
    void VisitBullet(const Reference& at);
    void VisitItem(const Reference& at);
    void VisitChest(const Reference& at);
    void VisitObject(const Reference& at);
    void VisitHazard(const Reference& at);
    void VisitRandomPool(const Reference& at);
    void VisitRewardPool(const Reference& at);

    const Tables& m_data;
    std::set<std::pair<Kind, std::string>> m_seen;
    std::deque<Reference> m_queue;
};

}  // namespace lodestep
