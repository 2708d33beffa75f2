// Fills CommonDefine from what the boot learns: the device and the two configurations.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lodestep {

struct ClientDesc;

void ReadDeviceSettings();

// Throws a TableError that names the attribute when the login server's address is none.
void ApplyClientConfig(const ClientDesc& config);

enum class VersionVerdict { Unusable, MustUpdate, MayPlay };

// Takes the text of the version configuration. An unusable one changes nothing.
// `failure` says why the file could not be fetched, when it could not.
VersionVerdict ApplyVersionConfig(std::string_view answer,
                                  const std::optional<std::string>& failure = std::nullopt);

}  // namespace lodestep
