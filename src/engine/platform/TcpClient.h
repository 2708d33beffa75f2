// One outgoing TCP connection that never blocks and never calls back: its owner polls it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace lodestep {

// Whether a connect could find `host`: an IPv4 or IPv6 address, or a well-formed host name. Dotted
// numbers that make no IPv4 address, as 1.2.3.400, are none.
bool IsHostAddress(std::string_view host);

// Make a new client for each connect. Destroying one closes it, also while it is connecting.
class TcpClient {
public:
    enum class State {
        Connecting,
        Connected,
        ConnectFailed,
        Closed,  // The peer ended the stream.
        Broken,  // A read or a write failed.
    };

    // Starts connecting to a name or an address. Even an instant refusal shows only after Poll.
    TcpClient(const std::string& host, uint16_t port);
    ~TcpClient();
    TcpClient(const TcpClient&) = delete;
    TcpClient& operator=(const TcpClient&) = delete;

    // Advances the connect and sends what Write had to hold back. Call it once a frame.
    State Poll();
    State CurrentState() const;
    // Why the state is ConnectFailed or Broken.
    const std::string& Error() const;

    // Takes what has arrived, as far as it fits, and returns the count. The end of the stream or a
    // failure gives 0 and changes the state, so the last bytes are always seen first.
    size_t Read(std::span<uint8_t> buffer);
    // Sends all of the bytes, in order. False when the connection is not up or has just broken.
    bool Write(std::span<const uint8_t> bytes);

private:
    struct Link;
    std::shared_ptr<Link> m_Link;  // Shared with the look-up or connect under way.
};

}  // namespace lodestep
