/*
 * Appends big-endian values to m_bytes. Numbers, text and vectors all end in encode_memory, the
 * one place that checks the limit, so after a failure nothing more is added, though earlier bytes
 * stay in the buffer.
 */
#include "protocol/codec/WireWriter.h"

#include <array>
#include <bit>
#include <cmath>

namespace lodestep {

void WireWriter::encode_memory(ByteSpan bytes) {
    // The size never exceeds m_limit, so the subtraction cannot wrap.
    if (!Ok() || bytes.size() > m_limit - m_bytes.size()) {
        Fail();
        return;
    }
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
}

void WireWriter::encode_integer(uint64_t value, size_t width) {
    std::array<uint8_t, sizeof(value)> bytes{};
    for (size_t i = bytes.size(); i-- > 0; value >>= 8) {
        bytes[i] = static_cast<uint8_t>(value);
    }
    // The low bytes sit at the end: an int16 of -2 leaves as FF FE.
    encode_memory(ByteSpan(bytes).last(width));
}

void WireWriter::encode_float(float value) {
    Primitive(std::bit_cast<uint32_t>(value));
}

void WireWriter::encode_double(double value) {
    Primitive(std::bit_cast<uint64_t>(value));
}

void WireWriter::encode_string(const std::string& text) {
    if (text.size() > INT16_MAX) {
        Fail();
        return;
    }
    Primitive(static_cast<int16_t>(text.size()));
    encode_memory({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

// Beyond 32.767 the value wraps, as the peer expects. What no int32 can hold travels as 0.
void WireWriter::encode_coordinate(float value) {
    constexpr float kInt32Range = 2147483648.0f;
    const float scaled = value * kWireVectorScale;
    // The comparison is also false for NaN, which becomes 0. 40.0 gives 40000, which the int16
    // cast turns into -25536.
    const int32_t whole = std::abs(scaled) < kInt32Range ? static_cast<int32_t>(scaled) : 0;
    Primitive(static_cast<int16_t>(whole));
}

void WireWriter::encode_vector2(const Vector2& value) {
    encode_coordinate(value.x);
    encode_coordinate(value.y);
}

void WireWriter::encode_vector3(const Vector3& value) {
    encode_vector2({value.x, value.y});
    encode_coordinate(value.z);
}

}  // namespace lodestep
