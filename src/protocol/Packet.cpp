/*
 * Frames outgoing packets and cuts a received stream back into them. Append adds bytes, and Next
 * takes one packet per call; m_consumed marks how much of the buffer is used up.
 */
#include "protocol/Packet.h"

#include "protocol/codec/WireReader.h"
#include "protocol/codec/WireWriter.h"

namespace lodestep {

namespace {

size_t LeadSize(PacketDirection direction) {
    return direction == PacketDirection::ToServer ? 1 : 0;
}

size_t SizeLimit(PacketDirection direction) {
    return direction == PacketDirection::ToServer ? kMaxClientPacketSize : kMaxServerPacketSize;
}

}  // namespace

std::optional<Bytes> FramePacket(PacketDirection direction, CSPackageHead head, ByteSpan body) {
    // With a 10-byte body and no optional bytes the length is 28, though 29 bytes go to the
    // server.
    head.m_iPackageLength = static_cast<int32_t>(head.size() + body.size());
    WireWriter writer(SizeLimit(direction));
    if (direction == PacketDirection::ToServer) {
        writer(uint8_t{0});
    }
    writer(head);
    writer.encode_memory(body);
    if (!writer.Ok()) {
        return std::nullopt;
    }
    return writer.Take();
}

void PacketSplitter::Append(ByteSpan received) {
    m_buffer.erase(m_buffer.begin(), m_buffer.begin() + static_cast<ptrdiff_t>(m_consumed));
    m_consumed = 0;
    m_buffer.insert(m_buffer.end(), received.begin(), received.end());
}

std::optional<Packet> PacketSplitter::Next() {
    const size_t lead = LeadSize(m_direction);
    if (m_isBroken || Buffered() < lead + sizeof(uint32_t)) {
        return std::nullopt;
    }

    const ByteSpan stream = ByteSpan(m_buffer).subspan(m_consumed + lead);
    uint32_t length = 0;
    WireReader{stream}(length);
    // The leading byte counts toward the limit but not the length, so 2047 is the largest length
    // accepted on the way to the server. This is checked before waiting for the rest, or a
    // senseless length could stall the stream.
    m_isBroken = length < kPacketHeadSize || length > SizeLimit(m_direction) - lead;
    if (m_isBroken || stream.size() < length) {
        return std::nullopt;
    }

    Packet packet;
    WireReader reader(stream.first(length));
    reader(packet.m_head);
    m_isBroken = !reader.Ok();
    if (m_isBroken) {
        return std::nullopt;
    }
    const ByteSpan body = reader.decode_memory(reader.Remaining());
    packet.m_body.assign(body.begin(), body.end());
    m_consumed += lead + length;
    return packet;
}

void PacketSplitter::Clear() {
    m_buffer.clear();
    m_consumed = 0;
    m_isBroken = false;
}

}  // namespace lodestep
