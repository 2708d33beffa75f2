// The net under every callback: a failure is logged with the callback's owner and the game goes on.
#pragma once

#include <exception>
#include <string>
#include <typeinfo>

namespace lodestep {

// A class's name as written in the source, without its namespace.
std::string TypeName(const std::type_info& type);

void ReportCaughtFailure(const std::type_info& owner, const std::exception& failure);
// How many failures have been caught since the program began. Tests require that it stays level.
int CaughtFailureCount();

template <typename Call>
void Guarded(const std::type_info& owner, Call&& call) {
    try {
        call();
    } catch (const std::exception& failure) {
        ReportCaughtFailure(owner, failure);
    }
}

}  // namespace lodestep
