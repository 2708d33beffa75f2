// Writes big-endian fields into a buffer of bounded size.
#pragma once

#include "engine/base/Math.h"
#include "protocol/codec/Wire.h"

#include <concepts>
#include <utility>

namespace lodestep {

// Fails on passing its limit, and on a text or list too long for its count.
class WireWriter : public Wire<WireWriter> {
public:
    static constexpr bool kReading = false;
    static constexpr size_t kNoLimit = SIZE_MAX;

    explicit WireWriter(size_t limit = kNoLimit) : m_limit(limit) {}

    size_t Position() const { return m_bytes.size(); }
    ByteSpan Written() const { return m_bytes; }
    Bytes Take() { return std::move(m_bytes); }
    void Reserve(size_t bytes) { m_bytes.reserve(bytes); }
    // Starts over, keeping the buffer.
    void Clear() {
        m_bytes.clear();
        static_cast<Wire&>(*this) = {};
    }

    // `Fields` serves both directions and so cannot be const, but writing changes no field.
    template <class T>
    void Write(const T& record) {
        (*this)(const_cast<T&>(record));
    }

    void encode_memory(ByteSpan bytes);

    void Primitive(std::integral auto value) {
        encode_integer(static_cast<uint64_t>(value), sizeof(value));
    }
    void Primitive(float value) { encode_float(value); }
    void Primitive(double value) { encode_double(value); }
    void Primitive(const std::string& value) { encode_string(value); }
    void Primitive(const Vector2& value) { encode_vector2(value); }
    void Primitive(const Vector3& value) { encode_vector3(value); }

private:
    void encode_integer(uint64_t value, size_t width);
    void encode_float(float value);
    void encode_double(double value);
    void encode_string(const std::string& text);
    void encode_coordinate(float value);
    void encode_vector2(const Vector2& value);
    void encode_vector3(const Vector3& value);

    Bytes m_bytes;
    size_t m_limit;
};

}  // namespace lodestep
