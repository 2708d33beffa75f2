// Fills CommonDefine from what the boot learns: the device and the two configurations.
#pragma once

#include <string_view>

namespace lodestep {

struct ClientDesc;

void ReadDeviceSettings();

void ApplyClientConfig(const ClientDesc& config);

enum class VersionVerdict { Unusable, MustUpdate, MayPlay };

// Takes the text of the version configuration. An unusable one changes nothing.
VersionVerdict ApplyVersionConfig(std::string_view answer);

}  // namespace lodestep
