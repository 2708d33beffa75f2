// Reads big-endian fields from one packet and never past its end.
#pragma once

#include "engine/base/Math.h"
#include "protocol/codec/Wire.h"

#include <concepts>

namespace lodestep {

// After an overrun every further read gives zero or empty, and `Ok()` stays false.
class WireReader : public Wire<WireReader> {
public:
    static constexpr bool kReading = true;

    explicit WireReader(ByteSpan bytes) : m_bytes(bytes) {}

    size_t Position() const { return m_position; }
    size_t Remaining() const { return m_bytes.size() - m_position; }

    // The next `count` bytes as they are.
    ByteSpan decode_memory(size_t count);

    template <std::integral T>
    void Primitive(T& value) {
        value = static_cast<T>(decode_integer(sizeof(T)));
    }
    void Primitive(float& value) { value = decode_float(); }
    void Primitive(double& value) { value = decode_double(); }
    void Primitive(std::string& value) { value = decode_string(); }
    void Primitive(Vector2& value) { value = decode_vector2(); }
    void Primitive(Vector3& value) { value = decode_vector3(); }

private:
    uint64_t decode_integer(size_t width);
    int16_t decode_int16();
    float decode_float();
    double decode_double();
    std::string decode_string();
    Vector2 decode_vector2();
    Vector3 decode_vector3();

    ByteSpan m_bytes;
    size_t m_position = 0;
};

}  // namespace lodestep
