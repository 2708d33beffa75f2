// The packet header, and the framing of packets on a TCP stream in both directions.
#pragma once

#include "protocol/NetMessageID.h"
#include "protocol/codec/Wire.h"

#include <optional>

namespace lodestep {

// A packet to the server has a zero byte in front, which its length does not count.
enum class PacketDirection { ToServer, ToClient };

inline constexpr size_t kPacketHeadSize = 18;         // without the optional bytes
inline constexpr size_t kMaxClientPacketSize = 2048;  // with the leading byte
inline constexpr size_t kMaxClientBodySize = kMaxClientPacketSize - kPacketHeadSize - 1;
inline constexpr size_t kMaxServerPacketSize = 524288;

struct CSPackageHead {
    int32_t m_iPackageLength = 0;  // header and body; `FramePacket` works it out
    int32_t m_iUin = -1;
    NetMessageID m_shMessageID = NetMessageID::NONE;
    int16_t m_shPlayerID = -1;
    Bytes m_szOptional{};  // the signature of a game login; empty otherwise
    int32_t m_iSequence = 0;

    size_t size() const { return kPacketHeadSize + m_szOptional.size(); }

    void Fields(auto& wire) {
        wire(m_iPackageLength, m_iUin, m_shMessageID, m_shPlayerID, m_szOptional, m_iSequence);
    }
};

struct Packet {
    CSPackageHead m_head;
    Bytes m_body;
};

// The bytes to put on the stream, or nothing when the packet is too large for its direction.
std::optional<Bytes> FramePacket(PacketDirection direction, CSPackageHead head, ByteSpan body);

// Cuts a received stream into packets, however it was split on the way.
class PacketSplitter {
public:
    explicit PacketSplitter(PacketDirection direction) : m_direction(direction) {}

    void Append(ByteSpan received);

    // The next whole packet. It owns its bytes, so its handler may clear this splitter.
    std::optional<Packet> Next();

    // A length made no sense: the stream is out of step for good and must be closed.
    bool IsBroken() const { return m_isBroken; }
    size_t Buffered() const { return m_buffer.size() - m_consumed; }
    void Clear();

private:
    PacketDirection m_direction;
    Bytes m_buffer;
    size_t m_consumed = 0;
    bool m_isBroken = false;
};

}  // namespace lodestep
