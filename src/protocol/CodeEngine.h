// Turns a message into the bytes of a packet body and back.
#pragma once

#include "protocol/codec/WireForms.h"
#include "protocol/codec/WireReader.h"
#include "protocol/codec/WireWriter.h"

#include <optional>

namespace lodestep::CodeEngine {

// Nothing when the message does not fit `limit`, or holds a text or list too long for its count.
template <class Message>
std::optional<Bytes> encode(const Message& message, size_t limit = WireWriter::kNoLimit) {
    WireWriter writer(limit);
    writer.Write(message);
    if (!writer.Ok()) {
        return std::nullopt;
    }
    return writer.Take();
}

// Nothing when the body is malformed. Bytes after the last field are ignored.
template <class Message>
std::optional<Message> decode(ByteSpan body) {
    WireReader reader(body);
    Message message{};
    reader(message);
    if (!reader.Ok()) {
        return std::nullopt;
    }
    return message;
}

}  // namespace lodestep::CodeEngine
