// Collects the log for as long as it lives.
#pragma once

#include <string>

#include "engine/base/Log.h"

namespace lodestep {

class LogCapture : public Object {
public:
    LogCapture() {
        Log::OnWritten().AddListener(*this, [this](LogLevel level, std::string_view line) {
            m_All.append(line).append("\n");
            if (level != LogLevel::Info) {
                m_Problems.append(line).append("\n");
            }
        });
    }

    const std::string& All() const { return m_All; }
    // Warnings and errors, a line each.
    const std::string& Problems() const { return m_Problems; }

private:
    std::string m_All;
    std::string m_Problems;
};

}  // namespace lodestep
