// What the reader and the writer share: how a message's `Fields` list maps onto primitives.
//
//     void Fields(auto& wire) { wire(m_iUin, Int16(m_iTemplateID), m_strName, m_listProp); }
//
// A field travels at the width of its type; a vector is an int16 count and its entries; a record
// travels as its own `Fields`. WireForms.h has the forms for everything else.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace lodestep {

using Bytes = std::vector<uint8_t>;
using ByteSpan = std::span<const uint8_t>;

// Vectors travel as whole thousandths.
inline constexpr float kWireVectorScale = 1000.0f;
inline constexpr float kWireVectorUnit = 0.001f;

// The base of `WireReader` and `WireWriter`. The first failure sticks, so callers check once.
template <class Direction>
class Wire {
public:
    template <class... Field>
    void operator()(Field&&... fields) {
        (Transfer(fields), ...);
    }

    // The opening of most replies: a code, and after any code but 0 a reason and nothing else.
    // True when the payload follows.
    bool Result(auto& code, std::string& reason) {
        auto narrow = static_cast<int16_t>(code);
        Transfer(narrow);
        if constexpr (Direction::kReading) {
            code = narrow;
        }
        if (narrow != 0) {
            Transfer(reason);
        }
        return narrow == 0;
    }

    // A count of type `Count`, then `each` for every entry. A negative count reads as none.
    template <class Count, class Entry>
    void Counted(std::vector<Entry>& list, auto each) {
        auto count = static_cast<Count>(list.size());
        Transfer(count);
        if constexpr (Direction::kReading) {
            list.clear();
            for (Count i = 0; i < count && Ok(); ++i) {
                each(list.emplace_back());
            }
        } else {
            if (static_cast<size_t>(count) != list.size()) {
                Fail();
            }
            for (Entry& entry : list) {
                each(entry);
            }
        }
    }

    bool Ok() const { return m_isOk; }
    void Fail() { m_isOk = false; }

private:
    template <class Entry>
    void Transfer(std::vector<Entry>& list) {
        Counted<int16_t>(list, [this](Entry& entry) { this->Transfer(entry); });
    }

    template <class T>
    void Transfer(T& field) {
        auto& direction = static_cast<Direction&>(*this);
        if constexpr (requires { field.Fields(direction); }) {
            field.Fields(direction);
        } else if constexpr (std::is_enum_v<T>) {
            auto number = static_cast<std::underlying_type_t<T>>(field);
            direction.Primitive(number);
            if constexpr (Direction::kReading) {
                field = static_cast<T>(number);
            }
        } else {
            direction.Primitive(field);
        }
    }

    bool m_isOk = true;
};

// For the rare `Fields` that differs by direction: `if constexpr (kIsReading<decltype(wire)>)`.
template <class W>
inline constexpr bool kIsReading = std::remove_reference_t<W>::kReading;

}  // namespace lodestep
