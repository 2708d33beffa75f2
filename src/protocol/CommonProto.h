// The body of every message that carries only its sender.
#pragma once

#include <cstdint>

namespace lodestep {

struct CommonProto {
    CommonProto();  // the own uin
    explicit CommonProto(int32_t uin) : m_iUin(uin) {}

    int32_t m_iUin;

    void Fields(auto& wire) { wire(m_iUin); }
};

}  // namespace lodestep
