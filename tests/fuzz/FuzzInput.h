// Takes a fuzz input apart into the choices and texts that a target needs. Past the end, every
// read gives zeros or nothing, so any input is a valid one.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>

namespace lodestep {

class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size) : m_Rest(data, size) {}

    bool IsEmpty() const { return m_Rest.empty(); }

    uint8_t Byte() {
        if (m_Rest.empty()) {
            return 0;
        }
        const uint8_t byte = m_Rest.front();
        m_Rest = m_Rest.subspan(1);
        return byte;
    }
    uint16_t Short() { return static_cast<uint16_t>(Byte() << 8 | Byte()); }
    // One of `count` choices.
    size_t Choice(size_t count) { return count == 0 ? 0 : Short() % count; }

    std::span<const uint8_t> Bytes(size_t count) {
        const std::span<const uint8_t> taken = m_Rest.first(std::min(count, m_Rest.size()));
        m_Rest = m_Rest.subspan(taken.size());
        return taken;
    }
    // A piece behind its own two-byte length.
    std::span<const uint8_t> Piece() { return Bytes(Short()); }
    std::span<const uint8_t> Rest() { return Bytes(m_Rest.size()); }

    static std::string_view Text(std::span<const uint8_t> bytes) {
        return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
    }

private:
    std::span<const uint8_t> m_Rest;
};

}  // namespace lodestep
