// Where a server listens.
#pragma once

#include <string>

namespace lodestep {

struct NetworkAdresss {
    std::string ip{};
    int port = 0;
    std::string url{};

    bool Valid() const { return !ip.empty() && port != 0; }
    std::string ToString() const { return ip + ":" + std::to_string(port); }
};

}  // namespace lodestep
