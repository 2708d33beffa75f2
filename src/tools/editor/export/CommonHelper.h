// The two helpers of the game's CommonHelper that only the room editor needs.
#pragma once

#include <optional>
#include <stdexcept>
#include <string_view>

#include "content/terrain/MapDecodeInfo.h"

namespace lodestep {
class Node;
}

namespace lodestep::editor {

class MapConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct CommonHelper {
    // Switches the door between its two looks: its child "Hide" on or off.
    static void ChangeDoorState(Node& door);

    // A room in the map configuration format (root `MapConfig`), by its configuration name.
    // None for an empty name; throws `MapConfigError` for anything it cannot read.
    static std::optional<MapDecodeInfo> DecodeMapXML(std::string_view path);
    // The same from the text itself.
    static MapDecodeInfo DecodeMapText(std::string_view text);
};

}  // namespace lodestep::editor
