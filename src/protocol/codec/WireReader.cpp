/*
 * Decodes big-endian fields from a bounded span. Integers, floats, vectors and text lengths go
 * through decode_integer, and it and the raw reads end in decode_memory, the one place that checks
 * bounds and moves m_position.
 */
#include "protocol/codec/WireReader.h"

#include <bit>

namespace lodestep {

ByteSpan WireReader::decode_memory(size_t count) {
    // Comparing with Remaining() cannot overflow, and a failed read leaves the position unmoved.
    if (!Ok() || count > Remaining()) {
        Fail();
        return {};
    }
    const ByteSpan bytes = m_bytes.subspan(m_position, count);
    m_position += count;
    return bytes;
}

uint64_t WireReader::decode_integer(size_t width) {
    uint64_t value = 0;
    // A failed read gives an empty span, so the result is 0.
    for (const uint8_t byte : decode_memory(width)) {
        value = value << 8 | byte;
    }
    return value;
}

int16_t WireReader::decode_int16() {
    return static_cast<int16_t>(decode_integer(sizeof(int16_t)));
}

float WireReader::decode_float() {
    return std::bit_cast<float>(static_cast<uint32_t>(decode_integer(sizeof(float))));
}

double WireReader::decode_double() {
    return std::bit_cast<double>(decode_integer(sizeof(double)));
}

std::string WireReader::decode_string() {
    const int16_t length = decode_int16();
    if (length < 0) {
        Fail();
        return {};
    }
    const ByteSpan bytes = decode_memory(static_cast<size_t>(length));
    return {bytes.begin(), bytes.end()};
}

Vector2 WireReader::decode_vector2() {
    // Separate statements fix the order of the two reads.
    const float x = decode_int16() * kWireVectorUnit;
    const float y = decode_int16() * kWireVectorUnit;
    return {x, y};
}

Vector3 WireReader::decode_vector3() {
    const Vector2 xy = decode_vector2();
    const float z = decode_int16() * kWireVectorUnit;
    return {xy.x, xy.y, z};
}

}  // namespace lodestep
