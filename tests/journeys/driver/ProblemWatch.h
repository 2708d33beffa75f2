// Collects the warnings and errors that make a journey fail.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Handle.h"

namespace lodestep {

class ProblemWatch : public Object {
public:
    ProblemWatch();

    // From now on, a line that contains `text` is expected.
    void Tolerate(std::string text) { m_Tolerated.push_back(std::move(text)); }
    const std::vector<std::string>& Problems() const { return m_Problems; }

private:
    // The game's way of dropping a message while its link is down.
    std::vector<std::string> m_Tolerated{"Connection is missing"};
    std::vector<std::string> m_Problems;
};

}  // namespace lodestep
