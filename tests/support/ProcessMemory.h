// Reads this process's memory as the kernel counts it, for measuring tools.
#pragma once

#include <fstream>
#include <string>

namespace lodestep {

// A field of /proc/self/status, such as VmHWM (the peak resident memory) or VmRSS, in MB.
inline double StatusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":")) {
            return std::stod(line.substr(field.size() + 1)) / 1024.0;
        }
    }
    return 0.0;
}

}  // namespace lodestep
