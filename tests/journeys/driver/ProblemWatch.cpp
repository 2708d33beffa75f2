/*
 * Hears log lines as they are written and keeps those of a level other than Info that contain none
 * of the tolerated texts. A later Tolerate leaves lines already kept in place.
 */
#include "journeys/driver/ProblemWatch.h"

#include "engine/base/Log.h"

namespace lodestep {

ProblemWatch::ProblemWatch() {
    Log::OnWritten().AddListener(*this, [this](LogLevel level, std::string_view line) {
        const auto isIn = [line](const std::string& text) { return line.find(text) != line.npos; };
        if (level != LogLevel::Info && std::none_of(m_Tolerated.begin(), m_Tolerated.end(), isIn)) {
            m_Problems.emplace_back(line);
        }
    });
}

}  // namespace lodestep
