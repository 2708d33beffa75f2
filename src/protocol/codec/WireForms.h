// Forms for fields that do not travel at the width of their type. A form is a small record that
// refers to the field, so it goes straight into a `Fields` list.
#pragma once

#include "protocol/codec/Wire.h"

#include <algorithm>
#include <array>
#include <variant>

namespace lodestep {

template <class Width, class T>
struct NarrowForm {
    T& m_field;

    void Fields(auto& wire) {
        auto narrow = static_cast<Width>(m_field);
        wire(narrow);
        if constexpr (kIsReading<decltype(wire)>) {
            // NOLINTNEXTLINE(bugprone-signed-char-misuse): signed forms widen with their sign.
            m_field = static_cast<T>(narrow);
        }
    }
};

// An integer or enum as its low bits; the signed forms are read back sign-extended.
template <class T>
NarrowForm<int8_t, T> Int8(T& field) {
    return {field};
}

template <class T>
NarrowForm<uint8_t, T> UInt8(T& field) {
    return {field};
}

template <class T>
NarrowForm<int16_t, T> Int16(T& field) {
    return {field};
}

template <class Count, class Width, class Entry>
struct ListForm {
    std::vector<Entry>& m_list;

    void Fields(auto& wire) {
        wire.template Counted<Count>(m_list, [&wire](Entry& entry) {
            if constexpr (std::is_void_v<Width>) {
                wire(entry);
            } else {
                wire(NarrowForm<Width, Entry>{entry});
            }
        });
    }
};

// A list with another count than int16, or with narrowed entries: `List<int8_t>(m_players)`,
// `List<int8_t, int16_t>(m_ids)`.
template <class Count, class Width = void, class Entry>
ListForm<Count, Width, Entry> List(std::vector<Entry>& list) {
    return {list};
}

// A text whose NUL characters, the padding of a server's fixed buffer, are dropped on reading.
struct WithoutNul {
    std::string& m_text;

    void Fields(auto& wire) {
        wire(m_text);
        if constexpr (kIsReading<decltype(wire)>) {
            std::erase(m_text, '\0');
        }
    }
};

// Raw bytes behind an int16 length. As for a text, a negative length is malformed.
struct Blob {
    Bytes& m_bytes;

    void Fields(auto& wire) {
        std::string text(m_bytes.begin(), m_bytes.end());
        wire(text);
        if constexpr (kIsReading<decltype(wire)>) {
            m_bytes.assign(text.begin(), text.end());
        }
    }
};

// Makes `entry` the alternative whose `kType` is `type`; false when there is none.
template <class... Kind>
bool EmplaceByType(std::variant<Kind...>& entry, int type) {
    return ((static_cast<int>(Kind::kType) == type && (entry.template emplace<Kind>(), true)) ||
            ...);
}

template <class Variant>
struct TaggedListForm {
    std::vector<Variant>& m_list;
    void (*m_onUnknownType)(int type);

    void Fields(auto& wire) {
        if constexpr (kIsReading<decltype(wire)>) {
            Read(wire);
        } else {
            wire.template Counted<int16_t>(m_list, [&wire](Variant& entry) {
                std::visit([&wire](auto& kind) { wire(static_cast<int8_t>(kind.kType), kind); },
                           entry);
            });
        }
    }

    void Read(auto& wire) {
        int16_t count = 0;
        wire(count);
        m_list.clear();
        for (int i = 0; i < count && wire.Ok(); ++i) {
            int8_t type = 0;
            wire(type);
            if (!wire.Ok()) {
                return;
            }
            Variant entry;
            if (!EmplaceByType(entry, type)) {
                m_onUnknownType(type);
                return;
            }
            std::visit(wire, entry);
            if (wire.Ok()) {
                m_list.push_back(std::move(entry));
            }
        }
    }
};

// An int16 count, then for each entry its `kType` as an int8 and its fields. The size of an
// unknown type is unknown too, so reading ends there and keeps the entries before it.
template <class Variant>
TaggedListForm<Variant> TaggedList(std::vector<Variant>& list, void (*onUnknownType)(int type)) {
    return {list, onUnknownType};
}

// A fixed number of entries, without a count.
template <class Entry, size_t N>
struct FixedForm {
    std::array<Entry, N>& m_entries;

    void Fields(auto& wire) {
        for (Entry& entry : m_entries) {
            wire(entry);
        }
    }
};

template <class Entry, size_t N>
FixedForm<Entry, N> Fixed(std::array<Entry, N>& entries) {
    return {entries};
}

}  // namespace lodestep
