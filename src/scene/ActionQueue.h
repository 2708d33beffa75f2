// The actions that a scene logic reports during a frame, until they leave as one message.
#pragma once

#include "protocol/Packet.h"
#include "protocol/codec/WireForms.h"
#include "protocol/codec/WireWriter.h"
#include "scene/SceneHost.h"

#include <span>

namespace lodestep {

// `Action` is a variant of records that each have a `kType`.
template <class Action>
class ActionQueue {
public:
    explicit ActionQueue(NetMessageID messageID) : m_messageID(messageID) {
        m_actions.reserve(kBusyFrame);
        m_records.Reserve(kMaxClientBodySize);
        m_body.Reserve(kMaxClientBodySize);
    }

    void Push(const Action& action) { m_actions.push_back(action); }
    void ClearAction() { m_actions.clear(); }

    // Sends nothing when empty, and several messages when one packet cannot hold them all.
    void Flush(SceneHost& host) {
        int16_t count = 0;
        m_records.Clear();
        for (const Action& action : m_actions) {
            m_record.Clear();
            std::visit([this](const auto& kind) { this->WriteRecord(kind); }, action);
            if (sizeof(count) + m_records.Position() + m_record.Position() > kMaxClientBodySize) {
                Send(host, std::exchange(count, 0));
            }
            m_records.encode_memory(m_record.Written());
            ++count;
        }
        ClearAction();
        if (count > 0) {
            Send(host, count);
        }
    }

private:
    static constexpr size_t kBusyFrame = 128;  // actions

    void WriteRecord(const auto& kind) {
        m_record.Write(static_cast<int8_t>(kind.kType));
        m_record.Write(kind);
    }

    void Send(SceneHost& host, int16_t count) {
        m_body.Clear();
        m_body.Write(count);
        m_body.encode_memory(m_records.Written());
        m_records.Clear();
        host.Send(m_messageID, m_body.Written());
    }

    NetMessageID m_messageID;
    std::vector<Action> m_actions;
    // Kept between frames for their buffers.
    WireWriter m_record;
    WireWriter m_records;
    WireWriter m_body;
};

}  // namespace lodestep
