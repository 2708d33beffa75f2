/*
 * Gives each Object a slot in a shared table and bumps that slot's generation when the object
 * ends, so ids taken earlier stop matching. Freed slots are reused, the last freed first.
 */
#include "engine/base/Handle.h"

#include <vector>

#include "engine/base/Guard.h"
#include "engine/base/Immortal.h"

namespace lodestep {
namespace {

struct SlotTable {
    std::vector<uint32_t> m_Generations;
    std::vector<uint32_t> m_Free;
};

SlotTable& Slots() {
    static Immortal<SlotTable> slots;
    return slots.m_Value;
}

}  // namespace

const uint32_t* Object::s_Generations = nullptr;

Object::Object() {
    SlotTable& slots = Slots();
    if (slots.m_Free.empty()) {
        slots.m_Free.push_back(static_cast<uint32_t>(slots.m_Generations.size()));
        slots.m_Generations.push_back(1);
        // push_back may have moved the buffer, and IsAlive reads through this pointer.
        s_Generations = slots.m_Generations.data();
    }
    m_Id.m_Slot = slots.m_Free.back();
    m_Id.m_Generation = slots.m_Generations[m_Id.m_Slot];
    slots.m_Free.pop_back();
}

Object::~Object() {
    Expire();
}

size_t Object::LiveCount() {
    const SlotTable& slots = Slots();
    return slots.m_Generations.size() - slots.m_Free.size();
}

void Object::Expire() {
    // An object that called Expire early comes here again from its destructor; without the check
    // its slot would be freed twice.
    if (m_Id.IsAlive()) {
        SlotTable& slots = Slots();
        ++slots.m_Generations[m_Id.m_Slot];
        slots.m_Free.push_back(m_Id.m_Slot);
    }
}

EmptyHandleError::EmptyHandleError(const std::type_info& target)
    : std::logic_error("followed an empty handle: " + TypeName(target)) {}

}  // namespace lodestep
